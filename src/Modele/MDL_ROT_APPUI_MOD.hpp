// MDL_ROT_APPUI_MOD: support reactions between global axes and the axes of
// an elastic support turned by an angle about Z.
//
// The kernel computes reactions in global axes; an elastic support whose
// stiffness was given in its own axes (support command, item 381) keeps the
// angle a as the last value of its rotation. With c = cos a, s = sin a, one
// 3 x 3 block M turns the components along x and y about Z:
//   plane and space frames  M = [c s 0; -s c 0; 0 0 1] (space frames: on the
//                           translations and on the rotations)
//   grids                   M = [c 0 s; 0 1 0; -s 0 c] (rotations x, y)
// LOC gives R' = M R, GLOB R' = M^T R. Used by the results listings, the
// time-history listing, the spectral combination and the mode listings.
#pragma once

#include <span>

#include "Memoire/VUES.hpp"

namespace MDL_ROT_APPUI_MOD {

// REACS_APPS: the NDL reactions of support `appui` (internal number), turned
// in place. Status: 0, or the kernel's 40020 (no support table), 43020
// (number out of range), 43030 (undefined), 43040 (rigid support: no axes);
// the vector is unchanged on failure.
void MDL_CALCUL_REAC_APPUI_LOC(int type_pb, int appui, std::span<double> REACS_APPS, VUES::VueK KB,
                               VUES::VueV WB, int& ier);
void MDL_CALCUL_REAC_APPUI_GLOB(int type_pb, int appui, std::span<double> REACS_APPS, VUES::VueK KB,
                                VUES::VueV WB, int& ier);

}  // namespace MDL_ROT_APPUI_MOD
