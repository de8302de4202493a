// Constant section law on explicit bar data: flexibility coefficients and
// Bresse displacements against beam theory.
#include "Noyau_double/QOR_C1_CONST.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "Base/TEXTE_MOD.hpp"
#include "ZoneLois.hpp"

using namespace QOR_C1_CONST;
using POL_POLYNOMES_5::POL_X;
using POL_POLYNOMES_5::POLYNOME_5;

namespace {

constexpr double E = 3.0e7, G = 1.25e7;

LOI_BARRE Barre(int type_pb, double L, double Sx, double Sy, double Sz, double Ix, double Iy,
                double Iz, double EY = 0.0, double EZ = 0.0) {
  LOI_BARRE b;
  b.TYPE_PB = type_pb;
  b.FORME = 100;
  b.UN_SUR_E = 1.0 / E;
  b.UN_SUR_G = 1.0 / G;
  b.L = L;
  std::array<double, 9> sik{};
  int n = 0;
  C1_CONST_CALC_SIK(type_pb, Sx, Sy, Sz, Ix, Iy, Iz, 0.5, EY, EZ, sik, n, b.EXC_TORSION);
  for (int i = 0; i < n; ++i) b.SIK[i] = sik[i];
  return b;
}

POLYNOME_5 Cst(double v) {
  POLYNOME_5 p;
  POL_POLYNOMES_5::GEN_COPIER_DOUBLE(p, v);
  return p;
}

std::vector<double> Bresse(const LOI_BARRE& b, std::vector<POLYNOME_5> F, double x_fin,
                           double x_point, bool tranchant_seul = false) {
  std::vector<double> D(F.size(), 123.0);
  C1_CONST_CALC_DEPLA_BRESSE(b, x_fin, F, x_point, D, tranchant_seul);
  return D;
}

}  // namespace

TEST(QOR_C1_CONST, StoredInversesAndEccentricTorsionFlag) {
  std::array<double, 9> sik{};
  int n = 0;
  bool flag = true;
  C1_CONST_CALC_SIK(210, 0.01, -1.0, 9, 9, 9, 1e-4, 9, 0.1, 0.2, sik, n, flag);
  EXPECT_EQ(n, 3);
  EXPECT_FALSE(flag);
  EXPECT_DOUBLE_EQ(sik[0], 100.0);
  EXPECT_EQ(sik[1], 0.0);  // negative characteristic: rigid term
  EXPECT_DOUBLE_EQ(sik[2], 1e4);
  C1_CONST_CALC_SIK(220, 9, 9, 2.0, 4.0, 8.0, 9, 9, 0, 0, sik, n, flag);
  EXPECT_EQ(n, 3);
  EXPECT_DOUBLE_EQ(sik[0], 0.5);
  EXPECT_DOUBLE_EQ(sik[1], 0.25);
  EXPECT_DOUBLE_EQ(sik[2], 0.125);
  C1_CONST_CALC_SIK(310, 1, 1, 1, 1, 1, 1, 1, 0.0, 0.0, sik, n, flag);
  EXPECT_EQ(n, 9);
  EXPECT_FALSE(flag);
  C1_CONST_CALC_SIK(310, 1, 1, 1, 1, 1, 1, 1, 0.1, 0.0, sik, n, flag);
  EXPECT_TRUE(flag);
  EXPECT_EQ(sik[7], 0.1);
}

// The flexibility matrix [[a, -b], [-b, c]] inverted must give the Timoshenko
// end-moment stiffness: (4 + Φ) EI / (L (1 + Φ)) and (2 - Φ) EI / (L (1 + Φ)),
// Φ = 12 EI / (G As L²); with As = 0, Euler-Bernoulli 4EI/L and 2EI/L.
TEST(QOR_C1_CONST, FlexibilityGivesTheTimoshenkoStiffness) {
  struct Cas {
    double L, Sx, Sy, Iz;
  } cas[] = {{5.0, 0.01, 0.0, 1e-4}, {5.0, 0.01, 0.008, 1e-4}, {0.7, 0.3, 0.25, 2e-2}};
  for (const auto& k : cas) {
    SCOPED_TRACE(k.Sy);
    double a, b, c, d;
    C1_CONST_CALC_ABCD_PR(Barre(210, k.L, k.Sx, k.Sy, 0, 0, 0, k.Iz), a, b, c, d);
    const double det = a * c - b * b;
    const double kii = c / det, kij = b / det;
    const double EI = E * k.Iz;
    const double phi = k.Sy > 0 ? 12 * EI / (G * k.Sy * k.L * k.L) : 0.0;
    EXPECT_NEAR(kii, (4 + phi) * EI / (k.L * (1 + phi)), 1e-10 * kii);
    EXPECT_NEAR(kij, (2 - phi) * EI / (k.L * (1 + phi)), 1e-10 * kii);
    EXPECT_DOUBLE_EQ(a, c);
    EXPECT_DOUBLE_EQ(d, k.L / (E * k.Sx));
  }
  // Grid: the same plane with Iy, Sz, and the torsion d = L/(G Ix).
  double a, b, c, d;
  C1_CONST_CALC_ABCD_GR(Barre(220, 4.0, 0, 0, 0.0, 3e-3, 2e-3, 0), a, b, c, d);
  EXPECT_NEAR(a, 4.0 / (3 * E * 2e-3), 1e-15);
  EXPECT_NEAR(b, 4.0 / (6 * E * 2e-3), 1e-15);
  EXPECT_NEAR(d, 4.0 / (G * 3e-3), 1e-15);
  // A bar of zero length has no flexibility at all.
  C1_CONST_CALC_ABCD_PR(Barre(210, 0.0, 0.01, 0.008, 0, 0, 0, 1e-4), a, b, c, d);
  EXPECT_EQ(a, 0.0);
  EXPECT_EQ(b, 0.0);
  EXPECT_EQ(d, 0.0);
}

TEST(QOR_C1_CONST, SpaceFrameTorsionCentreTerms) {
  const double L = 5.0, Ix = 2e-3;
  const LOI_BARRE b = Barre(310, L, 0.01, 0.008, 0.007, Ix, 3e-4, 1e-4, 0.1, 0.0);
  double a1, b1, c1, d1, a2, b2, c2, d2, tab[3] = {9, 9, 9};
  double A1, B1, C1, D1, A2, B2, C2, D2;
  C1_CONST_CALC_ABCD_SP(b, a1, b1, c1, d1, a2, b2, c2, d2, tab);
  C1_CONST_CALC_ABCD_SP(b, A1, B1, C1, D1, A2, B2, C2, D2, nullptr);
  const double t = 0.01 / (G * Ix * L);
  EXPECT_NEAR(a1 - A1, t, 1e-12 * t);
  EXPECT_NEAR(c1 - C1, t, 1e-12 * t);
  EXPECT_NEAR(B1 - b1, t, 1e-12 * t);
  EXPECT_DOUBLE_EQ(a2, A2);
  EXPECT_DOUBLE_EQ(b2, B2);
  EXPECT_NEAR(tab[0], 0.1 / (G * Ix), 1e-15);
  EXPECT_EQ(tab[1], 0.0);
  EXPECT_EQ(tab[2], 0.0);
  EXPECT_NEAR(d1, L / (G * Ix), 1e-15);
  EXPECT_NEAR(d2, L / (E * 0.01), 1e-15);
}

// Cantilever clamped at x = 0, free at L (plane frame, internal forces of the
// part beyond x): tip deflection and rotation from beam theory.
TEST(QOR_C1_CONST, CantileverTipValuesFromBeamTheory) {
  const double L = 5.0, Iz = 1e-4, Sx = 0.01, Sy = 0.008, P = 7.0, M0 = 3.0, q = 2.0, N = 11.0;
  const double EI = E * Iz, GS = G * Sy;
  const LOI_BARRE b = Barre(210, L, Sx, Sy, 0, 0, 0, Iz);
  const POLYNOME_5 Lx = L - POL_X;
  struct Cas {
    const char* nom;
    std::vector<POLYNOME_5> F;
    double u, v, rot;
  } cas[] = {
      {"force", {Cst(0), Cst(P), P * Lx}, 0, -P * L * L * L / (3 * EI) - P * L / GS,
       -P * L * L / (2 * EI)},
      {"moment", {Cst(0), Cst(0), Cst(M0)}, 0, -M0 * L * L / (2 * EI), -M0 * L / EI},
      {"uniform", {Cst(0), q * Lx, 0.5 * q * Lx * Lx},
       0, -q * std::pow(L, 4) / (8 * EI) - q * L * L / (2 * GS), -q * L * L * L / (6 * EI)},
      {"axial", {Cst(N), Cst(0), Cst(0)}, -N * L / (E * Sx), 0, 0},
  };
  for (const auto& k : cas) {
    SCOPED_TRACE(k.nom);
    const auto D = Bresse(b, k.F, L, L);
    EXPECT_NEAR(D[0], k.u, 1e-12 * std::fabs(k.u) + 1e-300);
    EXPECT_NEAR(D[1], k.v, 1e-12 * std::fabs(k.v));
    EXPECT_NEAR(D[2], k.rot, 1e-12 * std::fabs(k.rot) + 1e-300);
  }
  // Shear only: the transverse displacement keeps its shear term.
  const auto D = Bresse(b, {Cst(0), Cst(P), P * Lx}, L, L, true);
  EXPECT_NEAR(D[1], -P * L / GS, 1e-15);
  EXPECT_NEAR(D[2], -P * L * L / (2 * EI), 1e-12);
}

// Laws and loads asked again and again, some differing from others by a
// single input (a length one part in 1e9 longer, another inertia, the shear
// alone, twice the load): each answer is its own case's beam theory, on the
// first asking and on every later one, in either order.
TEST(QOR_C1_CONST, RepeatedCasesKeepTheirOwnValues) {
  const double Sx = 0.01, Sy = 0.008;
  struct Cas {
    double L, Iz, P;
    bool tranchant_seul;
  } const cas[] = {{5.0, 1e-4, 7.0, false}, {5.0 * (1 + 1e-9), 1e-4, 7.0, false}, {5.0, 2e-4, 7.0, false},
                   {5.0, 1e-4, 7.0, true},  {5.0, 1e-4, 14.0, false},           {4.0, 1e-4, 7.0, false}};
  for (int passe = 0; passe < 4; ++passe)
    for (std::size_t n = 0; n < std::size(cas); ++n) {
      const Cas& k = cas[passe % 2 == 0 ? n : std::size(cas) - 1 - n];
      SCOPED_TRACE(testing::Message() << "passe " << passe << " L " << k.L << " Iz " << k.Iz << " P " << k.P);
      const double EI = E * k.Iz, GS = G * Sy, L = k.L;
      const auto D = Bresse(Barre(210, L, Sx, Sy, 0, 0, 0, k.Iz), {Cst(0), Cst(k.P), k.P * (L - POL_X)}, L, L,
                            k.tranchant_seul);
      const double v = k.tranchant_seul ? -k.P * L / GS : -k.P * L * L * L / (3 * EI) - k.P * L / GS;
      EXPECT_NEAR(D[1], v, 1e-12 * std::fabs(v));
      EXPECT_NEAR(D[2], -k.P * L * L / (2 * EI), 1e-12 * k.P * L * L / (2 * EI));
      // The space frame's flexibility of the same section and length.
      double a1, b1, c1, d1, a2, b2, c2, d2;
      C1_CONST_CALC_ABCD_SP(Barre(310, L, Sx, Sy, Sy, 2e-3, k.Iz, k.Iz), a1, b1, c1, d1, a2, b2, c2, d2, nullptr);
      EXPECT_NEAR(d2, L / (E * Sx), 1e-12 * L / (E * Sx));
      EXPECT_NEAR(a2 + b2, L / (2 * E * k.Iz), 1e-9 * L / (2 * E * k.Iz));
    }
}

TEST(QOR_C1_CONST, PointBeyondTheLoadedPartMovesRigidly) {
  const double P = 1.0, EI = E * 1e-4;
  const LOI_BARRE b = Barre(210, 5.0, 0.01, 0.0, 0, 0, 0, 1e-4);
  auto D = Bresse(b, {Cst(0), Cst(P), P * (5.0 - POL_X)}, 5.0, 5.0);
  EXPECT_NEAR(D[1], -P * 125 / (3 * EI), 1e-12);
  EXPECT_NEAR(D[2], -P * 25 / (2 * EI), 1e-12);
  // Forces on [0, 2]: θ(2) = -8P/EI, v(2) = -26P/(3EI), then v(5) = v(2) + 3 θ(2).
  D = Bresse(b, {Cst(0), Cst(P), P * (5.0 - POL_X)}, 2.0, 5.0);
  EXPECT_NEAR(D[2], -8 * P / EI, 1e-12);
  EXPECT_NEAR(D[1], -98 * P / (3 * EI), 1e-12);
  // X_POINT = 0: nothing moves.
  D = Bresse(b, {Cst(1), Cst(P), P * (5.0 - POL_X)}, 5.0, 0.0);
  for (double v : D) EXPECT_EQ(v, 0.0);
}

// A bending moment of degree five makes a lever product of degree six: it is
// integrated exactly, ∫0^L (L - x) x^5 dx = L^7/42, never dropped.
TEST(QOR_C1_CONST, DegreeFiveMomentIsIntegratedNotDropped) {
  const double L = 2.0, EI = E * 1e-4;
  const LOI_BARRE b = Barre(210, L, 0.01, 0.0, 0, 0, 0, 1e-4);
  const auto D = Bresse(b, {Cst(0), Cst(0), POL_POLYNOMES_5::POL_UNITAIRE(5)}, L, L);
  EXPECT_NEAR(D[1], -std::pow(L, 7) / 42 / EI, 1e-12 * std::pow(L, 7) / 42 / EI);
  EXPECT_NEAR(D[2], -std::pow(L, 6) / 6 / EI, 1e-15);
  // A force polynomial in error is an internal error.
  const POLYNOME_5 erreur = POL_POLYNOMES_5::POL_UNITAIRE(5) * POL_X;
  EXPECT_THROW(Bresse(b, {Cst(0), Cst(0), erreur}, L, L), TEXTE_MOD::ArretProgramme);
}

TEST(QOR_C1_CONST, GridAndSpaceFrameSigns) {
  const double L = 3.0, P = 2.0, Iy = 2e-3, Iz = 1e-3, Ix = 4e-3;
  const POLYNOME_5 Lx = L - POL_X;
  // Grid: My = P (L - x) lifts the tip: w = +P L³ / (3 E Iy).
  auto D = Bresse(Barre(220, L, 0, 0, 0.0, Ix, Iy, 0), {Cst(0), Cst(0), P * Lx}, L, L);
  EXPECT_NEAR(D[1], P * L * L * L / (3 * E * Iy), 1e-12);
  EXPECT_NEAR(D[2], -P * L * L / (2 * E * Iy), 1e-12);
  // Space frame, the two planes with their signs, and torsion.
  D = Bresse(Barre(310, L, 0.01, 0, 0, Ix, Iy, Iz),
             {Cst(0), Cst(0), Cst(0), Cst(5.0), P * Lx, P * Lx}, L, L);
  EXPECT_NEAR(D[1], -P * L * L * L / (3 * E * Iz), 1e-12);
  EXPECT_NEAR(D[2], P * L * L * L / (3 * E * Iy), 1e-12);
  EXPECT_NEAR(D[3], -5.0 * L / (G * Ix), 1e-15);
  // Torsion centre at ez = e: a shear Vy twists the bar by -e Vy L/(G Ix) and
  // the centroid follows by e times the twist along y.
  const double e = 0.2, V = 3.0;
  const LOI_BARRE bex = Barre(310, L, 0.01, 0, 0, Ix, Iy, Iz, 0.0, e);
  ASSERT_TRUE(bex.EXC_TORSION);
  D = Bresse(bex, {Cst(0), Cst(V), Cst(0), Cst(0), Cst(0), Cst(0)}, L, L, true);
  const double twist = -e * V * L / (G * Ix);
  EXPECT_NEAR(D[3], twist, 1e-15);
  EXPECT_NEAR(D[1], e * twist, 1e-15);
  EXPECT_EQ(D[2], 0.0);
}

// ---- the law stored in a bar record -----------------------------------------------------

TEST(QOR_C1_CONST, StoredInABarRecord) {
  ZoneLois z(310);
  z.barre(1, E, G, 5.0, {1, 0, 0});
  int ier = -1;
  C1_CONST_FIXER(1, 0.01, 0.008, 0.007, 2e-3, 3e-4, 1e-4, 4e-3, 0.1, 0.0, ier, z.KB, z.WB);
  ASSERT_EQ(ier, 0);
  EXPECT_EQ(z.mot_type(1), -100100);
  double v[9];
  C1_CONST_LIRE(1, v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8], z.KB, z.WB);
  const double attendu[9] = {0.01, 0.008, 0.007, 2e-3, 3e-4, 1e-4, 4e-3, 0.1, 0.0};
  for (int i = 0; i < 9; ++i) EXPECT_NEAR(v[i], attendu[i], 1e-15 * (1 + attendu[i])) << i;
  EXPECT_NEAR(C1_CONST_SX(1, z.KB, z.WB), 0.01, 1e-16);
  std::array<double, 7> inv{};
  C1_CONST_INV_CARAS(1, inv, z.KB, z.WB);
  EXPECT_DOUBLE_EQ(inv[5], 1e4);
  // The flexibility read through the record equals the one on explicit data.
  double a1, b1, c1, d1, a2, b2, c2, d2, t[3];
  C1_CONST_ABCD_SP(1, a1, b1, c1, d1, a2, b2, c2, d2, z.KB, z.WB, t);
  EXPECT_NEAR(t[0], 0.1 / (G * 2e-3), 1e-15);
  EXPECT_NEAR(d2, 5.0 / (E * 0.01), 1e-16);
  // Stored again without eccentricity: flag cleared, same area reused.
  C1_CONST_FIXER(1, 0.01, 0.008, 0.007, 2e-3, 3e-4, 1e-4, 4e-3, 0.0, 0.0, ier, z.KB, z.WB);
  EXPECT_EQ(z.mot_type(1), -100000);
  // Bar numbers below 1 read as zeros.
  C1_CONST_LIRE(0, v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8], z.KB, z.WB);
  for (double x : v) EXPECT_EQ(x, 0.0);
  EXPECT_EQ(C1_CONST_SX(0, z.KB, z.WB), 0.0);
}

TEST(QOR_C1_CONST, PlaneFrameAndGridRecords) {
  ZoneLois pr(210);
  pr.barre(2, E, G, 5.0, {1, 0});
  int ier = -1;
  C1_CONST_FIXER(2, 0.01, 0.0, 9, 9, 9, 1e-4, 9, 9, 9, ier, pr.KB, pr.WB);
  ASSERT_EQ(ier, 0);
  EXPECT_EQ(pr.mot_type(2), -100000);
  double a, b, c, d;
  C1_CONST_ABCD_PR(2, a, b, c, d, pr.KB, pr.WB);
  EXPECT_NEAR(a, 5 / (3 * 3e7 * 1e-4), 1e-18);
  EXPECT_NEAR(b, 5 / (6 * 3e7 * 1e-4), 1e-18);
  EXPECT_NEAR(d, 5 / (3e7 * 0.01), 1e-20);
  std::vector<double> D(3);
  std::vector<POLYNOME_5> F = {Cst(0), Cst(1), 5.0 - POL_X};
  C1_CONST_DEPLA_BRESSE(2, 5.0, F, 5.0, D, pr.KB, pr.WB);
  EXPECT_NEAR(D[1], -125 / (3 * 3e7 * 1e-4), 1e-15);
  ZoneLois gr(220);
  gr.barre(1, E, G, 4.0, {0, 1});
  C1_CONST_FIXER(1, 9, 9, 0.02, 3e-3, 2e-3, 9, 9, 9, 9, ier, gr.KB, gr.WB);
  EXPECT_EQ(C1_CONST_SX(1, gr.KB, gr.WB), 0.0);
  double v[9];
  C1_CONST_LIRE(1, v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8], gr.KB, gr.WB);
  EXPECT_EQ(v[0], 0.0);
  EXPECT_NEAR(v[2], 0.02, 1e-16);
  EXPECT_NEAR(v[3], 3e-3, 1e-18);
  EXPECT_NEAR(v[4], 2e-3, 1e-18);
  EXPECT_EQ(v[5], 0.0);
}

// A kept value is found again under its key only: a key one bit away in any
// position, the last ones after the hash's groups of four included, is not.
TEST(QOR_C1_CONST, KeptValueAnsweredOnlyToItsOwnKey) {
  C1_Memoire<7, 2> memoire;
  const std::array<double, 7> cle = {1.5, -2.0, 3.25, 0.0, 5.0, 6.5, 7.0};
  EXPECT_EQ(memoire.trouver(cle), nullptr);
  memoire.garder(cle, {10.0, 20.0});
  ASSERT_NE(memoire.trouver(cle), nullptr);
  EXPECT_EQ(*memoire.trouver(cle), (std::array<double, 2>{10.0, 20.0}));
  for (std::size_t i = 0; i < cle.size(); ++i) {
    auto voisine = cle;
    voisine[i] = std::nextafter(voisine[i], 100.0);
    EXPECT_EQ(memoire.trouver(voisine), nullptr) << i;
  }
}

// A table asked only new keys for a long time rests, then serves again: a
// key kept before is answered again, with its own values, within a bounded
// number of later questions, and a value never comes from another key.
TEST(QOR_C1_CONST, RestingTableServesAgain) {
  C1_Memoire<3, 1> memoire;
  const std::array<double, 3> gardee = {1.0, 2.0, 3.0};
  memoire.garder(gardee, {42.0});
  for (int i = 0; i < 50000; ++i) {
    const std::array<double, 3> nouvelle = {1.0, 2.0, 4.0 + i};
    ASSERT_EQ(memoire.trouver(nouvelle), nullptr) << i;
  }
  int questions = 0;
  const std::array<double, 1>* v = nullptr;
  while (v == nullptr && questions < 100000) {
    v = memoire.trouver(gardee);
    ++questions;
  }
  ASSERT_NE(v, nullptr);
  EXPECT_EQ((*v)[0], 42.0);
}
