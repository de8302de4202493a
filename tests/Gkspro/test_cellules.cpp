// Cell arrays through the raster journal: drawn, read back, counted, and the
// argument checks.
#include <array>

#include "Gkspro/GKSPIXL_MOD.hpp"
#include "noyau_essai.hpp"

namespace {

using namespace qor_test_gks;

TEST_F(Noyau, UneMatriceDeCellulesEstDessineeRelueEtMesuree) {
  ouvrir(1, TRAME);
  transformation_1();
  // 2 x 2 cells into WC (10, 10)..(11, 11), pixels 80..88 both ways (9 x 9):
  // columns 80..84 take the first cell column, 85..88 the second.
  std::array<std::int16_t, 4> m = {1, 2, 3, 4};
  GKSPIXL_MOD::GKS_MATRICE_CELLULES(10, 10, 11, 11, 2, 2, 1, 1, 2, 2, m.data());
  ASSERT_EQ(GKSMSG_MOD::F_ERREUR_GKS(), 0);
  EXPECT_EQ(GKSJNL_MOD::GKSJNL_PIXEL(80, 80), 1);
  EXPECT_EQ(GKSJNL_MOD::GKSJNL_PIXEL(84, 84), 1);
  EXPECT_EQ(GKSJNL_MOD::GKSJNL_PIXEL(85, 80), 2);
  EXPECT_EQ(GKSJNL_MOD::GKSJNL_PIXEL(80, 88), 3);
  EXPECT_EQ(GKSJNL_MOD::GKSJNL_PIXEL(88, 88), 4);
  EXPECT_EQ(GKSJNL_MOD::GKSJNL_PIXEL(89, 88), 0);
  int e = -1, nx = 0, ny = 0;
  GKSPIXL_MOD::GKS_QL_TAILLE_MATRICE_CELLULES(1, 10, 10, 11, 11, e, nx, ny);
  EXPECT_EQ(e, 0);
  EXPECT_EQ(nx, 9);
  EXPECT_EQ(ny, 9);
  std::int16_t c = -1;
  GKSPIXL_MOD::GKS_QL_CELLULE(1, 11, 11, e, c);
  EXPECT_EQ(e, 0);
  EXPECT_EQ(c, 4);
  // Read back 3 x 2 pixels from (84, 80) into the middle of a 5 x 3 array.
  std::array<std::int16_t, 15> lu{};
  int invalide = -1;
  GKSPIXL_MOD::GKS_QL_MATRICE_CELLULES(1, 10.5f, 10, 5, 3, 2, 2, 3, 2, e, invalide, lu.data());
  EXPECT_EQ(e, 0);
  EXPECT_EQ(invalide, 0);
  EXPECT_EQ(lu[6], 1);   // (84, 80)
  EXPECT_EQ(lu[7], 2);   // (85, 80)
  EXPECT_EQ(lu[11], 1);  // (84, 81)
  EXPECT_EQ(lu[0], 0);   // outside the used part: untouched
}

TEST_F(Noyau, LesMatricesDeCellulesVerifientLeursArguments) {
  std::array<std::int16_t, 30> m{};
  int e = -1, nx = 0, ny = 0;
  std::int16_t c = 0;
  // No workstation open: drawing 5, enquiries 7.
  GKSPIXL_MOD::GKS_MATRICE_CELLULES(0, 0, 1, 1, 1, 1, 1, 1, 1, 1, m.data());
  EXPECT_EQ(GKSMSG_MOD::F_ERREUR_GKS(), 5);
  GKSPIXL_MOD::GKS_QL_TAILLE_MATRICE_CELLULES(1, 0, 0, 1, 1, e, nx, ny);
  EXPECT_EQ(e, 7);
  ouvrir(1, TRAME);
  GKSPIXL_MOD::GKS_QL_CELLULE(0, 0, 0, e, c);
  EXPECT_EQ(e, 20);
  GKSPIXL_MOD::GKS_QL_CELLULE(2, 0, 0, e, c);
  EXPECT_EQ(e, 25);
  struct Cas {
    int dimx, dimy, isc, isr, dx, dy, erreur;
  };
  for (const Cas& k : std::vector<Cas>{{10, 1, 3, 1, 8, 1, 0}, {10, 1, 3, 1, 9, 1, 91}, {10, 3, 1, 2, 1, 2, 0},
                                       {10, 3, 1, 2, 1, 3, 91}, {0, 1, 1, 1, 1, 1, 91}, {1, 1, 0, 1, 1, 1, 91},
                                       {1, 1, 1, 1, 0, 1, 91}, {1, 1, 1, 1, 1, 0, 91}}) {
    GKSPIXL_MOD::GKS_MATRICE_CELLULES(0, 0, 1, 1, k.dimx, k.dimy, k.isc, k.isr, k.dx, k.dy, m.data());
    EXPECT_EQ(GKSMSG_MOD::F_ERREUR_GKS(), k.erreur) << k.dimx << " " << k.isc << " " << k.dx;
  }
}

}  // namespace
