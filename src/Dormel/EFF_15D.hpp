// EFF_15D: effects on the surfaces of one line and one transverse function
// (surface types 2 to 4: the effect of a unit load at (x, y) is the line's
// ordinate at x times the function at y).
//
// Such a surface is the surface of several lines that stand at the
// function's lateral points, line k being the line times coefficient k: the
// function varies linearly between its points, as the surface between its
// lines. The routines build those lines once per request, hand them to the
// computation in place of the loading's surface and run the routines of
// EFF_2D_LIN (lanes, strips, truck lines and the exact choice of lane
// positions), then give the loading its surface back.
//
// Preconditions and results as for EFF_2D_LIN. Module data: the lines of
// the last request; not reentrant. Failures go to the engine's register: 10,
// 1060 (no transverse function, or one of fewer than two coefficients), and
// those of EFF_2D_LIN.
#pragma once

#include "Dormel/TRQ_CHT.hpp"

namespace EFF_15D {

void EFF_CAL_EFFET_15D_EC1(TRQ_CHT::TRQ_T_CHARGEMENT& L);
void EFF_CAL_EFFET_15D_F61_REP(TRQ_CHT::TRQ_T_CHARGEMENT& L);
void EFF_CAL_EFFET_15D_F61_CAM(TRQ_CHT::TRQ_T_CHARGEMENT& L);
// Concomitant effects on the surface SI of one line and the deck's function
// (its lines built as above) of the last computation on a surface.
void EFF_CAL_EFFET_CONCO_15D(TRQ_CHT::TRQ_T_CHARGEMENT& L, const TRQ_INF_SI::TRQ_T_SI& SI, double& EFFET_MAX,
                             double& EFFET_MIN);

}  // namespace EFF_15D
