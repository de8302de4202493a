// Buckling modes read into the drawing tables: the 5 m column (8 bars of
// 0.625 m, EI = 30e6 x 0.0072, clamped at its foot) under 100 kN at its
// head; its critical coefficient is P_cr / 100 with P_cr = pi^2 EI / (4 L^2)
// (Euler), 213.18. A buckling mode has no efforts.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "LectureEssai.hpp"

namespace {

namespace LR = DS1_LECTURE_RESULTATS_MOD;

std::string colonne() {
  std::string d = "STRUCTURE 9 8 1\nOPTIONS PLAN\nNBPTE 40\nNOEUD\n";
  for (int i = 1; i <= 9; ++i) d += std::to_string(i) + " 0. " + std::to_string(0.625 * (i - 1)) + "\n";
  d += "BARRE\n";
  for (int b = 1; b <= 8; ++b) d += std::to_string(b) + " " + std::to_string(b) + " " + std::to_string(b + 1) + "\n";
  return d +
         "CARAC\nTOUT SX 0.24 IZ 0.0072\nAPPUI\n1 NOEUD 1 DX DY RZ\n"
         "MATERIAU 1 'BETON'\nYOUNG 30E6\nPOISSON 0.2\nMATERIAUX\nTOUT MATERIAU 1\n"
         "CHARG 1 'compression'\nNOEUD 9 FY -100\nEXECUTER\nEXECUTER FLAMB CHARG 1\nFINIR\n";
}

class Flambement : public essai_lecture::LectureResultats {
 protected:
  void SetUp() override {
    LectureResultats::SetUp();
    preparer(colonne(), 210, 9, 8, 1);
  }
};

}  // namespace

// The legend: "AlfaCritiq" and the coefficient in columns 11-17, blanks to
// 80. An effort diagram: every bar 0, 0, L, 0, DPNED zero, VAL_MAX exactly
// 1; a stress nothing.
TEST_F(Flambement, LegendAndCodesWithoutValues) {
  ASSERT_EQ(lire(LR::FAM_MODE_CRITIQUE, 1, 3), 0);
  const double alpha = std::numbers::pi * std::numbers::pi * 30e6 * 0.0072 / (4 * 25.0) / 100;
  const std::string t = legende();
  ASSERT_EQ(t.size(), 80u);
  EXPECT_EQ(t.substr(0, 11), "AlfaCritiq ");
  EXPECT_NEAR(std::stod(t.substr(10, 7)), alpha, 0.011);
  EXPECT_EQ(t.find_first_not_of(' ', 17), std::string::npos);
  EXPECT_EQ(s.VAL_MAX, 1.0);
  for (int k = 1; k <= 27; ++k) EXPECT_EQ(dpned(k), 0.0);
  for (int b = 1; b <= 8; ++b) {
    const auto p = points(b, 2);
    ASSERT_EQ(p.size(), 2u);
    EXPECT_EQ(p[0][0], 0.0);
    EXPECT_NEAR(p[1][0], 0.625, 1e-9);
    EXPECT_EQ(p[0][1], 0.0);
    EXPECT_EQ(p[1][1], 0.0);
  }
  ASSERT_EQ(lire(LR::FAM_MODE_CRITIQUE, 1, 5), 0);
  EXPECT_EQ(s.DPNED, 0);
  EXPECT_EQ(s.VAL_MAX, 0.0);
  EXPECT_EQ(lpbr(9), -1);
}

// Mode numbers outside the table, and a node table of another node count
// (refused before any bar is read).
TEST_F(Flambement, ModeNumbersAndExtents) {
  EXPECT_EQ(lire(LR::FAM_MODE_CRITIQUE, 0, 3), LR::LEC_HORS_TABLE);
  EXPECT_EQ(s.lg_legende, 0);
  EXPECT_EQ(lire(LR::FAM_MODE_CRITIQUE, 99, 3), LR::LEC_HORS_TABLE);
  modele(210, 10, 8, 1);
  EXPECT_EQ(lire(LR::FAM_MODE_CRITIQUE, 1, 0), LR::LEC_NOEUDS);
  modele(210, 9, 9, 1);
  EXPECT_EQ(lire(LR::FAM_MODE_CRITIQUE, 1, 3), LR::LEC_BARRES);
}
