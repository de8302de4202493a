// SURCH_NCM_NOCAM_MOD: the non-truck load record of a moving-load run.
//
// Each case of a run whose load is no truck (a distributed load of the
// Eurocode or French rules, or a generalised distributed load) gets one
// record, filled by the run's reading and emptied by the run's driver at the
// end of the run; it is never stored. It holds the case's rank and load code
// (56 or 57 for a generalised load whose densities never increase, or do),
// the nominal lane width V0 and the density law as couples (SURCH_ALG_MOD),
// replaced whole (no spare capacity). The module keeps no record.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "Surch/SURCH_ALG_MOD.hpp"

namespace SURCH_NCM_NOCAM_MOD {

using SURCH_ALG_MOD::SURCH_COUPLE_XD;

struct SURCH_NON_CAMION {
  std::int32_t NUM_INT_GLO = 0;  // rank of the case among the run's cases
  std::int32_t CODE_SURCH = 0;
  double V0 = 0;
  std::vector<SURCH_COUPLE_XD> TAB_COUPLE_XD;  // exactly NB_COUPLE_XD couples
};

// Codes of a generalised distributed load in a run.
inline constexpr std::int32_t CODE_ALG_DECROISSANTE = 56;  // densities never increase
inline constexpr std::int32_t CODE_ALG_QUELCONQUE = 57;    // some density above the one before

void SURCH_NCM_NOCAM_VIDER(SURCH_NON_CAMION& c);
// Each field given (nullptr: not given); note the order: the real second.
void SURCH_NCM_NOCAM_FIXER_PARAM(SURCH_NON_CAMION& c, const std::int32_t* num_int_glo, const double* v0,
                                 const std::int32_t* code);
void SURCH_NCM_NOCAM_LIRE_PARAM(const SURCH_NON_CAMION& c, std::int32_t* num_int_glo, double* v0, std::int32_t* code);
// The couples replaced by a copy of `couples`.
void SURCH_NCM_NOCAM_FIXER_TAB_COUPLE_XD(SURCH_NON_CAMION& c, std::span<const SURCH_COUPLE_XD> couples);
// The count; with `couples`, set to (0, 0) then given the first couples.
void SURCH_NCM_NOCAM_LIRE_TAB_COUPLE_XD(const SURCH_NON_CAMION& c, std::int32_t& nb,
                                        std::span<SURCH_COUPLE_XD> couples = {});
// Couple k (1..count); (0, 0) for another rank.
SURCH_COUPLE_XD SURCH_NCM_NOCAM_LIRE_COUPLE_XD(const SURCH_NON_CAMION& c, std::int32_t k);
// 56 when the densities never increase from one couple to the next (equal
// ones count as not increasing), 57 otherwise.
std::int32_t SURCH_NCM_NOCAM_CODE_ALG(std::span<const SURCH_COUPLE_XD> couples);

}  // namespace SURCH_NCM_NOCAM_MOD
