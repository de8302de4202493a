// Equivalent actions of a cable on bars and nodes, solved by the kernel and
// checked against beam theory: a parabolic cable on a simple beam, a straight
// eccentric cable on a two-span beam (secondary moment by the force method),
// a cable anchored on nodes; the clearing of pending variations and a point
// that is not yet on a bar.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "../BD/BaseTest.hpp"
#include "../Noyau_facade/ZoneFacade.hpp"
#include "Modele/PRS_MOD.hpp"
#include "Edition/QORERR_MOD.hpp"
#include "Prec/CBJ_MOD.hpp"
#include "Prec/PREC_ACTIONCABLE_MOD.hpp"

namespace {

namespace A = PREC_ACTIONCABLE_MOD;

constexpr double E = 3e10, SX = 0.5, IZ = 0.05, EI = E * IZ, P = 1.0e6;

// One point of a cable carried by one support.
struct Point {
  double x, y;       // global coordinates
  std::int32_t id;   // support
  double absc, zone; // abscissa on the bar, stretch length
  double vx, vy;     // vector from the support to the point
};

struct Cable {
  CBJ_MOD::CB1 cb1;
  CBJ_MOD::CB3 cb3;
};

Cable cable(const std::vector<Point>& pts, double sigma, double var = 0.0) {
  Cable c;
  for (const Point& p : pts) {
    CBJ_MOD::POINT_CB1 q{};
    q.XYZ_POINT = {p.x, p.y, 0.0};
    q.NUM_BAR_1 = p.id;
    q.ABSC_BAR_1 = p.absc;
    q.LONG_ZONE_1 = p.zone;
    q.EXC_BAR_1 = {p.vx, p.vy, 0.0};
    q.NUM_BAR_MAT = p.id > 0 ? p.id : 1;
    bool ok = false;
    CBJ_MOD::CBJ_AJOUTER_PT_CB1(c.cb1, q, ok);
    EXPECT_TRUE(ok);
    CBJ_MOD::POINT_CB3 s{};
    s[CBJ_MOD::SIGMA_PROB] = sigma;
    s[CBJ_MOD::VAR_SIGMA] = var;
    CBJ_MOD::CBJ_AJOUTER_PT_CB3(c.cb3, s, ok);
    EXPECT_TRUE(ok);
  }
  return c;
}

// Points every h along a cable y = e(x) on a bar from x = 0 (bar `barre`
// starting at x0), stretch h inside, 0 at the two anchorages.
std::vector<Point> trace(double x0, double x1, int n, std::int32_t barre, double debut_barre,
                         const std::function<double(double)>& e) {
  std::vector<Point> pts;
  const double h = (x1 - x0) / n;
  for (int i = 0; i <= n; ++i) {
    const double x = x0 + i * h;
    pts.push_back({x, e(x), barre, x - debut_barre, (i == 0 || i == n) ? 0.0 : h, 0.0, e(x)});
  }
  return pts;
}

// Plane-frame beam on the x axis, bars of length L, simple supports (node 1
// also fixed along x), study points at the given relative abscissae of each bar.
struct Poutre {
  ZoneFacade z;
  int nb_barres;
  double L;
  Poutre(int n, double l, const std::vector<double>& etudes) : nb_barres(n), L(l) {
    EXPECT_EQ(z.creer(210, n + 1, n, n + 1), 0);
    for (int i = 1; i <= n + 1; ++i) z.noeud(i, {L * (i - 1), 0.0});
    for (int b = 1; b <= n; ++b) z.barre(b, b, b + 1, E, 0.4 * E, {SX, 0.0, IZ});
    z.appui_rigide(1, 1, {1, 1, 0});
    for (int j = 2; j <= n + 1; ++j) z.appui_rigide(j, j, {0, 1, 0});
    int ier = -1, max = int(etudes.size()) * n;
    Q::QRN_DEF_LECT_NB_MAX_PTE(1, max, z.KB, ier);
    EXPECT_EQ(ier, 0);
    int k = 0;
    for (int b = 1; b <= n; ++b)
      for (double x : etudes) {
        int barre = b, tx = 0, tp = 3;
        double xx = x;
        Q::QRN_DEF_LECT_PTETUD_BAR(1, ++k, barre, tx, xx, tp, z.WB, z.KB, ier);
        EXPECT_EQ(ier, 0);
      }
    std::vector<int> numeros;
    for (int b = 1; b <= n; ++b) numeros.push_back(100 + b);
    Q::QRN_CONSTRUCTION_MATRICE_K_GLOBAL(1, numeros, z.WB, z.WB, z.KB, ier);
    EXPECT_EQ(ier, 0);
    Q::QRN_DEF_CHARGE(1, z.WB, z.WB, z.KB, ier);
    EXPECT_EQ(ier, 0);
  }
  void appliquer(Cable& c, int operation = A::EFF_TENSIONS) {
    int ier = -1;
    std::int32_t echec = -1;
    A::PREC_ACTIONCABLE_EFFET_BARNOD(operation, 210, 1.0, CBJ_MOD::CBJ_NB_PT_CAB_CB1(c.cb1), c.cb1, c.cb3, z.WB,
                                     z.WB, z.KB, ier, echec);
    EXPECT_EQ(ier, 0);
    EXPECT_EQ(echec, 0);
  }
  void resoudre() {
    int ier = -1, cond = -1, eq = -1;
    Q::QRN_RESOLUTION(0, cond, z.WB, z.WB, z.KB, ier, eq);
    ASSERT_EQ(ier, 0);
  }
  double reaction(int j) {
    std::vector<double> v(3);
    int ier = -1;
    Q::QRN_LECT_EFFETS_APPUI(0, j, v, z.WB, z.KB, ier);
    EXPECT_EQ(ier, 0);
    return v[1];
  }
  std::vector<double> depla(int n) {
    std::vector<double> v(3);
    int ier = -1;
    Q::QRN_LECT_DEPLA_NOEUD(n, v, z.WB, z.KB, ier);
    EXPECT_EQ(ier, 0);
    return v;
  }
  // Forces (convention 300) and displacements of study point k.
  void point(int k, std::vector<double>& F, std::vector<double>& D) {
    int ier = -1, barre = 0, type = 0;
    double x = 0;
    F.assign(3, 0.0);
    D.assign(3, 0.0);
    Q::QRN_LECT_EFFETS_PTE(k, 1, 1, barre, x, type, F, D, z.WB, z.KB, ier);
    EXPECT_EQ(ier, 0);
  }
};

// A parabolic cable of sag f below the axis of a simple beam, anchored on the
// axis at both ends: the deviation forces are the upward uniform load
// w = 8Pf/L^2, balanced by the anchorages' vertical components, so the
// supports take nothing; the moment is M(x) = -P e(x) (|M| = P f at mid-span,
// 0.75 P f at the quarter) and the mid-span camber 5wL^4/(384 EI).
TEST(PrecActionCable, ParabolicCableOnASimpleBeam) {
  constexpr double L = 10.0, f = 0.1;
  Poutre b(1, L, {0.25, 0.5});
  auto e = [&](double x) { return -4.0 * f * x * (L - x) / (L * L); };
  Cable c = cable(trace(0.0, L, 40, 1, 0.0, e), P);
  b.appliquer(c);
  b.resoudre();
  for (int j = 1; j <= 2; ++j) EXPECT_NEAR(b.reaction(j), 0.0, 1e-6 * P);
  std::vector<double> F, D;
  b.point(2, F, D);
  EXPECT_NEAR(std::abs(F[2]), P * f, 2e-3 * P * f);
  EXPECT_NEAR(std::abs(F[0]), P, 2e-3 * P);  // axial compression
  const double w = 8 * P * f / (L * L);
  EXPECT_NEAR(D[1], 5 * w * L * L * L * L / (384 * EI), 5e-3 * 5 * w * L * L * L * L / (384 * EI));
  b.point(1, F, D);
  EXPECT_NEAR(std::abs(F[2]), 0.75 * P * f, 2e-3 * P * f);
}

// A straight cable at a constant eccentricity e below the axis of a two-span
// continuous beam (spans L): the primary moment is P e everywhere. Force
// method on the released beam of span 2L: the mid-support deflection under
// the end moments P e is P e (2L)^2/(8 EI), the flexibility (2L)^3/(48 EI), so
// the redundant is X = 3 P e / L (downward here, the beam cambering upward),
// the end reactions 1.5 P e / L upward, and the secondary moment at the middle
// support X (2L)/4 = 1.5 P e, opposite to the primary: total 0.5 P e.
TEST(PrecActionCable, SecondaryMomentOfATwoSpanBeam) {
  constexpr double L = 10.0, ex = 0.2;
  Poutre b(2, L, {1.0});
  std::vector<Point> pts = trace(0.0, L, 10, 1, 0.0, [&](double) { return -ex; });
  std::vector<Point> deux = trace(L, 2 * L, 10, 2, L, [&](double) { return -ex; });
  pts.back().zone = 0.0;
  pts.insert(pts.end(), deux.begin() + 1, deux.end());
  for (std::size_t i = 1; i + 1 < pts.size(); ++i) pts[i].zone = 1.0;
  pts[10].absc = L;  // the point over the middle support stays on bar 1's end
  pts[10].zone = 0.0;
  Cable c = cable(pts, P);
  b.appliquer(c);
  b.resoudre();
  EXPECT_NEAR(b.reaction(2), -3 * P * ex / L, 1e-3 * 3 * P * ex / L);
  EXPECT_NEAR(b.reaction(1), 1.5 * P * ex / L, 1e-3 * 1.5 * P * ex / L);
  EXPECT_NEAR(b.reaction(3), 1.5 * P * ex / L, 1e-3 * 1.5 * P * ex / L);
  std::vector<double> F, D;
  b.point(1, F, D);  // end of span 1, over the middle support
  EXPECT_NEAR(std::abs(F[2]), 0.5 * P * ex, 1e-3 * P * ex);
}

// A two-point cable anchored on the two end nodes of a bar: equal and
// opposite forces along the cable (no reaction), the bar shortens by T L/(EA);
// operation 1 applies the pending variations and clears them.
TEST(PrecActionCable, CableAnchoredOnNodesAndPendingVariations) {
  constexpr double L = 8.0, T = 2.0e5;
  Poutre b(1, L, {0.5});
  Cable c = cable({{0.0, 0.0, -1, 0.0, 0.0, 0.0, 0.0}, {L, 0.0, -2, 0.0, 0.0, 0.0, 0.0}}, 1.0, T);
  b.appliquer(c, A::EFF_VARIATIONS_VIDER);
  b.resoudre();
  EXPECT_NEAR(b.reaction(1), 0.0, 1e-6 * T);
  EXPECT_NEAR(b.depla(2)[0], -T * L / (E * SX), 1e-4 * T * L / (E * SX));
  for (std::int32_t p = 1; p <= 2; ++p) {
    CBJ_MOD::POINT_CB3 s{};
    bool trouve = false;
    CBJ_MOD::CBJ_LIRE_POINT_CB3(c.cb3, s, p, trouve);
    ASSERT_TRUE(trouve);
    EXPECT_EQ(s[CBJ_MOD::VAR_SIGMA], 0.0);
    EXPECT_EQ(s[CBJ_MOD::SIGMA_PROB], 1.0);
  }
}

// A point without reference bar (cable not yet on the structure) does not
// act and is reported (message 2017); a missing CB3 point stops the call.
TEST(PrecActionCable, PointNotOnABarAndMissingTensions) {
  constexpr double L = 8.0, T = 2.0e5;
  Poutre b(1, L, {0.5});
  Cable c = cable({{0.0, 0.0, -1, 0.0, 0.0, 0.0, 0.0}, {L, 0.0, -2, 0.0, 0.0, 0.0, 0.0}}, T);
  (*c.cb1.TAB_POINT)[1].NUM_BAR_MAT = 0;
  int ier = -1;
  std::int32_t echec = -1;
  testing::internal::CaptureStdout();
  A::PREC_ACTIONCABLE_EFFET_BARNOD(0, 210, 1.0, 2, c.cb1, c.cb3, b.z.WB, b.z.WB, b.z.KB, ier, echec);
  const std::string sortie = testing::internal::GetCapturedStdout();
  EXPECT_EQ(ier, 0);
  EXPECT_NE(sortie.find("cable non encore affect"), std::string::npos) << sortie;

  c.cb3.NB_PT_CAB = 1;
  A::PREC_ACTIONCABLE_EFFET_BARNOD(0, 210, 1.0, 2, c.cb1, c.cb3, b.z.WB, b.z.WB, b.z.KB, ier, echec);
  EXPECT_EQ(ier, A::EFF_POINT_CB3);
}

}  // namespace

namespace {

// Two collinear bars 0-10 and 10-20 on the x axis (a third bar declared but
// inactive), a straight cable 0.2 below them with points every 2.5.
class RechercheBarres : public qor_test_bd::BaseTest {
 protected:
  ZoneFacade z;
  CBJ_MOD::CB1 cb1;
  std::vector<std::int32_t> ext_avant;
  std::vector<bool> actif_avant;
  void SetUp() override {
    BaseTest::SetUp();
    ext_avant = PRS_MOD::PRS_LST_NUM_EXT_BAR;
    actif_avant = PRS_MOD::PRS_LST_ACTIF_BAR;
    PRS_MOD::PRS_LST_NUM_EXT_BAR = {11, 12, 13};
    PRS_MOD::PRS_LST_ACTIF_BAR = {true, true, false};
    ASSERT_EQ(z.creer(210, 3, 3, 1), 0);
    for (int n = 1; n <= 3; ++n) z.noeud(n, {10.0 * (n - 1), 0.0});
    z.barre(1, 1, 2, E, 0.4 * E, {SX, 0.0, IZ});
    z.barre(2, 2, 3, E, 0.4 * E, {SX, 0.0, IZ});
    for (int i = 0; i <= 8; ++i) {
      CBJ_MOD::POINT_CB1 p{};
      p.XYZ_POINT = {2.5 * i, -0.2, 0.0};
      p.LONG_TRONC = i < 8 ? 2.5 : 0.0;
      p.COEF_FROT = 0.99;
      bool ok = false;
      CBJ_MOD::CBJ_AJOUTER_PT_CB1(cb1, p, ok);
    }
  }
  void TearDown() override {
    PRS_MOD::PRS_LST_NUM_EXT_BAR = ext_avant;
    PRS_MOD::PRS_LST_ACTIF_BAR = actif_avant;
    BaseTest::TearDown();
  }
  CBJ_MOD::POINT_CB1 point(std::int32_t i) {
    CBJ_MOD::POINT_CB1 p{};
    int ier = 0;
    CBJ_MOD::CBJ_LIRE_POINT_CB1(cb1, p, i, ier);
    return p;
  }
};

TEST_F(RechercheBarres, SupportsStretchesAndReferenceBars) {
  std::int32_t nb = -3;
  int ier = -1;
  A::PREC_ACTIONCABLE_CHERCH_BAR(A::RCH_STOCKER_LISTE, 7, CBJ_MOD::TAB_CB, 4, 2, nb, {}, 9, cb1, z.WB, z.KB, ier);
  ASSERT_EQ(ier, 0);
  // First point: on bar 1 at its origin, no stretch; interior points: a
  // stretch of the shorter half-piece each side (2.5); the vector is the
  // offset below the axis; the friction is kept.
  const CBJ_MOD::POINT_CB1 p1 = point(1), p3 = point(3);
  EXPECT_EQ(p1.NUM_BAR_1, 1);
  EXPECT_DOUBLE_EQ(p1.ABSC_BAR_1, 0.0);
  EXPECT_DOUBLE_EQ(p1.LONG_ZONE_1, 0.0);
  EXPECT_EQ(p3.NUM_BAR_1, 1);
  EXPECT_DOUBLE_EQ(p3.ABSC_BAR_1, 5.0);
  EXPECT_DOUBLE_EQ(p3.LONG_ZONE_1, 2.5);
  EXPECT_NEAR(p3.EXC_BAR_1[1], -0.2, 1e-12);
  EXPECT_EQ(p3.NUM_BAR_2, 0);
  EXPECT_EQ(p3.NUM_BAR_MAT, 1);
  EXPECT_DOUBLE_EQ(p3.COEF_FROT, 0.99);
  // Over the node joining the two bars: the node (found with bar 1) first,
  // bar 2 second at the same distance, bar 1 the reference bar.
  const CBJ_MOD::POINT_CB1 p5 = point(5);
  EXPECT_EQ(p5.NUM_BAR_1, -2);
  EXPECT_EQ(p5.NUM_BAR_2, 2);
  EXPECT_DOUBLE_EQ(p5.ABSC_BAR_2, 0.625);  // second stretch [t - 1.25, t + 1.25] clipped to [0, 1.25]
  EXPECT_DOUBLE_EQ(p5.LONG_ZONE_2, 1.25);
  EXPECT_EQ(p5.NUM_BAR_MAT, 1);
  EXPECT_EQ(point(7).NUM_BAR_MAT, 2);
  EXPECT_EQ(point(9).NUM_BAR_1, -3);  // the last point projects at the end of bar 2: its node

  // The list stored in mode 1 is read back in mode 2 and gives the same supports.
  CBJ_MOD::CB1 copie = cb1;
  nb = 0;
  A::PREC_ACTIONCABLE_CHERCH_BAR(A::RCH_LISTE_STOCKEE, 7, CBJ_MOD::TAB_CB, 4, 2, nb, {}, 9, copie, z.WB, z.KB, ier);
  EXPECT_EQ(ier, 0);
  EXPECT_EQ(nb, 2);
  EXPECT_EQ((*copie.TAB_POINT)[4].NUM_BAR_2, 2);
}

TEST_F(RechercheBarres, RefusedCandidates) {
  // No active candidate: message 1989, status 0, points untouched.
  const std::int32_t seule[] = {3};
  std::int32_t nb = 1;
  int ier = -1;
  testing::internal::CaptureStdout();
  A::PREC_ACTIONCABLE_CHERCH_BAR(A::RCH_SEULE, 7, CBJ_MOD::TAB_CB, 4, 2, nb, seule, 9, cb1, z.WB, z.KB, ier);
  const std::string sortie = testing::internal::GetCapturedStdout();
  EXPECT_EQ(ier, 0);
  EXPECT_NE(sortie.find("barre non active"), std::string::npos) << sortie;
  EXPECT_EQ(point(3).NUM_BAR_1, 0);
  // Mode 2 without a stored list: status 1; with an inactive bar in it: its user number.
  nb = 0;
  A::PREC_ACTIONCABLE_CHERCH_BAR(A::RCH_LISTE_STOCKEE, 8, CBJ_MOD::TAB_CB, 4, 2, nb, {}, 9, cb1, z.WB, z.KB, ier);
  EXPECT_EQ(ier, 1);
  CBJ_MOD::NUMS_I_BR liste;
  bool ok = false;
  CBJ_MOD::CBJ_AJOUTER_NUM_INT_BAR_NUMS_I_BR(liste, 1, ok);
  CBJ_MOD::CBJ_AJOUTER_NUM_INT_BAR_NUMS_I_BR(liste, 3, ok);
  CBJ_MOD::CBJ_ECRIRE_NUMS_I_BR_EN_BD(liste, 4, CBJ_MOD::TAB_CB, 8, ier);
  ASSERT_EQ(ier, 0);
  A::PREC_ACTIONCABLE_CHERCH_BAR(A::RCH_LISTE_STOCKEE, 8, CBJ_MOD::TAB_CB, 4, 2, nb, {}, 9, cb1, z.WB, z.KB, ier);
  EXPECT_EQ(ier, 13);
  EXPECT_EQ(point(3).NUM_BAR_1, 0);
}

}  // namespace
