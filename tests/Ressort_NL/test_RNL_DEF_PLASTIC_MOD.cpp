// The plastic state of the nonlinear springs in the base: round trips, the
// order of the stored values, a missing state, a state without bars, a
// replaced state and a record that cannot be stored whole.
#include <gtest/gtest.h>

#include <vector>

#include "../BD/BaseTest.hpp"
#include "Ressort_NL/RNL_DEF_PLASTIC_MOD.hpp"

using namespace RNL_DEF_PLASTIC_MOD;

namespace {

class EtatPlastique : public qor_test_bd::BaseTest {};

// A 3 x 2 table whose element (k, n) is base + 10 k + n.
Table TABLE(double base) {
  Table t;
  t.dimensionner(3, 2);
  for (int k = 1; k <= 3; ++k)
    for (int n = 1; n <= 2; ++n) t(k, n) = base + 10 * k + n;
  return t;
}

RNL_DEF_PLASTIC_STR ETAT(double base) {
  RNL_DEF_PLASTIC_STR r;
  RNL_FIXER_PARAM(r, 3, 2);
  RNL_FIXER_TAB_DEF_PL(r, TABLE(base));
  RNL_FIXER_TAB_DEF_FN(r, TABLE(base + 100));
  RNL_FIXER_TAB_PRESSN(r, TABLE(base + 200));
  return r;
}

}  // namespace

TEST_F(EtatPlastique, RelectureIdentiqueEtOrdreParLignes) {
  int ier = -1;
  RNL_ECRIRE_EN_BD(ETAT(0), 7, ier);
  ASSERT_EQ(ier, 0);
  RNL_DEF_PLASTIC_STR lu;
  bool existe = false;
  RNL_LIRE_EN_BD(lu, 7, existe, ier);
  ASSERT_EQ(ier, 0);
  ASSERT_TRUE(existe);
  EXPECT_EQ(lu.NDL, 3);
  EXPECT_EQ(lu.NBAR, 2);
  EXPECT_EQ(lu.TAB_DEF_PL->v, TABLE(0).v);
  EXPECT_EQ(lu.TAB_DEF_FN->v, TABLE(100).v);
  EXPECT_EQ(lu.TAB_PRESSN->v, TABLE(200).v);
  std::int32_t l = 0, c = 0;
  Table t;
  t.dimensionner(3, 2);
  RNL_LIRE_TAB_PRESSN(lu, l, c, &t);
  EXPECT_EQ(l, 3);
  EXPECT_EQ(c, 2);
  EXPECT_EQ(t.v, TABLE(200).v);

  // The sub-entity read slot by slot: NDL, NBAR, then the rows of
  // TAB_DEF_PL (bars 1 and 2 of row 1, of row 2, of row 3), of TAB_DEF_FN,
  // of TAB_PRESSN; nothing else.
  const auto mots = qor_test_bd::MOTS_ECRITS([&] { RNL_ECRIRE_EN_BD(ETAT(0), 7, ier); });
  qor_test_bd::LectureBrute r("+RNL0", 7);
  EXPECT_EQ(r.I(), 3);
  EXPECT_EQ(r.I(), 2);
  EXPECT_EQ(r.Ds(6), (std::vector<double>{11, 12, 21, 22, 31, 32}));
  EXPECT_EQ(r.Ds(6), (std::vector<double>{111, 112, 121, 122, 131, 132}));
  EXPECT_EQ(r.Ds(6), (std::vector<double>{211, 212, 221, 222, 231, 232}));
  EXPECT_EQ(r.mots(), mots);
}

TEST_F(EtatPlastique, EtatAbsentEtEtatSansBarre) {
  RNL_DEF_PLASTIC_STR lu = ETAT(0);
  bool existe = true;
  int ier = -1;
  RNL_LIRE_EN_BD(lu, 4, existe, ier);
  EXPECT_EQ(ier, 0);
  EXPECT_FALSE(existe);
  EXPECT_EQ(lu.NDL, 0);
  EXPECT_FALSE(lu.TAB_DEF_PL.has_value());
  std::int32_t l = -1, c = -1;
  RNL_LIRE_TAB_DEF_PL(lu, l, c);
  EXPECT_EQ(l, 0);
  EXPECT_EQ(c, 0);

  // Three rows and no bar: only the two counts are stored; read back, the
  // three tables are present with 3 x 0 elements.
  RNL_DEF_PLASTIC_STR r;
  RNL_FIXER_PARAM(r, 3, 0);
  RNL_ECRIRE_EN_BD(r, 4, ier);
  ASSERT_EQ(ier, 0);
  RNL_LIRE_EN_BD(lu, 4, existe, ier);
  EXPECT_EQ(ier, 0);
  EXPECT_TRUE(existe);
  EXPECT_EQ(lu.NDL, 3);
  EXPECT_EQ(lu.NBAR, 0);
  ASSERT_TRUE(lu.TAB_DEF_FN.has_value());
  RNL_LIRE_TAB_DEF_FN(lu, l, c);
  EXPECT_EQ(l, 3);
  EXPECT_EQ(c, 0);
}

TEST_F(EtatPlastique, RemplaceeEtIncompleteRefusee) {
  int ier = -1;
  RNL_ECRIRE_EN_BD(ETAT(0), 2, ier);
  RNL_ECRIRE_EN_BD(ETAT(1000), 2, ier);
  ASSERT_EQ(ier, 0);
  // A record missing a table cannot be stored whole: refused, the stored
  // state stays.
  RNL_DEF_PLASTIC_STR incomplet = ETAT(5000);
  incomplet.TAB_DEF_FN.reset();
  RNL_ECRIRE_EN_BD(incomplet, 2, ier);
  EXPECT_EQ(ier, RNL_INCOMPLET);
  // A table of another shape than NDL x NBAR likewise.
  RNL_DEF_PLASTIC_STR large = ETAT(5000);
  RNL_FIXER_PARAM(large, std::nullopt, 1);
  RNL_ECRIRE_EN_BD(large, 2, ier);
  EXPECT_EQ(ier, RNL_INCOMPLET);

  RNL_DEF_PLASTIC_STR lu;
  bool existe = false;
  RNL_LIRE_EN_BD(lu, 2, existe, ier);
  ASSERT_TRUE(existe);
  EXPECT_EQ(lu.TAB_DEF_PL->v, TABLE(1000).v);

  // A setter called twice keeps the second table and its shape.
  RNL_DEF_PLASTIC_STR r;
  RNL_FIXER_TAB_PRESSN(r, TABLE(0));
  Table petite;
  petite.dimensionner(1, 4);
  RNL_FIXER_TAB_PRESSN(r, petite);
  std::int32_t l = 0, c = 0;
  RNL_LIRE_TAB_PRESSN(r, l, c);
  EXPECT_EQ(l, 1);
  EXPECT_EQ(c, 4);
}
