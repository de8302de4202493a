// EFF_15D_GEN: effects on the surfaces of one line and one transverse function
// of any variation (computation type 4, and types 2 and 3 for a Eurocode
// loading whose special vehicle has lateral limits; surface types 2 to 4: the effect of a unit load at (x, y) is the
// line's ordinate at x times the function at y).
//
// Such a surface is the surface of several lines that stand at the
// function's lateral points, line k being the line times coefficient k: the
// function varies linearly between its points, as the surface between its
// lines. The routines build those lines once per request, hand them to the
// computation in place of the loading's surface and run the routines of
// EFF_2D_LIN (lanes, strips, truck lines and the exact choice of lane
// positions), then give the loading its surface back.
//
// Preconditions and results as for EFF_2D_LIN. The lines of a request and
// the surface computation's tables are the caller's work (TRQ_T_TRAVAIL).
// Failures go to the engine's register: 10,
// 1060 (no transverse function, or one of fewer than two coefficients), and
// those of EFF_2D_LIN.
#pragma once

#include "Dormel/EFF_1D.hpp"
#include "Dormel/EFF_2D_LIN.hpp"
#include "Dormel/TRQ_CHT.hpp"
#include "Dormel/TRQ_INF_SI.hpp"

namespace EFF_15D_GEN {

// The work of a computation: the lines built for the request, the tables
// of the surface computation run on them, and those of a computation on a
// line (whose concomitant effects these entries give too).
struct TRQ_T_TRAVAIL {
  TRQ_INF_SI::TRQ_T_SI SI_LIGNES;
  EFF_2D_LIN::TRQ_T_TRAVAIL SURFACE;
  EFF_1D::TRQ_T_TRAVAIL LIGNE;
};

void EFF_CAL_EFFET_15D_GEN_EC1(TRQ_CHT::TRQ_T_CHARGEMENT& L, TRQ_T_TRAVAIL& TRAVAIL);
void EFF_CAL_EFFET_15D_GEN_F61_REP(TRQ_CHT::TRQ_T_CHARGEMENT& L, TRQ_T_TRAVAIL& TRAVAIL);
void EFF_CAL_EFFET_15D_GEN_F61_CAM(TRQ_CHT::TRQ_T_CHARGEMENT& L, TRQ_T_TRAVAIL& TRAVAIL);
// The surface of several lines a computation of types 2 to 4 on loading L
// takes in place of L's surface, built in TRAVAIL; null when it cannot be
// built (its code stored).
const TRQ_INF_SI::TRQ_T_SI* EFF_15D_LIGNES(const TRQ_CHT::TRQ_T_CHARGEMENT& L, TRQ_T_TRAVAIL& TRAVAIL);
// Concomitant effects on SI, for computation types 1 to 4, of the Eurocode
// (EC1), French-rule distributed (F61_REP) and truck (F61_CAM) loadings: on a
// line (type 1) the 1D routines re-apply the positions of the extremes; on a
// surface of one line and the deck's function, its lines are built as above
// and the loads placed by the last surface computation are valued on them.
void EFF_CAL_EFFET_CONCO_15D_EC1(TRQ_CHT::TRQ_T_CHARGEMENT& L, const TRQ_INF_SI::TRQ_T_SI& SI, double& EFFET_MAX,
                                 double& EFFET_MIN, TRQ_T_TRAVAIL& TRAVAIL);
void EFF_CAL_EFFET_CONCO_15D_F61_REP(TRQ_CHT::TRQ_T_CHARGEMENT& L, const TRQ_INF_SI::TRQ_T_SI& SI, double& EFFET_MAX,
                                     double& EFFET_MIN, TRQ_T_TRAVAIL& TRAVAIL);
void EFF_CAL_EFFET_CONCO_15D_F61_CAM(TRQ_CHT::TRQ_T_CHARGEMENT& L, const TRQ_INF_SI::TRQ_T_SI& SI, double& EFFET_MAX,
                                     double& EFFET_MIN, TRQ_T_TRAVAIL& TRAVAIL);

}  // namespace EFF_15D_GEN
