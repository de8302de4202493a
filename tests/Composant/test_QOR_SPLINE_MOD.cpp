// Cubic splines of cable traces: the slope solver against a hand solve in
// the moment form, the reproduction of a parabola, the 3-D trace of typed
// points against the geometry of its arcs, and the refusals of ill-placed
// vertices, zero-width legs and non-finite data.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "Composant/QOR_SPLINE_MOD.hpp"

using namespace QOR_SPLINE_MOD;

namespace {

constexpr double TOL = 1e-12;

// A trace of N points, every array sized, kinds 0 and everything 0.
struct Trace {
  std::vector<double> xyz, t, phi, theta, xyzp;
  std::vector<int> types;
  explicit Trace(int n)
      : xyz(3 * size_t(n)), t(size_t(n)), phi(size_t(n)), theta(size_t(n)),
        xyzp(3 * size_t(n)), types(size_t(n), PT_LIBRE) {}
  void point(int k, double x, double y, double z, int type = PT_LIBRE, double pr = 0) {
    xyz[3 * size_t(k - 1)] = x;
    xyz[3 * size_t(k - 1) + 1] = y;
    xyz[3 * size_t(k - 1) + 2] = z;
    types[size_t(k - 1)] = type;
    phi[size_t(k - 1)] = pr;
  }
  double P(int r, int k) const { return xyz[3 * size_t(k - 1) + size_t(r - 1)]; }
  double D(int r, int k) const { return xyzp[3 * size_t(k - 1) + size_t(r - 1)]; }
  int construire() {
    int ier = -1;
    QOR_SPLINE_XYZ_DE_T(xyz, t, types, phi, theta, xyzp, ier);
    return ier;
  }
};

void ExpectPoint(const Trace& tr, int k, double x, double y, double z, double tol = TOL) {
  SCOPED_TRACE(k);
  EXPECT_NEAR(tr.P(1, k), x, tol);
  EXPECT_NEAR(tr.P(2, k), y, tol);
  EXPECT_NEAR(tr.P(3, k), z, tol);
}
void ExpectTangente(const Trace& tr, int k, double x, double y, double z, double tol = TOL) {
  SCOPED_TRACE(k);
  EXPECT_NEAR(tr.D(1, k), x, tol);
  EXPECT_NEAR(tr.D(2, k), y, tol);
  EXPECT_NEAR(tr.D(3, k), z, tol);
}

// A leg from (0,0,0) to the vertex (10,0,0) of radius R, its three reserved
// arc points, and the outgoing leg to (x6, y6, 0); the first point of kind k1.
Trace Coude(double x6, double y6, double R = 2.0, int k1 = PT_LIBRE) {
  Trace tr(6);
  tr.point(1, 0, 0, 0, k1);
  tr.point(2, 10, 0, 0, PT_SOMMET, R);
  for (int k = 3; k <= 5; ++k) tr.point(k, 0, 0, 0, PT_ARC);
  tr.point(6, x6, y6, 0);
  return tr;
}

}  // namespace

// ---- segment coefficients ----------------------------------------------------------

TEST(QOR_CALCULCOEFFCUBIQUE, CasDeReference) {
  double A = 9, B = 9, C = 9, D = 9;
  int ier = -1;
  QOR_CALCULCOEFFCUBIQUE(0, 0, 1, 1, 1, 1, A, B, C, D, ier);
  EXPECT_EQ(ier, 0);
  EXPECT_DOUBLE_EQ(A, 0);
  EXPECT_DOUBLE_EQ(B, 0);
  EXPECT_DOUBLE_EQ(C, 1);
  EXPECT_DOUBLE_EQ(D, 0);
  QOR_CALCULCOEFFCUBIQUE(1, 0, 1, 2, 1, 1, A, B, C, D, ier);
  EXPECT_EQ(ier, 0);
  EXPECT_NEAR(A, 0, TOL);
  EXPECT_NEAR(B, 0, TOL);
  EXPECT_NEAR(C, 1, TOL);
  EXPECT_NEAR(D, -1, TOL);
  A = B = C = D = 7;
  QOR_CALCULCOEFFCUBIQUE(1, 0, 1, 1, 1, 1, A, B, C, D, ier);
  EXPECT_EQ(ier, 1);
  EXPECT_EQ(A, 7);
  EXPECT_EQ(D, 7);
}

// y = t³ - 2t² + 3t - 1 on [0.5, 2]: values and slopes at both ends give the
// coefficients back, for a start at 0 and away from 0.
TEST(QOR_CALCULCOEFFCUBIQUE, RetrouveUneCubique) {
  auto y = [](double t) { return ((t - 2) * t + 3) * t - 1; };
  auto yp = [](double t) { return (3 * t - 4) * t + 3; };
  for (double T0 : {0.0, 0.5, -1.0}) {
    SCOPED_TRACE(T0);
    const double T1 = 2.0;
    double A, B, C, D;
    int ier = -1;
    QOR_CALCULCOEFFCUBIQUE(T0, y(T0), yp(T0), T1, y(T1), yp(T1), A, B, C, D, ier);
    EXPECT_EQ(ier, 0);
    EXPECT_NEAR(A, 1, 1e-12);
    EXPECT_NEAR(B, -2, 1e-12);
    EXPECT_NEAR(C, 3, 1e-12);
    EXPECT_NEAR(D, -1, 1e-12);
  }
}

// ---- slope solver ---------------------------------------------------------------------

TEST(SPLINE_XY, CasSimples) {
  struct Cas {
    const char* nom;
    std::vector<double> x, y;
    std::vector<int> types;
    std::vector<double> p0, attendu;
  };
  const std::vector<Cas> cas = {
      {"deux points libres", {0, 1}, {0, 1}, {0, 0}, {9, 9}, {1, 1}},
      {"trois points libres", {0, 1, 2}, {0, 1, 0}, {0, 0, 0}, {9, 9, 9}, {1.5, 0, -1.5}},
      // Given start P0 = 1, free end: 3d/(2h) - P0/2 with d = 4, h = 2.
      {"depart donne", {0, 2}, {0, 4}, {5, 0}, {1, 9}, {1, 3 - 0.5}},
      // Point 2 given: the runs on both sides are solved apart.
      // Left run: 2 P1 + 0.5 = 3; right run: 3d/(2h) - 0.5/2 with d = -1.
      {"pente donnee au milieu", {0, 1, 2}, {0, 1, 0}, {0, 5, 0}, {9, 0.5, 9}, {1.25, 0.5, -1.75}},
      // A vertex (type 6) is no knot: the segment runs from 1 to 3, its slope is kept.
      {"sommet passe", {0, 77, 1}, {0, 77, 1}, {0, 6, 0}, {9, 42, 9}, {1, 42, 1}},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.nom);
    std::vector<double> p = c.p0;
    int ier = -1;
    SPLINE_XY(c.x, c.y, c.types, p, ier);
    EXPECT_EQ(ier, SPL_OK);
    for (size_t i = 0; i < p.size(); ++i) EXPECT_NEAR(p[i], c.attendu[i], TOL) << i;
  }
}

// Natural spline through (0,0), (1,2), (3,1), (4,3), solved by hand in the
// moment form (M the second derivatives, M0 = M3 = 0, widths 1, 2, 1):
//   h0 M0 + 2(h0+h1) M1 + h1 M2 = 6[(y2-y1)/h1 - (y1-y0)/h0]  ->  6 M1 + 2 M2 = -15
//   h1 M1 + 2(h1+h2) M2 + h2 M3 = 6[(y3-y2)/h2 - (y2-y1)/h1]  ->  2 M1 + 6 M2 = 15
// so M1 = -3.75, M2 = 3.75, and the slopes y'_i = (y_{i+1}-y_i)/h_i - h_i (2 M_i + M_{i+1})/6:
//   y'0 = 2 + 0.625 = 2.625, y'1 = -0.5 + 1.25 = 0.75, y'2 = 2 - 1.25 = 0.75,
//   y'3 = (y3-y2)/h2 + h2 (M2 + 2 M3)/6 = 2.625.
TEST(SPLINE_XY, SplineNaturelleQuatrePoints) {
  const std::vector<double> x{0, 1, 3, 4}, y{0, 2, 1, 3};
  const std::vector<int> types{0, 0, 0, 0};
  std::vector<double> p(4, 0.0);
  int ier = -1;
  SPLINE_XY(x, y, types, p, ier);
  ASSERT_EQ(ier, SPL_OK);
  EXPECT_NEAR(p[0], 2.625, TOL);
  EXPECT_NEAR(p[1], 0.75, TOL);
  EXPECT_NEAR(p[2], 0.75, TOL);
  EXPECT_NEAR(p[3], 2.625, TOL);
  // The second derivatives of the segment cubics match at the knots and are
  // 0 at both ends (natural spline).
  std::vector<double> gauche(4, 0.0), droite(4, 0.0);
  for (int i = 0; i < 3; ++i) {
    double A, B, C, D;
    QOR_CALCULCOEFFCUBIQUE(x[size_t(i)], y[size_t(i)], p[size_t(i)], x[size_t(i) + 1],
                           y[size_t(i) + 1], p[size_t(i) + 1], A, B, C, D, ier);
    droite[size_t(i)] = 6 * A * x[size_t(i)] + 2 * B;
    gauche[size_t(i) + 1] = 6 * A * x[size_t(i) + 1] + 2 * B;
  }
  EXPECT_NEAR(droite[0], 0.0, 1e-12);
  EXPECT_NEAR(gauche[1], -3.75, 1e-12);
  EXPECT_NEAR(droite[1], -3.75, 1e-12);
  EXPECT_NEAR(gauche[2], 3.75, 1e-12);
  EXPECT_NEAR(droite[2], 3.75, 1e-12);
  EXPECT_NEAR(gauche[3], 0.0, 1e-12);
}

// A parabolic cable profile y = 4 f x (L - x)/L² with its end slopes ±4f/L
// given: the clamped spline through its points is the parabola itself (the
// parabola is a C2 cubic meeting every condition, and the solution is unique),
// so every knot slope is 4f (L - 2x)/L² and every value between knots is on it.
TEST(SPLINE_XY, ParaboleReproduite) {
  const double L = 30.0, f = 1.8;
  auto y = [&](double x) { return 4 * f * x * (L - x) / (L * L); };
  auto yp = [&](double x) { return 4 * f * (L - 2 * x) / (L * L); };
  for (int n : {3, 5, 8}) {
    SCOPED_TRACE(n);
    std::vector<double> X, Y, P(size_t(n), 0.0);
    std::vector<int> T(size_t(n), PT_LIBRE);
    for (int i = 0; i < n; ++i) {
      // Uneven knots: the reproduction does not rely on a regular spacing.
      const double s = double(i) / (n - 1);
      X.push_back(L * s * (0.7 + 0.3 * s));
      Y.push_back(y(X.back()));
    }
    T.front() = T.back() = PT_TANGENTE;
    P.front() = yp(0);
    P.back() = yp(L);
    int ier = -1;
    SPLINE_XY(X, Y, T, P, ier);
    ASSERT_EQ(ier, SPL_OK);
    for (int i = 0; i < n; ++i) EXPECT_NEAR(P[size_t(i)], yp(X[size_t(i)]), 1e-12) << i;
    for (int i = 0; i + 1 < n; ++i) {
      double A, B, C, D;
      QOR_CALCULCOEFFCUBIQUE(X[size_t(i)], Y[size_t(i)], P[size_t(i)], X[size_t(i) + 1],
                             Y[size_t(i) + 1], P[size_t(i) + 1], A, B, C, D, ier);
      const double xm = 0.5 * (X[size_t(i)] + X[size_t(i) + 1]);
      EXPECT_NEAR(((A * xm + B) * xm + C) * xm + D, y(xm), 1e-11);
      EXPECT_NEAR((3 * A * xm + 2 * B) * xm + C, yp(xm), 1e-11);
    }
  }
}

TEST(SPLINE_XY, Refus) {
  struct Cas {
    const char* nom;
    std::vector<double> x;
    std::vector<int> types;
    int statut;
  };
  const std::vector<Cas> cas = {
      {"un seul point", {0}, {0}, SPL_TROP_PEU_DE_POINTS},
      {"abscisses 0 1 1", {0, 1, 1}, {0, 0, 0}, SPL_SEGMENT_COURT},
      {"abscisses decroissantes", {0, 2, 1}, {0, 0, 0}, SPL_SEGMENT_COURT},
      // A zero-width first segment after a given slope, continued through a
      // free knot: the next equation would divide by the zero width.
      {"largeur nulle puis point libre", {0, 0, 1}, {5, 0, 0}, SPL_SEGMENT_COURT},
      {"sommet en premier", {0, 1, 2}, {6, 0, 0}, SPL_SOMMET_MAL_PLACE},
      {"sommet en dernier", {0, 1, 2}, {0, 0, 6}, SPL_SOMMET_MAL_PLACE},
      {"deux sommets de suite", {0, 1, 2, 3}, {0, 6, 6, 0}, SPL_SOMMET_MAL_PLACE},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.nom);
    std::vector<double> y(c.x.size(), 0.0), p(c.x.size(), 0.25);
    int ier = -1;
    SPLINE_XY(c.x, y, c.types, p, ier);
    EXPECT_EQ(ier, c.statut);
    if (c.statut != SPL_SEGMENT_COURT) {
      for (double v : p) EXPECT_EQ(v, 0.25);  // nothing written
    }
  }
  // Zero width between two given slopes is accepted: no division is made.
  std::vector<double> x{0, 0}, y{1, 1}, p{0.5, -0.5};
  std::vector<int> t{5, 7};
  int ier = -1;
  SPLINE_XY(x, y, t, p, ier);
  EXPECT_EQ(ier, SPL_OK);
  EXPECT_EQ(p[0], 0.5);
  EXPECT_EQ(p[1], -0.5);
}

// The packed form runs the same solver on records of a real table.
TEST(QOR_CALCUL_SPLINECUBIQUE, TablePaquetee) {
  // Records of 4 reals: kind, slope, abscissa, ordinate.
  std::vector<double> table{0, 9, 0, 0, 0, 9, 1, 2, 0, 9, 3, 1, 0, 9, 4, 3};
  int ier = -1;
  QOR_CALCUL_SPLINECUBIQUE(4, 4, 2, 3, 1, table, 0, ier);
  EXPECT_EQ(ier, SPL_OK);
  EXPECT_NEAR(table[1], 2.625, TOL);
  EXPECT_NEAR(table[5], 0.75, TOL);
  EXPECT_NEAR(table[9], 0.75, TOL);
  EXPECT_NEAR(table[13], 2.625, TOL);
  // An offset beyond the last record: refused, nothing read or written.
  QOR_CALCUL_SPLINECUBIQUE(4, 4, 2, 4, 1, table, 0, ier);
  EXPECT_EQ(ier, SPL_TABLE_COURTE);
  // A kind that is no whole number of the integer range: no record holds it.
  for (double k : {3e9, -3e9, std::nan("")}) {
    table[4] = k;
    QOR_CALCUL_SPLINECUBIQUE(4, 4, 2, 3, 1, table, 0, ier);
    EXPECT_EQ(ier, SPL_NON_FINI) << k;
  }
}

TEST(SPLINE_XY_DE_T, TracePlane) {
  // (0,0) -> (3,4) -> (6,0) with the first tangent at 0 rad.
  const std::vector<double> xy{0, 0, 3, 4, 6, 0};
  const std::vector<int> types{1, 0, 0};
  const std::vector<double> phi{0, 0, 0};
  std::vector<double> t(3), xyp(6, 0.0);
  int ier = -1;
  SPLINE_XY_DE_T(xy, types, phi, t, xyp, ier);
  ASSERT_EQ(ier, SPL_OK);
  EXPECT_DOUBLE_EQ(t[1], 5);
  EXPECT_DOUBLE_EQ(t[2], 10);
  EXPECT_DOUBLE_EQ(xyp[0], 1);
  EXPECT_DOUBLE_EQ(xyp[1], 0);
  // x(t) through 0, 3, 6 at t = 0, 5, 10 with x'(0) = 1 and a free end, by hand:
  //   knot 2:  P1/5 + 0.8 P2 + P3/5 = 3 (3/25 + 3/25) = 0.72
  //   end:     P2 + 2 P3 = 3·3/5 = 1.8
  // with P1 = 1: 0.8 P2 + 0.1 (1.8 - P2) = 0.52, so P2 = 0.34/0.7.
  EXPECT_NEAR(xyp[2], 0.34 / 0.7, TOL);
  EXPECT_NEAR(xyp[4], (1.8 - 0.34 / 0.7) / 2, TOL);
}

// ---- three-dimensional trace -------------------------------------------------------

TEST(QOR_SPLINE_XYZ_DE_T, DeuxPointsLibres) {
  Trace tr(2);
  tr.point(1, 0, 0, 0);
  tr.point(2, 3, 4, 0);
  ASSERT_EQ(tr.construire(), SPL_OK);
  EXPECT_DOUBLE_EQ(tr.t[0], 0);
  EXPECT_DOUBLE_EQ(tr.t[1], 5);
  ExpectTangente(tr, 1, 0.6, 0.8, 0);
  ExpectTangente(tr, 2, 0.6, 0.8, 0);
}

// A right-angle vertex (10, 0, 0) of radius 2 between the legs from (0,0,0)
// and to (10,10,0): the arc of centre (8, 2, 0) is tangent to both legs at
// (8, 0, 0) and (10, 2, 0); its middle is on the bisector at distance R from
// the centre: (8 + √2, 2 - √2, 0).
TEST(QOR_SPLINE_XYZ_DE_T, ArcEnAngleDroit) {
  Trace tr = Coude(10, 10);
  ASSERT_EQ(tr.construire(), SPL_OK);
  const double r2 = std::sqrt(2.0);
  ExpectPoint(tr, 3, 8, 0, 0);
  ExpectPoint(tr, 4, 8 + r2, 2 - r2, 0);
  ExpectPoint(tr, 5, 10, 2, 0);
  ExpectTangente(tr, 3, 1, 0, 0);
  ExpectTangente(tr, 4, 1 / r2, 1 / r2, 0);
  ExpectTangente(tr, 5, 0, 1, 0);
  ExpectTangente(tr, 1, 1, 0, 0);
  ExpectTangente(tr, 6, 0, 1, 0);
  EXPECT_EQ(tr.types, (std::vector<int>{8, 6, 7, 7, 7, 8}));
  const double c = 2 * std::sqrt(2 - r2);  // chord A-M = 2 R sin(π/8)
  const std::vector<double> t{0, 0, 8, 8 + c, 8 + 2 * c, 16 + 2 * c};
  for (size_t k = 0; k < 6; ++k) EXPECT_NEAR(tr.t[k], t[k], TOL) << k;
  // The segments pass over the vertex: 1-3, 3-4, 4-5, 5-6.
  const auto segs = SPL_SEGMENTS_TRACE(tr.xyz, tr.t, tr.types, tr.xyzp);
  ASSERT_EQ(segs.size(), 4u);
  EXPECT_EQ(segs[0].DEBUT, 1);
  EXPECT_EQ(segs[0].FIN, 3);
  EXPECT_EQ(segs[3].FIN, 6);
  for (const auto& s : segs)
    for (int r = 1; r <= 3; ++r) {
      EXPECT_NEAR(s.XYZ[size_t(r - 1)].VALEUR(0), tr.P(r, s.DEBUT), TOL);
      EXPECT_NEAR(s.XYZ[size_t(r - 1)].VALEUR(s.DT), tr.P(r, s.FIN), 1e-11);
    }
}

// Arc points of vertices of several deflections δ, legs in a tilted plane:
// the centre C = A + R n (n the unit normal to u1 toward u2 in the plane of
// the legs) is at distance R from A, M and B; A - C and B - C are normal to the
// tangents there; |A - V| = |B - V| = R tan(δ/2).
TEST(QOR_SPLINE_XYZ_DE_T, PointsDArcSurLeCercle) {
  const double pi = std::acos(-1.0);
  const double R = 3.5;
  for (double deg : {10.0, 30.0, 60.0, 90.0, 120.0}) {
    SCOPED_TRACE(deg);
    const double d = deg * pi / 180;
    // Incoming leg along e1, outgoing at δ from it in the plane of e1, e2.
    const double e1[3] = {2 / 3.0, 1 / 3.0, 2 / 3.0};
    // A unit vector normal to e1, so that u2 = cos δ e1 + sin δ n0.
    const double n0[3] = {1 / std::sqrt(5.0), -2 / std::sqrt(5.0), 0};
    const double V[3] = {20, -4, 7};
    double u2[3], P1[3], P6[3];
    for (int r = 0; r < 3; ++r) {
      u2[r] = std::cos(d) * e1[r] + std::sin(d) * n0[r];
      P1[r] = V[r] - 15 * e1[r];
      P6[r] = V[r] + 12 * u2[r];
    }
    Trace tr(6);
    tr.point(1, P1[0], P1[1], P1[2]);
    tr.point(2, V[0], V[1], V[2], PT_SOMMET, R);
    for (int k = 3; k <= 5; ++k) tr.point(k, 0, 0, 0, PT_ARC);
    tr.point(6, P6[0], P6[1], P6[2]);
    ASSERT_EQ(tr.construire(), SPL_OK);
    double C[3];
    for (int r = 0; r < 3; ++r) C[r] = tr.P(r + 1, 3) + R * n0[r];
    auto dist = [&](int k) {
      double s = 0;
      for (int r = 0; r < 3; ++r) s += std::pow(tr.P(r + 1, k) - C[r], 2);
      return std::sqrt(s);
    };
    for (int k = 3; k <= 5; ++k) EXPECT_NEAR(dist(k), R, 1e-12) << k;
    double lA = 0, lB = 0, nA = 0, nB = 0;
    for (int r = 0; r < 3; ++r) {
      lA += std::pow(tr.P(r + 1, 3) - V[r], 2);
      lB += std::pow(tr.P(r + 1, 5) - V[r], 2);
      nA += (tr.P(r + 1, 3) - C[r]) * tr.D(r + 1, 3);
      nB += (tr.P(r + 1, 5) - C[r]) * tr.D(r + 1, 5);
    }
    EXPECT_NEAR(std::sqrt(lA), R * std::tan(d / 2), 1e-12);
    EXPECT_NEAR(std::sqrt(lB), R * std::tan(d / 2), 1e-12);
    EXPECT_NEAR(nA, 0, 1e-12);
    EXPECT_NEAR(nB, 0, 1e-12);
  }
}

// Between the arc's knots the trace is the circle of the radius given: the
// vertex (10, 0, 0) of radius 2, legs at δ, centre C = (10 - R tan(δ/2), R, 0).
// The chord-length parameter makes every tangent a unit vector, the middle's
// too. A cubic with unit tangents at both ends of the chord of an arc of
// angle α passes at its middle R (1 - cos(α/2) - sin²(α/2)/2) ≈ R α⁴/128
// inside the circle, its largest departure; each half arc (α = δ/2) must
// keep within 1.5 times that. Its direction turns monotonically, so the
// angles between the tangents of its fine pieces add up to δ: the deviation
// that the friction counts does not grow as the pieces get shorter.
TEST(QOR_SPLINE_XYZ_DE_T, ArcSuitLeCercleEntreSesPoints) {
  const double pi = std::acos(-1.0), R = 2.0;
  for (double d : {2 * std::atan(0.08), pi / 6, pi / 2}) {
    SCOPED_TRACE(d);
    Trace tr = Coude(10 + 10 * std::cos(d), 10 * std::sin(d), R);
    ASSERT_EQ(tr.construire(), SPL_OK);
    const double C[3] = {10 - R * std::tan(d / 2), R, 0};
    const double a = d / 2;
    const double ecart = R * (1 - std::cos(a / 2) - 0.5 * std::pow(std::sin(a / 2), 2));
    double tourne = 0, depart = 0, precedent[3] = {1, 0, 0};
    for (const auto& s : SPL_SEGMENTS_TRACE(tr.xyz, tr.t, tr.types, tr.xyzp)) {
      if (s.DEBUT < 3 || s.FIN > 5) continue;  // the legs
      for (int q = 0; q <= 400; ++q) {
        const double u = s.DT * q / 400;
        double r2 = 0, T[3], n = 0;
        for (int r = 0; r < 3; ++r) {
          const CubiqueSegment& c = s.XYZ[size_t(r)];
          r2 += std::pow(c.VALEUR(u) - C[r], 2);
          T[r] = (3 * c.A * u + 2 * c.B) * u + c.C;
          n += T[r] * T[r];
        }
        depart = std::max(depart, std::fabs(std::sqrt(r2) - R));
        double p = 0;
        for (int r = 0; r < 3; ++r) {
          T[r] /= std::sqrt(n);
          p += T[r] * precedent[r];
          precedent[r] = T[r];
        }
        tourne += std::acos(std::min(1.0, p));
      }
    }
    EXPECT_LE(depart, 1.5 * ecart + 1e-12);
    EXPECT_NEAR(tourne, d, 1e-9);
    // The middle's tangent: the bisector direction, of unit length.
    ExpectTangente(tr, 4, std::cos(a), std::sin(a), 0);
  }
}

// 60° between the legs, R = 2: tangent length R tan 30° = 2/√3 and
// m = (4√3 - 6)/3, so M = V + m (u2 - u1).
TEST(QOR_SPLINE_XYZ_DE_T, ArcASoixanteDegres) {
  const double s3 = std::sqrt(3.0);
  Trace tr = Coude(10 + 5, 5 * s3);
  ASSERT_EQ(tr.construire(), SPL_OK);
  const double L = 2 / s3, m = (4 * s3 - 6) / 3;
  ExpectPoint(tr, 3, 10 - L, 0, 0);
  ExpectPoint(tr, 5, 10 + L / 2, L * s3 / 2, 0);
  ExpectPoint(tr, 4, 10 + m * (0.5 - 1), m * s3 / 2, 0);
}

// Aligned legs: L = m = 0, the three arc points coincide with the vertex,
// and the zero-width segments between them are accepted because their
// tangents are given.
TEST(QOR_SPLINE_XYZ_DE_T, JambesAlignees) {
  Trace tr = Coude(20, 0);
  ASSERT_EQ(tr.construire(), SPL_OK);
  for (int k = 3; k <= 5; ++k) ExpectPoint(tr, k, 10, 0, 0);
  EXPECT_DOUBLE_EQ(tr.t[2], 10);
  EXPECT_DOUBLE_EQ(tr.t[4], 10);
  EXPECT_DOUBLE_EQ(tr.t[5], 20);
  ExpectTangente(tr, 4, 1, 0, 0);
  // Only the segments of positive width remain: 1-3 and 5-6.
  EXPECT_EQ(SPL_SEGMENTS_TRACE(tr.xyz, tr.t, tr.types, tr.xyzp).size(), 2u);
}

TEST(QOR_SPLINE_XYZ_DE_T, TypesDePoints) {
  const double pi = std::acos(-1.0);
  {
    SCOPED_TRACE("gisement: x, y imposes, z libre, type rendu");
    Trace tr(3);
    tr.point(1, 0, 0, 0, PT_GISEMENT, pi / 6);
    tr.point(2, 5, 2, 1);
    tr.point(3, 10, 0, 0);
    ASSERT_EQ(tr.construire(), SPL_OK);
    EXPECT_DOUBLE_EQ(tr.D(1, 1), std::cos(pi / 6));
    EXPECT_DOUBLE_EQ(tr.D(2, 1), std::sin(pi / 6));
    EXPECT_NE(tr.D(3, 1), 0.0);  // from the z spline, z rising to point 2
    EXPECT_EQ(tr.types[0], PT_GISEMENT);
  }
  {
    SCOPED_TRACE("pente nulle: direction de la tangente du plan, unitaire, z nul");
    Trace tr(3), ref(3);
    for (Trace* p : {&tr, &ref}) {
      p->point(1, 0, 0, 0);
      p->point(2, 5, 2, 0);
      p->point(3, 10, 0, 0);
    }
    tr.types[1] = PT_PENTE;
    ASSERT_EQ(tr.construire(), SPL_OK);
    ASSERT_EQ(ref.construire(), SPL_OK);
    EXPECT_EQ(tr.types[1], PT_PENTE);
    const double h = std::hypot(ref.D(1, 2), ref.D(2, 2));
    ExpectTangente(tr, 2, ref.D(1, 2) / h, ref.D(2, 2) / h, 0);
  }
  {
    SCOPED_TRACE("pente: longueur du plan, angle theta");
    Trace tr(3);
    tr.point(1, 0, 0, 0);
    tr.point(2, 5, 0, 0, PT_PENTE);
    tr.point(3, 10, 0, 0);
    tr.theta[1] = 0.1;
    ASSERT_EQ(tr.construire(), SPL_OK);
    // Plan tangent (1, 0) on the straight plan: raised by θ at length 1.
    ExpectTangente(tr, 2, std::cos(0.1), 0, std::sin(0.1));
  }
  {
    SCOPED_TRACE("deux angles");
    Trace tr(2);
    tr.point(1, 0, 0, 0, PT_GISEMENT_PENTE, 0.3);
    tr.theta[0] = -0.2;
    tr.point(2, 4, 1, -1);
    ASSERT_EQ(tr.construire(), SPL_OK);
    ExpectTangente(tr, 1, std::cos(0.3) * std::cos(-0.2), std::sin(0.3) * std::cos(-0.2),
                   std::sin(-0.2));
  }
  {
    SCOPED_TRACE("droite: corde, puis type 5; en dernier: libre");
    Trace tr(3);
    tr.point(1, 0, 0, 0, PT_DROITE);
    tr.point(2, 3, 0, 4);
    tr.point(3, 6, 0, 0, PT_DROITE);
    ASSERT_EQ(tr.construire(), SPL_OK);
    ExpectTangente(tr, 1, 0.6, 0, 0.8);
    EXPECT_EQ(tr.types[0], PT_TANGENTE);
    EXPECT_EQ(tr.types[2], PT_LIBRE);
  }
  {
    SCOPED_TRACE("droite avant un sommet: corde vers le debut de l'arc");
    Trace tr = Coude(10, 10, 2.0, PT_DROITE);
    ASSERT_EQ(tr.construire(), SPL_OK);
    ExpectTangente(tr, 1, 1, 0, 0);
  }
  {
    SCOPED_TRACE("un seul point");
    Trace tr(1);
    tr.point(1, 1, 2, 3, PT_GISEMENT, 0.0);
    EXPECT_EQ(tr.construire(), SPL_TROP_PEU_DE_POINTS);
    EXPECT_DOUBLE_EQ(tr.D(1, 1), 1.0);
  }
}

TEST(QOR_SPLINE_XYZ_DE_T, Refus) {
  struct Cas {
    const char* nom;
    std::vector<std::vector<double>> pts;  // x, y, z, kind, radius
    int statut;
  };
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const std::vector<Cas> cas = {
      {"trois points seulement apres le sommet",
       {{0, 0, 0, 0, 0}, {10, 0, 0, 6, 2}, {0, 0, 0, 7, 0}, {0, 0, 0, 7, 0}, {0, 0, 0, 7, 0}},
       SPL_SINGULIER},
      {"rayon trop grand",
       {{0, 0, 0, 0, 0}, {10, 0, 0, 6, 20}, {0, 0, 0, 7, 0}, {0, 0, 0, 7, 0}, {0, 0, 0, 7, 0},
        {10, 10, 0, 0, 0}},
       SPL_SINGULIER},
      {"rayon nul",
       {{0, 0, 0, 0, 0}, {10, 0, 0, 6, 0}, {0, 0, 0, 7, 0}, {0, 0, 0, 7, 0}, {0, 0, 0, 7, 0},
        {10, 10, 0, 0, 0}},
       SPL_SINGULIER},
      {"jambes rebroussant",
       {{0, 0, 0, 0, 0}, {10, 0, 0, 6, 1}, {0, 0, 0, 7, 0}, {0, 0, 0, 7, 0}, {0, 0, 0, 7, 0},
        {5, 0, 0, 0, 0}},
       SPL_SINGULIER},
      {"sommet en premier",
       {{0, 0, 0, 6, 1}, {0, 0, 0, 7, 0}, {0, 0, 0, 7, 0}, {0, 0, 0, 7, 0}, {10, 10, 0, 0, 0}},
       SPL_SOMMET_MAL_PLACE},
      {"sommet parmi les points d'arc d'un autre",
       {{0, 0, 0, 0, 0}, {10, 0, 0, 6, 1}, {0, 0, 0, 7, 0}, {20, 5, 0, 6, 1}, {0, 0, 0, 7, 0},
        {10, 10, 0, 0, 0}, {0, 0, 0, 7, 0}, {0, 0, 0, 7, 0}, {30, 30, 0, 0, 0}},
       SPL_SOMMET_MAL_PLACE},
      {"coordonnee non finie", {{0, 0, 0, 0, 0}, {1, nan, 0, 0, 0}}, SPL_NON_FINI},
      {"rayon non fini",
       {{0, 0, 0, 0, 0}, {10, 0, 0, 6, nan}, {0, 0, 0, 7, 0}, {0, 0, 0, 7, 0}, {0, 0, 0, 7, 0},
        {10, 10, 0, 0, 0}},
       SPL_NON_FINI},
      {"points confondus", {{0, 0, 0, 0, 0}, {1, 1, 1, 0, 0}, {1, 1, 1, 0, 0}}, SPL_SEGMENT_COURT},
      // A given tangent, then a free point at the same place: the zero-width
      // segment would be divided by in the next equation (NaN tangents).
      {"tangente donnee puis point confondu libre",
       {{0, 0, 0, 3, 0}, {0, 0, 0, 0, 0}, {5, 1, 0, 0, 0}},
       SPL_SEGMENT_COURT},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.nom);
    Trace tr(int(c.pts.size()));
    for (size_t k = 0; k < c.pts.size(); ++k) {
      const auto& p = c.pts[k];
      tr.point(int(k) + 1, p[0], p[1], p[2], int(p[3]), p[4]);
    }
    EXPECT_EQ(tr.construire(), c.statut);
  }
}

// Two arcs in a row: the second vertex is the fourth point after the first,
// the leg between them runs from the first arc's end to the second's start.
TEST(QOR_SPLINE_XYZ_DE_T, DeuxArcsSuccessifs) {
  Trace tr(10);
  tr.point(1, 0, 0, 0);
  tr.point(2, 10, 0, 0, PT_SOMMET, 2.0);
  for (int k = 3; k <= 5; ++k) tr.point(k, 0, 0, 0, PT_ARC);
  tr.point(6, 10, 10, 0, PT_SOMMET, 2.0);
  for (int k = 7; k <= 9; ++k) tr.point(k, 0, 0, 0, PT_ARC);
  tr.point(10, 20, 10, 0);
  ASSERT_EQ(tr.construire(), SPL_OK);
  ExpectPoint(tr, 5, 10, 2, 0);
  ExpectPoint(tr, 7, 10, 8, 0);
  ExpectPoint(tr, 9, 12, 10, 0);
  ExpectTangente(tr, 10, 1, 0, 0);
  EXPECT_EQ(tr.t[5], 0.0);
  EXPECT_NEAR(tr.t[6] - tr.t[4], 6.0, TOL);
  // Knots 1, 3, 4, 5, 7, 8, 9, 10: seven segments.
  EXPECT_EQ(SPL_SEGMENTS_TRACE(tr.xyz, tr.t, tr.types, tr.xyzp).size(), 7u);
}

// The packed 3-D form writes t, kinds, coordinates and tangents back.
TEST(QOR_CALCUL_SPLINECUBIQUE_FCT_ABSCURVILIGNE_3D, TablePaquetee) {
  // Records of 10: kind, t, x, y, z, φ/R, θ, x', y', z'.
  std::vector<double> table(20, 0.0);
  table[0] = 0;
  table[12] = 3;
  table[13] = 4;
  int ier = -1;
  QOR_CALCUL_SPLINECUBIQUE_FCT_ABSCURVILIGNE_3D(2, 10, 1, 2, 3, 4, 5, 6, 7, 8, 9, table, 0, ier);
  EXPECT_EQ(ier, SPL_OK);
  EXPECT_DOUBLE_EQ(table[11], 5);
  EXPECT_NEAR(table[7], 0.6, TOL);
  EXPECT_NEAR(table[18], 0.8, TOL);
  QOR_CALCUL_SPLINECUBIQUE_FCT_ABSCURVILIGNE_3D(2, 10, 1, 2, 3, 4, 5, 6, 7, 8, 10, table, 0, ier);
  EXPECT_EQ(ier, SPL_TABLE_COURTE);
  table[10] = 5e9;  // the second record's kind
  QOR_CALCUL_SPLINECUBIQUE_FCT_ABSCURVILIGNE_3D(2, 10, 1, 2, 3, 4, 5, 6, 7, 8, 9, table, 0, ier);
  EXPECT_EQ(ier, SPL_NON_FINI);
}

// A slope given in the vertical plane X, Z (a grid's or a space frame's
// cable along its beam) gives the trace the same slope gives in a plane
// frame, where it is a bearing in X, Y: unit tangents (cos θ, sin θ) at
// the same parameters, so the same cubics. Points of a parabola of sag 0.4
// on 20 m every 2.5 m, with the slopes of the parabola.
TEST(QOR_SPLINE_XYZ_DE_T, SlopeInAVerticalPlaneIsThePlaneFramesSlope) {
  constexpr int n = 9;
  Trace vertical(n), plan(n);
  for (int k = 1; k <= n; ++k) {
    const double x = 2.5 * (k - 1), z = -1.6 * x * (20 - x) / 400, a = std::atan(-1.6 * (20 - 2 * x) / 400);
    vertical.point(k, x, 0, z, PT_PENTE);
    vertical.theta[size_t(k - 1)] = a;
    plan.point(k, x, z, 0, PT_GISEMENT, a);
  }
  ASSERT_EQ(vertical.construire(), SPL_OK);
  ASSERT_EQ(plan.construire(), SPL_OK);
  for (int k = 1; k <= n; ++k) {
    SCOPED_TRACE(k);
    EXPECT_NEAR(vertical.t[size_t(k - 1)], plan.t[size_t(k - 1)], 1e-13);
    EXPECT_NEAR(std::hypot(vertical.D(1, k), vertical.D(3, k)), 1.0, 1e-13);
    ExpectTangente(vertical, k, plan.D(1, k), 0, plan.D(2, k), 1e-13);
  }
}
