// The conditioned mass system MC: a plane frame of two bars, fixed at node
// 1, lumped bar masses and a node mass. With a right-hand side M a (a chosen,
// zero on the blocked directions), MC gives a back on the massed directions;
// a massless direction has a unit diagonal (its solution is its load); a
// blocked direction has its load zeroed and its solution 0.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <tuple>
#include <vector>

#include "../Noyau_elements/ZoneElements.hpp"
#include "Dynamique/MP_MASSE_P_MOD.hpp"
#include "Noyau_double/QOR_H6_MATRICE.hpp"
#include "Noyau_double/QOR_M1_STRUCTURE.hpp"
#include "Noyau_double/QOR_N6_MATRICE.hpp"

namespace {

// A plane-frame bar whose lumped mass m sits on both translations of each end.
MP_MASSE_P_MOD::BAR_MP BarreConcentree(int b, double m) {
  MP_MASSE_P_MOD::BAR_MP r;
  r.NUM_BAR = b;
  for (int i : {1, 2, 4, 5}) r.TAB_MP_BAR_MP[0].MAT_MASSES[std::size_t((i - 1) * 12 + i - 1)] = m;
  return r;
}

// Adds a node mass of 4 on the translations of node 3, then builds M.
void ConstruireM(MP_MASSE_P_MOD::MASSE_P& store, ZoneElements& z, bool& ok, int& ier) {
  MP_MASSE_P_MOD::NOEUD_MP p;
  p.NUM_NOEUD = 3;
  p.MAT_MASSES[0] = p.MAT_MASSES[7] = 4.0;
  store.TAB_NOEUD_MP.push_back(p);
  MP_MASSE_P_MOD::SourceMassesMP source(store);
  int barre = 0;
  QOR_H6_MATRICE::QOR_H6_MAT_M_CONSTRUIRE(&source, ok, ier, barre, z.KB, z.WB);
}

}  // namespace

TEST(MasseConditionnee, RendLesAccelerationsEtLesDirectionsSansMasse) {
  ZoneElements z(210, 3, 2, 1);
  z.chaine_deux_barres();
  z.appui_rigide(1, 1, {true, true, true});
  MP_MASSE_P_MOD::MASSE_P store;
  for (int b = 1; b <= 2; ++b) store.TAB_BAR_MP.push_back(BarreConcentree(b, 0.5 * b));
  bool ok = false;
  int ier = -1;
  ConstruireM(store, z, ok, ier);
  ASSERT_EQ(ier, 0);
  QOR_H6_MATRICE::QOR_H6_MAT_MC_CONSTRUIRE(ier, z.KB, z.WB);
  ASSERT_EQ(ier, 0);

  // a: 1, 2 on the translations of nodes 2 and 3; loads M a, and 5 on the
  // rotation of node 3 (no mass); 9 on a blocked direction of node 1.
  const std::vector<double> a{0, 0, 0, 1, 2, 0, 3, 4, 0};
  std::vector<double> f(9);
  QOR_N6_MATRICE::QOR_N6_MAT_M_MULTIPLIER(a, f, z.KB, z.WB);
  EXPECT_DOUBLE_EQ(f[6], (0.5 * 2 + 4.0) * 3);  // node 3: bar 2's half and the node mass
  f[8] = 5.0;
  f[1] = 9.0;
  QOR_H6_MATRICE::QOR_H6_ANNULE_APPUIS(f, z.KB, z.WB);
  EXPECT_EQ(f[1], 0.0);
  QOR_N6_MATRICE::N6_MAT_MC_MAZ_SECOND_MEMBRE(z.KB, z.WB);
  for (int n = 1; n <= 3; ++n)
    QOR_N6_MATRICE::N6_MAT_MC_ASSEMBLE_VECTEUR(n, std::span<const double>(f).subspan(std::size_t(3 * (n - 1)), 3), z.KB,
                                               z.WB);
  bool sain = false;
  QOR_H6_MATRICE::QOR_H6_MAT_MC_RESOUDRE(ier, sain, z.KB, z.WB);
  ASSERT_EQ(ier, 0);
  EXPECT_TRUE(sain);
  std::array<double, 3> dn{};
  for (int n = 1; n <= 3; ++n) {
    QOR_N6_MATRICE::GEN_MAT_DN(dn, n, z.KB, z.WB);
    for (int k = 0; k < 2; ++k) EXPECT_NEAR(dn[std::size_t(k)], a[std::size_t(3 * (n - 1) + k)], 1e-12) << n << k;
  }
  EXPECT_NEAR(dn[2], 5.0, 1e-12);
}

// M of a plane frame against a dense matrix written here: bar 1 along x
// (node 1 to 2, 2 m), bar 2 along y (2 to 3, 3 m), bar 3 inclined at
// (0.6, 0.8) (3 to 4, 5 m); node 1 fixed in x and y; masses per metre 1.5,
// 2.5 and 4, lumped: rho A L / 2 on each translation of each end (1.5, 3.75,
// 10); a node mass of 4 on the translations of node 3; node 3 held in y (its
// row and column of M cleared, its coupling terms with node 4 included). Without bar 3's
// masses M is diagonal and held as such (no term off its diagonal); bar 3
// with an axial coupling of its ends (1 between u1 and u2, in its axes) puts
// e e' between nodes 3 and 4, and M takes its profile. Bar 3 lumped: its
// blocks turned to global axes may carry round-off off their diagonal, and
// M is held either way; the product is M u in every case.
TEST(MasseAssemblee, ProduitContreUneSommeDense) {
  struct Cas {
    const char* nom;
    bool barre3, couplage;
    int diagonale;  // 1 held on its diagonal, 0 on its profile, -1 either
  };
  const std::array<Cas, 3> cas{{{"two bars along the axes", false, false, 1},
                                {"and the inclined bar lumped", true, false, -1},
                                {"and the inclined bar coupled", true, true, 0}}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    ZoneElements z(210, 4, 3, 2);
    for (const auto& [n, x, y] : {std::tuple{1, 0.0, 0.0}, {2, 2.0, 0.0}, {3, 2.0, 3.0}, {4, 5.0, 7.0}}) z.noeud(n, {x, y});
    Section s;
    s.Sx = 0.01;
    s.Iz = 1e-4;
    z.barre(1, 1, 2, 2e8, 8e7, s);
    z.barre(2, 2, 3, 2e8, 8e7, s);
    z.barre(3, 3, 4, 2e8, 8e7, s);
    z.appui_rigide(1, 1, {true, true, false});
    z.appui_rigide(2, 3, {false, true, false});
    MP_MASSE_P_MOD::MASSE_P store;
    const std::array<double, 3> demi{1.5 * 2 / 2, 2.5 * 3 / 2, 4.0 * 5 / 2};
    for (int b = 1; b <= (c.barre3 ? 3 : 2); ++b) {
      MP_MASSE_P_MOD::BAR_MP r = BarreConcentree(b, demi[std::size_t(b - 1)]);
      auto& m = r.TAB_MP_BAR_MP[0].MAT_MASSES;
      if (b == 3 && c.couplage) m[std::size_t(3 * 12 + 0)] = m[std::size_t(0 * 12 + 3)] = 1.0;
      store.TAB_BAR_MP.push_back(r);
    }
    bool ok = false;
    int ier = -1;
    ConstruireM(store, z, ok, ier);
    ASSERT_EQ(ier, 0);
    EXPECT_TRUE(ok);
    if (c.diagonale >= 0) {
      EXPECT_EQ(QOR_N6_MATRICE::N6_BLOC_TABLEAUX(QOR_M1_STRUCTURE::D_BLOC_M, z.KB, z.WB).sup.empty(), c.diagonale == 1);
    }

    // The dense M (12 equations, x y rz per node), then its blocked rows and
    // columns cleared.
    std::array<std::array<double, 12>, 12> M{};
    const auto eq = [](int n, int k) { return std::size_t(3 * (n - 1) + k); };
    const auto translations = [&](int n, double m) { M[eq(n, 0)][eq(n, 0)] += m, M[eq(n, 1)][eq(n, 1)] += m; };
    translations(1, demi[0]), translations(2, demi[0]);
    translations(2, demi[1]), translations(3, demi[1]);
    translations(3, 4.0);
    if (c.barre3) translations(3, demi[2]), translations(4, demi[2]);
    if (c.couplage) {
      const std::array<double, 2> e{0.6, 0.8};
      for (int a = 0; a < 2; ++a)
        for (int b = 0; b < 2; ++b) M[eq(3, a)][eq(4, b)] = M[eq(4, b)][eq(3, a)] = e[std::size_t(a)] * e[std::size_t(b)];
    }
    for (std::size_t k : {eq(1, 0), eq(1, 1), eq(3, 1)})
      for (std::size_t j = 0; j < 12; ++j) M[k][j] = M[j][k] = 0.0;

    std::vector<double> u(12), f(12);
    for (std::size_t k = 0; k < 12; ++k) u[k] = 1.0 + 0.37 * double(k) - 0.05 * double(k * k);
    QOR_N6_MATRICE::QOR_N6_MAT_M_MULTIPLIER(u, f, z.KB, z.WB);
    for (std::size_t i = 0; i < 12; ++i) {
      double attendu = 0.0;
      for (std::size_t j = 0; j < 12; ++j) attendu += M[i][j] * u[j];
      EXPECT_NEAR(f[i], attendu, 1e-12 * (1.0 + std::abs(attendu))) << "equation " << i + 1;
    }
    EXPECT_EQ(QOR_N6_MATRICE::N6_MAT_M_DIAG(int(eq(2, 0)) + 1, z.KB, z.WB), 1.5 + 3.75);
  }
}

// M of a long plane chain (5,000 bars of 1 m along x, enough for the bars'
// blocks to be made on the pool's threads), bar b's lumped mass m_b =
// 1 + (b mod 7) on each translation of each end: node n holds m_(n-1) +
// m_n (one bar at each end node), rotations none. Diagonal, M is held on its
// diagonal; bar 4,990 given an axial coupling of its ends (1 between u1 and
// u2) puts 1 between the x of nodes 4,990 and 4,991 and M takes its profile,
// though every bar before it is diagonal.
TEST(MasseAssemblee, LongueChaineDiagonaleOuProfil) {
  constexpr int NB = 5000;
  const auto m = [](int b) { return b >= 1 && b <= NB ? 1.0 + double(b % 7) : 0.0; };
  for (const int couplee : {0, 4990}) {
    SCOPED_TRACE(couplee);
    ZoneElements z(210, NB + 1, NB, 1, 0, std::int64_t(1) << 22);
    for (int n = 1; n <= NB + 1; ++n) z.noeud(n, {double(n - 1), 0.0});
    Section s;
    s.Sx = 0.01;
    s.Iz = 1e-4;
    for (int b = 1; b <= NB; ++b) z.barre(b, b, b + 1, 2e8, 8e7, s);
    z.appui_rigide(1, 1, {true, true, true});
    MP_MASSE_P_MOD::MASSE_P store;
    for (int b = 1; b <= NB; ++b) {
      MP_MASSE_P_MOD::BAR_MP r = BarreConcentree(b, m(b));
      auto& mm = r.TAB_MP_BAR_MP[0].MAT_MASSES;
      if (b == couplee) mm[std::size_t(3 * 12 + 0)] = mm[std::size_t(0 * 12 + 3)] = 1.0;
      store.TAB_BAR_MP.push_back(r);
    }
    MP_MASSE_P_MOD::SourceMassesMP source(store);
    bool ok = false;
    int ier = -1, barre = 0;
    QOR_H6_MATRICE::QOR_H6_MAT_M_CONSTRUIRE(&source, ok, ier, barre, z.KB, z.WB);
    ASSERT_EQ(ier, 0);
    EXPECT_TRUE(ok);
    EXPECT_EQ(QOR_N6_MATRICE::N6_BLOC_TABLEAUX(QOR_M1_STRUCTURE::D_BLOC_M, z.KB, z.WB).sup.empty(), couplee == 0);
    // M u for u = 1 on every x: node n's x gets m_(n-1) + m_n, plus 1 from
    // its coupled neighbour; node 1 is held.
    const std::size_t neq = 3 * std::size_t(NB + 1);
    std::vector<double> u(neq, 0.0), f(neq);
    for (std::size_t n = 0; n <= std::size_t(NB); ++n) u[3 * n] = 1.0;
    QOR_N6_MATRICE::QOR_N6_MAT_M_MULTIPLIER(u, f, z.KB, z.WB);
    EXPECT_EQ(f[0], 0.0);
    for (int n = 2; n <= NB + 1; ++n) {
      double attendu = m(n - 1) + m(n);
      if (couplee > 0 && (n == couplee || n == couplee + 1)) attendu += 1.0;
      ASSERT_EQ(f[3 * std::size_t(n - 1)], attendu) << "noeud " << n;
      ASSERT_EQ(f[3 * std::size_t(n - 1) + 2], 0.0) << "noeud " << n;
    }
  }
}
