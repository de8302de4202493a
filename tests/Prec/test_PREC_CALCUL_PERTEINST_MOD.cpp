// Intermediate points and instantaneous losses of a cable, against values
// derived by hand: the straight 10 m cable cut into nine pieces, the friction
// profile P(x) = P0·exp(-(μα + kx)) along a parabolic cable, the elongation
// ∫σ dx / Ep, and the draw-in of an anchorage (affected length, anchor loss)
// from one end, from both ends with overlapping zones, and beyond what the
// cable absorbs.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

#include "Prec/PREC_CALCUL_PERTEINST_MOD.hpp"

using namespace PREC_CALCUL_PERTEINST_MOD;

namespace {

// A trace given directly as spline data: parameter, point, tangent per knot.
struct Trace {
  std::vector<int> types, intExt;
  std::vector<double> rayons, t, xyz, derive;
  void AJOUTER(double ti, std::array<double, 3> p, std::array<double, 3> d, int type = 0,
               int ie = 0, double rayon = 0) {
    types.push_back(type);
    intExt.push_back(ie);
    rayons.push_back(rayon);
    t.push_back(ti);
    xyz.insert(xyz.end(), p.begin(), p.end());
    derive.insert(derive.end(), d.begin(), d.end());
  }
};

struct Decoupage {
  int ier = -1, n = -1;
  std::vector<double> pts, frot, lg;
  double longueur = 0, deviation = 0, coef = 0, courbure = 0;
};

// Count, size, fill: the calling protocol of the table builders.
Decoupage Decouper(const Trace& tr, double pas, double mu, double k, bool pretension = false) {
  Decoupage r;
  const int np = static_cast<int>(tr.t.size());
  PREC_CALCUL_PTS_INTERM_COEFPERTEINST_3D(false, pretension, pas, mu, k, np, tr.types, tr.rayons,
                                          tr.intExt, tr.t, tr.xyz, tr.derive, r.n, {}, {}, {},
                                          r.longueur, r.deviation, r.coef, r.courbure, r.ier);
  if (r.ier != 0) return r;
  const int compte = r.n;
  r.pts.assign(3 * (compte + 1), 0.0);
  r.frot.assign(compte, 0.0);
  r.lg.assign(compte, 0.0);
  PREC_CALCUL_PTS_INTERM_COEFPERTEINST_3D(true, pretension, pas, mu, k, np, tr.types, tr.rayons,
                                          tr.intExt, tr.t, tr.xyz, tr.derive, r.n, r.pts, r.frot,
                                          r.lg, r.longueur, r.deviation, r.coef, r.courbure,
                                          r.ier);
  EXPECT_EQ(r.n, compte) << "both calls give the same count";
  return r;
}

struct Profil {
  int ier = -1;
  std::vector<double> sigma;
  double a1 = 0, a2 = 0;
};

Profil Tendre(int type, double E, std::array<double, 2> s, std::array<double, 2> g,
              const std::vector<double>& lg, const std::vector<double>& frot) {
  Profil p;
  p.sigma.assign(lg.size() + 1, -1.0);
  PREC_CALCUL_TENSION0_PERTEINST_ANCRAGE(type, E, s, g, lg, frot, p.sigma, p.a1, p.a2, p.ier);
  return p;
}

// n equal pieces of a straight cable of length L with wobble k: f = e^{-k L/n}.
void Droit(double L, int n, double k, std::vector<double>& lg, std::vector<double>& frot) {
  lg.assign(n, L / n);
  frot.assign(n, std::exp(-k * L / n));
}

}  // namespace

// ---- intermediate points ---------------------------------------------------------

TEST(PREC_CALCUL_PERTEINST, DroitDixMetresNeufMorceaux) {
  // Interior trace: not straight, step 5d = 1.25, int(10/1.25 + 1e-5) + 1 = 9
  // pieces of 10/9 each with e^{-0.002·10/9}; product e^{-0.02}.
  Trace tr;
  tr.AJOUTER(0, {0, 0, 0}, {1, 0, 0});
  tr.AJOUTER(10, {10, 0, 0}, {1, 0, 0});
  const Decoupage r = Decouper(tr, 0.25, 0.18, 0.002);
  ASSERT_EQ(r.ier, 0);
  ASSERT_EQ(r.n, 9);
  for (int m = 0; m < 9; ++m) {
    SCOPED_TRACE(m);
    EXPECT_NEAR(r.lg[m], 10.0 / 9, 1e-12);
    EXPECT_NEAR(r.frot[m], std::exp(-0.002 * 10 / 9), 1e-14);
    EXPECT_NEAR(r.pts[3 * (m + 1)], 10.0 * (m + 1) / 9, 1e-12);
  }
  EXPECT_NEAR(r.longueur, 10, 1e-12);
  EXPECT_NEAR(r.deviation, 0, 1e-12);
  EXPECT_NEAR(r.coef, std::exp(-0.02), 1e-14);
  EXPECT_EQ(r.courbure, 0);

  // The same segment on an exterior trace is straight: one piece, no wobble.
  tr.intExt = {1, 1};
  const Decoupage e = Decouper(tr, 0.25, 0.18, 0.002);
  ASSERT_EQ(e.n, 1);
  EXPECT_NEAR(e.lg[0], 10, 1e-12);
  EXPECT_DOUBLE_EQ(e.frot[0], 1.0);
}

TEST(PREC_CALCUL_PERTEINST, CasLimitesDuDecoupage) {
  struct Cas {
    const char* nom;
    double longueur, pas;
    bool pretension;
    int morceaux;
  };
  const Cas cas[] = {
      {"exactly two steps gives three pieces", 2.5, 0.25, false, 3},
      {"pre-tension uses the fine step 0.5d", 10, 0.25, true, 81},
      {"short cable, one piece", 0.5, 0.25, false, 1},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    Trace tr;
    tr.AJOUTER(0, {0, 0, 0}, {1, 0, 0});
    tr.AJOUTER(c.longueur, {c.longueur, 0, 0}, {1, 0, 0});
    const Decoupage r = Decouper(tr, c.pas, 0, 0, c.pretension);
    ASSERT_EQ(r.ier, 0);
    EXPECT_EQ(r.n, c.morceaux);
    EXPECT_NEAR(r.longueur, c.longueur, 1e-12);
  }
}

TEST(PREC_CALCUL_PERTEINST, TracesDegenereesEtRefus) {
  int n = -1, ier = -1;
  double l = -1, dev = -1, coef = -1, kmax = -1;
  // A single point: no piece, the only point is the trace point.
  Trace un;
  un.AJOUTER(0, {1, 2, 3}, {1, 0, 0});
  std::vector<double> pts(3, 0.0);
  PREC_CALCUL_PTS_INTERM_COEFPERTEINST_3D(true, false, 0.25, 0.2, 0.002, 1, un.types, un.rayons,
                                          un.intExt, un.t, un.xyz, un.derive, n, pts, {}, {}, l,
                                          dev, coef, kmax, ier);
  EXPECT_EQ(ier, 0);
  EXPECT_EQ(n, 0);
  EXPECT_EQ(pts, (std::vector<double>{1, 2, 3}));
  EXPECT_EQ(coef, 1);
  // Equal parameters: the segment is skipped.
  Trace plat;
  plat.AJOUTER(0, {0, 0, 0}, {1, 0, 0});
  plat.AJOUTER(0, {0, 0, 0}, {1, 0, 0});
  EXPECT_EQ(Decouper(plat, 0.25, 0.2, 0.002).n, 0);
  // No point, a step not positive: refused, outputs untouched.
  n = 77;
  PREC_CALCUL_PTS_INTERM_COEFPERTEINST_3D(false, false, 0.25, 0, 0, 0, {}, {}, {}, {}, {}, {}, n,
                                          {}, {}, {}, l, dev, coef, kmax, ier);
  EXPECT_EQ(ier, 1);
  EXPECT_EQ(n, 77);
  for (double pas : {-1.0, 0.0}) {
    Decoupage r = Decouper(plat, pas, 0, 0);
    EXPECT_EQ(r.ier, 2) << pas;
  }
  // Tables smaller than the count: refused rather than written past their end.
  Trace dix;
  dix.AJOUTER(0, {0, 0, 0}, {1, 0, 0});
  dix.AJOUTER(10, {10, 0, 0}, {1, 0, 0});
  std::vector<double> p3(6), f1(1), l1(1);
  PREC_CALCUL_PTS_INTERM_COEFPERTEINST_3D(true, false, 0.25, 0, 0.002, 2, dix.types, dix.rayons,
                                          dix.intExt, dix.t, dix.xyz, dix.derive, n, p3, f1, l1,
                                          l, dev, coef, kmax, ier);
  EXPECT_EQ(ier, 3);
}

TEST(PREC_CALCUL_PERTEINST, LeNombreDeMorceauxEstBorne) {
  // Interior straight segments of 10 m cut at 5d: int(10/5d + 1e-5) + 1
  // pieces each. A step of 1e-12 would make 2e12 pieces, beyond the
  // integers: refused at once (status 4). 3e-5: 66,667 pieces for one
  // segment, accepted; a second segment would bring them to 133,334, beyond
  // the bound of 100,000: refused.
  auto troncons = [](int n) {
    Trace tr;
    for (int i = 0; i <= n; ++i) tr.AJOUTER(10.0 * i, {10.0 * i, 0, 0}, {1, 0, 0});
    return tr;
  };
  EXPECT_EQ(Decouper(troncons(1), 1e-12, 0, 0).ier, DECOUPAGE_TROP_DE_MORCEAUX);
  const Decoupage un = Decouper(troncons(1), 3e-5, 0, 0);
  ASSERT_EQ(un.ier, 0);
  EXPECT_EQ(un.n, 66667);
  EXPECT_NEAR(un.longueur, 10, 1e-9);
  EXPECT_EQ(Decouper(troncons(2), 3e-5, 0, 0).ier, DECOUPAGE_TROP_DE_MORCEAUX);
  EXPECT_EQ(PREC_NB_MORCEAUX_MAX, 100000);  // the bound the message names
}

TEST(PREC_CALCUL_PERTEINST, ArcDeCercleCourbureReportee) {
  // Circle point of radius R = 2 (step 0.25: R < 10d = 2.5, fine step 0.125)
  // followed by its arc points: the arc segments take the curvature 1/R.
  Trace tr;
  tr.AJOUTER(0, {0, 0, 0}, {1, 0, 0});
  tr.AJOUTER(0, {0, 0, 0}, {0, 0, 0}, 6, 0, 2.0);
  tr.AJOUTER(1, {1, 0, 0}, {1, 0, 0}, 7);
  tr.AJOUTER(2, {2, 0, 0}, {1, 0, 0}, 7);
  const Decoupage r = Decouper(tr, 0.25, 0, 0);
  ASSERT_EQ(r.ier, 0);
  EXPECT_DOUBLE_EQ(r.courbure, 0.5);
  // Segment 1→3 is straight geometry sampled (κ = 0, step 1.25: 1 piece); 3→4
  // is an arc segment at κ = 1/2 > 1/(10d): step 0.125, int(8 + 1e-5) + 1 = 9.
  EXPECT_EQ(r.n, 1 + 9);
}

TEST(PREC_CALCUL_PERTEINST, FrottementLeLongDUneParabole) {
  // Parabola z = 4f x (L - x) / L² with parameter t = x: the Hermite cubic of
  // its end values and slopes is the parabola itself. The deviation from the
  // origin to x is |atan z'(0) - atan z'(x)| and the length the arc length, so
  // the tension after a jack at the origin is P0·exp(-(μα(x) + k s(x))).
  const double L = 30, f = 0.9, mu = 0.18, k = 0.002, P0 = 1400;
  auto dz = [&](double x) { return 4 * f * (L - 2 * x) / (L * L); };
  // Arc length: ∫ √(1 + z'²) dx with z' = a - b x, a = 4f/L, b = 8f/L².
  const double a = 4 * f / L, b = 8 * f / (L * L);
  auto primitive = [](double u) { return 0.5 * (u * std::sqrt(1 + u * u) + std::asinh(u)); };
  auto arc = [&](double x) { return (primitive(a) - primitive(a - b * x)) / b; };
  Trace tr;
  tr.AJOUTER(0, {0, 0, 0}, {1, 0, dz(0)});
  tr.AJOUTER(L, {L, 0, 0}, {1, 0, dz(L)});
  const Decoupage r = Decouper(tr, 0.25, mu, k);
  ASSERT_EQ(r.ier, 0);
  ASSERT_GT(r.n, 20);
  const double alphaTotal = 2 * std::atan(dz(0));
  EXPECT_NEAR(r.deviation, alphaTotal, 1e-9);
  // Chords are shorter than arcs by l³κ²/24 per piece: 24 pieces of 1.25 m at
  // κ ≤ 0.008 give at most 1.3e-4.
  EXPECT_NEAR(r.longueur, arc(L), 2e-4);
  EXPECT_NEAR(r.courbure, b, 1e-9) << "κ = z'' at the top, where z' = 0";

  const Profil p = Tendre(1, 195000, {P0, P0}, {0, 0}, r.lg, r.frot);
  ASSERT_EQ(p.ier, 0);
  for (int i = 0; i <= r.n; ++i) {
    const double x = r.pts[3 * i];
    const double alpha = std::abs(std::atan(dz(0)) - std::atan(dz(x)));
    SCOPED_TRACE(x);
    // Chords instead of arcs: relative error below (κ l)²/24 · k x, far below 1e-6.
    EXPECT_NEAR(p.sigma[i], P0 * std::exp(-(mu * alpha + k * arc(x))), 1e-6 * P0);
  }
}

// The deviation of a trace is the turning of its curve (the change of its
// tangent), whatever the step; so are the tensions at the trace points.
// Traces given as spline data with t = x, so that each segment's cubic is
// the curve z(x) that its end values and slopes give: a parabola when the
// rise is the mean slope times the width, otherwise a cubic, whose
// inflection (z'' = 0 at mid-width when both slopes are equal) turns the
// tangent up to z'max = s + 1.5 (Δ/h - s) and back. Closed forms: a plane
// curve turns by Σ |atan z'(b) - atan z'(a)| over its parts between
// inflections. A curve that leaves its plane (y = 0.01 x², z = -0.0005 x³)
// turns by ∫ |r' × r''| / |r'|² dx, by Simpson's rule on 200000 intervals.
// Steps 0.5 to 0.01; jack at the origin, μ = 0.18, k = 0.002: the tension
// at each trace point is P0 exp(-(μ θ + k s)), θ the turning from the
// origin, s the length of the pieces to it.
TEST(PREC_CALCUL_PERTEINST, DeviationIndependanteDuPas) {
  struct Noeud {
    double x, z, pente;
  };
  // Knots of a chain of segments; θ at each knot, the closed form.
  struct Cas {
    const char* nom;
    std::vector<Noeud> noeuds;
    std::vector<double> theta;
  };
  auto chaine = [](const char* nom, std::vector<std::pair<double, double>> xs, std::vector<double> montees) {
    Cas c{nom, {}, {}};
    double z = 0, theta = 0;
    for (std::size_t i = 0; i < xs.size(); ++i) {
      if (i > 0) {
        const double h = xs[i].first - xs[i - 1].first, s0 = xs[i - 1].second, s1 = xs[i].second;
        // A rise given (a cubic of equal end slopes s) or the parabola's.
        const double dz = montees[i - 1] != 0 ? montees[i - 1] : h * (s0 + s1) / 2;
        if (montees[i - 1] != 0) {
          const double zmax = s0 + 1.5 * (dz / h - s0);
          theta += 2 * std::abs(std::atan(zmax) - std::atan(s0));
        } else {
          theta += std::abs(std::atan(s1) - std::atan(s0));
        }
        z += dz;
      }
      c.noeuds.push_back({xs[i].first, z, xs[i].second});
      c.theta.push_back(theta);
    }
    return c;
  };
  const Cas cas[] = {
      chaine("parabole", {{0, 0.12}, {30, -0.12}}, {0}),
      chaine("paraboles, inflexions aux points", {{0, -0.0933}, {6, 0}, {10.5, 0.1244}, {15, 0}, {20, -0.112}},
             {0, 0, 0, 0}),
      // The slab's trace: its inflection at 10.5 between the points 10 and 11.
      chaine("paraboles, inflexion entre deux points",
             {{0, -0.0933}, {6, 0}, {10, 0.11062}, {11, 0.11062}, {15, 0}, {20, -0.112}}, {0, 0, 0.117530, 0, 0}),
  };
  const double mu = 0.18, k = 0.002, P0 = 1400;
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    Trace tr;
    for (const Noeud& n : c.noeuds) tr.AJOUTER(n.x, {n.x, 0, n.z}, {1, 0, n.pente});
    for (const double pas : {0.5, 0.25, 0.1, 0.05, 0.01}) {
      SCOPED_TRACE(pas);
      const Decoupage r = Decouper(tr, pas, mu, k);
      ASSERT_EQ(r.ier, 0);
      // The angle of two unit tangents α apart is known to 1e-16 / α: 1e-13
      // for a piece of the finest step, 1e-10 over its 3000 pieces.
      EXPECT_NEAR(r.deviation, c.theta.back(), 1e-10);
      const Profil p = Tendre(1, 195000, {P0, P0}, {0, 0}, r.lg, r.frot);
      ASSERT_EQ(p.ier, 0);
      double s = 0;
      std::size_t n = 1;
      for (int i = 1; i <= r.n; ++i) {
        s += r.lg[std::size_t(i - 1)];
        if (n < c.noeuds.size() && std::abs(r.pts[3 * std::size_t(i)] - c.noeuds[n].x) < 1e-9) {
          EXPECT_NEAR(p.sigma[std::size_t(i)], P0 * std::exp(-(mu * c.theta[n] + k * s)), 1e-9 * P0)
              << "x = " << c.noeuds[n].x;
          ++n;
        }
      }
      EXPECT_EQ(n, c.noeuds.size()) << "every trace point is a point of the cut";
    }
  }
  {
    // A plane cubic r = A t³ + B t² + C t (t in [0, 10]) whose curvature
    // x' z'' - z' x'' = 0.001 (t - 3)(t - 7) changes sign twice within its
    // one segment: A = (0.01, -1/600), B = (-0.163, 0.0105), C = (1, 0)
    // in x, z. Reference: the sum of |Δ atan2(z', x')| over 200000 samples.
    SCOPED_TRACE("deux inflexions dans un segment");
    const std::array<double, 2> A{0.01, -1.0 / 600}, B{-0.163, 0.0105}, C{1, 0};
    auto r = [&](int c, double t) { return ((A[c] * t + B[c]) * t + C[c]) * t; };
    auto d = [&](int c, double t) { return (3 * A[c] * t + 2 * B[c]) * t + C[c]; };
    Trace tr;
    tr.AJOUTER(0, {0, 0, 0}, {1, 0, 0});
    tr.AJOUTER(10, {r(0, 10), 0, r(1, 10)}, {d(0, 10), 0, d(1, 10)});
    const int m = 200000;
    double theta = 0, avant = 0;
    for (int i = 1; i <= m; ++i) {
      const double t = 10.0 * i / m, a = std::atan2(d(1, t), d(0, t));
      theta += std::abs(a - avant);
      avant = a;
    }
    for (const double pas : {0.5, 0.25, 0.1, 0.05, 0.01}) {
      SCOPED_TRACE(pas);
      const Decoupage c = Decouper(tr, pas, mu, k);
      ASSERT_EQ(c.ier, 0);
      EXPECT_NEAR(c.deviation, theta, 1e-8);
    }
  }
  {
    SCOPED_TRACE("hors d'un plan");
    Trace tr;
    tr.AJOUTER(0, {0, 0, 0}, {1, 0, 0});
    tr.AJOUTER(10, {10, 1, -0.5}, {1, 0.2, -0.15});
    auto courbure = [](double x) {
      const std::array<double, 3> d1{1, 0.02 * x, -0.0015 * x * x}, d2{0, 0.02, -0.003 * x};
      const std::array<double, 3> w{d1[1] * d2[2] - d1[2] * d2[1], d1[2] * d2[0] - d1[0] * d2[2],
                                    d1[0] * d2[1] - d1[1] * d2[0]};
      return std::sqrt(w[0] * w[0] + w[1] * w[1] + w[2] * w[2]) / (d1[0] * d1[0] + d1[1] * d1[1] + d1[2] * d1[2]);
    };
    const int m = 200000;
    double theta = courbure(0) + courbure(10);
    for (int i = 1; i < m; ++i) theta += courbure(10.0 * i / m) * (i % 2 ? 4 : 2);
    theta *= 10.0 / m / 3;
    for (const double pas : {0.5, 0.25, 0.1, 0.05, 0.01}) {
      SCOPED_TRACE(pas);
      const Decoupage r = Decouper(tr, pas, mu, k);
      ASSERT_EQ(r.ier, 0);
      EXPECT_NEAR(r.deviation, theta, 1e-10);
    }
  }
}

// ---- tension at the anchorages --------------------------------------------------

TEST(PREC_CALCUL_PERTEINST, AllongementSansRecul) {
  // Jack at the origin, no slip: σ(x) = σ0 e^{-kx}; Δl = ∫σ dx / Ep =
  // σ0 (1 - e^{-kL}) / (k Ep). Trapezoids of 0.1 m: relative error (k h)²/12.
  const double s0 = 1400, E = 195000, L = 40, k = 0.002;
  std::vector<double> lg, frot;
  Droit(L, 400, k, lg, frot);
  const Profil p = Tendre(1, E, {s0, s0}, {0, 0}, lg, frot);
  ASSERT_EQ(p.ier, 0);
  EXPECT_NEAR(p.sigma.back(), s0 * std::exp(-k * L), 1e-9);
  EXPECT_NEAR(p.a1, s0 * (1 - std::exp(-k * L)) / (k * E), 1e-9);
  EXPECT_EQ(p.a2, 0);
  // From the end (type 2) the profile is mirrored and the elongation the same.
  const Profil q = Tendre(2, E, {s0, s0}, {0, 0}, lg, frot);
  EXPECT_NEAR(q.sigma.front(), s0 * std::exp(-k * L), 1e-9);
  EXPECT_NEAR(q.a1, p.a1, 1e-12);
}

TEST(PREC_CALCUL_PERTEINST, ReculDAncrageUneExtremite) {
  // Loss gradient p = σ0 k near the anchorage. Exact for the exponential: the
  // reversed profile meeting σ0 e^{-kx} at λ encloses σ0 (1 - e^{-kλ})² / k, set
  // equal to Ep g: λ = -ln(1 - √(Ep g k / σ0)) / k, anchor stress σ0 e^{-2kλ}.
  // The linear-gradient formulas λ ≈ √(g Ep / p), loss ≈ 2pλ agree within kλ.
  const double s0 = 1400, E = 195000, L = 80, k = 0.001, g = 0.006;
  std::vector<double> lg, frot;
  Droit(L, 800, k, lg, frot);
  const Profil p = Tendre(1, E, {s0, s0}, {g, g}, lg, frot);
  ASSERT_EQ(p.ier, 0);
  const double lambda = -std::log(1 - std::sqrt(E * g * k / s0)) / k;
  ASSERT_LT(lambda, L);
  EXPECT_NEAR(p.sigma[0], s0 * std::exp(-2 * k * lambda), 1e-3);
  const double gradient = s0 * k, lambdaLin = std::sqrt(g * E / gradient);
  EXPECT_NEAR(lambda, lambdaLin, 0.03 * lambdaLin);
  EXPECT_NEAR(s0 - p.sigma[0], 2 * gradient * lambdaLin, 0.03 * 2 * gradient * lambdaLin);
  // Beyond λ the profile is the friction profile, untouched.
  const int iLoin = static_cast<int>(lambda / 0.1) + 2;
  EXPECT_NEAR(p.sigma[iLoin], s0 * std::exp(-k * 0.1 * iLoin), 1e-9);
  // Inside, the reversed profile: σ(x) = σ(λ) e^{-k(λ - x)}.
  EXPECT_NEAR(p.sigma[100], s0 * std::exp(-k * lambda) * std::exp(-k * (lambda - 10)), 1e-3);
}

TEST(PREC_CALCUL_PERTEINST, ReculAuxDeuxExtremitesZonesQuiSeChevauchent) {
  // Type 3, both ends jacked to σ0 on a straight cable of 20 m, k = 0.001: the
  // profile is σ0 e^{-k min(x, L-x)}. A slip of 1 mm would need λ ≈ 27.9 m from
  // each end: both zones overlap and reach past the middle. After the origin
  // slip the end slip works on what the first left; the result must stay a
  // sound profile: positive, symmetric within the order of the steps, and the
  // lost elongation at each end capped by the cable's total elongation.
  const double s0 = 1400, E = 195000, L = 20, k = 0.001, g = 0.001;
  std::vector<double> lg, frot;
  Droit(L, 200, k, lg, frot);
  const Profil p = Tendre(3, E, {s0, s0}, {g, g}, lg, frot);
  ASSERT_EQ(p.ier, 0);
  // Both jackings: elongation ∫ of the two half profiles (raised zones only).
  const double half = s0 * (1 - std::exp(-k * L / 2)) / (k * E);
  EXPECT_NEAR(p.a1, 2 * half, 1e-7);
  for (double s : p.sigma) EXPECT_GE(s, 0);
  // The origin slip reaches the far end (area of the whole cable below Ep g):
  // after it the profile is the reversed friction from the end, lowered by a
  // uniform shift of length g; then the end slip, from a profile rising toward
  // the end, lowers it again. Total lost elongation: ∫(σ_before - σ_after)/E.
  double perte = 0;
  for (int i = 0; i < 200; ++i) {
    const double x0 = 0.1 * i, x1 = x0 + 0.1;
    auto avant = [&](double x) { return s0 * std::exp(-k * std::min(x, L - x)); };
    perte += 0.05 * ((avant(x0) - p.sigma[i]) + (avant(x1) - p.sigma[i + 1])) / E;
  }
  // Each slip removes g of elongation when the zone is inside the cable:
  // together 2g, within the discretisation.
  EXPECT_NEAR(perte, 2 * g, 2e-6);
}

TEST(PREC_CALCUL_PERTEINST, ReculPlusGrandQueCeQueLeCableAbsorbe) {
  // A slip longer than the elongation is capped at the elongation: the whole
  // profile falls to 0 (the target equals the area of the whole cable).
  const double s0 = 1000, E = 200000, L = 10, k = 0.002;
  std::vector<double> lg, frot;
  Droit(L, 50, k, lg, frot);
  const Profil p = Tendre(1, E, {s0, s0}, {1.0, 1.0}, lg, frot);
  ASSERT_EQ(p.ier, 0);
  for (double s : p.sigma) EXPECT_NEAR(s, 0, 1e-6 * s0);
  // A slip just beyond what the friction zone absorbs: the far end is lowered
  // to c and the profile is the reversed friction σ(x) = c e^{k(x - L)}; its lost
  // area is ∫(σ0 e^{-kx} - c e^{k(x-L)}) dx = Ep g, so
  // c = (σ0 (1 - e^{-kL})/k - Ep g) · k / (1 - e^{-kL}).
  const double g = 0.04;
  const double c = (s0 * (1 - std::exp(-k * L)) / k - E * g) * k / (1 - std::exp(-k * L));
  ASSERT_GT(c, 0);
  ASSERT_LT(c, s0 * std::exp(-k * L));
  const Profil q = Tendre(1, E, {s0, s0}, {g, g}, lg, frot);
  EXPECT_NEAR(q.sigma.back(), c, 1e-3);
  EXPECT_NEAR(q.sigma.front(), c * std::exp(-k * L), 1e-3);
}

TEST(PREC_CALCUL_PERTEINST, SequencesEtRefus) {
  std::vector<double> lg, frot;
  Droit(10, 10, 0.01, lg, frot);
  const double s0 = 1000, E = 200000;
  // Types 5 and 6: second jacking raises the profile left by the first slip,
  // its elongation is counted apart.
  const Profil p5 = Tendre(5, E, {s0, s0}, {0.002, 0.002}, lg, frot);
  ASSERT_EQ(p5.ier, 0);
  EXPECT_GT(p5.a2, 0);
  // The second jack below the tension already at its anchorage: status 1.
  const Profil bas = Tendre(3, E, {s0, 0.5 * s0}, {0, 0}, lg, frot);
  EXPECT_EQ(bas.ier, TENSION_JACK_INSUFFISANT);
  struct Cas {
    const char* nom;
    int type;
    double recul;
    int ier;
  };
  const Cas cas[] = {{"type 0", 0, 0, TENSION_TYPE_INCONNU},
                     {"type 7", 7, 0, TENSION_TYPE_INCONNU},
                     {"negative slip", 1, -0.001, TENSION_RECUL_NEGATIF}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    const Profil r = Tendre(c.type, E, {s0, s0}, {c.recul, c.recul}, lg, frot);
    EXPECT_EQ(r.ier, c.ier);
    for (double s : r.sigma) EXPECT_EQ(s, 0);
  }
  // No piece: point 0 at the jack's tension, nothing to slip.
  const Profil vide = Tendre(1, E, {s0, s0}, {0.01, 0.01}, {}, {});
  EXPECT_EQ(vide.ier, 0);
  EXPECT_EQ(vide.sigma, std::vector<double>{s0});
}
