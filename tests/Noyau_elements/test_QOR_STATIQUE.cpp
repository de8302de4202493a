// Static solutions end to end through the kernel (build, loads, solve,
// readers) against hand formulas and a dense reference solve: cantilever,
// two-span continuous beam, portal frame, grid, space frame, beam on elastic
// foundation; imposed support displacements, elastic supports, mechanisms.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "Noyau_double/QOR_M1_STRUCTURE.hpp"
#include "Noyau_double/QOR_M3_APPUIS.hpp"
#include "Noyau_double/QOR_M6_MATRICE.hpp"
#include "Noyau_double/QOR_R2_BARRES.hpp"
#include "Statique.hpp"
#include "autres/QOR_PARAMETRES_MOD.hpp"
#include "autres/UNITES_MOD.hpp"

namespace {

constexpr double E = 2.1e8, G = 8.0e7;
// Rigid supports are a penalty of 1e5 times the largest diagonal term, so
// displacements agree with an exact elimination to about 1e-5.
constexpr double TOL_PEN = 1e-4;

// Portal frame at the points x (nodes 1 to 4): clamped columns 1-2 and 4-3 and
// a rafter 2-3, the same in the kernel and in the dense reference; the rafter
// may reach its nodes through rigid links (origin then end, global axes).
void Portique(Statique& z, Reference& ref, const std::vector<std::vector<double>>& x, double S,
              double I, const std::vector<double>& lien = {}) {
  for (int n = 1; n <= 4; ++n) z.noeud(n, x[size_t(n - 1)]);
  const int bars[3][2] = {{1, 2}, {2, 3}, {4, 3}};
  for (int b = 0; b < 3; ++b) {
    const bool exc = b == 1 && !lien.empty();
    z.barre(b + 1, bars[b][0], bars[b][1], E, G, Section{S, 0, 0, 0, 0, I}, 0, 0, !exc);
    ref.barre(bars[b][0], bars[b][1], x[size_t(bars[b][0] - 1)], x[size_t(bars[b][1] - 1)], E * S,
              0.0, E * I, exc ? lien : std::vector<double>{});
  }
  if (!lien.empty()) {
    int ier = -1;
    QOR_G4_BARRES::QOR_G4_BAR_FIXER_TAB_EXC(2, lien, ier, z.KB, z.WB);
    ASSERT_EQ(ier, 0);
    z.activer_barre(2);
  }
  z.appui_rigide(1, 1, {true, true, true});
  z.appui_rigide(2, 4, {true, true, true});
  ref.bloquer(1, {true, true, true});
  ref.bloquer(4, {true, true, true});
}

// The kernel's displacements of the top nodes 2 and 3 against the reference.
void ExpectSommetsDeReference(Statique& z, const Reference& ref) {
  const auto u = ref.resoudre();
  ASSERT_EQ(z.resoudre(), 0);
  for (int n = 2; n <= 3; ++n) {
    const auto d = z.dn(n);
    for (int i = 0; i < 3; ++i) {
      const double r = u[size_t(ref.eq(n, i))];
      EXPECT_NEAR(d[size_t(i)], r, TOL_PEN * std::abs(r) + 1e-10) << n << " " << i;
    }
  }
}

}  // namespace

// Cantilever of length L under a tip load P: deflection P L^3/(3EI) +
// P L/(G As), rotation P L^2/(2EI), clamp reaction (0, P, P L); the study
// points carry minus the actions beyond them: shear +P, moment +P L/2 at
// mid-span and +P L at the clamp for a load -P (sign code 301 reverses it).
TEST(QOR_STATIQUE, CantileverTipLoad) {
  const double L = 3.0, I = 8e-5, S = 0.01, As = 0.008, P = 12.0, EI = E * I;
  Statique z(210, 3, 1, 1, 2);
  z.noeud(1, {0, 0});
  z.noeud(2, {L, 0});
  z.barre(1, 1, 2, E, G, Section{S, As, 0, 0, 0, I});
  z.appui_rigide(1, 1, {true, true, true});
  z.point(1, 1, L / 2, 402);
  z.point(2, 1, 0.0, 400);
  ASSERT_EQ(z.construire(), 0);
  z.init();
  z.charge_noeud(2, {0, -P, 0});
  bool sains = false;
  ASSERT_EQ(z.resoudre(&sains), 0);
  EXPECT_TRUE(sains);
  const auto d = z.dn(2);
  const double v = P * L * L * L / (3 * EI) + P * L / (G * As);
  EXPECT_NEAR(d[1], -v, TOL_PEN * v);
  EXPECT_NEAR(d[2], -P * L * L / (2 * EI), TOL_PEN * P * L * L / (2 * EI));
  const auto r = z.appui(1);
  EXPECT_NEAR(r[0], 0.0, 1e-6 * P);
  EXPECT_NEAR(r[1], P, 1e-6 * P);
  EXPECT_NEAR(r[2], P * L, 1e-6 * P * L);
  const auto u = z.appui(1, 1002);
  EXPECT_NEAR(u[1], 0.0, 1e-4 * v);
  const auto f = z.effort(1);
  EXPECT_NEAR(f[1], P, 1e-6 * P);
  EXPECT_NEAR(f[2], P * L / 2, 1e-6 * P * L);
  EXPECT_NEAR(z.effort(1, 301)[2], -P * L / 2, 1e-6 * P * L);
  EXPECT_NEAR(z.effort(2)[2], P * L, 1e-6 * P * L);
  const double xm = L / 2;
  const double vm = P * xm * xm * (3 * L - xm) / (6 * EI) + P * xm / (G * As);
  EXPECT_NEAR(z.depla(1)[1], -vm, TOL_PEN * vm);
}

// Two equal spans under a uniform load q: end reactions 3qL/8, middle 10qL/8,
// moment over the middle support qL^2/8, read at a study point placed at the
// end of the first bar. A settlement d of the middle support makes it pull
// the beam with 6EI d/L^3 (the reaction of the support on its node) and the
// ends push back with -3EI d/L^3.
TEST(QOR_STATIQUE, TwoSpanContinuousBeam) {
  const double L = 8.0, I = 3e-4, S = 0.02, q = 5.0, EI = E * I;
  Statique z(210, 3, 2, 3, 2);
  z.noeud(1, {0, 0});
  z.noeud(2, {L, 0});
  z.noeud(3, {2 * L, 0});
  z.barre(1, 1, 2, E, G, Section{S, 0, 0, 0, 0, I});
  z.barre(2, 2, 3, E, G, Section{S, 0, 0, 0, 0, I});
  z.appui_rigide(1, 1, {true, true, false});
  z.appui_rigide(2, 2, {false, true, false});
  z.appui_rigide(3, 3, {false, true, false});
  z.point(1, 1, L, 400);    // over the middle support, bar 1's end
  z.point(2, 2, 0.0, 400);  // over the middle support, bar 2's origin
  ASSERT_EQ(z.construire(), 0);
  z.init();
  z.charge_lin(1, 201, {0, 1}, {0, -q, 0, 0, -q, 0}, 100);
  z.charge_lin(2, 201, {0, L}, {0, -q, 0, 0, -q, 0});
  ASSERT_EQ(z.resoudre(), 0);
  EXPECT_NEAR(z.appui(1)[1], 3 * q * L / 8, 1e-6 * q * L);
  EXPECT_NEAR(z.appui(2)[1], 10 * q * L / 8, 1e-6 * q * L);
  EXPECT_NEAR(z.appui(3)[1], 3 * q * L / 8, 1e-6 * q * L);
  EXPECT_NEAR(z.effort(1)[2], q * L * L / 8, 1e-6 * q * L * L);
  EXPECT_NEAR(z.effort(2)[2], q * L * L / 8, 1e-6 * q * L * L);
  EXPECT_NEAR(z.effort(1)[1], -5 * q * L / 8, 1e-6 * q * L);

  // Settlement of the middle support, alone.
  const double d = -0.01;
  z.init();
  int ier = -1;
  const std::vector<double> tasse = {0, d, 0};
  QOR_G7_CHARGES::QOR_G7_DEPLA_APPUI(2, tasse, ier, z.KB, z.WB);
  ASSERT_EQ(ier, 0);
  ASSERT_EQ(z.resoudre(), 0);
  const double RB = 6 * EI * d / (L * L * L);
  EXPECT_NEAR(z.appui(2)[1], RB, 1e-4 * std::abs(RB));
  EXPECT_NEAR(z.appui(1)[1], -RB / 2, 1e-4 * std::abs(RB));
  EXPECT_NEAR(z.dn(2)[1], d, 1e-4 * std::abs(d));
  EXPECT_NEAR(z.appui(2, 1003)[1], d, 0.0);
  // A displacement on a direction the support leaves free is reported; the
  // value stays stored.
  QOR_G7_CHARGES::QOR_G7_DEPLA_APPUI(2, std::vector<double>{0.001, 0, 0}, ier, z.KB, z.WB, true);
  EXPECT_EQ(ier, QOR_G7_CHARGES::G7_DIRECTION_LIBRE);
  EXPECT_EQ(z.appui(2, 1003)[0], 0.001);
}

// Portal frame with fixed bases, an inclined rafter, a horizontal load at the
// top and a distributed load on the beam, against the dense reference.
TEST(QOR_STATIQUE, PortalFrameAgainstDenseReference) {
  const double h = 4.0, Lb = 6.0, I = 2e-4, S = 0.015, H = 20.0, q = 3.0;
  Statique z(210, 4, 3, 2);
  Reference ref(210, 4);
  Portique(z, ref, {{0, 0}, {0, h}, {Lb, h + 1.0}, {Lb, 0}}, S, I);
  ASSERT_EQ(z.construire(), 0);
  z.init();
  z.charge_noeud(2, {H, 0, 0});
  ref.force(2, {H, 0, 0});
  // Vertical load q per unit of horizontal projection: global axes, projected.
  z.charge_lin(2, 202, {0, 1}, {0, -q, 0, 0, -q, 0}, 100);
  // Its equivalent nodal loads on the reference: the total q Lb shared half
  // and half with the end moments of a fixed-fixed beam, in global axes.
  const double Lr = std::hypot(Lb, 1.0), cth = Lb / Lr, w = q * cth;  // per unit bar length
  const double Mfix = w * Lr * Lr / 12 * cth;  // moment of the component across the bar
  ref.force(2, {0, -w * Lr / 2, -Mfix});
  ref.force(3, {0, -w * Lr / 2, Mfix});
  // The component of the load along the bar is carried axially.
  ExpectSommetsDeReference(z, ref);
}

// A grid: a bar along x of length a, then a bar along y of length b, clamped
// at the origin, load P normal to the plane at the free corner:
// w = P a^3/(3EI) + P b^3/(3EI) + P a b^2/(GJ) (the first bar twisted by P b).
TEST(QOR_STATIQUE, GridRightAngleCantilever) {
  const double a = 3.0, b = 2.0, I = 1e-4, J = 1.5e-4, P = 7.0;
  Statique z(220, 3, 2, 1);
  z.noeud(1, {0, 0});
  z.noeud(2, {a, 0});
  z.noeud(3, {a, b});
  z.barre(1, 1, 2, E, G, Section{0, 0, 0, J, I, 0});
  z.barre(2, 2, 3, E, G, Section{0, 0, 0, J, I, 0});
  z.appui_rigide(1, 1, {true, true, true});
  ASSERT_EQ(z.construire(), 0);
  z.init();
  z.charge_noeud(3, {0, -P, 0});
  ASSERT_EQ(z.resoudre(), 0);
  const double wref = P * a * a * a / (3 * E * I) + P * b * b * b / (3 * E * I) + P * a * b * b / (G * J);
  EXPECT_NEAR(z.dn(3)[1], -wref, TOL_PEN * wref);
  Reference ref(220, 3);
  ref.barre(1, 2, {0, 0}, {a, 0}, 0.0, G * J, E * I);
  ref.barre(2, 3, {a, 0}, {a, b}, 0.0, G * J, E * I);
  ref.bloquer(1, {true, true, true});
  ref.force(3, {0, -P, 0});
  const auto u = ref.resoudre();
  for (int n = 2; n <= 3; ++n)
    for (int i = 0; i < 3; ++i) {
      const double r = u[size_t(ref.eq(n, i))];
      EXPECT_NEAR(z.dn(n)[size_t(i)], r, TOL_PEN * std::abs(r) + 1e-12) << n << " " << i;
    }
  const auto r = z.appui(1);
  EXPECT_NEAR(r[1], P, 1e-6 * P);  // the clamp pushes the load back
}

// Space frame: a bent cantilever (x, then y, then z) in torsion and bending
// under a load at the free end, against the dense reference; the same tip
// deflection as the grid formula when the load is along z.
TEST(QOR_STATIQUE, SpaceFrameAgainstDenseReference) {
  const double a = 3.0, b = 2.0, c = 1.5, I = 1e-4, J = 1.5e-4, S = 0.01;
  Statique z(310, 4, 3, 1, 2);
  Reference ref(310, 4);
  const std::vector<std::vector<double>> x = {{0, 0, 0}, {a, 0, 0}, {a, b, 0}, {a, b, c}};
  for (int n = 1; n <= 4; ++n) z.noeud(n, x[size_t(n - 1)]);
  for (int k = 1; k <= 3; ++k) {
    z.barre(k, k, k + 1, E, G, Section{S, 0, 0, J, I, I});
    ref.barre(k, k + 1, x[size_t(k - 1)], x[size_t(k)], E * S, G * J, E * I);
  }
  z.appui_rigide(1, 1, {true, true, true, true, true, true});
  ref.bloquer(1, {true, true, true, true, true, true});
  z.point(1, 1, 0.0, 402);
  ASSERT_EQ(z.construire(), 0);
  z.init();
  const std::vector<double> f = {2.0, -3.0, -5.0, 1.0, 0.5, -2.0};
  z.charge_noeud(4, f);
  ref.force(4, f);
  ASSERT_EQ(z.resoudre(), 0);
  const auto u = ref.resoudre();
  for (int n = 2; n <= 4; ++n)
    for (int i = 0; i < 6; ++i) {
      const double r = u[size_t(ref.eq(n, i))];
      EXPECT_NEAR(z.dn(n)[size_t(i)], r, TOL_PEN * std::abs(r) + 1e-12) << n << " " << i;
    }
  // Equilibrium: the clamp reaction balances the load (forces and moments
  // about the clamp).
  const auto R = z.appui(1);
  const double arm[3] = {a, b, c};
  const double M[3] = {f[3] + arm[1] * f[2] - arm[2] * f[1], f[4] + arm[2] * f[0] - arm[0] * f[2],
                       f[5] + arm[0] * f[1] - arm[1] * f[0]};
  for (int i = 0; i < 3; ++i) {
    EXPECT_NEAR(R[size_t(i)], -f[size_t(i)], 1e-6);
    EXPECT_NEAR(R[size_t(3 + i)], -M[i], 1e-6);
  }
  // The section at the clamp end of bar 1 (local x along global x) carries
  // the twisting moment of the load about x.
  EXPECT_NEAR(z.effort(1)[3], -M[0], 1e-6);
}

// A simply supported beam on elastic foundation under a uniform load, one bar
// of lambda L = 2 and one of lambda L = 50: mid-span deflection
// (q/k) (1 - 2 cosh(lambda L/2) cos(lambda L/2)/(cosh lambda L + cos lambda L))
// (Hetenyi); the long bar's is q/k, accurate to 1e-9.
TEST(QOR_STATIQUE, BeamOnElasticFoundation) {
  const double EI = 1.0e5, k = 4.0e3, q = 10.0, I = EI / E;
  const double lam = std::pow(k / (4 * EI), 0.25);
  for (double lL : {2.0, 50.0}) {
    SCOPED_TRACE(lL);
    const double L = lL / lam;
    Statique z(210, 2, 1, 2, 1);
    z.noeud(1, {0, 0});
    z.noeud(2, {L, 0});
    z.barre_pse(1, 1, 2, E, G, 0.02, 0, 0, I, {L}, {0}, {0}, {k}, {0});
    z.appui_rigide(1, 1, {true, true, false});
    z.appui_rigide(2, 2, {false, true, false});
    z.point(1, 1, L / 2, 402);
    ASSERT_EQ(z.construire(), 0);
    z.init();
    z.charge_lin(1, 200, {0, L}, {0, -q, 0, 0, -q, 0});
    ASSERT_EQ(z.resoudre(), 0);
    const double ref =
        q / k * (1 - 2 * std::cosh(lL / 2) * std::cos(lL / 2) / (std::cosh(lL) + std::cos(lL)));
    EXPECT_NEAR(z.depla(1)[1], -ref, lL > 10 ? 1e-9 * ref : TOL_PEN * ref);
    // The supports carry what the foundation does not.
    const double porte = z.appui(1)[1] + z.appui(2)[1];
    EXPECT_LT(porte, q * L);
    EXPECT_GT(porte, 0.0);
  }
}

// Elastic supports: a beam on two springs under a central load deflects by
// P/(2 k_s) at the ends plus the beam's own P L^3/(48 EI) at mid-span.
TEST(QOR_STATIQUE, ElasticSupports) {
  const double L = 4.0, I = 1e-4, S = 0.01, P = 10.0, ks = 5e3, EI = E * I;
  Statique z(210, 3, 2, 3);
  z.noeud(1, {0, 0});
  z.noeud(2, {L / 2, 0});
  z.noeud(3, {L, 0});
  z.barre(1, 1, 2, E, G, Section{S, 0, 0, 0, 0, I});
  z.barre(2, 2, 3, E, G, Section{S, 0, 0, 0, 0, I});
  // Half stiffness (packed upper triangle): kx, 0, ks, 0, 0, 0.
  z.appui_elastique(1, 1, {1e9, 0, ks, 0, 0, 0});
  z.appui_elastique(2, 3, {0, 0, ks, 0, 0, 0});
  ASSERT_EQ(z.construire(), 0);
  z.init();
  z.charge_noeud(2, {0, -P, 0});
  ASSERT_EQ(z.resoudre(), 0);
  EXPECT_NEAR(z.dn(1)[1], -P / (2 * ks), 1e-9);
  EXPECT_NEAR(z.dn(2)[1], -P / (2 * ks) - P * L * L * L / (48 * EI), 1e-9);
  EXPECT_NEAR(z.appui(1)[1], P / 2, 1e-9);
}

// A mechanism is refused with the node and direction: a beam held only
// vertically slides along its axis; a bar left unconnected in a node slot
// keeps pivot 1 and no displacement.
TEST(QOR_STATIQUE, MechanismReportedWithNodeAndDirection) {
  Statique z(210, 4, 1, 2);
  z.noeud(1, {0, 0});
  z.noeud(2, {5, 0});
  z.barre(1, 1, 2, E, G, Section{0.01, 0, 0, 0, 0, 1e-4});
  z.appui_rigide(1, 1, {false, true, false});
  z.appui_rigide(2, 2, {false, true, false});
  ASSERT_EQ(z.construire(), 0);
  z.init();
  z.charge_noeud(2, {0, -1.0, 0});
  int eq = 0;
  EXPECT_EQ(z.resoudre(nullptr, &eq), QOR_M6_MATRICE::M6_K_SINGULIERE);
  int n = 0, d = 0;
  QOR_G6_MATRICE::QOR_G6_EQUATION_NOEUD(eq, n, d, z.KB);
  EXPECT_TRUE(n == 1 || n == 2);
  EXPECT_EQ(d, 1);
  // The matrix stays refused until it is built again.
  EXPECT_EQ(z.resoudre(), QOR_M6_MATRICE::M6_K_SINGULIERE);
  // Held horizontally too, it solves; the empty node slots 3 and 4 stay at 0.
  z.appui_rigide(1, 1, {true, true, false});
  ASSERT_EQ(z.construire(), 0);
  z.init();
  z.charge_noeud(2, {0, -1.0, 0});
  z.charge_noeud(3, {0, 0, 0});
  ASSERT_EQ(z.resoudre(), 0);
  for (double v : z.dn(3)) EXPECT_EQ(v, 0.0);
}

// An active special bar stops the build with its number; a readout before
// any build reports the missing result block.
TEST(QOR_STATIQUE, BuildAndReadRefusals) {
  Statique z(210, 2, 1, 1);
  z.noeud(1, {0, 0});
  z.noeud(2, {5, 0});
  std::vector<double> v(3);
  int ier = -1;
  z.appui_rigide(1, 1, {true, true, true});
  QOR_G8_RESULTATS::QOR_G8_LIRE_VECTEUR_APPUI(1001, 1, v, ier, z.KB, z.WB);
  EXPECT_EQ(ier, QOR_G8_RESULTATS::G8_APPUI_SANS_RESULTATS);
  QOR_G7_CHARGES::QOR_G7_DEPLA_APPUI(1, std::vector<double>{0, 1e-3, 0}, ier, z.KB, z.WB);
  EXPECT_EQ(ier, QOR_G7_CHARGES::G7_APPUI_SANS_RESULTATS);
  z.barre(1, 1, 2, E, G, Section{0.01, 0, 0, 0, 0, 1e-4});
  ASSERT_EQ(z.construire(), 0);
  QOR_G8_RESULTATS::QOR_G8_LIRE_VECTEUR_APPUI(1004, 1, v, ier, z.KB, z.WB);
  EXPECT_EQ(ier, QOR_G8_RESULTATS::G8_SELECTEUR);
  for (double x : v) EXPECT_EQ(x, 0.0);
  QOR_G8_RESULTATS::QOR_G8_LIRE_DN(0, v, ier, z.KB, z.WB);
  EXPECT_EQ(ier, 42020);
}

// A cantilever whose end is offset from its node by a rigid link e: a
// horizontal load H at the node reaches the bar's end with the moment -e H,
// so the node moves by u = H L/(EA) + e^2 H L/(EI), v = -e H L^2/(2EI).
TEST(QOR_STATIQUE, EccentricEndOfCantilever) {
  const double L = 4.0, e = 0.5, I = 2e-4, S = 0.01, H = 30.0, EI = E * I;
  Statique z(210, 2, 1, 1);
  z.noeud(1, {0, 0});
  z.noeud(2, {L, e});
  z.barre(1, 1, 2, E, G, Section{S, 0, 0, 0, 0, I}, 0, 0, false);
  int ier = -1;
  QOR_G4_BARRES::QOR_G4_BAR_FIXER_TAB_EXC(1, std::vector<double>{0, 0, 0, -e}, ier, z.KB, z.WB);
  ASSERT_EQ(ier, 0);
  z.activer_barre(1);
  z.appui_rigide(1, 1, {true, true, true});
  ASSERT_EQ(z.construire(), 0);
  z.init();
  z.charge_noeud(2, {H, 0, 0});
  ASSERT_EQ(z.resoudre(), 0);
  const auto d = z.dn(2);
  const double u = H * L / (E * S) + e * e * H * L / EI, v = -e * H * L * L / (2 * EI);
  EXPECT_NEAR(d[0], u, TOL_PEN * u);
  EXPECT_NEAR(d[1], v, TOL_PEN * std::abs(v));
  EXPECT_NEAR(d[2], -e * H * L / EI, TOL_PEN * e * H * L / EI);
  EXPECT_NEAR(z.appui(1)[2], e * H, 1e-9);  // the clamp holds the link's moment
}

// A hinge at the end of a cantilever carrying a simply supported span (a
// Gerber beam): the span's uniform load q L2 reaches the cantilever tip as
// q L2/2, which deflects by (q L2/2) L1^3/(3EI) and loads the clamp with
// (q L2/2) L1.
TEST(QOR_STATIQUE, HingedSpanOnCantilever) {
  const double L1 = 3.0, L2 = 6.0, I = 2e-4, S = 0.01, q = 4.0, EI = E * I;
  Statique z(210, 3, 2, 2);
  z.noeud(1, {0, 0});
  z.noeud(2, {L1, 0});
  z.noeud(3, {L1 + L2, 0});
  z.barre(1, 1, 2, E, G, Section{S, 0, 0, 0, 0, I}, 0, 10);
  z.barre(2, 2, 3, E, G, Section{S, 0, 0, 0, 0, I});
  z.appui_rigide(1, 1, {true, true, true});
  z.appui_rigide(2, 3, {false, true, false});
  ASSERT_EQ(z.construire(), 0);
  z.init();
  z.charge_lin(2, 201, {0, 1}, {0, -q, 0, 0, -q, 0}, 100);
  ASSERT_EQ(z.resoudre(), 0);
  const double R = q * L2 / 2;
  EXPECT_NEAR(z.dn(2)[1], -R * L1 * L1 * L1 / (3 * EI), TOL_PEN * R * L1 * L1 * L1 / (3 * EI));
  EXPECT_NEAR(z.appui(1)[1], R, 1e-6 * R);
  EXPECT_NEAR(z.appui(1)[2], R * L1, 1e-6 * R * L1);
  EXPECT_NEAR(z.appui(2)[1], R, 1e-6 * R);
}

// With the matrix-dump switch on, the build writes each active bar's local
// stiffness (before rotation) to fort.189 under the bar's user number: an
// inclined bar still shows E A/L and 12 E I/L^3 on its local diagonal. With
// the switch off nothing is written.
TEST(QOR_STATIQUE, LocalStiffnessDumpOnUnit189) {
  namespace fs = std::filesystem;
  const fs::path ancien = fs::current_path();
  const fs::path rep = fs::temp_directory_path() / ("qor_dump_k_" + std::to_string(::getpid()));
  fs::remove_all(rep);
  fs::create_directories(rep);
  fs::current_path(rep);
  const double L = 5.0, S = 0.01, I = 2e-4;
  auto structure = [&](Statique& z) {
    z.noeud(1, {0, 0});
    z.noeud(2, {3, 4});
    z.barre(1, 1, 2, E, G, Section{S, 0, 0, 0, 0, I});
    z.appui_rigide(1, 1, {true, true, true});
  };
  const std::vector<int> numeros{0, 17};
  int ier = -1, barre = -1;
  {
    Statique z(210, 2, 1, 1);
    structure(z);
    QOR_G6_MATRICE::QOR_G6_MAT_K_CONSTRUIRE(numeros, ier, barre, z.KB, z.WB);
    EXPECT_EQ(ier, 0);
  }
  UNITES_MOD::FERMER_TOUT();
  EXPECT_FALSE(fs::exists(rep / "fort.189"));
  QOR_PARAMETRES_MOD::SMX_ACTIF = true;
  {
    Statique z(210, 2, 1, 1);
    structure(z);
    QOR_G6_MATRICE::QOR_G6_MAT_K_CONSTRUIRE(std::span<const int>(numeros).subspan(1), ier, barre,
                                           z.KB, z.WB);
    EXPECT_EQ(ier, 0);
  }
  QOR_PARAMETRES_MOD::SMX_ACTIF = false;
  UNITES_MOD::FERMER_TOUT();
  std::vector<std::string> l;
  {
    std::ifstream f(rep / "fort.189");
    for (std::string ligne; std::getline(f, ligne);) l.push_back(ligne);
  }
  fs::current_path(ancien);
  fs::remove_all(rep);
  ASSERT_EQ(l.size(), 17u);
  EXPECT_EQ(l[0], " rigidite locale par bloc (sans KG)");
  EXPECT_NE(l[1].find("numero barre"), std::string::npos);
  EXPECT_NE(l[1].find(" 17 "), std::string::npos);
  EXPECT_NEAR(std::stod(l[3].substr(0, 11)), E * S / L, 1e-4 * E * S / L);
  EXPECT_NEAR(std::stod(l[4].substr(13, 11)), 12 * E * I / (L * L * L), 1e-4 * 12 * E * I / (L * L * L));
}

// The build: the penalty is 1e5 times the largest diagonal term of the bars
// and goes only on the blocked directions; an inactive bar adds nothing (its
// far node keeps the pivot 1); a bar whose flexibility cannot be inverted
// (no bending inertia) stops the build with 44170 and its number. The solve
// with the skip-points flag updates the support results but not the study
// points, which the bar update then fills.
TEST(QOR_STATIQUE, PenaltyInactiveBarsSkippedPointsAndFailingBar) {
  const double L = 2.0, S = 0.01, I = 1e-4, P = 3.0;
  Statique z(210, 3, 2, 1, 1);
  z.noeud(1, {0, 0});
  z.noeud(2, {L, 0});
  z.noeud(3, {2 * L, 0});
  z.barre(1, 1, 2, E, G, Section{S, 0, 0, 0, 0, I});
  z.barre(2, 2, 3, E, G, Section{S, 0, 0, 0, 0, I}, 0, 0, false);
  z.appui_rigide(1, 1, {true, true, true});
  z.point(1, 1, 0.0, 400);
  ASSERT_EQ(z.construire(), 0);
  const double EA = E * S / L, k22 = 12 * E * I / (L * L * L), k33 = 4 * E * I / L;
  ASSERT_GT(EA, k33);
  const double p = 1e5 * EA;
  EXPECT_NEAR(QOR_M3_APPUIS::M3_APPUI_RIGIDITE_APR(z.KB, z.WB), p, 1e-9 * p);
  auto diag = [&](int eq) { return QOR_M6_MATRICE::M6_MAT_K_DIAG(eq, z.KB, z.WB); };
  EXPECT_NEAR(diag(1), EA + p, 1e-9 * p);
  EXPECT_NEAR(diag(2), k22 + p, 1e-9 * p);
  EXPECT_NEAR(diag(4), EA, 1e-9 * EA);
  EXPECT_NEAR(diag(5), k22, 1e-9 * k22);
  EXPECT_NEAR(diag(6), k33, 1e-9 * k33);
  for (int eq = 7; eq <= 9; ++eq) EXPECT_EQ(diag(eq), 1.0);

  z.init();
  z.charge_noeud(2, {0, -P, 0});
  int ier = -1, eq = 0;
  bool sains = false;
  QOR_G6_MATRICE::QOR_G6_MAT_K_RESOUDRE(ier, sains, eq, z.KB, z.WB, true);
  ASSERT_EQ(ier, 0);
  EXPECT_NEAR(z.appui(1)[1], P, 1e-6 * P);
  EXPECT_EQ(z.effort(1)[1], 0.0);
  QOR_G6_MATRICE::QOR_G6_MAT_K_MAJ_BARRES(z.KB, z.WB);
  EXPECT_NEAR(z.effort(1)[1], P, 1e-6 * P);
  EXPECT_NEAR(z.effort(1)[2], P * L, 1e-6 * P * L);

  z.barre(2, 2, 3, E, G, Section{S, 0, 0, 0, 0, 0});
  int barre = -1;
  EXPECT_EQ(z.construire(&barre), QOR_R2_BARRES::R2_FLEXIBILITE_SINGULIERE);
  EXPECT_EQ(barre, 2);
}

// Portal frame whose rafter reaches the top of the second column through a
// rigid link (the rafter ends 0.4 m to the left of and 0.3 m above its node),
// under a horizontal and a vertical load, against the dense reference with
// the rigid offset; the bases are clamped.
TEST(QOR_STATIQUE, PortalFrameWithEccentricEnd) {
  const double h = 4.0, Lb = 6.0, I = 2e-4, S = 0.015, H = 20.0, V = 35.0;
  Statique z(210, 4, 3, 2);
  Reference ref(210, 4);
  Portique(z, ref, {{0, 0}, {0, h}, {Lb, h}, {Lb, 0}}, S, I, {0, 0, -0.4, 0.3});
  ASSERT_EQ(z.construire(), 0);
  z.init();
  z.charge_noeud(2, {H, 0, 0});
  z.charge_noeud(3, {0, -V, 0});
  ref.force(2, {H, 0, 0});
  ref.force(3, {0, -V, 0});
  ExpectSommetsDeReference(z, ref);
}
