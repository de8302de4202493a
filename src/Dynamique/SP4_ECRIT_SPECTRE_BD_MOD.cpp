// SP4_ECRIT_SPECTRE_BD_MOD: the effects of every mode (see the header).
#include "Dynamique/SP4_ECRIT_SPECTRE_BD_MOD.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "Dynamique/MD1_AMORT_NRJ_MOD.hpp"
#include "Dynamique/MP1_AMORTISSEMENT_MOD.hpp"
#include "Dynamique/MP2_AMORTISSEMENT_MOD.hpp"
#include "Dynamique/QOR_D1_RESOL.hpp"
#include "Dynamique/QOR_D2_ECRIT_MODE_BD_MOD.hpp"
#include "Dynamique/QOR_DYN_PRODUIT_M_AU_MOD.hpp"
#include "Dynamique/QOR_DYN_RESU_MOD.hpp"
#include "Dynamique/SP1_SPECTRE_MOD.hpp"
#include "Edition/FMT_FORTRAN_MOD.hpp"
#include "Edition/QORERR_MOD.hpp"
#include "Memoire/FILS_MOD.hpp"
#include "Modele/MDL_MODELE_MOD.hpp"
#include "Modele/PRS_MOD.hpp"
#include "Noyau_double/QRN_NOYAU_COMPATIBILITE.hpp"

namespace SP4_ECRIT_SPECTRE_BD_MOD {

namespace {

namespace T = MOD_TABMODS_MODE_PROPRE_BD_MOD;
namespace S = TABSPEC_SPECTRE_BD_MOD;
namespace Q = QRN_NOYAU_COMPATIBILITE;
namespace D2 = QOR_D2_ECRIT_MODE_BD_MOD;

// Effort convention of QRN_LECT_EFFETS_PTE of the static results writer.
constexpr int CONVENTION_STATIQUE = 1;

// The threads of a mode's per-bar passes: the pool's from this many bars.
constexpr int SP4_BARRES_FILS = 4096;
std::size_t SP4_FILS(int nb_barres) { return nb_barres >= SP4_BARRES_FILS ? FILS_MOD::FILS_NOMBRE(0) : 1; }

// Loads the nodal forces F (NDOF, node-major) of mode i, solves K (its
// solution from the group when held) and brings the bars' study points up
// to date.
void LOC_RESOUDRE(int i, std::span<const double> F, int nb_noeuds, D2::D2_REPONSES_STR& rep, VUES::VueK KB,
                  VUES::VueV WB, int& ier, Q::FacteursGardes* facteurs_k) {
  D2::D2_RESOUDRE_CHARGE(i, F, nb_noeuds, rep, KB, WB, ier, facteurs_k);
  if (ier == D2::D2_RESOLUTION) ier = SP4_RESOLUTION;
  if (ier != 0) return;
  Q::QOR_G6_MAT_K_MAJ_BARRES(KB, WB);
  // The study points' order on their bars follows their abscissae alone: set
  // at the first mode, it stands for every mode.
  if (i == 1) Q::QRN_PTS_BAR_ACTUALISER(KB, WB);
}

// Bar efforts and displacements at each active bar's first and last study
// points; reactions of the active supports. The efforts are read in the
// convention of the static results (the moment about local z as the kernel
// keeps it), so that a mode's effects are those of its inertia forces
// applied as a load case, signs included.
// The first and last study point of each bar (0, 0: an inactive bar or one
// without points). Their order on the bars, set by the first mode's solve,
// stands for every mode: read once.
using Extremites = std::vector<std::array<int, 2>>;
void LOC_EXTREMITES(Extremites& ext, VUES::VueK KB, int& ier) {
  const int nb_barres = MDL_MODELE_MOD::MDL_NB_BAR;
  ext.assign(std::size_t(std::max(nb_barres, 0)), {0, 0});
  std::vector<int> points;
  for (int b = 1; b <= nb_barres; ++b) {
    if (!PRS_MOD::PRS_EST_ACTIF_BAR(b)) continue;
    int nb = 0;
    Q::QRN_LECT_NB_PTE_BAR(b, nb, KB, ier);
    if (ier != 0) return;
    if (nb < 1) continue;
    points.assign(std::size_t(nb), 0);
    Q::QRN_LECT_NUM_PTE_BAR(b, nb, points, KB, ier);
    if (ier != 0) return;
    ext[std::size_t(b - 1)] = {points[0], points[std::size_t(nb - 1)]};
  }
}

// A table given its shape, zeroed, unless it has that shape already (a table
// made by LOC_TABLES_MODES, zeros where nothing is written).
void LOC_FORME(S::Tableau& t, int n1, int n2, int n3) {
  if (t.n1 != n1 || t.n2 != n2 || t.n3 != n3 || t.v.size() != std::size_t(std::max(n1 * n2 * n3, 0)))
    t.dimensionner(n1, n2, n3);
}

// Every mode's tables made at their final shape and zeroed before the modes
// are run, the tables shared among the pool's threads: a 20,000-node deck's
// 20 modes hold some 230 MB, whose first touch, made by one thread table
// after table, cost as much as reading the bars' effects.
void LOC_TABLES_MODES(std::vector<S::EffetsSpectre>& effets, int nb_noeuds, int nb_barres, int nb_appuis, int ndl,
                      int dim, int nb_cg) {
  const auto forme = [&](int famille) -> std::array<int, 3> {
    switch (famille) {
      case S::SPEC_REACTIONS: return {nb_appuis, ndl, 1};
      case S::SPEC_DEPLA_BARRES:
      case S::SPEC_EFFORTS_BARRES: return {nb_barres, ndl, 2};
      case S::SPEC_CONTRAINTES:
      case S::SPEC_PRESSIONS: return {nb_barres, 2 * dim - 2, 2};
      case S::SPEC_CONTR_GEN: return {nb_cg > 0 ? nb_barres : 0, nb_cg, 2};
      default: return {nb_noeuds, ndl, 1};  // the node tables
    }
  };
  const std::size_t nb_tables = effets.size() * std::size_t(S::SPEC_NB_FAMILLES);
  FILS_MOD::FILS_PARTAGER(nb_tables, SP4_FILS(nb_barres), [&](std::size_t t) {
    const int famille = int(t % std::size_t(S::SPEC_NB_FAMILLES)) + 1;
    const std::array<int, 3> n = forme(famille);
    S::Tableau& table = effets[t / std::size_t(S::SPEC_NB_FAMILLES)][std::size_t(famille - 1)];
    if (n[0] > 0 && n[1] > 0) table.dimensionner(n[0], n[1], n[2]);
  });
}

void LOC_LIRE_BARRES_APPUIS(int ndl, S::EffetsSpectre& e, Extremites& ext, QOR_DYN_RESU_MOD::EffetsExtremites& lus,
                            VUES::VueK KB, VUES::VueV WB, int& ier) {
  const int nb_barres = MDL_MODELE_MOD::MDL_NB_BAR, nb_appuis = MDL_MODELE_MOD::MDL_NB_APPUI;
  if (ext.empty() && nb_barres > 0) LOC_EXTREMITES(ext, KB, ier);
  if (ier != 0) return;
  S::Tableau& f = e[S::SPEC_EFFORTS_BARRES - 1];
  S::Tableau& d = e[S::SPEC_DEPLA_BARRES - 1];
  LOC_FORME(f, nb_barres, ndl, 2);
  LOC_FORME(d, nb_barres, ndl, 2);
  // The same bars are read at every mode: the entries of the others keep
  // their first state.
  if (lus.size() != 2 * std::size_t(std::max(nb_barres, 0)))
    lus.assign(2 * std::size_t(std::max(nb_barres, 0)), QOR_DYN_RESU_MOD::EffetPoint{});
  // Each bar reads its own two points and writes only its own rows: slices
  // of bars on the pool's threads; the first failure in bar order is kept.
  const int tranche = QOR_DYN_RESU_MOD::DYN_BARRES_TRANCHE;
  std::vector<int> echecs(std::size_t(std::max(nb_barres, 0) / tranche + 1), 0);
  QOR_DYN_RESU_MOD::QOR_DYN_PAR_TRANCHES(nb_barres, SP4_FILS(nb_barres), [&](int b1, int b2) {
    int& e = echecs[std::size_t((b1 - 1) / tranche)];
    for (int b = b1; b <= b2 && e == 0; ++b) {
      const std::array<int, 2>& pos = ext[std::size_t(b - 1)];
      if (pos[0] == 0) continue;
      for (int p = 1; p <= 2 && e == 0; ++p) {
        QOR_DYN_RESU_MOD::EffetPoint& l = lus[2 * std::size_t(b - 1) + std::size_t(p - 1)];
        const auto F = std::span(l.F).first(std::size_t(ndl)), D = std::span(l.D).first(std::size_t(ndl));
        // A point read at an earlier mode keeps its bar, abscissa and type:
        // its forces and displacements alone are read again.
        if (l.e == 0)
          Q::QRN_LECT_VALEURS_PTE(pos[std::size_t(p - 1)], l.type, CONVENTION_STATIQUE, 1, F, D, WB, KB, e);
        else
          Q::QRN_LECT_EFFETS_PTE(pos[std::size_t(p - 1)], CONVENTION_STATIQUE, 1, l.barre, l.x, l.type, F, D, WB,
                                 KB, e);
        if (e != 0) break;
        l.e = 0;
        for (int c = 1; c <= ndl; ++c) f(b, c, p) = F[std::size_t(c - 1)], d(b, c, p) = D[std::size_t(c - 1)];
      }
    }
  });
  for (const int e : echecs)
    if (e != 0) return void(ier = e);
  std::vector<double> F(std::size_t(ndl), 0.0);
  S::Tableau& r = e[S::SPEC_REACTIONS - 1];
  LOC_FORME(r, nb_appuis, ndl, 1);
  for (int s = 1; s <= nb_appuis; ++s) {
    if (!PRS_MOD::PRS_EST_ACTIF_APPUI(s)) continue;
    Q::QRN_LECT_EFFETS_APPUI(0, s, F, WB, KB, ier);
    if (ier != 0) return;
    for (int c = 1; c <= ndl; ++c) r(s, c) = F[std::size_t(c - 1)];
  }
}

// A node table from a node-major vector, times a factor, in the table's
// order (component after component).
void LOC_NOEUDS(S::Tableau& t, std::span<const double> v, int nb_noeuds, int ndl, double facteur) {
  LOC_FORME(t, nb_noeuds, ndl, 1);
  std::size_t k = 0;
  for (int c = 1; c <= ndl; ++c)
    for (int n = 1; n <= nb_noeuds; ++n) t.v[k++] = facteur * v[std::size_t((n - 1) * ndl + (c - 1))];
}

}  // namespace

void SP4_KSI_MODES(const T::TABMODS_STR& modes, VUES::VueK KB, std::vector<double>& ksi, int& ier,
                   std::vector<int>* sans_taux, std::int32_t* definition) {
  const int nb = T::MOD_TABMODS_NB_MODE(modes);
  if (sans_taux) sans_taux->clear();
  ksi.assign(std::size_t(std::max(nb, 0)), 0.0);
  MD1_AMORT_NRJ_MOD::AMORT_NRJ_STR nrj;
  bool existe = false;
  MD1_AMORT_NRJ_MOD::MD1_AMORT_NRJ_LIRE_EN_BD(nrj, existe, ier);
  if (ier != 0) return void(ier = SP4_ECHEC_BD);
  if (existe && MD1_AMORT_NRJ_MOD::MD1_AMORT_NRJ_LIRE_PARAM(nrj)) {
    for (int i = 1; i <= nb; ++i)
      MD1_AMORT_NRJ_MOD::MD1_AMORT_NRJ_LIRE_INTERPOL_KSI(nrj, modes.MODES[std::size_t(i - 1)].PERIODE,
                                                         ksi[std::size_t(i - 1)]);
    return;
  }
  bool actif = false;
  std::int32_t numero = 0;
  MP2_AMORTISSEMENT_MOD::MP2_RECHERCH_AMORT_ACTIF(actif, numero, KB, ier);
  MP1_AMORTISSEMENT_MOD::AMORTISSEMENT_STR a;
  bool lu = false;
  if (ier == 0 && actif) MP1_AMORTISSEMENT_MOD::MP1_AMORTISSEMENT_LIRE_EN_BD(a, numero, lu, ier);
  if (ier != 0 || !lu) return void(ier = SP4_SANS_AMORTISSEMENT);
  // Each mode its own row's ratio, else the ratio of every mode, both
  // weighted. No lookup by period: the command's rows carry none, and the
  // first row would answer for every mode.
  const double tous = a.KSI_TOUS_MODES * a.PONDERATION;
  for (int i = 1; i <= nb; ++i) {
    const bool ligne = MP1_AMORTISSEMENT_MOD::TKSI_RANG(a.TABLE, i) > 0;
    ksi[std::size_t(i - 1)] = ligne ? MP1_AMORTISSEMENT_MOD::MP1_KSI_USER_MODE(a, i) : tous;
    if (sans_taux && !ligne && tous == 0.0 && a.TABLE.NB_MODE > 0) sans_taux->push_back(i);
  }
  if (definition) *definition = numero;
}

void SP4_ECRIT_SPECTRE_BD(const SP1_SPECTRE_MOD::SPECTRE_STR& spectre, std::int32_t numero,
                          const T::TABMODS_STR& modes, const std::array<double, 3>& coefs,
                          std::span<const double> ksi, std::vector<S::EffetsSpectre>& effets, VUES::VueK KB,
                          VUES::VueV WB, int& ier, bool ecrire, const std::function<void()>& noeuds_faits,
                          Q::FacteursGardes* facteurs_k) {
  ier = SP4_OK;
  const int nb = std::max(T::MOD_TABMODS_NB_MODE(modes), 0);
  const int ndl = Q::QRN_NB_DDL(KB);
  const int dim = ndl == 6 ? 3 : 2;
  const int nb_noeuds = MDL_MODELE_MOD::MDL_NB_NOEUD;
  const std::size_t ndof = std::size_t(ndl) * std::size_t(Q::QRN_NB_NOEUDS_MAX(KB));
  effets.assign(std::size_t(nb), S::EffetsSpectre{});
  Extremites extremites;
  // The end points' effects of the mode, read once for its bar tables,
  // stresses and generalised stresses; the bars' sections, read once.
  QOR_DYN_RESU_MOD::EffetsExtremites lus;
  QOR_DYN_RESU_MOD::SectionsBarres sections;
  bool averti = false;
  // The generalised-stress definitions, read once for every mode.
  const auto defs_cg = QOR_DYN_RESU_MOD::QOR_DYN_CTRG_DEFINITIONS(ier);
  if (ier != 0) return void(ier = SP4_ECHEC_BD);
  const int nb_cg = int(defs_cg.size());
  // Each mode's modal coordinate (whether its period lies beyond the table
  // said in the mode loop, in the modes' order).
  std::vector<double> qs(std::size_t(nb), 0.0);
  std::vector<char> hors_table(std::size_t(nb), 0);
  for (int i = 1; i <= nb; ++i) {
    const T::MODE_STR& m = modes.MODES[std::size_t(i - 1)];
    const double t = m.PERIODE, w = 2.0 * std::numbers::pi / t;
    bool hors = false;
    std::array<double, 3> a = SP1_SPECTRE_MOD::SP1_SPECTRE_CALCUL_ROT_TAB_ACC_POND(
        spectre, t, std::span<const double>(coefs.data(), std::size_t(dim)), &hors);
    hors_table[std::size_t(i - 1)] = hors;
    SP1_SPECTRE_MOD::SP1_SPECTRE_CORRECTION_ETA(spectre, dim, t, ksi[std::size_t(i - 1)], a);
    double q = 0.0;
    for (int d = 1; d <= std::min(ndl, 3); ++d) q += m.ALPHAK[std::size_t(d - 1)] * a[std::size_t(d - 1)];
    qs[std::size_t(i - 1)] = q / (w * w);
  }
  // Mode i's displacements u = q phi and inertia forces F = w^2 M u, every
  // mode's F made once before the solves (the groups of solves take them).
  std::vector<double> charges(std::size_t(nb) * ndof);
  {
    std::vector<double> phi_g(ndof), u_g(ndof);
    for (int i = 1; i <= nb; ++i) {
      const double w = 2.0 * std::numbers::pi / modes.MODES[std::size_t(i - 1)].PERIODE;
      T::MOD_TABMODS_LIRE_TAB_VDEPLAN_MODE(modes, i, phi_g);
      const double q = qs[std::size_t(i - 1)];
      for (std::size_t k = 0; k < ndof; ++k) u_g[k] = q * phi_g[k];
      const std::span<double> F = std::span<double>(charges).subspan(std::size_t(i - 1) * ndof, ndof);
      Q::QRN_MAT_MULTIPLIER(Q::MAT_M, u_g, F, KB, WB);
      for (double& f : F) f *= w * w;
    }
    // The rows of the supports, which M leaves out: the inertia that the
    // masses coupled to them (a consistent bar mass spread up to a supported
    // end) bring straight to them, so that each mode's reactions balance its
    // inertia forces (its base shear its modal mass times the acceleration).
    int e = 0, lu = 0;
    QOR_DYN_PRODUIT_M_AU_MOD::QOR_DYN_AVEC_MASSES([&](const Q::SourceMasses& source) {
      for (int i = 1; i <= nb && e == 0; ++i) {
        const double w = 2.0 * std::numbers::pi / modes.MODES[std::size_t(i - 1)].PERIODE;
        T::MOD_TABMODS_LIRE_TAB_VDEPLAN_MODE(modes, i, phi_g);
        for (double& x : phi_g) x *= qs[std::size_t(i - 1)];
        Q::QOR_H6_MAT_M_LIGNES_APPUIS(&source, phi_g, u_g, e, KB, WB);
        const std::span<double> F = std::span<double>(charges).subspan(std::size_t(i - 1) * ndof, ndof);
        for (std::size_t k = 0; k < ndof; ++k) F[k] += w * w * u_g[k];
      }
    }, lu);
    if (e != 0 || (lu != 0 && lu != QOR_DYN_PRODUIT_M_AU_MOD::DYN_SANS_MAGASIN)) return void(ier = SP4_ECHEC_BD);
  }
  const auto charge_de = [&](int i) {
    return std::span<const double>(charges).subspan(std::size_t(i - 1) * ndof, ndof);
  };
  const auto charge = [&](int i, std::span<double> F) { std::ranges::copy(charge_de(i), F.begin()); };
  LOC_TABLES_MODES(effets, nb_noeuds, MDL_MODELE_MOD::MDL_NB_BAR, MDL_MODELE_MOD::MDL_NB_APPUI, ndl, dim, nb_cg);
  // The node tables of every mode (displacements, accelerations, velocities,
  // inertia forces), one mode a slice of the pool's threads.
  FILS_MOD::FILS_PARTAGER(std::size_t(nb), SP4_FILS(MDL_MODELE_MOD::MDL_NB_BAR), [&](std::size_t r) {
    const int i = int(r) + 1;
    const double w = 2.0 * std::numbers::pi / modes.MODES[r].PERIODE, q = qs[r];
    std::vector<double> u_i(ndof);
    T::MOD_TABMODS_LIRE_TAB_VDEPLAN_MODE(modes, i, u_i);
    for (double& x : u_i) x = q * x;
    S::EffetsSpectre& e = effets[r];
    LOC_NOEUDS(e[S::SPEC_DEPLA_NOEUDS - 1], u_i, nb_noeuds, ndl, 1.0);
    LOC_NOEUDS(e[S::SPEC_ACCEL_NOEUDS - 1], u_i, nb_noeuds, ndl, w * w);
    LOC_NOEUDS(e[S::SPEC_VITES_NOEUDS - 1], u_i, nb_noeuds, ndl, w);
    LOC_NOEUDS(e[S::SPEC_FORCES_NOEUDS - 1], charge_de(i), nb_noeuds, ndl, 1.0);
  });
  D2::D2_REPONSES_STR rep;
  D2::D2_REPONSES_PREPARER(rep, nb_noeuds, KB);
  for (int i = 1; i <= nb; ++i) {
    const T::MODE_STR& m = modes.MODES[std::size_t(i - 1)];
    const double t = m.PERIODE;
    if (hors_table[std::size_t(i - 1)] && !averti) {
      // Once per spectrum: the periods beyond the table take its end value.
      QORERR_MOD::QORERR_SIGNALER(SP1_SPECTRE_MOD::SP1_MSG_SPECTRE, 4, numero, FMT_FORTRAN_MOD::FMT_G(t, 12, 5));
      averti = true;
    }
    // Mode 1 alone (K factorised if it is to be, with its warnings), then
    // groups of modes.
    if (i > 1 && !rep.tient(i)) D2::D2_REPONSES_GROUPE(rep, i, nb, charge, KB, WB);
    const std::span<const double> F = rep.tient(i) ? rep.charge_de(i) : charge_de(i);
    S::EffetsSpectre& e = effets[std::size_t(i - 1)];
    LOC_RESOUDRE(i, F, nb_noeuds, rep, KB, WB, ier, facteurs_k);
    if (ier != 0) return;
    LOC_LIRE_BARRES_APPUIS(ndl, e, extremites, lus, KB, WB, ier);
    if (ier != 0) return;
    // Stresses and foundation pressures at each bar's two ends.
    S::Tableau& ctr = e[S::SPEC_CONTRAINTES - 1];
    S::Tableau& press = e[S::SPEC_PRESSIONS - 1];
    LOC_FORME(ctr, MDL_MODELE_MOD::MDL_NB_BAR, 2 * dim - 2, 2);
    LOC_FORME(press, MDL_MODELE_MOD::MDL_NB_BAR, 2 * dim - 2, 2);
    QOR_DYN_RESU_MOD::QOR_DYN_RESULTS(ctr, press, WB, KB, true, &lus, &sections, SP4_FILS(MDL_MODELE_MOD::MDL_NB_BAR));
    // Generalised stresses of every stored definition, by rank.
    if (nb_cg > 0) {
      S::Tableau& g = e[S::SPEC_CONTR_GEN - 1];
      LOC_FORME(g, MDL_MODELE_MOD::MDL_NB_BAR, nb_cg, 2);
      QOR_DYN_RESU_MOD::QOR_DYN_CTRG_RESULTS(g, defs_cg, WB, KB, true, CONVENTION_STATIQUE, &lus);
    }
    if (i == 1 && noeuds_faits) noeuds_faits();
  }
  if (ecrire) SP4_ECRIRE_EFFETS_BD(effets, numero, ier);
}

void SP4_ECRIRE_EFFETS_BD(const std::vector<S::EffetsSpectre>& effets, std::int32_t numero, int& ier, int premiere,
                          int derniere) {
  ier = SP4_OK;
  for (int k = std::max(premiere, 1); k <= std::min(derniere, S::SPEC_NB_FAMILLES); ++k) {
    S::SPEC_TABSPEC_MODE_ECRIRE_EN_BD(effets, numero, k, ier);
    if (ier != 0) return void(ier = SP4_ECHEC_BD);
  }
}

void SP4_ECRIT_RESU_TAB_XS_BD(S::SPEC_RESU_STR& r, VUES::VueK KB, VUES::VueV WB, int& ier) {
  r = S::SPEC_RESU_STR{};
  ier = SP4_OK;
  const int nb = std::max(MDL_MODELE_MOD::MDL_NB_BAR, 0);
  std::vector<std::int32_t> points(std::size_t(nb), 0);
  std::vector<double> xs(std::size_t(nb) * 2, 0.0);
  for (int b = 1; b <= nb; ++b) {
    bool actif = false;
    int e = 0;
    Q::QOR_G4_BAR_ETAT_ACTIVATION(b, actif, e, KB);
    if (e != 0 || !actif) continue;  // a bar the kernel does not hold keeps its zeros
    double L = 0.0;
    Q::QRN_LECT_LONGUEUR_BAR(b, L, WB, KB, ier);
    if (ier != 0) return;
    int n = 0;
    Q::QRN_LECT_NB_PTE_BAR(b, n, KB, ier);
    if (ier != 0) return;
    points[std::size_t(b - 1)] = n;
    xs[std::size_t(2 * (b - 1) + 1)] = L;
  }
  r.TAB_NB_PE_BAR = std::move(points);
  r.N1 = nb, r.N2 = nb > 0 ? 2 : 0;
  r.TAB_XS_BAR = std::move(xs);
}

}  // namespace SP4_ECRIT_SPECTRE_BD_MOD
