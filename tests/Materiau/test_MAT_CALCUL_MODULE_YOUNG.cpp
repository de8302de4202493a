// Young's modulus by age: every law at 28 and 7 days, at the boundaries of
// its validity and in its unit variants, against values worked out by hand
// from the law's formula (written beside each case; evaluated once in double
// precision, the single-precision constants as their float values); the age
// checks and the statuses; the constants of a stored material.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "../BD/BaseTest.hpp"
#include "Edition/QORERR_MOD.hpp"
#include "Materiau/MAT_CALCUL_MODULE_YOUNG_MOD.hpp"
#include "Materiau/MAT_MATERIAU_MOD.hpp"

namespace {

using namespace MAT_CALCUL_MODULE_YOUNG_MOD;
using MAT_MATERIAU_MOD::AGE_NON_DEFINI;
using MAT_MATERIAU_MOD::MAT_MATERIAU_STR;

struct Cas {
  const char* id;
  std::int32_t loi;
  double fc, t;
  std::int32_t ciment;
  double rho;
  double attendu;
};

// E of a case, reference age undefined, no heat treatment, C = 1.
double MODULE(const Cas& c, const MAT_MATERIAU_STR& r, int& ier) {
  double E = -1;
  MAT_CALCUL_MODULE_YOUNG(c.t, c.loi, 0.0, c.fc, 0.0, c.ciment, c.rho, r, AGE_NON_DEFINI, E, ier);
  return E;
}

void VERIFIER(const Cas* debut, const Cas* fin, const MAT_MATERIAU_STR& r = {}) {
  for (const Cas* c = debut; c != fin; ++c) {
    SCOPED_TRACE(c->id);
    int ier = -1;
    const double E = MODULE(*c, r, ier);
    EXPECT_EQ(ier, MOD_OK);
    EXPECT_NEAR(E, c->attendu, 1e-12 * c->attendu);
  }
}

// Single-precision constants of the laws, as promoted to double.
TEST(MAT_CALCUL_MODULE_YOUNG, UnitFactorsAreThoseOfTheTwoTonnePerSquareMetreForms) {
  EXPECT_DOUBLE_EQ(F_TM2_BPEL, 1000.0 / 9.81);
  EXPECT_EQ(F_TM2, 1000.0 / double(9.81f));
  EXPECT_NE(F_TM2, F_TM2_BPEL);
}

TEST(MAT_CALCUL_MODULE_YOUNG, FrenchLawsAt28And7DaysAndTheirBoundaries) {
  const Cas cas[] = {
      // BPEL 91: E = F 11000 fcj^0.333333, fcj = fc t / (4.76 + 0.83 t) when fc <= 40
      {"BPEL 28 j", 1, 35, 28, 0, 0, 35981.68676957578},        // 11000 35^0.333333
      {"BPEL 7 j", 1, 35, 7, 0, 0, 31363.360920194616},         // fcj = 35 7 / 10.57
      {"BPEL 29 j", 1, 35, 29, 0, 0, 35981.68676957578},        // fcj = fc beyond 28 days
      {"BPEL t/m2", 2, 35, 28, 0, 0, 3667857.9785500285},       // x 1000/9.81
      {"BPEL kN/m2", 3, 35, 28, 0, 0, 35981686.76957578},       // x 1000
      {"BPEL fc 40", 1, 40, 7, 0, 0, 32790.89159782772},        // 4.76 + 0.83 t up to fc = 40
      {"BPEL fc > 40", 1, 40.0001, 7, 0, 0, 35907.06574975957}, // 1.40 + 0.95 t above
      {"BPEL age non defini", 1, 35, AGE_NON_DEFINI, 0, 0, 35981.68676957578},
      // BPEL 91 lightweight concrete, rho = 1.8 t/m3: E = F 1650 sqrt(fcj rho^3)
      {"leger 28 j", 5, 35, 28, 0, 1.8, 23567.23677702989},     // fcj = (0.519 + 0.332 log10 28) fc
      {"leger 7 j", 5, 35, 7, 0, 1.8, 21079.274619851116},      // fcj = (0.519 + 0.332 log10 7) fc
      {"leger 6.999 j", 5, 35, 6.999, 0, 1.8, 21080.98984680762},  // fcj = 0.68 log10(2t + 1) fc
      {"leger 29 j", 5, 35, 29, 0, 1.8, 23573.644181585503},    // fcj = fc beyond 28 days
      {"leger t/m2", 6, 35, 28, 0, 1.8, 2402368.579913957},     // x 1000/9.81f
      // AFREM/BHP: E = F 11000 fcj^0.333333f, fcj = fc t / (1.40 + 0.95 t)
      {"AFREM 28 j", 13, 35, 28, 0, 0, 35981.68493248334},
      {"AFREM 7 j", 13, 35, 7, 0, 0, 34343.84410158869},
      {"AFREM silice 7 j", 17, 35, 7, 0, 0, 34343.84410158869},
      {"AFREM kN/m2", 15, 35, 28, 0, 0, 35981684.93248334},
  };
  VERIFIER(std::begin(cas), std::end(cas));
}

TEST(MAT_CALCUL_MODULE_YOUNG, EuropeanLawsAt28And7DaysByCementClass) {
  const Cas cas[] = {
      // CEB90: E = F 21500 (fcm/10)^0.333333f g, g = sqrt(exp(s (1 - sqrt(28/t)))), fcm = 43
      {"CEB90 28 j", 9, 35, 28, 0, 0, 34961.848900148994},
      {"CEB90 7 j N", 9, 35, 7, 0, 0, 30853.723363012134},      // s = 0.25: g = sqrt(exp(-0.25))
      {"CEB90 7 j SL", 9, 35, 7, 1, 0, 28912.02035645753},      // s = 0.38f
      {"CEB90 7 j RS", 9, 35, 7, 3, 0, 31634.78904143466},      // s = 0.2f
      {"CEB90 kN/m2", 11, 35, 28, 0, 0, 34961848.900148994},
      // EC2: E = F r^0.3f 22000 (fcm/10)^0.3f, r = exp(s (1 - sqrt(28/t)))
      {"EC2 28 j", 22, 35, 28, 0, 0, 34077.14679172432},
      {"EC2 7 j N", 22, 35, 7, 0, 0, 31614.850874464584},       // s = 0.25: r = exp(-0.25)
      {"EC2 7 j S", 22, 35, 7, 1, 0, 30405.605244448318},       // s = 0.38f
      {"EC2 7 j R", 22, 35, 7, 2, 0, 32092.648148982335},       // s = 0.2f
      {"EC2 7 j classe 3", 22, 35, 7, 3, 0, 31614.850874464584},  // class 3 takes s = 0.25
      {"EC2 t/m2", 23, 35, 28, 0, 0, 3473715.1207029},
      {"EC2 BHP1 7 j", 26, 35, 7, 0, 0, 31614.850874464584},
      {"EC2 BHP2 7 j", 30, 35, 7, 0, 0, 31614.850874464584},
      // fib 2010: E = F sqrt(r) 21500 cbrt(fcm/10), exact s
      {"fib 28 j", 34, 35, 28, 0, 0, 34961.86663110212},
      {"fib 7 j N", 34, 35, 7, 0, 0, 30853.73901052335},
      {"fib 7 j S", 34, 35, 7, 1, 0, 28912.03495029955},        // s = 0.38 exactly
      {"fib fcm 61", 34, 53, 7, 1, 0, 35545.58150242309},       // s = 0.2 above fcm = 60
      // EN 1992-1-2 in fire: E = F 1.5 fc / 0.0025f
      {"feu", 47, 35, 7, 0, 0, 21000.00046938659},
      {"feu kN/m2", 49, 35, 28, 0, 0, 21000000.46938659},
  };
  VERIFIER(std::begin(cas), std::end(cas));
}

TEST(MAT_CALCUL_MODULE_YOUNG, AciB3IsTheInverseOfTheCompliance) {
  // w = 180, c = 400 kg/m3, fc = 35: E28 = 4734 sqrt(43.3), q1 = 0.6/E28,
  // q2 = 0.0001854 sqrt(400) 43.3^-0.9, q3 = 0.29 0.45^4 q2,
  // E = 1 / (q1 + q2 0.4891671676563545 k + q3 0.4891671703111018)
  MAT_MATERIAU_STR r;
  r.B3_EAU = 180;
  r.B3_CIMENT = 400;
  const Cas cas[] = {
      {"B3 28 j", 38, 35, 28, 1, 0, 31719.43708908739},         // k = 1/sqrt(28)
      {"B3 7 j", 38, 35, 7, 1, 0, 23220.337726776248},          // k = 1/sqrt(7)
      {"B3 0.04 j", 38, 35, 0.04, 1, 0, 3074.1996947923344},    // k = 5
      {"B3 0.005 j", 38, 35, 0.005, 1, 0, 1585.819730513447},   // k = 10 below 0.01 day
      {"B3 kN/m2", 40, 35, 28, 1, 0, 31719437.08908739},
  };
  VERIFIER(std::begin(cas), std::end(cas), r);
}

TEST(MAT_CALCUL_MODULE_YOUNG, GivenModuliAndUserLaws) {
  MAT_MATERIAU_STR r;
  r.COEF_MODULE_YOUNG = 2;  // not applied to a given modulus nor to the user laws
  for (std::int32_t loi : {0, 101, 102, 103}) {
    double E = 0;
    int ier = -1;
    MAT_CALCUL_MODULE_YOUNG(3, loi, 30000, 35, 0, 0, 0, r, AGE_NON_DEFINI, E, ier);
    EXPECT_EQ(E, 30000) << loi;
    EXPECT_EQ(ier, MOD_OK);
  }
  double E = 0;
  int ier = -1;
  MAT_CALCUL_MODULE_YOUNG(10, -1, 0, 35, 0, 0, 0, r, AGE_NON_DEFINI, E, ier);
  EXPECT_DOUBLE_EQ(E, 1000000.0 * 10 / 318);  // 1e6 t / (30 t + 18)
  MAT_CALCUL_MODULE_YOUNG(AGE_NON_DEFINI, -2, 0, 35, 0, 0, 0, r, AGE_NON_DEFINI, E, ier);
  EXPECT_EQ(E, 33333.333333333336);
  // The multiplier scales a law.
  MAT_CALCUL_MODULE_YOUNG(28, 1, 0, 35, 0, 0, 0, r, AGE_NON_DEFINI, E, ier);
  EXPECT_NEAR(E, 2 * 35981.68676957578, 1e-8);
}

TEST(MAT_CALCUL_MODULE_YOUNG, HeatTreatmentVariants) {
  // fc 35, fcp 25, cure ending at th = 10 days.
  MAT_MATERIAU_STR r;
  r.TRAITEMENT_THERMIQUE = true;
  r.TPA = 10;
  auto E = [&](std::int32_t loi, double t) {
    double e = 0;
    int ier = -1;
    MAT_CALCUL_MODULE_YOUNG(t, loi, 0, 35, 25, 0, 0, r, AGE_NON_DEFINI, e, ier);
    EXPECT_EQ(ier, MOD_OK);
    return e;
  };
  // BPEL 91: at t = th the strength is fcp exactly: 11000 25^0.333333.
  EXPECT_NEAR(E(1, 10), 32164.160609510007, 1e-8);
  // t < th: u = 28 t / th = 14, fcj = 25 u / (4.76 + 0.83 u).
  EXPECT_NEAR(E(1, 5), 30524.15317286273, 1e-8);
  // t >= th: fcj = fcp + (fc - fcp) ln(t + 1 - th) / ln(29 - th).
  EXPECT_NEAR(E(1, 20), 35334.01509579293, 1e-8);
  // EC2: r = (fcp + (fc - fcp) ln(11)/ln(19)) / 43 at t = 20; exp(0.25 (1 - sqrt(10/5))) at t = 5.
  EXPECT_NEAR(E(22, 20), 31516.894483385717, 1e-8);
  EXPECT_NEAR(E(22, 5), 33034.7804389516, 1e-8);
  // A cure of 28 days: r = 1 from 28 days on.
  r.TPA = 28;
  EXPECT_NEAR(E(22, 28), 34077.14679172432, 1e-8);
  // AFREM/BHP: a history reaching 60 degrees C (Delta-theta 40) lowers fc to
  // 35 (1 - 0.0035 (40 + 20)/20) = 34.6325 at every age.
  r.TPA = 10;
  r.TAB_TPI_THETAI = std::vector<double>{0, 20, 10, 60};
  EXPECT_NEAR(E(13, 28), 35855.30580184199, 1e-8);
  EXPECT_NEAR(E(13, 5), 31645.292166501622, 1e-8);  // u = 14: 25 u / (1.40 + 0.95 u)
  // CEB90 has no heat variant.
  EXPECT_NEAR(E(9, 28), 34961.848900148994, 1e-8);
}

// The age checks and the statuses.
class AgesYoung : public ::testing::Test {
 protected:
  void SetUp() override {
    QORERR_MOD::QORERR_FIXER_MODE(QORERR_MOD::MODE_NORMAL);
    QORERR_MOD::QORERR_RAZ_COMPTEURS();
  }
  // E and status of BPEL fc 35 (or `loi`), with the messages printed.
  double calculer(double t, double t_ref, int& ier, std::string& messages, std::int32_t loi = 1,
                  double E_entree = -7, const MAT_MATERIAU_STR& r = {}) {
    double E = E_entree;
    ::testing::internal::CaptureStdout();
    MAT_CALCUL_MODULE_YOUNG(t, loi, 0, 35, 0, 0, 0, r, t_ref, E, ier);
    messages = ::testing::internal::GetCapturedStdout();
    return E;
  }
};

TEST_F(AgesYoung, ZeroAgeGivesTheInstantaneousModulusWithAWarning) {
  int ier = -1;
  std::string m;
  EXPECT_NEAR(calculer(0, 0, ier, m), 35981.68676957578, 1e-8);
  EXPECT_EQ(ier, MOD_OK);
  EXPECT_NE(m.find("attention : age nul de la barre : module instantane applique"), std::string::npos);
  // With an undefined reference age: no message.
  EXPECT_NEAR(calculer(0, AGE_NON_DEFINI, ier, m), 35981.68676957578, 1e-8);
  EXPECT_EQ(m.find("attention"), std::string::npos);
  // A given modulus prints nothing either.
  double E = 0;
  ::testing::internal::CaptureStdout();
  MAT_CALCUL_MODULE_YOUNG(0, 0, 30000, 0, 0, 0, 0, MAT_MATERIAU_STR{}, 0, E, ier);
  EXPECT_EQ(::testing::internal::GetCapturedStdout().find("attention"), std::string::npos);
  // Under heat treatment the age used is 0.0001 day, silently: u = 28 0.0001 / 10.
  MAT_MATERIAU_STR r;
  r.TRAITEMENT_THERMIQUE = true;
  r.TPA = 10;
  ::testing::internal::CaptureStdout();
  MAT_CALCUL_MODULE_YOUNG(0, 1, 0, 35, 25, 0, 0, r, 0, E, ier);
  EXPECT_EQ(::testing::internal::GetCapturedStdout(), "");
  const double u = 28 * 0.0001 / 10;
  EXPECT_NEAR(E, 11000 * std::pow(25 * u / (4.76 + 0.83 * u), 0.333333), 1e-9);
}

TEST_F(AgesYoung, NegativeAges) {
  int ier = -1;
  std::string m;
  // Reference age positive: E unchanged, status 1, an error that says what failed.
  EXPECT_EQ(calculer(-5, 3, ier, m), -7);
  EXPECT_EQ(ier, MOD_AGE_NEGATIF);
  EXPECT_NE(m.find("erreur : age negatif du beton : module d'Young non calcule"), std::string::npos);
  // Reference age negative: E = 1e-7f and the warning.
  EXPECT_EQ(calculer(-5, -2, ier, m), 1.0000000116860974e-07);
  EXPECT_EQ(ier, MOD_AGE_NEGATIF);
  EXPECT_NE(m.find("attention : age negatif"), std::string::npos);
  // Reference age negative and a positive age: the law applies.
  EXPECT_NEAR(calculer(7, -2, ier, m), 31363.360920194616, 1e-8);
  EXPECT_EQ(ier, MOD_OK);
}

TEST_F(AgesYoung, StatusesOfLawsThatCannotGiveAModulus) {
  int ier = -1;
  std::string m;
  // A code without a law leaves E and gives 3; with E <= 0 on entry it gives 2.
  EXPECT_EQ(calculer(28, AGE_NON_DEFINI, ier, m, 4, 12345), 12345);
  EXPECT_EQ(ier, MOD_SANS_LOI);
  calculer(28, AGE_NON_DEFINI, ier, m, 4, 0);
  EXPECT_EQ(ier, MOD_NUL);
  // A given modulus of 0.
  double E = 0;
  MAT_CALCUL_MODULE_YOUNG(28, 0, 0, 0, 0, 0, 0, MAT_MATERIAU_STR{}, AGE_NON_DEFINI, E, ier);
  EXPECT_EQ(ier, MOD_NUL);
  // Lightweight concrete without dry unit weight, ACI B3 without cement.
  EXPECT_EQ(calculer(28, AGE_NON_DEFINI, ier, m, 5, 12345), 12345);
  EXPECT_EQ(ier, MOD_PARAMETRES);
  EXPECT_EQ(calculer(28, AGE_NON_DEFINI, ier, m, 38, 12345), 12345);
  EXPECT_EQ(ier, MOD_PARAMETRES);
  EXPECT_EQ(m, "");
}

// The constants of a stored material, with the statuses mapped for the callers.
class ConstantesMateriau : public qor_test_bd::BaseTest {};

TEST_F(ConstantesMateriau, ReadsTheMaterialAndMapsTheLawStatuses) {
  using namespace MAT_MATERIAU_MOD;
  MAT_MATERIAU_STR r;
  MAT_MATERIAU_FIXER_PARAM(r, {.LOI_YOUNG = 22, .FC28 = 35, .POIDS_VOLUMIQUE = 2.5, .POISSON = 0.2,
                               .DILATATION = 1e-5});
  int ier = -1;
  MAT_MATERIAU_ECRIRE_EN_BD(r, 3, ier);
  ASSERT_EQ(ier, 0);
  MAT_MATERIAU_VIDER(r);
  MAT_MATERIAU_FIXER_PARAM(r, {.LOI_YOUNG = 4, .MODULE_YOUNG = 50});
  MAT_MATERIAU_ECRIRE_EN_BD(r, 4, ier);
  MAT_MATERIAU_VIDER(r);
  MAT_MATERIAU_FIXER_PARAM(r, {.LOI_YOUNG = 0, .MODULE_YOUNG = 210000});
  MAT_MATERIAU_ECRIRE_EN_BD(r, 5, ier);

  double E, nu, ro, alpha;
  MAT_MAJ_CONSTANTES_MATERIAU(3, 7, AGE_NON_DEFINI, E, nu, ro, alpha, ier);
  EXPECT_EQ(ier, 0);
  EXPECT_NEAR(E, 31614.850874464584, 1e-8);
  EXPECT_EQ(nu, 0.2);
  EXPECT_EQ(ro, 2.5);
  EXPECT_EQ(alpha, 1e-5);
  // A code without a law: E set to 0 first, so the law gives 2, returned as 4.
  MAT_MAJ_CONSTANTES_MATERIAU(4, 7, AGE_NON_DEFINI, E, nu, ro, alpha, ier);
  EXPECT_EQ(ier, 4);
  // A negative age gives 5.
  ::testing::internal::CaptureStdout();
  MAT_MAJ_CONSTANTES_MATERIAU(3, -5, 3, E, nu, ro, alpha, ier);
  ::testing::internal::GetCapturedStdout();
  EXPECT_EQ(ier, 5);
  // Code 0: the given modulus, whatever the age.
  MAT_MAJ_CONSTANTES_MATERIAU(5, -5, 3, E, nu, ro, alpha, ier);
  EXPECT_EQ(ier, 0);
  EXPECT_EQ(E, 210000);
  // A number never stored.
  MAT_MAJ_CONSTANTES_MATERIAU(9, 7, AGE_NON_DEFINI, E, nu, ro, alpha, ier);
  EXPECT_EQ(ier, 2);
  EXPECT_EQ(E, 0);
}

// Bars of one material read it once; a material written again between two
// reads is read again, so no bar takes a stale modulus.
TEST_F(ConstantesMateriau, ReadsAMaterialAgainOnceItIsWrittenAgain) {
  using namespace MAT_MATERIAU_MOD;
  auto ecrire = [](std::int32_t numero, double module) {
    MAT_MATERIAU_STR r;
    MAT_MATERIAU_FIXER_PARAM(r, {.LOI_YOUNG = 0, .MODULE_YOUNG = module});
    int ier = -1;
    MAT_MATERIAU_ECRIRE_EN_BD(r, numero, ier);
    ASSERT_EQ(ier, 0);
  };
  auto module = [](std::int32_t numero) {
    double E = -1, nu, ro, alpha;
    int ier = -1;
    MAT_MAJ_CONSTANTES_MATERIAU(numero, 7, AGE_NON_DEFINI, E, nu, ro, alpha, ier);
    return ier == 0 ? E : -double(ier);
  };
  ecrire(1, 30000);
  ecrire(2, 210000);
  EXPECT_EQ(module(1), 30000);
  EXPECT_EQ(module(1), 30000);
  EXPECT_EQ(module(2), 210000);
  EXPECT_EQ(module(1), 30000);
  ecrire(1, 35000);
  EXPECT_EQ(module(1), 35000);
  ecrire(2, 200000);  // another material changed: still read right
  EXPECT_EQ(module(2), 200000);
  EXPECT_EQ(module(1), 35000);
  EXPECT_EQ(module(3), -2);  // never stored, after a kept one
}

}  // namespace
