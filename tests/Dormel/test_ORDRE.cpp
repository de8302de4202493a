// The ranked Shell sort (its ties included) and the search by halving.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <vector>

#include "Dormel/ORDRE.hpp"

using namespace ORDRE;

namespace {

std::vector<std::int32_t> Rangs(std::size_t n) {
  std::vector<std::int32_t> r(n);
  for (std::size_t i = 0; i < n; ++i) r[i] = static_cast<std::int32_t>(i + 1);
  return r;
}

}  // namespace

TEST(ORDRE, TriAvecRangs) {
  struct Cas {
    std::vector<double> table, triee;
    std::vector<std::int32_t> rangs;
  };
  const Cas cas[] = {
      {{}, {}, {}},
      {{4.0}, {4.0}, {1}},
      {{5, 4, 3, 2, 1}, {1, 2, 3, 4, 5}, {5, 4, 3, 2, 1}},
      // Ties come out by the exact exchanges: the 3 of position 4 first.
      {{2, 3, 1, 3, 0, 0}, {0, 0, 1, 2, 3, 3}, {5, 6, 3, 1, 4, 2}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.table.size());
    std::vector<double> t = c.table;
    std::vector<std::int32_t> r = Rangs(t.size());
    ORD_TRI_RANG_DOUBLES(t, r);
    EXPECT_EQ(t, c.triee);
    EXPECT_EQ(r, c.rangs);
    std::vector<double> u = c.table;
    ORD_TRI_DOUBLES(u);
    EXPECT_EQ(u, c.triee);
  }
  // Ranks beyond the table are untouched.
  std::vector<double> t{3, 1};
  std::vector<std::int32_t> r{1, 2, 99};
  ORD_TRI_RANG_DOUBLES(t, r);
  EXPECT_EQ(r, (std::vector<std::int32_t>{2, 1, 99}));
}

TEST(ORDRE, TriAleatoireContreLeTriStandard) {
  std::mt19937 gen(7);
  std::uniform_int_distribution<int> d(-20, 20);
  for (int essai = 0; essai < 50; ++essai) {
    std::vector<double> t(static_cast<std::size_t>(essai));
    for (double& v : t) v = d(gen) * 0.5;
    const std::vector<double> avant = t;
    std::vector<std::int32_t> r = Rangs(t.size());
    ORD_TRI_RANG_DOUBLES(t, r);
    std::vector<double> attendu = avant;
    std::sort(attendu.begin(), attendu.end());
    EXPECT_EQ(t, attendu);
    for (std::size_t k = 0; k < t.size(); ++k) EXPECT_EQ(avant[static_cast<std::size_t>(r[k] - 1)], t[k]);
  }
}

TEST(ORDRE, Dichotomie) {
  struct Cas {
    std::vector<double> table;
    double valeur;
    int indice;
  };
  const Cas cas[] = {
      {{}, 1.0, 0},           {{2.0}, 1.0, 0},          {{2.0}, 2.0, 0},
      {{2.0}, 3.0, 1},        {{1, 2, 3, 4}, 0.5, 0},   {{1, 2, 3, 4}, 9.0, 4},
      {{1, 2, 3, 4}, 1.0, 0}, {{1, 2, 3, 4}, 4.0, 3},   {{1, 2, 3, 4}, 2.5, 2},
      {{1, 2, 2, 2, 3}, 2.0, 2}, {{2, 2, 2, 2}, 2.0, 1},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.valeur);
    EXPECT_EQ(ORD_INDICE_DICHOTOMIE(c.table, c.valeur), c.indice);
  }
}
