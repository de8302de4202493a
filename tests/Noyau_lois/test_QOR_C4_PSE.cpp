// Elastic-foundation law: zone checks, closure at activation, zone lookup.
#include "Noyau_double/QOR_C4_PSE.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "ZoneLois.hpp"

using namespace QOR_C4_PSE;

namespace {
using V = std::vector<double>;
int Fixer(ZoneLois& z, V TX, V k = {}) {
  if (k.empty()) k.assign(TX.size(), 0.0);
  V kfx = k, kmx = k, kfy = k, kfz = k;
  for (auto& v : kmx) v += 100;
  for (auto& v : kfy) v += 200;
  for (auto& v : kfz) v += 300;
  int ier = -1;
  C4_PSE_FIXER(1, 2.0, 3.0, 4.0, 5.0, 6.0, TX, kfx, kmx, kfy, kfz, 11, 12, 13, 14, 15, 16, ier,
               z.KB, z.WB);
  return ier;
}
}  // namespace

TEST(QOR_C4_PSE, ZoneChecksAndClosureAtActivation) {
  ZoneLois z(210);
  z.barre(1, 2.0, 1.0, 5.0, {1, 0});
  EXPECT_EQ(Fixer(z, V{}), 44140);
  EXPECT_EQ(Fixer(z, V(100, 1.0)), 44140);
  EXPECT_EQ(z.mot_type(1), 0);  // nothing stored
  EXPECT_EQ(Fixer(z, V{-1.0, 3.0, 0.0}), 44150);
  EXPECT_EQ(Fixer(z, V{3.0, 2.0, 0.0}), 44150);
  EXPECT_EQ(Fixer(z, V(99, 1.0)), 0);
  EXPECT_EQ(z.mot_type(1), -500099);
  // (2, 2, 9) on a 5 m bar: zones of 2, 0 and 3 m; 9 is never read.
  ASSERT_EQ(Fixer(z, V{2.0, 2.0, 9.0}, V{1, 2, 3}), 0);
  EXPECT_EQ(z.mot_type(1), -500003);
  int ier = -1;
  C4_PSE_DEF_LONGUEUR(1, 5.0, ier, z.KB, z.WB);
  EXPECT_EQ(ier, 0);
  double Sx = 0, Ix = -1, Iy = -1, Iz = 0, Ip = -1, R[6];
  V TX(3), kfx(3), kmx(3, -1), kfy(3), kfz(3, -1);
  C4_PSE_LIRE(1, Sx, Ix, Iy, Iz, Ip, TX, kfx, kmx, kfy, kfz, R[0], R[1], R[2], R[3], R[4], R[5],
              z.KB, z.WB);
  EXPECT_EQ(TX, (V{2.0, 2.0, 5.0}));
  EXPECT_EQ(kfx, (V{1, 2, 3}));
  EXPECT_EQ(kfy, (V{201, 202, 203}));
  EXPECT_EQ(kmx, (V{-1, -1, -1}));  // not kept by a plane frame: untouched
  EXPECT_DOUBLE_EQ(Sx, 2.0);
  EXPECT_DOUBLE_EQ(Iz, 5.0);
  EXPECT_EQ(Ix, -1.0);
  EXPECT_EQ(R[1], 0.0);
  EXPECT_EQ(R[3], 0.0);
  EXPECT_EQ(R[0], 11.0);
  EXPECT_EQ(R[5], 16.0);
  // The zone before the last beyond the bar is refused at activation.
  ASSERT_EQ(Fixer(z, V{6.0, 0.0}), 0);
  C4_PSE_DEF_LONGUEUR(1, 5.0, ier, z.KB, z.WB);
  EXPECT_EQ(ier, 44160);
  ASSERT_EQ(Fixer(z, V{5.0, 0.0}), 0);
  C4_PSE_DEF_LONGUEUR(1, 5.0, ier, z.KB, z.WB);
  EXPECT_EQ(ier, 0);
}

TEST(QOR_C4_PSE, ZoneOfAnAbscissaAndStiffnesses) {
  ZoneLois z(310);
  z.barre(1, 2.0, 0.5, 6.0, {1, 0, 0});
  ASSERT_EQ(Fixer(z, V{2.0, 4.0, 0.0}, V{1, 2, 3}), 0);
  int ier = -1;
  C4_PSE_DEF_LONGUEUR(1, 6.0, ier, z.KB, z.WB);
  struct {
    double x;
    int zone;
  } cas[] = {{0.0, 1}, {2.0, 2}, {3.9, 2}, {6.0, 3}, {7.0, 3}};
  for (auto k : cas) EXPECT_EQ(C4_PSE_NUM_ZONE_X(1, k.x, z.KB, z.WB), k.zone) << k.x;
  double fx = 0, mx = 0, fy = 0, fz = 0;
  C4_PSE_RAIDEURS_ZONE(1, 2, fx, mx, fy, fz, z.KB, z.WB);
  EXPECT_EQ(fx, 2.0);
  EXPECT_EQ(mx, 102.0);
  EXPECT_EQ(fy, 202.0);
  EXPECT_EQ(fz, 302.0);
  // Planes: 1 = (1/(E Iy), 1/(G Ix)), otherwise (1/(E Iz), 1/(E Sx)).
  double f = 0, a = 0;
  C4_PSE_CARAS(1, 1, f, a, z.KB, z.WB);
  EXPECT_DOUBLE_EQ(f, 1 / (2.0 * 4.0));
  EXPECT_DOUBLE_EQ(a, 1 / (0.5 * 3.0));
  C4_PSE_CARAS(1, 2, f, a, z.KB, z.WB);
  EXPECT_DOUBLE_EQ(f, 1 / (2.0 * 5.0));
  EXPECT_DOUBLE_EQ(a, 1 / (2.0 * 2.0));
  double X = 0, kt = -9, ka = -9;
  C4_PSE_ZONE(1, 1, 3, X, kt, ka, z.KB, z.WB);
  EXPECT_EQ(X, 6.0);
  EXPECT_EQ(kt, 303.0);
  EXPECT_EQ(ka, 103.0);
  kt = ka = -9;
  C4_PSE_ZONE(1, 2, 3, X, kt, ka, z.KB, z.WB);
  EXPECT_EQ(kt, -9.0);
  EXPECT_EQ(ka, -9.0);
  EXPECT_DOUBLE_EQ(C4_PSE_SX(1, z.KB, z.WB), 2.0);
  ZoneLois g(220);
  g.barre(1, 2.0, 0.5, 6.0, {1, 0});
  ASSERT_EQ(Fixer(g, V{0.0}), 0);
  EXPECT_EQ(C4_PSE_SX(1, g.KB, g.WB), 0.0);
  std::array<double, 5> inv{};
  C4_PSE_INV_CARAS(1, inv, g.KB, g.WB);
  EXPECT_EQ(inv[0], 0.0);
  EXPECT_DOUBLE_EQ(inv[1], 1 / 3.0);
  EXPECT_DOUBLE_EQ(inv[2], 1 / 4.0);
}
