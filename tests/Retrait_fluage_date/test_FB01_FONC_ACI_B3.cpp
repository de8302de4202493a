// ACI B3 time functions (Bazant and Baweja 1995), by hand.
#include <gtest/gtest.h>

#include <cmath>

#include "Retrait_fluage_date/FB01_FONC_RET_FLUAG_ACI_B3_MOD.hpp"

namespace {

using namespace FB01_FONC_RET_FLUAG_ACI_B3_MOD;

TEST(FB01_FONC_ACI_B3, ShrinkageAndHumidityFunctions) {
  // S(t) = tanh(sqrt((t - t0)/tau)): t0 = 7, tau = 400, t = 107 gives tanh(0.5).
  EXPECT_NEAR(FB01_FCT_SI(107, 7, 400), std::tanh(0.5), 1e-15);
  EXPECT_EQ(FB01_FCT_SI(6, 7, 400), 0.0);
  EXPECT_EQ(FB01_FCT_SI(107, 7, 0), 0.0);
  EXPECT_NEAR(FB01_HI(70, 107, 7, 400), 1 - 0.3 * std::tanh(0.5), 1e-15);
  EXPECT_EQ(FB01_HI(120, 107, 7, 400), 1.0);                       // 120 % as 100 %
  EXPECT_NEAR(FB01_HI(-5, 107, 7, 400), 1 - std::tanh(0.5), 1e-15);  // -5 % as 0 %
  // Drying creep: q5 sqrt(exp(-8 H(t)) - exp(-8 H(t'))), H(t') = 1 before t0.
  const double H = 1 - 0.3 * std::tanh(0.5);
  EXPECT_NEAR(FB01_CD(2.0, 70, 107, 5, 7, 400), 2.0 * std::sqrt(std::exp(-8 * H) - std::exp(-8.0)), 1e-15);
  EXPECT_EQ(FB01_CD(2.0, 70, 107, 5, 7, 0), 0.0);
}

TEST(FB01_FONC_ACI_B3, BasicCreepTerms) {
  // q2 Q(t, t') at t' = 28, t = 128 from the model's expressions.
  const double tp = 28, t = 128;
  const double qf = 1 / (0.086 * std::pow(tp, 2.0 / 9) + 1.21 * std::pow(tp, 4.0 / 9));
  const double z = std::log(1 + std::pow(t - tp, 0.1)) / std::sqrt(tp);
  const double r = 1.7 * std::pow(tp, 0.12) + 8;
  EXPECT_NEAR(FB01_QF2(1.0, t, tp), qf * std::pow(1 + std::pow(qf / z, r), -1 / r), 1e-7);
  EXPECT_NEAR(FB01_ZF(t, tp), z, 1e-15);
  EXPECT_GT(FB01_QF2(1.0, tp, tp), 0.0);  // a 0.01-day duration at t = t'
  EXPECT_EQ(FB01_QF2(1.0, 10, 0), 0.0);
  EXPECT_NEAR(FB01_QF3(3.0, 100, 28, 1e8), 3.0 * std::log(1 + std::pow(72.0, 0.1)), 1e-14);
  EXPECT_DOUBLE_EQ(FB01_QF3(3.0, 28.005, 28, 1e8), 3.0 * 0.48916716944639527);
  EXPECT_DOUBLE_EQ(FB01_QF3(3.0, 500, 28, 200), 3.0 * std::log(1 + std::pow(172.0, 0.1)));  // held at t_lim
  EXPECT_EQ(FB01_QF3(3.0, 20, 28, 1e8), 0.0);
  EXPECT_DOUBLE_EQ(FB01_QF4(2.0, 10, 10), 2.0 * std::log(1.001));
  EXPECT_DOUBLE_EQ(FB01_QF4(2.0, 100, 10), 2.0 * std::log(10.0));
  EXPECT_NEAR(FB01_J_FL(4.0, 1.0, 16.0), 2.0 * std::log(1 + std::pow(0.01, 0.1)), 1e-12);
}

}  // namespace
