// QOR_CALCUL_CHARGE_FIXE_MOD: the fixed-load run (run kind 1): the load cases
// or the construction phasings that EXECUTE names, or every one stored.
//
// The driver reads the run list back with the structure's copy "+k", builds
// the list of cases in the external list zone (the explicit list, truncated
// toward zero, or every stored load case "+c" / phasing "+p" in increasing
// order), and hands each case to the phase executor, which activates bars
// and supports, loads, solves and stores one results record per case. The
// structure is read into the computation stack before the first case and
// again whenever the executor says it changed the model. After load cases
// (not phasings) the generalised stresses of every stored definition are
// added to the records of the cases run. The cases are walked by the
// drivers' shared loop (QOR_PILOTES_MOD::PIL_BOUCLE_CAS): a case named but
// not stored is a warning (2026/12 or 13 with its number) and the other
// cases run.
//
// Refusals and failures, each a numbered message and status 2 (the program
// stops): the structure cannot be read; an active special bar (1130, only
// the nonlinear-spring run holds it); more stored cases than the list zone
// (2026/11); a failed case (2026 with the executor's code, 1131 for a code
// without text there: a failed stiffness, a failed results write).
//
// Module data: LST_NUM_CHARG, the run's case numbers, for the duration of a
// call. Called by the dispatch of QOR_PILOTES_MOD.
#pragma once

#include <cstdint>
#include <vector>

#include "Memoire/CAR_MOD.hpp"
#include "Memoire/VUES.hpp"

namespace QOR_CALCUL_CHARGE_FIXE_MOD {

// The case numbers of the run in progress (empty between runs).
inline std::vector<std::int32_t> LST_NUM_CHARG;

// Message number of the driver.
constexpr int MSG_CHARGE_FIXE = 2026;

// Run kind 1. WA and VA the work block as reals (the same), KA as integers,
// zone_liste the KA index of the external list zone. ier: 0 done, 2 failed,
// 4 done and end of the program (EXECUTE in drawing mode).
void QOR_CALCUL_CHARGE_FIXE(VUES::VueV WA, VUES::VueV VA, VUES::VueK KA, CAR_MOD::TabCar& CAR,
                            std::int32_t zone_liste, int& ier);

}  // namespace QOR_CALCUL_CHARGE_FIXE_MOD
