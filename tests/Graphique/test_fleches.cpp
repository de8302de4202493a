// Arrows, couple marks and the segment-box test, against hand geometry:
// heads 0.002 drawing-zone units long with barbs half as wide, couple arcs
// of radius size/2.5 from -2.5 to 2 radians, the box crossing rules.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "Graphique/DS1_DESSIN_FLECHEVECTEUR.hpp"
#include "SORTIE_ESSAI.hpp"

namespace {

using essai_sortie::Ligne;
using essai_sortie::SortieEssai;

using Points = std::vector<std::pair<double, double>>;

void ATTENDRE_LIGNE(const Ligne& l, const Points& p, const char* quoi) {
  ASSERT_EQ(l.x.size(), p.size()) << quoi;
  for (std::size_t i = 0; i < p.size(); ++i) {
    EXPECT_NEAR(l.x[i], p[i].first, 1e-12) << quoi << " point " << i;
    EXPECT_NEAR(l.y[i], p[i].second, 1e-12) << quoi << " point " << i;
  }
}

const double RE_GLOBAL[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};

TEST(SegmentBoite, CroiseTouchedOuDedansSelonLeMode) {
  // Box [0, 10] x [0, 10].
  struct Cas {
    const char* quoi;
    int mode;
    double x1, y1, x2, y2;
    int attendu;
  };
  const Cas cas[] = {
      {"traverse de gauche a droite a mi-hauteur", 1, -5, 5, 15, 5, 1},
      {"entierement a gauche", 1, -5, -5, -1, 20, 0},
      {"une extremite dedans", 1, 5, 5, 50, 50, 1},
      {"passe au-dessus du coin haut gauche", 1, -5, 8, 8, 21, 0},
      {"coupe le bord gauche en y = 8", 1, -5, 3, 8, 16, 1},
      {"touche le coin haut gauche seulement", 1, -5, 5, 5, 15, 1},
      {"verticale qui traverse", 1, 5, -5, 5, 15, 1},
      {"verticale a droite", 1, 12, -5, 12, 15, 0},
      {"passe au-dessus du coin haut droit", 1, 6, 15, 15, 6, 0},
      {"coupe le coin haut droit", 1, 4, 15, 15, 4, 1},
      {"passe sous le coin bas gauche", 1, -5, 4, 4, -5, 0},
      {"coupe le coin bas gauche", 1, -5, 6, 6, -5, 1},
      {"mode 2 : dedans", 2, 1, 1, 9, 9, 1},
      {"mode 2 : sur les bords, boite fermee", 2, 0, 0, 10, 10, 1},
      {"mode 2 : une extremite dehors", 2, 1, 1, 11, 9, 0},
      {"mode 2 : traverse sans extremite dedans", 2, -5, 5, 15, 5, 0},
  };
  for (const Cas& c : cas) {
    for (int sens = 0; sens < 2; ++sens) {
      const double xs[2] = {sens ? c.x2 : c.x1, sens ? c.x1 : c.x2};
      const double ys[2] = {sens ? c.y2 : c.y1, sens ? c.y1 : c.y2};
      int ires = -1;
      DS1_RECHERCHE_INTERSECTIONSEGMENTBOITE(c.mode, xs, ys, 0, 0, 10, 10, ires);
      EXPECT_EQ(ires, c.attendu) << c.quoi << (sens ? " (extremites echangees)" : "");
    }
  }
}

// A force of (0, -10) at (2, 3), 0.1 user unit per unit: shaft to (2, 2).
class Fleche : public ::testing::Test {
 protected:
  SortieEssai s;
  const double L = double(0.002f) * 500;  // head length: 0.002 zone units at 500 user units a unit
  const double X[2] = {2, 3};
  int ires = -1;
  void dessiner(int genre, const double* V, int mode = 0, int decomp = 0, int repere = 1,
                const double* RE = RE_GLOBAL, double hcar = 0.2) {
    DS1_DESSIN_FLECHEVECTEUR(s, mode, 210, genre, decomp, repere, 0.1, 1, X, V, RE, 0, 0, 0, 0, hcar, ires);
  }
};

TEST_F(Fleche, TetesCroixEtBarresDesQuatreGenres) {
  const double V[2] = {0, -10};
  const Points fut = {{2, 3}, {2, 2}};
  const Points tete = {{2 + 0.5 * L, 2 + L}, {2, 2}, {2 - 0.5 * L, 2 + L}};
  struct Cas {
    int genre;
    std::vector<Points> lignes;
  };
  const Cas cas[] = {
      {0, {fut}},
      {1, {fut, tete}},
      {2, {fut, tete, {{2 + 0.5 * L, 2 + 2 * L}, {2, 2 + L}, {2 - 0.5 * L, 2 + 2 * L}}}},
      {3, {fut, {{2 - L / 2, 2 - L / 2}, {2 + L / 2, 2 + L / 2}}, {{2 - L / 2, 2 + L / 2}, {2 + L / 2, 2 - L / 2}}}},
      // Two bars L long across the middle (2, 2.5), L/4 before and after it.
      {4, {fut, {{2 + L / 2, 2.5 + L / 4}, {2 - L / 2, 2.5 + L / 4}}, {{2 + L / 2, 2.5 - L / 4}, {2 - L / 2, 2.5 - L / 4}}}},
  };
  for (const Cas& c : cas) {
    s.vider();
    dessiner(c.genre, V);
    ASSERT_EQ(s.lignes.size(), c.lignes.size()) << "genre " << c.genre;
    for (std::size_t i = 0; i < c.lignes.size(); ++i) ATTENDRE_LIGNE(s.lignes[i], c.lignes[i], "ligne");
    EXPECT_TRUE(s.textes.empty());
  }
  // The base and the tip widen the extrema of the drawing.
  EXPECT_DOUBLE_EQ(s.ey0, 2);
  EXPECT_DOUBLE_EQ(s.ey1, 3);
}

TEST_F(Fleche, UnVecteurNulGardeSaTeteVersLeHaut) {
  const double V[2] = {0, 0};
  dessiner(1, V);
  ASSERT_EQ(s.lignes.size(), 2u);
  ATTENDRE_LIGNE(s.lignes[0], {{2, 3}, {2, 3}}, "fut nul");
  ATTENDRE_LIGNE(s.lignes[1], {{2 - 0.5 * L, 3 - L}, {2, 3}, {2 + 0.5 * L, 3 - L}}, "tete vers le haut");
  // Its texts start one head length above the point.
  s.vider();
  dessiner(1, V, 3);
  ASSERT_EQ(s.textes.size(), 2u);
  EXPECT_NEAR(s.textes[0].x, 2, 1e-12);
  EXPECT_NEAR(s.textes[0].y, 3 + L + double(0.1f) * 0.2, 1e-12);
}

TEST_F(Fleche, LesValeursSEcriventSeulesEnMode3) {
  // (3, -4) x 0.1: tip (2.3, 2.6), direction (0.6, -0.8); A = tip + L u.
  const double V[2] = {3, -4};
  dessiner(1, V, 3);
  EXPECT_TRUE(s.lignes.empty());
  ASSERT_EQ(s.textes.size(), 2u);
  const double ax = 2.3 + 0.6 * L, ay = 2.6 - 0.8 * L;
  EXPECT_EQ(s.textes[0].t, "Fx  3.0000");
  EXPECT_NEAR(s.textes[0].x, ax, 1e-12);
  EXPECT_NEAR(s.textes[0].y, ay + double(0.1f) * 0.2, 1e-12);
  EXPECT_EQ(s.textes[1].t, "Fy -4.0000");
  EXPECT_NEAR(s.textes[1].y, ay - double(1.3f) * 0.2, 1e-12);
  // A plane-frame moment vector (0, Mz) gives one line "Mz".
  s.vider();
  const double M[2] = {0, 12.5};
  dessiner(2, M, 3);
  ASSERT_EQ(s.textes.size(), 1u);
  EXPECT_EQ(s.textes[0].t, "Mz  12.500");
  // Components: each value alone at its own tip.
  s.vider();
  dessiner(1, V, 3, 1);
  ASSERT_EQ(s.textes.size(), 2u);
  EXPECT_EQ(s.textes[0].t, " 3.0000");
  EXPECT_NEAR(s.textes[0].x, 2.3 + L, 1e-12);
  EXPECT_NEAR(s.textes[0].y, 3, 1e-12);
  EXPECT_EQ(s.textes[1].t, "-4.0000");
  EXPECT_NEAR(s.textes[1].y, 2.6 - L, 1e-12);
}

TEST_F(Fleche, ComposantesGlobalesEtReperesLocaux) {
  // (3, 0) in components: one arrow along x, the zero y only remembered.
  const double V[2] = {3, 0};
  dessiner(1, V, 0, 1);
  ASSERT_EQ(s.lignes.size(), 2u);
  ATTENDRE_LIGNE(s.lignes[0], {{2, 3}, {2.3, 3}}, "fleche x");
  // All zero: the last component (y) is drawn all the same.
  s.vider();
  const double Z[2] = {0, 0};
  dessiner(1, Z, 0, 1);
  ASSERT_EQ(s.lignes.size(), 2u);
  ATTENDRE_LIGNE(s.lignes[0], {{2, 3}, {2, 3}}, "composante y nulle");
  // A local x along global y (cosine 0, sine 1): local (10, 0) ends at (2, 4).
  const double RE[9] = {0, 1, 0, -1, 0, 0, 0, 0, 1};
  const double Vl[2] = {10, 0};
  s.vider();
  dessiner(1, Vl, 0, 0, 0, RE);
  ATTENDRE_LIGNE(s.lignes[0], {{2, 3}, {2, 4}}, "repere local");
  // Global (0, 10) drawn along the local axes: one arrow on local x, to (2, 4).
  const double Vg[2] = {0, 10};
  s.vider();
  dessiner(1, Vg, 0, 2, 1, RE);
  ASSERT_EQ(s.lignes.size(), 2u);
  ATTENDRE_LIGNE(s.lignes[0], {{2, 3}, {2, 4}}, "axes locaux");
  // Turned by RE whatever the frame (decomposition 3).
  s.vider();
  dessiner(1, Vl, 0, 3, 1, RE);
  ATTENDRE_LIGNE(s.lignes[0], {{2, 3}, {2, 4}}, "tourne");
}

TEST_F(Fleche, LesPointesSeJoignentDUnPointALAutre) {
  // y is zero at the first point, 5 at the second: its first arrow is joined
  // from the first point itself; x is joined from tip to tip.
  const double P[4] = {0, 0, 1, 0};
  const double V[4] = {2, 0, 2, 5};
  DS1_DESSIN_FLECHEVECTEUR(s, 0, 210, 1, 1, 1, 0.1, 2, P, V, RE_GLOBAL, 0, 0, 0, 0, 0.2, ires);
  ASSERT_EQ(s.lignes.size(), 8u);
  ATTENDRE_LIGNE(s.lignes[0], {{0, 0}, {0.2, 0}}, "x au point 1");
  ATTENDRE_LIGNE(s.lignes[2], {{0.2, 0}, {1.2, 0}}, "jonction x");
  ATTENDRE_LIGNE(s.lignes[3], {{1, 0}, {1.2, 0}}, "x au point 2");
  ATTENDRE_LIGNE(s.lignes[5], {{0, 0}, {1, 0.5}}, "jonction y depuis le point 1");
  ATTENDRE_LIGNE(s.lignes[6], {{1, 0}, {1, 0.5}}, "y au point 2");
}

TEST_F(Fleche, RechercheParBoite) {
  s.rapport = 50;  // head 0.1 long: barbs (2.05, 2.1), (1.95, 2.1) to the tip (2, 2)
  const double V[2] = {0, -10};
  struct Cas {
    const char* quoi;
    int mode;
    double b[4];
    int attendu;
  };
  const Cas cas[] = {
      {"boite autour d'une barbe seule", 1, {1.94, 2.06, 1.97, 2.12}, 1},
      {"boite a cote", 1, {2.5, 2.5, 3, 3}, 0},
      {"mode 2, fut entier dedans, tete dehors", 2, {1.99, 1.5, 2.01, 3.5}, 1},
      {"mode 2, moitie du fut", 2, {1.99, 2.5, 2.01, 3.5}, 0},
  };
  for (const Cas& c : cas) {
    s.vider();
    DS1_DESSIN_FLECHEVECTEUR(s, c.mode, 210, 1, 0, 1, 0.1, 1, X, V, RE_GLOBAL, c.b[0], c.b[1], c.b[2], c.b[3],
                             0.2, ires);
    EXPECT_EQ(ires, c.attendu) << c.quoi;
    EXPECT_TRUE(s.lignes.empty()) << c.quoi;
  }
}

TEST(MarqueCouple, ArcTeteValeurEtRecherche) {
  SortieEssai s;
  const double PC[2] = {1, 2};
  int ires = -1;
  // Size 2.5: radius 1, barb 0.5.
  DS1_DESSIN_MARQUECOUPLE(s, 0, 2.5, PC, 0, 0, 0, 0, 0, ires);
  ASSERT_EQ(s.lignes.size(), 2u);
  const Ligne& arc = s.lignes[0];
  ASSERT_EQ(arc.x.size(), 8u);
  EXPECT_NEAR(arc.x[0], 1 + std::cos(-2.5), 1e-12);
  EXPECT_NEAR(arc.y[0], 2 + std::sin(-2.5), 1e-12);
  EXPECT_NEAR(arc.x[7], 1 + std::cos(2.0), 1e-12);
  EXPECT_NEAR(arc.y[7], 2 + std::sin(2.0), 1e-12);
  for (std::size_t i = 0; i < 8; ++i) EXPECT_NEAR(std::hypot(arc.x[i] - 1, arc.y[i] - 2), 1, 1e-12);
  // Head along the last chord, perpendicular to its bisector at angle tm.
  const double tm = 2.0 - 0.5 * 4.5 / 7, ux = -std::sin(tm), uy = std::cos(tm);
  const double ex = 1 + std::cos(2.0), ey = 2 + std::sin(2.0);
  ATTENDRE_LIGNE(s.lignes[1],
                 {{ex - 0.5 * ux - 0.25 * uy, ey - 0.5 * uy + 0.25 * ux},
                  {ex, ey},
                  {ex - 0.5 * ux + 0.25 * uy, ey - 0.5 * uy - 0.25 * ux}},
                 "tete du couple");
  // A negative size: the same arc turned half a turn about the point.
  SortieEssai n;
  DS1_DESSIN_MARQUECOUPLE(n, 0, -2.5, PC, 0, 0, 0, 0, 0, ires);
  for (std::size_t i = 0; i < 8; ++i) {
    EXPECT_NEAR(n.lignes[0].x[i], 2 - arc.x[i], 1e-12);
    EXPECT_NEAR(n.lignes[0].y[i], 4 - arc.y[i], 1e-12);
  }
  // The value, above the head.
  s.vider();
  DS1_DESSIN_MARQUECOUPLE(s, 3, 2.5, PC, -12.5, 0, 0, 0, 0, ires);
  ASSERT_EQ(s.textes.size(), 1u);
  EXPECT_TRUE(s.lignes.empty());
  EXPECT_EQ(s.textes[0].t, "-12.500");
  EXPECT_NEAR(s.textes[0].y, ey + double(0.8f) * 0.5, 1e-12);
  // Searches: a box on the start of the arc finds it; its centre, in the
  // arc's gap... is not on the arc.
  const double x1 = 1 + std::cos(-2.5), y1 = 2 + std::sin(-2.5);
  DS1_DESSIN_MARQUECOUPLE(s, 1, 2.5, PC, 0, x1 - 0.05, y1 - 0.05, x1 + 0.05, y1 + 0.05, ires);
  EXPECT_EQ(ires, 1);
  DS1_DESSIN_MARQUECOUPLE(s, 1, 2.5, PC, 0, 0.9, 1.9, 1.1, 2.1, ires);
  EXPECT_EQ(ires, 0);
  DS1_DESSIN_MARQUECOUPLE(s, 2, 2.5, PC, 0, -1, -1, 3, 4, ires);
  EXPECT_EQ(ires, 1);
  EXPECT_TRUE(s.lignes.empty());
}

}  // namespace
