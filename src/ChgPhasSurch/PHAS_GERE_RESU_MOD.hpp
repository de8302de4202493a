// PHAS_GERE_RESU_MOD: the phasing state at the study points (the tables are
// PHAS_GERE_MOD's): for each point the n cumulated forces then the n
// cumulated displacements, n the degrees of freedom per node; and the n
// cumulated jumps of its forces to the bar's side. Used by the cumulation,
// the removal and placing of bars, the state tables, the results writer and
// the creep of the bars.
#pragma once

#include <cstdint>
#include <span>

#include "Memoire/VUES.hpp"

namespace PHAS_GERE_RESU_MOD {

// The 2n values of study point `point` (1..the model's study points): option
// 1 stores, 2 adds, other reads; status 1 point outside, 2 table not
// allocated (set only on failure).
void PHAS_GERE_RESULTATS_SE(int option, std::int32_t point, std::span<double> valeurs, VUES::VueV VB, int& ier);
// The n values of its jump to the bar's side: what its cumulated forces (the
// listed ones, just after a concentrated load at the bar's end) take on to
// be those on the bar's side (just before it), which the bar's own
// computations use. Options and statuses as above.
void PHAS_GERE_SAUT_SE(int option, std::int32_t point, std::span<double> valeurs, VUES::VueV VB, int& ier);

}  // namespace PHAS_GERE_RESU_MOD
