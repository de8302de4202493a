// MPR_MASSES_MODALES_GEN_MOD: bar mass terms and eccentricity transforms (see
// the header).
#include "Dynamique/MPR_MASSES_MODALES_GEN_MOD.hpp"

#include <array>

namespace MPR_MASSES_MODALES_GEN_MOD {

namespace {

// Coefficients (xi^3, xi^2, xi, 1) of the shape function of index k (1..12).
std::array<double, 4> LOC_PSI(int k, double L) {
  switch (k) {
    case 1: case 4: return {0, 0, -1, 1};
    case 7: case 10: return {0, 0, 1, 0};
    case 2: case 3: return {2, -3, 0, 1};
    case 8: case 9: return {-2, 3, 0, 0};
    case 6: return {L, -2 * L, L, 0};
    case 12: return {L, -L, 0, 0};
    // The rotation about y turns the other way from the slope dw/dx (right-
    // handed axes): its functions are those of the rotation about z, negated.
    case 5: return {-L, 2 * L, -L, 0};
    default: return {-L, L, 0, 0};  // 11
  }
}

// Group of an index: 0 axial, 1 torsion, 2 bending x-y, 3 bending x-z.
int LOC_GROUPE(int k) {
  switch ((k - 1) % 6 + 1) {
    case 1: return 0;
    case 4: return 1;
    case 2: case 6: return 2;
    default: return 3;
  }
}

// Dense n x n product helpers, column-major.
template <std::size_t N>
void LOC_AT_M_A(const std::array<double, N * N>& a, std::span<double, N * N> mat) {
  std::array<double, N * N> ma{};  // mat a
  for (std::size_t j = 0; j < N; ++j)
    for (std::size_t k = 0; k < N; ++k) {
      const double akj = a[j * N + k];
      if (akj == 0.0) continue;
      for (std::size_t i = 0; i < N; ++i) ma[j * N + i] += mat[k * N + i] * akj;
    }
  for (std::size_t j = 0; j < N; ++j)
    for (std::size_t i = 0; i < N; ++i) {
      double s = 0.0;
      for (std::size_t k = 0; k < N; ++k) s += a[i * N + k] * ma[j * N + k];
      mat[j * N + i] = s;
    }
}

template <std::size_t N>
void LOC_M_V(const std::array<double, N * N>& t, std::span<double, N> v) {
  std::array<double, N> r{};
  for (std::size_t j = 0; j < N; ++j)
    for (std::size_t i = 0; i < N; ++i) r[i] += t[j * N + i] * v[j];
  for (std::size_t i = 0; i < N; ++i) v[i] = r[i];
}

// S(e) (3 x 3, row-major here: s[r][c]).
std::array<std::array<double, 3>, 3> LOC_S(std::span<const double, 3> e) {
  return {{{0, e[2], -e[1]}, {-e[2], 0, e[0]}, {e[1], -e[0], 0}}};
}

// 12 x 12 identity with, per end, the block `signe` S(e) at (translations,
// rotations) when `transpose` is false, or at (rotations, translations)
// when it is true.
std::array<double, 144> LOC_MAT12(std::span<const double, 3> e1, std::span<const double, 3> e2, double signe,
                                  bool transpose) {
  std::array<double, 144> a{};
  for (std::size_t i = 0; i < 12; ++i) a[i * 12 + i] = 1.0;
  for (std::size_t bout = 0; bout < 2; ++bout) {
    const auto s = LOC_S(bout == 0 ? e1 : e2);
    const std::size_t o = 6 * bout;
    for (std::size_t r = 0; r < 3; ++r)
      for (std::size_t c = 0; c < 3; ++c) {
        const std::size_t ligne = transpose ? o + 3 + r : o + r, colonne = transpose ? o + c : o + 3 + c;
        a[colonne * 12 + ligne] = signe * s[r][c];
      }
  }
  return a;
}

// The plane forms: the space blocks on (x, y, rotation z).
std::array<double, 36> LOC_MAT6(std::span<const double, 2> e1, std::span<const double, 2> e2, double signe,
                                bool transpose) {
  const std::array<double, 3> f1{e1[0], e1[1], 0.0}, f2{e2[0], e2[1], 0.0};
  const auto a12 = LOC_MAT12(f1, f2, signe, transpose);
  static constexpr std::size_t idx[6] = {0, 1, 5, 6, 7, 11};
  std::array<double, 36> a{};
  for (std::size_t j = 0; j < 6; ++j)
    for (std::size_t i = 0; i < 6; ++i) a[j * 6 + i] = a12[idx[j] * 12 + idx[i]];
  return a;
}

}  // namespace

double MPR_MASSE_MODALE_GEN_3D(int i, int j, double L, double s, std::span<const double, 3> m3,
                               std::span<const double, 3> j3) {
  if (L == 0.0 || LOC_GROUPE(i) != LOC_GROUPE(j)) return 0.0;
  const auto a = LOC_PSI(i, L), b = LOC_PSI(j, L);
  // psi_i psi_j: degree 6, coefficient of xi^(6-k) at k.
  std::array<double, 7> p{};
  for (std::size_t u = 0; u < 4; ++u)
    for (std::size_t v = 0; v < 4; ++v) p[u + v] += a[u] * b[v];
  const auto& m = LOC_GROUPE(i) == 1 ? j3 : m3;
  const std::array<double, 3> q{s * 2 * (m[0] + m[2] - 2 * m[1]), s * (4 * m[1] - 3 * m[0] - m[2]), s * m[0]};
  std::array<double, 9> c{};  // coefficient of xi^(8-k) at k
  for (std::size_t u = 0; u < 7; ++u)
    for (std::size_t v = 0; v < 3; ++v) c[u + v] += p[u] * q[v];
  double integrale = 0.0;
  for (std::size_t k = 0; k < 9; ++k) integrale += c[k] / double(9 - k);
  return L * integrale;
}

void MPR_PRODUIT_MAT12_EXC_3D(std::span<const double, 3> e1, std::span<const double, 3> e2,
                              std::span<double, 144> mat) {
  LOC_AT_M_A<12>(LOC_MAT12(e1, e2, -1.0, false), mat);
}

void MPR_PRODUIT_MAT6_EXC_2D(std::span<const double, 2> e1, std::span<const double, 2> e2,
                             std::span<double, 36> mat) {
  LOC_AT_M_A<6>(LOC_MAT6(e1, e2, -1.0, false), mat);
}

void MPR_PRODUIT_MAT12_EXC_V_3D(std::span<const double, 3> e1, std::span<const double, 3> e2,
                                std::span<double, 12> v, bool direct) {
  LOC_M_V<12>(LOC_MAT12(e1, e2, direct ? -1.0 : 1.0, true), v);
}

void MPR_PRODUIT_MAT6_EXC_V_2D(std::span<const double, 2> e1, std::span<const double, 2> e2,
                               std::span<double, 6> v) {
  LOC_M_V<6>(LOC_MAT6(e1, e2, -1.0, true), v);
}

}  // namespace MPR_MASSES_MODALES_GEN_MOD
