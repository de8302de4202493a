// Shrinkage laws, against the codes' expressions evaluated by hand: BPEL 91,
// CEB-FIP 90, EN 1992-1-1 3.1.4 and annex B (kh table), fib MC2010 5.1.9.4.4,
// ACI B3; the failures stop the case with message 1037 and a status.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "Edition/QORERR_MOD.hpp"
#include "Retrait_fluage_date/FB01_FONC_RET_FLUAG_ACI_B3_MOD.hpp"
#include "Retrait_fluage_date/FB1_CALCUL_DEFORMRETRAIT_MOD.hpp"

namespace {

using namespace FB1_CALCUL_DEFORMRETRAIT_MOD;
using MAT_MATERIAU_MOD::MAT_MATERIAU_STR;

struct Expo {
  double RH = 70, rm = 10, h0 = 200, ros = 0, EA = 0;
};

class Retrait : public ::testing::Test {
 protected:
  void SetUp() override {
    QORERR_MOD::QORERR_FIXER_MODE(QORERR_MOD::MODE_NORMAL);
    QORERR_MOD::QORERR_RAZ_COMPTEURS();
  }
  // Increment over [t, t + dt]; einf in/out; the console text in `sortie`.
  double calculer(std::int32_t loi, double t, double dt, double fck, double& einf, int& ier, Expo e = {},
                  std::int32_t ciment = 0) {
    double res = -1;
    ::testing::internal::CaptureStdout();
    FB1_CALCUL_DEFORMRETRAIT(r, loi, dt, t, fck, fck, ciment, einf, e.RH, e.rm, e.h0, e.ros, e.EA, res, ier);
    sortie = ::testing::internal::GetCapturedStdout();
    return res;
  }
  MAT_MATERIAU_STR r;
  std::string sortie;
};

TEST_F(Retrait, Bpel91FinalValueAndHalfAtNineTimesTheMeanRadius) {
  // eps_inf = (100 - 70)(6 + 80/(10 + 30)) 1e-6 = 240e-6; r(90) = 90/(90 + 90) = 1/2.
  double einf = 0;
  int ier = -1;
  EXPECT_NEAR(calculer(1, 0, 90, 35, einf, ier), 120e-6, 1e-18);
  EXPECT_EQ(ier, 0);
  EXPECT_NEAR(einf, 240e-6, 1e-18);
  // Given value (code 4): taken, not recomputed.
  einf = 100e-6;
  EXPECT_NEAR(calculer(4, 0, 90, 35, einf, ier), 50e-6, 1e-18);
  EXPECT_EQ(einf, 100e-6);
}

TEST_F(Retrait, ZeroIntervalGivesTheFinalValueAndBeforeCastingNothing) {
  double einf = 0;
  int ier = -1;
  EXPECT_EQ(calculer(22, 0, 0, 30, einf, ier), 0.0);
  EXPECT_GT(einf, 0.0);
  einf = 7;
  EXPECT_EQ(calculer(22, -10, 5, 30, einf, ier), 0.0);
  EXPECT_EQ(einf, 7);
  EXPECT_EQ(ier, 0);
}

TEST_F(Retrait, Ceb90SwellsInWater) {
  double einf = 0;
  int ier = 0;
  calculer(9, 0, 0, 30, einf, ier, {.RH = 99});
  EXPECT_LT(einf, 0.0);
  calculer(9, 0, 0, 30, einf, ier, {.RH = 98.9});
  EXPECT_GT(einf, 0.0);
  // RH 70, h0 200, class N: beta_sc 5, eps_s = (160 + 50 (9 - 3.8)) 1e-6,
  // beta_RH = -1.55 (1 - 0.343); beta_s(t) = sqrt(t/(t + 350 (2)^2)).
  const double e = (160 + 50 * 5.2) * 1.55 * 0.657e-6;
  EXPECT_NEAR(calculer(9, 10, 90, 30, einf, ier), e * (std::sqrt(100 / 1500.0) - std::sqrt(10 / 1410.0)), 1e-15);
}

TEST_F(Retrait, Ec2DryingWithTheKhStepsAndAutogenous) {
  // fck 30 (fcm 38), class N (a_ds1 4, a_ds2 0.12), RH 50 %:
  // eps_cd0 = 0.85 (220 + 440) exp(-0.12 3.8) 1.55 (1 - 0.125) 1e-6 (B.11, B.12).
  const double ecd0 = 0.85 * 660 * std::exp(-0.456) * 1.55 * 0.875e-6;
  struct Cas {
    double h0, kh;
  } cas[] = {{199.99, 1.0}, {200, 0.85}, {250, 0.85}, {299.99, 0.85}, {300, 0.75}, {500, 0.70}};  // 250: not 0.80
  for (const auto& c : cas) {
    SCOPED_TRACE(c.h0);
    double einf = 0;
    int ier = 0;
    const double res = calculer(22, 28, 72, 30, einf, ier, {.RH = 50, .h0 = c.h0});
    EXPECT_NEAR(einf, c.kh * ecd0, 1e-15);
    // (3.10) beta_ds = t/(t + 0.04 h0^1.5); (3.12, 3.13) eps_ca = 2.5 (fck - 10) 1e-6 (1 - exp(-0.2 sqrt t))
    const double A = 0.04 * std::pow(c.h0, 1.5);
    const double seche = c.kh * ecd0 * (100 / (100 + A) - 28 / (28 + A));
    const double endo = 50e-6 * (std::exp(-0.2 * std::sqrt(28.0)) - std::exp(-0.2 * std::sqrt(100.0)));
    EXPECT_NEAR(res, seche + endo, 1e-15);
  }
}

TEST_F(Retrait, Fib2010AtTwoAges) {
  // fck 30: fcm 38, class N (a_ds1 4, a_ds2 0.12, a_bs 700), RH 60, h0 200.
  const double bRH = -1.55 * (1 - 0.216);
  const double einf_attendu = -660 * std::exp(-0.12 * 3.8) * bRH * 1e-6;
  const double ecbs0 = 700 * std::pow(3.8 / 9.8, 2.5) * 1e-6;
  const double D = 0.035 * 200 * 200;
  for (auto [t1, t2] : {std::pair{0.0, 100.0}, std::pair{100.0, 1000.0}}) {
    double einf = 0;
    int ier = 0;
    const double res = calculer(34, t1, t2 - t1, 30, einf, ier, {.RH = 60, .h0 = 200});
    EXPECT_NEAR(einf, einf_attendu, 1e-15);
    const double seche = einf_attendu * (std::sqrt(t2 / (t2 + D)) - std::sqrt(t1 / (t1 + D)));
    const double endo = ecbs0 * (std::exp(-0.2 * std::sqrt(t1)) - std::exp(-0.2 * std::sqrt(t2)));
    EXPECT_NEAR(res, seche + endo, 1e-15);
  }
}

TEST_F(Retrait, AciB3AtTwoAges) {
  // w 180 kg/m3, fc' = 30 + 8.3, t0 = 7 days, ks 1, D = 150 mm, type I, RH 70.
  r.B3_EAU = 180, r.B3_TEMPS_CURE = 7, r.B3_COEF_FORME = 1, r.B3_PARAM_CURE = 1;
  const double fc = 38.3;
  const double tau = 0.085 * std::pow(7.0, -0.08) * std::pow(fc, -0.25) * 150 * 150;
  const double es = (0.019 * std::pow(180.0, 2.1) * std::pow(fc, -0.28) + 270) * 1e-6;
  // eps_sh_inf = eps_s_inf E(607)/E(t0 + tau), E(t) ~ sqrt(t/(4 + 0.85 t)); kh = 1 - 0.7^3.
  const double einf_attendu = es * std::sqrt(607 / (4 + 0.85 * 607)) /
                              std::sqrt((7 + tau) / (0.85 * (7 + tau) + 4)) * (1 - 0.343);
  for (auto [t1, t2] : {std::pair{7.0, 107.0}, std::pair{107.0, 1007.0}}) {
    double einf = 0;
    int ier = 0;
    const double res = calculer(38, t1, t2 - t1, 30, einf, ier, {.RH = 70, .h0 = 150}, 1);
    EXPECT_NEAR(einf, einf_attendu, 1e-7 * einf_attendu);
    const double S = std::tanh(std::sqrt((t2 - 7) / tau)) - std::tanh(std::sqrt((t1 - 7) / tau));
    EXPECT_NEAR(res, einf_attendu * S, 1e-7 * einf_attendu);
  }
}

TEST_F(Retrait, BadMaterialStopsTheCaseWithMessage1037) {
  struct Cas {
    std::int32_t loi;
    Expo e;
    double fck;
    int statut;
    const char* texte;
  } cas[] = {
      {1, {.rm = -1}, 35, FB1_EXPOSITION, "hygrometrie, rayon moyen ou type ciment"},
      {1, {.ros = -0.1}, 35, FB1_ARMATURES, "ratio armature ros negatif"},
      {22, {.h0 = 0}, 30, FB1_EXPOSITION, "hygrometrie, rayon moyen ou type ciment"},
      {26, {}, 0, FB1_RESISTANCE, "fc28 ou fck non definis ou negatifs"},
      {13, {}, -5, FB1_RESISTANCE, "fc28 ou fck non definis ou negatifs"},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.loi);
    double einf = 0;
    int ier = 0;
    EXPECT_EQ(calculer(c.loi, 0, 10, c.fck, einf, ier, c.e), 0.0);
    EXPECT_EQ(ier, c.statut);
    EXPECT_NE(sortie.find(c.texte), std::string::npos) << sortie;
  }
  // AFREM with a negative mean radius: status 3 without a message.
  double einf = 0;
  int ier = 0;
  calculer(13, 0, 10, 50, einf, ier, {.rm = -1});
  EXPECT_EQ(ier, FB1_EXPOSITION);
  EXPECT_EQ(sortie, "");
  // A law without a program.
  calculer(7, 0, 10, 50, einf, ier);
  EXPECT_EQ(ier, FB1_NON_PROGRAMMEE);
  EXPECT_NE(sortie.find(" loi de retrait non programmee"), std::string::npos);
}

TEST_F(Retrait, HeatTreatedEnConcreteDriesAfterThePlateauWithoutAutogenous) {
  r.TRAITEMENT_THERMIQUE = true;
  r.TAB_TPI_THETAI = std::vector<double>{2, 60};  // plateau of 2 days
  double einf = 0;
  int ier = 0;
  EXPECT_EQ(calculer(22, 0, 2, 30, einf, ier), 0.0);
  EXPECT_EQ(calculer(34, 0.5, 1.5, 30, einf, ier), 0.0);
  EXPECT_GT(calculer(22, 0, 3, 30, einf, ier), 0.0);
}

TEST_F(Retrait, AfremStrengthReducedAboveFortyDegrees) {
  // theta 40: fc unchanged; theta 50: fc (1 - 0.035 2.5).
  r.TRAITEMENT_THERMIQUE = true;
  r.TAB_TPI_THETAI = std::vector<double>{1, 40};
  EXPECT_DOUBLE_EQ(FB1_FC_ETUVE(r, 60), 60);
  r.TAB_TPI_THETAI = std::vector<double>{1, 50};
  EXPECT_NEAR(FB1_FC_ETUVE(r, 60), 60 * (1 - 0.035 * 2.5), 1e-6);
}

}  // namespace
