// The drawing mode's driver types and output rows: which types are screens
// and which plotters, the row of each plotter language, the rewrite mark
// set by a naming (or a print) and the names kept.
#include <gtest/gtest.h>

#include <string>

#include "Graphique/XXDS7_PIL_MOD.hpp"

namespace {

using namespace XXDS7_PIL_MOD;

class Pilotes : public ::testing::Test {
 protected:
  void SetUp() override { DS1_INIT_PILOTES(); }
  static int verifier(int mode, int type, int& ligne) {
    int statut = -1;
    ligne = -1;
    DS1_OUVERTURE_VERIF_PILOTEGRAPHIQUE(mode, type, ligne, statut);
    return statut;
  }
};

// The start-up table: rows 1 to 11 on connections 69 to 79, row 12 none,
// row 1 named "ECRAN"; the screen driver 1, no plotter.
TEST_F(Pilotes, LaTableDeDemarrage) {
  EXPECT_EQ(DS1_IWD_IWCNX, 68);
  for (int r = 1; r <= 11; ++r) EXPECT_EQ(DS1_IWD_IWTRA[std::size_t(r)], 68 + r) << r;
  EXPECT_EQ(DS1_IWD_IWTRA[12], 0);
  EXPECT_EQ(DS1_IWD_NOM[1], "ECRAN");
  EXPECT_EQ(DS1_IPLT[0], 1);
  EXPECT_EQ(DS1_IPLT[1], 0);
}

// Screen types 1 to 4 only in mode 2; plotter types in mode 3 with their
// row; 19, 0, 32 and the screens' numbers are no plotter.
TEST_F(Pilotes, LesTypesEtLeursLignes) {
  struct Cas {
    int type, statut_ecran, statut_traceur, ligne;
  };
  const Cas cas[] = {{1, 0, 1, -1},  {4, 0, 1, -1},  {5, 1, 0, 3},   {9, 1, 0, 3},   {6, 1, 0, 3},
                     {10, 1, 0, 4},  {11, 1, 0, 4},  {13, 1, 0, 5},  {14, 1, 0, 5},  {12, 1, 0, 6},
                     {15, 1, 0, 8},  {18, 1, 0, 8},  {20, 1, 0, 9},  {21, 1, 0, 9},  {22, 1, 0, 10},
                     {25, 1, 0, 10}, {26, 1, 0, 11}, {29, 1, 0, 11}, {30, 1, 0, 12}, {31, 1, 0, 12},
                     {19, 1, 1, -1}, {0, 1, 1, -1},  {32, 1, 1, -1}, {-3, 1, 1, -1}};
  for (const Cas& c : cas) {
    int ligne = 0;
    EXPECT_EQ(verifier(2, c.type, ligne), c.statut_ecran) << c.type;
    EXPECT_EQ(verifier(3, c.type, ligne), c.statut_traceur) << c.type;
    if (c.statut_traceur == 0) {
      EXPECT_EQ(ligne, c.ligne) << c.type;
    }
  }
  // Row 7 is reached by no type.
  for (int t = -1; t <= 40; ++t) {
    int ligne = 0;
    if (verifier(3, t, ligne) == 0) {
      EXPECT_NE(ligne, 7) << t;
    }
  }
}

// A naming marks its row for rewriting and keeps at most 1024 characters;
// a type below 1 names the printer port; a type that is no plotter names
// nothing.
TEST_F(Pilotes, NommerUneLigneLaMarquePourLaReecrire) {
  int statut = -1;
  DS1_DEFINITION_NOMFICHIERSORTIETRACEUR(10, "plan.tek", statut);
  EXPECT_EQ(statut, 0);
  EXPECT_EQ(DS1_IWD_NOM[4], "plan.tek");
  EXPECT_EQ(DS1_IWD_IWTRA[4], -72);
  // Named again: still marked once, the connection number kept.
  DS1_DEFINITION_NOMFICHIERSORTIETRACEUR(11, std::string(1500, 'a'), statut);
  EXPECT_EQ(DS1_IWD_IWTRA[4], -72);
  EXPECT_EQ(DS1_IWD_NOM[4].size(), 1024u);
  DS1_DEFINITION_NOMFICHIERSORTIETRACEUR(0, "lp0", statut);
  EXPECT_EQ(statut, 0);
  EXPECT_EQ(DS1_IWD_NOM[0], "lp0");
  DS1_DEFINITION_NOMFICHIERSORTIETRACEUR(19, "rien", statut);
  EXPECT_EQ(statut, 1);
  for (const auto& n : DS1_IWD_NOM) EXPECT_NE(n, "rien");
}

// Modes 4, 5 and 6 (a print or a save) take rows 1, 2 and 12 whatever the
// plotter type and mark them; a file that cannot be opened leaves no
// workstation and keeps the mark, so that the next try still rewrites.
TEST_F(Pilotes, LesModesDImpressionPrennentLeursLignes) {
  struct Cas {
    int mode, ligne;
  };
  for (const Cas& c : {Cas{4, 1}, Cas{5, 2}, Cas{6, 12}}) {
    DS1_INIT_PILOTES();
    DS1_IWD_NOM[std::size_t(c.ligne)] = "";  // no file: nothing is opened
    int ligne = 0;
    EXPECT_EQ(verifier(c.mode, 6, ligne), 2) << c.mode;
    EXPECT_EQ(ligne, c.ligne) << c.mode;
    EXPECT_EQ(DS1_IWD_IWTRA[std::size_t(c.ligne)], c.ligne == 12 ? 0 : -(68 + c.ligne)) << c.mode;
    EXPECT_EQ(DS1_PRM_IPOSTE[1], 0) << c.mode;
  }
}

}  // namespace
