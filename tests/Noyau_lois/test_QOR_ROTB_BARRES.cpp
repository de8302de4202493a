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
