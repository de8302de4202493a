// PREC_INTERSECT_CABLE_PLAN_MOD: closed-form cubic roots and the walk of a
// trace's segments against a plane.
#include "Prec/PREC_INTERSECT_CABLE_PLAN_MOD.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include "Base/QOR_TYPE_PB.hpp"
#include "Composant/QOR_SPLINE_MOD.hpp"
#include "Noyau_double/QRN_NOYAU_COMPATIBILITE.hpp"

namespace PREC_INTERSECT_CABLE_PLAN_MOD {

namespace {

// Thresholds of the cubic solver: a coefficient below INT_NUL is zero, a
// root is kept when its residual is below INT_RESIDU.
constexpr double INT_NUL = 1e-5;
constexpr double INT_RESIDU = 1e-4;
// Roots are taken on a segment of width DT within DT · 1e-5 of its ends (a
// single-precision constant).
const double INT_MARGE = double(1e-5f);

double INT_HORNER(double A, double B, double C, double D, double x) {
  return ((A * x + B) * x + C) * x + D;
}

// A few Newton steps from x on the cubic; x itself when the derivative
// vanishes or the steps do not settle on a smaller residual.
double INT_NEWTON(double A, double B, double C, double D, double x) {
  double f = INT_HORNER(A, B, C, D, x);
  for (int k = 0; k < 8 && f != 0.0; ++k) {
    const double fp = (3.0 * A * x + 2.0 * B) * x + C;
    if (fp == 0.0) break;
    const double y = x - f / fp;
    const double fy = INT_HORNER(A, B, C, D, y);
    if (!(std::fabs(fy) < std::fabs(f))) break;
    x = y;
    f = fy;
  }
  return x;
}

// Cubic with |A| >= INT_NUL by Cardano's trigonometric and hyperbolic forms:
// x = y - v with v = B/(3A) gives y³ + 3p y + 2q = 0, p = (C - B v)/(3A),
// q = (v (2 B v/3 - C) + D)/(2A); r = √|p| with the sign of q, E = q/r³.
int INT_CUBIQUE(double A, double B, double C, double D, std::array<double, 3>& X) {
  const double v = B / (3.0 * A);
  const double p = (C - B * v) / (3.0 * A);
  const double q = (v * (2.0 * B * v / 3.0 - C) + D) / (2.0 * A);
  const double r = std::copysign(std::sqrt(std::fabs(p)), q >= 0.0 ? 1.0 : -1.0);
  if (std::fabs(p) < INT_NUL) {
    X[0] = -std::copysign(std::cbrt(std::fabs(2.0 * q)), q >= 0.0 ? 1.0 : -1.0) - v;
    return 1;
  }
  const double E = q / (r * r * r);
  if (p > 0.0) {
    const double phi = std::log(E + std::sqrt(E * E + 1.0)) / 3.0;  // asinh(E)/3
    X[0] = -2.0 * r * std::sinh(phi) - v;
    return 1;
  }
  if (p * p * p + q * q > 0.0) {
    const double phi = std::log(E + std::sqrt(E * E - 1.0)) / 3.0;  // acosh(E)/3
    X[0] = -2.0 * r * std::cosh(phi) - v;
    return 1;
  }
  const double phi = std::acos(std::clamp(E, -1.0, 1.0)) / 3.0;
  const double s3 = std::sqrt(3.0);
  X[0] = -2.0 * r * std::cos(phi) - v;
  X[1] = r * (std::cos(phi) - s3 * std::sin(phi)) - v;
  X[2] = r * (std::cos(phi) + s3 * std::sin(phi)) - v;
  if (X[0] > X[1]) std::swap(X[0], X[1]);
  if (X[1] > X[2]) std::swap(X[1], X[2]);
  if (X[0] > X[1]) std::swap(X[0], X[1]);
  return 3;
}

// The local frame's matrix, N x N column-major (columns: the local axes in
// global components); left zero when only global coordinates are wanted, or
// when the frame cannot be built (the local offsets then come out zero).
std::array<double, 9> INT_REPERE(int type_pb, int N, int option_axes,
                                 std::span<const double> TAB_CD, int code, double beta) {
  std::array<double, 9> R{};
  if (option_axes == INT_AXES_LOCAUX)
    QRN_NOYAU_COMPATIBILITE::QOR_ROT_MAT_ELEMENT(type_pb, TAB_CD.first(size_t(N)), code, beta,
                                           TAB2<double>(R.data(), N, N));
  return R;
}

void INT_VIDER(TAB2<double> T) {
  for (int j = 1; j <= T.n2; ++j)
    for (int i = 1; i <= T.n1; ++i) T(i, j) = 0.0;
}

// Records passing point f (1-based) at parameter s of segment SG.
void INT_ENREGISTRER(int N, int option_axes, const QOR_SPLINE_MOD::SegmentTrace& SG, double s,
                     int f, std::span<const double> XYZ_PT_BAR, const std::array<double, 9>& R,
                     TAB2<double> XYZ_PT_CAB, TAB2<double> XYZ_VECT_CAB) {
  const int lignes = std::min(XYZ_PT_CAB.n1, N);
  for (int c = 1; c <= lignes; ++c) XYZ_PT_CAB(c, f) = SG.XYZ[size_t(c - 1)].VALEUR(s);
  for (int c = 1; c <= std::min(XYZ_PT_CAB.n1, XYZ_VECT_CAB.n1); ++c)
    XYZ_VECT_CAB(c, f) = XYZ_PT_CAB(c, f);
  if (option_axes != INT_AXES_LOCAUX) return;
  std::array<double, 3> V{};
  for (int i = 0; i < N; ++i) V[size_t(i)] = XYZ_PT_CAB(i + 1, f) - XYZ_PT_BAR[size_t(i)];
  for (int j = 1; j <= std::min(N, XYZ_VECT_CAB.n1); ++j) {
    double loc = 0.0;
    for (int i = 1; i <= N; ++i) loc += V[size_t(i - 1)] * R[size_t((i - 1) + (j - 1) * N)];
    XYZ_VECT_CAB(j, f) = loc;
  }
}

}  // namespace

// The closed form works on the equation left by the scale tests and by the
// thresholds of its branches (a near-linear cubic is solved as a line), so
// its roots are those of a neighbouring equation: on a cable segment tens of
// metres long a neglected A x³ of 1e-6 moves the plane's crossing by
// millimetres, enough to fail the residual test and lose the crossing.
// Each root is therefore polished by Newton's method on the cubic as given
// before the residual test.
void RESOLUTION_EQUATION_3EMEDEGRE(double A, double B, double C, double D,
                                   std::array<double, 3>& X, int& NB) {
  const double A0 = A, B0 = B;
  if (std::fabs(B) > 1e4 * std::fabs(A) || std::fabs(C) > 1e7 * std::fabs(A)) A = 0.0;
  if (std::fabs(C) > 1e4 * std::fabs(B)) B = 0.0;
  std::array<double, 3> R{};
  int n = 0;
  if (std::fabs(A) >= INT_NUL) {
    n = INT_CUBIQUE(A, B, C, D, R);
  } else if (std::fabs(B) >= INT_NUL) {
    const double delta = C * C - 4.0 * B * D;
    if (delta >= INT_NUL) {
      R[0] = (-C - std::sqrt(delta)) / (2.0 * B);
      R[1] = (-C + std::sqrt(delta)) / (2.0 * B);
      n = 2;
    } else if (delta >= -INT_NUL) {
      R[0] = -C / (2.0 * B);
      n = 1;
    }
  } else if (std::fabs(C) >= INT_NUL) {
    R[0] = -D / C;
    n = 1;
  }
  NB = 0;
  for (int i = 0; i < n; ++i) {
    const double x = INT_NEWTON(A0, B0, C, D, R[size_t(i)]);
    if (std::fabs(INT_HORNER(A0, B0, C, D, x)) < INT_RESIDU) X[size_t(NB++)] = x;
  }
}

// Walk of the segments: OFFSET is the parameter of the segment's start from
// the start of the cable; S_LAST and F_LAST the cumulated parameter and the
// residual of the last passing point recorded.
void PREC_INTERSECT_TRACE_PLAN(int type_pb, int N, int option_axes, int capacite,
                               const PREC_TRACE_CABLE_MOD::TRACE_CABLE& TR,
                               std::span<const double> XYZ_PT_BAR, std::span<const double> TAB_CD,
                               int code_orientation, double beta, int& nb_points,
                               TAB2<double> XYZ_PT_CAB, TAB2<double> XYZ_VECT_CAB) {
  nb_points = 0;
  INT_VIDER(XYZ_PT_CAB);
  // Never more points than either table has columns.
  const int cap = std::min({capacite, XYZ_PT_CAB.n2, XYZ_VECT_CAB.n2});
  const auto R = INT_REPERE(type_pb, N, option_axes, TAB_CD, code_orientation, beta);
  const int nc = type_pb == QOR_TYPE_PB::PB_ESPACE ? 3 : 2;  // coordinates the plane's distance sums over
  const auto segs = QOR_SPLINE_MOD::SPL_SEGMENTS_TRACE(TR.XYZ, TR.T, TR.TYPES, TR.XYZ_P);
  double S_LAST = -1.0, F_LAST = 0.0;
  int f = 0;
  for (const auto& SG : segs) {
    const double OFFSET = TR.T[size_t(SG.DEBUT - 1)];
    double a3 = 0, a2 = 0, a1 = 0, a0 = 0;
    for (int c = 0; c < nc; ++c) {
      const auto& k = SG.XYZ[size_t(c)];
      a3 += k.A * TAB_CD[size_t(c)];
      a2 += k.B * TAB_CD[size_t(c)];
      a1 += k.C * TAB_CD[size_t(c)];
      a0 += (k.D - XYZ_PT_BAR[size_t(c)]) * TAB_CD[size_t(c)];
    }
    std::array<double, 3> X{};
    int nr = 0;
    RESOLUTION_EQUATION_3EMEDEGRE(a3, a2, a1, a0, X, nr);
    const double eps = INT_MARGE * SG.DT;
    for (int i = 0; i < nr; ++i) {
      const double s = X[size_t(i)];
      if (s < -eps || s > SG.DT + eps) continue;
      const double F = INT_HORNER(a3, a2, a1, a0, s);
      if (std::fabs(S_LAST - OFFSET - s) > INT_DISTANCE_FUSION) {
        ++nb_points;
        f = nb_points;
      } else if (std::fabs(F) > std::fabs(F_LAST)) {
        continue;  // the same crossing, found with a larger residual
      }
      S_LAST = OFFSET + s;
      F_LAST = F;
      if (f <= cap)
        INT_ENREGISTRER(N, option_axes, SG, s, f, XYZ_PT_BAR, R, XYZ_PT_CAB, XYZ_VECT_CAB);
    }
  }
}

void PREC_INTERSECT_CABLE_PLAN(int type_pb, int N, int option_axes, int capacite,
                               std::int32_t NUM_CABLE, std::span<const double> XYZ_PT_BAR,
                               std::span<const double> TAB_CD, int code_orientation, double beta,
                               int& nb_points, TAB2<double> XYZ_PT_CAB,
                               TAB2<double> XYZ_VECT_CAB, int& ier) {
  nb_points = 0;
  INT_VIDER(XYZ_PT_CAB);
  PREC_TRACE_CABLE_MOD::TRACE_CABLE TR;
  PREC_TRACE_CABLE_MOD::PREC_TRACE_DU_CABLE(NUM_CABLE, TR, ier);
  if (ier != INT_OK) return;
  PREC_INTERSECT_TRACE_PLAN(type_pb, N, option_axes, capacite, TR, XYZ_PT_BAR, TAB_CD,
                            code_orientation, beta, nb_points, XYZ_PT_CAB, XYZ_VECT_CAB);
}

void PREC_PLAN_SECTION_BARRE(int type_pb, int barre, bool relatif, double x, PlanSection& P,
                             VUES::VueV WB, VUES::VueK KB, int& ier) {
  namespace QRN = QRN_NOYAU_COMPATIBILITE;
  ier = PLN_OK;
  P = PlanSection{};
  P.N = type_pb == QOR_TYPE_PB::PB_ESPACE ? 3 : 2;
  std::array<double, 3> origine{};
  int e = 0;
  QRN::QRN_LECT_MATRICE_K_BAR(5, barre, P.L, std::span(P.CD).first(size_t(P.N)),
                              std::span(origine).first(size_t(P.N)), WB, KB, e);
  if (e != 0) {
    ier = PLN_GEOMETRIE;
    return;
  }
  const double s = relatif ? P.L * x : x;
  if (!(s >= 0.0 && s <= P.L)) {  // a NaN abscissa is outside too
    ier = PLN_HORS_BARRE;
    return;
  }
  for (int i = 0; i < P.N; ++i) P.POINT[size_t(i)] = origine[size_t(i)] + s * P.CD[size_t(i)];
  if (P.N == 3) QRN::QRN_DEF_LECT_ROT_BETA(0, barre, P.CODE, P.BETA, WB, KB, e);
}

}  // namespace PREC_INTERSECT_CABLE_PLAN_MOD
