// QOR_DYN_RESU_MOD: stresses, pressures and generalised stresses at study
// points (see the header).
#include "Dynamique/QOR_DYN_RESU_MOD.hpp"

#include <algorithm>
#include <array>
#include <functional>
#include <vector>

#include "BD/BD_VOISINS_RESULTATS_MOD.hpp"
#include "Edition/QORERR_MOD.hpp"
#include "Memoire/FILS_MOD.hpp"
#include "Modele/MDL_BAR_FIBRE_MOD.hpp"
#include "Modele/MDL_CONTR_CALCUL_CTR_SE_MOD.hpp"
#include "Modele/MDL_MODELE_MOD.hpp"
#include "Modele/PRS_MOD.hpp"
#include "Modele/QOR_BAR_CALC_CONTR_VW_MOD.hpp"
#include "Noyau_double/QRN_NOYAU_COMPATIBILITE.hpp"

namespace QOR_DYN_RESU_MOD {

namespace {

namespace Q = QRN_NOYAU_COMPATIBILITE;

constexpr int MESSAGE_ABSCISSE = 2012;

// The chosen study points of bar b: (point number, position), the
// positions beyond n3 left out; none when the bar's points cannot be read.
std::vector<std::pair<int, int>> LOC_POINTS(int b, bool ends_only, int n3, VUES::VueK KB) {
  int nb = 0, e = 0;
  Q::QRN_LECT_NB_PTE_BAR(b, nb, KB, e);
  if (e != 0 || nb < 1) return {};
  std::vector<int> numeros(std::size_t(nb), 0);
  Q::QRN_LECT_NUM_PTE_BAR(b, nb, numeros, KB, e);
  if (e != 0) return {};
  std::vector<std::pair<int, int>> points;
  const auto ajouter = [&](int k, int p) {
    if (p <= n3) points.push_back({numeros[std::size_t(k - 1)], p});
  };
  if (ends_only) {
    ajouter(1, 1), ajouter(nb, 2);
  } else {
    for (int k = 1; k <= nb; ++k) ajouter(k, k);
  }
  return points;
}

// The chosen points of bar b with their effects: read from the kernel
// (kept in `lues`), or the caller's reading of the end points, taken where
// it stands.
struct PointLu {
  int position = 0;
  const EffetPoint* l = nullptr;
};
const std::vector<PointLu>& LOC_POINTS_LUS(int b, bool ends_only, int n3, int convention_effort, int axes_depla,
                                           int ndl, const EffetsExtremites* lus, VUES::VueV WB, VUES::VueK KB,
                                           std::vector<PointLu>& r, EffetsExtremites& lues) {
  r.clear();
  if (lus && ends_only) {
    for (int p = 1; p <= std::min(n3, 2); ++p) {
      const std::size_t i = 2 * std::size_t(b - 1) + std::size_t(p - 1);
      if (i >= lus->size() || (*lus)[i].e != 0) continue;
      r.push_back({p, &(*lus)[i]});
    }
    return r;
  }
  const auto points = LOC_POINTS(b, ends_only, n3, KB);
  lues.assign(points.size(), {});
  for (std::size_t k = 0; k < points.size(); ++k) {
    EffetPoint& l = lues[k];
    Q::QRN_LECT_EFFETS_PTE(points[k].first, convention_effort, axes_depla, l.barre, l.x, l.type,
                           std::span(l.F).first(std::size_t(ndl)), std::span(l.D).first(std::size_t(ndl)), WB, KB,
                           l.e);
    if (l.e == 0) r.push_back({points[k].second, &l});
  }
  return r;
}

}  // namespace

std::vector<BD_VOISINS_RESULTATS_MOD::DefinitionContrG> QOR_DYN_CTRG_DEFINITIONS(int& ier) {
  ier = 0;
  auto& v = BD_VOISINS_RESULTATS_MOD::VOISINS();
  if (!v.QOR_CTRG_RECHERCHE_EN_BD.installee() || !v.QOR_CTRG_LIRE_EN_BD.installee()) {
    QORERR_MOD::QOR_NON_DISPONIBLE("contraintes generalisees", ier, true);
    ier = 0;
    return {};
  }
  std::vector<std::int32_t> numeros;
  v.QOR_CTRG_RECHERCHE_EN_BD(numeros, ier);
  if (ier != 0) return {};
  std::vector<BD_VOISINS_RESULTATS_MOD::DefinitionContrG> defs(numeros.size());
  for (std::size_t r = 0; r < numeros.size(); ++r) {
    bool trouve = false;
    v.QOR_CTRG_LIRE_EN_BD(numeros[r], defs[r], trouve, ier);
    if (ier != 0) return {};
  }
  return defs;
}

void QOR_DYN_CTRG_RESULTS(Tableau& ctrg_b, std::span<const BD_VOISINS_RESULTATS_MOD::DefinitionContrG> defs,
                          VUES::VueV WB, VUES::VueK KB, bool ends_only, int convention_effort,
                          const EffetsExtremites* lus) {
  if (defs.empty()) return;
  std::fill(ctrg_b.v.begin(), ctrg_b.v.end(), 0.0);
  const int ndl = Q::QRN_NB_DDL(KB);
  std::array<double, 8> caras{};
  std::array<int, 4> icar{};
  std::array<double, 7> C{};
  std::vector<PointLu> lus_barre;  // the points of one bar, reused bar after bar
  EffetsExtremites lues;
  const int nb_cg = std::min(int(defs.size()), ctrg_b.n2);
  for (int b = 1; b <= std::min(MDL_MODELE_MOD::MDL_NB_BAR, ctrg_b.n1); ++b) {
    if (!PRS_MOD::PRS_EST_ACTIF_BAR(b)) continue;
    int e = 0;
    double L = 0.0;
    Q::QRN_LECT_CARA_PTE_BAR(b, 0.0, icar, L, caras, WB, KB, e);
    const double h = L > 0.0 ? 1.0 / L : 0.0;
    for (const auto& [p, l] :
         LOC_POINTS_LUS(b, ends_only, ctrg_b.n3, convention_effort, 0, ndl, lus, WB, KB, lus_barre, lues)) {
      const int type = l->type;
      const double x = l->x;
      const auto& F = l->F;
      // Types 1 and 3 to 6 keep their efforts; a point of displacements alone has none.
      if (!(type == 1 || (type >= 3 && type <= 6))) continue;
      const double s = std::clamp(x * h, 0.0, 1.0);
      for (int r = 1; r <= nb_cg; ++r) {
        const auto& d = defs[std::size_t(r - 1)];
        if (std::size_t(b) > d.types.size() || std::size_t(b) > d.coefficients.size()) continue;
        const int t = d.types[std::size_t(b - 1)];
        if (t == 0) continue;
        C.fill(0.0);
        const auto Cn = std::span(C).first(std::size_t(ndl + 1));
        BD_VOISINS_RESULTATS_MOD::CTRG_COEFFS_ABSCISSE(t, ndl, d.coefficients[std::size_t(b - 1)], s, Cn);
        ctrg_b(b, r, p) = BD_VOISINS_RESULTATS_MOD::CTRG_VALEUR(Cn, std::span(F).first(std::size_t(ndl)));
      }
    }
  }
}

namespace {

void LOC_LIRE_SECTION(int b, SectionBarre& sb, VUES::VueV WB, VUES::VueK KB) {
  MDL_BAR_FIBRE_MOD::BAR_FIB fib;
  int e = 0;
  MDL_BAR_FIBRE_MOD::MDL_LIRE_BAR_FIBRE(MDL_BAR_FIBRE_MOD::MDL_TAB_BAR_FIB, fib, b, e);
  sb.fibres_actives = e == 0 && MDL_BAR_FIBRE_MOD::MDL_BAR_FIB_LIRE_ACTIF(fib);
  std::int32_t nb_vw = 0;
  MDL_BAR_FIBRE_MOD::MDL_BAR_FIB_LIRE_VW(fib, nb_vw);
  sb.vw.assign(std::size_t(std::max(nb_vw, 0)), 0.0);
  MDL_BAR_FIBRE_MOD::MDL_BAR_FIB_LIRE_VW(fib, nb_vw, sb.vw);
  Q::QRN_LECT_CARA_PTE_BAR(b, 0.0, sb.icar, sb.L, sb.caras, WB, KB, e);
}

// The stresses and pressures of bars b1..b2, each bar's points whose
// section cannot be read at their abscissa counted in `illisibles` (by bar).
void LOC_RESULTATS_BARRES(int b1, int b2, Tableau& ctr_b, Tableau& press_b, VUES::VueV WB, VUES::VueK KB,
                          bool ends_only, const EffetsExtremites* lus, const SectionsBarres* sections,
                          std::vector<int>& illisibles) {
  const int ndl = Q::QRN_NB_DDL(KB);
  const int dim = ndl == 6 ? 3 : 2, s = 2 * dim - 2;
  std::array<double, 6> local{};
  std::array<double, 8> caras{};
  std::array<double, 4> ctr{}, fibres{};
  std::array<int, 4> icar{};
  std::vector<PointLu> lus_barre;  // the points of one bar, reused bar after bar
  EffetsExtremites lues;
  SectionBarre locale;
  for (int b = b1; b <= b2; ++b) {
    if (!PRS_MOD::PRS_EST_ACTIF_BAR(b)) continue;
    const SectionBarre* sb = &locale;
    if (sections && std::size_t(b) <= sections->barres.size())
      sb = &sections->barres[std::size_t(b - 1)];
    else
      LOC_LIRE_SECTION(b, locale, WB, KB);
    const bool fibres_actives = sb->fibres_actives;
    const std::vector<double>& vw = sb->vw;
    icar = sb->icar;
    double L = sb->L;
    caras = sb->caras;
    int e = 0;
    // A variable section is read again at every point; the others once.
    const bool variable = icar[0] == 1 && icar[2] != 1;
    bool caras_valides = !variable, fibres_calculees = false;
    for (const auto& [p, l] : LOC_POINTS_LUS(b, ends_only, ctr_b.n3, 1, 1, ndl, lus, WB, KB, lus_barre, lues)) {
      const int type = l->type, barre = l->barre;
      const double x = l->x;
      const auto& F = l->F;
      bool lisible = true;
      if ((type == 1 || type == 3) && fibres_actives) {
        if (!caras_valides) {
          Q::QRN_LECT_CARA_PTE_BAR(b, x, icar, L, caras, WB, KB, e);
          lisible = e == 0;
          caras_valides = lisible;
        }
        if (lisible) {
          if (!fibres_calculees) {
            QOR_BAR_CALC_CONTR_VW_MOD::QOR_BAR_CALC_FIB_VW_CONTR(icar, dim, vw, L != 0.0 ? x / L : 0.0,
                                                                 std::span(fibres).first(std::size_t(s)));
            fibres_calculees = true;
          }
          MDL_CONTR_CALCUL_CTR_SE_MOD::MDL_CONTR_CALCUL_CTR_SE(caras, std::span(F).first(std::size_t(ndl)),
                                                               std::span(fibres).first(std::size_t(s)),
                                                               std::span(ctr).first(std::size_t(s)));
          for (int c = 1; c <= std::min(s, ctr_b.n2); ++c) ctr_b(b, c, p) = ctr[std::size_t(c - 1)];
        }
      }
      if (lisible && (type == 2 || type == 3) && icar[0] == 2) {
        Q::QRN_LECT_CARA_PTE_BAR(b, x, icar, L, caras, WB, KB, e);
        lisible = e == 0;
        if (lisible) {
          std::array<double, 6> D = l->D;
          Q::QRN_LECT_VECTEUR_BAR0(0, barre, std::span(local).first(std::size_t(ndl)),
                                   std::span(D).first(std::size_t(ndl)), WB, KB, e);
          const int o = dim == 3 ? 4 : dim;
          for (int c = 1; c <= std::min(s, press_b.n2); ++c)
            press_b(b, c, p) = caras[std::size_t(o + c - 1)] * local[std::size_t(c - 1)];
        }
      }
      if (!lisible) ++illisibles[std::size_t(b - 1)];
      if (variable) caras_valides = fibres_calculees = false;
    }
  }
}

}  // namespace

void QOR_DYN_SECTIONS_LIRE(SectionsBarres& sections, int nb_barres, VUES::VueV WB, VUES::VueK KB) {
  nb_barres = std::min(MDL_MODELE_MOD::MDL_NB_BAR, nb_barres);
  sections.barres.assign(std::size_t(std::max(nb_barres, 0)), {});
  for (int b = 1; b <= nb_barres; ++b)
    if (PRS_MOD::PRS_EST_ACTIF_BAR(b)) LOC_LIRE_SECTION(b, sections.barres[std::size_t(b - 1)], WB, KB);
  sections.lues = true;
}

void QOR_DYN_PAR_TRANCHES(int nb, std::size_t fils, const std::function<void(int b1, int b2)>& f) {
  FILS_MOD::FILS_PAR_INTERVALLES(nb, DYN_BARRES_TRANCHE, fils, f);
}

void QOR_DYN_RESULTS(Tableau& ctr_b, Tableau& press_b, VUES::VueV WB, VUES::VueK KB, bool ends_only,
                     const EffetsExtremites* lus, SectionsBarres* sections, std::size_t fils) {
  std::fill(ctr_b.v.begin(), ctr_b.v.end(), 0.0);
  std::fill(press_b.v.begin(), press_b.v.end(), 0.0);
  const int nb_barres = std::min(MDL_MODELE_MOD::MDL_NB_BAR, ctr_b.n1);
  if (sections && !sections->lues) QOR_DYN_SECTIONS_LIRE(*sections, nb_barres, WB, KB);
  // Slices of bars on threads only when nothing is read but the kernel's
  // structure: the end points' effects and the sections given.
  if (!(lus && ends_only && sections)) fils = 1;
  std::vector<int> illisibles(std::size_t(std::max(nb_barres, 0)), 0);
  QOR_DYN_PAR_TRANCHES(nb_barres, fils, [&](int b1, int b2) {
    LOC_RESULTATS_BARRES(b1, b2, ctr_b, press_b, WB, KB, ends_only, lus, sections, illisibles);
  });
  // The points whose section cannot be read, said bar after bar.
  for (int b = 1; b <= nb_barres; ++b)
    for (int k = 0; k < illisibles[std::size_t(b - 1)]; ++k)
      QORERR_MOD::QORERR_SIGNALER(MESSAGE_ABSCISSE, PRS_MOD::PRS_NUM_EXT_BAR(b), 3);
}

}  // namespace QOR_DYN_RESU_MOD
