// Many solutions of one structure: the study-point update shared among
// threads by slices of bars, several right-hand sides solved at once, and a
// solve that takes a solution made beforehand. A cantilever of many bars
// under end loads, against beam theory; every thread count and every path
// gives the same bits as the one-vector solve on one thread.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "Noyau_double/QOR_G2_NOEUDS.hpp"
#include "Noyau_double/QOR_M6_MATRICE.hpp"
#include "Statique.hpp"

namespace {

constexpr double E = 2.1e8, G = 8.0e7, L = 3.0, I = 8e-5, S = 0.01, As = 0.008, EI = E * I;
constexpr int NB = 1500;  // several slices of the study-point update
constexpr double TOL_PEN = 1e-4;  // rigid supports are a penalty

// Cantilever along x clamped at node 1, NB bars, a study point (forces and
// displacements) at the middle of each bar.
struct Console : Statique {
  Console() : Statique(210, NB + 1, NB, 1, NB, 1 << 20) {
    const double h = L / NB;
    for (int n = 1; n <= NB + 1; ++n) noeud(n, {(n - 1) * h, 0.0});
    for (int b = 1; b <= NB; ++b) {
      barre(b, b, b + 1, E, G, Section{S, As, 0, 0, 0, I});
      point(b, b, 0.5, 402, 100);
    }
    appui_rigide(1, 1, {true, true, true});
    actualiser_points();
    EXPECT_EQ(construire(), 0);
  }
  int rang(int n) {
    int r = 0, ier = -1;
    QOR_G2_NOEUDS::QOR_G2_NOEUD_CHERCHER(n, r, ier, KB);
    EXPECT_EQ(ier, 0);
    return r;
  }
  std::size_t neq() { return std::size_t(QOR_M1_STRUCTURE::QOR_M1_NDL(KB)) * std::size_t(NB + 1); }
  // K's right-hand side of nodal loads f (node, 3 values), as assembled.
  std::vector<double> second_membre(const std::vector<std::pair<int, std::vector<double>>>& f) {
    std::vector<double> sm(neq(), 0.0);
    for (const auto& [n, v] : f)
      for (int d = 0; d < 3; ++d) sm[std::size_t(rang(n) - 1) * 3 + std::size_t(d)] += v[std::size_t(d)];
    return sm;
  }
  void charger(const std::vector<std::pair<int, std::vector<double>>>& f) {
    init();
    for (const auto& [n, v] : f) charge_noeud(n, v);
  }
  // Every node's displacements, node by node.
  std::vector<double> deplacements() {
    std::vector<double> u;
    for (int n = 1; n <= NB + 1; ++n)
      for (double v : dn(n)) u.push_back(v);
    return u;
  }
  // Every study point's forces and displacements.
  std::vector<double> points() {
    std::vector<double> r;
    for (int p = 1; p <= NB; ++p) {
      for (double v : effort(p)) r.push_back(v);
      for (double v : depla(p)) r.push_back(v);
    }
    return r;
  }
};

const double P = 12.0, M0 = 5.0, Nx = 30.0;
// Load cases: tip force -P, tip moment M0, axial tip force, a force on every node.
std::vector<std::vector<std::pair<int, std::vector<double>>>> CAS() {
  std::vector<std::pair<int, std::vector<double>>> reparti;
  for (int n = 2; n <= NB + 1; ++n) reparti.push_back({n, {0.0, -P / NB, 0.0}});
  return {{{NB + 1, {0.0, -P, 0.0}}}, {{NB + 1, {0.0, 0.0, M0}}}, {{NB + 1, {Nx, 0.0, 0.0}}}, reparti};
}

}  // namespace

// The study points of a tip load P: shear P, moment P (L - x), deflection
// P x^2 (3L - x) / 6EI + P x / G As; the same bits on 1, 2 and 4 threads.
TEST(QOR_G6_PLUSIEURS, EffetsAuxPointsParTranchesDeBarres) {
  Console z;
  std::vector<std::vector<double>> resultats;
  for (int fils : {1, 2, 4}) {
    SCOPED_TRACE(fils);
    QOR_G6_MATRICE::G6_FIXER_NB_FILS(fils);
    z.charger(CAS()[0]);
    ASSERT_EQ(z.resoudre(), 0);
    resultats.push_back(z.points());
  }
  QOR_G6_MATRICE::G6_FIXER_NB_FILS(0);
  EXPECT_TRUE(resultats[0] == resultats[1]);
  EXPECT_TRUE(resultats[0] == resultats[2]);
  for (int b : {1, 512, 513, 700, 1024, 1025, NB}) {
    SCOPED_TRACE(b);
    const double x = (b - 0.5) * L / NB;
    const auto f = z.effort(b);
    EXPECT_NEAR(f[1], P, 1e-6 * P);
    EXPECT_NEAR(f[2], P * (L - x), 1e-6 * P * L);
    const double v = P * x * x * (3 * L - x) / (6 * EI) + P * x / (G * As);
    EXPECT_NEAR(z.depla(b)[1], -v, TOL_PEN * v + 1e-12);
  }
}

// The solution's field through a context that reads every point back (in
// reverse order, with a number that is no point): on 1, 2 and 4 threads,
// the points take the bits of the solve's own update and the table handed
// back holds each point's forces then displacements as read.
TEST(QOR_G6_PLUSIEURS, ContexteEtPointsRendusParTranchesDeBarres) {
  Console z;
  QOR_G6_MATRICE::G6_FIXER_NB_FILS(1);
  z.charger(CAS()[3]);
  ASSERT_EQ(z.resoudre(), 0);
  const std::vector<double> attendu = z.points();
  std::vector<double> u(z.neq(), 0.0);
  for (int n = 1; n <= NB + 1; ++n) {
    const auto d = z.dn(n);
    for (int k = 0; k < 3; ++k) u[std::size_t(z.rang(n) - 1) * 3 + std::size_t(k)] = d[std::size_t(k)];
  }
  QOR_G6_MATRICE::G6_CONTEXTE_EFFETS ctx;
  QOR_G6_MATRICE::G6_CONTEXTE_EFFETS_CONSTRUIRE(ctx, z.KB, z.WB);
  std::vector<int> demandes;
  for (int p = NB; p >= 1; --p) demandes.push_back(p);
  demandes.push_back(NB + 7);
  QOR_G6_MATRICE::G6_CONTEXTE_EFFETS_LIRE_POINTS(ctx, demandes, z.KB);
  for (int fils : {1, 2, 4}) {
    SCOPED_TRACE(fils);
    QOR_G6_MATRICE::G6_FIXER_NB_FILS(fils);
    std::vector<double> rendues(6 * demandes.size(), 3.0);
    QOR_G6_MATRICE::QOR_G6_MAT_K_EFFET_BARRES(u, z.KB, z.WB, false, &ctx, rendues);
    const std::vector<double> lus = z.points();
    ASSERT_EQ(lus.size(), attendu.size());
    EXPECT_EQ(std::memcmp(lus.data(), attendu.data(), lus.size() * sizeof(double)), 0);
    for (std::size_t k = 0; k < std::size_t(NB); ++k)
      ASSERT_EQ(std::memcmp(rendues.data() + 6 * k, attendu.data() + 6 * (std::size_t(NB) - 1 - k), 6 * sizeof(double)), 0)
          << k;
    EXPECT_EQ(std::vector<double>(rendues.end() - 6, rendues.end()), std::vector<double>(6, 0.0));
  }
  QOR_G6_MATRICE::G6_FIXER_NB_FILS(0);
  // At the middle of the first bar, the shear of the nodal loads beyond it.
  EXPECT_NEAR(attendu[1], P, 1e-6 * P);  // all NB nodal loads P / NB lie beyond it
}

// Four load cases solved at once, on 1 and 3 threads: each the same bits
// as K's own right-hand side solved alone; the tip load against beam theory,
// the tip moment's rotation M0 L / EI.
TEST(QOR_G6_PLUSIEURS, VecteursResolusCommeSeuls) {
  Console z;
  const auto cas = CAS();
  const std::size_t neq = z.neq();
  std::vector<double> seuls, plusieurs;
  for (const auto& f : cas) {
    z.charger(f);
    ASSERT_EQ(z.resoudre(), 0);
    const auto u = z.deplacements();
    seuls.insert(seuls.end(), u.begin(), u.end());
  }
  for (int fils : {1, 3}) {
    SCOPED_TRACE(fils);
    std::vector<double> x;
    for (const auto& f : cas) {
      const auto sm = z.second_membre(f);
      x.insert(x.end(), sm.begin(), sm.end());
    }
    QOR_M6_MATRICE::M6_FIXER_NB_FILS(fils);
    int ier = -1, eq = 0;
    bool sains = false;
    QOR_M6_MATRICE::M6_MAT_K_RESOUDRE_VECTEURS(x, int(cas.size()), ier, z.KB, z.WB, sains, eq);
    QOR_M6_MATRICE::M6_MAT_K_RESOUDRE_VECTEURS(x, 0, ier, z.KB, z.WB, sains, eq);  // none: nothing done
    QOR_M6_MATRICE::M6_FIXER_NB_FILS(0);
    ASSERT_EQ(ier, 0);
    EXPECT_TRUE(sains);
    // Node n's values in the node-by-node order of the solutions read.
    plusieurs.clear();
    for (std::size_t k = 0; k < cas.size(); ++k)
      for (int n = 1; n <= NB + 1; ++n)
        for (std::size_t d = 0; d < 3; ++d) plusieurs.push_back(x[k * neq + std::size_t(z.rang(n) - 1) * 3 + d]);
    EXPECT_TRUE(plusieurs == seuls);
  }
  const std::size_t bout = std::size_t(NB) * 3;
  const double v = P * L * L * L / (3 * EI) + P * L / (G * As);
  EXPECT_NEAR(plusieurs[bout + 1], -v, TOL_PEN * v);
  EXPECT_NEAR(plusieurs[std::size_t(NB + 1) * 3 + bout + 2], M0 * L / EI, TOL_PEN * M0 * L / EI);
  EXPECT_NEAR(plusieurs[2 * std::size_t(NB + 1) * 3 + bout], Nx * L / (E * S), TOL_PEN * Nx * L / (E * S));
}

// A solution made beforehand is taken when K's right-hand side is the one
// it solves, bit for bit; one bit apart, K's right-hand side is solved.
TEST(QOR_G6_PLUSIEURS, SolutionConnuePriseSeulementPourSonSecondMembre) {
  Console z;
  const auto f = CAS()[0];
  z.charger(f);
  ASSERT_EQ(z.resoudre(), 0);  // K factorised
  const auto reference = z.deplacements();
  const auto attendu = z.second_membre(f);
  const std::vector<double> marquee(attendu.size(), 7.0);
  struct Cas { bool meme; double bout; };
  for (const Cas c : {Cas{true, 7.0}, Cas{false, reference[std::size_t(NB) * 3 + 1]}}) {
    SCOPED_TRACE(c.meme);
    auto sm = attendu;
    if (!c.meme) sm[std::size_t(z.rang(NB + 1) - 1) * 3 + 1] = std::nextafter(sm[std::size_t(z.rang(NB + 1) - 1) * 3 + 1], 0.0);
    z.charger(f);
    int ier = -1, eq = 0;
    bool sains = false;
    QOR_G6_MATRICE::QOR_G6_MAT_K_RESOUDRE_CONNUE(sm, marquee, ier, sains, eq, z.KB, z.WB);
    ASSERT_EQ(ier, 0);
    EXPECT_TRUE(sains);
    EXPECT_EQ(z.dn(NB + 1)[1], c.bout);
    // The support's reaction follows the solution taken.
    if (!c.meme) {
      EXPECT_NEAR(z.appui(1)[1], P, 1e-6 * P);
    }
  }
}
