// The laws of heated concrete and steel against the EN 1992-1-2 tables and
// closed forms worked by hand, and the section integrations: a rectangle's
// concrete cells against b h / 12-type second moments and a direct quadrature
// of the stress block, rebars and tendons against hand sums.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <numbers>
#include <vector>

#include "Base/QOR_TYPE_PB.hpp"
#include "FEU/FEU_CARA_SECANTE_LOIS.hpp"
#include "FEU/FEU_CARA_SECANTE_MOD.hpp"
#include "FEU/FEU_CARA_SECANTE_PLAN.hpp"
#include "FEU/FEU_CARA_SECANTE_RAIDEURS.hpp"
#include "FEU/FEU_MAILLAGE_MOD.hpp"
#include "FEU/FEU_MAILLAGE_RECTANGLE.hpp"
#include "FEU/FEU_OPTIONS_ANALYSE.hpp"

using namespace FEU_CARA_SECANTE_MOD;
using FEU_MAILLAGE_MOD::FEU_MAILLAGE_TYPE;
using FEU_MAILLAGE_MOD::Maillage;

namespace {

std::array<char, 256> message;

// A rectangle W wide (along y) and T thick (along z) cut into cells about h.
Maillage RECTANGLE(double T, double W, double h) {
  Maillage m;
  int ier = -1;
  FEU_MAILLAGE_MOD::FEU_MAILLAGE(m, ier, message);
  EXPECT_EQ(ier, 0);
  FEU_MAILLAGE_MOD::FEU_MAILLAGE_POUTRE3D(*m, T, W, h, ier, message);
  EXPECT_EQ(ier, 0);
  return m;
}

// ---- concrete laws -----------------------------------------------------------------------

struct CasBeton {
  bool siliceux;
  double theta, facteur, eps_c1, eps_cu1;
};

// EN 1992-1-2 table 3.1, and midpoints between its rows.
TEST(LoisBeton, ParametresAuxTemperaturesDeLaTable) {
  const CasBeton cas[] = {
      {true, 20, 1.0, 0.0025, 0.02},      {true, 0, 1.0, 0.0025, 0.02},  // below 20: as 20
      {true, 200, 0.95, 0.0055, 0.025},   {true, 500, 0.60, 0.015, 0.0325},
      {true, 650, 0.375, 0.025, 0.03625}, {true, 800, 0.15, 0.025, 0.04},
      {true, 1100, 0.01, 0.025, 0.0475},  {false, 500, 0.74, 0.015, 0.0325},
      {false, 600, 0.60, 0.025, 0.035},   {false, 900, 0.15, 0.025, 0.0425},
      {false, 250, 0.94, 0.00625, 0.02625}, {true, 1300, 0.0, 0.025, 0.0475},
  };
  const double fck = 40.0;
  for (const auto& c : cas) {
    SCOPED_TRACE(testing::Message() << (c.siliceux ? "siliceux " : "calcaire ") << c.theta);
    double s = 0, E = 0, eth = 0;
    // Unstrained: the initial tangent 1.5 f / e1.
    LOC_LOIS_FORCE_DEFORMATION_BETON(c.siliceux, false, false, 20, c.theta, 0.0, fck, s, E, eth);
    EXPECT_EQ(s, 0.0);
    if (c.facteur > 0) {
      EXPECT_NEAR(E, 1.5 * c.facteur * fck / c.eps_c1, 1e-9 * E);
      // At the peak strain the stress is the strength (shortening: eps < 0).
      LOC_LOIS_FORCE_DEFORMATION_BETON(c.siliceux, false, false, 20, c.theta, -c.eps_c1, fck, s, E, eth);
      EXPECT_NEAR(s, c.facteur * fck, 1e-9 * fck);
      // Halfway down the linear descent, half the strength.
      LOC_LOIS_FORCE_DEFORMATION_BETON(c.siliceux, false, false, 20, c.theta, -(c.eps_c1 + c.eps_cu1) / 2, fck, s,
                                       E, eth);
      EXPECT_NEAR(s, c.facteur * fck / 2, 1e-9 * fck);
    } else {
      EXPECT_EQ(E, 0.0);
    }
    // At and beyond the ultimate strain nothing is carried.
    LOC_LOIS_FORCE_DEFORMATION_BETON(c.siliceux, false, false, 20, c.theta, -c.eps_cu1 * 1.0001, fck, s, E, eth);
    EXPECT_EQ(s, 0.0);
    EXPECT_EQ(E, 0.0);
  }
}

TEST(LoisBeton, BrancheMontanteEtTraction) {
  const double fck = 30.0, e1 = 0.0025;
  double s = 0, E = 0, eth = 0;
  // u = e1 / 2: 3 (1/2) f / (2 + 1/8) = 0.70588 f.
  LOC_LOIS_FORCE_DEFORMATION_BETON(true, false, false, 20, 20, -e1 / 2, fck, s, E, eth);
  EXPECT_NEAR(s, 1.5 * fck / 2.125, 1e-9);
  EXPECT_NEAR(E, s / (e1 / 2), 1e-6);
  // A tiny shortening: the ascending stress, the initial tangent as modulus.
  LOC_LOIS_FORCE_DEFORMATION_BETON(true, false, false, 20, 20, -1e-7, fck, s, E, eth);
  EXPECT_NEAR(s, 3e-7 * fck / (e1 * 2.0), 1e-9);
  EXPECT_DOUBLE_EQ(E, 1.5 * fck / e1);
  // At the origin from the extension side (a free cell, its strain nil up to
  // rounding): no stress without tension, and still the initial tangent.
  LOC_LOIS_FORCE_DEFORMATION_BETON(true, false, false, 20, 20, 1e-12, fck, s, E, eth);
  EXPECT_EQ(s, 0.0);
  EXPECT_DOUBLE_EQ(E, 1.5 * fck / e1);
  // Extension: nothing without tension, the initial tangent line with it.
  LOC_LOIS_FORCE_DEFORMATION_BETON(true, false, false, 20, 20, 0.01, fck, s, E, eth);
  EXPECT_EQ(s, 0.0);
  EXPECT_EQ(E, 0.0);
  LOC_LOIS_FORCE_DEFORMATION_BETON(true, false, true, 20, 20, 0.01, fck, s, E, eth);
  EXPECT_NEAR(s, -1.5 * fck * 0.01 / e1, 1e-9);
  EXPECT_NEAR(E, 1.5 * fck / e1, 1e-9);
}

TEST(LoisBeton, DilatationThermique) {
  struct Cas {
    bool siliceux;
    double theta, attendu, tolerance;
  };
  // -1.8e-4 + 9e-6 T + 2.3e-11 T^3 (siliceous), -1.2e-4 + 6e-6 T + 1.4e-11 T^3.
  const Cas cas[] = {
      {true, 10, 0.0, 0},          {true, 20, 1.84e-7, 1e-10},    {true, 400, 0.004892, 1e-9},
      {true, 700, 0.014009, 1e-8}, {true, 701, 0.014, 1e-9},      {true, 1100, 0.014, 1e-9},
      {false, 20, 1.12e-7, 1e-10}, {false, 805, 0.01201324, 1e-8}, {false, 900, 0.012, 1e-9},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.theta);
    double e = -1;
    LOC_LOIS_DILATATION_BETON(c.siliceux, true, c.theta, e);
    EXPECT_NEAR(e, c.attendu, c.tolerance);
    LOC_LOIS_DILATATION_BETON(c.siliceux, false, c.theta, e);
    EXPECT_EQ(e, 0.0);
  }
  // A free cell (total strain = thermal strain) carries nothing; the strength
  // follows the highest temperature, the thermal strain the current one.
  double s = 0, E = 0, eth = 0;
  LOC_LOIS_DILATATION_BETON(true, true, 400, eth);
  LOC_LOIS_FORCE_DEFORMATION_BETON(true, true, false, 400, 400, eth, 30, s, E, eth);
  EXPECT_NEAR(s, 0.0, 1e-12);
  LOC_LOIS_FORCE_DEFORMATION_BETON(true, true, false, 20, 800, 1.84e-7, 30, s, E, eth);
  EXPECT_NEAR(E, 1.5 * 0.15 * 30 / 0.025, 1e-6);
}

// ---- steel laws ----------------------------------------------------------------------------

struct CasAcier {
  bool tendon;
  std::int32_t code, laminage;
  double theta, ky, kp, kE;
};

// EN 1992-1-2 tables 3.2a, 3.2b and 3.3.
TEST(LoisAcier, FacteursDeReduction) {
  const CasAcier cas[] = {
      {false, CLASSE_N, 621, 20, 1, 1, 1},       {false, CLASSE_N, 621, 500, 0.78, 0.36, 0.60},
      {false, CLASSE_N, 621, 400, 1, 0.42, 0.70}, {false, CLASSE_N, 621, 650, 0.35, 0.125, 0.22},
      {false, CLASSE_N, ECROUI, 500, 0.67, 0.44, 0.40}, {false, CLASSE_N, ECROUI, 20, 1, 1, 1},
      {false, CLASSE_X, 621, 500, 0.57, 0.51, 0.60}, {false, CLASSE_X, ECROUI, 400, 0.70, 0.70, 0.75},
      {false, CLASSE_X, 621, 300, 0.90, 0.74, 0.90}, {false, CLASSE_X, 621, 650, 0.215, 0.125, 0.22},
      {false, CLASSE_X, 621, 800, 0.08, 0.05, 0.09},
      {false, CLASSE_X, 621, 900, 0.06, 0.04, 0.07},    {false, CLASSE_X, ECROUI, 1000, 0.04, 0.02, 0.04},
      {false, CLASSE_X, 621, 1100, 0.02, 0.01, 0.02},   {false, CLASSE_X, 621, 950, 0.05, 0.03, 0.055},
      {false, CLASSE_N, 621, 1500, 0, 0, 0},
      {true, FILS_TORONS, 0, 20, 1, 1, 1},       {true, FILS_TORONS, 0, 400, 0.5, 0.13, 0.81},
      {true, 2, 0, 20, 1, 1, 1},                 {true, 2, 0, 500, 0.26, 0.14, 0.2},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(testing::Message() << c.tendon << " " << c.code << " " << c.laminage << " " << c.theta);
    const FacteursAcier k =
        c.tendon ? LOC_FACTEURS_PRECONTRAINTE(c.code, c.theta) : LOC_FACTEURS_ARMATURE(c.code, c.laminage, c.theta);
    EXPECT_NEAR(k.ky, c.ky, 1e-12);
    EXPECT_NEAR(k.kp, c.kp, 1e-12);
    EXPECT_NEAR(k.kE, c.kE, 1e-12);
  }
  const FacteursAcier t = LOC_FACTEURS_PRECONTRAINTE(FILS_TORONS, 20);
  EXPECT_NEAR(t.eps_t, 0.05, 1e-12);
  EXPECT_NEAR(t.eps_u, 0.1, 1e-12);
  EXPECT_NEAR(LOC_FACTEURS_PRECONTRAINTE(FILS_TORONS, 350).eps_t, 0.0575, 1e-12);
}

TEST(LoisAcier, BranchesDeLaLoi) {
  // 500 degrees, hot-rolled class N: fy 390, fp 180, E 120000 for fyk 500.
  const double fy = 390, fp = 180, E = 120000, et = 0.15, eu = 0.2;
  const double ep = fp / E;
  EXPECT_DOUBLE_EQ(LOC_LOI_ACIER(ep / 2, fy, fp, E, et, eu), fp / 2);
  // The ellipse meets the line at fp and the plateau at fy.
  EXPECT_NEAR(LOC_LOI_ACIER(ep * (1 + 1e-9), fy, fp, E, et, eu), fp, 1e-4);
  EXPECT_NEAR(LOC_LOI_ACIER(0.02, fy, fp, E, et, eu), fy, 1e-9);
  const double m = LOC_LOI_ACIER(0.01, fy, fp, E, et, eu);
  EXPECT_GT(m, fp);
  EXPECT_LT(m, fy);
  EXPECT_DOUBLE_EQ(LOC_LOI_ACIER(0.0200001, fy, fp, E, et, eu), fy);
  EXPECT_DOUBLE_EQ(LOC_LOI_ACIER(0.1, fy, fp, E, et, eu), fy);
  EXPECT_NEAR(LOC_LOI_ACIER(0.175, fy, fp, E, et, eu), fy / 2, 1e-9);
  EXPECT_EQ(LOC_LOI_ACIER(0.2, fy, fp, E, et, eu), 0.0);
  EXPECT_EQ(LOC_LOI_ACIER(0.3, fy, fp, E, et, eu), 0.0);
}

// One rebar of a 310 section, 20 mm from the centre in y and -30 mm in z.
struct Armature {
  double pos[2] = {0.02 + 0.1, -0.03 + 0.05};
  double A = 3.14e-4, eps0 = 0, fyk = 500, theta = 20, Es = 200000;
  std::int32_t toron = 0, laminage = 621, classe = CLASSE_N;
  double sig = -1;
  double efforts[3] = {}, raideurs[6] = {};
  void calculer(const std::vector<double>& plan, bool dilatation = false) {
    const double cdg[2] = {0.1, 0.05};
    LOC_INTEGRATION_EFFORTS_ACIERS(false, QOR_TYPE_PB::PB_ESPACE, cdg, 1, pos, {&A, 1}, {&eps0, 1}, {&fyk, 1},
                                   {&theta, 1}, {&toron, 1}, {&laminage, 1}, {&Es, 1}, dilatation, plan, efforts,
                                   raideurs, {&sig, 1}, {&classe, 1});
  }
};

TEST(AciersSection, ArmatureElastiqueEtSesRaideurs) {
  Armature a;
  const double dy = 0.02, dz = -0.03;
  // 310: eps = E1 + dz E2 - dy E3; u = -eps = 0.001 shortening.
  a.calculer({-0.001 - dz * 0.01 + dy * 0.02, 0.01, 0.02});
  EXPECT_NEAR(a.sig, 200.0, 1e-9);
  const double N = 200.0 * a.A;
  EXPECT_NEAR(a.efforts[0], N, 1e-12);
  EXPECT_NEAR(a.efforts[1], dy * N, 1e-12);
  EXPECT_NEAR(a.efforts[2], dz * N, 1e-12);
  const double EA = 200000 * a.A;
  const double attendu[6] = {EA, EA * dy, EA * dz, EA * (dy * dy + a.A / 4), EA * (dz * dz + a.A / 4), EA * dy * dz};
  for (int k = 0; k < 6; ++k) EXPECT_NEAR(a.raideurs[k], attendu[k], 1e-9 * EA) << k;
  // Unstrained: no stress, the elastic modulus; in tension the sign turns.
  a.calculer({dz * 0.0, 0.0, 0.0});
  EXPECT_EQ(a.sig, 0.0);
  EXPECT_NEAR(a.raideurs[0], EA, 1e-9 * EA);
  a.calculer({0.05, 0.0, 0.0});
  EXPECT_NEAR(a.sig, -500.0, 1e-9);
  EXPECT_NEAR(a.raideurs[0], 500.0 / 0.05 * a.A, 1e-9);
}

TEST(AciersSection, BarreChauffeeLibreOuBridee) {
  // At 100 degrees: eps_th = (4e-9 100 + 1.2e-5) 100 - 2.416e-4 = 9.984e-4,
  // within the linear range (fp = 500): restrained, E eps_th A; free, nothing.
  Armature a;
  a.theta = 100;
  a.calculer({0.0, 0.0, 0.0}, true);
  EXPECT_NEAR(a.sig, 200000 * 9.984e-4, 1e-3);
  EXPECT_NEAR(a.efforts[0], 200000 * 9.984e-4 * a.A, 1e-6);
  a.calculer({9.984e-4, 0.0, 0.0}, true);
  EXPECT_NEAR(a.efforts[0], 0.0, 1e-6);
  // Above 750 degrees the rebar's thermal strain is the plateau 0.011; above
  // 860 it is 2e-5 T - 6.2e-3. Restrained at 800: u = 0.011 is on the
  // ellipse, whose stress lies between fp and fy.
  a.theta = 800;
  a.calculer({0.0, 0.0, 0.0}, true);
  EXPECT_GT(a.sig, 500 * 0.05);
  EXPECT_LT(a.sig, 500 * 0.11);
  a.theta = 900;
  a.calculer({0.0118, 0.0, 0.0}, true);
  EXPECT_NEAR(a.sig, 0.0, 1e-3);
  // Without the thermal strain the heated bar carries nothing.
  a.calculer({0.0, 0.0, 0.0}, false);
  EXPECT_EQ(a.sig, 0.0);
}

TEST(AciersSection, AucunAcier) {
  double efforts[3] = {1, 1, 1}, raideurs[6] = {1, 1, 1, 1, 1, 1};
  const double cdg[2] = {0, 0};
  const std::vector<double> plan = {0.001, 0.0};
  LOC_INTEGRATION_EFFORTS_ACIERS(false, QOR_TYPE_PB::PB_PLAN, cdg, 0, {}, {}, {}, {}, {}, {}, {}, {}, true, plan,
                                 efforts, raideurs, {});
  for (double e : efforts) EXPECT_EQ(e, 0.0);
  for (double r : raideurs) EXPECT_EQ(r, 0.0);
}

TEST(AciersSection, CableDePrecontrainte) {
  // A strand at 20 degrees, 1860 MPa, 195000 MPa, tensioned by 0.005 in its
  // reference state, at the centre of a 210 section.
  const double cdg[2] = {0, 0}, pos[2] = {0, 0};
  const double A = 1.5e-4, eps0 = 0.005, fpk = 1860, theta = 20, Ep = 195000;
  const std::int32_t toron = FILS_TORONS, laminage = 0;
  double sig = 0, sigref = 0, eps_froid = 0;
  double efforts[3], raideurs[6];
  auto calculer = [&](double e1) {
    const std::vector<double> plan = {e1, 0.0};
    LOC_INTEGRATION_EFFORTS_ACIERS(true, QOR_TYPE_PB::PB_PLAN, cdg, 1, pos, {&A, 1}, {&eps0, 1}, {&fpk, 1},
                                   {&theta, 1}, {&toron, 1}, {&laminage, 1}, {&Ep, 1}, false, plan, efforts,
                                   raideurs, {&sig, 1}, {}, {&eps_froid, 1}, {&sigref, 1});
  };
  // The reference state: the full tension, no net force, the law's tangent.
  calculer(0.0);
  EXPECT_NEAR(sig, -Ep * eps0, 1e-9);
  EXPECT_NEAR(sigref, -Ep * eps0, 1e-9);
  EXPECT_NEAR(efforts[0], 0.0, 1e-12);
  EXPECT_NEAR(raideurs[0], Ep * A, 1e-9);
  // A further extension 0.001: the net stress -Ep 0.001, secant Ep.
  calculer(0.001);
  EXPECT_NEAR(sig, -Ep * 0.006, 1e-9);
  EXPECT_NEAR(efforts[0], -Ep * 0.001 * A, 1e-9);
  EXPECT_NEAR(raideurs[0], Ep * A, 1e-6);
  EXPECT_DOUBLE_EQ(eps_froid, 0.001);
  // Again from the returned reference strain: u = -eps0 - 0.001 + 0.001.
  calculer(0.001);
  EXPECT_NEAR(sigref, -Ep * 0.004, 1e-9);
  EXPECT_NEAR(sig, -Ep * eps0, 1e-9);
}

// ---- concrete cells of a mesh ------------------------------------------------------------

// Translates the mesh by (a, b): the cells' integrals and centre move with it.
void DEPLACER(FEU_MAILLAGE_TYPE& m, double a, double b) {
  for (std::int32_t i = 1; i <= m.NBMAILLES; ++i) {
    const double A = m.geom(1, i), Sy = m.geom(2, i), Sz = m.geom(3, i);
    m.geom(4, i) += 2 * a * Sy + a * a * A;
    m.geom(5, i) += 2 * b * Sz + b * b * A;
    m.geom(6, i) += a * Sz + b * Sy + a * b * A;
    m.geom(2, i) += a * A;
    m.geom(3, i) += b * A;
  }
  for (std::int32_t p = 1; p <= m.NBPTCOORD; ++p) m.sommet(1, p) += a, m.sommet(2, p) += b;
  for (std::int32_t p = 1; p <= m.NBPOINTS; ++p) m.point(1, p) += a, m.point(2, p) += b;
  m.CDG[0] += a, m.CDG[1] += b;
}

TEST(BetonSection, SansDeformationA20DegresLesRaideursElastiques) {
  const double W = 0.6, T = 0.4, fck = 35;
  for (const double decalage : {0.0, 1.5}) {
    SCOPED_TRACE(decalage);
    Maillage m = RECTANGLE(T, W, 0.05);
    DEPLACER(*m, decalage, -2 * decalage);
    const std::size_t n = std::size_t(m->NBMAILLES);
    std::vector<double> t(n, 20.0), sig(n, -1.0);
    double efforts[3], raideurs[6];
    const std::vector<double> plan = {0.0, 0.0, 0.0};
    for (const bool traction : {false, true}) {
      LOC_INTEGRATION_EFFORTS_BETON(QOR_TYPE_PB::PB_ESPACE, t, t, *m, plan, true, false, traction, fck, efforts, raideurs,
                                    sig);
      const double E0 = 600 * fck;  // 1.5 fck / 0.0025
      EXPECT_NEAR(raideurs[0], E0 * W * T, 1e-9 * E0);
      EXPECT_NEAR(raideurs[1], 0.0, 1e-9 * E0);
      EXPECT_NEAR(raideurs[2], 0.0, 1e-9 * E0);
      EXPECT_NEAR(raideurs[3], E0 * T * W * W * W / 12, 1e-9 * E0);
      EXPECT_NEAR(raideurs[4], E0 * W * T * T * T / 12, 1e-9 * E0);
      EXPECT_NEAR(raideurs[5], 0.0, 1e-9 * E0);
      for (double s : sig) EXPECT_EQ(s, 0.0);
    }
  }
}

// The stress of the concrete law at 20 degrees, by hand.
double SIGMA20(double u, double f) {
  const double e1 = 0.0025, ecu = 0.02;
  if (u <= 0 || u >= ecu) return 0;
  if (u < e1) return 3 * u * f / (e1 * (2 + std::pow(u / e1, 3)));
  return f * (ecu - u) / (ecu - e1);
}

TEST(BetonSection, CompressionUniformeEtFlexionSansTraction) {
  const double W = 0.5, T = 0.3, fck = 30;
  // An odd number of columns: the neutral line y = 0 cuts the middle ones.
  Maillage m = RECTANGLE(T, W, 0.0199);  // 25 columns
  const std::size_t n = std::size_t(m->NBMAILLES);
  std::vector<double> t(n, 20.0), sig(n);
  double efforts[3], raideurs[6];
  // Uniform shortening 0.001 (210): N = sigma(0.001) b h, no moment.
  LOC_INTEGRATION_EFFORTS_BETON(QOR_TYPE_PB::PB_PLAN, t, t, *m, std::vector<double>{-0.001, 0.0}, true, false, false,
                                fck, efforts, raideurs, sig);
  EXPECT_NEAR(efforts[0], SIGMA20(0.001, fck) * W * T, 1e-9);
  EXPECT_NEAR(efforts[1], 0.0, 1e-9);
  // Whole section in extension, tension not admitted: nothing at all.
  LOC_INTEGRATION_EFFORTS_BETON(QOR_TYPE_PB::PB_PLAN, t, t, *m, std::vector<double>{0.001, 0.0}, true, false, false,
                                fck, efforts, raideurs, sig);
  for (double e : efforts) EXPECT_EQ(e, 0.0);
  for (double r : raideurs) EXPECT_EQ(r, 0.0);
  // At the origin, by a rounding on the extension side (a free section): no
  // force, and the tangent at the origin over the whole area, 1.5 fck / e1
  // W T, not a section without stiffness.
  LOC_INTEGRATION_EFFORTS_BETON(QOR_TYPE_PB::PB_PLAN, t, t, *m, std::vector<double>{1e-15, 0.0}, true, false, false,
                                fck, efforts, raideurs, sig);
  for (double e : efforts) EXPECT_EQ(e, 0.0);
  EXPECT_NEAR(raideurs[0], 1.5 * fck / 0.0025 * W * T, 1e-9 * raideurs[0]);
  // Curvature k about the centre (210: eps = -k Y): the half Y > 0 shortens
  // by k Y. The stress block, integrated finely: N = T int_0^{W/2} sigma,
  // M2 = -T int_0^{W/2} sigma y.
  const double k = 0.008 / (W / 2);
  double N = 0, M = 0;
  const int pas = 20000;
  for (int j = 0; j < pas; ++j) {
    const double y = (j + 0.5) * (W / 2) / pas;
    const double s = SIGMA20(k * y, fck) * T * (W / 2) / pas;
    N += s, M += s * y;
  }
  LOC_INTEGRATION_EFFORTS_BETON(QOR_TYPE_PB::PB_PLAN, t, t, *m, std::vector<double>{0.0, k}, true, false, false, fck,
                                efforts, raideurs, sig);
  EXPECT_NEAR(efforts[0], N, 0.005 * N);
  EXPECT_NEAR(efforts[1], -M, 0.005 * M);
  // A grid (eps = E1 + Y E2) takes the opposite curvature for the same
  // half, and keeps the moment's sign.
  LOC_INTEGRATION_EFFORTS_BETON(QOR_TYPE_PB::PB_GRILLE, t, t, *m, std::vector<double>{0.0, -k}, true, false, false, fck,
                                efforts, raideurs, sig);
  EXPECT_NEAR(efforts[0], N, 0.005 * N);
  EXPECT_NEAR(efforts[1], M, 0.005 * M);
  // With tension admitted, the tensile half balances the compressive one at
  // small strains (the law is nearly linear about zero).
  LOC_INTEGRATION_EFFORTS_BETON(QOR_TYPE_PB::PB_PLAN, t, t, *m, std::vector<double>{0.0, 1e-8}, true, false, true,
                                fck, efforts, raideurs, sig);
  EXPECT_NEAR(efforts[0], 0.0, 1e-9);
  // Space frame: eps = E1 + Z E2 - Y E3; a curvature E2 compresses Z < 0.
  LOC_INTEGRATION_EFFORTS_BETON(QOR_TYPE_PB::PB_ESPACE, t, t, *m, std::vector<double>{-0.001, 0.0, 0.0}, true, false,
                                false, fck, efforts, raideurs, sig);
  EXPECT_NEAR(efforts[0], SIGMA20(0.001, fck) * W * T, 1e-9);
  LOC_INTEGRATION_EFFORTS_BETON(QOR_TYPE_PB::PB_ESPACE, t, t, *m, std::vector<double>{0.0, 0.004, 0.0}, true, false,
                                false, fck, efforts, raideurs, sig);
  EXPECT_GT(efforts[0], 0.0);
  EXPECT_LT(efforts[2], 0.0);
  EXPECT_NEAR(efforts[1], 0.0, 1e-9);
}

TEST(BetonSection, MailleCoupeeParLAxeNeutre) {
  // One unit cell, 210, curvature 0.004 about its centre: half of it
  // shortens, by 0.001 on average. Without tension the law is taken at
  // 0.001 and scaled by the half; with tension, at the centroid (u = 0).
  Maillage m = RECTANGLE(1, 1, 1);
  std::vector<double> t(1, 20.0), sig(1);
  double efforts[3], raideurs[6];
  const double fck = 30, s = SIGMA20(0.001, fck);
  LOC_INTEGRATION_EFFORTS_BETON(QOR_TYPE_PB::PB_PLAN, t, t, *m, std::vector<double>{0.0, 0.004}, true, false, false,
                                fck, efforts, raideurs, sig);
  EXPECT_NEAR(sig[0], 0.5 * s, 1e-9);
  EXPECT_NEAR(efforts[0], 0.5 * s, 1e-9);
  EXPECT_NEAR(raideurs[0], 0.5 * s / 0.001, 1e-6);
  LOC_INTEGRATION_EFFORTS_BETON(QOR_TYPE_PB::PB_PLAN, t, t, *m, std::vector<double>{0.0, 0.004}, true, false, true,
                                fck, efforts, raideurs, sig);
  EXPECT_EQ(sig[0], 0.0);
  EXPECT_NEAR(raideurs[0], 600 * fck, 1e-9);
}

TEST(BetonSection, IntegralesDuMaillageRefusentUnTableauDeTravers) {
  Maillage m = RECTANGLE(0.2, 0.2, 0.1);
  std::vector<double> court(std::size_t(m->NBMAILLES) - 1, 1.0);
  double efforts[3] = {7, 7, 7}, raideurs[6] = {7, 7, 7, 7, 7, 7};
  int ier = 0;
  FEU_MAILLAGE_MOD::FEU_MAILLAGE_GET_NM(*m, court, efforts, ier, message);
  EXPECT_EQ(ier, 1);
  const std::string sigma_texte = "FEU_MAILLAGE, la taille du tableau ne correspond pas au maillage, sigma";
  EXPECT_EQ(std::string(message.data(), sigma_texte.size() + 1), sigma_texte + " ");
  EXPECT_EQ(efforts[0], 7.0);
  FEU_MAILLAGE_MOD::FEU_MAILLAGE_GET_SECANTSTIFFNESSEB(*m, court, raideurs, ier, message);
  EXPECT_EQ(ier, 1);
  const std::string young_texte = "FEU_MAILLAGE, la taille du tableau ne correspond pas au maillage, youngx";
  EXPECT_EQ(std::string(message.data(), young_texte.size() + 1), young_texte + " ");
  EXPECT_EQ(raideurs[3], 7.0);
  // One stress per cell: N = sigma A, moments about the centre of gravity.
  Maillage d = RECTANGLE(0.2, 0.4, 0.1);
  DEPLACER(*d, 3.0, 1.0);
  std::vector<double> sigma(std::size_t(d->NBMAILLES), 2.0);
  FEU_MAILLAGE_MOD::FEU_MAILLAGE_GET_NM(*d, sigma, efforts, ier, message);
  EXPECT_EQ(ier, 0);
  EXPECT_NEAR(efforts[0], 2.0 * 0.08, 1e-12);
  EXPECT_NEAR(efforts[1], 0.0, 1e-12);
  EXPECT_NEAR(efforts[2], 0.0, 1e-12);
}

// ---- the secant step of a heated section --------------------------------------------------

// A 0.6 x 0.4 rectangle of C30 (fck 30) with at most one rebar at dy = 0.2,
// integrated by one secant step.
struct Pas {
  int type = QOR_TYPE_PB::PB_PLAN;
  Maillage m = RECTANGLE(0.4, 0.6, 0.05);
  std::vector<double> t, tx, sig_b;
  double fck = 30;
  bool dilatation = false, repere = true, traction = false;
  std::vector<double> KR = {1, 1, 1}, EFF = std::vector<double>(6, 0.0), PCDG = {0, 0, 0},
                      THERM = {0, 0, 0}, PREC = {9, 9, 9}, TOT = {9, 9, 9};
  double pos[2] = {0.2, 0}, As = 1e-3, eps0 = 0, fyk = 500, theta = 20, Es = 200000, sig_a = 0;
  std::int32_t toron = 0, laminage = 621, classe = CLASSE_N;
  bool armature = false;
  int ier = -1;
  explicit Pas(double temperature = 20) {
    const std::size_t n = std::size_t(m->NBMAILLES);
    t.assign(n, temperature), tx = t, sig_b.assign(n, 0.0);
  }
  void calculer() {
    ACIERS_SECTION a;
    if (armature) a = {1, pos, {&As, 1}, {&eps0, 1}, {&fyk, 1}, {&theta, 1}, {&toron, 1}, {&laminage, 1}, {&Es, 1}};
    LOC_CALC_DEF_CTR_FEU_INTEGR_EFF_RIG(type, repere, KR, EFF, PCDG, THERM, PREC, TOT, t, tx, *m, {&classe, 1}, a,
                                        ACIERS_SECTION{}, {}, true, dilatation, fck, sig_b, {&sig_a, 1}, {}, {},
                                        traction, ier);
  }
};

TEST(PasSecant, A20DegresLesRaideursElastiques) {
  const double W = 0.6, T = 0.4, E0 = 600 * 30.0;
  for (const int type : {QOR_TYPE_PB::PB_PLAN, QOR_TYPE_PB::PB_ESPACE}) {
    SCOPED_TRACE(type);
    Pas p;
    p.type = type;
    p.calculer();
    ASSERT_EQ(p.ier, 0);
    EXPECT_NEAR(p.KR[0], E0 * W * T, 1e-9 * E0);
    if (type == QOR_TYPE_PB::PB_PLAN) {
      EXPECT_NEAR(p.KR[1], E0 * T * W * W * W / 12, 1e-9 * E0);
    } else {
      EXPECT_NEAR(p.KR[1], E0 * W * T * T * T / 12, 1e-9 * E0);
      EXPECT_NEAR(p.KR[2], E0 * T * W * W * W / 12, 1e-9 * E0);
    }
    for (double v : p.PCDG) EXPECT_NEAR(v, 0.0, 1e-12);
    for (double v : p.THERM) EXPECT_NEAR(v, 0.0, 1e-15);
  }
}

TEST(PasSecant, UneArmatureDeplaceLeCentreThermique) {
  // Concrete 18000 x 0.24 = 4320, steel 200000 x 1e-3 = 200 at 0.2:
  // centre at 40 / 4520, EI about it K4 - K1 yc^2.
  const double W = 0.6, T = 0.4, E0 = 18000, EsAs = 200;
  const double K1 = E0 * W * T + EsAs, yc = EsAs * 0.2 / K1;
  const double K4 = E0 * T * W * W * W / 12 + EsAs * (0.04 + 1e-3 / 4);
  Pas p;
  p.armature = true;
  p.calculer();
  ASSERT_EQ(p.ier, 0);
  EXPECT_NEAR(p.KR[0], K1, 1e-9);
  EXPECT_NEAR(p.PCDG[0], yc, 1e-12);
  EXPECT_NEAR(p.PCDG[1], 0.0, 1e-12);
  EXPECT_NEAR(p.KR[1], K4 - K1 * yc * yc, 1e-9);
  // The cold-axes option keeps the frame on the centre of gravity.
  FEU_OPTIONS_ANALYSE::OPT_AXES_FROIDS = true;
  Pas q;
  q.armature = true;
  q.calculer();
  FEU_OPTIONS_ANALYSE::OPT_AXES_FROIDS = false;
  EXPECT_EQ(q.PCDG[0], 0.0);
  EXPECT_NEAR(q.KR[1], K4 - K1 * yc * yc, 1e-9);
  // No stiffness at all: status 1 and the law untouched.
  Pas r;
  r.fck = 0;
  r.calculer();
  EXPECT_EQ(r.ier, CS_RAIDEUR_NULLE);
  EXPECT_EQ(r.KR[0], 1.0);
  EXPECT_EQ(r.THERM[0], 0.0);
}

TEST(PasSecant, BarreLibreUniformementChauffee) {
  // Uniformly at 400 degrees and free: one step gives the free thermal strain
  // of the concrete (0.004892) as equivalent thermal strain, no curvature;
  // the next step finds the section unstressed and keeps it.
  // (Tension admitted: the free section sits at u = 0 to rounding, where a
  // concrete without tension would be taken as cracked.)
  Pas p(400);
  p.dilatation = true, p.traction = true;
  p.calculer();
  ASSERT_EQ(p.ier, 0);
  EXPECT_NEAR(p.THERM[0], 0.004892, 1e-8);
  EXPECT_NEAR(p.THERM[1], 0.0, 1e-12);
  p.calculer();
  ASSERT_EQ(p.ier, 0);
  EXPECT_NEAR(p.TOT[0], 0.004892, 1e-8);
  for (double s : p.sig_b) EXPECT_NEAR(s, 0.0, 1e-9);
  EXPECT_NEAR(p.THERM[0], 0.004892, 1e-8);
  // Restrained (the axial force that brings the plane back to zero): the
  // concrete carries the stress of its law at u = eps_th.
  p.EFF[0] = p.KR[0] * p.THERM[0];
  p.calculer();
  EXPECT_NEAR(p.TOT[0], 0.0, 1e-12);
  double s = 0, E = 0, eth = 0;
  LOC_LOIS_FORCE_DEFORMATION_BETON(true, true, false, 400, 400, 0.0, 30, s, E, eth);
  for (double v : p.sig_b) EXPECT_NEAR(v, s, 1e-9);
}

TEST(PasSecant, LaLoiRenduePlanRetrouve) {
  // A heated face (cells with Y > 0 at 600 degrees) and a rebar: after one
  // step the new law, given back the resultants it was built from, finds
  // the same plane and keeps its thermal strains.
  for (const int type : {QOR_TYPE_PB::PB_PLAN, QOR_TYPE_PB::PB_ESPACE}) {
    SCOPED_TRACE(type);
    Pas p;
    p.type = type;
    p.dilatation = true, p.armature = true;
    for (std::int32_t i = 1; i <= p.m->NBMAILLES; ++i)
      if (p.m->geom(2, i) > 0) p.t[std::size_t(i - 1)] = p.tx[std::size_t(i - 1)] = 600;
    p.KR = {4320, 77.76, 28.8};
    p.EFF = {1.0, 0, 0, 0, 0.01, 0.02};
    if (type == QOR_TYPE_PB::PB_PLAN) p.EFF[2] = 0.02;
    p.calculer();
    ASSERT_EQ(p.ier, 0);
    EXPECT_GT(std::abs(p.PCDG[0]), 1e-3);
    const std::vector<double> tot = p.TOT, therm = p.THERM;
    // The law's resultants at its own plane: KR (thermal - total).
    if (type == QOR_TYPE_PB::PB_PLAN) {
      p.EFF = {p.KR[0] * (therm[0] - p.PREC[0]), 0, p.KR[1] * (therm[1] - p.PREC[1])};
    } else {
      p.EFF = {p.KR[0] * (therm[0] - p.PREC[0]), 0, 0, 0, p.KR[1] * (therm[1] - p.PREC[1]),
               p.KR[2] * (therm[2] - p.PREC[2])};
    }
    p.calculer();
    ASSERT_EQ(p.ier, 0);
    const std::size_t d = type == QOR_TYPE_PB::PB_ESPACE ? 3 : 2;
    for (std::size_t k = 0; k < d; ++k) {
      EXPECT_NEAR(p.TOT[k], tot[k], 1e-12) << k;
      EXPECT_NEAR(p.THERM[k], therm[k], 1e-12) << k;
    }
  }
}

}  // namespace

// ---- principal values of a section's stiffness terms ------------------------------------

namespace {

// K = (sum EA, EA dy, EA dz, EA dy2, EA dz2, EA dy dz) built from centred
// values worked by hand: K4 = Iy + A yG2, K5 = Iz + A zG2, K6 = Iyz + A yG zG.
TEST(ParametresSection, CentreEtAxesPrincipaux) {
  struct Cas {
    const char* nom;
    std::array<double, 6> K;
    double EA, EI1, EI2, theta, yG, zG;
  } cas[] = {
      {"centred, principal", {2, 0, 0, 3, 5, 0}, 2, 3, 5, 0, 0, 0},
      // Iy = Iz = 4, Iyz = 1: theta = pi/4, EI = 4 +- 1.
      {"equal inertias", {1, 0, 0, 4, 4, 1}, 1, 5, 3, std::numbers::pi / 4, 0, 0},
      // Centroid (0.5, -0.25), centred Iy = 1, Iz = 2, Iyz = 0.
      {"off centre", {2, 1, -0.5, 1.5, 2.125, -0.25}, 2, 1, 2, 0, 0.5, -0.25},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.nom);
    double EA = -1, EI1 = -1, EI2 = -1, theta = -1, yG = -1, zG = -1;
    int drapeau = -1;
    LOC_3X3MATRIX2PARAMETERS(c.K, EA, EI1, EI2, theta, yG, zG, drapeau);
    EXPECT_EQ(drapeau, 0);
    EXPECT_EQ(EA, c.EA);
    EXPECT_NEAR(EI1, c.EI1, 1e-12);
    EXPECT_NEAR(EI2, c.EI2, 1e-12);
    EXPECT_NEAR(theta, c.theta, 1e-12);
    EXPECT_NEAR(yG, c.yG, 1e-15);
    EXPECT_NEAR(zG, c.zG, 1e-15);
  }
}

TEST(ParametresSection, RaideursNonPositives) {
  double EA = -1, EI1 = -1, EI2 = -1, theta = -1, yG = -1, zG = -1;
  int drapeau = -1;
  // No axial stiffness: flag 1, nothing written.
  LOC_3X3MATRIX2PARAMETERS(std::array<double, 6>{1e-10, 1, 1, 1, 1, 0}, EA, EI1, EI2, theta, yG, zG, drapeau);
  EXPECT_EQ(drapeau, 1);
  EXPECT_EQ(EA, -1.0);
  EXPECT_EQ(yG, -1.0);
  EXPECT_EQ(theta, -1.0);
  // A negative bending stiffness: flag 1 with the values written.
  LOC_3X3MATRIX2PARAMETERS(std::array<double, 6>{1, 0, 0, -1, 2, 0}, EA, EI1, EI2, theta, yG, zG, drapeau);
  EXPECT_EQ(drapeau, 1);
  EXPECT_EQ(EI1, -1.0);
  EXPECT_EQ(EI2, 2.0);
}

}  // namespace
