// The plastic state of the nonlinear springs in the base: round trips, the
// order of the stored values, a missing state, a state without bars, a
// replaced state and a record that cannot be stored whole.
#include <gtest/gtest.h>

#include <vector>

#include "../BD/BaseTest.hpp"
#include "Ressort_NL/RNL_DEF_PLASTIC_MOD.hpp"
#include "Veld/VELD.hpp"
#include "Veld/VLD_MODULE.hpp"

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

  // The sub-entity read with plain transfers: NDL, NBAR, then row 1 of
  // TAB_DEF_PL (bars 1 and 2), row 2, row 3.
  int iv = 0;
  VLD_MODULE::VELD_OUVRIR_CONNEXION(1, 2, "+RNL0", iv);
  ASSERT_EQ(iv & 1, 0);
  VLD_OUVERTURE_S_ENTITE(2, 7, 3, iv);
  std::int32_t ndl = 0, nbar = 0;
  VLD_MODULE::GEN_TRANSFERT(ndl, iv);
  VLD_MODULE::GEN_TRANSFERT(nbar, iv);
  std::vector<double> valeurs(6);
  VLD_MODULE::GEN_TRANSFERT(valeurs, iv);
  VLD_FERMETURE_S_ENTITE(iv);
  VLD_FERMETURE_CONNEXION(2, iv);
  EXPECT_EQ(ndl, 3);
  EXPECT_EQ(nbar, 2);
  EXPECT_EQ(valeurs, (std::vector<double>{11, 12, 21, 22, 31, 32}));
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
