// Spectral combinations and time-history steps read into the drawing tables,
// from the runs of two cantilever columns.
//  - The 12 m pier (E I = 3E7 x 0.5, 40 t at its head) under a flat spectrum
//    of 10 m/s2, one mode combined LINEAIRE: the head force 400 kN, a foot
//    moment of 400 x 12 = 4800 kN.m and none at the head; the head moves
//    400 x 12^3 / (3 E I) = 0.01536 m and turns 400 x 12^2 / (2 E I) =
//    0.00192.
//  - The 4 m column (E I = 16 800 kN m2, 10 t at its head) under a ground
//    acceleration step: at every step its efforts are those of the force
//    k u at its head, k = 3 E I / H^3: shear k u, foot moment k u H.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>

#include "Dynamique/TIM_GEN_TAB_EFFET_BD_MOD.hpp"
#include "LectureEssai.hpp"

namespace {

namespace LR = DS1_LECTURE_RESULTATS_MOD;
namespace TG = TIM_GEN_TAB_EFFET_BD_MOD;

std::string pile() {
  std::ifstream f(std::string(QOR_SOURCE_DIR) + "/tests/Calcul/donnees/spectre_pile.qor");
  std::stringstream t;
  t << f.rdbuf();
  return t.str() +
         "SPECTRE 1 ACCELERATIONS\nPERIODE 0. AX 10.\nPERIODE 10. AX 10.\n"
         "SPECTRE 6 CQC SPECTRE 1 VALEUR X 1. LINEAIRE\nEXECUTER SPECT\nFINIR\n";
}

class Spectre : public essai_lecture::LectureResultats {
 protected:
  void SetUp() override {
    LectureResultats::SetUp();
    preparer(pile(), 210, 2, 1, 1);
  }
};

constexpr double P = 400.0, H = 12.0, EI = 3e7 * 0.5;

}  // namespace

// The moment diagram (code 3) draws the combined bar efforts at the bar's
// ends; the node table holds the combined inertia forces; VAL_MAX the foot
// moment. The legend line is blank.
TEST_F(Spectre, MomentDiagramOfTheCombination) {
  ASSERT_EQ(lire(LR::FAM_SPECTRE, 6, 3), 0);
  const auto p = points(1, 2);
  ASSERT_EQ(p.size(), 2u);
  EXPECT_NEAR(p[0][0], 0.0, 1e-9);
  EXPECT_NEAR(p[1][0], H, 1e-4);
  EXPECT_NEAR(std::abs(p[0][1]), P * H, 1e-6 * P * H);
  EXPECT_NEAR(p[1][1], 0.0, 1e-6 * P * H);
  ASSERT_NE(s.DPNED, 0);
  EXPECT_NEAR(std::abs(dpned(4)), P, 1e-6 * P);  // node 2, x
  EXPECT_NEAR(s.VAL_MAX, P * H, 1e-6 * P * H);
  EXPECT_EQ(legende(), std::string(80, ' '));
}

// The deformed shape: the head's displacement and rotation in the node table;
// RSBR (x, ux, uy) at both ends, the head's ux that of the node.
TEST_F(Spectre, DeformedShapeOfTheCombination) {
  ASSERT_EQ(lire(LR::FAM_SPECTRE, 6, 0), 0);
  // Beam theory to 1e-5 (the clamp is a stiff spring), the listing's
  // 0.15360E-01 and -.19200E-02.
  const double u = P * H * H * H / (3 * EI), th = P * H * H / (2 * EI);
  EXPECT_NEAR(std::abs(dpned(4)), u, 1e-5 * u);
  EXPECT_NEAR(std::abs(dpned(6)), th, 1e-5 * th);
  EXPECT_NEAR(dpned(1), 0.0, 1e-9);
  const auto p = points(1, 3);
  ASSERT_EQ(p.size(), 2u);
  EXPECT_NEAR(std::abs(p[1][1]), u, 1e-5 * u);
  EXPECT_EQ(s.VAL_MAX, std::abs(dpned(4)));
  // A case not computed, and the stress codes: nothing.
  EXPECT_EQ(lire(LR::FAM_SPECTRE, 5, 0), LR::LEC_HORS_TABLE);
  EXPECT_EQ(s.lg_legende, 0);
  ASSERT_EQ(lire(LR::FAM_SPECTRE, 6, 4), 0);
  EXPECT_EQ(s.DPNED, 0);
  EXPECT_EQ(s.VAL_MAX, 0.0);
  EXPECT_EQ(lpbr(1), 1);
  EXPECT_EQ(lpbr(2), -1);
  // Combined tables of a structure with another bar count: refused.
  modele(210, 2, 2, 1);
  EXPECT_EQ(lire(LR::FAM_SPECTRE, 6, 3), LR::LEC_BARRES);
}

namespace {

constexpr double Hc = 4.0, EIc = 2.1e8 * 8e-5, DT = 0.01;
constexpr int NB_PAS = 81;
const double K = 3 * EIc / (Hc * Hc * Hc);

std::string colonne() {
  std::string acc = "AX";
  for (int i = 0; i < NB_PAS; ++i) acc += i == 0 ? " 2." : ", 2.";
  return "STRUCTURE 2 1 1\nOPTIONS PLAN\nNBPTE 10\nNOEUD\n1 0. 0.\n2 0. 4.\nBARRE\n1 1 2\n"
         "CARAC\nTOUT SX 0.01 IZ 8E-5 VY 0.1 WY 0.1\nMATERIAU 1 'ACIER'\nYOUNG 2.1E8 POISSON 0.3\n"
         "MATERIAUX\nTOUT MATERIAU 1\nAPPUI\n1 NOEUD 1 DX DY RZ\nSECTIONS\n  EFFORT DEPLA 1\n"
         "  SECTION RELATIF 0, 0.5, 1\nMASSES\nNOEUD 2 DIAGONALE 10. 0. 0.\n"
         "ACCELEROGRAMME 3 'echelon'\nPASTEMPS 0.01 METHODE 1\nACCELERATIONS LISTER\n" +
         acc + "\nEXECUTER ACCELEROGRAMME\nFINIR\n";
}

class Histoire : public essai_lecture::LectureResultats {
 protected:
  void SetUp() override {
    LectureResultats::SetUp();
    preparer(colonne(), 210, 2, 1, 1);
  }
  // The head's displacement stored at step p.
  static double u_tete(int p) {
    TG::TIM_GEN_T_EFFET_STR r;
    bool existe = false;
    int ier = 0;
    TG::TIM_GEN_T_LIRE_EN_BD(r, 3, TG::EFF_DVA, existe, ier, p);
    EXPECT_TRUE(existe && ier == 0 && r.TAB_DVA);
    return existe && r.TAB_DVA ? (*r.TAB_DVA)(4, 1) : 0.0;
  }
};

}  // namespace

// History 3, step p: 30000 + p. The moment diagram is that of the force k u
// at the head (foot k u H, head 0), u the step's head displacement; the node
// table holds the step's stiffness forces; the legend the step's time, from
// rest at 0 for step 1.
TEST_F(Histoire, MomentDiagramOfAStep) {
  for (int p : {12, 36, NB_PAS}) {
    SCOPED_TRACE(p);
    ASSERT_EQ(lire(LR::FAM_HISTOIRE, 30000 + p, 3), 0);
    const double u = u_tete(p);
    ASSERT_GT(std::abs(u), 1e-6);
    const auto pt = points(1, 2);
    ASSERT_EQ(pt.size(), 2u);
    EXPECT_NEAR(pt[0][0], 0.0, 1e-9);
    EXPECT_NEAR(pt[1][0], Hc, 1e-4);
    EXPECT_NEAR(std::abs(pt[0][1]), K * std::abs(u) * Hc, 1e-6 * K * std::abs(u) * Hc);
    EXPECT_NEAR(pt[1][1], 0.0, 1e-6 * K * std::abs(u) * Hc);
    EXPECT_NEAR(std::abs(dpned(4)), K * std::abs(u), 1e-6 * K * std::abs(u));
    EXPECT_NEAR(s.VAL_MAX, K * std::abs(u) * Hc, 1e-6 * K * std::abs(u) * Hc);
    const std::string t = legende();
    ASSERT_EQ(t.size(), 80u);
    EXPECT_EQ(t.substr(0, 10), "Temps     ");
    EXPECT_EQ(t.substr(19, 5), "sec  ");
    EXPECT_NEAR(std::stod(t.substr(10, 7)), (p - 1) * DT, 1e-4);
  }
}

// The deformed shape of a step equals the stored step: node table, bar ends;
// VAL_MAX takes every node value and the bars' component 2 (here the head's
// ux is the largest). Steps outside the history and an unknown history
// answer their statuses.
TEST_F(Histoire, DeformedShapeOfAStepAndStepNumbers) {
  ASSERT_EQ(lire(LR::FAM_HISTOIRE, 30040, 0), 0);
  const double u = u_tete(40);
  EXPECT_EQ(dpned(4), u);
  const auto pt = points(1, 3);
  ASSERT_EQ(pt.size(), 2u);
  EXPECT_NEAR(pt[1][1], u, 1e-9 + 1e-9 * std::abs(u));
  EXPECT_NEAR(s.VAL_MAX, std::abs(u), 1e-12);
  EXPECT_EQ(lire(LR::FAM_HISTOIRE, 30000, 0), LR::LEC_HORS_TABLE);
  EXPECT_EQ(lire(LR::FAM_HISTOIRE, 30000 + NB_PAS + 1, 0), LR::LEC_HORS_TABLE);
  EXPECT_EQ(lire(LR::FAM_HISTOIRE, 20001, 0), LR::LEC_ABSENT);
  EXPECT_EQ(lire(LR::FAM_HISTOIRE, 30000 + NB_PAS, 0), 0);
}
