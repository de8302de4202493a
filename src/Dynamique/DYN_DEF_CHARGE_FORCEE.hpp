// DYN_DEF_CHARGE_FORCEE: the forced load of the dynamic load command
// (DYNAMIQUE, code 542, when it does not begin with CONVOI).
//
//   DYNAMIQUE CHARG n ['titre'] [pivots]
//     PASTEMPS dt  DUREE T  [FREQUENCES f]  [MODE m]  [METHODE k [PARAMMETHODE alpha]]
//     COEF c1 c2 ...  PSI phi1 phi2 ...
//     BARRE liste  [FX v] [FY v] [FZ v] [MX v] [MY v] [MZ v]  [GLOBAL | LOCAL]
//
// defines forced load n (DYN_CHARGE_FORCEE_MOD): line loads per unit length
// on the listed bars (global axes unless LOCAL; on plane frames FX, FY, MZ),
// times F(t) = sum_k c_k sin(phi_k + 2 pi f t), phases in radians; f is the
// frequency of mode m when FREQUENCES is not given, and mode m gives the
// nodal forces their signs. The pivots as in the convoy run. Items come in
// any order, several on a line, over as many lines as begin with one of
// them; the components of a BARRE item stand on its line.
//
// Errors: an item without its value: message 1205/1, what was read is
// stored; no time step: 1205/2 (stored); a command without CHARG n:
// 1205/1, nothing stored; as many phases as coefficients are required:
// 1205/4, nothing stored; a bar list longer than the structure's bars:
// message 1082, the entry dropped; a generalised stress not defined:
// message 2038, status 1, nothing stored. A database failure: status 2.
#pragma once

#include "Memoire/CAR_MOD.hpp"
#include "Memoire/VUES.hpp"

namespace DYN_DEF_CHARGE_FORCEE {

// Decodes a forced load, the first word after the command's keyword pending.
void DYN_DEF_CHARGE_FORCEE(CAR_MOD::TabCar& CAR, VUES::VueV VA, VUES::VueK KA, int& ier);

}  // namespace DYN_DEF_CHARGE_FORCEE
