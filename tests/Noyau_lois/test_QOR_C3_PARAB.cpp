// Parabolic section law: worked values, a haunched cantilever against a chain
// of short constant bars, and the refusal of a negative inverse parabola.
#include "Noyau_double/QOR_C3_PARAB.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "ZoneLois.hpp"

using namespace QOR_C3_PARAB;
using POL_POLYNOMES_5::POL_X;

namespace {

using V = std::vector<double>;

LOI_BARRE Barre(int type_pb, double L, double uE, double uG, V Sx, V Sy, V Iz, V Sz = {0, 0, 0},
                V Ix = {0, 0, 0}, V Iy = {0, 0, 0}, V EY = {0, 0, 0}, V EZ = {0, 0, 0}) {
  LOI_BARRE b;
  b.TYPE_PB = type_pb;
  b.FORME = 400;
  b.UN_SUR_E = uE;
  b.UN_SUR_G = uG;
  b.L = L;
  std::array<double, 27> sik{};
  int n = 0, ier = -1;
  C3_PARAB_CALC_SIK(type_pb, Sx, Sy, Sz, Ix, Iy, Iz, V{1, 1, 1}, EY, EZ, sik, n, b.EXC_TORSION,
                    ier);
  EXPECT_EQ(ier, 0);
  for (int i = 0; i < n; ++i) b.SIK[size_t(i)] = sik[size_t(i)];
  return b;
}

}  // namespace

TEST(QOR_C3_PARAB, FitThroughTheInverses) {
  const auto t = INT_ABC_INV(V{1, 2, 4});
  EXPECT_DOUBLE_EQ(t[0], 0.5);
  EXPECT_DOUBLE_EQ(t[1], -1.25);
  EXPECT_DOUBLE_EQ(t[2], 1.0);
  const auto z = INT_ABC_INV(V{0, 1, 1});
  EXPECT_EQ(z[0], 0.0);
  EXPECT_EQ(z[1], 0.0);
  EXPECT_EQ(z[2], 0.0);
  // Three equal values: constant inverse at every abscissa.
  std::array<double, 7> inv{};
  C3_PARAB_CALC_INV_CARAS_DE_X(Barre(210, 3.0, 1, 1, {2, 2, 2}, {1, 1, 1}, {4, 4, 4}), 1.7, inv);
  EXPECT_DOUBLE_EQ(inv[5], 0.25);
  C3_PARAB_CALC_INV_CARAS_DE_X(Barre(210, 3.0, 1, 1, {2, 2, 2}, {1, 1, 1}, {1, 2, 4}), 1.5, inv);
  EXPECT_DOUBLE_EQ(inv[5], 0.5);
}

// 1/I = 10, 0.1, 0.1 at u = 0, 1/2, 1 gives a parabola of -1.1 at u = 0.75:
// no section has it, the store refuses it and keeps the bar as it was.
TEST(QOR_C3_PARAB, NegativeInverseInsideTheBarIsRefused) {
  std::array<double, 27> sik{};
  int n = 0, ier = 0;
  bool exc = false;
  const V un = {1, 1, 1}, mauvais = {0.1, 10, 10};
  C3_PARAB_CALC_SIK(210, un, un, un, un, un, mauvais, un, un, un, sik, n, exc, ier);
  EXPECT_EQ(ier, C3_INVERSE_NON_POSITIVE);
  ZoneLois z(210);
  z.barre(1, 1.0, 1.0, 1.0, {1, 0});
  C3_PARAB_FIXER(1, un, un, un, un, un, V{1, 2, 4}, un, un, un, ier, z.KB, z.WB);
  ASSERT_EQ(ier, 0);
  C3_PARAB_FIXER(1, un, un, un, un, un, mauvais, un, un, un, ier, z.KB, z.WB);
  EXPECT_EQ(ier, 44190);
  V o[9];
  for (auto& v : o) v.assign(3, 7.0);
  C3_PARAB_LIRE(1, o[0], o[1], o[2], o[3], o[4], o[5], o[6], o[7], o[8], z.KB, z.WB);
  EXPECT_NEAR(o[5][2], 4.0, 1e-14);  // the previous law is still there
  EXPECT_EQ(z.mot_type(1), -400000);
  // A parabola that dips but stays positive is accepted (1/I = 1, 0.3, 1).
  C3_PARAB_CALC_SIK(210, un, un, un, un, un, V{1, 1 / 0.3, 1}, un, un, un, sik, n, exc, ier);
  EXPECT_EQ(ier, 0);
}

// L = 1, 1/E = 1, Iz = 1, 2, 4, Sy absent, Sx = 1: a = 59/240, b = 7/80,
// c = 29/240, d = 1 (∫ of (1-u)², u(1-u), u² times 0.5u² - 1.25u + 1).
TEST(QOR_C3_PARAB, WorkedFlexibilityValues) {
  double a, b, c, d;
  C3_PARAB_CALC_ABCD_PR(Barre(210, 1.0, 1.0, 1.0, {1, 1, 1}, {0, 0, 0}, {1, 2, 4}), a, b, c, d);
  EXPECT_NEAR(a, 59.0 / 240, 1e-15);
  EXPECT_NEAR(b, 7.0 / 80, 1e-15);
  EXPECT_NEAR(c, 29.0 / 240, 1e-15);
  EXPECT_NEAR(d, 1.0, 1e-15);
  // Equal values: the constant law's closed forms, shear included.
  const double L = 4.0, E = 3e7, G = 1.2e7, I = 2e-3, S = 0.05, A = 0.1;
  C3_PARAB_CALC_ABCD_PR(Barre(210, L, 1 / E, 1 / G, {A, A, A}, {S, S, S}, {I, I, I}), a, b, c, d);
  EXPECT_NEAR(a, L / (3 * E * I) + 1 / (G * S * L), 1e-14 * a);
  EXPECT_NEAR(b, L / (6 * E * I) - 1 / (G * S * L), 1e-14 * a);
  EXPECT_NEAR(d, L / (E * A), 1e-14 * d);
  // Space frame: EY = e along the bar, constant Ix: OPT_TAB_EXC = (e/(G Ix), 0, 0)
  // and group 1 gains e²/(G Ix L) in a1 and c1, loses it in b1.
  const double e = 0.15, Ix = 3e-3;
  const V v3 = {1, 1, 1}, vI = {Ix, Ix, Ix};
  const LOI_BARRE sp = Barre(310, L, 1 / E, 1 / G, v3, v3, v3, v3, vI, v3, {e, e, e});
  double a1, b1, c1, d1, a2, b2, c2, d2, A1, B1, C1, D1, tab[3];
  C3_PARAB_CALC_ABCD_SP(sp, a1, b1, c1, d1, a2, b2, c2, d2, tab);
  C3_PARAB_CALC_ABCD_SP(sp, A1, B1, C1, D1, a2, b2, c2, d2, nullptr);
  const double t = e * e / (G * Ix * L);
  EXPECT_NEAR(a1 - A1, t, 1e-12 * t);
  EXPECT_NEAR(B1 - b1, t, 1e-12 * t);
  EXPECT_NEAR(tab[0], e / (G * Ix), 1e-14);
  EXPECT_EQ(tab[1], 0.0);
}

// Haunched cantilever (Iz larger at the clamp) under an end force and a
// uniform load, against a chain of 400 short constant bars whose rotations
// and deflections are carried rigidly to the tip.
TEST(QOR_C3_PARAB, HaunchedCantileverAgainstAChainOfConstantBars) {
  const double L = 8.0, E = 3e7, G = 1.25e7, P = 3.0, q = 1.5;
  const V Iz = {4e-2, 1.2e-2, 1e-2}, Sy = {0.8, 0.4, 0.35};
  const LOI_BARRE b = Barre(210, L, 1 / E, 1 / G, {1, 1, 1}, Sy, Iz);
  const auto Lx = L - POL_X;
  const std::vector<POLYNOME_5> F = {0.0 * POL_X, P + q * Lx, P * Lx + 0.5 * q * Lx * Lx};
  std::vector<double> D(3);
  C3_PARAB_CALC_DEPLA_BRESSE(b, L, F, L, D, false);
  // The chain: segment i is a constant bar with the inverses of the law at its
  // middle; its own Bresse displacements under the forces of the segment
  // (abscissa ξ from its start) are added to the rigid motion of its start.
  const int N = 400;
  const double h = L / N;
  double v = 0.0, th = 0.0;
  for (int i = 0; i < N; ++i) {
    const double x0 = i * h, um = (x0 + 0.5 * h) / L;
    LOI_BARRE s;
    s.TYPE_PB = 210;
    s.UN_SUR_E = 1 / E;
    s.UN_SUR_G = 1 / G;
    s.L = h;
    std::array<double, 7> inv{};
    C3_PARAB_CALC_INV_CARAS_DE_X(b, um * L, inv);
    s.SIK = {inv[0], inv[1], inv[5]};
    const auto Lxi = (L - x0) - POL_X;
    const std::vector<POLYNOME_5> Fi = {0.0 * POL_X, P + q * Lxi, P * Lxi + 0.5 * q * Lxi * Lxi};
    std::vector<double> d(3);
    QOR_C1_CONST::C1_CONST_CALC_DEPLA_BRESSE(s, h, Fi, h, d, false);
    v += th * h + d[1];
    th += d[2];
  }
  EXPECT_NEAR(D[1], v, 1e-5 * std::fabs(v));
  EXPECT_NEAR(D[2], th, 1e-5 * std::fabs(th));
  // Integration stops at X_FIN and the lever runs on to X_POINT.
  std::vector<double> D2(3);
  C3_PARAB_CALC_DEPLA_BRESSE(b, 5.0, F, L, D2, false);
  std::vector<double> D5(3);
  C3_PARAB_CALC_DEPLA_BRESSE(b, 5.0, F, 5.0, D5, false);
  EXPECT_NEAR(D2[1], D5[1] + (L - 5.0) * D5[2], 1e-14);
  C3_PARAB_CALC_DEPLA_BRESSE(b, L, F, 0.0, D2, false);
  for (double x : D2) EXPECT_EQ(x, 0.0);
}

TEST(QOR_C3_PARAB, StoredInABarRecord) {
  ZoneLois z(310);
  z.barre(1, 1.0, 1.0, 2.0, {1, 0, 0});
  const V Sx = {2, 4, 8}, un = {1, 1, 1}, zero = {0, 0, 0}, EZ = {0, 0, 0.01};
  int ier = -1;
  C3_PARAB_FIXER(1, Sx, un, un, un, un, un, un, zero, EZ, ier, z.KB, z.WB);
  ASSERT_EQ(ier, 0);
  EXPECT_EQ(z.mot_type(1), -400100);
  EXPECT_NEAR(C3_PARAB_SX_DE_U(1, 0.5, z.KB, z.WB), 4.0, 1e-14);
  EXPECT_NEAR(C3_PARAB_SX_DE_U(1, 1.0, z.KB, z.WB), 8.0, 1e-14);
  V o[9];
  for (auto& v : o) v.assign(3, 7.0);
  C3_PARAB_LIRE(1, o[0], o[1], o[2], o[3], o[4], o[5], o[6], o[7], o[8], z.KB, z.WB);
  EXPECT_NEAR(o[0][0], 2.0, 1e-14);
  EXPECT_NEAR(o[0][1], 4.0, 1e-14);
  EXPECT_EQ(o[8][2], 0.01);
  EXPECT_EQ(o[7][1], 0.0);
  C3_PARAB_FIXER(1, Sx, un, un, un, un, un, un, zero, zero, ier, z.KB, z.WB);
  EXPECT_EQ(z.mot_type(1), -400000);
  ZoneLois g(220);
  g.barre(1, 1.0, 1.0, 2.0, {1, 0});
  C3_PARAB_FIXER(1, Sx, un, un, un, un, un, un, zero, zero, ier, g.KB, g.WB);
  EXPECT_EQ(C3_PARAB_SX_DE_U(1, 0.5, g.KB, g.WB), 0.0);
  C3_PARAB_LIRE(1, o[0], o[1], o[2], o[3], o[4], o[5], o[6], o[7], o[8], g.KB, g.WB);
  EXPECT_EQ(o[0][0], 0.0);
  EXPECT_NEAR(o[3][2], 1.0, 1e-15);
  std::array<double, 7> inv{};
  C3_PARAB_INV_CARAS_DE_X(0, 1.0, inv, g.KB, g.WB);
  for (double x : inv) EXPECT_EQ(x, 0.0);
}
