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
  void poutre(const std::vector<double>& xs, const std::vector<std::string>& appuis, const std::string& type = "PLAN",
              double dy = 0.0) {
    const int n = int(xs.size());
    std::string t = "STRUCTURE " + to_string(n) + " " + to_string(n - 1) + " " + to_string(appuis.size()) + "\nOPTIONS " + type +
                    "\nNBPTE 40\nNOEUD\n";
    for (int i = 0; i < n; ++i)
      t += to_string(i + 1) + " " + to_string(xs[std::size_t(i)]) + " " + to_string(dy * xs[std::size_t(i)]) + "\n";
    t += "BARRE\n";
    for (int b = 1; b < n; ++b) t += to_string(b) + " " + to_string(b) + " " + to_string(b + 1) + "\n";
    t += "CARAC\nTOUT SX " + to_string(A) + " IZ " + to_string(I) + " VY " + to_string(H / 2) + " WY " +
         to_string(H / 2) + "\nAPPUI\n";
    for (std::size_t k = 0; k < appuis.size(); ++k) t += to_string(k + 1) + " NOEUD " + appuis[k] + "\n";
    ASSERT_EQ(executer(t), "");
    materiaux.constantes(n - 1, E, 0.3, GAMMA, ALPHA);
  }
  // Defines load case `n` from its lines and runs it as the first of a run.
  void cas(int n, const std::string& lignes, int attendu = 0) {
    const auto sortie = executer("CHARG " + to_string(n) + "\n" + lignes);
    preparer_calcul();
    int etat = 0;
    std::string s;
    ASSERT_EQ(executer_cas(n, false, etat, &s), attendu) << sortie << s;
    if (attendu == 0) {
      EXPECT_EQ(etat, 15);
    }
  }
  // Study point at the end of bar b (2 per bar, in bar order); it is stored
  // at the relative abscissa 0.999999, its values are those of the bar's end.
  static int fin_barre(int b) { return 2 * b; }
};

constexpr double L = 10.0;

// Relative closeness.
void PROCHE(double v, double attendu, double rel = 1e-6) {
  SCOPED_TRACE("");
  EXPECT_NEAR(v, attendu, rel * std::max(1.0, std::fabs(attendu))) << "attendu " << attendu;
}

TEST_F(Chargements, SimpleBeamUnderUniformLoad) {
  poutre({0, L / 2, L}, {"1 DX DY", "3 DY"});
  const double q = 12.0;
  cas(1, "BARRE TOUT UNIFORME FY " + to_string(-q) + "\n");
  PROCHE(reaction(1)[1], q * L / 2);                                     // R = qL/2
  PROCHE(reaction(2)[1], q * L / 2);
  PROCHE(deplacement(2)[1], -5 * q * std::pow(L, 4) / (384 * E * I));   // 5qL^4/384EI down
  PROCHE(efforts(fin_barre(1))[2], -q * L * L / 8, 1e-5);                     // M = qL^2/8 sagging
}

TEST_F(Chargements, TheEndSectionGivesTheValuesAtTheEnd) {
  // One bar, pinned at both ends, under q: at the end section the moment is
  // that of the pin, 0, and the shear -qL/2, to round-off (a section at
  // 0.999999 L would give M = qL/2 x 1e-6 L, 4e-6 of qL^2/8). A propped
  // cantilever (clamped at the origin): M = -qL^2/8 at the clamp, 0 at the
  // prop, R = 3qL/8 there.
  const double q = 12.0;
  poutre({0, L}, {"1 DX DY", "2 DY"});
  cas(1, "BARRE TOUT UNIFORME FY " + to_string(-q) + "\n");
  const auto f = efforts(fin_barre(1));
  EXPECT_NEAR(f[2], 0.0, 1e-10 * q * L * L / 8);
  PROCHE(f[1], -q * L / 2, 1e-10);
  MDL_MODELE_MOD::MDL_MODELE_REINITIALISER();
  poutre({0, L}, {"1 DX DY RZ", "2 DY"});
  cas(2, "BARRE TOUT UNIFORME FY " + to_string(-q) + "\n");
  EXPECT_NEAR(efforts(fin_barre(1))[2], 0.0, 1e-10 * q * L * L / 8);
  PROCHE(std::fabs(efforts(fin_barre(1) - 1)[2]), q * L * L / 8, 1e-5);
  PROCHE(reaction(2)[1], 3 * q * L / 8, 1e-5);
}

TEST_F(Chargements, SimpleBeamUnderNodeAndConcentratedLoads) {
  poutre({0, L / 2, L}, {"1 DX DY", "3 DY"});
  const double P = 40.0;
  cas(1, "NOEUD 2 FY " + to_string(-P) + "\n");
  PROCHE(reaction(1)[1], P / 2);                                     // R = P/2
  PROCHE(efforts(fin_barre(1))[2], -P * L / 4, 1e-5);                     // M = PL/4
  PROCHE(deplacement(2)[1], -P * std::pow(L, 3) / (48 * E * I));     // PL^3/48EI
  // P at a = L/4 (middle of bar 1, relative abscissa 0.5): R1 = P(L-a)/L, R3 = Pa/L
  cas(2, "BARRE 1 CONCENTREE ABSCISSE RELATIF 0.5 FY " + to_string(-P) + "\n");
  PROCHE(reaction(1)[1], 0.75 * P);
  PROCHE(reaction(2)[1], 0.25 * P);
  // the same point by its absolute abscissa 2.5 m
  cas(3, "BARRE 1 CONCENTREE ABSCISSE 2.5 FY " + to_string(-P) + "\n");
  PROCHE(reaction(1)[1], 0.75 * P);
  // in the bar's local axes (the bar along X: local y is global Y)
  cas(4, "BARRE 1 CONCENTREE ABSCISSE 2.5 FY " + to_string(-P) + " LOCAL\n");
  PROCHE(reaction(2)[1], 0.25 * P);
}

TEST_F(Chargements, TrapezoidalLoadOnOneBar) {
  poutre({0, L / 2, L}, {"1 DX DY", "3 DY"});
  // q from 10 at x = 1 to 30 at x = 4 on bar 1 (absolute abscissae):
  // W = (10 + 30) / 2 * 3 = 60 at xc = 1 + 3 (10 + 2 30) / (3 (10 + 30)) = 2.75
  cas(1, "BARRE 1 LINEAIRE ABSCISSE 1 4 FY -10 -30\n");
  const double W = 60.0, xc = 2.75;
  PROCHE(reaction(2)[1], W * xc / L);  // R3 = W xc / L
  PROCHE(reaction(1)[1], W * (L - xc) / L);
}

TEST_F(Chargements, TwoSpanBeamUniformLoadAndSettlement) {
  poutre({0, L, 2 * L}, {"1 DX DY", "2 DY", "3 DY"});
  const double q = 8.0;
  cas(1, "BARRE TOUT UNIFORME FY " + to_string(-q) + "\n");
  PROCHE(reaction(1)[1], 3 * q * L / 8);   // 3qL/8
  PROCHE(reaction(2)[1], 10 * q * L / 8);  // 10qL/8
  PROCHE(reaction(3)[1], 3 * q * L / 8);
  PROCHE(efforts(fin_barre(1))[2], q * L * L / 8, 1e-5);  // hogging qL^2/8 over the middle support
  // settlement delta of the middle support: the middle reaction pulls down
  // by 6 EI delta / L^3, the end ones push up by 3 EI delta / L^3 each
  const double delta = 0.01;
  cas(2, "APPUI 2 DY " + to_string(-delta) + "\n");
  const double k = E * I * delta / std::pow(L, 3);
  PROCHE(reaction(2)[1], -6 * k, 1e-5);
  PROCHE(reaction(1)[1], 3 * k, 1e-5);
  PROCHE(deplacement(2)[1], -delta, 1e-5);
}

TEST_F(Chargements, UniformTemperatureAndGradient) {
  // both ends pinned: the axial force E A alpha dT (compression), the left
  // support pushing the bar towards +X
  poutre({0, L / 2, L}, {"1 DX DY", "3 DX DY"});
  const double dT = 30.0;
  cas(1, "TEMPERATURE TOUT UNIFORME " + to_string(dT) + "\n");
  PROCHE(reaction(1)[0], E * A * ALPHA * dT, 1e-5);
  PROCHE(reaction(1)[0], -reaction(2)[0], 1e-9);
  PROCHE(reaction(1)[1], 0.0);
}

TEST_F(Chargements, GradientGivesCamberOnSimpleBeamAndMomentWhenFixed) {
  poutre({0, L / 2, L}, {"1 DX DY", "3 DY"});
  const double dT = 20.0;
  // GRADY dT: the +y fibre dT warmer than the -y fibre. The bar takes the
  // free curvature v'' = -alpha dT / h: the warmer top fibre lengthens and
  // the beam arches towards +Y.
  // Simply supported: no reaction, v(L/2) = +alpha dT L^2 / (8 h).
  cas(1, "TEMPERATURE TOUT GRADY " + to_string(dT) + "\n");
  PROCHE(reaction(1)[1], 0.0);
  PROCHE(deplacement(2)[1], ALPHA * dT * L * L / (8 * H), 1e-6);
  // Fixed at both ends: no reaction force, no displacement, and the constant
  // moment M = E I (v'' - free curvature) = E I alpha dT / h that holds the
  // beam straight compresses the warm top fibre: a sagging moment (negative),
  // which the left clamp applies clockwise (negative reaction moment).
  MDL_MODELE_MOD::MDL_MODELE_REINITIALISER();
  poutre({0, L / 2, L}, {"1 DX DY RZ", "3 DX DY RZ"});
  cas(2, "TEMPERATURE TOUT GRADY " + to_string(dT) + "\n");
  PROCHE(reaction(1)[1], 0.0, 1e-5);
  PROCHE(reaction(1)[2], -E * I * ALPHA * dT / H, 1e-5);
  PROCHE(efforts(fin_barre(1))[2], -E * I * ALPHA * dT / H, 1e-5);
  PROCHE(deplacement(2)[1], 0.0);
}

TEST_F(Chargements, GridTakesTheGradientButNoUniformTemperatureChange) {
  // A grid cantilever of 10 m in two bars, clamped at node 1 (RX DZ RY). A
  // grid has no axial freedom: a uniform change (dT = 40, alpha = 1e-5) must
  // not twist it (alpha dT L = 4e-3 about x if it went into the twist); it is
  // ignored with one warning for the case, whatever the number of bars. The
  // gradient g across the depth h still bends it: a constant curvature
  // alpha g / h, so the tip rotates by alpha g L / h and deflects by
  // alpha g L^2 / (2 h).
  const double alpha = 1e-5, dT = 40.0, g = 10.0;
  ASSERT_EQ(executer("STRUCTURE 3 2 1\nOPTIONS GRILLE\nNBPTE 40\nNOEUD\n1 0 0\n2 5 0\n3 10 0\nBARRE\n1 1 2\n2 2 3\n"
                     "CARAC\nTOUT IX 0.05 IY " + to_string(I) + " VZ " + to_string(H / 2) + " WZ " + to_string(H / 2) +
                     "\nAPPUI\n1 NOEUD 1 RX DZ RY\n"),
            "");
  materiaux.constantes(2, E, 0.3, GAMMA, alpha);
  executer("CHARG 1\nTEMPERATURE TOUT UNIFORME " + to_string(dT) + "\nTEMPERATURE TOUT GRADZ " + to_string(g) + "\n");
  preparer_calcul();
  int etat = 0;
  std::string s;
  ASSERT_EQ(executer_cas(1, false, etat, &s), 0) << s;
  EXPECT_EQ(compter(s, "attention : variation uniforme de temperature ignoree en grille"), 1) << s;
  const auto bout = deplacement(3);  // Rx, Dz, Ry
  EXPECT_NEAR(bout[0], 0.0, 1e-12);
  PROCHE(std::fabs(bout[2]), alpha * g * L / H, 1e-6);
  PROCHE(std::fabs(bout[1]), alpha * g * L * L / (2 * H), 1e-6);
  PROCHE(reaction(1)[0], 0.0);
}

TEST_F(Chargements, SelfWeightAndTheWeightOfTheBarsList) {
  poutre({0, L / 2, L}, {"1 DX DY", "3 DY"});
  cas(1, "POIDS TOUT\n");
  PROCHE(reaction(1)[1], GAMMA * A * L / 2);  // gamma A L / 2 each
  PROCHE(reaction(2)[1], GAMMA * A * L / 2);
}

TEST_F(Chargements, ProjectedTrapezoidalLoadOnAnInclinedBar) {
  // one bar from (0, 0) to (8, 6): length 10, pin at the foot, roller (Y) at the top
  poutre({0, 8}, {"1 DX DY", "2 DY"}, "PLAN", 0.75);
  // q from 5 to 15 per metre of horizontal projection, relative abscissae 0..1:
  // W = (5 + 15) / 2 * 8 = 80 at xc = 8 (5 + 2 15) / (3 (5 + 15)) = 4.6667
  cas(1, "BARRE 1 LINEAIRE ABSCISSE RELATIF 0 1 FY -5 -15 PROJET\n");
  const double W = 80.0, xc = 8.0 * 35.0 / 60.0;
  PROCHE(reaction(2)[1], W * xc / 8.0);
  PROCHE(reaction(1)[1], W - W * xc / 8.0);
  PROCHE(reaction(1)[0], 0.0);
  // per metre of bar (global axes): W = 10 10 = 100, same centroid
  cas(2, "BARRE 1 LINEAIRE ABSCISSE RELATIF 0 1 FY -5 -15\n");
  PROCHE(reaction(2)[1] + reaction(1)[1], 100.0);
}

TEST_F(Chargements, InclusionIsTheFactoredSumOfItsCases) {
  poutre({0, L, 2 * L}, {"1 DX DY", "2 DY", "3 DY"});
  executer("CHARG 1\nBARRE 1 UNIFORME FY -10\n");
  executer("CHARG 2\nNOEUD 3 FX 7\nAPPUI 2 DY -0.002\n");
  executer("CHARG 3\nCHARG 1 1.5\nCHARG 2 -2\n");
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
  poutre({0, L / 2, L}, {"1 DX DY", "3 DY"});
  executer("CHARG 1\nNOEUD 2 FY -100\n");
  executer("CHARG 2\nNOEUD 2 FY -10\n");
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
  poutre({0, L / 2, L}, {"1 DX DY", "3 DY"});
  executer("CHARG 1\nNOEUD 2 FY -100\nCABLE 1 TENSION\n");
  preparer_calcul();
  int etat = 0;
  std::string s;
  EXPECT_EQ(executer_cas(1, false, etat, &s), CHGPHAS_EXECUTE_MOD::EXE_CABLES);
  EXPECT_EQ(compter(s, "effet des cables non disponible dans cette version"), 1) << s;
  // a load case that is not stored
  EXPECT_EQ(executer_cas(9, false, etat), CHGPHAS_EXECUTE_MOD::EXE_BD);
}

TEST_F(Chargements, BarsWithoutMaterialAreRefused) {
  poutre({0, L / 2, L}, {"1 DX DY", "3 DY"});
  materiaux.barres.erase(2);
  executer("CHARG 1\nNOEUD 2 FY -100\n");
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
  poutre({0, L / 2, L}, {"1 DX DY", "3 DY"});
  executer("CHARG 1\nBARRE TOUT UNIFORME FY -12\n");
  preparer_calcul();
  qor_test_resu::remplir_sauf_une_cle();
  int etat = 0;
  std::string s;
  EXPECT_EQ(executer_cas(1, false, etat, &s), CHGPHAS_EXECUTE_MOD::EXE_DEJA_SIGNALE) << s;
  EXPECT_NE(s.find(" erreur"), std::string::npos) << s;
  EXPECT_FALSE(qor_test_resu::stocke("-r", 1));
}

}  // namespace
