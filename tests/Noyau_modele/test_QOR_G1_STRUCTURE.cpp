// Structure creation, descriptor layout, memory primitives and utilities.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "Noyau_double/QOR_G1_STRUCTURE.hpp"
#include "Noyau_double/QOR_M0_MEMOIRE.hpp"
#include "Noyau_double/QOR_M1_STRUCTURE.hpp"
#include "Noyau_double/QOR_MAIND_MOD.hpp"
#include "Noyau_double/QOR_UTL_UTILITAIRES.hpp"
#include "ZoneNoyau.hpp"

using namespace QOR_G1_STRUCTURE;
using namespace QOR_M1_STRUCTURE;

TEST(QOR_G1_STRUCTURE, CreationChecksTypeThenMaximaInOrder) {
  struct Cas {
    const char* id;
    int type, nn, nb, na, code;
  } cas[] = {
      {"espace", 310, 10, 5, 2, 0},
      {"plan sans appuis", 210, 1, 1, 0, 0},
      {"grille", 220, 4, 3, 1, 0},
      {"type nul avant maxima", 0, 0, 0, -1, 41010},
      {"type 320", 320, 4, 4, 4, 41010},
      {"aucun noeud", 210, 0, 1, 0, 42010},
      {"aucune barre", 210, 1, 0, 0, 44010},
      {"appuis negatifs", 210, 1, 1, -1, 43010},
      {"noeuds avant barres", 210, 0, 0, -1, 42010},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.id);
    ZoneNoyau z;
    int ier = -1;
    QOR_G1_CREER_STRUCTURE(c.type, c.nn, c.nb, c.na, ier, z.KB, z.WB);
    EXPECT_EQ(ier, c.code);
    if (c.code != 0) {
      EXPECT_EQ(z.sommet(), 24) << "a refused creation allocates nothing";
    }
    int t, n, b, a;
    QOR_G1_LIRE_STRUCTURE(t, n, b, a, ier, z.KB);
    if (c.code == 0) {
      EXPECT_EQ(ier, 0);
      EXPECT_EQ(t, c.type);
      EXPECT_EQ(n, c.nn);
      EXPECT_EQ(b, c.nb);
      EXPECT_EQ(a, c.na);
    } else {
      EXPECT_EQ(ier, 40020);
      EXPECT_EQ(t + n + b + a, 0);
    }
  }
}

TEST(QOR_G1_STRUCTURE, DimensionAndDegreesOfFreedomByType) {
  struct Cas {
    int type, dim, ndl;
  } cas[] = {{210, 2, 3}, {220, 2, 3}, {310, 3, 6}};
  for (auto c : cas) {
    SCOPED_TRACE(c.type);
    ZoneNoyau z;
    z.creer(c.type, 3, 2, 1);
    EXPECT_EQ(QOR_M1_TYPE_PB(z.KB), c.type);
    EXPECT_EQ(QOR_M1_DIM_PB(z.KB), c.dim);
    EXPECT_EQ(QOR_M1_NDL(z.KB), c.ndl);
  }
}

// Layout after creating (310, 10, 5, 2) in a fresh zone, byte by byte:
// header 24; descriptor 138*4 = 552 -> 576; coordinates 3*10 reals = 240 ->
// 816; bar table 5 integers, 20 rounded to 24 -> 840; support records 8
// integers = 32 -> 872; penalty stiffness 8 -> 880.
TEST(QOR_G1_STRUCTURE, TablesFollowTheDescriptorInCreationOrder) {
  ZoneNoyau z;
  z.creer(310, 10, 5, 2);
  EXPECT_EQ(z.KB(D_IVA_COORDS), 576 / 8 + 1);
  EXPECT_EQ(z.KB(D_BASE_BARRES), 816 / 4);
  EXPECT_EQ(z.KB(D_BASE_APPUIS), 840 / 4);
  EXPECT_EQ(z.KB(D_IVA_RIGIDITE_APR), 872 / 8 + 1);
  EXPECT_EQ(z.sommet(), 880);
  // Every word of the descriptor not written by creation is 0 (the block was dirty).
  for (int w = 17; w <= 144; ++w) EXPECT_EQ(z.KB(w), 0) << "word " << w;
  // Tables are zeroed.
  for (int i = 0; i < 30; ++i) EXPECT_EQ(z.WB(z.KB(D_IVA_COORDS) + i), 0.0);
  for (int i = 1; i <= 5; ++i) EXPECT_EQ(z.KB(z.KB(D_BASE_BARRES) + i), 0);
  EXPECT_EQ(z.WB(z.KB(D_IVA_RIGIDITE_APR)), 0.0);
}

TEST(QOR_G1_STRUCTURE, ZeroSupportsGiveAnEmptyTable) {
  ZoneNoyau z;
  z.creer(210, 2, 1, 0);
  EXPECT_EQ(z.KB(D_MAX_APPUIS), 0);
  EXPECT_GT(z.KB(D_IVA_RIGIDITE_APR), 0);
}

TEST(QOR_G1_STRUCTURE, FullZoneReturnsMemoryCodeInsteadOfStopping) {
  // 800 bytes: the descriptor fits (576) but not 10 space-frame nodes (240 more).
  ZoneNoyau z(100);
  int ier = -1;
  QOR_G1_CREER_STRUCTURE(310, 10, 5, 2, ier, z.KB, z.WB);
  EXPECT_EQ(ier, 40010);
  EXPECT_LE(z.sommet(), 800);
}

TEST(QOR_G1_STRUCTURE, DescriptorMustBeTheFirstAllocation) {
  ZoneNoyau z;
  std::int32_t index = 0;
  int ier = -1;
  QOR_M0_MEMOIRE::M0_ESPACE_ENTIER_NUL(2, index, z.KB, ier);
  ASSERT_EQ(ier, 0);
  z.KB(index) = 99;
  QOR_G1_CREER_STRUCTURE(210, 2, 2, 2, ier, z.KB, z.WB);
  EXPECT_EQ(ier, 40010);
  EXPECT_EQ(z.KB(index), 99) << "the earlier allocation must not be overwritten";
}

TEST(QOR_M0_MEMOIRE, AllocationsAreZeroedAndShareOneTop) {
  ZoneNoyau z;
  std::int32_t ik = 0, iv = 0, libre = 0;
  int ier = -1;
  QOR_M0_MEMOIRE::M0_ESPACE_ENTIER_NUL(3, ik, z.KB, ier);
  EXPECT_EQ(ier, 0);
  EXPECT_EQ(ik, 7);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(z.KB(ik + i), 0);
  QOR_M0_MEMOIRE::M0_ESPACE_DOUBLE_NUL(2, iv, z.KB, z.WB, ier);
  EXPECT_EQ(ier, 0);
  EXPECT_EQ(iv, (24 + 16) / 8 + 1) << "3 integers round up to 16 bytes";
  EXPECT_EQ(z.WB(iv), 0.0);
  EXPECT_EQ(z.WB(iv + 1), 0.0);
  QOR_M0_MEMOIRE::M0_ESPACE_ENTIER_NUL(0, libre, z.KB, ier);
  EXPECT_EQ(ier, 0);
  EXPECT_EQ(libre, z.sommet() / 4 + 1);
  EXPECT_EQ(z.sommet(), 56) << "a zero count reserves nothing";
}

TEST(QOR_M0_MEMOIRE, RequestBeyondTheZoneTakesNothing) {
  ZoneNoyau z(16);  // 128 bytes
  std::int32_t index = 5;
  int ier = 0;
  QOR_M0_MEMOIRE::M0_ESPACE_DOUBLE_NUL(14, index, z.KB, z.WB, ier);  // 112 > 104 free
  EXPECT_EQ(ier, 40010);
  EXPECT_EQ(index, 0);
  EXPECT_EQ(z.sommet(), 24);
  QOR_M0_MEMOIRE::M0_ESPACE_DOUBLE_NUL(13, index, z.KB, z.WB, ier);  // 104 bytes: fits exactly
  EXPECT_EQ(ier, 0);
  EXPECT_EQ(z.sommet(), 128);
  QOR_M0_MEMOIRE::M0_ESPACE_ENTIER_NUL(std::numeric_limits<std::int32_t>::max(), index, z.KB, ier);
  EXPECT_EQ(ier, 40010);
}

TEST(QOR_M0_MEMOIRE, ZeroCopyAndAddWorkOnRuns) {
  ZoneNoyau z;
  VUES::VueV a = z.WB.depuis(10), b = z.WB.depuis(20);
  for (int i = 1; i <= 4; ++i) a(i) = i, b(i) = 10 * i;
  QOR_M0_MEMOIRE::M0_AJOUTE_TAB_D_A_D(a, b, 3);
  EXPECT_EQ(a(1), 11.0);
  EXPECT_EQ(a(3), 33.0);
  EXPECT_EQ(a(4), 4.0);
  QOR_M0_MEMOIRE::M0_COPIE_DOUBLES(a, b, 2);
  EXPECT_EQ(a(2), 20.0);
  EXPECT_EQ(a(3), 33.0);
  QOR_M0_MEMOIRE::M0_MAZ_TAB_DOUBLES(a, 0);
  EXPECT_EQ(a(1), 10.0);
  QOR_M0_MEMOIRE::M0_MAZ_TAB_DOUBLES(a, 4);
  EXPECT_EQ(a(4), 0.0);
  VUES::VueK k = z.KB.depuis(100), l = z.KB.depuis(200);
  for (int i = 1; i <= 3; ++i) l(i) = 5 * i;
  QOR_M0_MEMOIRE::M0_COPIE_ENTIERS(k, l, 3);
  EXPECT_EQ(k(3), 15);
  QOR_M0_MEMOIRE::M0_MAZ_TAB_ENTIERS(k, 2);
  EXPECT_EQ(k(2), 0);
  EXPECT_EQ(k(3), 15);
}

TEST(QOR_UTL_UTILITAIRES, SafeReciprocals) {
  using namespace QOR_UTL_UTILITAIRES;
  EXPECT_EQ(UTL_UN_SUR_D_X(-2.0), 0.0);
  EXPECT_EQ(UTL_UN_SUR_D_X(0.0), 0.0);
  EXPECT_EQ(UTL_UN_SUR_D_X(4.0), 0.25);
  EXPECT_EQ(UTL_UN_SUR_D_X(std::nan("")), 0.0);
  EXPECT_EQ(UTL_UN_SUR_DN_X(-2.0), -0.5);
  EXPECT_EQ(UTL_UN_SUR_DN_X(0.0), 0.0);
  EXPECT_EQ(UTL_UN_SUR_DN_X(-0.0), 0.0);
  EXPECT_TRUE(std::isnan(UTL_UN_SUR_DN_X(std::nan(""))));
  EXPECT_EQ(UTL_UN_SUR_R_X(0.5f), 2.0);
  EXPECT_EQ(UTL_UN_SUR_R_X(-0.5f), 0.0);
  EXPECT_EQ(UTL_UN_SUR_R_X(3.0f), 1.0 / 3.0) << "computed in double precision";
}

TEST(QOR_UTL_UTILITAIRES, SymmetriseCopiesUpperTriangleOnly) {
  using namespace QOR_UTL_UTILITAIRES;
  std::vector<double> un{7.0};
  UTL_SYMETRISER_MAT(un, 1);
  EXPECT_EQ(un[0], 7.0);
  // Column by column: (1,1)=1 (2,1)=0 (3,1)=0 (1,2)=2 (2,2)=3 (3,2)=0 (1,3)=4 (2,3)=5 (3,3)=6
  std::vector<double> m{1, 0, 0, 2, 3, 0, 4, 5, 6};
  UTL_SYMETRISER_MAT(m, 3);
  EXPECT_EQ(m, (std::vector<double>{1, 2, 4, 2, 3, 5, 4, 5, 6}));
}

TEST(QOR_MAIND_MOD, WordsInMegabytes) {
  using QOR_MAIND_MOD::MAIND_TAILLE_TAB_WA;
  EXPECT_EQ(MAIND_TAILLE_TAB_WA(10), 1310720);
  EXPECT_EQ(MAIND_TAILLE_TAB_WA(2048), 268435456) << "no 32-bit wrap of n * 1048576";
  EXPECT_EQ(MAIND_TAILLE_TAB_WA(20000), std::numeric_limits<std::int32_t>::max());
}
