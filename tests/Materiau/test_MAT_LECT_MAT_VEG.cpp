// The material table of an analysis (count, loading in increasing number,
// lookup, parameters for phasing) and the per-bar material list (growth,
// "+VEGMATERIAU" round trips and its stored order, a bar's material data).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../BD/BaseTest.hpp"
#include "Materiau/MAT_LECT_MAT_MOD.hpp"
#include "Materiau/MT0_MOD.hpp"
#include "Materiau/VEG_BAR_MAT_MOD.hpp"
#include "Materiau/VEG_LST_BAR_MAT_MOD.hpp"
#include "Modele/MDL_MODELE_MOD.hpp"
#include "Veld/VELD.hpp"
#include "Veld/VLD_MODULE.hpp"

namespace {

using namespace MAT_MATERIAU_MOD;
using namespace MAT_LECT_MAT_MOD;
using namespace VEG_BAR_MAT_MOD;

// The outputs of MAT_LECT_MATERIAU_PARAM_PHAS, the per-fibre tables made to n
// values of -1.
struct Phas {
  std::int32_t ly = 0, lr = 0, lf = 0, ciment = 0;
  double pv = 0, nu = 0, dil = 0, mod = 0, teq = 0, fc = 0, fcp = 0, lambda = 0, pvs = 0;
  std::vector<double> t[6];
  int ier = -1;
  explicit Phas(std::size_t n) {
    for (auto& v : t) v.assign(n, -1);
  }
  void lire(std::int32_t numero, const MAT_TAB_MATERIAU_STR& table) {
    MAT_LECT_MATERIAU_PARAM_PHAS(numero, table, ly, lr, lf, pv, nu, dil, mod, t[0], teq, t[1], t[2], t[3], t[4], fc,
                                 fcp, lambda, ciment, pvs, t[5], ier);
  }
};

class TableMateriaux : public qor_test_bd::BaseTest {
 protected:
  void SetUp() override {
    BaseTest::SetUp();
    MDL_MODELE_MOD::MDL_NB_COORD = 2;
  }
  void TearDown() override {
    MDL_MODELE_MOD::MDL_NB_COORD = 0;
    MAT_TAB_MATERIAU_VIDER(table);
    BaseTest::TearDown();
  }
  void stocker(std::int32_t numero, double fc, std::vector<double> fibres) {
    MAT_MATERIAU_STR r;
    MAT_MATERIAU_FIXER_PARAM(r, {.LOI_YOUNG = 22, .LOI_RETRAIT = 22, .FC28 = fc, .POISSON = 0.2});
    for (int k = 0; k < MAT_NB_TABLES_FIBRE; ++k) {
      auto v = fibres;
      for (auto& x : v) x += 100 * k;
      MAT_TABLE_FIBRE(r, k) = v;
    }
    int ier = -1;
    MAT_MATERIAU_ECRIRE_EN_BD(r, numero, ier);
    ASSERT_EQ(ier, 0);
  }
  void charger() {
    std::int32_t n = -1;
    int ier = -1;
    MAT_LECT_NB_MAT_BD(n, ier);
    ASSERT_EQ(ier, 0);
    MAT_TAB_MATERIAU_ALLOUER(table, n, ier);
    MAT_LECT_TAB_MAT_BD(table, ier);
    ASSERT_EQ(ier, 0);
  }
  MAT_TAB_MATERIAU_STR table;
};

TEST_F(TableMateriaux, AnEmptyBaseGivesAnEmptyTable) {
  charger();
  EXPECT_EQ(MT0_MOD::MT0_NB_MAT, 0);
  EXPECT_EQ(table.NB_MAT, 0);
  EXPECT_TRUE(MT0_MOD::MT0_LST_NUM_MAT.empty());
  EXPECT_EQ(MT0_MOD::MT0_I_MAT(1), 0);
}

TEST_F(TableMateriaux, MaterialsAreLoadedInIncreasingNumberAndFound) {
  stocker(9, 40, {1, 2});
  stocker(2, 25, {1, 2});
  stocker(5, 35, {3, 4});
  charger();
  EXPECT_EQ(MT0_MOD::MT0_LST_NUM_MAT, (std::vector<std::int32_t>{2, 5, 9}));
  EXPECT_EQ(table.TAB_MAT[1].FC28, 35);
  EXPECT_EQ(MT0_MOD::MT0_I_MAT(5), 2);
  EXPECT_EQ(MT0_MOD::MT0_I_MAT(4), 0);
  EXPECT_EQ(MT0_MOD::MT0_I_MAT(-1), 0);
  EXPECT_EQ(MT0_MOD::MT0_I_MAT(0), 0);
  EXPECT_EQ(MAT_NB_FIBRES, 2);

  Phas p(2);
  p.lire(5, table);
  EXPECT_EQ(p.ier, 0);
  EXPECT_EQ(p.ly, 22);
  EXPECT_EQ(p.fc, 35);
  EXPECT_EQ(p.nu, 0.2);
  EXPECT_EQ(p.t[0], (std::vector<double>{3, 4}));
  EXPECT_EQ(p.t[2], (std::vector<double>{203, 204}));  // the humidity is the third table
  EXPECT_EQ(p.t[5], (std::vector<double>{503, 504}));
  // A number not in the table: status 2, outputs untouched.
  p.fc = -3;
  p.lire(4, table);
  EXPECT_EQ(p.ier, 2);
  EXPECT_EQ(p.fc, -3);
}

TEST_F(TableMateriaux, PerFibreTablesOfAnotherSizeAreReportedAndTheReadingGoesOn) {
  stocker(1, 35, {1, 2});
  MDL_MODELE_MOD::MDL_NB_COORD = 3;  // a space frame: 4 fibres
  charger();
  EXPECT_EQ(MAT_NB_FIBRES, 4);
  Phas p(4);
  ::testing::internal::CaptureStdout();
  p.lire(1, table);
  const std::string console = ::testing::internal::GetCapturedStdout();
  EXPECT_EQ(p.ier, 0);
  EXPECT_EQ(p.fc, 35);
  int lignes = 0;
  for (std::size_t k = console.find("Probleme Mat_Lect_Materiau_BD : materiau 1"); k != std::string::npos;
       k = console.find("Probleme Mat_Lect_Materiau_BD", k + 1))
    ++lignes;
  EXPECT_EQ(lignes, 6);
  EXPECT_EQ(p.t[1], (std::vector<double>{101, 102, 0, 0}));
}

TEST_F(TableMateriaux, UnitWeightReadStraightFromTheBase) {
  MAT_MATERIAU_STR r;
  MAT_MATERIAU_FIXER_PARAM(r, {.POIDS_VOLUMIQUE = 2.45});
  int ier = 0;
  MAT_MATERIAU_ECRIRE_EN_BD(r, 6, ier);
  double pv = -1;
  MAT_LECT_PD_VOL_BD(7, pv);
  EXPECT_EQ(pv, -1);
  MAT_LECT_PD_VOL_BD(6, pv);
  EXPECT_EQ(pv, 2.45);
}

// ---- the per-bar material list ----------------------------------------------------------------

TEST(VEG_BAR_MAT_MOD, GrowthKeepsTheEntriesInUse) {
  VEG_LST_BAR_MAT_STR l;
  VEG_LST_BAR_MAT_ALLOUER(l, 50);
  VEG_LST_BAR_FIXER_NB(l, 40);
  for (std::int32_t i = 1; i <= 40; ++i) VEG_LST_BAR_MAT_FIXER_PARAM(l, i, {.DEFINI = true, .NUM_MAT = i});
  int ier = -1;
  VEG_LST_BAR_MAT_REALLOUER(l, 30, ier);
  EXPECT_EQ(VEG_LST_BAR_MAT_NB_BAR_ALLOUE(l), 50);
  VEG_LST_BAR_MAT_REALLOUER(l, 60, ier);
  EXPECT_EQ(ier, 0);
  EXPECT_EQ(VEG_LST_BAR_MAT_NB_BAR_ALLOUE(l), 160);
  EXPECT_EQ(VEG_LST_BAR_MAT_NB_BAR(l), 40);
  EXPECT_EQ(l.LST_BAR_MAT[39].NUM_MAT, 40);
  EXPECT_FALSE(l.LST_BAR_MAT[40].DEFINI);
  EXPECT_EQ(l.LST_BAR_MAT[159].ACCELERATION, 1.0);
  // With a maximum, exactly that size.
  VEG_LST_BAR_MAT_REALLOUER(l, 170, ier, 170);
  EXPECT_EQ(VEG_LST_BAR_MAT_NB_BAR_ALLOUE(l), 170);

  ParamBarMat p{};
  VEG_LST_BAR_MAT_LIRE_PARAM(l, 171, p, ier);
  EXPECT_EQ(ier, VEG_INDICE);
  VEG_BAR_MAT_STR e;
  e.NUM_MAT = 9;
  VEG_LST_BAR_MAT_LIRE(l, 0, e, ier);
  EXPECT_EQ(ier, 1);
  EXPECT_EQ(e.NUM_MAT, 0);
  VEG_LST_BAR_MAT_VIDER(l);
  EXPECT_FALSE(VEG_OK_LST_BAR_MAT_ALLOUE(l));
  EXPECT_EQ(VEG_LST_BAR_MAT_NB_BAR_ALLOUE(l), 0);
}

class ListeBD : public qor_test_bd::BaseTest {};

TEST_F(ListeBD, StoredOrderAndRoundTrip) {
  VEG_LST_BAR_MAT_STR l;
  VEG_LST_BAR_MAT_ALLOUER(l, 10);
  // Each field its own values, bar i adding i: a field stored in another's
  // place reads back wrong.
  for (std::int32_t i = 1; i <= 3; ++i)
    VEG_LST_BAR_MAT_FIXER_PARAM(l, i, {.DEFINI = i != 2, .NUM_MAT = i, .POIDS_VOLUMIQUE = 2.5 + i,
                                       .POISSON = 0.2 + i, .DILATATION = 1e-5 + i, .MODULE_YOUNG = 30000.0 + i,
                                       .DATE_ACTIVATION = 10.0 + i, .AGE_ACTIVATION = 28.0 + i,
                                       .AGE_COURANT = 90.0 + i, .ACCELERATION = 9.81 + i, .NUM_AMORTISSEMENT = 40 + i});
  int ier = -1;
  const auto mots = qor_test_bd::MOTS_ECRITS([&] { VEG_LST_BAR_MAT_ECRIRE_EN_BD(l, 3, ier); });
  ASSERT_EQ(ier, 0);
  // The engine's transfers in the documented order, each field one table of
  // the three bars; nothing else.
  {
    qor_test_bd::LectureBrute r("+VEGMATERIAU", 1);
    auto plus = [](double base) { return std::vector<double>{base + 1, base + 2, base + 3}; };
    EXPECT_TRUE(r.L());
    EXPECT_EQ(r.I(), 3);
    EXPECT_EQ(r.I(), 10);
    EXPECT_EQ(r.Ls(3), (std::vector<bool>{true, false, true}));
    EXPECT_EQ(r.Is(3), (std::vector<std::int32_t>{1, 2, 3}));
    EXPECT_EQ(r.Ds(3), plus(30000));  // Young's modulus
    EXPECT_EQ(r.Ds(3), plus(2.5));    // unit weight
    EXPECT_EQ(r.Ds(3), plus(0.2));    // Poisson
    EXPECT_EQ(r.Ds(3), plus(1e-5));   // expansion
    EXPECT_EQ(r.Ds(3), plus(10));     // activation date
    EXPECT_EQ(r.Ds(3), plus(28));     // age at activation
    EXPECT_EQ(r.Ds(3), plus(90));     // current age
    EXPECT_EQ(r.Is(3), (std::vector<std::int32_t>{41, 42, 43}));
    EXPECT_EQ(r.Ds(3), plus(9.81));  // acceleration
    EXPECT_EQ(r.mots(), mots);
  }

  VEG_LST_BAR_MAT_STR lu;
  bool trouve = false;
  VEG_LST_BAR_MAT_LIRE_EN_BD(lu, trouve, ier);
  EXPECT_TRUE(trouve);
  EXPECT_EQ(lu.NB_BAR_ALLOUE, 10);
  EXPECT_EQ(lu.NB_BAR, 3);
  EXPECT_EQ(lu.LST_BAR_MAT[2].MODULE_YOUNG, 30003);
  EXPECT_EQ(lu.LST_BAR_MAT[2].NUM_AMORTISSEMENT, 43);
  EXPECT_FALSE(lu.LST_BAR_MAT[1].DEFINI);
  EXPECT_EQ(lu.LST_BAR_MAT[3].ACCELERATION, 1.0);
  EXPECT_FALSE(lu.LST_BAR_MAT[3].DEFINI);
  // Written with more bars than allocated: NB_BAR is the allocation. Read
  // into the list read before, its entries spoilt: every entry as stored.
  VEG_LST_BAR_MAT_ECRIRE_EN_BD(l, 25, ier);
  for (auto& e : lu.LST_BAR_MAT) e.MODULE_YOUNG = -1, e.NUM_MAT = -1, e.DEFINI = true;
  VEG_LST_BAR_MAT_LIRE_EN_BD(lu, trouve, ier);
  EXPECT_EQ(lu.NB_BAR, 10);
  for (std::int32_t i = 1; i <= 10; ++i) {
    ParamBarMat a{}, b{};
    VEG_LST_BAR_MAT_LIRE_PARAM(l, i, a, ier);
    VEG_LST_BAR_MAT_LIRE_PARAM(lu, i, b, ier);
    EXPECT_EQ(a, b) << i;
  }
}

TEST_F(ListeBD, NothingStoredGivesAnEmptyList) {
  VEG_LST_BAR_MAT_STR l;
  VEG_LST_BAR_MAT_ALLOUER(l, 4);
  bool trouve = true;
  int ier = -1;
  VEG_LST_BAR_MAT_LIRE_EN_BD(l, trouve, ier);
  EXPECT_FALSE(trouve);
  EXPECT_EQ(ier, 0);
  EXPECT_FALSE(l.OK_ALLOUE);
  EXPECT_TRUE(l.LST_BAR_MAT.empty());
}

// A damaged list: an allocation no record can hold is refused before the
// list is sized; a negative one is an empty list whose stored count reads no
// entry.
TEST_F(ListeBD, ADamagedAllocationCountIsRefused) {
  struct Cas {
    std::int32_t nb, alloues, ier;
    std::size_t taille;
  };
  for (const Cas& c : {Cas{0, qor_test_bd::COMPTE_ENORME, VEG_ECHEC_BD, 0}, Cas{3, 1 << 30, VEG_ECHEC_BD, 0},
                       Cas{qor_test_bd::COMPTE_ENORME, -5, VEG_OK, 0}, Cas{-4, 2, VEG_OK, 2}}) {
    SCOPED_TRACE(testing::Message() << c.nb << " " << c.alloues);
    qor_test_bd::ECRIRE_MOTS("+VEGMATERIAU", 1, {-1, c.nb, c.alloues});
    VEG_LST_BAR_MAT_STR lu;
    bool trouve = false;
    int ier = -1;
    VEG_LST_BAR_MAT_LIRE_EN_BD(lu, trouve, ier);
    EXPECT_TRUE(trouve);
    EXPECT_EQ(ier, c.ier);
    EXPECT_EQ(lu.LST_BAR_MAT.size(), c.taille);
    EXPECT_EQ(lu.NB_BAR, 0);
  }
}

TEST(MAT_LECT_MATERIAU_BAR, ReadsAndStoresTheEntryOfABar) {
  auto& l = VEG_LST_BAR_MAT_MOD::VEG_LST_BAR_MAT;
  VEG_LST_BAR_MAT_ALLOUER(l, 3);
  VEG_LST_BAR_MAT_FIXER_PARAM(l, 2, {.DEFINI = true, .NUM_MAT = 4, .MODULE_YOUNG = 30000});
  std::int32_t num = -1;
  double E = -1, nu = -1, pv = -1, dil = -1, date = -1, age = -1;
  int ier = -1;
  MAT_LECT_MATERIAU_BAR(0, 1, num, E, nu, pv, dil, date, age, ier);
  EXPECT_EQ(ier, 2);
  EXPECT_EQ(num, -1);
  MAT_LECT_MATERIAU_BAR(0, 2, num, E, nu, pv, dil, date, age, ier);
  EXPECT_EQ(ier, 0);
  EXPECT_EQ(num, 4);
  EXPECT_EQ(E, 30000);
  E = 32000;
  age = 14;
  MAT_LECT_MATERIAU_BAR(2, 2, num, E, nu, pv, dil, date, age, ier);
  EXPECT_EQ(l.LST_BAR_MAT[1].MODULE_YOUNG, 32000);
  EXPECT_EQ(l.LST_BAR_MAT[1].AGE_ACTIVATION, 14);
  MAT_LECT_MATERIAU_BAR(2, 1, num, E, nu, pv, dil, date, age, ier);
  EXPECT_EQ(ier, 4);
  MAT_LECT_MATERIAU_BAR(0, 0, num, E, nu, pv, dil, date, age, ier);
  EXPECT_EQ(ier, 1);
  MAT_LECT_MATERIAU_BAR(0, 4, num, E, nu, pv, dil, date, age, ier);
  EXPECT_EQ(ier, 15);
  VEG_LST_BAR_MAT_VIDER(l);
}

// A list read back into one that held entries of its own: the entries past
// the stored ones are the defaults, not what the list held before.
TEST_F(ListeBD, ReadingBackLeavesNothingOfThePreviousList) {
  VEG_LST_BAR_MAT_STR l, lu;
  VEG_LST_BAR_MAT_ALLOUER(l, 5);
  VEG_LST_BAR_MAT_ALLOUER(lu, 8);
  ParamBarMatOpt p;
  p.DEFINI = true;
  p.MODULE_YOUNG = 1234.0;
  p.NUM_AMORTISSEMENT = 7;
  for (std::int32_t i = 1; i <= 8; ++i) {
    if (i <= 5) VEG_LST_BAR_MAT_FIXER_PARAM(l, i, p);
    VEG_LST_BAR_MAT_FIXER_PARAM(lu, i, p);
  }
  int ier = -1;
  VEG_LST_BAR_MAT_ECRIRE_EN_BD(l, 2, ier);
  ASSERT_EQ(ier, 0);
  bool trouve = false;
  VEG_LST_BAR_MAT_LIRE_EN_BD(lu, trouve, ier);
  ASSERT_TRUE(trouve);
  EXPECT_EQ(lu.NB_BAR, 2);
  EXPECT_EQ(lu.NB_BAR_ALLOUE, 5);
  ASSERT_EQ(lu.LST_BAR_MAT.size(), 5u);
  for (std::size_t i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(lu.LST_BAR_MAT[i].DEFINI, i < 2);
    EXPECT_EQ(lu.LST_BAR_MAT[i].MODULE_YOUNG, i < 2 ? 1234.0 : 0.0);
    EXPECT_EQ(lu.LST_BAR_MAT[i].NUM_AMORTISSEMENT, i < 2 ? 7 : 0);
    EXPECT_EQ(lu.LST_BAR_MAT[i].ACCELERATION, 1.0);
  }
}

}  // namespace
