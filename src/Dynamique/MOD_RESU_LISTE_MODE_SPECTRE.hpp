// MOD_RESU_LISTE_MODE_SPECTRE: the effects of one natural mode under one
// spectral case in the listing ("+SP00"), in eight sections:
//   1 bar efforts at each bar's first and last study points
//   2 node displacements, 3 node accelerations, 4 node velocities, at the
//     origin node and the end node of each bar
//   5 support reactions (in each support's own axes when asked for)
//   6 extreme-fibre stresses, 7 foundation pressures (only when a bar of the
//     structure has some), at each bar's ends
//   8 generalised stresses, by groups of five definitions
// Each bar is followed by a line of one blank, as each support is. The
// abscissae are 0 and the bar's length. The caller sets the local title
// naming the case and the mode.
#pragma once

#include <cstdint>
#include <vector>

#include "Memoire/CAR_MOD.hpp"
#include "Memoire/VUES.hpp"

// The number of modes whose effects are stored for spectral case `cas` (0
// when none); ier 2 when the base cannot be read.
void MOD_RESU_NB_MODES_SPECTRE(std::int32_t cas, int& nb_modes, int& ier);

// Mode `mode` (1 .. the stored count) of case `cas` on unit `unite`; `barres`
// the user numbers of the bars to list (empty: every bar; a number that is
// no bar of the model is passed over); `local` the reactions in the supports'
// axes. Status 0, 1 when the mode's effects are not stored, 2 on a failed
// read.
void MOD_RESU_LISTE_MODE_SPECTRE(std::int32_t cas, int mode, int unite, const std::vector<std::int32_t>& barres,
                                 bool local, VUES::VueK KA, VUES::VueK KB, VUES::VueV WB, CAR_MOD::TabCar& CAR,
                                 int& ier);
