// MP_MASSE_P_MOD: the mass store (see the header).
#include "Dynamique/MP_MASSE_P_MOD.hpp"

#include <algorithm>
#include <string_view>

#include "autres/QOR_PARAMETRES_MOD.hpp"
#include "Veld/VELD.hpp"
#include "Veld/VLD_MODULE.hpp"

namespace MP_MASSE_P_MOD {

namespace {

constexpr std::string_view NOM_MASSES = "+MP0";
constexpr int ACCES_LECTURE = 3;
constexpr int ACCES_MISE_A_JOUR = 4;
constexpr std::int32_t CLE_MASSES = 1;

// The transfers of the record, the same in both directions (sizes read
// before the tables they size).
bool MP_TRANSFERER(MASSE_P& store, int& iv) {
  using namespace VLD_MODULE;
  std::int32_t nb = std::int32_t(store.TAB_BAR_MP.size());
  GEN_TRANSFERT_INT_1(nb, iv);
  if (iv != 0 || nb < 0) return false;
  store.TAB_BAR_MP.resize(std::size_t(nb));
  for (BAR_MP& b : store.TAB_BAR_MP) {
    GEN_TRANSFERT_INT_1(b.NUM_BAR, iv);
    if (iv == 0) GEN_TRANSFERT_INT_1(b.NB_MP, iv);
    if (iv != 0 || b.NB_MP < 0 || b.NB_MP > 2) return false;
    for (int j = 0; j < b.NB_MP; ++j) {
      MASSE_BAR_MP& e = b.TAB_MP_BAR_MP[std::size_t(j)];
      GEN_TRANSFERT_REELD_TAB_2(Tableau2<double>(e.MAT_MASSES.data(), 12, 12), iv);
      if (iv == 0) GEN_TRANSFERT_REELD_TAB_2(Tableau2<double>(e.EXC.data(), 3, 2), iv);
      if (iv != 0) return false;
    }
  }
  std::int32_t nn = std::int32_t(store.TAB_NOEUD_MP.size());
  GEN_TRANSFERT_INT_1(nn, iv);
  if (iv != 0 || nn < 0) return false;
  store.TAB_NOEUD_MP.resize(std::size_t(nn));
  for (NOEUD_MP& p : store.TAB_NOEUD_MP) {
    GEN_TRANSFERT_INT_1(p.NUM_NOEUD, iv);
    if (iv == 0) GEN_TRANSFERT_REELD_TAB_2(Tableau2<double>(p.MAT_MASSES.data(), 6, 6), iv);
    if (iv != 0) return false;
  }
  return true;
}

}  // namespace

void MP_MASSE_P_ECRIRE_EN_BD(MASSE_P& store, int& ier) {
  ier = MP_OK;
  const int slot = QOR_PARAMETRES_MOD::BD_NIVEAU_CONNEXION + 1;
  int iv = 0;
  VLD_MODULE::VELD_OUVRIR_CONNEXION(QOR_PARAMETRES_MOD::BD_NUM_BASE, slot, NOM_MASSES, iv);
  if (iv != 0) return void(ier = MP_ECHEC_BD);
  VLD_MODULE::GardeConnexion gc(slot);
  VLD_OUVERTURE_S_ENTITE(slot, CLE_MASSES, ACCES_MISE_A_JOUR, iv);
  if (iv != 0) return void(ier = MP_ECHEC_BD);
  VLD_MODULE::GardeSousEntite gs;
  if (!MP_TRANSFERER(store, iv)) return void(ier = MP_ECHEC_BD);
  gs.valider(iv);
  if (iv != 0) return void(ier = MP_ECHEC_BD);
  gc.fermer(iv);
  if (iv != 0) ier = MP_ECHEC_BD;
}

void MP_MASSE_P_LIRE_EN_BD(MASSE_P& store, bool& existe, int& ier) {
  ier = MP_OK;
  existe = false;
  MP_MASSE_P_VIDER(store);
  const int slot = QOR_PARAMETRES_MOD::BD_NIVEAU_CONNEXION + 1;
  int iv = 0;
  VLD_MODULE::VELD_OUVRIR_CONNEXION(QOR_PARAMETRES_MOD::BD_NUM_BASE, slot, NOM_MASSES, iv);
  if (iv != 0) return void(ier = MP_ECHEC_BD);
  VLD_MODULE::GardeConnexion gc(slot);
  std::int32_t present = 0;
  VLD_EXISTENCE_S_ENTITE(slot, CLE_MASSES, present, iv);
  if (iv != 0) return void(ier = MP_ECHEC_BD);
  if (present != 0) {
    VLD_OUVERTURE_S_ENTITE(slot, CLE_MASSES, ACCES_LECTURE, iv);
    if (iv != 0) return void(ier = MP_ECHEC_BD);
    VLD_MODULE::GardeSousEntite gs;
    MASSE_P lu;
    if (!MP_TRANSFERER(lu, iv)) return void(ier = MP_ECHEC_BD);
    gs.valider(iv);
    if (iv != 0) return void(ier = MP_ECHEC_BD);
    store = std::move(lu);
    existe = true;
  }
  gc.fermer(iv);
  if (iv != 0) {
    ier = MP_ECHEC_BD;
    existe = false;
    MP_MASSE_P_VIDER(store);
  }
}

void MP_MASSE_P_VIDER(MASSE_P& store) {
  store.TAB_BAR_MP.clear();
  store.TAB_BAR_MP.shrink_to_fit();
  store.TAB_NOEUD_MP.clear();
  store.TAB_NOEUD_MP.shrink_to_fit();
}

int MP_MASSE_P_NB_BAR_MP(const MASSE_P& store) { return int(store.TAB_BAR_MP.size()); }
int MP_MASSE_P_NB_NOEUD_MP(const MASSE_P& store) { return int(store.TAB_NOEUD_MP.size()); }

int MP_RECHERCH_NUM_BAR_MP(const MASSE_P& store, int barre) {
  for (std::size_t i = 0; i < store.TAB_BAR_MP.size(); ++i)
    if (store.TAB_BAR_MP[i].NUM_BAR == barre) return int(i) + 1;
  return 0;
}

int MP_RECHERCH_NUM_NOEUD_MP(const MASSE_P& store, int noeud) {
  for (std::size_t i = 0; i < store.TAB_NOEUD_MP.size(); ++i)
    if (store.TAB_NOEUD_MP[i].NUM_NOEUD == noeud) return int(i) + 1;
  return 0;
}

int MP_NB_MASS(const MASSE_P& store, int barre) {
  const int rang = MP_RECHERCH_NUM_BAR_MP(store, barre);
  return rang == 0 ? 0 : store.TAB_BAR_MP[std::size_t(rang - 1)].NB_MP;
}

void MP_MASSE_P_LIRE_PARAM_BAR_MP(const MASSE_P& store, int barre, int entree, int& ier, int n,
                                  std::span<double> mat, int dim, std::span<double> exc) {
  const int rang = MP_RECHERCH_NUM_BAR_MP(store, barre);
  if (rang == 0) {
    ier = 1;
    return;
  }
  const BAR_MP& b = store.TAB_BAR_MP[std::size_t(rang - 1)];
  std::fill(mat.begin(), mat.begin() + n * n, 0.0);
  std::fill(exc.begin(), exc.begin() + 2 * dim, 0.0);
  if (entree < 1 || entree > std::min(b.NB_MP, 2)) return;
  const MASSE_BAR_MP& e = b.TAB_MP_BAR_MP[std::size_t(entree - 1)];
  for (int j = 0; j < n; ++j)
    for (int i = 0; i < n; ++i) mat[std::size_t(j * n + i)] = e.MAT_MASSES[std::size_t(j * 12 + i)];
  for (int c = 0; c < 2; ++c)
    for (int i = 0; i < dim; ++i) exc[std::size_t(c * dim + i)] = e.EXC[std::size_t(c * 3 + i)];
}

void MP_MASSE_P_LIRE_PARAM_NOEUD_MP(const MASSE_P& store, int noeud, int& ier, int k, std::span<double> mat) {
  const int rang = MP_RECHERCH_NUM_NOEUD_MP(store, noeud);
  if (rang == 0) {
    ier = 1;
    return;
  }
  const NOEUD_MP& p = store.TAB_NOEUD_MP[std::size_t(rang - 1)];
  for (int j = 0; j < k; ++j)
    for (int i = 0; i < k; ++i) mat[std::size_t(j * k + i)] = p.MAT_MASSES[std::size_t(j * 6 + i)];
}

int SourceMassesMP::lire_masse_barre(int barre, int entree, int n, std::span<double> a, int dim,
                                     std::span<double> exc) const {
  int ier = 0;
  MP_MASSE_P_LIRE_PARAM_BAR_MP(store_, barre, entree, ier, n, a, dim, exc);
  return ier;
}

int SourceMassesMP::lire_masse_noeud(int noeud, int n, std::span<double> m) const {
  int ier = 0;
  MP_MASSE_P_LIRE_PARAM_NOEUD_MP(store_, noeud, ier, n, m);
  return ier;
}

}  // namespace MP_MASSE_P_MOD
