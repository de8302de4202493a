// Fire curves and thermal laws of concrete against the tabulated values of
// EN 1991-1-2 and EN 1992-1-2 at their break points, worked by hand.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "FEU/FEU_PAR_LOI_MOD.hpp"

using namespace FEU_PAR_LOI_MOD;

namespace {

struct Cas {
  std::string nom;
  std::function<double()> f;
  double attendu, tolerance;
};

void VERIFIER(const std::vector<Cas>& cas) {
  for (const Cas& c : cas) EXPECT_NEAR(c.f(), c.attendu, c.tolerance) << c.nom;
}

TEST(FeuParLoi, CourbesDeFeuAuxTempsTabules) {
  VERIFIER({
      // ISO 834: 20 + 345 log10(8 t + 1).
      {"CN(0)", [] { return FEU_PAR_THETA_DE_T_CN(0); }, 20.0, 1e-12},
      {"CN(30)", [] { return FEU_PAR_THETA_DE_T_CN(30); }, 841.8, 0.05},
      {"CN(60)", [] { return FEU_PAR_THETA_DE_T_CN(60); }, 945.3, 0.05},
      {"CN(120)", [] { return FEU_PAR_THETA_DE_T_CN(120); }, 1049.0, 0.05},
      {"CN(-1)", [] { return FEU_PAR_THETA_DE_T_CN(-1); }, 0.0, 0},
      // Hydrocarbon: 1100 less the exponentials' remainder.
      {"HC(0)", [] { return FEU_PAR_THETA_DE_T_HC(0); }, 20.0, 1e-12},
      {"HC(60)", [] { return FEU_PAR_THETA_DE_T_HC(60); }, 1099.98, 0.01},
      {"HC(5)", [] { return FEU_PAR_THETA_DE_T_HC(5); }, 20 + 1080 * (1 - 0.325 * 0.4338 - 0.675 * 3.727e-6), 0.1},
      {"HC(-2)", [] { return FEU_PAR_THETA_DE_T_HC(-2); }, 0.0, 0},
      {"HCM(0)", [] { return FEU_PAR_THETA_DE_T_HCM(0); }, 20.0, 1e-12},
      {"HCM(120)", [] { return FEU_PAR_THETA_DE_T_HCM(120); }, 1300.0, 0.01},
      // The piecewise-linear increased curve and its range.
      {"HCMlin(0)", [] { return FEU_PAR_THETA_DE_T_HCM_LINEARISEE(0); }, 20.0, 1e-12},
      {"HCMlin(0.5)", [] { return FEU_PAR_THETA_DE_T_HCM_LINEARISEE(0.5); }, 917.3, 1e-9},
      {"HCMlin(1)", [] { return FEU_PAR_THETA_DE_T_HCM_LINEARISEE(1); }, 947.978, 1e-9},
      {"HCMlin(25)", [] { return FEU_PAR_THETA_DE_T_HCM_LINEARISEE(25); }, 1.1967 * 25 + 1261.32, 1e-9},
      {"HCMlin(121)", [] { return FEU_PAR_THETA_DE_T_HCM_LINEARISEE(121); }, 0.0, 0},
      {"HCMlin(-0.1)", [] { return FEU_PAR_THETA_DE_T_HCM_LINEARISEE(-0.1); }, 0.0, 0},
      {"retenu 1020", [] { return FEU_PAR_THETA_DE_T_RETENU(17, 1020); }, FEU_PAR_THETA_DE_T_HC(17), 0},
      {"retenu 1010", [] { return FEU_PAR_THETA_DE_T_RETENU(30, 1010); }, 841.8, 0.05},
      {"retenu 999", [] { return FEU_PAR_THETA_DE_T_RETENU(30, 999); }, 0.0, 0},
  });
}

TEST(FeuParLoi, LaCourbeLinearisee_EstContinue) {
  // Consecutive pieces meet within 0.02 degrees, and the curve ends at 1300.
  EXPECT_NEAR(FEU_PAR_THETA_DE_T_HCM_LINEARISEE(120), 1300.0, 1e-3);
  for (double t : {0.5, 1., 2., 4., 6., 8., 10., 15., 20., 30., 40., 50., 60., 70., 80., 90., 100., 110.})
    EXPECT_NEAR(FEU_PAR_THETA_DE_T_HCM_LINEARISEE(t), FEU_PAR_THETA_DE_T_HCM_LINEARISEE(t + 1e-9), 0.02) << t;
}

TEST(FeuParLoi, ChaleurMassiqueDensiteConductivite) {
  VERIFIER({
      // Dry concrete: 900, 1000 at 200, 1100 from 400.
      {"cp(-10)", [] { return FEU_PAR_CP_DE_THETA(-10); }, 900, 0},
      {"cp(100)", [] { return FEU_PAR_CP_DE_THETA(100); }, 900, 0},
      {"cp(150)", [] { return FEU_PAR_CP_DE_THETA(150); }, 950, 1e-12},
      {"cp(200)", [] { return FEU_PAR_CP_DE_THETA(200); }, 1000, 1e-12},
      {"cp(300)", [] { return FEU_PAR_CP_DE_THETA(300); }, 1050, 1e-12},
      {"cp(1500)", [] { return FEU_PAR_CP_DE_THETA(1500); }, 1100, 0},
      // Peak by water content.
      {"peak(0)", [] { return FEU_PAR_CPEAK(0); }, 900, 0},
      {"peak(0.01)", [] { return FEU_PAR_CPEAK(0.01); }, 1280, 1e-9},
      {"peak(0.015)", [] { return FEU_PAR_CPEAK(0.015); }, 1470, 1e-9},
      {"peak(0.02)", [] { return FEU_PAR_CPEAK(0.02); }, 1653.3333, 1e-3},
      {"peak(0.03)", [] { return FEU_PAR_CPEAK(0.03); }, 2020, 1e-9},
      {"peak(0.05)", [] { return FEU_PAR_CPEAK(0.05); }, 2020, 0},
      {"pic 2030", [] { return FEU_PAR_CP_PIC_SELON_TYPE_TENEUR_EAU(2030); }, 2020, 0},
      {"pic 2000", [] { return FEU_PAR_CP_PIC_SELON_TYPE_TENEUR_EAU(2000); }, 0, 0},
      {"teneur 2020", [] { return FEU_PAR_TENEUR_EAU(2020); }, 1.5, 0},
      {"teneur 77", [] { return FEU_PAR_TENEUR_EAU(77); }, 0, 0},
      {"peak theta 110", [] { return FEU_PAR_CP_PEAK_THETA(1234, 110, 2020); }, 1470, 0},
      {"peak theta 150", [] { return FEU_PAR_CP_PEAK_THETA(1234, 150, 2020); }, 1470 - 35.0 * 470 / 85, 1e-9},
      {"peak theta 200", [] { return FEU_PAR_CP_PEAK_THETA(1234, 200, 2020); }, 1000, 1e-9},
      {"peak theta 250", [] { return FEU_PAR_CP_PEAK_THETA(1234, 250, 2020); }, 1234, 0},
      {"cp et pic 300", [] { return FEU_PAR_CP_ET_PEAK_THETA(300, 2030); }, 1050, 1e-12},
      {"cp et pic 112", [] { return FEU_PAR_CP_ET_PEAK_THETA(112, 2030); }, 2020, 0},
      // Density: 98 % at 200, 95 % at 400, 88 % at 1200.
      {"rho(100)", [] { return FEU_PAR_RHO_C_DE_THETA(2400, 100); }, 2400, 0},
      {"rho(200)", [] { return FEU_PAR_RHO_C_DE_THETA(2400, 200); }, 0.98 * 2400, 1e-9},
      {"rho(300)", [] { return FEU_PAR_RHO_C_DE_THETA(2400, 300); }, 0.965 * 2400, 1e-9},
      {"rho(400)", [] { return FEU_PAR_RHO_C_DE_THETA(2400, 400); }, 0.95 * 2400, 1e-9},
      {"rho(1200)", [] { return FEU_PAR_RHO_C_DE_THETA(2400, 1200); }, 0.88 * 2400, 1e-9},
      {"rho(-5)", [] { return FEU_PAR_RHO_C_DE_THETA(1, -5); }, 0.98544, 1e-5},
      // Conductivity limits at 20 and 1200 degrees.
      {"l1(20)", [] { return FEU_PAR_LAMBDA_C1(20); }, 1.9514, 1e-4},
      {"l2(20)", [] { return FEU_PAR_LAMBDA_C2(20); }, 1.3330, 1e-4},
      {"l1(1200)", [] { return FEU_PAR_LAMBDA_C1(1200); }, 0.5996, 1e-4},
      {"l2(1200)", [] { return FEU_PAR_LAMBDA_C2(1200); }, 0.5488, 1e-4},
      {"l(150)", [] { return FEU_PAR_LAMBDA_C_DE_THETA(150); }, 1.418, 1e-9},
      {"l(140)", [] { return FEU_PAR_LAMBDA_C_DE_THETA(140); }, FEU_PAR_LAMBDA_C1(140), 0},
      {"l(500)", [] { return FEU_PAR_LAMBDA_C_DE_THETA(500); }, FEU_PAR_LAMBDA_C2(500), 0},
      {"bhp(175)", [] { return FEU_PAR_LAMBDA_BHP(175); }, 5.734 - 0.02484 * 175, 1e-12},
  });
  // The joining line meets both limits.
  EXPECT_NEAR(5.324 - 0.02604 * 140, FEU_PAR_LAMBDA_C1(140), 1e-3);
  EXPECT_NEAR(FEU_PAR_LAMBDA_C_DE_THETA(160), FEU_PAR_LAMBDA_C2(160), 1e-3);
}

TEST(FeuParLoi, EchangeEtConstantes) {
  EXPECT_EQ(FEU_PAR_CHAL_RADIATION(20, 20, 0.7), 0.0);
  // 1 x 5.67e-8 x (1273^4 - 293^4) = 148,483 W/m2.
  EXPECT_NEAR(FEU_PAR_CHAL_RADIATION(20, 1000, 1.0), 148483.0, 1.0);
  EXPECT_LT(FEU_PAR_CHAL_RADIATION(1000, 20, 1.0), 0.0);
  EXPECT_EQ(FEU_PAR_ALPHA_C_NON_EXP(), 9.0);
  EXPECT_EQ(FEU_PAR_EPSILON_M(), 0.7);
  EXPECT_EQ(FEU_PAR_SIGMA_BOLTZ(), 5.67e-8);
  EXPECT_EQ(FEU_PAR_CONSTANTE_UN_A() * FEU_PAR_CONSTANTE_UN_B(), 1.0);
}

TEST(FeuParLoi, CoefficientDeConvection_GardeSaDerniereValeur) {
  // The first call of the program (this test runs before any other caller
  // of the module in this test program): nothing remembered yet.
  EXPECT_EQ(FEU_PAR_ALPHA_C_EXP(7), 0.0);
  EXPECT_EQ(FEU_PAR_ALPHA_C_EXP(1030), 50.0);
  EXPECT_EQ(FEU_PAR_ALPHA_C_EXP(7), 50.0);
  EXPECT_EQ(FEU_PAR_ALPHA_C_EXP(1010), 25.0);
  EXPECT_EQ(FEU_PAR_ALPHA_C_EXP(0), 25.0);
  EXPECT_EQ(FEU_PAR_ALPHA_C_EXP(1020), 50.0);
  EXPECT_EQ(FEU_PAR_ALPHA_C_EXP(1040), 50.0);
}

}  // namespace
