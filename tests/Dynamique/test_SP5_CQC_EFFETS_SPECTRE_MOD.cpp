// The modal combination: a plain sum keeps the signs, SRSS and CQC give
// magnitudes; two well-separated modes give CQC close to SRSS, two close
// modes the closed form sqrt(a^2 + b^2 + 2 rho a b) with Der Kiureghian's
// coefficient worked out here; the modes' ratios from the energy-method
// ratios in force; without any damping the ratios fail with message 1204.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "../BD/BaseTest.hpp"
#include "Dynamique/MD1_AMORT_NRJ_MOD.hpp"
#include "Dynamique/SP4_ECRIT_SPECTRE_BD_MOD.hpp"
#include "Dynamique/SP5_CQC_EFFETS_SPECTRE_MOD.hpp"

using namespace SP5_CQC_EFFETS_SPECTRE_MOD;

namespace {

// Der Kiureghian's coefficient for equal ratios x and r = wi / wj:
// 8 x^2 (1 + r) r^1.5 / ((1 - r^2)^2 + 4 x^2 r (1 + r)^2).
double rho_egaux(double r, double x) {
  return 8 * x * x * (1 + r) * std::pow(r, 1.5) / (std::pow(1 - r * r, 2) + 4 * x * x * r * std::pow(1 + r, 2));
}

std::vector<double> rho2(double r12) { return {1.0, r12, r12, 1.0}; }

// A mode table holding only the periods of its modes.
MOD_TABMODS_MODE_PROPRE_BD_MOD::TABMODS_STR table_periodes(std::initializer_list<double> periodes) {
  MOD_TABMODS_MODE_PROPRE_BD_MOD::TABMODS_STR t;
  for (double p : periodes) {
    MOD_TABMODS_MODE_PROPRE_BD_MOD::MODE_STR m;
    m.PERIODE = p;
    t.MODES.push_back(m);
  }
  t.NB_MODE = int(t.MODES.size());
  return t;
}

}  // namespace

TEST(Sp5Combinaison, Regles) {
  const std::vector<std::vector<double>> modes{{3.0, -1.0, 0.0}, {4.0, 2.0, -5.0}};
  std::vector<double> R;
  SP5_COMBINER(1, rho2(0.0), modes, R);
  EXPECT_EQ(R, (std::vector<double>{7.0, 1.0, -5.0}));
  SP5_COMBINER(3, rho2(0.0), modes, R);
  EXPECT_NEAR(R[0], 5.0, 1e-14);
  EXPECT_NEAR(R[1], std::sqrt(5.0), 1e-14);
  EXPECT_NEAR(R[2], 5.0, 1e-14);
  SP5_COMBINER(2, rho2(1.0), modes, R);  // fully correlated: |a + b|
  EXPECT_NEAR(R[0], 7.0, 1e-14);
  EXPECT_NEAR(R[1], 1.0, 1e-14);
  SP5_COMBINER(4, rho2(0.0), modes, R);
  EXPECT_EQ(R, (std::vector<double>{0.0, 0.0, 0.0}));
  SP5_COMBINER(2, std::vector<double>{1.0}, {{-2.5}}, R);
  EXPECT_EQ(R, std::vector<double>{2.5});
  // A sum rounding below 0 (rho = -1 with equal values) gives 0, not NaN.
  SP5_COMBINER(2, rho2(-1.0), {{1.0}, {1.0}}, R);
  EXPECT_EQ(R, std::vector<double>{0.0});
}

// A deck's table (200,003 values: slices of blocks on the pool's threads,
// a short last block): every element is the closed form of its own values,
// sqrt(a^2 + b^2 + 2 rho a b) with rho = 0.3, none left out or taken from a
// neighbour; the plain sum gives a + b exactly.
TEST(Sp5Combinaison, GrandeTableParTranches) {
  constexpr std::size_t n = 200003;
  std::vector<std::vector<double>> modes(2, std::vector<double>(n));
  for (std::size_t e = 0; e < n; ++e) {
    modes[0][e] = 1.0 + double(e % 7);
    modes[1][e] = -double(e % 5) + 0.25 * double(e % 3);
  }
  std::vector<double> R;
  SP5_COMBINER(2, rho2(0.3), modes, R);
  ASSERT_EQ(R.size(), n);
  for (std::size_t e = 0; e < n; ++e) {
    const double a = modes[0][e], b = modes[1][e];
    ASSERT_DOUBLE_EQ(R[e], std::sqrt(a * a + b * b + 0.6 * a * b)) << "element " << e;
  }
  SP5_COMBINER(1, rho2(0.3), modes, R);
  for (std::size_t e = 0; e < n; ++e) ASSERT_EQ(R[e], modes[0][e] + modes[1][e]) << "element " << e;
}

class Sp5Amortissement : public qor_test_bd::BaseTest {};

// Modes of 1 s and 0.2 s (well separated) and of 1 s and 1.05 s (close), 5 %
// in both from the energy-method ratios: the coefficients of the closed form,
// the combination of a = 3, b = -2 against sqrt(a^2 + b^2 + 2 rho a b).
TEST_F(Sp5Amortissement, CqcContreFormeFermee) {
  namespace MD1 = MD1_AMORT_NRJ_MOD;
  struct Cas {
    double t2;
  };
  for (const Cas& c : {Cas{0.2}, Cas{1.05}}) {
    MD1::AMORT_NRJ_STR e;
    bool ok = false;
    MD1::MD1_AMORT_NRJ_AJOUTER_TAB_T_KSI(e, {1, 1.0, 0.05}, ok);
    MD1::MD1_AMORT_NRJ_AJOUTER_TAB_T_KSI(e, {2, c.t2, 0.05}, ok);
    MD1::MD1_AMORT_NRJ_FIXER_PARAM(e, true);
    int ier = -1;
    MD1::MD1_AMORT_NRJ_ECRIRE_EN_BD(e, ier);
    ASSERT_EQ(ier, 0);
    const std::vector<double> V_T{1.0, c.t2};
    std::vector<double> ksi, rho;
    SP4_ECRIT_SPECTRE_BD_MOD::SP4_KSI_MODES(table_periodes({1.0, c.t2}), VUES::VueK{}, ksi, ier);
    ASSERT_EQ(ier, 0);
    EXPECT_EQ(ksi, (std::vector<double>{0.05, 0.05}));
    SP5_MATRICE_RHO(2, V_T, ksi, rho);
    const double r12 = rho_egaux(c.t2 / 1.0, 0.05);  // wi / wj = Tj / Ti
    EXPECT_NEAR(rho[1], r12, 1e-12);
    EXPECT_NEAR(rho[2], r12, 1e-12);
    EXPECT_EQ(rho[0], 1.0);
    std::vector<double> R;
    SP5_COMBINER(2, rho, {{3.0}, {-2.0}}, R);
    EXPECT_NEAR(R[0], std::sqrt(9 + 4 - 12 * r12), 1e-12);
    std::vector<double> srss;
    SP5_COMBINER(3, rho, {{3.0}, {-2.0}}, srss);
    if (c.t2 == 0.2) {
      EXPECT_LT(r12, 0.01);
      EXPECT_NEAR(R[0], srss[0], 0.01 * srss[0]);  // well separated: CQC ~ SRSS
    } else {
      EXPECT_GT(r12, 0.7);  // close modes: strongly correlated
      EXPECT_LT(R[0], 0.6 * srss[0]);  // opposite signs cancel
    }
  }
}

TEST_F(Sp5Amortissement, CqcSansAmortissementRefuse) {
  std::vector<double> ksi, rho;
  int ier = -1;
  SP4_ECRIT_SPECTRE_BD_MOD::SP4_KSI_MODES(table_periodes({1.0, 0.5}), VUES::VueK{}, ksi, ier);
  EXPECT_EQ(ier, SP4_ECRIT_SPECTRE_BD_MOD::SP4_SANS_AMORTISSEMENT);
  SP5_MATRICE_RHO(3, std::vector<double>{1.0, 0.5}, std::vector<double>{0.0, 0.0}, rho);
  EXPECT_EQ(rho, (std::vector<double>{1, 0, 0, 1}));
  // Zero damping: each mode correlated with itself only.
  SP5_MATRICE_RHO(2, std::vector<double>{1.0, 0.5}, std::vector<double>{0.0, 0.0}, rho);
  EXPECT_EQ(rho, (std::vector<double>{1, 0, 0, 1}));
}

// Tables longer than a block of the combination, of a length that is no
// multiple of it, under a coefficient matrix that is not symmetric: every
// element is the square root of its own double sum over the pairs of modes,
// sum_ij rho_ij V_i V_j, worked here element by element.
TEST(Sp5Combinaison, ParBlocsCommeLaDoubleSomme) {
  const std::size_t taille = 2 * SP5_BLOC_ELEMENTS + 77;
  const std::vector<double> rho{1.0, 0.3, 0.1, 0.2, 1.0, 0.5, 0.0, 0.4, 1.0};
  std::vector<std::vector<double>> modes(3, std::vector<double>(taille));
  for (std::size_t e = 0; e < taille; ++e)
    for (std::size_t i = 0; i < 3; ++i) modes[i][e] = std::sin(double(e + 1) * double(i + 2)) * double(i + 1);
  std::vector<double> R;
  SP5_COMBINER(2, rho, modes, R);
  ASSERT_EQ(R.size(), taille);
  for (std::size_t e = 0; e < taille; ++e) {
    double s = 0;
    for (std::size_t i = 0; i < 3; ++i)
      for (std::size_t j = 0; j < 3; ++j) s += rho[i * 3 + j] * modes[i][e] * modes[j][e];
    ASSERT_NEAR(R[e], std::sqrt(std::max(s, 0.0)), 1e-12) << e;
  }
  SP5_COMBINER(3, rho, modes, R);  // SRSS: the coefficients play no part
  for (std::size_t e = 0; e < taille; e += 97)
    EXPECT_NEAR(R[e], std::hypot(modes[0][e], modes[1][e], modes[2][e]), 1e-12) << e;
}
