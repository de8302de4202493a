// Mass times a nodal vector: the products give the assembled mass matrix M
// times the vector (bars inclined, turned by beta, with eccentricities; node
// masses; a rigid support), and mechanics' values: a rigid translation is
// resisted by the whole mass in its direction; an eccentric point mass
// moved along x gives at its node the force m and the moment e x (m, 0, 0).
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

#include "../BD/BaseTest.hpp"
#include "../Noyau_elements/ZoneElements.hpp"
#include "Dynamique/MPR_MASSES_MODALES_GEN_MOD.hpp"
#include "Dynamique/MP_MASSE_P_MOD.hpp"
#include "Dynamique/QOR_DYN_PRODUIT_M_AU_MOD.hpp"
#include "Noyau_double/QOR_G4_BARRES.hpp"
#include "Noyau_double/QOR_H6_MATRICE.hpp"
#include "Noyau_double/QOR_N6_MATRICE.hpp"

using namespace QOR_DYN_PRODUIT_M_AU_MOD;
namespace S = MP_MASSE_P_MOD;

namespace {

using V = std::vector<double>;

double& A(S::MASSE_BAR_MP& e, int i, int j) { return e.MAT_MASSES[std::size_t((j - 1) * 12 + (i - 1))]; }

// Entry 1 of bar b: the consistent mass of a bar of length L, m per length
// (polar mass jp per length for torsion), on its 2 NDL degrees of freedom
// (plane frames: indices 1, 2, 6 and 7, 8, 12 of the space numbering).
S::BAR_MP Coherente(int b, int ndl, double L, double m, double jp = 0.0) {
  S::BAR_MP r;
  r.NUM_BAR = b;
  const std::array<double, 3> m3{m, m, m}, j3{jp, jp, jp};
  const auto idx = [&](int k) { return ndl == 6 ? k : std::array<int, 6>{1, 2, 6, 7, 8, 12}[std::size_t(k - 1)]; };
  for (int i = 1; i <= 2 * ndl; ++i)
    for (int j = 1; j <= 2 * ndl; ++j)
      A(r.TAB_MP_BAR_MP[0], i, j) = MPR_MASSES_MODALES_GEN_MOD::MPR_MASSE_MODALE_GEN_3D(idx(i), idx(j), L, 1.0, m3, j3);
  return r;
}

S::NOEUD_MP Noeud(int n, std::vector<double> diag, double couplage = 0.0) {
  S::NOEUD_MP p;
  p.NUM_NOEUD = n;
  for (std::size_t k = 0; k < diag.size(); ++k) p.MAT_MASSES[k * 7] = diag[k];
  p.MAT_MASSES[1] = p.MAT_MASSES[6] = couplage;
  return p;
}

// M u by the assembled matrix.
V MU(const S::MASSE_P& store, ZoneElements& z, const V& u) {
  const S::SourceMassesMP source(store);
  bool ok = false;
  int ier = -1, barre = 0;
  QOR_H6_MATRICE::QOR_H6_MAT_M_CONSTRUIRE(&source, ok, ier, barre, z.KB, z.WB);
  EXPECT_EQ(ier, 0);
  V f(u.size());
  QOR_N6_MATRICE::QOR_N6_MAT_M_MULTIPLIER(u, f, z.KB, z.WB);
  return f;
}

V Produit(const S::MASSE_P& store, ZoneElements& z, const V& u) {
  V f(u.size(), -1.0);
  int ier = -1;
  DYN_MULT_M_AU_MAGASIN(store, u, z.KB, z.WB, ier, f);
  EXPECT_EQ(ier, 0);
  return f;
}
V ProduitExc(const S::MASSE_P& store, ZoneElements& z, const V& u, std::array<double, 3> alpha,
             std::array<double, 3> acc = {1, 1, 1}) {
  V f(u.size(), -1.0);
  int ier = -1;
  DYN_MULT_M_AU_EXC_MAGASIN(store, u, alpha, acc, z.KB, z.WB, ier, f);
  EXPECT_EQ(ier, 0);
  return f;
}

void Egaux(const V& a, const V& b, double tol) {
  ASSERT_EQ(a.size(), b.size());
  for (std::size_t i = 0; i < a.size(); ++i) EXPECT_NEAR(a[i], b[i], tol) << "composante " << i;
}

V Arbitraire(std::size_t n) {
  V u(n);
  for (std::size_t i = 0; i < n; ++i) u[i] = std::sin(1.7 * double(i) + 0.3) + 0.1 * double(i);
  return u;
}

// Plane frame: bar 1 inclined at 35 degrees with end eccentricities, bar 2
// along another slope, a node mass with a coupling term on node 3.
struct Plan : ZoneElements {
  double L1 = 3.0, L2 = std::hypot(2.0, 0.5), m1 = 2.5, m2 = 1.5;
  explicit Plan(bool appui) : ZoneElements(210, 3, 2, 1) {
    const double c = std::cos(35 * M_PI / 180), s = std::sin(35 * M_PI / 180);
    noeud(1, {0.0, 0.0});
    noeud(2, {L1 * c, L1 * s});
    noeud(3, {L1 * c + 2.0, L1 * s + 0.5});
    Section sec;
    sec.Sx = 0.01;
    sec.Iz = 1e-4;
    barre(1, 1, 2, 2e8, 8e7, sec, 0, 0, false);
    int ier = -1;
    QOR_G4_BARRES::QOR_G4_BAR_FIXER_TAB_EXC(1, V{0.1, -0.2, 0.0, 0.3}, ier, KB, WB);
    EXPECT_EQ(ier, 0);
    activer_barre(1);
    barre(2, 2, 3, 2e8, 8e7, sec);
    if (appui) appui_rigide(1, 1, {true, true, false});
  }
  S::MASSE_P magasin() const {
    S::MASSE_P st;
    st.TAB_BAR_MP = {Coherente(1, 3, L1, m1), Coherente(2, 3, L2, m2)};
    st.TAB_NOEUD_MP = {Noeud(3, {4.0, 5.0, 0.7}, 0.5)};
    return st;
  }
};

}  // namespace

TEST(QorDynProduitMAu, PlanIncline_EgalMAssembleeFoisU) {
  Plan z(true);
  const S::MASSE_P st = z.magasin();
  const V u = Arbitraire(9);
  Egaux(Produit(st, z, u), MU(st, z, u), 1e-12);
  // No entry has a mass eccentricity: the second product is zero.
  Egaux(ProduitExc(st, z, u, {1, 1, 1}), V(9, 0.0), 0.0);
}

// A rigid translation (1, 0) or (0, 1) of every node: each direction resists
// with the whole mass m1 L1 + m2 L2 + the node mass of that direction (the
// consistent mass keeps a rigid motion's total; eccentricities move no mass
// under a translation), and nothing across.
TEST(QorDynProduitMAu, TranslationRigideDonneLaMasseTotale) {
  Plan z(false);
  S::MASSE_P st = z.magasin();
  st.TAB_NOEUD_MP = {Noeud(3, {4.0, 5.0, 0.7})};
  for (int d : {0, 1}) {
    SCOPED_TRACE(d);
    V u(9, 0.0);
    for (int n = 0; n < 3; ++n) u[std::size_t(3 * n + d)] = 1.0;
    const V f = Produit(st, z, u);
    double fx = 0, fy = 0;
    for (int n = 0; n < 3; ++n) fx += f[std::size_t(3 * n)], fy += f[std::size_t(3 * n + 1)];
    const double total = z.m1 * z.L1 + z.m2 * z.L2 + (d == 0 ? 4.0 : 5.0);
    EXPECT_NEAR(d == 0 ? fx : fy, total, 1e-12);
    EXPECT_NEAR(d == 0 ? fy : fx, 0.0, 1e-12);
  }
}

namespace {

// Space frame: one bar turned by beta, eccentric at both ends, with a
// consistent mass and torsion; a node mass on node 2; entry 2 a point mass
// mp per end on the translations with a mass eccentricity.
struct Espace : ZoneElements {
  double L = std::sqrt(4.0 + 2.25 + 1.0), m = 3.0, jp = 0.4, mp = 2.0;
  std::array<double, 6> exc_barre{0.1, 0.2, -0.3, -0.2, 0.0, 0.25}, exc_masse{0.0, 0.0, 0.5, 0.3, 0.0, 0.5};
  Espace() : ZoneElements(310, 2, 1, 0) {
    noeud(1, {0.0, 0.0, 0.0});
    noeud(2, {2.0, 1.5, 1.0});
    Section s;
    s.Sx = 0.01;
    s.Iy = s.Iz = s.Ix = 1e-4;
    barre(1, 1, 2, 2e8, 8e7, s, 0, 0, false);
    int ier = -1;
    QOR_G4_BARRES::QOR_G4_BAR_FIXER_TAB_EXC(1, exc_barre, ier, KB, WB);
    EXPECT_EQ(ier, 0);
    QOR_G4_BARRES::QOR_G4_BAR_FIXER_BETA(1, 300, 0.4, ier, KB, WB);
    EXPECT_EQ(ier, 0);
    activer_barre(1);
  }
  S::MASSE_P magasin(bool point) const {
    S::MASSE_P st;
    st.TAB_BAR_MP = {Coherente(1, 6, L, m, jp)};
    if (point) {
      S::MASSE_BAR_MP& e = st.TAB_BAR_MP[0].TAB_MP_BAR_MP[1];
      for (int i : {1, 2, 3, 7, 8, 9}) A(e, i, i) = mp;
      e.EXC = exc_masse;
    }
    st.TAB_NOEUD_MP = {Noeud(2, {6, 6, 6, 0.1, 0.2, 0.3})};
    return st;
  }
};

}  // namespace

TEST(QorDynProduitMAu, EspaceBetaExcentrements_EgalMAssembleeFoisU) {
  Espace z;
  const V u = Arbitraire(12);
  const S::MASSE_P st = z.magasin(false);
  Egaux(Produit(st, z, u), MU(st, z, u), 1e-12);
  // With the eccentric point masses: the two products (unit factors) add up
  // to M u, the point masses carrying no rotational inertia of their own.
  const S::MASSE_P st2 = z.magasin(true);
  const V a = Produit(st2, z, u), b = ProduitExc(st2, z, u, {1, 1, 1});
  V somme(12);
  for (std::size_t i = 0; i < 12; ++i) somme[i] = a[i] + b[i];
  Egaux(somme, MU(st2, z, u), 1e-12);
  Egaux(a, Produit(st, z, u), 1e-12);  // the first product leaves the eccentric entry out
}

// The eccentric point masses under a translation x = 1 with only direction 1
// kept (factor 2 x 1.5): at each node the force (3 mp, 0, 0) and the moment
// e x (3 mp, 0, 0) = (0, 3 mp ez, -3 mp ey), e = the bar's plus the mass's
// eccentricity of that end.
TEST(QorDynProduitMAu, MassesExcentreesValeursAlaMain) {
  Espace z;
  const S::MASSE_P st = z.magasin(true);
  V u(12, 0.0);
  u[0] = u[6] = 1.0;
  const V f = ProduitExc(st, z, u, {2, 7, 7}, {1.5, 0, 0});
  for (int j = 0; j < 2; ++j) {
    SCOPED_TRACE(j);
    const double ey = z.exc_barre[std::size_t(3 * j + 1)] + z.exc_masse[std::size_t(3 * j + 1)];
    const double ez = z.exc_barre[std::size_t(3 * j + 2)] + z.exc_masse[std::size_t(3 * j + 2)];
    const double F = 3 * z.mp;
    const V attendu{F, 0, 0, 0, F * ez, -F * ey};
    for (std::size_t k = 0; k < 6; ++k) EXPECT_NEAR(f[std::size_t(6 * j) + k], attendu[k], 1e-12) << k;
  }
}

// Refusals: a vector shorter than the massed nodes need; an inactive bar
// contributes nothing.
TEST(QorDynProduitMAu, VecteurCourtEtBarreInactive) {
  Plan z(false);
  const S::MASSE_P st = z.magasin();
  V court(6, 1.0), f(6, -1.0);
  int ier = -1;
  DYN_MULT_M_AU_MAGASIN(st, court, z.KB, z.WB, ier, f);
  EXPECT_EQ(ier, DYN_VECTEUR_COURT);
  EXPECT_EQ(f, V(6, 0.0));
  QOR_G4_BARRES::QOR_G4_BAR_DESACTIVER(2, ier, z.KB);
  ASSERT_EQ(ier, 0);
  V u(9, 0.0);
  u[6] = 1.0;  // node 3, reached by bar 2 only
  EXPECT_EQ(Produit(st, z, u), V(9, 0.0));
}

class ProduitBase : public qor_test_bd::BaseTest {};

// Through the database: no "+MP0" gives 44170 and zeros for both operations;
// once written, the store is read back and used.
TEST_F(ProduitBase, SansEnregistrementPuisAvec) {
  Plan z(true);
  const V u = Arbitraire(9);
  V f(9, -1.0);
  int ier = -1;
  QOR_DYN_MULT_M_AU(u, z.KB, z.WB, ier, f);
  EXPECT_EQ(ier, DYN_SANS_MAGASIN);
  EXPECT_EQ(f, V(9, 0.0));
  f.assign(9, -1.0);
  QOR_DYN_MULT_M_AU_EXC(u, V{1, 1, 1}, V{1, 1, 1}, z.KB, z.WB, ier, f);
  EXPECT_EQ(ier, DYN_SANS_MAGASIN);
  EXPECT_EQ(f, V(9, 0.0));
  S::MASSE_P st = z.magasin();
  S::MP_MASSE_P_ECRIRE_EN_BD(st, ier);
  ASSERT_EQ(ier, 0);
  QOR_DYN_MULT_M_AU(u, z.KB, z.WB, ier, f);
  EXPECT_EQ(ier, 0);
  Egaux(f, MU(st, z, u), 1e-12);
}
