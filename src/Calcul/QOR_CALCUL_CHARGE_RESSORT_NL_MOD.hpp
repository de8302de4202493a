// QOR_CALCUL_CHARGE_RESSORT_NL_MOD: the nonlinear-spring run (run kind 12):
// the load cases (EXECUTE value 12) or the construction phasings (13) that
// EXECUTE names, or every one stored, on a structure whose foundation springs
// yield.
//
// The driver follows the fixed-load run's frame: the structure read once
// into the computation stack before the first case (each case gives the
// initial stiffnesses back when it ends, so the next starts from them), each
// case computed by the secant iteration (QOR_RESOL_CHARGE_RESSORT_NL_MOD),
// then the generalised stresses of every stored definition added to the
// cases' records, under the kind the iteration stored them: 20 for load
// cases, 4 for phasings.
//
// Refusals and failures, each a numbered message and status 2 (the program
// stops): the structure cannot be read; an active special bar (1130); more
// stored cases than the list zone (2126/11); a failed case (2126 with the
// iteration's code, 1131 for a code without text there; the iteration has
// printed its own message). A case named but not stored is a warning
// (2126/12, or 2156/13 for a phasing) and the next cases still run (the
// drivers' shared loop, QOR_PILOTES_MOD::PIL_BOUCLE_CAS).
//
// Module data: LST_NUM_CHARG, the run's case numbers, for the duration of a
// call. Called by the dispatch of QOR_PILOTES_MOD.
#pragma once

#include <cstdint>
#include <vector>

#include "Memoire/CAR_MOD.hpp"
#include "Memoire/VUES.hpp"

namespace QOR_CALCUL_CHARGE_RESSORT_NL_MOD {

// The case numbers of the run in progress (empty between runs).
inline std::vector<std::int32_t> LST_NUM_CHARG;

// Message numbers of the driver: its failures, and a phasing not stored.
constexpr int MSG_RESSORT_NL = 2126;
constexpr int MSG_RESSORT_NL_PHASAGE = 2156;

// Run kind 12. WA and VA the work block as reals (the same), KA as integers,
// zone_liste the KA index of the external list zone. ier: 0 done, 2 failed,
// 4 done and end of the program (EXECUTE in drawing mode).
void QOR_CALCUL_CHARGE_RESSORT_NL(VUES::VueV WA, VUES::VueV VA, VUES::VueK KA, CAR_MOD::TabCar& CAR,
                                  std::int32_t zone_liste, int& ier);

}  // namespace QOR_CALCUL_CHARGE_RESSORT_NL_MOD
