// The mass command through the program: the store "+MP0" it leaves, read
// back in this process. A plane frame of two bars of 4 m, section S = 0.02,
// material w = 78.5, g = 10 (m = w S / g = 0.157 per metre).
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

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

// A space frame of one bar of 4 m along x, S = 0.02, polar inertia 5e-4,
// the same material: m = 0.157 per metre, j = w Ip / g = 3.925e-3.
const std::string CADRE_ESPACE =
    "STRUCTURE 2 1 1\nOPTIONS ESPACE\nNBPTE 10\nNOEUD\n1 0. 0. 0.\n2 4. 0. 0.\nBARRE\n1 1 2\n"
    "CARAC\n1 SX 0.02 IX 4.0E-4 IY 2.0E-4 IZ 3.0E-4 IP 5.0E-4\n"
    "MATERIAU 1 'ACIER'\nYOUNG 2.1E8 POISSON 0.3 POIDSVOL 78.5 ACCELERATION 10.\nMATERIAUX\nTOUT MATERIAU 1\n"
    "APPUI\n1 NOEUD 1 DX DY DZ RX RY RZ\n";

class Masses : public essai_calcul::ProgrammeCalcul {
 protected:
  // Runs the model and the mass commands, then reads the store back.
  S::MASSE_P stocker(const std::string& masses, int code = 0, const std::string& cadre = CADRE_MASSES) {
    DONNEES("m.qor", cadre + masses + "FINIR\n");
    EXPECT_EQ(EXECUTER({"m.qor"}), code) << sortie_;
    ouvrir_base();
    S::MASSE_P store;
    bool existe = false;
    int ier = -1;
    S::MP_MASSE_P_LIRE_EN_BD(store, existe, ier);
    EXPECT_EQ(ier, 0);
    return store;
  }
  // Term (i, j) of a bar's entry; n = 6 in a plane frame, 12 in space.
  static double barre(const S::MASSE_P& s, int b, int entree, int i, int j, int n = 6) {
    std::vector<double> m(std::size_t(n * n));
    const int dim = n == 12 ? 3 : 2;  // eccentricity components of an end
    std::vector<double> e(std::size_t(dim * 2));
    int ier = 0;
    S::MP_MASSE_P_LIRE_PARAM_BAR_MP(s, b, entree, ier, n, m, dim, e);
    return m[std::size_t((j - 1) * n + i - 1)];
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
// and m L / 6 axially.
TEST_F(Masses, BarreCoherente) {
  const S::MASSE_P s = stocker("MASSES\nBARRE 1 MASSES\n");
  const double L = 4.0, mL = 78.5 * 0.02 / 10 * L;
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

// Space frame, three kinds of bar mass from the section and the material,
// each term against its closed form (m = 0.157, j = 3.925e-3, L = 4):
// - no kind: m L / 2 on the three translations at each end, nothing else;
// - MASSES, the consistent matrix: axial and torsion {1/3, 1/6} of m L and
//   j L; bending m L {13/35, 11L/210, 9/70, -13L/420, L^2/105, -L^2/140}, in
//   x-z with the rotation about y taken as -dw/dx (right-handed axes), so
//   its couplings with the translations change sign;
// - DIAGONALE, lumped on every freedom: each diagonal term plus its coupling
//   with the same freedom at the other end: m L / 2 on the translations,
//   j L / 2 in torsion, m L^3 (1/105 - 1/140) = m L^3 / 420 on the bending
//   rotations.
TEST_F(Masses, BarreDEspaceTroisNatures) {
  const double L = 4.0, m = 78.5 * 0.02 / 10, j = 78.5 * 5e-4 / 10, mL = m * L;
  struct Terme {
    int i, j;
    double v;
  };
  struct Cas {
    const char* nature;
    std::vector<Terme> termes;  // the non-zero upper terms, all others zero
  };
  const Cas cas[] = {
      {"", {{1, 1, mL / 2}, {2, 2, mL / 2}, {3, 3, mL / 2}, {7, 7, mL / 2}, {8, 8, mL / 2}, {9, 9, mL / 2}}},
      {" MASSES",
       {{1, 1, mL / 3},
        {7, 7, mL / 3},
        {1, 7, mL / 6},
        {4, 4, j * L / 3},
        {10, 10, j * L / 3},
        {4, 10, j * L / 6},
        {2, 2, 13 * mL / 35},
        {8, 8, 13 * mL / 35},
        {2, 8, 9 * mL / 70},
        {2, 6, 11 * L * mL / 210},
        {8, 12, -11 * L * mL / 210},
        {2, 12, -13 * L * mL / 420},
        {6, 8, 13 * L * mL / 420},
        {6, 6, L * L * mL / 105},
        {12, 12, L * L * mL / 105},
        {6, 12, -L * L * mL / 140},
        {3, 3, 13 * mL / 35},
        {9, 9, 13 * mL / 35},
        {3, 9, 9 * mL / 70},
        {3, 5, -11 * L * mL / 210},
        {9, 11, 11 * L * mL / 210},
        {3, 11, 13 * L * mL / 420},
        {5, 9, -13 * L * mL / 420},
        {5, 5, L * L * mL / 105},
        {11, 11, L * L * mL / 105},
        {5, 11, -L * L * mL / 140}}},
      {" DIAGONALE",
       {{1, 1, mL / 2},
        {2, 2, mL / 2},
        {3, 3, mL / 2},
        {4, 4, j * L / 2},
        {5, 5, L * L * mL / 420},
        {6, 6, L * L * mL / 420},
        {7, 7, mL / 2},
        {8, 8, mL / 2},
        {9, 9, mL / 2},
        {10, 10, j * L / 2},
        {11, 11, L * L * mL / 420},
        {12, 12, L * L * mL / 420}}}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nature);
    fermer_base();
    const S::MASSE_P s = stocker(std::string("MASSES\nBARRE 1") + c.nature + "\n", 0, CADRE_ESPACE);
    ASSERT_EQ(S::MP_MASSE_P_NB_BAR_MP(s), 1);
    std::array<std::array<double, 12>, 12> attendu{};
    for (const Terme& t : c.termes) attendu[std::size_t(t.i - 1)][std::size_t(t.j - 1)] =
        attendu[std::size_t(t.j - 1)][std::size_t(t.i - 1)] = t.v;
    for (int i = 1; i <= 12; ++i)
      for (int k = 1; k <= 12; ++k)
        EXPECT_NEAR(barre(s, 1, 1, i, k, 12), attendu[std::size_t(i - 1)][std::size_t(k - 1)], 1e-14)
            << "M(" << i << ", " << k << ")";
  }
  EXPECT_EQ(COMPTER(sortie_, "erreur"), 0u) << sortie_;
}

// A tapered bar of a space frame takes the mass of its own section law:
// under VARIABLE LINEAIRE Y (and Z) the area varies linearly, the polar
// inertia as Ix, as the square of a linear function, Ip(xi) = Ip0 (1 -
// xi / 2)^2 from 8E-4 to 2E-4 over 4 m, rho = 7.85: the torsion terms are
// rho L Ip0 times int (1 - xi/2)^2 (1 - xi)^2 = 31/120, int (1 - xi/2)^2
// xi (1 - xi) = 23/240 and int (1 - xi/2)^2 xi^2 = 2/15 (the bar's whole
// torsional mass 7/12 rho L Ip0, not the 5/8 of a linear Ip); the axial
// terms of A from 0.04 to 0.02 are rho L (A0/4 + A1/12), rho L (A0 + A1)/12
// and rho L (A0/12 + A1/4). Lumped on every freedom (DIAGONALE) each end
// keeps its row's sum.
TEST_F(Masses, BarreDeSectionVariableSelonSaLoi) {
  const double L = 4.0, rho = 7.85, ip0 = 8e-4, a0 = 0.04, a1 = 0.02;
  for (const char* forme : {"Y", "Z"}) {
    SCOPED_TRACE(forme);
    fermer_base();
    const std::string cadre = std::string(
        "STRUCTURE 2 1 1\nOPTIONS ESPACE\nNBPTE 10\nNOEUD\n1 0. 0. 0.\n2 4. 0. 0.\nBARRE\n1 1 2\n"
        "CARAC\nVARIABLE LINEAIRE ") + forme +
        "\n1 ORIGINE SX 0.04 IX 4E-4 IY 4E-4 IZ 4E-4 IP 8E-4 EXTREMITE SX 0.02 IX 1E-4 IY 1E-4 IZ 1E-4 IP 2E-4\n"
        "MATERIAU 1 'ACIER'\nYOUNG 2.1E8 POISSON 0.3 POIDSVOL 78.5 ACCELERATION 10.\nMATERIAUX\nTOUT MATERIAU 1\n"
        "APPUI\n1 NOEUD 1 DX DY DZ RX RY RZ\n";
    const S::MASSE_P s = stocker("MASSES\nBARRE 1 MASSES\n", 0, cadre);
    const double j = rho * L * ip0;
    EXPECT_NEAR(barre(s, 1, 1, 4, 4, 12), j * 31 / 120, 1e-12);
    EXPECT_NEAR(barre(s, 1, 1, 4, 10, 12), j * 23 / 240, 1e-12);
    EXPECT_NEAR(barre(s, 1, 1, 10, 10, 12), j * 2 / 15, 1e-12);
    EXPECT_NEAR(barre(s, 1, 1, 1, 1, 12), rho * L * (a0 / 4 + a1 / 12), 1e-12);
    EXPECT_NEAR(barre(s, 1, 1, 1, 7, 12), rho * L * (a0 + a1) / 12, 1e-12);
    EXPECT_NEAR(barre(s, 1, 1, 7, 7, 12), rho * L * (a0 / 12 + a1 / 4), 1e-12);
    fermer_base();
    const S::MASSE_P d = stocker("MASSES\nBARRE 1 DIAGONALE\n", 0, cadre);
    EXPECT_NEAR(barre(d, 1, 1, 4, 4, 12), j * (31.0 / 120 + 23.0 / 240), 1e-12);
    EXPECT_NEAR(barre(d, 1, 1, 10, 10, 12), j * (2.0 / 15 + 23.0 / 240), 1e-12);
  }
}

// Masses per metre given in the command, lumped on the translations: each
// end receives L times the integral of its shape function times m(xi).
// Axially the shapes are 1 - xi and xi; in bending the row sums of the
// consistent matrix leave psi = 1 - 3 xi^2 + 2 xi^3 at the origin (and
// 1 - psi at the end), with int psi = 1/2, int xi psi = 3/20,
// int xi^2 psi = 1/15.
// - LINEAIRE m1 m2 on bar 1: m = m1 + (m2 - m1) xi; origin u L (2 m1 + m2)/6,
//   end u L (m1 + 2 m2) / 6, origin v L (7 m1 + 3 m2) / 20, end v
//   L (3 m1 + 7 m2) / 20;
// - PARABOLIQUE m1 m2 m3 on bar 2: m = m1 + b xi + c xi^2 with
//   b = 4 m2 - 3 m1 - m3, c = 2 (m1 + m3 - 2 m2); origin u L (m1 + 2 m2) / 6
//   (Simpson, exact for a cubic), origin v L (m1/2 + 3b/20 + c/15), and each
//   direction's two ends add up to L (m1 + 4 m2 + m3) / 6.
// The rotations get nothing; the material plays no part.
TEST_F(Masses, BarresLineaireEtParabolique) {
  const S::MASSE_P s = stocker("MASSES\nBARRE 1 LINEAIRE 1. 3.\nBARRE 2 PARABOLIQUE 1. 2. 5.\n");
  const double L = 4.0;
  {
    const double m1 = 1, m2 = 3;
    EXPECT_NEAR(barre(s, 1, 1, 1, 1), L * (2 * m1 + m2) / 6, 1e-13);
    EXPECT_NEAR(barre(s, 1, 1, 4, 4), L * (m1 + 2 * m2) / 6, 1e-13);
    EXPECT_NEAR(barre(s, 1, 1, 2, 2), L * (7 * m1 + 3 * m2) / 20, 1e-13);
    EXPECT_NEAR(barre(s, 1, 1, 5, 5), L * (3 * m1 + 7 * m2) / 20, 1e-13);
  }
  {
    const double m1 = 1, m2 = 2, m3 = 5, b = 4 * m2 - 3 * m1 - m3, c = 2 * (m1 + m3 - 2 * m2);
    const double total = L * (m1 + 4 * m2 + m3) / 6;
    EXPECT_NEAR(barre(s, 2, 1, 1, 1), L * (m1 + 2 * m2) / 6, 1e-13);
    EXPECT_NEAR(barre(s, 2, 1, 4, 4), total - L * (m1 + 2 * m2) / 6, 1e-13);
    EXPECT_NEAR(barre(s, 2, 1, 2, 2), L * (m1 / 2 + 3 * b / 20 + c / 15), 1e-13);
    EXPECT_NEAR(barre(s, 2, 1, 5, 5), total - L * (m1 / 2 + 3 * b / 20 + c / 15), 1e-13);
  }
  for (int b : {1, 2})
    for (int i = 1; i <= 6; ++i)
      for (int k = 1; k <= 6; ++k)
        if (i != k || i == 3 || i == 6) {
          EXPECT_EQ(barre(s, b, 1, i, k), 0.0) << b << ": " << i << "," << k;
        }
  EXPECT_EQ(COMPTER(sortie_, "erreur"), 0u) << sortie_;
}

// A material without weight per volume: message 1200/7 names the bar (once
// each), and the bars get a zero matrix, stored all the same.
TEST_F(Masses, PoidsVolumiqueNulDonneUneMasseNulleSignalee) {
  std::string cadre = CADRE_MASSES;
  cadre.replace(cadre.find("POIDSVOL 78.5"), 13, "POIDSVOL 0.");
  const S::MASSE_P s = stocker("MASSES\nBARRE TOUT\n", 0, cadre);
  ASSERT_EQ(S::MP_MASSE_P_NB_BAR_MP(s), 2);
  for (int b : {1, 2})
    for (int i = 1; i <= 6; ++i)
      for (int k = 1; k <= 6; ++k) EXPECT_EQ(barre(s, b, 1, i, k), 0.0) << b << ": " << i << "," << k;
  EXPECT_EQ(COMPTER(sortie_, "poids volumique de la barre"), 2u) << sortie_;
}

// What a mass definition may not hold, each refused where it is given with
// its message (1200/17 two kinds in one bar definition: the last would
// silently win, MASSES then UNIFORME losing the consistent matrix; 1200/18 a
// mass missing, negative or out of bounds, which left the eigen solvers
// without a mode), nothing of it stored; the command goes on with the next
// definition (bar 1: UNIFORME 2, that is 2 L / 2 = 4 at each end), and the
// run ends with errors.
TEST_F(Masses, DefinitionsInvalidesRefusees) {
  const struct {
    const char* definition;
    const char* message;
  } cas[] = {
      {"BARRE 2 UNIFORME -5.", "masse manquante, negative ou hors limites"},
      {"BARRE 2 UNIFORME 1E300", "masse manquante, negative ou hors limites"},
      {"BARRE 2 PARABOLIQUE 1. 2. -3.", "masse manquante, negative ou hors limites"},
      {"BARRE 2 LINEAIRE 1.", "masse manquante, negative ou hors limites"},
      {"BARRE 2 MASSES UNIFORME 1.", "deux natures de masse"},
      {"BARRE 2 DIAGONALE UNIFORME 1.", "deux natures de masse"},
      {"BARRE 2 UNIFORME 1. DIAGONALE", "deux natures de masse"},
      {"BARRE 2 UNIFORME 1. LINEAIRE 1. 2.", "deux natures de masse"},
      {"BARRE 2 MASSES OPTION3", "deux natures de masse"},
      {"NOEUD 2 DIAGONALE 1. -1. 0.", "masse manquante, negative ou hors limites"},
      {"NOEUD 2 MASSES 1. 2. 3. 4. 5. 1E300", "masse manquante, negative ou hors limites"},
  };
  for (const auto& k : cas) {
    SCOPED_TRACE(k.definition);
    const S::MASSE_P s = stocker(std::string("MASSES\n") + k.definition + "\nBARRE 1 UNIFORME 2.\n", 1);
    EXPECT_EQ(COMPTER(sortie_, k.message), 1u) << sortie_;
    EXPECT_EQ(COMPTER(sortie_, " erreur,"), 1u) << sortie_;
    for (int i : {1, 2, 4, 5}) EXPECT_NEAR(barre(s, 1, 1, i, i), 4.0, 1e-12) << i;
    for (int i = 1; i <= 6; ++i) EXPECT_EQ(barre(s, 2, 1, i, i), 0.0) << i;
    EXPECT_EQ(S::MP_RECHERCH_NUM_NOEUD_MP(s, 2), 0);
    fermer_base();
  }
  // A coupling term of a node's matrix may be negative; its diagonal not.
  const S::MASSE_P s = stocker("MASSES\nNOEUD 2 MASSES 1. -0.5 2. 0. 0. 3.\n");
  EXPECT_EQ(noeud(s, 2, 2, 1), -0.5);
}

// Masses from the unit weight of a material whose modulus is a number and
// which gives no ACCELERATION: the weight is divided by 1, its default
// (78.5 x 0.02 = 1.57 per metre, 9.81 times the steel's mass), and the
// command says so once, naming the bars; LISTER MATERIAU shows the
// acceleration used. An acceleration given, masses given per length, or no
// unit weight: nothing is said.
TEST_F(Masses, AccelerationParDefautDesMassesDuPoidsDite) {
  struct Cas {
    const char* nom;
    const char* acceleration;  // in place of "ACCELERATION 10."
    const char* masses;
    std::size_t averti;
    double masse;  // per metre, the lumped end term over L / 2
    const char* listee;
  };
  const std::string avertissement =
      " attention, masses des barres 1 A 2 : poids volumique divise par l acceleration 1 (sa valeur quand "
      "ACCELERATION n est pas donnee apres un module donne par un nombre) : le poids volumique est pris pour une "
      "masse volumique ; donner ACCELERATION (9.81) au materiau si c est un poids\n";
  for (const Cas& c : {Cas{"sans acceleration", "", "MASSES\nBARRE TOUT\n", 1, 78.5 * 0.02, "  1.0000    "},
                       Cas{"acceleration donnee", "ACCELERATION 9.81", "MASSES\nBARRE TOUT\n", 0,
                           78.5 * 0.02 / 9.81, "  9.8100    "},
                       Cas{"masse donnee", "", "MASSES\nBARRE TOUT UNIFORME 0.16\n", 0, 0.16, "  1.0000    "}}) {
    SCOPED_TRACE(c.nom);
    std::string cadre = CADRE_MASSES;
    cadre.replace(cadre.find("ACCELERATION 10."), 16, c.acceleration);
    const S::MASSE_P s = stocker(std::string(c.masses) + "LISTING 'l.lis'\nLISTER MATERIAU\n", 0, cadre);
    EXPECT_EQ(COMPTER(sortie_, "divise par l acceleration 1"), c.averti) << sortie_;
    if (c.averti > 0) EXPECT_EQ(COMPTER(sortie_, avertissement), 1u) << sortie_;
    EXPECT_NEAR(barre(s, 1, 1, 1, 1), c.masse * 2.0, 1e-12);
    const std::string l = essai_qor::LIRE(dir_ / "l.lis");
    EXPECT_NE(l.find(std::string(". acceleration               :") + c.listee), std::string::npos) << l;
    fermer_base();
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
  }
}
