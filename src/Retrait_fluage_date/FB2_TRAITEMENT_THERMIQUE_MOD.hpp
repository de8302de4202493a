// FB2_TRAITEMENT_THERMIQUE_MOD: the heat treatment of a concrete, from the
// heat-treatment cycle TAB_TPI_THETAI of its material record: 2 rows x N
// columns stored column by column, row 1 the duration of step i in days,
// row 2 its temperature in degrees C, steps in their order from casting.
// N = 0: no heat treatment. Reference temperature 20 degrees C.
//
// Pure functions of the record (FB2_TEQ of three reals); no status, no
// message; no module data (the tendon relaxation keeps its own flag, set by
// the material command once a cycle's durations are given).
//
// Called by the shrinkage and creep laws of this folder and, through
// MAT_VOISINS_MOD, by the material command and Young's modulus by age.
#pragma once

#include "Materiau/MAT_MATERIAU_MOD.hpp"

namespace FB2_TRAITEMENT_THERMIQUE_MOD {

// Delta-theta max = max(0, max_i theta_i - 20); 0 without cycle.
double FB2_D_THETAMAX_M_THETA0(const MAT_MATERIAU_MOD::MAT_MATERIAU_STR& r);
// Equivalent plateau t_pa = sum over steps with dt_i > 0.0001 of
// dt_i max(0, theta_i - 20), divided by Delta-theta max; 0 when the rise is
// below 0.001.
double FB2_TPA_EQ_THERM(const MAT_MATERIAU_MOD::MAT_MATERIAU_STR& r);
// French rules, first step only: t_eq = dt_1 c^(theta_1 - 20), c = 1.08 for
// shrinkage and creep, 1.14 for tendon relaxation; 0 for a negligible step.
double FB2_T0_EQ_THERM_RETFLUAG_RF(const MAT_MATERIAU_MOD::MAT_MATERIAU_STR& r);
double FB2_T0_EQ_THERM_RELAX_RF(const MAT_MATERIAU_MOD::MAT_MATERIAU_STR& r);
// Part of t_eq acquired at age t: 0 for t_pa <= 0.0001 or t < 0, t_eq from
// t_pa on, t_eq t / t_pa in between.
double FB2_TEQ(double t_eq, double t, double t_pa);
// EN 1992-1-1 (B.10): temperature-adjusted age at age t, each complete step
// weighted by exp(-(4000/(273 + theta_i) - 13.65)), the rest counting 1.
double FB2_T0_EQ_THERM_RETFLUAG_EN(double t, const MAT_MATERIAU_MOD::MAT_MATERIAU_STR& r);
// EN 1992-1-1 (B.9): adjusted age at loading, max(0.5, t0T (9/(2 + t0T^1.2)
// + 1)^alpha), alpha -1 for cement code 1, +1 for 2, 0 otherwise.
double FB2_T0_EQ_FLUAG_EN(double t0, const MAT_MATERIAU_MOD::MAT_MATERIAU_STR& r);
// EN 1992-1-1 (10.2): equivalent time of the treatment for tendon
// relaxation, counted up to time t: S 1.14^dTmax / dTmax, S the degree-days
// above 20 degrees C up to t.
double FB2_T0_EQ_THERM_RELAX_EN(double t, const MAT_MATERIAU_MOD::MAT_MATERIAU_STR& r);

}  // namespace FB2_TRAITEMENT_THERMIQUE_MOD
