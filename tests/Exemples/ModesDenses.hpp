// A dense generalized eigensolver written for the tests, independent of the
// program: K x = lambda M x for symmetric K and symmetric positive definite M
// of small order. M = L L' (Cholesky), A = L^-1 K L^-T, the eigenpairs of A by
// cyclic Jacobi rotations (to the rounding of the doubles), x = L^-T y, so
// that x' M x = 1. Also the consistent mass matrix of a straight bar in its
// own axes and the reduction of a frame's matrices to its free freedoms.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>
#include <stdexcept>
#include <vector>

#include "OssatureDense.hpp"

namespace modes_denses {

using ossature_dense::Mat;

struct Paires {
  std::vector<double> lambda;  // increasing
  Mat x;                       // x[k] the vector of lambda[k], x' M x = 1
};

// Eigenpairs of a symmetric matrix by cyclic Jacobi sweeps.
inline Paires jacobi(Mat a) {
  const std::size_t n = a.size();
  Mat v(n, std::vector<double>(n, 0.0));
  for (std::size_t i = 0; i < n; ++i) v[i][i] = 1.0;
  for (int balayage = 0; balayage < 100; ++balayage) {
    double hors = 0.0, diag = 0.0;
    for (std::size_t i = 0; i < n; ++i) {
      diag += a[i][i] * a[i][i];
      for (std::size_t j = i + 1; j < n; ++j) hors += a[i][j] * a[i][j];
    }
    if (hors <= 1e-30 * diag) break;
    for (std::size_t p = 0; p < n; ++p)
      for (std::size_t q = p + 1; q < n; ++q) {
        if (a[p][q] == 0.0) continue;
        // The rotation that zeroes a[p][q]: t = tan(angle), root of t^2 + 2 theta t - 1 = 0.
        const double theta = (a[q][q] - a[p][p]) / (2 * a[p][q]);
        const double t = (theta >= 0 ? 1.0 : -1.0) / (std::fabs(theta) + std::sqrt(theta * theta + 1));
        const double c = 1 / std::sqrt(t * t + 1), s = t * c;
        for (std::size_t k = 0; k < n; ++k) {
          const double akp = a[k][p], akq = a[k][q];
          a[k][p] = c * akp - s * akq;
          a[k][q] = s * akp + c * akq;
        }
        for (std::size_t k = 0; k < n; ++k) {
          const double apk = a[p][k], aqk = a[q][k];
          a[p][k] = c * apk - s * aqk;
          a[q][k] = s * apk + c * aqk;
        }
        for (std::size_t k = 0; k < n; ++k) {
          const double vkp = v[k][p], vkq = v[k][q];
          v[k][p] = c * vkp - s * vkq;
          v[k][q] = s * vkp + c * vkq;
        }
      }
  }
  std::vector<std::size_t> ordre(n);
  std::iota(ordre.begin(), ordre.end(), std::size_t(0));
  std::sort(ordre.begin(), ordre.end(), [&](std::size_t i, std::size_t j) { return a[i][i] < a[j][j]; });
  Paires r;
  for (std::size_t k : ordre) {
    r.lambda.push_back(a[k][k]);
    std::vector<double> col(n);
    for (std::size_t i = 0; i < n; ++i) col[i] = v[i][k];
    r.x.push_back(col);
  }
  return r;
}

// K x = lambda M x, M positive definite.
inline Paires generalise(const Mat& k, const Mat& m) {
  const std::size_t n = k.size();
  Mat l(n, std::vector<double>(n, 0.0));
  for (std::size_t j = 0; j < n; ++j) {
    double d = m[j][j];
    for (std::size_t p = 0; p < j; ++p) d -= l[j][p] * l[j][p];
    if (d <= 0) throw std::runtime_error("M is not positive definite");
    l[j][j] = std::sqrt(d);
    for (std::size_t i = j + 1; i < n; ++i) {
      double s = m[i][j];
      for (std::size_t p = 0; p < j; ++p) s -= l[i][p] * l[j][p];
      l[i][j] = s / l[j][j];
    }
  }
  // B = L^-1 K (forward substitution on each column), then A = L^-1 B'.
  auto avant = [&](std::vector<double> b) {
    for (std::size_t i = 0; i < n; ++i) {
      for (std::size_t p = 0; p < i; ++p) b[i] -= l[i][p] * b[p];
      b[i] /= l[i][i];
    }
    return b;
  };
  Mat b(n), a(n, std::vector<double>(n));
  for (std::size_t j = 0; j < n; ++j) {
    std::vector<double> col(n);
    for (std::size_t i = 0; i < n; ++i) col[i] = k[i][j];
    b[j] = avant(col);  // b[j] is column j of L^-1 K
  }
  for (std::size_t i = 0; i < n; ++i) {
    std::vector<double> ligne(n);
    for (std::size_t j = 0; j < n; ++j) ligne[j] = b[j][i];  // row i of L^-1 K, i.e. column i of K L^-T
    const auto c = avant(ligne);
    for (std::size_t j = 0; j < n; ++j) a[j][i] = c[j];
  }
  for (std::size_t i = 0; i < n; ++i)
    for (std::size_t j = i + 1; j < n; ++j) a[i][j] = a[j][i] = 0.5 * (a[i][j] + a[j][i]);
  Paires r = jacobi(a);
  for (auto& y : r.x) {  // x = L^-T y, backward substitution
    for (std::size_t i = n; i-- > 0;) {
      for (std::size_t p = i + 1; p < n; ++p) y[i] -= l[p][i] * y[p];
      y[i] /= l[i][i];
    }
  }
  return r;
}

// Consistent mass of a straight prismatic bar in its own axes (12 x 12,
// freedoms u v w rx ry rz at the origin then at the end), mass m per length,
// torsional inertia j per length, no rotary inertia of bending. Textbook
// terms (Przemieniecki, Theory of Matrix Structural Analysis, 11.3):
// axial and torsion m L {1/3, 1/6}; bending m L {13/35, 11L/210, 9/70,
// -13L/420, L^2/105, -L^2/140} in x-y; in x-z the rotation about y is -dw/dx,
// so its couplings with translations change sign.
inline Mat masse_coherente_locale(double m, double j, double L) {
  Mat M(12, std::vector<double>(12, 0.0));
  auto paire = [&](int a, int b, double v) { M[std::size_t(a)][std::size_t(b)] = M[std::size_t(b)][std::size_t(a)] = v; };
  const double mL = m * L;
  for (int d : {0, 3}) {
    const double f = d == 0 ? mL : j * L;
    paire(d, d, f / 3);
    paire(d + 6, d + 6, f / 3);
    paire(d, d + 6, f / 6);
  }
  // Bending: (v, rz) with sign +1, (w, ry) with sign -1 on the rotations.
  for (const auto [t, r, s] : {std::array<int, 3>{1, 5, 1}, std::array<int, 3>{2, 4, -1}}) {
    paire(t, t, 13 * mL / 35);
    paire(t + 6, t + 6, 13 * mL / 35);
    paire(t, t + 6, 9 * mL / 70);
    paire(r, r, mL * L * L / 105);
    paire(r + 6, r + 6, mL * L * L / 105);
    paire(r, r + 6, -mL * L * L / 140);
    paire(t, r, s * 11 * mL * L / 210);
    paire(t + 6, r + 6, -s * 11 * mL * L / 210);
    paire(t, r + 6, -s * 13 * mL * L / 420);
    paire(t + 6, r, s * 13 * mL * L / 420);
  }
  return M;
}

// The global mass of a bar of the frame: T' M_local T, with the frame's own
// rotation (bars without offsets), assembled into the 6-per-node matrix.
inline void assembler_masse(const ossature_dense::Ossature& o, const ossature_dense::Barre& b, const Mat& ml, Mat& M) {
  const Mat T = o.transfo(b);
  std::array<std::size_t, 12> idx{};
  for (std::size_t i = 0; i < 6; ++i) {
    idx[i] = 6 * std::size_t(b.o) + i;
    idx[6 + i] = 6 * std::size_t(b.e) + i;
  }
  for (std::size_t i = 0; i < 12; ++i)
    for (std::size_t jj = 0; jj < 12; ++jj) {
      double s = 0;
      for (std::size_t p = 0; p < 12; ++p)
        for (std::size_t q = 0; q < 12; ++q) s += T[p][i] * ml[p][q] * T[q][jj];
      M[idx[i]][idx[jj]] += s;
    }
}

// The global stiffness (6 per node) of the frame's bars.
inline Mat rigidite(const ossature_dense::Ossature& o) {
  const std::size_t n = 6 * o.noeuds.size();
  Mat K(n, std::vector<double>(n, 0.0));
  for (const auto& b : o.barres) {
    const auto g = o.barre_globale(b);
    for (std::size_t i = 0; i < 12; ++i)
      for (std::size_t j = 0; j < 12; ++j) K[g.idx[i]][g.idx[j]] += g.k[i][j];
  }
  for (std::size_t i = 0; i < o.noeuds.size(); ++i)
    for (std::size_t d = 0; d < 6; ++d) K[6 * i + d][6 * i + d] += o.ressort[i][d];
  return K;
}

// The freedoms that no support blocks (a plane frame's type_probleme blocks
// those it does not have), and a matrix reduced to them.
inline std::vector<std::size_t> libres(const ossature_dense::Ossature& o) {
  std::vector<std::size_t> r;
  for (std::size_t i = 0; i < o.noeuds.size(); ++i)
    for (std::size_t d = 0; d < 6; ++d)
      if (!o.bloque[i][d]) r.push_back(6 * i + d);
  return r;
}
inline Mat extraire(const Mat& a, const std::vector<std::size_t>& idx) {
  Mat r(idx.size(), std::vector<double>(idx.size()));
  for (std::size_t i = 0; i < idx.size(); ++i)
    for (std::size_t j = 0; j < idx.size(); ++j) r[i][j] = a[idx[i]][idx[j]];
  return r;
}

// K x = lambda M x when some freedoms carry no mass (the rotations of lumped
// masses): they follow the others statically, so they are condensed out
// exactly, K* = K_mm - K_mr K_rr^-1 K_rm on the massed freedoms (those with a
// positive diagonal mass), and the pairs of K* x = lambda M_mm x returned;
// the vectors are over the massed freedoms, `masses` gives their rows.
struct PairesCondensees {
  Paires paires;
  std::vector<std::size_t> masses;
};
inline PairesCondensees generalise_condense(const Mat& k, const Mat& m) {
  const std::size_t n = k.size();
  std::vector<std::size_t> avec, sans;
  for (std::size_t i = 0; i < n; ++i) (m[i][i] > 0 ? avec : sans).push_back(i);
  Mat kc = extraire(k, avec);
  if (!sans.empty()) {
    const Mat krr = extraire(k, sans);
    for (std::size_t j = 0; j < avec.size(); ++j) {
      std::vector<double> col(sans.size());  // K_rm, column j
      for (std::size_t r = 0; r < sans.size(); ++r) col[r] = k[sans[r]][avec[j]];
      const auto y = ossature_dense::resoudre(krr, col);
      for (std::size_t i = 0; i < avec.size(); ++i)
        for (std::size_t r = 0; r < sans.size(); ++r) kc[i][j] -= k[avec[i]][sans[r]] * y[r];
    }
  }
  return {generalise(kc, extraire(m, avec)), avec};
}

}  // namespace modes_denses
