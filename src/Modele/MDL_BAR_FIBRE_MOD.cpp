// Bar-fibre table and its "+FIBRE" record.
#include "Modele/MDL_BAR_FIBRE_MOD.hpp"

#include <algorithm>
#include <new>
#include <string_view>

#include "Veld/VELD.hpp"
#include "Veld/VLD_MODULE.hpp"
#include "autres/QOR_PARAMETRES_MOD.hpp"

namespace MDL_BAR_FIBRE_MOD {

namespace {

constexpr std::string_view NOM_FIBRE = "+FIBRE";
constexpr int ACCES_LECTURE = 3;
constexpr int ACCES_MISE_A_JOUR = 4;

bool FIB_DANS(std::int32_t i, std::int32_t n) { return i >= 1 && i <= n; }

// Opens "+FIBRE" in the slot above the current connection level.
bool FIB_OUVRIR(int& slot, int& ier) {
  slot = QOR_PARAMETRES_MOD::BD_NIVEAU_CONNEXION + 1;
  int iv = 0;
  VLD_MODULE::VELD_OUVRIR_CONNEXION(QOR_PARAMETRES_MOD::BD_NUM_BASE, slot, NOM_FIBRE, iv);
  if (iv != 0) ier = FIB_ECHEC_BD;
  return iv == 0;
}

// The transfers of one record, the same in both directions.
bool FIB_TRANSFERER(BAR_FIB& fib, int& ier) {
  int iv = 0;
  VLD_MODULE::GEN_TRANSFERT_LOGIC_1(fib.ACTIF, iv);
  if (iv != 0) return ier = FIB_ECHEC_BD, false;
  if (!fib.VW) fib.VW.emplace();
  std::int32_t n = std::int32_t(fib.VW->size());
  VLD_MODULE::GEN_TRANSFERT_INT_1(n, iv);
  // A count read that no record could hold (two words a value) is a damaged
  // record, refused before the table is sized; a negative one is empty.
  if (iv != 0 || !VLD_MODULE::COMPTE_VALIDE(n, 2)) return ier = FIB_ECHEC_BD, false;
  fib.VW->resize(std::size_t(std::max(n, 0)));
  fib.NB_VW = std::max(n, 0);
  VLD_MODULE::GEN_TRANSFERT_REELD_TAB(VLD_MODULE::Tableau1<double>(fib.VW->data(), std::int32_t(fib.VW->size())), iv);
  if (iv != 0) return ier = FIB_ECHEC_BD, false;
  return true;
}

}  // namespace

void MDL_TAB_BAR_FIB_ALLOUER(TAB_BAR_FIB& table, std::int32_t n, int& ier) {
  MDL_TAB_BAR_FIB_VIDER(table);
  ier = FIB_OK;
  if (n <= 0) return;
  try {
    table.LST_BAR_FIB.resize(std::size_t(n));
  } catch (const std::bad_alloc&) {
    ier = FIB_MEMOIRE;
    return;
  }
  table.NB_BAR_MAX = n;
}

void MDL_TAB_BAR_FIB_REALLOUER(TAB_BAR_FIB& table, std::int32_t n, int& ier, std::optional<std::int32_t> maximum) {
  if (table.NB_BAR_MAX >= n) return;
  std::int32_t capacite = n + 100;
  if (maximum && *maximum < capacite) capacite = *maximum;
  // The records in use move to a new array; the old array stays whole until
  // the new one exists.
  std::vector<BAR_FIB> nouveau;
  try {
    nouveau.resize(std::size_t(std::max(capacite, 0)));
  } catch (const std::bad_alloc&) {
    ier = FIB_MEMOIRE;
    return;
  }
  const std::int32_t nb = table.NB_BAR;
  for (std::int32_t i = 1; i <= nb; ++i) nouveau[std::size_t(i - 1)] = std::move(table.LST_BAR_FIB[std::size_t(i - 1)]);
  table.LST_BAR_FIB = std::move(nouveau);
  table.NB_BAR_MAX = std::max(capacite, 0);
  table.NB_BAR = nb;
  ier = FIB_OK;
}

void MDL_TAB_BAR_FIB_VIDER(TAB_BAR_FIB& table) {
  table.LST_BAR_FIB.clear();
  table.LST_BAR_FIB.shrink_to_fit();
  table.NB_BAR = 0;
  table.NB_BAR_MAX = 0;
}

std::int32_t MDL_BAR_FIB_NB_BAR(const TAB_BAR_FIB& table) { return table.NB_BAR; }

void MDL_BAR_FIB_VIDER(BAR_FIB& fib) { fib = BAR_FIB{}; }

void MDL_BAR_FIB_COPIER(const BAR_FIB& source, BAR_FIB& cible) {
  cible.ACTIF = source.ACTIF;
  cible.NB_VW = source.NB_VW;
  std::vector<double> vw(std::size_t(std::max(source.NB_VW, 0)), 0.0);
  if (source.VW) std::copy_n(source.VW->begin(), std::min(vw.size(), source.VW->size()), vw.begin());
  cible.VW = std::move(vw);
}

void MDL_LIRE_BAR_FIBRE(const TAB_BAR_FIB& table, BAR_FIB& fib, std::int32_t i, int& ier) {
  MDL_BAR_FIB_VIDER(fib);
  if (!FIB_DANS(i, table.NB_BAR)) {
    ier = FIB_ABSENT;
  } else if (table.LST_BAR_FIB.empty()) {
    ier = 1;
  } else {
    ier = FIB_OK;
    MDL_BAR_FIB_COPIER(table.LST_BAR_FIB[std::size_t(i - 1)], fib);
  }
}

void MDL_FIXER_BAR_FIBRE(TAB_BAR_FIB& table, const BAR_FIB& fib, std::int32_t i, int& ier) {
  if (!FIB_DANS(i, table.NB_BAR)) {
    ier = FIB_HORS_TABLE;
    return;
  }
  ier = FIB_OK;
  MDL_BAR_FIB_COPIER(fib, table.LST_BAR_FIB[std::size_t(i - 1)]);
}

void MDL_AJOUTER_BAR_FIBRE(TAB_BAR_FIB& table, const BAR_FIB& fib, std::int32_t i, int& ier) {
  if (!FIB_DANS(i, table.NB_BAR_MAX)) {
    ier = FIB_HORS_TABLE;
    return;
  }
  ier = FIB_OK;
  MDL_BAR_FIB_COPIER(fib, table.LST_BAR_FIB[std::size_t(i - 1)]);
  ++table.NB_BAR;
}

void MDL_BAR_FIB_FIXER_ACTIF(BAR_FIB& fib, bool actif) { fib.ACTIF = actif; }

bool MDL_BAR_FIB_LIRE_ACTIF(const BAR_FIB& fib, bool& actif) {
  actif = fib.ACTIF;
  return actif;
}

void MDL_BAR_FIB_FIXER_VW(BAR_FIB& fib, std::span<const double> vw) {
  fib.VW = std::vector<double>(vw.begin(), vw.end());
  fib.NB_VW = std::int32_t(vw.size());
}

void MDL_BAR_FIB_LIRE_VW(const BAR_FIB& fib, std::int32_t& nb, std::span<double> opt_vw) {
  if (fib.VW) {
    nb = std::int32_t(fib.VW->size());
    std::copy_n(fib.VW->begin(), std::min(fib.VW->size(), opt_vw.size()), opt_vw.begin());
  } else {
    nb = 0;
    std::fill(opt_vw.begin(), opt_vw.end(), 0.0);
  }
}

void MDL_BAR_FIB_ECRIRE_EN_BD(BAR_FIB& fib, std::int32_t cle, int& ier) {
  ier = FIB_OK;
  int slot = 0;
  if (!FIB_OUVRIR(slot, ier)) return;
  VLD_MODULE::GardeConnexion gc(slot);
  int iv = 0;
  VLD_OUVERTURE_S_ENTITE(slot, cle, ACCES_MISE_A_JOUR, iv);
  if (iv != 0) return void(ier = FIB_ECHEC_BD);
  VLD_MODULE::GardeSousEntite gs;
  if (!FIB_TRANSFERER(fib, ier)) return;
  gs.valider(iv);
  if (iv != 0) return void(ier = FIB_ECHEC_BD);
  gc.fermer(iv);
  if (iv != 0) ier = FIB_ECHEC_BD;
}

void MDL_BAR_FIB_LIRE_EN_BD(BAR_FIB& fib, std::int32_t cle, bool& existe, int& ier) {
  ier = FIB_OK;
  existe = false;
  MDL_BAR_FIB_VIDER(fib);
  int slot = 0;
  if (!FIB_OUVRIR(slot, ier)) return;
  VLD_MODULE::GardeConnexion gc(slot);
  int iv = 0;
  std::int32_t present = 0;
  VLD_EXISTENCE_S_ENTITE(slot, cle, present, iv);
  if (iv != 0) return void(ier = FIB_ECHEC_BD);
  if (present != 0) {
    VLD_OUVERTURE_S_ENTITE(slot, cle, ACCES_LECTURE, iv);
    if (iv != 0) return void(ier = FIB_ECHEC_BD);
    VLD_MODULE::GardeSousEntite gs;
    BAR_FIB lu;
    if (!FIB_TRANSFERER(lu, ier)) return;
    gs.valider(iv);
    if (iv != 0) return void(ier = FIB_ECHEC_BD);
    fib = std::move(lu);
    existe = true;
  }
  gc.fermer(iv);
  if (iv != 0) ier = FIB_ECHEC_BD;
}

void MDL_TAB_BAR_FIB_LIRE_EN_BD(TAB_BAR_FIB& table, std::int32_t i, bool& existe, int& ier) {
  existe = false;
  if (!FIB_DANS(i, table.NB_BAR)) {
    ier = FIB_OK;
    return;
  }
  MDL_BAR_FIB_LIRE_EN_BD(table.LST_BAR_FIB[std::size_t(i - 1)], i, existe, ier);
}

void MDL_RECHERCH_NUM_BD(std::int32_t& trouve, int mode, std::int32_t cle, int& ier) {
  ier = FIB_OK;
  trouve = 0;
  int slot = 0;
  if (!FIB_OUVRIR(slot, ier)) return;
  VLD_MODULE::GardeConnexion gc(slot);
  int iv = 0;
  VLD_RECHERCHE_S_ENTITE(slot, cle, mode, trouve, iv);
  if (iv != 0) {
    trouve = 0;
    ier = FIB_NON_TROUVE;
  }
  int ivf = 0;
  gc.fermer(ivf);
  if (ivf != 0) ier = FIB_ECHEC_BD;
}

const BAR_FIB* MDL_FIBRE_BARRE(std::int32_t i) {
  const auto& t = MDL_TAB_BAR_FIB;
  return i >= 1 && i <= t.NB_BAR && i <= std::int32_t(t.LST_BAR_FIB.size()) ? &t.LST_BAR_FIB[std::size_t(i - 1)]
                                                                            : nullptr;
}

void MDL_TAB_BAR_FIB_ETENDRE(std::int32_t n) {
  auto& t = MDL_TAB_BAR_FIB;
  if (n > std::int32_t(t.LST_BAR_FIB.size())) t.LST_BAR_FIB.resize(std::size_t(n));
  t.NB_BAR_MAX = std::max(t.NB_BAR_MAX, std::int32_t(t.LST_BAR_FIB.size()));
  for (; t.NB_BAR < n; ++t.NB_BAR) t.LST_BAR_FIB[std::size_t(t.NB_BAR)] = {};
}

}  // namespace MDL_BAR_FIBRE_MOD
