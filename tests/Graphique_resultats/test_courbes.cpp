// The geometry of the result curves: a bar's deformed polyline through its
// nodes, rigid links and result points (by hand, u + r x e at an eccentric
// end), the diagram points at right angles to the projected bar, and the
// echo area's budget, which must leave room for its end mark.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "Graphique/DS1_DEFORMEE_EFFORTS_MOD.hpp"

namespace {

namespace C = DS1_DEFORMEE_EFFORTS_MOD;

void proches(const std::vector<double>& v, const std::vector<double>& attendu, double tol = 1e-12) {
  ASSERT_EQ(v.size(), attendu.size());
  for (std::size_t i = 0; i < v.size(); ++i) EXPECT_NEAR(v[i], attendu[i], tol) << "at " << i;
}

}  // namespace

// Plane frame: node 1 at (0, 0), node 2 at (10, 0) with its end eccentric by
// (0.5, 0.2); two result points at 2.5 and 5 along the axis. The eccentric
// end moves by (u - e2 r, v + e1 r); the deformed node 2 is its position
// plus 100 x its displacement.
TEST(Courbes, PlaneFrameDeformedPolylineWithAnEccentricEnd) {
  C::Extremite ext[2];
  ext[1].X[0] = 10.0;
  ext[1].excentree = true;
  ext[1].E[0] = 0.5, ext[1].E[1] = 0.2;
  const std::vector<double> n1{0.001, -0.002, 0.0003}, n2{0.002, 0.001, -0.0004};
  const std::vector<double> pts{2.5, 0.0012, -0.005, 5.0, 0.0015, -0.006};
  const double O[3]{0, 0, 0}, c[3]{1, 0, 0};
  C::PolyligneBarre p;
  C::DS1_POLYLIGNE_DEFORMEE(210, 1, ext, n1, n2, O, c, pts, p);
  EXPECT_EQ(p.ncomp, 2);
  ASSERT_EQ(p.nptb, 5);
  proches(p.pos, {0, 0, 2.5, 0, 5, 0, 10.5, 0.2, 10, 0});
  proches(p.depl[0], {0.001, -0.002, 0.0012, -0.005, 0.0015, -0.006, 0.002 + 0.2 * 0.0004, 0.001 - 0.5 * 0.0004,
                      0.002, 0.001});
  std::vector<double> d;
  C::DS1_POSITIONS_DEFORMEES(p, 1, 100.0, d);
  EXPECT_NEAR(d[8], 10.2, 1e-12);
  EXPECT_NEAR(d[9], 0.1, 1e-12);
  EXPECT_NEAR(d[3], -0.5, 1e-12);
}

// A grid draws its deflection along the third axis: the node's second value
// (rx, z, ry), at an eccentric end z - e1 ry + e2 rx; in-plane displacement 0.
// A space frame's eccentric end: u + r x e.
TEST(Courbes, GridDeflectionAndSpaceFrameRigidLink) {
  C::Extremite ext[2];
  ext[0].excentree = true;
  ext[0].E[0] = 0.3, ext[0].E[1] = 0.4;
  ext[1].X[0] = 4.0;
  const std::vector<double> n1{0.001, -0.01, 0.002}, n2{0.0, -0.02, 0.0};
  const std::vector<double> pts{2.0, 0.0005, -0.015};  // rx, z at the middle
  const double O[3]{0.3, 0.4, 0}, c[3]{1, 0, 0};
  C::PolyligneBarre p;
  C::DS1_POLYLIGNE_DEFORMEE(220, 1, ext, n1, n2, O, c, pts, p);
  EXPECT_EQ(p.ncomp, 3);
  ASSERT_EQ(p.nptb, 4);
  proches(p.pos, {0, 0, 0, 0.3, 0.4, 0, 2.3, 0.4, 0, 4, 0, 0});
  proches(p.depl[0], {0, 0, -0.01, 0, 0, -0.01 - 0.3 * 0.002 + 0.4 * 0.001, 0, 0, -0.015, 0, 0, -0.02});

  C::Extremite e3[2];
  e3[1].X[0] = 5.0;
  e3[1].excentree = true;
  e3[1].E[0] = 1.0;
  const std::vector<double> m1(6, 0.0), m2{0.1, 0.2, 0.3, 0.01, 0.02, 0.03};
  const double O3[3]{0, 0, 0}, c3[3]{1, 0, 0};
  C::DS1_POLYLIGNE_DEFORMEE(310, 1, e3, m1, m2, O3, c3, {}, p);
  ASSERT_EQ(p.nptb, 3);
  // r x e = (0.01, 0.02, 0.03) x (1, 0, 0) = (0, 0.03, -0.02).
  proches(std::vector<double>(p.depl[0].begin() + 3, p.depl[0].begin() + 6), {0.1, 0.23, 0.28});
  proches(std::vector<double>(p.pos.begin() + 3, p.pos.begin() + 6), {6.0, 0, 0});
}

// An envelope: two curves, each from its own block of the nodes and its own
// group of the result points.
TEST(Courbes, EnvelopeHasTwoCurves) {
  C::Extremite ext[2];
  ext[1].X[0] = 1.0;
  const std::vector<double> n1{-1, -2, -3, 1, 2, 3}, n2{-4, -5, -6, 4, 5, 6};
  const std::vector<double> pts{0.5, -7, -8, 7, 8};
  const double O[3]{0, 0, 0}, c[3]{1, 0, 0};
  C::PolyligneBarre p;
  C::DS1_POLYLIGNE_DEFORMEE(210, 2, ext, n1, n2, O, c, pts, p);
  ASSERT_EQ(p.nptb, 3);
  proches(p.depl[0], {-1, -2, -7, -8, -4, -5});
  proches(p.depl[1], {1, 2, 7, 8, 4, 5});
}

// The bar from a = (0, 0) to b = (3, 4) seen at half its length (true
// length 10): values of 100 and -50 at its ends drawn at 0.01 per unit, at
// right angles, to the left of a -> b for the positive one. Seen end-on, the
// diagram collapses onto its end.
TEST(Courbes, DiagramPointsAtRightAnglesToTheProjectedBar) {
  const C::BarreProjetee b{0, 0, 0.6, 0.8, 0.5};
  std::vector<double> x, y;
  C::DS1_POINTS_DIAGRAMME(b, 1, 1, 0.01, std::vector<double>{0.0, 100.0, 10.0, -50.0}, x, y);
  proches(x, {0, -0.8, 3.0 + 0.5 * 0.8, 3});
  proches(y, {0, 0.6, 4.0 - 0.5 * 0.6, 4});
  EXPECT_NEAR(std::hypot(x[1] - x[0], y[1] - y[0]), 1.0, 1e-12);  // 0.01 x 100
  // Envelope: curve 2 from the second value of each point.
  C::DS1_POINTS_DIAGRAMME(b, 2, 2, 0.01, std::vector<double>{0.0, -10.0, 100.0, 10.0, -50.0, 20.0}, x, y);
  proches(x, {0, -0.8, 3.0 - 0.2 * 0.8, 3});
  const C::BarreProjetee bout{2, 3, 0, 0, 0};
  C::DS1_POINTS_DIAGRAMME(bout, 1, 1, 0.01, std::vector<double>{0.0, 100.0, 10.0, -50.0}, x, y);
  proches(x, {2, 2, 2, 2});
  proches(y, {3, 3, 3, 3});
}

// Where an envelope's value goes at its point, the heights being p its own
// curve's, q the other's and b the bar's, a value needing 1 of room: outside
// when its curve is outermost; between the bar and the other curve, on the
// bar's side when it fits there, else on the wider side. The span value of a curve just over the bar (the other far
// above) goes up, never across the bar; at one place, the first curve's up.
TEST(Courbes, AnEnvelopesValueStandsClearOfTheBarAndOfTheOtherCurve) {
  const struct {
    double p, q, b;
    bool premiere, dessus;
  } cas[] = {
      {9, 7.5, 0, true, true},       // highest: above (support, both over the bar)
      {7.5, 9, 0, false, false},     // between, the bar 7.5 below: below
      {-4, -5, 0, true, true},       // between, the bar 4 above: above
      {-5, -4, 0, false, false},     // lowest: below
      {0.3, 30, 0, true, true},      // the bar 0.3 below, no room: toward the other curve
      {-0.3, -30, 0, true, false},   // the same below the bar
      {-10, -37, 0, true, true},     // the bar 10 above: above, clear of the other curve
      {0.5, 1.2, 0, true, true},     // no room either side: the wider (0.7 against 0.5)
      {0.7, 1.2, 0, true, false},    // the wider below (0.7 against 0.5)
      {5, 5, 0, true, true},         // one place: the first curve's above
      {5, 5, 0, false, false},
      {0, 5, 0, true, false},        // a value 0 on the bar: away from the other curve
      {0, -5, 0, false, true},
      {3, -2, 1, true, true},        // the other curve beyond the bar: outside
  };
  for (const auto& c : cas)
    EXPECT_EQ(C::DS1_VALEUR_AU_DESSUS(c.p, c.q, c.b, 1.0, c.premiere), c.dessus)
        << "p " << c.p << " q " << c.q << " b " << c.b;
}

// Whatever the bars and points, what the echo retains, with its block
// headers and the end mark after the last block, stays within the 20000
// reals; a structure that fits keeps every bar and point. The first case
// (32 bars of 1 + 156 x 4 reals) would fill the area exactly, its end mark
// one real beyond; the diagram of 10,000 bars keeps bars only with a step
// in reals (a whole step of 1 would leave every bar out).
TEST(Courbes, EchoBudgetKeepsTheEndMarkInside) {
  const struct {
    bool diagramme;
    std::int32_t nb, points_par_barre, w;
    bool tout;
  } cas[] = {
      {false, 32, 156, 4, false},  {false, 100, 4, 4, true},   {false, 1000, 10, 4, false},
      {false, 5000, 3, 4, false},  {false, 3000, 5, 6, false}, {false, 1, 4999, 4, false},
      {true, 100, 3, 2, true},     {true, 1000, 20, 2, false}, {true, 10000, 3, 2, false},
      {true, 3000, 2, 3, false},   {true, 1, 9997, 2, false},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(testing::Message() << (c.diagramme ? "diagram" : "deformed") << " " << c.nb << " bars");
    const std::int32_t np = c.nb * c.points_par_barre;
    const C::BudgetEcho b =
        c.diagramme ? C::DS1_BUDGET_ECHO_DIAGRAMME(c.nb, np, c.w) : C::DS1_BUDGET_ECHO_DEFORMEE(c.nb, np, c.w);
    const std::vector<bool> barres = C::DS1_RETENUS(c.nb, b.pas_barres);
    const std::int32_t entete = c.diagramme ? 5 : 1;
    std::int64_t taille = 0, nb_barres = 0, nb_points = 0;
    for (bool r : barres) {
      if (!r) continue;
      const std::vector<bool> pts = C::DS1_RETENUS(c.points_par_barre, C::DS1_PAS_POINTS(c.points_par_barre,
                                                                                            b.limite_points));
      const auto m = std::count(pts.begin(), pts.end(), true);
      taille += entete + m * c.w;
      ++nb_barres;
      nb_points += m;
    }
    EXPECT_LE(taille + 1, C::DS1_TAILLE_ECHO);
    EXPECT_GT(nb_barres, 0);
    if (c.tout) {
      EXPECT_EQ(nb_barres, c.nb);
      EXPECT_EQ(nb_points, np);
    } else {
      // Most of the area is used.
      EXPECT_GT(taille, C::DS1_TAILLE_ECHO / 2);
    }
  }
}
