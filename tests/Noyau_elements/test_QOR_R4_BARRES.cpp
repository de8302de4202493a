// Special bars as elements: local stiffness against the classical beam, spring
// laws against their bilinear rules worked by hand, end forces against the
// stiffness and against hand equilibrium, effects along the bar.
//
// Spring parameters (E, G moduli, L length): axial stiffness E K1 / L, shear
// flexibility 1 / (G K2 L) (K2 = 0: no shear deformation), bending flexibility
// L / (3 E K3); so K1 is the area, K3 the inertia of a prismatic bar.
#include "Noyau_double/QOR_R4_BARRES.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "Noyau_double/QOR_C5_SPECIAL.hpp"
#include "Noyau_double/QOR_G4_BARRES.hpp"
#include "Noyau_double/QOR_M5_BARRES.hpp"
#include "ZoneElements.hpp"

using namespace QOR_R4_BARRES;

namespace {
using V = std::vector<double>;

// Special bar num from o to e: K (NDL) initial springs, FY (NDL) yield forces.
void BarreSpeciale(ZoneElements& z, int num, int o, int e, double E, double G, V K, V FY = {},
                   int art_o = 0, int art_e = 0) {
  int ier = -1;
  const int nn[2] = {o, e};
  QOR_G4_BARRES::QOR_G4_BAR_FIXER_NOEUDS(num, nn, ier, z.KB, z.WB);
  ASSERT_EQ(ier, 0);
  QOR_G4_BARRES::QOR_G4_BAR_FIXER_MODULES(num, E, G, ier, z.KB, z.WB);
  QOR_G4_BARRES::QOR_G4_BAR_FIXER_ARTICULATIONS(num, art_o, art_e, ier, z.KB, z.WB);
  ASSERT_EQ(ier, 0);
  const int nc = z.ndl + 1;
  V tab(size_t(4 * nc), 0.0);  // 4 rows, column by column
  for (size_t c = 0; c < K.size(); ++c) tab[c * 4] = K[c];
  for (size_t c = 0; c < FY.size(); ++c) tab[c * 4 + 2] = FY[c];
  QOR_G4_BARRES::QOR_G4_BAR_FIXER_CARA_SPECIAL(num, tab, ier, z.KB, z.WB);
  ASSERT_EQ(ier, 0);
  z.activer_barre(num);
}

// MR_LOC(i, j, k), 1-based.
double Mr(const V& mr, int ndl, int i, int j, int k) {
  return mr[size_t(i - 1 + (j - 1) * ndl + (k - 1) * ndl * ndl)];
}

// Entries (i, j, block) expected in MR_LOC; every other entry must be 0.
struct Terme {
  int i, j, k;
  double v;
};
void AttendMr(const V& mr, int ndl, const std::vector<Terme>& t, double tol) {
  V attendu(mr.size(), 0.0);
  for (const auto& e : t) attendu[size_t(e.i - 1 + (e.j - 1) * ndl + (e.k - 1) * ndl * ndl)] = e.v;
  for (size_t a = 0; a < mr.size(); ++a) EXPECT_NEAR(mr[a], attendu[a], tol) << "entree " << a;
}

// Plane frame beam terms of Przemieniecki (eq. 5.116): EA/L, 12EI/L³, 6EI/L²,
// 4EI/L, 2EI/L, cut into the three blocks.
std::vector<Terme> PoutrePlane(double EA_L, double EI, double L) {
  const double a = 12 * EI / (L * L * L), b = 6 * EI / (L * L), c = 4 * EI / L, d = 2 * EI / L;
  return {{1, 1, 1, EA_L}, {1, 1, 2, -EA_L}, {1, 1, 3, EA_L}, {2, 2, 1, a},  {2, 2, 2, -a},
          {2, 2, 3, a},    {2, 3, 1, b},     {2, 3, 2, b},    {2, 3, 3, -b}, {3, 2, 1, b},
          {3, 2, 2, -b},   {3, 2, 3, -b},    {3, 3, 1, c},    {3, 3, 2, d},  {3, 3, 3, c}};
}

V MrLoc(ZoneElements& z, int b, bool init = true) {
  V mr(size_t(3 * z.ndl * z.ndl), 99.0);
  int ier = -1;
  R4_BAR_MR_LOC(b, mr, ier, z.KB, z.WB, init);
  EXPECT_EQ(ier, 0);
  return mr;
}
}  // namespace

// A = 4, B = -2, C = 4, D = 0.5 at L = 1 (no shear flexibility) is the beam
// with EA/L = 2 and EI = 1/12; then a general prismatic bar.
TEST(QOR_R4_BARRES, PlaneStiffnessIsTheClassicalBeam) {
  struct Cas {
    const char* id;
    double E, L, A, I;
  };
  for (const Cas& c : {Cas{"A4B-2C4", 1.0, 1.0, 2.0, 1.0 / 12}, Cas{"prismatique", 30.0, 2.5, 0.4, 0.02}}) {
    SCOPED_TRACE(c.id);
    ZoneElements z(210, 2, 1, 0);
    z.noeud(1, {0, 0});
    z.noeud(2, {c.L, 0});
    BarreSpeciale(z, 1, 1, 2, c.E, c.E / 2, {c.A, 0.0, c.I});
    AttendMr(MrLoc(z, 1), 3, PoutrePlane(c.E * c.A / c.L, c.E * c.I, c.L), 1e-12 * c.E);
  }
}

// Hinges: at the origin only the end rotation keeps 1/C = 3EI/L; at both ends
// only the axial terms remain.
TEST(QOR_R4_BARRES, HingesReleaseTheEndRotations) {
  ZoneElements z(210, 2, 2, 0);
  z.noeud(1, {0, 0});
  z.noeud(2, {1, 0});
  BarreSpeciale(z, 1, 1, 2, 1.0, 0.5, {2.0, 0.0, 1.0 / 12}, {}, 10, 0);
  AttendMr(MrLoc(z, 1), 3,
           {{1, 1, 1, 2}, {1, 1, 2, -2}, {1, 1, 3, 2}, {2, 2, 1, 0.25}, {2, 2, 2, -0.25},
            {2, 2, 3, 0.25}, {2, 3, 2, 0.25}, {2, 3, 3, -0.25}, {3, 2, 3, -0.25}, {3, 3, 3, 0.25}},
           1e-14);
  BarreSpeciale(z, 2, 1, 2, 1.0, 0.5, {2.0, 0.0, 1.0 / 12}, {}, 10, 10);
  AttendMr(MrLoc(z, 2), 3, {{1, 1, 1, 2}, {1, 1, 2, -2}, {1, 1, 3, 2}}, 1e-14);
}

// Space frame: torsion E K4 / L from set 1, axial from set 2, bending in both
// planes with the couplings of set 1 (w, θy) of opposite sign.
TEST(QOR_R4_BARRES, SpaceStiffnessIsTheClassicalBeam) {
  ZoneElements z(310, 2, 1, 0);
  z.noeud(1, {0, 0, 0});
  z.noeud(2, {2, 0, 0});
  const double E = 10, L = 2, A = 0.3, J = 0.05, Iy = 0.02, Iz = 0.04;
  BarreSpeciale(z, 1, 1, 2, E, 4.0, {A, 0, 0, J, Iy, Iz});
  const auto plan = [&](int s, int r, double signe, double EI) {
    const double a = 12 * EI / (L * L * L), b = signe * 6 * EI / (L * L), c = 4 * EI / L,
                 d = 2 * EI / L;
    return std::vector<Terme>{{s, s, 1, a},  {s, s, 2, -a}, {s, s, 3, a},  {s, r, 1, b},
                              {s, r, 2, b},  {s, r, 3, -b}, {r, s, 1, b},  {r, s, 2, -b},
                              {r, s, 3, -b}, {r, r, 1, c},  {r, r, 2, d},  {r, r, 3, c}};
  };
  auto t = plan(2, 6, 1.0, E * Iz);
  const auto t1 = plan(3, 5, -1.0, E * Iy);
  t.insert(t.end(), t1.begin(), t1.end());
  for (const auto& [d, k] : {std::pair{1, E * A / L}, std::pair{4, E * J / L}})
    for (int b = 1; b <= 3; ++b) t.push_back({d, d, b, b == 2 ? -k : k});
  AttendMr(MrLoc(z, 1), 6, t, 1e-12);
}

// Initial build copies the initial springs into the current tangent ones;
// a build from the tangent springs then gives the same matrix.
TEST(QOR_R4_BARRES, InitialBuildSetsTheCurrentSprings) {
  ZoneElements z(210, 2, 1, 0);
  z.noeud(1, {0, 0});
  z.noeud(2, {2, 0});
  BarreSpeciale(z, 1, 1, 2, 3.0, 1.0, {5.0, 0.7, 0.2});
  const V mr = MrLoc(z, 1, true);
  V ktc(3), ksc(3);
  QOR_M5_BARRES::M5_BAR_SPEC_KTC(ktc, 1, z.KB, z.WB);
  QOR_M5_BARRES::M5_BAR_SPEC_KSC(ksc, 1, z.KB, z.WB);
  EXPECT_EQ(ktc, (V{5.0, 0.7, 0.2}));
  EXPECT_EQ(ksc, (V{5.0, 0.7, 0.2}));
  EXPECT_EQ(MrLoc(z, 1, false), mr);
}

TEST(QOR_R4_BARRES, FlexibilityPairsAndTheirSingularCases) {
  struct Cas {
    const char* id;
    double A, B, C;
    V X, Y;
  };
  for (const Cas& c : {Cas{"poutre", 4, -2, 4, {1, 0}, {1.0 / 3, 1.0 / 6}},
                       Cas{"A nul", 0, -2, 4, {1, 2}, {0, 0.5}},
                       Cas{"singuliere", 1, 1, 1, {1, 2}, {0, 0}}}) {
    SCOPED_TRACE(c.id);
    std::array<double, 2> y{};
    LOC_RESOL_INV_MR(c.A, c.B, c.C, std::span<const double, 2>(c.X.data(), 2), y);
    EXPECT_NEAR(y[0], c.Y[0], 1e-15);
    EXPECT_NEAR(y[1], c.Y[1], 1e-15);
  }
  // The pair computation treats A <= 0 as a hinge and a singular set as zero.
  ZoneElements z(210, 2, 1, 0);
  MAT2 ms, mr;
  double k = -1;
  int ier = -1;
  LOC_BAR_MS_MR(1, 0, -4, -2, 4, 0.0, ms, k, mr, ier, z.KB);
  EXPECT_EQ(ier, 0);
  EXPECT_EQ(k, 0.0);  // D = 0: zero stiffness, no division
  EXPECT_EQ(mr(1, 1), 0.0);
  EXPECT_DOUBLE_EQ(mr(2, 2), 0.25);
  LOC_BAR_MS_MR(1, 0, 1, 1, 1, 2.0, ms, k, mr, ier, z.KB);
  EXPECT_EQ(k, 0.5);
  EXPECT_EQ(ms(1, 1), 0.0);
  EXPECT_EQ(mr(1, 1), 0.0);
}

// Uncoupled bilinear spring KR = 1000, FY = 2 (elastic limit 0.002).
TEST(QOR_R4_BARRES, UncoupledSpringIsBilinear) {
  struct Cas {
    const char* id;
    double delta, delta0, secante, tangente, increment;
  };
  for (const Cas& c : {Cas{"elastique", 0.001, 0.0, 1000, 1000, 0},
                       Cas{"plastique charge", 0.003, 0.001, 2 / 0.003, 0, 0.001},
                       Cas{"plastique decharge", 0.003, 0.004, 2 / 0.003, 1000, 0.001},
                       Cas{"compression", -0.003, -0.001, 2 / 0.003, 0, -0.001},
                       Cas{"infime", 1e-7, 0.0, 1000, 1000, 0}}) {
    SCOPED_TRACE(c.id);
    EXPECT_DOUBLE_EQ(LOC_RIGIDITE_SECANTE_DDL(1000, 2, c.delta), c.secante);
    EXPECT_DOUBLE_EQ(LOC_RIGIDITE_TANGENTE_DDL(1000, 2, c.delta, c.delta0), c.tangente);
    EXPECT_NEAR(LOC_INCREMENT_PLASTIQUE_DDL(c.delta, 0.002), c.increment, 1e-15);
  }
  EXPECT_EQ(LOC_RIGIDITE_SECANTE_DDL(1000, 0, 0.5), 1000);  // FY = 0 never yields
}

// Plane set, INV_KR(2) = 0.001, INV_KR(3) = 0.003: A = C = 0.004, B = -0.0005;
// θ = (0.02, -0.01) gives M = (100/21, -40/21); with a moment yield of 3 the
// secant pair S must send the clamped moments back to θ.
TEST(QOR_R4_BARRES, BendingSetSecantAndTangentUpdates) {
  const double A = 0.004, B = -0.0005, C = 0.004;
  const std::array<double, 2> th = {0.02, -0.01}, M = {100.0 / 21, -40.0 / 21};
  V fy = {0, 0.5, 3};
  V kr = {1, 1000, 1000.0 / 3};
  std::array<double, 2> mc{}, r{}, s{};
  LOC_MAJ_RIGIDITE_S_MOMENT(210, 0, fy, M, th, A, B, C, kr, mc, r, s);
  EXPECT_DOUBLE_EQ(mc[0], 3.0);
  EXPECT_DOUBLE_EQ(mc[1], -40.0 / 21);
  EXPECT_NEAR(s[0] * mc[0] + s[1] * mc[1], th[0], 1e-15);
  EXPECT_NEAR(s[1] * mc[0] + s[0] * mc[1], th[1], 1e-15);
  EXPECT_NEAR(kr[2], 1.5 / (s[0] - s[1]), 1e-9);
  EXPECT_NEAR(kr[1], 1.5 / (0.5 * s[0] + s[1]), 1e-9);
  EXPECT_DOUBLE_EQ(r[0], A * 3 + B * mc[1]);
  // Shear yield 0.5 at L = 2: W = FY L = 1, shear flexibility from θ1 + θ2 = 0.01.
  V inv = {0, 0.001, 0.003};
  LOC_MAJ_RIGIDITE_S_TRANCHANT(210, 0, fy, 2.0, mc, th, 0.6, s, inv);
  EXPECT_NEAR(inv[1], 0.5 * (0.01 - 0.5 / kr[2]), 1e-15);
  // No moment yield: nothing changes; the tangent update leaves Mc alone.
  V fy0 = {0, 0, 0}, kr0 = {1, 2, 3};
  LOC_MAJ_RIGIDITE_S_MOMENT(210, 0, fy0, M, th, A, B, C, kr0, mc, r, s);
  EXPECT_EQ(mc[0], M[0]);
  EXPECT_EQ(s[0], A);
  EXPECT_EQ(kr0, (V{1, 2, 3}));
  std::array<double, 2> mc_t = {7, 8};
  LOC_MAJ_RIGIDITE_T_MOMENT(210, 0, fy0, M, th, A, B, C, kr0, mc_t, r, s);
  EXPECT_EQ(mc_t[0], 7);
  // Tangent shear update, yield 0.5: strictly below sets 0, at or beyond keeps.
  for (const double T : {0.4, -0.4, 0.5, 0.7, -0.7}) {
    V f = {0, 0.002, 0.003};
    LOC_MAJ_RIGIDITE_T_TRANCHANT(210, 0, fy, T, f);
    EXPECT_EQ(f[1], std::abs(T) < 0.5 ? 0.0 : 0.002) << T;
  }
}

// With no yield force the end forces are the stiffness times the end
// displacements, in the plane and in space.
TEST(QOR_R4_BARRES, ElasticEndForcesFollowTheStiffness) {
  for (const int type : {210, 310}) {
    SCOPED_TRACE(type);
    ZoneElements z(type, 2, 1, 0);
    const int n = z.ndl;
    z.noeud(1, type == 310 ? V{0, 0, 0} : V{0, 0});
    z.noeud(2, type == 310 ? V{3, 0, 0} : V{3, 0});
    BarreSpeciale(z, 1, 1, 2, 7.0, 3.0,
                  type == 310 ? V{0.5, 0.9, 0.8, 0.1, 0.03, 0.05} : V{0.5, 0.9, 0.05});
    const V mr = MrLoc(z, 1);
    V de(size_t(2 * n)), dp(size_t(2 * n), 0.0), fe(size_t(2 * n), 0.0);
    for (int i = 0; i < 2 * n; ++i) de[size_t(i)] = 0.01 * (i + 1) * (i % 2 ? -1 : 1);
    std::array<double, 2> r0{};
    R4_BAR_REACTIONS_DE(1, de, de, dp, fe, r0, z.KB, z.WB);
    for (int i = 1; i <= n; ++i) {
      double f1 = 0, f2 = 0;
      for (int j = 1; j <= n; ++j) {
        const double u1 = de[size_t(j - 1)], u2 = de[size_t(n + j - 1)];
        f1 += Mr(mr, n, i, j, 1) * u1 + Mr(mr, n, i, j, 2) * u2;
        f2 += Mr(mr, n, j, i, 2) * u1 + Mr(mr, n, i, j, 3) * u2;
      }
      EXPECT_NEAR(fe[size_t(i - 1)], f1, 1e-12) << i;
      EXPECT_NEAR(fe[size_t(n + i - 1)], f2, 1e-12) << i;
    }
    EXPECT_EQ(dp, V(size_t(2 * n), 0.0));
  }
}

// Axial spring KR = 1000 (E = 1, L = 1, K1 = 1000), yield 2, elongation 0.003:
// N = FY; the advance stores a zero tangent when loading and adds 0.001 of
// plastic elongation; unloading keeps the initial tangent.
TEST(QOR_R4_BARRES, AxialSpringReachesItsYieldForce) {
  struct Cas {
    const char* id;
    double u0, ktc;
  };
  for (const Cas& c : {Cas{"charge", 0.001, 0.0}, Cas{"decharge", 0.004, 1000.0}}) {
    SCOPED_TRACE(c.id);
    ZoneElements z(210, 2, 1, 0);
    z.noeud(1, {0, 0});
    z.noeud(2, {1, 0});
    BarreSpeciale(z, 1, 1, 2, 1.0, 1.0, {1000, 0, 1}, {2, 0, 0});
    const V de = {0, 0, 0, 0.003, 0, 0}, de0 = {0, 0, 0, c.u0, 0, 0};
    V dp(6, 0.0), fe(6, 0.0);
    std::array<double, 2> r0{};
    R4_BAR_REACTIONS_DE(1, de0, de, dp, fe, r0, z.KB, z.WB);
    EXPECT_NEAR(fe[0], -2.0, 1e-12);
    EXPECT_NEAR(fe[3], 2.0, 1e-12);
    EXPECT_EQ(dp, V(6, 0.0));  // nothing advanced without the request
    R4_BAR_REACTIONS_DE(1, de0, de, dp, fe, r0, z.KB, z.WB, true);
    EXPECT_NEAR(dp[0], 0.001, 1e-15);
    V ktc(3);
    QOR_M5_BARRES::M5_BAR_SPEC_KTC(ktc, 1, z.KB, z.WB);
    EXPECT_NEAR(ktc[0], c.ktc, 1e-9);
  }
}

// A moment spring of yield 1.5 under end rotations whose elastic moments
// exceed it: the end moments are held at ±1.5 and the shear balances them.
TEST(QOR_R4_BARRES, MomentSpringHoldsTheEndMomentAtYield) {
  ZoneElements z(210, 2, 1, 0);
  z.noeud(1, {0, 0});
  z.noeud(2, {2, 0});
  // EI = 3, L = 2, end rotations θ1 = θ2 = 1 with the chord fixed: elastic
  // end moments 4EI/L + 2EI/L = 6 + 3 = 9, beyond the yield 1.5.
  BarreSpeciale(z, 1, 1, 2, 1.0, 1.0, {10, 0, 3}, {0, 0, 1.5});
  const V de = {0, 0, 1.0, 0, 0, 1.0};
  V dp(6, 0.0), fe(6, 0.0);
  std::array<double, 2> r0{};
  R4_BAR_REACTIONS_DE(1, de, de, dp, fe, r0, z.KB, z.WB);
  EXPECT_NEAR(fe[2], 1.5, 1e-12);
  EXPECT_NEAR(fe[5], 1.5, 1e-12);
  // Equilibrium of the bar: shears ±(M1 + M2)/L, no axial force.
  EXPECT_NEAR(fe[1], 1.5, 1e-12);
  EXPECT_NEAR(fe[4], -1.5, 1e-12);
  EXPECT_NEAR(fe[1] + fe[4], 0.0, 1e-12);
  EXPECT_NEAR(fe[2] + fe[5] + fe[4] * 2.0, 0.0, 1e-12);
}

// Forces along a bar under its end force (N, T, M) at XL = 4.
TEST(QOR_R4_BARRES, ForcesAlongTheBarUnderItsEndForce) {
  ZoneElements z(210, 2, 1, 0);
  const V fe = {0, 0, 0, 10, 2, 5};
  V f(3);
  LOC_BAR_EFFORT_POINT_DE(f, 4.0, fe, 1.0, z.KB);
  EXPECT_EQ(f, (V{-10, -2, -5 - 3 * 2}));
  LOC_BAR_EFFORT_POINT_DE(f, 4.0, fe, 4.0, z.KB);
  EXPECT_EQ(f, (V{0, 0, 0}));
  // The rigid rotation of the origin: plane +X θ, grid -X θ.
  for (const auto& [type, signe] : {std::pair{210, 1.0}, std::pair{220, -1.0}}) {
    ZoneElements g(type, 2, 1, 0);
    g.noeud(1, {0, 0});
    g.noeud(2, {4, 0});
    BarreSpeciale(g, 1, 1, 2, 1.0, 1.0, {1, 0, 1});
    V d(3, 7.0);
    R4_BAR_DEPLA_POINT_EB(d, 1, 0, V{}, V{}, 2.0, V(6, 0.0), {0.001, 0}, g.KB, g.WB);
    EXPECT_NEAR(d[1], signe * 0.002, 1e-15) << type;
    EXPECT_NEAR(d[2], 0.001, 1e-15) << type;
  }
}

// A shear spring whose shear passes its yield force: the second pass gives the
// shear spring the flexibility at which the end-moment sum is FY L, so the
// shear sits at its yield force; in space both sets do so (three passes).
// Equilibrium of the bar holds in every case: the end shears are opposite and
// balance the end moments, M1 + M2 + V2 L = 0 (plane, set 2) and
// M1 + M2 - W2 L = 0 (set 1, w and θy).
TEST(QOR_R4_BARRES, ShearSpringHoldsTheShearAtYield) {
  {
    ZoneElements z(210, 2, 1, 0);
    z.noeud(1, {0, 0});
    z.noeud(2, {2, 0});
    BarreSpeciale(z, 1, 1, 2, 1.0, 1.0, {10, 50, 3}, {0, 0.5, 0});
    const V de = {0, 0, 0.2, 0, 0, 0.2};  // elastic shear 9 x 0.4 / 2 = 1.8 > 0.5
    V dp(6, 0.0), fe(6, 0.0);
    std::array<double, 2> r0{};
    R4_BAR_REACTIONS_DE(1, de, de, dp, fe, r0, z.KB, z.WB);
    EXPECT_NEAR(std::abs(fe[1]), 0.5, 1e-12);
    EXPECT_NEAR(fe[1] + fe[4], 0.0, 1e-15);
    EXPECT_NEAR(fe[2] + fe[5] + fe[4] * 2.0, 0.0, 1e-12);
  }
  {
    ZoneElements z(310, 2, 1, 0);
    z.noeud(1, {0, 0, 0});
    z.noeud(2, {2, 0, 0});
    BarreSpeciale(z, 1, 1, 2, 1.0, 1.0, {10, 50, 50, 1, 3, 3}, {0, 0.5, 0.25, 0, 0, 0});
    const V de = {0, 0, 0, 0, 0.2, 0.2, 0, 0, 0, 0, 0.2, 0.2};
    V dp(12, 0.0), fe(12, 0.0);
    std::array<double, 2> r0{};
    R4_BAR_REACTIONS_DE(1, de, de, dp, fe, r0, z.KB, z.WB);
    EXPECT_NEAR(std::abs(fe[1]), 0.5, 1e-12);   // Vy
    EXPECT_NEAR(std::abs(fe[2]), 0.25, 1e-12);  // Vz
    for (int k = 0; k < 4; ++k) EXPECT_NEAR(fe[size_t(k)] + fe[size_t(6 + k)], 0.0, 1e-15) << k;
    EXPECT_NEAR(fe[5] + fe[11] + fe[7] * 2.0, 0.0, 1e-12);  // about z: Mz1 + Mz2 + Vy2 L
    EXPECT_NEAR(fe[4] + fe[10] - fe[8] * 2.0, 0.0, 1e-12);  // about y: My1 + My2 - Vz2 L
  }
}

// Forces at a point of a loaded special bar: a transverse load P at a = 1 and
// the end force (0, T, M) at L = 4; beyond the load only the end force acts.
TEST(QOR_R4_BARRES, ForcesAtAPointOfALoadedBar) {
  ZoneElements z(210, 2, 1, 0);
  const double P = 3, T = 2, M = 5;
  const V fe = {0, 0, 0, 0, T, M}, xc = {1.0}, ch = {0, P, 0};
  V f(3);
  R4_BAR_EFFORT_POINT_EB(f, 4.0, 1001, xc, ch, 2.0, fe, z.KB);
  EXPECT_EQ(f, (V{0, -T, -M - 2 * T}));
  R4_BAR_EFFORT_POINT_EB(f, 4.0, 1001, xc, ch, 0.5, fe, z.KB);
  EXPECT_NEAR(f[1], -T - P, 1e-15);
  EXPECT_NEAR(f[2], -M - 3.5 * T - 0.5 * P, 1e-15);
}

// Advance past a moment yield of 1.5 (EI = 3, L = 2, end rotations 1 and 1,
// chord fixed): the elastic rotation under end moments 1.5 and 1.5 is
// M L / (3EI) - M L / (6EI) = 1/6 at each end, the rest, 5/6, is plastic.
// The moment spring keeps its initial tangent stiffness.
TEST(QOR_R4_BARRES, MomentYieldLeavesAPlasticRotation) {
  ZoneElements z(210, 2, 1, 0);
  z.noeud(1, {0, 0});
  z.noeud(2, {2, 0});
  BarreSpeciale(z, 1, 1, 2, 1.0, 1.0, {10, 0, 3}, {0, 0, 1.5});
  const V de0(6, 0.0), de = {0, 0, 1.0, 0, 0, 1.0};
  V dp(6, 0.0), fe(6, 0.0);
  std::array<double, 2> r0{};
  R4_BAR_REACTIONS_DE(1, de0, de, dp, fe, r0, z.KB, z.WB, true);
  EXPECT_NEAR(dp[2], 5.0 / 6, 1e-12);
  EXPECT_NEAR(dp[5], 5.0 / 6, 1e-12);
  EXPECT_EQ(dp[0], 0.0);
  EXPECT_EQ(dp[1], 0.0);
  V ktc(3);
  QOR_M5_BARRES::M5_BAR_SPEC_KTC(ktc, 1, z.KB, z.WB);
  EXPECT_NEAR(ktc[2], 3.0, 1e-12);
  // With those plastic rotations the same state is elastic at the yield moment.
  R4_BAR_REACTIONS_DE(1, de0, de, dp, fe, r0, z.KB, z.WB);
  EXPECT_NEAR(fe[2], 1.5, 1e-12);
  EXPECT_NEAR(fe[5], 1.5, 1e-12);
}

// Displacement at X = 2 of a plane special bar with origin displacements
// (0.01, 0.02), origin rotation 0.001 and no end force: (0.01, 0.022, 0.001).
TEST(QOR_R4_BARRES, DisplacementAtAPointCarriesTheOriginAlong) {
  ZoneElements z(210, 2, 1, 0);
  z.noeud(1, {0, 0});
  z.noeud(2, {4, 0});
  BarreSpeciale(z, 1, 1, 2, 1.0, 1.0, {1, 0, 1});
  const V de = {0.01, 0.02, 0.5, 0, 0, 0}, fe(6, 0.0), dp(6, 0.0);
  V d(3);
  LOC_BAR_DEPLA_POINT_DE(d, 1, de, dp, 2.0, fe, {0.001, 0}, z.KB, z.WB);
  EXPECT_NEAR(d[0], 0.01, 1e-15);
  EXPECT_NEAR(d[1], 0.022, 1e-15);
  EXPECT_NEAR(d[2], 0.001, 1e-15);
  V d0(3, 5.0);
  LOC_EG_DEPLA_POINT_CHG_CON(d0, 1, 4.0, V{1, 2, 3}, 0.0, z.KB, z.WB);
  EXPECT_EQ(d0, V(3, 0.0));
}
