// Numbering of the model: lookups by user number, bar signs, reuse of
// internal numbers, and the index kept in step with the lists.
#include <gtest/gtest.h>

#include "Modele/MDL_MODELE_MOD.hpp"
#include "Modele/PRS_MOD.hpp"
#include "Modele/QOR_TGA_MOD.hpp"

namespace {

using namespace MDL_MODELE_MOD;
using namespace PRS_MOD;

class Numerotation : public ::testing::Test {
 protected:
  void SetUp() override {
    MDL_MODELE_MOD::MDL_MODELE_REINITIALISER();
    PRS_INDEX_INVALIDER();
  }
  void TearDown() override { MDL_MODELE_MOD::MDL_MODELE_REINITIALISER(); }
  void dimensionner(int n, int b, int s) {
    MDL_NB_MAX_NOEUD = n, MDL_NB_MAX_BAR = b, MDL_NB_MAX_APPUI = s;
    int ier = -1;
    PRS_REALLOUER(n, b, s, ier);
    ASSERT_EQ(ier, 0);
  }
  // A creator: look up, hand out counter + 1 when absent, store.
  int creer_noeud(int u) {
    std::int32_t i = 0;
    MDL_NOEUD_RECHERCHE_NUM_INT(u, i);
    if (i == 0 && MDL_NB_NOEUD < MDL_NB_MAX_NOEUD) i = ++MDL_NB_NOEUD;
    if (i > 0) {
      PRS_FIXER_NUM_NOEUD(i, u);
      PRS_FIXER_ACTIF_NOEUD(i, true);
    }
    return i;
  }
};

TEST_F(Numerotation, LookupBeforeAnySizeCommandFindsNothing) {
  for (int u : {1, 0, -3, 1000000}) {
    std::int32_t i = 7;
    MDL_NOEUD_RECHERCHE_NUM_INT(u, i);
    EXPECT_EQ(i, 0);
    MDL_BARRE_RECHERCHE_NUM_INT(u, i);
    EXPECT_EQ(i, 0);
    MDL_APPUI_RECHERCHE_NUM_INT(u, i);
    EXPECT_EQ(i, 0);
  }
}

TEST_F(Numerotation, BarNumbersAreComparedWithoutTheirSign) {
  dimensionner(4, 4, 1);
  MDL_NB_BAR = 2;
  PRS_FIXER_NUM_BAR(1, 3);
  PRS_FIXER_NUM_BAR(2, -7);
  std::int32_t u = 0, i = 0;
  PRS_LIRE_NUM_BAR(2, u);
  EXPECT_EQ(u, 7);
  EXPECT_EQ(PRS_LST_NUM_EXT_BAR[1], -7);  // the sign is kept in the list
  MDL_BARRE_RECHERCHE_NUM_INT(7, i);
  EXPECT_EQ(i, 2);
  MDL_BARRE_RECHERCHE_NUM_INT(-7, i);
  EXPECT_EQ(i, 0);
}

TEST_F(Numerotation, RepeatedUserNumberReusesItsInternalNumber) {
  dimensionner(5, 1, 1);
  EXPECT_EQ(creer_noeud(10), 1);
  EXPECT_EQ(creer_noeud(5), 2);
  EXPECT_EQ(creer_noeud(10), 1);
  EXPECT_EQ(MDL_NB_NOEUD, 2);
}

TEST_F(Numerotation, NodeCreatedAsBarEndKeepsItsNumberWhenDefined) {
  dimensionner(5, 1, 1);
  // created inactive by a bar end
  MDL_NB_NOEUD = 1;
  PRS_FIXER_NUM_NOEUD(1, 42);
  PRS_FIXER_ACTIF_NOEUD(1, false);
  EXPECT_FALSE(PRS_EST_ACTIF_NOEUD(1));
  EXPECT_EQ(creer_noeud(42), 1);
  EXPECT_TRUE(PRS_EST_ACTIF_NOEUD(1));
}

TEST_F(Numerotation, LookupOnlySeesNumbersUpToTheCounter) {
  dimensionner(5, 1, 1);
  PRS_FIXER_NUM_APPUI(1, 9);
  std::int32_t i = 0;
  MDL_APPUI_RECHERCHE_NUM_INT(9, i);
  EXPECT_EQ(i, 0);  // counter still 0
  MDL_NB_APPUI = 1;
  MDL_APPUI_RECHERCHE_NUM_INT(9, i);
  EXPECT_EQ(i, 1);
}

// The index follows lists filled behind its back (a restored structure) and
// never returns a stale hit.
TEST_F(Numerotation, IndexFollowsListsWrittenDirectly) {
  dimensionner(4, 1, 1);
  EXPECT_EQ(creer_noeud(11), 1);
  EXPECT_EQ(creer_noeud(12), 2);
  // a restore writes the lists and the counter directly
  PRS_LST_NUM_EXT_NOEUD = {21, 22, 23, 0};
  MDL_NB_NOEUD = 3;
  std::int32_t i = 0;
  MDL_NOEUD_RECHERCHE_NUM_INT(23, i);
  EXPECT_EQ(i, 3);
  MDL_NOEUD_RECHERCHE_NUM_INT(11, i);
  EXPECT_EQ(i, 0);
  // same length, same counter, values changed in place
  PRS_LST_NUM_EXT_NOEUD[0] = 31;
  MDL_NOEUD_RECHERCHE_NUM_INT(21, i);
  EXPECT_EQ(i, 0);  // stale hit refused
  PRS_INDEX_INVALIDER();
  MDL_NOEUD_RECHERCHE_NUM_INT(31, i);
  EXPECT_EQ(i, 1);
}

// An entry given a new number frees its old one (numbers far apart, entries
// renumbered many times over so that freed index entries are taken again).
TEST_F(Numerotation, RenumberedEntryFreesItsOldNumber) {
  dimensionner(3, 1, 1);
  EXPECT_EQ(creer_noeud(2000000000), 1);
  EXPECT_EQ(creer_noeud(1), 2);
  std::int32_t i = 0;
  for (int tour = 1; tour <= 1000; ++tour) {
    const int ancien = tour == 1 ? 2000000000 : 1000000 * (tour - 1);
    PRS_FIXER_NUM_NOEUD(1, 1000000 * tour);
    MDL_NOEUD_RECHERCHE_NUM_INT(ancien, i);
    ASSERT_EQ(i, 0) << tour;
    MDL_NOEUD_RECHERCHE_NUM_INT(1000000 * tour, i);
    ASSERT_EQ(i, 1) << tour;
  }
  MDL_NOEUD_RECHERCHE_NUM_INT(1, i);
  EXPECT_EQ(i, 2);
  EXPECT_EQ(creer_noeud(2000000000), 3);  // free again: a new internal number
  EXPECT_EQ(creer_noeud(7), 0);           // the declared count is reached
}

// Against the plain scan of the lists: random creations and redefinitions.
TEST_F(Numerotation, AgreesWithLinearScan) {
  dimensionner(300, 300, 1);
  std::uint32_t graine = 12345;
  auto hasard = [&graine](int n) {
    graine = graine * 1103515245u + 12345u;
    return int((graine >> 8) % std::uint32_t(n));
  };
  for (int k = 0; k < 2000; ++k) {
    const int u = hasard(400) - 50;
    std::int32_t i = 0;
    MDL_BARRE_RECHERCHE_NUM_INT(u, i);
    std::int32_t attendu = 0;
    for (int j = 1; j <= MDL_NB_BAR; ++j)
      if (std::abs(PRS_LST_NUM_EXT_BAR[std::size_t(j - 1)]) == u) {
        attendu = j;
        break;
      }
    ASSERT_EQ(i, attendu) << "u=" << u;
    if (i == 0 && u >= 1 && MDL_NB_BAR < MDL_NB_MAX_BAR) PRS_FIXER_NUM_BAR(++MDL_NB_BAR, hasard(2) ? u : -u);
  }
}

// Against the plain scan, with numbers on both sides of the bound where the
// index leaves its table addressed by the number (4 x the list's length +
// 1024) for its hash map, and entries moved from one side to the other.
TEST_F(Numerotation, AgreesWithLinearScanAcrossTheTableBound) {
  struct Cas {
    int lo, hi;  // user numbers drawn in [lo, hi)
  };
  const Cas cas[] = {{-20, 40}, {1044, 1084}, {2000000000, 2000000060}, {-5, 1100}};
  for (const auto& c : cas) {
    MDL_MODELE_MOD::MDL_MODELE_REINITIALISER();
    PRS_INDEX_INVALIDER();
    dimensionner(10, 1, 1);  // bound 1064
    std::uint32_t graine = 777;
    auto hasard = [&graine](int n) {
      graine = graine * 1103515245u + 12345u;
      return int((graine >> 8) % std::uint32_t(n));
    };
    for (int k = 0; k < 3000; ++k) {
      const int u = c.lo + hasard(c.hi - c.lo);
      std::int32_t i = 0;
      MDL_NOEUD_RECHERCHE_NUM_INT(u, i);
      std::int32_t attendu = 0;
      for (int j = 1; j <= MDL_NB_NOEUD; ++j)
        if (PRS_LST_NUM_EXT_NOEUD[std::size_t(j - 1)] == u) {
          attendu = j;
          break;
        }
      ASSERT_EQ(i, attendu) << "u=" << u << " range " << c.lo;
      if (i != 0) continue;
      if (MDL_NB_NOEUD < MDL_NB_MAX_NOEUD)
        PRS_FIXER_NUM_NOEUD(++MDL_NB_NOEUD, u);
      else
        PRS_FIXER_NUM_NOEUD(1 + hasard(MDL_NB_NOEUD), u);  // an entry renumbered
    }
  }
}

TEST_F(Numerotation, NegativeMaximumGivesEmptyLists) {
  int ier = -1;
  PRS_REALLOUER(-3, 2, 0, ier);
  EXPECT_EQ(ier, 0);
  EXPECT_TRUE(PRS_LST_NUM_EXT_NOEUD.empty());
  EXPECT_TRUE(PRS_LST_ACTIF_APPUI.empty());
  EXPECT_EQ(PRS_NB_PE.size(), 2u);
}

TEST_F(Numerotation, UpliftOptionOffUntilSet) {
  EXPECT_FALSE(QOR_TGA_MOD::TGA_OK_DCOL());
  EXPECT_EQ(QOR_TGA_MOD::TGA_L0DCOL(), 0);
  QOR_TGA_MOD::TGA_FIXER_OK_DCOL(true);
  QOR_TGA_MOD::TGA_FIXER_L0DCOL(40);
  QOR_TGA_MOD::TGA_FIXER_OK_DCOL(false);
  EXPECT_FALSE(QOR_TGA_MOD::TGA_OK_DCOL());
  EXPECT_EQ(QOR_TGA_MOD::TGA_L0DCOL(), 40);
}

}  // namespace
