// Equivalent actions of a cable on bars and nodes, solved by the kernel and
// checked against beam theory: a parabolic cable on a simple beam, a straight
// eccentric cable on a two-span beam (secondary moment by the force method),
// a cable anchored on nodes; the clearing of pending variations and a point
// that is not yet on a bar. The search and actions without eccentricities:
// straight, inclined and harped cables against statics, and the 2 % rule of
// the second support.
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
#include "Prec/PREC_ACTION_MOD.hpp"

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

// Study points at the relative abscissae `etudes` of each of the n bars of
// z (numbered bar by bar in that order), then K built and a load started.
void ETUDES_ET_RIGIDITE(ZoneFacade& z, int n, const std::vector<double>& etudes) {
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

// The reaction along y of support j.
double REACTION_Y(ZoneFacade& z, int j) {
  std::vector<double> v(3);
  int ier = -1;
  Q::QRN_LECT_EFFETS_APPUI(0, j, v, z.WB, z.KB, ier);
  EXPECT_EQ(ier, 0);
  return v[1];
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
    ETUDES_ET_RIGIDITE(z, n, etudes);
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
  double reaction(int j) { return REACTION_Y(z, j); }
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
  // Over the node joining the two bars: bar 1, which the cable comes from,
  // at its end, then bar 2 at its origin, each with the stretch of 1.25
  // each side of the node (of which each takes its own side); bar 1 the
  // reference bar.
  const CBJ_MOD::POINT_CB1 p5 = point(5);
  EXPECT_EQ(p5.NUM_BAR_1, 1);
  EXPECT_DOUBLE_EQ(p5.ABSC_BAR_1, 10.0);
  EXPECT_DOUBLE_EQ(p5.LONG_ZONE_1, 2.5);
  EXPECT_NEAR(p5.EXC_BAR_1[1], -0.2, 1e-12);
  EXPECT_EQ(p5.NUM_BAR_2, 2);
  EXPECT_DOUBLE_EQ(p5.ABSC_BAR_2, 0.0);
  EXPECT_DOUBLE_EQ(p5.LONG_ZONE_2, 2.5);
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

namespace {

namespace X = PREC_ACTION_MOD;

// The model's activity lists for `n` active bars numbered 1..n (user numbers
// 101..), restored at the end of the test.
class BarresActives {
 public:
  explicit BarresActives(int n) : ext_(PRS_MOD::PRS_LST_NUM_EXT_BAR), actif_(PRS_MOD::PRS_LST_ACTIF_BAR) {
    PRS_MOD::PRS_LST_NUM_EXT_BAR.clear();
    for (int b = 1; b <= n; ++b) PRS_MOD::PRS_LST_NUM_EXT_BAR.push_back(100 + b);
    PRS_MOD::PRS_LST_ACTIF_BAR.assign(std::size_t(n), true);
  }
  ~BarresActives() {
    PRS_MOD::PRS_LST_NUM_EXT_BAR = ext_;
    PRS_MOD::PRS_LST_ACTIF_BAR = actif_;
  }
  BarresActives(const BarresActives&) = delete;
  BarresActives& operator=(const BarresActives&) = delete;

 private:
  std::vector<std::int32_t> ext_;
  std::vector<bool> actif_;
};

// A cable through the given points (plane), tension `sigma` everywhere, not
// yet placed on the structure: only XYZ and the piece lengths.
Cable trace_libre(const std::vector<std::array<double, 2>>& xy, double sigma) {
  Cable c;
  for (std::size_t i = 0; i < xy.size(); ++i) {
    CBJ_MOD::POINT_CB1 q{};
    q.XYZ_POINT = {xy[i][0], xy[i][1], 0.0};
    if (i + 1 < xy.size()) q.LONG_TRONC = std::hypot(xy[i + 1][0] - xy[i][0], xy[i + 1][1] - xy[i][1]);
    bool ok = false;
    CBJ_MOD::CBJ_AJOUTER_PT_CB1(c.cb1, q, ok);
    CBJ_MOD::POINT_CB3 s{};
    s[CBJ_MOD::SIGMA_PROB] = sigma;
    CBJ_MOD::CBJ_AJOUTER_PT_CB3(c.cb3, s, ok);
  }
  return c;
}

// The middle point of a three-point cable placed by the search without
// eccentricities among the two bars of `z`.
CBJ_MOD::POINT_CB1 point_milieu_x(ZoneFacade& z, Cable& c) {
  std::int32_t nb = -2;
  int ier = -1;
  X::PREC_ACTIONCABLE_CHERCH_BARX(A::RCH_SEULE, 3, 1, 2, nb, {}, 3, c.cb1, z.WB, z.KB, ier);
  EXPECT_EQ(ier, 0);
  return (*c.cb1.TAB_POINT)[1];
}

// A cable of tension P on a simple beam of span L without eccentricities,
// its points every L/20 along a polyline e(x) below the axis, placed by the
// search and loaded by the actions without eccentricities. The beam and the
// cable are in equilibrium together, so by statics the supports take nothing
// and the section at x carries minus the cable's force: N = -P cos(a),
// |V| = P |sin(a)| and |M| = P cos(a) |e(x)|, a the slope of the cable there.
// Cases: straight (e constant), inclined (e linear: the anchor forces alone,
// their vertical components P sin(a) making the shear), harped (two straight
// halves, the deviation force 2 P sin(a) at mid-span balancing the anchors;
// it is spread over the point's stretch, so the sections are taken at the
// quarters, outside it).
TEST(PrecActionSansExcentricite, CablesOnASimpleBeamAgainstStatics) {
  constexpr double L = 10.0;
  struct Cas {
    const char* nom;
    double e0, emil, e1;  // offsets at x = 0, L/2, L
  };
  const Cas cas[] = {{"droit", -0.2, -0.2, -0.2}, {"incline", -0.1, -0.2, -0.3}, {"devie", 0.0, -0.4, 0.0}};
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.nom);
    BarresActives actives(1);
    Poutre b(1, L, {0.25, 0.75});
    auto e = [&](double x) {
      return x <= L / 2 ? k.e0 + (k.emil - k.e0) * x / (L / 2) : k.emil + (k.e1 - k.emil) * (x - L / 2) / (L / 2);
    };
    std::vector<std::array<double, 2>> xy;
    for (int i = 0; i <= 20; ++i) xy.push_back({L * i / 20, e(L * i / 20)});
    Cable c = trace_libre(xy, P);
    std::int32_t nb = -1;
    int ier = -1;
    X::PREC_ACTIONCABLE_CHERCH_BARX(A::RCH_SEULE, 3, 1, 2, nb, {}, 21, c.cb1, b.z.WB, b.z.KB, ier);
    ASSERT_EQ(ier, 0);
    std::int32_t echec = -1;
    X::PREC_ACTIONCABLE_EFFET_BARNODX(A::EFF_TENSIONS, 210, 1.0, 21, c.cb1, c.cb3, b.z.WB, b.z.WB, b.z.KB, ier,
                                      echec);
    ASSERT_EQ(ier, 0);
    b.resoudre();
    for (int j = 1; j <= 2; ++j) EXPECT_NEAR(b.reaction(j), 0.0, 1e-6 * P) << "support " << j;
    for (int q = 1; q <= 2; ++q) {
      const double x = (q == 1 ? 0.25 : 0.75) * L;
      const double pente = (x < L / 2 ? k.emil - k.e0 : k.e1 - k.emil) / (L / 2);
      const double cosa = 1.0 / std::sqrt(1.0 + pente * pente), sina = pente * cosa;
      std::vector<double> F, D;
      b.point(q, F, D);
      SCOPED_TRACE(x);
      EXPECT_NEAR(std::abs(F[0]), P * cosa, 1e-6 * P);
      EXPECT_NEAR(std::abs(F[1]), P * std::abs(sina), 1e-6 * P);
      EXPECT_NEAR(std::abs(F[2]), P * cosa * std::abs(e(x)), 1e-6 * P);
    }
  }
}

// Two parallel bars 1 above and r below a cable point whose projections fall
// at the bars' origins (t = 0, so the distances are exactly 1 and r): the
// second bar is a second support up to r = 1.02 and dropped beyond. The
// eccentric search keeps it even at 1.03, the two zero eccentricities making
// a continuous junction.
TEST(PrecActionSansExcentricite, SecondSupportWithinTwoPercent) {
  const struct {
    double r;
    std::int32_t second;
  } cas[] = {{1.015, 2}, {1.02, 2}, {1.03, 0}};
  for (const auto& k : cas) {
    SCOPED_TRACE(k.r);
    BarresActives actives(2);
    ZoneFacade z;
    ASSERT_EQ(z.creer(210, 4, 2, 1), 0);
    z.noeud(1, {0.0, 1.0});
    z.noeud(2, {10.0, 1.0});
    z.noeud(3, {0.0, -k.r});
    z.noeud(4, {10.0, -k.r});
    z.barre(1, 1, 2, E, 0.4 * E, {SX, 0.0, IZ});
    z.barre(2, 3, 4, E, 0.4 * E, {SX, 0.0, IZ});
    Cable c = trace_libre({{-1.0, 0.0}, {0.0, 0.0}, {1.0, 0.0}}, P);
    Cable ex = c;
    const CBJ_MOD::POINT_CB1 p = point_milieu_x(z, c);
    EXPECT_EQ(p.NUM_BAR_1, 1);
    EXPECT_EQ(p.NUM_BAR_2, k.second);
    EXPECT_EQ(p.NUM_BAR_MAT, 1) << "the second support records the first's bar";
    if (k.second != 0) {
      EXPECT_DOUBLE_EQ(p.EXC_BAR_2[1], k.r);
    }
    std::int32_t nb = -2;
    int ier = -1;
    A::PREC_ACTIONCABLE_CHERCH_BAR(A::RCH_SEULE, 3, CBJ_MOD::TAB_CB, 1, 2, nb, {}, 3, ex.cb1, z.WB, z.KB, ier);
    EXPECT_EQ((*ex.cb1.TAB_POINT)[1].NUM_BAR_2, 2);
  }
}

// A first support on a bar keeps no node as second support, however close;
// with DIM = 2 the third component of the vectors is left as it was.
TEST(PrecActionSansExcentricite, NodeBehindABarAndThirdComponentKept) {
  BarresActives actives(2);
  ZoneFacade z;
  ASSERT_EQ(z.creer(210, 3, 2, 1), 0);
  z.noeud(1, {0.0, 0.0});
  z.noeud(2, {10.0, 0.0});
  z.noeud(3, {15.0, 5.0});
  z.barre(1, 1, 2, E, 0.4 * E, {SX, 0.0, IZ});
  z.barre(2, 2, 3, E, 0.4 * E, {SX, 0.0, IZ});
  // Point 2 at (9.99, -0.1): 0.1 from bar 1's axis, about 0.1005 from node 2
  // (bar 2's origin, the point projecting behind it): the node is dropped.
  Cable c = trace_libre({{9.0, -0.1}, {9.99, -0.1}, {9.995, -0.1}}, P);
  for (auto& q : *c.cb1.TAB_POINT) q.EXC_BAR_1[2] = q.EXC_BAR_2[2] = 7.0;
  const CBJ_MOD::POINT_CB1 p = point_milieu_x(z, c);
  EXPECT_EQ(p.NUM_BAR_1, 1);
  EXPECT_EQ(p.NUM_BAR_2, 0);
  EXPECT_NEAR(p.EXC_BAR_1[1], -0.1, 1e-12);
  EXPECT_EQ(p.EXC_BAR_1[2], 7.0);
}

// Mode 1 stores the bars used under kind 4 and mode 2 reads exactly them;
// no candidate is message 1989 with the points left alone.
TEST_F(RechercheBarres, WithoutEccentricitiesListKindFourAndNoCandidate) {
  std::int32_t nb = -3;
  int ier = -1;
  X::PREC_ACTIONCABLE_CHERCH_BARX(A::RCH_STOCKER_LISTE, 9, 4, 2, nb, {}, 9, cb1, z.WB, z.KB, ier);
  ASSERT_EQ(ier, 0);
  CBJ_MOD::NUMS_I_BR liste;
  bool existe = false;
  CBJ_MOD::CBJ_LIRE_NUMS_I_BR_EN_BD(liste, 4, CBJ_MOD::TAB_CB, 9, existe, ier);
  ASSERT_TRUE(existe);
  EXPECT_EQ(CBJ_MOD::CBJ_NB_BAR_NUMS_I_BR(liste), 2);
  CBJ_MOD::CB1 copie = cb1;
  nb = 0;
  X::PREC_ACTIONCABLE_CHERCH_BARX(A::RCH_LISTE_STOCKEE, 9, 4, 2, nb, {}, 9, copie, z.WB, z.KB, ier);
  EXPECT_EQ(ier, 0);
  EXPECT_EQ(nb, 2);
  EXPECT_EQ((*copie.TAB_POINT)[2].NUM_BAR_1, 1);

  CBJ_MOD::CB1 vierge;
  for (int i = 0; i < 3; ++i) {
    CBJ_MOD::POINT_CB1 q{};
    q.XYZ_POINT = {1.0 * i, -0.2, 0.0};
    bool ok = false;
    CBJ_MOD::CBJ_AJOUTER_PT_CB1(vierge, q, ok);
  }
  nb = 0;
  testing::internal::CaptureStdout();
  X::PREC_ACTIONCABLE_CHERCH_BARX(A::RCH_SEULE, 9, 4, 2, nb, {}, 3, vierge, z.WB, z.KB, ier);
  const std::string sortie = testing::internal::GetCapturedStdout();
  EXPECT_EQ(ier, 0);
  EXPECT_NE(sortie.find("cable :         4 barre non active"), std::string::npos) << sortie;
  EXPECT_EQ((*vierge.TAB_POINT)[1].NUM_BAR_1, 0);
}

// A point whose reference bar is unknown still acts without eccentricities
// (no material read), where the eccentric actions report and skip it.
TEST(PrecActionSansExcentricite, EveryPointActs) {
  constexpr double L = 8.0, T = 2.0e5;
  Poutre b(1, L, {0.5});
  Cable c = cable({{0.0, 0.0, -1, 0.0, 0.0, 0.0, 0.0}, {L, 0.0, -2, 0.0, 0.0, 0.0, 0.0}}, T);
  for (auto& q : *c.cb1.TAB_POINT) q.NUM_BAR_MAT = 0;
  int ier = -1;
  std::int32_t echec = -1;
  testing::internal::CaptureStdout();
  X::PREC_ACTIONCABLE_EFFET_BARNODX(A::EFF_TENSIONS, 210, 1.0, 2, c.cb1, c.cb3, b.z.WB, b.z.WB, b.z.KB, ier, echec);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
  EXPECT_EQ(ier, 0);
  b.resoudre();
  EXPECT_NEAR(b.depla(2)[0], -T * L / (E * SX), 1e-4 * T * L / (E * SX));
}

}  // namespace

namespace {

// The grid of candidates gives the supports of the full scan: a plane frame
// of 10 x 8 bars (a lattice of horizontal and vertical bars 2 m apart, ties
// at every node) and cables wandering across it, points on bars, on nodes,
// midway between bars and outside the lattice, searched with both forms.
TEST(PrecRechercheGrille, SameSupportsAsTheFullScan) {
  constexpr int NX = 11, NY = 5;
  const int nb_barres = (NX - 1) * NY + NX * (NY - 1);
  BarresActives actives(nb_barres);
  ZoneFacade z(1 << 20);
  ASSERT_EQ(z.creer(210, NX * NY, nb_barres, 1), 0);
  auto n = [](int i, int j) { return j * NX + i + 1; };
  for (int j = 0; j < NY; ++j)
    for (int i = 0; i < NX; ++i) z.noeud(n(i, j), {2.0 * i, 2.0 * j});
  int b = 0;
  for (int j = 0; j < NY; ++j)
    for (int i = 0; i + 1 < NX; ++i) z.barre(++b, n(i, j), n(i + 1, j), E, 0.4 * E, {SX, 0.0, IZ});
  for (int i = 0; i < NX; ++i)
    for (int j = 0; j + 1 < NY; ++j) z.barre(++b, n(i, j), n(i, j + 1), E, 0.4 * E, {SX, 0.0, IZ});
  const std::size_t seuil = A::PREC_SEUIL_GRILLE;
  for (int forme = 0; forme < 2; ++forme) {
    SCOPED_TRACE(forme);
    std::vector<std::array<double, 2>> xy;
    for (int i = 0; i <= 60; ++i) {
      const double s = 0.4 * i - 2.0;  // from outside the lattice on the left to beyond its right
      xy.push_back({s, 4.0 + 3.5 * std::sin(0.37 * i) + (i % 7 == 0 ? 0.0 : 0.013 * i)});
    }
    xy[10] = {4.0, 4.0};  // on a node
    xy[11] = {5.0, 3.0};  // midway between two bars
    Cable plein = trace_libre(xy, P), grille = plein;
    std::int32_t nb = -nb_barres;
    int ier = -1;
    auto chercher = [&](Cable& c, std::size_t s) {
      A::PREC_SEUIL_GRILLE = s;
      if (forme == 0)
        A::PREC_ACTIONCABLE_CHERCH_BAR(A::RCH_SEULE, 3, CBJ_MOD::TAB_CB, 1, 2, nb, {}, 61, c.cb1, z.WB, z.KB, ier);
      else
        X::PREC_ACTIONCABLE_CHERCH_BARX(A::RCH_SEULE, 3, 1, 2, nb, {}, 61, c.cb1, z.WB, z.KB, ier);
      EXPECT_EQ(ier, 0);
    };
    chercher(plein, std::size_t(-1));
    chercher(grille, 1);
    A::PREC_SEUIL_GRILLE = seuil;
    for (std::size_t p = 0; p < xy.size(); ++p) {
      SCOPED_TRACE(p);
      const CBJ_MOD::POINT_CB1 &a = (*plein.cb1.TAB_POINT)[p], &g = (*grille.cb1.TAB_POINT)[p];
      EXPECT_EQ(g.NUM_BAR_1, a.NUM_BAR_1);
      EXPECT_EQ(g.NUM_BAR_2, a.NUM_BAR_2);
      EXPECT_EQ(g.NUM_BAR_MAT, a.NUM_BAR_MAT);
      EXPECT_EQ(g.ABSC_BAR_1, a.ABSC_BAR_1);
      EXPECT_EQ(g.LONG_ZONE_2, a.LONG_ZONE_2);
      EXPECT_EQ(g.EXC_BAR_1, a.EXC_BAR_1);
    }
    EXPECT_NE((*plein.cb1.TAB_POINT)[11].NUM_BAR_2, 0) << "a point midway keeps two supports";
  }
}

}  // namespace

namespace {

// A simple beam of span 20 on the x axis (nodes 1, 2, 3 at x = 0, 10, 20;
// fixed at node 1, on rollers at node 3) written several ways: one bar, or
// two bars meeting at node 2, each given by its end nodes (so that either
// may be reversed) and listed to the search in a given order. Study points
// at 0, 1/4, 1/2, 3/4 and 1 of every bar. A cable is placed by the search
// among the listed bars, loaded by its actions and solved.
struct Ecriture {
  const char* nom;
  std::vector<std::array<int, 2>> barres;  // end nodes of bars 1, 2...
  std::vector<std::int32_t> liste;         // the bars in the order the search sees them
};

// The cable placed by the search among the bars `liste` (nb of them, or the
// bars 1 to -nb), loaded by its actions and the plane frame z solved.
void PLACER_ET_RESOUDRE(ZoneFacade& z, std::int32_t nb, std::span<const std::int32_t> liste, Cable& c) {
  int ier = -1;
  const std::int32_t nb_pt = CBJ_MOD::CBJ_NB_PT_CAB_CB1(c.cb1);
  A::PREC_ACTIONCABLE_CHERCH_BAR(A::RCH_SEULE, 3, CBJ_MOD::TAB_CB, 1, 2, nb, liste, nb_pt, c.cb1, z.WB, z.KB, ier);
  EXPECT_EQ(ier, 0);
  std::int32_t echec = -1;
  A::PREC_ACTIONCABLE_EFFET_BARNOD(A::EFF_TENSIONS, 210, 1.0, nb_pt, c.cb1, c.cb3, z.WB, z.WB, z.KB, ier, echec);
  EXPECT_EQ(ier, 0) << "support refused: " << echec;
  int cond = -1, eq = -1;
  Q::QRN_RESOLUTION(0, cond, z.WB, z.WB, z.KB, ier, eq);
  EXPECT_EQ(ier, 0);
}

const std::vector<double> ETUDES = {0.0, 0.25, 0.5, 0.75, 1.0};
constexpr int NB_ETUDES = 5;

class TraveeCable {
 public:
  ZoneFacade z;
  const Ecriture& e;
  TraveeCable(const Ecriture& ecriture, const std::vector<std::array<double, 2>>& trace)
      : e(ecriture), actives_(int(ecriture.barres.size())), c_(trace_libre(trace, P)) {
    const int n = int(e.barres.size());
    EXPECT_EQ(z.creer(210, 3, n, 2), 0);
    for (int i = 1; i <= 3; ++i) z.noeud(i, {10.0 * (i - 1), 0.0});
    for (int b = 1; b <= n; ++b)
      z.barre(b, e.barres[std::size_t(b - 1)][0], e.barres[std::size_t(b - 1)][1], E, 0.4 * E, {SX, 0.0, IZ});
    z.appui_rigide(1, 1, {1, 1, 0});
    z.appui_rigide(2, 3, {0, 1, 0});
    ETUDES_ET_RIGIDITE(z, n, ETUDES);
    PLACER_ET_RESOUDRE(z, std::int32_t(e.liste.size()), e.liste, c_);
  }
  // N, Ty and Mz of bar `barre` at the global abscissa x (one of its study
  // points), the moment given as if the bar ran along +x (a reversed bar
  // lists it with the other sign; N and Ty keep theirs).
  std::array<double, 3> section(int barre, double x) {
    const auto& n = e.barres[std::size_t(barre - 1)];
    const double xo = 10.0 * (n[0] - 1), xe = 10.0 * (n[1] - 1);
    const double r = (x - xo) / (xe - xo);
    int j = 0;
    while (j + 1 < NB_ETUDES && std::abs(ETUDES[j] - r) > 1e-9) ++j;
    EXPECT_NEAR(ETUDES[j], r, 1e-9) << "no study point of bar " << barre << " at " << x;
    std::vector<double> F(3), D(3);
    int ier = -1, b = 0, type = 0;
    double xl = 0;
    Q::QRN_LECT_EFFETS_PTE(NB_ETUDES * (barre - 1) + j + 1, 1, 1, b, xl, type, F, D, z.WB, z.KB, ier);
    EXPECT_EQ(ier, 0);
    return {F[0], F[1], (xe > xo ? 1.0 : -1.0) * F[2]};
  }
  // The bar of the two-bar beam that spans [0, 10] (1 or 2).
  int premiere() const { return e.barres[0][0] + e.barres[0][1] == 3 ? 1 : 2; }
  // Point i of the cable as the search placed it.
  const CBJ_MOD::POINT_CB1& point(std::int32_t i) const { return (*c_.cb1.TAB_POINT)[std::size_t(i - 1)]; }
  double reaction(int j) { return REACTION_Y(z, j); }

 private:
  BarresActives actives_;
  Cable c_;
};

const Ecriture UNE_BARRE = {"une barre", {{1, 3}}, {1}};
// The two-bar writings: both bars along +x, listed 1, 2 or 2, 1; the bar
// beyond node 2 reversed; the bar before it reversed; both, listed 2, 1.
const Ecriture DEUX_BARRES[] = {
    {"1-2 2-3, listees 1 2", {{1, 2}, {2, 3}}, {1, 2}},
    {"1-2 2-3, listees 2 1", {{1, 2}, {2, 3}}, {2, 1}},
    {"1-2 3-2, listees 1 2", {{1, 2}, {3, 2}}, {1, 2}},
    {"2-1 2-3, listees 1 2", {{2, 1}, {2, 3}}, {1, 2}},
    {"2-1 3-2, listees 2 1", {{2, 1}, {3, 2}}, {2, 1}},
    {"2-3 1-2, listees 1 2", {{2, 3}, {1, 2}}, {1, 2}},
};

// A parabolic cable of sag f anchored on the axis at both ends, its points
// every 0.5, one of them on node 2 at mid-span (but for the round-off of a
// computed trace). Its force F = P (sin a1 - sin a0), a0 and a1 the slopes
// of its two chords (-+ 4f/L^2 x 0.5, F = 0.004 P up), is spread over the
// stretch of half a piece each side of the node, each bar taking its own
// side, as the same point of an undivided bar is: the rest of the load being
// symmetric about mid-span, the shear is 0 on both sides of node 2, N = P
// cos a, and |Mz| = P f cos a less F m / 4, the spreading of F over m = 0.25
// each side. However the bars are numbered, listed or directed, the two-bar
// beam gives the one-bar beam's sections, beside the node and at the
// quarters, and no reaction.
TEST(PrecActionNoeud, PointOnAJunctionNodeActsAsOnTheUndividedBar) {
  constexpr double L = 20.0, f = 0.4;
  std::vector<std::array<double, 2>> xy;
  for (int i = 0; i <= 40; ++i) {
    const double x = 0.5 * i;
    xy.push_back({x, -4.0 * f * x * (L - x) / (L * L)});
  }
  xy[20][0] = 10.0 - 1e-14;
  const double a = 4.0 * f / (L * L) * 0.5, cosa = 1.0 / std::sqrt(1.0 + a * a), F = 2.0 * P * a * cosa;
  TraveeCable ref(UNE_BARRE, xy);
  const std::array<double, 3> milieu = ref.section(1, 10.0);
  EXPECT_NEAR(milieu[1], 0.0, 1e-9 * P);
  EXPECT_NEAR(milieu[0], P * cosa, 1e-9 * P);
  EXPECT_NEAR(std::abs(milieu[2]), P * f * cosa - F * 0.25 / 4, 1e-5 * P * f);
  for (const Ecriture& e : DEUX_BARRES) {
    SCOPED_TRACE(e.nom);
    TraveeCable t(e, xy);
    for (int j = 1; j <= 2; ++j) EXPECT_NEAR(t.reaction(j), 0.0, 1e-6 * P) << "support " << j;
    for (int b = 1; b <= 2; ++b) {
      SCOPED_TRACE(b);
      const std::array<double, 3> s = t.section(b, 10.0);
      EXPECT_NEAR(s[1], 0.0, 1e-9 * P) << "shear beside node 2";
      EXPECT_NEAR(s[0], milieu[0], 1e-9 * P);
      EXPECT_NEAR(s[2], milieu[2], 1e-9 * P);
    }
    EXPECT_EQ(t.point(21).NUM_BAR_MAT, t.premiere()) << "the bar the cable comes from";
    for (const double x : {5.0, 15.0}) {
      SCOPED_TRACE(x);
      const std::array<double, 3> s = t.section(x < 10.0 ? t.premiere() : 3 - t.premiere(), x), r = ref.section(1, x);
      for (std::size_t c = 0; c < 3; ++c) EXPECT_NEAR(s[c], r[c], 1e-9 * P) << "component " << c;
    }
  }
}

// A straight cable e below the axis from node 2 (x = 10) to node 3, its
// points every metre, anchored at both nodes (the first point off node 2 by
// the round-off of a computed trace); both bars are candidates. The
// anchorage at node 2 belongs to the node: the bar before it carries
// nothing (N, Ty and Mz 0 at its end beside the node) and the bar after it
// carries the cable's compression P and moment P e from its own end beside
// the node on; the supports take nothing; the anchorage's reference bar
// (whose concrete decides when it acts) is the bar the cable runs along.
// The same whatever the numbering, the order of the list or the direction
// of the bars.
TEST(PrecActionNoeud, AnchorageOnAJunctionNodeBelongsToTheNode) {
  constexpr double ex = 0.2;
  std::vector<std::array<double, 2>> xy;
  for (int i = 0; i <= 10; ++i) xy.push_back({10.0 + i, -ex});
  xy[0][0] = 10.0 - 1e-14;
  for (const Ecriture& e : DEUX_BARRES) {
    SCOPED_TRACE(e.nom);
    TraveeCable t(e, xy);
    for (int j = 1; j <= 2; ++j) EXPECT_NEAR(t.reaction(j), 0.0, 1e-6 * P) << "support " << j;
    const int avant = t.premiere(), apres = 3 - avant;
    EXPECT_EQ(t.point(1).NUM_BAR_MAT, apres);
    const std::array<double, 3> a = t.section(avant, 10.0);
    for (std::size_t c = 0; c < 3; ++c) EXPECT_NEAR(a[c], 0.0, 1e-9 * P) << "bar before the anchorage, " << c;
    for (const double x : {10.0, 15.0}) {
      SCOPED_TRACE(x);
      const std::array<double, 3> s = t.section(apres, x);
      EXPECT_NEAR(std::abs(s[0]), P, 1e-9 * P);
      EXPECT_NEAR(s[1], 0.0, 1e-9 * P);
      EXPECT_NEAR(std::abs(s[2]), P * ex, 1e-9 * P);
    }
  }
}

// A simple beam of span 4 on the x axis cut into n equal bars (fixed at x =
// 0, on rollers at x = 4), the last bar possibly reversed, study points at
// the ends and middle of every bar; a cable
// through the given points placed by the search among all the bars, loaded
// by its actions and solved.
class PoutreCoupee {
 public:
  ZoneFacade z;
  PoutreCoupee(int n, const std::vector<std::array<double, 2>>& trace, bool retournee = false)
      : n_(n), actives_(n), c_(trace_libre(trace, P)) {
    EXPECT_EQ(z.creer(210, n + 1, n, 2), 0);
    for (int i = 1; i <= n + 1; ++i) z.noeud(i, {4.0 * (i - 1) / n, 0.0});
    for (int b = 1; b <= n; ++b)
      z.barre(b, retournee && b == n ? b + 1 : b, retournee && b == n ? b : b + 1, E, 0.4 * E, {SX, 0.0, IZ});
    z.appui_rigide(1, 1, {1, 1, 0});
    z.appui_rigide(2, n + 1, {0, 1, 0});
    ETUDES_ET_RIGIDITE(z, n, {0.0, 0.5, 1.0});
    PLACER_ET_RESOUDRE(z, -n, {}, c_);
  }
  // N, Ty and Mz at x (0, or the end or middle of a bar), at the end of the
  // bar before a node.
  std::array<double, 3> section(double x) {
    const double h = 4.0 / n_;
    const int barre = x <= 0.0 ? 1 : int(std::ceil(x / h - 1e-9));
    const double r = (x - (barre - 1) * h) / h;
    const int k = 3 * (barre - 1) + (x <= 0.0 ? 1 : std::abs(r - 0.5) < 1e-9 ? 2 : 3);
    std::vector<double> F(3), D(3);
    int ier = -1, b = 0, type = 0;
    double xl = 0;
    Q::QRN_LECT_EFFETS_PTE(k, 1, 1, b, xl, type, F, D, z.WB, z.KB, ier);
    EXPECT_EQ(ier, 0);
    return {F[0], F[1], F[2]};
  }
  double reaction(int j) { return REACTION_Y(z, j); }

 private:
  int n_;
  BarresActives actives_;
  Cable c_;
};

// A three-point cable anchored on the axis at x = 0 and 4 with a sag f at
// its middle point: the point's force F = 2 P sin a up (a the slope of both
// chords) is spread over half a piece, m = c / 2 (c the chord), each side of
// it, whatever bars lie there. The supports take nothing and |Mz| at x = 2
// is P f cos a - F m / 4, whether the beam is one bar (the point inside it),
// two or eight (the point on a node, the stretch over bars shorter than m).
// The last bar of the eight reversed, the anchorage at x = 4 stands on its
// origin: it takes that anchorage alone, nothing of the stretch before it.
// The point moved to x = 1.9 (inside a bar of the eight, 0.1 from its end):
// the beam of eight bars gives the one bar's sections.
TEST(PrecActionNoeud, StretchOfAPointRunsOverBarsShorterThanIt) {
  constexpr double f = 0.4;
  const double c = std::hypot(2.0, f), sina = f / c, cosa = 2.0 / c, F = 2.0 * P * sina, m = c / 2;
  const std::vector<std::array<double, 2>> milieu = {{0.0, 0.0}, {2.0, -f}, {4.0, 0.0}};
  for (const auto& [n, retournee] : {std::pair{1, false}, {2, false}, {8, false}, {8, true}}) {
    SCOPED_TRACE(testing::Message() << n << (retournee ? " bars, the last reversed" : " bars"));
    PoutreCoupee t(n, milieu, retournee);
    for (int j = 1; j <= 2; ++j) EXPECT_NEAR(t.reaction(j), 0.0, 1e-6 * P) << "support " << j;
    const std::array<double, 3> s = t.section(2.0);
    EXPECT_NEAR(s[0], P * cosa, 1e-9 * P);
    EXPECT_NEAR(s[1], 0.0, 1e-9 * P);
    EXPECT_NEAR(std::abs(s[2]), P * f * cosa - F * m / 4, 1e-9 * P);
  }
  const std::vector<std::array<double, 2>> decale = {{0.0, 0.0}, {1.9, -f}, {4.0, 0.0}};
  PoutreCoupee une(1, decale), huit(8, decale);
  for (const double x : {0.0, 2.0, 4.0}) {
    SCOPED_TRACE(x);
    const std::array<double, 3> a = une.section(x), b = huit.section(x);
    for (std::size_t k = 0; k < 3; ++k) EXPECT_NEAR(b[k], a[k], 1e-9 * P) << "component " << k;
  }
}

}  // namespace
