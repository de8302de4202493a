// Study points: creation checks and codes, read-back, values, and the per-bar
// lists in abscissa order.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "Noyau_double/QOR_G2_NOEUDS.hpp"
#include "Noyau_double/QOR_G4_BARRES.hpp"
#include "Noyau_double/QOR_G5_POINTS.hpp"
#include "Noyau_double/QOR_M5_BARRES.hpp"
#include "Noyau_double/QOR_M7_POINTS.hpp"
#include "Noyau_double/QOR_M8_PTS_BARRES.hpp"
#include "ZoneNoyau.hpp"

using namespace QOR_G5_POINTS;
using namespace QOR_M7_POINTS;

namespace {

// A plane frame whose bars b = 1..nb run from node 1 at (0,0) to node 2 at
// (10,0): every bar has length 10 once active.
struct Portique : ZoneNoyau {
  Portique(int nb_barres, int nb_points) {
    creer(210, 2, nb_barres, 0);
    int ier;
    QOR_G2_NOEUDS::QOR_G2_FIXER_COORDS_NOEUD(2, std::vector<double>{10, 0}, ier, KB, WB);
    for (int b = 1; b <= nb_barres; ++b) {
      const int n[2] = {1, 2};
      QOR_G4_BARRES::QOR_G4_BAR_FIXER_NOEUDS(b, n, ier, KB, WB);
      QOR_M5_BARRES::M5_BAR_FIXER_FORME(b, 100, false, 0, KB);
      QOR_G4_BARRES::QOR_G4_BAR_ACTIVER(b, ier, KB, WB);
      EXPECT_EQ(ier, 0);
    }
    QOR_G5_FIXER_MAX_POINTS(nb_points, ier, KB);
    EXPECT_EQ(ier, 0);
  }
  int point(int p, int barre, int type_x, double x, int type = POINT_EFFORT) {
    int ier = -1;
    QOR_G5_CREER_POINT(p, barre, type_x, x, type, ier, KB, WB);
    return ier;
  }
  std::vector<int> liste(int barre) {
    int n = -1, ier = -1;
    QOR_G5_NBRE_PTS_BARRE(barre, n, ier, KB);
    EXPECT_EQ(ier, 0);
    std::vector<int> l(std::size_t(std::max(n, 0)));
    QOR_G5_TAB_NUM_PTS_BARRE(barre, l, ier, KB);
    return l;
  }
};

}  // namespace

TEST(QOR_G5_POINTS, CreationChecksInOrder) {
  Portique z(2, 4);
  int ier;
  QOR_G4_BARRES::QOR_G4_BAR_FIXER_MODULES(3 - 1, 1, 1, ier, z.KB, z.WB);  // bar 2 exists
  struct Cas {
    const char* id;
    int p, barre, type_x;
    double x;
    int type, code;
  } cas[] = {
      {"point 0 avant la barre", 0, 9, 100, 0.5, 400, 46020},
      {"point max+1", 5, 1, 100, 0.5, 400, 46020},
      {"barre hors bornes avant le type d'abscisse", 1, 3, 7, 0.5, 400, 44020},
      {"barre 0 avec valeurs", 1, 0, 100, 0.5, 400, 44020},
      {"type d'abscisse avant l'abscisse", 1, 1, 102, -1.0, 400, 46050},
      {"abscisse relative negative", 1, 1, 100, -0.0001, 400, 46060},
      {"abscisse absolue negative", 1, 1, 101, -0.0001, 400, 46060},
      {"relative 1.0001", 1, 1, 100, 1.0001, 400, 46060},
      {"abscisse avant le type de point", 1, 1, 100, 2.0, 999, 46060},
      {"type de point", 1, 1, 100, 0.5, 403, 46040},
      {"relative 1.00001 acceptee", 1, 1, 100, 1.00001, 400, 0},
      {"absolue au-dela de la longueur", 2, 1, 101, 25.0, 401, 0},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.id);
    EXPECT_EQ(z.point(c.p, c.barre, c.type_x, c.x, c.type), c.code);
  }
  int b, tx, t;
  double x;
  QOR_G5_LIRE_POINT(1, b, tx, x, t, ier, z.KB, z.WB);
  EXPECT_EQ(ier, 0);
  EXPECT_EQ(b, 1);
  EXPECT_EQ(tx, 100);
  EXPECT_EQ(x, 0.9999989867210388);
  EXPECT_EQ(t, 400);
  QOR_G5_LIRE_POINT(2, b, tx, x, t, ier, z.KB, z.WB);
  EXPECT_EQ(x, 25.0);
  EXPECT_EQ(QOR_G5_X_ABSOLU_POINT(2, z.KB, z.WB), 25.0);
  // A failed creation writes nothing: point 3 is still undefined.
  QOR_G5_LIRE_POINT(3, b, tx, x, t, ier, z.KB, z.WB);
  EXPECT_EQ(ier, 0);
  EXPECT_EQ(t, 0);
}

TEST(QOR_G5_POINTS, RelativeAbscissaOfOneIsStoredJustBelow) {
  Portique z(1, 1);
  EXPECT_EQ(z.point(1, 1, 100, 1.0), 0);
  int b, tx, t, ier;
  double x;
  QOR_G5_LIRE_POINT(1, b, tx, x, t, ier, z.KB, z.WB);
  EXPECT_EQ(x, 0.9999989867210388);
  EXPECT_EQ(G5_X_RELATIF_MAX, 1.0000100135803223);
}

TEST(QOR_G5_POINTS, UndefinedBarsAndBarZero) {
  Portique z(3, 3);
  int ier;
  // Bar 3 is in range but never defined... it was defined by the fixture:
  // use a structure with a spare bar number instead.
  ZoneNoyau y;
  y.creer(210, 2, 2, 0);
  QOR_G5_FIXER_MAX_POINTS(2, ier, y.KB);
  QOR_G5_CREER_POINT(1, 2, 100, 0.5, 400, ier, y.KB, y.WB);
  EXPECT_EQ(ier, 0) << "an undefined bar in range is accepted";
  int b, tx, t;
  double x;
  QOR_G5_LIRE_POINT(1, b, tx, x, t, ier, y.KB, y.WB);
  EXPECT_EQ(b, 0) << "and the point is put on no bar";
  QOR_G5_CREER_POINT(2, 0, 100, 0.5, 400, ier, y.KB, y.WB, false);
  EXPECT_EQ(ier, 0) << "bar 0 is accepted for a point without values";
  QOR_G5_CREER_POINT(2, 5, 100, 0.5, 400, ier, y.KB, y.WB, false);
  EXPECT_EQ(ier, 44020);
  QOR_M8_PTS_BARRES::M8_PTS_BAR_ACTUALISER(y.KB, y.WB);
  int n = -1;
  QOR_G5_NBRE_PTS_BARRE(2, n, ier, y.KB);
  EXPECT_EQ(ier, 44030);
  EXPECT_EQ(n, 0);
}

TEST(QOR_G5_POINTS, NoStudyPointsGiveTheirCode) {
  ZoneNoyau z;
  z.creer(210, 2, 1, 0);
  int ier, max = -1, rang;
  QOR_G5_LIRE_MAX_POINTS(max, z.KB);
  EXPECT_EQ(max, 0);
  QOR_G5_FIXER_MAX_POINTS(0, ier, z.KB);
  EXPECT_EQ(ier, 0);
  QOR_G5_POINT_CHERCHER(1, rang, ier, z.KB);
  EXPECT_EQ(ier, 46010);
  QOR_G5_CREER_POINT(1, 1, 100, 0.5, 400, ier, z.KB, z.WB);
  EXPECT_EQ(ier, 46010);
  int b, tx, t;
  double x;
  QOR_G5_LIRE_POINT(1, b, tx, x, t, ier, z.KB, z.WB);
  EXPECT_EQ(ier, 46010);
  EXPECT_EQ(QOR_G5_TYPE_V0_POINT(1, z.KB), 0);
  EXPECT_EQ(QOR_G5_X_ABSOLU_POINT(1, z.KB, z.WB), 0.0);
}

TEST(QOR_G5_POINTS, CallerCodeAndAbsoluteAbscissa) {
  Portique z(1, 3);
  ASSERT_EQ(z.point(1, 1, 100, 0.5), 0);
  ASSERT_EQ(z.point(2, 1, 101, 3.0), 0);
  QOR_G5_FIXER_TYPE_V0_POINT(1, 5, z.KB);
  QOR_G5_FIXER_TYPE_V0_POINT(7, 5, z.KB);  // out of range: ignored
  EXPECT_EQ(QOR_G5_TYPE_V0_POINT(1, z.KB), 5);
  EXPECT_EQ(QOR_G5_TYPE_V0_POINT(2, z.KB), 0);
  EXPECT_EQ(QOR_G5_X_ABSOLU_POINT(1, z.KB, z.WB), 5.0);
  EXPECT_EQ(QOR_G5_X_ABSOLU_POINT(2, z.KB, z.WB), 3.0);
  // The caller's code survives a redefinition.
  ASSERT_EQ(z.point(1, 1, 101, 1.0), 0);
  EXPECT_EQ(QOR_G5_TYPE_V0_POINT(1, z.KB), 5);
}

TEST(QOR_M7_POINTS, ValuesAccumulateByTypeAndAreZeroed) {
  Portique z(1, 3);  // NDL 3; both points at the bar's end, which keep the jump
  ASSERT_EQ(z.point(1, 1, 101, 10.0, POINT_EFFORT), 0);
  ASSERT_EQ(z.point(2, 1, 101, 10.0, POINT_EFFORT_DEPLA), 0);
  const std::vector<double> f{1, 2, 3}, d{10, 20, 30};
  std::vector<double> lu(3);
  for (int k = 0; k < 2; ++k) {
    M7_POINT_AJOUTER_EFFORT(1, f, z.KB, z.WB);
    M7_POINT_AJOUTER_DEPLA(1, d, z.KB, z.WB);  // type 400: nothing
    M7_POINT_AJOUTER_EFFORT(2, f, z.KB, z.WB);
    M7_POINT_AJOUTER_DEPLA(2, d, z.KB, z.WB);
  }
  M7_POINT_EFFORT(lu, 1, z.KB, z.WB);
  EXPECT_EQ(lu, (std::vector<double>{2, 4, 6}));
  M7_POINT_DEPLA(lu, 1, z.KB, z.WB);
  EXPECT_EQ(lu, (std::vector<double>{0, 0, 0}));
  M7_POINT_DEPLA(lu, 2, z.KB, z.WB);
  EXPECT_EQ(lu, (std::vector<double>{20, 40, 60}));
  EXPECT_EQ(M7_POINT_X(2, z.KB, z.WB), 10.0) << "values never overwrite the abscissa";
  EXPECT_TRUE(M7_POINT_EST_EFFORT(2, z.KB));
  EXPECT_TRUE(M7_POINT_EST_DEPLA(2, z.KB));
  EXPECT_FALSE(M7_POINT_EST_DEPLA(1, z.KB));
  // the jump to the bar's side, apart from the forces and displacements
  const std::vector<double> s{-5, 0, 7};
  M7_POINT_AJOUTER_SAUT(1, s, z.KB, z.WB);
  M7_POINT_AJOUTER_SAUT(2, s, z.KB, z.WB);
  M7_POINT_SAUT(lu, 1, z.KB, z.WB);
  EXPECT_EQ(lu, s);
  M7_POINT_SAUT(lu, 2, z.KB, z.WB);
  EXPECT_EQ(lu, s);
  M7_POINT_EFFORT(lu, 2, z.KB, z.WB);
  EXPECT_EQ(lu, (std::vector<double>{2, 4, 6}));
  M7_POINT_DEPLA(lu, 2, z.KB, z.WB);
  EXPECT_EQ(lu, (std::vector<double>{20, 40, 60}));
  M7_POINTS_MAZ_EFFORTS_DEPLA(z.KB, z.WB);
  M7_POINT_EFFORT(lu, 2, z.KB, z.WB);
  EXPECT_EQ(lu, (std::vector<double>{0, 0, 0}));
  M7_POINT_SAUT(lu, 1, z.KB, z.WB);
  EXPECT_EQ(lu, (std::vector<double>{0, 0, 0}));
  EXPECT_EQ(M7_POINT_X(2, z.KB, z.WB), 10.0);
}

TEST(QOR_M7_POINTS, RedefinitionGrowsTheBlockOnlyWhenNeeded) {
  Portique z(1, 2);
  ASSERT_EQ(z.point(1, 1, 100, 0.5, POINT_EFFORT), 0);
  const std::vector<double> f{1, 1, 1};
  M7_POINT_AJOUTER_EFFORT(1, f, z.KB, z.WB);
  std::int32_t sommet = z.sommet();
  ASSERT_EQ(z.point(1, 1, 100, 0.5, POINT_EFFORT_DEPLA), 0);
  EXPECT_EQ(z.sommet(), sommet + 8 * 7)
      << "400 -> 402 inside the bar takes a block of 1 + 2 NDL (forces, displacements; no jump there)";
  sommet = z.sommet();
  M7_POINT_AJOUTER_EFFORT(1, f, z.KB, z.WB);
  ASSERT_EQ(z.point(1, 1, 100, 0.25, POINT_EFFORT), 0);
  EXPECT_EQ(z.sommet(), sommet) << "402 -> 400 keeps the larger block";
  std::vector<double> lu(3);
  M7_POINT_EFFORT(lu, 1, z.KB, z.WB);
  EXPECT_EQ(lu, f) << "accumulated values kept until the next zeroing";
  EXPECT_EQ(M7_POINT_X(1, z.KB, z.WB), 0.25);
}

// Room for the forces' jump to the bar's side: a point that keeps forces and
// may stand at its bar's end (relative abscissa at the ceiling, any absolute
// one) holds it; a point inside the bar or one of displacements alone reads
// it as zeros and ignores additions, its own values and its neighbour's
// block untouched.
TEST(QOR_M7_POINTS, OnlyPointsThatMayStandAtTheEndKeepTheJump) {
  struct Cas {
    int type_x;
    double x;
    int type;
    int reels;  // the block's size, NDL 3
    bool saut;
  };
  const Cas cas[] = {
      {100, 1.0, POINT_EFFORT, 7, true},       {100, 1.0, POINT_EFFORT_DEPLA, 10, true},
      {100, 0.0, POINT_EFFORT, 4, false},      {100, 0.5, POINT_EFFORT_DEPLA, 7, false},
      {100, 1.0, POINT_DEPLA, 4, false},       {101, 0.0, POINT_EFFORT, 7, true},
      {101, 10.0, POINT_EFFORT_DEPLA, 10, true},
  };
  const std::vector<double> f{1, 2, 3}, s{-5, 0, 7};
  for (const Cas& c : cas) {
    SCOPED_TRACE(testing::Message() << c.type_x << " " << c.x << " " << c.type);
    Portique z(1, 2);
    const std::int32_t sommet = z.sommet();
    ASSERT_EQ(z.point(1, 1, c.type_x, c.x, c.type), 0);
    EXPECT_EQ(z.sommet(), sommet + 8 * c.reels);
    ASSERT_EQ(z.point(2, 1, 101, 4.0, POINT_EFFORT), 0);
    M7_POINT_AJOUTER_EFFORT(1, f, z.KB, z.WB);
    M7_POINT_AJOUTER_DEPLA(1, f, z.KB, z.WB);
    M7_POINT_AJOUTER_SAUT(1, s, z.KB, z.WB);
    std::vector<double> lu(3);
    M7_POINT_SAUT(lu, 1, z.KB, z.WB);
    EXPECT_EQ(lu, c.saut ? s : std::vector<double>(3, 0.0));
    if (M7_POINT_EST_EFFORT(1, z.KB)) {
      M7_POINT_EFFORT(lu, 1, z.KB, z.WB);
      EXPECT_EQ(lu, f);
    }
    if (M7_POINT_EST_DEPLA(1, z.KB)) {
      M7_POINT_DEPLA(lu, 1, z.KB, z.WB);
      EXPECT_EQ(lu, f);
    }
    EXPECT_EQ(M7_POINT_X(2, z.KB, z.WB), 4.0);
    M7_POINT_EFFORT(lu, 2, z.KB, z.WB);
    EXPECT_EQ(lu, std::vector<double>(3, 0.0));
  }
}

// A point moved from inside its bar to the bar's end takes a block with the
// jump's room and keeps the values it had accumulated.
TEST(QOR_M7_POINTS, MovedToTheEndGrowsTheBlockWithItsValues) {
  Portique z(1, 1);
  ASSERT_EQ(z.point(1, 1, 100, 0.5, POINT_EFFORT_DEPLA), 0);
  const std::vector<double> f{1, 2, 3}, d{4, 5, 6}, s{-5, 0, 7};
  M7_POINT_AJOUTER_EFFORT(1, f, z.KB, z.WB);
  M7_POINT_AJOUTER_DEPLA(1, d, z.KB, z.WB);
  const std::int32_t sommet = z.sommet();
  ASSERT_EQ(z.point(1, 1, 100, 1.0, POINT_EFFORT_DEPLA), 0);
  EXPECT_EQ(z.sommet(), sommet + 8 * 10);
  std::vector<double> lu(3);
  M7_POINT_EFFORT(lu, 1, z.KB, z.WB);
  EXPECT_EQ(lu, f);
  M7_POINT_DEPLA(lu, 1, z.KB, z.WB);
  EXPECT_EQ(lu, d);
  M7_POINT_SAUT(lu, 1, z.KB, z.WB);
  EXPECT_EQ(lu, std::vector<double>(3, 0.0));
  M7_POINT_AJOUTER_SAUT(1, s, z.KB, z.WB);
  M7_POINT_SAUT(lu, 1, z.KB, z.WB);
  EXPECT_EQ(lu, s);
  EXPECT_EQ(M7_POINT_X(1, z.KB, z.WB), M7_X_RELATIF_PLAFOND);
}

TEST(QOR_M7_POINTS, PointsWithoutValuesIgnoreValueOperations) {
  Portique z(1, 2);
  int ier;
  QOR_G5_CREER_POINT(1, 1, 100, 0.5, POINT_EFFORT_DEPLA, ier, z.KB, z.WB, false);
  ASSERT_EQ(ier, 0);
  QOR_G5_CREER_POINT(2, 1, 101, 7.0, POINT_EFFORT, ier, z.KB, z.WB);
  ASSERT_EQ(ier, 0);
  const std::vector<double> f{5, 5, 5};
  M7_POINT_AJOUTER_EFFORT(1, f, z.KB, z.WB);
  M7_POINT_AJOUTER_DEPLA(1, f, z.KB, z.WB);
  std::vector<double> lu(3, 9.0);
  M7_POINT_EFFORT(lu, 1, z.KB, z.WB);
  EXPECT_EQ(lu, std::vector<double>(3, 0.0));
  // The block of one real is followed by point 2's block: it is untouched.
  EXPECT_EQ(M7_POINT_X(2, z.KB, z.WB), 7.0);
  M7_POINT_EFFORT(lu, 2, z.KB, z.WB);
  EXPECT_EQ(lu, std::vector<double>(3, 0.0));
}

TEST(QOR_M8_PTS_BARRES, ListsComeBackInAbscissaOrder) {
  Portique z(3, 8);
  // Bar 1: relative 0.8, 0.2, 0.5 as points 1, 2, 3.
  ASSERT_EQ(z.point(1, 1, 100, 0.8), 0);
  ASSERT_EQ(z.point(2, 1, 100, 0.2), 0);
  ASSERT_EQ(z.point(3, 1, 100, 0.5), 0);
  // Bar 2: relative 0.5 (absolute 5) then absolute 4; and two ties at 0.3.
  ASSERT_EQ(z.point(4, 2, 100, 0.5), 0);
  ASSERT_EQ(z.point(5, 2, 101, 4.0), 0);
  ASSERT_EQ(z.point(7, 2, 100, 0.3), 0);
  ASSERT_EQ(z.point(6, 2, 101, 3.0), 0);
  QOR_M8_PTS_BARRES::M8_PTS_BAR_ACTUALISER(z.KB, z.WB);
  EXPECT_EQ(z.liste(1), (std::vector<int>{2, 3, 1}));
  EXPECT_EQ(z.liste(2), (std::vector<int>{6, 7, 5, 4})) << "ties keep point-number order";
  EXPECT_TRUE(z.liste(3).empty());
  // A point created after the refresh is not seen until the next one.
  ASSERT_EQ(z.point(8, 1, 100, 0.1), 0);
  EXPECT_EQ(z.liste(1), (std::vector<int>{2, 3, 1}));
  QOR_M8_PTS_BARRES::M8_PTS_BAR_ACTUALISER(z.KB, z.WB);
  EXPECT_EQ(z.liste(1), (std::vector<int>{8, 2, 3, 1}));
  // Out of range: 44020, count 0 and zeros.
  int n = -1, ier;
  QOR_G5_NBRE_PTS_BARRE(4, n, ier, z.KB);
  EXPECT_EQ(ier, 44020);
  EXPECT_EQ(n, 0);
  std::vector<int> l(2, 9);
  QOR_G5_TAB_NUM_PTS_BARRE(0, l, ier, z.KB);
  EXPECT_EQ(ier, 44020);
  EXPECT_EQ(l, std::vector<int>(2, 0));
}

TEST(QOR_M8_PTS_BARRES, InactiveBarListIsBuiltButNotSorted) {
  Portique z(1, 3);
  ASSERT_EQ(z.point(1, 1, 100, 0.9), 0);
  ASSERT_EQ(z.point(2, 1, 100, 0.1), 0);
  int ier;
  QOR_G4_BARRES::QOR_G4_BAR_DESACTIVER(1, ier, z.KB);
  QOR_M8_PTS_BARRES::M8_PTS_BAR_ACTUALISER(z.KB, z.WB);
  EXPECT_EQ(z.liste(1), (std::vector<int>{1, 2}));
  QOR_G4_BARRES::QOR_G4_BAR_ACTIVER(1, ier, z.KB, z.WB);
  QOR_M8_PTS_BARRES::M8_PTS_BAR_ACTUALISER(z.KB, z.WB);
  EXPECT_EQ(z.liste(1), (std::vector<int>{2, 1})) << "sorted at every refresh";
}

// Many points on several bars against a reference model: per bar, the points
// sorted by absolute abscissa, ties in increasing point number.
TEST(QOR_M8_PTS_BARRES, MatchesAReferenceOrdering) {
  const int nb_barres = 7, nb_points = 300;
  Portique z(nb_barres, nb_points);
  std::mt19937 alea(12345);
  std::uniform_int_distribution<int> tire_barre(1, nb_barres), tire_type(0, 1), tire_x(0, 20);
  std::vector<std::vector<std::pair<double, int>>> attendu(nb_barres + 1);
  for (int p = 1; p <= nb_points; ++p) {
    const int b = tire_barre(alea);
    const bool relatif = tire_type(alea) == 0;
    const double x = tire_x(alea) * 0.5;  // 0 .. 10, many ties
    ASSERT_EQ(z.point(p, b, relatif ? 100 : 101, relatif ? x / 10.0 : x), 0);
    attendu[b].emplace_back(relatif ? std::min(x / 10.0, G5_X_RELATIF_PLAFOND) * 10.0 : x, p);
  }
  QOR_M8_PTS_BARRES::M8_PTS_BAR_ACTUALISER(z.KB, z.WB);
  for (int b = 1; b <= nb_barres; ++b) {
    SCOPED_TRACE(b);
    std::stable_sort(attendu[b].begin(), attendu[b].end(),
                     [](auto& a, auto& c) { return a.first < c.first; });
    std::vector<int> ordre;
    for (auto& [x, p] : attendu[b]) ordre.push_back(p);
    EXPECT_EQ(z.liste(b), ordre);
  }
}
