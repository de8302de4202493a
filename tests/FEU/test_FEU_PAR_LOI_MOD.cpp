// Fire curves and thermal laws of concrete against the tabulated values of
// EN 1991-1-2 and EN 1992-1-2 at their break points, worked by hand; the
// mechanical laws of concrete and reinforcing steel at temperature against
// EN 1992-1-2 (Tables 3.1 and 3.2a, class N, the stress-strain models and
// thermal strains) at their nodes, and the steel law's branches by hand.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "Edition/QORERR_MOD.hpp"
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

TEST(FeuParLoi, CoefficientDeConvection) {
  EXPECT_EQ(FEU_PAR_ALPHA_C_EXP(COURBE_CN), 25.0);
  for (std::int32_t c : {COURBE_HC, COURBE_HCM, COURBE_HCM_LINEARISEE}) EXPECT_EQ(FEU_PAR_ALPHA_C_EXP(c), 50.0) << c;
}

// A code outside a law's list: the value 0 and message 2261 naming the law
// and the code, whatever was asked before (no value is carried over from an
// earlier call with a listed code).
TEST(FeuParLoi, CodeInconnuRefuse) {
  struct Inconnu {
    const char* nom;
    std::function<double()> avant, f;
  };
  const std::vector<Inconnu> cas = {
      {"alpha c", [] { return FEU_PAR_ALPHA_C_EXP(COURBE_HC); }, [] { return FEU_PAR_ALPHA_C_EXP(7); }},
      {"courbe", [] { return FEU_PAR_THETA_DE_T_RETENU(30, COURBE_CN); }, [] { return FEU_PAR_THETA_DE_T_RETENU(30, 1011); }},
      {"teneur", [] { return FEU_PAR_TENEUR_EAU(TENEUR_EAU_30); }, [] { return FEU_PAR_TENEUR_EAU(2000); }},
      {"pic", [] { return FEU_PAR_CP_PIC_SELON_TYPE_TENEUR_EAU(TENEUR_EAU_15); }, [] { return FEU_PAR_CP_PIC_SELON_TYPE_TENEUR_EAU(0); }},
      {"kc", [] { return FEU_PAR_KFC_DE_THETA(300, BETON_SILICEUX); }, [] { return FEU_PAR_KFC_DE_THETA(300, 6000); }},
      {"ec1", [] { return FEU_PAR_EPSILON_C1_DE_THETA(500, BETON_SILICEUX); }, [] { return FEU_PAR_EPSILON_C1_DE_THETA(100, 1234); }},
      {"ecu1", [] { return FEU_PAR_EPSILON_CU1_DE_THETA(500, BETON_SILICEUX); }, [] { return FEU_PAR_EPSILON_CU1_DE_THETA(500, 1); }},
      {"eth", [] { return FEU_PAR_EPSILON_TH_DE_THETA(500, BETON_SILICEUX); }, [] { return FEU_PAR_EPSILON_TH_DE_THETA(500, 5); }},
      {"ksp", [] { return FEU_PAR_KSP_DE_THETA(500, ACIER_LAMINE); }, [] { return FEU_PAR_KSP_DE_THETA(500, 42); }},
      {"ksy", [] { return FEU_PAR_KSY_DE_THETA(500, ACIER_LAMINE); }, [] { return FEU_PAR_KSY_DE_THETA(100, 42); }},
      {"kE", [] { return FEU_PAR_K_ES_DE_THETA(500, ACIER_ECROUI); }, [] { return FEU_PAR_K_ES_DE_THETA(100, 7030); }},
      {"est", [] { return FEU_PAR_EPSILON_ST_DE_THETA(DUCTILITE_BC); }, [] { return FEU_PAR_EPSILON_ST_DE_THETA(1); }},
      {"esu", [] { return FEU_PAR_EPSILON_SU_DE_THETA(DUCTILITE_A); }, [] { return FEU_PAR_EPSILON_SU_DE_THETA(8000); }},
  };
  for (const Inconnu& c : cas) {
    SCOPED_TRACE(c.nom);
    EXPECT_NE(c.avant(), 0.0);
    const int erreurs = QORERR_MOD::QORERR_NB_ERREURS();
    EXPECT_EQ(c.f(), 0.0);
    EXPECT_EQ(QORERR_MOD::QORERR_NB_ERREURS(), erreurs + 1);
  }
  std::string lignes;
  int severite = 0;
  ASSERT_TRUE(QORERR_MOD::QORERR_TEXTE(MSG_CODE_INCONNU, 1234, 0, "deformation au pic du beton", lignes, severite));
  EXPECT_NE(lignes.find("deformation au pic du beton : code      1234 inconnu"), std::string::npos) << lignes;
  EXPECT_EQ(severite, QORERR_MOD::SEV_ERREUR);
}

// ---- mechanical laws at temperature ------------------------------------------------------

TEST(FeuParLoiMecanique, FacteursAuxNoeuds) {
  // EN 1992-1-2 Table 3.1 (siliceous) and Table 3.2a (class N), at every
  // hundred degrees: k_c, eps_c1, eps_cu1; k_sp, k_sy, k_E for both steels.
  const std::vector<double> theta{20, 100, 200, 300, 400, 500, 600, 700, 800, 900, 1000, 1100, 1200};
  const std::vector<double> kc{1, 1, 1, 0.89, 0.76, 0.62, 0.49, 0.36, 0.23, 0.09, 0, 0, 0};
  const std::vector<double> ec1{0.0025, 0.004, 0.0055, 0.007, 0.01, 0.015, 0.025, 0.025, 0.025, 0.025, 0, 0, 0};
  const std::vector<double> ksp_l{1, 1, 0.81, 0.61, 0.42, 0.36, 0.18, 0.07, 0.05, 0.04, 0.02, 0.01, 0};
  const std::vector<double> ksy_l{1, 1, 1, 1, 1, 0.78, 0.47, 0.23, 0.11, 0.06, 0.04, 0.02, 0};
  const std::vector<double> ke_l{1, 1, 0.9, 0.8, 0.7, 0.6, 0.31, 0.13, 0.09, 0.07, 0.04, 0.02, 0};
  const std::vector<double> ksp_e{1, 0.96, 0.92, 0.81, 0.63, 0.44, 0.26, 0.08, 0.06, 0.05, 0.03, 0.02, 0};
  const std::vector<double> ksy_e{1, 1, 1, 1, 0.94, 0.67, 0.40, 0.12, 0.11, 0.08, 0.05, 0.03, 0};
  const std::vector<double> ke_e{1, 1, 0.87, 0.72, 0.56, 0.40, 0.24, 0.08, 0.06, 0.05, 0.03, 0.02, 0};
  for (std::size_t i = 0; i < theta.size(); ++i) {
    const double t = theta[i];
    EXPECT_NEAR(FEU_PAR_KFC_DE_THETA(t, BETON_SILICEUX), kc[i], 1e-6) << t;
    EXPECT_NEAR(FEU_PAR_EPSILON_C1_DE_THETA(t, BETON_SILICEUX), ec1[i], 1e-6) << t;
    EXPECT_NEAR(FEU_PAR_KSP_DE_THETA(t, ACIER_LAMINE), ksp_l[i], 1e-6) << t;
    EXPECT_NEAR(FEU_PAR_KSY_DE_THETA(t, ACIER_LAMINE), ksy_l[i], 1e-6) << t;
    EXPECT_NEAR(FEU_PAR_K_ES_DE_THETA(t, ACIER_LAMINE), ke_l[i], 1e-6) << t;
    EXPECT_NEAR(FEU_PAR_KSP_DE_THETA(t, ACIER_ECROUI), ksp_e[i], 1e-6) << t;
    EXPECT_NEAR(FEU_PAR_KSY_DE_THETA(t, ACIER_ECROUI), ksy_e[i], 1e-6) << t;
    EXPECT_NEAR(FEU_PAR_K_ES_DE_THETA(t, ACIER_ECROUI), ke_e[i], 1e-6) << t;
    // 100 itself closes the first line: 0.01938 + 3.125e-5 x 100 = 0.022505.
    if (t >= 200 && t <= 1100) {
      EXPECT_NEAR(FEU_PAR_EPSILON_CU1_DE_THETA(t, BETON_SILICEUX), 0.0225 + 0.0025 * (t / 100 - 1), 1e-9) << t;
    }
  }
  // At 1200 degrees the single-precision intercepts leave a few 1e-9 below 0.
  EXPECT_LT(FEU_PAR_KSP_DE_THETA(1200, ACIER_LAMINE), 0.0);
  EXPECT_GT(FEU_PAR_KSP_DE_THETA(1200, ACIER_LAMINE), -1e-8);
}

TEST(FeuParLoiMecanique, BornesEtCodes) {
  VERIFIER({
      {"kc 900.001", [] { return FEU_PAR_KFC_DE_THETA(900.001, 6010); }, 0, 0},
      {"ec1 900.001", [] { return FEU_PAR_EPSILON_C1_DE_THETA(900.001, 6010); }, 0, 0},
      {"ecu1 1100", [] { return FEU_PAR_EPSILON_CU1_DE_THETA(1100, 6010); }, 0.0475, 1e-9},
      {"ecu1 1100.01", [] { return FEU_PAR_EPSILON_CU1_DE_THETA(1100.01, 6010); }, 0, 0},
      {"ecu1 100", [] { return FEU_PAR_EPSILON_CU1_DE_THETA(100, 6010); }, 0.022505, 1e-7},
      {"ecu1 20", [] { return FEU_PAR_EPSILON_CU1_DE_THETA(20, 6010); }, 0.020005, 1e-7},
      {"kc -1", [] { return FEU_PAR_KFC_DE_THETA(-1, 6010); }, 0, 0},
      {"ksp -1", [] { return FEU_PAR_KSP_DE_THETA(-1, 7010); }, 0, 0},
      {"eth -1", [] { return FEU_PAR_EPSILON_TH_DE_THETA(-1, 6010); }, 0, 0},
      {"alpha s -1", [] { return FEU_PAR_ALPHA_S_DE_THETA(-1); }, 0, 0},
      {"ksp ecroui 0", [] { return FEU_PAR_KSP_DE_THETA(0, 7020); }, 1.01, 1e-6},
      {"calcaire kc", [] { return FEU_PAR_KFC_DE_THETA(300, 6020); }, -99, 0},
      {"calcaire fc", [] { return FEU_PAR_FC_DE_THETA(300, 30, 6020); }, -99 * 30, 0},
      {"calcaire ec1", [] { return FEU_PAR_EPSILON_C1_DE_THETA(300, 6020); }, -99, 0},
      {"calcaire ecu1", [] { return FEU_PAR_EPSILON_CU1_DE_THETA(300, 6020); }, -99, 0},
      {"calcaire E", [] { return FEU_PAR_EC_DE_THETA(300, 30, 6020); }, 0, 0},
      {"calcaire sigma", [] { return FEU_PAR_SIGMA_C_DE_EPSILON_DE_THETA(0.002, 300, 30, 6020); }, 0, 0},
      // Thermal strains: siliceous, calcareous (EN 1992-1-2 3.3.1), steel.
      {"eth 20", [] { return FEU_PAR_EPSILON_TH_DE_THETA(20, 6010); }, 0, 0},
      {"eth 500", [] { return FEU_PAR_EPSILON_TH_DE_THETA(500, 6010); }, -1.8e-4 + 9e-6 * 500 + 2.3e-11 * 1.25e8, 1e-9},
      {"eth 701", [] { return FEU_PAR_EPSILON_TH_DE_THETA(701, 6010); }, 0.014, 0},
      {"eth 1300", [] { return FEU_PAR_EPSILON_TH_DE_THETA(1300, 6010); }, 0.014, 0},
      {"eth 1301", [] { return FEU_PAR_EPSILON_TH_DE_THETA(1301, 6010); }, 0, 0},
      {"eth calc 900", [] { return FEU_PAR_EPSILON_TH_DE_THETA(900, 6020); }, 0.012, 0},
      {"eth calc 400", [] { return FEU_PAR_EPSILON_TH_DE_THETA(400, 6020); }, -1.2e-4 + 6e-6 * 400 + 1.4e-11 * 6.4e7, 1e-9},
      {"alpha s 0", [] { return FEU_PAR_ALPHA_S_DE_THETA(0); }, -2.416e-4, 1e-10},
      {"alpha s 500", [] { return FEU_PAR_ALPHA_S_DE_THETA(500); }, -2.416e-4 + 1.2e-5 * 500 + 4e-9 * 250000, 1e-9},
      {"alpha s 750.5", [] { return FEU_PAR_ALPHA_S_DE_THETA(750.5); }, 0.011, 0},
      {"alpha s 859.9", [] { return FEU_PAR_ALPHA_S_DE_THETA(859.9); }, 0.011, 0},
      {"alpha s 860", [] { return FEU_PAR_ALPHA_S_DE_THETA(860); }, 2e-5 * 860 - 0.0062, 1e-9},
      {"alpha s 1300.1", [] { return FEU_PAR_ALPHA_S_DE_THETA(1300.1); }, 0, 0},
      {"est A", [] { return FEU_PAR_EPSILON_ST_DE_THETA(8010); }, 0.05, 0},
      {"esu BC", [] { return FEU_PAR_EPSILON_SU_DE_THETA(8020); }, 0.20, 0},
  });
}

TEST(FeuParLoiMecanique, LoisContrainteDeformation) {
  // Concrete at 500: f = 0.62 x 30 = 18.6 at eps_c1 = 0.015; the descending
  // line to 0 at eps_cu1 = 0.0325: 18.6 (1 - 0.0075 / 0.0175) = 10.629 at 0.0225.
  EXPECT_NEAR(FEU_PAR_SIGMA_C_DE_EPSILON_DE_THETA(0.015, 500, 30, 6010), 18.6, 1e-5);
  EXPECT_NEAR(FEU_PAR_SIGMA_C_DE_EPSILON_DE_THETA(0.0225, 500, 30, 6010), 18.6 * (1 - 0.0075 / 0.0175), 1e-5);
  EXPECT_NEAR(FEU_PAR_SIGMA_C_DE_EPSILON_DE_THETA(0.0075, 500, 30, 6010), 3 * 0.5 * 18.6 / (2 + 0.125), 1e-5);
  EXPECT_EQ(FEU_PAR_SIGMA_C_DE_EPSILON_DE_THETA(-0.001, 500, 30, 6010), 0.0);
  EXPECT_EQ(FEU_PAR_SIGMA_C_DE_EPSILON_DE_THETA(0.03251, 500, 30, 6010), 0.0);
  // The initial slope 1.5 f / eps_c1.
  EXPECT_NEAR(FEU_PAR_EC_DE_THETA(500, 30, 6010), 1.5 * 18.6 / 0.015, 1e-3);
  // Hot-rolled steel at 500, fyk 500, Es 200,000: f_sp 180, f_sy 390,
  // E 120,000, eps_sp 0.0015.
  EXPECT_NEAR(FEU_PAR_FSP_DE_THETA(500, 500, 7010), 180, 1e-4);
  EXPECT_NEAR(FEU_PAR_FSY_DE_THETA(500, 500, 7010), 390, 1e-4);
  EXPECT_NEAR(FEU_PAR_ES_DE_THETA(500, 200000, 7010), 120000, 0.1);
  EXPECT_NEAR(FEU_PAR_EPSILON_SP_DE_THETA(500, 500, 200000, 7010), 0.0015, 1e-9);
  // The ellipse meets the plateau at 0.02: c = 210^2 / (0.0185 x 120000 - 420).
  const double c = 210.0 * 210 / (0.0185 * 120000 - 420);
  EXPECT_NEAR(FEU_PAR_FONCTION_C_DE_THETA(500, 500, 200000, 7010), c, 1e-3);
  EXPECT_NEAR(FEU_PAR_FONCTION_A_DE_THETA(500, 500, 200000, 7010), std::sqrt(0.0185 * (0.0185 + c / 120000)), 1e-8);
  EXPECT_NEAR(FEU_PAR_FONCTION_B_DE_THETA(500, 500, 200000, 7010), std::sqrt((0.0185 * 120000 + c) * c), 1e-3);
  struct Point {
    double eps, theta;
    std::int32_t classe;
    double sigma;
  };
  for (const Point& p : std::vector<Point>{{0.001, 500, 8020, 120},
                                           {0.02, 500, 8020, 390},
                                           {0.03, 500, 8020, 390},
                                           {-0.001, 500, 8020, -120},
                                           {0.0025, 20, 8010, 500},
                                           {0.05, 20, 8010, 500},
                                           {0.06, 20, 8010, 400},
                                           {0.10, 20, 8010, 0},
                                           {0.15, 20, 8020, 500},
                                           {0.18, 20, 8020, 200},
                                           {0.20, 20, 8020, 0},
                                           {-0.06, 20, 8010, -400}})
    EXPECT_NEAR(FEU_PAR_SIGMA_S_DE_EPSILON_DE_THETA(p.eps, p.theta, 500, 200000, 7010, p.classe), p.sigma, 1e-3)
        << p.eps << " " << p.theta;
  // Between the proportional limit and 0.02 the law rises monotonically.
  double avant = 0;
  for (double e = 0.0016; e <= 0.02; e += 0.0005) {
    const double s = FEU_PAR_SIGMA_S_DE_EPSILON_DE_THETA(e, 500, 500, 200000, 7010, 8020);
    EXPECT_GT(s, avant);
    EXPECT_LE(s, 390 + 1e-6);
    avant = s;
  }
}

}  // namespace
