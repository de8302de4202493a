// Static loads through the kernel: checks and refusals with their codes,
// abscissa tolerance, projected loads, self weight by section law, the
// load-case start, special bars, the fire self-weight block; KC and the
// study-point effects of a given displacement field.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "Noyau_double/QOR_C2_VAR_LIN.hpp"
#include "Noyau_double/QOR_C3_PARAB.hpp"
#include "Noyau_double/QOR_C5_SPECIAL.hpp"
#include "Noyau_double/QOR_M6_MATRICE.hpp"
#include "Noyau_double/QOR_M7_POINTS.hpp"
#include "Statique.hpp"

using namespace QOR_G7_CHARGES;

namespace {

constexpr double E = 2.1e8, G = 8.0e7, L = 5.0, S = 0.01, I = 1e-4;

// Cantilever 1 -> 2 along x (or inclined by the angle given), clamped at 1.
struct Console : Statique {
  explicit Console(double angle = 0.0, int type_pb = 210) : Statique(type_pb, 3, 2, 1, 2) {
    noeud(1, {0, 0});
    noeud(2, {L * std::cos(angle), L * std::sin(angle)});
    Section s{S, 0, 0, 0, 0, I};
    if (type_pb == 220) s = Section{0, 0, 0, 2 * I, I, 0};
    barre(1, 1, 2, E, G, s);
    appui_rigide(1, 1, {true, true, true});
    EXPECT_EQ(construire(), 0);
    init();
  }
  // Solution after the loads given, at node 2.
  std::vector<double> tete() {
    EXPECT_EQ(resoudre(), 0);
    return dn(2);
  }
};

void ExpectProches(const std::vector<double>& a, const std::vector<double>& b, double tol) {
  ASSERT_EQ(a.size(), b.size());
  for (size_t i = 0; i < a.size(); ++i) EXPECT_NEAR(a[i], b[i], tol) << i;
}

}  // namespace

// Refused actions, each with its code, leave the right-hand side as it was.
TEST(QOR_G7_CHARGES, RefusalsLeaveRightHandSideUnchanged) {
  Console c;
  const std::vector<double> v3 = {0, -1, 0}, v6 = {0, -1, 0, 0, -1, 0};
  struct Cas {
    const char* id;
    int code_attendu;
    bool lin;
    int num, axes, code, code_x;
    std::vector<double> x;
  } cas[] = {
      {"bar out of range", 44020, false, 9, 200, 1001, 101, {1.0}},
      {"bar undefined", 44030, false, 2, 200, 1001, 101, {1.0}},
      {"axes", G7_CODE_AXES, false, 1, 202, 1001, 101, {1.0}},
      {"load code", G7_CODE_CHARGE, false, 1, 200, 1002, 101, {1.0}},
      {"abscissa code", G7_CODE_ABSCISSE, false, 1, 200, 1001, 102, {1.0}},
      {"beyond the tolerance", G7_ABSCISSE_HORS_BARRE, false, 1, 200, 1001, 101, {1.0002 * L}},
      {"negative", G7_ABSCISSE_HORS_BARRE, false, 1, 200, 1003, 100, {-0.1}},
      {"reversed", G7_ABSCISSES_INVERSEES, true, 1, 200, 1002, 100, {0.7, 0.3}},
      {"linear axes", G7_CODE_AXES, true, 1, 203, 1002, 100, {0.0, 1.0}},
      {"linear load code", G7_CODE_CHARGE, true, 1, 200, 1001, 100, {0.0, 1.0}},
      {"end beyond", G7_ABSCISSE_HORS_BARRE, true, 1, 200, 1004, 101, {0.0, 1.01 * L}},
  };
  for (const auto& k : cas) {
    SCOPED_TRACE(k.id);
    int ier = 0;
    if (k.lin)
      QOR_G7_CHARGER_BAR_LIN(k.num, k.axes, k.code, k.code_x, k.x, v6, ier, c.KB, c.WB);
    else
      QOR_G7_CHARGER_BAR_CON(k.num, k.axes, k.code, k.code_x, k.x[0], v3, ier, c.KB, c.WB);
    EXPECT_EQ(ier, k.code_attendu);
  }
  for (double d : c.tete()) EXPECT_EQ(d, 0.0);
}

// A concentrated load within the tolerance beyond L is applied at L, like the
// same load on the end node; a relative end abscissa slightly above 1 is
// clamped while the start is kept.
TEST(QOR_G7_CHARGES, AbscissaToleranceClampsToTheEnd) {
  Console a, b, c, d;
  a.charge_con(1, 200, 1.00005, {0, -3, 1}, 100);
  b.charge_noeud(2, {0, -3, 1});
  ExpectProches(a.tete(), b.tete(), 1e-14);
  c.charge_lin(1, 200, {0.5, 1.00009}, {0, -2, 0, 0, -2, 0}, 100);
  d.charge_lin(1, 200, {0.5 * L, L}, {0, -2, 0, 0, -2, 0});
  ExpectProches(c.tete(), d.tete(), 1e-14);
}

// Projected loads (202): vertical intensities per unit horizontal length on a
// bar at 30 degrees act as cos 30 times the same load per unit bar length; on
// a vertical bar they vanish; a load without mean force is not projected; on
// a grid 202 is 201.
TEST(QOR_G7_CHARGES, ProjectedLoads) {
  const double a30 = M_PI / 6, q = 4.0;
  Console p(a30), r(a30);
  p.charge_lin(1, 202, {0, 1}, {0, -q, 0, 0, -q, 0}, 100);
  r.charge_lin(1, 201, {0, 1}, {0, -q * std::cos(a30), 0, 0, -q * std::cos(a30), 0}, 100);
  ExpectProches(p.tete(), r.tete(), 1e-14);
  Console v(M_PI / 2);
  v.charge_lin(1, 202, {0, 1}, {-q, 0, 0, 0, 0, 0}, 100);  // horizontal load, mean along x
  Console w(M_PI / 2);
  w.charge_lin(1, 202, {0, 1}, {0, -q, 0, 0, -q, 0}, 100);  // along the vertical bar
  for (double d : w.tete()) EXPECT_NEAR(d, 0.0, 1e-18);
  EXPECT_NE(v.tete()[0], 0.0);
  Console m(a30), n(a30);
  m.charge_lin(1, 202, {0, 1}, {0, 0, 2.0, 0, 0, 2.0}, 100);  // couples only
  n.charge_lin(1, 201, {0, 1}, {0, 0, 2.0, 0, 0, 2.0}, 100);
  ExpectProches(m.tete(), n.tete(), 1e-14);
  Console g(a30, 220), h(a30, 220);
  g.charge_lin(1, 202, {0, 1}, {0, -q, 0, 0, -q, 0}, 100);
  h.charge_lin(1, 201, {0, 1}, {0, -q, 0, 0, -q, 0}, 100);
  ExpectProches(g.tete(), h.tete(), 1e-14);
}

// Self weight: the clamp carries the weight gamma times the integral of the
// area, for the constant and linear laws and a parabolic law of equal areas
// (20 pieces); a grid refuses it before looking at the bar.
TEST(QOR_G7_CHARGES, SelfWeightBySectionLaw) {
  const double gam = 25.0;
  Console c;
  int ier = -1;
  QOR_G7_POIDS_PROPRE_BAR(1, gam, std::vector<double>{0, -2}, ier, c.KB, c.WB);
  ASSERT_EQ(ier, 0);
  ASSERT_EQ(c.resoudre(), 0);
  EXPECT_NEAR(c.appui(1)[1], gam * S * L, 1e-9);
  EXPECT_NEAR(c.appui(1)[2], gam * S * L * L / 2, 1e-9);

  // Linear law (area linear along the bar) and parabolic law of equal areas.
  for (int forme : {200, 400}) {
    SCOPED_TRACE(forme);
    Statique z(210, 2, 1, 1);
    z.noeud(1, {0, 0});
    z.noeud(2, {L, 0});
    z.barre(1, 1, 2, E, G, Section{S, 0, 0, 0, 0, I}, 0, 0, false);
    const double S0 = 0.01, S1 = forme == 200 ? 0.03 : S0;
    const std::vector<double> z2 = {0, 0}, i2 = {I, I}, z3 = {0, 0, 0}, i3 = {I, I, I};
    if (forme == 200)
      QOR_C2_VAR_LIN::C2_VAR_L_FIXER(1, 200, std::vector<double>{S0, S1}, z2, z2, z2, i2, i2, z2,
                                     z2, z2, ier, z.KB, z.WB);
    else
      QOR_C3_PARAB::C3_PARAB_FIXER(1, std::vector<double>{S0, S0, S0}, z3, z3, z3, i3, i3, z3, z3,
                                   z3, ier, z.KB, z.WB);
    ASSERT_EQ(ier, 0);
    z.activer_barre(1);
    z.appui_rigide(1, 1, {true, true, true});
    ASSERT_EQ(z.construire(), 0);
    z.init();
    QOR_G7_POIDS_PROPRE_BAR(1, gam, std::vector<double>{0, -1}, ier, z.KB, z.WB);
    ASSERT_EQ(ier, 0);
    ASSERT_EQ(z.resoudre(), 0);
    EXPECT_NEAR(z.appui(1)[1], gam * (S0 + S1) / 2 * L, 1e-9);
    // Moment about the clamp: gamma L^2 (S0 + 2 S1)/6 for a linear area.
    EXPECT_NEAR(z.appui(1)[2], gam * L * L * (S0 + 2 * S1) / 6, 1e-9);
  }

  ZoneElements g(220, 2, 1, 0);
  QOR_G7_POIDS_PROPRE_BAR(7, gam, std::vector<double>{0, 0}, ier, g.KB, g.WB);
  EXPECT_EQ(ier, G7_GRILLE);
  Console d;
  QOR_G7_POIDS_PROPRE_BAR(1, gam, std::vector<double>{0, 0}, ier, d.KB, d.WB);
  EXPECT_EQ(ier, G7_DIRECTION_NULLE);
}

// Self weight of a deck's repeated bars (space frame, gravity along -z,
// q = gamma Sx, no shear deformation): two equal simply supported beams
// carry qL/2 at each support, qL^2/8 and 5qL^4/384EI at midspan, each to
// the same bits (the second reuses the first's state); a cantilever of the
// same section carries qL and qL^2/2 at its clamp and deflects qL^4/8EI at
// its tip; a beam one bit longer gets its own values.
TEST(QOR_G7_CHARGES, SelfWeightOfRepeatedBars) {
  const double gam = 25.0, q = gam * S, Iy = I, Iz = 2 * I;
  const double L1 = std::nextafter(L, 2 * L);
  Statique z(310, 8, 4, 8, 4);
  const Section s{S, 0, 0, 3 * I, Iy, Iz, 0, 0, 0};
  for (int b = 0; b < 4; ++b) {
    z.noeud(2 * b + 1, {0, 3.0 * b, 0});
    z.noeud(2 * b + 2, {b == 3 ? L1 : L, 3.0 * b, 0});
    z.barre(b + 1, 2 * b + 1, 2 * b + 2, E, G, s);
  }
  for (int b : {0, 1, 3}) {  // simple supports: pin + torsion at the origin, roller at the end
    z.appui_rigide(2 * b + 1, 2 * b + 1, {true, true, true, true, false, false});
    z.appui_rigide(2 * b + 2, 2 * b + 2, {false, true, true, false, false, false});
  }
  z.appui_rigide(5, 5, {true, true, true, true, true, true});  // bar 3: cantilever
  z.point(1, 1, L / 2);
  z.point(2, 2, L / 2);
  z.point(3, 3, 0.0);
  z.point(4, 4, L1 / 2);
  ASSERT_EQ(z.construire(), 0);
  z.init();
  for (int b = 1; b <= 4; ++b) {
    int ier = -1;
    QOR_G7_POIDS_PROPRE_BAR(b, gam, std::vector<double>{0, 0, -1}, ier, z.KB, z.WB);
    ASSERT_EQ(ier, 0) << b;
  }
  ASSERT_EQ(z.resoudre(), 0);
  // Displacements within the rigid supports' penalty (relative 1e-6).
  const double tol_f = 1e-9 * q * L * L, tol_d = 1e-6 * q * std::pow(L, 4) / (8 * E * Iy);
  for (int b : {1, 2}) {
    SCOPED_TRACE(b);
    EXPECT_NEAR(z.appui(2 * b - 1)[2], q * L / 2, tol_f);
    EXPECT_NEAR(z.appui(2 * b)[2], q * L / 2, tol_f);
    EXPECT_NEAR(std::abs(z.effort(b)[4]), q * L * L / 8, tol_f);
    EXPECT_NEAR(z.depla(b)[2], -5 * q * std::pow(L, 4) / (384 * E * Iy), tol_d);
  }
  EXPECT_EQ(z.effort(1), z.effort(2));
  EXPECT_EQ(z.depla(1), z.depla(2));
  EXPECT_NEAR(z.appui(5)[2], q * L, tol_f);
  EXPECT_NEAR(std::abs(z.appui(5)[4]), q * L * L / 2, tol_f);
  EXPECT_NEAR(std::abs(z.effort(3)[4]), q * L * L / 2, tol_f);
  EXPECT_NEAR(z.dn(6)[2], -q * std::pow(L, 4) / (8 * E * Iy), tol_d);
  // One bit of length: the same beam theory, not the shorter beam's bits.
  EXPECT_NEAR(z.depla(4)[2], -5 * q * std::pow(L1, 4) / (384 * E * Iy), tol_d);
  EXPECT_NE(z.depla(4), z.depla(1));
}

// Starting a load case with the keep flag keeps the reactions and study-point
// effects of the previous loads and clears only the imposed displacements.
TEST(QOR_G7_CHARGES, LoadCaseStartKeepsOrClears) {
  Console c;
  c.point(1, 1, L / 2, 400);
  c.init();
  c.charge_noeud(2, {0, -1, 0});
  ASSERT_EQ(c.resoudre(), 0);
  c.init(true);
  c.charge_noeud(2, {0, -2, 0});
  ASSERT_EQ(c.resoudre(), 0);
  EXPECT_NEAR(c.appui(1)[1], 3.0, 1e-9);
  EXPECT_NEAR(c.effort(1)[2], 3.0 * L / 2, 1e-9);
  c.init();
  for (double v : c.appui(1)) EXPECT_EQ(v, 0.0);
  for (double v : c.effort(1)) EXPECT_EQ(v, 0.0);
}

// A concentrated load at the cantilever's free end given on the bar: the
// points there keep the end node's forces, just after the load (nothing
// beyond the tip: 0), and their jump to the bar's side is the load's own,
// what the same load given at the node leaves in the bar: N = -Fx (a
// tension negative), T = -Fy, no moment. A load a hair short of the end (a
// cable's anchorage) is at the end; one at the origin or inside the bar, or
// a point elsewhere, has no jump.
TEST(QOR_G7_CHARGES, AConcentratedLoadAtTheEndGivesTheBarsSideItsJump) {
  struct Cas {
    const char* quoi;
    double x;  // absolute abscissa of the load
    bool saut;
  } cas[] = {{"au bout", L, true},
             {"un cheveu avant le bout", L * (1 - 4e-16), true},
             {"au milieu", L / 2, false},
             {"a l'origine", 0.0, false}};
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.quoi);
    Console c;
    c.point(1, 1, L / 2, 400);
    c.point(2, 1, 1.0, 402, 100);
    c.actualiser_points();
    c.init();
    c.charge_con(1, 200, k.x, {-4, -3, 0});
    ASSERT_EQ(c.resoudre(), 0);
    for (int p = 1; p <= 2; ++p) {
      std::vector<double> saut(3, 9.0);
      QOR_M7_POINTS::M7_POINT_SAUT(saut, p, c.KB, c.WB);
      const bool bout = p == 2 && k.saut;
      ExpectProches(saut, bout ? std::vector<double>{4, 3, 0} : std::vector<double>{0, 0, 0}, 1e-12);
    }
    if (k.saut) ExpectProches(c.effort(2), {0, 0, 0}, 1e-9);
  }
}

// A special bar: its loads are refused with 100 and nothing is assembled; the
// linear build stops on it with 10 and its number.
TEST(QOR_G7_CHARGES, SpecialBarIsRefused) {
  Statique z(210, 3, 2, 1);
  z.noeud(1, {0, 0});
  z.noeud(2, {L, 0});
  z.noeud(3, {2 * L, 0});
  z.barre(1, 1, 2, E, G, Section{S, 0, 0, 0, 0, I});
  z.barre(2, 2, 3, E, G, Section{S, 0, 0, 0, 0, I}, 0, 0, false);
  std::vector<double> tab(16, 1.0);
  QOR_C5_SPECIAL::C5_SPEC_FIXER(2, tab, z.KB, z.WB);
  z.activer_barre(2);
  z.appui_rigide(1, 1, {true, true, true});
  int barre = -1;
  EXPECT_EQ(z.construire(&barre), QOR_G6_MATRICE::G6_BARRE_SPECIALE);
  EXPECT_EQ(barre, 2);
  int ier = -1;
  QOR_G7_CHARGER_BAR_CON(2, 200, 1001, 100, 0.5, std::vector<double>{0, -1, 0}, ier, z.KB, z.WB);
  EXPECT_EQ(ier, G7_BARRE_SPECIALE);
  QOR_G7_POIDS_PROPRE_BAR(2, 25.0, std::vector<double>{0, -1}, ier, z.KB, z.WB);
  EXPECT_EQ(ier, 0);
}

// Fire self-weight description: the parameter block of a distributed load.
TEST(QOR_G7_CHARGES, FireSelfWeightBlock) {
  Console c;
  std::vector<double> tab(24, 9.0);
  int ier = -1;
  const std::vector<double> vert = {0, -1}, tsx = {0.02, 0.02, 0.02};
  QOR_G7_POIDS_PROPRE_CHARGE_LIN(1, 25.0, vert, tsx, tab, ier, c.KB);
  ASSERT_EQ(ier, 0);
  const double attendu[11] = {2, 0, 1, 0, 1, 0, -0.5, 0, 0, -0.5, 0};
  for (int i = 0; i < 11; ++i) EXPECT_DOUBLE_EQ(tab[size_t(i)], attendu[i]) << i;
  for (int i = 11; i < 24; ++i) EXPECT_EQ(tab[size_t(i)], 0.0);
  // A parabolic bar of equal areas: every twentieth carries the same area.
  Statique p(210, 2, 1, 0);
  p.noeud(1, {0, 0});
  p.noeud(2, {L, 0});
  p.barre(1, 1, 2, E, G, Section{S, 0, 0, 0, 0, I}, 0, 0, false);
  const std::vector<double> tri = {S, S, S}, z3 = {0, 0, 0}, i3 = {I, I, I};
  QOR_C3_PARAB::C3_PARAB_FIXER(1, tri, z3, z3, z3, z3, i3, z3, z3, z3, ier, p.KB, p.WB);
  ASSERT_EQ(ier, 0);
  QOR_G7_POIDS_PROPRE_CHARGE_LIN(1, 25.0, vert, tsx, tab, ier, p.KB, 7);
  ASSERT_EQ(ier, 0);
  EXPECT_DOUBLE_EQ(tab[3], 0.3);
  EXPECT_DOUBLE_EQ(tab[4], 0.35);
  EXPECT_NEAR(tab[6], -0.5, 1e-15);
  EXPECT_NEAR(tab[9], -0.5, 1e-15);
  QOR_G7_POIDS_PROPRE_CHARGE_LIN(1, 25.0, vert, tsx, tab, ier, p.KB, 21);
  EXPECT_EQ(ier, G7_PIECE_INVALIDE);
  ZoneElements g(220, 2, 1, 0);
  QOR_G7_POIDS_PROPRE_CHARGE_LIN(1, 25.0, vert, tsx, tab, ier, g.KB);
  EXPECT_EQ(ier, G7_GRILLE);
}

// KC, copied before the first solve, multiplies the solution back into the
// loads; the study-point effects of a given field equal those of the solve.
TEST(QOR_G7_CHARGES, CopyKCAndEffectsOfAField) {
  Console c;
  c.point(1, 1, 0.3 * L, 402);
  int ier = -1;
  QOR_G6_MATRICE::QOR_G6_MAT_KC_CONSTRUIRE(ier, c.KB, c.WB);
  ASSERT_EQ(ier, 0);
  c.init();
  c.charge_noeud(2, {1.5, -3, 2});
  ASSERT_EQ(c.resoudre(), 0);
  const int neq = QOR_M6_MATRICE::LOC_NBRE_EQUATIONS(c.KB);
  std::vector<double> u(static_cast<size_t>(neq)), y(static_cast<size_t>(neq));
  for (int n = 1; n <= 3; ++n) {
    const auto d = c.dn(n);
    for (int i = 0; i < 3; ++i) u[size_t(3 * (n - 1) + i)] = d[size_t(i)];
  }
  QOR_M6_MATRICE::QOR_M6_MAT_KC_MULTIPLIER(u, y, c.KB, c.WB);
  EXPECT_NEAR(y[3], 1.5, 1e-7);
  EXPECT_NEAR(y[4], -3.0, 1e-7);
  EXPECT_NEAR(y[5], 2.0, 1e-7);
  const auto f = c.effort(1), d = c.depla(1);
  QOR_G6_MATRICE::QOR_G6_MAT_K_EFFET_BARRES(u, c.KB, c.WB);
  ExpectProches(c.effort(1), f, 1e-12);
  ExpectProches(c.depla(1), d, 1e-18);
  std::vector<double> zero(static_cast<size_t>(neq), 0.0);
  QOR_G6_MATRICE::QOR_G6_MAT_K_EFFET_BARRES(zero, c.KB, c.WB);
  for (double v : c.effort(1)) EXPECT_EQ(v, 0.0);
}
