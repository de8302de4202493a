// The deck record: the French lane rule at its thresholds, the zone axes,
// the growth of its tables, the internal numbers of its bars, and its stored
// layout read back word by word with the database engine's own transfers.
#include <gtest/gtest.h>

#include "../BD/BaseTest.hpp"
#include "Surch/SURCH_TABLIER_MOD.hpp"

namespace {

using namespace SURCH_TABLIER_MOD;

SURCH_TABLIER DECK(std::int32_t classe, std::initializer_list<std::pair<double, std::int32_t>> zones) {
  SURCH_TABLIER t;
  t.CLASSE_PONT = classe;
  std::int32_t num = 0;
  for (const auto& [largeur, voies] : zones) {
    bool ok = false;
    SURCH_TABLIER_AJOUTER_ZONE(t, {++num, largeur, voies, 0, 0}, ok);
    EXPECT_TRUE(ok);
  }
  return t;
}

// Fascicule 61 Titre II: below 5 m one lane, from 5 to 6 m two, beyond as
// many 3 m lanes as the roadway holds, with 2 mm of tolerance: each
// threshold is tried 3 mm and 1 mm short of it.
TEST(SURCH_TABLIER, FrenchLaneRuleOnBothSidesOfEachThreshold) {
  struct Cas {
    std::int32_t classe;
    double largeur;
    std::int32_t voies;
  };
  const Cas cas[] = {
      {1, 4.9, 1},   {1, 4.997, 1}, {1, 4.999, 2}, {1, 5.5, 2},    {1, 5.997, 2}, {1, 5.999, 2},
      {1, 7.0, 2},   {1, 8.99, 2},  {1, 8.997, 2}, {1, 8.999, 3},  {1, 11.997, 3}, {1, 11.999, 4},
      {2, 8.999, 3}, {3, 6.5, 2},   {0, 7.0, 2},   {4, 12.0, 1},   {-1, 7.0, 1},   {1, 0.5, 1},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(std::to_string(c.classe) + " " + std::to_string(c.largeur));
    SURCH_TABLIER t = DECK(c.classe, {{c.largeur, 0}});
    int ier = -1;
    SURCH_TABLIER_MODIFIER_NB_VOIE_RF(t, ier);
    EXPECT_EQ(ier, 0);
    EXPECT_EQ(t.TAB_ZONES[0].NB_VOIE_RF, c.voies);
    EXPECT_EQ(t.TAB_ZONES[0].NB_VOIE_EC, 0);
  }
}

TEST(SURCH_TABLIER, LaneCountsGivenAndZonesWithoutWidth) {
  // A count given is kept; a zone of width 0 keeps 0.
  SURCH_TABLIER t = DECK(1, {{7.0, 3}, {0.0, 0}, {3.5, 0}});
  int ier = -1;
  SURCH_TABLIER_MODIFIER_NB_VOIE_RF(t, ier);
  EXPECT_EQ(ier, 0);
  EXPECT_EQ(t.TAB_ZONES[0].NB_VOIE_RF, 3);
  EXPECT_EQ(t.TAB_ZONES[1].NB_VOIE_RF, 0);
  EXPECT_EQ(t.TAB_ZONES[2].NB_VOIE_RF, 1);
  // Zones whose widths sum to nothing: status 1; no zone: 0.
  SURCH_TABLIER nul = DECK(1, {{0.0, 0}, {0.0, 0}});
  SURCH_TABLIER_MODIFIER_NB_VOIE_RF(nul, ier);
  EXPECT_EQ(ier, 1);
  SURCH_TABLIER vide;
  SURCH_TABLIER_MODIFIER_NB_VOIE_RF(vide, ier);
  EXPECT_EQ(ier, 0);
}

// Zones 3 m and 4 m wide side by side, centred on the deck's axis (W = 7 m):
// on a plane frame from -3.5 upwards, -2.0 and 1.5; on a grid or a space
// frame from +3.5 downwards, 2.0 and -1.5.
TEST(SURCH_TABLIER, ZoneAxesByProblemType) {
  for (const auto& [type, y1, y2] : {std::tuple{210, -2.0, 1.5}, std::tuple{220, 2.0, -1.5}, std::tuple{310, 2.0, -1.5}}) {
    SCOPED_TRACE(type);
    SURCH_TABLIER t = DECK(1, {{3.0, 0}, {4.0, 0}});
    SURCH_TABLIER_CREER_AXES_ZONES(t, type);
    EXPECT_DOUBLE_EQ(t.TAB_ZONES[0].Y_AXE, y1);
    EXPECT_DOUBLE_EQ(t.TAB_ZONES[1].Y_AXE, y2);
  }
  SURCH_TABLIER t = DECK(1, {{3.0, 0}});
  SURCH_TABLIER_CREER_AXES_ZONES(t, 0);
  EXPECT_EQ(t.TAB_ZONES[0].Y_AXE, 0.0);
}

TEST(SURCH_TABLIER, TablesGrowByTenAndKeepTheirEntries) {
  SURCH_TABLIER t;
  for (std::int32_t i = 1; i <= 11; ++i) {
    bool ok = false;
    SURCH_TABLIER_AJOUTER_ZONE(t, {i, double(i), 0, 0, 0}, ok);
    ASSERT_TRUE(ok);
    EXPECT_EQ(t.TAB_ZONES.size(), i <= 10 ? 10u : 20u) << i;
    SURCH_REP_TRANS r;
    r.NUMS_BARRES_REP_TRANS = {i, i + 1};
    r.COEFFS_REP_TRANS = {double(i)};
    SURCH_TABLIER_AJOUTER_REP_TRANS(t, r, ok);
    ASSERT_TRUE(ok);
  }
  EXPECT_EQ(t.NB_ZONES, 11);
  EXPECT_EQ(t.REPS_TRANS.size(), 20u);
  for (std::int32_t i = 1; i <= 11; ++i) {
    EXPECT_EQ(t.TAB_ZONES[std::size_t(i - 1)].NUM_ZONE, i);
    EXPECT_EQ(t.REPS_TRANS[std::size_t(i - 1)].NUMS_BARRES_REP_TRANS[1], i + 1);
  }
  EXPECT_EQ(t.TAB_ZONES[11].NUM_ZONE, 0);
  EXPECT_EQ(SURCH_TABLIER_MAX_BARRES_REP_TRANS(t), 2);
  EXPECT_EQ(SURCH_TABLIER_MAX_NB_COEFFS_REPS_TRANS(t), 1);
  EXPECT_EQ(SURCH_TABLIER_MAX_BARRES_REP_TRANS(SURCH_TABLIER{}), 0);
  // The first zone of a number; none.
  EXPECT_EQ(SURCH_TABLIER_NUM_INT_ZONE(t, 5), 5);
  EXPECT_EQ(SURCH_TABLIER_NUM_INT_ZONE(t, 50), 0);
}

TEST(SURCH_TABLIER, InternalNumbersOfTheDeckBars) {
  SURCH_TABLIER t;
  const std::int32_t barres[] = {10, 12, 99};
  SURCH_TABLIER_FIXER_NUMS_BARRES_TAB(t, barres);
  const std::int32_t structure[] = {10, 11, 12};
  std::vector<std::int32_t> internes(3, -7);
  int ier = 0;
  SURCH_TABLIER_NUMS_INT_BARRES(t, structure, internes, ier);
  EXPECT_EQ(ier, -99);
  EXPECT_EQ(internes, (std::vector<std::int32_t>{1, 3, -7}));
}

class StockageTablier : public qor_test_bd::BaseTest {};

// The deck written, then read slot by slot with the engine's own transfers
// in the order of the stored layout: every value tells its neighbours apart,
// and the reader takes exactly the words the writer moved.
TEST_F(StockageTablier, DeckLayoutReadWithTheEngine) {
  SURCH_TABLIER t;
  t.OPTION_CLASSE = 2;
  t.CLASSE_PONT = 3;
  t.PARAM_CALCUL = 0.25;
  t.LONGDIFF = 1.5;
  bool ok = false;
  SURCH_TABLIER_AJOUTER_ZONE(t, {7, 3.5, 1, 2, -1.75}, ok);
  SURCH_TABLIER_AJOUTER_ZONE(t, {8, 7.25, 3, 4, 3.625}, ok);
  const std::int32_t barres[] = {11, 12, 13};
  SURCH_TABLIER_FIXER_NUMS_BARRES_TAB(t, barres);
  SURCH_REP_TRANS r;
  r.NUMS_BARRES_REP_TRANS = {12, 13};
  r.COEFFS_REP_TRANS = {1.25, 0.75, 0.5};
  SURCH_TABLIER_AJOUTER_REP_TRANS(t, r, ok);
  int ier = -1;
  const auto mots = qor_test_bd::MOTS_ECRITS([&] { SURCH_TABLIER_ECRIRE_EN_BD(t, ier); });
  ASSERT_EQ(ier, 0);
  qor_test_bd::LectureBrute l("+Tablier", 1);
  EXPECT_EQ(l.I(), 2);
  EXPECT_EQ(l.I(), 3);
  EXPECT_EQ(l.D(), 0.25);
  EXPECT_EQ(l.D(), 1.5);
  EXPECT_EQ(l.I(), 2);
  EXPECT_EQ(l.Is(2), (std::vector<std::int32_t>{7, 8}));
  EXPECT_EQ(l.Ds(2), (std::vector<double>{3.5, 7.25}));
  EXPECT_EQ(l.Is(2), (std::vector<std::int32_t>{1, 3}));
  EXPECT_EQ(l.Is(2), (std::vector<std::int32_t>{2, 4}));
  EXPECT_EQ(l.Ds(2), (std::vector<double>{-1.75, 3.625}));
  EXPECT_EQ(l.I(), 3);
  EXPECT_EQ(l.Is(3), (std::vector<std::int32_t>{11, 12, 13}));
  EXPECT_EQ(l.I(), 1);
  EXPECT_EQ(l.I(), 2);
  EXPECT_EQ(l.Is(2), (std::vector<std::int32_t>{12, 13}));
  EXPECT_EQ(l.I(), 3);
  EXPECT_EQ(l.Ds(3), (std::vector<double>{1.25, 0.75, 0.5}));
  EXPECT_EQ(l.mots(), mots);
}

TEST_F(StockageTablier, DeckReadBackAndDamagedRecords) {
  // No deck: not found, empty record.
  SURCH_TABLIER lu;
  lu.CLASSE_PONT = 9;
  bool existe = true;
  int ier = -1;
  SURCH_TABLIER_LIRE_EN_BD(lu, existe, ier);
  EXPECT_FALSE(existe);
  EXPECT_EQ(ier, 0);
  EXPECT_EQ(lu.CLASSE_PONT, 0);
  // An empty deck: no zone columns, an empty bar list.
  SURCH_TABLIER vide;
  EXPECT_EQ(qor_test_bd::MOTS_ECRITS([&] { SURCH_TABLIER_ECRIRE_EN_BD(vide, ier); }), 2 + 4 + 1 + 1 + 1);
  SURCH_TABLIER_LIRE_EN_BD(lu, existe, ier);
  EXPECT_TRUE(existe);
  EXPECT_EQ(lu.NB_ZONES, 0);
  EXPECT_TRUE(lu.NUMS_BARRES_TAB.empty());
  // Counts no deck can hold are refused before anything is sized.
  using qor_test_bd::COMPTE_ENORME;
  qor_test_bd::ESSAYER_RECORDS("+Tablier", 1,
                               {{"zones", {1, 1, 0, 0, 0, 0, COMPTE_ENORME}, 2},
                                {"bars", {1, 1, 0, 0, 0, 0, 0, COMPTE_ENORME}, 2},
                                {"distributions", {1, 1, 0, 0, 0, 0, 0, 0, COMPTE_ENORME}, 2},
                                {"bars of a distribution", {1, 1, 0, 0, 0, 0, 0, 0, 1, COMPTE_ENORME}, 2}},
                               [] {
                                 SURCH_TABLIER t;
                                 bool e = false;
                                 int s = 0;
                                 SURCH_TABLIER_LIRE_EN_BD(t, e, s);
                                 return s;
                               });
}

}  // namespace
