// Heat treatment of concrete: plateau, French and EN equivalent times, by
// worked values of the rules (BPEL 91 annex on heat treatment; EN 1992-1-1
// B.9, B.10 and 10.2).
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "Retrait_fluage_date/FB2_TRAITEMENT_THERMIQUE_MOD.hpp"

namespace {

using namespace FB2_TRAITEMENT_THERMIQUE_MOD;
using MAT_MATERIAU_MOD::MAT_MATERIAU_STR;

MAT_MATERIAU_STR CYCLE(std::vector<double> v, int ciment = 0) {
  MAT_MATERIAU_STR r;
  r.TAB_TPI_THETAI = std::move(v);
  r.CIMENT = ciment;
  return r;
}

TEST(FB2_TRAITEMENT_THERMIQUE, ThreeStepCycleGivesPlateauFromAllStepsAndFrenchTimeFromTheFirst) {
  const auto r = CYCLE({0.5, 40, 1, 60, 0.5, 40});
  EXPECT_DOUBLE_EQ(FB2_D_THETAMAX_M_THETA0(r), 40.0);
  EXPECT_DOUBLE_EQ(FB2_TPA_EQ_THERM(r), (10.0 + 40.0 + 10.0) / 40.0);
  EXPECT_NEAR(FB2_T0_EQ_THERM_RETFLUAG_RF(r), 0.5 * std::pow(1.08, 20), 1e-12);
  EXPECT_NEAR(FB2_T0_EQ_THERM_RELAX_RF(r), 0.5 * std::pow(1.14, 20), 1e-12);
}

TEST(FB2_TRAITEMENT_THERMIQUE, NoCycleOrAFlatOneIsNoTreatment) {
  for (const auto& r : {MAT_MATERIAU_STR{}, CYCLE({3, 20.00005})}) {
    EXPECT_EQ(FB2_TPA_EQ_THERM(r), 0.0);
    EXPECT_EQ(FB2_T0_EQ_THERM_RETFLUAG_RF(r), 0.0);
    EXPECT_EQ(FB2_T0_EQ_THERM_RETFLUAG_EN(7.5, r), 7.5);
    EXPECT_EQ(FB2_T0_EQ_THERM_RELAX_EN(7.5, r), 0.0);
  }
  // A rise of exactly 0.001 still has a plateau.
  EXPECT_NEAR(FB2_TPA_EQ_THERM(CYCLE({2, 20.001})), 2.0, 1e-9);
}

TEST(FB2_TRAITEMENT_THERMIQUE, ProrationOverThePlateau) {
  EXPECT_EQ(FB2_TEQ(6.0, 1.5, 1.5), 6.0);
  EXPECT_EQ(FB2_TEQ(6.0, 10.0, 1.5), 6.0);
  EXPECT_EQ(FB2_TEQ(6.0, 0.75, 1.5), 3.0);
  EXPECT_EQ(FB2_TEQ(6.0, -1.0, 1.5), 0.0);
  EXPECT_EQ(FB2_TEQ(6.0, 1.0, 0.0001), 0.0);
}

TEST(FB2_TRAITEMENT_THERMIQUE, EnAdjustedAgeOfOneDayAtSixtyDegrees) {
  const auto r = CYCLE({1, 60});
  const double jour = std::exp(-(4000.0 / 333.0 - 13.65));  // B.10 for one day at 60 C
  EXPECT_DOUBLE_EQ(FB2_T0_EQ_THERM_RETFLUAG_EN(0.5, r), 0.5);
  EXPECT_NEAR(FB2_T0_EQ_THERM_RETFLUAG_EN(1.0, r), jour, 1e-12);
  EXPECT_NEAR(FB2_T0_EQ_THERM_RETFLUAG_EN(28.0, r), jour + 27.0, 1e-12);
  // 10.2: S 1.14^40 / 40 with S = 40 degree-days
  EXPECT_NEAR(FB2_T0_EQ_THERM_RELAX_EN(1.0, r), std::pow(1.14, 40), 1e-9);
  EXPECT_NEAR(FB2_T0_EQ_THERM_RELAX_EN(5.0, r), std::pow(1.14, 40), 1e-9);
  EXPECT_NEAR(FB2_T0_EQ_THERM_RELAX_EN(0.5, r), std::pow(1.14, 40) / 2, 1e-9);
  EXPECT_EQ(FB2_T0_EQ_THERM_RELAX_EN(0.0, r), 0.0);
}

TEST(FB2_TRAITEMENT_THERMIQUE, EnAgeAtLoadingByCementClass) {
  // B.9 at an adjusted age of 1 day: (9/(2 + 1) + 1)^alpha = 4^alpha.
  EXPECT_DOUBLE_EQ(FB2_T0_EQ_FLUAG_EN(1.0, CYCLE({}, 2)), 4.0);
  EXPECT_DOUBLE_EQ(FB2_T0_EQ_FLUAG_EN(1.0, CYCLE({}, 0)), 1.0);
  EXPECT_DOUBLE_EQ(FB2_T0_EQ_FLUAG_EN(1.0, CYCLE({}, 1)), 0.5);  // 0.25 raised to 0.5
  EXPECT_DOUBLE_EQ(FB2_T0_EQ_FLUAG_EN(0.0, CYCLE({}, 2)), 0.5);
}

}  // namespace
