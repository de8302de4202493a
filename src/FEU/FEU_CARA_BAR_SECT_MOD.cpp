// FEU_CARA_BAR_SECT_MOD: the per-bar fire section table and "+CARA_BAR_SECFEU".
#include "FEU/FEU_CARA_BAR_SECT_MOD.hpp"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <new>

#include "FEU/FEU_ENREGISTREMENT_MOD.hpp"
#include "Veld/VLD_ENREGISTREMENT_MOD.hpp"

namespace FEU_CARA_BAR_SECT_MOD {

namespace {

namespace ENR = VLD_ENREGISTREMENT_MOD;

constexpr std::string_view NOM = "+CARA_BAR_SECFEU";

void LOC_DECRIRE(FEU_BAR_SEC_STR& r, ENR::Transferts& t) {
  t.logique(r.ACTIF).entier(r.NUM_SEC);
  t.table(r.ARMA);
  if (t.lecture()) r.NB_ARMA = std::int32_t(r.ARMA.size());
  t.logique(r.STOCKE_CARA_INCENDIE).reels(r.TAB_CARA_INCENDIE);
}

bool LOC_DANS_TABLE(std::int32_t i) { return i >= 1 && i <= BAR_CARA_FEU.NB; }

// The layouts as the record stores them: NB_ARMA entries.
void LOC_AJUSTER(FEU_BAR_SEC_STR& r) { r.ARMA.resize(std::size_t(std::max(r.NB_ARMA, 0)), 0); }

constexpr FEU_ENREGISTREMENT_MOD::FEU_ENR_TYPE<FEU_BAR_SEC_STR> LOC_ENREGISTREMENT{NOM, LOC_DECRIRE, FEU_BAR_SEC_VIDER};

// An entry that reads back as the empty one (no fire bar, no section, no
// layout, no characteristics kept, every characteristic +0.0): the state of
// a bar that has no stored entry.
bool LOC_VIDE(const FEU_BAR_SEC_STR& r) {
  const bool zeros = std::all_of(r.TAB_CARA_INCENDIE.begin(), r.TAB_CARA_INCENDIE.end(),
                                 [](double v) { return std::bit_cast<std::uint64_t>(v) == 0; });
  return !r.ACTIF && r.NUM_SEC == 0 && r.NB_ARMA <= 0 && !r.STOCKE_CARA_INCENDIE && zeros;
}

}  // namespace

void FEU_BAR_SEC_VIDER(FEU_BAR_SEC_STR& r) { r = FEU_BAR_SEC_STR{}; }

void FEU_TAB_BAR_FIB_VIDER() { BAR_CARA_FEU = TableBarres{}; }

void FEU_TAB_BAR_FIB_ALLOUER(std::int32_t n, int& ier) {
  FEU_TAB_BAR_FIB_VIDER();
  if (n <= 0) return;
  BAR_CARA_FEU.NB = n;
  try {
    BAR_CARA_FEU.ENTREES.assign(std::size_t(n), FEU_BAR_SEC_STR{});
    BAR_CARA_FEU.allouee = true;
    ier = 0;
  } catch (const std::bad_alloc&) {
    BAR_CARA_FEU.ENTREES.clear();
    ier = 1;
  }
}

void FEU_LIRE_BAR_SECTION(FEU_BAR_SEC_STR& r, std::int32_t i, int& ier) {
  FEU_BAR_SEC_VIDER(r);
  if (!LOC_DANS_TABLE(i)) {
    ier = 2;
    return;
  }
  if (!BAR_CARA_FEU.allouee) {
    ier = 1;
    return;
  }
  r = BAR_CARA_FEU.ENTREES[std::size_t(i - 1)];
  ier = 0;
}

void FEU_FIXER_BAR_SECTION(const FEU_BAR_SEC_STR& r, std::int32_t i, int& ier) {
  if (!LOC_DANS_TABLE(i) || !BAR_CARA_FEU.allouee) {
    ier = 1;
    return;
  }
  FEU_BAR_SEC_COPIER(r, BAR_CARA_FEU.ENTREES[std::size_t(i - 1)]);
  ier = 0;
}

void FEU_BAR_SEC_COPIER(const FEU_BAR_SEC_STR& source, FEU_BAR_SEC_STR& cible) {
  cible = source;
  LOC_AJUSTER(cible);
}

void FEU_BAR_SEC_FIXER_ACTIF(FEU_BAR_SEC_STR& r, bool actif) { r.ACTIF = actif; }
bool FEU_BAR_SEC_EST_ACTIF(const FEU_BAR_SEC_STR& r) { return r.ACTIF; }
void FEU_BAR_SEC_FIXER_NUM_SEC(FEU_BAR_SEC_STR& r, std::int32_t num) { r.NUM_SEC = num; }
std::int32_t FEU_BAR_SEC_NUM_SEC(const FEU_BAR_SEC_STR& r) { return r.NUM_SEC; }

void FEU_BAR_SEC_FIXER_ARMA(FEU_BAR_SEC_STR& r, std::span<const std::int32_t> liste) {
  r.ARMA.assign(liste.begin(), liste.end());
  r.NB_ARMA = std::int32_t(liste.size());
}

void FEU_BAR_SEC_LIRE_ARMA(const FEU_BAR_SEC_STR& r, std::int32_t& nb, std::span<std::int32_t> opt_arma) {
  nb = std::int32_t(r.ARMA.size());
  std::fill(opt_arma.begin(), opt_arma.end(), 0);
  std::copy_n(r.ARMA.begin(), std::min(opt_arma.size(), r.ARMA.size()), opt_arma.begin());
}

void FEU_BAR_SEC_FIXER_STOCKE_CARA_INCENDIE(FEU_BAR_SEC_STR& r, bool stocke) { r.STOCKE_CARA_INCENDIE = stocke; }
bool FEU_BAR_SEC_STOCKE_CARA_INCENDIE(const FEU_BAR_SEC_STR& r) { return r.STOCKE_CARA_INCENDIE; }
void FEU_BAR_SEC_FIXER_TAB_CARA_INCENDIE(FEU_BAR_SEC_STR& r, std::span<const double, NB_CARA_INCENDIE> v) {
  std::copy(v.begin(), v.end(), r.TAB_CARA_INCENDIE.begin());
}
void FEU_BAR_SEC_LIRE_TAB_CARA_INCENDIE(const FEU_BAR_SEC_STR& r, std::span<double, NB_CARA_INCENDIE> v) {
  std::copy(r.TAB_CARA_INCENDIE.begin(), r.TAB_CARA_INCENDIE.end(), v.begin());
}

void FEU_BAR_SEC_ECRIRE_EN_BD(const FEU_BAR_SEC_STR& r, std::int32_t cle, int& ier) {
  FEU_BAR_SEC_STR copie;
  FEU_BAR_SEC_COPIER(r, copie);
  if (LOC_VIDE(copie)) {
    // The empty entry is the absent one: not stored (a block of the base a
    // bar, 24,000 of them on a deck without fire data), and an entry stored
    // before is withdrawn.
    namespace ENR = VLD_ENREGISTREMENT_MOD;
    bool stocke = false;
    ier = ENR::ENR_CODE_RETOUR(ENR::ENR_EXISTE(NOM, cle, stocke));
    if (ier == 0 && stocke) ier = ENR::ENR_CODE_RETOUR(ENR::ENR_EFFACER(NOM, cle));
    return;
  }
  FEU_ENREGISTREMENT_MOD::FEU_ENR_ECRIRE(LOC_ENREGISTREMENT, std::move(copie), cle, ier);
}

void FEU_TAB_BAR_FIB_ECRIRE_EN_BD(std::int32_t i, int& ier) {
  if (!LOC_DANS_TABLE(i) || !BAR_CARA_FEU.allouee) {
    ier = 10;
    return;
  }
  FEU_BAR_SEC_ECRIRE_EN_BD(BAR_CARA_FEU.ENTREES[std::size_t(i - 1)], i, ier);
}

void FEU_TAB_BAR_FIB_LIRE_EN_BD(std::int32_t i, bool& trouve, int& ier) {
  trouve = false;
  ier = 0;
  if (!LOC_DANS_TABLE(i) || !BAR_CARA_FEU.allouee) return;
  FEU_ENREGISTREMENT_MOD::FEU_ENR_LIRE(LOC_ENREGISTREMENT, BAR_CARA_FEU.ENTREES[std::size_t(i - 1)], i, trouve, ier);
}

}  // namespace FEU_CARA_BAR_SECT_MOD
