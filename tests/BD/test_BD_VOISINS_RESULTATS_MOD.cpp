// What a generalised-stress definition gives at a section: the coefficients
// of a bar along it, by type (constant, linear from the origin to the end,
// the parabola through the origin, mid-length and end values, checked
// against Lagrange's form at x = 0.25: 0.375 C0 + 0.75 Cm - 0.125 C1);
// another type, or sets too short for the type, leave them as they were.
// And the value of a definition as a linear form of N, V and M.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "BD/BD_VOISINS_RESULTATS_MOD.hpp"

namespace {

using BD_VOISINS_RESULTATS_MOD::CTRG_COEFFS_ABSCISSE;
using BD_VOISINS_RESULTATS_MOD::CTRG_VALEUR;

TEST(CoefficientsContrG, ConstantLineaireParabolique) {
  // Plane frame: three effort factors and a constant per set.
  const std::vector<double> T2{1, 2, 3, 4};
  const std::vector<double> T3{1, 0, 0, 10, 3, 0, 0, 20};
  const std::vector<double> T4{1, 0, 0, 0, 3, 0, 0, 1, 2, 0, 0, 4};
  struct Cas {
    int type;
    const std::vector<double>* T;
    double x;
    std::array<double, 4> C;
  } cas[] = {
      {2, &T2, 0.7, {1, 2, 3, 4}},
      {3, &T3, 0.0, {1, 0, 0, 10}},
      {3, &T3, 1.0, {3, 0, 0, 20}},
      {3, &T3, 0.25, {1.5, 0, 0, 12.5}},
      {4, &T4, 0.0, {1, 0, 0, 0}},
      {4, &T4, 0.5, {3, 0, 0, 1}},
      {4, &T4, 1.0, {2, 0, 0, 4}},
      {4, &T4, 0.25, {0.375 * 1 + 0.75 * 3 - 0.125 * 2, 0, 0, 0.75 * 1 - 0.125 * 4}},
      {5, &T4, 0.5, {-1, -1, -1, -1}},
      {1, &T4, 0.5, {-1, -1, -1, -1}},
      // Sets missing for the type (a damaged record): nothing read past them.
      {4, &T3, 0.5, {-1, -1, -1, -1}},
      {3, &T2, 0.5, {-1, -1, -1, -1}},
  };
  for (const Cas& c : cas) {
    std::array<double, 4> C{-1, -1, -1, -1};
    CTRG_COEFFS_ABSCISSE(c.type, 3, *c.T, c.x, C);
    for (int j = 0; j < 4; ++j) EXPECT_NEAR(C[std::size_t(j)], c.C[std::size_t(j)], 1e-12) << c.type << " " << c.x;
  }
}

// N = 100, V = -20, M = 8 at two abscissae of a bar, for a definition of
// each type. Values worked by hand:
//  type 2, (0.5, -1, 0.25 | 3): 50 + 20 + 2 + 3 = 75 wherever the section;
//  type 3, origin (2, 0, 10 | 0), end (4, 1, 30 | 5): at s = 0.25 the
//    coefficients (2.5, 0.25, 15 | 1.25) give 250 - 5 + 120 + 1.25 = 366.25,
//    at s = 0.75 (3.5, 0.75, 25 | 3.75) give 350 - 15 + 200 + 3.75 = 538.75;
//  type 4, origin (1, 0, 2 | 0), middle (3, 2, 2 | 0), end (2, 0, 6 | 4),
//    Lagrange weights at s = 0.25 (0.375, 0.75, -0.125): (2.375, 1.5, 1.5 |
//    -0.5), 237.5 - 30 + 12 - 0.5 = 219; at s = 0.8 (-0.12, 0.64, 0.48):
//    (2.76, 1.28, 3.92 | 1.92), 276 - 25.6 + 31.36 + 1.92 = 283.68.
TEST(CoefficientsContrG, FormeLineaireDeNVMADeuxAbscisses) {
  const std::array<double, 3> NVM{100, -20, 8};
  const std::vector<double> T2{0.5, -1, 0.25, 3};
  const std::vector<double> T3{2, 0, 10, 0, 4, 1, 30, 5};
  const std::vector<double> T4{1, 0, 2, 0, 3, 2, 2, 0, 2, 0, 6, 4};
  struct Cas {
    int type;
    const std::vector<double>* T;
    double s;
    std::array<double, 4> C;
    double valeur;
  } cas[] = {
      {2, &T2, 0.25, {0.5, -1, 0.25, 3}, 75},
      {2, &T2, 0.75, {0.5, -1, 0.25, 3}, 75},
      {3, &T3, 0.25, {2.5, 0.25, 15, 1.25}, 366.25},
      {3, &T3, 0.75, {3.5, 0.75, 25, 3.75}, 538.75},
      {4, &T4, 0.25, {2.375, 1.5, 1.5, -0.5}, 219},
      {4, &T4, 0.8, {2.76, 1.28, 3.92, 1.92}, 283.68},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(testing::Message() << "type " << c.type << " s " << c.s);
    std::array<double, 4> C{};
    CTRG_COEFFS_ABSCISSE(c.type, 3, *c.T, c.s, C);
    for (std::size_t j = 0; j < 4; ++j) EXPECT_NEAR(C[j], c.C[j], 1e-12) << j;
    EXPECT_NEAR(CTRG_VALEUR(C, NVM), c.valeur, 1e-10);
  }
  // A space frame's definition reads its six factors and its constant from
  // sets of seven: type 3, Mz alone, 1 at the origin and 3 at the end.
  std::vector<double> T6(14, 0.0);
  T6[5] = 1, T6[7 + 5] = 3, T6[6] = 2;
  std::array<double, 7> C6{};
  CTRG_COEFFS_ABSCISSE(3, 6, T6, 0.5, C6);
  const std::array<double, 6> E6{9, 9, 9, 9, 9, 10};
  EXPECT_NEAR(CTRG_VALEUR(C6, E6), 2 * 10 + 1, 1e-12);  // C(Mz) = 2, constant 2 -> 1 at mid-length
}

}  // namespace
