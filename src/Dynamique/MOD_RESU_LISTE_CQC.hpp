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

#include <vector>

// Case `cas` on unit `unite`. A case without stored results is named by
// warning 1049 (status 0); status 2 when the base cannot be read.
void MOD_RESU_LISTE_CQC(std::int32_t cas, int unite, VUES::VueK KA, CAR_MOD::TabCar& CAR, int& ier);

// The cases `cas` one after the other, or with an empty list every computed
// case. Status 2 when the computed cases cannot be read (nothing listed), or
// the last failing listing's status; the other cases are listed all the same.
void MOD_RESU_LISTE_SPECTRES(const std::vector<std::int32_t>& cas, int unite, VUES::VueK KA, CAR_MOD::TabCar& CAR,
                             int& ier);
