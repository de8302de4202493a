// Load cases run by the executor, checked against beam theory worked by hand
// (formula beside each check). Euler-Bernoulli beams (no shear area given);
// rigid supports are stiff springs, hence the relative tolerances.
//
// Section forces are given as the action of the part of the bar on the
// origin side on the part on the end side: a sagging moment is negative, a
// compressed bar has N positive.
#include <gtest/gtest.h>

#include <cmath>

#include "ESSAI_CHGPHAS.hpp"

namespace {

using namespace essai_chgphas;
using std::to_string;

constexpr double E = 2.1e8, A = 0.05, I = 4e-4, H = 0.6;  // kN/m2, m2, m4, m (section depth)
constexpr double ALPHA = 1.2e-5, GAMMA = 78.5;             // 1/degree, kN/m3

class Chargements : public Chgphas {
 protected:
  // A straight beam along X through the nodes at `xs`, a bar between each
  // pair, the section (A, I, fibres at +/- H/2), supports "n <dirs>" by node.
  void poutre(const std::vector<double>& xs, const std::vector<std::string>& appuis, const std::string& type = "<8>",
              double dy = 0.0) {
    const int n = int(xs.size());
    std::string t = "<5> " + to_string(n) + " " + to_string(n - 1) + " " + to_string(appuis.size()) + "\n<7> " + type +
                    "\n<98> 40\n<6>\n";
    for (int i = 0; i < n; ++i)
      t += to_string(i + 1) + " " + to_string(xs[std::size_t(i)]) + " " + to_string(dy * xs[std::size_t(i)]) + "\n";
    t += "<20>\n";
    for (int b = 1; b < n; ++b) t += to_string(b) + " " + to_string(b) + " " + to_string(b + 1) + "\n";
    t += "<44>\n<11> <36> " + to_string(A) + " <41> " + to_string(I) + " <56> " + to_string(H / 2) + " <58> " +
         to_string(H / 2) + "\n<23>\n";
    for (std::size_t k = 0; k < appuis.size(); ++k) t += to_string(k + 1) + " <6> " + appuis[k] + "\n";
    ASSERT_EQ(executer(t), "");
    materiaux.constantes(n - 1, E, 0.3, GAMMA, ALPHA);
  }
  // Defines load case `n` from its lines and runs it as the first of a run.
  void cas(int n, const std::string& lignes, int attendu = 0) {
    const auto sortie = executer("<90> " + to_string(n) + "\n" + lignes);
    preparer_calcul();
    int etat = 0;
    std::string s;
    ASSERT_EQ(executer_cas(n, false, etat, &s), attendu) << sortie << s;
    if (attendu == 0) {
      EXPECT_EQ(etat, 15);
    }
  }
  // Study point at the end of bar b (2 per bar, in bar order); it stands at
  // the relative abscissa 0.999999, hence the 1e-5 on the values read there.
  static int fin_barre(int b) { return 2 * b; }
};

constexpr double L = 10.0;

// Relative closeness.
void PROCHE(double v, double attendu, double rel = 1e-6) {
  SCOPED_TRACE("");
  EXPECT_NEAR(v, attendu, rel * std::max(1.0, std::fabs(attendu))) << "attendu " << attendu;
}

TEST_F(Chargements, SimpleBeamUnderUniformLoad) {
  poutre({0, L / 2, L}, {"1 <24> <25>", "3 <25>"});
  const double q = 12.0;
  cas(1, "<20> <11> <91> <78> " + to_string(-q) + "\n");
  PROCHE(reaction(1)[1], q * L / 2);                                     // R = qL/2
  PROCHE(reaction(2)[1], q * L / 2);
  PROCHE(deplacement(2)[1], -5 * q * std::pow(L, 4) / (384 * E * I));   // 5qL^4/384EI down
  PROCHE(efforts(fin_barre(1))[2], -q * L * L / 8, 1e-5);                     // M = qL^2/8 sagging
}

TEST_F(Chargements, SimpleBeamUnderNodeAndConcentratedLoads) {
  poutre({0, L / 2, L}, {"1 <24> <25>", "3 <25>"});
  const double P = 40.0;
  cas(1, "<6> 2 <78> " + to_string(-P) + "\n");
  PROCHE(reaction(1)[1], P / 2);                                     // R = P/2
  PROCHE(efforts(fin_barre(1))[2], -P * L / 4, 1e-5);                     // M = PL/4
  PROCHE(deplacement(2)[1], -P * std::pow(L, 3) / (48 * E * I));     // PL^3/48EI
  // P at a = L/4 (middle of bar 1, relative abscissa 0.5): R1 = P(L-a)/L, R3 = Pa/L
  cas(2, "<20> 1 <74> <54> <75> 0.5 <78> " + to_string(-P) + "\n");
  PROCHE(reaction(1)[1], 0.75 * P);
  PROCHE(reaction(2)[1], 0.25 * P);
  // the same point by its absolute abscissa 2.5 m
  cas(3, "<20> 1 <74> <54> 2.5 <78> " + to_string(-P) + "\n");
  PROCHE(reaction(1)[1], 0.75 * P);
  // in the bar's local axes (the bar along X: local y is global Y)
  cas(4, "<20> 1 <74> <54> 2.5 <78> " + to_string(-P) + " <76>\n");
  PROCHE(reaction(2)[1], 0.25 * P);
}

TEST_F(Chargements, TrapezoidalLoadOnOneBar) {
  poutre({0, L / 2, L}, {"1 <24> <25>", "3 <25>"});
  // q from 10 at x = 1 to 30 at x = 4 on bar 1 (absolute abscissae):
  // W = (10 + 30) / 2 * 3 = 60 at xc = 1 + 3 (10 + 2 30) / (3 (10 + 30)) = 2.75
  cas(1, "<20> 1 <45> <54> 1 4 <78> -10 -30\n");
  const double W = 60.0, xc = 2.75;
  PROCHE(reaction(2)[1], W * xc / L);  // R3 = W xc / L
  PROCHE(reaction(1)[1], W * (L - xc) / L);
}

TEST_F(Chargements, TwoSpanBeamUniformLoadAndSettlement) {
  poutre({0, L, 2 * L}, {"1 <24> <25>", "2 <25>", "3 <25>"});
  const double q = 8.0;
  cas(1, "<20> <11> <91> <78> " + to_string(-q) + "\n");
  PROCHE(reaction(1)[1], 3 * q * L / 8);   // 3qL/8
  PROCHE(reaction(2)[1], 10 * q * L / 8);  // 10qL/8
  PROCHE(reaction(3)[1], 3 * q * L / 8);
  PROCHE(efforts(fin_barre(1))[2], q * L * L / 8, 1e-5);  // hogging qL^2/8 over the middle support
  // settlement delta of the middle support: the middle reaction pulls down
  // by 6 EI delta / L^3, the end ones push up by 3 EI delta / L^3 each
  const double delta = 0.01;
  cas(2, "<23> 2 <25> " + to_string(-delta) + "\n");
  const double k = E * I * delta / std::pow(L, 3);
  PROCHE(reaction(2)[1], -6 * k, 1e-5);
  PROCHE(reaction(1)[1], 3 * k, 1e-5);
  PROCHE(deplacement(2)[1], -delta, 1e-5);
}

TEST_F(Chargements, UniformTemperatureAndGradient) {
  // both ends pinned: the axial force E A alpha dT (compression)
  poutre({0, L / 2, L}, {"1 <24> <25>", "3 <24> <25>"});
  const double dT = 30.0;
  cas(1, "<67> <11> <91> " + to_string(dT) + "\n");
  PROCHE(std::fabs(reaction(1)[0]), E * A * ALPHA * dT, 1e-5);
  PROCHE(reaction(1)[0], -reaction(2)[0], 1e-9);
  PROCHE(reaction(1)[1], 0.0);
}

TEST_F(Chargements, GradientGivesCamberOnSimpleBeamAndMomentWhenFixed) {
  poutre({0, L / 2, L}, {"1 <24> <25>", "3 <25>"});
  const double dT = 20.0;
  // simply supported: no reaction, camber alpha dT L^2 / (8 h) at mid-span
  cas(1, "<67> <11> <92> " + to_string(dT) + "\n");
  PROCHE(reaction(1)[1], 0.0);
  PROCHE(std::fabs(deplacement(2)[1]), ALPHA * dT * L * L / (8 * H), 1e-6);
  const double fleche = deplacement(2)[1];
  // fixed at both ends: no reaction, a constant moment E I alpha dT / h
  MDL_MODELE_MOD::MDL_MODELE_REINITIALISER();
  poutre({0, L / 2, L}, {"1 <24> <25> <29>", "3 <24> <25> <29>"});
  cas(2, "<67> <11> <92> " + to_string(dT) + "\n");
  PROCHE(reaction(1)[1], 0.0, 1e-5);
  PROCHE(std::fabs(reaction(1)[2]), E * I * ALPHA * dT / H, 1e-5);
  PROCHE(std::fabs(efforts(fin_barre(1))[2]), E * I * ALPHA * dT / H, 1e-5);
  PROCHE(deplacement(2)[1], 0.0);
  EXPECT_NE(fleche, 0.0);
}

TEST_F(Chargements, SelfWeightAndTheWeightOfTheBarsList) {
  poutre({0, L / 2, L}, {"1 <24> <25>", "3 <25>"});
  cas(1, "<71> <11>\n");
  PROCHE(reaction(1)[1], GAMMA * A * L / 2);  // gamma A L / 2 each
  PROCHE(reaction(2)[1], GAMMA * A * L / 2);
}

TEST_F(Chargements, ProjectedTrapezoidalLoadOnAnInclinedBar) {
  // one bar from (0, 0) to (8, 6): length 10, pin at the foot, roller (Y) at the top
  poutre({0, 8}, {"1 <24> <25>", "2 <25>"}, "<8>", 0.75);
  // q from 5 to 15 per metre of horizontal projection, relative abscissae 0..1:
  // W = (5 + 15) / 2 * 8 = 80 at xc = 8 (5 + 2 15) / (3 (5 + 15)) = 4.6667
  cas(1, "<20> 1 <45> <54> <75> 0 1 <78> -5 -15 <284>\n");
  const double W = 80.0, xc = 8.0 * 35.0 / 60.0;
  PROCHE(reaction(2)[1], W * xc / 8.0);
  PROCHE(reaction(1)[1], W - W * xc / 8.0);
  PROCHE(reaction(1)[0], 0.0);
  // per metre of bar (global axes): W = 10 10 = 100, same centroid
  cas(2, "<20> 1 <45> <54> <75> 0 1 <78> -5 -15\n");
  PROCHE(reaction(2)[1] + reaction(1)[1], 100.0);
}

TEST_F(Chargements, InclusionIsTheFactoredSumOfItsCases) {
  poutre({0, L, 2 * L}, {"1 <24> <25>", "2 <25>", "3 <25>"});
  executer("<90> 1\n<20> 1 <91> <78> -10\n");
  executer("<90> 2\n<6> 3 <77> 7\n<23> 2 <25> -0.002\n");
  executer("<90> 3\n<90> 1 1.5\n<90> 2 -2\n");
  preparer_calcul();
  std::vector<std::vector<double>> r(3);
  int etat = 0;
  ASSERT_EQ(executer_cas(1, false, etat), 0);
  for (int a = 1; a <= 3; ++a) r[std::size_t(a - 1)] = reaction(a);
  std::vector<std::vector<double>> r2(3);
  ASSERT_EQ(executer_cas(2, false, etat), 0);
  for (int a = 1; a <= 3; ++a) r2[std::size_t(a - 1)] = reaction(a);
  ASSERT_EQ(executer_cas(3, false, etat), 0);
  for (int a = 1; a <= 3; ++a)
    for (int k = 0; k < 3; ++k) {
      const double attendu = 1.5 * r[std::size_t(a - 1)][std::size_t(k)] - 2 * r2[std::size_t(a - 1)][std::size_t(k)];
      PROCHE(reaction(a)[std::size_t(k)], attendu, 1e-8);
    }
}

TEST_F(Chargements, LaterLoadCasesReuseTheStiffnessAndDoNotDependOnTheFirst) {
  poutre({0, L / 2, L}, {"1 <24> <25>", "3 <25>"});
  executer("<90> 1\n<6> 2 <78> -100\n");
  executer("<90> 2\n<6> 2 <78> -10\n");
  preparer_calcul();
  int etat = 0;
  ASSERT_EQ(executer_cas(1, false, etat), 0);
  EXPECT_EQ(etat, 15);
  std::string s;
  ASSERT_EQ(executer_cas(2, false, etat, &s), 0);
  EXPECT_EQ(compter(s, "construction de la matrice"), 0) << s;  // state 15: the stiffness is kept
  PROCHE(reaction(1)[1], 5.0);
}

TEST_F(Chargements, WordsOfSubsystemsNotInThisVersionStopTheCase) {
  poutre({0, L / 2, L}, {"1 <24> <25>", "3 <25>"});
  executer("<90> 1\n<6> 2 <78> -100\n<225> 1 <240>\n");
  preparer_calcul();
  int etat = 0;
  std::string s;
  EXPECT_EQ(executer_cas(1, false, etat, &s), CHGPHAS_EXECUTE_MOD::EXE_CABLES);
  EXPECT_EQ(compter(s, "effet des cables non disponible dans cette version"), 1) << s;
  // a load case that is not stored
  EXPECT_EQ(executer_cas(9, false, etat), CHGPHAS_EXECUTE_MOD::EXE_BD);
}

TEST_F(Chargements, BarsWithoutMaterialAreRefused) {
  poutre({0, L / 2, L}, {"1 <24> <25>", "3 <25>"});
  materiaux.barres.erase(2);
  executer("<90> 1\n<6> 2 <78> -100\n");
  preparer_calcul();
  int etat = 0;
  std::string s;
  EXPECT_NE(executer_cas(1, false, etat, &s), 0);
  EXPECT_EQ(compter(s, "erreur : materiaux de la barre :         2 non definis"), 1) << s;
  EXPECT_FALSE(PRS_MOD::PRS_EST_ACTIF_BAR(2));
}

}  // namespace

namespace {

// A load case whose results cannot be stored (the base full) ends after the
// writer's message (the status says it was given): the run does not go on
// as though they were stored.
TEST_F(Chargements, ResultsThatCannotBeStoredFailTheCase) {
  poutre({0, L / 2, L}, {"1 <24> <25>", "3 <25>"});
  executer("<90> 1\n<20> <11> <91> <78> -12\n");
  preparer_calcul();
  qor_test_resu::remplir_sauf_une_cle();
  int etat = 0;
  std::string s;
  EXPECT_EQ(executer_cas(1, false, etat, &s), CHGPHAS_EXECUTE_MOD::EXE_DEJA_SIGNALE) << s;
  EXPECT_NE(s.find(" erreur"), std::string::npos) << s;
  EXPECT_FALSE(qor_test_resu::stocke("-r", 1));
}

}  // namespace
