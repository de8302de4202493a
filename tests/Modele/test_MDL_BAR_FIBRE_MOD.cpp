// Bar-fibre table: growth, record copies, reads past the end, and the
// "+FIBRE" record written and read back through the database.
#include <gtest/gtest.h>

#include "../BD/BaseTest.hpp"
#include "Modele/MDL_BAR_FIBRE_MOD.hpp"

namespace {

using namespace MDL_BAR_FIBRE_MOD;

BAR_FIB fibre(bool actif, std::vector<double> vw) {
  BAR_FIB f;
  MDL_BAR_FIB_FIXER_ACTIF(f, actif);
  MDL_BAR_FIB_FIXER_VW(f, vw);
  return f;
}

TEST(TableFibres, GrowthCapacity) {
  struct Cas {
    int capacite, n;
    std::optional<int> maximum;
    int attendue;
  } cas[] = {
      {0, 10, 10, 10},            // with the maximum: exactly N
      {0, 10, std::nullopt, 110}, // without: a margin of 100
      {0, 10, 500, 110},          // a maximum above N + 100 does not cut
      {50, 50, std::nullopt, 50}, // not above the capacity: nothing changes
      {50, 20, 20, 50},
  };
  for (const auto& c : cas) {
    TAB_BAR_FIB t;
    int ier = 0;
    MDL_TAB_BAR_FIB_ALLOUER(t, c.capacite, ier);
    ier = 77;
    MDL_TAB_BAR_FIB_REALLOUER(t, c.n, ier, c.maximum);
    EXPECT_EQ(t.NB_BAR_MAX, c.attendue);
    EXPECT_EQ(ier, c.attendue == c.capacite ? 77 : 0);  // status untouched when nothing changes
  }
}

TEST(TableFibres, GrowthKeepsRecordsInUse) {
  TAB_BAR_FIB t;
  int ier = 0;
  MDL_TAB_BAR_FIB_ALLOUER(t, 3, ier);
  MDL_AJOUTER_BAR_FIBRE(t, fibre(true, {0.5, 0.6}), 1, ier);
  MDL_AJOUTER_BAR_FIBRE(t, fibre(false, {}), 2, ier);
  MDL_TAB_BAR_FIB_REALLOUER(t, 8, ier);
  ASSERT_EQ(ier, 0);
  EXPECT_EQ(t.NB_BAR, 2);
  EXPECT_EQ(t.NB_BAR_MAX, 108);
  BAR_FIB f;
  MDL_LIRE_BAR_FIBRE(t, f, 1, ier);
  EXPECT_EQ(ier, 0);
  EXPECT_TRUE(f.ACTIF);
  EXPECT_EQ(*f.VW, (std::vector<double>{0.5, 0.6}));
  MDL_LIRE_BAR_FIBRE(t, f, 2, ier);
  EXPECT_FALSE(f.ACTIF);
  EXPECT_EQ(f.NB_VW, 0);
  EXPECT_FALSE(t.LST_BAR_FIB[2].VW.has_value());  // new records are default
}

TEST(TableFibres, ReadPastTheRecordsInUseThenAdd) {
  TAB_BAR_FIB t;
  int ier = 0;
  MDL_TAB_BAR_FIB_ALLOUER(t, 2, ier);
  MDL_AJOUTER_BAR_FIBRE(t, fibre(true, {1}), 1, ier);
  BAR_FIB f = fibre(true, {9, 9});
  MDL_LIRE_BAR_FIBRE(t, f, 2, ier);
  EXPECT_EQ(ier, 2);
  EXPECT_FALSE(f.ACTIF);
  EXPECT_FALSE(f.VW.has_value());
  MDL_AJOUTER_BAR_FIBRE(t, f, 2, ier);
  EXPECT_EQ(ier, 0);
  EXPECT_EQ(t.NB_BAR, 2);
  MDL_AJOUTER_BAR_FIBRE(t, f, 3, ier);
  EXPECT_EQ(ier, 1);  // beyond the capacity
  MDL_FIXER_BAR_FIBRE(t, f, 3, ier);
  EXPECT_EQ(ier, 1);
}

// Deep both for values held in the record and for the 12 of a parabolic law
// of a space frame, held beyond it.
TEST(TableFibres, CopiesAreDeep) {
  for (const std::vector<double>& v : {std::vector<double>{1, 2}, std::vector<double>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}}) {
    TAB_BAR_FIB t;
    int ier = 0;
    MDL_TAB_BAR_FIB_ALLOUER(t, 1, ier);
    BAR_FIB f = fibre(true, v);
    MDL_AJOUTER_BAR_FIBRE(t, f, 1, ier);
    (*f.VW)[0] = 99;
    (*f.VW)[v.size() - 1] = 99;
    BAR_FIB g;
    MDL_LIRE_BAR_FIBRE(t, g, 1, ier);
    EXPECT_EQ(*g.VW, v);
    BAR_FIB h = g;
    (*g.VW)[1] = 99;
    EXPECT_EQ(*h.VW, v);
  }
}

// One record read over and over (a walk over the bars reuses it) takes each
// source whole: its flag, its count, its first values and zeros up to the
// count, whatever the record held before; a copy onto itself keeps it.
TEST(TableFibres, OneRecordReusedTakesEachSourceWhole) {
  BAR_FIB sans_valeurs;  // a count with no values stored
  sans_valeurs.NB_VW = 2;
  BAR_FIB courte = fibre(true, {4, 5});
  courte.NB_VW = 4;  // more values counted than stored
  const struct Cas {
    BAR_FIB source;
    std::vector<double> attendu;
  } cas[] = {
      {fibre(true, {1, 2, 3}), {1, 2, 3}}, {fibre(false, {6}), {6}}, {courte, {4, 5, 0, 0}},
      {sans_valeurs, {0, 0}},              {fibre(true, {}), {}},    {fibre(true, {7, 8, 9}), {7, 8, 9}},
  };
  BAR_FIB f = fibre(true, {9, 9, 9, 9, 9});
  for (const auto& c : cas) {
    MDL_BAR_FIB_COPIER(c.source, f);
    EXPECT_EQ(f.ACTIF, c.source.ACTIF);
    EXPECT_EQ(f.NB_VW, c.source.NB_VW);
    ASSERT_TRUE(f.VW.has_value());
    EXPECT_EQ(*f.VW, c.attendu);
    MDL_BAR_FIB_COPIER(f, f);
    EXPECT_EQ(*f.VW, c.attendu);
    MDL_BAR_FIB_FIXER_VW(f, c.attendu);
    EXPECT_EQ(*f.VW, c.attendu);
  }
  // Read from a table into the same record, then past the records in use.
  TAB_BAR_FIB t;
  int ier = 0;
  MDL_TAB_BAR_FIB_ALLOUER(t, 3, ier);
  MDL_AJOUTER_BAR_FIBRE(t, fibre(true, {1, 2, 3}), 1, ier);
  MDL_AJOUTER_BAR_FIBRE(t, fibre(false, {4}), 2, ier);
  MDL_LIRE_BAR_FIBRE(t, f, 1, ier);
  MDL_LIRE_BAR_FIBRE(t, f, 2, ier);
  EXPECT_EQ(ier, 0);
  EXPECT_FALSE(f.ACTIF);
  EXPECT_EQ(*f.VW, (std::vector<double>{4}));
  MDL_LIRE_BAR_FIBRE(t, f, 3, ier);
  EXPECT_EQ(ier, 2);
  EXPECT_FALSE(f.VW.has_value());
}

TEST(TableFibres, ReadValuesOfARecordWithoutValues) {
  BAR_FIB f;
  std::int32_t nb = -1;
  std::vector<double> v{5, 5, 5};
  MDL_BAR_FIB_LIRE_VW(f, nb, v);
  EXPECT_EQ(nb, 0);
  EXPECT_EQ(v, (std::vector<double>{0, 0, 0}));
  f = fibre(true, {7, 8});
  MDL_BAR_FIB_LIRE_VW(f, nb);
  EXPECT_EQ(nb, 2);
  MDL_BAR_FIB_LIRE_VW(f, nb, v);
  EXPECT_EQ(v, (std::vector<double>{7, 8, 0}));
}

class EnregFibre : public qor_test_bd::BaseTest {};

// A constant law of a space frame (4 values) and a parabolic one (12).
TEST_F(EnregFibre, WrittenRecordReadsBack) {
  for (const std::vector<double>& v : {std::vector<double>{0.1, 0.2, 0.3, 0.4},
                                       std::vector<double>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12.5}}) {
    BAR_FIB f = fibre(true, v);
    int ier = -1;
    MDL_BAR_FIB_ECRIRE_EN_BD(f, 12, ier);
    ASSERT_EQ(ier, 0);
    BAR_FIB lu = fibre(false, {7});
    bool existe = false;
    MDL_BAR_FIB_LIRE_EN_BD(lu, 12, existe, ier);
    EXPECT_EQ(ier, 0);
    EXPECT_TRUE(existe);
    EXPECT_TRUE(lu.ACTIF);
    EXPECT_EQ(lu.NB_VW, std::int32_t(v.size()));
    EXPECT_EQ(*lu.VW, v);
  }
}

// The stored record read slot by slot in its documented order: the flag, the
// count of values, the values; nothing else.
TEST_F(EnregFibre, TheStoredRecordIsFlagCountValues) {
  BAR_FIB f = fibre(true, {0.5, -1.5, 2.5});
  int ier = -1;
  const auto mots = qor_test_bd::MOTS_ECRITS([&] { MDL_BAR_FIB_ECRIRE_EN_BD(f, 7, ier); });
  ASSERT_EQ(ier, 0);
  qor_test_bd::LectureBrute r("+FIBRE", 7);
  EXPECT_TRUE(r.L());
  EXPECT_EQ(r.I(), 3);
  EXPECT_EQ(r.Ds(3), (std::vector<double>{0.5, -1.5, 2.5}));
  EXPECT_EQ(r.mots(), mots);
}

TEST_F(EnregFibre, KeyNeverWrittenReadsAsDefault) {
  BAR_FIB lu = fibre(true, {7});
  bool existe = true;
  int ier = -1;
  MDL_BAR_FIB_LIRE_EN_BD(lu, 3, existe, ier);
  EXPECT_EQ(ier, 0);
  EXPECT_FALSE(existe);
  EXPECT_FALSE(lu.ACTIF);
  EXPECT_FALSE(lu.VW.has_value());
}

TEST_F(EnregFibre, EmptyRecordAndSearch) {
  BAR_FIB f;  // no values: written as n = 0 and an empty array
  int ier = -1;
  MDL_BAR_FIB_ECRIRE_EN_BD(f, 5, ier);
  ASSERT_EQ(ier, 0);
  BAR_FIB lu;
  bool existe = false;
  MDL_BAR_FIB_LIRE_EN_BD(lu, 5, existe, ier);
  EXPECT_TRUE(existe);
  EXPECT_EQ(lu.NB_VW, 0);
  std::int32_t trouve = 0;
  MDL_RECHERCH_NUM_BD(trouve, 2, 1, ier);
  EXPECT_EQ(ier, 0);
  EXPECT_EQ(trouve, 5);
  MDL_RECHERCH_NUM_BD(trouve, 3, 5, ier);
  EXPECT_EQ(ier, 1);
}

// A damaged record: a value count no record can hold is refused and the
// record left empty; a negative count reads as no value.
TEST_F(EnregFibre, ADamagedValueCountIsRefused) {
  struct Cas {
    std::int32_t n, ier;
    bool existe;
  };
  for (const Cas& c : {Cas{qor_test_bd::COMPTE_ENORME, FIB_ECHEC_BD, false}, Cas{1 << 29, FIB_ECHEC_BD, false},
                       Cas{-7, FIB_OK, true}}) {
    SCOPED_TRACE(c.n);
    qor_test_bd::ECRIRE_MOTS("+FIBRE", 3, {-1, c.n});
    BAR_FIB lu;
    bool existe = !c.existe;
    int ier = -1;
    MDL_BAR_FIB_LIRE_EN_BD(lu, 3, existe, ier);
    EXPECT_EQ(ier, c.ier);
    EXPECT_EQ(existe, c.existe);
    EXPECT_EQ(lu.NB_VW, 0);
    EXPECT_TRUE(!lu.VW || lu.VW->empty());
  }
}

TEST_F(EnregFibre, TableRecordFromTheBase) {
  BAR_FIB f = fibre(true, {3, 4});
  int ier = 0;
  MDL_BAR_FIB_ECRIRE_EN_BD(f, 2, ier);
  TAB_BAR_FIB t;
  MDL_TAB_BAR_FIB_ALLOUER(t, 2, ier);
  MDL_AJOUTER_BAR_FIBRE(t, BAR_FIB{}, 1, ier);
  MDL_AJOUTER_BAR_FIBRE(t, BAR_FIB{}, 2, ier);
  bool existe = false;
  MDL_TAB_BAR_FIB_LIRE_EN_BD(t, 2, existe, ier);
  EXPECT_TRUE(existe);
  EXPECT_EQ(*t.LST_BAR_FIB[1].VW, (std::vector<double>{3, 4}));
  MDL_TAB_BAR_FIB_LIRE_EN_BD(t, 3, existe, ier);
  EXPECT_FALSE(existe);
  EXPECT_EQ(ier, 0);
}

}  // namespace
