// Per-bar rotations read the frame data and eccentricities of the bar record.
#include "Noyau_double/QOR_ROTB_BARRES.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "ZoneLois.hpp"

using namespace QOR_ROTB_BARRES;

TEST(QOR_ROTB_BARRES, FrameOfABarFromItsRecord) {
  ZoneLois z(310);
  z.barre(1, 2e11, 8e10, 3.0, {0, 0, 1});
  QOR_M5_BARRES::M5_BAR_FIXER_BETA(1, 310, 0.0, z.KB, z.WB);
  std::vector<double> r(9, 4.0);
  int ier = 0;
  ROTB_MAT_BARRE(1, {r.data(), 3, 3}, ier, z.KB, z.WB);
  EXPECT_EQ(ier, 44060);
  for (double v : r) EXPECT_EQ(v, 0.0);
  // Code 300 (the record's default): the vertical bar gets the default frame.
  QOR_M5_BARRES::M5_BAR_FIXER_BETA(1, 300, 0.0, z.KB, z.WB);
  ier = 0;
  ROTB_MAT_BARRE(1, {r.data(), 3, 3}, ier, z.KB, z.WB);
  EXPECT_EQ(ier, 0);
  const std::vector<double> attendu = {0, 0, 1, 0, 1, 0, -1, 0, 0};
  for (size_t i = 0; i < 9; ++i) EXPECT_EQ(r[i], attendu[i]) << i;
}

TEST(QOR_ROTB_BARRES, EndForcesAndDisplacementsWithTheBarsEccentricities) {
  ZoneLois z(210);
  z.barre(1, 2e11, 8e10, 3.0, {0, 1});
  int ier = 0;
  const std::vector<double> exc = {1, 0, 0, 0};  // end 1 offset by (1, 0)
  QOR_M5_BARRES::M5_BAR_FIXER_TAB_EXC(1, exc, ier, z.KB, z.WB);
  ASSERT_EQ(ier, 0);
  std::vector<double> fe = {1, 0, 0, 0, 2, 0}, fn(6);
  ROTB_FE_VERS_GLB({fn.data(), 3, 2}, 1, {fe.data(), 3, 2}, z.KB, z.WB);
  const std::vector<double> attendu = {0, 1, 1, -2, 0, 0};
  for (size_t i = 0; i < 6; ++i) EXPECT_NEAR(fn[i], attendu[i], 1e-15) << i;
  // A node rotation moves the offset end across the bar: θ x e = (0, 0.01).
  std::vector<double> dn = {0, 0, 0.01, 0, 0, 0}, de(6);
  ROTB_DN_VERS_LOC({de.data(), 3, 2}, 1, {dn.data(), 3, 2}, z.KB, z.WB);
  EXPECT_NEAR(de[0], 0.01, 1e-16);  // along the bar axis (global y)
  EXPECT_NEAR(de[1], 0.0, 1e-16);
  EXPECT_NEAR(de[2], 0.01, 1e-16);
}

TEST(QOR_ROTB_BARRES, VectorsTablesAndMatrices) {
  ZoneLois z(210);
  z.barre(1, 2e11, 8e10, 3.0, {0.6, 0.8});
  // Four values: the first two turn, the others pass unchanged.
  std::vector<double> loc = {1, 0, 5, 9}, glb(4), retour(4);
  ROTB_GEN_ROT_V_VERS_GLB(glb, 1, loc, z.KB, z.WB);
  EXPECT_NEAR(glb[0], 0.6, 1e-16);
  EXPECT_NEAR(glb[1], 0.8, 1e-16);
  EXPECT_EQ(glb[2], 5.0);
  EXPECT_EQ(glb[3], 9.0);
  ROTB_GEN_ROT_V_VERS_LOC(retour, 1, glb, z.KB, z.WB);
  for (size_t i = 0; i < 4; ++i) EXPECT_NEAR(retour[i], loc[i], 1e-15);
  std::vector<double> vide;
  ROTB_GEN_ROT_TAB_VERS_GLB({vide.data(), 3, 0}, 1, {vide.data(), 3, 0}, z.KB, z.WB);
  // Matrix: an axial spring k along the bar gives k c cᵀ in global axes.
  std::vector<double> ml(27, 0.0), mg(27, 7.0);
  TAB3<double> ML(ml.data(), 3, 3, 3);
  ML(1, 1, 1) = 2.0;
  ROTB_MR_GLB({mg.data(), 3, 3, 3}, 1, ML, z.KB, z.WB);
  TAB3<double> MG(mg.data(), 3, 3, 3);
  EXPECT_NEAR(MG(1, 1, 1), 2.0 * 0.36, 1e-15);
  EXPECT_NEAR(MG(1, 2, 1), 2.0 * 0.48, 1e-15);
  EXPECT_NEAR(MG(2, 2, 1), 2.0 * 0.64, 1e-15);
  EXPECT_EQ(MG(3, 3, 3), 0.0);
}

// Mass eccentricities of the mass assembly lie on top of the bar's own: a
// lumped mass m on the Fx value of end 1 whose point is 0.5 above the node
// (bar offset 0.25 plus mass offset 0.25) moves by u_x - 0.5 θz, so its
// global block is m [[1, -0.5], [-0.5, 0.25]] on (Fx, Mz).
TEST(QOR_ROTB_BARRES, MassOffsetsAddToTheBarsEccentricities) {
  ZoneLois z(210);
  z.barre(1, 2e11, 8e10, 3.0, {1, 0});
  int ier = 0;
  const std::vector<double> exc = {0, 0.25, 0, 0};
  QOR_M5_BARRES::M5_BAR_FIXER_TAB_EXC(1, exc, ier, z.KB, z.WB);
  ASSERT_EQ(ier, 0);
  const double m = 4.0;
  std::vector<double> ml(27, 0.0), mg(27, 7.0);
  TAB3<double> ML(ml.data(), 3, 3, 3);
  ML(1, 1, 1) = m;
  std::vector<double> sup = {0, 0.25, 0, 0};
  const TAB2<const double> SUP(sup.data(), 2, 2);
  ROTB_MR_GLB({mg.data(), 3, 3, 3}, 1, ML, z.KB, z.WB, &SUP);
  TAB3<double> MG(mg.data(), 3, 3, 3);
  EXPECT_NEAR(MG(1, 1, 1), m, 1e-15);
  EXPECT_NEAR(MG(1, 3, 1), -0.5 * m, 1e-15);
  EXPECT_NEAR(MG(3, 1, 1), -0.5 * m, 1e-15);
  EXPECT_NEAR(MG(3, 3, 1), 0.25 * m, 1e-15);
  EXPECT_EQ(MG(2, 2, 1), 0.0);
  // Without the further offsets only the bar's own 0.25 counts.
  ROTB_MR_GLB({mg.data(), 3, 3, 3}, 1, ML, z.KB, z.WB);
  EXPECT_NEAR(MG(1, 3, 1), -0.25 * m, 1e-15);
  EXPECT_NEAR(MG(3, 3, 1), 0.0625 * m, 1e-15);
}

// The spectral combination turns every study section of a bar at once: the
// two end columns take the rigid link, the further columns only the rotation.
TEST(QOR_ROTB_BARRES, ColumnsBeyondTheEndsAreOnlyRotated) {
  ZoneLois z(310);
  z.barre(1, 2e11, 8e10, 3.0, {1, 0, 0});  // code 300, beta 0: identity frame
  int ier = 0;
  const std::vector<double> exc = {0, 0, 1, 0, 0, 1};
  QOR_M5_BARRES::M5_BAR_FIXER_TAB_EXC(1, exc, ier, z.KB, z.WB);
  ASSERT_EQ(ier, 0);
  const int nc = 4;
  std::vector<double> dn(6 * nc, 0.0), de(6 * nc, 9.0);
  for (int j = 0; j < nc; ++j) dn[size_t(6 * j + 3)] = 0.1;  // rotation about x
  ROTB_DN_VERS_LOC({de.data(), 6, nc}, 1, {dn.data(), 6, nc}, z.KB, z.WB);
  for (int j = 0; j < nc; ++j) {
    SCOPED_TRACE(j);
    // θ x e = (0.1, 0, 0) x (0, 0, 1) = (0, -0.1, 0) at the two ends only.
    EXPECT_NEAR(de[size_t(6 * j + 1)], j < 2 ? -0.1 : 0.0, 1e-16);
    EXPECT_NEAR(de[size_t(6 * j + 3)], 0.1, 1e-16);
  }
  std::vector<double> fe(6 * nc, 0.0), fn(6 * nc, 9.0);
  for (int j = 0; j < nc; ++j) fe[size_t(6 * j)] = 1.0;  // force along x
  ROTB_FE_VERS_GLB({fn.data(), 6, nc}, 1, {fe.data(), 6, nc}, z.KB, z.WB);
  for (int j = 0; j < nc; ++j) {
    SCOPED_TRACE(j);
    // e x F = (0, 0, 1) x (1, 0, 0) = (0, 1, 0): a moment about y at the nodes.
    EXPECT_NEAR(fn[size_t(6 * j + 4)], j < 2 ? 1.0 : 0.0, 1e-16);
    EXPECT_NEAR(fn[size_t(6 * j)], 1.0, 1e-16);
  }
}
