// Cantilever base state (bar clamped at its origin, free at its end): forces by
// statics and displacements against the textbook cantilever formulas
// (Timoshenko and Gere, Mechanics of Materials, table of cantilever
// deflections; shear deflection P x/(G As)), for the plane frame, the grid and
// the space frame, under point loads, distributed loads and imposed
// deformations.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "Noyau_double/QOR_R1_EG_BARRES.hpp"
#include "ZoneElements.hpp"

using namespace QOR_R1_EG_BARRES;

namespace {

constexpr double E = 2.0e8, G = 8.0e7, L = 6.0;
constexpr double S = 0.01, Iy = 3e-4, Iz = 5e-4, J = 2e-4;

// One straight bar 1 -> 2 of length L along global x, constant section, in
// the given problem type; As the reduced shear area (0: no shear deformation).
struct Console : ZoneElements {
  explicit Console(int type_pb, double As = 0.0) : ZoneElements(type_pb, 2, 1, 0) {
    Section s;
    if (type_pb == 310) {
      noeud(1, {0, 0, 0});
      noeud(2, {L, 0, 0});
      s = Section{S, As, As, J, Iy, Iz};
    } else {
      noeud(1, {0, 0});
      noeud(2, {L, 0});
      if (type_pb == 210)
        s = Section{S, As, 0, 0, 0, Iz};
      else
        s = Section{0, 0, As, J, Iy, 0};
    }
    barre(1, 1, 2, E, G, s);
  }
  std::vector<double> effort(int code, std::vector<double> xc, std::vector<double> ch, double x) {
    std::vector<double> F(size_t(ndl), -99.0);
    R1_EG_EFFORT_POINT(F, code, xc, ch, x, KB);
    return F;
  }
  std::vector<double> depla(int code, std::vector<double> xc, std::vector<double> ch, double x) {
    std::vector<double> D(size_t(ndl), -99.0);
    R1_EG_DEPLA_POINT(D, 1, code, xc, ch, x, KB, WB);
    return D;
  }
};

// Slots of the force components (Fx, Fy, Fz, Mx, My, Mz) in each problem
// type's order; -1 when the type has no such component.
std::array<int, 6> Slots(int type_pb) {
  switch (type_pb) {
    case 210: return {0, 1, -1, -1, -1, 2};
    case 220: return {-1, -1, 1, 0, 2, -1};
    default: return {0, 1, 2, 3, 4, 5};
  }
}

// Section forces at x of the end part loaded by the vector P (type order) at
// a > x: the action of the origin part on the end part balances the load and
// its moment about the section, r x P with r = (a - x, 0, 0).
std::vector<double> ForcesParStatique(int type_pb, const std::vector<double>& P, double a,
                                      double x) {
  const auto s = Slots(type_pb);
  double f[6] = {};  // the load in 3D components
  for (int k = 0; k < 6; ++k)
    if (s[size_t(k)] >= 0) f[k] = P[size_t(s[size_t(k)])];
  const double d = a - x;
  const double m[3] = {f[3], f[4] - d * f[2], f[5] + d * f[1]};  // moment about the section
  std::vector<double> F(P.size(), 0.0);
  const double tout[6] = {f[0], f[1], f[2], m[0], m[1], m[2]};
  for (int k = 0; k < 6; ++k)
    if (s[size_t(k)] >= 0) F[size_t(s[size_t(k)])] = -tout[k];
  return F;
}

// Cantilever deflection at x under a uniform load q on [0, c].
double Uniforme0c(double q, double EI, double c, double x) {
  return x <= c ? q * x * x * (6 * c * c - 4 * c * x + x * x) / (24 * EI)
                : q * c * c * c * (4 * x - c) / (24 * EI);
}

void ExpectProche(const std::vector<double>& a, const std::vector<double>& b, double tol) {
  ASSERT_EQ(a.size(), b.size());
  for (size_t i = 0; i < a.size(); ++i) EXPECT_NEAR(a[i], b[i], tol) << "component " << i + 1;
}

}  // namespace

// A concentrated load: before it, minus the load and minus its moment about
// the section (computed here by the cross product); at its own abscissa and
// beyond, nothing. Plane frame, grid (Fz at a lever gives -d Fz about y) and
// space frame.
TEST(QOR_R1_EG_BARRES, ConcentratedLoadForcesByStatics) {
  struct Cas {
    int type_pb;
    std::vector<double> P;
  };
  const Cas cas[] = {{210, {3, -7, 2}}, {220, {4, -5, 1.5}}, {310, {3, -7, 5, 1, -2, 4}}};
  const double a = 4.0;
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.type_pb);
    Console z(c.type_pb);
    for (double x : {-1e-14 * L, 0.0, 1.5, 3.999}) {
      SCOPED_TRACE(x);
      ExpectProche(z.effort(1001, {a}, c.P, x), ForcesParStatique(c.type_pb, c.P, a, x), 1e-12);
      std::vector<double> F(c.P.size());
      R1_EG_EFFORT_POINT_CHG_CON(F, a, c.P, x, z.KB);
      ExpectProche(F, ForcesParStatique(c.type_pb, c.P, a, x), 1e-12);
    }
    for (double x : {a, 5.0, L}) ExpectProche(z.effort(1001, {a}, c.P, x), std::vector<double>(c.P.size()), 0.0);
    // Imposed deformations load nothing: the base state is statically determinate.
    ExpectProche(z.effort(1003, {a}, c.P, 1.0), std::vector<double>(c.P.size()), 0.0);
  }
}

// Point load P along y at a on a plane-frame cantilever with shear area As:
// v(x) = P x^2 (3a - x)/(6EI) + P x/(G As) before the load, P a^2 (3x - a)/(6EI)
// + P a/(G As) beyond; rotation P x (2a - x)/(2EI), then P a^2/(2EI). A moment
// M0 at a: v = M0 x^2/(2EI), then M0 a (2x - a)/(2EI); rotation M0 min(x, a)/EI.
// An axial force: u = N min(x, a)/(ES).
TEST(QOR_R1_EG_BARRES, PlaneFrameCantileverDeflections) {
  const double As = 0.004, a = 4.0, P = 5.0, M0 = 3.0, N = 7.0, EI = E * Iz;
  Console z(210, As);
  for (double x : {0.0, 1.0, 2.5, a, 5.0, L}) {
    SCOPED_TRACE(x);
    const double m = std::min(x, a);
    const double vP = x <= a ? P * x * x * (3 * a - x) / (6 * EI) : P * a * a * (3 * x - a) / (6 * EI);
    const double rP = x <= a ? P * x * (2 * a - x) / (2 * EI) : P * a * a / (2 * EI);
    const double vM = x <= a ? M0 * x * x / (2 * EI) : M0 * a * (2 * x - a) / (2 * EI);
    const auto D = z.depla(1001, {a}, {N, P, M0}, x);
    EXPECT_NEAR(D[0], N * m / (E * S), 1e-15);
    EXPECT_NEAR(D[1], vP + P * m / (G * As) + vM, 1e-12);
    EXPECT_NEAR(D[2], rP + M0 * m / EI, 1e-12);
  }
  // A load at the origin, or a point at the origin, moves nothing.
  ExpectProche(z.depla(1001, {0.0}, {N, P, M0}, L), {0, 0, 0}, 0.0);
}

// Grid and space frame: a force along z bends about y with the rotation about
// y equal to -dw/dx; a torque twists by T min(x, a)/(GJ).
TEST(QOR_R1_EG_BARRES, GridAndSpaceFrameDeflections) {
  const double a = 5.0, P = 4.0, T = 2.0, EIy = E * Iy;
  auto w = [&](double x) { return x <= a ? P * x * x * (3 * a - x) / (6 * EIy) : P * a * a * (3 * x - a) / (6 * EIy); };
  auto dw = [&](double x) { return x <= a ? P * x * (2 * a - x) / (2 * EIy) : P * a * a / (2 * EIy); };
  Console g(220);
  Console s(310);
  for (double x : {1.0, 3.0, L}) {
    SCOPED_TRACE(x);
    const double tx = T * std::min(x, a) / (G * J);
    ExpectProche(g.depla(1001, {a}, {T, P, 0}, x), {tx, w(x), -dw(x)}, 1e-12);
    ExpectProche(s.depla(1001, {a}, {0, 0, P, T, 0, 0}, x), {0, 0, w(x), tx, -dw(x), 0}, 1e-12);
    // Along y the space frame bends about z with Iz, the rotation +dv/dx.
    const double EIz = E * Iz;
    const double v = x <= a ? P * x * x * (3 * a - x) / (6 * EIz) : P * a * a * (3 * x - a) / (6 * EIz);
    const double dv = x <= a ? P * x * (2 * a - x) / (2 * EIz) : P * a * a / (2 * EIz);
    ExpectProche(s.depla(1001, {a}, {0, P, 0, 0, 0, 0}, x), {0, v, 0, 0, 0, dv}, 1e-12);
  }
}

// Distributed loads on a plane-frame cantilever (Euler-Bernoulli):
//  - uniform q on [x1, x2]: before x1 the forces are minus the resultant and
//    minus its moment, beyond x2 nothing; the deflection is that of q on
//    [0, x2] minus q on [0, x1], with q x^2 (6c^2 - 4cx + x^2)/(24EI) for x <= c
//    and q c^3 (4x - c)/(24EI) beyond, for a load on [0, c];
//  - triangular, zero at the clamp and q at the tip: 11 q L^4/(120EI);
//    q at the clamp and zero at the tip: q L^4/(30EI);
//  - an empty stretch (x1 = x2) gives nothing.
TEST(QOR_R1_EG_BARRES, DistributedLoads) {
  const double q = 2.5, EI = E * Iz, x1 = 1.5, x2 = 4.5;
  Console z(210);
  auto w0c = [&](double c, double x) { return Uniforme0c(q, EI, c, x); };
  const std::vector<double> uni{0, q, 0, 0, q, 0};
  for (double x : {0.7, x1, 3.0, x2, L}) {
    SCOPED_TRACE(x);
    EXPECT_NEAR(z.depla(1002, {x1, x2}, uni, x)[1], w0c(x2, x) - w0c(x1, x), 1e-12);
  }
  const double R = q * (x2 - x1), xc = 0.5 * (x1 + x2);
  for (double x : {0.0, 1.0}) ExpectProche(z.effort(1002, {x1, x2}, uni, x), {0, -R, -R * (xc - x)}, 1e-12);
  const double x = 3.5, r = q * (x2 - x);  // part of the load beyond x
  ExpectProche(z.effort(1002, {x1, x2}, uni, x), {0, -r, -r * (x2 - x) / 2}, 1e-12);
  ExpectProche(z.effort(1002, {x1, x2}, uni, x2), {0, 0, 0}, 0.0);

  const double L4 = std::pow(L, 4);
  EXPECT_NEAR(z.depla(1002, {0, L}, {0, 0, 0, 0, q, 0}, L)[1], 11 * q * L4 / (120 * EI), 1e-12);
  EXPECT_NEAR(z.depla(1002, {0, L}, {0, q, 0, 0, 0, 0}, L)[1], q * L4 / (30 * EI), 1e-12);
  EXPECT_NEAR(z.depla(1002, {0, L}, {0, q, 0, 0, q, 0}, L)[1], q * L4 / (8 * EI), 1e-12);

  ExpectProche(z.effort(1002, {2.0, 2.0}, uni, 1.0), {0, 0, 0}, 0.0);
  ExpectProche(z.depla(1002, {2.0, 2.0}, uni, L), {0, 0, 0}, 0.0);
}

// One load's displacements asked at several abscissae of one object, in
// either order (its polynomials built on the first abscissa that needs them,
// before the load, on it or beyond): each value is bit for bit the one of a
// fresh object, and the uniform load's follow the cantilever formula. Loads
// starting at the origin, of no length, concentrated, and an imposed
// deformation (no polynomials) alike.
TEST(QOR_R1_EG_BARRES, OneLoadAtSeveralAbscissae) {
  const double q = 2.5, EI = E * Iz, x1 = 1.5, x2 = 4.5;
  Console z(210);
  auto w0c = [&](double c, double x) { return Uniforme0c(q, EI, c, x); };
  struct Cas {
    const char* id;
    int code;
    std::vector<double> xc, ch;
  } const cas[] = {
      {"uniform", 1002, {x1, x2}, {0, q, 0, 0, q, 0}},
      {"trapezoid", 1002, {x1, x2}, {0.3, q, -1.0, 0.1, 2 * q, 0.5}},
      {"from the origin", 1002, {0.0, x2}, {0.3, q, -1.0, 0.1, 2 * q, 0.5}},
      {"no length", 1002, {2.0, 2.0}, {0, q, 0, 0, q, 0}},
      {"concentrated", 1001, {x1}, {0.3, q, -1.0}},
      {"curvature", 1004, {x1, x2}, {0, 0, 1e-3, 0, 0, 2e-3}},
      {"rotation jump", 1003, {x1}, {1e-4, 0, 2e-3}},
  };
  const std::vector<double> xs = {0.0, 0.7, x1, 3.0, x2, L};
  for (const auto& k : cas) {
    SCOPED_TRACE(k.id);
    for (bool inverse : {false, true}) {
      R1_DeplaAction action(1, k.code, k.xc, k.ch, 3, z.KB, z.WB);
      for (std::size_t n = 0; n < xs.size(); ++n) {
        const double x = inverse ? xs[xs.size() - 1 - n] : xs[n];
        SCOPED_TRACE(x);
        std::vector<double> D(3, -99.0);
        action(D, x);
        EXPECT_EQ(D, z.depla(k.code, k.xc, k.ch, x));
        if (k.id == cas[0].id) {
          EXPECT_NEAR(D[1], w0c(x2, x) - w0c(x1, x), 1e-12);
        }
      }
    }
  }
}

// Imposed deformations, pure kinematics: a rotation jump theta at a turns the
// part beyond it (v = (x - a) theta, at x = a already the jump); a uniform
// axial strain eps on [x1, x2] stretches by eps times the strained length
// behind x; a curvature varying from k1 to k2 over the whole bar gives the
// end rotation (k1 + k2) L/2 and the end deflection L^2 (2 k1 + k2)/6. In the
// space frame a curvature about y bends w the other way.
TEST(QOR_R1_EG_BARRES, ImposedDeformations) {
  const double a = 2.0, th = 1e-3, eps = 2e-4, k1 = 3e-4, k2 = -1e-4, x1 = 1.0, x2 = 4.0;
  Console z(210);
  ExpectProche(z.depla(1003, {a}, {0, 0, th}, 1.999), {0, 0, 0}, 0.0);
  ExpectProche(z.depla(1003, {a}, {0, 0, th}, a), {0, 0, th}, 1e-18);
  ExpectProche(z.depla(1003, {a}, {0, 0, th}, 5.0), {0, 3.0 * th, th}, 1e-15);
  ExpectProche(z.depla(1003, {a}, {0.5e-3, 0.2e-3, 0}, 5.0), {0.5e-3, 0.2e-3, 0}, 1e-18);
  for (double x : {0.5, 2.0, 4.0, L})
    EXPECT_NEAR(z.depla(1004, {x1, x2}, {eps, 0, 0, eps, 0, 0}, x)[0],
                eps * (std::clamp(x, x1, x2) - x1), 1e-15);
  ExpectProche(z.depla(1004, {0, L}, {0, 0, k1, 0, 0, k2}, L),
               {0, L * L * (2 * k1 + k2) / 6, (k1 + k2) * L / 2}, 1e-15);
  Console s(310);
  ExpectProche(s.depla(1004, {0, L}, {0, 0, 0, 0, k1, 0, 0, 0, 0, 0, k1, 0}, L),
               {0, 0, -k1 * L * L / 2, 0, k1 * L, 0}, 1e-15);
  ExpectProche(s.depla(1003, {a}, {0, 0, 0, 0, th, 0}, L), {0, 0, -(L - a) * th, 0, th, 0}, 1e-15);
}
