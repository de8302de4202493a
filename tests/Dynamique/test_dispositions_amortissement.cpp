// The stored words of the damping definitions "+MP1" and of the
// energy-method ratios "+MD1", in the order their readers elsewhere expect:
// a swap of two parameters of the same type reads back the same through the
// module's own reader, so only the raw words show it. And the ratio between
// two rows on the straight line from the row below the period.
#include <gtest/gtest.h>

#include <vector>

#include "../BD/BaseTest.hpp"
#include "Dynamique/MD1_AMORT_NRJ_MOD.hpp"
#include "Dynamique/MP1_AMORTISSEMENT_MOD.hpp"

using namespace MP1_AMORTISSEMENT_MOD;
namespace MD1 = MD1_AMORT_NRJ_MOD;

class DispositionsAmortissement : public qor_test_bd::BaseTest {};

// "+MP1": ALPHA_M, BETA_K, KSI_TOUS_MODES, OK_NRJ, PONDERATION, NB_MODE, then
// per row NUM_MODE, T, KSI; distinct values so that any swap shows.
TEST_F(DispositionsAmortissement, DefinitionMotAMot) {
  AMORTISSEMENT_STR a;
  MP1_AMORTISSEMENT_FIXER_PARAM(
      a, {.PONDERATION = 0.75, .ALPHA_M = 0.125, .BETA_K = 0.0025, .KSI_TOUS_MODES = 0.03, .OK_NRJ = true});
  bool ok = false;
  MP1_AMORTISSEMENT_AJOUTER_TAB_T_KSI(a, {4, 0.5, 0.07}, ok);
  ASSERT_TRUE(ok);
  MP1_AMORTISSEMENT_AJOUTER_TAB_T_KSI(a, {2, 1.5, 0.02}, ok);
  ASSERT_TRUE(ok);
  int ier = -1;
  const auto mots = qor_test_bd::MOTS_ECRITS([&] { MP1_AMORTISSEMENT_ECRIRE_EN_BD(a, 9, ier); });
  ASSERT_EQ(ier, 0);
  qor_test_bd::LectureBrute r("+MP1", 9);
  EXPECT_EQ(r.Ds(3), (std::vector<double>{0.125, 0.0025, 0.03}));
  EXPECT_TRUE(r.L());
  EXPECT_EQ(r.D(), 0.75);
  EXPECT_EQ(r.I(), 2);
  EXPECT_EQ(r.I(), 2);
  EXPECT_EQ(r.Ds(2), (std::vector<double>{1.5, 0.02}));
  EXPECT_EQ(r.I(), 4);
  EXPECT_EQ(r.Ds(2), (std::vector<double>{0.5, 0.07}));
  EXPECT_EQ(r.mots(), mots);
}

// "+MD1", key 1: OK_NRJ, NB_MODE, then the rows.
TEST_F(DispositionsAmortissement, TableEnergieMotAMot) {
  MD1::AMORT_NRJ_STR e;
  MD1::MD1_AMORT_NRJ_FIXER_PARAM(e, true);
  bool ok = false;
  MD1::MD1_AMORT_NRJ_AJOUTER_TAB_T_KSI(e, {3, 0.25, 0.045}, ok);
  ASSERT_TRUE(ok);
  int ier = -1;
  const auto mots = qor_test_bd::MOTS_ECRITS([&] { MD1::MD1_AMORT_NRJ_ECRIRE_EN_BD(e, ier); });
  ASSERT_EQ(ier, 0);
  qor_test_bd::LectureBrute r("+MD1", 1);
  EXPECT_TRUE(r.L());
  EXPECT_EQ(r.I(), 1);
  EXPECT_EQ(r.I(), 3);
  EXPECT_EQ(r.Ds(2), (std::vector<double>{0.25, 0.045}));
  EXPECT_EQ(r.mots(), mots);
}

// Between rows of periods 1 s (2 %) and 2 s (4 %): the straight line from the
// row below, weighted; away from the midpoint, so that a line drawn from the
// other end gives another ratio.
TEST(TauxEntreDeuxLignes, DroiteDepuisLaLigneInferieure) {
  struct Cas {
    double p, t, ksi;
  };
  for (const Cas& k : {Cas{1.0, 1.25, 0.025}, Cas{1.0, 1.75, 0.035}, Cas{1.0, 1.1, 0.022}, Cas{0.5, 1.25, 0.0125}}) {
    AMORTISSEMENT_STR a;
    MP1_AMORTISSEMENT_FIXER_PARAM(a, {.PONDERATION = k.p});
    bool ok = false;
    MP1_AMORTISSEMENT_AJOUTER_TAB_T_KSI(a, {1, 1.0, 0.02}, ok);
    MP1_AMORTISSEMENT_AJOUTER_TAB_T_KSI(a, {2, 2.0, 0.04}, ok);
    double ksi = -1;
    bool interpole = false;
    MP1_AMORTISSEMENT_LIRE_INTERPOL_KSI(a, k.t, ksi, interpole);
    EXPECT_NEAR(ksi, k.ksi, 1e-15) << k.p << " " << k.t;
    EXPECT_TRUE(interpole);
  }
}
