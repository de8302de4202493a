// Losses of a cable: relaxation by the equivalent-time method against the
// EN 1992-1-1 relaxation classes; the pending ratio that stops a case; the
// ties of cable points to the study points of bars.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "../Noyau_facade/ZoneFacade.hpp"
#include "Prec/CBJ_MOD.hpp"
#include "Prec/PREC_ACTION_MOD.hpp"
#include "Materiau/MT0_MOD.hpp"
#include "Materiau/VEG_LST_BAR_MAT_MOD.hpp"

namespace {

namespace R = PREC_ACTION_MOD;

constexpr double FPRG = 1860.0;

// EN 1992-1-1 (3.28)-(3.30): relaxation loss after t hours of a tension
// sigma0, rho1000 in percent, mu = sigma0 / fprg.
double perte_en(int classe, double rho, double sigma0, double t) {
  const double mu = sigma0 / FPRG;
  const double e = 0.75 * (1 - mu);
  switch (classe) {
    case 1: return 5.39 * rho * std::exp(6.7 * mu) * std::pow(t / 1000, e) * 1e-5 * sigma0;
    case 2: return 0.66 * rho * std::exp(9.1 * mu) * std::pow(t / 1000, e) * 1e-5 * sigma0;
    default: return 1.98 * rho * std::exp(8.0 * mu) * std::pow(t / 1000, e) * 1e-5 * sigma0;
  }
}

TEST(PrecRelaxation, FirstStepFollowsTheEurocodeClasses) {
  struct Cas {
    int classe;
    double rho, sigma0, t;
  };
  const Cas cas[] = {{2, 2.5, 1395.0, 1000.0}, {2, 2.5, 1300.0, 500000.0}, {3, 4.0, 1200.0, 3000.0},
                     {1, 8.0, 1400.0, 100.0}};
  for (const Cas& c : cas) {
    double inc = 0;
    int ier = -1;
    R::LOC_VARCTRRLX_TPSEQV(c.t, c.sigma0, 0.0, c.rho, FPRG, inc, ier, 27);
    EXPECT_EQ(ier, 0);
    const double attendu = perte_en(c.classe, c.rho, c.sigma0, c.t);
    EXPECT_NEAR(inc, attendu, 1e-9 * attendu) << "classe " << c.classe;
  }
}

// The reference's example, worked by hand: 1395 MPa on fprg 1860 (mu =
// 0.75), rho1000 2.5. EN law: 0.66E-5 x 2.5 x e^6.825 x 1395 (t/1000)^0.1875;
// other laws, and no material: 0.006 x 2.5 x 1395 (t/1000)^0.1875, the
// exponential being 1 at mu = 0.75.
TEST(PrecRelaxation, ReferenceExampleByHand) {
  struct Cas {
    std::optional<std::int32_t> loi;
    double t, perte;
  };
  const Cas cas[] = {{22, 1000.0, 21.18937}, {22, 500000.0, 67.94772}, {0, 1000.0, 20.925},
                     {std::nullopt, 1000.0, 20.925}, {0, 500000.0, 67.09997}};
  for (const Cas& c : cas) {
    double inc = 0;
    int ier = -1;
    R::LOC_VARCTRRLX_TPSEQV(c.t, 1395.0, 0.0, 2.5, FPRG, inc, ier, c.loi);
    EXPECT_EQ(ier, 0);
    EXPECT_NEAR(inc, c.perte, 1e-5) << c.t;
  }
}

// The loss undergone is carried forward through the equivalent time: two
// steps of 500 h give the loss of one step of 1000 h, with and without material.
TEST(PrecRelaxation, TwoStepsOf500HoursEqualOneOf1000) {
  for (const std::optional<std::int32_t> loi : {std::optional<std::int32_t>(27), std::optional<std::int32_t>()}) {
    const double sigma0 = 1400.0, rho = 2.5;
    double un = 0, a = 0, b = 0;
    int ier = -1;
    R::LOC_VARCTRRLX_TPSEQV(1000.0, sigma0, 0.0, rho, FPRG, un, ier, loi);
    R::LOC_VARCTRRLX_TPSEQV(500.0, sigma0, 0.0, rho, FPRG, a, ier, loi);
    R::LOC_VARCTRRLX_TPSEQV(500.0, sigma0 - a, a, rho, FPRG, b, ier, loi);
    EXPECT_EQ(ier, 0);
    EXPECT_GT(a, b);  // relaxation slows down
    EXPECT_NEAR(a + b, un, 1e-9 * un);
  }
}

TEST(PrecRelaxation, RefusedCases) {
  double inc = -1;
  int ier = -1;
  R::LOC_VARCTRRLX_TPSEQV(100.0, 1000.0, 0.0, 2.5, 0.0, inc, ier);
  EXPECT_EQ(ier, R::RLX_FPRG);
  R::LOC_VARCTRRLX_TPSEQV(100.0, FPRG, 0.0, 2.5, FPRG, inc, ier);
  EXPECT_EQ(ier, R::RLX_SIGMA_FPRG);
  R::LOC_VARCTRRLX_TPSEQV(100.0, 0.0, 0.0, 2.5, FPRG, inc, ier);
  EXPECT_EQ(ier, 0);
  EXPECT_EQ(inc, 0.0);
  // Bounds of the classes: 2.50001 the first, 7.99999 the third with a
  // material and the second without (bound 8.0).
  EXPECT_DOUBLE_EQ(R::LOC_COEFS_RELAX(2.50001, std::nullopt).c, 0.006);
  EXPECT_DOUBLE_EQ(R::LOC_COEFS_RELAX(7.99999, 3).m, 1.5);
  EXPECT_DOUBLE_EQ(R::LOC_COEFS_RELAX(7.99999, std::nullopt).m, 1.25);
}

struct Tables {
  CBJ_MOD::CB1 cb1;
  CBJ_MOD::CB3 cb3;
  explicit Tables(const std::vector<double>& sigma) {
    for (double s : sigma) {
      bool ok = false;
      CBJ_MOD::POINT_CB1 p{};
      CBJ_MOD::CBJ_AJOUTER_PT_CB1(cb1, p, ok);
      CBJ_MOD::POINT_CB3 q{};
      q[CBJ_MOD::SIGMA_PROB] = s;
      CBJ_MOD::CBJ_AJOUTER_PT_CB3(cb3, q, ok);
    }
  }
  CBJ_MOD::POINT_CB3 point(std::int32_t i) const {
    CBJ_MOD::POINT_CB3 p{};
    bool t = false;
    CBJ_MOD::CBJ_LIRE_POINT_CB3(cb3, p, i, t);
    EXPECT_TRUE(t);
    return p;
  }
};

// Over a cable: the losses are weighted per point, carried in PERTE_RELAX
// (negative), PERTE_CUMUL and, when asked, the pending VAR_SIGMA; the
// relaxation ends after its duration.
TEST(PrecRelaxation, CableLossesAndDuration) {
  Tables t({1400.0, 1300.0, 0.0});
  const std::vector<double> coefs = {1.0, 0.5, 1.0};
  double rapport = 7.0;
  int ier = -1;
  R::LOC_ACTIONCABLE_CALCUL_PERTE_RELAX(true, true, nullptr, 1000.0 / 24, 0.0, 2.5, -1.0, FPRG, 3, coefs, t.cb1,
                                        t.cb3, rapport, ier);
  EXPECT_EQ(ier, 0);
  double l1 = 0, l2 = 0;
  R::LOC_VARCTRRLX_TPSEQV(1000.0, 1400.0, 0.0, 2.5, FPRG, l1, ier);
  R::LOC_VARCTRRLX_TPSEQV(1000.0, 1300.0, 0.0, 2.5, FPRG, l2, ier);
  EXPECT_NEAR(t.point(1)[CBJ_MOD::SIGMA_PROB], 1400.0 - l1, 1e-9);
  EXPECT_NEAR(t.point(1)[CBJ_MOD::PERTE_RELAX], -l1, 1e-9);
  EXPECT_NEAR(t.point(2)[CBJ_MOD::PERTE_CUMUL], -0.5 * l2, 1e-9);
  EXPECT_NEAR(t.point(2)[CBJ_MOD::VAR_SIGMA], -0.5 * l2, 1e-9);
  EXPECT_EQ(t.point(3)[CBJ_MOD::SIGMA_PROB], 0.0);
  EXPECT_NEAR(rapport, l1 / 1400.0, 1e-12);

  // 48 hours of relaxation: 1 + 1 day still computes, 1 + 1.5 days does not.
  Tables u({1400.0});
  R::LOC_ACTIONCABLE_CALCUL_PERTE_RELAX(true, false, nullptr, 1.0, 1.0, 2.5, 48.0, FPRG, 1, coefs, u.cb1, u.cb3,
                                        rapport, ier);
  EXPECT_LT(u.point(1)[CBJ_MOD::SIGMA_PROB], 1400.0);
  EXPECT_EQ(u.point(1)[CBJ_MOD::VAR_SIGMA], 0.0);
  Tables v({1400.0});
  R::LOC_ACTIONCABLE_CALCUL_PERTE_RELAX(true, false, nullptr, 1.5, 1.0, 2.5, 48.0, FPRG, 1, coefs, v.cb1, v.cb3,
                                        rapport, ier);
  EXPECT_EQ(v.point(1)[CBJ_MOD::SIGMA_PROB], 1400.0);
  EXPECT_EQ(rapport, 0.0);
  // rho1000 = 0: nothing, the ratio kept.
  rapport = 0.3;
  R::LOC_ACTIONCABLE_CALCUL_PERTE_RELAX(true, false, nullptr, 1.5, 0.0, 0.0, -1.0, FPRG, 1, coefs, v.cb1, v.cb3,
                                        rapport, ier);
  EXPECT_EQ(rapport, 0.3);
}

// Losses larger than the tension stop the case with status 6 and message
// 2017, instead of the program waiting at the console.
TEST(PrecPertes, PendingRatioAboveOneStopsTheCase) {
  Tables t({1000.0, 800.0});
  CBJ_MOD::POINT_CB3 p = t.point(2);
  R::PREC_PERTE_DEFORMATION_POINT(p, 2.0e5, -0.002, 1.0);  // -400: tension 400, pending -400
  CBJ_MOD::CBJ_COPIER_POINT_DANS_CB3(t.cb3, p, 2);
  EXPECT_DOUBLE_EQ(R::PREC_RAPPORT_EN_ATTENTE(t.cb3), 1.0);
  R::PREC_PERTE_DEFORMATION_POINT(p, 2.0e5, -0.0005, 1.0);  // tension 300, pending -500
  CBJ_MOD::CBJ_COPIER_POINT_DANS_CB3(t.cb3, p, 2);
  EXPECT_DOUBLE_EQ(t.point(2)[CBJ_MOD::PERTE_CUMUL], -500.0);
  EXPECT_DOUBLE_EQ(R::PREC_RAPPORT_EN_ATTENTE(t.cb3), 5.0 / 3.0);
  int ier = 0;
  R::PREC_CONTROLE_RAPPORT(12, 0.9, ier);
  EXPECT_EQ(ier, 0);
  testing::internal::CaptureStdout();
  R::PREC_CONTROLE_RAPPORT(12, 1.2, ier);
  const std::string sortie = testing::internal::GetCapturedStdout();
  EXPECT_EQ(ier, R::PERTES_SUPERIEURES);
  EXPECT_NE(sortie.find("pertes superieures a la tension du cable"), std::string::npos) << sortie;
}

// Study points at 0, 0.25 L, 0.75 L and L of a bar of length 8, the one at
// 0.75 L keeping forces only in the second bar.
TEST(PrecPointsEtude, CablePointsTiedToStudyPoints) {
  ZoneFacade z;
  ASSERT_EQ(z.creer(210, 3, 2, 2), 0);
  z.noeud(1, {0.0, 0.0});
  z.noeud(2, {8.0, 0.0});
  z.noeud(3, {16.0, 0.0});
  z.barre(1, 1, 2, 3e10, 1.2e10, {0.5, 0.0, 0.05});
  z.barre(2, 2, 3, 3e10, 1.2e10, {0.5, 0.0, 0.05});
  int ier = -1, max = 5;
  Q::QRN_DEF_LECT_NB_MAX_PTE(1, max, z.KB, ier);
  struct Pe {
    int barre;
    double x;
    int type;
  };
  const Pe pes[] = {{1, 0.0, 3}, {1, 0.25, 3}, {1, 0.75, 3}, {1, 1.0, 3}, {2, 0.75, 1}};
  int k = 0;
  for (Pe p : pes) {
    int tx = 0;
    Q::QRN_DEF_LECT_PTETUD_BAR(1, ++k, p.barre, tx, p.x, p.type, z.WB, z.KB, ier);
    ASSERT_EQ(ier, 0);
  }
  const std::vector<int> numeros = {101, 102};
  Q::QRN_CONSTRUCTION_MATRICE_K_GLOBAL(1, numeros, z.WB, z.WB, z.KB, ier);
  Q::QRN_DEF_CHARGE(1, z.WB, z.WB, z.KB, ier);
  ASSERT_EQ(ier, 0);

  CBJ_MOD::CB1 cb1;
  auto ajouter = [&](std::int32_t b1, double x1, std::int32_t b2, double x2) {
    CBJ_MOD::POINT_CB1 p{};
    p.NUM_BAR_1 = b1;
    p.ABSC_BAR_1 = x1;
    p.NUM_BAR_2 = b2;
    p.ABSC_BAR_2 = x2;
    bool ok = false;
    CBJ_MOD::CBJ_AJOUTER_PT_CB1(cb1, p, ok);
  };
  ajouter(1, 4.0, 0, 0.0);      // halfway between 2 and 6: weight 0.5
  ajouter(1, 2.001, 0, 0.0);    // a millimetre past study point 2: still between 2 and 6
  ajouter(-2, 0.0, 1, 7.0);     // a node first, then bar 1 between 6 and 8
  // Off the bar's end by round-off: tied to its end node 2 (the end study
  // point is kept a millionth of the length inside), no failure.
  ajouter(1, 8.0 * (1.0 + 1e-12), 0, 0.0);
  CBJ_MOD::CB2 cb2;
  R::PREC_ACTIONCABLE_AFFECT_PTS1CABLE_A_SEBAR(4, cb1, cb2, z.WB, z.KB, ier);
  ASSERT_EQ(ier, 0);
  std::vector<CBJ_MOD::POINT_CB2> p(4);
  CBJ_MOD::CBJ_LIRE_TAB_POINT_CB2(cb2, p, ier);
  const CBJ_MOD::POINT_CB2 attendu[] = {
      {2, 3, 0.5, 0, 0, 0}, {2, 3, (6.0 - 2.001) / 4.0, 0, 0, 0}, {0, 0, 0, 3, 4, 0.5}, {4, -2, 0.0, 0, 0, 0}};
  for (std::size_t i = 0; i < 4; ++i)
    for (std::size_t k = 0; k < 6; ++k) EXPECT_NEAR(p[i][k], attendu[i][k], 1e-5) << i << " " << k;

  // Bar 2 has no study point keeping displacements (its study points keep
  // forces only, as a bar's end points do unless asked otherwise): the point
  // is tied to the bar's end nodes 2 and 3, stored as minus their numbers.
  ajouter(2, 3.0, 0, 0.0);
  CBJ_MOD::CB2 cb2b;
  R::PREC_ACTIONCABLE_AFFECT_PTS1CABLE_A_SEBAR(5, cb1, cb2b, z.WB, z.KB, ier);
  ASSERT_EQ(ier, 0);
  CBJ_MOD::POINT_CB2 q{};
  CBJ_MOD::CBJ_LIRE_POINT_CB2(cb2b, q, 5, ier);
  const CBJ_MOD::POINT_CB2 noeuds = {-2, -3, 5.0 / 8.0, 0, 0, 0};
  for (std::size_t k = 0; k < 6; ++k) EXPECT_NEAR(q[k], noeuds[k], 1e-12) << k;
}

// A bar whose axis runs 0.3 above its nodes (eccentric ends), clamped at
// node 1, bent and compressed from node 2. A cable point tied to the bar's
// end nodes (end study points keeping forces only) follows the displacement
// of the node carried to the eccentric end, as a study point keeping
// displacements at that end does: the losses are the same either way (a
// uniform moment and compression: the same loss at every point).
TEST(PrecPointsEtude, EndNodeTieFollowsTheEccentricEnd) {
  std::vector<std::array<double, 3>> resultats;
  for (int type_point : {3, 1}) {
    SCOPED_TRACE(type_point);
    ZoneFacade z;
    ASSERT_EQ(z.creer(210, 2, 1, 1), 0);
    z.noeud(1, {0.0, 0.0});
    z.noeud(2, {6.0, 0.0});
    z.barre_inactive(1, 1, 2, 3.5e4, 1.4e4, {0.4, 0.0, 0.02});
    int ier = -1, ok1 = 1, ok2 = 1;
    std::vector<double> exc = {0.0, 0.3};
    Q::QRN_DEF_LECT_EXC_BAR(1, 1, ok1, exc, ok2, exc, z.WB, z.KB, ier);
    ASSERT_EQ(ier, 0);
    ASSERT_EQ(z.activer(1), 0);
    z.appui_rigide(1, 1, {1, 1, 1});
    int max = 2, barre = 1, tx = 0, tp = type_point;
    Q::QRN_DEF_LECT_NB_MAX_PTE(1, max, z.KB, ier);
    for (int k = 1; k <= 2; ++k) {
      double x = k - 1.0;
      Q::QRN_DEF_LECT_PTETUD_BAR(1, k, barre, tx, x, tp, z.WB, z.KB, ier);
      ASSERT_EQ(ier, 0);
    }
    const std::vector<int> numeros = {101};
    Q::QRN_CONSTRUCTION_MATRICE_K_GLOBAL(1, numeros, z.WB, z.WB, z.KB, ier);
    Q::QRN_DEF_CHARGE(1, z.WB, z.WB, z.KB, ier);
    const std::vector<double> f = {-40.0, 0.0, 25.0};
    Q::QRN_CHARGE_NOEUD(2, f, z.WB, z.KB, ier);
    int cond = -1, eq = -1;
    Q::QRN_RESOLUTION(0, cond, z.WB, z.WB, z.KB, ier, eq);
    ASSERT_EQ(ier, 0);
    // A straight cable 0.1 below the bar's axis, three points.
    CBJ_MOD::CB1 cb1;
    CBJ_MOD::CB2 cb2;
    CBJ_MOD::CB3 cb3;
    for (int i = 0; i < 3; ++i) {
      CBJ_MOD::POINT_CB1 p{};
      p.XYZ_POINT = {3.0 * i, 0.2, 0.0};
      p.NUM_BAR_1 = 1;
      p.ABSC_BAR_1 = 3.0 * i;
      p.EXC_BAR_1 = {0.0, -0.1, 0.0};
      p.LONG_TRONC = i < 2 ? 3.0 : 0.0;
      p.NUM_BAR_MAT = 1;
      bool ok = false;
      CBJ_MOD::CBJ_AJOUTER_PT_CB1(cb1, p, ok);
      CBJ_MOD::POINT_CB3 t{};
      t[CBJ_MOD::SIGMA_PROB] = 1000.0;
      CBJ_MOD::CBJ_AJOUTER_PT_CB3(cb3, t, ok);
    }
    R::PREC_ACTIONCABLE_AFFECT_PTS1CABLE_A_SEBAR(3, cb1, cb2, z.WB, z.KB, ier);
    ASSERT_EQ(ier, 0);
    CBJ_MOD::POINT_CB2 q{};
    CBJ_MOD::CBJ_LIRE_POINT_CB2(cb2, q, 1, ier);
    EXPECT_EQ(q[0], type_point == 1 ? -1.0 : 1.0) << "the origin tied to node 1 or to study point 1";
    double rapport = 0;
    const std::vector<double> coefs(3, 1.0);
    R::PREC_ACTIONCABLE_CALCULPERTES_DEFORM(true, false, true, 1, 210, 1.95e5, 3, coefs, cb1, cb2, cb3, rapport, z.WB,
                                            z.KB, ier);
    ASSERT_EQ(ier, 0);
    std::array<double, 3> sigma{};
    for (std::int32_t i = 1; i <= 3; ++i) {
      CBJ_MOD::POINT_CB3 t{};
      bool ok = false;
      CBJ_MOD::CBJ_LIRE_POINT_CB3(cb3, t, i, ok);
      sigma[std::size_t(i - 1)] = t[CBJ_MOD::SIGMA_PROB];
    }
    resultats.push_back(sigma);
  }
  for (std::size_t i = 0; i < 3; ++i) {
    // The kernel gives a study point's displacement from the bar's end
    // displacements in its own axes: the two roads agree to about 1e-6.
    EXPECT_NEAR(resultats[1][i], resultats[0][i], 1e-5 * std::fabs(resultats[0][i] - 1000.0)) << "point " << i + 1;
    EXPECT_GT(std::fabs(resultats[0][i] - 1000.0), 1e-3) << "the cable follows the load, point " << i + 1;
  }
}

}  // namespace

namespace {

void ESSAI_RACCOURCISSEMENT(int type_point);

// K of the structure built and the nodal load f on `noeud` solved; the
// kernel's status.
int RESOUDRE_CHARGE_NOEUD(ZoneFacade& z, int noeud, const std::vector<double>& f) {
  int ier = 0;
  const std::vector<int> numeros = {101};
  Q::QRN_CONSTRUCTION_MATRICE_K_GLOBAL(1, numeros, z.WB, z.WB, z.KB, ier);
  Q::QRN_DEF_CHARGE(1, z.WB, z.WB, z.KB, ier);
  Q::QRN_CHARGE_NOEUD(noeud, f, z.WB, z.KB, ier);
  int cond = -1, eq = -1;
  Q::QRN_RESOLUTION(0, cond, z.WB, z.WB, z.KB, ier, eq);
  return ier;
}

// Elastic shortening: a column of concrete (E, area A) fixed at node 1 and
// compressed by N at node 2 carries a concentric cable of n units tensioned
// one after the other. The concrete strain is -sigma_c / E with sigma_c =
// N / A; the first unit feels the shortening of the n - 1 others, the last
// none, so the mean loss is (n - 1) / (2 n) (Ep / E) sigma_c; tensioned
// together (not successive), each unit follows the full strain: Ep / E sigma_c.
// The middle point of the cable lies on a study point of the bar; when that
// point keeps forces only, the cable point is tied to the bar's end nodes,
// whose linear interpolation is exact for the uniform strain.
TEST(PrecPertesDeformation, ElasticShorteningOfUnitsTensionedInSequence) {
  for (int type_point : {3, 1}) {
    SCOPED_TRACE(type_point);
    ESSAI_RACCOURCISSEMENT(type_point);
  }
}

void ESSAI_RACCOURCISSEMENT(int type_point) {
  constexpr double L = 6.0, E = 3.5e4, A = 0.4, N = 40.0, Ep = 1.95e5, s0 = 1200.0;
  ZoneFacade z;
  ASSERT_EQ(z.creer(210, 2, 1, 1), 0);
  z.noeud(1, {0.0, 0.0});
  z.noeud(2, {L, 0.0});
  z.barre(1, 1, 2, E, 0.4 * E, {A, 0.0, 0.02});
  z.appui_rigide(1, 1, {1, 1, 1});
  int ier = -1, max = 1, barre = 1, tx = 0, tp = type_point;
  double x = 0.5;
  Q::QRN_DEF_LECT_NB_MAX_PTE(1, max, z.KB, ier);
  Q::QRN_DEF_LECT_PTETUD_BAR(1, 1, barre, tx, x, tp, z.WB, z.KB, ier);
  ASSERT_EQ(RESOUDRE_CHARGE_NOEUD(z, 2, {-N, 0.0, 0.0}), 0);

  const double sigma_c = N / A;
  struct Cas {
    bool successifs;
    std::int32_t n;
    double attendu;
  };
  const Cas cas[] = {{true, 1, 0.0}, {true, 2, 0.25}, {true, -4, 3.0 / 8.0}, {true, 100, 99.0 / 200.0},
                     {false, 4, 1.0}};
  for (const Cas& c : cas) {
    CBJ_MOD::CB1 cb1;
    CBJ_MOD::CB2 cb2;
    CBJ_MOD::CB3 cb3;
    const std::int32_t appuis[] = {-1, 1, -2};
    for (int i = 0; i < 3; ++i) {
      CBJ_MOD::POINT_CB1 p{};
      p.XYZ_POINT = {0.5 * L * i, 0.0, 0.0};
      p.NUM_BAR_1 = appuis[i];
      p.ABSC_BAR_1 = 0.5 * L * i;
      p.LONG_TRONC = i < 2 ? 0.5 * L : 0.0;
      p.NUM_BAR_MAT = 1;
      bool ok = false;
      CBJ_MOD::CBJ_AJOUTER_PT_CB1(cb1, p, ok);
      CBJ_MOD::POINT_CB3 s{};
      s[CBJ_MOD::SIGMA_PROB] = s0;
      CBJ_MOD::CBJ_AJOUTER_PT_CB3(cb3, s, ok);
    }
    R::PREC_ACTIONCABLE_AFFECT_PTS1CABLE_A_SEBAR(3, cb1, cb2, z.WB, z.KB, ier);
    ASSERT_EQ(ier, 0);
    double rapport = -1;
    const std::vector<double> coefs(3, 1.0);
    R::PREC_ACTIONCABLE_CALCULPERTES_DEFORM(true, c.successifs, true, c.n, 210, Ep, 3, coefs, cb1, cb2, cb3, rapport,
                                            z.WB, z.KB, ier);
    ASSERT_EQ(ier, 0);
    const double perte = c.attendu * Ep / E * sigma_c;
    for (std::int32_t i = 1; i <= 3; ++i) {
      CBJ_MOD::POINT_CB3 s{};
      bool t = false;
      CBJ_MOD::CBJ_LIRE_POINT_CB3(cb3, s, i, t);
      EXPECT_NEAR(s[CBJ_MOD::SIGMA_PROB], s0 - perte, 1e-6 * s0) << c.n << " point " << i;
      EXPECT_NEAR(s[CBJ_MOD::VAR_SIGMA], -perte, 1e-6 * s0);
    }
    // The ratio divides by the tension before each piece's change: the
    // middle point had already lost half of it through its first piece.
    EXPECT_NEAR(rapport, perte / (s0 - perte / 2), 1e-9);
  }
}

// Many cable points between the same ties: a column of two bars (E, A)
// fixed at node 1 and compressed by N at node 3, three study points keeping
// displacements in each bar; a concentric cable over both bars, tensioned
// together. The strain is uniform, so every point loses Ep / E sigma_c
// whichever study points or end nodes its displacement is interpolated
// between, provided each tie's own displacement is used. A fine cable (a
// point every 2.5 mm) has several points a few millimetres from each study
// point: each still takes its own place between its ties (pinned to the
// study point, they would move together and the pieces beside them would
// take their neighbours' strain).
TEST(PrecPertesDeformation, ManyPointsBetweenTheSameTies) {
  for (const int NB : {41, 4001}) {
    SCOPED_TRACE(NB);
    constexpr double L = 5.0, E = 3.5e4, A = 0.4, N = 40.0, Ep = 1.95e5, s0 = 1200.0;
    ZoneFacade z;
    ASSERT_EQ(z.creer(210, 3, 2, 1), 0);
    for (int k = 1; k <= 3; ++k) z.noeud(k, {L * (k - 1), 0.0});
    z.barre(1, 1, 2, E, 0.4 * E, {A, 0.0, 0.02});
    z.barre(2, 2, 3, E, 0.4 * E, {A, 0.0, 0.02});
    z.appui_rigide(1, 1, {1, 1, 1});
    int ier = -1, max = 6;
    Q::QRN_DEF_LECT_NB_MAX_PTE(1, max, z.KB, ier);
    for (int k = 1; k <= 6; ++k) {
      int barre = (k - 1) / 3 + 1, tx = 0, tp = 3;
      double x = 0.25 * ((k - 1) % 3 + 1);
      Q::QRN_DEF_LECT_PTETUD_BAR(1, k, barre, tx, x, tp, z.WB, z.KB, ier);
      ASSERT_EQ(ier, 0);
    }
    ASSERT_EQ(RESOUDRE_CHARGE_NOEUD(z, 3, {-N, 0.0, 0.0}), 0);

    CBJ_MOD::CB1 cb1;
    CBJ_MOD::CB2 cb2;
    CBJ_MOD::CB3 cb3;
    const double pas = 2.0 * L / (NB - 1);
    for (int i = 0; i < NB; ++i) {
      CBJ_MOD::POINT_CB1 p{};
      const double x = pas * i;
      p.XYZ_POINT = {x, 0.0, 0.0};
      p.NUM_BAR_1 = x <= L ? 1 : 2;
      p.ABSC_BAR_1 = x <= L ? x : x - L;
      p.LONG_TRONC = i + 1 < NB ? pas : 0.0;
      p.NUM_BAR_MAT = p.NUM_BAR_1;
      bool ok = false;
      CBJ_MOD::CBJ_AJOUTER_PT_CB1(cb1, p, ok);
      CBJ_MOD::POINT_CB3 s{};
      s[CBJ_MOD::SIGMA_PROB] = s0;
      CBJ_MOD::CBJ_AJOUTER_PT_CB3(cb3, s, ok);
    }
    R::PREC_ACTIONCABLE_AFFECT_PTS1CABLE_A_SEBAR(NB, cb1, cb2, z.WB, z.KB, ier);
    ASSERT_EQ(ier, 0);
    double rapport = -1;
    const std::vector<double> coefs(NB, 1.0);
    R::PREC_ACTIONCABLE_CALCULPERTES_DEFORM(true, false, true, 1, 210, Ep, NB, coefs, cb1, cb2, cb3, rapport, z.WB,
                                            z.KB, ier);
    ASSERT_EQ(ier, 0);
    const double perte = Ep / E * (N / A);
    double ecart = 0.0;  // the largest departure from the uniform loss, at point `pire`
    std::int32_t pire = 0;
    for (std::int32_t i = 1; i <= NB; ++i) {
      CBJ_MOD::POINT_CB3 s{};
      bool t = false;
      CBJ_MOD::CBJ_LIRE_POINT_CB3(cb3, s, i, t);
      ASSERT_TRUE(t) << "point " << i;
      if (const double d = std::abs(s[CBJ_MOD::SIGMA_PROB] - (s0 - perte)); d > ecart) ecart = d, pire = i;
    }
    EXPECT_LE(ecart, 1e-6 * s0) << "point " << pire << " at x = " << pas * (pire - 1);
  }
}

// An unbonded cable: the tension of two neighbouring points is brought within
// the piece's transmission coefficient, the stress moved keeping the
// tributary lengths in balance (sum of length x change = 0).
TEST(PrecPertesDeformation, UnbondedCableRedistributesItsTension) {
  CBJ_MOD::CB1 cb1;
  CBJ_MOD::CB3 cb3;
  const double sigma[] = {1000.0, 600.0, 900.0};
  for (int i = 0; i < 3; ++i) {
    CBJ_MOD::POINT_CB1 p{};
    p.LONG_TRONC = i < 2 ? 2.0 : 0.0;
    p.COEF_FROT = 0.98;
    bool ok = false;
    CBJ_MOD::CBJ_AJOUTER_PT_CB1(cb1, p, ok);
    CBJ_MOD::POINT_CB3 s{};
    s[CBJ_MOD::SIGMA_PROB] = sigma[i];
    CBJ_MOD::CBJ_AJOUTER_PT_CB3(cb3, s, ok);
  }
  R::PREC_ACTIONCABLE_REPARTITIONTENSIONS_CABLENONINJECTE(3, cb1, cb3);
  std::array<double, 3> t{}, var{};
  for (std::int32_t i = 1; i <= 3; ++i) {
    CBJ_MOD::POINT_CB3 s{};
    bool ok = false;
    CBJ_MOD::CBJ_LIRE_POINT_CB3(cb3, s, i, ok);
    t[std::size_t(i - 1)] = s[CBJ_MOD::SIGMA_PROB];
    var[std::size_t(i - 1)] = s[CBJ_MOD::VAR_SIGMA];
    EXPECT_DOUBLE_EQ(s[CBJ_MOD::VAR_SIGMA], s[CBJ_MOD::PERTE_CUMUL]);
  }
  for (int j = 0; j < 2; ++j) {
    const double haut = std::max(t[std::size_t(j)], t[std::size_t(j + 1)]);
    const double bas = std::min(t[std::size_t(j)], t[std::size_t(j + 1)]);
    EXPECT_GE(bas, haut * 0.98 * 0.9999 - 1e-9);
  }
  EXPECT_LT(t[0], 1000.0);
  EXPECT_GT(t[1], 600.0);
}

}  // namespace

#include "../BD/BaseTest.hpp"
#include "Modele/MDL_MODELE_MOD.hpp"
#include "Prec/PRC_MOD.hpp"
#include "Prec/PREC_TABPREC_ECRIT_LECT_BD_MOD.hpp"

namespace {

namespace T = PREC_TABPREC_ECRIT_LECT_BD_MOD;

// The losses cycle on a stored cable: a column fixed at node 1, compressed by
// N at node 2, carries a two-point cable anchored on its nodes (section Ap,
// tension s0, tensioned in state 2). The elastic shortening loss is
// Ep / E x N / A at both points (the whole change of the single piece).
class CyclePertes : public qor_test_bd::BaseTest {
 protected:
  static constexpr double L = 6.0, E = 3.5e4, A = 0.4, Ep = 1.95e5, s0 = 1200.0, Ap = 1e-3;
  static constexpr std::int32_t CABLE = 4, CAS = 3;
  ZoneFacade z;
  CB0_MOD::CB0_TABLE cb0;
  std::int32_t type_avant = 0, nb_avant = 0;

  void SetUp() override {
    BaseTest::SetUp();
    T::PREC_TABLES_OUBLIER();
    type_avant = MDL_MODELE_MOD::MDL_TYPE_PB;
    nb_avant = CB0_MOD::NB_CABLES_CB0;
    MDL_MODELE_MOD::MDL_TYPE_PB = 210;
    CB0_MOD::NB_CABLES_CB0 = 0;
    PRC_MOD::PRC_DISPOSITIF d;
    PRC_MOD::PRC_FIXER_NUM_DISPO_PREC(d, 1);
    int ier = -1;
    PRC_MOD::PRC_ECRIRE_EN_BD(d, ier);
    ASSERT_EQ(ier, 0);
    ecrire_cable(CABLE, {1, 2}, s0);
    if (HasFatalFailure()) return;

    ASSERT_EQ(z.creer(210, 2, 1, 1), 0);
    z.noeud(1, {0.0, 0.0});
    z.noeud(2, {L, 0.0});
    z.barre(1, 1, 2, E, 0.4 * E, {A, 0.0, 0.02});
    z.appui_rigide(1, 1, {1, 1, 1});
    const std::vector<int> numeros = {101};
    Q::QRN_CONSTRUCTION_MATRICE_K_GLOBAL(1, numeros, z.WB, z.WB, z.KB, ier);
  }
  // A cable of the structure anchored on the given nodes of the column (x = 0
  // at node 1, x = L at node 2), every point at stress `sigma`.
  void ecrire_cable(std::int32_t numero, const std::vector<std::int32_t>& noeuds, double sigma) {
    CB0_MOD::CB0_CABLE e{};
    e.NUM_CABLE = numero;
    e.ETAT_TENSION = 2;
    e.NUM_DISPO_PREC = 1;
    e.OK_INJECTE = 1;
    bool ok = false;
    CB0_MOD::CB0_AJOUTER_CAB_CB0(cb0, e, ok);
    ASSERT_TRUE(ok);
    ++CB0_MOD::NB_CABLES_CB0;

    CBJ_MOD::CB1 cb1;
    CBJ_MOD::CB2 cb2;
    CBJ_MOD::CB3 cb3;
    for (std::size_t i = 0; i < noeuds.size(); ++i) {
      CBJ_MOD::POINT_CB1 p{};
      p.XYZ_POINT = {L * (noeuds[i] - 1), 0.0, 0.0};
      p.NUM_BAR_1 = -noeuds[i];
      p.LONG_TRONC = i + 1 < noeuds.size() ? L * std::abs(noeuds[i + 1] - noeuds[i]) : 0.0;
      p.NUM_BAR_MAT = 1;
      CBJ_MOD::CBJ_AJOUTER_PT_CB1(cb1, p, ok);
      CBJ_MOD::CBJ_AJOUTER_PT_CB2(cb2, CBJ_MOD::POINT_CB2{}, ok);
      CBJ_MOD::POINT_CB3 s{};
      s[CBJ_MOD::SIGMA_PROB] = sigma;
      CBJ_MOD::CBJ_AJOUTER_PT_CB3(cb3, s, ok);
    }
    std::int32_t dispo = 1, unites = 1, nb_pt = std::int32_t(noeuds.size());
    double section = Ap, ep = Ep, rho = 0, duree = -1, fprg = 1860;
    CBJ_MOD::EnteteCB1 entete{.entier_1 = &dispo, .entier_2 = &unites, .section = &section, .reel_2 = &ep,
                              .reel_3 = &rho, .reel_4 = &duree, .reel_5 = &fprg};
    int ier = -1;
    T::PREC_TABPREC_ECRIT_LECT_BD(1, T::TABLES_ECRIRE, CAS, numero, nb_pt, entete, cb0, cb1, cb2, cb3, ier);
    ASSERT_EQ(ier, 0);
  }
  void TearDown() override {
    T::PREC_TABLES_OUBLIER();
    MDL_MODELE_MOD::MDL_TYPE_PB = type_avant;
    CB0_MOD::NB_CABLES_CB0 = nb_avant;
    BaseTest::TearDown();
  }
  void comprimer(double N) {
    int ier = -1, cond = -1, eq = -1;
    Q::QRN_DEF_CHARGE(1, z.WB, z.WB, z.KB, ier);
    const std::vector<double> f = {-N, 0.0, 0.0};
    Q::QRN_CHARGE_NOEUD(2, f, z.WB, z.KB, ier);
    Q::QRN_RESOLUTION(0, cond, z.WB, z.WB, z.KB, ier, eq);
    ASSERT_EQ(ier, 0);
  }
  CBJ_MOD::POINT_CB3 stocke(std::int32_t i, std::int32_t cable = CABLE) {
    CBJ_MOD::CB1 cb1;
    CBJ_MOD::CB2 cb2;
    CBJ_MOD::CB3 cb3;
    std::int32_t nb = 0;
    int ier = -1;
    T::PREC_TABPREC_ECRIT_LECT_BD(1, T::TABLES_LIRE, CAS, cable, nb, {}, cb0, cb1, cb2, cb3, ier);
    EXPECT_EQ(CBJ_MOD::CBJ_NB_PT_CAB_CB3(cb3), nb) << "cable " << cable;
    EXPECT_EQ(ier, 0);
    CBJ_MOD::POINT_CB3 p{};
    bool t = false;
    CBJ_MOD::CBJ_LIRE_POINT_CB3(cb3, p, i, t);
    return p;
  }
  CB0_MOD::CB0_CABLE entree() {
    CB0_MOD::CB0_CABLE e{};
    int ier = -1;
    CB0_MOD::CB0_LIRE_CABLE_CB0(cb0, e, 1, ier);
    return e;
  }
};

TEST_F(CyclePertes, LossesStoredPendingThenApplied) {
  constexpr double N = 40.0;
  comprimer(N);
  double rapport = -1;
  int ier = -1;
  R::PREC_ACTIONCABLE_PERTESSDEFORMLASTCHARG_RELAX(nullptr, 1, true, false, CAS, 0, 0.0, rapport, cb0, z.WB, z.WB,
                                                   z.KB, ier);
  ASSERT_EQ(ier, 0);
  const double perte = Ep / E * N / A;
  EXPECT_NEAR(rapport, perte / s0, 1e-9);
  EXPECT_NEAR(entree().RAPPORT_PERTES, perte / s0, 1e-9);
  EXPECT_NEAR(stocke(1)[CBJ_MOD::SIGMA_PROB], s0 - perte, 1e-6);
  EXPECT_NEAR(stocke(2)[CBJ_MOD::VAR_SIGMA], -perte, 1e-6);

  // Taking the pending losses into account: the cable's force Ap x VAR_SIGMA
  // pulls the anchorages apart again (the column lengthens by Ap perte L / (E A)),
  // the pending variations and the ratio are cleared.
  Q::QRN_DEF_CHARGE(1, z.WB, z.WB, z.KB, ier);
  double reste = -1;
  R::PREC_ACTIONCABLE_PRISECPTEPERTES(1, CAS, 1e-4, reste, cb0, z.WB, z.WB, z.KB, ier);
  ASSERT_EQ(ier, 0);
  EXPECT_EQ(reste, 0.0);
  EXPECT_EQ(entree().RAPPORT_PERTES, 0.0);
  EXPECT_EQ(stocke(1)[CBJ_MOD::VAR_SIGMA], 0.0);
  int cond = -1, eq = -1;
  Q::QRN_RESOLUTION(0, cond, z.WB, z.WB, z.KB, ier, eq);
  std::vector<double> d(3);
  Q::QRN_LECT_DEPLA_NOEUD(2, d, z.WB, z.KB, ier);
  EXPECT_NEAR(d[0], Ap * perte * L / (E * A), 1e-6 * Ap * perte * L / (E * A));

  // Below twice the tolerance nothing is applied and the ratio shows.
  CB0_MOD::CB0_CABLE e = entree();
  e.RAPPORT_PERTES = 2e-4;
  CB0_MOD::CB0_COPIER_CABLE_DANS_CB0(cb0, e, 1);
  R::PREC_ACTIONCABLE_PRISECPTEPERTES(1, CAS, 1e-4, reste, cb0, z.WB, z.WB, z.KB, ier);
  EXPECT_EQ(reste, 2e-4);
  EXPECT_EQ(entree().RAPPORT_PERTES, 2e-4);
}

// Two cables of different lengths in the same passes: each keeps its own
// table, and a second pass adds the same loss again. The end points of a
// chord take its whole shortening, an interior point half of each chord:
// cable 5 runs node 1, node 2 and back to node 1, so its middle point sees
// half the loss of each of its two chords and its ends the whole loss.
TEST_F(CyclePertes, CablesOfDifferentLengthsKeepTheirOwnLosses) {
  constexpr double N = 10.0, s5 = 1000.0;
  ecrire_cable(5, {1, 2, 1}, s5);
  ASSERT_EQ(CB0_MOD::NB_CABLES_CB0, 2);
  comprimer(N);
  const double perte = Ep / E * N / A;
  for (int passe = 1; passe <= 2; ++passe) {
    double rapport = -1;
    int ier = -1;
    R::PREC_ACTIONCABLE_PERTESSDEFORMLASTCHARG_RELAX(nullptr, 1, true, false, CAS, 0, 0.0, rapport, cb0, z.WB,
                                                     z.WB, z.KB, ier);
    ASSERT_EQ(ier, 0);
    for (std::int32_t i : {1, 2}) EXPECT_NEAR(stocke(i)[CBJ_MOD::SIGMA_PROB], s0 - passe * perte, 1e-6) << passe;
    for (std::int32_t i : {1, 2, 3})
      EXPECT_NEAR(stocke(i, 5)[CBJ_MOD::SIGMA_PROB], s5 - passe * perte, 1e-6) << passe << " point " << i;
  }
}

// Losses larger than the tension: message 2017 and status 6 for the case,
// nothing written for the cable; the program goes on.
TEST_F(CyclePertes, LossesAboveTheTensionStopTheCase) {
  comprimer(400.0);  // Ep / E x N / A = 5571 > 1200
  double rapport = -1;
  int ier = -1;
  testing::internal::CaptureStdout();
  R::PREC_ACTIONCABLE_PERTESSDEFORMLASTCHARG_RELAX(nullptr, 1, true, false, CAS, 0, 0.0, rapport, cb0, z.WB, z.WB,
                                                   z.KB, ier);
  const std::string sortie = testing::internal::GetCapturedStdout();
  EXPECT_EQ(ier, R::PERTES_SUPERIEURES);
  EXPECT_GT(rapport, 1.0);
  EXPECT_NE(sortie.find("pertes superieures a la tension du cable"), std::string::npos) << sortie;
  EXPECT_EQ(stocke(1)[CBJ_MOD::SIGMA_PROB], s0);
}

// A tensioned cable whose tables are nowhere: the read fails, message 2017
// (2), and the case stops with its status instead of going on as if the
// cables left had no losses.
TEST_F(CyclePertes, TablesThatCannotBeReadStopTheCase) {
  comprimer(40.0);
  CB0_MOD::CB0_CABLE e = entree();
  e.NUM_CABLE = 5;
  bool ok = false;
  CB0_MOD::CB0_AJOUTER_CAB_CB0(cb0, e, ok);
  ASSERT_TRUE(ok);
  CB0_MOD::NB_CABLES_CB0 = 2;
  double rapport = -1;
  int ier = 0;
  testing::internal::CaptureStdout();
  R::PREC_ACTIONCABLE_PERTESSDEFORMLASTCHARG_RELAX(nullptr, 1, true, false, CAS, 0, 0.0, rapport, cb0, z.WB, z.WB,
                                                   z.KB, ier);
  const std::string sortie = testing::internal::GetCapturedStdout();
  EXPECT_EQ(ier, R::PERTES_TABLES);
  EXPECT_NE(sortie.find("ecriture/lecture dans la base de donnees"), std::string::npos) << sortie;
}

// A cable tensioned in this step (state 1) becomes state 2 with no pending
// ratio unless it is the kept cable; relaxation without the previous time is status 10.
TEST_F(CyclePertes, StatesAndRelaxationWithoutPreviousTime) {
  comprimer(0.0);
  CB0_MOD::CB0_CABLE e = entree();
  e.ETAT_TENSION = 1;
  CB0_MOD::CB0_COPIER_CABLE_DANS_CB0(cb0, e, 1);
  double rapport = -1;
  int ier = -1;
  R::PREC_ACTIONCABLE_PERTESSDEFORMLASTCHARG_RELAX(nullptr, 1, true, false, CAS, CABLE, 0.0, rapport, cb0, z.WB,
                                                   z.WB, z.KB, ier);
  EXPECT_EQ(entree().ETAT_TENSION, 1);
  R::PREC_ACTIONCABLE_PERTESSDEFORMLASTCHARG_RELAX(nullptr, 1, true, false, CAS, 0, 0.0, rapport, cb0, z.WB, z.WB,
                                                   z.KB, ier);
  EXPECT_EQ(entree().ETAT_TENSION, 2);
  EXPECT_EQ(entree().RAPPORT_PERTES, 0.0);
  R::PREC_ACTIONCABLE_PERTESSDEFORMLASTCHARG_RELAX(nullptr, 1, false, true, CAS, 0, 1.0, rapport, cb0, z.WB, z.WB,
                                                   z.KB, ier);
  EXPECT_EQ(ier, 10);
}

}  // namespace

namespace {

// The loss due to the heat treatment of the concrete at the release of a
// tendon: delta = Ep alpha_c (Theta_max - Theta_0) max(0, 1 - lambda) c.
// Bars 1 and 2 of cured concrete (material 7: alpha_c = 1e-5, 50 degrees,
// lambda = 0.5; the second with lambda = 1.5, which loses nothing), bar 3 of
// a concrete without treatment (material 8), bar 4 of a material that is not
// in the table (material 9, warned once). With Ep = 195000:
// delta = 195000 x 1e-5 x 50 x 0.5 = 48.75 MPa at c = 1, 24.375 at c = 0.5.
class PerteThermique : public ::testing::Test {
 protected:
  VEG_BAR_MAT_MOD::VEG_LST_BAR_MAT_STR liste_avant = VEG_LST_BAR_MAT_MOD::VEG_LST_BAR_MAT;
  std::int32_t nb_avant = MT0_MOD::MT0_NB_MAT;
  std::vector<std::int32_t> num_avant = MT0_MOD::MT0_LST_NUM_MAT;
  MAT_MATERIAU_MOD::MAT_TAB_MATERIAU_STR table;
  CBJ_MOD::CB1 cb1;
  CBJ_MOD::CB3 cb3;

  void SetUp() override {
    auto& l = VEG_LST_BAR_MAT_MOD::VEG_LST_BAR_MAT;
    VEG_BAR_MAT_MOD::VEG_LST_BAR_MAT_ALLOUER(l, 4);
    const std::int32_t mats[] = {7, 10, 8, 9};
    for (std::int32_t b = 1; b <= 4; ++b)
      VEG_BAR_MAT_MOD::VEG_LST_BAR_MAT_FIXER_PARAM(
          l, b, {.DEFINI = true, .NUM_MAT = mats[b - 1], .DILATATION = 1e-5, .AGE_ACTIVATION = 28});
    MT0_MOD::MT0_NB_MAT = 3;
    MT0_MOD::MT0_LST_NUM_MAT = {7, 8, 10};
    int ier = 0;
    MAT_MATERIAU_MOD::MAT_TAB_MATERIAU_ALLOUER(table, 3, ier);
    for (std::size_t i : {0u, 2u}) {
      auto& m = table.TAB_MAT[i];
      m.TRAITEMENT_THERMIQUE = true;
      m.DELTA_THETA = 50;
      m.LAMBDA_THERMIQUE = i == 0 ? 0.5 : 1.5;
    }
    for (std::int32_t barre : {1, 1, 2, 3, 4, 4}) {
      CBJ_MOD::POINT_CB1 p{};
      p.NUM_BAR_MAT = barre;
      bool ok = false;
      CBJ_MOD::CBJ_AJOUTER_PT_CB1(cb1, p, ok);
      CBJ_MOD::POINT_CB3 s{};
      s[CBJ_MOD::SIGMA_PROB] = 1000;
      s[CBJ_MOD::PERTE_CUMUL] = -20;  // an earlier loss
      s[CBJ_MOD::VAR_SIGMA] = 5;
      CBJ_MOD::CBJ_AJOUTER_PT_CB3(cb3, s, ok);
    }
  }
  void TearDown() override {
    VEG_LST_BAR_MAT_MOD::VEG_LST_BAR_MAT = liste_avant;
    MT0_MOD::MT0_NB_MAT = nb_avant;
    MT0_MOD::MT0_LST_NUM_MAT = num_avant;
  }
  CBJ_MOD::POINT_CB3 point(std::int32_t i) {
    CBJ_MOD::POINT_CB3 s{};
    bool trouve = false;
    CBJ_MOD::CBJ_LIRE_POINT_CB3(cb3, s, i, trouve);
    return s;
  }
};

TEST_F(PerteThermique, LossWeightedByTheTransmissionCoefficient) {
  const std::vector<double> coefs = {1.0, 0.5, 1.0, 1.0, 1.0, 1.0};
  double rapport = -1;
  int ier = -1;
  testing::internal::CaptureStdout();
  R::PREC_ACTIONCABLE_CALCULPERTETHERMIQUE(table, 195000, 6, coefs, cb1, cb3, rapport, ier);
  const std::string sortie = testing::internal::GetCapturedStdout();
  EXPECT_EQ(ier, 0);
  const struct {
    std::int32_t i;
    double delta, var;
  } cas[] = {{1, 48.75, 0}, {2, 24.375, 0}, {3, 0, 5}, {4, 0, 5}, {5, 0, 5}, {6, 0, 5}};
  for (const auto& k : cas) {
    SCOPED_TRACE(k.i);
    EXPECT_NEAR(point(k.i)[CBJ_MOD::SIGMA_PROB], 1000 - k.delta, 1e-9);
    EXPECT_NEAR(point(k.i)[CBJ_MOD::PERTE_CUMUL], -20 - k.delta, 1e-9);
    EXPECT_EQ(point(k.i)[CBJ_MOD::VAR_SIGMA], k.var);
  }
  // The earlier loss and the heat-treatment loss add up: (20 + 48.75) / 1000.
  EXPECT_NEAR(rapport, (20 + 48.75) / 1000, 1e-12);
  // Bar 4's material is not in the table: one warning for its two points.
  const std::string texte = "materiau sans perte thermique pour la barre";
  const auto premier = sortie.find(texte);
  EXPECT_NE(premier, std::string::npos) << sortie;
  EXPECT_EQ(sortie.find(texte, premier + 1), std::string::npos) << sortie;
}

TEST_F(PerteThermique, PointWithoutBarAndMissingTension) {
  (*cb1.TAB_POINT)[2].NUM_BAR_MAT = 0;
  const std::vector<double> coefs(6, 1.0);
  double rapport = -1;
  int ier = -1;
  testing::internal::CaptureStdout();
  R::PREC_ACTIONCABLE_CALCULPERTETHERMIQUE(table, 195000, 6, coefs, cb1, cb3, rapport, ier);
  const std::string sortie = testing::internal::GetCapturedStdout();
  EXPECT_EQ(ier, 1);
  EXPECT_NE(sortie.find("cable non encore affect"), std::string::npos) << sortie;
  (*cb1.TAB_POINT)[2].NUM_BAR_MAT = 2;
  cb3.NB_PT_CAB = 1;
  R::PREC_ACTIONCABLE_CALCULPERTETHERMIQUE(table, 195000, 6, coefs, cb1, cb3, rapport, ier);
  EXPECT_EQ(ier, 4);
}

}  // namespace
