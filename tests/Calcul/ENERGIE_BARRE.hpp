// A plane frame bar's strain energy worked by hand for the energy-method
// damping tests.
#pragma once

#include <array>
#include <cmath>
#include <cstring>

namespace essai_calcul {

// A bar's strain energy 1/2 d' k d: a plane frame element from
// (x1, y1) to (x2, y2) with its axial, bending and shear stiffness
// (phi = 12 EI / (G As L^2), none when As is 0), its bending released at
// its origin when rotule_o (the rotation condensed out), turned from global
// axes; d1, d2 its ends' (u, v, theta) in global axes.
inline double energie_barre(double x1, double y1, double x2, double y2, double E, double G, double A, double I, double As,
                     bool rotule_o, const std::array<double, 3>& d1, const std::array<double, 3>& d2) {
  const double L = std::hypot(x2 - x1, y2 - y1), c = (x2 - x1) / L, s = (y2 - y1) / L;
  const auto local = [&](const std::array<double, 3>& d) {
    return std::array<double, 3>{c * d[0] + s * d[1], -s * d[0] + c * d[1], d[2]};
  };
  const auto a = local(d1), b = local(d2);
  const double axial = 0.5 * E * A / L * (b[0] - a[0]) * (b[0] - a[0]);
  const double phi = As > 0 ? 12 * E * I / (G * As * L * L) : 0.0, f = E * I / (L * L * L * (1 + phi));
  // Bending on (v1, theta1, v2, theta2).
  double k[4][4] = {{12, 6 * L, -12, 6 * L},
                    {6 * L, (4 + phi) * L * L, -6 * L, (2 - phi) * L * L},
                    {-12, -6 * L, 12, -6 * L},
                    {6 * L, (2 - phi) * L * L, -6 * L, (4 + phi) * L * L}};
  for (auto& ligne : k)
    for (double& x : ligne) x *= f;
  if (rotule_o) {  // K' = K - K(:, 2) K(2, :) / K(2, 2)
    double kc[4][4];
    for (int i = 0; i < 4; ++i)
      for (int j = 0; j < 4; ++j) kc[i][j] = k[i][j] - k[i][1] * k[1][j] / k[1][1];
    std::memcpy(k, kc, sizeof k);
  }
  const double w[4] = {a[1], a[2], b[1], b[2]};
  double flexion = 0;
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j) flexion += 0.5 * w[i] * k[i][j] * w[j];
  return axial + flexion;
}

}  // namespace essai_calcul
