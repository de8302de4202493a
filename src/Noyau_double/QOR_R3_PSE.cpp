// QOR_R3_PSE: beam on elastic foundation, computations on explicit data.
//
// Functions (Hetenyi, Beams on Elastic Foundation, 1946, ch. II; the transfer
// form of Pestel and Leckie, Matrix Methods in Elastomechanics, 1963):
// F1..F4 solve E I w'''' + k w = 0 with F1 = 1, F2' = 1, F3'' = 1, F4''' = 1 at
// 0 (others 0); F2' = F1, F3' = F2, F4' = F3, F1' = -b k F4; F5 = (1 - F1)/(b k),
// F6 = (x - F2)/(b k) continue the chain (F5' = F4, F6' = F5). With
// h = b k x^4 = 4 (lambda x)^4, lambda = (b k / 4)^(1/4), z = lambda x:
//   F1 = cosh z cos z                       F2 = (cos z sinh z + cosh z sin z)/(2 lambda)
//   F3 = sinh z sin z / (2 lambda^2)        F4 = (cosh z sin z - sinh z cos z)/(4 lambda^3)
// and by their series F1 = sum (-h)^n/(4n)!, F2 = x sum (-h)^n/(4n+1)!, ...,
// F6 = x^5 sum (-h)^n/(4n+5)!. The series are used for h <= 1 (no stretch of
// the chain exceeds h = 4), so that F5 and F6 never come from a cancelling
// difference. G1..G4 solve u'' = a kx u: G1 = cosh e, G2 = sinh e / mu,
// G3 = (G1 - 1)/d, G4 = (G2 - x)/d, d = a kx, mu = sqrt(d), e = mu x; series
// for e^2 <= 1.
//
// The chain: stretches of one zone each with lambda l <= 1 and mu l <= 1. Each
// stretch's transfer matrix T = [[A, B], [C, D]] (2 x 2 blocks on (w, theta)
// and (M, T)) gives its stiffness from B^-1: with P = B^-1 A, Q = D B^-1 the
// forces (T_a, M_a, -T_b, -M_b) on (w_a, theta_a, w_b, theta_b) are
//   K = [[-P21, -P22, B^-1_21, B^-1_22], [.., -P12, B^-1_11, B^-1_12],
//        [.., .., -Q21, -Q22], [.., .., .., -Q12]]  (symmetric),
// and its particular end state c under the load gives the fixed-end forces
// (M, T)_a = -B^-1 (c1, c2), (M, T)_b = D (M, T)_a + (c3, c4). The paired
// direction likewise from T_a: stiffness (1/T12) [[-T11, 1], [1, -T22]].
#include "Noyau_double/QOR_R3_PSE.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

#include "Noyau_double/QOR_C0_CARAS.hpp"
#include "Noyau_double/QOR_C4_PSE.hpp"
#include "Noyau_double/QOR_M1_STRUCTURE.hpp"
#include "Noyau_double/QOR_M5_BARRES.hpp"
#include "Noyau_double/QOR_M7_POINTS.hpp"
#include "Noyau_double/QOR_M8_PTS_BARRES.hpp"
#include "Base/QOR_TYPE_PB.hpp"

using enum QOR_TYPE_PB::TypePb;

namespace QOR_R3_PSE {

namespace {

// A stretch never exceeds lambda l = 1 (h = 4) nor mu l = 1.
constexpr double R3_LAMBDA_L_MAX = 1.0;
// More stretches than this means moduli far beyond any structure (lambda L of
// the order of 10^5): the bar is refused rather than computed for minutes.
constexpr int R3_NB_TRONCONS_MAX = 100000;
// The walk starts just before the origin, so that an action at x = 0 lies
// inside the first stretch and enters the fixed-end reactions.
constexpr double R3_X_DEPART = -1e-14;

// Factorials 0! .. 29!.
constexpr std::array<double, 30> R3_FACT = [] {
  std::array<double, 30> f{};
  f[0] = 1.0;
  for (int i = 1; i < 30; ++i) f[size_t(i)] = f[size_t(i - 1)] * i;
  return f;
}();

// sum over n of t^n / (step n + first)!, t a small argument (|t| <= 4).
double R3_SERIE(double t, int step, int first) {
  double s = 0.0, p = 1.0;
  for (int n = 0; step * n + first < 30; ++n) {
    const double terme = p / R3_FACT[size_t(step * n + first)];
    s += terme;
    if (std::abs(terme) <= 1e-18 * std::abs(s)) break;
    p *= t;
  }
  return s;
}

// One stretch of the chain.
struct R3_TRONCON {
  double x0 = 0.0;  // start of the stretch's walk (node abscissa; R3_X_DEPART for the first)
  double x1 = 0.0;  // end of the stretch (node abscissa)
  int zone = 0;     // 0-based zone index
  double KY[4][4] = {};  // stiffness on (w_a, theta_a, w_b, theta_b)
  double FY[4] = {};     // fixed-end forces of the load, same order
  double KX[2][2] = {};  // paired stiffness on (u_a, u_b)
  double FX[2] = {};     // paired fixed-end forces
};

// Zone data of a plane, NZ = 0 read as one zone without foundation.
struct R3_ZONE {
  double xd, xf, k, kx;
};

int R3_NB_ZONES(const PSE_PLAN& P) { return P.NZ > 0 ? std::min(P.NZ, R3_NB_ZONES_MAX) : 1; }

R3_ZONE R3_LIRE_ZONE(const PSE_PLAN& P, int z) {
  if (P.NZ <= 0) return {0.0, P.L, 0.0, 0.0};
  const int nz = R3_NB_ZONES(P);
  const double xd = z == 0 ? 0.0 : std::min(P.X_FIN[size_t(z - 1)], P.L);
  const double xf = z == nz - 1 ? P.L : std::min(P.X_FIN[size_t(z)], P.L);
  return {xd, std::max(xf, xd), P.K[size_t(z)], P.KX[size_t(z)]};
}

// Carries the state s over a stretch of length x with the homogeneous
// transfer matrices of zone moduli (b, k, a, kx).
void R3_TRANSFERER(std::array<double, 6>& s, double b, double k, double a, double kx, double x) {
  MAT4 T;
  LOC_MAT_Y(T, b, k, x);
  MAT2 Ta;
  LOC_MAT_X(Ta, a, kx, x);
  std::array<double, 6> r{};
  for (int i = 1; i <= 4; ++i)
    for (int j = 1; j <= 4; ++j) r[size_t(i - 1)] += T(i, j) * s[size_t(j - 1)];
  r[4] = Ta(1, 1) * s[4] + Ta(1, 2) * s[5];
  r[5] = Ta(2, 1) * s[4] + Ta(2, 2) * s[5];
  s = r;
}

// Contribution of the load over the segment that starts at x0 (where the state
// is known) and aims at x1: the reached end xr (x1, or a break of the load in
// (x0, x1]) and the particular state VCH gained over [x0, xr].
void R3_VCH(double b, double k, double a, double kx, const PSE_CHARGE_PLAN& CH, double x0,
            double x1, double& xr, std::array<double, 6>& vch) {
  vch.fill(0.0);
  xr = x1;
  if (CH.KIND == 1001 || CH.KIND == 1003) {
    const double xa = CH.XC[0];
    if (xa > x1 || xa <= x0) return;
    xr = xa;
    if (CH.KIND == 1001) {  // jumps of N, T, M
      vch[5] = CH.V(1, 1);
      vch[3] = CH.V(2, 1);
      vch[2] = CH.V(3, 1);
    } else {  // jumps of u, w, theta
      vch[4] = CH.V(1, 1);
      vch[0] = CH.V(2, 1);
      vch[1] = CH.V(3, 1);
    }
    return;
  }
  if (CH.KIND != 1002 && CH.KIND != 1004) return;
  const double xa = CH.XC[0], xb = CH.XC[1];
  if (xa >= xb || xa > x1 || x0 >= xb) return;
  if (xa > x0) {  // the load starts further on
    xr = xa;
    return;
  }
  if (x1 > xb) xr = xb;
  const double s = xr - x0;
  double v[3], r[3];
  for (int j = 1; j <= 3; ++j) {
    r[j - 1] = (CH.V(j, 2) - CH.V(j, 1)) / (xb - xa);
    v[j - 1] = CH.V(j, 1) + r[j - 1] * (x0 - xa);
  }
  MAT4 Cy;
  MAT2 Cx;
  if (CH.KIND == 1002) {
    LOC_MAT_CHG_Y(Cy, b, k, s);
    LOC_MAT_CHG_X(Cx, a, kx, s);
  } else {
    LOC_MAT_DEF_Y(Cy, b, k, s);
    LOC_MAT_DEF_X(Cx, a, kx, s);
  }
  const double w[4] = {v[1], r[1], v[2], r[2]};  // transverse then couple
  for (int i = 1; i <= 4; ++i)
    for (int j = 1; j <= 4; ++j) vch[size_t(i - 1)] += Cy(i, j) * w[j - 1];
  vch[4] = Cx(1, 1) * v[0] + Cx(1, 2) * r[0];
  vch[5] = Cx(2, 1) * v[0] + Cx(2, 2) * r[0];
}

// Carries the state s from x to xc (x <= xc) inside zone z, stopping at every
// break of the load.
void R3_AVANCER(const PSE_PLAN& P, int z, const PSE_CHARGE_PLAN* CH, double& x, double xc,
                std::array<double, 6>& s) {
  const R3_ZONE zn = R3_LIRE_ZONE(P, z);
  while (x < xc) {
    double xr = xc;
    std::array<double, 6> vch{};
    if (CH != nullptr && CH->KIND != 0) R3_VCH(P.b, zn.k, P.a, zn.kx, *CH, x, xc, xr, vch);
    R3_TRANSFERER(s, P.b, zn.k, P.a, zn.kx, xr - x);
    for (int i = 0; i < 6; ++i) s[size_t(i)] += vch[size_t(i)];
    x = xr;
  }
}

// Cuts the zones into stretches. IERR 44170 when the plane has no bending
// flexibility or no length, or needs absurdly many stretches.
void R3_DECOUPER(const PSE_PLAN& P, std::vector<R3_TRONCON>& tr, int& IERR) {
  tr.clear();
  IERR = R3_RIGIDITE_IMPOSSIBLE;
  if (!(P.b > 0.0) || !(P.L > 0.0) || !std::isfinite(P.b) || !std::isfinite(P.L)) return;
  const int nz = R3_NB_ZONES(P);
  long total = 0;
  for (int z = 0; z < nz; ++z) {
    const R3_ZONE zn = R3_LIRE_ZONE(P, z);
    const double l = zn.xf - zn.xd;
    if (!(l > 0.0)) continue;
    const double lambda = std::sqrt(std::sqrt(0.25 * std::abs(P.b * zn.k)));
    const double mu = std::sqrt(std::abs(P.a * zn.kx));
    const double m = std::ceil(std::max(lambda, mu) * l / R3_LAMBDA_L_MAX);
    if (!std::isfinite(m) || m > R3_NB_TRONCONS_MAX) return;
    const int nm = std::max(1, int(m));
    total += nm;
    if (total > R3_NB_TRONCONS_MAX) return;
    for (int i = 0; i < nm; ++i) {
      R3_TRONCON t;
      t.zone = z;
      t.x1 = i == nm - 1 ? zn.xf : zn.xd + l * (i + 1) / nm;
      tr.push_back(t);
    }
  }
  if (tr.empty()) return;
  for (size_t s = 0; s < tr.size(); ++s) tr[s].x0 = s == 0 ? R3_X_DEPART : tr[s - 1].x1;
  IERR = R3_OK;
}

// Stiffness of each stretch from its transfer matrices. IERR 44170 when a
// bending block B is singular.
void R3_RIGIDITES_TRONCONS(const PSE_PLAN& P, std::vector<R3_TRONCON>& tr, int& IERR) {
  IERR = R3_OK;
  for (auto& t : tr) {
    const R3_ZONE zn = R3_LIRE_ZONE(P, t.zone);
    const double l = t.x1 - t.x0;
    MAT4 T;
    LOC_MAT_Y(T, P.b, zn.k, l);
    const double det = T(1, 3) * T(2, 4) - T(2, 3) * T(1, 4);
    if (det == 0.0 || !std::isfinite(det)) {
      IERR = R3_RIGIDITE_IMPOSSIBLE;
      return;
    }
    const double Bi[2][2] = {{T(2, 4) / det, -T(1, 4) / det}, {-T(2, 3) / det, T(1, 3) / det}};
    double Pm[2][2], Q[2][2];
    for (int i = 0; i < 2; ++i)
      for (int j = 0; j < 2; ++j) {
        Pm[i][j] = Bi[i][0] * T(1, 1 + j) + Bi[i][1] * T(2, 1 + j);
        Q[i][j] = T(3 + i, 3) * Bi[0][j] + T(3 + i, 4) * Bi[1][j];
      }
    const double up[10] = {-Pm[1][0], -Pm[1][1], -Pm[0][1], Bi[1][0], Bi[0][0],
                           -Q[1][0],  Bi[1][1],  Bi[0][1],  -Q[1][1], -Q[0][1]};
    int p = 0;
    for (int j = 0; j < 4; ++j)
      for (int i = 0; i <= j; ++i) {
        t.KY[i][j] = up[p];
        t.KY[j][i] = up[p];
        ++p;
      }
    MAT2 Ta;
    LOC_MAT_X(Ta, P.a, zn.kx, l);
    const double c = Ta(1, 2) != 0.0 && std::isfinite(Ta(1, 2)) ? 1.0 / Ta(1, 2) : 0.0;
    t.KX[0][0] = -Ta(1, 1) * c;
    t.KX[0][1] = c;
    t.KX[1][0] = c;
    t.KX[1][1] = -Ta(2, 2) * c;
  }
}

// Fixed-end forces of the load on every stretch: the particular end state c,
// walked from a zero state, held at both ends.
void R3_CHARGES_TRONCONS(const PSE_PLAN& P, const PSE_CHARGE_PLAN* CH, std::vector<R3_TRONCON>& tr) {
  for (auto& t : tr) {
    std::fill(&t.FY[0], &t.FY[0] + 4, 0.0);
    t.FX[0] = t.FX[1] = 0.0;
    if (CH == nullptr || CH->KIND == 0) continue;
    std::array<double, 6> c{};
    double x = t.x0;
    R3_AVANCER(P, t.zone, CH, x, t.x1, c);
    const R3_ZONE zn = R3_LIRE_ZONE(P, t.zone);
    const double l = t.x1 - t.x0;
    MAT4 T;
    LOC_MAT_Y(T, P.b, zn.k, l);
    const double det = T(1, 3) * T(2, 4) - T(2, 3) * T(1, 4);
    const double Ma = -(T(2, 4) * c[0] - T(1, 4) * c[1]) / det;
    const double Ta_ = -(-T(2, 3) * c[0] + T(1, 3) * c[1]) / det;
    const double Mb = T(3, 3) * Ma + T(3, 4) * Ta_ + c[2];
    const double Tb = T(4, 3) * Ma + T(4, 4) * Ta_ + c[3];
    t.FY[0] = Ta_;
    t.FY[1] = Ma;
    t.FY[2] = -Tb;
    t.FY[3] = -Mb;
    MAT2 Tx;
    LOC_MAT_X(Tx, P.a, zn.kx, l);
    if (Tx(1, 2) != 0.0 && std::isfinite(Tx(1, 2))) {
      const double Na = -c[4] / Tx(1, 2);
      t.FX[0] = Na;
      t.FX[1] = -(Tx(2, 2) * Na + c[5]);
    }
  }
}

// Symmetric banded system of order n and half bandwidth w, lower band stored
// by rows: A(i, i - k) at a[i (w + 1) + k]. Some unknowns are prescribed: their
// rows and columns are set aside and replaced by the identity, their columns
// kept to move the prescribed values to the right-hand side.
struct R3_BANDE {
  int n = 0, w = 0;
  std::vector<double> a;        // factor L (unit lower) and D on the diagonal slot
  std::vector<double> col;      // saved prescribed columns, (2w + 1) per prescribed unknown
  std::vector<int> impose;      // prescribed unknowns
  double& A(int i, int j) { return a[size_t(i * (w + 1) + (i - j))]; }  // i >= j, i - j <= w
};

void R3_BANDE_INIT(R3_BANDE& S, int n, int w) {
  S.n = n;
  S.w = w;
  S.a.assign(size_t(n * (w + 1)), 0.0);
  S.col.clear();
  S.impose.clear();
}

void R3_BANDE_AJOUTER(R3_BANDE& S, int i, int j, double v) {
  if (i >= j) S.A(i, j) += v;
}

// Sets the prescribed unknowns aside and factorises A = L D L'. IERR 44170 on
// a zero or non-finite pivot.
void R3_BANDE_FACTORISER(R3_BANDE& S, int& IERR) {
  const int n = S.n, w = S.w;
  for (int p : S.impose) {
    for (int d = -w; d <= w; ++d) {
      const int j = p + d;
      double v = 0.0;
      if (j >= 0 && j < n) v = j >= p ? S.A(j, p) : S.A(p, j);
      S.col.push_back(v);
    }
  }
  for (int p : S.impose) {
    for (int d = -w; d <= w; ++d) {
      const int j = p + d;
      if (j < 0 || j >= n) continue;
      if (j >= p)
        S.A(j, p) = 0.0;
      else
        S.A(p, j) = 0.0;
    }
    S.A(p, p) = 1.0;
  }
  IERR = R3_OK;
  for (int i = 0; i < n; ++i) {
    for (int j = std::max(0, i - w); j < i; ++j) {
      double s = S.A(i, j);
      for (int k = std::max(0, i - w); k < j; ++k)
        if (j - k <= w) s -= S.A(i, k) * S.A(k, k) * S.A(j, k);
      S.A(i, j) = s / S.A(j, j);
    }
    double d = S.A(i, i);
    for (int k = std::max(0, i - w); k < i; ++k) d -= S.A(i, k) * S.A(i, k) * S.A(k, k);
    if (d == 0.0 || !std::isfinite(d)) {
      IERR = R3_RIGIDITE_IMPOSSIBLE;
      return;
    }
    S.A(i, i) = d;
  }
}

// Solves with the prescribed values val (one per prescribed unknown, in the
// order of S.impose); b holds the right-hand side and receives the solution.
void R3_BANDE_RESOUDRE(R3_BANDE& S, std::span<const double> val, std::vector<double>& b) {
  const int n = S.n, w = S.w;
  for (size_t q = 0; q < S.impose.size(); ++q) {
    const int p = S.impose[q];
    for (int d = -w; d <= w; ++d) {
      const int j = p + d;
      if (j >= 0 && j < n) b[size_t(j)] -= S.col[q * size_t(2 * w + 1) + size_t(d + w)] * val[q];
    }
  }
  for (size_t q = 0; q < S.impose.size(); ++q) b[size_t(S.impose[q])] = val[q];
  for (int i = 0; i < n; ++i)
    for (int k = std::max(0, i - w); k < i; ++k) b[size_t(i)] -= S.A(i, k) * b[size_t(k)];
  for (int i = 0; i < n; ++i) b[size_t(i)] /= S.A(i, i);
  for (int i = n - 1; i >= 0; --i)
    for (int k = std::max(0, i - w); k < i; ++k) b[size_t(k)] -= S.A(i, k) * b[size_t(i)];
}

// The chain of one plane: stretches, and the factorised bending and paired
// systems of its nodes 0..n (bending unknowns 2j, 2j+1 = w_j, theta_j).
struct R3_CHAINE {
  std::vector<R3_TRONCON> tr;
  R3_BANDE flexion, axial;
  bool axial_rigide = false;  // a = 0: no paired stiffness, u carried from the origin
};

void R3_CONSTRUIRE_CHAINE(const PSE_PLAN& P, R3_CHAINE& C, int& IERR) {
  R3_DECOUPER(P, C.tr, IERR);
  if (IERR != R3_OK) return;
  R3_RIGIDITES_TRONCONS(P, C.tr, IERR);
  if (IERR != R3_OK) return;
  const int n = int(C.tr.size());
  R3_BANDE_INIT(C.flexion, 2 * (n + 1), 3);
  R3_BANDE_INIT(C.axial, n + 1, 1);
  for (int s = 0; s < n; ++s) {
    const auto& t = C.tr[size_t(s)];
    for (int i = 0; i < 4; ++i)
      for (int j = 0; j < 4; ++j) R3_BANDE_AJOUTER(C.flexion, 2 * s + i, 2 * s + j, t.KY[i][j]);
    for (int i = 0; i < 2; ++i)
      for (int j = 0; j < 2; ++j) R3_BANDE_AJOUTER(C.axial, s + i, s + j, t.KX[i][j]);
  }
  C.flexion.impose = {0};
  if (!P.ART_O) C.flexion.impose.push_back(1);
  C.flexion.impose.push_back(2 * n);
  if (!P.ART_E) C.flexion.impose.push_back(2 * n + 1);
  R3_BANDE_FACTORISER(C.flexion, IERR);
  if (IERR != R3_OK) return;
  C.axial_rigide = !(P.a != 0.0) || C.tr[0].KX[0][1] == 0.0;
  if (!C.axial_rigide) {
    C.axial.impose = {0, n};
    R3_BANDE_FACTORISER(C.axial, IERR);
  }
}

// States at the chain's nodes (6 per node) for the end displacements D and the
// fixed-end forces already stored in the stretches.
void R3_ETATS_NOEUDS(const PSE_PLAN& P, R3_CHAINE& C, const MATR<3, 2>& D,
                     const PSE_CHARGE_PLAN* CH, std::vector<std::array<double, 6>>& etat) {
  const int n = int(C.tr.size());
  etat.assign(size_t(n + 1), std::array<double, 6>{});
  // Bending.
  std::vector<double> b(size_t(2 * (n + 1)), 0.0);
  for (int s = 0; s < n; ++s)
    for (int i = 0; i < 4; ++i) b[size_t(2 * s + i)] -= C.tr[size_t(s)].FY[i];
  double val[4];
  int nv = 0;
  val[nv++] = D(2, 1);
  if (!P.ART_O) val[nv++] = D(3, 1);
  val[nv++] = D(2, 2);
  if (!P.ART_E) val[nv++] = D(3, 2);
  R3_BANDE_RESOUDRE(C.flexion, std::span<const double>(val, size_t(nv)), b);
  for (int j = 0; j <= n; ++j) {
    const int s = j < n ? j : n - 1;  // stretch whose end forces give the node's
    const auto& t = C.tr[size_t(s)];
    double f[4];
    for (int i = 0; i < 4; ++i) {
      f[i] = t.FY[i];
      for (int k = 0; k < 4; ++k) f[i] += t.KY[i][k] * b[size_t(2 * s + k)];
    }
    auto& e = etat[size_t(j)];
    e[0] = b[size_t(2 * j)];
    e[1] = b[size_t(2 * j + 1)];
    if (j < n) {
      e[3] = f[0];
      e[2] = f[1];
    } else {
      e[3] = -f[2];
      e[2] = -f[3];
    }
  }
  if (P.ART_O) etat[0][2] = 0.0;
  if (P.ART_E) etat[size_t(n)][2] = 0.0;
  // Paired direction.
  if (C.axial_rigide) {
    std::array<double, 6> s{};
    s[4] = D(1, 1);
    etat[0][4] = s[4];
    for (int j = 0; j < n; ++j) {
      double x = C.tr[size_t(j)].x0;
      R3_AVANCER(P, C.tr[size_t(j)].zone, CH, x, C.tr[size_t(j)].x1, s);
      etat[size_t(j + 1)][4] = s[4];
      etat[size_t(j + 1)][5] = s[5];
    }
    return;
  }
  std::vector<double> u(size_t(n + 1), 0.0);
  for (int s = 0; s < n; ++s)
    for (int i = 0; i < 2; ++i) u[size_t(s + i)] -= C.tr[size_t(s)].FX[i];
  const double vu[2] = {D(1, 1), D(1, 2)};
  R3_BANDE_RESOUDRE(C.axial, vu, u);
  for (int j = 0; j <= n; ++j) {
    const int s = j < n ? j : n - 1;
    const auto& t = C.tr[size_t(s)];
    const int r = j < n ? 0 : 1;
    const double f = t.FX[r] + t.KX[r][0] * u[size_t(s)] + t.KX[r][1] * u[size_t(s + 1)];
    etat[size_t(j)][4] = u[size_t(j)];
    etat[size_t(j)][5] = j < n ? f : -f;
  }
}

}  // namespace

// ---- functions and stretch matrices ---------------------------------------------

void LOC_FONCTIONS_F(double b, double k, double x, std::span<double> F) {
  const double bk = b * k;
  const double h = bk * x * x * x * x;
  double f[6];
  if (h <= 1.0) {
    const double t = -h;
    f[0] = R3_SERIE(t, 4, 0);
    f[1] = x * R3_SERIE(t, 4, 1);
    f[2] = x * x * R3_SERIE(t, 4, 2);
    f[3] = x * x * x * R3_SERIE(t, 4, 3);
    f[4] = x * x * x * x * R3_SERIE(t, 4, 4);
    f[5] = x * x * x * x * x * R3_SERIE(t, 4, 5);
  } else {
    const double lambda = std::sqrt(std::sqrt(0.25 * bk));
    const double z = lambda * x;
    const double ch = std::cosh(z), sh = std::sinh(z), c = std::cos(z), s = std::sin(z);
    f[0] = ch * c;
    f[1] = (c * sh + ch * s) / (2.0 * lambda);
    f[2] = sh * s / (2.0 * lambda * lambda);
    f[3] = (ch * s - sh * c) / (4.0 * lambda * lambda * lambda);
    f[4] = (1.0 - f[0]) / bk;
    f[5] = (x - f[1]) / bk;
  }
  for (size_t i = 0; i < F.size() && i < 6; ++i) F[i] = f[i];
}

void LOC_FONCTIONS_G(double a, double kx, double x, std::span<double> G) {
  const double d = a * kx;
  const double e2 = d * x * x;
  double g[4];
  if (std::abs(e2) <= 1.0) {
    g[0] = R3_SERIE(e2, 2, 0);
    g[1] = x * R3_SERIE(e2, 2, 1);
    g[2] = x * x * R3_SERIE(e2, 2, 2);
    g[3] = x * x * x * R3_SERIE(e2, 2, 3);
  } else if (d > 0.0) {
    const double mu = std::sqrt(d), e = mu * x;
    g[0] = std::cosh(e);
    g[1] = std::sinh(e) / mu;
    g[2] = 2.0 * std::sinh(0.5 * e) * std::sinh(0.5 * e) / d;
    g[3] = (g[1] - x) / d;
  } else {  // a negative modulus: circular functions
    const double mu = std::sqrt(-d), e = mu * x;
    g[0] = std::cos(e);
    g[1] = std::sin(e) / mu;
    g[2] = (g[0] - 1.0) / d;
    g[3] = (g[1] - x) / d;
  }
  for (size_t i = 0; i < G.size() && i < 4; ++i) G[i] = g[i];
}

void LOC_MAT_Y(MAT4& T, double b, double k, double x) {
  double F[4];
  LOC_FONCTIONS_F(b, k, x, F);
  const double r[4][4] = {
      {F[0], F[1], -b * F[2], b * F[3]},
      {-b * k * F[3], F[0], -b * F[1], b * F[2]},
      {k * F[2], k * F[3], F[0], -F[1]},
      {-k * F[1], -k * F[2], b * k * F[3], F[0]},
  };
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j) T(i + 1, j + 1) = r[i][j];
}

void LOC_MAT_X(MAT2& T, double a, double kx, double x) {
  double G[2];
  LOC_FONCTIONS_G(a, kx, x, G);
  T(1, 1) = G[0];
  T(1, 2) = -a * G[1];
  T(2, 1) = -kx * G[1];
  T(2, 2) = G[0];
}

// 1 - F1 = b k F5 and x - F2 = b k F6 are taken in that form, free of
// cancellation.
void LOC_MAT_CHG_Y(MAT4& C, double b, double k, double x) {
  double F[6];
  LOC_FONCTIONS_F(b, k, x, F);
  const double r[4][4] = {
      {b * F[4], b * F[5], -b * F[3], -b * F[4]},
      {b * F[3], b * F[4], -b * F[2], -b * F[3]},
      {-F[2], -F[3], F[1], F[2]},
      {F[1], F[2], b * k * F[4], b * k * F[5]},
  };
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j) C(i + 1, j + 1) = r[i][j];
}

void LOC_MAT_DEF_Y(MAT4& C, double b, double k, double x) {
  double F[6];
  LOC_FONCTIONS_F(b, k, x, F);
  const double r[4][4] = {
      {F[1], F[2], F[2], F[3]},
      {-b * k * F[4], -b * k * F[5], F[1], F[2]},
      {k * F[3], k * F[4], k * F[4], k * F[5]},
      {-k * F[2], -k * F[3], -k * F[3], -k * F[4]},
  };
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j) C(i + 1, j + 1) = r[i][j];
}

void LOC_MAT_CHG_X(MAT2& C, double a, double kx, double x) {
  double G[4];
  LOC_FONCTIONS_G(a, kx, x, G);
  C(1, 1) = -a * G[2];
  C(1, 2) = -a * G[3];
  C(2, 1) = G[1];
  C(2, 2) = G[2];
}

void LOC_MAT_DEF_X(MAT2& C, double a, double kx, double x) {
  double G[4];
  LOC_FONCTIONS_G(a, kx, x, G);
  C(1, 1) = G[1];
  C(1, 2) = G[2];
  C(2, 1) = -kx * G[2];
  C(2, 2) = -kx * G[3];
}

// ---- one plane --------------------------------------------------------------------

void R3_PLAN_RIGIDITE(const PSE_PLAN& P, MAT4& KY, MAT2& KX, int& IERR) {
  KY = MAT4{};
  KX = MAT2{};
  R3_CHAINE C;
  R3_CONSTRUIRE_CHAINE(P, C, IERR);
  if (IERR != R3_OK) return;
  std::vector<std::array<double, 6>> etat;
  // Bending: column c is the end forces (T_O, M_O, -T_E, -M_E) of a unit
  // displacement c with the other three held.
  for (int c = 1; c <= 4; ++c) {
    if ((c == 2 && P.ART_O) || (c == 4 && P.ART_E)) continue;
    MATR<3, 2> D;
    D(c <= 2 ? c + 1 : c - 1, c <= 2 ? 1 : 2) = 1.0;
    R3_ETATS_NOEUDS(P, C, D, nullptr, etat);
    const auto& e0 = etat.front();
    const auto& en = etat.back();
    KY(1, c) = e0[3];
    KY(2, c) = P.ART_O ? 0.0 : e0[2];
    KY(3, c) = -en[3];
    KY(4, c) = P.ART_E ? 0.0 : -en[2];
  }
  for (int i = 1; i <= 4; ++i)
    for (int j = i + 1; j <= 4; ++j) {
      const double m = 0.5 * (KY(i, j) + KY(j, i));
      KY(i, j) = m;
      KY(j, i) = m;
    }
  if (!C.axial_rigide) {
    for (int c = 1; c <= 2; ++c) {
      MATR<3, 2> D;
      D(1, c) = 1.0;
      R3_ETATS_NOEUDS(P, C, D, nullptr, etat);
      KX(1, c) = etat.front()[5];
      KX(2, c) = -etat.back()[5];
    }
    const double m = 0.5 * (KX(1, 2) + KX(2, 1));
    KX(1, 2) = m;
    KX(2, 1) = m;
  }
}

void R3_PLAN_ETATS(const PSE_PLAN& P, const MATR<3, 2>& D, const PSE_CHARGE_PLAN* CH,
                   std::span<const double> TAB_X, std::array<double, 6>& V0,
                   std::array<double, 6>& VL, std::span<double> TAB_V, int& IERR) {
  V0.fill(0.0);
  VL.fill(0.0);
  std::fill(TAB_V.begin(), TAB_V.end(), 0.0);
  R3_CHAINE C;
  R3_CONSTRUIRE_CHAINE(P, C, IERR);
  if (IERR != R3_OK) return;
  R3_CHARGES_TRONCONS(P, CH, C.tr);
  std::vector<std::array<double, 6>> etat;
  R3_ETATS_NOEUDS(P, C, D, CH, etat);
  V0 = etat.front();
  VL = etat.back();
  const int n = int(C.tr.size());
  for (size_t i = 0; i < TAB_X.size(); ++i) {
    const double g = std::clamp(TAB_X[i], 0.0, P.L);
    // The stretch s with x0 < g <= x1 (nodes 0..n).
    int s = 0;
    while (s < n - 1 && C.tr[size_t(s)].x1 < g) ++s;
    std::array<double, 6> e = etat[size_t(s)];
    double x = C.tr[size_t(s)].x0;
    R3_AVANCER(P, C.tr[size_t(s)].zone, CH, x, g, e);
    if (g >= P.L) e = VL;
    for (int c = 0; c < 6; ++c) TAB_V[6 * i + size_t(c)] = e[size_t(c)];
  }
}

// ---- kernel entries ---------------------------------------------------------------
//
// Planes of a problem type: IDIR, column of VGYZ, local degrees of freedom of
// (ubar, wbar, thetabar) and the sign of thetabar (the grid's and the
// space frame's plane of w bend about y, whose rotation is -dw/dx).

namespace {

struct R3_DDL_PLAN {
  int idir, colonne, q, p, r;
  double sigma;
};

// The planes of the problem type (0 for another type).
int R3_PLANS(int type_pb, R3_DDL_PLAN (&plans)[2]) {
  switch (type_pb) {
    case PB_PLAN:
      plans[0] = {0, 1, 1, 2, 3, 1.0};
      return 1;
    case PB_GRILLE:
      plans[0] = {1, 1, 1, 2, 3, -1.0};
      return 1;
    case PB_ESPACE:
      plans[0] = {0, 1, 1, 2, 6, 1.0};
      plans[1] = {1, 2, 4, 3, 5, -1.0};
      return 2;
    default:
      return 0;
  }
}

// Explicit data of one plane of bar IB.
PSE_PLAN R3_LIRE_PLAN(int IB, int idir, VUES::VueK KB, VUES::VueV WB) {
  PSE_PLAN P;
  QOR_C4_PSE::C4_PSE_CARAS(IB, idir, P.b, P.a, KB, WB);
  P.L = QOR_M5_BARRES::M5_BAR_LONGUEUR(IB, KB, WB);
  P.NZ = std::min(QOR_M5_BARRES::M5_BAR_PSE_NBRE_ZONES(IB, KB), R3_NB_ZONES_MAX);
  for (int i = 1; i <= P.NZ; ++i) {
    double x = 0, k = 0, kx = 0;
    QOR_C4_PSE::C4_PSE_ZONE(IB, idir, i, x, k, kx, KB, WB);
    P.X_FIN[size_t(i - 1)] = x;
    P.K[size_t(i - 1)] = k;
    P.KX[size_t(i - 1)] = kx;
  }
  QOR_C0_CARAS::C0_EST_ARTICULEE(IB, idir, P.ART_O, P.ART_E, KB);
  return P;
}

// End displacements of one plane from DE_LOC(NDL, 2).
MATR<3, 2> R3_DEPLAS_PLAN(const R3_DDL_PLAN& pl, std::span<const double> DE_LOC, int ndl) {
  MATR<3, 2> D;
  if (DE_LOC.empty()) return D;
  for (int c = 1; c <= 2; ++c) {
    auto de = [&](int i) { return DE_LOC[size_t((i - 1) + ndl * (c - 1))]; };
    D(1, c) = de(pl.q);
    D(2, c) = de(pl.p);
    D(3, c) = pl.sigma * de(pl.r);
  }
  return D;
}

// The bar load as seen by one plane (the couple component signed).
PSE_CHARGE_PLAN R3_CHARGE_PLAN(const R3_DDL_PLAN& pl, int CODE, std::span<const double> XC,
                               std::span<const double> CH_LOC, int ndl) {
  PSE_CHARGE_PLAN c;
  c.KIND = CODE;
  if (CODE == 0) return c;
  c.XC[0] = XC.size() > 0 ? XC[0] : 0.0;
  c.XC[1] = XC.size() > 1 ? XC[1] : 0.0;
  const int ncol = int(CH_LOC.size()) >= 2 * ndl ? 2 : 1;
  for (int col = 1; col <= ncol; ++col) {
    auto ch = [&](int i) { return CH_LOC[size_t((i - 1) + ndl * (col - 1))]; };
    c.V(1, col) = ch(pl.q);
    c.V(2, col) = ch(pl.p);
    c.V(3, col) = pl.sigma * ch(pl.r);
  }
  return c;
}

// States of the bar's planes: origin V0 and end VL (6 x 2 each) and, at the
// abscissae TAB_X, TAB_V(6, n, 2). IERR from the planes.
void R3_ETATS_BARRE(int IB, std::span<const double> DE_LOC, int CODE, std::span<const double> XC,
                    std::span<const double> CH_LOC, std::span<const double> TAB_X,
                    std::array<double, 12>& V0, std::array<double, 12>& VL,
                    std::vector<double>& TAB_V, int& IERR, VUES::VueK KB, VUES::VueV WB) {
  const int ndl = QOR_M1_STRUCTURE::QOR_M1_NDL(KB);
  const size_t n = TAB_X.size();
  V0.fill(0.0);
  VL.fill(0.0);
  TAB_V.assign(12 * n, 0.0);
  IERR = R3_OK;
  R3_DDL_PLAN plans[2];
  const int np = R3_PLANS(QOR_M1_STRUCTURE::QOR_M1_TYPE_PB(KB), plans);
  std::vector<double> V(6 * n);
  for (int k = 0; k < np; ++k) {
    const auto& pl = plans[k];
    const PSE_PLAN P = R3_LIRE_PLAN(IB, pl.idir, KB, WB);
    const PSE_CHARGE_PLAN ch = R3_CHARGE_PLAN(pl, CODE, XC, CH_LOC, ndl);
    std::array<double, 6> v0, vl;
    int ier = R3_OK;
    R3_PLAN_ETATS(P, R3_DEPLAS_PLAN(pl, DE_LOC, ndl), CODE != 0 ? &ch : nullptr, TAB_X, v0, vl, V,
                  ier);
    if (ier != R3_OK) IERR = ier;
    const size_t c = size_t(6 * (pl.colonne - 1));
    for (size_t j = 0; j < 6; ++j) {
      V0[c + j] = v0[j];
      VL[c + j] = vl[j];
      for (size_t i = 0; i < n; ++i) TAB_V[12 * i + c + j] = V[6 * i + j];
    }
  }
}

// FE(NDL, 2) from the origin and end states: the forces the nodes exert on the bar.
void R3_FE_DES_ETATS(std::span<double> FE, const std::array<double, 12>& V0,
                     const std::array<double, 12>& VL, VUES::VueK KB) {
  const int ndl = QOR_M1_STRUCTURE::QOR_M1_NDL(KB);
  std::fill(FE.begin(), FE.begin() + 2 * ndl, 0.0);
  LOC_F_DE_V(FE.subspan(0, size_t(ndl)), V0, KB);
  LOC_F_DE_V(FE.subspan(size_t(ndl), size_t(ndl)), VL, KB);
  for (int i = 0; i < ndl; ++i) FE[size_t(ndl + i)] = -FE[size_t(ndl + i)];
}

// Adds the states at the study points of bar IB to their accumulators.
void R3_MAJ_POINTS(std::span<const int> points, const std::vector<double>& TAB_V,
                   const std::array<double, 12>& V0, VUES::VueK KB, VUES::VueV WB,
                   bool sans_transport) {
  const int ndl = QOR_M1_STRUCTURE::QOR_M1_NDL(KB);
  double F[6], D[6];
  for (size_t i = 0; i < points.size(); ++i) {
    const std::span<const double> V(TAB_V.data() + 12 * i, 12);
    const int p = points[i];
    if (QOR_M7_POINTS::M7_POINT_EST_EFFORT(p, KB)) {
      LOC_F_DE_V(std::span<double>(F, size_t(ndl)), V, KB);
      QOR_M7_POINTS::M7_POINT_AJOUTER_EFFORT(p, std::span<const double>(F, size_t(ndl)), KB, WB);
    }
    if (QOR_M7_POINTS::M7_POINT_EST_DEPLA(p, KB)) {
      LOC_D_DE_V(std::span<double>(D, size_t(ndl)), V, KB, sans_transport, V0);
      QOR_M7_POINTS::M7_POINT_AJOUTER_DEPLA(p, std::span<const double>(D, size_t(ndl)), KB, WB);
    }
  }
}

// The bar's study points and their absolute abscissae.
void R3_POINTS_BARRE(int IB, std::vector<int>& points, std::vector<double>& xs, VUES::VueK KB,
                     VUES::VueV WB) {
  const int n = std::max(0, QOR_M8_PTS_BARRES::M8_PTS_BAR_NOMBRE(IB, KB));
  points.assign(size_t(n), 0);
  xs.assign(size_t(n), 0.0);
  if (n == 0) return;
  QOR_M8_PTS_BARRES::M8_PTS_BAR_TABLEAU(points, IB, KB);
  for (int i = 0; i < n; ++i)
    xs[size_t(i)] = QOR_M7_POINTS::M7_POINT_X_EFFETS(points[size_t(i)], KB, WB);
}

}  // namespace

void LOC_F_DE_V(std::span<double> F, std::span<const double> V, VUES::VueK KB) {
  auto v = [&](int j, int c) { return V[size_t((j - 1) + 6 * (c - 1))]; };
  switch (QOR_M1_STRUCTURE::QOR_M1_TYPE_PB(KB)) {
    case PB_PLAN: {
      const double f[3] = {v(6, 1), v(4, 1), v(3, 1)};
      std::copy(f, f + 3, F.begin());
      break;
    }
    case PB_GRILLE: {
      const double f[3] = {v(6, 1), v(4, 1), -v(3, 1)};
      std::copy(f, f + 3, F.begin());
      break;
    }
    case PB_ESPACE: {
      const double f[6] = {v(6, 1), v(4, 1), v(4, 2), v(6, 2), -v(3, 2), v(3, 1)};
      std::copy(f, f + 6, F.begin());
      break;
    }
    default:
      break;
  }
}

// Under the energy-method option the transverse translations are those of the
// origin: the bending carried along the bar is left out, as for ordinary bars
// (a foundation bar has no shear deformation to keep).
void LOC_D_DE_V(std::span<double> D, std::span<const double> V, VUES::VueK KB,
                bool OPT_SANS_TRANSPORT, std::span<const double> V0) {
  const bool sans = OPT_SANS_TRANSPORT && V0.size() >= 12;
  auto v = [&](int j, int c) { return V[size_t((j - 1) + 6 * (c - 1))]; };
  auto w = [&](int c) { return sans ? V0[size_t(6 * (c - 1))] : v(1, c); };
  switch (QOR_M1_STRUCTURE::QOR_M1_TYPE_PB(KB)) {
    case PB_PLAN: {
      const double d[3] = {v(5, 1), w(1), v(2, 1)};
      std::copy(d, d + 3, D.begin());
      break;
    }
    case PB_GRILLE: {
      const double d[3] = {v(5, 1), w(1), -v(2, 1)};
      std::copy(d, d + 3, D.begin());
      break;
    }
    case PB_ESPACE: {
      const double d[6] = {v(5, 1), w(1), w(2), v(5, 2), -v(2, 2), v(2, 1)};
      std::copy(d, d + 6, D.begin());
      break;
    }
    default:
      break;
  }
}

void R3_PSE_MR_LOC(int IB, std::span<double> MR_LOC, VUES::VueK KB, VUES::VueV WB, int& IERR) {
  const int ndl = QOR_M1_STRUCTURE::QOR_M1_NDL(KB);
  std::fill(MR_LOC.begin(), MR_LOC.begin() + 3 * ndl * ndl, 0.0);
  IERR = R3_OK;
  R3_DDL_PLAN plans[2];
  const int np = R3_PLANS(QOR_M1_STRUCTURE::QOR_M1_TYPE_PB(KB), plans);
  auto mr = [&](int i, int j, int b) -> double& {
    return MR_LOC[size_t((i - 1) + ndl * (j - 1) + ndl * ndl * (b - 1))];
  };
  for (int k = 0; k < np; ++k) {
    const auto& pl = plans[k];
    MAT4 KY;
    MAT2 KX;
    R3_PLAN_RIGIDITE(R3_LIRE_PLAN(IB, pl.idir, KB, WB), KY, KX, IERR);
    if (IERR != R3_OK) {
      std::fill(MR_LOC.begin(), MR_LOC.begin() + 3 * ndl * ndl, 0.0);
      return;
    }
    // Degree of freedom and sign of position i of (w_O, theta_O, w_E, theta_E).
    const int ddl[2] = {pl.p, pl.r};
    const double sg[2] = {1.0, pl.sigma};
    for (int i = 0; i < 2; ++i)
      for (int j = 0; j < 2; ++j) {
        const double s = sg[i] * sg[j];
        mr(ddl[i], ddl[j], 1) = s * KY(1 + i, 1 + j);
        mr(ddl[i], ddl[j], 2) = s * KY(1 + i, 3 + j);
        mr(ddl[i], ddl[j], 3) = s * KY(3 + i, 3 + j);
      }
    mr(pl.q, pl.q, 1) = KX(1, 1);
    mr(pl.q, pl.q, 2) = KX(1, 2);
    mr(pl.q, pl.q, 3) = KX(2, 2);
  }
}

void R3_PSE_FS(int IB, std::span<const double> DE_LOC, std::span<double> VGYZ, VUES::VueK KB,
               VUES::VueV WB) {
  std::array<double, 12> V0, VL;
  std::vector<double> TAB_V;
  int ier = R3_OK;
  R3_ETATS_BARRE(IB, DE_LOC, 0, {}, {}, {}, V0, VL, TAB_V, ier, KB, WB);
  R3_DDL_PLAN plans[2];
  const int np = R3_PLANS(QOR_M1_STRUCTURE::QOR_M1_TYPE_PB(KB), plans);
  for (int k = 0; k < np; ++k) {
    const size_t c = size_t(6 * (plans[k].colonne - 1));
    std::copy(V0.begin() + long(c), V0.begin() + long(c + 6), VGYZ.begin() + long(c));
  }
}

void R3_PSE_REACTIONS_DE(int IB, std::span<const double> DE_LOC, std::span<double> FE_DE,
                         VUES::VueK KB, VUES::VueV WB) {
  std::array<double, 12> V0, VL;
  std::vector<double> TAB_V;
  int ier = R3_OK;
  R3_ETATS_BARRE(IB, DE_LOC, 0, {}, {}, {}, V0, VL, TAB_V, ier, KB, WB);
  R3_FE_DES_ETATS(FE_DE, V0, VL, KB);
}

void R3_PSE_REACTIONS_EB(int IB, int CODE, std::span<const double> XC,
                         std::span<const double> CH_LOC, std::span<double> FE_EB,
                         std::span<double> VGYZ_EB, VUES::VueK KB, VUES::VueV WB) {
  std::array<double, 12> V0, VL;
  std::vector<double> TAB_V;
  int ier = R3_OK;
  R3_ETATS_BARRE(IB, {}, CODE, XC, CH_LOC, {}, V0, VL, TAB_V, ier, KB, WB);
  R3_FE_DES_ETATS(FE_EB, V0, VL, KB);
  std::copy(V0.begin(), V0.end(), VGYZ_EB.begin());
}

void R3_PSE_ETUDE_PTS_EB(int IB, int CODE, std::span<const double> XC,
                         std::span<const double> CH_LOC, std::span<double> FE_EB, VUES::VueK KB,
                         VUES::VueV WB, bool OPT_SANS_TRANSPORT) {
  std::vector<int> points;
  std::vector<double> xs, TAB_V;
  R3_POINTS_BARRE(IB, points, xs, KB, WB);
  std::array<double, 12> V0, VL;
  int ier = R3_OK;
  R3_ETATS_BARRE(IB, {}, CODE, XC, CH_LOC, xs, V0, VL, TAB_V, ier, KB, WB);
  R3_FE_DES_ETATS(FE_EB, V0, VL, KB);
  if (ier == R3_OK) R3_MAJ_POINTS(points, TAB_V, V0, KB, WB, OPT_SANS_TRANSPORT);
}

void R3_PSE_ETUDE_PTS_DE(int IB, std::span<const double> DE_LOC, VUES::VueK KB, VUES::VueV WB,
                         bool OPT_SANS_TRANSPORT) {
  std::vector<int> points;
  std::vector<double> xs, TAB_V;
  R3_POINTS_BARRE(IB, points, xs, KB, WB);
  if (points.empty()) return;
  std::array<double, 12> V0, VL;
  int ier = R3_OK;
  R3_ETATS_BARRE(IB, DE_LOC, 0, {}, {}, xs, V0, VL, TAB_V, ier, KB, WB);
  if (ier == R3_OK) R3_MAJ_POINTS(points, TAB_V, V0, KB, WB, OPT_SANS_TRANSPORT);
}

void R3_PSE_LGN(int IB, std::span<const double> DE_LOC, int CODE, std::span<const double> XC,
                std::span<const double> CH_LOC, std::span<const double> VGYZ_EB,
                std::span<const double> TAB_X, std::span<double> TAB_D, std::span<double> TAB_F,
                VUES::VueK KB, VUES::VueV WB) {
  const int ndl = QOR_M1_STRUCTURE::QOR_M1_NDL(KB);
  std::array<double, 12> V0, VL;
  std::vector<double> TAB_V;
  int ier = R3_OK;
  R3_ETATS_BARRE(IB, DE_LOC, CODE, XC, CH_LOC, TAB_X, V0, VL, TAB_V, ier, KB, WB);
  for (size_t i = 0; i < TAB_X.size(); ++i) {
    const std::span<const double> V(TAB_V.data() + 12 * i, 12);
    LOC_D_DE_V(TAB_D.subspan(size_t(ndl) * i, size_t(ndl)), V, KB);
    LOC_F_DE_V(TAB_F.subspan(size_t(ndl) * i, size_t(ndl)), V, KB);
  }
}

}  // namespace QOR_R3_PSE
