// The cable drawing against independent geometry: the drawn polylines lie
// on the natural cubic spline through the trace points (Hermite spans, ten
// samples each, slopes derived by hand), the extent boxes, the picks by box,
// the label cells of the numbers, the point markers and symbols.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "../BD/BaseTest.hpp"
#include "../Prec/CABLES_ESSAI.hpp"
#include "Graphique/DS1_DESSIN_CABLES.hpp"
#include "SORTIE_ESSAI.hpp"

namespace {

using essai_sortie::SortieEssai;

// Hermite basis on [0, h] at u = s/h.
double HERMITE(double u, double h, double y0, double p0, double y1, double p1) {
  const double u2 = u * u, u3 = u2 * u;
  return (2 * u3 - 3 * u2 + 1) * y0 + (u3 - 2 * u2 + u) * h * p0 + (-2 * u3 + 3 * u2) * y1 +
         (u3 - u2) * h * p1;
}

TEST(TraveesCable, UnSommetEstSauteEtUneTraveeNulleOubliee) {
  // Point 2 is a vertex: the span runs from 1 to 3; 3 to 4 goes up x = 4.
  const std::vector<int> typ = {0, 6, 0, 0};
  const std::vector<double> xyz = {0, 0, 5, 99, 99, 99, 4, 0, 5, 4, 4, 5};
  const std::vector<double> t = {0, 0, 4, 8};
  const std::vector<double> xyzp = {1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 1, 0};
  // The third point's slope serves the span that ends there: (1, 0).
  std::vector<double> p = xyzp;
  const auto tv = DS1_TRAVEES_CABLE(2, typ, xyz, t, p);
  ASSERT_EQ(tv.size(), 2u);
  EXPECT_EQ(tv[0].I, 1);
  EXPECT_EQ(tv[0].J, 3);
  EXPECT_EQ(tv[1].I, 3);
  EXPECT_EQ(tv[1].J, 4);
  for (std::size_t q = 0; q <= 10; ++q) {
    EXPECT_NEAR(tv[0].P[q][0], 0.4 * double(q), 1e-12) << q;
    EXPECT_NEAR(tv[0].P[q][1], 0, 1e-12) << q;
    EXPECT_EQ(tv[0].P[q][2], 0) << "plane frame: no z";
  }
  // Second span: from (4, 0) slope (1, 0) to (4, 4) slope (0, 1), h = 4.
  for (std::size_t q = 0; q <= 10; ++q) {
    const double u = double(q) / 10;
    EXPECT_NEAR(tv[1].P[q][0], HERMITE(u, 4, 4, 1, 4, 0), 1e-12) << q;
    EXPECT_NEAR(tv[1].P[q][1], HERMITE(u, 4, 0, 0, 4, 1), 1e-12) << q;
  }
  // Two knots at the same parameter: that span has nothing to draw.
  const std::vector<int> typ3 = {0, 0, 0};
  const std::vector<double> t3 = {0, 1, 1};
  const std::vector<double> xyz3(9, 0.0), p3(9, 0.0);
  EXPECT_EQ(DS1_TRAVEES_CABLE(3, typ3, xyz3, t3, p3).size(), 1u);
  // A single point: no span.
  EXPECT_TRUE(DS1_TRAVEES_CABLE(3, std::vector<int>{0}, std::vector<double>(3, 0.0), std::vector<double>{0},
                                std::vector<double>(3, 0.0))
                  .empty());
}

// Cable 1 through (0, 0), (10, -1), (20, 0), free points, in a plane frame.
// Chord parameter: knots 0, L, 2L with L = sqrt(101). x is linear, slope
// 10/L; y is the natural spline of 0, -1, 0: slope 0 at the middle by
// symmetry and -1.5/L, +1.5/L at the ends (zero curvature there).
class DessinCables : public ::testing::Test {
 protected:
  void SetUp() override {
    base_.ouvrir("qor_dessin_cables_");
    qor_test_cables::STOCKER_CABLE(1, {{0, 0, 0}, {10, -1, 0}, {20, 0, 0}});
    ctx.sortie = &s;
    ctx.ITYPE = 210;
    ctx.FEN_XMIN = -5, ctx.FEN_XMAX = 25, ctx.FEN_YMIN = -5, ctx.FEN_YMAX = 5;
    ctx.W = 0.5, ctx.H = 0.8;
    table = {1, DS1_CAB_CODE_INITIAL, 0, 0};
    lier();
  }
  void TearDown() override { base_.fermer(); }
  void lier() {
    boites.assign(table.size(), 0.0);
    ctx.TABLE = table;
    ctx.BOITES = boites;
  }
  // Zone box of a user box (the test output maps the zone x 500).
  static std::vector<double> zone(double x0, double y0, double x1, double y1) {
    return {x0 / 500, y0 / 500, x1 / 500, y1 / 500};
  }
  void appeler(int mode, int couleur = 0, std::vector<double> liste = {}, std::vector<double> boite = {0, 0, 0, 0}) {
    trouves.assign(8, 0.0);
    DS1_DESSIN_LISTECABLEPRECONTRAINTE(ctx, mode, couleur, int(liste.size()), liste.data(), boite.data(), ntrouv,
                                       trouves.data(), statut);
  }
  static double y_spline(int travee, double u) {
    const double L = std::sqrt(101.0);
    return travee == 1 ? HERMITE(u, L, 0, -1.5 / L, -1, 0) : HERMITE(u, L, -1, 0, 0, 1.5 / L);
  }
  qor_test_bd::RepertoireBase base_;
  SortieEssai s;
  DS1_CONTEXTE_CABLES ctx;
  std::vector<std::int32_t> table;
  std::vector<double> boites, trouves;
  int ntrouv = -1, statut = -1;
};

TEST_F(DessinCables, LaPolyligneSuitLaSplineEtLaBoiteEstStockee) {
  appeler(0);
  EXPECT_EQ(statut, 0);
  ASSERT_EQ(s.lignes.size(), 2u);
  for (int tr = 1; tr <= 2; ++tr) {
    const auto& l = s.lignes[std::size_t(tr - 1)];
    ASSERT_EQ(l.x.size(), 11u);
    EXPECT_EQ(l.couleur, 13);
    for (std::size_t q = 0; q <= 10; ++q) {
      const double u = double(q) / 10;
      EXPECT_NEAR(l.x[q], 10 * (tr - 1) + 10 * u, 1e-9) << tr << " " << q;
      EXPECT_NEAR(l.y[q], y_spline(tr, u), 1e-9) << tr << " " << q;
    }
  }
  // End markers at the first and last points.
  ASSERT_EQ(s.marques.size(), 2u);
  EXPECT_NEAR(s.marques[0].x[0], 0, 1e-12);
  EXPECT_NEAR(s.marques[1].x[0], 20, 1e-12);
  // y falls monotonically to -1 at the middle: box [0, 20] x [-1, 0].
  EXPECT_NEAR(boites[0], 0, 1e-12);
  EXPECT_NEAR(boites[1], 20, 1e-12);
  EXPECT_NEAR(boites[2], -1, 1e-12);
  EXPECT_NEAR(boites[3], 0, 1e-12);
  EXPECT_TRUE(s.textes.empty());
  // The vertical zoom factor stretches the drawn y.
  s.vider();
  s.zoom_y = 2;
  std::fill(boites.begin(), boites.end(), 0.0);
  appeler(0);
  EXPECT_NEAR(s.lignes[0].y[5], 2 * y_spline(1, 0.5), 1e-9);
}

TEST_F(DessinCables, ChoixParBoite) {
  // Mode 1 before any box: the cable is read and met at (5, y(5)).
  const double y5 = y_spline(1, 0.5);
  appeler(1, 0, {}, zone(4.9, y5 - 0.1, 5.1, y5 + 0.1));
  EXPECT_EQ(ntrouv, 1);
  EXPECT_EQ(trouves[0], 1);
  EXPECT_TRUE(s.lignes.empty());
  appeler(1, 0, {}, zone(4.9, 2, 5.1, 3));
  EXPECT_EQ(ntrouv, 0);
  // A search still marks the ends; its box covers the whole trace.
  EXPECT_FALSE(s.marques.empty());
  EXPECT_NEAR(boites[2], -1, 1e-12);
  // Mode 2 with the stored box: inside a box about it, not inside a smaller one.
  s.vider();
  appeler(2, 0, {}, zone(-1, -2, 21, 1));
  EXPECT_EQ(ntrouv, 1);
  appeler(2, 0, {}, zone(1, -2, 21, 1));
  EXPECT_EQ(ntrouv, 0);
  EXPECT_TRUE(s.marques.empty()) << "a box pick with stored boxes reads no cable";
  // Mode 2 without a stored box: read and not reported; the box stored
  // covers the spans up to the first that meets the search box (span 1).
  std::fill(boites.begin(), boites.end(), 0.0);
  appeler(2, 0, {}, zone(-1, -2, 21, 1));
  EXPECT_EQ(ntrouv, 0);
  EXPECT_NEAR(boites[1], 10, 1e-12);
  appeler(2, 0, {}, zone(-1, -2, 21, 1));
  EXPECT_EQ(ntrouv, 1) << "reported once its box is stored";
}

TEST_F(DessinCables, CodesDAffichageEtListes) {
  struct Cas {
    const char* quoi;
    std::int32_t code;
    bool selections;
    int couleur_donnee;
    int traits;  // polylines drawn
    int couleur;
  };
  const Cas cas[] = {
      {"propre couleur", 1007, false, 0, 2, 7},
      {"cache (milliers 0)", 7, false, 0, 0, 0},
      {"deselectionne", -1007, false, 0, 0, 0},
      {"etat 2 : couleur 0", 2007, false, 0, 2, 0},
      {"etat 3 : couleur 5", 3007, false, 0, 2, 5},
      {"couleur imposee", 1007, false, 4, 2, 4},
      {"selections : deselectionne en 5", -7, true, 0, 2, 5},
      {"selections : selectionne en 13", 7, true, 0, 2, 13},
  };
  for (const Cas& c : cas) {
    s.vider();
    table[1] = c.code;
    lier();
    ctx.SELECTIONS = c.selections;
    appeler(0, c.couleur_donnee);
    ASSERT_EQ(int(s.lignes.size()), c.traits) << c.quoi;
    if (c.traits) {
      EXPECT_EQ(s.lignes[0].couleur, c.couleur) << c.quoi;
    }
  }
  ctx.SELECTIONS = false;
  table[1] = DS1_CAB_CODE_INITIAL;
  lier();
  // A list: a number not in the table is passed over; a negative count treats none.
  s.vider();
  appeler(0, 0, {7});
  EXPECT_TRUE(s.lignes.empty());
  appeler(0, 0, {7, 1});
  EXPECT_EQ(s.lignes.size(), 2u);
  s.vider();
  trouves.assign(4, 0.0);
  const double l1[1] = {1};
  DS1_DESSIN_LISTECABLEPRECONTRAINTE(ctx, 0, 0, -1, l1, nullptr, ntrouv, trouves.data(), statut);
  EXPECT_TRUE(s.lignes.empty());
  EXPECT_EQ(ntrouv, 0);
}

TEST_F(DessinCables, UnCableAbsentEstSignaleEtLesAutresDessines) {
  table = {2, DS1_CAB_CODE_INITIAL, 0, 0, 1, DS1_CAB_CODE_INITIAL, 0, 0};
  lier();
  ::testing::internal::CaptureStdout();
  appeler(0);
  const std::string sortie = ::testing::internal::GetCapturedStdout();
  EXPECT_NE(sortie.find("attention : cable :         2 non defini"), std::string::npos) << sortie;
  EXPECT_EQ(s.lignes.size(), 2u);
  EXPECT_EQ(statut, 0);
}

TEST_F(DessinCables, NumerosDansLeursCellules) {
  // Two cables on the same trace, numbers on. W 0.5, H 0.8: one digit, cells
  // 1.0 wide; 9 rows of 10/9 over the window [-5, 25] x [-5, 5].
  qor_test_cables::STOCKER_CABLE(2, {{0, 0, 0}, {10, -1, 0}, {20, 0, 0}});
  table = {1, 11013, 0, 0, 2, 11013, 0, 0};
  lier();
  appeler(0);
  // Cable 1: along the trace at (0, 0), cell 5 x 9 + 4 + 1; at its end
  // (20, 0), cell 25 x 9 + 4 + 1.
  EXPECT_EQ(table[2], 50);
  EXPECT_EQ(table[3], 230);
  // Cable 2 looks further along its trace and finds its end cell taken.
  EXPECT_NE(table[6], 0);
  EXPECT_NE(table[6], 50);
  EXPECT_EQ(table[7], 0);
  ASSERT_EQ(s.textes.size(), 3u);
  // Cable 1's first number moved right into its cell [0, 1]: starts at 0;
  // its end number into [20, 21]: starts at 20. Baseline 0.1 row above the
  // bottom of row 5, y0 = -5 + 4 x 10/9.
  const double base = -5 + 4 * (10.0 / 9) + double(0.1f) * (10.0 / 9);
  EXPECT_EQ(s.textes[0].t, "1");
  EXPECT_NEAR(s.textes[0].x, 0, 1e-12);
  EXPECT_NEAR(s.textes[0].y, base, 1e-12);
  EXPECT_NEAR(s.textes[1].x, 20, 1e-12);
  EXPECT_EQ(s.textes[1].couleur, 13);
  EXPECT_EQ(s.textes[2].t, "2");
  // A search writes no number.
  s.vider();
  appeler(1, 0, {}, zone(100, 100, 101, 101));
  EXPECT_TRUE(s.textes.empty());
}

TEST(GrilleNumeros, UneFenetreSansTailleFinieDonneDesCellules) {
  // A structure of unbounded size (a node at -1E308) gives a window of no
  // finite height: one row, and cells held within the grid's range, never a
  // number converted out of an int's. The ordinary window keeps its rows.
  const double inf = std::numeric_limits<double>::infinity();
  const DS1_GRILLE_NUMEROS g = DS1_GRILLE_NUMEROS_CABLES(9, 0.5, 0.8, -inf, inf, -inf, inf);
  EXPECT_GE(g.NROWS, 1);
  const int c = g.CELLULE(0.0, std::nan(""));
  EXPECT_GE(c, -100000001);
  EXPECT_LE(c, 100010001);
  const DS1_GRILLE_NUMEROS h = DS1_GRILLE_NUMEROS_CABLES(9, 0.5, 0.8, -5, 25, -5, 5);
  EXPECT_EQ(h.NROWS, 9);
  EXPECT_EQ(h.CELLULE(0, 0), 5 * 9 + 4 + 1);
}

TEST_F(DessinCables, MarqueursEtSymboles) {
  // Point 1 with a given bearing 0 (kind 3): tangent (1, 0, 0); symbol W long
  // forwards from the first point, doubled about its midpoint: [-0.25, 0.75].
  qor_test_cables::STOCKER_CABLE(3, {{0, 0, 0, 3, 0}, {10, -1, 0}, {20, 0, 0}});
  table = {3, 1101013, 0, 0};
  lier();
  appeler(0);
  // Two spans, then the symbol.
  ASSERT_EQ(s.lignes.size(), 3u);
  EXPECT_EQ(s.lignes[2].couleur, 15);
  ASSERT_EQ(s.lignes[2].x.size(), 2u);
  EXPECT_NEAR(s.lignes[2].x[0], -0.25, 1e-12);
  EXPECT_NEAR(s.lignes[2].x[1], 0.75, 1e-12);
  EXPECT_NEAR(s.lignes[2].y[0], 0, 1e-12);
  // Two end markers, then one marker at each of the three points, in 15.
  ASSERT_EQ(s.marques.size(), 5u);
  EXPECT_EQ(s.marques[4].couleur, 15);
  EXPECT_NEAR(s.marques[3].x[0], 10, 1e-12);
  EXPECT_NEAR(s.marques[3].y[0], -1, 1e-12);
  // Markers without symbols: no symbol line.
  s.vider();
  table[1] = 101013;
  appeler(0);
  EXPECT_EQ(s.lignes.size(), 2u);
  EXPECT_EQ(s.marques.size(), 5u);
}

}  // namespace
