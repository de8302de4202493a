// FB2_TRAITEMENT_THERMIQUE_MOD: the heat treatment of a concrete, from the
// heat history TAB_TPI_THETAI of its material record (pairs of a time t_j in
// days and a temperature Theta_j in degrees C, the initial temperature being
// 20 degrees C).
//
// These belong to creep and shrinkage by date; they live beside the material
// record because the material command and Young's modulus by age need them
// and they read nothing but the record. No module data.
#pragma once

#include "Materiau/MAT_MATERIAU_MOD.hpp"

namespace FB2_TRAITEMENT_THERMIQUE_MOD {

// Delta-theta = max(Theta_max - 20, 0), Theta_max the largest temperature of
// the history; 0 without history.
double FB2_D_THETAMAX_M_THETA0(const MAT_MATERIAU_MOD::MAT_MATERIAU_STR& r);

// Duration of the equivalent plateau at Theta_max, days:
//   Tpa = sum over the pairs with t_j > 0.0001 of t_j * max(Theta_j - 20, 0),
//         divided by Theta_max - 20;
// 0 when Delta-theta is below 0.001.
double FB2_TPA_EQ_THERM(const MAT_MATERIAU_MOD::MAT_MATERIAU_STR& r);

}  // namespace FB2_TRAITEMENT_THERMIQUE_MOD
