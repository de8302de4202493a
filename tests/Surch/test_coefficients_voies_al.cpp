// A distributed load over three lanes whose maximum and minimum load a
// different number of lanes: each extreme takes the coefficient of its own
// count of lanes, and the zones it keeps give its value again (the
// concomitant values read them).
#include <gtest/gtest.h>

#include <vector>

#include "Surch/SURCH_CALCUL_ENV_CHARGE_AL_MOD.hpp"

namespace AL = SURCH_CALCUL_ENV_CHARGE_AL_MOD;

// A 10 m line with FZ = 1 and MX = 1 per m of lane axis: the lane at y sees
// 1 + y everywhere. Lanes of 3 m at y = 3, 0, -3; density 1 whatever the
// length. By hand: lane effects 3 x 10 x (1 + y) = 120, 30 and -60.
// Coefficients 1, 0.9, 0.8 for 1, 2, 3 lanes: the maximum loads two lanes,
// 0.9 x 150 = 135 (one lane gives 120, three 0.8 x 150 = 120); the minimum
// one lane, -60 (two give 0.9 x -60 = -54).
TEST(SurchRepartieVoies, ChaqueExtremeAvecLeCoefficientDeSesVoies) {
  std::vector<double> S, fz, mx;
  for (int k = 0; k <= 100; ++k) S.push_back(0.1 * k), fz.push_back(1.0), mx.push_back(1.0);
  const std::vector<double> y{3.0, 0.0, -3.0}, largeurs{3.0, 3.0, 3.0}, coeffs{1.0, 0.9, 0.8};
  const std::vector<SURCH_ALG_MOD::SURCH_COUPLE_XD> constante = {{0, 1.0}};
  AL::Enveloppe r;
  int ier = -1;
  AL::SURCH_CALCUL_ENV_CHARGE_AL(7.0, y, largeurs, S, fz, mx, coeffs, 56, constante, 0.0, r, ier);
  ASSERT_EQ(ier, 0);
  EXPECT_NEAR(r.effet_max, 135.0, 1e-9);
  EXPECT_EQ(r.n_files_max, 2);
  EXPECT_NEAR(r.effet_min, -60.0, 1e-9);
  EXPECT_EQ(r.n_files_min, 1);
  EXPECT_NEAR(AL::SURCH_CALCUL_EFFORTS_CONCO_AL(S, fz, mx, true, r.zones_max, r.n_files_max), 135.0, 1e-9);
  EXPECT_NEAR(AL::SURCH_CALCUL_EFFORTS_CONCO_AL(S, fz, mx, true, r.zones_min, r.n_files_min), -60.0, 1e-9);
}
