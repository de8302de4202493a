// QOR_SPLINE_MOD: slope solver, plane and 3-D traces, segment cubics.
//
// The slope solver writes the C2 spline in slope form. With P the slopes,
// h, h' the widths and d, d' the rises left and right of a knot:
//   interior knot   P(left)/h + 2 P (1/h + 1/h') + P(right)/h' = 3 (d/h² + d'/h'²)
//   free start      2 P(s) + P(next) = 3 d / h
//   free end        P(previous) + 2 P(e) = 3 d / h
// Forward elimination keeps P(k) = F(k) P(k+1) + E(k) for the k-th knot of
// the run; back substitution from the run's end slope gives them all.
#include "Composant/QOR_SPLINE_MOD.hpp"

#include <cassert>
#include <cmath>
#include <cstddef>

namespace QOR_SPLINE_MOD {

namespace {

using std::size_t;

// Value I (1-based) of a span.
template <class T>
T& SPL_EL(std::span<T> s, int I) {
  assert(I >= 1 && size_t(I) <= s.size() && "1-based index out of range");
  return s[size_t(I - 1)];
}
template <class T>
const T& SPL_EL_C(std::span<const T> s, int I) {
  assert(I >= 1 && size_t(I) <= s.size() && "1-based index out of range");
  return s[size_t(I - 1)];
}

// Coordinate R (1..3) of point K of a 3 x N table.
double& SPL_XYZ(std::span<double> T, int R, int K) { return T[size_t(3 * (K - 1) + R - 1)]; }
double SPL_XYZ_C(std::span<const double> T, int R, int K) {
  return T[size_t(3 * (K - 1) + R - 1)];
}

// A vertex first, last, or right after another vertex: the knot succession
// would pass over a point it cannot place.
bool SPL_VERIF_SOMMETS(std::span<const int> TYPES) {
  const int N = int(TYPES.size());
  if (N == 0) return true;
  if (TYPES[0] == PT_SOMMET || TYPES[size_t(N - 1)] == PT_SOMMET) return false;
  for (int i = 1; i < N; ++i)
    if (TYPES[size_t(i)] == PT_SOMMET && TYPES[size_t(i - 1)] == PT_SOMMET) return false;
  return true;
}

// Solves row R of the 3 x N tables TAB_XYZ/TAB_XYZ_P against TAB_T.
void SPL_RESOUDRE_LIGNE(std::span<const double> TAB_XYZ, std::span<const double> TAB_T,
                        std::span<const int> TYPES, std::span<double> TAB_XYZ_P, int R, int NDIM,
                        int& ier) {
  const size_t N = TYPES.size();
  std::vector<double> Y(N), P(N);
  for (size_t k = 0; k < N; ++k) {
    Y[k] = TAB_XYZ[k * size_t(NDIM) + size_t(R - 1)];
    P[k] = TAB_XYZ_P[k * size_t(NDIM) + size_t(R - 1)];
  }
  SPLINE_XY(TAB_T, Y, TYPES, P, ier);
  for (size_t k = 0; k < N; ++k) TAB_XYZ_P[k * size_t(NDIM) + size_t(R - 1)] = P[k];
}

double SPL_DISTANCE(std::span<const double> T, int I, int J) {
  const double dx = SPL_XYZ_C(T, 1, I) - SPL_XYZ_C(T, 1, J);
  const double dy = SPL_XYZ_C(T, 2, I) - SPL_XYZ_C(T, 2, J);
  const double dz = SPL_XYZ_C(T, 3, I) - SPL_XYZ_C(T, 3, J);
  return std::sqrt(dx * dx + dy * dy + dz * dz);
}

// Finite inputs of the 3-D trace: every coordinate, the angles of the kinds
// that read them, the radius of a vertex, the given tangents.
bool SPL_VERIF_FINIS(std::span<const double> TAB_XYZ, std::span<const int> TYPES,
                     std::span<const double> PHI_RAYON, std::span<const double> THETAS,
                     std::span<const double> TAB_XYZ_P) {
  for (double v : TAB_XYZ)
    if (!std::isfinite(v)) return false;
  for (size_t j = 0; j < TYPES.size(); ++j) {
    const int k = TYPES[j];
    if ((k == PT_GISEMENT || k == PT_GISEMENT_PENTE || k == PT_SOMMET) &&
        !std::isfinite(PHI_RAYON[j]))
      return false;
    if ((k == PT_PENTE || k == PT_GISEMENT_PENTE) && !std::isfinite(THETAS[j])) return false;
    if (k == PT_TANGENTE)
      for (size_t r = 0; r < 3; ++r)
        if (!std::isfinite(TAB_XYZ_P[3 * j + r])) return false;
  }
  return true;
}

// The arc of vertex I (steps of the geometry pass): u1 from the last leg
// point P to the vertex, u2 from the vertex to point I + 4. Writes the three
// arc points and the tangents at both leg ends. Status 3 when the arc cannot
// be built, 4 when a vertex stands among its arc points.
//   tangent length L = R tan(δ/2) = R √((1 - c)/(1 + c)),  c = u1·u2 = cos δ
//   arc start A = V - L u1, end B = V + L u2, middle M = V + m (u2 - u1) with
//   m = R √(1 - c²) / ((1 + c)(2 + √(2 (1 + c)))), so that |M - V| = R (1/cos(δ/2) - 1);
//   tangents u1 at A, u2 at B, the unit bisector (u1 + u2)/|u1 + u2| at M.
void SPL_CONSTRUIRE_ARC(std::span<double> TAB_XYZ, std::span<int> TYPES,
                        std::span<const double> PHI_RAYON, std::span<double> TAB_XYZ_P, int I,
                        int P, double dist, int& ier) {
  const int N = int(TYPES.size());
  if (I + 4 > N || dist < SPL_EPS) {
    ier = SPL_SINGULIER;
    return;
  }
  for (int j = I + 1; j <= I + 3; ++j)
    if (SPL_EL(TYPES, j) == PT_SOMMET) {
      ier = SPL_SOMMET_MAL_PLACE;
      return;
    }
  std::array<double, 3> V{}, u1{}, u2{}, w{};
  for (int r = 1; r <= 3; ++r) {
    V[size_t(r - 1)] = SPL_XYZ(TAB_XYZ, r, I);
    u1[size_t(r - 1)] = (V[size_t(r - 1)] - SPL_XYZ(TAB_XYZ, r, P)) / dist;
    w[size_t(r - 1)] = SPL_XYZ(TAB_XYZ, r, I + 4) - V[size_t(r - 1)];
  }
  const double lw = std::sqrt(w[0] * w[0] + w[1] * w[1] + w[2] * w[2]);
  if (lw < SPL_EPS) {
    ier = SPL_SINGULIER;
    return;
  }
  for (size_t r = 0; r < 3; ++r) u2[r] = w[r] / lw;
  const double c = u1[0] * u2[0] + u1[1] * u2[1] + u1[2] * u2[2];
  const double R = SPL_EL_C(PHI_RAYON, I);
  if (R < SPL_EPS || 1.0 + c < SPL_EPS) {
    ier = SPL_SINGULIER;
    return;
  }
  double L = 0.0, m = 0.0;
  if (1.0 - c > 0.0) {
    L = R * std::sqrt((1.0 - c) / (1.0 + c));
    m = R * std::sqrt(1.0 - c * c) / ((1.0 + c) * (2.0 + std::sqrt(2.0 * (1.0 + c))));
  }
  // The arc must fit on the shorter leg (for consecutive vertices the
  // incoming leg starts at the previous arc's end, so arcs never overlap).
  if (L > std::min(dist, lw) + SPL_EPS) {
    ier = SPL_SINGULIER;
    return;
  }
  auto bout = [&](int j, const std::array<double, 3>& u) {
    if (SPL_EL(TYPES, j) == PT_LIBRE) SPL_EL(TYPES, j) = PT_FIN_ALIGNEMENT;
    if (SPL_EL(TYPES, j) == PT_ARC || SPL_EL(TYPES, j) == PT_FIN_ALIGNEMENT)
      for (int r = 1; r <= 3; ++r) SPL_XYZ(TAB_XYZ_P, r, j) = u[size_t(r - 1)];
  };
  auto arc = [&](int j, double a, double b, const std::array<double, 3>& tg) {
    SPL_EL(TYPES, j) = PT_ARC;
    for (int r = 1; r <= 3; ++r) {
      SPL_XYZ(TAB_XYZ, r, j) = V[size_t(r - 1)] + a * u1[size_t(r - 1)] + b * u2[size_t(r - 1)];
      SPL_XYZ(TAB_XYZ_P, r, j) = tg[size_t(r - 1)];
    }
  };
  bout(I - 1, u1);
  arc(I + 1, -L, 0.0, u1);
  bout(I + 4, u2);
  arc(I + 3, 0.0, L, u2);
  // The middle's tangent is the bisector u1 + u2 made a unit vector, as
  // every tangent of a chord-length parameter: of length 2 cos(δ/2) it would
  // make the cubics overshoot the arc on both sides of the middle
  // (|u1 + u2| = √(2 (1 + c)) >= √(2 SPL_EPS) here).
  const double lb = std::sqrt(2.0 * (1.0 + c));
  arc(I + 2, -m, m, {(u1[0] + u2[0]) / lb, (u1[1] + u2[1]) / lb, (u1[2] + u2[2]) / lb});
}

// Geometry pass: arcs of the vertices and the chord-length parameter.
void SPL_PASSE_GEOMETRIE(std::span<double> TAB_XYZ, std::span<double> TAB_T, std::span<int> TYPES,
                         std::span<const double> PHI_RAYON, std::span<double> TAB_XYZ_P,
                         int& ier) {
  const int N = int(TYPES.size());
  int p = 1;
  double S = 0.0;
  for (int i = 2; i <= N; ++i) {
    const double dist = SPL_DISTANCE(TAB_XYZ, i, p);
    if (SPL_EL(TYPES, i) != PT_SOMMET) {
      S += dist;
      SPL_EL(TAB_T, i) = S;
      p = i;
      continue;
    }
    SPL_CONSTRUIRE_ARC(TAB_XYZ, TYPES, PHI_RAYON, TAB_XYZ_P, i, p, dist, ier);
    if (ier != SPL_OK) return;
    SPL_EL(TAB_T, i) = 0.0;
  }
}

// Kind pass: tangents fixed by the kinds 1, 3 and 4; kind 2 marked -2 for the
// plan pass (the indices are returned in PENTES).
void SPL_PASSE_TYPES(std::span<const double> TAB_XYZ, std::span<const double> TAB_T,
                     std::span<int> TYPES, std::span<const double> PHI_RAYON,
                     std::span<const double> THETAS, std::span<double> TAB_XYZ_P,
                     std::vector<int>& PENTES) {
  const int N = int(TYPES.size());
  for (int j = 1; j <= N; ++j) {
    const double phi = SPL_EL_C(PHI_RAYON, j);
    switch (SPL_EL(TYPES, j)) {
      case PT_GISEMENT:
        SPL_XYZ(TAB_XYZ_P, 1, j) = std::cos(phi);
        SPL_XYZ(TAB_XYZ_P, 2, j) = std::sin(phi);
        break;
      case PT_PENTE:
        SPL_EL(TYPES, j) = -PT_PENTE;
        PENTES.push_back(j);
        break;
      case PT_GISEMENT_PENTE: {
        const double th = SPL_EL_C(THETAS, j);
        SPL_XYZ(TAB_XYZ_P, 1, j) = std::cos(phi) * std::cos(th);
        SPL_XYZ(TAB_XYZ_P, 2, j) = std::sin(phi) * std::cos(th);
        SPL_XYZ(TAB_XYZ_P, 3, j) = std::sin(th);
        break;
      }
      case PT_DROITE: {
        // The chord to the next knot: a vertex right after the point is
        // passed over, its arc start lying on the same straight leg.
        const int k = SPL_NOEUD_SUIVANT(TYPES, j);
        if (k == 0) {
          SPL_EL(TYPES, j) = PT_LIBRE;
          break;
        }
        const double dt = SPL_EL_C(TAB_T, k) - SPL_EL_C(TAB_T, j);
        const double s = dt != 0.0 ? 1.0 / dt : 0.0;
        for (int r = 1; r <= 3; ++r)
          SPL_XYZ(TAB_XYZ_P, r, j) = (SPL_XYZ_C(TAB_XYZ, r, k) - SPL_XYZ_C(TAB_XYZ, r, j)) * s;
        SPL_EL(TYPES, j) = PT_TANGENTE;
        break;
      }
      default:
        break;
    }
  }
}

// Finite results: parameters and tangents of every point but the vertices.
bool SPL_VERIF_RESULTATS(std::span<const double> TAB_T, std::span<const int> TYPES,
                         std::span<const double> TAB_XYZ, std::span<const double> TAB_XYZ_P) {
  for (size_t j = 0; j < TYPES.size(); ++j) {
    if (TYPES[j] == PT_SOMMET) continue;
    if (!std::isfinite(TAB_T[j])) return false;
    for (size_t r = 0; r < 3; ++r)
      if (!std::isfinite(TAB_XYZ[3 * j + r]) || !std::isfinite(TAB_XYZ_P[3 * j + r]))
        return false;
  }
  return true;
}

}  // namespace

int SPL_NOEUD_SUIVANT(std::span<const int> TYPES, int I) {
  const int N = int(TYPES.size());
  int k = I + 1;
  if (k <= N && TYPES[size_t(k - 1)] == PT_SOMMET) ++k;
  return k <= N ? k : 0;
}

void SPLINE_XY(std::span<const double> TAB_X, std::span<const double> TAB_Y,
               std::span<const int> TYPES, std::span<double> TAB_YP, int& ier) {
  const int N = int(TAB_X.size());
  assert(TAB_Y.size() >= TAB_X.size() && TYPES.size() >= TAB_X.size() &&
         TAB_YP.size() >= TAB_X.size() && "SPLINE_XY: arrays shorter than TAB_X");
  if (N < 2) {
    ier = SPL_TROP_PEU_DE_POINTS;
    return;
  }
  const auto T = TYPES.first(size_t(N));
  if (!SPL_VERIF_SOMMETS(T)) {
    ier = SPL_SOMMET_MAL_PLACE;
    return;
  }
  ier = SPL_OK;
  auto X = [&](int i) { return TAB_X[size_t(i - 1)]; };
  auto Y = [&](int i) { return TAB_Y[size_t(i - 1)]; };
  auto typ = [&](int i) { return T[size_t(i - 1)]; };
  std::vector<double> E(size_t(N) + 1), F(size_t(N) + 1);
  int s = 1;
  while (s < N) {
    int e = SPL_NOEUD_SUIVANT(T, s);
    double h = X(e) - X(s), d = Y(e) - Y(s);
    int k = 1;
    if (typ(s) < 1) {
      if (h < SPL_EPS) {
        ier = SPL_SEGMENT_COURT;
        return;
      }
      F[1] = -0.5;
      E[1] = 3.0 * d / (2.0 * h);
    } else {
      // A zero width is harmless only when the run is this single segment
      // between two given slopes; otherwise the next equation divides by it.
      if (h < SPL_EPS && typ(e) < 1) {
        ier = SPL_SEGMENT_COURT;
        return;
      }
      F[1] = 0.0;
      E[1] = TAB_YP[size_t(s - 1)];
    }
    while (e < N && typ(e) < 1) {
      const int f = SPL_NOEUD_SUIVANT(T, e);
      const double h2 = X(f) - X(e), d2 = Y(f) - Y(e);
      if (h2 < SPL_EPS) {
        ier = SPL_SEGMENT_COURT;
        return;
      }
      const double w = 2.0 * (1.0 / h + 1.0 / h2) + F[size_t(k)] / h;
      if (std::fabs(w) < SPL_EPS) {
        ier = SPL_SINGULIER;
        return;
      }
      ++k;
      F[size_t(k)] = -(1.0 / h2) / w;
      E[size_t(k)] = (3.0 * (d / (h * h) + d2 / (h2 * h2)) - E[size_t(k - 1)] / h) / w;
      e = f;
      h = h2;
      d = d2;
    }
    double p;
    if (typ(e) < 1) {
      const double w = 1.0 + 0.5 * F[size_t(k)];
      if (std::fabs(w) < SPL_EPS) {
        ier = SPL_SINGULIER;
        return;
      }
      p = (3.0 * d / (2.0 * h) - 0.5 * E[size_t(k)]) / w;
      TAB_YP[size_t(e - 1)] = p;
    } else {
      p = TAB_YP[size_t(e - 1)];
    }
    for (int i = e - 1; i >= s; --i) {
      if (typ(i) == PT_SOMMET) continue;
      p = F[size_t(k)] * p + E[size_t(k)];
      TAB_YP[size_t(i - 1)] = p;
      --k;
    }
    s = e;
  }
}

void SPLINE_XY_DE_T(std::span<const double> TAB_XY, std::span<const int> TYPES,
                    std::span<const double> PHI, std::span<double> TAB_T,
                    std::span<double> TAB_XY_P, int& ier) {
  const size_t N = TAB_XY.size() / 2;
  ier = SPL_OK;
  if (N >= 1) TAB_T[0] = 0.0;
  for (size_t j = 1; j < N; ++j) {
    const double dx = TAB_XY[2 * j] - TAB_XY[2 * (j - 1)];
    const double dy = TAB_XY[2 * j + 1] - TAB_XY[2 * (j - 1) + 1];
    TAB_T[j] = TAB_T[j - 1] + std::sqrt(dx * dx + dy * dy);
  }
  for (size_t j = 0; j < N; ++j)
    if (TYPES[j] > 0) {
      TAB_XY_P[2 * j] = std::cos(PHI[j]);
      TAB_XY_P[2 * j + 1] = std::sin(PHI[j]);
    }
  const auto t = std::span<const double>(TAB_T).first(N);
  const auto typ = TYPES.first(N);
  SPL_RESOUDRE_LIGNE(TAB_XY, t, typ, TAB_XY_P, 1, 2, ier);
  if (ier != SPL_OK) return;
  SPL_RESOUDRE_LIGNE(TAB_XY, t, typ, TAB_XY_P, 2, 2, ier);
}

void QOR_SPLINE_XYZ_DE_T(std::span<double> TAB_XYZ, std::span<double> TAB_T, std::span<int> TYPES,
                         std::span<const double> PHI_RAYON, std::span<const double> THETAS,
                         std::span<double> TAB_XYZ_P, int& ier) {
  const int N = int(TYPES.size());
  assert(TAB_XYZ.size() >= 3 * TYPES.size() && TAB_T.size() >= TYPES.size() &&
         PHI_RAYON.size() >= TYPES.size() && THETAS.size() >= TYPES.size() &&
         TAB_XYZ_P.size() >= 3 * TYPES.size() && "QOR_SPLINE_XYZ_DE_T: arrays too short");
  ier = SPL_OK;
  if (!SPL_VERIF_FINIS(TAB_XYZ.first(3 * size_t(N)), TYPES, PHI_RAYON, THETAS, TAB_XYZ_P)) {
    ier = SPL_NON_FINI;
    return;
  }
  // A first point is never a vertex: there is no leg before it.
  if (N >= 1 && TYPES[0] == PT_SOMMET) {
    ier = SPL_SOMMET_MAL_PLACE;
    return;
  }
  if (N >= 1) TAB_T[0] = 0.0;
  if (N >= 2) {
    SPL_PASSE_GEOMETRIE(TAB_XYZ, TAB_T, TYPES, PHI_RAYON, TAB_XYZ_P, ier);
    if (ier != SPL_OK) return;
  }
  std::vector<int> pentes;
  SPL_PASSE_TYPES(TAB_XYZ, TAB_T, TYPES, PHI_RAYON, THETAS, TAB_XYZ_P, pentes);
  const auto t = std::span<const double>(TAB_T).first(size_t(N));
  const auto xyz = std::span<const double>(TAB_XYZ).first(3 * size_t(N));
  const auto typ = std::span<const int>(TYPES);
  // Plan pass.
  for (int r = 1; r <= 2 && ier == SPL_OK; ++r) SPL_RESOUDRE_LIGNE(xyz, t, typ, TAB_XYZ_P, r, 3, ier);
  if (ier != SPL_OK) return;
  // Slope-angle points: the direction of the plan tangent raised by θ, a
  // unit vector as every tangent given to a chord-length parameter (bearing,
  // both angles, legs): the trace of a slope given in a vertical plane is
  // then the plane frame's, whose slope is a unit (cos θ, sin θ). The plan
  // is then solved again with these tangents given. A point whose plan
  // tangent vanishes keeps none.
  if (!pentes.empty()) {
    for (int j : pentes) {
      SPL_EL(TYPES, j) = PT_PENTE;
      const double th = SPL_EL_C(THETAS, j);
      const double px = SPL_XYZ(TAB_XYZ_P, 1, j), py = SPL_XYZ(TAB_XYZ_P, 2, j);
      const double h = std::sqrt(px * px + py * py);
      const double s = h > 0.0 ? 1.0 / h : 0.0;
      SPL_XYZ(TAB_XYZ_P, 3, j) = h > 0.0 ? std::sin(th) : 0.0;
      SPL_XYZ(TAB_XYZ_P, 1, j) = std::cos(th) * px * s;
      SPL_XYZ(TAB_XYZ_P, 2, j) = std::cos(th) * py * s;
    }
    for (int r = 1; r <= 2 && ier == SPL_OK; ++r)
      SPL_RESOUDRE_LIGNE(xyz, t, typ, TAB_XYZ_P, r, 3, ier);
    if (ier != SPL_OK) return;
  }
  // Height pass: a bearing point has a free z tangent.
  std::vector<int> gisements;
  for (int j = 1; j <= N; ++j)
    if (SPL_EL(TYPES, j) == PT_GISEMENT) {
      SPL_EL(TYPES, j) = -PT_GISEMENT;
      gisements.push_back(j);
    }
  SPL_RESOUDRE_LIGNE(xyz, t, typ, TAB_XYZ_P, 3, 3, ier);
  for (int j : gisements) SPL_EL(TYPES, j) = PT_GISEMENT;
  if (ier == SPL_OK && !SPL_VERIF_RESULTATS(t, typ, xyz, TAB_XYZ_P)) ier = SPL_NON_FINI;
}

std::vector<SegmentTrace> SPL_SEGMENTS_TRACE(std::span<const double> TAB_XYZ,
                                             std::span<const double> TAB_T,
                                             std::span<const int> TYPES,
                                             std::span<const double> TAB_XYZ_P) {
  std::vector<SegmentTrace> segs;
  const int N = int(TYPES.size());
  for (int i = 1; i < N; i = SPL_NOEUD_SUIVANT(TYPES, i)) {
    const int f = SPL_NOEUD_SUIVANT(TYPES, i);
    if (f == 0) break;
    SegmentTrace sg;
    sg.DEBUT = i;
    sg.FIN = f;
    sg.DT = TAB_T[size_t(f - 1)] - TAB_T[size_t(i - 1)];
    int ier = 0;
    for (int r = 1; r <= 3 && ier == 0; ++r) {
      CubiqueSegment& c = sg.XYZ[size_t(r - 1)];
      QOR_CALCULCOEFFCUBIQUE(0.0, SPL_XYZ_C(TAB_XYZ, r, i), SPL_XYZ_C(TAB_XYZ_P, r, i), sg.DT,
                             SPL_XYZ_C(TAB_XYZ, r, f), SPL_XYZ_C(TAB_XYZ_P, r, f), c.A, c.B, c.C,
                             c.D, ier);
    }
    if (ier == 0) segs.push_back(sg);
  }
  return segs;
}

}  // namespace QOR_SPLINE_MOD

// Hermite cubic: with L = T1 - T0 and m = (Y1 - Y0)/L the chord slope,
//   y = Y0 + P0 s + a2 s² + a3 s³, s = t - T0,
//   a3 = (P0 + P1 - 2m)/L²,  a2 = (3m - 2 P0 - P1)/L,
// then expanded in t when T0 is not 0.
void QOR_CALCULCOEFFCUBIQUE(double T0, double Y0, double P0, double T1, double Y1, double P1,
                            double& A, double& B, double& C, double& D, int& ier) {
  if (!(T0 < T1)) {
    ier = 1;
    return;
  }
  ier = 0;
  const double L = T1 - T0, m = (Y1 - Y0) / L;
  const double a3 = (P0 + P1 - 2.0 * m) / (L * L);
  const double a2 = (3.0 * m - 2.0 * P0 - P1) / L;
  A = a3;
  if (T0 == 0.0) {
    B = a2;
    C = P0;
    D = Y0;
    return;
  }
  B = a2 - 3.0 * a3 * T0;
  C = P0 - 2.0 * a2 * T0 + 3.0 * a3 * T0 * T0;
  D = Y0 - P0 * T0 + a2 * T0 * T0 - a3 * T0 * T0 * T0;
}

namespace {

// The table holds N records of L reals with the given offsets inside each.
bool SPL_TABLE_SUFFIT(int N, int L, std::span<const double> TABLE, std::initializer_list<int> offs) {
  if (N < 0 || L < 1) return false;
  for (int o : offs)
    if (o < 0 || (N > 0 && std::size_t(N - 1) * std::size_t(L) + std::size_t(o) >= TABLE.size()))
      return false;
  return true;
}

// The point code of a packed record, a whole number: false for a value no
// record holds (beyond the integer range, or not a number).
bool SPL_CODE_LU(double v, int& code) {
  if (!(std::fabs(v) < 2147483648.0)) return false;
  code = int(std::trunc(v));
  return true;
}

}  // namespace

void QOR_CALCUL_SPLINECUBIQUE(int N, int L, int IX, int IY, int IYP, std::span<double> TABLE,
                              int /*INUTILISE*/, int& ier) {
  if (!SPL_TABLE_SUFFIT(N, L, TABLE, {0, IX, IY, IYP})) {
    ier = QOR_SPLINE_MOD::SPL_TABLE_COURTE;
    return;
  }
  const auto n = std::size_t(N);
  std::vector<int> T(n);
  std::vector<double> X(n), Y(n), P(n);
  for (std::size_t k = 0; k < n; ++k) {
    const std::size_t b = k * std::size_t(L);
    if (!SPL_CODE_LU(TABLE[b], T[k])) return void(ier = QOR_SPLINE_MOD::SPL_NON_FINI);
    X[k] = TABLE[b + std::size_t(IX)];
    Y[k] = TABLE[b + std::size_t(IY)];
    P[k] = TABLE[b + std::size_t(IYP)];
  }
  QOR_SPLINE_MOD::SPLINE_XY(X, Y, T, P, ier);
  for (std::size_t k = 0; k < n; ++k) TABLE[k * std::size_t(L) + std::size_t(IYP)] = P[k];
}

void QOR_CALCUL_SPLINECUBIQUE_FCT_ABSCURVILIGNE_3D(int N, int L, int IT, int IX, int IY, int IZ,
                                                   int IPHI, int ITHETA, int IXP, int IYP,
                                                   int IZP, std::span<double> TABLE,
                                                   int /*INUTILISE*/, int& ier) {
  if (!SPL_TABLE_SUFFIT(N, L, TABLE, {0, IT, IX, IY, IZ, IPHI, ITHETA, IXP, IYP, IZP})) {
    ier = QOR_SPLINE_MOD::SPL_TABLE_COURTE;
    return;
  }
  const auto n = std::size_t(N);
  const std::array<int, 3> ic{IX, IY, IZ}, ip{IXP, IYP, IZP};
  std::vector<int> T(n);
  std::vector<double> tt(n), xyz(3 * n), xyzp(3 * n), phi(n), th(n);
  for (std::size_t k = 0; k < n; ++k) {
    const std::size_t b = k * std::size_t(L);
    if (!SPL_CODE_LU(TABLE[b], T[k])) return void(ier = QOR_SPLINE_MOD::SPL_NON_FINI);
    for (std::size_t r = 0; r < 3; ++r) {
      xyz[3 * k + r] = TABLE[b + std::size_t(ic[r])];
      xyzp[3 * k + r] = TABLE[b + std::size_t(ip[r])];
    }
    phi[k] = TABLE[b + std::size_t(IPHI)];
    th[k] = TABLE[b + std::size_t(ITHETA)];
  }
  QOR_SPLINE_MOD::QOR_SPLINE_XYZ_DE_T(xyz, tt, T, phi, th, xyzp, ier);
  for (std::size_t k = 0; k < n; ++k) {
    const std::size_t b = k * std::size_t(L);
    TABLE[b + std::size_t(IT)] = tt[k];
    TABLE[b] = double(T[k]);
    for (std::size_t r = 0; r < 3; ++r) {
      TABLE[b + std::size_t(ic[r])] = xyz[3 * k + r];
      TABLE[b + std::size_t(ip[r])] = xyzp[3 * k + r];
    }
  }
}
