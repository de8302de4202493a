// The cold frame of fire bars from the kernel's nodes: bars along X, vertical,
// inclined in space (a 3-4-12 bar whose frame is worked by hand), plane bars
// with and without Z eccentricities; the shift of a bar axis by a local offset;
// the stress unit factors; where straight cables cross the mid-bar section.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "../Prec/CABLES_ESSAI.hpp"
#include "ESSAI_FEU.hpp"
#include "Base/QOR_TYPE_PB.hpp"
#include "FEU/FEU_CARA_SECANTE_ACIERS.hpp"
#include "FEU/FEU_CARA_SECANTE_BARRE.hpp"
#include "FEU/FEU_CARA_SECANTE_MOD.hpp"
#include "FEU/FEU_CARA_SECANTE_REPERE.hpp"

namespace {

using namespace essai_feu;
using namespace FEU_CARA_SECANTE_MOD;

using Triple = std::array<double, 3>;

class RepereFroid : public Feu {
 protected:
  void structure(const std::string& type, const std::string& noeuds, const std::string& barres) {
    EXPECT_EQ(executer("STRUCTURE 10 10 2\nOPTIONS " + type + "\nNBPTE 40\nNOEUD\n" + noeuds + "BARRE\n" + barres),
              "");
  }
  struct Repere {
    int ier = -1;
    std::array<double, 6> pos{};
    std::array<double, 9> r{};
    Triple x() const { return {r[0], r[1], r[2]}; }
    Triple y() const { return {r[3], r[4], r[5]}; }
    Triple z() const { return {r[6], r[7], r[8]}; }
  };
  Repere repere(int type, int u, double beta, std::array<double, 6> exc = {}) {
    Repere f;
    FEU_GET_REPEREAFROID(type, barre(u), exc, beta, WB(), KB(), f.pos, f.r, f.ier);
    return f;
  }
};

void PROCHES(const Triple& a, const Triple& b) {
  for (std::size_t k = 0; k < 3; ++k) EXPECT_NEAR(a[k], b[k], 1e-14) << "component " << k;
}

TEST_F(RepereFroid, BarresDansLEspace) {
  structure("ESPACE", "1 0 0 0\n2 4 0 0\n3 0 0 5\n4 3 4 12\n", "1 1 2\n2 1 3\n3 1 4\n");
  struct Cas {
    const char* nom;
    int barre;
    double beta;
    Triple x, y, z;
  } cas[] = {
      {"along X", 1, 0.0, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}},
      {"along X turned", 1, std::numbers::pi / 2, {1, 0, 0}, {0, 0, 1}, {0, -1, 0}},
      // Exactly vertical: y0 = (0, 1, 0), z0 = x ^ y0 = (-1, 0, 0).
      {"vertical", 2, 0.0, {0, 0, 1}, {0, 1, 0}, {-1, 0, 0}},
      // x = (3, 4, 12) / 13, y0 = (-4, 3, 0) / 5, z0 = (-36, -48, 25) / 65.
      {"inclined", 3, 0.0, {3.0 / 13, 4.0 / 13, 12.0 / 13}, {-0.8, 0.6, 0}, {-36.0 / 65, -48.0 / 65, 25.0 / 65}},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.nom);
    const auto f = repere(QOR_TYPE_PB::PB_ESPACE, c.barre, c.beta);
    ASSERT_EQ(f.ier, 0);
    PROCHES(f.x(), c.x);
    PROCHES(f.y(), c.y);
    PROCHES(f.z(), c.z);
  }
  // Eccentricities move the ends: P1 = (0, 0, 1), P2 = (4, 0, 1) + (0, 4, 0).
  const auto f = repere(QOR_TYPE_PB::PB_ESPACE, 1, 0.0, {0, 0, 1, 0, 4, 1});
  ASSERT_EQ(f.ier, 0);
  EXPECT_EQ(f.pos, (std::array<double, 6>{0, 0, 1, 4, 4, 1}));
  const double r = std::sqrt(0.5);
  PROCHES(f.x(), {r, r, 0});
  PROCHES(f.y(), {-r, r, 0});
  PROCHES(f.z(), {0, 0, 1});
}

TEST_F(RepereFroid, BarresPlanes) {
  structure("PLAN", "1 0 0\n2 3 4\n", "1 1 2\n");
  auto f = repere(QOR_TYPE_PB::PB_PLAN, 1, 0.0);
  ASSERT_EQ(f.ier, 0);
  PROCHES(f.x(), {0.6, 0.8, 0});
  PROCHES(f.y(), {-0.8, 0.6, 0});
  PROCHES(f.z(), {0, 0, 1});
  // A Z eccentricity still enters the ends and the bar's direction.
  f = repere(QOR_TYPE_PB::PB_PLAN, 1, 0.0, {0, 0, 0, 0, 0, 5});
  ASSERT_EQ(f.ier, 0);
  EXPECT_EQ(f.pos, (std::array<double, 6>{0, 0, 0, 3, 4, 5}));
  const double l = std::sqrt(50.0);
  PROCHES(f.x(), {3 / l, 4 / l, 5 / l});
  // A bar the kernel does not hold: its status, the outputs untouched.
  Repere g;
  g.pos.fill(7);
  g.r.fill(7);
  FEU_GET_REPEREAFROID(QOR_TYPE_PB::PB_PLAN, 5, std::array<double, 6>{}, 0.0, WB(), KB(), g.pos, g.r, g.ier);
  EXPECT_NE(g.ier, 0);
  EXPECT_EQ(g.pos, (std::array<double, 6>{7, 7, 7, 7, 7, 7}));
  EXPECT_EQ(g.r[0], 7.0);
}

TEST_F(RepereFroid, DecalageDeLAxeEnAxesLocaux) {
  structure("ESPACE", "1 0 0 0\n2 4 0 0\n", "1 1 2\n");
  // Turned by pi/2: y = (0, 0, 1), z = (0, -1, 0); (dy, dz) = (0.1, 0.2)
  // moves both ends by (0, -0.2, 0.1). Equal end eccentricities keep the
  // bar along X.
  std::array<double, 6> exc{0.5, 1, 2, 0.5, 1, 2};
  double beta = std::numbers::pi / 2;
  int ier = -1;
  LOC_COMPOSE_EXCENTREMENT(QOR_TYPE_PB::PB_ESPACE, barre(1), std::array<double, 3>{0.1, 0.2, 0.3}, exc, beta, WB(), KB(),
                           ier);
  EXPECT_EQ(ier, 0);
  const std::array<double, 6> attendu{0.5, 0.8, 2.1, 0.5, 0.8, 2.1};
  for (std::size_t k = 0; k < 6; ++k) EXPECT_NEAR(exc[k], attendu[k], 1e-14) << k;
  EXPECT_DOUBLE_EQ(beta, std::numbers::pi / 2 + 0.3);
  // An angle increment alone leaves the eccentricities.
  const auto avant = exc;
  LOC_COMPOSE_EXCENTREMENT(QOR_TYPE_PB::PB_ESPACE, barre(1), std::array<double, 3>{0, 0, -0.3}, exc, beta, WB(), KB(), ier);
  EXPECT_EQ(exc, avant);
  EXPECT_DOUBLE_EQ(beta, std::numbers::pi / 2);
}

TEST(UniteContrainte, CodesDUnite) {
  const std::pair<std::int32_t, double> cas[] = {
      {101, 1.0}, {102, 101.93679482422208}, {103, 1000.0}, {0, 1.0}, {100, 1.0}, {104, 1.0}};
  for (auto [code, facteur] : cas) EXPECT_DOUBLE_EQ(LOC_UNIT(code), facteur) << code;
}


class PositionCables : public RepereFroid {
 protected:
  // A straight cable from a to b, stored.
  static void cable(std::int32_t num, const Triple& a, const Triple& b) {
    qor_test_cables::STOCKER_CABLE(num, {{a[0], a[1], a[2]}, {b[0], b[1], b[2]}});
  }
  struct Positions {
    int ier = -1;
    std::vector<double> pap;
    std::string sortie;
  };
  Positions placer(int type, int u, std::vector<std::int32_t> cables, double beta = 0.0,
                   std::array<double, 6> exc = {}) {
    Positions p;
    p.pap.assign(2 * cables.size(), 9.0);
    const double cdg[2] = {0.1, -0.05};
    testing::internal::CaptureStdout();
    LOC_POSITION_CABLES(type, barre(u), exc, type == QOR_TYPE_PB::PB_ESPACE ? 0 : 300, beta, 0.5, cdg, cables,
                        std::int32_t(cables.size()), p.pap, WB(), KB(), p.ier);
    p.sortie = testing::internal::GetCapturedStdout();
    return p;
  }
};

TEST_F(PositionCables, CablesDansLePlan) {
  structure("PLAN", "1 0 0\n2 10 0\n3 6 8\n", "1 1 2\n2 1 3\n");
  cable(5, {0, 0.25, 0}, {10, 0.25, 0});
  // Parallel to bar 2 (0, 0)-(6, 8), 1 above it: it crosses the section at
  // (3, 4) along (0.6, 0.8) at (2.52, 4.36), a Y offset of 0.36.
  cable(6, {0, 1, 0}, {6, 9, 0});
  cable(7, {0, 0.25, 0}, {3, 0.25, 0});  // stops short of mid-bar
  auto p = placer(QOR_TYPE_PB::PB_PLAN, 1, {5});
  ASSERT_EQ(p.ier, 0) << p.sortie;
  EXPECT_NEAR(p.pap[0], 0.25 + 0.1, 1e-12);
  EXPECT_EQ(p.pap[1], 0.0);
  p = placer(QOR_TYPE_PB::PB_PLAN, 2, {6});
  ASSERT_EQ(p.ier, 0) << p.sortie;
  EXPECT_NEAR(p.pap[0], 0.36 + 0.1, 1e-12);
  EXPECT_EQ(p.pap[1], 0.0);
  // Eccentricities move the section point: 0.5 up at both ends.
  p = placer(QOR_TYPE_PB::PB_PLAN, 1, {5}, 0.0, {0, 0.5, 0, 0, 0.5, 0});
  ASSERT_EQ(p.ier, 0) << p.sortie;
  EXPECT_NEAR(p.pap[0], -0.25 + 0.1, 1e-12);
  // Not crossing, or not stored: status 26 and message 2166 at that cable.
  for (std::int32_t c : {7, 9}) {
    SCOPED_TRACE(c);
    p = placer(QOR_TYPE_PB::PB_PLAN, 1, {5, c, 5});
    EXPECT_EQ(p.ier, PA_RESISTANCE);
    EXPECT_NE(p.sortie.find("positionnement du cable :" + std::string(9, ' ') + std::to_string(c)),
              std::string::npos)
        << p.sortie;
    EXPECT_NEAR(p.pap[0], 0.35, 1e-12);
    EXPECT_EQ(p.pap[4], 9.0);
  }
}

TEST_F(PositionCables, CablesDansLEspace) {
  structure("ESPACE", "1 0 0 0\n2 10 0 0\n", "1 1 2\n");
  cable(5, {0, 0.2, -0.1}, {10, 0.2, -0.1});
  auto p = placer(QOR_TYPE_PB::PB_ESPACE, 1, {5});
  ASSERT_EQ(p.ier, 0) << p.sortie;
  EXPECT_NEAR(p.pap[0], 0.2 + 0.1, 1e-12);
  EXPECT_NEAR(p.pap[1], -0.1 - 0.05, 1e-12);
  // Turned by pi/2: y = (0, 0, 1), z = (0, -1, 0).
  p = placer(QOR_TYPE_PB::PB_ESPACE, 1, {5}, std::numbers::pi / 2);
  ASSERT_EQ(p.ier, 0) << p.sortie;
  EXPECT_NEAR(p.pap[0], -0.1 + 0.1, 1e-12);
  EXPECT_NEAR(p.pap[1], -0.2 - 0.05, 1e-12);
}

}  // namespace
