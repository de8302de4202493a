// QOR_CALCUL_CHARGE_INCENDIE_MOD: the fire-load run (run kind 10): the fire
// cases that EXECUTE names, or every one stored.
//
// For each fire case, in order: its record read (a case not stored is passed
// over), the load case or phasing it acts on looked up (absent: 2126/12 and
// the run fails), the computation stack and the structure made afresh (mode
// 23), and the case handed to its resolution (QOR_CALCUL_CHARGE_INCENDIE_RESOL_MOD),
// which runs it cold, computes the temperatures and iterates to the hot
// state. A resolution that fails (a case not converged within the iteration
// limit included) has said why; the run then says which case stopped
// (message 1131 with its code) and ends with status 2. After the cases, the generalised stresses of the fire cases acting on
// load cases.
//
// Module data: LST_NUM_CHARG, the run's fire cases acting on load cases, for
// the duration of a call. Called by the dispatch of QOR_PILOTES_MOD.
#pragma once

#include <cstdint>
#include <vector>

#include "Memoire/CAR_MOD.hpp"
#include "Memoire/VUES.hpp"

namespace QOR_CALCUL_CHARGE_INCENDIE_MOD {

inline std::vector<std::int32_t> LST_NUM_CHARG;

// Message number of the driver.
constexpr int MSG_INCENDIE = 2126;

// Run kind 10. WA and VA the work block as reals (the same), KA as integers,
// zone_liste the KA index of the external list zone. ier: 0 done, 2 failed,
// 4 done and end of the program (EXECUTE in drawing mode).
void QOR_CALCUL_CHARGE_INCENDIE(VUES::VueV WA, VUES::VueV VA, VUES::VueK KA, CAR_MOD::TabCar& CAR,
                                std::int32_t zone_liste, int& ier);

}  // namespace QOR_CALCUL_CHARGE_INCENDIE_MOD
