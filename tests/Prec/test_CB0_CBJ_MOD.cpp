// The tension-state table, the tension tables and their entity names, the
// crossed-bar list, and the creation and loading of a phasing's tables.
#include <gtest/gtest.h>

#include <span>
#include <vector>

#include "../BD/BaseTest.hpp"
#include "Modele/MDL_MODELE_MOD.hpp"
#include "Prec/CB0_MOD.hpp"
#include "Prec/CBJ_MOD.hpp"
#include "Prec/CBK_TABTENSION.hpp"
#include "Prec/CBL_MOD.hpp"
#include "Prec/PREC_INSTALLER_MOD.hpp"
#include "Veld/VELD.hpp"

using namespace CB0_MOD;
using namespace CBJ_MOD;

namespace {

class Tables : public qor_test_bd::BaseTest {};

CB0_CABLE entree(std::int32_t num, std::int32_t nb_pt = 0, std::int32_t etat = 0, std::array<std::int32_t, 3> tabs = {}) {
  CB0_CABLE e;
  e.NUM_CABLE = num;
  e.NB_PT_TAB = nb_pt;
  e.ETAT_TENSION = etat;
  e.ETAT_TAB = tabs;
  return e;
}

TEST(NomsEntites, KindCaseAndDigit) {
  struct Cas {
    int type;
    std::int32_t cas;
    int chiffre;
    const char* nom;
  };
  for (const Cas& c : {Cas{3, 12, 1, "+    12et1"}, Cas{4, 999999, 2, "+999999cb2"}, Cas{4, 1000000, 2, "+******cb2"},
                       Cas{1, 0, 3, "+     0ch3"}, Cas{5, -7, 4, "+    -7ie4"}, Cas{2, 5, 1, "+     5in1"},
                       Cas{6, 5, 1, "+     5   "}}) {
    const std::string n = CBJ_NOM_ENTITE(c.type, c.cas, c.chiffre);
    EXPECT_EQ(n, c.nom);
    EXPECT_EQ(n.size(), 10u);
  }
}

TEST(Cb0, GrowthLookupAndPointMaximum) {
  CB0_TABLE t;
  bool ok = false;
  for (int i = 1; i <= 21; ++i) CB0_AJOUTER_CAB_CB0(t, entree(i, i == 5 ? 30 : 12), ok);
  EXPECT_EQ(CB0_NB_CAB(t), 21);
  EXPECT_EQ(CB0_CAPACITE(t), 40u);
  EXPECT_EQ(CB0_NB_PT_CAB_MAX(t), 30);
  CB0_COPIER_CABLE_DANS_CB0(t, entree(2, 5), 5);  // copying a smaller count keeps the maximum
  EXPECT_EQ(CB0_NB_PT_CAB_MAX(t), 30);
  EXPECT_EQ(CB0_NUMINT_CABLE_CB0(t, 2), 2);  // held by entries 2 and 5
  EXPECT_EQ(CB0_NUMINT_CABLE_CB0(t, 99), 0);
  CB0_CABLE e = entree(77);
  int ier = -1;
  CB0_LIRE_CABLE_CB0(t, e, 22, ier);
  EXPECT_EQ(ier, 1);
  EXPECT_EQ(e.NUM_CABLE, 77);
  std::int32_t nb_pt = 0;
  CB0_LIRE_CABLE_CB0(t, e, 5, ier);
  CB0_LIRE_CHAMP_CABLE_CB0(e, ChampsCB0{.nb_pt = &nb_pt});
  EXPECT_EQ(nb_pt, 5);
}

TEST_F(Tables, Cb0WrittenAndReadBack) {
  CB0_TABLE t;
  bool existe = true;
  int ier = -1;
  CB0_LIRE_EN_BD(t, existe, ier);
  EXPECT_EQ(ier, 0);
  EXPECT_FALSE(existe);
  CB0_ECRIRE_EN_BD(t, ier);  // an empty table
  ASSERT_EQ(ier, 0);
  CB0_LIRE_EN_BD(t, existe, ier);
  EXPECT_TRUE(existe);
  EXPECT_EQ(CB0_NB_CAB(t), 0);
  bool ok = false;
  for (int i = 1; i <= 3; ++i) {
    CB0_CABLE e = entree(10 * i, 4 * i, 1, {-1, 0, -1});
    e.RAPPORT_PERTES = 0.125 * i;
    e.OK_INJECTE = i % 2;
    e.NUM_DISPO_PREC = 7;
    CB0_AJOUTER_CAB_CB0(t, e, ok);
  }
  CB0_ECRIRE_EN_BD(t, ier);
  ASSERT_EQ(ier, 0);
  CB0_TABLE r;
  CB0_LIRE_EN_BD(r, existe, ier);
  ASSERT_EQ(ier, 0);
  EXPECT_EQ(CB0_NB_CAB(r), 3);
  EXPECT_EQ(CB0_CAPACITE(r), 3u);
  EXPECT_EQ(CB0_NB_PT_CAB_MAX(r), 12);
  for (std::int32_t i = 1; i <= 3; ++i) {
    CB0_CABLE a, b;
    CB0_LIRE_CABLE_CB0(t, a, i, ier);
    CB0_LIRE_CABLE_CB0(r, b, i, ier);
    EXPECT_EQ(a.NUM_CABLE, b.NUM_CABLE);
    EXPECT_EQ(a.RAPPORT_PERTES, b.RAPPORT_PERTES);
    EXPECT_EQ(a.OK_INJECTE, b.OK_INJECTE);
    EXPECT_EQ(a.ETAT_TAB, b.ETAT_TAB);
    EXPECT_EQ(b.NUM_DISPO_PREC, 7);
  }
  CB0_AJOUTER_CAB_CB0(r, entree(40), ok);
  EXPECT_EQ(CB0_CAPACITE(r), 23u);
}

// A CB1 table of n points whose values tell the point and the field apart.
CB1 table_cb1(int n) {
  CB1 t;
  std::int32_t d = 3, s = -2;
  double sec = 1.5e-4, r4 = 0.0, l6 = 20.25;
  bool vrai = true;
  CBJ_FIXER_CB1(t, EnteteCB1{.entier_1 = &d, .entier_2 = &s, .section = &sec, .reel_4 = &r4, .ok_transmission = &vrai,
                             .reel_6 = &l6});
  bool ok = false;
  for (int i = 1; i <= n; ++i) {
    POINT_CB1 p;
    std::array<double, 3> xyz{1.0 * i, 2.0 * i, 3.0 * i}, e1{0.1, 0.2, 0.3}, e2{-0.1, -0.2, -0.3};
    std::int32_t b1 = i, b2 = -i, bm = 2 * i;
    double a1 = 0.5 * i, z1 = 0.25, lt = 1.0 + i, cf = 0.99;
    CBJ_FIXER_POINT_CB1(p, ChampsPointCB1{.xyz = &xyz, .bar_1 = &b1, .absc_1 = &a1, .zone_1 = &z1, .exc_1 = &e1,
                                          .bar_2 = &b2, .exc_2 = &e2, .long_tronc = &lt, .coef_frot = &cf,
                                          .bar_mat = &bm});
    CBJ_AJOUTER_PT_CB1(t, p, ok);
  }
  return t;
}

TEST(Cb1, GrowthIndexesAndPartialSetters) {
  CB1 t = table_cb1(41);
  EXPECT_EQ(CBJ_CAPACITE(t), 60u);
  EXPECT_EQ(CBJ_NB_PT_CAB_CB1(t), 41);
  POINT_CB1 p;
  int ier = -1;
  for (std::int32_t index : {0, 42}) {
    CBJ_LIRE_POINT_CB1(t, p, index, ier);
    EXPECT_EQ(ier, 1) << index;
  }
  CBJ_LIRE_POINT_CB1(t, p, 20, ier);
  EXPECT_EQ(p.XYZ_POINT[2], 60.0);
  double lt = 7;
  CBJ_FIXER_POINT_CB1(p, ChampsPointCB1{.long_tronc = &lt});
  EXPECT_EQ(p.NUM_BAR_MAT, 40);  // untouched
  CB1 vide;
  EXPECT_EQ(vide.CB1_REEL_4, -1.0);
  CBJ_VIDER_CB1(t, ier);
  EXPECT_EQ(t.CB1_REEL_4, -1.0);
  EXPECT_FALSE(t.OK_TRANSMISSION);
}

// The points used in place are those the point readers reach: the count,
// bounded by the storage (not its capacity), none without storage.
TEST(TablesEnPlace, PointsAreTheCountBoundedByTheStorage) {
  CB1 t = table_cb1(41);  // 41 points in a storage of 60
  struct Cas {
    std::int32_t compte;
    std::size_t attendus;
  };
  for (const Cas c : {Cas{41, 41}, Cas{70, 60}, Cas{0, 0}, Cas{-3, 0}}) {
    t.NB_PT_CAB = c.compte;
    const std::span<const POINT_CB1> points = CBJ_POINTS_CB1(t);
    ASSERT_EQ(points.size(), c.attendus) << c.compte;
    if (c.attendus >= 20) {  // point 20 of the readers
      EXPECT_EQ(points[19].XYZ_POINT[2], 60.0);
    }
  }
  EXPECT_TRUE(CBJ_POINTS_CB1(CB1{}).empty());
  EXPECT_TRUE(CBJ_POINTS_CB2(CB2{}).empty());
  // a CB3 point changed in place is what the reader then finds
  CB3 t3;
  bool ok = false;
  for (int i = 0; i < 3; ++i) CBJ_AJOUTER_PT_CB3(t3, POINT_CB3{100.0 * i}, ok);
  const std::span<POINT_CB3> points3 = CBJ_POINTS_CB3(t3);
  ASSERT_EQ(points3.size(), 3u);
  points3[2][SIGMA_PROB] = 480.0;
  POINT_CB3 lu{};
  bool trouve = false;
  CBJ_LIRE_POINT_CB3(t3, lu, 3, trouve);
  ASSERT_TRUE(trouve);
  EXPECT_EQ(lu[SIGMA_PROB], 480.0);
}

TEST_F(Tables, Cb1ThirdEccentricityFollowsProblemType) {
  const CB1 t = table_cb1(3);
  for (int type_pb : {210, 310}) {
    int ier = -1;
    CBJ_ECRIRE_CB1_EN_BD(t, 8, TAB_CB, 4, type_pb, ier);
    ASSERT_EQ(ier, 0);
    CB1 r;
    bool existe = false;
    CBJ_LIRE_CB1_EN_BD(r, 8, TAB_CB, 4, type_pb, existe, ier);
    ASSERT_EQ(ier, 0);
    ASSERT_TRUE(existe);
    ASSERT_EQ(CBJ_NB_PT_CAB_CB1(r), 3);
    EXPECT_EQ(CBJ_CAPACITE(r), 3u);
    EXPECT_EQ(r.CB1_ENTIER_2, -2);
    EXPECT_EQ(r.CB1_REEL_4, 0.0);  // a stored 0 stays 0
    EXPECT_TRUE(r.OK_TRANSMISSION);
    EXPECT_EQ(r.CB1_REEL_6, 20.25);
    POINT_CB1 p;
    CBJ_LIRE_POINT_CB1(r, p, 3, ier);
    EXPECT_EQ(p.XYZ_POINT, (std::array<double, 3>{3, 6, 9}));
    EXPECT_EQ(p.NUM_BAR_2, -3);
    EXPECT_EQ(p.LONG_TRONC, 4.0);
    EXPECT_EQ(p.EXC_BAR_1[2], type_pb == 210 ? 0.0 : 0.3);
    EXPECT_EQ(p.EXC_BAR_2[2], type_pb == 210 ? 0.0 : -0.3);
  }
  // Another kind, case or digit is another table.
  CB1 r = table_cb1(1);
  bool existe = true;
  int ier = -1;
  CBJ_LIRE_CB1_EN_BD(r, 8, TAB_ET, 4, 310, existe, ier);
  EXPECT_FALSE(existe);
  EXPECT_EQ(ier, 0);
  EXPECT_EQ(r.CB1_REEL_4, -1.0);
  EXPECT_EQ(CBJ_NB_PT_CAB_CB1(r), 0);
}

TEST_F(Tables, Cb2Cb3AndBarListStoredAndReplaced) {
  CB2 t2;
  CB3 t3;
  bool ok = false;
  for (int i = 1; i <= 101; ++i) CBJ_AJOUTER_PT_CB2(t2, POINT_CB2{1.0 * i, 2, 0.5, 0, 0, 1}, ok);
  for (int i = 1; i <= 21; ++i) CBJ_AJOUTER_PT_CB3(t3, POINT_CB3{1000.0 - i, -1.0 * i, 0, 0, 0, 900}, ok);
  EXPECT_EQ(CBJ_CAPACITE(t2), 200u);
  EXPECT_EQ(CBJ_CAPACITE(t3), 40u);
  CBJ_FIXER_SIGMA_MT_CB3(t3, 1488.75);
  CBJ_FIXER_OK_INC(t3, true);
  int ier = -1;
  CBJ_ECRIRE_CB2_EN_BD(t2, 5, TAB_CB, 2, ier);
  ASSERT_EQ(ier, 0);
  CBJ_ECRIRE_CB3_EN_BD(t3, 5, TAB_CB, 2, ier);
  ASSERT_EQ(ier, 0);
  CB2 r2;
  CB3 r3;
  bool existe = false;
  CBJ_LIRE_CB2_EN_BD(r2, 5, TAB_CB, 2, existe, ier);
  EXPECT_TRUE(existe);
  EXPECT_EQ(CBJ_NB_PT_CAB_CB2(r2), 101);
  CBJ_LIRE_CB3_EN_BD(r3, 5, TAB_CB, 2, existe, ier);
  EXPECT_EQ(CBJ_SIGMA_MT_CB3(r3), 1488.75);
  EXPECT_TRUE(CBJ_OK_INC(r3));
  POINT_CB3 p3{};
  bool trouve = false;
  CBJ_LIRE_POINT_CB3(r3, p3, 21, trouve);
  EXPECT_TRUE(trouve);
  EXPECT_EQ(p3[SIGMA_PROB], 979.0);
  CBJ_LIRE_POINT_CB3(r3, p3, 22, trouve);
  EXPECT_FALSE(trouve);
  // A shorter table replaces the stored one.
  CB3 court;
  CBJ_AJOUTER_PT_CB3(court, POINT_CB3{1, 2, 3, 4, 5, 6}, ok);
  CBJ_ECRIRE_CB3_EN_BD(court, 5, TAB_CB, 2, ier);
  CBJ_LIRE_CB3_EN_BD(r3, 5, TAB_CB, 2, existe, ier);
  EXPECT_EQ(CBJ_NB_PT_CAB_CB3(r3), 1);
  EXPECT_FALSE(CBJ_OK_INC(r3));
  // Absent: empty, SIGMA_MT 0 and OK_INC false whatever the record held.
  CBJ_FIXER_OK_INC(r3, true);
  CBJ_LIRE_CB3_EN_BD(r3, 6, TAB_CB, 2, existe, ier);
  EXPECT_FALSE(existe || CBJ_OK_INC(r3));

  NUMS_I_BR l;
  for (int i = 1; i <= 21; ++i) CBJ_AJOUTER_NUM_INT_BAR_NUMS_I_BR(l, i == 2 ? 1 : i, ok);
  EXPECT_EQ(CBJ_CAPACITE(CB2{.TAB_POINT = std::nullopt}), 0u);
  EXPECT_EQ(l.TB_NUM_INT_BAR->size(), 40u);
  CBJ_ECRIRE_NUMS_I_BR_EN_BD(l, 5, TAB_CB, 2, ier);
  NUMS_I_BR r;
  CBJ_LIRE_NUMS_I_BR_EN_BD(r, 5, TAB_CB, 2, existe, ier);
  ASSERT_EQ(CBJ_NB_BAR_NUMS_I_BR(r), 21);
  std::vector<std::int32_t> bars(21);
  CBJ_LIRE_TB_NUM_INT_BAR_NUMS_I_BR(r, bars, ier);
  EXPECT_EQ(bars[0], 1);
  EXPECT_EQ(bars[1], 1);  // the list keeps a repeated number
  EXPECT_EQ(bars[20], 21);
  CBJ_AJOUTER_NUM_INT_BAR_NUMS_I_BR(r, 3, ok);
  EXPECT_EQ(r.TB_NUM_INT_BAR->size(), 41u);
}

// A table whose count disagrees with the points it holds stores only those
// it holds (none for a negative count), and the caller's table keeps its
// own count and points.
TEST_F(Tables, AWriteStoresThePointsHeldAndLeavesTheTableAsItWas) {
  struct Cas {
    std::int32_t compte;
    std::int32_t stockes;
  };
  for (const Cas c : {Cas{41, 41}, Cas{70, 60}, Cas{12, 12}, Cas{0, 0}, Cas{-3, 0}}) {
    SCOPED_TRACE(c.compte);
    CB1 t1 = table_cb1(41);  // 41 points in a storage of 60
    CB2 t2;
    CB3 t3;
    bool ok = false;
    for (int i = 1; i <= 41; ++i) CBJ_AJOUTER_PT_CB2(t2, POINT_CB2{1.0 * i, 2, 0.5, 0, 0, 1}, ok);
    for (int i = 1; i <= 41; ++i) CBJ_AJOUTER_PT_CB3(t3, POINT_CB3{1000.0 - i, 0, 0, 0, 0, 0}, ok);
    ASSERT_EQ(CBJ_CAPACITE(t2), 100u);
    ASSERT_EQ(CBJ_CAPACITE(t3), 60u);
    t1.NB_PT_CAB = t3.NB_PT_CAB = c.compte;
    t2.NB_PT_CAB = std::min(c.compte, 70);  // CB2 holds 100: 70 of them are points
    const std::int32_t stockes2 = std::max(std::min(c.compte, 70), 0);
    int ier = -1;
    CBJ_ECRIRE_CB1_EN_BD(t1, 3, TAB_CB, 9, 310, ier);
    ASSERT_EQ(ier, 0);
    CBJ_ECRIRE_CB2_EN_BD(t2, 3, TAB_CB, 9, ier);
    ASSERT_EQ(ier, 0);
    CBJ_ECRIRE_CB3_EN_BD(t3, 3, TAB_CB, 9, ier);
    ASSERT_EQ(ier, 0);
    EXPECT_EQ(t1.NB_PT_CAB, c.compte);
    EXPECT_EQ(t2.NB_PT_CAB, std::min(c.compte, 70));
    EXPECT_EQ(t3.NB_PT_CAB, c.compte);
    EXPECT_EQ(t1.TAB_POINT->size(), 60u);
    CB1 r1;
    CB2 r2;
    CB3 r3;
    bool existe = false;
    CBJ_LIRE_CB1_EN_BD(r1, 3, TAB_CB, 9, 310, existe, ier);
    ASSERT_TRUE(existe);
    CBJ_LIRE_CB2_EN_BD(r2, 3, TAB_CB, 9, existe, ier);
    CBJ_LIRE_CB3_EN_BD(r3, 3, TAB_CB, 9, existe, ier);
    EXPECT_EQ(CBJ_NB_PT_CAB_CB1(r1), c.stockes);
    EXPECT_EQ(CBJ_NB_PT_CAB_CB2(r2), stockes2);
    EXPECT_EQ(CBJ_NB_PT_CAB_CB3(r3), c.stockes);
    EXPECT_EQ(r1.SECTION_CAB, 1.5e-4);
    const auto p1 = CBJ_POINTS_CB1(r1);
    const auto p3 = CBJ_POINTS_CB3(r3);
    for (std::int32_t i = 1; i <= std::min(c.stockes, 41); ++i) {
      EXPECT_EQ(p1[std::size_t(i - 1)].XYZ_POINT[2], 3.0 * i);
      EXPECT_EQ(p3[std::size_t(i - 1)][SIGMA_PROB], 1000.0 - i);
    }
    // the points stored beyond the 41 made are the storage's zero points
    for (std::int32_t i = 42; i <= c.stockes; ++i) EXPECT_EQ(p1[std::size_t(i - 1)].XYZ_POINT[2], 0.0);
  }
}

// The stored tension-state table and tension tables read slot by slot in
// their documented orders, every value told apart from its neighbours;
// nothing else.
TEST_F(Tables, TheStoredTablesFollowTheirDocumentedOrders) {
  int ier = -1;
  bool ok = false;
  {
    CB0_TABLE t;
    CB0_CABLE a = entree(10, 4, 2, {-1, 0, 3}), b = entree(20, 8, 0, {0, -1, -1});
    a.RAPPORT_PERTES = 0.125, a.OK_INJECTE = 1, a.NUM_DISPO_PREC = 7;
    b.RAPPORT_PERTES = 0.25, b.NUM_DISPO_PREC = 9;
    CB0_AJOUTER_CAB_CB0(t, a, ok);
    CB0_AJOUTER_CAB_CB0(t, b, ok);
    const auto mots = qor_test_bd::MOTS_ECRITS([&] { CB0_ECRIRE_EN_BD(t, ier); });
    ASSERT_EQ(ier, 0);
    qor_test_bd::LectureBrute r("+++++++Cb0", 1);
    EXPECT_EQ(r.Is(2), (std::vector<std::int32_t>{2, 8}));
    EXPECT_EQ(r.Is(2), (std::vector<std::int32_t>{10, 2}));
    EXPECT_EQ(r.D(), 0.125);
    EXPECT_EQ(r.Is(6), (std::vector<std::int32_t>{1, 4, 7, -1, 0, 3}));
    EXPECT_EQ(r.Is(2), (std::vector<std::int32_t>{20, 0}));
    EXPECT_EQ(r.D(), 0.25);
    EXPECT_EQ(r.Is(6), (std::vector<std::int32_t>{0, 8, 9, 0, -1, -1}));
    EXPECT_EQ(r.mots(), mots);
  }
  {
    CB1 t;
    std::int32_t e1 = 3, e2 = -2;
    std::array<double, 13> v{};
    for (std::size_t k = 0; k < v.size(); ++k) v[k] = 1.5 + double(k);
    bool vrai = true, faux = false;
    CBJ_FIXER_CB1(t, EnteteCB1{&e1, &e2, &v[0], &v[1], &v[2], &v[3], &v[4], &vrai, &faux, &vrai, &v[5], &v[6], &v[7],
                               &v[8], &v[9], &v[10], &v[11]});
    POINT_CB1 p;
    p.XYZ_POINT = {1, 2, 3}, p.NUM_BAR_1 = 4, p.ABSC_BAR_1 = 5.5, p.LONG_ZONE_1 = 6.5, p.EXC_BAR_1 = {7.5, 8.5, 9.5};
    p.NUM_BAR_2 = -10, p.ABSC_BAR_2 = 11.5, p.LONG_ZONE_2 = 12.5, p.EXC_BAR_2 = {13.5, 14.5, 15.5};
    p.LONG_TRONC = 16.5, p.COEF_FROT = 17.5, p.NUM_BAR_MAT = 18;
    CBJ_AJOUTER_PT_CB1(t, p, ok);
    // A second point follows the first word for word, nothing between.
    POINT_CB1 q = p;
    q.XYZ_POINT = {101, 102, 103}, q.NUM_BAR_1 = -104, q.EXC_BAR_2 = {113.5, 114.5, 115.5}, q.NUM_BAR_MAT = 118;
    CBJ_AJOUTER_PT_CB1(t, q, ok);
    for (int type_pb : {310, 210}) {  // a plane frame stores no third eccentricity
      SCOPED_TRACE(type_pb);
      const bool plan = type_pb == 210;
      const auto mots = qor_test_bd::MOTS_ECRITS([&] { CBJ_ECRIRE_CB1_EN_BD(t, 8, TAB_CB, 4, type_pb, ier); });
      ASSERT_EQ(ier, 0);
      qor_test_bd::LectureBrute r(CBJ_NOM_ENTITE(TAB_CB, 4, 1), 8);
      EXPECT_EQ(r.Is(3), (std::vector<std::int32_t>{2, 3, -2}));
      EXPECT_EQ(r.Ds(5), (std::vector<double>{1.5, 2.5, 3.5, 4.5, 5.5}));
      EXPECT_EQ(r.Ls(3), (std::vector<bool>{true, false, true}));
      EXPECT_EQ(r.Ds(7), (std::vector<double>{6.5, 7.5, 8.5, 9.5, 10.5, 11.5, 12.5}));
      const auto trois = [&](const std::array<double, 3>& v) {
        EXPECT_EQ(r.Ds(plan ? 2 : 3), plan ? (std::vector<double>{v[0], v[1]}) : (std::vector<double>{v[0], v[1], v[2]}));
      };
      for (const POINT_CB1& e : {p, q}) {
        EXPECT_EQ(r.Ds(3), (std::vector<double>(e.XYZ_POINT.begin(), e.XYZ_POINT.end())));
        EXPECT_EQ(r.I(), e.NUM_BAR_1);
        EXPECT_EQ(r.Ds(2), (std::vector<double>{e.ABSC_BAR_1, e.LONG_ZONE_1}));
        trois(e.EXC_BAR_1);
        EXPECT_EQ(r.I(), e.NUM_BAR_2);
        EXPECT_EQ(r.Ds(2), (std::vector<double>{e.ABSC_BAR_2, e.LONG_ZONE_2}));
        trois(e.EXC_BAR_2);
        EXPECT_EQ(r.Ds(2), (std::vector<double>{e.LONG_TRONC, e.COEF_FROT}));
        EXPECT_EQ(r.I(), e.NUM_BAR_MAT);
      }
      EXPECT_EQ(r.mots(), mots);
    }
  }
  {
    CB2 t2;
    CB3 t3;
    CBJ_AJOUTER_PT_CB2(t2, POINT_CB2{1.5, 2.5, 3.5, 4.5, 5.5, 6.5}, ok);
    CBJ_AJOUTER_PT_CB2(t2, POINT_CB2{7.5, 8.5, 9.5, 10.5, 11.5, 12.5}, ok);
    CBJ_AJOUTER_PT_CB3(t3, POINT_CB3{21.5, 22.5, 23.5, 24.5, 25.5, 26.5}, ok);
    CBJ_FIXER_SIGMA_MT_CB3(t3, 1488.75);
    CBJ_FIXER_OK_INC(t3, true);
    NUMS_I_BR l;
    CBJ_AJOUTER_NUM_INT_BAR_NUMS_I_BR(l, 5, ok);
    CBJ_AJOUTER_NUM_INT_BAR_NUMS_I_BR(l, 3, ok);
    const auto m2 = qor_test_bd::MOTS_ECRITS([&] { CBJ_ECRIRE_CB2_EN_BD(t2, 8, TAB_ET, 6, ier); });
    const auto m3 = qor_test_bd::MOTS_ECRITS([&] { CBJ_ECRIRE_CB3_EN_BD(t3, 8, TAB_ET, 6, ier); });
    const auto m4 = qor_test_bd::MOTS_ECRITS([&] { CBJ_ECRIRE_NUMS_I_BR_EN_BD(l, 8, TAB_ET, 6, ier); });
    ASSERT_EQ(ier, 0);
    {
      qor_test_bd::LectureBrute r(CBJ_NOM_ENTITE(TAB_ET, 6, 2), 8);
      EXPECT_EQ(r.I(), 2);
      EXPECT_EQ(r.Ds(12), (std::vector<double>{1.5, 2.5, 3.5, 4.5, 5.5, 6.5, 7.5, 8.5, 9.5, 10.5, 11.5, 12.5}));
      EXPECT_EQ(r.mots(), m2);
    }
    {
      qor_test_bd::LectureBrute r(CBJ_NOM_ENTITE(TAB_ET, 6, 3), 8);
      EXPECT_EQ(r.I(), 1);
      EXPECT_EQ(r.D(), 1488.75);
      EXPECT_TRUE(r.L());
      EXPECT_EQ(r.Ds(6), (std::vector<double>{21.5, 22.5, 23.5, 24.5, 25.5, 26.5}));
      EXPECT_EQ(r.mots(), m3);
    }
    qor_test_bd::LectureBrute r(CBJ_NOM_ENTITE(TAB_ET, 6, 4), 8);
    EXPECT_EQ(r.I(), 2);
    EXPECT_EQ(r.Ds(2), (std::vector<double>{5, 3}));  // internal bar numbers as reals
    EXPECT_EQ(r.mots(), m4);
  }
}

TEST_F(Tables, CreationAndLoadingOfAPhasing) {
  MDL_MODELE_MOD::MDL_TYPE_PB = 310;
  CB0_TABLE t;
  int ier = -1;
  CBK_TABTENSION_CREATION(t, ier);
  EXPECT_EQ(ier, 0);
  EXPECT_EQ(NB_CABLES_CB0, 0);
  CBJ_MOD::CB1 c1;
  CBJ_MOD::CB2 c2;
  CBJ_MOD::CB3 c3;
  CBK_TABTENSION_LECT_MISEMEMVIVE(4, 1, TAB_CB, t, c1, c2, c3, ier);
  EXPECT_EQ(ier, 0);
  for (std::int32_t n : {12, 3, 7}) {
    CBL_MOD::CBL_CABLE c;
    CBL_MOD::CBL_FIXER_NUM_CABLE(c, n);
    CBL_MOD::CBL_FIXER_NOM(c, std::vector<char>{});
    CBL_MOD::CBL_FIXER_NUMBAR(c, std::vector<std::int32_t>{});
    CBL_MOD::CBL_ECRIRE_EN_BD(c, ier);
  }
  CBK_TABTENSION_CREATION(t, ier);
  EXPECT_EQ(NB_CABLES_CB0, 3);
  std::vector<std::int32_t> nums(3);
  CB0_LIRE_TAB_NUMCABLE_CB0(t, nums, ier);
  EXPECT_EQ(nums, (std::vector<std::int32_t>{3, 7, 12}));

  // Cable 7 tensioned with 40 stored points in CB1, its CB2 promised only.
  CBJ_ECRIRE_CB1_EN_BD(table_cb1(40), 7, TAB_CB, 2, 310, ier);
  struct Cas {
    CB0_CABLE e;
    int selecteur;
    int ier;
  };
  for (const Cas& k : {Cas{entree(7, 40, 1, {-1, -1, 0}), 1, 0}, Cas{entree(7, 40, 1, {-1, -1, 0}), 4, 1},
                       Cas{entree(7, 41, 1, {-1, 0, 0}), 4, 3}, Cas{entree(7, 41, 1, {0, 0, 0}), 4, 0},
                       Cas{entree(7, 41, 0, {-1, -1, -1}), 4, 0}}) {
    CB0_COPIER_CABLE_DANS_CB0(t, k.e, 2);
    CBK_TABTENSION_LECT_MISEMEMVIVE(k.selecteur, 2, TAB_CB, t, c1, c2, c3, ier);
    EXPECT_EQ(ier, k.ier) << k.selecteur << " " << k.e.NB_PT_TAB;
  }
  NB_CABLES_CB0 = 0;
}

// Row 44 of the decoding state, the count of tension-state entries, read
// back: a count of more entries than a record can hold is refused and left
// at 0 (no scan of the table runs over it); a stored count comes back.
TEST_F(Tables, TheStoredCableCountIsBounded) {
  struct Cas {
    std::int32_t mot;
    bool ok;
    std::int32_t compte;
  };
  for (const Cas& c : {Cas{qor_test_bd::COMPTE_ENORME, false, 0}, Cas{1 << 28, false, 0}, Cas{12, true, 12},
                       Cas{-3, true, 0}}) {
    SCOPED_TRACE(c.mot);
    qor_test_bd::ECRIRE_MOTS("+j", 1, {c.mot});
    int ier = 0;
    VLD_OUVERTURE_CONNEXION(1, 2, "+j", 2, ier);
    VLD_OUVERTURE_S_ENTITE(2, 1, 3, ier);
    ASSERT_EQ(ier, 0);
    CB0_MOD::NB_CABLES_CB0 = 5;
    int st = 0;
    EXPECT_EQ(PREC_INSTALLER_MOD::PREC_RANGEE_CABLES(1, st), c.ok);
    EXPECT_EQ(CB0_MOD::NB_CABLES_CB0, c.compte);
    VLD_FERMETURE_S_ENTITE(ier);
    VLD_FERMETURE_CONNEXION(2, ier);
  }
  CB0_MOD::NB_CABLES_CB0 = 0;
}

}  // namespace
