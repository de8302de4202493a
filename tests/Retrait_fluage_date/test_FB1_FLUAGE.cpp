// Creep laws against the codes' creep functions evaluated by hand: BPEL 91,
// CEB-FIP 90 (phi = phi_RH beta(fcm) beta(t0) beta_c), EN 1992-1-1 annex B,
// fib MC2010 basic creep; under constant stress eps = sigma/E (1 + phi);
// recovery when the stress falls.
#include <gtest/gtest.h>

#include <cmath>
#include <tuple>
#include <vector>

#include "Edition/QORERR_MOD.hpp"
#include "Retrait_fluage_date/FB01_FONC_RET_FLUAG_ACI_B3_MOD.hpp"
#include "Retrait_fluage_date/FB1_CALCUL_DEFORMFLUAGE_MOD.hpp"

namespace {

using namespace FB1_CALCUL_DEFORMFLUAGE_MOD;
using MAT_MATERIAU_MOD::MAT_MATERIAU_STR;

class Fluage : public ::testing::Test {
 protected:
  void SetUp() override {
    QORERR_MOD::QORERR_FIXER_MODE(QORERR_MOD::MODE_SILENCIEUX);
    r.SIGNE_FLUAGE = 1;
  }
  void TearDown() override { QORERR_MOD::QORERR_FIXER_MODE(QORERR_MOD::MODE_NORMAL); }
  // One step of the fibre: DFI accumulates the increments.
  double pas(std::int32_t loi, double t, double dt, double sigma) {
    double res = 0;
    FB1_CALCUL_DEFORMFLUAGE(r, loi, temps_eq, dt, t, sigma, DFI, PF, E, fck, 0, fck, ciment, RH, rm, h0, 0, res, ier);
    DFI += res;
    return res;
  }
  MAT_MATERIAU_STR r;
  EtatFibre PF{};
  double DFI = 0, E = 30000, fck = 30, RH = 70, rm = 10, h0 = 200;
  std::int32_t ciment = 0, temps_eq = 0;
  int ier = -1;
};

TEST_F(Fluage, Bpel91FirstLoading) {
  // sigma/E = 1e-4, t = 28, dt = 100: K_fl = 0.4 + (50/30 + 60/90)/(1 + 0.01 t)
  // (0.01 a single-precision constant), f(100) = sqrt(100)/(sqrt(100) + 5 sqrt(10)).
  const double phi = 0.4 + (50.0 / 30 + 60.0 / 90) / (1 + double(0.01f) * 28);
  const double attendu = 1e-4 * phi * 10 / (10 + 5 * std::sqrt(10.0));
  EXPECT_NEAR(pas(1, 28, 100, 3.0), attendu, 1e-12 * attendu);
  EXPECT_EQ(ier, 0);
  EXPECT_EQ(PF[0], 3.0);
  EXPECT_NEAR(PF[3], DFI, 1e-20);
}

// CEB-FIP 90 2.1.6.4.3: phi(t, t0) = phi_RH 5.3/sqrt(fcm/10) 1/(0.1 + t0^0.2)
// ((t - t0)/(beta_H + t - t0))^0.3.
double PHI_CEB(double RH, double h0, double fcm, double t0, double t) {
  const double phiRH = 1 + (1 - RH / 100) / (0.46 * std::cbrt(h0 / 100));
  const double bH = std::min(1500.0, 150 * (1 + std::pow(0.012 * RH, 18)) * h0 / 100 + 250);
  return phiRH * 5.3 / std::sqrt(fcm / 10) / (0.1 + std::pow(t0, 0.2)) * std::pow((t - t0) / (bH + t - t0), 0.3);
}

TEST_F(Fluage, Ceb90UnderConstantStressFollowsPhiOverManySteps) {
  const double sigma = 10;
  for (int k = 0; k < 10; ++k) pas(9, 28 + 100 * k, 100, sigma);
  const double phi = PHI_CEB(70, 200, 38, 28, 1028);
  EXPECT_NEAR(sigma / E + DFI, sigma / E * (1 + phi), 2e-5 * sigma / E * phi);
}

// EN 1992-1-1 annex B: phi(t, t0) = phi_RH beta(fcm) beta(t0) beta_c(t, t0),
// fcm > 35: phi_RH = (1 + (1 - RH/100)/(0.1 h0^(1/3)) a1) a2, beta_H =
// 1.5 (1 + (0.012 RH)^18) h0 + 250 a3 <= 1500 a3; strain phi sigma/(1.05 Ecm).
double PHI_EC2(double RH, double h0, double fcm, double t0, double t) {
  const double a1 = std::pow(35 / fcm, 0.7), a2 = std::pow(35 / fcm, 0.2), a3 = std::pow(35 / fcm, 0.5);
  const double phiRH = (1 + (1 - RH / 100) / (0.1 * std::cbrt(h0)) * a1) * a2;
  const double bH = std::min(1500 * a3, 1.5 * (1 + std::pow(0.012 * RH, 18)) * h0 + 250 * a3);
  return phiRH * 16.8 / std::sqrt(fcm) / (0.1 + std::pow(t0, 0.2)) * std::pow((t - t0) / (bH + t - t0), 0.3);
}

TEST_F(Fluage, Ec2AnnexBAtTwoAges) {
  RH = 50;
  const double sigma = 12;
  pas(22, 28, 100, sigma);
  EXPECT_NEAR(DFI, PHI_EC2(50, 200, 38, 28, 128) * sigma / (1.05 * E), 2e-5 * DFI);
  pas(22, 128, 900, sigma);
  EXPECT_NEAR(DFI, PHI_EC2(50, 200, 38, 28, 1028) * sigma / (1.05 * E), 2e-5 * DFI);
}

TEST_F(Fluage, RecoveryWhenTheStressFalls) {
  // Loaded at 28 for 100 days, unloaded for 50: the unloading at 128 days
  // removes the creep that a load applied then would give, so the final
  // creep becomes e = (phi0(28) - phi0(128)) sigma/E (phi0 the notional
  // coefficient at the loading age) and the curve runs from the creep at
  // unloading c1 towards it: c1 - (c1 - e) F(50), F(d) = (d/(beta_H + d))^0.3.
  const double sigma = 10;
  pas(9, 28, 100, sigma);
  const double c1 = DFI;
  const double rec = pas(9, 128, 50, 0);
  EXPECT_LT(rec, 0.0);
  auto phi0 = [](double t0) { return PHI_CEB(70, 200, 38, t0, 1e300); };
  const double e = (phi0(28) - phi0(128)) * sigma / E;
  const double bH = std::min(1500.0, 1.5 * 200 * (1 + std::pow(double(0.012f) * 70, 18)) + 250);
  EXPECT_NEAR(DFI, c1 - (c1 - e) * std::pow(50 / (bH + 50), 0.3), 1e-5 * c1);
  EXPECT_GT(DFI, e);
}

// A stress that changes sign (or a tension that falls, creep in tension
// allowed): loaded at 28 days for 100 days under s1, then under s2 from 128
// days. The final creep becomes e = (phi0(28) s1 + phi0(128) (s2 - s1)) /
// (k E) (k = 1.05 for the EN law) and the creep recovers from the creep
// reached c1 along the curve, through zero: c1 - (c1 - e) F(d). It moves
// little in a short step (restarting the curve from zero would drop c1 at
// once; a fibre in tension whose stress falls would jump to e), and the same
// 100 days in ten steps give the same creep.
TEST_F(Fluage, StressChangingSignRecoversThroughZero) {
  struct Cas {
    std::int32_t loi;
    double s1, s2;
  };
  for (const Cas c : {Cas{9, 10, -20}, Cas{22, 10, -20}, Cas{22, -10, 20}, Cas{9, -10, -1}, Cas{22, -10, -1}}) {
    const bool en = c.loi == 22;
    auto phi = [en](double t0, double t) { return en ? PHI_EC2(70, 200, 38, t0, t) : PHI_CEB(70, 200, 38, t0, t); };
    const double kE = en ? 1.05 : 1.0;
    const double e = (phi(28, 1e300) * c.s1 + phi(128, 1e300) * (c.s2 - c.s1)) / (kE * E);
    const double F100 = phi(128, 228) / phi(128, 1e300);
    for (int n : {1, 10}) {
      PF = {}, DFI = 0;
      pas(c.loi, 28, 100, c.s1);
      const double c1 = DFI;
      EtatFibre PF1 = PF;
      EXPECT_LT(std::fabs(pas(c.loi, 128, 2e-4, c.s2)), 0.1 * std::fabs(c1)) << c.loi << " " << c.s1 << " " << c.s2;
      PF = PF1, DFI = c1;
      for (int k = 0; k < n; ++k) pas(c.loi, 128 + 100.0 * k / n, 100.0 / n, c.s2);
      EXPECT_EQ(ier, 0);
      EXPECT_NEAR(DFI, c1 - (c1 - e) * F100, 1e-4 * std::fabs(c1 - e))
          << c.loi << " " << c.s1 << " " << c.s2 << " in " << n << " steps";
    }
  }
}

TEST_F(Fluage, Fib2010BasicCreepOfAFirstLoading) {
  // RH 100: no drying creep; t = 40 >= 28, class 0: t0,adj = t; phi_bc =
  // 1.8/fcm^0.7 ln((30/t0 + 0.035)^2 (t - t0) + 1) (fib MC2010 5.1-64, 5.1-66).
  RH = 100;
  const double sigma = 10, t = 40, dt = 60;
  const double phi = 1.8 / std::pow(38.0, 0.7) * std::log(std::pow(30 / t + 0.035, 2) * dt + 1);
  EXPECT_NEAR(pas(34, t, dt, sigma), phi * sigma / E, 1e-9 * phi * sigma / E);
  EXPECT_EQ(PF[6], t);
  // With no drying coefficient the humidity does nothing.
  PF = {}, DFI = 0, RH = 50;
  r.COEF_FLUAGE_DESSICATION = 0;
  EXPECT_NEAR(pas(34, t, dt, sigma), phi * sigma / E, 1e-9 * phi * sigma / E);
}

TEST_F(Fluage, AfremBasicAndDryingCreepOfAFirstLoading) {
  // AFREM 1995 without silica fume, loaded at 28 days (fc(t0) = fc28):
  // basic 1.4 sigma/E sqrt(d)/(sqrt(d) + 0.4 exp(3.1)); drying 3.2 1000
  // eps_d sigma/E (r(t + d) - r(t)), r(x) = x/(x + 8.4 rm^2), eps_d =
  // eps_sh - 2.8e-6 (fc28 - 20).
  fck = 60, rm = 10;
  const double sigma = 3.0, t = 28, dt = 100, esh = 400e-6;
  double res = 0;
  FB1_CALCUL_DEFORMFLUAGE(r, 13, 0, dt, t, sigma, 0, PF, E, fck, esh, fck, 0, 70, rm, h0, 0, res, ier);
  ASSERT_EQ(ier, 0);
  const double base = 1.4 * sigma / E * 10 / (10 + 0.4 * std::exp(3.1));
  const double ed = esh - 2.8e-6 * 40, D = 840;
  const double seche = 3.2 * 1000 * ed * sigma / E * ((t + dt) / (t + dt + D) - t / (t + D));
  EXPECT_NEAR(res, base + seche, 1e-6 * (base + seche));
  EXPECT_NEAR(PF[2], base, 1e-6 * base);
}

TEST_F(Fluage, Bpel91LightConcreteAndEquivalentTimeFirstLoadings) {
  // Light concrete loaded at t = 28: K_fl = 0.2 + ((120 - RH)/50 + 2 (100 -
  // RH)/(5 (20 + rm)))/(1 + 0.01 t), curve sqrt(d)/(sqrt(d) + 9 sqrt(rm)
  // sqrt(t)/(1 + 2 sqrt(t))). The loading age is found by bisection to
  // 0.006 day: 1e-4 relative.
  const double sigma = 3.0, t = 28, dt = 100;
  const double phi = 0.2 + (50.0 / 50 + 60.0 / 150) / (1 + 0.28);
  const double cl = 9 * std::sqrt(10.0) * std::sqrt(t) / (1 + 2 * std::sqrt(t));
  const double leger = phi * sigma / E * 10 / (10 + cl);
  EXPECT_NEAR(pas(5, t, dt, sigma), leger, 1e-4 * leger);
  // Equivalent time (code -1, c = 3 sqrt(rm)): eps (ke + kc/(1 + 0.01 t))
  // f(dt) with ke = 0.4, kc = 50/30 + 60/90.
  PF = {}, DFI = 0;
  const double kc = 50.0 / 30 + 60.0 / 90;
  const double c = 3 * std::sqrt(10.0);
  const double teq = sigma / E * (0.4 + kc / (1 + double(0.01f) * t)) * 10 / (10 + c);
  EXPECT_NEAR(pas(-1, t, dt, sigma), teq, 1e-4 * teq);
  EXPECT_EQ(PF, EtatFibre{});  // no fibre state for this method
}

TEST_F(Fluage, AciB3BasicCreepOfAFirstLoading) {
  // Saturated (RH 100: no drying creep), loaded at t = 28 after a 7-day cure:
  // the creep over dt is sigma [C0(t + dt, t) - C0(t + 0.01, t)] with
  // C0(t, t') = q2 Q(t, t') + q3 ln(1 + (t - t')^0.1) + q4 ln(t/t'),
  // q2 = 185.4e-6 sqrt(c) fc^-0.9, q3 = 0.29 (w/c)^4 q2, q4 = 20.3e-6 (a/c)^-0.7
  // (Bazant and Baweja 1995, 1/MPa). The loading age is searched to 1e-10:
  // 1e-6 relative.
  r.B3_TEMPS_CURE = 7, r.B3_CIMENT = 350, r.B3_EAU = 175, r.B3_AGREGATS = 1800, r.B3_COEF_FORME = 1;
  r.MODULE_YOUNG = E;
  RH = 100, h0 = 150, ciment = 1;
  const double sigma = 10, t = 28, dt = 72, fc = 38.3;
  const double q2 = 185.4e-6 * std::sqrt(350.0) * std::pow(fc, double(-0.9f));
  const double q3 = 0.29 * std::pow(0.5, 4) * q2;
  const double q4 = 20.3e-6 * std::pow(1800.0 / 350, double(-0.7f));
  namespace B3 = FB01_FONC_RET_FLUAG_ACI_B3_MOD;
  auto C0 = [&](double x) { return B3::FB01_QF2(q2, x, t) + q3 * std::log(1 + std::pow(x - t, 0.1)) + q4 * std::log(x / t); };
  const double attendu = sigma * (C0(t + dt) - C0(t + 0.01));
  EXPECT_NEAR(pas(38, t, dt, sigma), attendu, 1e-6 * attendu);
  EXPECT_EQ(ier, 0);
  EXPECT_EQ(PF[6], t);
  // Loaded before the end of the cure: status 7.
  PF = {}, DFI = 0;
  pas(38, 5, 10, sigma);
  EXPECT_EQ(ier, FLU_CURE);
}

TEST_F(Fluage, EdgesOfTheStep) {
  // dt below 0.0001: nothing, state unchanged.
  EXPECT_EQ(pas(9, 28, 0.00005, 10), 0.0);
  EXPECT_EQ(PF, EtatFibre{});
  // Compression only: a tension on a fibre never loaded creeps nothing.
  r.SIGNE_FLUAGE = 2;
  EXPECT_EQ(pas(1, 28, 100, -5), 0.0);
  // E < 0: status 6.
  E = -1;
  pas(9, 28, 10, 1);
  EXPECT_EQ(ier, FLU_MODULE);
  E = 30000;
  // The equivalent-time option with another law than BPEL 91: no program.
  temps_eq = 1;
  ::testing::internal::CaptureStdout();
  pas(9, 28, 10, 1);
  EXPECT_NE(::testing::internal::GetCapturedStdout().find(" loi de fluage non programmee"), std::string::npos);
  EXPECT_EQ(ier, FLU_NON_PROGRAMMEE);
  // A bad size stops the case, not the program.
  temps_eq = 0, h0 = 0;
  pas(22, 28, 10, 1);
  EXPECT_EQ(ier, FLU_EXPOSITION);
}

// ---- each law over the humidity, the notional size and the loading age -------------------
//
// The first loading of a fibre (zero state) at the age t0 under sigma for
// dt days against each law's closed form, written here from the codes over
// a grid of RH, h0 (or rm) and t0 that takes in members whose beta_H is
// capped (thick members, humid air) and members whose is not.

// CEB-FIP MC90 2.1.6.4.3 (2.1-64 to 2.1-71): phi0 = phiRH 5.3/sqrt(fcm/10)
// / (0.1 + t0^0.2), phiRH = 1 + (1 - RH/100)/(0.46 (h/100)^(1/3)),
// beta_c = (d/(beta_H + d))^0.3, beta_H = 150 (1 + (1.2 RH/100)^18) h/100
// + 250 <= 1500.
double BETA_H_CEB(double RH, double h0) { return 150 * (1 + std::pow(1.2 * RH / 100, 18)) * h0 / 100 + 250; }
double CEB90_PREMIER(double fcm, double RH, double h0, double t0, double dt) {
  const double phiRH = 1 + (1 - RH / 100) / (0.46 * std::cbrt(h0 / 100));
  const double bH = std::min(1500.0, BETA_H_CEB(RH, h0));
  return phiRH * 5.3 / std::sqrt(fcm / 10) / (0.1 + std::pow(t0, 0.2)) * std::pow(dt / (bH + dt), 0.3);
}

// EN 1992-1-1 annex B (B.1 to B.9), strain phi sigma / (1.05 Ecm):
// phiRH = 1 + (1 - RH/100)/(0.1 h0^(1/3)) (fcm <= 35) or (1 + (1 - RH/100)
// /(0.1 h0^(1/3)) a1) a2; beta(fcm) = 16.8/sqrt(fcm); beta(t0) = 1/(0.1 +
// t0^0.2), t0 adjusted by (B.9) t0 (9/(2 + t0^1.2) + 1)^alpha >= 0.5
// (alpha -1 S, 0 N, 1 R); beta_H = 1.5 (1 + (0.012 RH)^18) h0 + 250 <= 1500
// (fcm <= 35), + 250 a3 <= 1500 a3 otherwise; a1, a2, a3 = (35/fcm)^0.7,
// 0.2, 0.5.
double BETA_H_EC2(double fcm, double RH, double h0) {
  const double a3 = fcm <= 35 ? 1.0 : std::sqrt(35 / fcm);
  return 1.5 * (1 + std::pow(0.012 * RH, 18)) * h0 + 250 * a3;
}
double EC2_PREMIER(double fcm, double RH, double h0, double t0, double alpha, double dt) {
  const double a1 = std::pow(35 / fcm, 0.7), a2 = std::pow(35 / fcm, 0.2), a3 = std::sqrt(35 / fcm);
  const double x = (1 - RH / 100) / (0.1 * std::cbrt(h0));
  const double phiRH = fcm <= 35 ? 1 + x : (1 + x * a1) * a2;
  const double t0a = std::max(0.5, t0 * std::pow(9 / (2 + std::pow(t0, 1.2)) + 1, alpha));
  const double bH = std::min(fcm <= 35 ? 1500.0 : 1500 * a3, BETA_H_EC2(fcm, RH, h0));
  return phiRH * 16.8 / std::sqrt(fcm) / (0.1 + std::pow(t0a, 0.2)) * std::pow(dt / (bH + dt), 0.3) / 1.05;
}

// fib MC2010 5.1.9.4.3 (5.1-63 to 5.1-71), class N (no shift of t0): basic
// phi_bc = 1.8/fcm^0.7 ln((30/t0 + 0.035)^2 d + 1); drying phi_dc = 412/
// fcm^1.4 (1 - RH/100)/(0.1 h/100)^(1/3) / (0.1 + t0^0.2) (d/(beta_h +
// d))^gamma, gamma = 1/(2.3 + 3.5/sqrt(t0)), beta_h = 1.5 h + 250 a <= 1500 a,
// a = (35/fcm)^0.5.
double BETA_H_FIB(double fcm, double h0) { return 1.5 * h0 + 250 * std::sqrt(35 / fcm); }
double FIB_PREMIER(double fcm, double RH, double h0, double t0, double dt) {
  const double base = 1.8 / std::pow(fcm, 0.7) * std::log(std::pow(30 / t0 + 0.035, 2) * dt + 1);
  const double gamma = 1 / (2.3 + 3.5 / std::sqrt(t0));
  const double bh = std::min(1500 * std::sqrt(35 / fcm), BETA_H_FIB(fcm, h0));
  const double sechage = 412 / std::pow(fcm, 1.4) * (1 - RH / 100) / std::cbrt(0.1 * h0 / 100) /
                         (0.1 + std::pow(t0, 0.2)) * std::pow(dt / (bh + dt), gamma);
  return base + sechage;
}

// BPEL 91 annex 1 art. 3: K_fl = ke + kc k(t0), ke = 0.4, kc = (120 - RH)/30
// + 2 (100 - RH)/(3 (20 + rm)), k(t) = 100/(100 + t); f(d) = sqrt(d)/(sqrt(d)
// + 5 sqrt(rm)), rm in cm.
double BPEL_PREMIER(double RH, double rm, double t0, double dt) {
  const double kfl = 0.4 + ((120 - RH) / 30 + 2 * (100 - RH) / (3 * (20 + rm))) * 100 / (100 + t0);
  return kfl * std::sqrt(dt) / (std::sqrt(dt) + 5 * std::sqrt(rm));
}

TEST_F(Fluage, EachLawOverHumiditySizeAndLoadingAge) {
  struct Cas {
    std::int32_t loi;
    double fck;
    std::int32_t ciment;
    double RH, h0, t0;
    double attendu;  // creep per unit of sigma/E
    bool plafond;    // beta_H capped
    double tol;
  };
  std::vector<Cas> cas;
  const double dt = 300;
  for (double RH : {40.0, 70.0, 95.0, 99.0})
    for (double h0 : {100.0, 300.0, 800.0, 2000.0})
      for (double t0 : {3.0, 28.0, 365.0}) {
        cas.push_back({9, 30, 0, RH, h0, t0, CEB90_PREMIER(38, RH, h0, t0, dt), BETA_H_CEB(RH, h0) > 1500, 1e-5});
        // fcm 33 <= 35 and 38 > 35; cement S, N and R (ciment 1, 0, 2)
        for (const auto [fck, ciment, alpha] : {std::tuple{25.0, 1, -1.0}, {30.0, 0, 0.0}, {30.0, 2, 1.0}}) {
          const double fcm = fck + 8, plafond = fcm <= 35 ? 1500 : 1500 * std::sqrt(35 / fcm);
          cas.push_back({22, fck, ciment, RH, h0, t0, EC2_PREMIER(fcm, RH, h0, t0, alpha, dt),
                         BETA_H_EC2(fcm, RH, h0) > plafond, 1e-5});
        }
        // the loading age of the basic creep is searched below 28 days to 0.006 day
        cas.push_back({34, 30, 0, RH, h0, t0, FIB_PREMIER(38, RH, h0, t0, dt),
                       BETA_H_FIB(38, h0) > 1500 * std::sqrt(35 / 38.0), t0 < 28 ? 1e-4 : 1e-7});
      }
  for (double RH : {40.0, 70.0, 95.0})
    for (double rm : {5.0, 20.0, 60.0})
      for (double t0 : {3.0, 28.0, 365.0}) cas.push_back({1, 30, 0, RH, rm, t0, BPEL_PREMIER(RH, rm, t0, dt), false, 1e-6});
  int plafonnes[40] = {}, libres[40] = {};
  for (const Cas& c : cas) {
    SCOPED_TRACE(::testing::Message() << "loi " << c.loi << " fck " << c.fck << " ciment " << c.ciment << " RH "
                                      << c.RH << " h0 " << c.h0 << " t0 " << c.t0);
    PF = {}, DFI = 0, fck = c.fck, ciment = c.ciment, RH = c.RH;
    const bool bpel = c.loi == 1;
    h0 = bpel ? 200 : c.h0, rm = bpel ? c.h0 : 10;
    const double sigma = 6;
    EXPECT_NEAR(pas(c.loi, c.t0, dt, sigma) / (sigma / E), c.attendu, c.tol * c.attendu);
    EXPECT_EQ(ier, 0);
    (c.plafond ? plafonnes : libres)[c.loi]++;
  }
  // the grid takes in capped and free members of each law with beta_H
  for (int loi : {9, 22, 34}) {
    EXPECT_GT(plafonnes[loi], 4) << loi;
    EXPECT_GT(libres[loi], 4) << loi;
  }
}

// ACI B3 drying creep (Bazant and Baweja 1995, B3 eq. 19 to 23): the first
// loading at t' after the cure t0 under sigma (MPa) creeps sigma Cd(t' + dt,
// t', t0) by drying, Cd = q5 [exp(-8 H(t)) - exp(-8 H(t'))]^(1/2), H(t) = 1 -
// (1 - h) S(t), S(t) = tanh(sqrt((t - t0)/tau_sh)), tau_sh = 0.085 t0^-0.08
// fc^-0.25 (ks D)^2, q5 = 0.757/fc |eps_sh_inf 1e6|^-0.6, eps_sh_inf =
// alpha1 alpha2 (0.019 w^2.1 fc^-0.28 + 270) 1e-6 E(607)/E(t0 + tau_sh), E(t)
// proportional to sqrt(t/(4 + 0.85 t)); fc = fck + 8.3. The basic creep
// taken away (MULT4 0), over RH, D = h0 and the loading age.
TEST_F(Fluage, AciB3DryingCreepOverHumiditySizeAndLoadingAge) {
  r.B3_TEMPS_CURE = 7, r.B3_CIMENT = 350, r.B3_EAU = 175, r.B3_AGREGATS = 1800, r.B3_COEF_FORME = 1.2;
  r.B3_PARAM_CURE = 1, r.MODULE_YOUNG = E, r.COEF_FLUAGE_PROPRE = 0;
  ciment = 1, fck = 30;
  const double fc = 38.3, t0 = 7, dt = 200, sigma = 5;
  for (double RH_ : {40.0, 70.0, 95.0})
    for (double D : {50.0, 150.0, 400.0})
      for (double tp : {14.0, 28.0, 365.0}) {
        SCOPED_TRACE(::testing::Message() << "RH " << RH_ << " D " << D << " t' " << tp);
        const double tau = 0.085 * std::pow(t0, -0.08) * std::pow(fc, -0.25) * std::pow(1.2 * D, 2);
        const auto Eb3 = [](double t) { return std::sqrt(t / (4 + 0.85 * t)); };
        const double esh = 1.0 * (0.019 * std::pow(175.0, 2.1) * std::pow(fc, -0.28) + 270) * 1e-6 * Eb3(607) /
                           Eb3(t0 + tau);
        const double q5 = 0.757 / fc * std::pow(esh * 1e6, -0.6);
        const auto H = [&](double t) { return 1 - (1 - RH_ / 100) * std::tanh(std::sqrt((t - t0) / tau)); };
        const double attendu = sigma * q5 * std::sqrt(std::exp(-8 * H(tp + dt)) - std::exp(-8 * H(tp)));
        PF = {}, DFI = 0, RH = RH_, h0 = D;
        EXPECT_NEAR(pas(38, tp, dt, sigma), attendu, 1e-6 * attendu);
        EXPECT_EQ(ier, 0);
      }
}

}  // namespace
