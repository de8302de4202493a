// MOD_RESU_LISTE_MODE: one stored natural mode in the listing.
//
// Reads the head of "+MOD0" and this mode afresh (the other modes' shapes
// are passed over): when the period switch is set, the period, the
// frequency, the participation factor, the modal and generalised masses and
// the participation ratios with their running sums, overall and per
// direction (X, Y, and Z on space frames); when the shape switch is set,
// the mode shape at every node of the model (none for grids). Ratios above 1
// print as 100 %. Called by the results listings once per mode, after they
// set the local title naming it.
#pragma once

#include "Memoire/CAR_MOD.hpp"
#include "Memoire/VUES.hpp"

// mode: 1..mode count (another number prints nothing); unite: the listing
// unit. Status 0, or the table reader's 2.
void MOD_RESU_LISTE_MODE(int mode, int unite, VUES::VueK KA, CAR_MOD::TabCar& CAR, int& ier);
