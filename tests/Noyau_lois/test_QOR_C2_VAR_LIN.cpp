// Linear section law against numerical quadrature of the curvature integrals.
#include "Noyau_double/QOR_C2_VAR_LIN.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "ZoneLois.hpp"

using namespace QOR_C2_VAR_LIN;
using POL_POLYNOMES_5::POL_X;

namespace {

constexpr double E = 3.0e7, G = 1.25e7;

// Composite 5-point Gauss-Legendre on [a, b]: exact to rounding for the
// smooth integrands of a tapered bar.
double Quadrature(const std::function<double(double)>& f, double a, double b, int panneaux = 400) {
  static const double x[5] = {0.0, 0.5384693101056831, -0.5384693101056831, 0.9061798459386640,
                              -0.9061798459386640};
  static const double w[5] = {0.5688888888888889, 0.4786286704993665, 0.4786286704993665,
                              0.2369268850561891, 0.2369268850561891};
  const double h = (b - a) / panneaux;
  double s = 0.0;
  for (int p = 0; p < panneaux; ++p) {
    const double c = a + (p + 0.5) * h;
    for (int i = 0; i < 5; ++i) s += w[i] * f(c + 0.5 * h * x[i]);
  }
  return s * 0.5 * h;
}

LOI_BARRE Barre(int type_pb, int forme, double L, std::vector<double> Sx, std::vector<double> Sy,
                std::vector<double> Iz, std::vector<double> Iy = {0, 0},
                std::vector<double> Ix = {0, 0}, std::vector<double> EY = {0, 0},
                std::vector<double> EZ = {0, 0}) {
  LOI_BARRE b;
  b.TYPE_PB = type_pb;
  b.FORME = forme;
  b.UN_SUR_E = 1.0 / E;
  b.UN_SUR_G = 1.0 / G;
  b.L = L;
  std::array<double, 18> sik{};
  int n = 0;
  const std::vector<double> Sz = {0, 0}, Ip = {1, 1};
  C2_VAR_L_CALC_SIK(type_pb, forme, Sx, Sy, Sz, Ix, Iy, Iz, Ip, EY, EZ, sik, n, b.EXC_TORSION);
  for (int i = 0; i < n; ++i) b.SIK[size_t(i)] = sik[size_t(i)];
  return b;
}

// χ(x) of the law: linear dimension, exponent n.
double Loi(double v0, double v1, int n, double x, double L) {
  const double k = std::pow(v1 / v0, 1.0 / n) - 1.0;
  return v0 * std::pow(1.0 + k * x / L, n);
}

}  // namespace

TEST(QOR_C2_VAR_LIN, FitAndExponentsOfTheForms) {
  double s, k;
  LOC_COEFFS(1.0, 8.0, 3, s, k);
  EXPECT_DOUBLE_EQ(s, 1.0);
  EXPECT_NEAR(k, 1.0, 1e-15);
  LOC_COEFFS(1.0, 8.0, 1, s, k);
  EXPECT_DOUBLE_EQ(k, 7.0);
  LOC_COEFFS(4.0, 9.0, 2, s, k);
  EXPECT_NEAR(k, 0.5, 1e-15);
  LOC_COEFFS(0.0, 9.0, 2, s, k);
  EXPECT_EQ(s, 0.0);
  EXPECT_EQ(k, 0.0);
  // Iz from 1 to 8: at mid-length 1/1.5^3 for form 200 (exponent 3), 1/4.5 for 300.
  std::array<double, 7> inv{};
  C2_VAR_L_CALC_INV_CARAS_DE_X(Barre(210, 200, 4.0, {1, 2}, {1, 1}, {1, 8}), 2.0, inv);
  EXPECT_NEAR(inv[5], 1 / 3.375, 1e-15);
  EXPECT_NEAR(inv[0], 1 / 1.5, 1e-15);
  C2_VAR_L_CALC_INV_CARAS_DE_X(Barre(210, 300, 4.0, {1, 2}, {1, 1}, {1, 8}), 4.0, inv);
  EXPECT_NEAR(inv[5], 1 / 8.0, 1e-15);
  EXPECT_EQ(inv[2], 0.0);
}

// Tapered cantilever (Iz from I0 to I1, form 200, exponent 3) under an end
// force: tip values against quadrature of the curvature M/(E I) over the bar,
// in every regime of r = |k|.
TEST(QOR_C2_VAR_LIN, TaperedCantileverAgainstQuadrature) {
  const double L = 6.0, P = 5.0, I0 = 2e-3;
  struct Cas {
    double I1, tol;
  } cas[] = {
      {8 * I0, 1e-12},                 // k = 1
      {I0 * 0.3, 1e-12},               // decreasing, k < 0
      {I0 * std::pow(1.05, 3), 1e-12},  // k = 0.05, series
      {I0 * std::pow(1.005, 3), 1e-4},  // k = 0.005, exponent-1 law
      {I0 * std::pow(1.0005, 3), 2e-6},  // k = 0.0005, first order
  };
  for (const auto& k : cas) {
    SCOPED_TRACE(k.I1);
    const LOI_BARRE b = Barre(210, 200, L, {0.1, 0.1}, {0, 0}, {I0, k.I1});
    std::vector<POLYNOME_5> F = {0.0 * POL_X, 0.0 * POL_X + P, P * (L - POL_X)};
    std::vector<double> D(3);
    C2_VAR_L_CALC_DEPLA_BRESSE(b, L, F, L, D, false);
    const auto EI = [&](double x) { return E * Loi(I0, k.I1, 3, x, L); };
    const double v = -Quadrature([&](double x) { return (L - x) * P * (L - x) / EI(x); }, 0, L);
    const double th = -Quadrature([&](double x) { return P * (L - x) / EI(x); }, 0, L);
    EXPECT_NEAR(D[1], v, k.tol * std::fabs(v));
    EXPECT_NEAR(D[2], th, k.tol * std::fabs(th));
    // Flexibility coefficients against their definitions.
    double a, bb, c, d;
    C2_VAR_L_CALC_ABCD_PR(b, a, bb, c, d);
    const auto u = [&](double x) { return x / L; };
    EXPECT_NEAR(a, Quadrature([&](double x) { return (1 - u(x)) * (1 - u(x)) / EI(x); }, 0, L),
                k.tol * a);
    EXPECT_NEAR(bb, Quadrature([&](double x) { return u(x) * (1 - u(x)) / EI(x); }, 0, L),
                k.tol * bb);
    EXPECT_NEAR(c, Quadrature([&](double x) { return u(x) * u(x) / EI(x); }, 0, L), k.tol * c);
  }
}

// A space bar's bending in x-y (group 2: Iz, Sy) owes nothing to Iy: the
// 10 m pier of Iz 2 to 0.25 under VARIABLE LINEAIRE Y keeps the same
// flexibility, to the bit, with Iy constant at 1 or going from 1000 to
// 0.001, and its a2 is the cantilever's tip flexibility int (L - x)^2 / EI
// (9.0863E-6 m/kN by the closed form of the cubic law).
TEST(QOR_C2_VAR_LIN, SpaceBendingPlanesIndependent) {
  const double L = 10.0;
  std::array<double, 8> premiers{};
  for (const std::vector<double> iy : {std::vector<double>{1, 1}, std::vector<double>{1000, 0.001}}) {
    SCOPED_TRACE(iy[1]);
    const LOI_BARRE b = Barre(310, 200, L, {4, 2}, {0, 0}, {2, 0.25}, iy, {1, 1});
    std::array<double, 8> c{};
    C2_VAR_L_CALC_ABCD_SP(b, c[0], c[1], c[2], c[3], c[4], c[5], c[6], c[7], nullptr);
    if (iy[1] == 1) premiers = c;
    for (int k = 4; k < 8; ++k) EXPECT_EQ(c[std::size_t(k)], premiers[std::size_t(k)]) << k;
    const auto EI = [&](double x) { return E * Loi(2, 0.25, 3, x, L); };
    EXPECT_NEAR(c[4] * L * L, Quadrature([&](double x) { return (L - x) * (L - x) / EI(x); }, 0, L),
                1e-12 * c[4] * L * L);
    EXPECT_NEAR(c[4] * L * L * 1000, 9.0863e-3, 1e-7);
  }
}

// The law's value inside the bar, by characteristic (1..7: Sx Sy Sz Ix Iy Iz
// Ip) and form: at mid-length the depth is the mean of the ends, Iz from 2
// to 0.25 is 2 (3/4)^3 under form 200 and the straight line under 300 (its
// depth along z), Ip from 8E-4 to 2E-4 goes as Ix, 8E-4 (3/4)^2, and an end
// at 0 leaves the straight line.
TEST(QOR_C2_VAR_LIN, ValueOfTheLawInsideTheBar) {
  struct Cas {
    int forme, position;
    double v0, v1, u, attendu;
  } cas[] = {
      {200, 6, 2, 0.25, 0.5, 2 * 0.421875}, {300, 6, 2, 0.25, 0.5, 1.125},  {200, 5, 2, 0.25, 0.5, 1.125},
      {300, 5, 2, 0.25, 0.5, 0.84375},      {200, 7, 8e-4, 2e-4, 0.5, 4.5e-4}, {300, 4, 8e-4, 2e-4, 0.5, 4.5e-4},
      {200, 1, 4, 2, 0.25, 3.5},            {200, 7, 0, 2e-4, 0.5, 1e-4},     {200, 6, 2, 0.25, 1.0, 0.25},
  };
  for (const Cas& c : cas)
    EXPECT_NEAR(C2_VAR_L_VALEUR(c.forme, c.position, c.v0, c.v1, c.u), c.attendu, 1e-14 * std::max(1.0, c.attendu))
        << c.forme << " " << c.position;
}

TEST(QOR_C2_VAR_LIN, AreaAndShearVaryLinearly) {
  // Sx from 1 to 2: d = L ln 2 / E; Sy from 1 to 3: the shear integral.
  const double L = 5.0;
  const LOI_BARRE b = Barre(210, 300, L, {1, 2}, {1, 3}, {1e-3, 1e-3});
  double a, bb, c, d;
  C2_VAR_L_CALC_ABCD_PR(b, a, bb, c, d);
  EXPECT_NEAR(d, L * std::log(2.0) / E, 1e-14 * d);
  const double J = L * std::log(3.0) / (2 * G);  // ∫ dx / (G (1 + 2x/L))
  const double EI = E * 1e-3;
  EXPECT_NEAR(c, L / (3 * EI) + J / (L * L), 1e-13 * c);
  EXPECT_NEAR(bb, L / (6 * EI) - J / (L * L), 1e-13 * c);
  // Degree-5 moment of a tapered bar: exact, never dropped.
  const LOI_BARRE t = Barre(210, 200, L, {1, 1}, {0, 0}, {1e-3, 5e-3});
  std::vector<POLYNOME_5> F = {0.0 * POL_X, 0.0 * POL_X, POL_POLYNOMES_5::POL_UNITAIRE(5)};
  std::vector<double> D(3);
  C2_VAR_L_CALC_DEPLA_BRESSE(t, L, F, L, D, false);
  const double v = -Quadrature(
      [&](double x) { return (L - x) * std::pow(x, 5) / (E * Loi(1e-3, 5e-3, 3, x, L)); }, 0, L);
  // Moments of order 6 by the expansion lose a few digits (about 1e-12).
  EXPECT_NEAR(D[1], v, 1e-11 * std::fabs(v));
}

// The moments agree across the regime thresholds to the accuracy of the
// approximations: the first-order expansion drops a term of order n(n+1)/2
// r², the exponent-1 law differs from the exact one by a term of order n² r².
TEST(QOR_C2_VAR_LIN, RegimesAgreeAcrossTheThresholds) {
  const double X = 3.0;
  for (int n : {1, 2, 3}) {
    for (double seuil : {C2_SEUIL_ORDRE_1, C2_SEUIL_EXPOSANT_1}) {
      for (double signe : {1.0, -1.0}) {
        SCOPED_TRACE(n * 1000 + seuil * 1e4 * signe);
        const double K = signe * seuil / X;
        std::vector<double> bas(7), haut(7);
        LOC_INTEGRE(X, 2.0, K * (1 - 1e-9), n, bas);
        LOC_INTEGRE(X, 2.0, K * (1 + 1e-9), n, haut);
        for (int m = 0; m < 7; ++m) {
          const double tol = (m + 1) * n * (n + 1) * seuil * seuil;
          EXPECT_NEAR(bas[size_t(m)], haut[size_t(m)], tol * std::fabs(bas[size_t(m)])) << m;
        }
        // Beyond the thresholds the moments are the exact integrals.
        LOC_INTEGRE(X, 2.0, 1.1 * K, n, haut);
        for (int m = 0; m < 7; ++m) {
          const double q = Quadrature(
              [&](double x) { return 2.0 * std::pow(x, m) * std::pow(1 + 1.1 * K * x, -n); }, 0, X);
          if (seuil == C2_SEUIL_EXPOSANT_1) {
            EXPECT_NEAR(haut[size_t(m)], q, 1e-13 * q) << m;
          }
        }
      }
    }
  }
}

TEST(QOR_C2_VAR_LIN, StoredInABarRecord) {
  ZoneLois z(310);
  z.barre(1, E, G, 4.0, {1, 0, 0});
  const std::vector<double> Sx = {2, 3}, Sy = {1, 1}, Sz = {0, 1}, Ix = {1, 4}, Iy = {1, 8},
                            Iz = {2, 2}, Ip = {3, 5}, EY = {0, 0.1}, EZ = {0, 0};
  int ier = -1;
  C2_VAR_L_FIXER(1, 300, Sx, Sy, Sz, Ix, Iy, Iz, Ip, EY, EZ, ier, z.KB, z.WB);
  ASSERT_EQ(ier, 0);
  EXPECT_EQ(z.mot_type(1), -300100);
  std::vector<double> o[9];
  for (auto& v : o) v.assign(3, 9.0);
  C2_VAR_L_LIRE(1, 300, o[0], o[1], o[2], o[3], o[4], o[5], o[6], o[7], o[8], z.KB, z.WB);
  const std::vector<double>* in[9] = {&Sx, &Sy, &Sz, &Ix, &Iy, &Iz, &Ip, &EY, &EZ};
  for (int i = 0; i < 9; ++i) {
    SCOPED_TRACE(i);
    const bool nul = i == 2;  // a zero end value drops the characteristic
    EXPECT_NEAR(o[i][0], nul ? 0.0 : (*in[i])[0], 1e-14);
    EXPECT_NEAR(o[i][1], nul ? 0.0 : (*in[i])[1], 1e-14);
    EXPECT_EQ(o[i][2], 0.0);
  }
  const auto sx = C2_VAR_L_SX_01(1, z.KB, z.WB);
  EXPECT_NEAR(sx[0], 2.0, 1e-15);
  EXPECT_NEAR(sx[1], 3.0, 1e-15);
  std::array<double, 7> inv{};
  C2_VAR_L_INV_CARAS_DE_X(1, 4.0, inv, z.KB, z.WB);
  EXPECT_NEAR(inv[4], 1 / 8.0, 1e-15);
  EXPECT_NEAR(inv[6], 1 / 5.0, 1e-15);
  // Eccentricity terms use the linear ey: ∫ ey/(G Ix) with ey = 0.1 x/L.
  double a1, b1, c1, d1, a2, b2, c2, d2, t[3];
  C2_VAR_L_ABCD_SP(1, a1, b1, c1, d1, a2, b2, c2, d2, z.KB, z.WB, t);
  const double q = Quadrature(
      [&](double x) { return 0.1 * x / 4.0 / (G * Loi(1, 4, 2, x, 4.0)); }, 0, 4.0);
  EXPECT_NEAR(t[0], q / 4.0, 1e-13 * t[0]);
  ZoneLois g(220);
  g.barre(1, E, G, 4.0, {1, 0});
  C2_VAR_L_FIXER(1, 200, Sx, Sy, Sz, Ix, Iy, Iz, Ip, EY, EZ, ier, g.KB, g.WB);
  EXPECT_EQ(g.mot_type(1), -200000);
  const auto s0 = C2_VAR_L_SX_01(1, g.KB, g.WB);
  EXPECT_EQ(s0[0], 0.0);
}
