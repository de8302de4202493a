// A small dense frame solver written for the tests, independent of the
// program: 3-D Euler-Bernoulli bars (6 freedoms per node, DX DY DZ RX RY RZ),
// local axes as the command reference states them (beta turns y toward z),
// rigid end offsets in global axes, end releases by static condensation,
// rigid and elastic supports, nodal loads, uniform loads, uniform
// temperature and gradients. Plane frames fix DZ RX RY everywhere, grids DX
// DY RZ: the same solver serves the three problem types.
//
// Results follow the program's signs: reactions are the forces the supports
// exert on their nodes (global axes); the forces at a section are the action
// of the part on the origin side on the part on the end side, in local axes
// (N positive in compression, Mz negative in a sagging span).
#pragma once

#include <array>
#include <cmath>
#include <stdexcept>
#include <utility>
#include <vector>

namespace ossature_dense {

using V3 = std::array<double, 3>;
using Mat = std::vector<std::vector<double>>;

inline V3 moins(V3 a, V3 b) { return {a[0] - b[0], a[1] - b[1], a[2] - b[2]}; }
inline V3 vect(V3 a, V3 b) { return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]}; }
inline double norme(V3 a) { return std::sqrt(a[0] * a[0] + a[1] * a[1] + a[2] * a[2]); }
inline V3 unite(V3 a) {
  const double n = norme(a);
  return {a[0] / n, a[1] / n, a[2] / n};
}

// Solves A x = b by Gaussian elimination with partial pivoting.
inline std::vector<double> resoudre(Mat a, std::vector<double> b) {
  const size_t n = b.size();
  for (size_t k = 0; k < n; ++k) {
    size_t p = k;
    for (size_t i = k + 1; i < n; ++i)
      if (std::fabs(a[i][k]) > std::fabs(a[p][k])) p = i;
    if (std::fabs(a[p][k]) < 1e-300) throw std::runtime_error("matrice singuliere");
    std::swap(a[k], a[p]);
    std::swap(b[k], b[p]);
    for (size_t i = k + 1; i < n; ++i) {
      const double f = a[i][k] / a[k][k];
      if (f == 0) continue;
      for (size_t j = k; j < n; ++j) a[i][j] -= f * a[k][j];
      b[i] -= f * b[k];
    }
  }
  std::vector<double> x(n);
  for (size_t k = n; k-- > 0;) {
    double s = b[k];
    for (size_t j = k + 1; j < n; ++j) s -= a[k][j] * x[j];
    x[k] = s / a[k][k];
  }
  return x;
}

struct Barre {
  int o = 0, e = 0;  // nodes, 0-based
  double E = 0, G = 0, A = 0, Ix = 0, Iy = 0, Iz = 0;
  double beta = 0;
  V3 exc_o{}, exc_e{};            // rigid offsets node -> bar end, global axes
  std::array<bool, 12> libere{};  // released local end freedoms (0..5 origin, 6..11 end)
  V3 q_global{};                  // uniform load per unit length, global axes
  V3 q_local{};                   // uniform load per unit length, local axes
  double alpha = 0, dT = 0;       // uniform temperature change
  double gradY = 0, hY = 1;       // temperature difference across y (fibre V minus fibre W), depth
  double gradZ = 0, hZ = 1;
};

class Ossature {
 public:
  std::vector<V3> noeuds;
  std::vector<Barre> barres;
  std::vector<std::array<bool, 6>> bloque;          // rigid supports
  std::vector<std::array<double, 6>> ressort;       // elastic supports (diagonal, global)
  std::vector<std::array<double, 6>> force;         // nodal loads
  std::vector<std::array<double, 6>> impose;        // imposed displacements of blocked freedoms
  std::vector<double> U;                            // displacements, 6 per node
  std::vector<std::array<double, 6>> reaction;      // support forces on nodes

  int ajouter_noeud(V3 x) {
    noeuds.push_back(x);
    bloque.push_back({});
    ressort.push_back({});
    force.push_back({});
    impose.push_back({});
    return int(noeuds.size()) - 1;
  }
  // Fixes the freedoms a problem type does not have (plane 210, grid 220).
  void type_probleme(int type) {
    for (auto& b : bloque) {
      if (type == 210) b[2] = b[3] = b[4] = true;
      if (type == 220) b[0] = b[1] = b[5] = true;
    }
  }

  // Local axes (rows x, y, z) of a bar between its two ends.
  std::array<V3, 3> axes(const Barre& b) const {
    const V3 po = ajout(noeuds[size_t(b.o)], b.exc_o), pe = ajout(noeuds[size_t(b.e)], b.exc_e);
    const V3 x = unite(moins(pe, po));
    V3 y0;
    if (std::hypot(x[0], x[1]) < 1e-12)
      y0 = {0, 1, 0};  // vertical bar: y = Y
    else
      y0 = unite(vect({0, 0, 1}, x));
    const V3 z0 = vect(x, y0);
    const double c = std::cos(b.beta), s = std::sin(b.beta);
    const V3 y = {c * y0[0] + s * z0[0], c * y0[1] + s * z0[1], c * y0[2] + s * z0[2]};
    const V3 z = {c * z0[0] - s * y0[0], c * z0[1] - s * y0[1], c * z0[2] - s * y0[2]};
    return {x, y, z};
  }
  double longueur(const Barre& b) const {
    return norme(moins(ajout(noeuds[size_t(b.e)], b.exc_e), ajout(noeuds[size_t(b.o)], b.exc_o)));
  }

  void resoudre_tout() {
    const size_t n = 6 * noeuds.size();
    Mat K(n, std::vector<double>(n, 0.0));
    std::vector<double> P(n, 0.0);
    for (size_t i = 0; i < noeuds.size(); ++i)
      for (int d = 0; d < 6; ++d) {
        P[6 * i + size_t(d)] += force[i][size_t(d)];
        K[6 * i + size_t(d)][6 * i + size_t(d)] += ressort[i][size_t(d)];
      }
    for (const Barre& b : barres) {
      const auto [kg, fg, idx] = barre_globale(b);
      for (size_t i = 0; i < 12; ++i) {
        P[idx[i]] -= fg[i];
        for (size_t j = 0; j < 12; ++j) K[idx[i]][idx[j]] += kg[i][j];
      }
    }
    // Blocked freedoms: imposed value by elimination.
    std::vector<double> u0(n, 0.0);
    for (size_t i = 0; i < noeuds.size(); ++i)
      for (int d = 0; d < 6; ++d)
        if (bloque[i][size_t(d)]) u0[6 * i + size_t(d)] = impose[i][size_t(d)];
    std::vector<size_t> libres;
    for (size_t i = 0; i < n; ++i)
      if (!bloque[i / 6][i % 6]) libres.push_back(i);
    Mat Kl(libres.size(), std::vector<double>(libres.size()));
    std::vector<double> Pl(libres.size());
    for (size_t a = 0; a < libres.size(); ++a) {
      Pl[a] = P[libres[a]];
      for (size_t j = 0; j < n; ++j) Pl[a] -= K[libres[a]][j] * u0[j];
      for (size_t c = 0; c < libres.size(); ++c) Kl[a][c] = K[libres[a]][libres[c]];
    }
    const auto ul = resoudre(Kl, Pl);
    U = u0;
    for (size_t a = 0; a < libres.size(); ++a) U[libres[a]] = ul[a];
    // Reactions: what the supports add to balance K U + bar loads = P.
    reaction.assign(noeuds.size(), {});
    std::vector<double> R(n, 0.0);
    for (size_t i = 0; i < n; ++i) {
      double s = -P[i];
      for (size_t j = 0; j < n; ++j) s += K[i][j] * U[j];
      R[i] = s;
    }
    for (size_t i = 0; i < noeuds.size(); ++i)
      for (int d = 0; d < 6; ++d) {
        const size_t k = 6 * i + size_t(d);
        if (bloque[i][size_t(d)])
          reaction[i][size_t(d)] = R[k];
        else if (ressort[i][size_t(d)] != 0)
          reaction[i][size_t(d)] = -ressort[i][size_t(d)] * U[k];
      }
  }

  // Forces at abscissa x of bar ib (local axes, action of the origin side on
  // the end side): N, Ty, Tz, Mx, My, Mz.
  std::array<double, 6> efforts(size_t ib, double x) const {
    const Barre& b = barres[ib];
    const auto f = forces_extremites(b);  // forces of the nodes on the bar ends, local
    const auto ax = axes(b);
    const V3 q = charge_locale(b, ax);
    const V3 F = {f[0] + q[0] * x, f[1] + q[1] * x, f[2] + q[2] * x};
    // Moment about the section point: m_o + (r_o - r_x) x f_o + load term.
    const V3 m0 = {f[3], f[4], f[5]};
    const V3 bras = {-x, 0, 0};
    const V3 mf = vect(bras, {f[0], f[1], f[2]});
    const V3 mq = vect({-x / 2, 0, 0}, {q[0] * x, q[1] * x, q[2] * x});
    return {F[0], F[1], F[2], m0[0] + mf[0] + mq[0], m0[1] + mf[1] + mq[1], m0[2] + mf[2] + mq[2]};
  }
  std::array<double, 6> deplacement(size_t n) const {
    std::array<double, 6> d{};
    for (size_t k = 0; k < 6; ++k) d[k] = U[6 * n + k];
    return d;
  }

 private:
  static V3 ajout(V3 a, V3 b) { return {a[0] + b[0], a[1] + b[1], a[2] + b[2]}; }

  static V3 charge_locale(const Barre& b, const std::array<V3, 3>& ax) {
    V3 q = b.q_local;
    for (size_t i = 0; i < 3; ++i)
      q[i] += ax[i][0] * b.q_global[0] + ax[i][1] * b.q_global[1] + ax[i][2] * b.q_global[2];
    return q;
  }

  // Local stiffness (12 x 12) of a bar, Euler-Bernoulli.
  static Mat k_locale(const Barre& b, double L) {
    Mat k(12, std::vector<double>(12, 0.0));
    auto mettre = [&](int i, int j, double v) {
      k[size_t(i)][size_t(j)] += v;
      if (i != j) k[size_t(j)][size_t(i)] += v;
    };
    const double ea = b.E * b.A / L, gj = b.G * b.Ix / L;
    mettre(0, 0, ea), mettre(6, 6, ea), mettre(0, 6, -ea);
    mettre(3, 3, gj), mettre(9, 9, gj), mettre(3, 9, -gj);
    // Bending in x-y (v, rz) with Iz.
    const double a = b.E * b.Iz / (L * L * L);
    mettre(1, 1, 12 * a), mettre(7, 7, 12 * a), mettre(1, 7, -12 * a);
    mettre(1, 5, 6 * a * L), mettre(1, 11, 6 * a * L), mettre(5, 7, -6 * a * L), mettre(7, 11, -6 * a * L);
    mettre(5, 5, 4 * a * L * L), mettre(11, 11, 4 * a * L * L), mettre(5, 11, 2 * a * L * L);
    // Bending in x-z (w, ry) with Iy: ry = -dw/dx.
    const double c = b.E * b.Iy / (L * L * L);
    mettre(2, 2, 12 * c), mettre(8, 8, 12 * c), mettre(2, 8, -12 * c);
    mettre(2, 4, -6 * c * L), mettre(2, 10, -6 * c * L), mettre(4, 8, 6 * c * L), mettre(8, 10, 6 * c * L);
    mettre(4, 4, 4 * c * L * L), mettre(10, 10, 4 * c * L * L), mettre(4, 10, 2 * c * L * L);
    return k;
  }

  // End forces of the bar with both ends fixed (forces of the nodes on the
  // bar, local axes).
  static std::array<double, 12> f_encastree(const Barre& b, double L, V3 q) {
    std::array<double, 12> f{};
    f[0] = -q[0] * L / 2, f[6] = -q[0] * L / 2;
    f[1] = -q[1] * L / 2, f[7] = -q[1] * L / 2;
    f[5] = -q[1] * L * L / 12, f[11] = q[1] * L * L / 12;
    f[2] = -q[2] * L / 2, f[8] = -q[2] * L / 2;
    f[4] = q[2] * L * L / 12, f[10] = -q[2] * L * L / 12;
    // Uniform heating: the ends push the bar back (compression).
    const double n = b.E * b.A * b.alpha * b.dT;
    f[0] += n, f[6] -= n;
    // Gradient across y: curvature alpha g / h, held by end moments.
    const double mz = b.E * b.Iz * b.alpha * b.gradY / b.hY;
    f[5] += mz, f[11] -= mz;
    const double my = b.E * b.Iy * b.alpha * b.gradZ / b.hZ;
    f[4] -= my, f[10] += my;
    return f;
  }

  // Condensed local stiffness and fixed-end forces of a bar with releases.
  static void condenser(const Barre& b, Mat& k, std::array<double, 12>& f) {
    for (int r = 0; r < 12; ++r) {
      if (!b.libere[size_t(r)]) continue;
      const double krr = k[size_t(r)][size_t(r)];
      for (size_t i = 0; i < 12; ++i) {
        if (int(i) == r) continue;
        const double kir = k[i][size_t(r)];
        f[i] -= kir / krr * f[size_t(r)];
        for (size_t j = 0; j < 12; ++j)
          if (int(j) != r) k[i][j] -= kir * k[size_t(r)][j] / krr;
      }
      for (size_t i = 0; i < 12; ++i) k[i][size_t(r)] = k[size_t(r)][i] = 0;
      f[size_t(r)] = 0;
    }
  }


 public:
  // Transformation from the nodes' global freedoms to the bar ends' local
  // freedoms: rotation and rigid offset (also used to turn a bar's mass).
  Mat transfo(const Barre& b) const {
    const auto ax = axes(b);
    Mat T(12, std::vector<double>(12, 0.0));
    for (int bout = 0; bout < 2; ++bout) {
      const V3 ex = bout == 0 ? b.exc_o : b.exc_e;
      // u_end = u_node + theta x e: rows of the skew matrix.
      const double S[3][3] = {{0, ex[2], -ex[1]}, {-ex[2], 0, ex[0]}, {ex[1], -ex[0], 0}};
      for (size_t i = 0; i < 3; ++i)
        for (size_t j = 0; j < 3; ++j) {
          const size_t o = size_t(6 * bout);
          T[o + i][o + j] = ax[i][j];
          T[o + 3 + i][o + 3 + j] = ax[i][j];
          double s = 0;
          for (size_t m = 0; m < 3; ++m) s += ax[i][m] * S[m][j];
          T[o + i][o + 3 + j] = s;
        }
    }
    return T;
  }

  struct Globale {
    Mat k;
    std::array<double, 12> f;
    std::array<size_t, 12> idx;
  };
  Globale barre_globale(const Barre& b) const {
    const double L = longueur(b);
    Mat k = k_locale(b, L);
    auto f = f_encastree(b, L, charge_locale(b, axes(b)));
    condenser(b, k, f);
    const Mat T = transfo(b);
    Globale g{Mat(12, std::vector<double>(12, 0.0)), {}, {}};
    for (size_t i = 0; i < 12; ++i)
      for (size_t j = 0; j < 12; ++j) {
        double s = 0;
        for (size_t m = 0; m < 12; ++m)
          for (size_t p = 0; p < 12; ++p) s += T[m][i] * k[m][p] * T[p][j];
        g.k[i][j] = s;
      }
    for (size_t i = 0; i < 12; ++i) {
      double s = 0;
      for (size_t m = 0; m < 12; ++m) s += T[m][i] * f[m];
      g.f[i] = s;
    }
    for (size_t i = 0; i < 6; ++i) {
      g.idx[i] = 6 * size_t(b.o) + i;
      g.idx[6 + i] = 6 * size_t(b.e) + i;
    }
    return g;
  }

  // Forces of the nodes on the bar ends, local axes, after the solution.
  std::array<double, 12> forces_extremites(const Barre& b) const {
    const double L = longueur(b);
    Mat k = k_locale(b, L);
    auto f = f_encastree(b, L, charge_locale(b, axes(b)));
    condenser(b, k, f);
    const Mat T = transfo(b);
    std::array<double, 12> ug{}, ul{}, r{};
    for (size_t i = 0; i < 6; ++i) {
      ug[i] = U[6 * size_t(b.o) + i];
      ug[6 + i] = U[6 * size_t(b.e) + i];
    }
    for (size_t i = 0; i < 12; ++i)
      for (size_t j = 0; j < 12; ++j) ul[i] += T[i][j] * ug[j];
    for (size_t i = 0; i < 12; ++i) {
      r[i] = f[i];
      for (size_t j = 0; j < 12; ++j) r[i] += k[i][j] * ul[j];
    }
    return r;
  }
};

}  // namespace ossature_dense
