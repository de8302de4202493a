// Bar mass terms against the consistent mass of a prismatic beam (textbook
// values), varying mass laws integrated by hand, and the rigid-offset
// transforms against the mass of a point carried by a rigid arm.
#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "Dynamique/MPR_MASSES_MODALES_GEN_MOD.hpp"

using namespace MPR_MASSES_MODALES_GEN_MOD;

namespace {
const std::array<double, 3> un{1.0, 1.0, 1.0};
}

TEST(MprMassesModales, TermesDeLaMasseCoherenteUniforme) {
  // m L {1/3, 1/6; 13/35, 9/70, 11L/210, -13L/420, L^2/105, -L^2/140}, for
  // two lengths and a factor S; in x-z the couplings of the rotation about y
  // change sign (right-handed axes: that rotation is -dw/dx).
  struct Cas {
    int i, j;
    double facteur;  // of S m L
    int puissance;   // extra power of L
  };
  const Cas cas[] = {{1, 1, 1.0 / 3, 0},      {7, 7, 1.0 / 3, 0},      {1, 7, 1.0 / 6, 0},
                     {4, 4, 1.0 / 3, 0},      {4, 10, 1.0 / 6, 0},     {2, 2, 13.0 / 35, 0},
                     {9, 9, 13.0 / 35, 0},    {2, 8, 9.0 / 70, 0},     {3, 9, 9.0 / 70, 0},
                     {2, 6, 11.0 / 210, 1},   {3, 5, -11.0 / 210, 1},   {8, 12, -11.0 / 210, 1},
                     {2, 12, -13.0 / 420, 1}, {3, 11, 13.0 / 420, 1}, {6, 8, 13.0 / 420, 1},
                     {5, 9, -13.0 / 420, 1},   {6, 6, 1.0 / 105, 2},    {11, 11, 1.0 / 105, 2},
                     {6, 12, -1.0 / 140, 2},  {5, 11, -1.0 / 140, 2},  {1, 2, 0.0, 0},
                     {2, 3, 0.0, 0},          {4, 6, 0.0, 0},          {5, 6, 0.0, 0}};
  for (double L : {1.0, 3.5}) {
    const double S = 2.5, m = 4.0;
    const std::array<double, 3> m3{m, m, m};
    for (const auto& c : cas) {
      const double attendu = c.facteur * S * m * L * std::pow(L, c.puissance);
      EXPECT_NEAR(MPR_MASSE_MODALE_GEN_3D(c.i, c.j, L, S, m3, m3), attendu, 1e-12 * (1 + std::fabs(attendu)))
          << c.i << "," << c.j << " L=" << L;
      EXPECT_DOUBLE_EQ(MPR_MASSE_MODALE_GEN_3D(c.j, c.i, L, S, m3, m3),
                       MPR_MASSE_MODALE_GEN_3D(c.i, c.j, L, S, m3, m3));
    }
  }
  EXPECT_EQ(MPR_MASSE_MODALE_GEN_3D(2, 2, 0.0, 1.0, un, un), 0.0);
}

TEST(MprMassesModales, LoisDeMasseVariablesEtTorsionSeparee) {
  // m(xi) = 1 + 2 xi (values 1, 2, 3): integral of (1 - xi)^2 (1 + 2 xi) = 1/2.
  EXPECT_NEAR(MPR_MASSE_MODALE_GEN_3D(1, 1, 1.0, 1.0, std::array<double, 3>{1, 2, 3}, un), 0.5, 1e-14);
  // m(xi) = 1 + 12 xi - 12 xi^2 (values 1, 4, 1): integral of (1 - xi)^2 m = 14/15.
  EXPECT_NEAR(MPR_MASSE_MODALE_GEN_3D(1, 1, 1.0, 1.0, std::array<double, 3>{1, 4, 1}, un), 14.0 / 15, 1e-14);
  // Total translational mass of a linear law over L: the four translation
  // terms of one direction sum to S L (m1 + m3) / 2.
  const std::array<double, 3> lin{2.0, 3.5, 5.0};
  const double L = 2.0;
  double total = 0.0;
  for (int i : {2, 8})
    for (int j : {2, 8}) total += MPR_MASSE_MODALE_GEN_3D(i, j, L, 1.5, lin, un);
  EXPECT_NEAR(total, 1.5 * L * 3.5, 1e-12);
  // Torsion reads j3 only; the others m3 only.
  const std::array<double, 3> j3{7, 7, 7};
  EXPECT_NEAR(MPR_MASSE_MODALE_GEN_3D(4, 4, 1.0, 1.0, un, j3), 7.0 / 3, 1e-14);
  EXPECT_NEAR(MPR_MASSE_MODALE_GEN_3D(4, 10, 1.0, 1.0, lin, j3), 7.0 / 6, 1e-14);
  EXPECT_NEAR(MPR_MASSE_MODALE_GEN_3D(2, 2, 1.0, 1.0, un, j3), 13.0 / 35, 1e-14);
}

TEST(MprMassesModales, MassePonctuelleSurUnBrasRigide) {
  // m on the translations of the origin, eccentricity (0, 0, h): the mass of
  // a point at -h along z, seen at the node.
  const double m = 3.0, h = 0.4;
  std::array<double, 144> mat{};
  for (int i = 0; i < 3; ++i) mat[i * 12 + i] = m;
  MPR_PRODUIT_MAT12_EXC_3D(std::array<double, 3>{0, 0, h}, std::array<double, 3>{0, 0, 0}, mat);
  auto M = [&](int i, int j) { return mat[(j - 1) * 12 + (i - 1)]; };
  for (int i = 1; i <= 12; ++i)
    for (int j = 1; j <= 12; ++j) {
      double attendu = 0.0;
      if (i == j && i <= 3) attendu = m;
      if (i == j && (i == 4 || i == 5)) attendu = m * h * h;
      if ((i == 2 && j == 4) || (i == 4 && j == 2)) attendu = m * h;
      if ((i == 1 && j == 5) || (i == 5 && j == 1)) attendu = -m * h;
      EXPECT_NEAR(M(i, j), attendu, 1e-15) << i << "," << j;
    }
  // Plane frame: a point at (ex, ey) from the node, mass m in x and y: the
  // rotational inertia m (ex^2 + ey^2) and the couplings m ey, -m ex.
  std::array<double, 36> p{};
  p[0] = p[7] = m;
  MPR_PRODUIT_MAT6_EXC_2D(std::array<double, 2>{0.3, 0.2}, std::array<double, 2>{0, 0}, p);
  EXPECT_NEAR(p[2 * 6 + 2], m * (0.09 + 0.04), 1e-15);
  EXPECT_NEAR(p[2 * 6 + 0], m * 0.2, 1e-15);
  EXPECT_NEAR(p[2 * 6 + 1], -m * 0.3, 1e-15);
  for (int k = 18; k < 36; ++k) EXPECT_EQ(p[k], 0.0);
}

TEST(MprMassesModales, TransformDesEffortsEtSonInverse) {
  // One force F at the origin, no moment: the node's moment is e x F; the
  // inverse carries it back; the end without eccentricity is untouched.
  const std::array<double, 3> e1{0.5, -1.0, 2.0}, e2{0, 0, 0};
  std::array<double, 12> v{3.0, 4.0, -2.0, 0, 0, 0, 1, 2, 3, 4, 5, 6};
  const std::array<double, 12> v0 = v;
  MPR_PRODUIT_MAT12_EXC_V_3D(e1, e2, v);
  const double Fx = 3, Fy = 4, Fz = -2;
  EXPECT_NEAR(v[3], e1[1] * Fz - e1[2] * Fy, 1e-14);
  EXPECT_NEAR(v[4], e1[2] * Fx - e1[0] * Fz, 1e-14);
  EXPECT_NEAR(v[5], e1[0] * Fy - e1[1] * Fx, 1e-14);
  for (int k = 6; k < 12; ++k) EXPECT_EQ(v[k], v0[k]);
  MPR_PRODUIT_MAT12_EXC_V_3D(e1, e2, v, false);
  for (int k = 0; k < 12; ++k) EXPECT_NEAR(v[k], v0[k], 1e-14) << k;
  // Plane: the moment receives ex Fy - ey Fx at each end.
  std::array<double, 6> w{1, 2, 0, -1, 3, 1};
  MPR_PRODUIT_MAT6_EXC_V_2D(std::array<double, 2>{0.5, 0.25}, std::array<double, 2>{-1, 2}, w);
  EXPECT_NEAR(w[2], 0.5 * 2 - 0.25 * 1, 1e-15);
  EXPECT_NEAR(w[5], 1 + (-1) * 3 - 2 * (-1), 1e-15);
}
