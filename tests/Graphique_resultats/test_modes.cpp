// Natural modes read into the drawing tables: a simply supported steel beam
// (L = 10 m in 10 bars, consistent masses) run by the program. Mode k is
// sin(k pi x / L) at f_k = k^2 pi / (2 L^2) sqrt(EI / m); each bar is drawn
// from its two end points, whose translations are those of its end nodes.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "Dynamique/MOD_TABMODS_MODE_PROPRE_BD_MOD.hpp"
#include "LectureEssai.hpp"

namespace {

namespace LR = DS1_LECTURE_RESULTATS_MOD;

constexpr double L = 10.0, E = 2.1e8, I = 8.333333333e-6, m = 78.5 * 0.01 / 10;  // t/m

std::string poutre() {
  std::string d = "STRUCTURE 11 10 2\nOPTIONS PLAN\nNBPTE 40\nNOEUD\n";
  for (int n = 1; n <= 11; ++n) d += std::to_string(n) + " " + std::to_string(n - 1) + ". 0.\n";
  d += "BARRE\n";
  for (int b = 1; b <= 10; ++b) d += std::to_string(b) + " " + std::to_string(b) + " " + std::to_string(b + 1) + "\n";
  return d +
         "CARAC\nTOUT SX 0.01 IZ 8.333333333E-6\n"
         "MATERIAU 1 'ACIER'\nYOUNG 2.1E8 POISSON 0.3 POIDSVOL 78.5 ACCELERATION 10.\nMATERIAUX\nTOUT MATERIAU 1\n"
         "APPUI\n1 NOEUD 1 DX DY\n2 NOEUD 11 DY\n"
         "SECTIONS\n  EFFORT DEPLA 1 A 10\n  SECTION RELATIF 0, 1\n"
         "MASSES\nBARRE TOUT MASSES\n"
         "EXECUTER MODE\nFINIR\n";
}

class Modes : public essai_lecture::LectureResultats {
 protected:
  void SetUp() override {
    LectureResultats::SetUp();
    preparer(poutre(), 210, 11, 10, 2);
  }
  static int nb_modes() {
    bool existe = false;
    int nb = 0, ier = 0;
    MOD_TABMODS_MODE_PROPRE_BD_MOD::MOD_TABMODS_RECHERCHE_EN_BD(existe, nb, ier);
    return nb;
  }
};

}  // namespace

// The deformed shape of modes 1 to 3: every bar's end translations are the
// sine of the closed form, scaled by the largest node value; the legend gives
// the frequency in columns 11-17 and the participation ratio in 51-57.
TEST_F(Modes, ModeShapesAreTheSinesOfTheSimpleBeam) {
  ASSERT_GE(nb_modes(), 3);
  const double f1 = std::numbers::pi / (2 * L * L) * std::sqrt(E * I / m);
  for (int k = 1; k <= 3; ++k) {
    SCOPED_TRACE(k);
    ASSERT_EQ(lire(LR::FAM_MODE_PROPRE, k, 0), 0);
    ASSERT_NE(s.DPNED, 0);
    ASSERT_GT(s.VAL_MAX, 0.0);
    // The node table: component 2 of node n is sin(k pi x_n / L) times the
    // amplitude (the sign of a mode is free); the supports do not move.
    // Node 2 at x = L / 10 sets the sign: sin(k pi / 10) > 0.3.
    // VAL_MAX is the largest node value, that of the node nearest a crest
    // (the rotations, k pi / L times the amplitude, stay below it).
    const double signe = dpned(5) > 0 ? 1.0 : -1.0;
    double crete = 0;
    for (int n = 1; n <= 11; ++n) crete = std::max(crete, std::abs(std::sin(k * std::numbers::pi * (n - 1) / L)));
    for (int n = 1; n <= 11; ++n) {
      const double forme = std::sin(k * std::numbers::pi * (n - 1) / L) / crete,
                   v = dpned(3 * (n - 1) + 2) / s.VAL_MAX;
      EXPECT_NEAR(v, signe * forme, 2e-3) << "node " << n;
    }
    // The bars: 6 reals each, (x1, ux, uy) at the origin, (x2, ux, uy) at the end.
    for (int b = 1; b <= 10; ++b) {
      const auto p = points(b, 3);
      ASSERT_EQ(p.size(), 2u);
      EXPECT_NEAR(p[0][0], 0.0, 1e-9);
      EXPECT_NEAR(p[1][0], 1.0, 1e-5);  // the end point stands just inside the bar
      for (int e = 0; e < 2; ++e)
        EXPECT_NEAR(p[std::size_t(e)][2] / s.VAL_MAX, signe * std::sin(k * std::numbers::pi * (b - 1 + e) / L) / crete,
                    2e-3)
            << "bar " << b << " end " << e;
    }
    const std::string t = legende();
    ASSERT_EQ(t.size(), 80u);
    EXPECT_EQ(t.substr(0, 10), "Frequence ");
    EXPECT_EQ(t.substr(19, 5), " Hz  ");
    EXPECT_EQ(t.substr(29, 21), "Ratio Part. mode     ");
    EXPECT_EQ(t.substr(59, 5), " %   ");
    EXPECT_NEAR(std::stod(t.substr(10, 7)), k * k * f1, 0.005 * k * k * f1);
    const double ratio = std::stod(t.substr(50, 7));
    EXPECT_GE(ratio, 0.0);
    EXPECT_LE(ratio, 100.0);
    EXPECT_EQ(t.find_first_not_of(' ', 64), std::string::npos);
  }
}

// The other codes: a displacement diagram (component 2 is code 7 in a plane
// frame) carries the end values; an effort has none in a mode (zeros, VAL_MAX
// 1); a stress nothing at all. Mode numbers outside the table answer their
// status and build nothing.
TEST_F(Modes, CodesAndModeNumbers) {
  ASSERT_EQ(lire(LR::FAM_MODE_PROPRE, 1, 7), 0);
  const double amp = s.VAL_MAX;
  auto p = points(5, 2);
  ASSERT_EQ(p.size(), 2u);
  EXPECT_NEAR(std::abs(p[1][1]) / amp, std::sin(std::numbers::pi * 5 / L), 2e-3);

  ASSERT_EQ(lire(LR::FAM_MODE_PROPRE, 1, 3), 0);
  EXPECT_EQ(s.VAL_MAX, 1.0);
  for (int k = 1; k <= 33; ++k) EXPECT_EQ(dpned(k), 0.0);
  p = points(4, 2);
  ASSERT_EQ(p.size(), 2u);
  EXPECT_EQ(p[0][1], 0.0);
  EXPECT_EQ(p[1][1], 0.0);
  EXPECT_NEAR(p[1][0], 1.0, 1e-5);

  ASSERT_EQ(lire(LR::FAM_MODE_PROPRE, 1, 4), 0);
  EXPECT_EQ(s.DPNED, 0);
  EXPECT_EQ(s.VAL_MAX, 0.0);
  for (int b = 1; b <= 10; ++b) EXPECT_EQ(lpbr(b), 1);
  EXPECT_EQ(lpbr(11), -1);

  const int nb = nb_modes();
  EXPECT_EQ(lire(LR::FAM_MODE_PROPRE, 0, 0), LR::LEC_HORS_TABLE);
  EXPECT_EQ(lire(LR::FAM_MODE_PROPRE, nb + 1, 0), LR::LEC_HORS_TABLE);
  EXPECT_EQ(s.DPNED, 0);
  EXPECT_EQ(s.lg_legende, 0);
  EXPECT_EQ(lire(LR::FAM_MODE_PROPRE, nb, 0), 0);
  // No spectrum, buckling mode or time history stored in this base.
  EXPECT_EQ(lire(LR::FAM_SPECTRE, 1, 0), LR::LEC_HORS_TABLE);
  EXPECT_EQ(lire(LR::FAM_MODE_CRITIQUE, 1, 0), LR::LEC_ABSENT);
  EXPECT_EQ(lire(LR::FAM_HISTOIRE, 10001, 0), LR::LEC_ABSENT);
}

// A mode table stored for another structure: its node and bar tables have
// other extents than the model's, a status, never a read past them.
TEST_F(Modes, TableOfAnotherStructureIsRefused) {
  modele(210, 12, 10, 2);
  EXPECT_EQ(lire(LR::FAM_MODE_PROPRE, 1, 0), LR::LEC_NOEUDS);
  modele(210, 11, 11, 2);
  EXPECT_EQ(lire(LR::FAM_MODE_PROPRE, 1, 0), LR::LEC_BARRES);
  EXPECT_EQ(lire(LR::FAM_MODE_PROPRE, 1, 3), LR::LEC_BARRES);
}

// A character table with no room: no legend, the tables are still built.
TEST_F(Modes, NoRoomForTheLegend) {
  std::int32_t debut = 0;
  int ier = 0;
  QOR_ALLOCATION_TAB_CAR(1, CAR_MOD::CAR.taille() - 10, debut, ier);
  ASSERT_EQ(ier, 0);
  ASSERT_EQ(lire(LR::FAM_MODE_PROPRE, 1, 0), 0);
  EXPECT_EQ(s.lg_legende, 0);
  EXPECT_GT(s.VAL_MAX, 0.0);
  EXPECT_EQ(points(3, 3).size(), 2u);
}
