// VP_RESULTATS_PROPRES_MOD: what the two eigen analyses' results share (see
// the header).
#include "Dynamique/VP_RESULTATS_PROPRES_MOD.hpp"

#include <algorithm>
#include <numeric>

#include "Base/QOR_TYPE_PB.hpp"
#include "Edition/FMT_FORTRAN_MOD.hpp"
#include "Edition/GST_GESTION_EDITION.hpp"
#include "Modele/MDL_MODELE_MOD.hpp"
#include "Modele/PRS_MOD.hpp"
#include "Veld/VLD_MODULE.hpp"
#include "autres/UNITES_MOD.hpp"

namespace VP_RESULTATS_PROPRES_MOD {

namespace {

namespace ENR = VLD_ENREGISTREMENT_MOD;

// Every table is sub-entity 1 of its entity.
constexpr std::int32_t CLE_TABLE = 1;

}  // namespace

int VP_ECRIRE_EN_BD(std::string_view nom, ENR::Description decrire) {
  return ENR::ENR_ECRIRE(nom, CLE_TABLE, decrire) == ENR::ENR_OK ? VP_OK : VP_ECHEC_BD;
}

int VP_MODIFIER_DEBUT_EN_BD(std::string_view nom, ENR::Description decrire) {
  return ENR::ENR_MODIFIER_DEBUT(nom, CLE_TABLE, decrire) == ENR::ENR_OK ? VP_OK : VP_ECHEC_BD;
}

int VP_LIRE_EN_BD(std::string_view nom, ENR::Description decrire, bool& present) {
  const auto s = ENR::ENR_LIRE(nom, CLE_TABLE, decrire, present);
  const bool absent = s == ENR::ENR_CONNEXION || s == ENR::ENR_QUESTION;
  if (absent) present = false;
  return s == ENR::ENR_OK || absent ? VP_OK : VP_ECHEC_BD;
}

void VP_DECRIRE_TABLEAU(Tableau& t, ENR::Transferts& tr) {
  std::int32_t n1 = t.n1, n2 = t.n2;
  if (!tr.entier(n1).entier(n2).bornes({n1, n2}, 2)) return;
  if (tr.lecture()) t.dimensionner(std::max(n1, 0), std::max(n2, 0));
  tr.reels_section(VLD_MODULE::Tableau2<double>(t.v.data(), t.n1, t.n2));
}

void VP_DECRIRE_ABSCISSES(Tableau& xs, std::int32_t& reserve, ENR::Transferts& tr) {
  std::int32_t r = xs.n1, c = xs.n2;
  if (!tr.entier(r).entier(reserve).entier(c).bornes({r, c}, 2)) return;
  if (tr.lecture()) {
    if (r > 0)
      xs.dimensionner(r, std::max(c, 0));
    else
      xs = Tableau{};
  }
  for (int i = 1; i <= xs.n1 && tr; ++i)
    tr.reels_section(VLD_MODULE::Tableau1<double>(xs.v.data() + (i - 1), xs.n2, xs.n1));
}

void VP_VECTEUR_FORME(const Tableau& t, std::span<double> v) {
  const std::size_t nc = std::size_t(t.n2);
  for (int i = 1; i <= t.n1; ++i)
    for (int c = 1; c <= t.n2; ++c) {
      const std::size_t p = std::size_t(i - 1) * nc + std::size_t(c - 1);
      if (p < v.size()) v[p] = t(i, c);
    }
}

void VP_COPIER_FORME(const Tableau& s, Tableau& d) {
  if (s.v.empty() || d.v.empty()) return;
  for (int k = 1; k <= std::min(s.n3, d.n3); ++k)
    for (int j = 1; j <= std::min(s.n2, d.n2); ++j)
      for (int i = 1; i <= std::min(s.n1, d.n1); ++i) d(i, j, k) = s(i, j, k);
}

Tableau VP_FORME_NOEUDS(std::span<const double> phi, std::span<const char> bloque, int nb_noeuds, int ndl,
                        const std::function<int(int)>& rang) {
  Tableau n;
  n.dimensionner(nb_noeuds, ndl);
  for (int i = 1; i <= nb_noeuds; ++i) {
    const int r = rang(i);
    if (r <= 0) continue;
    for (int c = 1; c <= ndl; ++c) {
      const std::size_t e = std::size_t(r - 1) * std::size_t(ndl) + std::size_t(c - 1);
      const bool tenu = e < bloque.size() && bloque[e] != 0;
      n(i, c) = tenu || e >= phi.size() ? 0.0 : phi[e];
    }
  }
  return n;
}

bool VP_FORME_DU_MODELE(const Tableau& s, int nb_noeuds, int ndl) { return s.n1 == nb_noeuds && s.n2 == ndl; }

std::vector<double> VP_DEPART(int nb, std::size_t ndof, const std::function<void(int, std::span<double>)>& lire) {
  std::vector<double> v(std::size_t(std::max(nb, 0)) * ndof, 0.0);
  for (int k = 1; k <= nb; ++k) lire(k, std::span<double>(v).subspan(std::size_t(k - 1) * ndof, ndof));
  return v;
}

std::vector<std::size_t> VP_ORDRE(std::size_t nb, const std::function<double(std::size_t)>& cle) {
  std::vector<std::size_t> ordre(nb);
  std::iota(ordre.begin(), ordre.end(), std::size_t(0));
  std::stable_sort(ordre.begin(), ordre.end(), [&](std::size_t a, std::size_t b) { return cle(a) < cle(b); });
  return ordre;
}

void VP_LISTER_FORME_NOEUDS(int unite, const Tableau& forme, int ecart, bool blancs_apres_nom, VUES::VueK KA,
                            CAR_MOD::TabCar& CAR) {
  const int type = MDL_MODELE_MOD::MDL_TYPE_PB;
  if (type != QOR_TYPE_PB::PB_PLAN && type != QOR_TYPE_PB::PB_ESPACE) return;
  static constexpr std::array<std::string_view, 6> ESPACE{"DX", "DY", "DZ", "RX", "RY", "RZ"};
  static constexpr std::array<std::string_view, 3> PLAN{"DX", "DY", "RZ"};
  const auto noms = type == QOR_TYPE_PB::PB_ESPACE ? std::span<const std::string_view>(ESPACE) : std::span<const std::string_view>(PLAN);
  auto ecrire = [&](const std::string& l) { GST_ECRIRE_LIGNE(unite, l, KA, CAR); };
  FMT_FORTRAN_MOD::LigneFmt tete;
  tete.X(2).A("Noeud", 5).X(7);
  for (std::size_t c = 0; c < noms.size(); ++c) {
    tete.A(noms[c], 2);
    if (blancs_apres_nom || c + 1 < noms.size()) tete.X(11);
  }
  ecrire(tete.texte());
  const int ndl = int(noms.size());
  for (int n = 1; n <= MDL_MODELE_MOD::MDL_NB_NOEUD; ++n) {
    const std::size_t k = std::size_t(n - 1);
    FMT_FORTRAN_MOD::LigneFmt l;
    l.X(1).I(k < PRS_MOD::PRS_LST_NUM_EXT_NOEUD.size() ? PRS_MOD::PRS_LST_NUM_EXT_NOEUD[k] : n, 9);
    for (int c = 1; c <= ndl; ++c)
      l.X(ecart).G(n <= forme.n1 && c <= forme.n2 ? forme(n, c) : 0.0, 12, 5);
    ecrire(l.texte());
  }
}

}  // namespace VP_RESULTATS_PROPRES_MOD
