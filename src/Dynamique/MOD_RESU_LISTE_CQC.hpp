// MOD_RESU_LISTE_CQC: the combined results of a spectral case in the
// listing: node displacements, support reactions, bar efforts and stresses
// at each bar's first and last study points ("+SPC0"). Under CQC and SRSS
// the values are magnitudes (the envelope of +/- the value), under a plain
// sum they carry signs. A family that is not stored is named by a warning
// (message 1049) instead of ending the listing silently.
#pragma once

#include <cstdint>

#include "Memoire/CAR_MOD.hpp"
#include "Memoire/VUES.hpp"

// Case `cas` on unit `unite`; status 1 when the case has no stored results.
void MOD_RESU_LISTE_CQC(std::int32_t cas, int unite, VUES::VueK KA, CAR_MOD::TabCar& CAR, int& ier);
