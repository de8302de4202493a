// Generalised-stress definitions: the record's sizes and growth, its stored
// form read back, the searches, the coefficients along a bar, and the value
// of a definition against the fibre stresses of the same section.
#include "Comb_Charg/QOR_CTRG_CONTR_GEN_MOD.hpp"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "../BD/BaseTest.hpp"
#include "CombEssai.hpp"
#include "Modele/MDL_CONTR_CALCUL_CTR_SE_MOD.hpp"
#include "Modele/MDL_MODELE_MOD.hpp"
#include "Veld/VELD.hpp"

namespace {

using namespace QOR_CTRG_CONTR_GEN_MOD;
using Stockage = essai_comb::CombBase;

// A plane-frame definition of three bars: bar 1 constant (1, 2, 3, 4), bar 2
// none, bar 3 parabolic (origin, middle, extremity sets).
CONT_GEN_STR definition(const std::string& titre) {
  CONT_GEN_STR d;
  int ier = -1;
  QOR_CTRG_ALLOUER_NB_BAR(d, 3, ier);
  EXPECT_EQ(ier, 0);
  QOR_CTRG_FIXER_TITRE(d, titre);
  QOR_CTRG_FIXER_PARAM(d, 210, std::nullopt);
  const std::vector<std::pair<int, std::vector<double>>> barres = {
      {2, {1, 2, 3, 4}}, {0, {}}, {4, {1, 0, 0, 0, 3, 0, 0, 0, 2, 0, 0, -1}}};
  for (int i = 1; i <= 3; ++i) {
    const auto& [type, c] = barres[std::size_t(i - 1)];
    QOR_CTRG_FIXER_TYP_CONTRG(d, i, type);
    bool ok = true;
    QOR_CTRG_CREER_NCOEFFS(d, i, QOR_CTRG_NB_COEFFS(type, 3), ok);
    EXPECT_TRUE(ok);
    for (std::size_t j = 0; j < c.size(); ++j) QOR_CTRG_FIXER_COEF(d, i, std::int32_t(j + 1), c[j]);
  }
  return d;
}

std::vector<double> coefficients(const CONT_GEN_STR& d, int barre) {
  std::vector<double> c(std::size_t(QOR_CTRG_LIRE_NB_COEFFS(d, barre)));
  QOR_CTRG_LIRE_TABCOEF(d, barre, c);
  return c;
}

TEST(QOR_CTRG_CONTR_GEN_MOD, CountsOfCoefficientsByType) {
  EXPECT_EQ(QOR_CTRG_NB_COEFFS(1, 3), 0);
  EXPECT_EQ(QOR_CTRG_NB_COEFFS(5, 3), 0);
  EXPECT_EQ(QOR_CTRG_NB_COEFFS(2, 3), 4);
  EXPECT_EQ(QOR_CTRG_NB_COEFFS(3, 3), 8);
  EXPECT_EQ(QOR_CTRG_NB_COEFFS(4, 6), 21);
  EXPECT_EQ(QOR_CTRG_MAX_COEFFS(3), 12);
  EXPECT_EQ(QOR_CTRG_NB_EFFORTS(210), 3);
  EXPECT_EQ(QOR_CTRG_NB_EFFORTS(220), 3);
  EXPECT_EQ(QOR_CTRG_NB_EFFORTS(310), 6);
}

TEST(QOR_CTRG_CONTR_GEN_MOD, ListsGrowByTwentyKeepingTheirEntries) {
  CONT_GEN_STR d;
  for (std::int32_t i = 1; i <= 21; ++i) {
    bool ok = false;
    QOR_CTRG_ALLOUER_BARRE_SUP_AU_CONT_GEN_STR(d, ok);
    ASSERT_TRUE(ok);
    QOR_CTRG_FIXER_PARAM(d, std::nullopt, i);
    QOR_CTRG_FIXER_TYP_CONTRG(d, i, 2);
    std::int32_t lg = 0;
    QOR_CTRG_LIRE_LST_TYP_CONTRG(d, lg);
    EXPECT_EQ(lg, i <= 20 ? 20 : 40) << i;
  }
  for (std::int32_t i = 1; i <= 21; ++i) EXPECT_EQ(QOR_CTRG_TYP_CONTRG(d, i), 2);
  // 21 coefficients: the bar's list goes from 20 to 40 entries.
  bool ok = false;
  QOR_CTRG_CREER_NCOEFFS(d, 21, 21, ok);
  EXPECT_TRUE(ok);
  EXPECT_EQ(d.LST_BAR->at(20).LST_COEFFS_BAR->size(), 40u);
  EXPECT_EQ(QOR_CTRG_LIRE_NB_COEFFS(d, 21), 21);
}

TEST(QOR_CTRG_CONTR_GEN_MOD, CoefficientsAlongTheBar) {
  // Type 4, one component: origin 1, middle 3, extremity 2. Lagrange
  // interpolation through (0, 1), (0.5, 3), (1, 2) at s = 0.25:
  // 1 x 0.375 + 3 x 0.75 + 2 x (-0.125) = 2.375.
  const std::vector<double> t4 = {1, 0, 0, 0, 3, 0, 0, 0, 2, 0, 0, 0};
  const std::vector<double> t3 = {1, 0, 0, 5, 3, 0, 0, 7};
  struct {
    int type;
    const std::vector<double>* tab;
    double s, c1, c4;
  } cas[] = {{4, &t4, 0.0, 1, 0}, {4, &t4, 0.5, 3, 0}, {4, &t4, 1.0, 2, 0}, {4, &t4, 0.25, 2.375, 0},
             {3, &t3, 0.25, 1.5, 5.5},  // linear: A + (E - A) s
             {2, &t3, 0.7, 1, 5}};
  for (auto& c : cas) {
    SCOPED_TRACE(c.type * 10 + c.s);
    std::array<double, 4> C{};
    QOR_CTRG_COEFFS_ABSCISSE(c.type, 3, *c.tab, c.s, C);
    EXPECT_NEAR(C[0], c.c1, 1e-12);
    EXPECT_NEAR(C[3], c.c4, 1e-12);
  }
}

// A type whose coefficients a record does not hold (a stored type 1 or 5,
// or a linear bar read with fewer coefficients than its count): zero
// coefficients, nothing read past what is there, whatever C held before.
TEST(QOR_CTRG_CONTR_GEN_MOD, ATypeWithoutItsCoefficientsGivesZeros) {
  const std::vector<double> vide, court = {1, 2, 3, 4};
  struct {
    int type;
    const std::vector<double>* tab;
  } cas[] = {{1, &court}, {5, &court}, {3, &vide}, {3, &court}, {4, &court}, {2, &vide}};
  for (auto& c : cas) {
    SCOPED_TRACE(c.type);
    std::array<double, 4> C{7, 7, 7, 7};
    QOR_CTRG_COEFFS_ABSCISSE(c.type, 3, *c.tab, 0.5, C);
    for (double v : C) EXPECT_EQ(v, 0.0);
    EXPECT_EQ(QOR_CTRG_VALEUR(C, std::array<double, 3>{5, 6, 7}), 0.0);
  }
}

TEST(QOR_CTRG_CONTR_GEN_MOD, TheFibreStressIsALinearFormOfTheEfforts) {
  // Plane frame, N = 10, Mz = 2, 1/A = 0.5, 1/Iz = 4, V = 0.3, W = 0.2: the
  // definitions (1/A, 0, -V/Iz, 0) and (1/A, 0, +W/Iz, 0) give the stresses
  // at the V and W fibres, 2.6 and 6.6.
  MDL_MODELE_MOD::MDL_TYPE_PB = 210;
  const std::array<double, 3> eff = {10, 99, 2}, cara = {0.5, 4}, vw = {0.3, 0.2};
  std::array<double, 2> ctr{};
  MDL_CONTR_CALCUL_CTR_SE_MOD::MDL_CONTR_CALCUL_CTR_SE(std::span<const double>(cara).first(2), eff, vw, ctr);
  const std::array<double, 4> cv = {0.5, 0, -0.3 * 4, 0}, cw = {0.5, 0, 0.2 * 4, 0};
  EXPECT_NEAR(QOR_CTRG_VALEUR(cv, eff), ctr[0], 1e-12);
  EXPECT_NEAR(QOR_CTRG_VALEUR(cw, eff), ctr[1], 1e-12);
  EXPECT_NEAR(ctr[0], 2.6, 1e-12);
  EXPECT_NEAR(ctr[1], 6.6, 1e-12);
  MDL_MODELE_MOD::MDL_TYPE_PB = 0;
}

TEST_F(Stockage, ADefinitionIsStoredAndReadBack) {
  int ier = -1;
  QOR_CTRG_ECRIRE_EN_BD(definition("Moment reduit"), 7, ier);
  ASSERT_EQ(ier, 0);
  CONT_GEN_STR d;
  bool existe = false;
  QOR_CTRG_LIRE_EN_BD(d, 7, existe, ier);
  ASSERT_EQ(ier, 0);
  ASSERT_TRUE(existe);
  std::int32_t lg = 0, type_pb = 0, nb = 0;
  std::string titre(13, '?');
  QOR_CTRG_LIRE_TITRE(d, lg, titre);
  EXPECT_EQ(lg, 13);
  EXPECT_EQ(titre, "Moment reduit");
  QOR_CTRG_LIRE_PARAM(d, &type_pb, &nb);
  EXPECT_EQ(type_pb, 210);
  EXPECT_EQ(nb, 3);
  EXPECT_EQ(coefficients(d, 1), (std::vector<double>{1, 2, 3, 4}));
  EXPECT_EQ(QOR_CTRG_TYP_CONTRG(d, 2), 0);
  EXPECT_EQ(QOR_CTRG_LIRE_NB_COEFFS(d, 2), 0);
  EXPECT_EQ(coefficients(d, 3), (std::vector<double>{1, 0, 0, 0, 3, 0, 0, 0, 2, 0, 0, -1}));
  // Readers allocate exactly the stored counts.
  EXPECT_EQ(d.LST_BAR->at(0).LST_COEFFS_BAR->size(), 4u);
}

// The stored record read slot by slot in its documented order: the title's
// length and characters, the problem type, the bar count, the bars' types,
// then per bar its count of coefficients and the coefficients; nothing else.
TEST_F(Stockage, TheStoredDefinitionFollowsItsDocumentedOrder) {
  int ier = -1;
  const CONT_GEN_STR d = definition("Moment reduit");
  const auto mots = qor_test_bd::MOTS_ECRITS([&] { QOR_CTRG_ECRIRE_EN_BD(d, 7, ier); });
  ASSERT_EQ(ier, 0);
  qor_test_bd::LectureBrute r("+Cont_Gen", 7);
  EXPECT_EQ(r.I(), 13);
  EXPECT_EQ(r.C(13), "Moment reduit");
  EXPECT_EQ(r.Is(2), (std::vector<std::int32_t>{210, 3}));
  EXPECT_EQ(r.Is(3), (std::vector<std::int32_t>{2, 0, 4}));
  EXPECT_EQ(r.I(), 4);
  EXPECT_EQ(r.Ds(4), (std::vector<double>{1, 2, 3, 4}));
  EXPECT_EQ(r.I(), 0);
  EXPECT_EQ(r.I(), 12);
  EXPECT_EQ(r.Ds(12), (std::vector<double>{1, 0, 0, 0, 3, 0, 0, 0, 2, 0, 0, -1}));
  EXPECT_EQ(r.mots(), mots);
}

TEST_F(Stockage, EmptyTitlesEmptyDefinitionsAndMissingNumbers) {
  CONT_GEN_STR vide;
  QOR_CTRG_FIXER_PARAM(vide, 310, 0);
  int ier = -1;
  QOR_CTRG_ECRIRE_EN_BD(vide, 2, ier);
  ASSERT_EQ(ier, 0);
  CONT_GEN_STR d = definition("x");
  bool existe = false;
  QOR_CTRG_LIRE_EN_BD(d, 2, existe, ier);
  EXPECT_TRUE(existe);
  std::int32_t lg = -1;
  std::string titre(3, '?');
  QOR_CTRG_LIRE_TITRE(d, lg, titre);
  EXPECT_EQ(lg, 0);
  EXPECT_EQ(titre, "   ");
  EXPECT_EQ(d.TYPE_PB, 310);
  EXPECT_EQ(d.NB_BAR, 0);
  // A number not stored: an empty record, status 0.
  d = definition("x");
  QOR_CTRG_LIRE_EN_BD(d, 3, existe, ier);
  EXPECT_EQ(ier, 0);
  EXPECT_FALSE(existe);
  EXPECT_EQ(d.NB_BAR, 0);
  EXPECT_FALSE(d.TITRE.has_value());
  EXPECT_FALSE(d.LST_BAR.has_value());
}

// A damaged definition: a title, bar or coefficient count that no record
// could hold is a database failure, refused before a list is sized from it.
TEST_F(Stockage, ADamagedCountIsRefusedBeforeAListIsSized) {
  constexpr std::int32_t E = qor_test_bd::COMPTE_ENORME;
  qor_test_bd::ESSAYER_RECORDS("+Cont_Gen", 5,
                               {{"title", {E}, CTRG_ECHEC_BD},
                                {"bars", {0, 210, E}, CTRG_ECHEC_BD},
                                {"bars, a billion", {0, 210, 1 << 30}, CTRG_ECHEC_BD},
                                {"coefficients", {0, 210, 1, 3, E}, CTRG_ECHEC_BD},
                                {"negative counts", {-2, 210, 1, 3, -E}, CTRG_OK}},
                               [] {
                                 CONT_GEN_STR d;
                                 bool existe = false;
                                 int ier = -1;
                                 QOR_CTRG_LIRE_EN_BD(d, 5, existe, ier);
                                 EXPECT_EQ(existe, ier == CTRG_OK);
                                 return ier;
                               });
}

TEST_F(Stockage, StoredNumbersAreListedAndSearched) {
  int ier = -1;
  for (std::int32_t n : {9, 3, 7}) {
    QOR_CTRG_ECRIRE_EN_BD(definition("t"), n, ier);
    ASSERT_EQ(ier, 0);
  }
  std::int32_t nb = 0;
  std::array<std::int32_t, 2> liste{};
  QOR_CTRG_RECHERCHE_EN_BD(nb, liste, ier);
  EXPECT_EQ(ier, 0);
  EXPECT_EQ(nb, 3);  // the full count, the smallest numbers in the list
  EXPECT_EQ(liste, (std::array<std::int32_t, 2>{3, 7}));
  struct {
    int direction;
    std::int32_t numero, trouve;
    int ier;
  } cas[] = {{1, 7, 7, 0}, {1, 8, -1, 1}, {2, 4, 7, 0}, {2, 1, 3, 0}, {3, 7, 9, 0}, {3, 9, -1, 1}};
  for (auto& c : cas) {
    SCOPED_TRACE(c.direction * 100 + c.numero);
    std::int32_t trouve = -1;
    QOR_CTRG_RECHERCH_NUM_BD(trouve, c.direction, c.numero, ier);
    EXPECT_EQ(ier, c.ier);
    EXPECT_EQ(trouve, c.trouve);
  }
}

// A write that fails never leaves a half-written definition: the number
// reads back whole (the former definition) or not at all.
TEST_F(Stockage, AFailedWriteLeavesNoHalfWrittenDefinition) {
  int ier = -1;
  QOR_CTRG_ECRIRE_EN_BD(definition("avant"), 4, ier);
  ASSERT_EQ(ier, 0);
  {
    qor_test_resu::EcrituresCassees cassees;
    QOR_CTRG_ECRIRE_EN_BD(definition("apres"), 4, ier);
  }
  EXPECT_EQ(ier, CTRG_ECHEC_BD);
  CONT_GEN_STR d;
  bool existe = false;
  QOR_CTRG_LIRE_EN_BD(d, 4, existe, ier);
  EXPECT_EQ(ier, 0);
  if (existe) {
    EXPECT_EQ(std::string(d.TITRE->begin(), d.TITRE->end()), "avant");
  }
}

}  // namespace
