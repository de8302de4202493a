// Section laws by form through the bar interface: store, read back, form and
// eccentric-torsion mark, inverse constants along the bar, foundation zones,
// area for the self weight, special bars.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

#include "Noyau_double/QOR_G6NL_MATRICE.hpp"
#include "Noyau_double/QOR_G2_NOEUDS.hpp"
#include "Noyau_double/QOR_G4_BARRES.hpp"
#include "Noyau_double/QOR_M0_MEMOIRE.hpp"
#include "Noyau_double/QOR_M5_BARRES.hpp"
#include "ZoneNoyau.hpp"

using namespace QOR_G4_BARRES;
using V = std::vector<double>;

namespace {

// A structure with bars 1..nb from node 1 at the origin to node 2 at distance
// L along X (so that activation gives length L).
struct Barres : ZoneNoyau {
  Barres(int type, int nb, double L) {
    creer(type, 2, nb, 0);
    int ier;
    V x2(type == 310 ? 3 : 2, 0.0);
    x2[0] = L;
    QOR_G2_NOEUDS::QOR_G2_FIXER_COORDS_NOEUD(2, x2, ier, KB, WB);
    for (int b = 1; b <= nb; ++b) {
      const int n[2] = {1, 2};
      QOR_G4_BAR_FIXER_NOEUDS(b, n, ier, KB, WB);
    }
  }
  int forme(int b) {
    int f = -1, ier;
    QOR_G4_BAR_FORME(b, f, ier, KB);
    return f;
  }
  int activer(int b) {
    int ier = -1;
    QOR_G4_BAR_ACTIVER(b, ier, KB, WB);
    return ier;
  }
  int constante(int b, double sx, double sy, double sz, double ix, double iy, double iz,
                double ip, double ey = 0, double ez = 0) {
    int ier = -1;
    QOR_G4_CAR_CONST_FIXER(b, sx, sy, sz, ix, iy, iz, ip, ey, ez, ier, KB, WB);
    return ier;
  }
  std::array<double, 7> inv(int b, double X, int& ier) {
    std::array<double, 7> r;
    r.fill(-1.0);
    QOR_G4_BAR_INV_CARAS_DE_X(b, X, r, ier, KB, WB);
    return r;
  }
};

}  // namespace

TEST(QOR_G4_LOIS, ConstantLawOfAPlaneFrame) {
  Barres z(210, 2, 4.0);
  ASSERT_EQ(z.constante(1, 0.5, 0.4, 9, 9, 9, 0.02, 9, 9, 9), 0);
  EXPECT_EQ(z.forme(1), 100);
  double c[9];
  int ier = -1;
  QOR_G4_CAR_CONST_LIRE(1, c[0], c[1], c[2], c[3], c[4], c[5], c[6], c[7], c[8], ier, z.KB, z.WB);
  EXPECT_EQ(ier, 0);
  const double attendu[9] = {0.5, 0.4, 0, 0, 0, 0.02, 0, 0, 0};
  for (int k = 0; k < 9; ++k) EXPECT_NEAR(c[k], attendu[k], 1e-15) << k;
  ASSERT_EQ(z.activer(1), 0);
  const auto r = z.inv(1, 0.0, ier);
  EXPECT_EQ(ier, 0);
  const double inv_attendu[7] = {2, 2.5, 0, 0, 0, 50, 0};
  for (int k = 0; k < 7; ++k) EXPECT_NEAR(r[k], inv_attendu[k], 1e-12) << k;
  // SY = 0 or negative reads back 0 with an inverse of 0.
  ASSERT_EQ(z.constante(2, 0.5, -0.4, 0, 0, 0, 0.02, 0), 0);
  QOR_G4_CAR_CONST_LIRE(2, c[0], c[1], c[2], c[3], c[4], c[5], c[6], c[7], c[8], ier, z.KB, z.WB);
  EXPECT_EQ(c[1], 0.0);
  ASSERT_EQ(z.activer(2), 0);
  EXPECT_EQ(z.inv(2, 1.0, ier)[1], 0.0);
}

TEST(QOR_G4_LOIS, EccentricTorsionMarkOnlyOnSpaceFrames) {
  Barres e(310, 1, 3.0), g(220, 1, 3.0);
  ASSERT_EQ(e.constante(1, 1, 1, 1, 1, 1, 1, 1, 0.1, 0.0), 0);
  ASSERT_EQ(g.constante(1, 1, 1, 1, 1, 1, 1, 1, 0.1, 0.0), 0);
  EXPECT_TRUE(QOR_G4_BAR_EST_EXC_TORSION(1, e.KB));
  EXPECT_FALSE(QOR_G4_BAR_EST_EXC_TORSION(1, g.KB));
  double c[9];
  int ier;
  QOR_G4_CAR_CONST_LIRE(1, c[0], c[1], c[2], c[3], c[4], c[5], c[6], c[7], c[8], ier, e.KB, e.WB);
  EXPECT_NEAR(c[7], 0.1, 1e-15);
}

TEST(QOR_G4_LOIS, ReadersRefuseOtherFormsAndLawlessBars) {
  Barres z(210, 3, 4.0);
  const V a{1, 2}, zero2{0, 0};
  int ier = -1;
  QOR_G4_CAR_LIN_Y_FIXER(1, a, a, zero2, zero2, zero2, a, zero2, zero2, zero2, ier, z.KB, z.WB);
  ASSERT_EQ(ier, 0);
  EXPECT_EQ(z.forme(1), 200);
  ASSERT_EQ(z.constante(1, 1, 1, 0, 0, 0, 1, 0), 0);
  EXPECT_EQ(z.forme(1), 100) << "a new law replaces the old one whatever its form";
  V s[9];
  for (auto& v : s) v.assign(2, 7.0);
  QOR_G4_CAR_LIN_Y_LIRE(1, s[0], s[1], s[2], s[3], s[4], s[5], s[6], s[7], s[8], ier, z.KB, z.WB);
  EXPECT_EQ(ier, 44090);
  for (auto& v : s) EXPECT_EQ(v, zero2);
  QOR_G4_BAR_FIXER_MODULES(2, 1, 1, ier, z.KB, z.WB);  // bar 2: no law
  QOR_G4_CAR_LIN_Z_LIRE(2, s[0], s[1], s[2], s[3], s[4], s[5], s[6], s[7], s[8], ier, z.KB, z.WB);
  EXPECT_EQ(ier, 44080);
  double c[9];
  QOR_G4_CAR_CONST_LIRE(4, c[0], c[1], c[2], c[3], c[4], c[5], c[6], c[7], c[8], ier, z.KB, z.WB);
  EXPECT_EQ(ier, 44020);
  // A setter on an undefined bar creates it, inactive.
  ASSERT_EQ(z.constante(3, 1, 1, 0, 0, 0, 1, 0), 0);
  bool actif = true;
  QOR_G4_BAR_ETAT_ACTIVATION(3, actif, ier, z.KB);
  EXPECT_EQ(ier, 0);
  EXPECT_FALSE(actif);
}

// Linear law, form 200, plane frame, L = 8: SX from 2 to 4 varies as
// 2 (1 + ξ), so SX(L/2) = 3; IZ (cubic for form 200) from 1 to 8 varies as
// (1 + ξ)^3, so IZ(L/2) = 1.5^3 = 3.375.
TEST(QOR_G4_LOIS, LinearLawEvaluatedAlongTheBar) {
  Barres z(210, 1, 8.0);
  const V sx{2, 4}, sy{1, 1}, iz{1, 8}, rien{0, 0};
  int ier = -1;
  QOR_G4_CAR_LIN_Y_FIXER(1, sx, sy, rien, rien, rien, iz, rien, rien, rien, ier, z.KB, z.WB);
  ASSERT_EQ(ier, 0);
  ASSERT_EQ(z.activer(1), 0);
  const auto r = z.inv(1, 4.0, ier);
  EXPECT_EQ(ier, 0);
  EXPECT_NEAR(r[0], 1 / 3.0, 1e-12);
  EXPECT_NEAR(r[1], 1.0, 1e-12);
  EXPECT_NEAR(r[5], 1 / 3.375, 1e-12);
  V s[9];
  for (auto& v : s) v.assign(2, 7.0);
  QOR_G4_CAR_LIN_Y_LIRE(1, s[0], s[1], s[2], s[3], s[4], s[5], s[6], s[7], s[8], ier, z.KB, z.WB);
  EXPECT_EQ(ier, 0);
  EXPECT_NEAR(s[0][1], 4.0, 1e-12);
  EXPECT_NEAR(s[5][1], 8.0, 1e-12);
  int forme;
  std::array<double, 3> a;
  QOR_G4_BAR_LIT_SX(1, forme, a, ier, z.KB, z.WB);
  EXPECT_EQ(ier, 0);
  EXPECT_EQ(forme, 200);
  EXPECT_NEAR(a[0], 2.0, 1e-12);
  EXPECT_NEAR(a[1], 4.0, 1e-12);
  EXPECT_EQ(a[2], 0.0);
}

// Parabolic law, L = 4: 1/SX through (0, 1), (0.5, 0.5), (1, 0.25) is
// 0.5 u^2 - 1.25 u + 1, which is 0.71875 at u = 0.25 (X = 1).
TEST(QOR_G4_LOIS, ParabolicLawThroughTheInverses) {
  Barres z(210, 1, 4.0);
  const V sx{1, 2, 4}, un{1, 1, 1}, rien{0, 0, 0};
  int ier = -1;
  QOR_G4_CAR_PARAB_FIXER(1, sx, un, rien, rien, rien, un, rien, rien, rien, ier, z.KB, z.WB);
  ASSERT_EQ(ier, 0);
  EXPECT_EQ(z.forme(1), 400);
  ASSERT_EQ(z.activer(1), 0);
  EXPECT_NEAR(z.inv(1, 1.0, ier)[0], 0.71875, 1e-12);
  int forme;
  std::array<double, 3> a;
  QOR_G4_BAR_LIT_SX(1, forme, a, ier, z.KB, z.WB);
  EXPECT_EQ(forme, 400);
  EXPECT_NEAR(a[0], 1.0, 1e-12);
  EXPECT_NEAR(a[1], 2.0, 1e-12);
  EXPECT_NEAR(a[2], 4.0, 1e-12);
  // Areas 0.1, 10, 10: the parabola of inverses 10, 0.1, 0.1 dips below zero
  // near u = 0.75 (10 - 29.7 u + 19.8 u² = -1.1375). The store is refused,
  // the bar left inactive with its previous law.
  QOR_G4_CAR_PARAB_FIXER(1, V{0.1, 10, 10}, un, rien, rien, rien, un, rien, rien, rien, ier,
                         z.KB, z.WB);
  EXPECT_EQ(ier, 44190);
  bool actif = true;
  QOR_G4_BAR_ETAT_ACTIVATION(1, actif, ier, z.KB);
  EXPECT_FALSE(actif);
  EXPECT_EQ(z.forme(1), 400);
  V lu[9];
  for (auto& v : lu) v.assign(3, -1.0);
  QOR_G4_CAR_PARAB_LIRE(1, lu[0], lu[1], lu[2], lu[3], lu[4], lu[5], lu[6], lu[7], lu[8], ier,
                        z.KB, z.WB);
  EXPECT_EQ(ier, 0);
  EXPECT_NEAR(lu[0][2], 4.0, 1e-12);
}

TEST(QOR_G4_LOIS, AbscissaLimitsOfTheInverseConstants) {
  Barres z(210, 2, 10.0);
  ASSERT_EQ(z.constante(1, 1, 1, 0, 0, 0, 1, 0), 0);
  ASSERT_EQ(z.constante(2, 1, 1, 0, 0, 0, 1, 0), 0);
  ASSERT_EQ(z.activer(1), 0);
  int ier = -1;
  z.inv(1, 10.0 + 10.0 / 20000, ier);
  EXPECT_EQ(ier, 0);
  auto r = z.inv(1, 10.0 + 10.0 / 5000, ier);
  EXPECT_EQ(ier, 44180);
  EXPECT_EQ(r[0], 0.0);
  z.inv(1, -1e-9, ier);
  EXPECT_EQ(ier, 44180);
  // Bar 2 never activated, so its stored length is 0: any X > 0 is refused.
  z.inv(2, 1e-6, ier);
  EXPECT_EQ(ier, 44180);
  z.inv(2, 0.0, ier);
  EXPECT_EQ(ier, 0);
}

// Foundation law with zones ending at 2, 5 and 9 on a bar of length 10.
TEST(QOR_G4_LOIS, FoundationZonesAndStiffnesses) {
  Barres z(210, 4, 10.0);
  const V tx{2, 5, 9}, kfx{1, 2, 3}, kmx{0, 0, 0}, kfy{10, 20, 30}, kfz{0, 0, 0};
  int ier = -1;
  QOR_G4_CAR_PSE_FIXER(1, 0.5, 0, 0, 0.02, 0, tx, kfx, kmx, kfy, kfz, 11, 12, 13, 14, 1, 0, ier,
                       z.KB, z.WB);
  ASSERT_EQ(ier, 0);
  EXPECT_EQ(z.forme(1), 500);
  int n = 0;
  QOR_G4_BAR_NBRE_ZONES(1, n, ier, z.KB);
  EXPECT_EQ(n, 3);
  ASSERT_EQ(z.activer(1), 0);
  struct Cas {
    double X;
    int zone;
  } cas[] = {{0.0, 1}, {1.99, 1}, {2.0, 2}, {5.0, 3}, {9.5, 3}, {10.0, 3}};
  for (auto c : cas) {
    SCOPED_TRACE(c.X);
    std::array<double, 4> k{-1, -1, -1, -1};
    QOR_G4_BAR_PSE_K_DE_X(1, c.X, k, ier, z.KB, z.WB);
    EXPECT_EQ(ier, 0);
    EXPECT_EQ(k[0], kfx[c.zone - 1]);
    EXPECT_EQ(k[2], kfy[c.zone - 1]);
    EXPECT_EQ(k[1], -1.0) << "a plane frame fills the first and third only";
  }
  // Read back: the last bound is the bar's length after activation.
  double sx, ix, iy, iz, ip, s[6];
  V ltx(3), lkfx(3), lkmx(3), lkfy(3), lkfz(3);
  QOR_G4_CAR_PSE_LIRE(1, sx, ix, iy, iz, ip, ltx, lkfx, lkmx, lkfy, lkfz, s[0], s[1], s[2], s[3],
                      s[4], s[5], ier, z.KB, z.WB);
  EXPECT_EQ(ier, 0);
  EXPECT_EQ(ltx, (V{2, 5, 10}));
  EXPECT_EQ(lkfy, kfy);
  EXPECT_NEAR(sx, 0.5, 1e-15);
  EXPECT_NEAR(iz, 0.02, 1e-15);
  EXPECT_EQ(s[0], 11.0);
  EXPECT_EQ(s[1], 0.0) << "a plane frame keeps the 1st, 3rd, 5th and 6th";
  EXPECT_EQ(s[2], 13.0);
  // Inverse constants of a foundation bar: 1/SX in place 1, 1/IZ in place 6.
  const auto r = z.inv(1, 3.0, ier);
  EXPECT_NEAR(r[0], 2.0, 1e-12);
  EXPECT_NEAR(r[5], 50.0, 1e-12);
  EXPECT_EQ(r[1], 0.0);
  // Refusals: decreasing bounds, 100 zones; the bar keeps its previous law.
  QOR_G4_CAR_PSE_FIXER(2, 1, 0, 0, 1, 0, V{2, 1, 9}, kfx, kmx, kfy, kfz, 0, 0, 0, 0, 0, 0, ier,
                       z.KB, z.WB);
  EXPECT_EQ(ier, 44150);
  const V cent(100, 1.0);
  QOR_G4_CAR_PSE_FIXER(2, 1, 0, 0, 1, 0, cent, cent, cent, cent, cent, 0, 0, 0, 0, 0, 0, ier,
                       z.KB, z.WB);
  EXPECT_EQ(ier, 44140);
  EXPECT_EQ(z.forme(2), 0);
  // A zone bound beyond the length refuses activation with 44160.
  QOR_G4_CAR_PSE_FIXER(3, 1, 0, 0, 1, 0, V{2, 12, 15}, kfx, kmx, kfy, kfz, 0, 0, 0, 0, 0, 0, ier,
                       z.KB, z.WB);
  ASSERT_EQ(ier, 0);
  EXPECT_EQ(z.activer(3), 44160);
  bool actif = true;
  QOR_G4_BAR_ETAT_ACTIVATION(3, actif, ier, z.KB);
  EXPECT_FALSE(actif);
  // Stiffnesses asked of another form: 44090, outputs untouched.
  ASSERT_EQ(z.constante(4, 1, 1, 0, 0, 0, 1, 0), 0);
  std::array<double, 4> k{-1, -1, -1, -1};
  QOR_G4_BAR_PSE_K_DE_X(4, 0.0, k, ier, z.KB, z.WB);
  EXPECT_EQ(ier, 44090);
  EXPECT_EQ(k[0], -1.0);
}

// A special bar's areas are taken when its table is set: a zone that cannot
// hold them says so and the bar stays without special data.
TEST(QOR_G4_LOIS, SpecialBarTableInAFullZone) {
  Barres z(310, 1, 2.0);
  const std::int64_t libres = (std::int64_t(z.KB.lire(1)) - z.sommet()) / 8;
  std::int32_t index = 0;
  int ier = -1;
  QOR_M0_MEMOIRE::M0_ESPACE_DOUBLE_NUL(std::int32_t(libres - 20), index, z.KB, z.WB, ier);
  ASSERT_EQ(ier, 0);
  V tab(28, 3.0);
  QOR_G4_BAR_FIXER_CARA_SPECIAL(1, tab, ier, z.KB, z.WB);
  EXPECT_EQ(ier, 40010);
  EXPECT_FALSE(QOR_M5_BARRES::M5_BAR_EST_SPECIAL(1, z.KB, z.WB));
}

TEST(QOR_G4_LOIS, SpecialBarTableAndSelfWeight) {
  Barres z(210, 1, 2.0);
  V tab(16);
  for (int i = 0; i < 16; ++i) tab[i] = i + 1;
  int ier = -1;
  QOR_G4_BAR_FIXER_CARA_SPECIAL(1, tab, ier, z.KB, z.WB);
  ASSERT_EQ(ier, 0);
  EXPECT_EQ(z.forme(1), 600);
  EXPECT_TRUE(QOR_M5_BARRES::M5_BAR_EST_SPECIAL(1, z.KB, z.WB));
  V lu(16, -1.0);
  QOR_G4_BAR_LIRE_CARA_SPECIAL(1, lu, ier, z.KB, z.WB);
  EXPECT_EQ(ier, 0);
  for (int i = 0; i < 12; ++i) EXPECT_EQ(lu[i], tab[i]);
  EXPECT_EQ(lu[12], 13.0);  // row 1, column NDL + 1
  EXPECT_EQ(lu[14], 0.0);   // row 3, column NDL + 1: not stored
  int forme = 0;
  std::array<double, 3> a{7, 7, 7};
  QOR_G4_BAR_LIT_SX(1, forme, a, ier, z.KB, z.WB);
  EXPECT_EQ(ier, 44090);
  EXPECT_EQ(forme, 600);
  EXPECT_EQ(a[0] + a[1] + a[2], 0.0);
  ASSERT_EQ(z.activer(1), 0);
  const auto r = z.inv(1, 1.0, ier);
  EXPECT_EQ(ier, 0);
  for (double v : r) EXPECT_EQ(v, 0.0);
  QOR_G4_BAR_LIRE_CARA_SPECIAL(2, lu, ier, z.KB, z.WB);
  EXPECT_EQ(ier, 44020);
  EXPECT_EQ(lu, V(16, 0.0));
}

TEST(QOR_G4_LOIS, GridHasNoArea) {
  Barres g(220, 1, 2.0);
  ASSERT_EQ(g.constante(1, 3, 1, 1, 1, 1, 1, 1), 0);
  int forme, ier;
  std::array<double, 3> a{7, 7, 7};
  QOR_G4_BAR_LIT_SX(1, forme, a, ier, g.KB, g.WB);
  EXPECT_EQ(ier, 0);
  EXPECT_EQ(forme, 100);
  EXPECT_EQ(a[0], 0.0);
}

// The run drivers' test: an active special bar, found at its rank; an
// inactive one and ordinary bars do not count.
TEST(QOR_G4_LOIS, ActiveSpecialBarFoundForTheRunDrivers) {
  Barres z(210, 3, 2.0);
  int rang = -1;
  ASSERT_EQ(z.constante(1, 1, 0, 0, 0, 0, 1, 0), 0);
  ASSERT_EQ(z.activer(1), 0);
  EXPECT_FALSE(QOR_G6NL_MATRICE::QOR_G6NL_EXISTE_SPECIAL(z.KB, z.WB, &rang));
  EXPECT_EQ(rang, 0);
  V tab(16, 1.0);
  int ier = -1;
  QOR_G4_BAR_FIXER_CARA_SPECIAL(3, tab, ier, z.KB, z.WB);
  ASSERT_EQ(ier, 0);
  EXPECT_FALSE(QOR_G6NL_MATRICE::QOR_G6NL_EXISTE_SPECIAL(z.KB, z.WB, &rang));  // not active
  ASSERT_EQ(z.activer(3), 0);
  EXPECT_TRUE(QOR_G6NL_MATRICE::QOR_G6NL_EXISTE_SPECIAL(z.KB, z.WB, &rang));
  EXPECT_EQ(rang, 3);
  EXPECT_TRUE(QOR_G6NL_MATRICE::QOR_G6NL_EXISTE_SPECIAL(z.KB, z.WB));
}
