// MOD_RESU_LISTE_CQC: the combined results of a spectral case in the
// listing ("+SPC0"), in up to eight sections: bar efforts and bar
// displacements at each bar's two ends, accelerations and velocities of the
// bars' end nodes, support reactions, stresses, pressures and generalised
// stresses at the bar ends. The output selection "+SR00" says which sections
// (none asked: all of them) and which bars (none: every bar; the supports are
// all listed). Under CQC and SRSS the values are magnitudes, under a plain
// sum they carry signs. The case's heading is its caller's.
#pragma once

#include <cstdint>

#include "Memoire/CAR_MOD.hpp"
#include "Memoire/VUES.hpp"

#include <vector>

// Case `cas` on unit `unite`, the reactions in the supports' axes when
// `local`. A table not stored ends the listing (status 0); status 2 when the
// base cannot be read, a support's kernel code when it cannot be turned.
void MOD_RESU_LISTE_CQC(std::int32_t cas, int unite, bool local, VUES::VueK KA, VUES::VueK KB, VUES::VueV WB,
                        CAR_MOD::TabCar& CAR, int& ier);

// The cases `cas` one after the other, or with an empty list every computed
// case. Status 2 when the computed cases cannot be read (nothing listed), or
// the last failing listing's status; the other cases are listed all the same.
void MOD_RESU_LISTE_SPECTRES(const std::vector<std::int32_t>& cas, int unite, bool local, VUES::VueK KA,
                             VUES::VueK KB, VUES::VueV WB, CAR_MOD::TabCar& CAR, int& ier);
