// Ordinary bar on a kernel structure: fixed-end reactions, end forces and the
// effects at study points against beam theory (fixed-end moments, propped
// cantilevers with and without shear deformation, rigid-body motions).
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

#include "Noyau_double/QOR_M7_POINTS.hpp"
#include "Noyau_double/QOR_R1_EG_BARRES.hpp"
#include "Noyau_double/QOR_R2_BARRES.hpp"
#include "ZoneElements.hpp"

using namespace QOR_R2_BARRES;

namespace {

constexpr double E = 2.0e8, G = 8.0e7, L = 6.0, I = 5e-4, S = 0.01;

// Plane frame (or grid) with one horizontal bar 1 -> 2 of length L.
struct Poutre : ZoneElements {
  Poutre(int type_pb, int art_o, int art_e, double As = 0.0)
      : ZoneElements(type_pb, 2, 1, 0, 8) {
    noeud(1, {0.0, 0.0});
    noeud(2, {L, 0.0});
    Section s;
    if (type_pb == 210) {
      s.Sx = S;
      s.Sy = As;
      s.Iz = I;
    } else {
      s.Ix = 2 * I;
      s.Sz = As;
      s.Iy = I;
    }
    barre(1, 1, 2, E, G, s, art_o, art_e);
  }
  // Uniform load of intensity v on component 2 over the whole bar.
  std::array<double, 6> reactions(double v, std::array<double, 2>& R0) {
    const double XC[2] = {0.0, L};
    const double CH[6] = {0, v, 0, 0, v, 0};
    std::array<double, 6> FE{};
    R2_BAR_REACTIONS_EB(1, 1002, XC, CH, FE, R0, KB, WB);
    return FE;
  }
};

}  // namespace

// Fixed-end reactions of a uniform load -q on a plane-frame bar: q L/2 and
// q L^2/12 without hinge, 3qL/8, 5qL/8, qL^2/8 with a hinge at the origin,
// qL/2 with hinges at both ends; the bar's own origin rotation -qL^3/(48EI) and
// -qL^3/(24EI) in the hinged cases. On a grid the moments change sign.
TEST(QOR_R2_EFFETS, UniformLoadFixedEndReactions) {
  const double q = 3.0, EI = E * I;
  struct Cas {
    int type_pb, art_o, art_e;
    std::array<double, 6> fe;
    double r0;
  } cas[] = {
      {210, 0, 0, {0, q * L / 2, q * L * L / 12, 0, q * L / 2, -q * L * L / 12}, 0.0},
      {210, 10, 0, {0, 3 * q * L / 8, 0, 0, 5 * q * L / 8, -q * L * L / 8}, -q * L * L * L / (48 * EI)},
      {210, 10, 10, {0, q * L / 2, 0, 0, q * L / 2, 0}, -q * L * L * L / (24 * EI)},
      {220, 0, 0, {0, q * L / 2, -q * L * L / 12, 0, q * L / 2, q * L * L / 12}, 0.0},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(testing::Message() << c.type_pb << " " << c.art_o << " " << c.art_e);
    Poutre p(c.type_pb, c.art_o, c.art_e);
    std::array<double, 2> R0{9, 9};
    const auto fe = p.reactions(-q, R0);
    for (int i = 0; i < 6; ++i) EXPECT_NEAR(fe[size_t(i)], c.fe[size_t(i)], 1e-9 * q * L * L) << i;
    EXPECT_NEAR(R0[0], c.r0, 1e-12);
  }
  // Both ends hinged: the end of the bar is back on its node.
  Poutre p(210, 10, 10);
  std::array<double, 2> R0{};
  const auto fe = p.reactions(-q, R0);
  const double XC[2] = {0.0, L}, CH[6] = {0, -q, 0, 0, -q, 0};
  std::array<double, 3> D{};
  R2_BAR_DEPLA_POINT_EB(D, 1, 1002, XC, CH, L, fe, R0, p.KB, p.WB);
  EXPECT_NEAR(D[1], 0.0, 1e-14);
  // Mid-span of the fixed-fixed bar: M = -qL^2/24, no shear, deflection -qL^4/(384 EI).
  Poutre f(210, 0, 0);
  const auto fe2 = f.reactions(-q, R0);
  std::array<double, 3> F{};
  R2_BAR_EFFORT_POINT_EB(F, L, 1002, XC, CH, L / 2, fe2, f.KB);
  EXPECT_NEAR(F[2], -q * L * L / 24, 1e-9);
  EXPECT_NEAR(F[1], 0.0, 1e-9);
  R2_BAR_DEPLA_POINT_EB(D, 1, 1002, XC, CH, L / 2, fe2, R0, f.KB, f.WB);
  EXPECT_NEAR(D[1], -q * L * L * L * L / (384 * EI), 1e-12);
  EXPECT_NEAR(D[2], 0.0, 1e-12);
}

// A point load -P at a (b = L - a): reactions P b^2 (3a + b)/L^3 and moments
// P a b^2/L^2, P a^2 b/L^2. Propped cantilever with shear deformation: the
// prop carries (3qL/8)(1 + Phi/3)/(1 + Phi/4), Phi = 12 EI/(G As L^2).
TEST(QOR_R2_EFFETS, PointLoadAndShearDeformation) {
  const double P = 5.0, a = 2.0, b = L - a;
  Poutre p(210, 0, 0);
  const double XC[1] = {a}, CH[3] = {0, -P, 0};
  std::array<double, 6> FE{};
  std::array<double, 2> R0{};
  R2_BAR_REACTIONS_EB(1, 1001, XC, CH, FE, R0, p.KB, p.WB);
  EXPECT_NEAR(FE[1], P * b * b * (3 * a + b) / (L * L * L), 1e-9);
  EXPECT_NEAR(FE[2], P * a * b * b / (L * L), 1e-9);
  EXPECT_NEAR(FE[4], P * a * a * (a + 3 * b) / (L * L * L), 1e-9);
  EXPECT_NEAR(FE[5], -P * a * a * b / (L * L), 1e-9);

  const double q = 2.0, As = 2e-4;
  const double phi = 12 * E * I / (G * As * L * L);
  Poutre t(210, 10, 0, As);
  const auto fe = t.reactions(-q, R0);
  const double prop = 3 * q * L / 8 * (1 + phi / 3) / (1 + phi / 4);
  EXPECT_NEAR(fe[1], prop, 1e-9 * q * L);
  EXPECT_NEAR(fe[4], q * L - prop, 1e-9 * q * L);
  EXPECT_NEAR(fe[5], -(q * L * L / 2 - prop * L), 1e-9 * q * L * L);
}

// A point load exactly on a node goes whole to that node: at the origin it
// enters the clamp reaction of the base state (taken just before the origin),
// at the end it is the end column; no moment, nothing at the other node.
TEST(QOR_R2_EFFETS, PointLoadOnANodeGoesToThatNode) {
  const double P = 5.0, H = 2.0;
  for (double a : {0.0, L}) {
    SCOPED_TRACE(a);
    Poutre p(210, 0, 0);
    const double XC[1] = {a}, CH[3] = {H, -P, 0};
    std::array<double, 6> FE{};
    std::array<double, 2> R0{};
    R2_BAR_REACTIONS_EB(1, 1001, XC, CH, FE, R0, p.KB, p.WB);
    const int charge = a == 0.0 ? 0 : 3, libre = 3 - charge;
    EXPECT_NEAR(FE[size_t(charge)], -H, 1e-12);
    EXPECT_NEAR(FE[size_t(charge + 1)], P, 1e-12);
    for (int i : {charge + 2, libre, libre + 1, libre + 2}) EXPECT_NEAR(FE[size_t(i)], 0.0, 1e-12) << i;
  }
}

// End-displacement state: an elongation gives -Ka d in the whole bar; a rigid
// rotation or translation gives no force and the rigid displacement field
// (without the carried rotation under the energy-method option).
TEST(QOR_R2_EFFETS, EndDisplacementStates) {
  Poutre p(210, 0, 0);
  const double Ka = E * S / L, d = 1e-3, th = 2e-3, u = 0.01, v = -0.02;
  std::array<double, 6> FE{};
  std::array<double, 2> R0{};
  std::array<double, 3> F{}, D{};
  const double allonge[6] = {0, 0, 0, d, 0, 0};
  R2_BAR_REACTIONS_DE(1, allonge, FE, R0, p.KB, p.WB);
  EXPECT_NEAR(FE[0], -Ka * d, 1e-9);
  EXPECT_NEAR(FE[3], Ka * d, 1e-9);
  EXPECT_EQ(R0[0], 0.0);
  R2_BAR_EFFORT_POINT_DE(F, L, FE, 0.3 * L, p.KB);
  EXPECT_NEAR(F[0], -Ka * d, 1e-9);

  const double rot[6] = {0, 0, th, 0, th * L, th};
  R2_BAR_REACTIONS_DE(1, rot, FE, R0, p.KB, p.WB);
  for (double f : FE) EXPECT_NEAR(f, 0.0, 1e-9);
  EXPECT_NEAR(R0[0], th, 1e-15);
  for (double X : {0.0, 2.5, L}) {
    R2_BAR_DEPLA_POINT_DE(D, 1, rot, X, FE, R0, p.KB, p.WB);
    EXPECT_NEAR(D[0], 0.0, 1e-15);
    EXPECT_NEAR(D[1], th * X, 1e-14);
    EXPECT_NEAR(D[2], th, 1e-15);
    R2_BAR_DEPLA_POINT_DE(D, 1, rot, X, FE, R0, p.KB, p.WB, true);
    EXPECT_NEAR(D[1], 0.0, 1e-14);
    EXPECT_NEAR(D[2], th, 1e-15);
  }
  const double tr[6] = {u, v, 0, u, v, 0};
  R2_BAR_REACTIONS_DE(1, tr, FE, R0, p.KB, p.WB);
  R2_BAR_DEPLA_POINT_DE(D, 1, tr, 4.0, FE, R0, p.KB, p.WB);
  EXPECT_NEAR(D[0], u, 1e-15);
  EXPECT_NEAR(D[1], v, 1e-15);
  EXPECT_NEAR(D[2], 0.0, 1e-15);
  // With a hinge at the end the bar's origin rotation is still the node's.
  Poutre h(210, 0, 10);
  const double de[6] = {0, 0.001, 0.004, 0, -0.002, 0.01};
  R2_BAR_REACTIONS_DE(1, de, FE, R0, h.KB, h.WB);
  EXPECT_NEAR(R0[0], 0.004, 1e-15);
  EXPECT_NEAR(FE[5], 0.0, 1e-9);
}

// End forces of the end-displacement state are the element matrix applied to
// the end displacements, for a space-frame bar with hinges and eccentric
// torsion.
TEST(QOR_R2_EFFETS, EndForcesEqualStiffnessTimesDisplacements) {
  ZoneElements z(310, 2, 1, 0);
  z.noeud(1, {0, 0, 0});
  z.noeud(2, {4, 0, 0});
  Section s{0.02, 0.015, 0.012, 3e-5, 2e-4, 1e-4, 0, 0.05, -0.03};
  z.barre(1, 1, 2, E, G, s, 20, 30);
  std::vector<double> MR(108);
  int ier = -1;
  R2_BAR_MR_LOC(1, MR, ier, z.KB, z.WB);
  ASSERT_EQ(ier, 0);
  const double de[12] = {1e-3, -2e-3, 3e-3, 4e-3, -1e-3, 2e-3, -3e-3, 1e-3, 2e-3, -2e-3, 5e-3, 1e-3};
  std::array<double, 12> FE{};
  std::array<double, 2> R0{};
  R2_BAR_REACTIONS_DE(1, de, FE, R0, z.KB, z.WB);
  auto mr = [&](int i, int j, int b) { return MR[size_t((i - 1) + 6 * (j - 1) + 36 * (b - 1))]; };
  for (int i = 1; i <= 6; ++i) {
    double fo = 0, fe = 0;
    for (int j = 1; j <= 6; ++j) {
      fo += mr(i, j, 1) * de[j - 1] + mr(i, j, 2) * de[6 + j - 1];
      fe += mr(j, i, 2) * de[j - 1] + mr(i, j, 3) * de[6 + j - 1];
    }
    EXPECT_NEAR(FE[size_t(i - 1)], fo, 1e-9 * std::abs(fo) + 1e-6) << i;
    EXPECT_NEAR(FE[size_t(6 + i - 1)], fe, 1e-9 * std::abs(fe) + 1e-6) << i;
  }
  // Released rotations carry no moment.
  EXPECT_NEAR(FE[4], 0.0, 1e-6);   // origin about y (code 20)
  EXPECT_NEAR(FE[11], 0.0, 1e-6);  // end about z (code 30)
}

// Study points: forces and displacements of the fixed-end state added to the
// point's accumulators by type (400 forces, 401 displacements, 402 both); a
// point at the bar's end receives the end forces; a concentrated load at a
// point is on the point's origin side.
TEST(QOR_R2_EFFETS, StudyPointsAccumulateByType) {
  const double q = 4.0;
  Poutre p(210, 0, 0);
  p.point(1, 1, L / 2, 400);
  p.point(2, 1, L / 2, 401);
  p.point(3, 1, L / 2, 402);
  p.point(4, 1, L, 400);         // at the end
  p.point(5, 1, 1.0, 400, 100);  // relative abscissa 1: stored just before the end
  p.point(6, 1, 2.0, 400);       // under the point load
  p.actualiser_points();
  const double XC[2] = {0.0, L}, CH[6] = {0, -q, 0, 0, -q, 0};
  std::array<double, 6> FE{};
  R2_BAR_ETUDE_PTS_EB(1, 1002, XC, CH, FE, p.KB, p.WB);
  R2_BAR_ETUDE_PTS_EB(1, 1002, XC, CH, FE, p.KB, p.WB);  // values add up
  std::array<double, 3> F{}, D{};
  QOR_M7_POINTS::M7_POINT_EFFORT(F, 1, p.KB, p.WB);
  EXPECT_NEAR(F[2], -2 * q * L * L / 24, 1e-9);
  QOR_M7_POINTS::M7_POINT_DEPLA(D, 1, p.KB, p.WB);
  EXPECT_EQ(D[1], 0.0);
  QOR_M7_POINTS::M7_POINT_EFFORT(F, 2, p.KB, p.WB);
  EXPECT_EQ(F[2], 0.0);
  QOR_M7_POINTS::M7_POINT_DEPLA(D, 2, p.KB, p.WB);
  EXPECT_NEAR(D[1], -2 * q * std::pow(L, 4) / (384 * E * I), 1e-12);
  QOR_M7_POINTS::M7_POINT_EFFORT(F, 3, p.KB, p.WB);
  QOR_M7_POINTS::M7_POINT_DEPLA(D, 3, p.KB, p.WB);
  EXPECT_NEAR(F[2], -2 * q * L * L / 24, 1e-9);
  EXPECT_NEAR(D[1], -2 * q * std::pow(L, 4) / (384 * E * I), 1e-12);
  // Section at the end: minus the end node's forces (qL/2 up, -qL^2/12).
  QOR_M7_POINTS::M7_POINT_EFFORT(F, 4, p.KB, p.WB);
  EXPECT_NEAR(F[1], -2 * q * L / 2, 1e-9);
  EXPECT_NEAR(F[2], 2 * q * L * L / 12, 1e-9);
  QOR_M7_POINTS::M7_POINT_EFFORT(F, 5, p.KB, p.WB);
  EXPECT_NEAR(F[2], 2 * q * L * L / 12, 1e-3);

  // A point load at the abscissa of point 6: the point shows the shear on
  // the end side of the load.
  QOR_M7_POINTS::M7_POINTS_MAZ_EFFORTS_DEPLA(p.KB, p.WB);
  const double P = 6.0, a = 2.0, b = L - a;
  const double XP[1] = {a}, CP[3] = {0, -P, 0};
  R2_BAR_ETUDE_PTS_EB(1, 1001, XP, CP, FE, p.KB, p.WB);
  QOR_M7_POINTS::M7_POINT_EFFORT(F, 6, p.KB, p.WB);
  const double RA = P * b * b * (3 * a + b) / (L * L * L);
  EXPECT_NEAR(F[1], RA - P, 1e-9);  // end side: the origin reaction minus the load
}

// A uniform load -q laid as five pieces, as a cable's forces are, on a bar
// fixed at both ends or hinged at its origin, with study points on a piece's
// end, at mid-span and at the end, or mid-span alone: mid-span takes the
// beam-theory values (fixed: M = -qL^2/24, v = -qL^4/(384 EI); propped: M =
// -qL^2/16, v = -qL^4/(192 EI)), and every point holds bit for bit the sum,
// piece by piece, of the end state and the point values computed one by one.
TEST(QOR_R2_EFFETS, PiecesOfALoadAtTheStudyPoints) {
  const double q = 3.0, EI = E * I, L4 = std::pow(L, 4);
  struct Cas {
    const char* id;
    int art_o;
    std::vector<double> points;
    double M, v;
  } const cas[] = {
      {"fixed", 0, {1.2, L / 2, L}, -q * L * L / 24, -q * L4 / (384 * EI)},
      {"hinged origin", 10, {1.2, L / 2, L}, -q * L * L / 16, -q * L4 / (192 * EI)},
      {"one point", 0, {L / 2}, -q * L * L / 24, -q * L4 / (384 * EI)},
  };
  for (const auto& k : cas) {
    SCOPED_TRACE(k.id);
    Poutre p(210, k.art_o, 0);
    for (std::size_t i = 0; i < k.points.size(); ++i) p.point(int(i) + 1, 1, k.points[i], 402);
    p.actualiser_points();
    std::vector<std::array<double, 3>> F(k.points.size()), D(k.points.size());
    for (int j = 0; j < 5; ++j) {
      const double XC[2] = {1.2 * j, 1.2 * (j + 1)}, CH[6] = {0, -q, 0, 0, -q, 0};
      std::array<double, 6> FE{}, fe{};
      R2_BAR_ETUDE_PTS_EB(1, 1002, XC, CH, FE, p.KB, p.WB);
      std::array<double, 2> R0{};
      R2_BAR_REACTIONS_EB(1, 1002, XC, CH, fe, R0, p.KB, p.WB);
      EXPECT_EQ(FE, fe);
      for (std::size_t i = 0; i < k.points.size(); ++i) {
        std::array<double, 3> f{}, d{};
        R2_BAR_EFFORT_POINT_EB(f, L, 1002, XC, CH, k.points[i], fe, p.KB);
        R2_BAR_DEPLA_POINT_EB(d, 1, 1002, XC, CH, k.points[i], fe, R0, p.KB, p.WB);
        for (int c = 0; c < 3; ++c) {
          F[i][size_t(c)] += f[size_t(c)];
          D[i][size_t(c)] += d[size_t(c)];
        }
      }
    }
    for (std::size_t i = 0; i < k.points.size(); ++i) {
      SCOPED_TRACE(k.points[i]);
      std::array<double, 3> f{}, d{};
      QOR_M7_POINTS::M7_POINT_EFFORT(f, int(i) + 1, p.KB, p.WB);
      QOR_M7_POINTS::M7_POINT_DEPLA(d, int(i) + 1, p.KB, p.WB);
      EXPECT_EQ(f, F[i]);
      EXPECT_EQ(d, D[i]);
      if (k.points[i] == L / 2) {
        EXPECT_NEAR(f[2], k.M, 1e-9);
        EXPECT_NEAR(d[1], k.v, 1e-12);
      }
    }
  }
}

// Imposed deformations: a uniform curvature kappa on a cantilever base state
// gives v = kappa L^2/2 and rz = kappa L at the end; on a fixed-fixed bar it
// produces the constant section moment E I kappa (M = -EI v'' + EI kappa with
// v = 0) and no shear.
TEST(QOR_R2_EFFETS, ImposedCurvature) {
  Poutre p(210, 0, 0);
  const double k = 1e-3;
  const double XC[2] = {0.0, L}, CH[6] = {0, 0, k, 0, 0, k};
  std::array<double, 3> D{};
  QOR_R1_EG_BARRES::R1_EG_DEPLA_POINT(D, 1, 1004, XC, CH, L, p.KB, p.WB);
  EXPECT_NEAR(D[1], k * L * L / 2, 1e-15);
  EXPECT_NEAR(D[2], k * L, 1e-15);
  std::array<double, 6> FE{};
  std::array<double, 2> R0{};
  R2_BAR_REACTIONS_EB(1, 1004, XC, CH, FE, R0, p.KB, p.WB);
  EXPECT_NEAR(FE[1], 0.0, 1e-9);
  EXPECT_NEAR(FE[2], E * I * k, 1e-9);
  EXPECT_NEAR(FE[5], -E * I * k, 1e-9);
  std::array<double, 3> F{};
  R2_BAR_EFFORT_POINT_EB(F, L, 1004, XC, CH, L / 3, FE, p.KB);
  EXPECT_NEAR(F[2], E * I * k, 1e-9);
  R2_BAR_DEPLA_POINT_EB(D, 1, 1004, XC, CH, L / 3, FE, R0, p.KB, p.WB);
  EXPECT_NEAR(D[1], 0.0, 1e-14);
}

// The fixed-end state of a bar and its study-point values are kept by the
// exact bits of what they read: on a space frame, bars that differ from the
// first in one bit of E, of the length, of the load or of its abscissae, or
// by a hinge, each get the values of the uncached computation (end forces,
// and three times the point values after three applications: the second
// keeps the point values, the third reads them back), never the first's; the
// first bar's own second application reuses its values.
TEST(QOR_R2_EFFETS, KeptFixedEndStatesFollowEveryInputBit) {
  const double q = 3.0, up = std::nextafter(1.0, 2.0);
  struct Barre {
    const char* id;
    double E, L;
    int art_o;
    double v, x1;
  } barres[] = {
      {"reference", E, L, 0, -q, 0.0},
      {"same bits", E, L, 0, -q, 0.0},
      {"E one bit up", E * up, L, 0, -q, 0.0},
      {"length one bit up", E, L * up, 0, -q, 0.0},
      {"load one bit up", E, L, 0, -q * up, 0.0},
      {"start one bit up", E, L, 0, -q, 0.5 * up},
      {"start", E, L, 0, -q, 0.5},
      {"hinged origin", E, L, 10, -q, 0.0},
  };
  const int n = int(std::size(barres));
  ZoneElements z(310, 2 * n, n, 0, 2 * n);
  Section s;
  s.Sx = S;
  s.Ix = 2 * I;
  s.Iy = I;
  s.Iz = 3 * I;
  for (int b = 1; b <= n; ++b) {
    const auto& k = barres[b - 1];
    z.noeud(2 * b - 1, {0, 4.0 * b, 0});
    z.noeud(2 * b, {k.L, 4.0 * b, 0});
    z.barre(b, 2 * b - 1, 2 * b, k.E, G, s, k.art_o);
    z.point(2 * b - 1, b, 0.4 * k.L);
    z.point(2 * b, b, k.L, 401);
  }
  z.actualiser_points();
  std::array<double, 12> premier{};
  std::array<double, 6> premier_d{};
  for (int b = 1; b <= n; ++b) {
    const auto& k = barres[b - 1];
    SCOPED_TRACE(k.id);
    const double XC[2] = {k.x1, k.L};
    const double CH[12] = {0, 0, k.v, 0, 0, 0, 0, 0, k.v, 0, 0, 0};
    // Uncached: the end state and the point values computed directly.
    std::array<double, 12> fe{};
    std::array<double, 2> R0{};
    R2_BAR_REACTIONS_EB(b, 1002, XC, CH, fe, R0, z.KB, z.WB);
    std::array<double, 6> F1{}, D1{}, D2{};
    R2_BAR_EFFORT_POINT_EB(F1, k.L, 1002, XC, CH, 0.4 * k.L, fe, z.KB);
    R2_BAR_DEPLA_POINT_EB(D1, b, 1002, XC, CH, 0.4 * k.L, fe, R0, z.KB, z.WB);
    R2_BAR_DEPLA_POINT_EB(D2, b, 1002, XC, CH, k.L, fe, R0, z.KB, z.WB);
    if (b == 1) {
      premier = fe;
      premier_d = D1;
      // Fixed-fixed beam: qL/2 and qL^2/12 at each end.
      EXPECT_NEAR(std::abs(fe[2]), q * L / 2, 1e-9);
      EXPECT_NEAR(std::abs(fe[4]), q * L * L / 12, 1e-9);
    } else if (b > 2) {
      EXPECT_TRUE(fe != premier || D1 != premier_d);  // else a wrong reuse would not show
    }
    // Through the kept path, three times.
    for (int fois = 0; fois < 3; ++fois) {
      std::array<double, 12> FE{};
      R2_BAR_ETUDE_PTS_EB(b, 1002, XC, CH, FE, z.KB, z.WB);
      EXPECT_EQ(FE, fe);
    }
    std::array<double, 6> F{}, D{};
    QOR_M7_POINTS::M7_POINT_EFFORT(F, 2 * b - 1, z.KB, z.WB);
    QOR_M7_POINTS::M7_POINT_DEPLA(D, 2 * b - 1, z.KB, z.WB);
    for (int i = 0; i < 6; ++i) {
      EXPECT_EQ(F[size_t(i)], F1[size_t(i)] + F1[size_t(i)] + F1[size_t(i)]) << i;
      EXPECT_EQ(D[size_t(i)], D1[size_t(i)] + D1[size_t(i)] + D1[size_t(i)]) << i;
    }
    QOR_M7_POINTS::M7_POINT_DEPLA(D, 2 * b, z.KB, z.WB);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(D[size_t(i)], D2[size_t(i)] + D2[size_t(i)] + D2[size_t(i)]) << i;
  }
}

// The local stiffness of a bar of the constant law is kept by the exact bits
// of its law and hinges: bars that differ from the first in one bit of E,
// of Iy, of the length, by a hinge or by an eccentric torsion centre each
// get the uncached matrix and status (asked twice), never the first's; the
// first is E S / L along its axis.
TEST(QOR_R2_EFFETS, KeptLocalStiffnessFollowsEveryInputBit) {
  const double up = std::nextafter(1.0, 2.0);
  struct Barre {
    const char* id;
    double E, L, Iy;
    int art_o, art_e;
    double EY;
  } barres[] = {
      {"reference", E, L, I, 0, 0, 0.0},        {"same bits", E, L, I, 0, 0, 0.0},
      {"E one bit up", E * up, L, I, 0, 0, 0.0}, {"Iy one bit up", E, L, I * up, 0, 0, 0.0},
      {"length one bit up", E, L * up, I, 0, 0, 0.0}, {"origin hinged", E, L, I, 10, 0, 0.0},
      {"end hinged about y", E, L, I, 0, 20, 0.0}, {"eccentric torsion", E, L, I, 0, 0, 0.05},
  };
  const int n = int(std::size(barres));
  ZoneElements z(310, 2 * n, n, 0);
  std::vector<double> premier;
  for (int b = 1; b <= n; ++b) {
    const auto& k = barres[b - 1];
    SCOPED_TRACE(k.id);
    Section s;
    s.Sx = S;
    s.Sy = s.Sz = 0.8 * S;
    s.Ix = 2 * I;
    s.Iy = k.Iy;
    s.Iz = 3 * I;
    s.Ip = 5 * I;
    s.EY = k.EY;
    z.noeud(2 * b - 1, {0, 4.0 * b, 0});
    z.noeud(2 * b, {k.L, 4.0 * b, 0});
    z.barre(b, 2 * b - 1, 2 * b, k.E, G, s, k.art_o, k.art_e);
    std::vector<double> attendu(108, -1.0);
    int ier_attendu = -1;
    LOC_MR_LOC_SP(b, attendu, ier_attendu, z.KB, z.WB);
    ASSERT_EQ(ier_attendu, 0);
    if (b == 1) {
      premier = attendu;
      EXPECT_NEAR(attendu[0], E * S / L, 1e-9 * E * S / L);
    } else if (b > 2) {
      EXPECT_NE(attendu, premier);  // else a wrong reuse would not show
    }
    for (int fois = 0; fois < 2; ++fois) {
      std::vector<double> mr(108, -2.0);
      int ier = -1;
      R2_BAR_MR_LOC(b, mr, ier, z.KB, z.WB);
      EXPECT_EQ(ier, ier_attendu);
      EXPECT_EQ(mr, attendu);
    }
  }
}
