// The per-bar material list and its "+VEGMATERIAU" record.
#include "Materiau/VEG_BAR_MAT_MOD.hpp"

#include <algorithm>
#include <new>
#include <string_view>

#include "Veld/VELD.hpp"
#include "Veld/VLD_MODULE.hpp"
#include "autres/QOR_PARAMETRES_MOD.hpp"

namespace VEG_BAR_MAT_MOD {

namespace {

constexpr std::string_view NOM_VEG = "+VEGMATERIAU";
constexpr int CLE_LISTE = 1;
// Words of one stored entry: a logical, two integers, eight reals.
constexpr std::int64_t MOTS_ENTREE = 19;
constexpr int ACCES_LECTURE = 3;
constexpr int ACCES_MISE_A_JOUR = 4;

bool VEG_DANS(const VEG_LST_BAR_MAT_STR& l, std::int32_t i) {
  return i >= 1 && i <= l.NB_BAR_ALLOUE && i <= std::int32_t(l.LST_BAR_MAT.size());
}

// Applies f(field of the entry, value of the parameters) in argument order.
template <class E, class P, class F>
void VEG_CHAMPS(E& e, P& p, F f) {
  f(e.DEFINI, p.DEFINI);
  f(e.NUM_MAT, p.NUM_MAT);
  f(e.POIDS_VOLUMIQUE, p.POIDS_VOLUMIQUE);
  f(e.POISSON, p.POISSON);
  f(e.DILATATION, p.DILATATION);
  f(e.MODULE_YOUNG, p.MODULE_YOUNG);
  f(e.DATE_ACTIVATION, p.DATE_ACTIVATION);
  f(e.AGE_ACTIVATION, p.AGE_ACTIVATION);
  f(e.AGE_COURANT, p.AGE_COURANT);
  f(e.ACCELERATION, p.ACCELERATION);
  f(e.NUM_AMORTISSEMENT, p.NUM_AMORTISSEMENT);
}

// One field of entries 1..m as one table of the engine, in either direction.
template <class T>
bool VEG_COLONNE(std::vector<VEG_BAR_MAT_STR>& v, std::int32_t m, T VEG_BAR_MAT_STR::*champ, bool lecture,
                 int& ier) {
  if (m <= 0) return true;
  auto colonne = std::vector<T>(std::size_t(m));
  for (std::size_t i = 0; i < colonne.size(); ++i) colonne[i] = v[i].*champ;
  int iv = 0;
  VLD_MODULE::GEN_TRANSFERT(colonne, iv);
  if (iv != 0) {
    ier = VEG_ECHEC_BD;
    return false;
  }
  if (lecture)
    for (std::size_t i = 0; i < colonne.size(); ++i) v[i].*champ = colonne[i];
  return true;
}

bool VEG_TRANSFERER_ENTREES(std::vector<VEG_BAR_MAT_STR>& v, std::int32_t m, bool lecture, int& ier) {
  using E = VEG_BAR_MAT_STR;
  auto c = [&](auto champ) { return VEG_COLONNE(v, m, champ, lecture, ier); };
  return c(&E::DEFINI) && c(&E::NUM_MAT) && c(&E::MODULE_YOUNG) && c(&E::POIDS_VOLUMIQUE) && c(&E::POISSON) &&
         c(&E::DILATATION) && c(&E::DATE_ACTIVATION) && c(&E::AGE_ACTIVATION) && c(&E::AGE_COURANT) &&
         c(&E::NUM_AMORTISSEMENT) && c(&E::ACCELERATION);
}

bool VEG_OUVRIR(int& slot, int& ier) {
  slot = QOR_PARAMETRES_MOD::BD_NIVEAU_CONNEXION + 1;
  int iv = 0;
  VLD_MODULE::VELD_OUVRIR_CONNEXION(QOR_PARAMETRES_MOD::BD_NUM_BASE, slot, NOM_VEG, iv);
  if (iv != 0) ier = VEG_ECHEC_BD;
  return iv == 0;
}

bool VEG_BD(int iv, int& ier) {
  if (iv != 0) ier = VEG_ECHEC_BD;
  return iv == 0;
}

}  // namespace

void VEG_LST_BAR_MAT_ALLOUER(VEG_LST_BAR_MAT_STR& l, std::int32_t n) {
  n = std::max(n, 0);
  l.LST_BAR_MAT.assign(std::size_t(n), VEG_BAR_MAT_STR{});
  l.OK_ALLOUE = true;
  l.NB_BAR_ALLOUE = n;
}

bool VEG_OK_LST_BAR_MAT_ALLOUE(const VEG_LST_BAR_MAT_STR& l) { return l.OK_ALLOUE; }

void VEG_LST_BAR_MAT_REALLOUER(VEG_LST_BAR_MAT_STR& l, std::int32_t n, int& ier, std::optional<std::int32_t> maximum) {
  ier = VEG_OK;
  if (l.NB_BAR_ALLOUE >= n) return;
  std::int32_t c = n + 100;
  if (maximum && *maximum < c) c = *maximum;
  c = std::max(c, 0);
  if (l.NB_BAR > std::int32_t(l.LST_BAR_MAT.size()) || l.NB_BAR > c) {
    ier = VEG_HORS_LISTE;  // entries in use beyond the allocation: cannot happen while the invariant holds
    return;
  }
  // The new array is built whole before the list changes.
  std::vector<VEG_BAR_MAT_STR> nouveau;
  try {
    nouveau.assign(std::size_t(c), VEG_BAR_MAT_STR{});
  } catch (const std::bad_alloc&) {
    ier = VEG_MEMOIRE;
    return;
  }
  const std::int32_t nb = std::max(l.NB_BAR, 0);
  std::copy_n(l.LST_BAR_MAT.begin(), nb, nouveau.begin());
  l.LST_BAR_MAT = std::move(nouveau);
  l.OK_ALLOUE = true;
  l.NB_BAR_ALLOUE = c;
  l.NB_BAR = nb;
}

void VEG_LST_BAR_MAT_VIDER(VEG_LST_BAR_MAT_STR& l) { l = VEG_LST_BAR_MAT_STR{}; }

void VEG_BAR_MAT_VIDER(VEG_BAR_MAT_STR& e) { e = VEG_BAR_MAT_STR{}; }

void VEG_LST_BAR_FIXER_NB(VEG_LST_BAR_MAT_STR& l, std::int32_t n) { l.NB_BAR = n; }

std::int32_t VEG_LST_BAR_MAT_NB_BAR(const VEG_LST_BAR_MAT_STR& l) { return l.NB_BAR; }

std::int32_t VEG_LST_BAR_MAT_NB_BAR_ALLOUE(const VEG_LST_BAR_MAT_STR& l) { return l.NB_BAR_ALLOUE; }

void VEG_LST_BAR_MAT_LIRE(const VEG_LST_BAR_MAT_STR& l, std::int32_t i, VEG_BAR_MAT_STR& e, int& ier) {
  if (!VEG_DANS(l, i)) {
    e = VEG_BAR_MAT_STR{};
    ier = VEG_HORS_LISTE;
    return;
  }
  e = l.LST_BAR_MAT[std::size_t(i - 1)];
  ier = VEG_OK;
}

void VEG_LST_BAR_MAT_FIXER_PARAM(VEG_LST_BAR_MAT_STR& l, std::int32_t i, const ParamBarMatOpt& p) {
  if (VEG_DANS(l, i)) VEG_BAR_MAT_FIXER_PARAM(l.LST_BAR_MAT[std::size_t(i - 1)], p);
}

void VEG_LST_BAR_MAT_LIRE_PARAM(const VEG_LST_BAR_MAT_STR& l, std::int32_t i, ParamBarMat& p, int& ier) {
  if (!VEG_DANS(l, i)) {
    ier = VEG_INDICE;
    return;
  }
  VEG_BAR_MAT_LIRE_PARAM(l.LST_BAR_MAT[std::size_t(i - 1)], p);
  ier = VEG_OK;
}

void VEG_BAR_MAT_FIXER_PARAM(VEG_BAR_MAT_STR& e, const ParamBarMatOpt& p) {
  VEG_CHAMPS(e, p, [](auto& c, const auto& v) {
    if (v) c = *v;
  });
}

void VEG_BAR_MAT_LIRE_PARAM(const VEG_BAR_MAT_STR& e, ParamBarMat& p) {
  VEG_CHAMPS(e, p, [](const auto& c, auto& v) { v = c; });
}

void VEG_LST_BAR_MAT_ECRIRE_EN_BD(VEG_LST_BAR_MAT_STR& l, std::int32_t n, int& ier) {
  ier = VEG_OK;
  const std::int32_t alloues = l.OK_ALLOUE ? std::int32_t(l.LST_BAR_MAT.size()) : 0;
  l.NB_BAR = std::max(std::min(n, alloues), 0);
  int slot = 0;
  if (!VEG_OUVRIR(slot, ier)) return;
  VLD_MODULE::GardeConnexion gc(slot);
  int iv = 0;
  VLD_OUVERTURE_S_ENTITE(slot, CLE_LISTE, ACCES_MISE_A_JOUR, iv);
  if (!VEG_BD(iv, ier)) return;
  VLD_MODULE::GardeSousEntite gs;
  std::int32_t m = l.NB_BAR;
  VLD_MODULE::GEN_TRANSFERT(l.OK_ALLOUE, iv);
  if (!VEG_BD(iv, ier)) return;
  VLD_MODULE::GEN_TRANSFERT(m, iv);
  if (!VEG_BD(iv, ier)) return;
  VLD_MODULE::GEN_TRANSFERT(l.NB_BAR_ALLOUE, iv);
  if (!VEG_BD(iv, ier)) return;
  if (!VEG_TRANSFERER_ENTREES(l.LST_BAR_MAT, m, false, ier)) return;
  gs.valider(iv);
  if (!VEG_BD(iv, ier)) return;
  gc.fermer(iv);
  VEG_BD(iv, ier);
}

void VEG_LST_BAR_MAT_LIRE_EN_BD(VEG_LST_BAR_MAT_STR& l, bool& trouve, int& ier) {
  VEG_LST_BAR_MAT_VIDER(l);
  ier = VEG_OK;
  trouve = false;
  int slot = 0;
  if (!VEG_OUVRIR(slot, ier)) return;
  VLD_MODULE::GardeConnexion gc(slot);
  int iv = 0;
  bool present = false;
  VLD_EXISTENCE_S_ENTITE(slot, CLE_LISTE, present, iv);
  if (!VEG_BD(iv, ier)) return;
  if (present) {
    trouve = true;
    VLD_OUVERTURE_S_ENTITE(slot, CLE_LISTE, ACCES_LECTURE, iv);
    if (!VEG_BD(iv, ier)) return;
    VLD_MODULE::GardeSousEntite gs;
    bool ok_alloue = false;
    std::int32_t nb = 0, alloues = 0;
    VLD_MODULE::GEN_TRANSFERT(ok_alloue, iv);
    if (!VEG_BD(iv, ier)) return;
    VLD_MODULE::GEN_TRANSFERT(nb, iv);
    if (!VEG_BD(iv, ier)) return;
    VLD_MODULE::GEN_TRANSFERT(alloues, iv);
    if (!VEG_BD(iv, ier)) return;
    // The allocation counts whatever was stored; entries beyond the stored
    // ones keep their defaults. A stored count above the allocation reads no
    // entry past it. An allocation that no record could hold in its 19 words
    // an entry is a damaged record, refused before the list is sized.
    if (!VLD_MODULE::COMPTE_VALIDE(alloues, MOTS_ENTREE)) return void(ier = VEG_ECHEC_BD);
    VEG_LST_BAR_MAT_ALLOUER(l, alloues);
    l.NB_BAR = std::clamp(nb, 0, l.NB_BAR_ALLOUE);
    if (!VEG_TRANSFERER_ENTREES(l.LST_BAR_MAT, l.NB_BAR, true, ier)) return;
    gs.valider(iv);
    if (!VEG_BD(iv, ier)) return;
  }
  gc.fermer(iv);
  VEG_BD(iv, ier);
}

}  // namespace VEG_BAR_MAT_MOD
