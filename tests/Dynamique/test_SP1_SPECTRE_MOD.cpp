// Response spectra: rows kept in period order, replaced in place and grown by
// 25; the accelerations at a period (exact row, straight line, clamped ends
// with their flag), turned and weighted; the EN 1998-1 elastic and design
// ordinates at the corner periods against the standard's formulas evaluated
// by hand, the damping factor eta and its floor 0.55, the correction of a
// mode's accelerations for its ratio; the store written, read back and listed.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "../BD/BaseTest.hpp"
#include "Dynamique/SP1_SPECTRE_MOD.hpp"
#include "Dynamique/SP2_SPECTRE_COMB_MOD.hpp"

using namespace SP1_SPECTRE_MOD;

namespace {

SPECTRE_STR avec(std::initializer_list<T_ACC_STR> rs) {
  SPECTRE_STR s;
  for (const auto& r : rs) {
    bool ok = false;
    SP1_SPECTRE_AJOUTER_TAB_T_ACC(s, r, ok);
    EXPECT_TRUE(ok);
  }
  return s;
}

// EN 1998-1 type 1 elastic set for ground type `sol` ('A' or 'C'), ag in m/s2.
SPEC_EN_STR type1(char sol, double ag, double ksi_pourcent) {
  SPEC_EN_STR e;
  SP1_SPECTRE_VIDER_EN(e);
  e.OK_DEFINI = true;
  e.AG = ag;
  e.S = sol == 'A' ? 1.0 : 1.15;
  e.TB = sol == 'A' ? 0.15 : 0.20;
  e.TC = sol == 'A' ? 0.40 : 0.60;
  e.TD = 2.0;
  e.T_MAX = 4.0;
  e.AMPLI = 2.5;
  e.KSI_POURCENT = ksi_pourcent;
  e.ETA = SP1_ETA_POURCENT(ksi_pourcent);
  return e;
}

}  // namespace

TEST(Sp1Spectre, LignesTrieesRemplaceesEtAgrandies) {
  SPECTRE_STR s = avec({{0.5, {5, 5, 5}}, {0.1, {1, 1, 1}}, {0.3, {3, 3, 3}}});
  EXPECT_EQ(SP1_SPECTRE_NB_PERIODE(s), 3);
  EXPECT_EQ(s.TAB_T_ACC[0].T, 0.1);
  EXPECT_EQ(s.TAB_T_ACC[1].T, 0.3);
  EXPECT_EQ(s.TAB_T_ACC[2], (T_ACC_STR{0.5, {5, 5, 5}}));
  bool ok = false;
  SP1_SPECTRE_AJOUTER_TAB_T_ACC(s, {0.3, {9, 8, 7}}, ok);
  EXPECT_EQ(SP1_SPECTRE_NB_PERIODE(s), 3);
  EXPECT_EQ(s.TAB_T_ACC[1], (T_ACC_STR{0.3, {9, 8, 7}}));
  EXPECT_EQ(s.TAB_T_ACC.size(), 25u);
  SPECTRE_STR g;
  for (int i = 26; i >= 1; --i) SP1_SPECTRE_AJOUTER_TAB_T_ACC(g, {0.1 * i, {double(i), 0, 0}}, ok);
  EXPECT_EQ(g.TAB_T_ACC.size(), 50u);
  for (int i = 1; i <= 26; ++i) EXPECT_EQ(g.TAB_T_ACC[std::size_t(i - 1)].ACC[0], double(i));
  std::array<double, 3> a{9, 9, 9};
  double t = 9;
  SP1_SPECTRE_LIRE_PARAM_T_ACC(g, 0, a, t);
  EXPECT_EQ(a, (std::array<double, 3>{}));
  EXPECT_EQ(t, 0.0);
  SP1_SPECTRE_AJOUTER_TAB_T_ACC(g, {std::nan(""), {}}, ok);
  EXPECT_FALSE(ok);
}

// Rows (0.1; 1, 2, 3) and (0.2; 3, 4, 5).
TEST(Sp1Spectre, InterpoleTourneEtPondere) {
  const SPECTRE_STR s = avec({{0.1, {1, 2, 3}}, {0.2, {3, 4, 5}}});
  struct Cas {
    double t;
    std::array<double, 3> a;
    bool hors;
  };
  for (const Cas& c : {Cas{0.15, {2, 3, 4}, false}, Cas{0.2, {3, 4, 5}, false}, Cas{0.5, {3, 4, 5}, true},
                       Cas{0.05, {1, 2, 3}, true}, Cas{0.1, {1, 2, 3}, false}}) {
    bool hors = !c.hors;
    const auto a = SP1_SPECTRE_LIRE_INTERPOL_TAB_ACC(s, c.t, &hors);
    for (std::size_t k = 0; k < 3; ++k) EXPECT_NEAR(a[k], c.a[k], 1e-12) << c.t;
    EXPECT_EQ(hors, c.hors) << c.t;
  }
  SPECTRE_STR r = avec({{1.0, {1, 2, 3}}});
  const std::vector<double> p3{1, 1, 1}, p2{1, 1};
  SP1_SPECTRE_FIXER_PARAM(r, {.ANGLE_BETA = std::numbers::pi / 2});
  auto a = SP1_SPECTRE_CALCUL_ROT_TAB_ACC_POND(r, 1.0, p3);
  EXPECT_NEAR(a[0], -2, 1e-12);
  EXPECT_NEAR(a[1], 1, 1e-12);
  EXPECT_NEAR(a[2], 3, 1e-12);
  EXPECT_EQ(SP1_SPECTRE_CALCUL_ROT_TAB_ACC_POND(r, 1.0, p2), (std::array<double, 3>{1, 2, 0}));
  SP1_SPECTRE_FIXER_PARAM(r, {.PONDERATION = 2.0, .ANGLE_BETA = 0.0});
  EXPECT_EQ(SP1_SPECTRE_CALCUL_ROT_TAB_ACC_POND(r, 1.0, std::vector<double>{1, 0.3, 0}),
            (std::array<double, 3>{2, 1.2, 0}));
  EXPECT_EQ(SP1_SPECTRE_CALCUL_ROT_TAB_ACC_POND(SPECTRE_STR{}, 1.0, p3), (std::array<double, 3>{}));
}

// eta = sqrt(10 / (5 + xi%)) >= 0.55.
TEST(Sp1Spectre, FacteurAmortissement) {
  struct Cas {
    double ksi, eta;
  };
  for (const Cas& c : {Cas{5, 1.0}, Cas{2, std::sqrt(10.0 / 7.0)}, Cas{10, std::sqrt(10.0 / 15.0)}, Cas{30, 0.55},
                       Cas{-6, 1.0}, Cas{-5, 1.0}})
    EXPECT_NEAR(SP1_ETA_POURCENT(c.ksi), c.eta, 1e-12) << c.ksi;
  EXPECT_NEAR(SP1_ETA_POURCENT(2), 1.19523, 1e-5);
}

// The type 1 spectrum of EN 1998-1 (3.2.2.2) at 0, TB, between TB and TC,
// TC, between TC and TD, TD, beyond TD, for grounds A and C and ratios of 2,
// 5 and 10 %: S ag, 2.5 S ag eta on the plateau, then 2.5 S ag eta TC / T
// and 2.5 S ag eta TC TD / T^2; linear from S ag to the plateau below TB.
TEST(Sp1Spectre, OrdonneesElastiquesEurocode) {
  const double ag = 2.0;
  for (char sol : {'A', 'C'})
    for (double ksi : {2.0, 5.0, 10.0}) {
      const SPEC_EN_STR e = type1(sol, ag, ksi);
      const double S = sol == 'A' ? 1.0 : 1.15, TB = sol == 'A' ? 0.15 : 0.2, TC = sol == 'A' ? 0.4 : 0.6, TD = 2.0;
      const double eta = std::sqrt(10.0 / (5.0 + ksi)), p = ag * S * eta * 2.5;
      struct Cas {
        double t, sa;
      };
      for (const Cas& c : {Cas{0.0, ag * S}, Cas{TB / 2, ag * S * (1 + 0.5 * (2.5 * eta - 1))}, Cas{TB, p},
                           Cas{(TB + TC) / 2, p}, Cas{TC, p}, Cas{1.0, p * TC / 1.0}, Cas{TD, p * TC / TD},
                           Cas{3.0, p * TC * TD / 9.0}, Cas{4.0, p * TC * TD / 16.0}, Cas{4.01, 0.0}})
        EXPECT_NEAR(SP1_T_ACC_CALCUL_EN(e, c.t), c.sa, 1e-12) << sol << " " << ksi << " " << c.t;
    }
  SPEC_EN_STR vide = type1('A', 2.0, 5);
  vide.OK_DEFINI = false;
  EXPECT_EQ(SP1_T_ACC_CALCUL_EN(vide, 0.3), 0.0);
  vide = type1('A', 0.0, 5);
  EXPECT_EQ(SP1_T_ACC_CALCUL_EN(vide, 0.3), 0.0);
}

// The design spectrum (3.2.2.5), q = 2, beta 0.2: 2/3 S ag at 0, 2.5 S ag / q
// on the plateau, the lower bound beta ag beyond.
TEST(Sp1Spectre, OrdonneesCalculEurocode) {
  SPEC_EN_STR e;
  SP1_SPECTRE_VIDER_EN(e);
  e.OK_DEFINI = e.OK_SD = true;
  e.AG = 2.0;
  e.TB = 0.03, e.TC = 0.2, e.TD = 2.5, e.T_MAX = 100.0;
  e.AMPLI = 2.5;
  e.Q = 2.0;
  struct Cas {
    double t, sd;
  };
  for (const Cas& c : {Cas{0.0, 4.0 / 3.0}, Cas{0.015, 2.0 * (2.0 / 3.0 + 0.5 * (1.25 - 2.0 / 3.0))}, Cas{0.1, 2.5},
                       Cas{1.0, 0.5}, Cas{2.0, 0.4}, Cas{3.0, 0.4}})
    EXPECT_NEAR(SP1_T_ACC_CALCUL_EN_SD(e, c.t), c.sd, 1e-12) << c.t;
  e.COEF_AG = 2.0;
  EXPECT_NEAR(SP1_T_ACC_CALCUL_EN_SD(e, 0.1), 5.0, 1e-12);
  EXPECT_NEAR(SP1_T_ACC_CALCUL_EN_SD(e, 3.0), 0.4, 1e-12);  // the bound takes AG alone
}

// 401 rows from 0 to 4 s; the vertical direction of a plane model is 0.
TEST(Sp1Spectre, TableEurocode) {
  SPECTRE_STR s;
  SP1_SPECTRE_FIXER_TAB_SPEC_EN(s, type1('C', 2.0, 5), 1);
  SP1_SPECTRE_FIXER_TAB_SPEC_EN(s, type1('C', 2.0, 5), 2);
  SP1_SPECTRE_FIXER_PARAM(s, {.OK_EN = true});
  bool ok = false;
  SP1_SPECTRE_CALCUL_EN(s, 2, ok);
  EXPECT_TRUE(ok);
  ASSERT_EQ(SP1_SPECTRE_NB_PERIODE(s), 401);
  EXPECT_NEAR(s.TAB_T_ACC[400].T, 4.0, 1e-12);
  EXPECT_NEAR(s.TAB_T_ACC[40].ACC[0], 2.0 * 1.15 * 2.5, 1e-12);
  EXPECT_NEAR(s.TAB_T_ACC[100].ACC[1], 2.0 * 1.15 * 2.5 * 0.6 / 1.0, 1e-12);
  for (const auto& r : s.TAB_T_ACC) EXPECT_EQ(r.ACC[2], 0.0);
  SPEC_EN_STR court = type1('A', 2.0, 5);
  court.T_MAX = 2.0;
  SP1_SPECTRE_FIXER_TAB_SPEC_EN(s, court, 1);
  SP1_SPECTRE_FIXER_TAB_SPEC_EN(s, court, 2);
  SP1_SPECTRE_CALCUL_EN(s, 2, ok);
  EXPECT_EQ(SP1_SPECTRE_NB_PERIODE(s), 201);
}

// The accelerations of a table built at one ratio, corrected for another,
// are the ordinates of the spectrum built at that other ratio: below TB with
// (2.5 eta - 1), and above TB once (a table at 10 % is not corrected twice).
TEST(Sp1Spectre, CorrectionAmortissementDuMode) {
  for (double ksi_table : {5.0, 10.0})
    for (double ksi_mode : {0.02, 0.05, 0.10, 0.30})
      for (double t : {0.0, 0.05, 0.1, 0.15, 0.3, 1.0, 3.0}) {
        SPECTRE_STR s;
        for (int d = 1; d <= 3; ++d) SP1_SPECTRE_FIXER_TAB_SPEC_EN(s, type1('A', 2.0, ksi_table), d);
        SP1_SPECTRE_FIXER_PARAM(s, {.OK_EN = true});
        const double base = SP1_T_ACC_CALCUL_EN(type1('A', 2.0, ksi_table), t);
        std::array<double, 3> a{base, base, base};
        SP1_SPECTRE_CORRECTION_ETA(s, 2, t, ksi_mode, a);
        const double attendu = SP1_T_ACC_CALCUL_EN(type1('A', 2.0, 100 * ksi_mode), t);
        EXPECT_NEAR(a[0], attendu, 1e-12) << ksi_table << " " << ksi_mode << " " << t;
        EXPECT_NEAR(a[1], attendu, 1e-12);
        EXPECT_EQ(a[2], base);  // beyond the model's directions
      }
  // Worked by hand: 5 % table, 2 %, T = TB / 2: (1 + 0.5 (2.5 x 1.19523 - 1)) / 1.75.
  SPECTRE_STR s;
  SP1_SPECTRE_FIXER_TAB_SPEC_EN(s, type1('A', 2.0, 5), 1);
  SP1_SPECTRE_FIXER_PARAM(s, {.OK_EN = true});
  std::array<double, 3> a{1, 1, 1};
  SP1_SPECTRE_CORRECTION_ETA(s, 1, 0.075, 0.02, a);
  EXPECT_NEAR(a[0], (1 + 0.5 * (2.5 * std::sqrt(10.0 / 7.0) - 1)) / 1.75, 1e-12);
  // A design direction, or a tabulated spectrum, is never corrected.
  SPEC_EN_STR sd = type1('A', 2.0, 5);
  sd.OK_SD = true;
  SP1_SPECTRE_FIXER_TAB_SPEC_EN(s, sd, 1);
  a = {1, 1, 1};
  SP1_SPECTRE_CORRECTION_ETA(s, 1, 1.0, 0.02, a);
  EXPECT_EQ(a[0], 1.0);
  SP1_SPECTRE_FIXER_PARAM(s, {.OK_EN = false});
  SP1_SPECTRE_FIXER_TAB_SPEC_EN(s, type1('A', 2.0, 5), 1);
  SP1_SPECTRE_CORRECTION_ETA(s, 1, 1.0, 0.02, a);
  EXPECT_EQ(a[0], 1.0);
}

class StoreSpectres : public qor_test_bd::BaseTest {};

TEST_F(StoreSpectres, EcritsRelusListes) {
  int ier = -1;
  bool trouve = true;
  SPECTRE_STR lu;
  SP1_SPECTRE_LIRE_EN_BD(lu, 3, trouve, ier);
  EXPECT_EQ(ier, 0);
  EXPECT_FALSE(trouve);
  EXPECT_EQ(lu.PONDERATION, 1.0);
  SPECTRE_STR s = avec({{0.2, {1, 2, 3}}, {0.1, {4, 5, 6}}});
  SP1_SPECTRE_FIXER_PARAM(s, {.PONDERATION = 0.5, .ANGLE_BETA = 0.25});
  SPECTRE_STR en = s;
  SP1_SPECTRE_FIXER_TAB_SPEC_EN(en, type1('C', 1.5, 2), 2);
  SP1_SPECTRE_FIXER_PARAM(en, {.OK_EN = true});
  SP1_SPECTRE_ECRIRE_EN_BD(s, 7, ier);
  SP1_SPECTRE_ECRIRE_EN_BD(en, 3, ier);
  SP1_SPECTRE_ECRIRE_EN_BD(s, 12, ier);
  EXPECT_EQ(ier, 0);
  SP1_SPECTRE_LIRE_EN_BD(lu, 7, trouve, ier);
  EXPECT_TRUE(trouve);
  EXPECT_EQ(lu.NUM_SPECTRE, 7);
  EXPECT_EQ(lu.ANGLE_BETA, 0.25);
  EXPECT_EQ(lu.PONDERATION, 0.5);
  ASSERT_EQ(lu.NB_PERIODE, 2);
  EXPECT_EQ(lu.TAB_T_ACC.size(), 2u);
  EXPECT_EQ(lu.TAB_T_ACC[0], (T_ACC_STR{0.1, {4, 5, 6}}));
  EXPECT_FALSE(lu.OK_EN);
  EXPECT_TRUE(lu.TAB_SPEC_EN.empty());
  SP1_SPECTRE_LIRE_EN_BD(lu, 3, trouve, ier);
  EXPECT_TRUE(lu.OK_EN);
  EXPECT_EQ(SP1_SPECTRE_LIRE_TAB_SPEC_EN(lu, 2), type1('C', 1.5, 2));
  EXPECT_FALSE(SP1_SPECTRE_LIRE_TAB_SPEC_EN(lu, 1).OK_DEFINI);
  std::int32_t nb = 0;
  std::vector<std::int32_t> numeros;
  SP1_RECHERCHE_EN_BD(1, nb, numeros, ier);
  EXPECT_EQ(nb, 3);
  EXPECT_EQ(numeros, std::vector<std::int32_t>{3});
  SP1_SPECTRE_LIRE_EN_BD(lu, 0, trouve, ier);
  EXPECT_FALSE(trouve);
  EXPECT_EQ(ier, 0);
}

TEST_F(StoreSpectres, CasSpectrauxEcritsRelus) {
  namespace SP2 = SP2_SPECTRE_COMB_MOD;
  SP2::SP2_SPECTRE_COMB_STR c, lu;
  bool existe = true;
  int ier = -1;
  SP2::SP2_SPECTRE_LIRE_EN_BD(lu, 0, existe, ier);
  EXPECT_FALSE(existe);
  EXPECT_EQ(ier, 0);
  SP2::SP2_SPECTRE_FIXER_PARAM(c, 7);
  SP2::SP2_SPECTRE_ECRIRE_EN_BD(c, 4, ier);
  SP2::SP2_SPECTRE_LIRE_EN_BD(lu, 4, existe, ier);
  EXPECT_TRUE(existe);
  EXPECT_EQ(lu, (SP2::SP2_SPECTRE_COMB_STR{7, 0, {0, 0, 0}}));
  SP2::SP2_SPECTRE_FIXER_PARAM(c, {}, SP2::SP2_CQC, std::array<double, 3>{1, 0.3, 0.3});
  SP2::SP2_SPECTRE_ECRIRE_EN_BD(c, 4, ier);
  SP2::SP2_SPECTRE_ECRIRE_EN_BD(c, 9, ier);
  SP2::SP2_SPECTRE_LIRE_EN_BD(lu, 4, existe, ier);
  EXPECT_EQ(lu, (SP2::SP2_SPECTRE_COMB_STR{7, 2, {1, 0.3, 0.3}}));
  std::int32_t n = 0;
  SP2::SP2_RECHERCH_NUM_BD(n, 3, 4, ier);
  EXPECT_EQ(ier, 0);
  EXPECT_EQ(n, 9);
  SP2::SP2_RECHERCH_NUM_BD(n, 3, 9, ier);
  EXPECT_EQ(ier, SP2::SP2_ABSENT);
  std::vector<std::int32_t> numeros;
  SP2::SP2_RECHERCHE_EN_BD(0, n, numeros, ier);
  EXPECT_EQ(n, 2);
  EXPECT_TRUE(numeros.empty());
}
