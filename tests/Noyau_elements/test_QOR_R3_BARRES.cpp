// Foundation bars on a kernel structure: without foundation they must behave
// exactly as the ordinary bar of the same section (stiffness, fixed-end
// reactions, effects at study points) in plane frames, grids and space
// frames, hinges included; with foundation, the point states follow the
// local-axis conventions of the ordinary bars.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

#include "Noyau_double/QOR_M7_POINTS.hpp"
#include "Noyau_double/QOR_R2_BARRES.hpp"
#include "Noyau_double/QOR_R3_PSE.hpp"
#include "ZoneElements.hpp"

namespace {

constexpr double E = 3.0e7, G = 1.2e7, L = 5.0;

// Bar 1: ordinary constant bar; bar 2: foundation bar with k = 0 on the same
// nodes and section (no shear areas, so both are Euler-Bernoulli).
struct Paire : ZoneElements {
  explicit Paire(int type_pb, int art_o = 0, int art_e = 0)
      : ZoneElements(type_pb, 2, 2, 0, 4) {
    const bool esp = type_pb == 310;
    noeud(1, esp ? std::vector<double>{0, 0, 0} : std::vector<double>{0, 0});
    noeud(2, esp ? std::vector<double>{3, 4, 0} : std::vector<double>{3, 4});
    Section s{0.02, 0, 0, 4e-5, 3e-4, 2e-4, 0, 0, 0};
    barre(1, 1, 2, E, G, s, art_o, art_e);
    barre_pse(2, 1, 2, E, G, s.Sx, s.Ix, s.Iy, s.Iz, {2.0, L}, {0, 0}, {0, 0}, {0, 0}, {0, 0},
              art_o, art_e);
    point(1, 1, 1.7, 402);
    point(2, 2, 1.7, 402);
    point(3, 1, L, 402);
    point(4, 2, L, 402);
    actualiser_points();
  }
};

void ExpectProches(std::span<const double> a, std::span<const double> b, double tol,
                   const char* quoi) {
  ASSERT_EQ(a.size(), b.size());
  for (size_t i = 0; i < a.size(); ++i) EXPECT_NEAR(a[i], b[i], tol) << quoi << " " << i;
}

}  // namespace

TEST(QOR_R3_BARRES, WithoutFoundationActsAsOrdinaryBar) {
  struct Cas {
    int type_pb, art_o, art_e;
  } cas[] = {{210, 0, 0}, {210, 10, 0}, {220, 0, 10}, {310, 0, 0}, {310, 20, 0}, {310, 0, 30}};
  for (const auto& c : cas) {
    SCOPED_TRACE(testing::Message() << c.type_pb << " " << c.art_o << " " << c.art_e);
    Paire z(c.type_pb, c.art_o, c.art_e);
    const int ndl = z.ndl, n3 = 3 * ndl * ndl;
    std::vector<double> m1(static_cast<size_t>(n3)), m2(static_cast<size_t>(n3));
    int ier = -1;
    QOR_R2_BARRES::R2_BAR_MR_LOC(1, m1, ier, z.KB, z.WB);
    ASSERT_EQ(ier, 0);
    QOR_R3_PSE::R3_PSE_MR_LOC(2, m2, z.KB, z.WB, ier);
    ASSERT_EQ(ier, 0);
    ExpectProches(m1, m2, 1e-8 * E * 3e-4, "MR_LOC");

    // A linearly varying load on every force component, then a concentrated
    // deformation: same reactions and same point effects.
    std::vector<double> ch(static_cast<size_t>(2 * ndl)), def(static_cast<size_t>(ndl));
    for (int i = 0; i < ndl; ++i) {
      ch[size_t(i)] = 1.0 + i;
      ch[size_t(ndl + i)] = -2.0 + 0.5 * i;
      def[size_t(i)] = 1e-3 * (i + 1);
    }
    const double XC[2] = {0.5, 4.0}, XD[1] = {2.5};
    std::vector<double> f1(static_cast<size_t>(2 * ndl)), f2(static_cast<size_t>(2 * ndl));
    QOR_R2_BARRES::R2_BAR_ETUDE_PTS_EB(1, 1002, XC, ch, f1, z.KB, z.WB);
    QOR_R3_PSE::R3_PSE_ETUDE_PTS_EB(2, 1002, XC, ch, f2, z.KB, z.WB);
    ExpectProches(f1, f2, 1e-8, "FE_EB 1002");
    QOR_R2_BARRES::R2_BAR_ETUDE_PTS_EB(1, 1003, XD, def, f1, z.KB, z.WB);
    QOR_R3_PSE::R3_PSE_ETUDE_PTS_EB(2, 1003, XD, def, f2, z.KB, z.WB);
    ExpectProches(f1, f2, 1e-7, "FE_EB 1003");
    // End displacements.
    std::vector<double> de(static_cast<size_t>(2 * ndl));
    for (int i = 0; i < 2 * ndl; ++i) de[size_t(i)] = 1e-3 * std::sin(1.0 + i);
    QOR_R2_BARRES::R2_BAR_ETUDE_PTS_DE(1, de, z.KB, z.WB);
    QOR_R3_PSE::R3_PSE_ETUDE_PTS_DE(2, de, z.KB, z.WB);
    for (int p : {1, 3}) {
      std::vector<double> a(static_cast<size_t>(ndl)), b(static_cast<size_t>(ndl));
      QOR_M7_POINTS::M7_POINT_EFFORT(a, p, z.KB, z.WB);
      QOR_M7_POINTS::M7_POINT_EFFORT(b, p + 1, z.KB, z.WB);
      ExpectProches(a, b, 1e-6, "forces");
      QOR_M7_POINTS::M7_POINT_DEPLA(a, p, z.KB, z.WB);
      QOR_M7_POINTS::M7_POINT_DEPLA(b, p + 1, z.KB, z.WB);
      ExpectProches(a, b, 1e-12, "displacements");
    }
    // End forces of end displacements, and the origin states.
    std::array<double, 2> R0{};
    QOR_R2_BARRES::R2_BAR_REACTIONS_DE(1, de, f1, R0, z.KB, z.WB);
    QOR_R3_PSE::R3_PSE_REACTIONS_DE(2, de, f2, z.KB, z.WB);
    ExpectProches(f1, f2, 1e-6, "FE_DE");
    // Origin states (w, theta, M, T, u, N) of the planes: the origin end
    // displacements and the forces of the origin node on the bar, as the
    // ordinary bar gives them, with (M, T) = (Mz, Fy) in the plane of v and
    // (-My, Fz) in the plane of w; a plane frame or grid leaves column 2.
    struct Plan {
      int u, w, r;
      double signe;
    };
    const Plan plans[2] = {c.type_pb == 310 ? Plan{1, 2, 6, 1.0} : Plan{1, 2, 3, c.type_pb == 210 ? 1.0 : -1.0},
                           Plan{4, 3, 5, -1.0}};
    std::vector<double> vg(12, 7.0);
    QOR_R3_PSE::R3_PSE_FS(2, de, vg, z.KB, z.WB);
    for (int k = 0; k < (c.type_pb == 310 ? 2 : 1); ++k) {
      SCOPED_TRACE(k);
      const Plan& pl = plans[k];
      const double* V = vg.data() + 6 * k;
      EXPECT_NEAR(V[0], de[size_t(pl.w - 1)], 1e-15);
      if (c.art_o == 0) {
        EXPECT_NEAR(V[1], pl.signe * de[size_t(pl.r - 1)], 1e-15);
      }
      EXPECT_NEAR(V[2], pl.signe * f1[size_t(pl.r - 1)], 1e-6);
      EXPECT_NEAR(V[3], f1[size_t(pl.w - 1)], 1e-6);
      EXPECT_NEAR(V[4], de[size_t(pl.u - 1)], 1e-15);
      EXPECT_NEAR(V[5], f1[size_t(pl.u - 1)], 1e-6);
    }
    if (c.type_pb != 310) {
      for (int i = 6; i < 12; ++i) EXPECT_EQ(vg[size_t(i)], 7.0);
    }
  }
}

// A foundation bar with both ends hinged still carries transverse stiffness
// (the foundation holds it); the influence-line entry gives at given
// abscissae what the study points receive.
TEST(QOR_R3_BARRES, HingedFoundationBarAndAbscissae) {
  ZoneElements z(210, 2, 1, 0, 2);
  z.noeud(1, {0, 0});
  z.noeud(2, {L, 0});
  z.barre_pse(1, 1, 2, E, G, 0.02, 0, 0, 2e-4, {L}, {1e4}, {0}, {5e4}, {0}, 10, 10);
  z.point(1, 1, 1.2, 402);
  z.point(2, 1, L, 402);
  z.actualiser_points();
  std::vector<double> m(27);
  int ier = -1;
  QOR_R3_PSE::R3_PSE_MR_LOC(1, m, z.KB, z.WB, ier);
  ASSERT_EQ(ier, 0);
  EXPECT_GT(m[4], 0.0);        // K_OO(v, v)
  EXPECT_EQ(m[8], 0.0);        // K_OO(rz, rz) released
  EXPECT_EQ(m[27 - 1], 0.0);   // K_EE(rz, rz) released
  const double de[6] = {1e-3, 2e-3, 0.5, -1e-3, 1e-3, 0.7};
  const double XC[2] = {0.0, L}, ch[6] = {0, -3, 0, 0, -1, 0};
  std::vector<double> FE(6), VG(12);
  QOR_R3_PSE::R3_PSE_REACTIONS_EB(1, 1002, XC, ch, FE, VG, z.KB, z.WB);
  QOR_R3_PSE::R3_PSE_ETUDE_PTS_EB(1, 1002, XC, ch, FE, z.KB, z.WB);
  QOR_R3_PSE::R3_PSE_ETUDE_PTS_DE(1, de, z.KB, z.WB);
  const double xs[2] = {1.2, L};
  std::vector<double> TD(6), TF(6);
  QOR_R3_PSE::R3_PSE_LGN(1, de, 1002, XC, ch, VG, xs, TD, TF, z.KB, z.WB);
  for (int p = 1; p <= 2; ++p) {
    std::vector<double> F(3), D(3);
    QOR_M7_POINTS::M7_POINT_EFFORT(F, p, z.KB, z.WB);
    QOR_M7_POINTS::M7_POINT_DEPLA(D, p, z.KB, z.WB);
    for (int i = 0; i < 3; ++i) {
      EXPECT_NEAR(F[size_t(i)], TF[size_t(3 * (p - 1) + i)], 1e-9);
      EXPECT_NEAR(D[size_t(i)], TD[size_t(3 * (p - 1) + i)], 1e-14);
    }
  }
  // The released origin carries no moment whatever its given rotation.
  EXPECT_NEAR(FE[2], 0.0, 1e-12);
}

// Under the energy-method option a rigid rotation theta about the origin
// gives the rotation theta everywhere but no carried translation, as for an
// ordinary bar (which keeps only its shear deformation, none here).
TEST(QOR_R3_BARRES, WithoutCarriedRotationOption) {
  Paire z(210);
  const double th = 2e-3, v0 = 1e-3;
  const double de[6] = {0, v0, th, 0, v0 + th * L, th};
  for (bool opt : {false, true}) {
    SCOPED_TRACE(opt);
    QOR_M7_POINTS::M7_POINTS_MAZ_EFFORTS_DEPLA(z.KB, z.WB);
    QOR_R2_BARRES::R2_BAR_ETUDE_PTS_DE(1, de, z.KB, z.WB, opt);
    QOR_R3_PSE::R3_PSE_ETUDE_PTS_DE(2, de, z.KB, z.WB, opt);
    std::vector<double> a(3), b(3);
    QOR_M7_POINTS::M7_POINT_DEPLA(a, 1, z.KB, z.WB);
    QOR_M7_POINTS::M7_POINT_DEPLA(b, 2, z.KB, z.WB);
    EXPECT_NEAR(a[1], opt ? v0 : v0 + th * 1.7, 1e-14);
    EXPECT_NEAR(b[1], a[1], 1e-14);
    EXPECT_NEAR(b[2], th, 1e-14);
  }
}
