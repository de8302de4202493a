// The mass command through the program: the store "+MP0" it leaves, read
// back in this process. A plane frame of two bars of 4 m, section S = 0.02,
// material w = 78.5, g = 10 (m = w S / g = 0.157 per metre).
#include <gtest/gtest.h>

#include <string>

#include "Dynamique/MP_MASSE_P_MOD.hpp"
#include "PROGRAMME_CALCUL.hpp"

namespace {

namespace S = MP_MASSE_P_MOD;
using essai_qor::COMPTER;

const std::string CADRE_MASSES =
    "STRUCTURE 3 2 2\nOPTIONS PLAN\nNBPTE 20\nNOEUD\n1 0. 0.\n2 4. 0.\n3 8. 0.\n"
    "BARRE\n1 1 2\n2 2 3\nCARAC\nTOUT SX 0.02 IZ 1E-4\n"
    "MATERIAU 1 'ACIER'\nYOUNG 2.1E8 POISSON 0.3 POIDSVOL 78.5 ACCELERATION 10.\nMATERIAUX\nTOUT MATERIAU 1\n"
    "APPUI\n1 NOEUD 1 DX DY\n2 NOEUD 3 DY\n";

class Masses : public essai_calcul::ProgrammeCalcul {
 protected:
  // Runs the model and the mass commands, then reads the store back.
  S::MASSE_P stocker(const std::string& masses, int code = 0) {
    DONNEES("m.qor", CADRE_MASSES + masses + "FINIR\n");
    EXPECT_EQ(EXECUTER({"m.qor"}), code) << sortie_;
    ouvrir_base();
    S::MASSE_P store;
    bool existe = false;
    int ier = -1;
    S::MP_MASSE_P_LIRE_EN_BD(store, existe, ier);
    EXPECT_EQ(ier, 0);
    return store;
  }
  static double barre(const S::MASSE_P& s, int b, int entree, int i, int j) {
    std::array<double, 36> m{};
    std::array<double, 4> e{};
    int ier = 0;
    S::MP_MASSE_P_LIRE_PARAM_BAR_MP(s, b, entree, ier, 6, m, 2, e);
    return m[std::size_t((j - 1) * 6 + i - 1)];
  }
  static double noeud(const S::MASSE_P& s, int n, int i, int j) {
    std::array<double, 9> m{};
    int ier = 0;
    S::MP_MASSE_P_LIRE_PARAM_NOEUD_MP(s, n, ier, 3, m);
    return m[std::size_t((j - 1) * 3 + i - 1)];
  }
};

}  // namespace

// Section and material, lumped on the translations: m L / 2 at each end;
// UNIFORME 2 on bar 2 replaces its mass (message 6 names it) whatever the
// material: 2 L / 2 = 4.
TEST_F(Masses, BarresDuMateriauPuisUniforme) {
  const S::MASSE_P s = stocker("MASSES\nBARRE TOUT\nBARRE 2 UNIFORME 2.\n");
  ASSERT_EQ(S::MP_MASSE_P_NB_BAR_MP(s), 2);
  const double mL2 = 78.5 * 0.02 / 10 * 4 / 2;
  for (int i : {1, 2, 4, 5}) EXPECT_NEAR(barre(s, 1, 1, i, i), mL2, 1e-12) << i;
  EXPECT_EQ(barre(s, 1, 1, 3, 3), 0.0);
  EXPECT_EQ(barre(s, 1, 1, 1, 4), 0.0);
  EXPECT_NEAR(barre(s, 2, 1, 2, 2), 4.0, 1e-12);
  EXPECT_EQ(COMPTER(sortie_, "redefinition de la matrice de masse a la barre"), 1u) << sortie_;
}

// Consistent masses from the section (MASSES after the bar list): m L
// {13/35, 11L/210, 9/70, -13L/420, L^2/105} on the bending terms, m L / 3
// and m L / 6 axially. The last kind given decides: MASSES then UNIFORME is
// the lumped uniform mass.
TEST_F(Masses, BarreCoherente) {
  const S::MASSE_P s = stocker("MASSES\nBARRE 1 MASSES\nBARRE 2 MASSES UNIFORME 1.\n");
  const double L = 4.0, mL = 78.5 * 0.02 / 10 * L;
  EXPECT_NEAR(barre(s, 2, 1, 2, 2), 2.0, 1e-12);
  EXPECT_EQ(barre(s, 2, 1, 2, 3), 0.0);
  EXPECT_NEAR(barre(s, 1, 1, 2, 2), 13.0 / 35 * mL, 1e-12);
  EXPECT_NEAR(barre(s, 1, 1, 2, 3), 11.0 * L / 210 * mL, 1e-12);
  EXPECT_NEAR(barre(s, 1, 1, 2, 5), 9.0 / 70 * mL, 1e-12);
  EXPECT_NEAR(barre(s, 1, 1, 2, 6), -13.0 * L / 420 * mL, 1e-12);
  EXPECT_NEAR(barre(s, 1, 1, 3, 3), L * L / 105 * mL, 1e-12);
  EXPECT_NEAR(barre(s, 1, 1, 1, 1), mL / 3, 1e-12);
  EXPECT_NEAR(barre(s, 1, 1, 1, 4), mL / 6, 1e-12);
}

// Node masses: a triangle given row by row over two lines, a diagonal, and a
// diagonal accumulated onto it; a mass eccentricity puts the bar's mass in
// entry 2 (the options follow the block on the next line, or on its own line:
// bar 2's UNIFORME 3 gives 3 x 4 / 2 = 6, not its section's mass).
TEST_F(Masses, NoeudsTriangleDiagonaleEtCumul) {
  const S::MASSE_P s = stocker(
      "MASSES\nNOEUD 2 MASSES 1. 2. 3.\n4. 5. 6.\nNOEUD 3 DIAGONALE 7. 8. 9.\nNOEUD 3 DIAGONALE CUMULER 1. 1. 1.\n"
      "BARRE 1 EXCENTREMENT ORIGINE Y 0.\nUNIFORME 1.\n"
      "BARRE 2 EXCENTREMENT EXTREMITE X 0.5 UNIFORME 3.\n");
  EXPECT_EQ(noeud(s, 2, 1, 1), 1.0);
  EXPECT_EQ(noeud(s, 2, 2, 1), 2.0);
  EXPECT_EQ(noeud(s, 2, 1, 2), 2.0);
  EXPECT_EQ(noeud(s, 2, 3, 2), 5.0);
  EXPECT_EQ(noeud(s, 2, 3, 3), 6.0);
  EXPECT_EQ(noeud(s, 3, 1, 1), 8.0);
  EXPECT_EQ(noeud(s, 3, 3, 3), 10.0);
  EXPECT_EQ(noeud(s, 3, 1, 2), 0.0);
  EXPECT_EQ(barre(s, 1, 1, 1, 1), 0.0);
  EXPECT_NEAR(barre(s, 1, 2, 1, 1), 2.0, 1e-12);
  EXPECT_NEAR(barre(s, 2, 2, 1, 1), 6.0, 1e-12);
  EXPECT_NEAR(barre(s, 2, 2, 2, 2), 6.0, 1e-12);
  EXPECT_EQ(COMPTER(sortie_, "erreur"), 0u) << sortie_;
}

// A bar definition whose options end on a keyword of the same line leaves
// that keyword to the grammar: the next bar or node definition is read, and
// a command word that follows ends the mass command and is run.
TEST_F(Masses, DefinitionsSurUneLigne) {
  const S::MASSE_P s = stocker(
      "MASSES\nBARRE 1 UNIFORME 2. BARRE 2 UNIFORME 3.\n"
      "BARRE 2 DIAGONALE CUMULER NOEUD 2 DIAGONALE 1. 1. 1.\n");
  ASSERT_EQ(S::MP_MASSE_P_NB_BAR_MP(s), 2);
  EXPECT_NEAR(barre(s, 1, 1, 1, 1), 2.0 * 4 / 2, 1e-12);
  // 3 x 4 / 2 from UNIFORME 3, then m L / 2 of the section accumulated.
  EXPECT_NEAR(barre(s, 2, 1, 2, 2), 3.0 * 4 / 2 + 78.5 * 0.02 / 10 * 4 / 2, 1e-12);
  EXPECT_EQ(noeud(s, 2, 2, 2), 1.0);
  EXPECT_EQ(COMPTER(sortie_, "erreur"), 0u) << sortie_;
}

// Errors: a missing number after UNIFORME (message 3), a seventh triangle
// value (message 4): what came before is written; a grid is refused.
TEST_F(Masses, ErreursDeSyntaxe) {
  S::MASSE_P s = stocker("MASSES\nNOEUD 2 DIAGONALE 1. 1. 1.\nBARRE 1 UNIFORME\n", 1);
  EXPECT_EQ(COMPTER(sortie_, "erreur, affectation syntaxe matrice masse"), 1u) << sortie_;
  EXPECT_EQ(noeud(s, 2, 2, 2), 1.0);
  fermer_base();
  s = stocker("MASSES\nNOEUD 2 MASSES 1. 2. 3. 4. 5. 6. 7.\n", 1);
  EXPECT_EQ(COMPTER(sortie_, "erreur, affectation matrice de masse"), 1u) << sortie_;
}

// The store keeps a bar's mass in the bar's axes, untouched by the bar's own
// eccentricities (the build of M carries it to the nodes, once), and the
// mass eccentricities given with it: bar 1, 0.5 m above its nodes, lumped
// 2 L / 2 = 4 on its translations and nothing on the rotations; bar 2 with a
// mass eccentricity in entry 2.
TEST_F(Masses, ExcentrementsLaissesALaConstructionDeM) {
  const S::MASSE_P s = stocker(
      "EXCENTREMENT\n1 ORIGINE Y 0.5 EXTREMITE Y 0.5\n"
      "MASSES\nBARRE 1 UNIFORME 2.\nBARRE 2 EXCENTREMENT ORIGINE Y 0.25\nUNIFORME 1.\n");
  for (int i : {1, 2, 4, 5}) EXPECT_NEAR(barre(s, 1, 1, i, i), 4.0, 1e-12) << i;
  for (int i : {1, 2, 3}) {
    EXPECT_EQ(barre(s, 1, 1, i, 3), 0.0) << i;
    EXPECT_EQ(barre(s, 1, 1, i, 6), 0.0) << i;
  }
  EXPECT_NEAR(barre(s, 2, 2, 2, 2), 2.0, 1e-12);
  EXPECT_EQ(barre(s, 2, 2, 1, 3), 0.0);
  std::array<double, 36> m{};
  std::array<double, 4> e{};
  int ier = 0;
  S::MP_MASSE_P_LIRE_PARAM_BAR_MP(s, 2, 2, ier, 6, m, 2, e);
  EXPECT_EQ(e, (std::array<double, 4>{0.0, 0.25, 0.0, 0.0}));
}
