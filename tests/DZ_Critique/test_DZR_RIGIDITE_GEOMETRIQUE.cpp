// The bars' unit-force geometric stiffness and its store. Reference values:
// the consistent geometric stiffness of a beam (Przemieniecki 1968,
// eq. 15.13): N/L {6/5, L/10, 2L²/15, -L²/30}, here for N = 1 and L = 2.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

#include "Structures.hpp"
#include "DZ_Critique/DZC_RIGIDITE_GEOM_MOD.hpp"
#include "DZ_Critique/DZR_RIGIDITE_GEOMETRIQUE_GEN_MOD.hpp"
#include "Noyau_double/QOR_CODES_NOYAU.hpp"
#include "Noyau_double/QOR_M5_BARRES.hpp"
#include "Noyau_double/QOR_T2_BARRES.hpp"

namespace DZR = DZR_RIGIDITE_GEOMETRIQUE_GEN_MOD;
namespace DZC = DZC_RIGIDITE_GEOM_MOD;

TEST(DZR_RIGIDITE_GEOMETRIQUE, TermesDUneBarreDeLongueur2) {
  // KG(I, J) = N/L · c · L^k: the table gives c and k; two lengths and two
  // forces (a tension and a compression) check the scaling by N/L, L and L².
  struct Cas {
    int I, J;
    double c;  // of N/L
    int k;     // power of L
  };
  // Space frame (310): the x-z plane has its w-θy couplings negated.
  const Cas cas[] = {{2, 2, 6.0 / 5, 0},   {2, 6, 1.0 / 10, 1},   {6, 6, 2.0 / 15, 2},  {6, 12, -1.0 / 30, 2},
                     {3, 5, -1.0 / 10, 1}, {5, 9, 1.0 / 10, 1},   {1, 1, 0.0, 0},       {4, 4, 0.0, 0},
                     {2, 3, 0.0, 0},       {8, 8, 6.0 / 5, 0},    {2, 8, -6.0 / 5, 0},  {12, 12, 2.0 / 15, 2},
                     {3, 3, 6.0 / 5, 0},   {5, 11, -1.0 / 30, 2}, {1, 7, 0.0, 0},       {8, 12, -1.0 / 10, 1},
                     {9, 11, 1.0 / 10, 1}, {2, 12, 1.0 / 10, 1},  {6, 8, -1.0 / 10, 1}};
  for (const double L : {2.0, 3.5})
    for (const double N : {1.0, -2.5}) {
      for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << "KG(" << c.I << ", " << c.J << ") L=" << L << " N=" << N);
        const double attendu = N / L * c.c * std::pow(L, c.k);
        EXPECT_NEAR(DZR::LOC_RIGIDITE_GEOMETRIQUE_GEN_3D(c.I, c.J, L, N, N, N, 310), attendu, 1e-13);
        EXPECT_NEAR(DZR::LOC_RIGIDITE_GEOMETRIQUE_GEN_3D(c.J, c.I, L, N, N, N, 310), attendu, 1e-13);
      }
    }
  // Force 1 at the origin falling to 0 by the middle and the end (law 1 - 3ξ + 2ξ²):
  // L ∫ (1 - 3ξ + 2ξ²) (6/L)² (ξ² - ξ)² dξ = 36/2 · 1/420 = 3/70.
  EXPECT_NEAR(DZR::LOC_RIGIDITE_GEOMETRIQUE_GEN_3D(2, 2, 2.0, 1, 0, 0, 310), 3.0 / 70, 1e-14);
  EXPECT_EQ(DZR::LOC_RIGIDITE_GEOMETRIQUE_GEN_3D(2, 2, 0.0, 1, 1, 1, 310), 0.0);
}

// The twist term (1/L) ∫₀¹ n r² dξ, n and r² parabolas through their origin,
// middle and end values: constant, one falling to 0 by the middle and the
// end (∫ (1 - 3ξ + 2ξ²) dξ = 1/6), and two such laws multiplied
// (∫ (1 - 3ξ + 2ξ²)² dξ = 2/15).
TEST(DZR_RIGIDITE_GEOMETRIQUE, TermeDeTorsion) {
  const struct {
    std::array<double, 3> n, r2;
    double attendu;  // of 1/L
  } cas[] = {{{2, 2, 2}, {0.5, 0.5, 0.5}, 1.0},
             {{1, 0, 0}, {3, 3, 3}, 0.5},
             {{3, 3, 3}, {1, 0, 0}, 0.5},
             {{1, 0, 0}, {1, 0, 0}, 2.0 / 15}};
  for (const auto& c : cas)
    for (const double L : {1.0, 2.5}) {
      SCOPED_TRACE(L);
      EXPECT_NEAR(DZR::LOC_RIGIDITE_GEOMETRIQUE_TORSION(L, c.r2, c.n[0], c.n[1], c.n[2]), c.attendu / L, 1e-14);
    }
  EXPECT_EQ(DZR::LOC_RIGIDITE_GEOMETRIQUE_TORSION(0.0, {1, 1, 1}, 1, 1, 1), 0.0);
}

TEST(DZR_RIGIDITE_GEOMETRIQUE, PortiquePlanEtEntreesDuMagasin) {
  ZoneElements z(210, 3, 2, 0);
  PORTIQUE_EN_L(z, 2, 3);
  DZC::RIGIDITE_G store;
  bool ok = false;
  int code = -1;
  const std::vector<int> lst{0, 11, 12};
  DZR::DZR_CALCUL_RIGIDITE_GEOMETRIQUE(lst, store, nullptr, ok, z.WB, z.KB, code);
  ASSERT_EQ(code, 0);
  EXPECT_TRUE(ok);
  ASSERT_EQ(store.NB_BAR(), 2);
  // Plane frame, local order u, v, θ: (v start, θ start) = +1/10, u rows zero.
  std::array<double, 36> m{};
  int absent = 0;
  DZC::DZC_RIGIDITE_GEOM_LIRE_PARAM_BAR_KG(store, 1, absent, m, 6);
  EXPECT_EQ(absent, 0);
  EXPECT_NEAR(m[2 * 6 + 1], 0.1, 1e-14);
  EXPECT_NEAR(m[1 * 6 + 1], 0.6, 1e-14);
  EXPECT_NEAR(m[5 * 6 + 2], -2.0 / 30, 1e-14);
  for (int j = 0; j < 6; ++j) EXPECT_EQ(m[std::size_t(j * 6)], 0.0);
  // Bar 2 is 3 long: 6/(5L) = 0.4.
  DZC::DZC_RIGIDITE_GEOM_LIRE_PARAM_BAR_KG(store, 2, absent, m, 6);
  EXPECT_NEAR(m[1 * 6 + 1], 0.4, 1e-14);
  // A second computation rewrites the entries in place.
  DZR::DZR_CALCUL_RIGIDITE_GEOMETRIQUE(lst, store, nullptr, ok, z.WB, z.KB, code);
  EXPECT_EQ(store.NB_BAR(), 2);
  // An unknown bar: flag raised, matrix untouched.
  m.fill(7.0);
  DZC::DZC_RIGIDITE_GEOM_LIRE_PARAM_BAR_KG(store, 9, absent, m, 6);
  EXPECT_EQ(absent, 1);
  EXPECT_EQ(m[0], 7.0);
}

TEST(DZR_RIGIDITE_GEOMETRIQUE, LongueurEntreExtremitesExcentrees) {
  ZoneElements z(310, 2, 1, 0);
  z.noeud(1, {0, 0, 0});
  z.noeud(2, {10, 0, 0});
  Section s;
  s.Sx = 1;
  s.Iy = s.Iz = s.Ix = 1;
  z.barre(1, 1, 2, 1, 1, s);
  int ier = -1;
  // Eccentricities +0.5 at the origin and -0.5 at the end along x: L = 9.
  const std::vector<double> exc{0.5, 0, 0, -0.5, 0, 0};
  QOR_M5_BARRES::M5_BAR_FIXER_TAB_EXC(1, exc, ier, z.KB, z.WB);
  ASSERT_EQ(ier, 0);
  EXPECT_NEAR(DZR::LOC_CALCULER_L(1, ier, z.KB, z.WB), 9.0, 1e-12);
  EXPECT_EQ(ier, 0);
  // Eccentric ends that meet: 44050.
  const std::vector<double> exc2{5, 0, 0, -5, 0, 0};
  QOR_M5_BARRES::M5_BAR_FIXER_TAB_EXC(1, exc2, ier, z.KB, z.WB);
  DZR::LOC_CALCULER_L(1, ier, z.KB, z.WB);
  EXPECT_EQ(ier, QOR_CODES_NOYAU::NOY_BARRE_LONGUEUR_NULLE);
  DZC::RIGIDITE_G store;
  bool ok = false;
  DZR::DZR_CALCUL_RIGIDITE_GEOMETRIQUE({}, store, nullptr, ok, z.WB, z.KB, ier);
  EXPECT_EQ(ier, QOR_CODES_NOYAU::NOY_BARRE_LONGUEUR_NULLE);
  EXPECT_EQ(store.NB_BAR(), 0);
}

TEST(DZC_RIGIDITE_GEOM, CroissanceRemplacementEtBlocPartiel) {
  DZC::RIGIDITE_G s;
  for (int b = 1; b <= 51; ++b) {
    DZC::BAR_KG r;
    DZC::DZC_RIGIDITE_GEOM_FIXER_BAR_KG(r, b);
    r.MAT_RIGIDITES[0] = b;
    ASSERT_TRUE(DZC::DZC_RIGIDITE_GEOM_AJOUTER_BAR_KG_AU_RIGIDITE_G(s, r));
  }
  EXPECT_EQ(DZC::DZC_RIGIDITE_GEOM_NB_BAR_MP(s), 51);
  for (int b = 1; b <= 51; ++b) EXPECT_EQ(s.TAB_BAR_KG[std::size_t(b - 1)].MAT_RIGIDITES[0], b);
  // Setting from a 6 x 6 block keeps rows and columns 7 to 12.
  DZC::BAR_KG r = s.TAB_BAR_KG[4];
  r.MAT_RIGIDITES[143] = 3.0;
  std::vector<double> six(36, 2.0);
  DZC::DZC_RIGIDITE_GEOM_FIXER_BAR_KG(r, 5, six, 6);
  EXPECT_EQ(r.MAT_RIGIDITES[0], 2.0);
  EXPECT_EQ(r.MAT_RIGIDITES[5 * 12 + 5], 2.0);
  EXPECT_EQ(r.MAT_RIGIDITES[6 * 12 + 6], 0.0);
  EXPECT_EQ(r.MAT_RIGIDITES[143], 3.0);
  DZC::DZC_RIGIDITE_GEOM_MODIFIER_BAR_KG_AU_RIGIDITE_G(s, r, 5);
  EXPECT_EQ(DZC::DZC_RECHERCH_NUM_BAR_KG(s, 5), 5);
  EXPECT_EQ(s.NB_BAR(), 51);
  EXPECT_EQ(s.TAB_BAR_KG[4].MAT_RIGIDITES[143], 3.0);
  EXPECT_EQ(DZC::DZC_RECHERCH_NUM_BAR_KG(s, 99), 0);
}

// A plane bar released at one end, at the other or at both: its geometric
// stiffness in the kernel's blocks (QOR_T2_BARRES) against L ∫ w_i' w_j' dξ
// of the bar's own cubic shapes, each end's rotation either a degree of
// freedom or free with no curvature there (no moment at a hinge), integrated
// by 3-point Gauss (exact for the degree 4 of w_i' w_j'). A pin-pin bar keeps
// N/L on its transverse translations alone (a straight chord); the rotation
// of a released end has no row.
TEST(DZR_RIGIDITE_GEOMETRIQUE, BarreArticuleeCondenseeCommeSesFormes) {
  constexpr double L = 2.0, N = 3.0;
  for (const auto& [art_o, art_e] : std::vector<std::pair<int, int>>{{0, 0}, {10, 0}, {0, 10}, {10, 10}}) {
    SCOPED_TRACE(testing::Message() << "releases " << art_o << ", " << art_e);
    ZoneElements z(210, 2, 1, 0);
    z.noeud(1, {0, 0});
    z.noeud(2, {L, 0});
    Section s;
    s.Sx = 0.01, s.Iz = s.Iy = 1e-4;
    z.barre(1, 1, 2, 2.1e8, 8e7, s, art_o, art_e);
    DZR::SourceRigiditeGeomDZ source;
    bool ok = false;
    int code = -1;
    source.calculer(std::vector<int>{1}, ok, code, z.KB, z.WB);
    ASSERT_EQ(code, 0);
    std::array<double, 27> mr{};
    const std::array<double, 2> n_bar{N, N};
    int ier = 0;
    QOR_T2_BARRES::T2_BAR_MR_LOC(source, 1, n_bar, true, mr, ier, z.KB, z.WB);
    // The shape of each local degree of freedom (1 u, 2 v, 3 θ at the origin;
    // 4, 5, 6 at the end): w(ξ) = c0 + c1 ξ + c2 ξ² + c3 ξ³ with w(0), w(1)
    // the translations and, at each end, w'(ξ)/L its rotation or w'' = 0.
    const auto forme = [&](int dof) {
      double a[4][5] = {{1, 0, 0, 0, dof == 2 ? 1.0 : 0.0}, {1, 1, 1, 1, dof == 5 ? 1.0 : 0.0}, {}, {}};
      if (art_o) a[2][2] = 2;  // w''(0) = 0
      else a[2][1] = 1 / L, a[2][4] = dof == 3;
      if (art_e) a[3][2] = 2, a[3][3] = 6;  // w''(1) = 0
      else a[3][1] = 1 / L, a[3][2] = 2 / L, a[3][3] = 3 / L, a[3][4] = dof == 6;
      for (int c = 0; c < 4; ++c) {  // Gauss-Jordan with partial pivoting
        int p = c;
        for (int r = c + 1; r < 4; ++r)
          if (std::abs(a[r][c]) > std::abs(a[p][c])) p = r;
        std::swap(a[c], a[p]);
        for (int r = 0; r < 4; ++r)
          if (r != c) {
            const double f = a[r][c] / a[c][c];
            for (int k = c; k < 5; ++k) a[r][k] -= f * a[c][k];
          }
      }
      std::array<double, 4> coef{};
      for (int c = 0; c < 4; ++c) coef[std::size_t(c)] = a[c][4] / a[c][c];
      return coef;
    };
    const auto pente = [](const std::array<double, 4>& c, double x) { return c[1] + 2 * c[2] * x + 3 * c[3] * x * x; };
    const double h = std::sqrt(0.6) / 2, xg[3] = {0.5 - h, 0.5, 0.5 + h}, wg[3] = {5.0 / 18, 8.0 / 18, 5.0 / 18};
    for (int i = 1; i <= 6; ++i)
      for (int j = 1; j <= 6; ++j) {
        const bool libre_i = (i == 3 && art_o) || (i == 6 && art_e), libre_j = (j == 3 && art_o) || (j == 6 && art_e);
        double attendu = 0.0;
        if (i % 3 != 1 && j % 3 != 1 && !libre_i && !libre_j) {
          const auto fi = forme(i), fj = forme(j);
          for (int g = 0; g < 3; ++g) attendu += wg[g] * pente(fi, xg[g]) * pente(fj, xg[g]);
          attendu *= N / L;  // L ∫ (w_i'/L)(w_j'/L) dξ with w' taken in ξ
        }
        if (i > 3 && j <= 3) continue;  // the lower-left block is not kept
        const int b = i <= 3 ? (j <= 3 ? 0 : 1) : 2;
        const double lu = mr[std::size_t(b * 9 + ((j - 1) % 3) * 3 + (i - 1) % 3)];
        EXPECT_NEAR(lu, attendu, 1e-12) << "KG(" << i << ", " << j << ")";
      }
  }
}

// A bar's own pinned Euler load π² EI / L², in its weaker plane for a space
// frame, whatever its releases; none for a bar on elastic foundation.
TEST(DZR_RIGIDITE_GEOMETRIQUE, ChargeDEulerPropreDUneBarre) {
  constexpr double L = 2.0, E = 2.1e8, pi2 = std::numbers::pi * std::numbers::pi;
  const struct {
    int type, art;
    double Iy, Iz, attendu;
  } cas[] = {{210, 0, 1e-4, 3e-4, pi2 * E * 3e-4 / (L * L)},
             {210, 10, 1e-4, 3e-4, pi2 * E * 3e-4 / (L * L)},
             {310, 0, 1e-4, 3e-4, pi2 * E * 1e-4 / (L * L)},
             {310, 30, 5e-4, 3e-4, pi2 * E * 3e-4 / (L * L)}};
  for (const auto& c : cas) {
    SCOPED_TRACE(testing::Message() << c.type << " releases " << c.art);
    ZoneElements z(c.type, 2, 1, 0);
    z.noeud(1, c.type == 210 ? std::vector<double>{0, 0} : std::vector<double>{0, 0, 0});
    z.noeud(2, c.type == 210 ? std::vector<double>{0, L} : std::vector<double>{L, 0, 0});
    Section s;
    s.Sx = 0.01, s.Ix = 1e-4, s.Iy = c.Iy, s.Iz = c.Iz;
    z.barre(1, 1, 2, E, E / 2.6, s, c.art, c.art);
    EXPECT_NEAR(QOR_T2_BARRES::T2_BAR_CHARGE_EULER(1, z.KB, z.WB), c.attendu, 1e-9 * c.attendu);
  }
  ZoneElements z(210, 2, 1, 0);
  z.noeud(1, {0, 0});
  z.noeud(2, {L, 0});
  z.barre_pse(1, 1, 2, E, E / 2.6, 0.01, 0, 0, 1e-4, {L}, {0}, {0}, {1e3}, {0});
  EXPECT_EQ(QOR_T2_BARRES::T2_BAR_CHARGE_EULER(1, z.KB, z.WB), 0.0);
}
