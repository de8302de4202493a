// Kernel facade: structure, nodes, supports and their small status codes.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "ZoneFacade.hpp"

namespace {

TEST(QrnStructure, CreationCodesTable) {
  struct Cas {
    const char* id;
    int option, type, noeuds, barres, appuis, code;
  };
  const Cas cas[] = {
      {"plane frame", 1, 210, 4, 3, 2, 0},
      {"no supports allowed", 1, 310, 4, 3, 0, 0},
      {"type 200 refused", 1, 200, 4, 3, 2, Q::STR_TYPE_PB},
      {"no node", 1, 220, 0, 3, 2, Q::STR_MAX_NOEUDS},
      {"no bar", 1, 220, 4, 0, 2, Q::STR_MAX_BARRES},
      {"negative supports", 1, 220, 4, 3, -1, Q::STR_MAX_APPUIS},
      {"option 3", 3, 210, 4, 3, 2, Q::STR_OPTION},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.id);
    ZoneFacade z;
    int type = c.type, n = c.noeuds, b = c.barres, a = c.appuis, ier = -1;
    Q::QRN_DEF_STRUCTURE(c.option, type, n, b, a, z.WB, z.KB, ier);
    EXPECT_EQ(ier, c.code);
  }
}

TEST(QrnStructure, ReadBackAndNoStructure) {
  ZoneFacade z;
  int type = 99, n = 9, b = 9, a = 9, ier = -1;
  Q::QRN_DEF_STRUCTURE(0, type, n, b, a, z.WB, z.KB, ier);
  EXPECT_EQ(ier, Q::STR_PAS_DE_STRUCTURE);
  EXPECT_EQ(type, 0);
  EXPECT_EQ(n + b + a, 0);

  ASSERT_EQ(z.creer(310, 7, 5, 3), 0);
  Q::QRN_DEF_STRUCTURE(0, type, n, b, a, z.WB, z.KB, ier);
  EXPECT_EQ(ier, 0);
  EXPECT_EQ(type, 310);
  EXPECT_EQ(n, 7);
  EXPECT_EQ(b, 5);
  EXPECT_EQ(a, 3);
}

TEST(QrnStructure, ExhaustedZoneGivesCode1) {
  ZoneFacade z(200);  // far too small for 1000 nodes
  EXPECT_EQ(z.creer(310, 1000, 10, 10), Q::STR_MEMOIRE);
}

TEST(QrnNoeuds, DefineReadAndRange) {
  ZoneFacade z;
  ASSERT_EQ(z.creer(310, 3, 1, 0), 0);
  z.noeud(2, {1.5, -2.0, 3.25});
  std::vector<double> x(3, 9.0);
  int ier = -1;
  Q::QRN_DEF_LECT_NOEUDS(0, 2, x, z.WB, z.KB, ier);
  EXPECT_EQ(ier, 0);
  EXPECT_EQ(x, (std::vector<double>{1.5, -2.0, 3.25}));

  // Beyond the maximum: code 2 and, on reading, zero coordinates.
  Q::QRN_DEF_LECT_NOEUDS(1, 4, x, z.WB, z.KB, ier);
  EXPECT_EQ(ier, Q::NOE_HORS_BORNES);
  x.assign(3, 9.0);
  Q::QRN_DEF_LECT_NOEUDS(0, 4, x, z.WB, z.KB, ier);
  EXPECT_EQ(ier, Q::NOE_HORS_BORNES);
  EXPECT_EQ(x, (std::vector<double>(3, 0.0)));

  Q::QRN_DEF_LECT_NOEUDS(3, 1, x, z.WB, z.KB, ier);
  EXPECT_EQ(ier, Q::NOE_OPTION);
}

TEST(QrnAppuis, RigidFlagsAnyNonZeroBlocks) {
  ZoneFacade z;
  ASSERT_EQ(z.creer(210, 3, 1, 2), 0);
  int noeud = 2, ier = -1;
  std::vector<int> dirs = {5, 0, -1};
  Q::QRN_DEF_LECT_APPUI_RIGID(1, 1, noeud, dirs, z.KB, ier);
  ASSERT_EQ(ier, 0);
  noeud = 0;
  dirs.assign(3, 7);
  Q::QRN_DEF_LECT_APPUI_RIGID(0, 1, noeud, dirs, z.KB, ier);
  EXPECT_EQ(ier, 0);
  EXPECT_EQ(noeud, 2);
  EXPECT_EQ(dirs, (std::vector<int>{1, 0, 1}));
}

TEST(QrnAppuis, ReadingTheOtherKindOrAnUndefinedSupport) {
  ZoneFacade z;
  ASSERT_EQ(z.creer(210, 3, 1, 3), 0);
  int noeud = 1, ier = -1;
  std::vector<int> dirs = {1, 1, 0};
  Q::QRN_DEF_LECT_APPUI_RIGID(1, 1, noeud, dirs, z.KB, ier);
  ASSERT_EQ(ier, 0);
  noeud = 3;
  std::vector<double> mr = {1, 2, 3, 4, 5, 6}, rot = {0.5, 1.0};
  Q::QRN_DEF_LECT_APPUI_ELAST(1, 2, noeud, mr, z.WB, z.KB, ier, rot);
  ASSERT_EQ(ier, 0);

  // Elastic support read as rigid: its node, no blocked direction, code 5.
  noeud = 0;
  dirs.assign(3, 9);
  Q::QRN_DEF_LECT_APPUI_RIGID(0, 2, noeud, dirs, z.KB, ier);
  EXPECT_EQ(ier, Q::APP_NON_DEFINI);
  EXPECT_EQ(noeud, 3);
  EXPECT_EQ(dirs, (std::vector<int>(3, 0)));

  // Rigid support read as elastic: its node, a zero half matrix, code 5.
  noeud = 0;
  mr.assign(6, 9.0);
  Q::QRN_DEF_LECT_APPUI_ELAST(0, 1, noeud, mr, z.WB, z.KB, ier);
  EXPECT_EQ(ier, Q::APP_NON_DEFINI);
  EXPECT_EQ(noeud, 1);
  EXPECT_EQ(mr, (std::vector<double>(6, 0.0)));

  // The elastic support itself, with its axes data.
  mr.assign(6, 0.0);
  rot.assign(2, 9.0);
  Q::QRN_DEF_LECT_APPUI_ELAST(0, 2, noeud, mr, z.WB, z.KB, ier, rot);
  EXPECT_EQ(ier, 0);
  EXPECT_EQ(mr, (std::vector<double>{1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(rot, (std::vector<double>{0.5, 1.0}));

  // Undefined within the maximum: 5; beyond it: 3 (zeros in both).
  dirs.assign(3, 9);
  Q::QRN_DEF_LECT_APPUI_RIGID(0, 3, noeud, dirs, z.KB, ier);
  EXPECT_EQ(ier, Q::APP_NON_DEFINI);
  EXPECT_EQ(dirs, (std::vector<int>(3, 0)));
  Q::QRN_DEF_LECT_APPUI_RIGID(0, 4, noeud, dirs, z.KB, ier);
  EXPECT_EQ(ier, Q::APP_HORS_BORNES);

  // A node beyond the node maximum: 4; option 3: 2.
  noeud = 9;
  Q::QRN_DEF_LECT_APPUI_RIGID(1, 3, noeud, dirs, z.KB, ier);
  EXPECT_EQ(ier, Q::APP_NOEUD_HORS_BORNES);
  Q::QRN_DEF_LECT_APPUI_ELAST(3, 3, noeud, mr, z.WB, z.KB, ier);
  EXPECT_EQ(ier, Q::APP_OPTION);
}

TEST(QrnAppuis, Activation) {
  ZoneFacade z;
  ASSERT_EQ(z.creer(220, 2, 1, 2), 0);
  int noeud = 1, ier = -1, etat = -1;
  std::vector<int> dirs = {0, 1, 0};
  Q::QRN_DEF_LECT_APPUI_RIGID(1, 1, noeud, dirs, z.KB, ier);
  Q::QRN_ACTIVATION_APPUI(0, 1, etat, z.KB, ier);
  EXPECT_EQ(ier, 0);
  EXPECT_EQ(etat, 0);  // created inactive

  etat = 1;
  Q::QRN_ACTIVATION_APPUI(1, 1, etat, z.KB, ier);
  EXPECT_EQ(ier, 0);
  etat = 2;  // refused: nothing changes
  Q::QRN_ACTIVATION_APPUI(1, 1, etat, z.KB, ier);
  EXPECT_EQ(ier, Q::ACA_ETAT);
  Q::QRN_ACTIVATION_APPUI(0, 1, etat, z.KB, ier);
  EXPECT_EQ(etat, 1);

  etat = 1;
  Q::QRN_ACTIVATION_APPUI(1, 2, etat, z.KB, ier);
  EXPECT_EQ(ier, Q::ACA_NON_DEFINI);
  Q::QRN_ACTIVATION_APPUI(1, 3, etat, z.KB, ier);
  EXPECT_EQ(ier, Q::ACA_HORS_BORNES);
  Q::QRN_ACTIVATION_APPUI(3, 1, etat, z.KB, ier);
  EXPECT_EQ(ier, Q::ACA_OPTION);
}

}  // namespace
