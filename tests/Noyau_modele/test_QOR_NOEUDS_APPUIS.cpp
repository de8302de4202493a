// Kernel nodes and supports: define, read back, activity, codes.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "Noyau_double/QOR_G2_NOEUDS.hpp"
#include "Noyau_double/QOR_G3_APPUIS.hpp"
#include "Noyau_double/QOR_M1_STRUCTURE.hpp"
#include "Noyau_double/QOR_M3_APPUIS.hpp"
#include "ZoneNoyau.hpp"

using namespace QOR_G2_NOEUDS;
using namespace QOR_G3_APPUIS;
using namespace QOR_M3_APPUIS;

TEST(QOR_G2_NOEUDS, CoordinatesReadBackByProblemType) {
  struct Cas {
    int type;
    std::vector<double> xyz;
  } cas[] = {{210, {1.5, -2.0}}, {220, {3.0, 4.0}}, {310, {1.0, 2.0, 3.0}}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.type);
    ZoneNoyau z;
    z.creer(c.type, 4, 1, 0);
    int ier = -1;
    QOR_G2_FIXER_COORDS_NOEUD(2, c.xyz, ier, z.KB, z.WB);
    EXPECT_EQ(ier, 0);
    std::vector<double> lu(3, 99.0);
    QOR_G2_LIRE_COORDS_NOEUD(2, std::span(lu).first(c.xyz.size()), ier, z.KB, z.WB);
    EXPECT_EQ(ier, 0);
    EXPECT_EQ(std::vector<double>(lu.begin(), lu.begin() + c.xyz.size()), c.xyz);
    EXPECT_EQ(lu[2], c.xyz.size() == 3 ? 3.0 : 99.0) << "only DIM values are written";
    // Neighbours untouched, never-set node reads zeros with status 0.
    QOR_G2_LIRE_COORDS_NOEUD(1, std::span(lu).first(c.xyz.size()), ier, z.KB, z.WB);
    EXPECT_EQ(ier, 0);
    EXPECT_EQ(lu[0], 0.0);
    EXPECT_EQ(lu[1], 0.0);
  }
}

TEST(QOR_G2_NOEUDS, SecondDefinitionWins) {
  ZoneNoyau z;
  z.creer(210, 3, 1, 0);
  int ier;
  QOR_G2_FIXER_COORDS_NOEUD(3, std::vector<double>{1, 1}, ier, z.KB, z.WB);
  QOR_G2_FIXER_COORDS_NOEUD(3, std::vector<double>{5, 6}, ier, z.KB, z.WB);
  double xy[2];
  QOR_G2_LIRE_COORDS_NOEUD(3, xy, ier, z.KB, z.WB);
  EXPECT_EQ(xy[0], 5.0);
  EXPECT_EQ(xy[1], 6.0);
}

TEST(QOR_G2_NOEUDS, NumbersOutOfRangeAndMissingStructure) {
  ZoneNoyau z;
  int rang = -1, ier = -1;
  QOR_G2_NOEUD_CHERCHER(1, rang, ier, z.KB);
  EXPECT_EQ(ier, 40020) << "no structure";
  EXPECT_EQ(rang, 0);
  z.creer(210, 3, 1, 0);
  struct Cas {
    int n, code;
  } cas[] = {{0, 42020}, {4, 42020}, {-1, 42020}, {1, 0}, {3, 0}};
  for (auto c : cas) {
    SCOPED_TRACE(c.n);
    QOR_G2_NOEUD_CHERCHER(c.n, rang, ier, z.KB);
    EXPECT_EQ(ier, c.code);
    EXPECT_EQ(rang, c.code == 0 ? c.n : 0);
    double xy[2] = {7, 7};
    QOR_G2_FIXER_COORDS_NOEUD(c.n, xy, ier, z.KB, z.WB);
    EXPECT_EQ(ier, c.code);
    QOR_G2_LIRE_COORDS_NOEUD(c.n, xy, ier, z.KB, z.WB);
    EXPECT_EQ(ier, c.code);
    if (c.code != 0) {
      EXPECT_EQ(xy[0], 0.0) << "a failed read leaves zeros";
    }
  }
  EXPECT_EQ(QOR_G2_NOEUD_NUMERO(3), 3);
}

TEST(QOR_G3_APPUIS, RigidSupportDefinedInactiveThenActivated) {
  ZoneNoyau z;
  z.creer(310, 5, 1, 3);
  const bool flags[6] = {true, false, true, false, false, true};
  int ier = -1;
  QOR_G3_APPUI_CREER_RIGIDE(2, 4, flags, ier, z.KB);
  ASSERT_EQ(ier, 0);
  int type, noeud;
  QOR_G3_APPUI_LIRE(2, type, noeud, ier, z.KB);
  EXPECT_EQ(ier, 0);
  EXPECT_EQ(type, 1000);
  EXPECT_EQ(noeud, 4);
  bool actif = true;
  QOR_G3_APPUI_ETAT_ACTIVATION(2, actif, ier, z.KB);
  EXPECT_EQ(ier, 0);
  EXPECT_FALSE(actif);
  bool lus[6];
  QOR_G3_APPUI_LIRE_DIRS_BLOQUEES(2, lus, ier, z.KB);
  EXPECT_EQ(ier, 0);
  EXPECT_TRUE(std::equal(lus, lus + 6, flags));
  // Activating twice leaves it active; deactivating twice leaves it inactive.
  for (int k = 0; k < 2; ++k) QOR_G3_APPUI_ACTIVER(2, ier, z.KB);
  QOR_G3_APPUI_ETAT_ACTIVATION(2, actif, ier, z.KB);
  EXPECT_TRUE(actif);
  EXPECT_EQ(M3_APPUI_TYPE(2, z.KB), 1000);
  for (int k = 0; k < 2; ++k) QOR_G3_APPUI_DESACTIVER(2, ier, z.KB);
  QOR_G3_APPUI_ETAT_ACTIVATION(2, actif, ier, z.KB);
  EXPECT_FALSE(actif);
  // A half matrix or rotation read on a rigid support: 43040 and zeros.
  std::vector<double> demi(21, 5.0), rot(3, 5.0);
  QOR_G3_APPUI_LIRE_DEMI_MR(2, demi, ier, z.KB, z.WB);
  EXPECT_EQ(ier, 43040);
  EXPECT_EQ(demi, std::vector<double>(21, 0.0));
  QOR_G3_APPUI_LIRE_ROT(2, rot, ier, z.KB, z.WB);
  EXPECT_EQ(ier, 43040);
  EXPECT_EQ(rot, std::vector<double>(3, 0.0));
}

TEST(QOR_G3_APPUIS, ElasticSupportFullMatrixAndRotation) {
  ZoneNoyau z;
  z.creer(310, 2, 1, 2);
  std::vector<double> demi(21);
  for (int i = 0; i < 21; ++i) demi[i] = i + 1;
  int ier = -1;
  QOR_G3_APPUI_CREER_ELASTIQUE(1, 2, demi, ier, z.KB, z.WB);
  ASSERT_EQ(ier, 0);
  std::vector<double> MR(36);
  M3_APPUI_MR(MR, 1, z.KB, z.WB);
  auto mr = [&](int r, int c) { return MR[(c - 1) * 6 + r - 1]; };
  EXPECT_EQ(mr(1, 1), 1.0);
  EXPECT_EQ(mr(1, 2), 2.0);
  EXPECT_EQ(mr(2, 1), 2.0);
  EXPECT_EQ(mr(2, 2), 3.0);
  EXPECT_EQ(mr(6, 6), 21.0);
  EXPECT_EQ(mr(3, 5), mr(5, 3));
  EXPECT_EQ(mr(3, 5), 13.0) << "term 5*4/2 + 3";
  // No rotation given: three zeros on a space frame.
  std::vector<double> rot(3, 9.0);
  QOR_G3_APPUI_LIRE_ROT(1, rot, ier, z.KB, z.WB);
  EXPECT_EQ(ier, 0);
  EXPECT_EQ(rot, std::vector<double>(3, 0.0));
  // Flags of an elastic support: 43040 and all false.
  bool flags[6] = {true, true, true, true, true, true};
  QOR_G3_APPUI_LIRE_DIRS_BLOQUEES(1, flags, ier, z.KB);
  EXPECT_EQ(ier, 43040);
  EXPECT_EQ(std::count(flags, flags + 6, true), 0);
}

TEST(QOR_G3_APPUIS, PlaneFrameRotationHasTwoValuesAndRedefinitionKeepsIt) {
  ZoneNoyau z;
  z.creer(210, 2, 1, 1);
  const std::vector<double> demi{10, 0, 20, 0, 0, 30};
  const std::vector<double> rot{0.0, 0.5};
  int ier = -1;
  QOR_G3_APPUI_CREER_ELASTIQUE(1, 1, demi, ier, z.KB, z.WB, rot);
  ASSERT_EQ(ier, 0);
  std::vector<double> lu(2);
  QOR_G3_APPUI_LIRE_ROT(1, lu, ier, z.KB, z.WB);
  EXPECT_EQ(lu, rot);
  // Redefined elastic without rotation on another node: keeps rotation and
  // half-matrix area, becomes inactive.
  QOR_G3_APPUI_ACTIVER(1, ier, z.KB);
  const std::vector<double> demi2{1, 2, 3, 4, 5, 6};
  const std::int32_t sommet = z.sommet();
  QOR_G3_APPUI_CREER_ELASTIQUE(1, 2, demi2, ier, z.KB, z.WB);
  EXPECT_EQ(ier, 0);
  EXPECT_EQ(z.sommet(), sommet) << "the half-matrix area is reused";
  QOR_G3_APPUI_LIRE_ROT(1, lu, ier, z.KB, z.WB);
  EXPECT_EQ(lu, rot);
  std::vector<double> d(6);
  QOR_G3_APPUI_LIRE_DEMI_MR(1, d, ier, z.KB, z.WB);
  EXPECT_EQ(d, demi2);
  bool actif = true;
  QOR_G3_APPUI_ETAT_ACTIVATION(1, actif, ier, z.KB);
  EXPECT_FALSE(actif);
  // Changing kind to rigid takes a new flag area and reads back the new kind.
  const bool f[3] = {false, true, false};
  QOR_G3_APPUI_CREER_RIGIDE(1, 2, f, ier, z.KB);
  EXPECT_EQ(ier, 0);
  EXPECT_GT(z.sommet(), sommet);
  bool g[3];
  QOR_G3_APPUI_LIRE_DIRS_BLOQUEES(1, g, ier, z.KB);
  EXPECT_EQ(ier, 0);
  EXPECT_TRUE(!g[0] && g[1] && !g[2]);
}

TEST(QOR_G3_APPUIS, SearchChecksInOrder) {
  ZoneNoyau z;
  z.creer(210, 2, 1, 3);
  const bool f[3] = {true, true, true};
  int ier;
  QOR_G3_APPUI_CREER_RIGIDE(1, 1, f, ier, z.KB);
  struct Cas {
    const char* id;
    int j;
    bool existe;
    std::optional<int> type;
    bool actif;
    int code, rang;
  } cas[] = {
      {"hors bornes bas", 0, false, std::nullopt, false, 43020, 0},
      {"hors bornes haut", 4, true, 1000, true, 43020, 0},
      {"sans option, non defini", 2, false, std::nullopt, false, 0, 2},
      {"non defini", 2, true, 1000, true, 43030, 2},
      {"autre type", 1, true, 2000, true, 43040, 1},
      {"inactif", 1, true, 1000, true, 43050, 1},
      {"type sans existence", 2, false, 1000, false, 43040, 2},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.id);
    int rang = -1;
    QOR_G3_APPUI_CHERCHER(c.j, rang, ier, z.KB, c.existe, c.type, c.actif);
    EXPECT_EQ(ier, c.code);
    EXPECT_EQ(rang, c.rang);
  }
}

TEST(QOR_G3_APPUIS, CodesOfEveryOperation) {
  ZoneNoyau z;
  z.creer(210, 2, 1, 2);
  const bool f[3] = {true, false, false};
  const std::vector<double> demi(6, 1.0);
  int ier, type, noeud;
  bool actif;
  // Node out of range: nothing written.
  QOR_G3_APPUI_CREER_RIGIDE(1, 3, f, ier, z.KB);
  EXPECT_EQ(ier, 42020);
  EXPECT_EQ(M3_APPUI_TYPE(1, z.KB), 0);
  QOR_G3_APPUI_CREER_ELASTIQUE(1, 0, demi, ier, z.KB, z.WB);
  EXPECT_EQ(ier, 42020);
  QOR_G3_APPUI_CREER_RIGIDE(3, 1, f, ier, z.KB);
  EXPECT_EQ(ier, 43020);
  // Undefined support: reads, activation and state give 43030.
  QOR_G3_APPUI_LIRE(2, type, noeud, ier, z.KB);
  EXPECT_EQ(ier, 43030);
  EXPECT_EQ(type + noeud, 0);
  QOR_G3_APPUI_ACTIVER(2, ier, z.KB);
  EXPECT_EQ(ier, 43030);
  QOR_G3_APPUI_DESACTIVER(2, ier, z.KB);
  EXPECT_EQ(ier, 43030);
  QOR_G3_APPUI_ETAT_ACTIVATION(2, actif, ier, z.KB);
  EXPECT_EQ(ier, 43030);
  EXPECT_EQ(M3_APPUI_TYPE(2, z.KB), 0) << "activation must not define a support";
}

TEST(QOR_G3_APPUIS, ZeroSupportsGiveNoStructureCode) {
  ZoneNoyau z;
  z.creer(210, 2, 1, 0);
  const bool f[3] = {true, true, true};
  int ier, rang, type, noeud;
  bool actif;
  QOR_G3_APPUI_CHERCHER(1, rang, ier, z.KB);
  EXPECT_EQ(ier, 40020);
  QOR_G3_APPUI_CREER_RIGIDE(1, 1, f, ier, z.KB);
  EXPECT_EQ(ier, 40020);
  QOR_G3_APPUI_LIRE(1, type, noeud, ier, z.KB);
  EXPECT_EQ(ier, 40020);
  QOR_G3_APPUI_ACTIVER(1, ier, z.KB);
  EXPECT_EQ(ier, 40020);
  QOR_G3_APPUI_ETAT_ACTIVATION(1, actif, ier, z.KB);
  EXPECT_EQ(ier, 40020);
}

TEST(QOR_M3_APPUIS, StorageIgnoresRanksOutsideTheTable) {
  ZoneNoyau z;
  z.creer(210, 2, 1, 1);
  // The words right after the one support record are the penalty real's bytes
  // or free space: a rank beyond the maximum must write nothing.
  const std::int32_t sommet = z.sommet();
  std::vector<std::int32_t> avant(40);
  for (int i = 0; i < 40; ++i) avant[i] = z.KB(z.KB(QOR_M1_STRUCTURE::D_BASE_APPUIS) + 1 + i);
  M3_APPUI_FIXER_TYPE(2, 1000, z.KB);
  M3_APPUI_FIXER_RG_NOEUD(2, 1, z.KB);
  M3_APPUI_FIXER_ACTIVATION(2, true, z.KB);
  int ier = -1;
  const bool f[3] = {true, true, true};
  M3_APPUI_FIXER_DIRS_BLOQUEES(2, f, ier, z.KB);
  EXPECT_EQ(ier, 0);
  for (int i = 0; i < 40; ++i)
    EXPECT_EQ(z.KB(z.KB(QOR_M1_STRUCTURE::D_BASE_APPUIS) + 1 + i), avant[i]);
  EXPECT_EQ(z.sommet(), sommet);
  EXPECT_EQ(M3_APPUI_TYPE(2, z.KB), 0);
  EXPECT_FALSE(M3_APPUI_EST_ACTIF(0, z.KB));
  // Penalty stiffness.
  M3_APPUI_FIXER_RIGIDITE_APR(1.5e12, z.KB, z.WB);
  EXPECT_EQ(M3_APPUI_RIGIDITE_APR(z.KB, z.WB), 1.5e12);
}
