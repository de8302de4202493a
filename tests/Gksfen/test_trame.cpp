// The drawing rules of the window layer's raster, on small cases worked out
// by hand: end pixels, the even-odd fill, exclusive-or, clip regions,
// patterns, cell arrays, saved zones, text; the PNG image of a raster.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "Gksfen/GKSC_TRAME_MOD.hpp"

namespace {

using namespace GKSC_TRAME_MOD;
using Pixels = std::set<std::pair<int, int>>;

constexpr int N = 1;  // the window number of these tests

class Trame : public ::testing::Test {
 protected:
  void SetUp() override { nouvelle(12, 10); }
  void TearDown() override {
    GKSC_LIBERER(N);
    GKSC_LIBERER(0);
  }
  static void nouvelle(int l, int h, int numero = N) {
    GKSC_LIBERER(numero);
    ASSERT_TRUE(GKSC_DIMENSIONNER(numero, l, h));
    ASSERT_EQ(GKSC_CREER_PALETTE(numero, 16), 1);
    for (int i = 0; i < 16; ++i) GKSC_FX_COULEUR(numero, i, 16 * i, 255 - 16 * i, (40 * i) % 256);
  }
  // The pixels of a colour.
  static Pixels de(int couleur, int numero = N) {
    Pixels p;
    const Surface& s = GKSC_SURFACES[std::size_t(numero)];
    for (int y = 0; y < s.HAUTEUR; ++y)
      for (int x = 0; x < s.LARGEUR; ++x)
        if (GKSC_PIXEL(numero, x, y) == couleur) p.insert({x, y});
    return p;
  }
  static Pixels bloc(int x0, int y0, int x1, int y1) {
    Pixels p;
    for (int y = y0; y <= y1; ++y)
      for (int x = x0; x <= x1; ++x) p.insert({x, y});
    return p;
  }
  static std::vector<std::uint8_t> image() { return GKSC_SURFACES[N].PIXELS; }
};

TEST_F(Trame, UnSegmentLaisseSonDernierPixel) {
  struct Cas {
    int largeur, x1, y1, x2, y2;
    Pixels attendu;
  };
  const std::vector<Cas> cas = {
      {1, 1, 1, 5, 1, {{1, 1}, {2, 1}, {3, 1}, {4, 1}}},  // horizontal, (5, 1) left out
      {1, 0, 0, 3, 3, {{0, 0}, {1, 1}, {2, 2}}},          // diagonal
      {1, 4, 6, 4, 3, {{4, 6}, {4, 5}, {4, 4}}},          // upwards
      {1, 2, 2, 2, 2, {}},                                // no length, no pixel
      {0, 1, 1, 5, 1, {}},                                // a pen of width 0 draws nothing
      {3, 3, 4, 5, 4, bloc(2, 3, 5, 5)},                  // width 3: a square of 3 around each pixel
      {2, 3, 4, 5, 4, bloc(3, 4, 5, 5)},                  // width 2: the pixel and the next, right and up
  };
  for (const Cas& c : cas) {
    nouvelle(12, 10);
    GKSC_SEGMENT(N, c.largeur, 7, c.x1, c.y1, c.x2, c.y2);
    EXPECT_EQ(de(7), c.attendu) << c.x1 << "," << c.y1 << " - " << c.x2 << "," << c.y2 << " width " << c.largeur;
  }
  // A polyline: every segment leaves its end, so joints are drawn once.
  nouvelle(12, 10);
  const Point p[3] = {{1, 1}, {4, 1}, {4, 4}};
  GKSC_POLYLIGNE(N, 1, 7, p, 3);
  EXPECT_EQ(de(7), (Pixels{{1, 1}, {2, 1}, {3, 1}, {4, 1}, {4, 2}, {4, 3}}));
}

TEST_F(Trame, UnRectangleComprendSesBornes) {
  GKSC_RECTANGLE(N, 1, 3, 5, 2, 2, 6, 5);
  EXPECT_EQ(de(5), bloc(3, 3, 5, 4));  // the interior
  Pixels bord = bloc(2, 2, 6, 5);
  for (const auto& p : bloc(3, 3, 5, 4)) bord.erase(p);
  EXPECT_EQ(de(3), bord);  // the edge on xmax and ymax
  // Without an edge, the right column and bottom row are left out.
  nouvelle(12, 10);
  GKSC_RECTANGLE(N, 0, 3, 5, 2, 2, 6, 5);
  EXPECT_EQ(de(5), bloc(2, 2, 5, 4));
  EXPECT_TRUE(de(3).empty());
}

TEST_F(Trame, LesPolygonesSeRemplissentParParite) {
  // An outer square 0..8 and an inner square 2..6 run the same way, joined
  // by a seam: the inner square is a hole by the even-odd rule (a winding
  // rule would fill it).
  const Point p[] = {{0, 0}, {8, 0}, {8, 8}, {0, 8}, {0, 0}, {2, 2}, {6, 2}, {6, 6}, {2, 6}, {2, 2}};
  GKSC_POLYGONE(N, 0, 0, 5, p, 10);
  Pixels attendu = bloc(0, 0, 7, 7);
  for (const auto& q : bloc(2, 2, 5, 5)) attendu.erase(q);
  EXPECT_EQ(de(5), attendu);
  // With an edge of width 1 the outline covers the right and bottom sides
  // too: the outer square grows to 0..8.
  nouvelle(12, 10);
  const Point carre[] = {{1, 1}, {5, 1}, {5, 4}, {1, 4}};
  GKSC_POLYGONE(N, 1, 3, 5, carre, 4);
  EXPECT_EQ(de(5), bloc(2, 2, 4, 3));
  EXPECT_EQ(de(3).size(), 5u * 4u - 6u);

  // A five-pointed star drawn in one stroke: its centre is outside, its tips
  // inside.
  nouvelle(100, 100);
  std::vector<Point> etoile;
  for (int k = 0; k < 5; ++k) {
    const double a = -M_PI / 2 + k * 4 * M_PI / 5;
    etoile.push_back({int(std::lround(50 + 45 * std::cos(a))), int(std::lround(50 + 45 * std::sin(a)))});
  }
  GKSC_POLYGONE(N, 0, 0, 9, etoile.data(), 5);
  EXPECT_EQ(GKSC_PIXEL(N, 50, 52), 0);   // the centre pentagon
  EXPECT_EQ(GKSC_PIXEL(N, 50, 15), 9);   // the top tip
  EXPECT_EQ(GKSC_PIXEL(N, 84, 38), 9);   // the right tip
  EXPECT_EQ(GKSC_PIXEL(N, 50, 85), 0);   // between the two lower tips
}

TEST_F(Trame, LeOuExclusifDessineDeuxFoisRestaure) {
  // A background of several colours.
  GKSC_RECTANGLE(N, 1, 3, 6, 0, 0, 7, 6);
  const Point tri[] = {{2, 1}, {11, 3}, {4, 9}};
  GKSC_POLYGONE(N, 1, 2, 12, tri, 3);
  const auto avant = image();
  GKSC_FX_MODE_TRACE(N, R2_XORPEN);
  for (int fois = 0; fois < 2; ++fois) {
    GKSC_SEGMENT(N, 1, 5, 0, 9, 11, 0);
    GKSC_SEGMENT(N, 3, 9, 1, 1, 10, 8);  // a wide pen: each pixel once
    const Point q[] = {{1, 1}, {10, 2}, {3, 8}, {9, 7}};  // self-intersecting, with an edge
    GKSC_POLYGONE(N, 1, 4, 7, q, 4);
    GKSC_RECTANGLE(N, 2, 1, 15, 3, 3, 9, 8);
    GKSC_POINT(N, 13, 5, 5);
    if (fois == 0) {
      EXPECT_NE(image(), avant);
    }
  }
  EXPECT_EQ(image(), avant);
  // In exclusive-or a pixel takes its index xor the colour.
  nouvelle(12, 10);
  GKSC_POINT(N, 6, 2, 2);
  GKSC_FX_MODE_TRACE(N, R2_XORPEN);
  GKSC_POINT(N, 3, 2, 2);
  EXPECT_EQ(GKSC_PIXEL(N, 2, 2), 6 ^ 3);
}

TEST_F(Trame, LaRegionDeDecoupageBorneLeDessin) {
  GKSC_FX_DECOUPAGE(N, 2, 3, 5, 6);  // both bounds inside
  GKSC_RECTANGLE(N, 1, 4, 4, 0, 0, 11, 9);
  EXPECT_EQ(de(4), bloc(2, 3, 5, 6));
  // A polygon clip narrows the rectangle: the triangle under the diagonal
  // of the square 0..10 keeps, of 2..5 x 3..6, the pixels whose centres lie
  // under it or on it (a centre on a left edge is inside): y <= x.
  nouvelle(12, 10);
  GKSC_FX_DECOUPAGE(N, 2, 3, 5, 6);
  const Point tri[] = {{0, 0}, {10, 0}, {10, 10}};
  GKSC_FX_DECOUPAGE_POLYGONE(N, tri, 3);
  GKSC_RECTANGLE(N, 0, 4, 4, 0, 0, 12, 10);
  Pixels attendu;
  for (const auto& [x, y] : bloc(2, 3, 5, 6))
    if (y <= x) attendu.insert({x, y});
  EXPECT_EQ(de(4), attendu);
}

TEST_F(Trame, UnMotifPeintSesPixelsALaCouleurDeHachure) {
  // Two rows, 10101010 then 01010101: a checkerboard of (x + y) even.
  std::vector<std::int16_t> lignes(16, 0);
  lignes[0] = 0xAA;
  lignes[8] = 0x55;
  ASSERT_EQ(GKSC_CREER_MOTIF(N, 8, 2, lignes.data()), 1);
  nouvelle(20, 12);
  GKSC_FX_DECOUPAGE(N, 0, 0, 15, 7);
  GKSC_FX_COULEUR_HACHURE(N, 11);
  GKSC_FX_MODE_TRACE(N, R2_XORPEN);  // a tile copy is not in exclusive-or
  GKSC_POINT(N, 2, 1, 1);            // under a set bit: takes the hatch colour
  GKSC_POINT(N, 2, 0, 1);            // under a clear bit: keeps its colour
  GKSC_REMPLIR_MOTIF(N, 0, 0, 8, 2, 15, 7);
  Pixels attendu;
  for (const auto& [x, y] : bloc(0, 0, 15, 7)) {
    if ((x + y) % 2 == 0) attendu.insert({x, y});
  }
  EXPECT_EQ(de(11), attendu);
  EXPECT_EQ(GKSC_PIXEL(N, 0, 1), 2);
  // The same byte is mirrored on the printer, every pixel as 2 x 2: the
  // leftmost screen pixel of 10000000 is the rightmost printer pair.
  lignes.assign(8, 0);
  lignes[0] = 0x80;
  ASSERT_EQ(GKSC_CREER_MOTIF(N, 8, 1, lignes.data()), 1);
  ASSERT_EQ(GKSC_CREER_MOTIF(0, 8, 1, lignes.data()), 1);
  nouvelle(32, 4);
  nouvelle(32, 4, 0);
  GKSC_FX_COULEUR_HACHURE(N, 7);
  GKSC_FX_COULEUR_HACHURE(0, 7);
  GKSC_REMPLIR_MOTIF(N, 0, 0, 8, 1, 31, 3);
  GKSC_REMPLIR_MOTIF(0, 0, 0, 8, 1, 31, 3);
  Pixels ecran, papier;
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 32; ++x) {
      if (x % 8 == 0) ecran.insert({x, y});
      if (x % 16 >= 14) papier.insert({x, y});
    }
  EXPECT_EQ(de(7), ecran);
  EXPECT_EQ(de(7, 0), papier);
  // Sizes out of range make no pattern.
  EXPECT_EQ(GKSC_CREER_MOTIF(N, 65, 1, lignes.data()), 0);
  EXPECT_EQ(GKSC_CREER_MOTIF(N, 8, 0, lignes.data()), 0);
}

TEST_F(Trame, UneMatriceDeCellulesAgrandieParUnFacteurEntier) {
  // A 2 x 2 array (column index fastest, first row at the bottom), scaled
  // by 3 by repeating each cell, drawn at (4, 2): a block of 6 x 6 pixels.
  const int cellules[2][2] = {{1, 2}, {3, 4}};  // [row][column]: row 1 = 1 2, row 2 = 3 4
  constexpr int k = 3, dim = 2 * k;
  std::vector<std::int16_t> m(std::size_t(dim * dim));
  for (int j = 0; j < dim; ++j)
    for (int i = 0; i < dim; ++i) m[std::size_t(j * dim + i)] = std::int16_t(cellules[j / k][i / k] | 0x300);
  ASSERT_EQ(GKSC_DESSINER_CELLULES(N, 4, 2, dim, dim, 1, 1, dim, dim, m.data()), dim);
  EXPECT_EQ(de(1), bloc(4, 5, 6, 7));  // first row: the bottom of the block
  EXPECT_EQ(de(2), bloc(7, 5, 9, 7));
  EXPECT_EQ(de(3), bloc(4, 2, 6, 4));
  EXPECT_EQ(de(4), bloc(7, 2, 9, 4));
  // Read back into part of a larger array: the lowest index of each colour.
  GKSC_FX_COULEUR(N, 9, 16 * 4, 255 - 16 * 4, 160);  // index 9 takes the colour of 4
  std::vector<std::int16_t> l(std::size_t(8 * 8), -1);
  ASSERT_EQ(GKSC_LIRE_CELLULES(N, 4, 2, 8, 8, 2, 3, dim, dim, l.data()), dim);
  for (int j = 0; j < dim; ++j)
    for (int i = 0; i < dim; ++i) EXPECT_EQ(l[std::size_t((j + 2) * 8 + (i + 1))], cellules[j / k][i / k]);
  EXPECT_EQ(l[0], -1);  // outside the part read
  // A cell array block is not combined in exclusive-or.
  GKSC_FX_MODE_TRACE(N, R2_XORPEN);
  GKSC_DESSINER_CELLULES(N, 4, 2, dim, dim, 1, 1, dim, dim, m.data());
  EXPECT_EQ(de(1), bloc(4, 5, 6, 7));
}

TEST_F(Trame, UneZoneSauveeEstRestituee) {
  GKSC_RECTANGLE(N, 1, 3, 6, 1, 1, 8, 7);
  const auto avant = image();
  GKSC_SAUVER_ZONE(N, -1, 0, 0, 0, 0);  // nothing saved: nothing drawn
  EXPECT_EQ(image(), avant);
  GKSC_SAUVER_ZONE(N, 1, 2, 2, 6, 5);
  GKSC_RECTANGLE(N, 1, 9, 9, 3, 3, 7, 6);
  GKSC_SAUVER_ZONE(N, -1, 2, 2, 6, 5);
  EXPECT_EQ(image(), avant);
}

TEST_F(Trame, LeTexteDesPolicesDuSysteme) {
  nouvelle(200, 40);
  ASSERT_EQ(GKSC_CREER_POLICE(N, 20, 400, 0, 0, "Arial"), 1);
  std::array<int, 256> l{};
  int asc = 0, desc = 0;
  GKSC_QL_LARGEURS_CAR(N, l, asc, desc);
  EXPECT_GT(l['W'], l['i']);  // a proportional face
  EXPECT_GT(asc, 10);
  EXPECT_GT(desc, 1);
  EXPECT_LE(asc + desc, 26);
  GKSC_TEXTE(N, 5, 3, 4, "H\xE9");  // Latin-1
  const Pixels encre = de(5);
  ASSERT_FALSE(encre.empty());
  for (const auto& [x, y] : encre) {  // below the top left corner, within the line
    EXPECT_GE(x, 3);
    EXPECT_GE(y, 4);
    EXPECT_LT(y, 4 + asc + desc);
    EXPECT_LT(x, 3 + l['H'] + l[0xE9] + 2);
  }
  // The same text in UTF-8 gives the same pixels.
  const auto latin1 = image();
  nouvelle(200, 40);
  GKSC_TEXTE(N, 5, 3, 4, "H\xC3\xA9");
  EXPECT_EQ(image(), latin1);
  // Drawn twice in exclusive-or over a background, the text disappears.
  GKSC_RECTANGLE(N, 1, 2, 6, 10, 0, 60, 30);
  const auto avant = image();
  GKSC_FX_MODE_TRACE(N, R2_XORPEN);
  GKSC_TEXTE(N, 9, 12, 2, "WAVE");
  EXPECT_NE(image(), avant);
  GKSC_TEXTE(N, 9, 12, 2, "WAVE");
  EXPECT_EQ(image(), avant);
  // Courier takes the monospaced face.
  ASSERT_EQ(GKSC_CREER_POLICE(N, 16, 700, 0, 0, "Courier New"), 1);
  GKSC_QL_LARGEURS_CAR(N, l, asc, desc);
  EXPECT_EQ(l['W'], l['i']);
}

TEST_F(Trame, UneImagePngRelueEgaleLaTrame) {
  nouvelle(17, 9);
  const Point tri[] = {{1, 1}, {15, 2}, {6, 8}};
  GKSC_POLYGONE(N, 1, 2, 12, tri, 3);
  GKSC_SEGMENT(N, 1, 7, 0, 8, 16, 0);
  const std::string f = ::testing::TempDir() + "trame_" + std::to_string(::getpid()) + ".png";
  ASSERT_TRUE(GKSC_ECRIRE_PNG(N, f));
  int l = 0, h = 0;
  std::vector<Rvb> p;
  ASSERT_TRUE(GKSC_LIRE_PNG(f, l, h, p));
  ASSERT_EQ(l, 17);
  ASSERT_EQ(h, 9);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < l; ++x) EXPECT_EQ(p[std::size_t(y * l + x)], GKSC_PIXEL_RVB(N, x, y)) << x << "," << y;
  std::filesystem::remove(f);
  EXPECT_FALSE(GKSC_ECRIRE_PNG(N, "/nonexistent-dir/x.png"));
  EXPECT_FALSE(GKSC_LIRE_PNG("/nonexistent-dir/x.png", l, h, p));
}

TEST_F(Trame, UneFeuilleDePapierEstBlancheLaOuRienNEstDessine) {
  nouvelle(6, 4, 0);
  GKSC_FX_PAPIER(0);
  GKSC_POINT(0, 0, 2, 1);  // index 0 drawn: its colour
  EXPECT_EQ(GKSC_PIXEL_RVB(0, 2, 1), (Rvb{0, 255, 0}));
  EXPECT_EQ(GKSC_PIXEL_RVB(0, 3, 1), (Rvb{255, 255, 255}));
}

}  // namespace
