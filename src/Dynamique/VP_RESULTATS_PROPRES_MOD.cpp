// VP_RESULTATS_PROPRES_MOD: what the two eigen analyses' results share (see
// the header).
#include "Dynamique/VP_RESULTATS_PROPRES_MOD.hpp"

#include <algorithm>
#include <numeric>

#include "Edition/FMT_FORTRAN_MOD.hpp"
#include "Edition/GST_GESTION_EDITION.hpp"
#include "Modele/MDL_MODELE_MOD.hpp"
#include "Modele/PRS_MOD.hpp"
#include "Veld/VELD.hpp"
#include "Veld/VLD_COM_MOD.hpp"
#include "Veld/VLD_MODULE.hpp"
#include "autres/QOR_PARAMETRES_MOD.hpp"
#include "autres/UNITES_MOD.hpp"

namespace VP_RESULTATS_PROPRES_MOD {

namespace {

// Every table is sub-entity 1 of its entity.
constexpr std::int32_t CLE_TABLE = 1;

// The connection slot of the tables, above the structure's.
int VP_SLOT() { return QOR_PARAMETRES_MOD::BD_NIVEAU_CONNEXION + 1; }

}  // namespace

void VP_ECRIRE_EN_BD(std::string_view nom, const Transferts& transferts, int& ier) {
  ier = VP_OK;
  const int slot = VP_SLOT();
  int iv = 0;
  VLD_MODULE::VELD_OUVRIR_CONNEXION(QOR_PARAMETRES_MOD::BD_NUM_BASE, slot, nom, iv);
  if (iv != 0) return void(ier = VP_ECHEC_BD);
  VLD_MODULE::GardeConnexion gc(slot);
  VLD_OUVERTURE_S_ENTITE(slot, CLE_TABLE, VLD_COM_MOD::ACCES_MISE_A_JOUR, iv);
  if (iv != 0) return void(ier = VP_ECHEC_BD);
  VLD_MODULE::GardeSousEntite gs;
  if (!transferts(false, iv)) return void(ier = VP_ECHEC_BD);
  gs.valider(iv);
  if (iv != 0) return void(ier = VP_ECHEC_BD);
  gc.fermer(iv);
  if (iv != 0) ier = VP_ECHEC_BD;
}

void VP_LIRE_EN_BD(std::string_view nom, const Transferts& transferts, bool& present, int& ier) {
  present = false;
  ier = VP_OK;
  const int slot = VP_SLOT();
  int iv = 0;
  VLD_MODULE::VELD_OUVRIR_CONNEXION(QOR_PARAMETRES_MOD::BD_NUM_BASE, slot, nom, iv);
  if (iv != 0) return;
  VLD_MODULE::GardeConnexion gc(slot);
  bool existe = false;
  VLD_EXISTENCE_S_ENTITE(slot, CLE_TABLE, existe, iv);
  if (iv != 0) return;
  present = existe;
  if (existe) {
    VLD_OUVERTURE_S_ENTITE(slot, CLE_TABLE, VLD_COM_MOD::ACCES_LECTURE, iv);
    if (iv != 0) return void(ier = VP_ECHEC_BD);
    VLD_MODULE::GardeSousEntite gs;
    if (!transferts(true, iv)) return void(ier = VP_ECHEC_BD);
    gs.valider(iv);
    if (iv != 0) return void(ier = VP_ECHEC_BD);
  }
  gc.fermer(iv);
  if (iv != 0) ier = VP_ECHEC_BD;
}

bool VP_TRANSFERER_TABLEAU(Tableau& t, bool lecture, int& iv) {
  std::int32_t n1 = t.n1, n2 = t.n2;
  VLD_MODULE::GEN_TRANSFERT_INT_1(n1, iv);
  if (iv == 0) VLD_MODULE::GEN_TRANSFERT_INT_1(n2, iv);
  if (iv != 0 || (lecture && !VLD_MODULE::ETENDUES_VALIDES({n1, n2}, 2))) return false;
  if (lecture) t.dimensionner(std::max(n1, 0), std::max(n2, 0));
  VLD_MODULE::GEN_TRANSFERT_REELD_TAB_2(VLD_MODULE::Tableau2<double>(t.v.data(), t.n1, t.n2), iv);
  return iv == 0;
}

bool VP_TRANSFERER_ABSCISSES(Tableau& xs, std::int32_t& reserve, bool lecture, int& iv) {
  std::int32_t r = xs.n1, c = xs.n2;
  VLD_MODULE::GEN_TRANSFERT_INT_1(r, iv);
  if (iv == 0) VLD_MODULE::GEN_TRANSFERT_INT_1(reserve, iv);
  if (iv == 0) VLD_MODULE::GEN_TRANSFERT_INT_1(c, iv);
  if (iv != 0 || (lecture && !VLD_MODULE::ETENDUES_VALIDES({r, c}, 2))) return false;
  if (lecture) {
    if (r > 0)
      xs.dimensionner(r, std::max(c, 0));
    else
      xs = Tableau{};
  }
  for (int i = 1; i <= xs.n1; ++i) {
    VLD_MODULE::GEN_TRANSFERT_REELD_TAB(VLD_MODULE::Tableau1<double>(xs.v.data() + (i - 1), xs.n2, xs.n1), iv);
    if (iv != 0) return false;
  }
  return true;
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
  if (type != 210 && type != 310) return;
  static constexpr std::array<std::string_view, 6> ESPACE{"DX", "DY", "DZ", "RX", "RY", "RZ"};
  static constexpr std::array<std::string_view, 3> PLAN{"DX", "DY", "RZ"};
  const auto noms = type == 310 ? std::span<const std::string_view>(ESPACE) : std::span<const std::string_view>(PLAN);
  auto ecrire = [&](const std::string& l) {
    GST_PREPAR_ECRITURE_NLIGNE_TAB_KA_CAR(1, KA, CAR);
    UNITES_MOD::ECRIRE_LIGNE(unite, l);
  };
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
