// Integration coefficients on constant and variable steps, the segment
// integral and the retabulation (of one line, of several together), checked
// on hand-derived cases and on polynomials whose integrals are known in
// closed form; the largest absolute value of a table; when an extreme
// replaces the one kept; reading a line on either side of its jumps, its
// integrals, its jumps, the grids that stand a load on them and the
// extremes over those grids.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <random>
#include <span>
#include <vector>

#include "Dormel/UTI_LI.hpp"
#include "outils_dormel.hpp"

using namespace UTI_LI;
using outils_dormel::Codes;

namespace {

struct Coefs {
  int i_deb = -99, nb = -99, ierr = -99;
  std::vector<double> beta;
};

Coefs Cst(double longueur, double x_deb, double x_orig, double pas, std::size_t place = 20) {
  Coefs c;
  c.beta.assign(place, -1.0);
  UTI_LI_BETA_CST(longueur, x_deb, x_orig, pas, c.beta, c.i_deb, c.nb, c.ierr);
  if (c.ierr == 0) c.beta.resize(static_cast<std::size_t>(c.nb));
  return c;
}

Coefs Var(double a, double b, const std::vector<double>& x, std::size_t place = 20) {
  Coefs c;
  c.beta.assign(place, -1.0);
  UTI_LI_BETA_VAR(a, b, x, c.beta, c.i_deb, c.nb, c.ierr);
  if (c.ierr == 0) c.beta.resize(static_cast<std::size_t>(std::max(c.nb, 0)));
  return c;
}

void ProchesTous(const std::vector<double>& a, const std::vector<double>& b, double tol = 1e-12) {
  ASSERT_EQ(a.size(), b.size());
  for (std::size_t k = 0; k < a.size(); ++k) EXPECT_NEAR(a[k], b[k], tol) << "coefficient " << k + 1;
}

// Sum of the coefficients against f at the nodes they weigh (all nodes exist).
template <class F>
double SommeCst(const Coefs& c, double x_orig, double pas, F f) {
  double s = 0.0;
  for (int k = 0; k < c.nb; ++k) s += c.beta[static_cast<std::size_t>(k)] * f(x_orig + (c.i_deb + k - 1) * pas);
  return s;
}

}  // namespace

using UTI_LI_ = outils_dormel::MoteurDormel;

TEST_F(UTI_LI_, CoefficientsPasConstant) {
  struct Cas {
    const char* nom;
    double debut, fin;
    int i_deb, nb;
    std::vector<double> beta;
  };
  // Step 1 from 0. Each coefficient is the integral over the segment of the
  // hat function of its node (worked out by hand).
  const Cas cas[] = {
      {"trois intervalles et demi", 0.5, 3.5, 1, 5, {0.125, 0.875, 1, 0.875, 0.125}},
      {"un intervalle", 1.2, 1.6, 2, 2, {0.24, 0.16}},
      {"debut sur un noeud", 1.0, 3.0, 2, 3, {0.5, 1, 0.5}},
      {"fin sur un noeud", 0.5, 3.0, 1, 4, {0.125, 0.875, 1, 0.5}},
      {"avant l'origine", -2.5, 2.5, -2, 7, {0.125, 0.875, 1, 1, 1, 0.875, 0.125}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    const Coefs r = Cst(c.fin - c.debut, c.debut, 0.0, 1.0);
    EXPECT_EQ(r.ierr, 0);
    EXPECT_EQ(r.i_deb, c.i_deb);
    EXPECT_EQ(r.nb, c.nb);
    ProchesTous(r.beta, c.beta);
  }
  // An end within 1e-5 step past a node closes the interval ending there.
  Coefs r = Cst(3.000005 - 0.5, 0.5, 0.0, 1.0);
  EXPECT_EQ(r.nb, 4);
  EXPECT_NEAR(r.beta[3], 1.000005 * 1.000005 / 2.0, 1e-12);  // c^2/2, c = 1.000005
  r = Cst(3.00002 - 0.5, 0.5, 0.0, 1.0);
  EXPECT_EQ(r.nb, 5);
  EXPECT_NEAR(r.beta[4], 2e-10, 1e-15);
  // One entry: a constant function.
  r = Cst(2.5, 17.3, 0.0, 1.0, 1);
  EXPECT_EQ(r.i_deb, 1);
  EXPECT_EQ(r.nb, 1);
  EXPECT_EQ(r.beta[0], 2.5);
  // Too short: the size needed.
  r = Cst(3.0, 0.5, 0.0, 1.0, 3);
  EXPECT_EQ(r.ierr, 1);
  EXPECT_EQ(r.nb, 5);
  // No step: refused, not a division by zero.
  r = Cst(3.0, 0.5, 0.0, 0.0, 5);
  EXPECT_EQ(r.ierr, 1);
  EXPECT_TRUE(Codes().empty());  // the coefficient routines store nothing
}

TEST_F(UTI_LI_, PolynomesIntegresAuRoundOff) {
  // The interpolant of a polynomial of degree 1 is the polynomial itself:
  // any segment integrates exactly. Of x^2 on a grid of step h, over a
  // segment [a, b] on nodes: (b^3 - a^3)/3 + (b - a) h^2/6 (each interval's
  // trapezium exceeds the parabola's area by h^3/6).
  std::mt19937 gen(11);
  std::uniform_real_distribution<double> u(-3.0, 3.0);
  for (int essai = 0; essai < 200; ++essai) {
    const double x0 = u(gen), pas = 0.1 + std::abs(u(gen)), a = u(gen), b = a + 4.0 * std::abs(u(gen));
    const double c0 = u(gen), c1 = u(gen);
    const Coefs r = Cst(b - a, a, x0, pas, 200);
    ASSERT_EQ(r.ierr, 0);
    const double exact = c0 * (b - a) + c1 * (b * b - a * a) / 2.0;
    EXPECT_NEAR(SommeCst(r, x0, pas, [&](double x) { return c0 + c1 * x; }), exact,
                1e-12 * (1.0 + std::abs(exact)));
  }
  for (int ia = -4; ia <= 3; ++ia)
    for (int ib = ia + 1; ib <= 6; ++ib) {
      const double h = 0.7, a = ia * h, b = ib * h;
      const Coefs r = Cst(b - a, a, 0.0, h, 50);
      ASSERT_EQ(r.ierr, 0);
      const double exact = (b * b * b - a * a * a) / 3.0 + (b - a) * h * h / 6.0;
      EXPECT_NEAR(SommeCst(r, 0.0, h, [](double x) { return x * x; }), exact, 1e-12 * (1.0 + exact));
    }
}

TEST_F(UTI_LI_, CoefficientsPasVariable) {
  const std::vector<double> x{0, 1, 3};
  Coefs r = Var(-1, 5, x);  // cut to [0, 3]
  EXPECT_EQ(r.i_deb, 1);
  ProchesTous(r.beta, {0.5, 1.5, 1});
  r = Var(1, 2, x);  // a start on an abscissa closes the interval below
  EXPECT_EQ(r.i_deb, 1);
  ProchesTous(r.beta, {0, 0.75, 0.25});
  r = Var(1.5, 2.5, x);  // one interval
  EXPECT_EQ(r.i_deb, 2);
  ProchesTous(r.beta, {0.5, 0.5});
  for (const auto& [a, b] : {std::pair{-5.0, -1.0}, std::pair{3.0, 7.0}, std::pair{-2.0, 0.0}}) {
    r = Var(a, b, x);
    EXPECT_EQ(r.nb, 0);
    EXPECT_EQ(r.i_deb, 0);
  }
  r = Var(2.0, 4.5, {7.0});  // one abscissa: a constant
  ProchesTous(r.beta, {2.5});
  r = Var(-1, 5, x, 2);
  EXPECT_EQ(r.ierr, 1);
  EXPECT_EQ(r.nb, 3);
  // Linear functions on random ascending abscissae integrate exactly over
  // the part of the interval within the table.
  std::mt19937 gen(5);
  std::uniform_real_distribution<double> u(0.05, 2.0);
  for (int essai = 0; essai < 100; ++essai) {
    std::vector<double> xs{-1.0};
    for (int k = 0; k < 8; ++k) xs.push_back(xs.back() + u(gen));
    const double a = -2.0 + 3.0 * u(gen), b = a + 4.0 * u(gen);
    r = Var(a, b, xs);
    const double lo = std::max(a, xs.front()), hi = std::min(b, xs.back());
    double s = 0.0;
    for (int k = 0; k < r.nb; ++k) s += r.beta[static_cast<std::size_t>(k)] * (2.0 - 3.0 * xs[static_cast<std::size_t>(r.i_deb + k - 1)]);
    const double exact = hi > lo ? 2.0 * (hi - lo) - 1.5 * (hi * hi - lo * lo) : 0.0;
    EXPECT_NEAR(s, exact, 1e-12 * (1.0 + std::abs(exact)));
  }
}

TEST_F(UTI_LI_, IntegraleDeSegment) {
  const std::vector<double> phi{0, 1, 2, 3, 4, 5};  // x on [0, 5], step 1
  EXPECT_NEAR(UTI_LI_INTEGRALE_SEGMENT(3.0, 0.0, 0.5, 1.0, phi, 20), 6.0, 1e-13);
  // Past the end the line falls to 0 over one step: 6.375 + 2.5.
  EXPECT_NEAR(UTI_LI_INTEGRALE_SEGMENT(4.0, 0.0, 3.5, 1.0, phi, 20), 8.875, 1e-13);
  // Before the origin: nodes 1 to 4 take coefficients 4 to 7.
  EXPECT_NEAR(UTI_LI_INTEGRALE_SEGMENT(5.0, 0.0, -2.5, 1.0, phi, 20), 3.125, 1e-13);
  EXPECT_EQ(UTI_LI_INTEGRALE_SEGMENT(3.0, 0.0, 0.5, 1.0, std::vector<double>{}, 20), 0.0);
  EXPECT_EQ(UTI_LI_INTEGRALE_SEGMENT(3.0, 0.0, 0.5, 1.0, std::vector<double>{4.0}, 20), 12.0);
  EXPECT_EQ(UTI_LI_INTEGRALE_SEGMENT(3.0, 0.0, 0.5, 1.0, phi, 1), 0.0);  // one coefficient: node 1 = 0
  EXPECT_TRUE(Codes().empty());
  EXPECT_EQ(UTI_LI_INTEGRALE_SEGMENT(3.0, 0.0, 0.5, 1.0, phi, 4), 0.0);  // needs 5
  EXPECT_EQ(Codes(), std::vector<int>{5060});
  // A long table beyond the stack work table.
  std::vector<double> grand(500);
  for (std::size_t k = 0; k < grand.size(); ++k) grand[k] = 0.5 * static_cast<double>(k);
  const double a = 10.25, b = 200.75;  // f(x) = x on step 0.5 from 0
  EXPECT_NEAR(UTI_LI_INTEGRALE_SEGMENT(b - a, 0.0, a, 0.5, grand, 400), (b * b - a * a) / 2.0, 1e-9);
}

TEST_F(UTI_LI_, RetabulationMoyenneSurLaCellule) {
  auto pvpc = [](const std::vector<double>& x, const std::vector<double>& z, double pas, double x0, int n) {
    std::vector<double> zc(static_cast<std::size_t>(n), -1.0);
    UTI_LI_PV_PC(x, z, pas, x0, zc);
    return zc;
  };
  // y = x from 0 to 10: the first and last points' cells keep their values,
  // every other cell the mean of x over [i - 1.5, i - 0.5], that is i - 1.
  ProchesTous(pvpc({0, 10}, {0, 10}, 1.0, 0.0, 12), {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 0});
  ProchesTous(pvpc({2.3, 4.0}, {1, 1}, 1.0, 0.0, 6), {0, 0, 1, 1, 1, 0});
  // The segment (0.4, 4)-(3, 30) is 10x: the second cell's mean is 10.
  ProchesTous(pvpc({0, 0.2, 0.4, 3}, {0, 2, 4, 30}, 1.0, 0.0, 5), {0, 10, 20, 30, 0});
  ProchesTous(pvpc({2.2}, {5}, 1.0, 0.0, 4), {0, 0, 5, 0});
  ProchesTous(pvpc({9.0}, {5}, 1.0, 0.0, 4), {0, 0, 0, 5});  // outside: the last cell
  // A parabola given at the cells' edges and middles: the mean of its
  // interpolant over a cell of centre a is (z(a - h/2) + 2 z(a) + z(a + h/2))/4
  // = a^2 + h^2/8.
  const double h = 0.5;
  std::vector<double> x, z;
  for (int k = 0; k <= 40; ++k) {
    x.push_back(k * h / 2.0);
    z.push_back(x.back() * x.back());
  }
  const std::vector<double> zc = pvpc(x, z, h, 0.0, 21);
  EXPECT_EQ(zc[0], 0.0);
  EXPECT_EQ(zc[20], 100.0);  // the last point's cell
  for (int i = 2; i <= 20; ++i) {
    const double a = (i - 1) * h;
    EXPECT_NEAR(zc[static_cast<std::size_t>(i - 1)], a * a + h * h / 8.0, 1e-12) << i;
  }
  // Sampled finely (step d = h/10 on the cells' edges): the mean is
  // a^2 + h^2/12 + d^2/6.
  x.clear();
  z.clear();
  const double d = h / 10.0;
  for (int k = -5; k <= 205; ++k) {
    x.push_back(k * d);
    z.push_back(x.back() * x.back());
  }
  const std::vector<double> zf = pvpc(x, z, h, 0.0, 21);
  for (int i = 2; i <= 20; ++i) {
    const double a = (i - 1) * h;
    EXPECT_NEAR(zf[static_cast<std::size_t>(i - 1)], a * a + h * h / 12.0 + d * d / 6.0, 1e-11) << i;
  }
}

TEST_F(UTI_LI_, RetabulationDePlusieursLignesEnUnParcours) {
  // Several lines of the same abscissae walked together: each line's cells
  // are those of its retabulation alone, bit for bit, whatever the cells
  // meet (a line that begins inside the grid or before it, ends within the
  // tolerance of a cell's edge or past the grid, a line of one point, a line
  // shorter than its abscissae, and one, two or three lines at once).
  struct Cas {
    const char* nom;
    std::vector<double> x;
    std::vector<std::vector<double>> z;
    double pas, x0;
    int cellules;
  };
  std::vector<double> x, a, b, c;
  for (int k = 0; k <= 60; ++k) {
    x.push_back(1.3 + 0.21 * k + 0.003 * k * k);
    a.push_back(std::sin(0.4 * k));
    b.push_back(std::cos(0.17 * k) * k);
    c.push_back(1.0 / (1.0 + k));
  }
  std::vector<double> bord{0.0, 0.5, 1.0, 4.5 + 5e-5};  // ends within 1e-4 step past an edge
  const Cas cas[] = {
      {"une ligne", x, {a}, 0.25, 0.0, 90},
      {"deux lignes", x, {a, b}, 0.25, 0.0, 90},
      {"trois lignes", x, {a, b, c}, 0.1, 0.05, 230},
      {"avant la grille", x, {a, b}, 0.3, 2.0, 50},
      {"au-dela de la grille", x, {b, c}, 0.5, -1.0, 12},
      {"fin sur un bord", bord, {{1, 2, 3, 4}, {4, 3, 2, 1}}, 1.0, 0.0, 8},
      {"un point", {3.2}, {{5.0}, {7.0}}, 1.0, 0.0, 6},
      {"ligne courte", x, {a, std::vector<double>(b.begin(), b.begin() + 30)}, 0.25, 0.0, 90},
  };
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.nom);
    std::vector<std::vector<double>> ensemble(k.z.size(),
                                              std::vector<double>(static_cast<std::size_t>(k.cellules), -7.0));
    std::vector<std::span<const double>> lignes;
    std::vector<std::span<double>> cellules;
    for (std::size_t j = 0; j < k.z.size(); ++j) {
      lignes.push_back(k.z[j]);
      cellules.push_back(ensemble[j]);
    }
    UTI_LI_PV_PC_LIGNES(k.x, lignes, k.pas, k.x0, cellules);
    std::vector<std::vector<double>> seules;
    for (std::size_t j = 0; j < k.z.size(); ++j) {
      std::vector<double>& seule = seules.emplace_back(static_cast<std::size_t>(k.cellules), -7.0);
      UTI_LI_PV_PC(k.x, k.z[j], k.pas, k.x0, seule);
      for (std::size_t i = 0; i < seule.size(); ++i)
        EXPECT_EQ(std::bit_cast<std::uint64_t>(ensemble[j][i]), std::bit_cast<std::uint64_t>(seule[i]))
            << "ligne " << j << " cellule " << i;
    }
    // The same through one cut of the abscissae, used for the lines and
    // again for them in the other order; a cut of other cells than those
    // given is not used (the lines are walked).
    for (const int nc : {k.cellules, k.cellules + 3}) {
      UTI_T_DECOUPE_PV_PC decoupe;
      UTI_LI_DECOUPER_PV_PC(k.x, k.pas, k.x0, nc, decoupe);
      for (const bool inverse : {false, true}) {
        std::vector<std::span<const double>> l(lignes);
        std::vector<std::vector<double>> par(k.z.size(), std::vector<double>(static_cast<std::size_t>(k.cellules), 9.0));
        std::vector<std::span<double>> c(par.begin(), par.end());
        if (inverse) std::reverse(l.begin(), l.end());
        UTI_LI_PV_PC_LIGNES(decoupe, l, c);
        for (std::size_t j = 0; j < k.z.size(); ++j) {
          const std::vector<double>& seule = seules[inverse ? k.z.size() - 1 - j : j];
          for (std::size_t i = 0; i < seule.size(); ++i)
            EXPECT_EQ(std::bit_cast<std::uint64_t>(par[j][i]), std::bit_cast<std::uint64_t>(seule[i]))
                << "coupe de " << nc << (inverse ? ", inverse" : "") << ", ligne " << j << " cellule " << i;
        }
      }
    }
  }
  // By hand: y = x and y = 2x from 0 to 10 together, the cells i - 1 and 2(i - 1).
  std::vector<double> u(12), v(12);
  const std::vector<double> x2{0, 10}, z1{0, 10}, z2{0, 20};
  const std::vector<std::span<const double>> l2{z1, z2};
  const std::vector<std::span<double>> c2{u, v};
  UTI_LI_PV_PC_LIGNES(x2, l2, 1.0, 0.0, c2);
  for (int i = 1; i <= 11; ++i) {
    EXPECT_NEAR(u[static_cast<std::size_t>(i - 1)], i - 1.0, 1e-12) << i;
    EXPECT_NEAR(v[static_cast<std::size_t>(i - 1)], 2.0 * (i - 1), 1e-12) << i;
  }
  EXPECT_EQ(u[11], 0.0);
}

namespace {

// The cell means written plainly: each piece's trapezium from the
// interpolant z1 + (z2 - z1)(x - x1) / (x2 - x1) at its ends, the sum over
// the step; the same cell rules as UTI_LI_PV_PC (the first point's cell, the
// last point's within 1e-4 step, zeros outside).
std::vector<double> MoyennesSimples(const std::vector<double>& X, const std::vector<double>& Z, double pas,
                                    double x0, int nc) {
  std::vector<double> zc(static_cast<std::size_t>(nc), 0.0);
  const auto interp = [](double x1, double z1, double x2, double z2, double x) {
    return x2 == x1 ? z2 : z1 + (z2 - z1) * (x - x1) / (x2 - x1);
  };
  const std::size_t n = X.size();
  for (int i = 1; i <= nc; ++i) {
    const double droite = x0 + (i - 0.5) * pas, gauche = droite - pas;
    double& c = zc[static_cast<std::size_t>(i - 1)];
    if (X[0] > droite) continue;
    if (X[0] > gauche) {
      c = Z[0];
      continue;
    }
    if (X[n - 1] < gauche + 1e-4 * pas) break;
    if (X[n - 1] < droite + 1e-4 * pas) {
      c = Z[n - 1];
      break;
    }
    std::size_t s = 0;
    while (s + 2 < n && X[s + 1] <= gauche) ++s;
    double somme = 0.0, x = gauche;
    while (x < droite) {
      const double fin = s + 2 < n ? std::min(droite, X[s + 1]) : droite;
      somme += 0.5 * (interp(X[s], Z[s], X[s + 1], Z[s + 1], x) + interp(X[s], Z[s], X[s + 1], Z[s + 1], fin)) *
               (fin - x);
      x = fin;
      if (x < droite) ++s;
    }
    c = somme / pas;
  }
  return zc;
}

}  // namespace

TEST_F(UTI_LI_, RetabulationAuBitPresDesMoyennesSimples) {
  // A deck's points every 0.5 m with study points inserted (6.25 m: steps of
  // 0.25, powers of two; 31.3 m: steps that are not), a repeated point, and
  // lines of mixed signs with exact zeros and a negative zero: one line and
  // two lines together give, for cells of 0.5 m, 0.1 m and 0.3 m from 0 and
  // from 0.05 m, the plain cell means bit for bit.
  std::vector<double> x;
  for (int k = 0; k <= 160; ++k) {
    x.push_back(0.5 * k);
    if (k == 12) x.push_back(6.25);
    if (k == 62) x.push_back(31.3);
    if (k == 100) x.push_back(50.0);  // a point twice: a segment of no length
  }
  std::mt19937 alea(85);
  std::uniform_real_distribution<double> u(-3.0, 3.0);
  std::vector<double> a(x.size()), b(x.size());
  for (std::size_t i = 0; i < x.size(); ++i) {
    a[i] = i % 17 == 0 ? 0.0 : u(alea) * std::sin(0.1 * x[i]);
    b[i] = i % 23 == 0 ? -0.0 : u(alea) * 1e-3;
  }
  for (const double pas : {0.5, 0.1, 0.3})
    for (const double x0 : {0.0, 0.05}) {
      SCOPED_TRACE(testing::Message() << "pas " << pas << " origine " << x0);
      const int nc = static_cast<int>(80.0 / pas) + 2;
      const std::vector<double> ra = MoyennesSimples(x, a, pas, x0, nc), rb = MoyennesSimples(x, b, pas, x0, nc);
      std::vector<double> ca(ra.size(), -7.0), cb(rb.size(), -7.0), seule(ra.size(), -7.0);
      const std::vector<std::span<const double>> lignes{a, b};
      const std::vector<std::span<double>> cellules{ca, cb};
      UTI_LI_PV_PC_LIGNES(x, lignes, pas, x0, cellules);
      UTI_LI_PV_PC(x, a, pas, x0, seule);
      for (std::size_t i = 0; i < ra.size(); ++i) {
        EXPECT_EQ(std::bit_cast<std::uint64_t>(ca[i]), std::bit_cast<std::uint64_t>(ra[i])) << "a, cellule " << i;
        EXPECT_EQ(std::bit_cast<std::uint64_t>(cb[i]), std::bit_cast<std::uint64_t>(rb[i])) << "b, cellule " << i;
        EXPECT_EQ(std::bit_cast<std::uint64_t>(seule[i]), std::bit_cast<std::uint64_t>(ra[i])) << "seule, cellule " << i;
      }
    }
}

TEST_F(UTI_LI_, PlusGrandeValeurAbsolue) {
  // Against a plain walk over every length up to 17 (two blocks of the
  // eight running maxima and every tail), signs mixed, the largest
  // anywhere, and no value.
  for (std::size_t n = 0; n <= 17; ++n)
    for (std::size_t pic = 0; pic < std::max<std::size_t>(n, 1); ++pic) {
      std::vector<double> v;
      for (std::size_t i = 0; i < n; ++i) v.push_back((i % 2 ? -1.0 : 1.0) * (0.5 + 0.1 * static_cast<double>(i)));
      if (n > 0) v[pic] = -42.0 + 0.001 * static_cast<double>(pic);
      double attendu = 0.0;
      for (const double z : v) attendu = std::max(attendu, std::abs(z));
      EXPECT_EQ(UTI_LI_MAX_ABS(v), attendu) << n << " " << pic;
    }
  EXPECT_EQ(UTI_LI_MAX_ABS(std::vector<double>{-0.0, 0.0}), 0.0);
  // A value that is not a number is passed over, in a block or in the tail.
  const double nan = std::numeric_limits<double>::quiet_NaN();
  EXPECT_EQ(UTI_LI_MAX_ABS(std::vector<double>{1, nan, -3, 2, nan, 0, 0, 0, nan, -2.5}), 3.0);
}

TEST(UTI_LI_DEPASSE_, UnExtremeNeRemplaceLeGardeQueHorsDesArrondis) {
  // Larger by more than 1e-9 of the larger value in size replaces; a tie
  // to the rounding, an equal or smaller value does not; nothing kept yet
  // (-infinity) is beaten by any value; a minimum is compared by its
  // opposite, so the same rule holds for negative values.
  const double inf = std::numeric_limits<double>::infinity();
  struct Cas {
    double candidat, garde;
    bool remplace;
  };
  const Cas cas[] = {
      {1000.0 + 1e-5, 1000.0, true},       // 1e-8 relative
      {1000.0 + 1e-7, 1000.0, false},      // 1e-10 relative: a tie
      {1000.0, 1000.0, false},
      {999.0, 1000.0, false},
      {-1000.0, -1000.0 - 1e-7, false},    // a minimum's tie, by its opposite
      {-1000.0, -1000.0 - 1e-5, true},
      {1e-300, 0.0, true},                 // beyond nothing, however small
      {0.0, -1e-300, true},
      {-5.0, -inf, true},
      {-inf, -inf, false},
      {inf, 1e300, true},
      {std::nextafter(1.0, 2.0), 1.0, false},
  };
  for (const Cas& c : cas)
    EXPECT_EQ(UTI_LI_DEPASSE(c.candidat, c.garde), c.remplace) << c.candidat << " against " << c.garde;
}

// ---- reading a line and its jumps -------------------------------------------------------

// The line 2 - x/4 on [0, 4], a jump at 4 to -3, rising to 1 at 10 where it
// falls to 0 (a deck's end: two points at 10): its start, its double
// abscissa and its end, each side of them, within the tolerance of the
// jumps and of the ends, and beyond. A walked reading gives the plain one.
// Then three points at one abscissa: the side after them is the last
// ordinate, unless it is the line's fall to 0 at its end.
TEST(UTI_LI_LECTURE, LesDeuxCotesDUnSautAuxBoutsEtAuDela) {
  const std::vector<double> X{0, 4, 4, 10, 10}, Z{2, 1, -3, 1, 0};
  const double tol = UTI_LI_TOLERANCE_SAUT(X);
  EXPECT_DOUBLE_EQ(tol, 1e-9 * 11);
  struct Cas {
    double x;
    bool apres;
    double valeur;
  };
  const Cas cas[] = {
      {2, false, 1.5},          {2, true, 1.5},           // inside a segment: either side
      {4, false, 1},            {4, true, -3},            // on the double abscissa: before, after
      {4 + 0.5 * tol, false, 1}, {4 - 0.5 * tol, true, -3},  // within the tolerance of it
      {7, false, -1},
      {0, false, 2},            {0, true, 2},             // the start: its ordinate
      {-0.5 * tol, false, 2},   {-0.5 * tol, true, 2},    // within the tolerance before it
      {-1e-3, true, 0},         {-1, false, 0},           // before the line
      {10, false, 1},           {10, true, 1},            // the end: its fall to 0 is no side
      {10 + 0.5 * tol, false, 1},                         // within the tolerance after it
      {10 + 1e-3, false, 0},    {12, true, 0},            // beyond the line
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(::testing::Message() << c.x << (c.apres ? " after" : " before"));
    EXPECT_DOUBLE_EQ(UTI_LI_VALEUR_COTE(X, Z, c.x, c.apres, tol), c.valeur);
    for (std::size_t depart : {std::size_t(0), std::size_t(2), std::size_t(3), std::size_t(9)}) {
      std::size_t curseur = depart;
      EXPECT_DOUBLE_EQ(UTI_LI_VALEUR_COTE(X, Z, c.x, c.apres, tol, &curseur), c.valeur) << depart;
    }
  }
  // Three points at 4 (a junction whose second bar starts with its
  // section: the node twice, then the section's far side), three at 10 (a
  // deck that ends on a section: its near side, the end node, the fall to
  // 0), then 0 just beyond.
  const std::vector<double> X3{0, 4, 4, 4, 10, 10, 10, 10.001}, Z3{2, 1, 1, -3, 1, 0.5, 0, 0};
  EXPECT_EQ(UTI_LI_VALEUR_COTE(X3, Z3, 4, false, tol), 1);
  EXPECT_EQ(UTI_LI_VALEUR_COTE(X3, Z3, 4, true, tol), -3);
  EXPECT_EQ(UTI_LI_VALEUR_COTE(X3, Z3, 10, false, tol), 1);
  EXPECT_EQ(UTI_LI_VALEUR_COTE(X3, Z3, 10, true, tol), 0.5);
  // Beyond the tolerance of the double abscissa: on the segment after it.
  EXPECT_NEAR(UTI_LI_VALEUR_COTE(X, Z, 4 + 3 * tol, false, tol), -3, 1e-7);
  EXPECT_GT(UTI_LI_VALEUR_COTE(X, Z, 4 + 3 * tol, false, tol), -3);
  // Its jumps: the start, the double abscissa and the end; a double
  // abscissa whose ordinates differ by less than 1e-7 of the largest is none.
  const std::vector<double> X2{0, 5, 5, 10}, Z2{0, 1, 1 + 1e-8, 0};
  const std::span<const double> lignes[] = {Z};
  const std::span<const double> lignes2[] = {Z2};
  EXPECT_EQ(UTI_LI_SAUTS(X, lignes), (std::vector<double>{0, 4, 10}));
  EXPECT_TRUE(UTI_LI_SAUTS(X2, lignes2).empty());
  // A long line (abscissae 0, 1, 2, ... with some doubled): its jumps where
  // an abscissa is doubled and its ordinates differ, wherever the double
  // falls (at the first points, across the eighth and ninth, at the last).
  {
    std::vector<double> xl, zl;
    for (int k = 0; k < 30; ++k) {
      xl.push_back(k);
      zl.push_back(1.0 + 0.01 * k);
      if (k == 1 || k == 7 || k == 8 || k == 20 || k == 29) {  // doubled, the line jumps by 1 (at 20 it does not)
        xl.push_back(k);
        zl.push_back(k == 20 ? zl.back() : zl.back() + 1.0);
      }
    }
    const std::span<const double> longue[] = {zl};
    EXPECT_EQ(UTI_LI_SAUTS(xl, longue), (std::vector<double>{0, 1, 7, 8, 29}));
    // The pairs of equal abscissae found once (the first of each pair), and
    // the jumps read from them, of the whole line and of its first 34 points
    // (the last pair left out).
    const std::vector<std::size_t> doubles = UTI_LI_DOUBLES(xl);
    EXPECT_EQ(doubles, (std::vector<std::size_t>{1, 8, 10, 23, 33}));
    const double m = UTI_LI_MAX_ABS(zl);
    EXPECT_EQ(UTI_LI_SAUTS(xl, zl, m, doubles), (std::vector<double>{0, 1, 7, 8, 29}));
    const std::span<const double> debut = std::span<const double>(zl).first(34);
    EXPECT_EQ(UTI_LI_SAUTS(xl, debut, m, doubles), (std::vector<double>{0, 1, 7, 8}));
    EXPECT_EQ(UTI_LI_SAUTS(xl, debut, m, doubles), UTI_LI_SAUTS(xl, debut, m));
  }
  // The grids of step 0.5 that stand the points 0.2 and 0.45 (at the first
  // position) on those jumps: moved back by 0.2 and by 0.45; a point the
  // grid already stands on them gives none.
  const std::vector<double> d = UTI_LI_DECALAGES_SAUTS(std::vector<double>{0.2, 0.45}, std::vector<double>{0, 4, 10}, 0.5);
  ASSERT_EQ(d.size(), 2u);
  EXPECT_NEAR(d[0], -0.45, 1e-12);
  EXPECT_NEAR(d[1], -0.2, 1e-12);
  EXPECT_TRUE(UTI_LI_DECALAGES_SAUTS(std::vector<double>{0.0}, std::vector<double>{0, 4, 10}, 0.5).empty());
}

// A line with a jump at 10 (two points at the same abscissa): x/10 up to the
// jump, then -1 rising to 0 at 20. Integrals by hand across the jump and
// beyond the ends; each walked from a cursor gives the same.
TEST(UTI_LI_LECTURE, IntegralesAutourDUnSaut) {
  const std::vector<double> S{0, 10, 10, 20}, LI{0, 1, -1, 0};
  struct Integrale {
    double a, b, valeur;
  };
  const Integrale integrales[] = {{0, 10, 5},     {0, 20, 0},      {5, 15, 0}, {10, 20, -5},
                                  {-5, 5, 1.25},  {12, 30, -3.2},  {25, 30, 0}, {8, 8, 0}};
  for (const Integrale& c : integrales) {
    SCOPED_TRACE(c.a);
    EXPECT_NEAR(UTI_LI_INTEGRALE(S, LI, c.a, c.b), c.valeur, 1e-14);
    for (std::size_t depart : {std::size_t(0), std::size_t(3), std::size_t(4), std::size_t(100)}) {
      std::size_t curseur = depart;
      EXPECT_NEAR(UTI_LI_INTEGRALE(S, LI, c.a, c.b, &curseur), c.valeur, 1e-14) << depart;
    }
  }
}

// A walked reading finds the segment a plain one does, whatever the walk:
// forward by small steps (a load moved along the deck), backward, by random
// jumps, across repeated abscissae and beyond both ends; values and
// integrals equal to the bit.
TEST(UTI_LI_LECTURE, LesLecturesSuiviesSontLesSimplesAuBitPres) {
  std::mt19937 alea(7);
  std::uniform_real_distribution<double> u(0.0, 1.0);
  std::vector<double> S, LI;
  double x = 0;
  for (int k = 0; k < 300; ++k) {
    x += k % 17 == 0 ? 0.0 : 0.1 + u(alea);  // some abscissae twice: jumps
    S.push_back(x);
    LI.push_back(u(alea) - 0.5);
  }
  const double fin = S.back(), tol = UTI_LI_TOLERANCE_SAUT(S);
  std::vector<std::vector<double>> marches(3);
  for (double t = -3; t <= fin + 3; t += 0.37) marches[0].push_back(t);
  marches[1].assign(marches[0].rbegin(), marches[0].rend());
  for (int k = 0; k < 400; ++k) marches[2].push_back(-3 + (fin + 6) * u(alea));
  for (double s : S) marches[2].push_back(s);  // exactly on the points
  for (std::size_t m = 0; m < marches.size(); ++m) {
    SCOPED_TRACE(m);
    std::size_t cg = 0, cd = 0, ci = 0;
    for (double t : marches[m]) {
      EXPECT_EQ(UTI_LI_VALEUR_COTE(S, LI, t, false, tol, &cg), UTI_LI_VALEUR_COTE(S, LI, t, false, tol)) << t;
      EXPECT_EQ(UTI_LI_VALEUR_COTE(S, LI, t, true, tol, &cd), UTI_LI_VALEUR_COTE(S, LI, t, true, tol)) << t;
      EXPECT_EQ(UTI_LI_INTEGRALE(S, LI, t - 0.3, t + 0.3, &ci), UTI_LI_INTEGRALE(S, LI, t - 0.3, t + 0.3)) << t;
    }
  }
}

// The grids of a load whose contact edges stand at 0.1 and 0.5 and whose
// point axle stands at 0.2 at the first position, step 0.5, on lines that
// jump at 4 and 7.25: the plain grid read after (a point axle), then the
// grids that stand an edge or the axle on a jump (read before), then those
// that stand the axle on one (read after); none without a jump.
TEST(UTI_LI_PLACEMENT, GrillesDesSauts) {
  const std::vector<double> bords{0.1, 0.2, 0.5}, ponctuels{0.2}, sauts{4, 7.25};
  const std::vector<UTI_T_GRILLE> g = UTI_LI_GRILLES_SAUTS(bords, ponctuels, sauts, 0.5);
  // From the edge 0.1 the jumps are 3.9 and 7.15 away, 0.4 and 0.15 beyond
  // a position of the grid: the grid moved back by 0.1 and 0.35; from the
  // axle 0.2, 0.3 and 0.05: by 0.2 and 0.45; from the edge 0.5, 0 (a
  // position already stands it on the jump at 4) and 0.25: by 0.25.
  const std::vector<double> avant{-0.45, -0.35, -0.25, -0.2, -0.1}, apres{-0.45, -0.2};
  ASSERT_EQ(g.size(), 1 + avant.size() + apres.size());
  EXPECT_EQ(g[0].DECALAGE, 0.0);
  EXPECT_TRUE(g[0].APRES);
  for (std::size_t k = 0; k < avant.size(); ++k) {
    EXPECT_NEAR(g[1 + k].DECALAGE, avant[k], 1e-12) << k;
    EXPECT_FALSE(g[1 + k].APRES) << k;
  }
  for (std::size_t k = 0; k < apres.size(); ++k) {
    EXPECT_NEAR(g[1 + avant.size() + k].DECALAGE, apres[k], 1e-12) << k;
    EXPECT_TRUE(g[1 + avant.size() + k].APRES) << k;
  }
  EXPECT_TRUE(UTI_LI_GRILLES_SAUTS(bords, ponctuels, {}, 0.5).empty());
  // Without a point axle, no grid read after.
  for (const UTI_T_GRILLE& x : UTI_LI_GRILLES_SAUTS(bords, {}, sauts, 0.5)) EXPECT_FALSE(x.APRES);
}

// The extremes over the plain grid and three more: a grid beats the kept
// extreme only beyond rounding (a tie keeps the earlier placement), each
// kept one is told with its grid, and a failed grid ends the search with
// what was kept.
TEST(UTI_LI_PLACEMENT, ExtremesDesGrilles) {
  struct Grille {
    double max, min;
    bool ok = true;
  };
  const auto chercher = [](const std::vector<Grille>& grilles, double& max, double& min, std::size_t& g_max,
                           std::size_t& g_min) {
    std::size_t nb = 0;
    const auto calculer = [&](std::size_t g, double& a, double& b) {
      if (g == 0) nb = grilles.size() - 1;
      a = grilles[g].max, b = grilles[g].min;
      return grilles[g].ok;
    };
    const auto garder = [&](int e, std::size_t g) { (e == 0 ? g_max : g_min) = g; };
    return UTI_LI_EXTREMES_GRILLES(nb, calculer, garder, max, min);
  };
  double max = 0, min = 0;
  std::size_t g_max = 99, g_min = 99;
  ASSERT_TRUE(chercher({{10, -5}, {10 + 1e-12, -5 - 1e-12}, {12, -4}, {11, -6}}, max, min, g_max, g_min));
  EXPECT_EQ(max, 12);
  EXPECT_EQ(g_max, 2u);
  EXPECT_EQ(min, -6);
  EXPECT_EQ(g_min, 3u);
  // Ties to rounding only: the plain grid's placement.
  ASSERT_TRUE(chercher({{10, -5}, {10 + 1e-12, -5 - 1e-12}}, max, min, g_max, g_min));
  EXPECT_EQ(max, 10);
  EXPECT_EQ(g_max, 0u);
  EXPECT_EQ(g_min, 0u);
  // A failure at grid 2: the search stops with grid 1's maximum.
  EXPECT_FALSE(chercher({{10, -5}, {11, -5}, {20, -20, false}, {30, -30}}, max, min, g_max, g_min));
  EXPECT_EQ(max, 11);
  EXPECT_EQ(g_max, 1u);
  EXPECT_EQ(min, -5);
}

// The kinks of a line at its double abscissae, a table of lines of a 10 m
// span (each closed by its fall to 0 just beyond the end, which is no kink):
// the moment's line peaking at its section (slopes 0.75 and -0.25), at 2.5
// inside a bar and at a bar's end (the node three times, the peak's sides
// bent by rounding); a line straight across a node (none); a smooth line
// (x (10 - x) / 10, its slope turning by 0.1 at every point of 0.5 m, the
// node's too: none); a shear's jump (no kink, its slopes equal); the peak
// and a smooth node at once (the peak alone); the peak at the first node
// after the start and at the last before the deck's end (x (L - a) / L
// before the section at a, a (L - x) / L after it). Each line alone, its
// largest |ordinate| given, the same.
TEST(UTI_LI_PLIS_, KinksAtTheSectionsOnly) {
  struct Cas {
    const char* nom;
    std::vector<double> x, z, plis;
  };
  std::vector<double> xs, zs;
  for (int i = 0; i <= 20; ++i) {
    xs.push_back(0.5 * i);
    zs.push_back(0.5 * i * (10 - 0.5 * i) / 10);
    if (i == 10) xs.push_back(5), zs.push_back(2.5);
  }
  xs.insert(xs.end(), {10, 10.0001});
  zs.insert(zs.end(), {0, 0});
  const Cas cas[] = {
      {"peak inside a bar", {0, 1, 2, 2.5, 2.5, 3, 5, 5, 7.5, 10, 10, 10.0001},
       {0, 0.75, 1.5, 1.875, 1.875, 1.75, 1.25, 1.25, 0.625, 0, 0, 0}, {2.5}},
      {"peak at a bar's end", {0, 1, 2, 2.5, 2.5, 2.5, 3, 5, 10, 10, 10.0001},
       {0, 0.75, 1.5, 1.8750006, 1.8749981, 1.8749981, 1.75, 1.25, 0, 0, 0}, {2.5}},
      {"straight across a node", {0, 2.5, 5, 5, 7.5, 10, 10, 10.0001}, {0, 0.25, 0.5, 0.5, 0.75, 1, 1, 0}, {}},
      {"smooth", xs, zs, {}},
      {"a jump", {0, 2.5, 5, 5, 7.5, 10, 10, 10.0001}, {0, -0.25, -0.5, 0.5, 0.25, 0, 0, 0}, {}},
      {"peak and a smooth node", {0, 1, 2, 2, 3, 4, 4, 5, 10, 10, 10.0001},
       {0, 0.9, 1.7, 1.7, 2.4, 3.0, 3.0, 2.5, 0, 0, 0}, {4}},
      {"peak at the second abscissa", {0, 1, 1, 3, 10, 10, 10.0001}, {0, 0.9, 0.9, 0.7, 0, 0, 0}, {1}},
      {"peak before the last segment but one", {0, 5, 9, 9, 10, 10.0001}, {0, 0.5, 0.9, 0.9, 0, 0}, {9}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    const std::span<const double> lignes[] = {c.z};
    EXPECT_EQ(UTI_LI_PLIS(c.x, lignes), c.plis);
    EXPECT_EQ(UTI_LI_PLIS(c.x, c.z, UTI_LI_MAX_ABS(c.z)), c.plis);
    // The same from the pairs of equal abscissae found once, with the jumps.
    const std::vector<std::size_t> doubles = UTI_LI_DOUBLES(c.x);
    EXPECT_EQ(UTI_LI_PLIS(c.x, c.z, UTI_LI_MAX_ABS(c.z), doubles), c.plis);
    EXPECT_EQ(UTI_LI_SAUTS(c.x, c.z, UTI_LI_MAX_ABS(c.z), doubles), UTI_LI_SAUTS(c.x, c.z, UTI_LI_MAX_ABS(c.z)));
  }
}

// The search between a grid's positions, from the grid's best, against the
// maxima by hand: a parabola's vertex (5 at 0.137 for 5 - 3 (x - 0.137)^2),
// a tent's peak (2 at 0.3 for 2 - |x - 0.3|: within the slope times the
// tolerance of the search), the mean of a tent over a contact of 0.4 m
// (largest, 1.9, with the contact centred on the peak), a maximum at the
// end of the positions allowed (it stays there), a flat function and a
// grid's best that is the maximum (both keep the grid's position and value
// to the bit), a grid's best on the tent's peak (kept). The parabola's
// vertex and the contact's best are found in four readings: the last
// parabola's vertex on the best point ends the search.
TEST(UTI_LI_PLACEMENT, EntreLesPositionsDUneGrille) {
  struct Cas {
    const char* nom;
    std::function<double(double)> F;
    double A, B, X0;
    double x, f;  // the maximum by hand
    double tolerance_x, tolerance_f;
    int nb_max = 60;  // the readings at most
  };
  const auto contact = [](double x) {
    // (1/0.4) * integral of 2 - |s - 0.3| over [x - 0.2, x + 0.2]
    const auto prim = [](double s) {
      return 2 * s - (s < 0.3 ? -(s - 0.3) * (s - 0.3) / 2 : (s - 0.3) * (s - 0.3) / 2);
    };
    return (prim(x + 0.2) - prim(x - 0.2)) / 0.4;
  };
  const double p = 0.05;  // the grid's step
  const std::vector<Cas> cas = {
      {"parabola", [](double x) { return 5 - 3 * (x - 0.137) * (x - 0.137); }, 0.1, 0.2, 0.15, 0.137, 5.0, 1e-6, 1e-12,
       4},
      {"tent", [](double x) { return 2 - std::abs(x - 0.3); }, 0.25, 0.35, 0.3 - 0.02, 0.3, 2.0, 1e-7, 1e-7},
      {"contact over a tent", contact, 0.3 - 0.03 - p, 0.3 - 0.03 + p, 0.3 - 0.03, 0.3, 1.9, 1e-6, 1e-12, 4},
      {"end of the positions", [](double x) { return x; }, 0.95, 1.0, 1.0, 1.0, 1.0, 0.0, 0.0},
      {"flat", [](double) { return 4.0; }, 0.2, 0.3, 0.25, 0.25, 4.0, 0.0, 0.0},
      {"grid on the maximum", [](double x) { return 1 - (x - 0.25) * (x - 0.25); }, 0.2, 0.3, 0.25, 0.25, 1.0, 0.0,
       0.0},
      {"grid on the peak", [](double x) { return 2 - std::abs(x - 0.3); }, 0.25, 0.35, 0.3, 0.3, 2.0, 0.0, 0.0},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    const double f0 = c.F(c.X0);
    const UTI_T_AFFINAGE r = UTI_LI_AFFINER_MAXIMUM(c.F, c.A, c.B, c.X0, f0, 1e-6 * p);
    EXPECT_GE(r.X, c.A);
    EXPECT_LE(r.X, c.B);
    EXPECT_LE(r.NB_VALEURS, c.nb_max);
    EXPECT_NEAR(r.X, c.x, c.tolerance_x);
    EXPECT_NEAR(r.F, c.f, c.tolerance_f);
    EXPECT_EQ(r.F, c.F(r.X));
    if (c.tolerance_x == 0.0) {
      EXPECT_EQ(r.X, c.X0);
      EXPECT_EQ(r.F, f0);
    }
  }
}

// The middle of a flat top, against its ends by hand: a trapezoid flat on
// [0.15, 0.65] (middle 0.4) from a position inside it and from either of
// its ends, the same top cut by the positions allowed at 0.5 (middle
// 0.325), a top of 10 m walked at a step of 0.05 (middle 2), a tent and a
// parabola (no top: the position and value kept to the bit, in a reading
// or two), and two tops a dip narrower than the step apart (the middle of
// the stretch walked over falls in the dip: the position kept).
TEST(UTI_LI_PLACEMENT, LeMilieuDUnPalier) {
  const auto trapeze = [](double x) { return 5.0 - std::max(0.0, std::abs(x - 0.4) - 0.25); };
  const auto long_palier = [](double x) { return 3.0 - std::max(0.0, std::abs(x - 2.0) - 5.0); };
  const auto creux = [](double x) { return x > 0.3 && x < 0.32 ? 1.0 : 2.0 - std::max(0.0, std::abs(x - 0.31) - 0.31); };
  struct Cas {
    const char* nom;
    std::function<double(double)> F;
    double A, B, X;
    double x;  // by hand
    int nb_max;
  };
  const double p = 0.05, tol = 1e-6 * p;
  const std::vector<Cas> cas = {
      {"inside the top", trapeze, -1.0, 2.0, 0.5, 0.4, 200},
      {"on its left end", trapeze, -1.0, 2.0, 0.15, 0.4, 200},
      {"on its right end", trapeze, -1.0, 2.0, 0.65, 0.4, 200},
      {"cut by the positions allowed", trapeze, -1.0, 0.5, 0.2, 0.325, 200},
      {"a long top", long_palier, -10.0, 12.0, 0.0, 2.0, 600},
      {"a tent", [](double x) { return 2 - std::abs(x - 0.3); }, 0.0, 1.0, 0.3, 0.3, 2},
      {"a parabola", [](double x) { return 1 - (x - 0.25) * (x - 0.25); }, 0.0, 1.0, 0.25, 0.25, 2},
      {"two tops a dip apart", creux, -1.0, 2.0, 0.1, 0.1, 200},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    const double fx = c.F(c.X);
    const UTI_T_AFFINAGE r = UTI_LI_MILIEU_PALIER(c.F, c.A, c.B, c.X, fx, p, tol);
    EXPECT_NEAR(r.X, c.x, 2 * tol);
    EXPECT_EQ(r.F, c.F(r.X));
    EXPECT_GE(r.F, fx - UTI_LI_TOL_EGALITE * std::abs(fx));
    EXPECT_LE(r.NB_VALEURS, c.nb_max);
    if (c.x == c.X) {
      EXPECT_EQ(r.X, c.X);
      EXPECT_EQ(r.F, fx);
    }
  }
}
