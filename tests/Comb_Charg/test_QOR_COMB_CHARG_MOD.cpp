// Node and support values of one term folded into an accumulated record:
// combination, envelope and envelope of combinations, worked by hand.
#include "Comb_Charg/QOR_COMB_CHARG_MOD.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace {

using QOR_COMB_CHARG_MOD::SSPRG_COMBINAISONS_CHARGEMENTS;
using QOR_RESU_RESULTATS::Vue2;

// One family of objects: numbers, flags, values by columns of nc.
struct Famille {
  std::vector<std::int32_t> nums;
  std::vector<bool> actifs;
  std::vector<double> v;
  int nc;
  Vue2 vue() { return Vue2{v.data(), nc, std::int32_t(nums.size())}; }
  std::vector<double> colonne(int i) const {
    return std::vector<double>(v.begin() + (i - 1) * nc, v.begin() + i * nc);
  }
};

// Folds `terme` into `acc` and returns the status (0 when untouched).
int plier(int mode, int pivot, double cf1, double cf2, int ndeja, Famille& acc, Famille& terme) {
  int st = 0;
  SSPRG_COMBINAISONS_CHARGEMENTS(mode, pivot, cf1, cf2, 3, ndeja, acc.nums, acc.actifs, acc.vue(), terme.nums,
                                 terme.actifs, terme.vue(), st);
  return st;
}

Famille plain(std::vector<std::int32_t> nums, std::vector<double> v) {
  return Famille{nums, std::vector<bool>(nums.size(), true), v, 3};
}
Famille vide(int n, int nc) { return Famille{std::vector<std::int32_t>(n, 0), std::vector<bool>(n, false), std::vector<double>(n * nc, 0.0), nc}; }

TEST(QOR_COMB_CHARG_MOD, CombinationAddsFactorTimesValue) {
  // 1.35 G + 1.5 Q, value by value.
  Famille acc = vide(2, 3);
  Famille g = plain({4, 7}, {1, 2, 3, -4, 5, -6});
  Famille q = plain({4, 7}, {10, 0, -10, 2, 2, 2});
  EXPECT_EQ(plier(5, 0, 1.35, 0, 0, acc, g), 0);
  EXPECT_EQ(plier(5, 0, 1.5, 0, 2, acc, q), 0);
  const double attendu[6] = {1.35 * 1 + 1.5 * 10, 1.35 * 2, 1.35 * 3 - 15, -5.4 + 3, 6.75 + 3, -8.1 + 3};
  for (int k = 0; k < 6; ++k) EXPECT_NEAR(acc.v[std::size_t(k)], attendu[k], 1e-12) << k;
  EXPECT_EQ(acc.nums, (std::vector<std::int32_t>{4, 7}));
}

TEST(QOR_COMB_CHARG_MOD, NumbersAndFlagsFollowTheActiveTerms) {
  // Node inactive (-12) in the first term, active in the second: positive
  // number, the second term's flag, only its contribution in mode 5.
  Famille acc = vide(1, 3);
  Famille t1{{-12}, {false}, {9, 9, 9}, 3};
  Famille t2{{12}, {true}, {1, 2, 3}, 3};
  EXPECT_EQ(plier(5, 0, 2.0, 0, 0, acc, t1), 0);
  EXPECT_EQ(acc.nums[0], -12);
  EXPECT_EQ(acc.colonne(1), (std::vector<double>{0, 0, 0}));
  EXPECT_EQ(plier(5, 0, 2.0, 0, 1, acc, t2), 0);
  EXPECT_EQ(acc.nums[0], 12);
  EXPECT_TRUE(acc.actifs[0]);
  EXPECT_EQ(acc.colonne(1), (std::vector<double>{2, 4, 6}));
  // In an envelope the same object starts from zero: a positive-only term
  // leaves the minimum at 0.
  Famille env = vide(1, 6);
  EXPECT_EQ(plier(6, 0, 1.0, 0, 0, env, t1), 0);
  EXPECT_EQ(plier(6, 0, 1.0, 0, 1, env, t2), 0);
  EXPECT_EQ(env.colonne(1), (std::vector<double>{0, 0, 0, 1, 2, 3}));
}

TEST(QOR_COMB_CHARG_MOD, DifferentNumbersStopAtTheFirstMismatch) {
  Famille acc = plain({5, 12, 8}, {1, 1, 1, 2, 2, 2, 3, 3, 3});
  Famille t{{5, 13, 8}, {true, true, true}, {1, 1, 1, 1, 1, 1, 1, 1, 1}, 3};
  EXPECT_EQ(plier(5, 0, 1.0, 0, 3, acc, t), 12);  // the accumulated number
  EXPECT_EQ(acc.colonne(1), (std::vector<double>{2, 2, 2}));  // object 1 folded in
  EXPECT_EQ(acc.colonne(3), (std::vector<double>{3, 3, 3}));  // object 3 untouched
  // The same object numbered 12 and -12 is one object.
  Famille a2 = plain({12}, {0, 0, 0});
  Famille t2{{-12}, {false}, {1, 1, 1}, 3};
  EXPECT_EQ(plier(5, 0, 1.0, 0, 1, a2, t2), 0);
  EXPECT_EQ(a2.nums[0], 12);
  EXPECT_TRUE(a2.actifs[0]);  // the term's number is below: its flag is not taken
}

TEST(QOR_COMB_CHARG_MOD, EnvelopeWithAGoverningComponentCarriesConcomitants) {
  // Governing component 2. Term A (1, 5, 0), term B (7, -3, 2), term C
  // (-1, -3 + 5e-9, 9): B gives the minimum of component 2 with its vector;
  // C ties with B within 1e-8 and does not replace it; A keeps the maximum.
  Famille env = vide(1, 6);
  Famille a = plain({1}, {1, 5, 0}), b = plain({1}, {7, -3, 2}), c = plain({1}, {-1, -3 + 5e-9, 9});
  plier(6, 2, 1.0, 0, 0, env, a);
  plier(6, 2, 1.0, 0, 1, env, b);
  plier(6, 2, 1.0, 0, 1, env, c);
  EXPECT_EQ(env.colonne(1), (std::vector<double>{7, -3, 2, 1, 5, 0}));
  // Factor -1 on a term whose component 2 spans [-3, 5]: the sources swap,
  // e_min = -5 (from the maxima), e_max = 3.
  Famille e2 = vide(1, 6);
  Famille t{{1}, {true}, {0, -3, 1, 0, 5, 2}, 6};
  plier(6, 2, -1.0, 0, 0, e2, t);
  EXPECT_EQ(e2.colonne(1), (std::vector<double>{-0.0, -5, -2, -0.0, 3, -1}));
}

TEST(QOR_COMB_CHARG_MOD, EnvelopeWithoutGoverningWidensEachComponent) {
  Famille env = vide(1, 6);
  Famille a = plain({1}, {1, 5, 0}), b{{1}, {true}, {-2, 6, 1, 4, 7, 1}, 6};
  plier(6, 0, 1.0, 0, 0, env, a);
  plier(6, 0, 1.0, 0, 1, env, b);
  EXPECT_EQ(env.colonne(1), (std::vector<double>{-2, 5, 0, 4, 7, 1}));
  // A negative factor: each component's two products ordered.
  Famille e2 = vide(1, 6);
  plier(6, 0, -2.0, 0, 0, e2, b);
  EXPECT_EQ(e2.colonne(1), (std::vector<double>{-8, -14, -2, 4, -12, -2}));
}

TEST(QOR_COMB_CHARG_MOD, EnvelopeOfCombinationsChoosesTheFactor) {
  struct {
    const char* nom;
    int pivot;
    std::vector<double> terme;  // plain
    std::vector<double> attendu;
  } cas[] = {
      // factors 1.0 / 1.35, governing value -2: minima 1.35 x (c3 = -2.7),
      // maxima 1.0 x (c1 = c2 = -2, c2 wins the tie).
      {"governing -2", 2, {4, -2, 1}, {5.4, -2.7, 1.35, 4, -2, 1}},
      // governing value exactly 0: CF1 x minima, CF2 x maxima.
      {"governing 0", 2, {4, 0, 1}, {4, 0, 1, 5.4, 0, 1.35}},
      // no governing component: per component smallest and largest product.
      {"free", 0, {4, -2, 0}, {4, -2.7, 0, 5.4, -2, 0}},
  };
  for (auto& c : cas) {
    SCOPED_TRACE(c.nom);
    Famille env = vide(1, 6);
    Famille t = plain({3}, c.terme);
    plier(7, c.pivot, 1.0, 1.35, 0, env, t);
    const auto v = env.colonne(1);
    for (int k = 0; k < 6; ++k) EXPECT_NEAR(v[std::size_t(k)], c.attendu[std::size_t(k)], 1e-12) << k;
  }
  // Two terms add: 10 with (1.0, 1.35) adds 10 / 13.5, -10 adds -13.5 / -10.
  Famille env = vide(1, 6);
  Famille p = plain({3}, {10, 10, 10}), m = plain({3}, {-10, -10, -10});
  plier(7, 0, 1.0, 1.35, 0, env, p);
  plier(7, 0, 1.0, 1.35, 1, env, m);
  const auto v = env.colonne(1);
  EXPECT_NEAR(v[0], 10 - 13.5, 1e-12);
  EXPECT_NEAR(v[3], 13.5 - 10, 1e-12);
}

}  // namespace
