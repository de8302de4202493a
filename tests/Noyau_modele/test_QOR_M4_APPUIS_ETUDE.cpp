// Support results store: blocks, selectors, save and recall.
#include <gtest/gtest.h>

#include <vector>

#include "Noyau_double/QOR_M0_MEMOIRE.hpp"
#include "Noyau_double/QOR_M1_STRUCTURE.hpp"
#include "Noyau_double/QOR_M4_APPUIS_ETUDE.hpp"
#include "ZoneNoyau.hpp"

using namespace QOR_M4_APPUIS_ETUDE;
using V = std::vector<double>;

namespace {
V lire(ZoneNoyau& z, int sel, int j) {
  V v(3, -1.0);
  M4_APP_ETU_VECTEUR(v, sel, j, z.KB, z.WB);
  return v;
}
}  // namespace

TEST(QOR_M4_APPUIS_ETUDE, NothingBeforeTheFirstAllocation) {
  ZoneNoyau z;
  z.creer(210, 2, 1, 2);
  EXPECT_FALSE(M4_APP_ETU_EXISTE(1, z.KB));
  M4_APP_ETU_STOCKER_VECT(RES_REACTIONS, 1, V{1, 2, 3}, z.KB, z.WB);
  for (int sel : {1001, 1002, 1003}) EXPECT_EQ(lire(z, sel, 1), V(3, 0.0));
}

TEST(QOR_M4_APPUIS_ETUDE, AllocationGivesEverySupportOneBlockOnce) {
  ZoneNoyau z;
  z.creer(310, 2, 1, 3);
  int ier = -1;
  const std::int32_t avant = z.sommet();
  M4_APP_ETU_ALLOC_NOUVEAUX(ier, z.KB, z.WB);
  EXPECT_EQ(ier, 0);
  // 3 integers (16 bytes) and three blocks of 18 reals.
  EXPECT_EQ(z.sommet() - avant, 16 + 3 * 18 * 8);
  for (int j = 1; j <= 3; ++j) EXPECT_TRUE(M4_APP_ETU_EXISTE(j, z.KB));
  EXPECT_FALSE(M4_APP_ETU_EXISTE(4, z.KB));
  const std::int32_t apres = z.sommet();
  M4_APP_ETU_ALLOC_NOUVEAUX(ier, z.KB, z.WB);
  EXPECT_EQ(z.sommet(), apres) << "later calls allocate nothing";
  // Releasing K clears word 31: the next call builds a new table and blocks.
  z.KB(QOR_M1_STRUCTURE::D_BASE_RES_APPUIS) = 0;
  M4_APP_ETU_ALLOC_NOUVEAUX(ier, z.KB, z.WB);
  EXPECT_EQ(z.sommet() - apres, 16 + 3 * 18 * 8);
}

TEST(QOR_M4_APPUIS_ETUDE, SelectorsStoreAddAndRead) {
  ZoneNoyau z;
  z.creer(210, 2, 1, 2);
  int ier;
  M4_APP_ETU_ALLOC_NOUVEAUX(ier, z.KB, z.WB);
  M4_APP_ETU_STOCKER_VECT(RES_REACTIONS, 2, V{1, 2, 3}, z.KB, z.WB);
  M4_APP_ETU_AJOUTER_VECT_D(RES_REACTIONS, 2, V{10, 10, 10}, z.KB, z.WB);
  M4_APP_ETU_AJOUTER_VECT_D(RES_DEPLA_NOEUD, 2, V{4, 5, 6}, z.KB, z.WB);
  M4_APP_ETU_STOCKER_VECT(RES_DEPLA_IMPOSES, 2, V{7, 8, 9}, z.KB, z.WB);
  M4_APP_ETU_STOCKER_VECT(1004, 2, V{99, 99, 99}, z.KB, z.WB);
  M4_APP_ETU_AJOUTER_VECT_D(1000, 2, V{99, 99, 99}, z.KB, z.WB);
  EXPECT_EQ(lire(z, 1001, 2), (V{11, 12, 13}));
  EXPECT_EQ(lire(z, 1002, 2), (V{4, 5, 6}));
  EXPECT_EQ(lire(z, 1003, 2), (V{7, 8, 9}));
  EXPECT_EQ(lire(z, 1004, 2), V(3, 0.0));
  EXPECT_EQ(lire(z, 1001, 1), V(3, 0.0)) << "the neighbouring support is untouched";
  M4_APP_ETU_MAZ_TABS(z.KB, z.WB);
  for (int sel : {1001, 1002, 1003}) EXPECT_EQ(lire(z, sel, 2), V(3, 0.0));
}

TEST(QOR_M4_APPUIS_ETUDE, SaveAndRecall) {
  ZoneNoyau z;
  z.creer(210, 2, 1, 2);
  int ier = -1;
  QOR_M4_RAPPELER_RES_APPUIS(ier, z.KB, z.WB);
  EXPECT_EQ(ier, 43090) << "recall before any save";
  QOR_M4_RAPPELER_DEPLAS_APPUIS(ier, z.KB, z.WB);
  EXPECT_EQ(ier, 43090);
  M4_APP_ETU_ALLOC_NOUVEAUX(ier, z.KB, z.WB);
  M4_APP_ETU_STOCKER_VECT(RES_REACTIONS, 1, V{1, 1, 1}, z.KB, z.WB);
  M4_APP_ETU_STOCKER_VECT(RES_DEPLA_NOEUD, 1, V{2, 2, 2}, z.KB, z.WB);
  M4_APP_ETU_STOCKER_VECT(RES_DEPLA_IMPOSES, 1, V{3, 3, 3}, z.KB, z.WB);
  QOR_M4_SAUVER_RES_APPUIS(ier, z.KB, z.WB);
  ASSERT_EQ(ier, 0);
  for (int sel : {1001, 1002, 1003}) M4_APP_ETU_STOCKER_VECT(sel, 1, V{9, 9, 9}, z.KB, z.WB);
  QOR_M4_RAPPELER_DEPLAS_APPUIS(ier, z.KB, z.WB);
  EXPECT_EQ(ier, 0);
  EXPECT_EQ(lire(z, 1001, 1), V(3, 9.0));
  EXPECT_EQ(lire(z, 1002, 1), V(3, 9.0));
  EXPECT_EQ(lire(z, 1003, 1), V(3, 3.0));
  QOR_M4_RAPPELER_RES_APPUIS(ier, z.KB, z.WB);
  EXPECT_EQ(ier, 0);
  EXPECT_EQ(lire(z, 1001, 1), V(3, 1.0));
  EXPECT_EQ(lire(z, 1002, 1), V(3, 2.0));
  // A save replaces the previous one; any number of recalls restore it.
  M4_APP_ETU_STOCKER_VECT(RES_REACTIONS, 1, V{5, 5, 5}, z.KB, z.WB);
  QOR_M4_SAUVER_RES_APPUIS(ier, z.KB, z.WB);
  for (int k = 0; k < 2; ++k) {
    M4_APP_ETU_STOCKER_VECT(RES_REACTIONS, 1, V{0, 0, 0}, z.KB, z.WB);
    QOR_M4_RAPPELER_RES_APPUIS(ier, z.KB, z.WB);
    EXPECT_EQ(lire(z, 1001, 1), V(3, 5.0));
  }
}

TEST(QOR_M4_APPUIS_ETUDE, FailedSaveKeepsThePreviousSave) {
  ZoneNoyau z(400);  // 3200 bytes
  z.creer(210, 2, 1, 2);
  int ier;
  M4_APP_ETU_ALLOC_NOUVEAUX(ier, z.KB, z.WB);
  M4_APP_ETU_STOCKER_VECT(RES_REACTIONS, 2, V{4, 4, 4}, z.KB, z.WB);
  QOR_M4_SAUVER_RES_APPUIS(ier, z.KB, z.WB);
  ASSERT_EQ(ier, 0);
  // Leave room for the saved table and one block (8 + 72 bytes), not two.
  const std::int32_t libre = z.KB(1) - z.sommet();
  std::int32_t iva;
  QOR_M0_MEMOIRE::M0_ESPACE_DOUBLE_NUL((libre - 8 - 72) / 8, iva, z.KB, z.WB, ier);
  ASSERT_EQ(ier, 0);
  M4_APP_ETU_STOCKER_VECT(RES_REACTIONS, 2, V{8, 8, 8}, z.KB, z.WB);
  QOR_M4_SAUVER_RES_APPUIS(ier, z.KB, z.WB);
  EXPECT_EQ(ier, 40010);
  QOR_M4_RAPPELER_RES_APPUIS(ier, z.KB, z.WB);
  EXPECT_EQ(ier, 0);
  EXPECT_EQ(lire(z, 1001, 2), V(3, 4.0));
}

TEST(QOR_M4_APPUIS_ETUDE, NoSupportsGiveEmptyTables) {
  ZoneNoyau z;
  z.creer(210, 2, 1, 0);
  int ier = -1;
  M4_APP_ETU_ALLOC_NOUVEAUX(ier, z.KB, z.WB);
  EXPECT_EQ(ier, 0);
  QOR_M4_SAUVER_RES_APPUIS(ier, z.KB, z.WB);
  EXPECT_EQ(ier, 0);
  QOR_M4_RAPPELER_RES_APPUIS(ier, z.KB, z.WB);
  EXPECT_EQ(ier, 0);
}
