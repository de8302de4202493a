#include "Memoire/CAR_MOD.hpp"

#include <gtest/gtest.h>

TEST(CAR_MOD, ReserveBorrowAndRelease) {
  CAR_MOD::CAR.dimensionner(10);
  std::int32_t debut = 0;
  int ier = -1;
  QOR_ALLOCATION_TAB_CAR(1, 4, debut, ier);
  EXPECT_EQ(ier, 0);
  EXPECT_EQ(debut, 1);
  CAR_MOD::CAR.ecrire(debut, "abcd");
  QOR_ALLOCATION_TAB_CAR(0, 6, debut, ier);  // borrowed: the top stays
  EXPECT_EQ(debut, 5);
  EXPECT_EQ(CAR_MOD::CAR.sommet, 4);
  EXPECT_EQ(CAR_MOD::CAR.max_atteint, 10);
  QOR_ALLOCATION_TAB_CAR(1, 7, debut, ier);  // does not fit
  EXPECT_EQ(ier, 1);
  EXPECT_EQ(CAR_MOD::CAR.sommet, 4);
  EXPECT_EQ(CAR_MOD::CAR.texte(1, 4), "abcd");
  EXPECT_EQ(CAR_MOD::CAR.texte(9, 5), "  ");  // clipped at the end
  QOR_MODIF_SOMMET_PILE_CAR(11, ier);
  EXPECT_EQ(ier, 1);
  EXPECT_EQ(CAR_MOD::CAR.sommet, 4);
  ier = 7;  // left as it is on success
  QOR_MODIF_SOMMET_PILE_CAR(0, ier);
  EXPECT_EQ(ier, 7);
  std::int32_t t, s, m;
  QOR_INFO_USE_TAB_CAR(t, s, m);
  EXPECT_EQ(t, 10);
  EXPECT_EQ(s, 0);
  EXPECT_EQ(m, 10);
}

TEST(CAR_MOD, SettingTheTopRaisesTheHighWaterMark) {
  CAR_MOD::CAR.dimensionner(20);
  int ier = 0;
  QOR_MODIF_SOMMET_PILE_CAR(12, ier);
  EXPECT_EQ(ier, 0);
  EXPECT_EQ(CAR_MOD::CAR.sommet, 12);
  EXPECT_EQ(CAR_MOD::CAR.max_atteint, 12);
  QOR_MODIF_SOMMET_PILE_CAR(3, ier);
  EXPECT_EQ(CAR_MOD::CAR.max_atteint, 12);
}
