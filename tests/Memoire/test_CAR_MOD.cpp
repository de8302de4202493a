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

// The table reads as blanks wherever it has not been written, whichever
// accessor reaches a position first, on both sides of the 64 KiB runs in
// which its storage is prepared; a second sizing blanks it all again.
TEST(CAR_MOD, ReadsAsBlanksWhereverNotWritten) {
  auto& car = CAR_MOD::CAR;
  constexpr std::int32_t n = 3 * 65536 + 17;
  constexpr std::int32_t pas = 65536;
  car.dimensionner(n);
  EXPECT_EQ(car.taille(), n);
  EXPECT_EQ(car(n), ' ');  // the last character first
  car.ecrire(pas - 1, "xyz");  // across the first run's end
  EXPECT_EQ(car.texte(pas - 2, 5), " xyz ");
  EXPECT_EQ(car.texte(2 * pas + 5, 4), "    ");
  car(2 * pas) = 'q';
  const std::string_view loin = car.texte(pas + 2, pas);
  EXPECT_EQ(loin.size(), std::size_t(pas));
  EXPECT_EQ(loin.find_first_not_of(' '), pas - 2);  // only the 'q'
  char* d = car.donnees(n - 3, 4);
  EXPECT_EQ(std::string_view(d, 4), "    ");
  d[3] = 'w';
  EXPECT_EQ(car.texte(n, 1), "w");
  car.effacer(pas, 1);
  EXPECT_EQ(car.texte(pas - 1, 3), "x z");
  const CAR_MOD::TabCar& lecture = car;
  EXPECT_EQ(lecture(3 * pas + 1), ' ');
  car.dimensionner(n);
  for (std::int32_t i : {1, pas - 1, pas, pas + 1, 2 * pas, n}) EXPECT_EQ(car(i), ' ') << i;
}
