// FEU_CARA_BAR_SECT_MOD: the per-bar fire section table BAR_CARA_FEU and its
// record "+CARA_BAR_SECFEU".
//
// One entry per internal bar number (from 1): whether the bar is a fire bar,
// its fire section, its rebar layouts and the 16 hot characteristics the fire
// computation stores for it. The bar characteristics command sets entries and
// writes each at once; the structure save and restore carry the table.
//
// Record "+CARA_BAR_SECFEU", key the internal bar number: ACTIF (logical),
// NUM_SEC, n, the n layout numbers ARMA, STOCKE_CARA_INCENDIE (logical), the
// 16 reals TAB_CARA_INCENDIE. An empty entry (no fire bar, section, layout
// nor characteristics) is not stored: a bar without a record reads as one.
//
// Statuses: see each routine; 2 is always a database failure.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace FEU_CARA_BAR_SECT_MOD {

inline constexpr int NB_CARA_INCENDIE = 16;

struct FEU_BAR_SEC_STR {
  bool ACTIF = false;
  std::int32_t NUM_SEC = 0;
  std::int32_t NB_ARMA = 0;
  std::vector<std::int32_t> ARMA;
  bool STOCKE_CARA_INCENDIE = false;
  std::array<double, NB_CARA_INCENDIE> TAB_CARA_INCENDIE{};
};

// The table: a count and that many entries, entry i at index i - 1.
struct TableBarres {
  std::int32_t NB = 0;
  std::vector<FEU_BAR_SEC_STR> ENTREES;
  bool allouee = false;
};
inline TableBarres BAR_CARA_FEU;

void FEU_BAR_SEC_VIDER(FEU_BAR_SEC_STR& r);
void FEU_TAB_BAR_FIB_VIDER();
// Empties the table; n <= 0 leaves it absent (status untouched); otherwise
// n empty entries, status 0 (1 when memory runs out: count n, no table).
void FEU_TAB_BAR_FIB_ALLOUER(std::int32_t n, int& ier);
// A copy of entry i: status 2 for i outside 1..count, 1 without table, 0.
void FEU_LIRE_BAR_SECTION(FEU_BAR_SEC_STR& r, std::int32_t i, int& ier);
// Entry i := a copy of r: status 1 for i outside 1..count, 0.
void FEU_FIXER_BAR_SECTION(const FEU_BAR_SEC_STR& r, std::int32_t i, int& ier);
void FEU_BAR_SEC_COPIER(const FEU_BAR_SEC_STR& source, FEU_BAR_SEC_STR& cible);

void FEU_BAR_SEC_FIXER_ACTIF(FEU_BAR_SEC_STR& r, bool actif);
bool FEU_BAR_SEC_EST_ACTIF(const FEU_BAR_SEC_STR& r);
void FEU_BAR_SEC_FIXER_NUM_SEC(FEU_BAR_SEC_STR& r, std::int32_t num);
std::int32_t FEU_BAR_SEC_NUM_SEC(const FEU_BAR_SEC_STR& r);
void FEU_BAR_SEC_FIXER_ARMA(FEU_BAR_SEC_STR& r, std::span<const std::int32_t> liste);
// nb := the count of layouts; opt_arma (when given) receives them, or zeros
// when the record has none.
void FEU_BAR_SEC_LIRE_ARMA(const FEU_BAR_SEC_STR& r, std::int32_t& nb, std::span<std::int32_t> opt_arma = {});
void FEU_BAR_SEC_FIXER_STOCKE_CARA_INCENDIE(FEU_BAR_SEC_STR& r, bool stocke);
bool FEU_BAR_SEC_STOCKE_CARA_INCENDIE(const FEU_BAR_SEC_STR& r);
void FEU_BAR_SEC_FIXER_TAB_CARA_INCENDIE(FEU_BAR_SEC_STR& r, std::span<const double, NB_CARA_INCENDIE> v);
void FEU_BAR_SEC_LIRE_TAB_CARA_INCENDIE(const FEU_BAR_SEC_STR& r, std::span<double, NB_CARA_INCENDIE> v);

// Writes entry i: status 10 for i outside 1..count (nothing written), 0, 2.
void FEU_TAB_BAR_FIB_ECRIRE_EN_BD(std::int32_t i, int& ier);
// Writes a record of its own under `cle`: 0 or 2. An empty record is not
// written, and one stored under `cle` is erased.
void FEU_BAR_SEC_ECRIRE_EN_BD(const FEU_BAR_SEC_STR& r, std::int32_t cle, int& ier);
// Empties entry i and reads it when stored (found); i outside 1..count:
// found false, status 0, nothing done; 2 on a database failure.
void FEU_TAB_BAR_FIB_LIRE_EN_BD(std::int32_t i, bool& trouve, int& ier);

}  // namespace FEU_CARA_BAR_SECT_MOD
