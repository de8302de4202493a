// The energy method and the damping definition in force, on a kernel built
// here: two bars in line along x (2 m each, axial stiffness EA1 = 3 EA2),
// node 1 held; a shape u = 0, 1, 2 along the nodes stretches both bars by
// 1, so their strain energies stand as 3 : 1 and the ratio of a mode is,
// by hand, 3/4 of bar 1's material ratio plus 1/4 of bar 2's.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "../BD/BaseTest.hpp"
#include "../Noyau_elements/ZoneElements.hpp"
#include "ENERGIE_BARRE.hpp"
#include "Dynamique/MD1_AMORT_NRJ_MOD.hpp"
#include "Dynamique/MP1_AMORTISSEMENT_MOD.hpp"
#include "Dynamique/MP2_AMORTISSEMENT_MOD.hpp"
#include "Dynamique/MP4_AMORT_NRJ_MOD.hpp"
#include "Modele/MDL_MODELE_MOD.hpp"
#include "Noyau_double/QRN_NOYAU_COMPATIBILITE.hpp"
#include "Noyau_double/QOR_G5_POINTS.hpp"
#include "Noyau_double/QOR_M5_BARRES.hpp"

namespace {

namespace A = MP1_AMORTISSEMENT_MOD;
namespace E = MD1_AMORT_NRJ_MOD;
namespace P2 = MP2_AMORTISSEMENT_MOD;

struct DeuxBarres {
  ZoneElements z{210, 3, 2, 1, 4, 1 << 18};
  DeuxBarres() {
    for (int n = 1; n <= 3; ++n) z.noeud(n, {2.0 * (n - 1), 0.0});
    Section s1, s2;
    s1.Sx = 0.03, s1.Iz = 1e-4;
    s2.Sx = 0.01, s2.Iz = 1e-4;
    z.barre(1, 1, 2, 2.1e8, 8e7, s1);
    z.barre(2, 2, 3, 2.1e8, 8e7, s2);
    for (int b = 1; b <= 2; ++b) {
      z.point(2 * b - 1, b, 0.0, 402, 100);
      z.point(2 * b, b, 1.0, 402, 100);
      for (int p : {2 * b - 1, 2 * b}) QOR_G5_POINTS::QOR_G5_FIXER_TYPE_V0_POINT(p, 3, z.KB);  // forces and displacements
    }
    z.actualiser_points();
    z.appui_rigide(1, 1, {true, true, true});
    MDL_MODELE_MOD::MDL_NB_BAR = 2;
  }
};

// The definitions stored and the bars' materials handed to the method.
class Energie : public qor_test_bd::BaseTest {
 protected:
  std::vector<std::int32_t> amort{0, 0};
  bool liste = true;
  void SetUp() override {
    qor_test_bd::BaseTest::SetUp();
    P2::MP_AMORTISSEMENT_BARRES().installer([this](bool, std::vector<std::int32_t>& n, bool& existe, int& ier) {
      n = amort;
      existe = liste;
      ier = 0;
    });
  }
  void TearDown() override {
    P2::MP_AMORTISSEMENT_BARRES().desinstaller();
    qor_test_bd::BaseTest::TearDown();
  }
  static void definir(std::int32_t n, double ksi, double p, bool energie) {
    A::AMORTISSEMENT_STR a;
    A::MP1_AMORTISSEMENT_FIXER_PARAM(a, {.PONDERATION = p, .KSI_TOUS_MODES = ksi, .OK_NRJ = energie});
    int ier = -1;
    A::MP1_AMORTISSEMENT_ECRIRE_EN_BD(a, n, ier);
    ASSERT_EQ(ier, 0);
  }
};

}  // namespace

// Modes: 1 the shape, 2 the shape times 0.0005 (used unscaled), 3 zero (no
// energy: ratio 0). Each case: the definitions, the bars' numbers, the ratio.
TEST_F(Energie, MoyennePondereeParLEnergie) {
  struct Def {
    std::int32_t n;
    double ksi, p;
    bool energie;
  };
  struct Cas {
    const char* quoi;
    std::vector<Def> defs;
    std::vector<std::int32_t> barres;
    double ksi;
    bool drapeau;
  };
  const Cas cas[] = {
      {"deux definitions", {{1, 0.02, 1.0, true}, {2, 0.06, 2.0, true}}, {1, 2}, 0.75 * 0.02 + 0.25 * 0.12, true},
      {"une, ponderee", {{4, 0.05, 0.5, true}}, {4, 4}, 0.025, true},
      {"barre 2 sans methode", {{1, 0.05, 1.0, true}, {3, 0.09, 1.0, false}}, {1, 3}, 0.75 * 0.05, true},
      {"barre 2 d'un numero absent", {{1, 0.05, 1.0, true}}, {0, 1}, 0.25 * 0.05, true},
      {"aucune par l'energie", {{3, 0.09, 1.0, false}}, {3, 3}, 0.0, false},
      {"moyenne negative", {{1, -0.05, 1.0, true}}, {1, 1}, 0.0, true},
  };
  for (const auto& k : cas) {
    SCOPED_TRACE(k.quoi);
    qor_test_bd::BaseTest::TearDown();
    qor_test_bd::BaseTest::SetUp();
    DeuxBarres s;
    for (const auto& d : k.defs) definir(d.n, d.ksi, d.p, d.energie);
    amort = k.barres;
    std::vector<double> phi(27, 0.0);
    phi[3] = 1.0, phi[6] = 2.0;                       // mode 1
    phi[9 + 3] = 0.0005, phi[9 + 6] = 0.001;          // mode 2
    const std::vector<double> T{0.5, 0.2, 0.1};
    int ier = -1;
    MP4_AMORT_NRJ_MOD::MP4_CALCUL_AMORT_MODAL_MOYEN_NRJ(3, phi, T, s.z.KB, s.z.WB, ier);
    ASSERT_EQ(ier, 0);
    E::AMORT_NRJ_STR r;
    bool existe = false;
    E::MD1_AMORT_NRJ_LIRE_EN_BD(r, existe, ier);
    ASSERT_TRUE(existe);
    EXPECT_EQ(E::MD1_AMORT_NRJ_LIRE_PARAM(r), k.drapeau);
    ASSERT_EQ(E::MD1_AMORT_NRJ_NB_MODE(r), 3);
    EXPECT_NEAR(E::MD1_KSI_NRJ_MODE(r, 1), k.ksi, 1e-12);
    EXPECT_NEAR(E::MD1_KSI_NRJ_MODE(r, 2), k.ksi, 1e-12);
    EXPECT_EQ(E::MD1_KSI_NRJ_MODE(r, 3), 0.0);
    EXPECT_EQ(E::MD1_T_MODE(r, 2), 0.2);
  }
}

// A portal of columns 1 (node 1 up to 2) and 3 (node 4 up to 3) of 4 m and a
// beam 2 of 6 m, both feet clamped, in a sway field with end rotations (the
// columns bent in double curvature): a mode's ratio is the mean of the
// bars' ratios weighted by each bar's strain energy 1/2 d' k d, worked
// bar by bar by energie_barre; with the beam's shear area, its hinge at the origin, or the
// columns' ratio alone (the beam's material without damping, its energy
// counting with 0). Taken from the end displacements without the rotation
// carried along the bar, the columns' energy almost vanished.
TEST_F(Energie, EnergieDeDeformationDesBarres) {
  struct Cas {
    const char* quoi;
    double as_poutre;
    bool rotule;
    std::vector<std::int32_t> barres;
  };
  constexpr double E = 2.1e8, G = 8e7, Ac = 0.012, Ic = 2e-4, Ap = 0.24, Ip = 7.2e-3;
  const std::array<double, 3> zero{}, d2{0.01, 0.001, -0.002}, d3{0.01, -0.0005, -0.0015};
  for (const Cas& k : {Cas{"poteaux 5 %, poutre 2 %", 0.0, false, {1, 2, 1}},
                       Cas{"poutre avec aire de cisaillement", 0.02, false, {1, 2, 1}},
                       Cas{"poutre articulee a l'origine", 0.0, true, {1, 2, 1}},
                       Cas{"poteaux seuls amortis", 0.0, false, {1, 0, 1}}}) {
    SCOPED_TRACE(k.quoi);
    qor_test_bd::BaseTest::TearDown();
    qor_test_bd::BaseTest::SetUp();
    ZoneElements z{210, 4, 3, 2, 6, 1 << 18};
    z.noeud(1, {0.0, 0.0});
    z.noeud(2, {0.0, 4.0});
    z.noeud(3, {6.0, 4.0});
    z.noeud(4, {6.0, 0.0});
    Section poteau, poutre;
    poteau.Sx = Ac, poteau.Iz = Ic;
    poutre.Sx = Ap, poutre.Iz = Ip, poutre.Sy = k.as_poutre;
    z.barre(1, 1, 2, E, G, poteau);
    z.barre(2, 2, 3, E, G, poutre, k.rotule ? 10 : 0, 0);
    z.barre(3, 4, 3, E, G, poteau);
    for (int b = 1; b <= 3; ++b) {  // forces and displacements at both ends
      z.point(2 * b - 1, b, 0.0, 402, 100);
      z.point(2 * b, b, 1.0, 402, 100);
      for (int p : {2 * b - 1, 2 * b}) QOR_G5_POINTS::QOR_G5_FIXER_TYPE_V0_POINT(p, 3, z.KB);
    }
    z.actualiser_points();
    z.appui_rigide(1, 1, {true, true, true});
    z.appui_rigide(2, 4, {true, true, true});
    MDL_MODELE_MOD::MDL_NB_BAR = 3;
    definir(1, 0.05, 1.0, true);
    definir(2, 0.02, 1.0, true);
    amort = k.barres;
    std::vector<double> phi(12, 0.0);
    for (int c = 0; c < 3; ++c) phi[3 + std::size_t(c)] = d2[std::size_t(c)], phi[6 + std::size_t(c)] = d3[std::size_t(c)];
    using essai_calcul::energie_barre;
    const double e1 = energie_barre(0, 0, 0, 4, E, G, Ac, Ic, 0, false, zero, d2);
    const double e2 = energie_barre(0, 4, 6, 4, E, G, Ap, Ip, k.as_poutre, k.rotule, d2, d3);
    const double e3 = energie_barre(6, 0, 6, 4, E, G, Ac, Ic, 0, false, zero, d3);
    const double ksi_poutre = k.barres[1] == 2 ? 0.02 : 0.0;
    const double attendu = (0.05 * (e1 + e3) + ksi_poutre * e2) / (e1 + e2 + e3);
    int ier = -1;
    MP4_AMORT_NRJ_MOD::MP4_CALCUL_AMORT_MODAL_MOYEN_NRJ(1, phi, std::vector<double>{0.5}, z.KB, z.WB, ier);
    ASSERT_EQ(ier, 0);
    E::AMORT_NRJ_STR r;
    bool existe = false;
    E::MD1_AMORT_NRJ_LIRE_EN_BD(r, existe, ier);
    ASSERT_TRUE(existe);
    EXPECT_NEAR(E::MD1_KSI_NRJ_MODE(r, 1), attendu, 1e-9) << e1 << " " << e2 << " " << e3;
    // The bars' energies themselves, and their sum 1/2 phi' K phi.
    std::vector<double> energies;
    QRN_NOYAU_COMPATIBILITE::QOR_G6_ENERGIES_BARRES(phi, 1, energies, ier, z.KB, z.WB);
    ASSERT_EQ(ier, 0);
    ASSERT_EQ(energies.size(), 3u);
    EXPECT_NEAR(energies[0], e1, 1e-9 * e1);
    EXPECT_NEAR(energies[1], e2, 1e-9 * e2);
    EXPECT_NEAR(energies[2], e3, 1e-9 * e3);
  }
}

// A bar without a material entry: status 1, nothing written.
TEST_F(Energie, BarreSansMateriau) {
  DeuxBarres s;
  definir(1, 0.05, 1.0, true);
  amort = {1};
  std::vector<double> phi(9, 0.0);
  phi[3] = 1.0;
  int ier = -1;
  MP4_AMORT_NRJ_MOD::MP4_CALCUL_AMORT_MODAL_MOYEN_NRJ(1, phi, std::vector<double>{0.5}, s.z.KB, s.z.WB, ier);
  EXPECT_EQ(ier, 1);
  E::AMORT_NRJ_STR r;
  bool existe = true;
  E::MD1_AMORT_NRJ_LIRE_EN_BD(r, existe, ier);
  EXPECT_FALSE(existe);
}

// The definition in force: the lowest number; it applies while no active
// bar names another; an inactive bar does not count; a bar naming a number
// not stored, or no material list, is status 1, also after a bar naming
// another stored definition ({7, 5}: 7 stored, 5 not).
TEST_F(Energie, DefinitionEnVigueur) {
  DeuxBarres s;
  bool ok = true;
  std::int32_t num = -1;
  int ier = -1;
  P2::MP2_RECHERCH_AMORT_ACTIF(ok, num, s.z.KB, ier);
  EXPECT_EQ(ier, 0);
  EXPECT_FALSE(ok);
  EXPECT_EQ(num, 0);
  definir(7, 0.05, 1.0, false);
  definir(3, 0.05, 1.0, false);
  struct Cas {
    std::vector<std::int32_t> barres;
    bool barre2_active, liste;
    int ier;
    bool ok;
  };
  for (const Cas& k : {Cas{{0, 0}, true, true, 0, true}, Cas{{3, 0}, true, true, 0, true},
                       Cas{{3, 7}, true, true, 0, false}, Cas{{3, 7}, false, true, 0, true},
                       Cas{{5, 3}, true, true, 1, true}, Cas{{7, 5}, true, true, 1, false},
                       Cas{{0, 0}, true, false, 1, true}, Cas{{3}, true, true, 1, true}}) {
    SCOPED_TRACE(testing::Message() << k.barres.size() << " " << k.barres[0] << " " << k.barre2_active);
    amort = k.barres;
    liste = k.liste;
    QOR_M5_BARRES::M5_BAR_FIXER_ACTIVATION(2, k.barre2_active, s.z.KB);
    P2::MP2_RECHERCH_AMORT_ACTIF(ok, num, s.z.KB, ier);
    EXPECT_EQ(ier, k.ier);
    EXPECT_EQ(ok, k.ok);
    EXPECT_EQ(num, 3);
  }
}
