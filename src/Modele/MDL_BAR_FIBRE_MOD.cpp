// Bar-fibre table and its "+FIBRE" record.
#include "Modele/MDL_BAR_FIBRE_MOD.hpp"

#include <algorithm>
#include <new>
#include <string_view>

#include "Veld/VLD_ENREGISTREMENT_MOD.hpp"

namespace MDL_BAR_FIBRE_MOD {

namespace {

namespace ENR = VLD_ENREGISTREMENT_MOD;

constexpr std::string_view NOM_FIBRE = "+FIBRE";

bool FIB_DANS(std::int32_t i, std::int32_t n) { return i >= 1 && i <= n; }

// The record: the active flag, then the count of values and the values.
void FIB_DECRIRE(BAR_FIB& fib, ENR::Transferts& t) {
  if (!fib.VW) fib.VW.emplace();
  std::vector<double> vw(fib.VW->begin(), fib.VW->end());
  t.logique(fib.ACTIF).table(vw);
  fib.VW->assign(vw.begin(), vw.end());
  fib.NB_VW = std::int32_t(fib.VW->size());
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
  decltype(table.LST_BAR_FIB) nouveau;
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
  if (&source == &cible) {
    // NB_VW values, the record's own first and zeros after them.
    if (!cible.VW) cible.VW.emplace();
    cible.VW->resize(std::size_t(std::max(cible.NB_VW, 0)), 0.0);
    return;
  }
  cible.ACTIF = source.ACTIF;
  cible.NB_VW = source.NB_VW;
  // The target's values are replaced in its own storage (no allocation per
  // copy once it has room).
  const std::size_t n = std::size_t(std::max(source.NB_VW, 0));
  if (!cible.VW) cible.VW.emplace();
  auto& vw = *cible.VW;
  if (source.VW)
    vw.assign(source.VW->begin(), source.VW->begin() + std::ptrdiff_t(std::min(n, source.VW->size())));
  else
    vw.clear();
  vw.resize(n, 0.0);
}

void MDL_LIRE_BAR_FIBRE(const TAB_BAR_FIB& table, BAR_FIB& fib, std::int32_t i, int& ier) {
  if (!FIB_DANS(i, table.NB_BAR)) {
    MDL_BAR_FIB_VIDER(fib);
    ier = FIB_ABSENT;
  } else if (table.LST_BAR_FIB.empty()) {
    MDL_BAR_FIB_VIDER(fib);
    ier = 1;
  } else {
    // Every field is set by the copy.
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
  if (fib.VW)
    fib.VW->assign(vw.begin(), vw.end());
  else
    fib.VW.emplace(vw.begin(), vw.end());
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
  const auto s = ENR::ENR_ECRIRE(NOM_FIBRE, cle, [&](ENR::Transferts& t) { FIB_DECRIRE(fib, t); });
  ier = s == ENR::ENR_OK ? FIB_OK : FIB_ECHEC_BD;
}

void MDL_BAR_FIB_LIRE_EN_BD(BAR_FIB& fib, std::int32_t cle, bool& existe, int& ier) {
  existe = false;
  MDL_BAR_FIB_VIDER(fib);
  BAR_FIB lu;
  bool stocke = false;
  const auto s = ENR::ENR_LIRE(NOM_FIBRE, cle, [&](ENR::Transferts& t) { FIB_DECRIRE(lu, t); }, stocke);
  ier = s == ENR::ENR_OK ? FIB_OK : FIB_ECHEC_BD;
  if (s != ENR::ENR_OK || !stocke) return;
  fib = std::move(lu);
  existe = true;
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
  trouve = 0;
  const auto s = ENR::ENR_RECHERCHER(NOM_FIBRE, cle, mode, trouve);
  ier = s == ENR::ENR_OK ? FIB_OK : s == ENR::ENR_QUESTION ? FIB_NON_TROUVE : FIB_ECHEC_BD;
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
