// QOR_CALCUL_TEMPOREL_MOD: the time-history runs under accelerograms (run
// kind 6), dynamic convoys (8) and forced loads (9).
//
// Reads the structure back, lists the accelerograms of the run (the numbers
// given with EXECUTE, or every stored one), builds K, M and C once (C from
// the damping definitions with the stored modes, MPC_MATRICE_AMORTISSEMENT_MOD),
// hands the list to the solver (TIM1_RESOL_MOD) and publishes each history
// computed as a results record of kind 14 from its envelope. A structure
// with an active special bar is refused (message 1130): its nonlinear
// solver is not in this version.
#pragma once

#include <cstdint>
#include <span>

#include "Memoire/VUES.hpp"

namespace QOR_CALCUL_TEMPOREL_MOD {

// The driver: status 0 (PILOTE_OK), 2 (PILOTE_ECHEC) or 4.
// The run kind: 6 accelerograms (the default), 8 dynamic convoys, 9
// forced loads.
void QOR_CALCUL_TEMPOREL(VUES::VueV WA, VUES::VueV VA, VUES::VueK KA, int& ier, int type = 6);

// The run on a structure already read into the kernel zone: matrices,
// solver, results records. Status 0 or the failing step's (its message
// given).
void QOR_CALCUL_TEMPOREL_NOYAU(std::span<const std::int32_t> accelerogrammes, VUES::VueK KB, VUES::VueV WB,
                               int& ier, int type = 6);

}  // namespace QOR_CALCUL_TEMPOREL_MOD
