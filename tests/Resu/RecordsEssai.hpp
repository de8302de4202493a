// Hand-made results records for the tests, and a field-by-field comparison.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Resu/QOR_RESU_RESULTATS.hpp"

namespace qor_test_resu {

using namespace QOR_RESU_RESULTATS;

// A hand-made record: two nodes, one support, three bars, bar 1 with two
// sections of 5 values, bar 2 without results, bar 3 with one section of 3
// values (N_MIN_MAX 1) or the same with minima and maxima (N_MIN_MAX 2).
inline RESU_STR exemple(int type_pb, int n_min_max, int graine = 0) {
  RESU_STR r;
  int ier = 0;
  RESU_NOUVEAU(type_pb, n_min_max, 2, 1, 3, r, ier);
  EXPECT_EQ(ier, 0);
  const int ndl = RESU_NDL_TYPE_PB(type_pb);
  auto v = RESU_POINTEURS_GENERAUX(r);
  v.nums_ext_neds[0] = 10;
  v.nums_ext_neds[1] = -20;
  (*v.actif_neds)[0] = true;
  for (int j = 1; j <= 2; ++j)
    for (int i = 1; i <= ndl * n_min_max; ++i) v.depla_neds(i, j) = graine + 100 * j + i + 0.25;
  v.nums_ext_apps[0] = 5;
  (*v.actif_apps)[0] = true;
  v.neds_int_apps[0] = 2;
  for (int i = 1; i <= ndl * n_min_max; ++i) v.reacs_apps(i, 1) = -1000.0 * i - graine;
  v.nums_ext_bars[0] = 1;
  v.nums_ext_bars[1] = 2;
  v.nums_ext_bars[2] = 3;
  (*v.actif_bars)[0] = (*v.actif_bars)[2] = true;
  const int n30 = 1;
  RESU_ALLOC_RES_BAR(r, 1, 2);
  for (int k = 1; k <= 2; ++k) {
    RESU_POINTER_SE(r, k);
    RESU_ALLOC_RES_SE(r, 5.0 * (k - 1), 5, n30);
    auto s = RESU_POINTEURS_RES_SE(r);
    s.codage[0] = 31;
    for (std::size_t m = 0; m < s.toutes.size(); ++m) s.toutes[m] = graine + 10 * k + double(m) / 4;
  }
  RESU_ALLOC_RES_BAR(r, 3, 1);
  RESU_POINTER_SE(r, 1);
  RESU_ALLOC_RES_SE(r, 2.5, 3, n30);
  auto s = RESU_POINTEURS_RES_SE(r);
  s.codage[0] = 7 << 3;
  for (std::size_t m = 0; m < s.toutes.size(); ++m) s.toutes[m] = -double(m) - graine;
  RESU_MAJ_PROLOGUE(r, n30, true, 0, 0, 0);
  return r;
}

inline void attendre_egaux(const RESU_STR& a, const RESU_STR& b) {
  EXPECT_EQ(a.N_MIN_MAX, b.N_MIN_MAX);
  EXPECT_EQ(a.PROLOGUE, b.PROLOGUE);
  EXPECT_EQ(a.TITRE_GENERAL, b.TITRE_GENERAL);
  ASSERT_EQ(a.TAB_CONTR_G.size(), b.TAB_CONTR_G.size());
  for (std::size_t i = 0; i < a.TAB_CONTR_G.size(); ++i) {
    EXPECT_EQ(a.TAB_CONTR_G[i].NUM_EXT_CONTR_G, b.TAB_CONTR_G[i].NUM_EXT_CONTR_G);
    EXPECT_EQ(a.TAB_CONTR_G[i].TITRE_CONTR_G.value_or(Titre{}), b.TAB_CONTR_G[i].TITRE_CONTR_G.value_or(Titre{}));
  }
  EXPECT_EQ(a.NUMS_EXT_NEDS, b.NUMS_EXT_NEDS);
  EXPECT_EQ(a.ACTIF_NEDS, b.ACTIF_NEDS);
  EXPECT_EQ(a.DEPLA_NEDS, b.DEPLA_NEDS);
  EXPECT_EQ(a.NUMS_EXT_APPS, b.NUMS_EXT_APPS);
  EXPECT_EQ(a.ACTIF_APPS, b.ACTIF_APPS);
  EXPECT_EQ(a.NEDS_INT_APPS, b.NEDS_INT_APPS);
  EXPECT_EQ(a.REACS_APPS, b.REACS_APPS);
  EXPECT_EQ(a.NUMS_EXT_BARS, b.NUMS_EXT_BARS);
  EXPECT_EQ(a.ACTIF_BARS, b.ACTIF_BARS);
  ASSERT_EQ(a.TAB_RESULTATS_BARS.size(), b.TAB_RESULTATS_BARS.size());
  for (std::size_t i = 0; i < a.TAB_RESULTATS_BARS.size(); ++i) {
    SCOPED_TRACE("bar " + std::to_string(i + 1));
    const auto &x = a.TAB_RESULTATS_BARS[i], &y = b.TAB_RESULTATS_BARS[i];
    EXPECT_EQ(x.AVEC_RES, y.AVEC_RES);
    ASSERT_EQ(x.NBRE_SE, y.NBRE_SE);
    for (std::int32_t k = 0; k < x.NBRE_SE; ++k) {
      const auto &s = x.TAB_RESULTATS_SE[std::size_t(k)], &t = y.TAB_RESULTATS_SE[std::size_t(k)];
      EXPECT_EQ(s.XE, t.XE);
      EXPECT_EQ(s.N_POS_BD, t.N_POS_BD);
      EXPECT_EQ(std::vector<double>(s.VALS_BD_SE.begin(), s.VALS_BD_SE.begin() + s.N_POS_BD),
                std::vector<double>(t.VALS_BD_SE.begin(), t.VALS_BD_SE.begin() + t.N_POS_BD));
      EXPECT_EQ(s.CODAGE_SE, t.CODAGE_SE);
    }
  }
}

}  // namespace qor_test_resu
