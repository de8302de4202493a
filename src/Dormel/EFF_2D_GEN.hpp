// EFF_2D_GEN: effects on 2D surfaces of general variation (computation type
// 6, and type 5 for a Eurocode loading whose special vehicle has lateral
// limits), and the concomitant effects on surfaces of types 5 and 6.
//
// A surface of several lines is taken as varying linearly between its
// lines whatever their spacing, so the exact lane-position search of
// EFF_2D_LIN applies; these entries run it. Preconditions, results and
// failures as for EFF_2D_LIN.
#pragma once

#include "Dormel/EFF_2D_LIN.hpp"
#include "Dormel/TRQ_CHT.hpp"
#include "Dormel/TRQ_INF_SI.hpp"

namespace EFF_2D_GEN {

void EFF_CAL_EFFET_2D_GEN_EC1(TRQ_CHT::TRQ_T_CHARGEMENT& L, EFF_2D_LIN::TRQ_T_TRAVAIL& TRAVAIL);
void EFF_CAL_EFFET_2D_GEN_F61_REP(TRQ_CHT::TRQ_T_CHARGEMENT& L, EFF_2D_LIN::TRQ_T_TRAVAIL& TRAVAIL);
void EFF_CAL_EFFET_2D_GEN_F61_CAM(TRQ_CHT::TRQ_T_CHARGEMENT& L, EFF_2D_LIN::TRQ_T_TRAVAIL& TRAVAIL);

// Concomitant effects on SI of the Eurocode, French-rule distributed and
// truck loadings: the loads placed by the last surface computation, valued
// on SI.
void EFF_CAL_EFFET_CONCO_2D_EC1(TRQ_CHT::TRQ_T_CHARGEMENT& L, const TRQ_INF_SI::TRQ_T_SI& SI, double& EFFET_MAX,
                                double& EFFET_MIN, EFF_2D_LIN::TRQ_T_TRAVAIL& TRAVAIL);
void EFF_CAL_EFFET_CONCO_2D_F61_REP(TRQ_CHT::TRQ_T_CHARGEMENT& L, const TRQ_INF_SI::TRQ_T_SI& SI, double& EFFET_MAX,
                                    double& EFFET_MIN, EFF_2D_LIN::TRQ_T_TRAVAIL& TRAVAIL);
void EFF_CAL_EFFET_CONCO_2D_F61_CAM(TRQ_CHT::TRQ_T_CHARGEMENT& L, const TRQ_INF_SI::TRQ_T_SI& SI, double& EFFET_MAX,
                                    double& EFFET_MIN, EFF_2D_LIN::TRQ_T_TRAVAIL& TRAVAIL);

}  // namespace EFF_2D_GEN
