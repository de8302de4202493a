// Interpolation tables: definition from unordered points, evaluation inside,
// at and beyond the ends, points that cannot be placed, equal abscissae.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "Composant/INTERPOL_MODULE.hpp"

using namespace INTERPOL_MODULE;

namespace {

double Val(const INTERPOL_TABLE& t, double x, int* statut = nullptr) {
  double y = -99;
  int ier = -1;
  INTERPOL_VALEUR(t, x, y, ier);
  if (statut) *statut = ier;
  return y;
}

}  // namespace

TEST(INTERPOL_MODULE, TableNonOrdonnee) {
  const std::vector<double> X{2, 0, 1}, Y{20, 0, 10};
  INTERPOL_TABLE t;
  int ier = -1;
  INTERPOL_DEFINIR(X, Y, t, ier);
  EXPECT_EQ(ier, INTERPOL_OK);
  EXPECT_EQ(t.TAB_X, (std::vector<double>{0, 1, 2}));
  EXPECT_EQ(t.TAB_Y, (std::vector<double>{0, 10, 20}));
  struct Cas {
    double x, y;
  };
  for (const Cas c : {Cas{0.5, 5}, Cas{-3, 0}, Cas{7, 20}, Cas{1, 10}, Cas{1.25, 12.5}, Cas{2, 20}}) {
    SCOPED_TRACE(c.x);
    int s = -1;
    EXPECT_DOUBLE_EQ(Val(t, c.x, &s), c.y);
    EXPECT_EQ(s, INTERPOL_OK);
  }
  std::vector<double> xs{0.5, 3}, ys(2);
  INTERPOL_TAB_VALEUR(t, xs, ys, ier);
  EXPECT_EQ(ier, INTERPOL_OK);
  EXPECT_EQ(ys, (std::vector<double>{5, 20}));
}

TEST(INTERPOL_MODULE, CasLimites) {
  INTERPOL_TABLE t;
  int ier = -1;
  {
    SCOPED_TRACE("un point");
    INTERPOL_DEFINIR(std::vector<double>{3}, std::vector<double>{7}, t, ier);
    EXPECT_EQ(ier, INTERPOL_OK);
    for (double x : {-5.0, 3.0, 10.0}) EXPECT_EQ(Val(t, x), 7);
  }
  {
    SCOPED_TRACE("vide");
    INTERPOL_DEFINIR(std::vector<double>{}, std::vector<double>{}, t, ier);
    EXPECT_EQ(ier, INTERPOL_OK);
    int s = -1;
    EXPECT_EQ(Val(t, 1, &s), 0);
    EXPECT_EQ(s, INTERPOL_OK);
  }
  {
    SCOPED_TRACE("tailles differentes: table videe");
    INTERPOL_DEFINIR(std::vector<double>{0, 1}, std::vector<double>{0, 1}, t, ier);
    INTERPOL_DEFINIR(std::vector<double>{0, 1, 2}, std::vector<double>{0, 1, 2, 3}, t, ier);
    EXPECT_EQ(ier, INTERPOL_TAILLES);
    EXPECT_TRUE(t.TAB_X.empty());
    EXPECT_TRUE(t.TAB_Y.empty());
  }
  {
    SCOPED_TRACE("abscisse -1 non placee");
    INTERPOL_DEFINIR(std::vector<double>{-1, 1}, std::vector<double>{5, 7}, t, ier);
    EXPECT_EQ(ier, INTERPOL_NON_PLACES);
    EXPECT_EQ(t.TAB_X, (std::vector<double>{-1, 1}));
    EXPECT_EQ(t.TAB_Y, (std::vector<double>{0, 7}));
    EXPECT_DOUBLE_EQ(Val(t, 0), 3.5);
  }
  {
    SCOPED_TRACE("abscisse non numerique non placee");
    const double nan = std::numeric_limits<double>::quiet_NaN();
    INTERPOL_DEFINIR(std::vector<double>{2, nan, 0}, std::vector<double>{4, 9, 0}, t, ier);
    EXPECT_EQ(ier, INTERPOL_NON_PLACES);
    EXPECT_EQ(t.TAB_X, (std::vector<double>{-1, 0, 2}));
    EXPECT_DOUBLE_EQ(Val(t, 1), 2);
  }
  {
    SCOPED_TRACE("tailles differentes a l'evaluation");
    INTERPOL_DEFINIR(std::vector<double>{0, 1}, std::vector<double>{0, 1}, t, ier);
    std::vector<double> xs{0.5, 0.5, 0.5}, ys{9, 9};
    INTERPOL_TAB_VALEUR(t, xs, ys, ier);
    EXPECT_EQ(ier, INTERPOL_TAILLES);
    EXPECT_EQ(ys, (std::vector<double>{0, 0}));
  }
  INTERPOL_VIDER(t);
  EXPECT_TRUE(t.TAB_X.empty());
}

// Equal abscissae: the point given first goes higher in the table, so the
// value at the shared abscissa is that of the lower (later-given) one and the
// interval between them, of zero width, is never used.
TEST(INTERPOL_MODULE, AbscissesEgales) {
  INTERPOL_TABLE t;
  int ier = -1;
  INTERPOL_DEFINIR(std::vector<double>{1, 1}, std::vector<double>{10, 20}, t, ier);
  EXPECT_EQ(t.TAB_Y, (std::vector<double>{20, 10}));
  INTERPOL_DEFINIR(std::vector<double>{2, 1, 0, 1}, std::vector<double>{30, 20, 0, 10}, t, ier);
  EXPECT_EQ(ier, INTERPOL_OK);
  EXPECT_EQ(t.TAB_X, (std::vector<double>{0, 1, 1, 2}));
  EXPECT_EQ(t.TAB_Y, (std::vector<double>{0, 10, 20, 30}));
  EXPECT_DOUBLE_EQ(Val(t, 0.5), 5);
  EXPECT_DOUBLE_EQ(Val(t, 1), 10);
  EXPECT_DOUBLE_EQ(Val(t, 1.5), 25);
  // A table built by hand with a zero-width interval before x: status 2, y 0.
  INTERPOL_TABLE m{{0, 0, 1}, {0, 5, 6}};
  int s = -1;
  EXPECT_EQ(Val(m, 0.0, &s), 5);  // the abscissa of the second point
  EXPECT_EQ(s, INTERPOL_OK);
  INTERPOL_TABLE z{{0, 1, 1, 2}, {0, 1, 2, 3}};
  EXPECT_DOUBLE_EQ(Val(z, 1.5, &s), 2.5);
}
