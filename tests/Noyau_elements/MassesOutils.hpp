// A mass store for the kernel's mass tests: one uniform consistent mass per
// bar (plane element order u, v, rotation at each end; terms m L {1/3, 1/6},
// m L {13/35, 9/70}, m L² {11/210, 13/420}, m L³ {1/105, -1/140}) and point
// masses on the translations of nodes.
#pragma once

#include <map>
#include <span>

#include "Noyau_double/QOR_S2_BARRES.hpp"


class SourceCoherentePlane : public QOR_S2_BARRES::SourceMasses {
 public:
  double mbar = 0.0, L = 1.0;
  std::map<int, double> ponctuelles;
  int nb_masses_barre(int) const override { return mbar != 0.0 ? 1 : 0; }
  int lire_masse_barre(int, int, int n, std::span<double> a, int, std::span<double>) const override {
    const double m = mbar, l = L;
    const double c[6][6] = {
        {m * l / 3, 0, 0, m * l / 6, 0, 0},
        {0, 13 * m * l / 35, 11 * m * l * l / 210, 0, 9 * m * l / 70, -13 * m * l * l / 420},
        {0, 11 * m * l * l / 210, m * l * l * l / 105, 0, 13 * m * l * l / 420, -m * l * l * l / 140},
        {m * l / 6, 0, 0, m * l / 3, 0, 0},
        {0, 9 * m * l / 70, 13 * m * l * l / 420, 0, 13 * m * l / 35, -11 * m * l * l / 210},
        {0, -13 * m * l * l / 420, -m * l * l * l / 140, 0, -11 * m * l * l / 210, m * l * l * l / 105}};
    for (int j = 0; j < n; ++j)
      for (int i = 0; i < n; ++i) a[std::size_t(j * n + i)] = c[i][j];
    return 0;
  }
  int lire_masse_noeud(int noeud, int n, std::span<double> m) const override {
    const auto it = ponctuelles.find(noeud);
    if (it == ponctuelles.end()) return 1;
    for (int i = 0; i < 2; ++i) m[std::size_t(i * n + i)] = it->second;  // translations
    return 0;
  }
};

