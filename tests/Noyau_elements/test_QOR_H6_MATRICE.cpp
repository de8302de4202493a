// The build of M from bar and node masses on an inclined frame: the rigid
// motions carry the masses that mechanics gives (translations the total
// mass in both global directions, a rotation about the first node the polar
// moment m (2L)^3 / 3 + sum M_i r_i^2), a node shared by two bars is massed
// once, rigid supports empty their directions, and a missing or empty store
// is told apart.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <map>
#include <numbers>
#include <vector>

#include "Noyau_double/QOR_H6_MATRICE.hpp"
#include "Noyau_double/QOR_N6_MATRICE.hpp"
#include "MassesOutils.hpp"
#include "ZoneElements.hpp"

namespace {

using Source = SourceCoherentePlane;

struct Cadre : ZoneElements {
  double L = 4.0, c = std::cos(std::numbers::pi / 6), s = std::sin(std::numbers::pi / 6);
  Cadre() : ZoneElements(210, 3, 2, 1) {
    for (int n = 1; n <= 3; ++n) noeud(n, {(n - 1) * L * c, (n - 1) * L * s});
    Section sec;
    sec.Sx = 0.01;
    sec.Iz = 8e-5;
    sec.Iy = 8e-5;
    barre(1, 1, 2, 2.1e11, 8e10, sec);
    barre(2, 2, 3, 2.1e11, 8e10, sec);
  }
  double energie(const std::vector<double>& u) {
    std::vector<double> mu(u.size());
    QOR_N6_MATRICE::QOR_N6_MAT_M_MULTIPLIER(u, mu, KB, WB);
    double e = 0;
    for (std::size_t i = 0; i < u.size(); ++i) e += u[i] * mu[i];
    return e;
  }
};

}  // namespace

TEST(QorH6Matrice, MouvementsRigidesPortentLesMassesDeLaMecanique) {
  Cadre z;
  Source src;
  src.mbar = 120.0;
  src.L = z.L;
  src.ponctuelles = {{2, 30.0}, {3, 50.0}};
  bool ok = false;
  int ier = -1, barre = -1;
  QOR_H6_MATRICE::QOR_H6_MAT_M_CONSTRUIRE(&src, ok, ier, barre, z.KB, z.WB);
  ASSERT_EQ(ier, 0);
  EXPECT_TRUE(ok);
  EXPECT_EQ(barre, 0);
  const double total = 2 * src.mbar * z.L + 30 + 50;
  for (int d = 0; d < 2; ++d) {
    std::vector<double> u(9, 0.0);
    for (int n = 0; n < 3; ++n) u[std::size_t(3 * n + d)] = 1.0;
    EXPECT_NEAR(z.energie(u), total, 1e-9 * total) << d;
  }
  // Rotation about node 1: node at (x, y) moves (-y, x), rotation 1.
  std::vector<double> r(9, 0.0);
  for (int n = 0; n < 3; ++n) {
    const double x = n * z.L * z.c, y = n * z.L * z.s;
    r[std::size_t(3 * n)] = -y;
    r[std::size_t(3 * n + 1)] = x;
    r[std::size_t(3 * n + 2)] = 1.0;
  }
  const double polaire = src.mbar * std::pow(2 * z.L, 3) / 3 + 30 * z.L * z.L + 50 * 4 * z.L * z.L;
  EXPECT_NEAR(z.energie(r), polaire, 1e-9 * polaire);
}

TEST(QorH6Matrice, AppuiRigideMagasinVideOuAbsent) {
  Cadre z;
  z.appui_rigide(1, 1, {true, true, true});
  Source src;
  src.mbar = 10.0;
  src.L = z.L;
  bool ok = false;
  int ier = -1, barre = -1;
  QOR_H6_MATRICE::QOR_H6_MAT_M_CONSTRUIRE(&src, ok, ier, barre, z.KB, z.WB);
  ASSERT_EQ(ier, 0);
  EXPECT_EQ(QOR_N6_MATRICE::QOR_N6_MAT_M_NB_MASSE_NON_NUL(z.KB, z.WB), 6.0);
  for (int e = 1; e <= 3; ++e) EXPECT_EQ(QOR_N6_MATRICE::N6_MAT_M_DIAG(e, z.KB, z.WB), 0.0);

  Source vide;
  QOR_H6_MATRICE::QOR_H6_MAT_M_CONSTRUIRE(&vide, ok, ier, barre, z.KB, z.WB);
  EXPECT_EQ(ier, 0);
  EXPECT_FALSE(ok);
  EXPECT_EQ(QOR_N6_MATRICE::QOR_N6_MAT_M_NB_MASSE_NON_NUL(z.KB, z.WB), 0.0);
  QOR_H6_MATRICE::QOR_H6_MAT_M_CONSTRUIRE(nullptr, ok, ier, barre, z.KB, z.WB);
  EXPECT_EQ(ier, QOR_H6_MATRICE::H6_SANS_MAGASIN_DE_MASSES);
  EXPECT_FALSE(ok);
}

// A horizontal bar whose ends lie h above its nodes (eccentricities (0, h)):
// a rotation θ of a node moves the bar's end by θ x e = (-θ h, 0), so the
// node's rotation carries the axial mass m L / 3 at the lever h besides the
// rotational term: M(θ1, θ1) = m L h² / 3 + m L³ / 105 and M(θ1, θ2) =
// m L h² / 6 - m L³ / 140, and M(θ1, u1) = -h m L / 3. The link is applied
// once: twice, or in opposite senses, would give other values.
TEST(QorH6Matrice, ExcentrementAppliqueUneFois) {
  ZoneElements z(210, 2, 1, 0);
  const double L = 3.0, h = 0.4, m = 2.0;
  z.noeud(1, {0.0, 0.0});
  z.noeud(2, {L, 0.0});
  Section sec;
  sec.Sx = 0.01;
  sec.Iz = 1e-4;
  z.barre(1, 1, 2, 2.1e11, 8e10, sec, 0, 0, false);
  int ier = -1;
  QOR_G4_BARRES::QOR_G4_BAR_FIXER_TAB_EXC(1, std::vector<double>{0.0, h, 0.0, h}, ier, z.KB, z.WB);
  ASSERT_EQ(ier, 0);
  z.activer_barre(1);
  Source src;
  src.mbar = m;
  src.L = L;
  bool ok = false;
  int barre = 0;
  QOR_H6_MATRICE::QOR_H6_MAT_M_CONSTRUIRE(&src, ok, ier, barre, z.KB, z.WB);
  ASSERT_EQ(ier, 0);
  std::vector<double> e3(6, 0.0), col(6);
  e3[2] = 1.0;
  QOR_N6_MATRICE::QOR_N6_MAT_M_MULTIPLIER(e3, col, z.KB, z.WB);
  EXPECT_NEAR(col[2], m * L * h * h / 3 + m * L * L * L / 105, 1e-12);
  EXPECT_NEAR(col[5], m * L * h * h / 6 - m * L * L * L / 140, 1e-12);
  EXPECT_NEAR(col[0], -h * m * L / 3, 1e-12);
}
