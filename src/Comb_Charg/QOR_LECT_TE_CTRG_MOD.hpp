// QOR_LECT_TE_CTRG_MOD: the table of requested generalised stresses.
//
// Before computing at the study sections of the bars, the moving-load run,
// the dynamic generalised stresses and the time-history envelopes need the
// list of every quantity a study section can carry (their request to study
// everything) and the definitions they are to evaluate. QOR_LECT_TE_CTRG
// fills both. TAB_ETUDES_TOUT, in five blocks (n effort components: 3 for
// plane frames and grids, 6 for space frames; o = 2 dim - 2 stresses):
//   1 .. n                  1, 2, .., n     efforts
//   n+1 .. n+o              1, 2, .., o     stresses
//   n+o+1 .. 2n+o           1, 2, .., n     displacements
//   2n+o+1 .. 2n+2o         1, 2, .., o     pressures
//   2n+2o+1 .. 2n+2o+k      21, .., 20+k    generalised stresses: 20 + i is
//                                           the definition TAB_CONT_GEN(i)
//   beyond                  0
// n and dim come from the structure (MDL_MODELE_MOD). No module data.
#pragma once

#include <cstdint>
#include <span>

#include "Comb_Charg/QOR_CTRG_CONTR_GEN_MOD.hpp"

namespace QOR_LECT_TE_CTRG_MOD {

// LST_NUM_CONT_GEN: the k definition numbers requested (stored numbers in
// increasing order). TAB_ETUDES_TOUT (at least 2n + 2o + k entries) and
// TAB_CONT_GEN (at least k records) are filled; the records after the first
// number that is not stored, or after a failed read, stay empty. ier (in
// out): left as passed when k = 0, else the status of the last read (0, or 2
// for a database failure).
void QOR_LECT_TE_CTRG(std::span<const std::int32_t> LST_NUM_CONT_GEN, std::span<std::int32_t> TAB_ETUDES_TOUT,
                      std::span<QOR_CTRG_CONTR_GEN_MOD::CONT_GEN_STR> TAB_CONT_GEN, int& ier);

}  // namespace QOR_LECT_TE_CTRG_MOD
