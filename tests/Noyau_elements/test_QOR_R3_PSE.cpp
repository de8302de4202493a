// Beam on elastic foundation on explicit plane data: transfer and load
// matrices against a step-by-step integration of the governing equations,
// stiffness against the prismatic beam (k = 0) and the semi-infinite beam,
// states against Hetenyi's infinite beam, for short and long bars.
#include "Noyau_double/QOR_R3_PSE.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

using namespace QOR_R3_PSE;

namespace {

constexpr double E = 3.0e7;

// Governing equations with distributed terms (q, mu, gamma, chi, p, eps) as
// functions of x; state (w, theta, M, T, u, N).
struct Charges {
  std::function<double(double)> q, mu, gam, chi, p, eps;
};
using Etat = std::array<double, 6>;
Etat Derivee(const Etat& s, double x, double b, double k, double a, double kx, const Charges& c) {
  auto f = [x](const std::function<double(double)>& g) { return g ? g(x) : 0.0; };
  return {s[1] + f(c.gam), -b * s[2] + f(c.chi), -s[3] + f(c.mu),
          -k * s[0] + f(c.q), -a * s[5] + f(c.eps), -kx * s[4] + f(c.p)};
}
// Classical fourth-order Runge-Kutta from 0 to x in n steps.
Etat RK4(Etat s, double x, double b, double k, double a, double kx, const Charges& c, int n = 4000) {
  const double h = x / n;
  for (int i = 0; i < n; ++i) {
    const double t = i * h;
    auto add = [](const Etat& u, const Etat& v, double f) {
      Etat r;
      for (int j = 0; j < 6; ++j) r[size_t(j)] = u[size_t(j)] + f * v[size_t(j)];
      return r;
    };
    const Etat k1 = Derivee(s, t, b, k, a, kx, c);
    const Etat k2 = Derivee(add(s, k1, h / 2), t + h / 2, b, k, a, kx, c);
    const Etat k3 = Derivee(add(s, k2, h / 2), t + h / 2, b, k, a, kx, c);
    const Etat k4 = Derivee(add(s, k3, h), t + h, b, k, a, kx, c);
    for (int j = 0; j < 6; ++j)
      s[size_t(j)] += h / 6 * (k1[size_t(j)] + 2 * k2[size_t(j)] + 2 * k3[size_t(j)] + k4[size_t(j)]);
  }
  return s;
}

// A plane of one zone.
PSE_PLAN Plan(double EI, double L, double k, double ES = 1e30, double kx = 0.0) {
  PSE_PLAN p;
  p.b = 1.0 / EI;
  p.a = 1.0 / ES;
  p.L = L;
  p.NZ = 1;
  p.X_FIN[0] = L;
  p.K[0] = k;
  p.KX[0] = kx;
  return p;
}

double Lambda(double EI, double k) { return std::pow(k / (4 * EI), 0.25); }

}  // namespace

// The transfer and load matrices are the exact solutions of the governing
// equations: columns checked against a fine Runge-Kutta integration, on both
// sides of the series / closed-form switch of the functions.
TEST(QOR_R3_PSE, StretchMatricesSolveGoverningEquations) {
  const double b = 1.0 / 2.0e5, a = 1.0 / 8.0e6, kx = 3.0e5;
  for (double lx : {0.3, 1.0, 2.5}) {  // lambda x on both sides of h = 1
    const double k = 4.0 / b;          // lambda = 1 / m
    SCOPED_TRACE(lx);
    const double x = lx;
    MAT4 T;
    LOC_MAT_Y(T, b, k, x);
    MAT2 Tx;
    LOC_MAT_X(Tx, a, kx, x);
    for (int c = 0; c < 4; ++c) {
      Etat s0{};
      s0[size_t(c)] = 1.0;
      const Etat s = RK4(s0, x, b, k, a, kx, {});
      for (int i = 0; i < 4; ++i)
        EXPECT_NEAR(T(i + 1, c + 1), s[size_t(i)], 1e-9 * (1 + std::abs(s[size_t(i)]))) << i << c;
    }
    for (int c = 0; c < 2; ++c) {
      Etat s0{};
      s0[size_t(4 + c)] = 1.0;
      const Etat s = RK4(s0, x, b, k, a, kx, {});
      EXPECT_NEAR(Tx(1, c + 1), s[4], 1e-12 * (1 + std::abs(s[4])));
      EXPECT_NEAR(Tx(2, c + 1), s[5], 1e-9 * (1 + std::abs(s[5])));
    }
    MAT4 Cq, Cd;
    MAT2 Cp, Ce;
    LOC_MAT_CHG_Y(Cq, b, k, x);
    LOC_MAT_DEF_Y(Cd, b, k, x);
    LOC_MAT_CHG_X(Cp, a, kx, x);
    LOC_MAT_DEF_X(Ce, a, kx, x);
    auto un = [](double) { return 1.0; };
    auto lin = [](double t) { return t; };
    const Charges cas_y[8] = {{un, {}, {}, {}, {}, {}}, {lin, {}, {}, {}, {}, {}},
                              {{}, un, {}, {}, {}, {}}, {{}, lin, {}, {}, {}, {}},
                              {{}, {}, un, {}, {}, {}}, {{}, {}, lin, {}, {}, {}},
                              {{}, {}, {}, un, {}, {}}, {{}, {}, {}, lin, {}, {}}};
    for (int c = 0; c < 8; ++c) {
      const Etat s = RK4({}, x, b, k, a, kx, cas_y[c]);
      const MAT4& C = c < 4 ? Cq : Cd;
      for (int i = 0; i < 4; ++i) {
        const double ref = s[size_t(i)];
        EXPECT_NEAR(C(i + 1, c % 4 + 1), ref, 1e-9 * (std::abs(ref) + 1e-12)) << "col " << c;
      }
    }
    const Charges cas_x[4] = {{{}, {}, {}, {}, un, {}}, {{}, {}, {}, {}, lin, {}},
                              {{}, {}, {}, {}, {}, un}, {{}, {}, {}, {}, {}, lin}};
    for (int c = 0; c < 4; ++c) {
      const Etat s = RK4({}, x, b, k, a, kx, cas_x[c]);
      const MAT2& C = c < 2 ? Cp : Ce;
      for (int i = 0; i < 2; ++i) {
        const double ref = s[size_t(4 + i)];
        EXPECT_NEAR(C(i + 1, c % 2 + 1), ref, 1e-9 * (std::abs(ref) + 1e-12)) << "col " << c;
      }
    }
  }
}

// F5, F6, G3 and G4 keep full relative accuracy at tiny arguments, where a
// difference such as (1 - F1)/(b k) would cancel: references from the leading
// series terms for tiny h, from the closed forms in extended precision above.
TEST(QOR_R3_PSE, FunctionsAccurateForSmallArguments) {
  for (double h : {1e-12, 1e-9, 1e-6, 0.05, 0.9, 1.1, 3.0}) {
    SCOPED_TRACE(h);
    const double x = 2.0, b = 1e-4, k = h / (b * x * x * x * x), a = 1e-5, kx = h / (a * x * x);
    double F[6], G[4];
    LOC_FONCTIONS_F(b, k, x, F);
    LOC_FONCTIONS_G(a, kx, x, G);
    long double f5, f6, g3, g4;
    if (h <= 1e-6) {
      f5 = std::pow(x, 4) * (1.0L / 24 - h / 40320.0L);
      f6 = std::pow(x, 5) * (1.0L / 120 - h / 362880.0L);
      g3 = x * x * (0.5L + h / 24.0L);
      g4 = x * x * x * (1.0L / 6 + h / 120.0L);
    } else {
      const long double bk = (long double)b * k, lam = std::pow(bk / 4, 0.25L), z = lam * x;
      const long double f1 = std::cosh(z) * std::cos(z);
      const long double f2 = (std::cos(z) * std::sinh(z) + std::cosh(z) * std::sin(z)) / (2 * lam);
      f5 = (1 - f1) / bk;
      f6 = (x - f2) / bk;
      const long double d = (long double)a * kx, mu = std::sqrt(d), e = mu * x;
      g3 = (std::cosh(e) - 1) / d;
      g4 = (std::sinh(e) / mu - x) / d;
    }
    EXPECT_NEAR(F[4], double(f5), 1e-14 * double(f5));
    EXPECT_NEAR(F[5], double(f6), 1e-14 * double(f6));
    EXPECT_NEAR(G[2], double(g3), 1e-14 * double(g3));
    EXPECT_NEAR(G[3], double(g4), 1e-14 * double(g4));
  }
}

// Without foundation the plane stiffness is the prismatic beam's, with and
// without a hinge at the origin, and the paired stiffness is ES/L.
TEST(QOR_R3_PSE, WithoutFoundationStiffnessIsPrismatic) {
  const double L = 5.0, I = 2e-3, S = 0.03, EI = E * I;
  PSE_PLAN p = Plan(EI, L, 0.0, E * S, 0.0);
  MAT4 K;
  MAT2 KX;
  int ier = -1;
  R3_PLAN_RIGIDITE(p, K, KX, ier);
  ASSERT_EQ(ier, 0);
  const double L2 = L * L, L3 = L2 * L;
  const double ref[4][4] = {{12 * EI / L3, 6 * EI / L2, -12 * EI / L3, 6 * EI / L2},
                            {6 * EI / L2, 4 * EI / L, -6 * EI / L2, 2 * EI / L},
                            {-12 * EI / L3, -6 * EI / L2, 12 * EI / L3, -6 * EI / L2},
                            {6 * EI / L2, 2 * EI / L, -6 * EI / L2, 4 * EI / L}};
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j) EXPECT_NEAR(K(i + 1, j + 1), ref[i][j], 1e-10 * EI) << i << j;
  EXPECT_NEAR(KX(1, 1), E * S / L, 1e-10 * E * S / L);
  EXPECT_NEAR(KX(1, 2), -E * S / L, 1e-10 * E * S / L);

  p.ART_O = true;
  R3_PLAN_RIGIDITE(p, K, KX, ier);
  ASSERT_EQ(ier, 0);
  EXPECT_NEAR(K(1, 1), 3 * EI / L3, 1e-10 * EI);
  EXPECT_NEAR(K(1, 4), 3 * EI / L2, 1e-10 * EI);
  EXPECT_NEAR(K(4, 4), 3 * EI / L, 1e-10 * EI);
  for (int j = 1; j <= 4; ++j) {
    EXPECT_EQ(K(2, j), 0.0);
    EXPECT_EQ(K(j, 2), 0.0);
  }
}

// A long bar (lambda L from 25 to 80): the end stiffness tends to that of a
// semi-infinite beam, 4 EI lambda^3, 2 EI lambda^2, 2 EI lambda, and the
// cross terms vanish like e^(-lambda L). The paired direction is the exact
// bar on an axial foundation. Splitting the bar into zones of equal moduli changes nothing.
TEST(QOR_R3_PSE, LongBarTendsToSemiInfiniteBeam) {
  const double EI = 2.0e5, ES = 4.0e6, k = 5.0e4, kx = 2.0e4;
  const double lam = Lambda(EI, k);
  for (double lL : {25.0, 50.0, 80.0}) {
    SCOPED_TRACE(lL);
    const double L = lL / lam;
    PSE_PLAN p = Plan(EI, L, k, ES, kx);
    MAT4 K;
    MAT2 KX;
    int ier = -1;
    R3_PLAN_RIGIDITE(p, K, KX, ier);
    ASSERT_EQ(ier, 0);
    const double kww = 4 * EI * lam * lam * lam, kwt = 2 * EI * lam * lam, ktt = 2 * EI * lam;
    EXPECT_NEAR(K(1, 1), kww, 1e-9 * kww);
    EXPECT_NEAR(K(1, 2), kwt, 1e-9 * kwt);
    EXPECT_NEAR(K(2, 2), ktt, 1e-9 * ktt);
    EXPECT_NEAR(K(3, 3), kww, 1e-9 * kww);
    EXPECT_NEAR(K(3, 4), -kwt, 1e-9 * kwt);
    EXPECT_NEAR(K(4, 4), ktt, 1e-9 * ktt);
    EXPECT_LE(std::abs(K(1, 3)), 4 * kww * std::exp(-lL));
    EXPECT_LE(std::abs(K(2, 4)), 4 * ktt * std::exp(-lL));
    // Paired direction: u'' = mu^2 u exactly, K11 = ES mu coth(mu L),
    // K12 = -ES mu / sinh(mu L).
    const double mu = std::sqrt(kx / ES);
    EXPECT_NEAR(KX(1, 1), ES * mu / std::tanh(mu * L), 1e-10 * ES * mu);
    EXPECT_NEAR(KX(1, 2), -ES * mu / std::sinh(mu * L), 1e-10 * ES * mu);
    EXPECT_NEAR(KX(2, 2), KX(1, 1), 1e-10 * ES * mu);
  }
  // The same bar of lambda L = 20 in three zones of equal moduli.
  const double L = 20 / lam;
  PSE_PLAN p1 = Plan(EI, L, k, ES, kx), p3 = p1;
  p3.NZ = 3;
  p3.X_FIN[0] = 0.2 * L;
  p3.X_FIN[1] = 0.7 * L;
  p3.X_FIN[2] = L;
  for (int z = 0; z < 3; ++z) {
    p3.K[size_t(z)] = k;
    p3.KX[size_t(z)] = kx;
  }
  MAT4 K1, K3;
  MAT2 X1, X3;
  int ier = -1;
  R3_PLAN_RIGIDITE(p1, K1, X1, ier);
  R3_PLAN_RIGIDITE(p3, K3, X3, ier);
  for (int i = 1; i <= 4; ++i)
    for (int j = 1; j <= 4; ++j) EXPECT_NEAR(K1(i, j), K3(i, j), 1e-10 * K1(1, 1));
}

// Hetenyi's infinite beam under a point load P: w = P lambda/(2k) e^(-lambda x)
// (cos lambda x + sin lambda x) and M = P/(4 lambda) e^(-lambda x) (cos lambda x
// - sin lambda x) at distance x; a held bar of lambda L = 50 loaded at mid-span
// behaves as infinite. The force enters the point placed under it.
TEST(QOR_R3_PSE, PointLoadOnLongBarMatchesInfiniteBeam) {
  const double EI = 1.0e6, k = 1.0e4, P = 100.0;
  const double lam = Lambda(EI, k), L = 50 / lam;
  PSE_PLAN p = Plan(EI, L, k);
  PSE_CHARGE_PLAN ch;
  ch.KIND = 1001;
  ch.XC = {L / 2, 0.0};
  ch.V(2, 1) = P;
  MATR<3, 2> D;  // held ends
  std::vector<double> xs;
  for (double lx : {0.0, 0.5, 1.0, 2.0, 4.0}) xs.push_back(L / 2 + lx / lam);
  std::vector<double> V(6 * xs.size());
  std::array<double, 6> V0, VL;
  int ier = -1;
  R3_PLAN_ETATS(p, D, &ch, xs, V0, VL, V, ier);
  ASSERT_EQ(ier, 0);
  for (size_t i = 0; i < xs.size(); ++i) {
    const double lx = (xs[i] - L / 2) * lam;
    const double e = std::exp(-lx);
    const double w = P * lam / (2 * k) * e * (std::cos(lx) + std::sin(lx));
    const double M = P / (4 * lam) * e * (std::cos(lx) - std::sin(lx));
    SCOPED_TRACE(lx);
    EXPECT_NEAR(V[6 * i + 0], w, 1e-9 * P * lam / k);
    EXPECT_NEAR(V[6 * i + 2], M, 1e-9 * P / lam);
  }
  // Just past the load the shear is +P/2 (the load is in the point's state).
  EXPECT_NEAR(V[3], P / 2, 1e-9 * P);
  // The far ends carry nothing.
  EXPECT_NEAR(V0[3], 0.0, 1e-9 * P);
  EXPECT_NEAR(VL[2], 0.0, 1e-9 * P / lam);
}

// A short held bar without foundation: the classical fixed-end values of a
// uniform load (q L/2, q L^2/12, mid-span q L^4/(384 EI) and q L^2/24) and of a
// point load (P b^2 (3a + b)/L^3, P a b^2/L^2); a uniform axial load p L/2.
TEST(QOR_R3_PSE, ShortBarFixedEndValues) {
  const double EI = 4.0e4, ES = 1.0e6, L = 6.0, q = 3.0, P = 7.0, pa = 2.0;
  PSE_PLAN p = Plan(EI, L, 0.0, ES, 0.0);
  MATR<3, 2> D;
  std::array<double, 6> V0, VL;
  int ier = -1;
  PSE_CHARGE_PLAN u;
  u.KIND = 1002;
  u.XC = {0.0, L};
  u.V(2, 1) = u.V(2, 2) = q;
  u.V(1, 1) = u.V(1, 2) = pa;
  const double xm[1] = {L / 2};
  std::vector<double> V(6);
  R3_PLAN_ETATS(p, D, &u, xm, V0, VL, V, ier);
  ASSERT_EQ(ier, 0);
  EXPECT_NEAR(V0[3], -q * L / 2, 1e-10);
  EXPECT_NEAR(V0[2], -q * L * L / 12, 1e-10);
  EXPECT_NEAR(VL[3], q * L / 2, 1e-10);   // -T at the end = end node force -qL/2
  EXPECT_NEAR(VL[2], -q * L * L / 12, 1e-10);
  EXPECT_NEAR(V[0], q * L * L * L * L / (384 * EI), 1e-12);
  EXPECT_NEAR(V[2], q * L * L / 24, 1e-10);
  EXPECT_NEAR(V0[5], -pa * L / 2, 1e-10);
  EXPECT_NEAR(VL[5], pa * L / 2, 1e-10);

  PSE_CHARGE_PLAN c;
  c.KIND = 1001;
  const double xa = 2.0, xb = L - xa;
  c.XC = {xa, 0.0};
  c.V(2, 1) = P;
  R3_PLAN_ETATS(p, D, &c, {}, V0, VL, {}, ier);
  EXPECT_NEAR(V0[3], -P * xb * xb * (3 * xa + xb) / (L * L * L), 1e-10);
  EXPECT_NEAR(V0[2], -P * xa * xb * xb / (L * L), 1e-10);
  EXPECT_NEAR(-VL[3], -P * xa * xa * (xa + 3 * xb) / (L * L * L), 1e-10);
  EXPECT_NEAR(-VL[2], P * xa * xa * xb / (L * L), 1e-10);
}

// Moderate lambda L with a hinge and several zones: the states at given
// abscissae against an independent shooting solution of the same boundary
// problem (Runge-Kutta from the origin with the two unknown origin values
// fitted to the end conditions), in ascending and descending point order.
TEST(QOR_R3_PSE, HingedZonedBarMatchesShooting) {
  const double EI = 5.0e4, L = 8.0, q = 2.0;
  PSE_PLAN p = Plan(EI, L, 0.0);
  p.NZ = 2;
  p.X_FIN = {3.0, L};
  p.K[0] = 2.0e4;
  p.K[1] = 6.0e3;
  p.ART_O = true;  // origin: w = 0, M = 0; end: w = 0.01, theta = 0
  PSE_CHARGE_PLAN u;
  u.KIND = 1002;
  u.XC = {1.0, 7.0};
  u.V(2, 1) = q;
  u.V(2, 2) = 3 * q;
  MATR<3, 2> D;
  D(3, 1) = 0.7;  // ignored: the origin rotation is released
  D(2, 2) = 0.01;
  const std::vector<double> xs = {0.5, 3.0, 5.5, 8.0}, xr = {8.0, 5.5, 3.0, 0.5};
  std::vector<double> V(24), Vr(24);
  std::array<double, 6> V0, VL;
  int ier = -1;
  R3_PLAN_ETATS(p, D, &u, xs, V0, VL, V, ier);
  ASSERT_EQ(ier, 0);
  R3_PLAN_ETATS(p, D, &u, xr, V0, VL, Vr, ier);
  EXPECT_EQ(V0[2], 0.0);
  // Shooting: piecewise integration over the zones, linear in the unknowns
  // (theta0, T0): three runs give the affine map to the end values.
  auto tirer = [&](double th, double T0, double xfin) {
    Etat s{0.0, th, 0.0, T0, 0.0, 0.0};
    // Pieces between the zone end and the load's ends, so that every
    // Runge-Kutta run sees smooth coefficients.
    const double bords[5] = {0.0, 1.0, 3.0, 7.0, L};
    for (int m = 0; m < 4 && bords[m] < xfin; ++m) {
      const double x0 = bords[m], x1 = std::min(bords[m + 1], xfin);
      const double kz = x0 < 3.0 ? p.K[0] : p.K[1];
      // The piece is loaded or not as a whole (its ends may touch the load's).
      const bool charge = 0.5 * (x0 + x1) > 1.0 && 0.5 * (x0 + x1) < 7.0;
      Charges c;
      c.q = [x0, q, charge](double t) { return charge ? q + 2 * q * (x0 + t - 1.0) / 6.0 : 0.0; };
      s = RK4(s, x1 - x0, 1 / EI, kz, 0.0, 0.0, c, 4000);
    }
    return s;
  };
  const Etat s00 = tirer(0, 0, L), s10 = tirer(1, 0, L), s01 = tirer(0, 1, L);
  // Solve [[dw/dth, dw/dT], [dth/dth, dth/dT]] (th, T) = (0.01 - w00, 0 - th00).
  const double a11 = s10[0] - s00[0], a12 = s01[0] - s00[0];
  const double a21 = s10[1] - s00[1], a22 = s01[1] - s00[1];
  const double r1 = 0.01 - s00[0], r2 = -s00[1];
  const double det = a11 * a22 - a12 * a21;
  const double th = (r1 * a22 - a12 * r2) / det, T0 = (a11 * r2 - a21 * r1) / det;
  EXPECT_NEAR(V0[1], th, 1e-7 * std::abs(th));
  EXPECT_NEAR(V0[3], T0, 1e-7 * std::abs(T0));
  for (size_t i = 0; i < xs.size(); ++i) {
    const Etat s = tirer(th, T0, xs[i]);
    SCOPED_TRACE(xs[i]);
    for (int c = 0; c < 4; ++c) {
      EXPECT_NEAR(V[6 * i + size_t(c)], s[size_t(c)], 1e-6 * (std::abs(s[size_t(c)]) + 1e-3));
      EXPECT_EQ(V[6 * i + size_t(c)], Vr[6 * (3 - i) + size_t(c)]);
    }
  }
}

// Refusals: no bending flexibility, no length.
TEST(QOR_R3_PSE, RefusesBarWithoutBendingFlexibility) {
  PSE_PLAN p = Plan(1e5, 4.0, 1e3);
  p.b = 0.0;
  MAT4 K;
  MAT2 KX;
  int ier = 0;
  R3_PLAN_RIGIDITE(p, K, KX, ier);
  EXPECT_EQ(ier, R3_RIGIDITE_IMPOSSIBLE);
  for (double v : K.v) EXPECT_EQ(v, 0.0);
  p = Plan(1e5, 0.0, 1e3);
  R3_PLAN_RIGIDITE(p, K, KX, ier);
  EXPECT_EQ(ier, R3_RIGIDITE_IMPOSSIBLE);
}
