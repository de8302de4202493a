// Special bar law: conversions and Bresse displacements of a plane-frame bar
// with E = 2, G = 1, L = 4 and K = (8, 2, 6), worked by hand.
#include "Noyau_double/QOR_C5_SPECIAL.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "ZoneLois.hpp"

using namespace QOR_C5_SPECIAL;
using POL_POLYNOMES_5::POL_X;

namespace {
using V = std::vector<double>;

// Plane-frame special bar; row 1 of the table holds K, the rest 0.
void BarreSpeciale(ZoneLois& z, V K) {
  z.barre(1, 2.0, 1.0, 4.0, {1, 0});
  V tab(16, 0.0);  // 4 rows x 4 columns, column by column
  for (size_t c = 0; c < K.size(); ++c) tab[c * 4] = K[c];
  C5_SPEC_FIXER(1, tab, z.KB, z.WB);
}

void Attend(const V& v, const V& a, double tol = 1e-15) {
  ASSERT_EQ(v.size(), a.size());
  for (size_t i = 0; i < v.size(); ++i) EXPECT_NEAR(v[i], a[i], tol) << i;
}
}  // namespace

TEST(QOR_C5_SPECIAL, SpringsOfAPlaneFrameBar) {
  ZoneLois z(210);
  BarreSpeciale(z, {8, 2, 6});
  EXPECT_EQ(z.mot_type(1), -600000);
  V vr(3), inv_k(3), inv_ei(3), vr_kr(3), inv_kr(3), retour(3);
  C5_SPEC_PARAM_K(1, vr, inv_k, z.KB, z.WB);
  Attend(vr, {8, 2, 6});
  Attend(inv_k, {1.0 / 8, 1.0 / 2, 1.0 / 6});
  C5_SPEC_RIG_EI_PR(1, inv_k, inv_ei, z.KB, z.WB);
  Attend(inv_ei, {1.0 / 16, 1.0 / 2, 1.0 / 12});
  C5_SPEC_RIG_PR(1, inv_k, vr_kr, inv_kr, z.KB, z.WB);
  Attend(inv_kr, {1.0 / 4, 1.0 / 8, 1.0 / 9});
  Attend(vr_kr, {4, 8, 9}, 1e-14);
  double A, B, C, D;
  C5_SPEC_ABCD_PR(inv_kr, A, B, C, D, z.KB);
  EXPECT_NEAR(A, 17.0 / 72, 1e-15);
  EXPECT_NEAR(C, 17.0 / 72, 1e-15);
  EXPECT_NEAR(B, 5.0 / 72, 1e-15);
  EXPECT_NEAR(D, 0.25, 1e-15);
  std::array<double, 2> kr{};
  C5_SPEC_SOUPL_CALC_PARAM_M_KR(A, B, kr);
  EXPECT_NEAR(kr[0], 9.0, 1e-13);
  EXPECT_NEAR(kr[1], 8.0, 1e-13);
  C5_SPEC_CALC_PARAMK_RIG_PR(1, vr_kr, retour, z.KB, z.WB);
  Attend(retour, {8, 2, 6}, 1e-13);
  // A zero K is a rigid degree of freedom everywhere.
  C5_SPEC_RIG_PR(1, V{0, 0.5, 1.0 / 6}, vr_kr, inv_kr, z.KB, z.WB);
  EXPECT_EQ(inv_kr[0], 0.0);
  EXPECT_EQ(vr_kr[0], 0.0);
  std::array<double, 2> Z = {0.4, 9.0};
  const std::array<double, 2> P = {1.0, 2.0};
  C5_SPEC_SOUPL_CALC_PARAM_T_KR(P, 0.0, Z);
  EXPECT_DOUBLE_EQ(Z[1], -0.1);
  C5_SPEC_SOUPL_CALC_PARAM_T_KR(P, 2.0, Z);
  EXPECT_DOUBLE_EQ(Z[1], 0.5 * (1.5 - 0.2));
}

// Cantilever of the secant state, 1/(E K3) = 1/12, 1/(G K2) = 1/2, under
// Vy = 1, Mz = 4 - x: θ = -∫(4-x)/12 = -2/3, v = -∫(4-x)²/12 - ∫1/2 = -34/9.
TEST(QOR_C5_SPECIAL, BresseDisplacementsOfTheSecantState) {
  ZoneLois z(210);
  BarreSpeciale(z, {8, 2, 6});
  V vr(3), inv_k(3);
  C5_SPEC_PARAM_K(1, vr, inv_k, z.KB, z.WB);  // initialises both current states
  const std::vector<POLYNOME_5> F = {0.0 * POL_X, 0.0 * POL_X + 1.0, 4.0 - POL_X};
  V D(4, 9.0), vk(3, -1.0);
  C5_SPEC_DEPLA_BRESSE(1, 4.0, F, 4.0, D, vk, z.KB, z.WB);
  Attend(D, {0, -34.0 / 9, -2.0 / 3, 0}, 1e-14);
  Attend(vk, {8, 2, 6});
  C5_SPEC_DEPLA_BRESSE(1, 4.0, F, 4.0, D, vk, z.KB, z.WB, true);
  EXPECT_NEAR(D[1], -2.0, 1e-15);
  C5_SPEC_DEPLA_BRESSE(1, 2.0, F, 4.0, D, vk, z.KB, z.WB);
  EXPECT_NEAR(D[1], -23.0 / 9, 1e-14);
  EXPECT_NEAR(D[2], -0.5, 1e-15);
  // The tangent state is read separately; an update of it leaves the secant one.
  QOR_M5_BARRES::M5_BAR_FIXER_KTC_CARA_SPEC(1, V{1, 1, 1}, z.KB, z.WB);
  C5_SPEC_PARAM_K(1, vr, inv_k, z.KB, z.WB, false);
  Attend(vr, {1, 1, 1});
  C5_SPEC_PARAM_K(1, vr, inv_k, z.KB, z.WB, false, true);
  Attend(vr, {8, 2, 6});
  // A grid has no special law: D zero, VR_K untouched.
  ZoneLois g(220);
  g.barre(1, 2.0, 1.0, 4.0, {1, 0});
  V vg(3, -1.0), Dg(3, 5.0);
  C5_SPEC_DEPLA_BRESSE(1, 4.0, F, 4.0, Dg, vg, g.KB, g.WB);
  Attend(Dg, {0, 0, 0});
  Attend(vg, {-1, -1, -1});
}

// Space frame: torsion takes E; the springs invert back to K.
TEST(QOR_C5_SPECIAL, SpaceFrameSprings) {
  ZoneLois z(310);
  z.barre(1, 2.0, 1.0, 4.0, {1, 0, 0});
  const V K = {8, 2, 3, 5, 6, 7};
  V inv_k(6), vr_kr(6), inv_kr(6), retour(6);
  for (size_t i = 0; i < 6; ++i) inv_k[i] = 1 / K[i];
  C5_SPEC_RIG_SP(1, inv_k, vr_kr, inv_kr, z.KB, z.WB);
  Attend(vr_kr, {2 * 8 / 4.0, 1 * 2 * 4.0, 1 * 3 * 4.0, 2 * 5 / 4.0, 3 * 2 * 6 / 4.0,
                 3 * 2 * 7 / 4.0},
         1e-13);
  double A1, B1, C1, D1, A2, B2, C2, D2;
  C5_SPEC_ABCD_SP(inv_kr, A1, B1, C1, D1, A2, B2, C2, D2, z.KB);
  EXPECT_NEAR(D1, 4.0 / (2 * 5), 1e-15);
  EXPECT_NEAR(A1, 4.0 / (3 * 2 * 6) + 1 / (1 * 3 * 4.0), 1e-15);
  EXPECT_NEAR(B2, 1 / (1 * 2 * 4.0) - 4.0 / (6 * 2 * 7), 1e-15);
  C5_SPEC_CALC_PARAMK_RIG_SP(1, vr_kr, retour, z.KB, z.WB);
  Attend(retour, K, 1e-12);
}
