// A static solution driven through the kernel: build K, start a load case,
// apply loads, solve, read; and an independent dense reference (textbook
// Euler-Bernoulli frame elements in global axes, supports by elimination).
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "ElementsOutils.hpp"
#include "Noyau_double/QOR_G6_MATRICE.hpp"
#include "Noyau_double/QOR_G7_CHARGES.hpp"
#include "Noyau_double/QOR_G8_RESULTATS.hpp"
#include "Noyau_double/QOR_M5_BARRES.hpp"
#include "ZoneElements.hpp"

struct Statique : ZoneElements {
  using ZoneElements::ZoneElements;

  int construire(int* barre = nullptr) {
    std::vector<int> lst(size_t(QOR_M5_BARRES::QOR_M5_BAR_MAX(KB)) + 1);
    for (size_t i = 0; i < lst.size(); ++i) lst[i] = int(i);
    int ier = -1, nb = -1;
    QOR_G6_MATRICE::QOR_G6_MAT_K_CONSTRUIRE(lst, ier, nb, KB, WB);
    if (barre != nullptr) *barre = nb;
    return ier;
  }
  void init(bool garder = false) { QOR_G7_CHARGES::QOR_G7_INIT_CHARGES(KB, WB, garder); }
  int resoudre(bool* sains = nullptr, int* equation = nullptr) {
    int ier = -1, eq = 0;
    bool ok = false;
    QOR_G6_MATRICE::QOR_G6_MAT_K_RESOUDRE(ier, ok, eq, KB, WB);
    if (sains != nullptr) *sains = ok;
    if (equation != nullptr) *equation = eq;
    return ier;
  }
  std::vector<double> dn(int n) {
    std::vector<double> d(static_cast<size_t>(ndl));
    int ier = -1;
    QOR_G8_RESULTATS::QOR_G8_LIRE_DN(n, d, ier, KB, WB);
    EXPECT_EQ(ier, 0);
    return d;
  }
  std::vector<double> appui(int j, int sel = 1001) {
    std::vector<double> v(static_cast<size_t>(ndl));
    int ier = -1;
    QOR_G8_RESULTATS::QOR_G8_LIRE_VECTEUR_APPUI(sel, j, v, ier, KB, WB);
    EXPECT_EQ(ier, 0);
    return v;
  }
  std::vector<double> effort(int p, int signe = 300) {
    std::vector<double> f(static_cast<size_t>(ndl));
    int ier = -1;
    QOR_G8_RESULTATS::QOR_G8_LIRE_EFFORT_POINT(p, signe, f, ier, KB, WB);
    EXPECT_EQ(ier, 0);
    return f;
  }
  std::vector<double> depla(int p, int axes = 200) {
    std::vector<double> d(static_cast<size_t>(ndl));
    int ier = -1;
    QOR_G8_RESULTATS::QOR_G8_LIRE_DEPLA_POINT(p, axes, d, ier, KB, WB);
    EXPECT_EQ(ier, 0);
    return d;
  }
  void charge_noeud(int n, std::vector<double> v) {
    int ier = -1;
    QOR_G7_CHARGES::QOR_G7_CHARGER_NOEUD(n, v, ier, KB, WB);
    ASSERT_EQ(ier, 0);
  }
  void charge_lin(int b, int axes, std::vector<double> xc, std::vector<double> v, int code_x = 101,
                  int code = 1002) {
    int ier = -1;
    QOR_G7_CHARGES::QOR_G7_CHARGER_BAR_LIN(b, axes, code, code_x, xc, v, ier, KB, WB);
    ASSERT_EQ(ier, 0);
  }
  void charge_con(int b, int axes, double x, std::vector<double> v, int code_x = 101,
                  int code = 1001) {
    int ier = -1;
    QOR_G7_CHARGES::QOR_G7_CHARGER_BAR_CON(b, axes, code, code_x, x, v, ier, KB, WB);
    ASSERT_EQ(ier, 0);
  }
};

// Dense reference: global matrix of nn nodes x ndl directions, textbook
// Euler-Bernoulli frame elements (Przemieniecki, Theory of Matrix Structural
// Analysis, 1968, eq. 5.116) with a section of equal bending inertias, so that
// the choice of the local y and z axes does not matter.
struct Reference {
  int type_pb, ndl, n;
  std::vector<double> K, F;
  std::vector<bool> fixe;

  Reference(int type_pb_, int nn)
      : type_pb(type_pb_), ndl(type_pb_ == 310 ? 6 : 3), n(nn * ndl),
        K(size_t(n) * size_t(n), 0.0), F(size_t(n), 0.0), fixe(size_t(n), false) {}

  // Bar from node o at xo to node e at xe (global coordinates), E A, G J, E I
  // (both planes). exc, when given, holds the rigid links from each node to
  // its bar end in global axes (origin then end, DIM values each): the bar
  // runs between the link ends and a node's translation moves its bar end by
  // t + theta x link (Przemieniecki, sec. 6.5, rigid offsets).
  void barre(int o, int e, std::vector<double> xo, std::vector<double> xe, double EA, double GJ,
             double EI, std::vector<double> exc = {}) {
    const int d3 = type_pb == 310 ? 3 : 2;
    double lien[2][3] = {};
    for (int a = 0; a < 2 && !exc.empty(); ++a)
      for (int i = 0; i < d3; ++i) lien[a][i] = exc[size_t(a * d3 + i)];
    double c[3] = {0, 0, 0}, L = 0;
    for (int i = 0; i < d3; ++i) {
      c[i] = xe[size_t(i)] + lien[1][i] - xo[size_t(i)] - lien[0][i];
      L += c[i] * c[i];
    }
    L = std::sqrt(L);
    for (int i = 0; i < d3; ++i) c[i] /= L;
    // Local frame R (columns x, y, z in global components).
    double R[3][3] = {};
    if (type_pb == 310) {
      const double a[3] = {std::abs(c[2]) < 0.9 ? 0.0 : 1.0, 0.0, std::abs(c[2]) < 0.9 ? 1.0 : 0.0};
      double y[3] = {a[1] * c[2] - a[2] * c[1], a[2] * c[0] - a[0] * c[2], a[0] * c[1] - a[1] * c[0]};
      const double ny = std::sqrt(y[0] * y[0] + y[1] * y[1] + y[2] * y[2]);
      for (double& v : y) v /= ny;
      const double z[3] = {c[1] * y[2] - c[2] * y[1], c[2] * y[0] - c[0] * y[2], c[0] * y[1] - c[1] * y[0]};
      for (int i = 0; i < 3; ++i) {
        R[i][0] = c[i];
        R[i][1] = y[i];
        R[i][2] = z[i];
      }
    } else {
      R[0][0] = c[0];
      R[1][0] = c[1];
      R[0][1] = -c[1];
      R[1][1] = c[0];
      R[2][2] = 1.0;
    }
    // Local 12 x 12 (space) matrix on (u v w rx ry rz) x 2.
    const double a1 = EA / L, t1 = GJ / L, b12 = 12 * EI / (L * L * L), b6 = 6 * EI / (L * L),
                 b4 = 4 * EI / L, b2 = 2 * EI / L;
    double k[12][12] = {};
    auto s = [&](int i, int j, double v) {
      k[i][j] = v;
      k[j][i] = v;
    };
    s(0, 0, a1); s(6, 6, a1); s(0, 6, -a1);
    s(3, 3, t1); s(9, 9, t1); s(3, 9, -t1);
    s(1, 1, b12); s(7, 7, b12); s(1, 7, -b12);
    s(1, 5, b6); s(1, 11, b6); s(5, 7, -b6); s(7, 11, -b6);
    s(5, 5, b4); s(11, 11, b4); s(5, 11, b2);
    s(2, 2, b12); s(8, 8, b12); s(2, 8, -b12);
    s(2, 4, -b6); s(2, 10, -b6); s(4, 8, b6); s(8, 10, b6);
    s(4, 4, b4); s(10, 10, b4); s(4, 10, b2);
    // Map of the problem type's degrees of freedom into the space ones, and
    // the rotation of each node's translations and rotations.
    int carte[6];
    int nl = 0;
    if (type_pb == 210) {
      const int m[3] = {0, 1, 5};
      for (int i : m) carte[nl++] = i;
    } else if (type_pb == 220) {
      const int m[3] = {3, 2, 4};
      for (int i : m) carte[nl++] = i;
    } else {
      for (int i = 0; i < 6; ++i) carte[nl++] = i;
    }
    // T (12 x 12 space): local = blockdiag(R') global.
    double T[12][12] = {};
    for (int b = 0; b < 4; ++b)
      for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) T[3 * b + i][3 * b + j] = R[j][i];
    // Rigid links in global axes: bar-end translations = node translations
    // + theta x link, i.e. the block -[link]x under the node rotations.
    for (int a = 0; a < 2; ++a) {
      const double* l = lien[a];
      const double S[3][3] = {{0, l[2], -l[1]}, {-l[2], 0, l[0]}, {l[1], -l[0], 0}};
      double Tl[12][12] = {};
      for (int i = 0; i < 12; ++i) Tl[i][i] = 1.0;
      for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) Tl[6 * a + i][6 * a + 3 + j] = S[i][j];
      double T2[12][12] = {};
      for (int i = 0; i < 12; ++i)
        for (int j = 0; j < 12; ++j)
          for (int p = 0; p < 12; ++p) T2[i][j] += T[i][p] * Tl[p][j];
      std::copy(&T2[0][0], &T2[0][0] + 144, &T[0][0]);
    }
    double KG[12][12] = {};
    for (int i = 0; i < 12; ++i)
      for (int j = 0; j < 12; ++j) {
        double v = 0;
        for (int p = 0; p < 12; ++p)
          for (int q = 0; q < 12; ++q) v += T[p][i] * k[p][q] * T[q][j];
        KG[i][j] = v;
      }
    const int nodes[2] = {o, e};
    for (int a = 0; a < 2; ++a)
      for (int i = 0; i < nl; ++i)
        for (int b = 0; b < 2; ++b)
          for (int j = 0; j < nl; ++j)
            K[size_t(eq(nodes[a], i)) * size_t(n) + size_t(eq(nodes[b], j))] +=
                KG[6 * a + carte[i]][6 * b + carte[j]];
  }
  int eq(int noeud, int d) const { return (noeud - 1) * ndl + d; }
  void bloquer(int noeud, std::vector<bool> d) {
    for (int i = 0; i < ndl; ++i)
      if (d[size_t(i)]) fixe[size_t(eq(noeud, i))] = true;
  }
  void force(int noeud, std::vector<double> f) {
    for (int i = 0; i < ndl; ++i) F[size_t(eq(noeud, i))] += f[size_t(i)];
  }
  // Solves on the free directions; returns all displacements.
  std::vector<double> resoudre() const {
    std::vector<int> libres;
    for (int i = 0; i < n; ++i)
      if (!fixe[size_t(i)]) libres.push_back(i);
    const int m = int(libres.size());
    std::vector<double> A(size_t(m * m)), b(static_cast<size_t>(m));
    for (int i = 0; i < m; ++i) {
      b[size_t(i)] = F[size_t(libres[size_t(i)])];
      for (int j = 0; j < m; ++j)
        A[size_t(i * m + j)] = K[size_t(libres[size_t(i)]) * size_t(n) + size_t(libres[size_t(j)])];
    }
    const auto x = ElementsOutils::Resoudre(A, b, m, 1);
    std::vector<double> u(size_t(n), 0.0);
    for (int i = 0; i < m; ++i) u[size_t(libres[size_t(i)])] = x[size_t(i)];
    return u;
  }
};
