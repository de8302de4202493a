// Bar interface: checks and codes, creation on first use, activation with the
// length and direction cosines of eccentric bars, frozen geometry, transforms.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "Noyau_double/QOR_G2_NOEUDS.hpp"
#include "Noyau_double/QOR_G4_BARRES.hpp"
#include "Noyau_double/QOR_M5_BARRES.hpp"
#include "ZoneNoyau.hpp"

using namespace QOR_G4_BARRES;
using QOR_M5_BARRES::M5_BAR_FIXER_FORME;

namespace {

void noeud(ZoneNoyau& z, int n, std::vector<double> xyz) {
  int ier = -1;
  QOR_G2_NOEUDS::QOR_G2_FIXER_COORDS_NOEUD(n, xyz, ier, z.KB, z.WB);
  ASSERT_EQ(ier, 0);
}

// Bar num from node o to node e with a constant-section form set directly in
// the record (the section-law modules are tested on their own).
void barre(ZoneNoyau& z, int num, int o, int e, int forme = 100) {
  int ier = -1;
  const int n[2] = {o, e};
  QOR_G4_BAR_FIXER_NOEUDS(num, n, ier, z.KB, z.WB);
  ASSERT_EQ(ier, 0);
  M5_BAR_FIXER_FORME(num, forme, false, 3, z.KB);
}

void excentrer(ZoneNoyau& z, int num, std::vector<double> exc) {
  int ier = -1;
  QOR_G4_BAR_FIXER_TAB_EXC(num, exc, ier, z.KB, z.WB);
  ASSERT_EQ(ier, 0);
}

int activer(ZoneNoyau& z, int num) {
  int ier = -1;
  QOR_G4_BAR_ACTIVER(num, ier, z.KB, z.WB);
  return ier;
}

bool actif(ZoneNoyau& z, int num) {
  bool a = false;
  int ier = -1;
  QOR_G4_BAR_ETAT_ACTIVATION(num, a, ier, z.KB);
  return a;
}

// A structure of the given type with one bar of constant form from node 1 at
// x1 to node 2 at x2.
struct UneBarre : ZoneNoyau {
  UneBarre(int type, std::vector<double> x1, std::vector<double> x2) {
    creer(type, 2, 1, 0);
    noeud(*this, 1, x1);
    noeud(*this, 2, x2);
    barre(*this, 1, 1, 2);
  }
};

}  // namespace

TEST(QOR_G4_BARRES, BarNumberChecksOfReadersAndSetters) {
  ZoneNoyau sans;  // no structure: the maximum bar count reads 0
  int rang = -1, ier = -1;
  G4_BAR_CHERCHER(1, rang, ier, sans.KB);
  EXPECT_EQ(ier, 40020);
  QOR_G4_BAR_FIXER_MODULES(1, 1.0, 1.0, ier, sans.KB, sans.WB);
  EXPECT_EQ(ier, 40020);

  ZoneNoyau z;
  z.creer(210, 3, 4, 0);
  struct Cas {
    int num, code_lecture, code_ecriture;
  } cas[] = {{0, 44020, 44020}, {5, 44020, 44020}, {-2, 44020, 44020}, {3, 44030, 0}};
  for (auto c : cas) {
    SCOPED_TRACE(c.num);
    int forme = -1, no[2] = {-1, -1};
    QOR_G4_BAR_FORME(c.num, forme, ier, z.KB);
    EXPECT_EQ(ier, c.code_lecture);
    EXPECT_EQ(forme, 0);
    QOR_G4_BAR_LIRE_NOEUDS(c.num, no, ier, z.KB);
    EXPECT_EQ(ier, c.code_lecture);
    EXPECT_EQ(no[0] + no[1], 0);
    double E = -1, G = -1;
    QOR_G4_BAR_LIRE_MODULES(c.num, E, G, ier, z.KB, z.WB);
    EXPECT_EQ(ier, c.code_lecture);
    EXPECT_EQ(E + G, 0.0);
    QOR_G4_BAR_DESACTIVER(c.num, ier, z.KB);
    EXPECT_EQ(ier, c.code_lecture);
    EXPECT_EQ(activer(z, c.num), c.code_lecture);
    // A setter creates an undefined bar in range.
    QOR_G4_BAR_FIXER_MODULES(c.num, 2.0, 4.0, ier, z.KB, z.WB);
    EXPECT_EQ(ier, c.code_ecriture);
    if (c.code_ecriture == 0) {
      QOR_G4_BAR_LIRE_MODULES(c.num, E, G, ier, z.KB, z.WB);
      EXPECT_EQ(ier, 0);
      EXPECT_EQ(E, 2.0);
      EXPECT_EQ(G, 4.0);
    }
  }
}

TEST(QOR_G4_BARRES, ChecksBeforeCreationLeaveTheBarUncreated) {
  ZoneNoyau z;
  z.creer(210, 3, 4, 0);
  int ier = -1, forme = 0;
  struct Cas {
    const char* id;
    int code;
  } cas[] = {{"noeud hors bornes", 42020}, {"beta en plan", 41010}, {"articulation", 44120}};
  const int mauvais[2] = {1, 4};
  QOR_G4_BAR_FIXER_NOEUDS(1, mauvais, ier, z.KB, z.WB);
  EXPECT_EQ(ier, cas[0].code);
  QOR_G4_BAR_FIXER_BETA(1, 310, 0.5, ier, z.KB, z.WB);
  EXPECT_EQ(ier, cas[1].code);
  QOR_G4_BAR_FIXER_ARTICULATIONS(1, 5, 0, ier, z.KB, z.WB);
  EXPECT_EQ(ier, cas[2].code);
  QOR_G4_BAR_FORME(1, forme, ier, z.KB);
  EXPECT_EQ(ier, 44030) << "no failed setter may create the bar";
  // Hinge codes are tested before the bar number.
  QOR_G4_BAR_FIXER_ARTICULATIONS(99, 5, 0, ier, z.KB, z.WB);
  EXPECT_EQ(ier, 44120);
  QOR_G4_BAR_FIXER_ARTICULATIONS(99, 0, 15, ier, z.KB, z.WB);
  EXPECT_EQ(ier, 44130);
  QOR_G4_BAR_FIXER_ARTICULATIONS(99, 0, 10, ier, z.KB, z.WB);
  EXPECT_EQ(ier, 44020);
  // Orientation on a space frame: a code outside the list creates nothing.
  ZoneNoyau e;
  e.creer(310, 3, 2, 0);
  QOR_G4_BAR_FIXER_BETA(1, 230, 0.5, ier, e.KB, e.WB);
  EXPECT_EQ(ier, 44110);
  QOR_G4_BAR_FORME(1, forme, ier, e.KB);
  EXPECT_EQ(ier, 44030);
}

TEST(QOR_G4_BARRES, DefinedValuesReadBack) {
  ZoneNoyau z;
  z.creer(310, 4, 3, 0);
  int ier = -1;
  const int n[2] = {4, 2};
  QOR_G4_BAR_FIXER_NOEUDS(2, n, ier, z.KB, z.WB);
  EXPECT_EQ(ier, 0);
  QOR_G4_BAR_FIXER_BETA(2, 320, -0.75, ier, z.KB, z.WB);
  EXPECT_EQ(ier, 0);
  QOR_G4_BAR_FIXER_ARTICULATIONS(2, 0, 10, ier, z.KB, z.WB);
  EXPECT_EQ(ier, 0);
  const std::vector<double> exc{0.1, 0.2, 0.3, 0.0, 0.0, -0.4};
  QOR_G4_BAR_FIXER_TAB_EXC(2, exc, ier, z.KB, z.WB);
  EXPECT_EQ(ier, 0);
  QOR_G4_BAR_FIXER_MODULES(2, -3.0, 0.0, ier, z.KB, z.WB);
  EXPECT_EQ(ier, 0);

  int lu[2], code, ao, ae;
  double beta, E = 9, G = 9;
  std::vector<double> elu(6);
  QOR_G4_BAR_LIRE_NOEUDS(2, lu, ier, z.KB);
  EXPECT_EQ(lu[0], 4);
  EXPECT_EQ(lu[1], 2);
  QOR_G4_BAR_LIRE_BETA(2, code, beta, ier, z.KB, z.WB);
  EXPECT_EQ(ier, 0);
  EXPECT_EQ(code, 320);
  EXPECT_EQ(beta, -0.75);
  QOR_G4_BAR_LIRE_ARTICULATIONS(2, ao, ae, ier, z.KB);
  EXPECT_EQ(ao, 0);
  EXPECT_EQ(ae, 10);
  QOR_G4_BAR_LIRE_TAB_EXC(2, elu, ier, z.KB, z.WB);
  EXPECT_EQ(elu, exc);
  QOR_G4_BAR_LIRE_MODULES(2, E, G, ier, z.KB, z.WB);
  EXPECT_EQ(E, 0.0) << "a negative modulus reads back as 0";
  EXPECT_EQ(G, 0.0);
  // A new space-frame bar reads orientation 300 and beta 0.
  QOR_G4_BAR_FIXER_MODULES(3, 1.0, 1.0, ier, z.KB, z.WB);
  QOR_G4_BAR_LIRE_BETA(3, code, beta, ier, z.KB, z.WB);
  EXPECT_EQ(code, 300);
  EXPECT_EQ(beta, 0.0);
  // Orientation read on a grid: 41010 and zeros.
  ZoneNoyau g;
  g.creer(220, 2, 1, 0);
  QOR_G4_BAR_FIXER_MODULES(1, 1.0, 1.0, ier, g.KB, g.WB);
  code = 7;
  beta = 7;
  QOR_G4_BAR_LIRE_BETA(1, code, beta, ier, g.KB, g.WB);
  EXPECT_EQ(ier, 41010);
  EXPECT_EQ(code, 0);
  EXPECT_EQ(beta, 0.0);
}

// Length and cosines of eccentric bars, worked by hand:
// (a) nodes (0,0) and (4,0), offsets (0,0.5) at both ends: ends (0,0.5) and
//     (4,0.5), L = 4, cosines (1, 0);
// (b) nodes (0,0) and (10,0), end offset (1,0): L = 11;
// (c) nodes (1,2,3) and (4,6,3), offsets (0,0,1) and (0,0,-1): ends (1,2,4)
//     and (4,6,2), vector (3,4,-2), L = sqrt(29);
// (d) nodes (0,0) and (3,4), no offsets: L = 5, cosines (0.6, 0.8).
TEST(QOR_G4_BARRES, ActivationComputesLengthAndCosinesOfEccentricEnds) {
  struct Cas {
    const char* id;
    int type;
    std::vector<double> n1, n2, exc, x1, x2, cdir;
    double L;
  } cas[] = {
      {"a", 210, {0, 0}, {4, 0}, {0, 0.5, 0, 0.5}, {0, 0.5}, {4, 0.5}, {1, 0}, 4.0},
      {"b", 220, {0, 0}, {10, 0}, {0, 0, 1, 0}, {0, 0}, {11, 0}, {1, 0}, 11.0},
      {"c", 310, {1, 2, 3}, {4, 6, 3}, {0, 0, 1, 0, 0, -1}, {1, 2, 4}, {4, 6, 2},
       {3 / std::sqrt(29.0), 4 / std::sqrt(29.0), -2 / std::sqrt(29.0)}, std::sqrt(29.0)},
      {"d", 210, {0, 0}, {3, 4}, {0, 0, 0, 0}, {0, 0}, {3, 4}, {0.6, 0.8}, 5.0},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.id);
    ZoneNoyau z;
    z.creer(c.type, 2, 1, 0);
    noeud(z, 1, c.n1);
    noeud(z, 2, c.n2);
    barre(z, 1, 1, 2);
    excentrer(z, 1, c.exc);
    ASSERT_EQ(activer(z, 1), 0);
    EXPECT_TRUE(actif(z, 1));
    const std::size_t dim = c.n1.size();
    double L = 0;
    std::vector<double> cd(dim), x1(dim), x2(dim);
    int ier = -1;
    QOR_G4_BAR_L_C_DIR(1, L, cd, ier, z.KB, z.WB, true, true);
    EXPECT_EQ(ier, 0);
    EXPECT_NEAR(L, c.L, 1e-14 * c.L);
    for (std::size_t d = 0; d < dim; ++d) EXPECT_NEAR(cd[d], c.cdir[d], 1e-15);
    QOR_G4_BAR_COORDS_EXTREMITES(1, x1, x2, ier, z.KB, z.WB);
    EXPECT_EQ(ier, 0);
    EXPECT_EQ(x1, c.x1);
    EXPECT_EQ(x2, c.x2);
  }
}

TEST(QOR_G4_BARRES, ActivationCodesLeaveTheBarInactive) {
  ZoneNoyau z;
  z.creer(210, 4, 5, 0);
  noeud(z, 1, {0, 0});
  noeud(z, 2, {1, 0});
  noeud(z, 3, {1, 0});
  noeud(z, 4, {2e-14, 0});
  barre(z, 1, 1, 1);  // both ends on one node
  barre(z, 2, 2, 3);  // two nodes at the same place
  barre(z, 3, 1, 2);
  excentrer(z, 3, {0, 0, -1, 0});  // eccentric end brought back onto the origin
  int ier = -1;
  QOR_G4_BAR_FIXER_MODULES(4, 1.0, 1.0, ier, z.KB, z.WB);  // bar 4: no nodes
  M5_BAR_FIXER_FORME(4, 100, false, 0, z.KB);
  barre(z, 5, 1, 2, 0);  // bar 5: no section law
  struct Cas {
    int num, code;
  } cas[] = {{1, 44050}, {2, 44050}, {3, 44050}, {4, 44040}, {5, 44080}};
  for (auto c : cas) {
    SCOPED_TRACE(c.num);
    EXPECT_EQ(activer(z, c.num), c.code);
    EXPECT_FALSE(actif(z, c.num));
  }
  // A bar just above the smallest length is accepted.
  barre(z, 1, 1, 4);
  EXPECT_EQ(activer(z, 1), 0);
  // End node missing: the geometry routines give 44040 and zeros.
  double L = 5, c[2] = {5, 5}, x1[2] = {5, 5}, x2[2] = {5, 5}, R[9];
  std::fill(R, R + 9, 5.0);
  QOR_G4_BAR_L_C_DIR(4, L, c, ier, z.KB, z.WB);
  EXPECT_EQ(ier, 44040);
  EXPECT_EQ(L + c[0] + c[1], 0.0);
  QOR_G4_BAR_COORDS_EXTREMITES(4, x1, x2, ier, z.KB, z.WB);
  EXPECT_EQ(ier, 44040);
  EXPECT_EQ(x1[0] + x1[1] + x2[0] + x2[1], 0.0);
  QOR_G4_BAR_MAT_ROTATION(4, R, ier, z.KB, z.WB);
  EXPECT_EQ(ier, 44040);
  EXPECT_EQ(std::count(R, R + 9, 0.0), 9);
}

TEST(QOR_G4_BARRES, ActiveGeometryIsFrozenUntilReactivation) {
  UneBarre z(210, {0, 0}, {3, 4});
  ASSERT_EQ(activer(z, 1), 0);
  noeud(z, 2, {6, 8});
  double L, c[2], x1[2], x2[2];
  int ier;
  QOR_G4_BAR_L_C_DIR(1, L, c, ier, z.KB, z.WB);
  EXPECT_EQ(L, 5.0) << "active: the length of the activation";
  QOR_G4_BAR_COORDS_EXTREMITES(1, x1, x2, ier, z.KB, z.WB);
  EXPECT_EQ(x2[0], 6.0) << "end coordinates follow the nodes";
  EXPECT_EQ(activer(z, 1), 0);
  QOR_G4_BAR_L_C_DIR(1, L, c, ier, z.KB, z.WB);
  EXPECT_EQ(L, 5.0) << "activating an active bar keeps its geometry";
  QOR_G4_BAR_DESACTIVER(1, ier, z.KB);
  EXPECT_FALSE(actif(z, 1));
  QOR_G4_BAR_L_C_DIR(1, L, c, ier, z.KB, z.WB, false, true);
  EXPECT_EQ(ier, 44100);
  EXPECT_EQ(L, 0.0);
  QOR_G4_BAR_L_C_DIR(1, L, c, ier, z.KB, z.WB);
  EXPECT_EQ(ier, 0);
  EXPECT_EQ(L, 10.0) << "inactive: recomputed from the nodes";
  EXPECT_EQ(QOR_M5_BARRES::M5_BAR_LONGUEUR(1, z.KB, z.WB), 10.0) << "and stored";
}

TEST(QOR_G4_BARRES, EverySetterDeactivates) {
  UneBarre z(310, {0, 0, 0}, {5, 0, 0});
  const int n[2] = {1, 2};
  const std::vector<double> exc(6, 0.0);
  int ier;
  for (int k = 0; k < 5; ++k) {
    SCOPED_TRACE(k);
    ASSERT_EQ(activer(z, 1), 0);
    ASSERT_TRUE(actif(z, 1));
    switch (k) {
      case 0: QOR_G4_BAR_FIXER_NOEUDS(1, n, ier, z.KB, z.WB); break;
      case 1: QOR_G4_BAR_FIXER_TAB_EXC(1, exc, ier, z.KB, z.WB); break;
      case 2: QOR_G4_BAR_FIXER_BETA(1, 300, 0.0, ier, z.KB, z.WB); break;
      case 3: QOR_G4_BAR_FIXER_ARTICULATIONS(1, 10, 20, ier, z.KB, z.WB); break;
      case 4: QOR_G4_BAR_FIXER_MODULES(1, 1.0, 1.0, ier, z.KB, z.WB); break;
    }
    EXPECT_EQ(ier, 0);
    EXPECT_FALSE(actif(z, 1));
  }
}

TEST(QOR_G4_BARRES, SpaceFrameActivationChecksTheFrame) {
  ZoneNoyau z;
  z.creer(310, 3, 2, 0);
  noeud(z, 1, {0, 0, 0});
  noeud(z, 2, {0, 7, 0});  // along Y
  noeud(z, 3, {7, 0, 0});  // along X
  barre(z, 1, 1, 2);
  barre(z, 2, 1, 3);
  int ier;
  QOR_G4_BAR_FIXER_BETA(1, 210, 0.0, ier, z.KB, z.WB);
  QOR_G4_BAR_FIXER_BETA(2, 220, 0.0, ier, z.KB, z.WB);
  M5_BAR_FIXER_FORME(1, 100, false, 0, z.KB);
  M5_BAR_FIXER_FORME(2, 100, false, 0, z.KB);
  EXPECT_EQ(activer(z, 1), 44060);
  EXPECT_EQ(activer(z, 2), 44070);
  EXPECT_FALSE(actif(z, 1));
  EXPECT_EQ(QOR_M5_BARRES::M5_BAR_LONGUEUR(1, z.KB, z.WB), 7.0) << "length stays stored";
  // Plane frames build no frame at activation: any stored code passes.
  UneBarre p(210, {0, 0}, {0, 7});
  EXPECT_EQ(activer(p, 1), 0);
}

TEST(QOR_G4_BARRES, SearchOptionsInOrder) {
  ZoneNoyau z;
  z.creer(210, 2, 3, 0);
  noeud(z, 2, {1, 0});
  barre(z, 1, 1, 2);  // form 100, inactive
  int ier;
  QOR_G4_BAR_FIXER_MODULES(2, 1.0, 1.0, ier, z.KB, z.WB);  // no nodes, no form
  struct Cas {
    const char* id;
    int num;
    bool noeuds, loi;
    std::optional<int> forme;
    bool actif;
    int code, rang;
  } cas[] = {
      {"sans option", 1, false, false, std::nullopt, false, 0, 1},
      {"noeuds manquants", 2, true, true, 100, true, 44040, 2},
      {"sans loi", 2, false, true, 100, true, 44080, 2},
      {"autre forme", 1, true, true, 500, true, 44090, 1},
      {"inactive", 1, true, true, 100, true, 44100, 1},
      {"non definie", 3, true, true, 100, true, 44030, 0},
      {"option fausse non testee", 2, false, false, std::nullopt, false, 0, 2},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.id);
    int rang = -1;
    G4_BAR_CHERCHER(c.num, rang, ier, z.KB, c.noeuds, c.loi, c.forme, c.actif);
    EXPECT_EQ(ier, c.code);
    EXPECT_EQ(rang, c.rang);
  }
}

TEST(QOR_G4_BARRES, FormZonesAndEccentricTorsionQueries) {
  ZoneNoyau z;
  z.creer(310, 2, 3, 0);
  int ier;
  for (int b = 1; b <= 3; ++b) QOR_G4_BAR_FIXER_MODULES(b, 1.0, 1.0, ier, z.KB, z.WB);
  M5_BAR_FIXER_FORME(1, 500, false, 3, z.KB);
  M5_BAR_FIXER_FORME(2, 100, true, 0, z.KB);
  int n = -1, f = -1;
  QOR_G4_BAR_NBRE_ZONES(1, n, ier, z.KB);
  EXPECT_EQ(ier, 0);
  EXPECT_EQ(n, 3);
  QOR_G4_BAR_NBRE_ZONES(2, n, ier, z.KB);
  EXPECT_EQ(ier, 44090);
  EXPECT_EQ(n, 0);
  QOR_G4_BAR_NBRE_ZONES(3, n, ier, z.KB);
  EXPECT_EQ(ier, 44080);
  QOR_G4_BAR_FORME(3, f, ier, z.KB);
  EXPECT_EQ(ier, 44080);
  QOR_G4_BAR_FORME(1, f, ier, z.KB);
  EXPECT_EQ(f, 500);
  EXPECT_TRUE(QOR_G4_BAR_EST_EXC_TORSION(2, z.KB));
  EXPECT_FALSE(QOR_G4_BAR_EST_EXC_TORSION(1, z.KB));
  EXPECT_FALSE(QOR_G4_BAR_EST_EXC_TORSION(3, z.KB));
  EXPECT_FALSE(QOR_G4_BAR_EST_EXC_TORSION(9, z.KB));
}

// A horizontal plane bar from (0,0) to (4,0) with both ends offset by (0, 0.5).
// An axial force 1 at the eccentric origin carried to node 1 is (1, 0) with
// the moment e x F = 0*0 - 0.5*1 = -0.5. A node rotation 0.1 moves the
// eccentric end by theta k x e = (-0.05, 0).
TEST(QOR_G4_BARRES, TransformsCarryEccentricEndsToNodes) {
  UneBarre z(210, {0, 0}, {4, 0});
  excentrer(z, 1, {0, 0.5, 0, 0.5});
  int ier = -1;
  // Inactive: the force transform is accepted, the others refused with zeros.
  const std::vector<double> fe{1, 0, 0, -1, 0, 0};
  std::vector<double> fn(6, 9.0), v(3, 9.0), de(6, 9.0);
  const std::vector<double> vloc{1, 0, 0}, dn{0, 0, 0.1, 0, 0, 0};
  QOR_G4_BAR_ROT_VERS_GLB(1, vloc, v, ier, z.KB, z.WB);
  EXPECT_EQ(ier, 44100);
  EXPECT_EQ(v, std::vector<double>(3, 0.0));
  QOR_G4_BAR_ROT_DN_VERS_LOC(1, dn, de, ier, z.KB, z.WB);
  EXPECT_EQ(ier, 44100);
  QOR_G4_BAR_ROT_FE_VERS_GLB(1, fe, fn, ier, z.KB, z.WB);
  EXPECT_EQ(ier, 0);

  ASSERT_EQ(activer(z, 1), 0);
  QOR_G4_BAR_ROT_FE_VERS_GLB(1, fe, fn, ier, z.KB, z.WB);
  EXPECT_EQ(ier, 0);
  EXPECT_NEAR(fn[0], 1.0, 1e-15);
  EXPECT_NEAR(fn[1], 0.0, 1e-15);
  EXPECT_NEAR(fn[2], -0.5, 1e-15);
  EXPECT_NEAR(fn[3], -1.0, 1e-15);
  EXPECT_NEAR(fn[5], 0.5, 1e-15);
  QOR_G4_BAR_ROT_DN_VERS_LOC(1, dn, de, ier, z.KB, z.WB);
  EXPECT_EQ(ier, 0);
  EXPECT_NEAR(de[0], -0.05, 1e-15);
  EXPECT_NEAR(de[1], 0.0, 1e-15);
  EXPECT_NEAR(de[2], 0.1, 1e-15);
  QOR_G4_BAR_ROT_VERS_GLB(1, vloc, v, ier, z.KB, z.WB);
  EXPECT_EQ(ier, 0);
  EXPECT_NEAR(v[0], 1.0, 1e-15);
}

// A vertical plane bar (cosines (0, 1)): the local axial direction is global
// Y, the rotation about Z is unchanged, and the round trip restores a vector.
TEST(QOR_G4_BARRES, VectorTransformsFollowTheBarAxis) {
  UneBarre z(210, {2, 1}, {2, 4});
  ASSERT_EQ(activer(z, 1), 0);
  int ier;
  const std::vector<double> vloc{1, 0, 0.25}, w{0.3, -0.7, 2.0};
  std::vector<double> v(3), retour(3);
  QOR_G4_BAR_ROT_VERS_GLB(1, vloc, v, ier, z.KB, z.WB);
  EXPECT_NEAR(v[0], 0.0, 1e-15);
  EXPECT_NEAR(v[1], 1.0, 1e-15);
  EXPECT_NEAR(v[2], 0.25, 1e-15);
  QOR_G4_BAR_ROT_VERS_LOC(1, w, v, ier, z.KB, z.WB);
  QOR_G4_BAR_ROT_VERS_GLB(1, v, retour, ier, z.KB, z.WB);
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(retour[i], w[i], 1e-15);
  double R[9];
  QOR_G4_BAR_MAT_ROTATION(1, R, ier, z.KB, z.WB);
  EXPECT_EQ(ier, 0);
  // Columns or rows of R hold the cosines (0, 1): |R(1,1)| = 0, |R(1,2)| = 1.
  EXPECT_NEAR(std::abs(R[0]), 0.0, 1e-15);
  EXPECT_NEAR(std::abs(R[3]), 1.0, 1e-15);
}
