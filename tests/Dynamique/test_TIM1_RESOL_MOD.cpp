// The time step loop against closed forms on a single-degree-of-freedom
// oscillator m u'' + c u' + k u = -m a_g(t):
//  - average acceleration is the trapezoidal rule: under a constant ground
//    acceleration from rest, u_n = -(a/w^2)(1 - cos(n th)) with
//    tan(th/2) = w dt/2 exactly, whose period elongation is (w dt)^2/12 to
//    leading order; its energy is kept over 10,000 free-vibration steps;
//  - a harmonic ground acceleration with damping against Duhamel's closed
//    form (transient and steady state);
//  - HHT: the spectral radius at high frequency (1 + alpha)/(1 - alpha);
//  - the constants refused, a divergence stopped at its step.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "Dynamique/TIM1_RESOL_MOD.hpp"

using namespace TIM1_RESOL_MOD;

namespace {

// y = a x and f := f / a on one degree of freedom.
Produit FOIS(double a) {
  return [a](std::span<const double> x, std::span<double> y) { y[0] = a * x[0]; };
}
Resolution DIVISER(double a) {
  return [a](std::span<double> f, int& ier, bool& sain) {
    f[0] /= a;
    ier = 0;
    sain = true;
  };
}

// One degree of freedom: products by m, c, k and the solves by KT and m.
struct Oscillateur {
  double m, c, k;
  Schema s;
  Operateurs op() const {
    return {FOIS(m), FOIS(c), FOIS(k), DIVISER(s.a[0] * m + s.a[1] * c + (1.0 + s.alpha) * k), DIVISER(m)};
  }
};

// u, v, a at every step under the ground acceleration ag(t).
struct Reponse {
  std::vector<double> t, u, v, a;
};
Reponse integrer(Oscillateur& o, int methode, double alpha, double dt, int nb_pas,
                 const std::function<double(double)>& ag, int& ier) {
  TIM1_SCHEMA(methode, dt, alpha, o.s, ier);
  EXPECT_EQ(ier, 0);
  Reponse r;
  const double m = o.m;
  TIM1_HISTOIRE(
      o.s, o.op(), dt, nb_pas, [&](double t, std::span<double> p) { p[0] = -m * ag(t); },
      [&](int, double t, const Etat& e, int&) {
        r.t.push_back(t);
        r.u.push_back(e.u0[0]);
        r.v.push_back(e.v0[0]);
        r.a.push_back(e.a0[0]);
      },
      1, ier);
  return r;
}

constexpr double PI = std::numbers::pi;

}  // namespace

TEST(Tim1Resol, AccelerationMoyenneSousAccelerationConstanteCommeLaRegleDesTrapezes) {
  const double w = 2 * PI, ag = 3.0;  // T = 1 s
  for (double dt : {0.1, 0.02, 0.005}) {
    SCOPED_TRACE(dt);
    Oscillateur o{2.0, 0.0, 2.0 * w * w, {}};
    int ier = -1;
    const int n = int(std::lround(3.0 / dt)) + 1;
    const auto r = integrer(o, 1, 0.0, dt, n, [&](double) { return ag; }, ier);
    ASSERT_EQ(ier, 0);
    ASSERT_EQ(int(r.u.size()), n);
    const double th = 2 * std::atan(w * dt / 2);
    EXPECT_DOUBLE_EQ(r.a[0], -ag);  // from rest: m a0 = -m ag
    for (std::size_t i = 0; i < r.u.size(); ++i) {
      EXPECT_DOUBLE_EQ(r.t[i], double(i) * dt);
      EXPECT_NEAR(r.u[i], -(ag / (w * w)) * (1 - std::cos(double(i) * th)), 1e-12) << i;
    }
    // Period elongation against (w dt)^2 / 12 to leading order: the exact
    // discrete period 2 pi dt / th.
    const double allongement = (2 * PI * dt / th) / (2 * PI / w) - 1;
    const double x = w * dt;
    EXPECT_NEAR(allongement / (x * x / 12), 1.0, x * x / 4);
  }
}

// Free vibration about the static position under a constant ground
// acceleration: E = v^2/2 + w^2 (u - u_s)^2/2 kept to rounding over 10,000
// steps with average acceleration and no damping.
TEST(Tim1Resol, AccelerationMoyenneConserveLEnergie) {
  const double w = 5.0, ag = 1.0, us = -ag / (w * w);
  Oscillateur o{1.0, 0.0, w * w, {}};
  int ier = -1;
  const auto r = integrer(o, 1, 0.0, 0.05, 10001, [&](double) { return ag; }, ier);
  ASSERT_EQ(ier, 0);
  const auto E = [&](std::size_t i) { return 0.5 * r.v[i] * r.v[i] + 0.5 * w * w * (r.u[i] - us) * (r.u[i] - us); };
  const double e0 = E(0);
  EXPECT_NEAR(e0, 0.5 * w * w * us * us, 1e-15);
  for (std::size_t i = 0; i < r.u.size(); i += 500) EXPECT_NEAR(E(i) / e0, 1.0, 1e-9) << i;
  EXPECT_NEAR(E(r.u.size() - 1) / e0, 1.0, 1e-9);
}

// A damped oscillator under ag = A sin(W t) from rest, against the closed
// form: steady state plus the free transient that meets u(0) = v(0) = 0.
TEST(Tim1Resol, AccelerationHarmoniqueAmortieCommeLaFormeFermee) {
  const double w = 2 * PI * 2.0, xi = 0.05, W = 2 * PI * 1.3, A = 2.0;
  Oscillateur o{1.0, 2 * xi * w, w * w, {}};
  const double wd = w * std::sqrt(1 - xi * xi);
  // Steady state u_p = Cs sin(W t) + Cc cos(W t) of u'' + 2 xi w u' + w^2 u = -A sin(W t).
  const double den = (w * w - W * W) * (w * w - W * W) + (2 * xi * w * W) * (2 * xi * w * W);
  const double Cs = -A * (w * w - W * W) / den, Cc = A * 2 * xi * w * W / den;
  // Transient e^{-xi w t}(B1 cos wd t + B2 sin wd t) with u(0) = v(0) = 0.
  const double B1 = -Cc, B2 = (-Cs * W + xi * w * B1) / wd;
  const auto exacte = [&](double t) {
    return Cs * std::sin(W * t) + Cc * std::cos(W * t) +
           std::exp(-xi * w * t) * (B1 * std::cos(wd * t) + B2 * std::sin(wd * t));
  };
  const double amplitude = A / (w * w);
  for (int methode : {1, 2}) {
    SCOPED_TRACE(methode);
    const double dt = 0.001;
    int ier = -1;
    const auto r = integrer(o, methode, 0.0, dt, 4001, [&](double t) { return A * std::sin(W * t); }, ier);
    ASSERT_EQ(ier, 0);
    // Errors of order (w dt)^2 relative, over 4 s.
    for (std::size_t i = 0; i < r.u.size(); i += 50) EXPECT_NEAR(r.u[i], exacte(r.t[i]), 2e-3 * amplitude) << r.t[i];
  }
}

// HHT damps what the step cannot resolve: at w dt = 1000 the free vibration
// shrinks by the spectral radius (1 + alpha)/(1 - alpha) per step; average
// acceleration keeps it; at w dt = 0.01 HHT hardly damps.
TEST(Tim1Resol, HhtAmortitLesHautesFrequences) {
  // The decay is read from the norm of (w (u - u_s), v) between two steps of
  // a window where it is still far above rounding; the two principal roots
  // of HHT meet at high frequency, so the norm goes as n rho^n: the window's
  // factor (n2/n1)^(1/(n2 - n1)) is taken out.
  struct Cas {
    int methode;
    double alpha, rayon;
    std::size_t n1, n2;
  };
  const Cas cas[] = {{3, -0.1, 0.9 / 1.1, 100, 200}, {3, -1.0 / 3.0, 0.5, 20, 40}, {1, 0.0, 1.0, 100, 400}};
  for (const auto& k : cas) {
    SCOPED_TRACE(k.alpha);
    const double w = 1.0, ag = 1.0, us = -ag;
    Oscillateur o{1.0, 0.0, w * w, {}};
    int ier = -1;
    const auto r = integrer(o, k.methode, k.alpha, 1000.0 / w, 401, [&](double) { return ag; }, ier);
    ASSERT_EQ(ier, 0);
    const auto amp = [&](std::size_t i) { return std::hypot(w * (r.u[i] - us), r.v[i]); };
    double rho = std::pow(amp(k.n2) / amp(k.n1), 1.0 / double(k.n2 - k.n1));
    if (k.methode == 3) rho /= std::pow(double(k.n2) / double(k.n1), 1.0 / double(k.n2 - k.n1));
    EXPECT_NEAR(rho, k.rayon, 0.01 * k.rayon);
  }
  // Low frequency: no visible decay over 100 periods with HHT -0.1.
  const double w = 2 * PI;
  Oscillateur o{1.0, 0.0, w * w, {}};
  int ier = -1;
  const auto r = integrer(o, 3, -0.1, 0.01 / w, 62833, [&](double) { return 1.0; }, ier);
  ASSERT_EQ(ier, 0);
  double umin = 0.0;
  for (std::size_t i = r.u.size() - 700; i < r.u.size(); ++i) umin = std::min(umin, r.u[i]);
  EXPECT_NEAR(umin, -2.0 / (w * w), 2e-3 / (w * w));
}

TEST(Tim1Resol, ConstantesRefuseesEtDivergenceArretee) {
  Schema s;
  int ier = -1;
  TIM1_SCHEMA(1, 0.0, 0.0, s, ier);
  EXPECT_EQ(ier, TIM1_CONSTANTES);
  TIM1_SCHEMA(3, 0.01, 0.2, s, ier);
  EXPECT_EQ(ier, TIM1_CONSTANTES);
  TIM1_SCHEMA(3, 0.01, -0.5, s, ier);
  EXPECT_EQ(ier, TIM1_CONSTANTES);

  // A negative stiffness grows without bound: the run stops at the first
  // step beyond 1e10, and the steps before it were handed over.
  Oscillateur o{1.0, 0.0, -4.0, {}};
  int derniers = 0;
  TIM1_SCHEMA(1, 0.5, 0.0, o.s, ier);
  TIM1_HISTOIRE(
      o.s, o.op(), 0.5, 100000, [](double, std::span<double> p) { p[0] = -1.0; },
      [&](int ipas, double, const Etat& e, int&) {
        derniers = ipas;
        EXPECT_LE(std::abs(e.u0[0]), TIM1_DEPLA_MAX);
      },
      1, ier);
  EXPECT_EQ(ier, TIM1_DIVERGENCE);
  EXPECT_GT(derniers, 2);
  EXPECT_LT(derniers, 100000);
}

// ---- the incremental scheme with resisting forces --------------------------------------------

namespace {

// An elastic-perfectly-plastic spring k, yield force fy, on a mass m (fy
// infinite: elastic). Modified Newton on the initial stiffness.
struct RessortEPP {
  double m, k, fy;
  double up = 0.0, up_essai = 0.0;  // plastic displacement committed, and at the last trial
  Schema s;
  OperateursNL op() {
    OperateursNL o;
    o.M = FOIS(m);
    o.C = FOIS(0.0);
    o.FORCES = [this](std::span<const double> u, std::span<double> f, int& ier) {
      double t = k * (u[0] - up);
      if (std::abs(t) > fy) t = std::copysign(fy, t);
      up_essai = u[0] - t / k;
      f[0] = t;
      ier = 0;
    };
    o.VALIDER = [this](int& ier) {
      up = up_essai;
      ier = 0;
    };
    o.KT = DIVISER(k + s.a[0] * m);
    o.MASSE = DIVISER(m);
    return o;
  }
};

struct ReponseNL {
  std::vector<double> t, u, a, fs;
  int ier = 0;
};
ReponseNL integrer_nl(RessortEPP& r, double dt, int nb_pas, const std::function<double(double)>& ag,
                      const Newton& nw = {}) {
  ReponseNL out;
  TIM1_SCHEMA(1, dt, 0.0, r.s, out.ier, false);
  EXPECT_EQ(out.ier, 0);
  auto op = r.op();
  EtatNL x;
  x.dimensionner(1);
  x.e.p0[0] = -r.m * ag(0.0);
  TIM1_ACCELERATION_INITIALE_NL(op, x, out.ier);
  for (int i = 1; i < nb_pas && out.ier == 0; ++i) {
    const double t = i * dt;
    x.e.p1[0] = -r.m * ag(t);
    int iterations = 0;
    double residu = 0.0;
    TIM1_PAS_NEWTON(r.s, op, nw, x, iterations, residu, out.ier);
    if (out.ier != 0) break;
    out.t.push_back(t);
    out.u.push_back(x.e.u0[0]);
    out.a.push_back(x.e.a0[0]);
    out.fs.push_back(x.fs0[0]);
  }
  return out;
}

}  // namespace

// An elastic spring through the incremental scheme gives the total form's
// history (same average-acceleration scheme, exact linear algebra).
TEST(Tim1Resol, IncrementalElastiqueCommeLeLineaire) {
  const double w = 2 * PI * 1.5, dt = 0.005;
  auto ag = [](double t) { return 2.0 * std::sin(7.0 * t) + 0.5; };
  Oscillateur o{3.0, 0.0, 3.0 * w * w, {}};
  int ier = -1;
  const auto lin = integrer(o, 1, 0.0, dt, 800, ag, ier);
  ASSERT_EQ(ier, 0);
  RessortEPP r{3.0, 3.0 * w * w, 1e300, 0.0, 0.0, {}};
  const auto nl = integrer_nl(r, dt, 800, ag);
  ASSERT_EQ(nl.ier, 0);
  ASSERT_EQ(nl.u.size() + 1, lin.u.size());
  double amp = 0;
  for (double u : lin.u) amp = std::max(amp, std::abs(u));
  for (std::size_t i = 0; i < nl.u.size(); ++i) EXPECT_NEAR(nl.u[i], lin.u[i + 1], 1e-9 * amp) << i;
}

// A slow ramp of ground acceleration on an elastic-perfectly-plastic
// spring: below yield the ramp's closed-form response (the static
// u = -m ag / k and the small free oscillation it starts); the spring force
// never passes fy; past yield the mass slides with the relative
// acceleration -ag + fy / m of the plastic branch.
TEST(Tim1Resol, RessortElastoplastiqueSousRampeLente) {
  const double m = 2.0, k = 2000.0, fy = 10.0, pente = 0.5;  // ag = pente t; yield at t = fy / (m pente) = 10 s
  const double w = std::sqrt(k / m);
  RessortEPP r{m, k, fy, 0.0, 0.0, {}};
  // The effective load increment holds the large predictor terms of the
  // sliding mass: a residual of 1e-12 of it keeps the equilibrium to 1e-6.
  Newton nw;
  nw.tol_force = 1e-12;
  const auto nl = integrer_nl(r, 0.001, 15001, [&](double t) { return pente * t; }, nw);
  ASSERT_EQ(nl.ier, 0);
  for (std::size_t i = 0; i < nl.u.size(); ++i) {
    const double t = nl.t[i], ag = pente * t;
    EXPECT_LE(std::abs(nl.fs[i]), fy * (1 + 1e-12)) << t;
    if (t < 9.9) {
      // The elastic response to a ramp from rest: the static -m ag / k and
      // the free oscillation it starts.
      const double exacte = -(pente / (w * w)) * (t - std::sin(w * t) / w);
      EXPECT_NEAR(nl.u[i], exacte, 1e-3 * m * ag / k + 0.03 * pente / (w * w * w)) << t;
    }
    if (t > 11.0) {
      // (the yield within a step leaves a small alternating error in a)
      EXPECT_NEAR(nl.a[i], -ag + fy / m, 1e-4 * fy / m) << t;
    }
  }
  EXPECT_LT(nl.u.back(), -fy / k * 10);  // well into the plastic slide
}

// Too few iterations for the plastic branch: the step is reported, never
// taken as converged.
TEST(Tim1Resol, NonConvergenceSignalee) {
  RessortEPP r{2.0, 2000.0, 1.0, 0.0, 0.0, {}};
  Newton nw;
  nw.iter_max = 1;
  const auto nl = integrer_nl(r, 0.05, 400, [](double t) { return 0.5 * t; }, nw);
  EXPECT_EQ(nl.ier, TIM1_NON_CONVERGENCE);
  ASSERT_FALSE(nl.fs.empty());
  EXPECT_LE(std::abs(nl.fs.back()), 1.0 + 1e-12);
}

// Steps taken after a single correction each (a test that accepts every
// iterate): the out-of-balance force each step ends with is carried into the
// next one, so the history still converges to the exactly solved
// elastic-perfectly-plastic oscillator (average acceleration, each step's
// equation solved on its branch, written here) as the step shrinks. The
// tangent k kept along the slide leaves k du unbalanced at every step, a
// lag force of k v dt: the error is of the order of the step. Lost at each
// step, that force would hold the mass back from sliding whatever the step.
TEST(Tim1Resol, UneCorrectionParPasReporteSonDesequilibre) {
  const double m = 2.0, k = 2000.0, fy = 10.0;
  auto ag = [](double t) { return t < 0.5 ? 12.0 : 0.0; };
  auto exacte = [&](double dt, int nb_pas) {
    const double A0 = 4 / (dt * dt), A2 = 4 / dt;
    double u = 0, v = 0, a = -ag(0.0), up = 0;
    for (int i = 1; i < nb_pas; ++i) {
      const double p1 = -m * ag(i * dt);
      // m (A0 (u1 - u) - A2 v - a) + f(u1) = p1, on the elastic branch, else at +-fy
      double u1 = (p1 + m * (A0 * u + A2 * v + a) + k * up) / (m * A0 + k);
      double f = k * (u1 - up);
      if (std::abs(f) > fy) {
        f = std::copysign(fy, f);
        u1 = (p1 - f + m * (A0 * u + A2 * v + a)) / (m * A0);
        up = u1 - f / k;
      }
      const double a1 = A0 * (u1 - u) - A2 * v - a;
      v += 0.5 * dt * (a + a1), u = u1, a = a1;
    }
    return u;
  };
  Newton une;
  une.critere = [](std::span<const double>, std::span<const double>, std::span<const double>,
                   std::span<const double>) { return true; };
  double ecart_prec = 0.0;
  for (const double dt : {0.002, 0.001, 0.0005}) {
    SCOPED_TRACE(dt);
    const int nb_pas = int(std::lround(1.0 / dt)) + 1;
    RessortEPP r{m, k, fy, 0.0, 0.0, {}};
    const auto nl = integrer_nl(r, dt, nb_pas, ag, une);
    ASSERT_EQ(nl.ier, 0);
    const double u = exacte(dt, nb_pas);
    ASSERT_LT(u, -20 * fy / k);  // well into the slide
    for (double f : nl.fs) EXPECT_LE(std::abs(f), fy * (1 + 1e-12));
    const double ecart = std::abs(nl.u.back() - u);
    EXPECT_LT(ecart, 0.6 * std::abs(u));
    if (ecart_prec > 0.0) {
      EXPECT_LT(ecart, 0.7 * ecart_prec);
    }
    ecart_prec = ecart;
  }
}

// The relaxation factor of the corrections is held within its bounds. One
// degree of freedom whose resisting force falls as it moves (-900 u, on a
// mass of 1 at dt 0.1: a secant of -900 + 400 = -500 against the tangent's
// 100 + 400): the second raw correction is twice the first, Aitken's factor
// from the two would be -1 and would reverse it; it is taken at the lower
// bound 0.1, as every factor stays within [0.1, 10]. The step does not
// converge and is said so.
TEST(Tim1Resol, FacteurDeRelaxationBorne) {
  const double m = 1.0, dt = 0.1;
  Schema s;
  int ier = -1;
  TIM1_SCHEMA(1, dt, 0.0, s, ier, false);
  ASSERT_EQ(ier, 0);
  ASSERT_NEAR(s.a[0], 400.0, 1e-9);
  std::vector<double> brutes, appliquees;
  double u_prec = 0.0;
  OperateursNL op;
  op.M = FOIS(m);
  op.C = FOIS(0.0);
  op.KT = [&](std::span<double> f, int& r, bool& sain) {
    DIVISER(100.0 + s.a[0] * m)(f, r, sain);
    brutes.push_back(f[0]);
  };
  op.FORCES = [&](std::span<const double> u, std::span<double> f, int& r) {
    appliquees.push_back(u[0] - u_prec);
    u_prec = u[0];
    f[0] = -900.0 * u[0];
    r = 0;
  };
  op.MASSE = DIVISER(m);
  EtatNL x;
  x.dimensionner(1);
  TIM1_ACCELERATION_INITIALE_NL(op, x, ier);
  ASSERT_EQ(ier, 0);
  appliquees.clear();
  u_prec = 0.0;
  x.e.p1[0] = 1.0;
  Newton nw;
  nw.iter_max = 4;
  nw.critere = [](std::span<const double>, std::span<const double>, std::span<const double>,
                  std::span<const double>) { return false; };
  int iterations = 0;
  double residu = 0.0;
  TIM1_PAS_NEWTON(s, op, nw, x, iterations, residu, ier);
  EXPECT_EQ(ier, TIM1_NON_CONVERGENCE);
  ASSERT_GE(brutes.size(), 2u);
  ASSERT_EQ(appliquees.size(), brutes.size());
  EXPECT_NEAR(brutes[1], 2.0 * brutes[0], 1e-12 * std::abs(brutes[0]));
  EXPECT_DOUBLE_EQ(appliquees[0], brutes[0]);
  EXPECT_NEAR(appliquees[1], TIM1_OMEGA_MIN * brutes[1], 1e-12 * std::abs(brutes[1]));
  for (std::size_t i = 0; i < brutes.size(); ++i) {
    SCOPED_TRACE(i);
    const double omega = appliquees[i] / brutes[i];
    EXPECT_GE(omega, TIM1_OMEGA_MIN * (1 - 1e-12));
    EXPECT_LE(omega, TIM1_OMEGA_MAX * (1 + 1e-12));
  }
}

// ---- the loads a bar carries, at its sections ---------------------------------------------

// A load of 100 carried to its bar's nodes by the lever rule, on a bar of
// L = 5 at a = 1.5 (g = 0.3): at a section X the bar's part is that of the
// simply supported span, R1 = 70 at the origin, R2 = 30 at the end. The
// kernel's convention is the action of the origin side on the end side:
// the transverse force is R1 left of the load, R1 - P = -30 right of it
// (the load at X itself on the side asked); the bending moment is the
// span's, R1 X left of the load and R2 (L - X) right of it, which the
// right-hand rule gives about z opposite to it for a load along -y and
// as it is about y for a load along -z; a load along -x is pushed into the
// bar by R1 before it (the origin side pushes on the end side), pulled by
// R2 after it; no moment at the bar's two ends.
TEST(Tim1Resol, UneChargeSurLaBarreDonneLesEffortsDeLaTraveeSimple) {
  constexpr double L = 5.0, G = 0.3, P = 100.0, R1 = 70.0, R2 = 30.0;
  struct Cas {
    double X;
    bool apres;
    double V, M;  // the span's shear (sum of the forces on the left, up) and sagging moment
  };
  const std::vector<Cas> cas = {{0.0, true, R1, 0.0},        {1.0, true, R1, R1 * 1.0},
                                {1.5, true, R1 - P, R1 * 1.5}, {1.5, false, R1, R1 * 1.5},
                                {2.5, false, R1 - P, R2 * 2.5}, {5.0, false, R1 - P, 0.0}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.X);
    SCOPED_TRACE(c.apres);
    std::array<double, 3> plan{};
    TIM1_EFFETS_CHARGES_LEVIER(3, L, c.X, c.apres, std::vector<ChargeBarre>{{1, G, {0.0, -P, 0.0}}}, plan);
    EXPECT_NEAR(plan[0], 0.0, 1e-12);
    EXPECT_NEAR(plan[1], c.V, 1e-12);
    EXPECT_NEAR(plan[2], -c.M, 1e-12);
    std::array<double, 6> espace{};
    TIM1_EFFETS_CHARGES_LEVIER(6, L, c.X, c.apres, std::vector<ChargeBarre>{{1, G, {0.0, 0.0, -P, 0, 0, 0}}},
                               espace);
    for (int i : {0, 1, 3, 5}) EXPECT_NEAR(espace[std::size_t(i)], 0.0, 1e-12) << i;
    EXPECT_NEAR(espace[2], c.V, 1e-12);
    EXPECT_NEAR(espace[4], c.M, 1e-12);
    std::array<double, 3> axial{};
    TIM1_EFFETS_CHARGES_LEVIER(3, L, c.X, c.apres, std::vector<ChargeBarre>{{1, G, {-P, 0.0, 0.0}}}, axial);
    EXPECT_NEAR(axial[0], c.V, 1e-12);
    EXPECT_NEAR(axial[2], 0.0, 1e-12);
  }
  // Two loads add; a couple goes to the ends by the same shares.
  std::array<double, 3> deux{};
  const std::vector<ChargeBarre> charges = {{1, G, {0.0, -P, 0.0}}, {1, 0.8, {0.0, 0.0, 10.0}}};
  TIM1_EFFETS_CHARGES_LEVIER(3, L, 2.5, true, charges, deux);
  EXPECT_NEAR(deux[1], R1 - P, 1e-12);
  EXPECT_NEAR(deux[2], -R2 * 2.5 + 0.8 * 10.0 - 10.0, 1e-12);
}
