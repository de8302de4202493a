// The plane beam of the dynamics benchmarks: a steel box deck in elements of
// 5 cm, its element stiffness and consistent mass as the kernel's node
// blocks, and its hinges every given number of nodes.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace poutre_plane {

// m, N·m², N, kg/m.
constexpr double L = 0.05, EI = 2.1e11 * 2.0, EA = 2.1e11 * 6.0, MBAR = 25000.0;

// A symmetric 6 x 6 element matrix (rows of k) as three NDL blocks.
inline std::vector<double> blocs(const double k[6][6]) {
  std::vector<double> b;
  const int paires[3][2] = {{0, 0}, {0, 1}, {1, 1}};
  for (const auto& p : paires)
    for (int l = 0; l < 3; ++l)
      for (int m = 0; m < 3; ++m) b.push_back(k[p[0] * 3 + m][p[1] * 3 + l]);
  return b;
}

// Euler-Bernoulli element: stiffness and consistent mass, as blocks.
struct Element {
  std::vector<double> k, m;
};

inline Element element() {
  const double a = EA / L, b = 12 * EI / (L * L * L), c = 6 * EI / (L * L), d = 4 * EI / L, e = 2 * EI / L;
  const double k[6][6] = {{a, 0, 0, -a, 0, 0}, {0, b, c, 0, -b, c},   {0, c, d, 0, -c, e},
                          {-a, 0, 0, a, 0, 0}, {0, -b, -c, 0, b, -c}, {0, c, e, 0, -c, d}};
  const double m = MBAR * L, f = m * L;
  const double mm[6][6] = {{m / 3, 0, 0, m / 6, 0, 0},
                           {0, 13 * m / 35, 11 * f / 210, 0, 9 * m / 70, -13 * f / 420},
                           {0, 11 * f / 210, f * L / 105, 0, 13 * f / 420, -f * L / 140},
                           {m / 6, 0, 0, m / 3, 0, 0},
                           {0, 9 * m / 70, 13 * f / 420, 0, 13 * m / 35, -11 * f / 210},
                           {0, -13 * f / 420, -f * L / 140, 0, -11 * f / 210, f * L / 105}};
  return {blocs(k), blocs(mm)};
}

// The supported nodes of nn nodes: the first, then one every pas - 1.
inline std::vector<std::int32_t> appuis(int nn, int pas) {
  std::vector<std::int32_t> r;
  for (int i = 1; i <= nn; i += pas - 1) r.push_back(i);
  return r;
}

}  // namespace poutre_plane
