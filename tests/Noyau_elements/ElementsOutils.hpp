// Small dense linear algebra for the element and static tests: an independent
// reference (Gauss-Jordan with partial pivoting), row-major n x n matrices.
#pragma once

#include <cmath>
#include <stdexcept>
#include <utility>
#include <vector>

namespace ElementsOutils {

// Solves A X = B for m right-hand sides (B is n x m, row-major); returns X.
inline std::vector<double> Resoudre(std::vector<double> A, std::vector<double> B, int n, int m) {
  for (int c = 0; c < n; ++c) {
    int p = c;
    for (int r = c + 1; r < n; ++r)
      if (std::abs(A[size_t(r * n + c)]) > std::abs(A[size_t(p * n + c)])) p = r;
    if (A[size_t(p * n + c)] == 0.0) throw std::runtime_error("matrice singuliere");
    if (p != c) {
      for (int k = 0; k < n; ++k) std::swap(A[size_t(p * n + k)], A[size_t(c * n + k)]);
      for (int k = 0; k < m; ++k) std::swap(B[size_t(p * m + k)], B[size_t(c * m + k)]);
    }
    const double piv = A[size_t(c * n + c)];
    for (int r = 0; r < n; ++r) {
      if (r == c) continue;
      const double f = A[size_t(r * n + c)] / piv;
      if (f == 0.0) continue;
      for (int k = c; k < n; ++k) A[size_t(r * n + k)] -= f * A[size_t(c * n + k)];
      for (int k = 0; k < m; ++k) B[size_t(r * m + k)] -= f * B[size_t(c * m + k)];
    }
  }
  for (int r = 0; r < n; ++r)
    for (int k = 0; k < m; ++k) B[size_t(r * m + k)] /= A[size_t(r * n + r)];
  return B;
}

inline std::vector<double> Inverse(const std::vector<double>& A, int n) {
  std::vector<double> I(size_t(n * n), 0.0);
  for (int i = 0; i < n; ++i) I[size_t(i * n + i)] = 1.0;
  return Resoudre(A, I, n, n);
}

}  // namespace ElementsOutils
