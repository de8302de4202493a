// The view and projection of the drawing, the user window's zoom and
// framing, the character size and the scale coefficient of diagrams, each
// against values worked out by hand.
#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "Base/QOR_TYPE_PB.hpp"
#include "Graphique/DS1_COURBES_MOD.hpp"
#include "Graphique/DS1_LEC_FICHPARAM_MOD.hpp"
#include "Graphique/DS1_SEANCE.hpp"
#include "Graphique/DS1_X2A_MOD.hpp"
#include "Graphique/DS1_X2_MOD.hpp"
#include "Graphique/DS1_XXDS2_MOD.hpp"

namespace {

using namespace DS1_X2A_MOD;
constexpr double EPS = 1e-12;

void axes(int type, std::array<double, 3> v, std::array<double, 3>& vn, std::array<double, 3>& ax,
          std::array<double, 3>& ay) {
  ax = {7, 7, 7};
  ay = {7, 7, 7};
  DS1_X2_CALCUL_VECTEURROTATIONDESSIN(type, v[0], v[1], v[2], ax, ay);
  vn = v;
}

// The plane axes of a view: the zero vector is the view (1, 1, 1); a view
// along -Z is normalised and keeps the axes of +Z; an elevation along -Y
// has x to the right and Z up; a plane frame keeps its vector unchanged.
TEST(Projection, AxesDuPlanDeDessin) {
  const double r2 = std::sqrt(2.0), r3 = std::sqrt(3.0), r6 = std::sqrt(6.0);
  struct Cas {
    int type;
    std::array<double, 3> vue, vn, ax, ay;
  };
  const Cas cas[] = {
      {310, {0, 0, 0}, {1 / r3, 1 / r3, 1 / r3}, {-1 / r2, 1 / r2, 0}, {-1 / r6, -1 / r6, 2 / r6}},
      {310, {0, 0, -5}, {0, 0, -1}, {1, 0, 0}, {0, 1, 0}},
      {310, {0, -2, 0}, {0, -1, 0}, {1, 0, 0}, {0, 0, 1}},
      {220, {3, 0, 4}, {0.6, 0, 0.8}, {0, 1, 0}, {-0.8, 0, 0.6}},
      {210, {2, 3, 4}, {2, 3, 4}, {1, 0, 7}, {0, 1, 7}},
  };
  for (const Cas& c : cas) {
    std::array<double, 3> vn{}, ax{}, ay{};
    axes(c.type, c.vue, vn, ax, ay);
    for (int i = 0; i < 3; ++i) {
      EXPECT_NEAR(vn[i], c.vn[i], EPS) << c.type << " " << i;
      EXPECT_NEAR(ax[i], c.ax[i], EPS) << c.type << " " << i;
      EXPECT_NEAR(ay[i], c.ay[i], EPS) << c.type << " " << i;
    }
    if (c.type == 210 || (c.vue[0] == 0 && c.vue[1] == 0)) continue;
    // Off the vertical, axe_x x axe_y is the view.
    const std::array<double, 3> n = {ax[1] * ay[2] - ax[2] * ay[1], ax[2] * ay[0] - ax[0] * ay[2],
                                     ax[0] * ay[1] - ax[1] * ay[0]};
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(n[i], vn[i], EPS) << c.type;
  }
}

// Points of each problem type: 2 coordinates for 210 and 220, 3 for 310;
// an odd option stretches the heights, an even one does not, and the ratio
// is returned in both cases.
TEST(Projection, PointsParTypeEtRapportVertical) {
  DS1_SEANCE::Seance seance;
  seance.vue.DS1_COEFF_AFFINITE_Y = 2.5;
  const std::array<double, 3> ax{0, 1, 0}, ay{-0.8, 0, 0.6};
  double xd[2] = {}, yd[2] = {}, c = 0;
  const double plan[4] = {2, 3, -1, 4};
  DS1_X2_PROJECTIONPOINTS_SURPLANDESSIN(seance.vue, -1, 210, ax, ay, 2, plan, xd, yd, c);
  EXPECT_EQ(xd[0], 2);
  EXPECT_EQ(yd[0], 7.5);
  EXPECT_EQ(xd[1], -1);
  EXPECT_EQ(yd[1], 10);
  EXPECT_EQ(c, 2.5);
  // Grid: (2, 3) . axes.
  DS1_X2_PROJECTIONPOINTS_SURPLANDESSIN(seance.vue, 0, 220, ax, ay, 1, plan, xd, yd, c);
  EXPECT_NEAR(xd[0], 3, EPS);
  EXPECT_NEAR(yd[0], -1.6, EPS);
  EXPECT_EQ(c, 2.5);
  // Space frame, odd option: (1, 2, 3) -> x = 2, y = 2.5 (-0.8 + 1.8).
  const double esp[3] = {1, 2, 3};
  DS1_X2_PROJECTIONPOINTS_SURPLANDESSIN(seance.vue, 1, 310, ax, ay, 1, esp, xd, yd, c);
  EXPECT_NEAR(xd[0], 2, EPS);
  EXPECT_NEAR(yd[0], 2.5, EPS);
}

// Extrema of a list (0 for an empty one) and the reset values of the
// module's extrema (+-1E7, not 0).
TEST(Projection, ExtremaDesPoints) {
  DS1_SEANCE::Seance seance;
  double a = 9, b = 9, c = 9, d = 9;
  DS1_X2_RECHERCHEEXTREMADESSIN(0, nullptr, nullptr, a, b, c, d);
  EXPECT_EQ(a, 0);
  EXPECT_EQ(b, 0);
  EXPECT_EQ(c, 0);
  EXPECT_EQ(d, 0);
  const double x[3] = {1, -2, 5}, y[3] = {4, 0, -3};
  DS1_X2_RECHERCHEEXTREMADESSIN(3, x, y, a, b, c, d);
  EXPECT_EQ(a, -2);
  EXPECT_EQ(b, 5);
  EXPECT_EQ(c, -3);
  EXPECT_EQ(d, 4);
  DS1_X2_MOD::DS1_X2_EXTREMA_DESSINPROJETE(seance.etendue);
  EXPECT_EQ(seance.etendue.DS1_XMIN_DESSIN, 1e7);
  EXPECT_EQ(seance.etendue.DS1_XMAX_DESSIN, -1e7);
  EXPECT_EQ(seance.etendue.DS1_NB_POINTS_DESSIN, 0);
}

// The show-selections mode reads back -1 after an odd value, 0 after an
// even one.
TEST(Projection, ModeVisualisationSelections) {
  DS1_SEANCE::Seance seance;
  for (const auto& [donne, lu] : {std::pair{3, -1}, std::pair{-2, 0}, std::pair{1, -1}, std::pair{0, 0}}) {
    int f = donne;
    DS1_MODEVISUALISATIONSELECTIONS(seance.vue, 1, f);
    int r = 99;
    DS1_MODEVISUALISATIONSELECTIONS(seance.vue, 0, r);
    EXPECT_EQ(r, lu) << donne;
  }
}

// Zoom about a point: by 2 about the middle halves the window and doubles
// the level; by 0 changes nothing (the point written back as the middle);
// by 4 about (0, 1) keeps the upper-left corner's neighbourhood.
TEST(Projection, ZoomAutourDUnPoint) {
  DS1_SEANCE::Seance seance;
  seance.vue.DS1_XUSER_MIN = 0;
  seance.vue.DS1_XUSER_MAX = 40;
  seance.vue.DS1_YUSER_MIN = -10;
  seance.vue.DS1_YUSER_MAX = 10;
  seance.vue.DS1_NIVEAU_ZOOM = 1;
  double xc = 0.5, yc = 0.5;
  DS1_X2_CALCULCOORDUSER_ZOOM(seance.vue, xc, yc, 2);
  EXPECT_EQ(seance.vue.DS1_XUSER_MIN, 10);
  EXPECT_EQ(seance.vue.DS1_XUSER_MAX, 30);
  EXPECT_EQ(seance.vue.DS1_YUSER_MIN, -5);
  EXPECT_EQ(seance.vue.DS1_YUSER_MAX, 5);
  EXPECT_EQ(seance.vue.DS1_NIVEAU_ZOOM, 2);
  xc = 0.1;
  yc = 0.9;
  DS1_X2_CALCULCOORDUSER_ZOOM(seance.vue, xc, yc, 0);
  EXPECT_EQ(xc, 0.5);
  EXPECT_EQ(yc, 0.5);
  EXPECT_EQ(seance.vue.DS1_XUSER_MIN, 10);
  EXPECT_EQ(seance.vue.DS1_XUSER_MAX, 30);
  EXPECT_EQ(seance.vue.DS1_NIVEAU_ZOOM, 2);
  xc = 0;
  yc = 1;
  DS1_X2_CALCULCOORDUSER_ZOOM(seance.vue, xc, yc, 4);
  // Centre (10, 5), half sizes 20/8 and 10/8.
  EXPECT_EQ(seance.vue.DS1_XUSER_MIN, 7.5);
  EXPECT_EQ(seance.vue.DS1_XUSER_MAX, 12.5);
  EXPECT_EQ(seance.vue.DS1_YUSER_MIN, 3.75);
  EXPECT_EQ(seance.vue.DS1_YUSER_MAX, 6.25);
  EXPECT_EQ(seance.vue.DS1_NIVEAU_ZOOM, 8);
}

// Character size from the point count: the largest for none, halfway for
// 50, the smallest from 100 up; never below 1E-6.
TEST(Projection, TailleDesCaracteres) {
  DS1_SEANCE::Seance seance;  // the drawing mode's state, fresh for this case
  seance.parametres.DS3_XCARMN = {0.1, 0.2};
  seance.parametres.DS3_XCARMX = {0.3, 0.6};
  seance.parametres.DS3_YCARMN = {0.2, 0};
  seance.parametres.DS3_YCARMX = {0.4, 0};
  struct Cas {
    int jeu, n;
    double x, y;
  };
  for (const Cas& c : {Cas{1, 0, 0.3, 0.4}, Cas{1, 50, 0.2, 0.3}, Cas{1, 100, 0.1, 0.2}, Cas{1, 5000, 0.1, 0.2},
                       Cas{2, 25, 0.5, 1e-6}}) {
    double x = 0, y = 0;
    DS1_X2_CALCULTAILLECARACT(seance.parametres, c.jeu, c.n, x, y);
    EXPECT_NEAR(x, c.x, EPS) << c.n;
    EXPECT_NEAR(y, c.y, EPS) << c.n;
  }
}

// Framing a rectangle: a 40 x 10 drawing in a zone of 0.30 x 0.20 m with no
// marker and no character room is limited by its width (r = 40 / 0.30) and
// centred vertically; zoom level 1 about the window's middle. A single
// point is nothing to frame.
TEST(Projection, CadrageDansLaZone) {
  DS1_SEANCE::Seance seance;
  seance.parametres.DS1_MRQ_XTLART = {0, 0};
  seance.parametres.DS1_MRQ_XTLNED = {0, 0};
  seance.parametres.DS1_MRQ_XTLAPP = {0, 0};
  seance.parametres.DS3_XCARMN = seance.parametres.DS3_XCARMX = seance.parametres.DS3_YCARMN =
      seance.parametres.DS3_YCARMX = {0, 0};
  seance.vue.DS1_JEU_PARAMETRES = 1;
  seance.vue.DS1_FACTEUR_TAILLE = 1;
  seance.vue.DSC_XC0[0] = 0.05;
  seance.vue.DSC_XC1[0] = 0.35;
  seance.vue.DSC_YC0[0] = 0.02;
  seance.vue.DSC_YC1[0] = 0.22;
  seance.vue.DS1_NIVEAU_ZOOM = 3;
  int statut = -1;
  DS1_XXDS2_MOD::DS1_XXDS2_CALCULCOORDUSER_CENTRAGEZOOM(seance.vue, seance.postes, seance.parametres, 0, 0, 40, 0, 10,
                                                        10, statut);
  EXPECT_EQ(statut, 0);
  // Markers and characters of 1E-6 cm: 1E-8 m each; the zone less 5.5
  // characters and two markers across, one character and two markers up.
  const double zw = 0.30 - 7.5e-8, zh = 0.20 - 3e-8;
  const double r = 40 / zw, m = 1e-8 * r;
  const double py = (zh * r - 10) / 2;
  EXPECT_NEAR(seance.vue.DS1_XUSER_MIN, -m, 1e-9);
  EXPECT_NEAR(seance.vue.DS1_XUSER_MAX, 40 + m + 5.5e-8 * r, 1e-9);
  EXPECT_NEAR(seance.vue.DS1_YUSER_MIN, -m - py, 1e-9);
  EXPECT_NEAR(seance.vue.DS1_YUSER_MAX, 10 + m + 1e-8 * r + py, 1e-9);
  // The window has the zone's proportions.
  EXPECT_NEAR(
      (seance.vue.DS1_YUSER_MAX - seance.vue.DS1_YUSER_MIN) / (seance.vue.DS1_XUSER_MAX - seance.vue.DS1_XUSER_MIN),
      0.20 / 0.30, 1e-12);
  EXPECT_EQ(seance.vue.DS1_NIVEAU_ZOOM, 1);
  EXPECT_NEAR(seance.vue.DS1_XUSER_CENTRE, 20 + 2.75e-8 * r, 1e-9);
  DS1_XXDS2_MOD::DS1_XXDS2_CALCULCOORDUSER_CENTRAGEZOOM(seance.vue, seance.postes, seance.parametres, 0, 3, 3, 4, 4, 1,
                                                        statut);
  EXPECT_EQ(statut, 1);
  EXPECT_NEAR(seance.vue.DS1_XUSER_MIN, -m, 1e-9);
}

// Scale coefficient: 1/100 without a largest value; otherwise the window's
// units per zone metre times the length over the value, over 100.
TEST(Projection, CoefficientDUnDiagramme) {
  DS1_SEANCE::Seance seance;
  seance.vue.DS1_CADRAGE_FAIT = true;
  seance.vue.DS1_ZOOM_APPLIQUE = true;
  seance.vue.DS1_XUSER_MIN = 0;
  seance.vue.DS1_XUSER_MAX = 60;
  seance.vue.DSC_XC0[0] = 0.0;
  seance.vue.DSC_XC1[0] = 0.3;
  double c = -1;
  DS1_CALCULCOEFF_EFFORTCONTDPLT_FCTFENETRE(seance.vue, seance.etendue, seance.format, seance.postes, seance.parametres,
                                            seance.rappels, 0, 2, c, {}, {});
  EXPECT_EQ(c, 0.01);
  // 200 user units per metre, 2 cm for 500: 200 x 2 / 500 / 100.
  DS1_CALCULCOEFF_EFFORTCONTDPLT_FCTFENETRE(seance.vue, seance.etendue, seance.format, seance.postes, seance.parametres,
                                            seance.rappels, 500, 2, c, {}, {});
  EXPECT_NEAR(c, 0.008, 1e-15);
}

}  // namespace
