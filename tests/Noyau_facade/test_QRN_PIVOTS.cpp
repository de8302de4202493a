// Kernel facade: how the solution judges its pivots. A stiff link beside a
// soft beam loses digits but is a valid structure: it is solved, with a
// warning on the link's end, and the beam's deflection is that of beam
// theory to the digits left. The same model on two rollers is a mechanism
// (nothing holds it along x): the solution stops on the link's end.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "ZoneFacade.hpp"

namespace {

// A simply supported beam of span L = 10 m in two bars of 5 m (nodes 1, 2,
// 3), pin on node 1, roller on node 3, and beyond node 3 a link of 0.1 m to
// node 4 whose area and inertia are 1e9 times the beam's. Uniform load q
// downwards on the span; the link carries nothing.
constexpr double L = 10.0, q = 1.0e4, E = 3.0e10, A = 1.0, I = 0.1, RAIDE = 1.0e9, LIEN = 0.1;
constexpr double EI = E * I;

struct PoutreEtLien : ZoneFacade {
  explicit PoutreEtLien(std::vector<int> appui_gauche) {
    EXPECT_EQ(creer(210, 4, 3, 2), 0);
    noeud(1, {0.0, 0.0});
    noeud(2, {L / 2, 0.0});
    noeud(3, {L, 0.0});
    noeud(4, {L + LIEN, 0.0});
    barre(1, 1, 2, E, 0.4 * E, {A, 0.0, I});
    barre(2, 2, 3, E, 0.4 * E, {A, 0.0, I});
    barre(3, 3, 4, E, 0.4 * E, {RAIDE * A, 0.0, RAIDE * I});
    appui_rigide(1, 1, appui_gauche);
    appui_rigide(2, 3, {0, 1, 0});
    int ier = -1;
    Q::QRN_CONSTRUCTION_MATRICE_K_GLOBAL(1, {}, WB, WB, KB, ier);
    EXPECT_EQ(ier, 0);
    Q::QRN_DEF_CHARGE(1, WB, WB, KB, ier);
    EXPECT_EQ(ier, 0);
    const std::vector<double> x01 = {0.0, 1.0}, chg = {0, -q, 0, 0, -q, 0};
    for (int b = 1; b <= 2; ++b) {
      Q::QRN_CHARGE_BAR(b, 2, 0, x01, 1, chg, WB, WB, KB, ier);
      EXPECT_EQ(ier, 0);
    }
  }
  int cond = -1, eq = -1;
  int resoudre() {
    int ier = -1;
    Q::QRN_RESOLUTION(0, cond, WB, WB, KB, ier, eq);
    return ier;
  }
  double fleche(int n) {
    std::vector<double> v(3);
    int ier = -1;
    Q::QRN_LECT_DEPLA_NOEUD(n, v, WB, KB, ier);
    EXPECT_EQ(ier, 0);
    return v[1];
  }
};

// Node 4's translation along x keeps (EA/L)/(1e9 EA/0.1) = 1e-11 of its
// diagonal (the absolute pivot EA/L = 3e9), its rotation 7.5e-12: digits
// lost, no mechanism. The facade reports it as a doubtful conditioning on
// the last such equation, 3 x 3 + 3 (node 4, rotation), and solves.
TEST(QrnPivots, StiffLinkLosesDigitsButIsSolved) {
  PoutreEtLien z({1, 1, 0});
  EXPECT_EQ(z.resoudre(), 0);
  EXPECT_EQ(z.cond, 0);
  EXPECT_EQ(z.eq, 12);
  // Mid-span deflection 5 q L^4 / (384 E I). Node 3's rotation has on its
  // diagonal the link's 4 (1e9 EI) / 0.1 beside the beam's 4 EI / 5: the
  // beam's share keeps what the link's rounding leaves of it, a relative
  // 2.2e-16 x 5e10 ~ 1e-5; the tolerance is ten times that.
  const double perte = std::numeric_limits<double>::epsilon() * (4 * RAIDE * EI / LIEN) / (4 * EI / (L / 2));
  const double f = 5 * q * std::pow(L, 4) / (384 * EI);
  EXPECT_NEAR(z.fleche(2), -f, 10 * perte * f);
  // The link follows the beam's end rotation q L^3 / (24 E I) as a rigid arm.
  const double theta = q * std::pow(L, 3) / (24 * EI);
  EXPECT_NEAR(z.fleche(4), theta * LIEN, 10 * perte * theta * LIEN);
}

// On two rollers nothing holds the structure along x: node 4's translation
// along x (equation 10) is left with nothing of its diagonal, and the
// solution stops there.
TEST(QrnPivots, MechanismStopsOnItsEquation) {
  PoutreEtLien z({0, 1, 0});
  EXPECT_EQ(z.resoudre(), 1);
  EXPECT_EQ(z.eq, 10);
  // K is left partly reduced: a second solution answers the same, without
  // factorising again.
  z.eq = -1;
  EXPECT_EQ(z.resoudre(), 1);
  EXPECT_EQ(z.eq, 10);
}

}  // namespace
