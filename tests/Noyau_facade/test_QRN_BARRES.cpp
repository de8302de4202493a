// Kernel facade: bar definitions, activation, geometry reads and transforms.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

#include "Noyau_double/QOR_G4_BARRES.hpp"
#include "ZoneFacade.hpp"

namespace {

const Constantes PLAN = {0.1, 0.0, 0.002};
const Constantes ESPACE = {0.1, 0.0, 0.0, 0.003, 0.002, 0.001, 0.003};

// Kernel hinge codes of bar 1, to see what the facade stored.
std::array<int, 2> codes_noyau(ZoneFacade& z) {
  int a = -1, b = -1, ier = -1;
  QOR_G4_BARRES::QOR_G4_BAR_LIRE_ARTICULATIONS(1, a, b, ier, z.KB);
  EXPECT_EQ(ier, 0);
  return {a, b};
}

TEST(QrnBarres, HingeCodesByProblemType) {
  struct Cas {
    int type, o, e;
    std::array<int, 2> noyau, relu;
  };
  const Cas cas[] = {
      {210, 2, 1, {0, 10}, {0, 1}},
      {220, 1, 3, {10, 0}, {1, 0}},
      {310, 2, 1, {20, 10}, {2, 1}},
      {310, 3, 0, {30, 0}, {3, 0}},
      {210, 7, 0, {0, 0}, {0, 0}},
      {310, 7, -1, {0, 0}, {0, 0}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(testing::Message() << c.type << " " << c.o << " " << c.e);
    ZoneFacade z;
    ASSERT_EQ(z.creer(c.type, 2, 1, 0), 0);
    int o = c.o, e = c.e, ier = -1;
    Q::QRN_DEF_LECT_ARTICULATION_BAR(1, 1, o, e, z.WB, z.KB, ier);
    ASSERT_EQ(ier, 0);
    EXPECT_EQ(codes_noyau(z), c.noyau);
    o = e = -5;
    Q::QRN_DEF_LECT_ARTICULATION_BAR(0, 1, o, e, z.WB, z.KB, ier);
    EXPECT_EQ(ier, 0);
    EXPECT_EQ((std::array<int, 2>{o, e}), c.relu);
  }
  ZoneFacade z;
  ASSERT_EQ(z.creer(210, 2, 2, 0), 0);
  int o = 0, e = 0, ier = -1;
  Q::QRN_DEF_LECT_ARTICULATION_BAR(0, 2, o, e, z.WB, z.KB, ier);
  EXPECT_EQ(ier, Q::DBA_ART_NON_DEFINIE);
  Q::QRN_DEF_LECT_ARTICULATION_BAR(1, 3, o, e, z.WB, z.KB, ier);
  EXPECT_EQ(ier, Q::DBA_HORS_BORNES);
}

TEST(QrnBarres, OrientationOnlyInSpaceFrames) {
  ZoneFacade plan;
  ASSERT_EQ(plan.creer(210, 2, 2, 0), 0);
  int code = 210, ier = -1;
  double beta = 0.3;
  Q::QRN_DEF_LECT_ROT_BETA(1, 1, code, beta, plan.WB, plan.KB, ier);
  EXPECT_EQ(ier, Q::DBA_PAS_ESPACE);

  ZoneFacade z;
  ASSERT_EQ(z.creer(310, 2, 2, 0), 0);
  Q::QRN_DEF_LECT_ROT_BETA(1, 1, code, beta, z.WB, z.KB, ier);
  ASSERT_EQ(ier, 0);
  code = 250;  // not a code: refused even right after a valid one
  Q::QRN_DEF_LECT_ROT_BETA(1, 2, code, beta, z.WB, z.KB, ier);
  EXPECT_EQ(ier, Q::DBA_CODE_ORIENT);

  code = 0;
  beta = 0.0;
  Q::QRN_DEF_LECT_ROT_BETA(0, 1, code, beta, z.WB, z.KB, ier);
  EXPECT_EQ(ier, 0);
  EXPECT_EQ(code, 210);
  EXPECT_DOUBLE_EQ(beta, 0.3);

  // An undefined bar: code 6, the caller's code untouched, beta 0.
  code = 77;
  Q::QRN_DEF_LECT_ROT_BETA(0, 2, code, beta, z.WB, z.KB, ier);
  EXPECT_EQ(ier, Q::DBA_BETA_NON_DEFINIE);
  EXPECT_EQ(code, 77);
  EXPECT_EQ(beta, 0.0);
}

TEST(QrnBarres, EccentricityFlags) {
  ZoneFacade z;
  ASSERT_EQ(z.creer(310, 2, 2, 0), 0);
  int ok1 = 0, ok2 = 1, ier = -1;
  std::vector<double> e1 = {1.0, 2.0, 3.0}, e2 = {0.0, 0.0, 0.5};
  Q::QRN_DEF_LECT_EXC_BAR(1, 1, ok1, e1, ok2, e2, z.WB, z.KB, ier);
  ASSERT_EQ(ier, 0);
  ok1 = ok2 = -1;
  e1.assign(3, 9.0);
  e2.assign(3, 9.0);
  Q::QRN_DEF_LECT_EXC_BAR(0, 1, ok1, e1, ok2, e2, z.WB, z.KB, ier);
  EXPECT_EQ(ier, 0);
  EXPECT_EQ(ok1, 0);  // flag 0: the origin eccentricity was not taken
  EXPECT_EQ(e1, (std::vector<double>(3, 0.0)));
  EXPECT_EQ(ok2, 1);
  EXPECT_EQ(e2, (std::vector<double>{0.0, 0.0, 0.5}));

  // A failed read still writes zeros and flags 0.
  ok1 = ok2 = 1;
  Q::QRN_DEF_LECT_EXC_BAR(0, 2, ok1, e1, ok2, e2, z.WB, z.KB, ier);
  EXPECT_EQ(ier, Q::DBA_EXC_NON_DEFINIE);
  EXPECT_EQ(ok1 + ok2, 0);
  EXPECT_EQ(e2, (std::vector<double>(3, 0.0)));
}

TEST(QrnBarres, EndNodesAndTheirCodes) {
  ZoneFacade z;
  ASSERT_EQ(z.creer(210, 3, 2, 0), 0);
  z.noeud(1, {0, 0});
  z.noeud(2, {4, 3});
  z.barre(1, 1, 2, 2e11, 8e10, PLAN);
  EXPECT_TRUE(z.barre_active(1));

  // Defining the end nodes again leaves the bar inactive.
  int nb = 0, ier = -1;
  std::array<int, 2> nn = {2, 1};
  Q::QRN_DEF_LECT_NOEUDS_BAR(1, 1, nb, nn, z.WB, z.KB, ier);
  ASSERT_EQ(ier, 0);
  EXPECT_FALSE(z.barre_active(1));
  nn = {0, 0};
  Q::QRN_DEF_LECT_NOEUDS_BAR(0, 1, nb, nn, z.WB, z.KB, ier);
  EXPECT_EQ(ier, 0);
  EXPECT_EQ(nb, 2);
  EXPECT_EQ(nn, (std::array<int, 2>{2, 1}));

  nb = 0;
  Q::QRN_DEF_LECT_NOEUDS_BAR(0, 2, nb, nn, z.WB, z.KB, ier);
  EXPECT_EQ(ier, Q::DBA_NON_DEFINIE);
  EXPECT_EQ(nb, 2);
  nn = {1, 4};
  Q::QRN_DEF_LECT_NOEUDS_BAR(1, 2, nb, nn, z.WB, z.KB, ier);
  EXPECT_EQ(ier, Q::DBA_NOEUD_HORS_BORNES);
  nn = {1, 3};
  Q::QRN_DEF_LECT_NOEUDS_BAR(1, 3, nb, nn, z.WB, z.KB, ier);
  EXPECT_EQ(ier, Q::DBA_HORS_BORNES);
  Q::QRN_DEF_LECT_NOEUDS_BAR(2, 1, nb, nn, z.WB, z.KB, ier);
  EXPECT_EQ(ier, Q::DBA_OPTION);
}

TEST(QrnBarres, ActivationCodes) {
  ZoneFacade z;
  ASSERT_EQ(z.creer(210, 4, 5, 0), 0);
  z.noeud(1, {0, 0});
  z.noeud(2, {10, 0});
  z.noeud(3, {0, 0});  // same place as node 1
  // Bar 1: no section law.
  int nb = 0, ier = -1;
  std::array<int, 2> nn = {1, 2};
  Q::QRN_DEF_LECT_NOEUDS_BAR(1, 1, nb, nn, z.WB, z.KB, ier);
  EXPECT_EQ(z.activer(1), Q::ACB_SANS_LOI);
  // Bar 2: coincident ends.
  z.barre_inactive(2, 1, 3, 2e11, 8e10, PLAN);
  EXPECT_EQ(z.activer(2), Q::ACB_LONGUEUR_NULLE);
  EXPECT_FALSE(z.barre_active(2));
  // Bar 3: never defined; bar 6: beyond the table.
  EXPECT_EQ(z.activer(3), Q::ACB_NON_DEFINIE);
  EXPECT_EQ(z.activer(6), Q::ACB_HORS_BORNES);

  // State 2 and option 2 are refused.
  z.barre_inactive(4, 1, 2, 2e11, 8e10, PLAN);
  int etat = 2;
  Q::QRN_ACTIVATION_BAR(1, 4, etat, z.WB, z.KB, ier);
  EXPECT_EQ(ier, Q::ACB_ETAT);
  etat = 1;
  Q::QRN_ACTIVATION_BAR(2, 4, etat, z.WB, z.KB, ier);
  EXPECT_EQ(ier, Q::ACB_OPTION);
  EXPECT_FALSE(z.barre_active(4));
  EXPECT_EQ(z.activer(4), 0);
  EXPECT_TRUE(z.barre_active(4));
  etat = 0;
  Q::QRN_ACTIVATION_BAR(1, 4, etat, z.WB, z.KB, ier);
  EXPECT_EQ(ier, 0);
  EXPECT_FALSE(z.barre_active(4));
}

// A foundation bar whose first zone ends beyond its length cannot be
// activated: the facade reports it and the bar stays out of the structure.
TEST(QrnBarres, FoundationZonesBeyondTheBarAreNotASuccess) {
  ZoneFacade z;
  ASSERT_EQ(z.creer(210, 2, 1, 0), 0);
  z.noeud(1, {0, 0});
  z.noeud(2, {10, 0});
  // SX, IZ, thresholds, flags; zone 1 ends at 12 > L = 10; zone 2 closes the bar.
  ASSERT_EQ(z.barre_fondation(1, 1, 2, 3e10, 1.2e10, 2,
                              {0.5, 0.01, 0, 0, 0, 0, 1e3, 2e3, 12.0, 1e3, 2e3, 10.0}),
            0);
  EXPECT_EQ(z.activer(1), Q::ACB_ZONE_AU_DELA);
  EXPECT_FALSE(z.barre_active(1));
}

// A bar between two nodes at the same place: the length read is refused
// (not a success with length 0), and so is the geometry read.
TEST(QrnBarres, CoincidentEndsAreRefused) {
  ZoneFacade z;
  ASSERT_EQ(z.creer(310, 2, 1, 0), 0);
  z.noeud(1, {1, 2, 3});
  z.noeud(2, {1, 2, 3});
  z.barre_inactive(1, 1, 2, 2e11, 8e10, ESPACE);
  double L = 9.0;
  int ier = -1;
  Q::QRN_LECT_LONGUEUR_BAR(1, L, z.WB, z.KB, ier);
  EXPECT_EQ(ier, Q::GEO_LONGUEUR_NULLE);
  EXPECT_EQ(L, 0.0);

  int n1 = 9, n2 = 9;
  std::vector<double> x1(3, 9.0), x2(3, 9.0), c(3, 9.0);
  Q::QRN_LECT_GEOM_BAR(1, n1, n2, L, x1, x2, c, z.WB, z.KB, ier);
  EXPECT_EQ(ier, Q::GEO_LONGUEUR_NULLE_GEOM);
  EXPECT_EQ(n1 + n2, 0);
  EXPECT_EQ(x1, std::vector<double>(3, 0.0));
  EXPECT_EQ(x2, std::vector<double>(3, 0.0));
  EXPECT_EQ(c, std::vector<double>(3, 0.0));
}

TEST(QrnBarres, GeometryWithEccentricEnds) {
  ZoneFacade z;
  ASSERT_EQ(z.creer(210, 2, 1, 0), 0);
  z.noeud(1, {0, 0});
  z.noeud(2, {3, 0});
  z.barre_inactive(1, 1, 2, 2e11, 8e10, PLAN);
  int ok1 = 1, ok2 = 1, ier = -1;
  std::vector<double> e1 = {0.0, 1.0}, e2 = {1.0, 1.0};  // ends (0, 1) and (4, 1)
  Q::QRN_DEF_LECT_EXC_BAR(1, 1, ok1, e1, ok2, e2, z.WB, z.KB, ier);
  ASSERT_EQ(ier, 0);

  double L = 0.0;
  Q::QRN_LECT_LONGUEUR_BAR(1, L, z.WB, z.KB, ier);
  EXPECT_EQ(ier, 0);
  EXPECT_DOUBLE_EQ(L, 4.0);
  int n1 = 0, n2 = 0;
  std::vector<double> x1(2), x2(2), c(2);
  Q::QRN_LECT_GEOM_BAR(1, n1, n2, L, x1, x2, c, z.WB, z.KB, ier);
  EXPECT_EQ(ier, 0);
  EXPECT_EQ(n1, 1);
  EXPECT_EQ(n2, 2);
  EXPECT_EQ(x1, (std::vector<double>{0.0, 1.0}));
  EXPECT_EQ(x2, (std::vector<double>{4.0, 1.0}));
  EXPECT_DOUBLE_EQ(c[0], 1.0);
  EXPECT_NEAR(c[1], 0.0, 1e-15);

  // Cosines need an active bar.
  Q::QRN_LECT_COEFF_DIR_BAR(1, c, z.KB, z.WB, ier);
  EXPECT_EQ(ier, Q::GEO_INACTIVE);
  EXPECT_EQ(c, std::vector<double>(2, 0.0));
  ASSERT_EQ(z.activer(1), 0);
  Q::QRN_LECT_COEFF_DIR_BAR(1, c, z.KB, z.WB, ier);
  EXPECT_EQ(ier, 0);
  EXPECT_DOUBLE_EQ(c[0], 1.0);
  Q::QRN_LECT_COEFF_DIR_BAR(2, c, z.KB, z.WB, ier);
  EXPECT_EQ(ier, Q::GEO_COEFF_BARRE);
}

TEST(QrnBarres, MatrixReadOptions) {
  ZoneFacade grille;
  ASSERT_EQ(grille.creer(220, 2, 1, 0), 0);
  grille.noeud(1, {0, 0});
  grille.noeud(2, {0, 2});
  grille.barre(1, 1, 2, 2e11, 8e10, {0.003, 0.0, 0.002});
  double L = 0.0;
  int ier = -1;
  std::vector<double> re(9, 9.0), x1(2, 9.0), x2(2, 9.0);
  Q::QRN_LECT_MATRICE_K_BAR(4, 1, L, re, x1, grille.WB, grille.KB, ier, x2);
  EXPECT_EQ(ier, Q::MKB_OPTION);
  EXPECT_EQ(re, std::vector<double>(9, 0.0));
  EXPECT_EQ(x1, std::vector<double>(2, 0.0));
  // Option 6 in a grid: the cosines only.
  Q::QRN_LECT_MATRICE_K_BAR(6, 1, L, re, x1, grille.WB, grille.KB, ier, x2);
  EXPECT_EQ(ier, 0);
  EXPECT_DOUBLE_EQ(L, 2.0);
  EXPECT_NEAR(re[0], 0.0, 1e-15);
  EXPECT_DOUBLE_EQ(re[1], 1.0);
  EXPECT_EQ(re[2], 0.0);
  EXPECT_EQ(x2, (std::vector<double>{0.0, 2.0}));

  // Option 6 in a space frame: the rotation matrix, column after column.
  ZoneFacade z;
  ASSERT_EQ(z.creer(310, 2, 1, 0), 0);
  z.noeud(1, {0, 0, 0});
  z.noeud(2, {0, 3, 4});
  z.barre(1, 1, 2, 2e11, 8e10, ESPACE);
  Q::QRN_LECT_MATRICE_K_BAR(6, 1, L, re, x1 = std::vector<double>(3), z.WB, z.KB, ier);
  EXPECT_EQ(ier, 0);
  std::vector<double> r(9);
  QOR_G4_BARRES::QOR_G4_BAR_MAT_ROTATION(1, r, ier, z.KB, z.WB);
  EXPECT_EQ(re, r);
  Q::QRN_LECT_MATRICE_K_BAR(5, 1, L, re, x1, z.WB, z.KB, ier);
  EXPECT_EQ(ier, 0);
  EXPECT_DOUBLE_EQ(re[1], 0.6);
  EXPECT_DOUBLE_EQ(re[2], 0.8);
  EXPECT_EQ(re[3], 0.0);
}

TEST(QrnBarres, VectorAndEndForceTransforms) {
  ZoneFacade z;
  ASSERT_EQ(z.creer(210, 2, 1, 0), 0);
  z.noeud(1, {0, 0});
  z.noeud(2, {0, 2});  // the bar runs along +Y: local y is global -X
  z.barre_inactive(1, 1, 2, 2e11, 8e10, PLAN);
  int ok1 = 1, ok2 = 1, ier = -1;
  std::vector<double> e1 = {0.5, 0.0}, e2 = {0.5, 0.0};
  Q::QRN_DEF_LECT_EXC_BAR(1, 1, ok1, e1, ok2, e2, z.WB, z.KB, ier);

  std::vector<double> loc(3, 9.0), glb = {1.0, 0.0, 2.0};
  Q::QRN_LECT_VECTEUR_BAR0(0, 1, loc, glb, z.WB, z.KB, ier);
  EXPECT_EQ(ier, Q::VEB_INACTIVE);
  EXPECT_EQ(loc, std::vector<double>(3, 0.0));

  ASSERT_EQ(z.activer(1), 0);
  Q::QRN_LECT_VECTEUR_BAR0(0, 1, loc, glb, z.WB, z.KB, ier);
  EXPECT_EQ(ier, 0);
  EXPECT_NEAR(loc[0], 0.0, 1e-15);
  EXPECT_NEAR(loc[1], -1.0, 1e-15);
  EXPECT_DOUBLE_EQ(loc[2], 2.0);
  glb.assign(3, 0.0);
  Q::QRN_LECT_VECTEUR_BAR0(1, 1, loc, glb, z.WB, z.KB, ier);
  EXPECT_NEAR(glb[0], 1.0, 1e-15);
  EXPECT_NEAR(glb[1], 0.0, 1e-15);
  Q::QRN_LECT_VECTEUR_BAR0(2, 1, loc, glb, z.WB, z.KB, ier);
  EXPECT_EQ(ier, Q::VEB_SENS);

  // An axial force 1 at an end offset (0.5, 0) from its node: on the node a
  // force (0, 1) and a moment 0.5 x 1; the entry answers them negated at the
  // end, as they come at the origin.
  const std::vector<double> fe = {1.0, 0.0, 0.0};
  std::vector<double> fn(3, 9.0);
  int noeud = 0;
  Q::QRN_LECT_EFFORTS_NOEUDS_BAR(2, 1, fe, noeud, fn, z.WB, z.KB, ier);
  EXPECT_EQ(ier, 0);
  EXPECT_EQ(noeud, 2);
  EXPECT_NEAR(fn[0], 0.0, 1e-15);
  EXPECT_NEAR(fn[1], -1.0, 1e-15);
  EXPECT_NEAR(fn[2], -0.5, 1e-15);
  Q::QRN_LECT_EFFORTS_NOEUDS_BAR(1, 1, fe, noeud, fn, z.WB, z.KB, ier);
  EXPECT_EQ(noeud, 1);
  EXPECT_NEAR(fn[1], 1.0, 1e-15);
  EXPECT_NEAR(fn[2], 0.5, 1e-15);
  Q::QRN_LECT_EFFORTS_NOEUDS_BAR(3, 1, fe, noeud, fn, z.WB, z.KB, ier);
  EXPECT_EQ(ier, Q::ENB_EXTREMITE);
}

}  // namespace
