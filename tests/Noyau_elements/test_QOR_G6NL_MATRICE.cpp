// Nonlinear global stiffness, internal forces and study-point effects with
// special bars, on a cantilever whose answers come from beam theory:
// tip load P on a bar of length L clamped at its origin,
//   v(x) = P x² (3L - x) / (6EI), θ(x) = P x (2L - x) / (2EI),
//   V(x) = P, M(x) = P (L - x), support reaction (-P, -P L).
#include "Noyau_double/QOR_G6NL_MATRICE.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "Noyau_double/QOR_G4_BARRES.hpp"
#include "Noyau_double/QOR_M3_APPUIS.hpp"
#include "Noyau_double/QOR_M5_BARRES.hpp"
#include "Noyau_double/QOR_M6_MATRICE.hpp"
#include "Noyau_double/QOR_M7_POINTS.hpp"
#include "Statique.hpp"

using namespace QOR_G6NL_MATRICE;

namespace {
using V = std::vector<double>;

void Speciale(ZoneElements& z, int num, int o, int e, double E, double G, V K, V FY = {},
              bool activer = true) {
  int ier = -1;
  const int nn[2] = {o, e};
  QOR_G4_BARRES::QOR_G4_BAR_FIXER_NOEUDS(num, nn, ier, z.KB, z.WB);
  ASSERT_EQ(ier, 0);
  QOR_G4_BARRES::QOR_G4_BAR_FIXER_MODULES(num, E, G, ier, z.KB, z.WB);
  const int nc = z.ndl + 1;
  V tab(size_t(4 * nc), 0.0);
  for (size_t c = 0; c < K.size(); ++c) tab[c * 4] = K[c];
  for (size_t c = 0; c < FY.size(); ++c) tab[c * 4 + 2] = FY[c];
  QOR_G4_BARRES::QOR_G4_BAR_FIXER_CARA_SPECIAL(num, tab, ier, z.KB, z.WB);
  ASSERT_EQ(ier, 0);
  if (activer) z.activer_barre(num);
}

// KN of zone z (user numbers = kernel numbers); returns its status.
int ConstruireKN(ZoneElements& z, bool init = true, bool cond = true, int* barre = nullptr) {
  std::vector<int> lst(size_t(QOR_M5_BARRES::QOR_M5_BAR_MAX(z.KB)) + 1);
  for (size_t i = 0; i < lst.size(); ++i) lst[i] = int(i);
  int ier = -1, nb = -1;
  QOR_G6NL_MAT_KN_CONSTRUIRE(lst, ier, nb, z.KB, z.WB, init, cond);
  if (barre != nullptr) *barre = nb;
  return ier;
}

// Plane cantilever 1 -> 2 along x, L = 2, EA = 10 (E = 1, K1 = 10), EI = 3,
// no shear deformation; node 1 clamped; study points at x = 0.5 and x = L.
struct Console : Statique {
  static constexpr double L = 2.0, EI = 3.0, P = 1.0;
  Console() : Statique(210, 2, 1, 1, 2) {
    noeud(1, {0, 0});
    noeud(2, {L, 0});
    Speciale(*this, 1, 1, 2, 1.0, 1.0, {10.0, 0.0, EI});
    appui_rigide(1, 1, {true, true, true});
    point(1, 1, 0.5);
    point(2, 1, L);
    actualiser_points();
  }
  int construire_kn(bool init = true, bool cond = true) { return ConstruireKN(*this, init, cond); }
  static double v(double x) { return P * x * x * (3 * L - x) / (6 * EI); }
  static double th(double x) { return P * x * (2 * L - x) / (2 * EI); }
  V champ() const { return {0, 0, 0, 0, v(L), th(L)}; }
};

void Proche(const V& a, const V& b, double tol) {
  ASSERT_EQ(a.size(), b.size());
  for (size_t i = 0; i < a.size(); ++i) EXPECT_NEAR(a[i], b[i], tol) << i;
}
}  // namespace

// KN built into K's storage and solved: the tip moves as beam theory says.
TEST(QOR_G6NL_MATRICE, CantileverSolvedWithTheNonlinearStiffness) {
  Console c;
  EXPECT_TRUE(QOR_G6NL_EXISTE_SPECIAL(c.KB, c.WB));
  ASSERT_EQ(c.construire_kn(), 0);
  c.init();
  c.charge_noeud(2, {0, Console::P, 0});
  ASSERT_EQ(c.resoudre(), 0);
  // The clamp is a penalty 1e5 times stiffer than the bar: relative 1e-5.
  Proche(c.dn(2), {0, Console::v(Console::L), Console::th(Console::L)}, 2e-5);
  // The penalty is 1e5 times the largest diagonal term of the bar (EA/L = 5,
  // 12EI/L³ = 4.5, 4EI/L = 6).
  EXPECT_DOUBLE_EQ(QOR_M3_APPUIS::M3_APPUI_RIGIDITE_APR(c.KB, c.WB), 6e5);
}

// The internal forces of the beam-theory field balance the load at the free
// node and the support reaction at the clamped one; the study points hold
// V = P, M = P (L - x) and the deflection curve.
TEST(QOR_G6NL_MATRICE, InternalForcesAndStudyPointsOfTheCantilever) {
  Console c;
  ASSERT_EQ(c.construire_kn(), 0);
  const V dn = c.champ(), dn0(6, 0.0);
  V up(6, 0.0), fn(6, -1.0);
  int ier = -1;
  QOR_G6NL_FN_CALCUL_FORCE(dn0, dn, up, fn, ier, c.KB, c.WB);
  ASSERT_EQ(ier, 0);
  Proche(fn, {0, -Console::P, -Console::P * Console::L, 0, Console::P, 0}, 1e-12);
  EXPECT_EQ(up, V(6, 0.0));  // elastic: no plastic part
  QOR_G6NL_MAT_KN_EFFET_BARRES(dn0, dn, up, ier, c.KB, c.WB);
  ASSERT_EQ(ier, 0);
  V f(3), d(3);
  QOR_M7_POINTS::M7_POINT_EFFORT(f, 1, c.KB, c.WB);
  Proche(f, {0, -Console::P, -Console::P * (Console::L - 0.5)}, 1e-12);
  QOR_M7_POINTS::M7_POINT_DEPLA(d, 1, c.KB, c.WB);
  Proche(d, {0, Console::v(0.5), Console::th(0.5)}, 1e-12);
  QOR_M7_POINTS::M7_POINT_EFFORT(f, 2, c.KB, c.WB);
  Proche(f, {0, 0, 0}, 1e-12);
  QOR_M7_POINTS::M7_POINT_DEPLA(d, 2, c.KB, c.WB);
  Proche(d, {0, Console::v(Console::L), Console::th(Console::L)}, 1e-12);
  // A second call replaces the effects of the first.
  QOR_G6NL_MAT_KN_EFFET_BARRES(dn0, dn0, up, ier, c.KB, c.WB);
  QOR_M7_POINTS::M7_POINT_DEPLA(d, 2, c.KB, c.WB);
  Proche(d, {0, 0, 0}, 0.0);
}

// An axial spring beyond its yield force: the internal force at the free
// node is the yield force, the plastic elongation goes to the caller's table
// and the next KN, built from the tangent springs, has no axial stiffness.
TEST(QOR_G6NL_MATRICE, YieldedSpringAdvancesTheState) {
  Statique z(210, 2, 1, 1, 1);
  z.noeud(1, {0, 0});
  z.noeud(2, {1, 0});
  Speciale(z, 1, 1, 2, 1.0, 1.0, {1000, 0, 1}, {2, 0, 0});
  z.appui_rigide(1, 1, {true, true, true});
  z.point(1, 1, 0.5);
  z.actualiser_points();
  ASSERT_EQ(ConstruireKN(z), 0);
  int ier = -1;
  const V dn0 = {0, 0, 0, 0.001, 0, 0}, dn = {0, 0, 0, 0.003, 0, 0};
  V up(6, 0.0), fn(6);
  QOR_G6NL_FN_CALCUL_FORCE(dn0, dn, up, fn, ier, z.KB, z.WB);
  ASSERT_EQ(ier, 0);
  EXPECT_NEAR(fn[3], 2.0, 1e-12);
  EXPECT_NEAR(fn[0], -2.0, 1e-12);
  // Column 1 holds the plastic elongation (end minus origin), column 2 nothing
  // for the axial degree of freedom.
  EXPECT_NEAR(up[0], 0.001, 1e-15);
  EXPECT_EQ(up[3], 0.0);
  ASSERT_EQ(ConstruireKN(z, false, false), 0);
  EXPECT_EQ(QOR_M6_MATRICE::M6_MAT_K_DIAG(4, z.KB, z.WB), 0.0);  // u of node 2
}

// Bars that KN cannot take, the inactive special bar, the mass check.
TEST(QOR_G6NL_MATRICE, RefusalsAndTheMassCheck) {
  {  // form 600 without any positive value: not special, no element
    Statique z(210, 3, 2, 1);
    z.noeud(1, {0, 0});
    z.noeud(2, {1, 0});
    z.noeud(3, {2, 0});
    z.barre(1, 1, 2, 1.0, 0.5, Section{.Sx = 1, .Iz = 1});
    Speciale(z, 2, 2, 3, 1.0, 1.0, {0, -1, 0});
    EXPECT_FALSE(QOR_G6NL_EXISTE_SPECIAL(z.KB, z.WB));
    int nb = -1;
    EXPECT_EQ(ConstruireKN(z, true, true, &nb), G6NL_BARRE_SANS_ELEMENT);
    EXPECT_EQ(nb, 2);
  }
  {  // an inactive special bar counts for nothing
    Statique z(210, 2, 1, 1);
    z.noeud(1, {0, 0});
    z.noeud(2, {1, 0});
    Speciale(z, 1, 1, 2, 1.0, 1.0, {1, 0, 1}, {}, false);
    EXPECT_FALSE(QOR_G6NL_EXISTE_SPECIAL(z.KB, z.WB));
  }
  {  // space frame: yield only in torsion gives 4; entries past the bars stay 0
    Statique z(310, 3, 2, 0);
    z.noeud(1, {0, 0, 0});
    z.noeud(2, {1, 0, 0});
    z.noeud(3, {2, 0, 0});
    Speciale(z, 1, 1, 2, 1.0, 1.0, {1, 1, 1, 1, 1, 1}, {0, 0, 0, 5, 0, 0});
    Speciale(z, 2, 2, 3, 1.0, 1.0, {1, 1, 1, 1, 1, 1}, {0, 3, 0, 0, 2, 0});
    std::vector<int> lst(4, -1);
    QOR_G6NL_VERIF_MASSE_BARRES_NON_LIN(lst, z.KB, z.WB);
    EXPECT_EQ(lst, (std::vector<int>{4, 2, 0, 0}));
  }
  {  // vectors shorter than the structure are refused before any read
    Console c;
    V court(3, 0.0), up(6, 0.0), fn(6);
    int ier = -1;
    QOR_G6NL_FN_CALCUL_FORCE(court, court, up, fn, ier, c.KB, c.WB);
    EXPECT_EQ(ier, G6NL_TABLEAU_COURT);
    V dn(6, 0.0), up_court(2, 0.0);
    QOR_G6NL_FN_CALCUL_FORCE(dn, dn, up_court, fn, ier, c.KB, c.WB);
    EXPECT_EQ(ier, G6NL_TABLEAU_COURT);
  }
}

// Elastic ordinary, foundation and special bars, inclined, in the plane and in
// space: the internal forces are KN u when KN holds the bars alone (no
// support, no conditioning), both routes turning each bar to its own axes.
TEST(QOR_G6NL_MATRICE, ElasticInternalForcesAreTheStiffnessProduct) {
  for (const int type : {210, 310}) {
    SCOPED_TRACE(type);
    const bool sp = type == 310;
    Statique z(type, 3, 4, 0, 4);
    z.noeud(1, sp ? V{0, 0, 0} : V{0, 0});
    z.noeud(2, sp ? V{3, 1, 0.5} : V{3, 1});
    z.noeud(3, sp ? V{5, -1, 1} : V{5, -1});
    z.barre(1, 1, 2, 20.0, 8.0, Section{.Sx = 0.3, .Sy = 0.2, .Sz = 0.2, .Ix = 0.01, .Iy = 0.02, .Iz = 0.03});
    Speciale(z, 2, 2, 3, 5.0, 2.0,
             sp ? V{0.4, 0.9, 0.7, 0.05, 0.03, 0.02} : V{0.4, 0.9, 0.02});
    Speciale(z, 3, 1, 3, 7.0, 3.0, sp ? V{0.2, 0, 0, 0.1, 0.01, 0.01} : V{0.2, 0, 0.01});
    // A bar on elastic foundation (axial and transverse springs along it).
    const double Lf = std::sqrt(sp ? 10.25 : 10.0);  // its length: one zone
    z.barre_pse(4, 2, 1, 9.0, 4.0, 0.2, 0.01, 0.02, 0.03, {Lf}, {50}, {sp ? 20.0 : 0.0}, {80},
                {sp ? 60.0 : 0.0});
    for (int b = 1; b <= 4; ++b) z.point(b, b, 0.5, 402, 100);
    z.actualiser_points();
    ASSERT_EQ(ConstruireKN(z, true, false), 0);
    int ier = -1;
    const size_t neq = size_t(3 * z.ndl);
    V u(neq), ku(neq), fn(neq), up(size_t(2 * z.ndl * 4), 0.0);
    for (size_t i = 0; i < neq; ++i) u[i] = 0.001 * double((i * 7) % 11) - 0.004;
    QOR_M6_MATRICE::QOR_M6_MAT_K_MULTIPLIER(u, ku, z.KB, z.WB);
    QOR_G6NL_FN_CALCUL_FORCE(V(neq, 0.0), u, up, fn, ier, z.KB, z.WB);
    ASSERT_EQ(ier, 0);
    Proche(fn, ku, 1e-12);
    for (const double v : up) EXPECT_NEAR(v, 0.0, 1e-15);
  }
}

// The steps between a bar's local columns and the global vectors, on a bar
// along x (local and global axes alike) of length 2.
TEST(QOR_G6NL_MATRICE, StepsBetweenBarColumnsAndGlobalVectors) {
  Console c;
  const V loc = {1, 2, 3, 4, 5, 6};
  V glo(6, 9.0), court(3, 9.0), de(6);
  int ier = 0;
  LOC_CALCUL_FE_LOC_VERS_GLO(1, 3, loc, glo, c.KB, c.WB, ier);
  EXPECT_EQ(ier, 0);
  Proche(glo, loc, 1e-15);
  LOC_CALCUL_LOC_VERS_GLO(1, 3, loc, glo, c.KB, c.WB, ier);
  Proche(glo, loc, 1e-15);
  LOC_CALCUL_GLO_VERS_LOC(1, 3, loc, de, c.KB, c.WB, ier);
  Proche(de, loc, 1e-15);
  LOC_CALCUL_GLO_VERS_LOC(1, 3, court, de, c.KB, c.WB, ier);  // node 2 past the vector
  EXPECT_EQ(ier, G6NL_TABLEAU_COURT);
  Proche(de, V(6, 0.0), 0.0);
  // Chord rotation (0.2 - 0) / 2 removed from the rotation row of each column.
  V dub = {0, 0, 1, 0, 0, 2};
  LOC_MAJ_ROT_REL(1, V{0, 0, 0, 0, 0.2, 0}, dub, c.KB, c.WB);
  Proche(dub, {0, 0, 0.9, 0, 0, 1.9}, 1e-15);
}

// Space cantilever along x, L = 2, EIy = 3 (E = 1, K5 = 3), tip load P along
// z: w(x) = P x² (3L - x) / (6EIy), θy(x) = -P x (2L - x) / (2EIy) (a positive
// θy lowers w); internal forces Vz = P, My = P (L - x) with the element
// layer's signs (-P, +P (L - x)); the torsion spring of yield 0.2 holds a
// twist's moment at 0.2.
TEST(QOR_G6NL_MATRICE, SpaceCantileverAndTorsionYield) {
  const double L = 2, EI = 3, P = 1;
  Statique z(310, 2, 1, 1, 1);
  z.noeud(1, {0, 0, 0});
  z.noeud(2, {L, 0, 0});
  Speciale(z, 1, 1, 2, 1.0, 1.0, {10, 0, 0, 2, EI, 5}, {0, 0, 0, 0.2, 0, 0});
  z.appui_rigide(1, 1, {true, true, true, true, true, true});
  z.point(1, 1, 0.5);
  z.actualiser_points();
  ASSERT_EQ(ConstruireKN(z), 0);
  int ier = -1;
  const auto w = [&](double x) { return P * x * x * (3 * L - x) / (6 * EI); };
  const auto ty = [&](double x) { return -P * x * (2 * L - x) / (2 * EI); };
  const V dn0(12, 0.0), dn = {0, 0, 0, 0, 0, 0, 0, 0, w(L), 0, ty(L), 0};
  V up(12, 0.0), fn(12);
  QOR_G6NL_FN_CALCUL_FORCE(dn0, dn, up, fn, ier, z.KB, z.WB);
  ASSERT_EQ(ier, 0);
  Proche(fn, {0, 0, -P, 0, P * L, 0, 0, 0, P, 0, 0, 0}, 1e-12);
  QOR_G6NL_MAT_KN_EFFET_BARRES(dn0, dn, up, ier, z.KB, z.WB);
  V f(6), d(6);
  QOR_M7_POINTS::M7_POINT_EFFORT(f, 1, z.KB, z.WB);
  Proche(f, {0, 0, -P, 0, P * (L - 0.5), 0}, 1e-12);
  QOR_M7_POINTS::M7_POINT_DEPLA(d, 1, z.KB, z.WB);
  Proche(d, {0, 0, w(0.5), 0, ty(0.5), 0}, 1e-12);
  // Twist of 0.5 (elastic moment E K4 / L x 0.5 = 0.5 > 0.2).
  const V tw = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0.5, 0, 0};
  QOR_G6NL_FN_CALCUL_FORCE(dn0, tw, up, fn, ier, z.KB, z.WB);
  EXPECT_NEAR(fn[9], 0.2, 1e-12);
  EXPECT_NEAR(fn[3], -0.2, 1e-12);
  EXPECT_NEAR(up[3], 0.5 - 0.2, 1e-12);  // plastic twist past the limit 0.2 / 1
}
