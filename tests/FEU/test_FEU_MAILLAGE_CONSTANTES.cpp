// Section constants of a cell mesh: the axial and bending part against hand
// sums on two- and four-cell meshes, the diffusion problems on one and two
// cells against their closed forms, the circulation on two unit squares, and
// a rectangle's shear areas (5/6 A), polar moment and torsion constant
// (the Saint-Venant series) through the sparse solver program.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

#include "FEU/FEU_MAILLAGE_CONSTANTES.hpp"
#include "FEU/FEU_MAILLAGE_MOD.hpp"
#include "FEU/FEU_MAILLAGE_RECTANGLE.hpp"
#include "SOLVEUR_COMPTEUR.hpp"

using namespace FEU_MAILLAGE_MOD;

namespace {

std::array<char, 256> message;
const std::string SOLVEUR = QOR_RUNTIME_DIR;

Maillage RECTANGLE(double T, double W, double h) {
  Maillage m;
  int ier = -1;
  FEU_MAILLAGE(m, ier, message);
  FEU_MAILLAGE_POUTRE3D(*m, T, W, h, ier, message);
  EXPECT_EQ(ier, 0);
  return m;
}

std::string TEXTE() {
  std::string t(message.data(), message.size());
  return t.substr(0, t.find_last_not_of(' ') + 1);
}

TEST(ConstantesSection, MoyenneLogarithmique) {
  EXPECT_DOUBLE_EQ(LOC_MOYENNE_LOG(1, 2), 1 / std::log(2.0));
  EXPECT_DOUBLE_EQ(LOC_MOYENNE_LOG(2, 1), 1 / std::log(2.0));
  EXPECT_DOUBLE_EQ(LOC_MOYENNE_LOG(1, 1.002), 1.001);
  EXPECT_NEAR(LOC_MOYENNE_LOG(1, 1.0021), 1.0010496328853624, 1e-15);
  EXPECT_DOUBLE_EQ(LOC_MOYENNE_LOG(3, 3), 3);
}

// Two unit cells side by side along y, moduli 1 and 3 (equal at both ends):
// EA 4, centroid 0.25 right of the middle, Kyy = 4/3 - 2 (0.25) 1 + 4/16 =
// 13/12, Kzz = 4/12. SIGMA_T of the wrong size: no shear or torsion step.
TEST(ConstantesSection, AxialEtFlexionSansCisaillement) {
  Maillage m = RECTANGLE(1, 2, 1);
  ASSERT_EQ(m->NBMAILLES, 2);
  const std::vector<double> E = {1, 3}, G = {1, 1};
  std::vector<double> sigma(7, 5.0);
  SECTION_STIFFNESS r;
  r.GAY = r.GJ = r.IPC = -7;
  int ier = -1;
  FEU_MAILLAGE_GET_SECANTSTIFFNESS(*m, E, E, G, G, sigma, r, ier, message, SOLVEUR);
  EXPECT_EQ(ier, 0);
  EXPECT_DOUBLE_EQ(r.EA, 4);
  EXPECT_DOUBLE_EQ(r.YG0, 0.25);
  EXPECT_DOUBLE_EQ(r.YGL, 0.25);
  EXPECT_DOUBLE_EQ(r.ZG0, 0);
  EXPECT_EQ(r.ALPHA, 0);
  EXPECT_NEAR(r.EIZ, 13.0 / 12, 1e-14);
  EXPECT_NEAR(r.EIY, 1.0 / 3, 1e-14);
  EXPECT_EQ(r.GAY, -7);
  EXPECT_EQ(r.GJ, -7);
  EXPECT_EQ(r.IPC, -7);
  EXPECT_EQ(sigma[0], 5.0);
  // Different ends: logarithmic mean of EA 4 and 8.
  const std::vector<double> E2 = {2, 6};
  FEU_MAILLAGE_GET_SECANTSTIFFNESS(*m, E, E2, G, G, sigma, r, ier, message, SOLVEUR);
  EXPECT_DOUBLE_EQ(r.EA, 4 / std::log(2.0));
}

// Weight on the diagonal cells of a 2 x 2 grid: Kyy = Kzz = 2/3, Kyz = 1/2,
// so the principal axes are at 45 degrees with 7/6 and 1/6.
TEST(ConstantesSection, AxesPrincipauxA45Degres) {
  Maillage m = RECTANGLE(2, 2, 1);
  ASSERT_EQ(m->NBMAILLES, 4);
  const std::vector<double> E = {1, 0, 0, 1}, G = {1, 1, 1, 1};
  SECTION_STIFFNESS r;
  int ier = -1;
  FEU_MAILLAGE_GET_SECANTSTIFFNESS(*m, E, E, G, G, {}, r, ier, message, SOLVEUR);
  EXPECT_EQ(ier, 0);
  EXPECT_NEAR(r.ALPHA, std::numbers::pi / 4, 1e-14);
  EXPECT_NEAR(r.EIZ, 7.0 / 6, 1e-14);
  EXPECT_NEAR(r.EIY, 1.0 / 6, 1e-14);
}

TEST(ConstantesSection, Refus) {
  Maillage m = RECTANGLE(1, 2, 1);
  SECTION_STIFFNESS r;
  r.EA = -3;
  int ier = 0;
  const std::vector<double> court = {1}, G = {1, 1};
  FEU_MAILLAGE_GET_SECANTSTIFFNESS(*m, court, court, G, G, {}, r, ier, message, SOLVEUR);
  EXPECT_EQ(ier, 1);
  EXPECT_EQ(TEXTE(), "FEU_MAILLAGE, la taille du tableau ne correspond pas au maillage, youngL");
  EXPECT_EQ(r.EA, -3);
  // No stiffness at all: every constant and SIGMA_T zero, no failure.
  std::vector<double> sigma(8, 1.0);
  const std::vector<double> nul = {0, 0};
  r.GJ = 9;
  FEU_MAILLAGE_GET_SECANTSTIFFNESS(*m, nul, nul, G, G, sigma, r, ier, message, SOLVEUR);
  EXPECT_EQ(ier, 0);
  EXPECT_EQ(r.EA, 0);
  EXPECT_EQ(r.GJ, 0);
  for (double v : sigma) EXPECT_EQ(v, 0.0);
  // Moduli 3 and -1: EA 2 but a negative second moment (Kyy = -4/3).
  const std::vector<double> signe = {3, -1};
  FEU_MAILLAGE_GET_SECANTSTIFFNESS(*m, signe, signe, G, G, {}, r, ier, message, SOLVEUR);
  EXPECT_EQ(ier, 1);
  EXPECT_EQ(TEXTE(), "FEU_MAILLAGE, inertie principale n\xE9gative ou nulle en d\xE9" "but ou en fin de poutre.");
}

// Cells [0,1] x [0,1] and [1,2] x [0,1] (the grid moved by (1, 0.5)).
TEST(Circulation, DeuxCarresUnite) {
  Maillage m = RECTANGLE(1, 2, 1);
  for (std::int32_t p = 1; p <= m->NBPTCOORD; ++p) m->sommet(1, p) += 1, m->sommet(2, p) += 0.5;
  double R = 0, Y = 0, Z = 0;
  int ier = -1;
  LOC_CIRCULATION(*m, std::vector<double>{1, 1}, std::vector<double>{1, 3}, R, Y, Z, ier, message);
  EXPECT_EQ(ier, 0);
  EXPECT_NEAR(R, 2, 1e-14);
  EXPECT_NEAR(Y, 0, 1e-14);
  EXPECT_NEAR(Z, 2, 1e-14);
  // Cell 2 not conducting: cell 1 alone, a closed contour, nothing.
  LOC_CIRCULATION(*m, std::vector<double>{1, 0}, std::vector<double>{1, 3}, R, Y, Z, ier, message);
  EXPECT_NEAR(R, 0, 1e-14);
  EXPECT_NEAR(Y, 0, 1e-14);
  EXPECT_NEAR(Z, 0, 1e-14);
}

TEST(Diffusion, UneEtDeuxMailles) {
  // One unit cell, conductivity 2, four sides of length 1 at 0.5 from its
  // centre: d = 4 (2 x 1 / 0.5) = 16, PHI = 3 x 1 / 16.
  Maillage un = RECTANGLE(1, 1, 1);
  std::vector<double> phi = {0};
  int ier = -1;
  LOC_DIRICHLET_DIFFUSION(*un, std::vector<double>{2}, std::vector<double>{3}, phi, ier, message, SOLVEUR);
  ASSERT_EQ(ier, 0) << TEXTE();
  EXPECT_NEAR(phi[0], 3.0 / 16, 1e-12);
  // Two cells, Neumann: T = k S / (2 x 0.5) = k; PHI(2) = 5 / T whatever cell 1's source.
  Maillage deux = RECTANGLE(1, 2, 1);
  std::vector<double> p2 = {7, 7};
  LOC_NEUMANN_DIFFUSION(*deux, std::vector<double>{4, 4}, std::vector<double>{-9, 5}, p2, ier, message, SOLVEUR);
  ASSERT_EQ(ier, 0) << TEXTE();
  EXPECT_EQ(p2[0], 0.0);
  EXPECT_NEAR(p2[1], 5.0 / 4, 1e-12);
  // Dirichlet on two cells of conductivities 2 and 1: T = 2 / (0.5 + 1) =
  // 4/3 between them, outline terms 3 (2 / 0.5) = 12 and 3 (1 / 0.5) = 6.
  // [12 + 4/3, -4/3; -4/3, 6 + 4/3] PHI = (1, 1).
  LOC_DIRICHLET_DIFFUSION(*deux, std::vector<double>{2, 1}, std::vector<double>{1, 1}, p2, ier, message, SOLVEUR);
  ASSERT_EQ(ier, 0) << TEXTE();
  const double a = 12 + 4.0 / 3, b = -4.0 / 3, d = 6 + 4.0 / 3, det = a * d - b * b;
  EXPECT_NEAR(p2[0], (d - b) / det, 1e-12);
  EXPECT_NEAR(p2[1], (a - b) / det, 1e-12);
  // No solver program: its failure comes back, PHI untouched.
  p2 = {7, 7};
  LOC_DIRICHLET_DIFFUSION(*deux, std::vector<double>{2, 1}, std::vector<double>{1, 1}, p2, ier, message,
                          "/nulle/part");
  EXPECT_GT(ier, 0);
  EXPECT_FALSE(TEXTE().empty());
  EXPECT_EQ(p2[0], 7.0);
}

// Torsion on one and two unit cells (every cell a corner cell, a third
// less): one cell, d = 4 (1 / 0.5) = 8, PHI = 2 / 8, J = 2 (2/3) PHI = 1/3;
// two cells, [7, -1; -1, 7] PHI = (2, 2), PHI = 1/3, J = 2 (2/3) (2/3) = 8/9.
TEST(ConstantesSection, TorsionDesMaillesDeCoin) {
  for (const auto& [W, attendu] : {std::pair{1.0, 1.0 / 3}, std::pair{2.0, 8.0 / 9}}) {
    Maillage m = RECTANGLE(1, W, 1);
    const std::vector<double> un(std::size_t(m->NBMAILLES), 1.0);
    std::vector<double> sigma(4 * un.size());
    SECTION_STIFFNESS r;
    int ier = -1;
    FEU_MAILLAGE_GET_SECANTSTIFFNESS(*m, un, un, un, un, sigma, r, ier, message, SOLVEUR);
    ASSERT_EQ(ier, 0) << TEXTE();
    EXPECT_NEAR(r.GJ, attendu, 1e-12) << W;
  }
}

// The torsion constant of an a x b rectangle (a >= b):
// a b^3 / 3 (1 - 192 b / (pi^5 a) sum over odd n of tanh(n pi a / (2 b)) / n^5).
double TORSION_RECTANGLE(double a, double b) {
  double somme = 0;
  for (int n = 1; n < 200; n += 2) somme += std::tanh(n * std::numbers::pi * a / (2 * b)) / std::pow(n, 5);
  return a * b * b * b / 3 * (1 - 192 * b / (std::pow(std::numbers::pi, 5) * a) * somme);
}

TEST(ConstantesSection, RectangleCisaillementEtTorsion) {
  // The torsion constant of the cell scheme converges as h^2: about 1 % at
  // 20 cells a side, a quarter of that at 40.
  struct Cas {
    double W, T, h, ecart_torsion;
  };
  for (const Cas c : {Cas{0.4, 0.4, 0.02, 0.012}, Cas{0.4, 0.4, 0.01, 0.003}, Cas{0.6, 0.3, 0.01, 0.004}}) {
    SCOPED_TRACE(testing::Message() << c.W << " x " << c.T);
    Maillage m = RECTANGLE(c.T, c.W, c.h);
    const std::size_t n = std::size_t(m->NBMAILLES);
    const std::vector<double> un(n, 1.0);
    std::vector<double> sigma(4 * n);
    SECTION_STIFFNESS r;
    int ier = -1;
    FEU_MAILLAGE_GET_SECANTSTIFFNESS(*m, un, un, un, un, sigma, r, ier, message, SOLVEUR);
    ASSERT_EQ(ier, 0) << TEXTE();
    const double A = c.W * c.T;
    EXPECT_NEAR(r.EA, A, 1e-12);
    EXPECT_NEAR(r.EIZ, c.T * std::pow(c.W, 3) / 12, 1e-12);
    EXPECT_NEAR(r.EIY, c.W * std::pow(c.T, 3) / 12, 1e-12);
    // Jourawski's shear flow of a rectangle: shear area 5/6 A either way.
    EXPECT_NEAR(r.GAY, 5.0 / 6 * A, 0.001 * A);
    EXPECT_NEAR(r.GAZ, 5.0 / 6 * A, 0.001 * A);
    // Doubly symmetric: the shear centre is the centroid.
    EXPECT_NEAR(r.ECY, 0, 1e-3 * c.W);
    EXPECT_NEAR(r.ECZ, 0, 1e-3 * c.W);
    EXPECT_NEAR(r.IPC, A * (c.W * c.W + c.T * c.T) / 12, 1e-6 * A * c.W * c.W);
    const double J = TORSION_RECTANGLE(std::max(c.W, c.T), std::min(c.W, c.T));
    EXPECT_NEAR(r.GJ, J, c.ecart_torsion * J);
  }
  EXPECT_NEAR(TORSION_RECTANGLE(1, 1), 0.1406, 1e-4);
}

// The boundary problems of a section go to one start of the solver program:
// a stand-in counts its starts and the file names it gets, then runs the
// real program. Ends of one modulus share their three problems (shear along
// y and z, torsion); ends that differ give six. The constants are those of
// the real program alone.
TEST(ConstantesSection, UnSeulLancementParSection) {
  essai_feu::SolveurCompteur compteur(std::filesystem::current_path() / "compteur_constantes");
  Maillage m = RECTANGLE(0.3, 0.5, 0.05);
  const std::size_t n = std::size_t(m->NBMAILLES);
  const std::vector<double> un(n, 1.0), deux(n, 2.0);
  std::vector<double> sigma(4 * n);
  struct Cas {
    const char* nom;
    const std::vector<double>&EL, &GL;
    const char* arguments;
  };
  for (const Cas& c : {Cas{"ends alike", un, un, "6;"}, Cas{"ends apart", deux, deux, "12;"}}) {
    SCOPED_TRACE(c.nom);
    SECTION_STIFFNESS seul, compte_r;
    int ier = -1;
    FEU_MAILLAGE_GET_SECANTSTIFFNESS(*m, un, c.EL, un, c.GL, sigma, seul, ier, message, SOLVEUR);
    ASSERT_EQ(ier, 0) << TEXTE();
    FEU_MAILLAGE_GET_SECANTSTIFFNESS(*m, un, c.EL, un, c.GL, sigma, compte_r, ier, message, compteur.rep.string());
    ASSERT_EQ(ier, 0) << TEXTE();
    EXPECT_EQ(compteur.lancements(), c.arguments);
    EXPECT_EQ(compte_r.GAY, seul.GAY);
    EXPECT_EQ(compte_r.GAZ, seul.GAZ);
    EXPECT_EQ(compte_r.GJ, seul.GJ);
    EXPECT_EQ(compte_r.IPC, seul.IPC);
  }
}

// No solver program: its own status, and the message is where it was looked for.
TEST(ConstantesSection, SolveurAbsentNomme) {
  Maillage m = RECTANGLE(0.2, 0.2, 0.05);
  const std::vector<double> un(std::size_t(m->NBMAILLES), 1.0);
  std::vector<double> sigma(4 * un.size());
  SECTION_STIFFNESS r;
  int ier = -1;
  FEU_MAILLAGE_GET_SECANTSTIFFNESS(*m, un, un, un, un, sigma, r, ier, message, "/nulle/part");
  EXPECT_EQ(ier, FM_SANS_SOLVEUR);
  EXPECT_EQ(TEXTE(), "/nulle/part/ressources/mumpssolver/bin/mumpssolver");
}

}  // namespace
