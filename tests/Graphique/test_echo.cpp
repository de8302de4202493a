// The user echo of the drawing window: the arming, the figure the
// computing hook makes of each kind from the cursor (by hand), and the
// polylines the drawing hook draws of the picked curves, counted in the
// raster journal's segments.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "../bekpro/couche_essai.hpp"
#include "Gksfen/GKSC_FENETRE_MOD.hpp"
#include "Gkspro/GKSWIN_MOD.hpp"
#include "Graphique/DS1_ECHO_MOD.hpp"
#include "Graphique/DS1_INIT_ENV_MOD.hpp"
#include "Graphique/DS1_SEANCE.hpp"
#include "Graphique/DS1_X2C_MOD.hpp"
#include "bekpro/BEK_INP_MOD.hpp"

namespace {

namespace E = DS1_INIT_ENV_MOD;
namespace O = DS1_ECHO_MOD;

std::vector<std::pair<double, double>> FIGURE(const DS1_SEANCE::Seance& seance, int n) {
  const auto& e = seance.echo_fenetre;
  std::vector<std::pair<double, double>> r;
  for (int i = 0; i < n; ++i) r.emplace_back(e.ECO_XECHO[std::size_t(i)], e.ECO_YECHO[std::size_t(i)]);
  return r;
}

TEST(EchoUtilisateur, LArmementBorneSesPoints) {
  DS1_SEANCE::Seance seance;
  E::DS1_INIT_COMMONGKS(seance.echo_fenetre, 0.1, 0.2, E::ECHO_RECTANGLE, 7, 200);
  EXPECT_EQ(seance.echo_fenetre.DS1_ECHO.n, 150);
  EXPECT_EQ(seance.echo_fenetre.DS1_ECHO.x0, 0.1);
  EXPECT_EQ(seance.echo_fenetre.DS1_ECHO.y0, 0.2);
  EXPECT_EQ(seance.echo_fenetre.DS1_ECHO.couleur, 7);
  E::DS1_INIT_COMMONGKS(seance.echo_fenetre, 0, 0, E::ECHO_DIAGRAMME, 3, 0);
  EXPECT_EQ(seance.echo_fenetre.DS1_ECHO.n, 0);
}

// The vertical cursor dragged: clamped to its track, its bottom stored.
TEST(EchoUtilisateur, LeCurseurVerticalSuitSaGlissiere) {
  DS1_SEANCE::Seance seance;
  auto& D = seance.fenetre.DS1_ENV_DEFIL;
  D = {};
  D[5] = 0.25;   // highest y of the travel
  D[6] = 0.05;   // lowest
  D[9] = 0.39;   // cursor's left edge
  D[14] = 0.004; // thickness
  D[15] = 0.01;  // length
  D[17] = 0.002; // grasped 2 mm above its bottom
  struct Cas {
    double y, bas;
  };
  const Cas cas[] = {{0.150, 0.148},                 // inside: bottom = y - 0.002
                     {0.30, 0.25 - 0.01},            // above: top at D5
                     {0.01, 0.05}};                  // below: bottom at D6
  E::DS1_INIT_COMMONGKS(seance.echo_fenetre, 0, 0, E::ECHO_CURSEUR_VERTICAL, 15, 5);
  for (const Cas& c : cas) {
    O::GKS_CALCULER_ECHO_UTILISATEUR(seance.echo, seance.echo_fenetre, seance.fenetre.DS1_ENV_DEFIL, seance.cadre, 1,
                                     0.39f, float(c.y), 0, 0);
    const double b = D[10];
    EXPECT_NEAR(b, c.bas, 1e-7) << c.y;
    const auto f = FIGURE(seance, 5);
    const std::vector<std::pair<double, double>> attendu = {
        {0.39, b}, {0.39, b + 0.01}, {0.39 + 0.004, b + 0.01}, {0.39 + 0.004, b}, {0.39, b}};
    EXPECT_EQ(f, attendu) << c.y;
  }
}

TEST(EchoUtilisateur, LeCurseurHorizontalSuitSaGlissiere) {
  DS1_SEANCE::Seance seance;
  auto& D = seance.fenetre.DS1_ENV_DEFIL;
  D = {};
  D[7] = 0.05;
  D[8] = 0.35;
  D[12] = 0.008;
  D[14] = 0.004;
  D[16] = 0.02;
  D[18] = 0.005;
  E::DS1_INIT_COMMONGKS(seance.echo_fenetre, 0, 0, E::ECHO_CURSEUR_HORIZONTAL, 15, 5);
  const double cas[][2] = {{0.2, 0.195}, {0.0, 0.05}, {0.5, 0.35 - 0.02}};
  for (const auto& c : cas) {
    O::GKS_CALCULER_ECHO_UTILISATEUR(seance.echo, seance.echo_fenetre, seance.fenetre.DS1_ENV_DEFIL, seance.cadre, 1,
                                     float(c[0]), 0.004f, 0, 0);
    EXPECT_NEAR(D[11], c[1], 1e-7) << c[0];
    EXPECT_NEAR(seance.echo_fenetre.ECO_YECHO[0], 0.008 - 0.004, 1e-15);
    EXPECT_NEAR(seance.echo_fenetre.ECO_XECHO[2], D[11] + 0.02, 1e-15);
  }
}

// The figures that follow the cursor: the rectangle from the anchor (of no
// size at the anchor), the square in single precision, the legend's edges
// from the frame and the legend's offsets.
TEST(EchoUtilisateur, LesFiguresDuCurseur) {
  DS1_SEANCE::Seance seance;
  const float x = 0.125f, y = 0.0625f;  // exact in both precisions
  E::DS1_INIT_COMMONGKS(seance.echo_fenetre, x, y, E::ECHO_RECTANGLE, 7, 5);
  O::GKS_CALCULER_ECHO_UTILISATEUR(seance.echo, seance.echo_fenetre, seance.fenetre.DS1_ENV_DEFIL, seance.cadre, 1, x,
                                   y, 0, 0);
  for (const auto& p : FIGURE(seance, 5)) EXPECT_EQ(p, std::make_pair(double(x), double(y)));
  O::GKS_CALCULER_ECHO_UTILISATEUR(seance.echo, seance.echo_fenetre, seance.fenetre.DS1_ENV_DEFIL, seance.cadre, 1,
                                   0.2f, 0.1f, 0, 0);
  const std::vector<std::pair<double, double>> rect = {
      {x, y}, {double(0.2f), y}, {double(0.2f), double(0.1f)}, {x, double(0.1f)}, {x, y}};
  EXPECT_EQ(FIGURE(seance, 5), rect);

  E::DS1_INIT_COMMONGKS(seance.echo_fenetre, 0, 0, E::ECHO_CARRE, 7, 5);
  const float cx = 0.1f, cy = 0.3f, s = 0.016f;
  O::GKS_CALCULER_ECHO_UTILISATEUR(seance.echo, seance.echo_fenetre, seance.fenetre.DS1_ENV_DEFIL, seance.cadre, 1, cx,
                                   cy, 0, 0);
  const std::vector<std::pair<double, double>> carre = {
      {cx - s, cy + s}, {cx + s, cy + s}, {cx + s, cy - s}, {cx - s, cy - s}, {cx - s, cy + s}};
  EXPECT_EQ(FIGURE(seance, 5), carre);

  namespace C = DS1_X2C_MOD;
  seance.cadre.DS1_CADRE_XMIN = 0.01;
  seance.cadre.DS1_CADRE_XMAX = 0.39;
  seance.cadre.DS1_CADRE_YMIN = 0.02;
  seance.cadre.DS1_X_LEGENDE = 0.13;
  seance.cadre.DS1_Y_LEGENDE = 0.025;
  struct Cas {
    int type;
    std::vector<std::pair<double, double>> points;
  };
  const double u = double(x), v = double(y);
  const Cas cas[] = {
      {E::ECHO_LEGENDE_GAUCHE, {{0.01 + 0.13, 0.02}, {0.01 + 0.13, v}, {0.39, v}}},
      {E::ECHO_LEGENDE_HAUT, {{u, 0.02}, {u, 0.02 + 0.025}, {0.39, 0.02 + 0.025}}},
      {E::ECHO_LEGENDE_COIN, {{u, 0.02}, {u, v}, {0.39, v}}},
  };
  for (const Cas& c : cas) {
    E::DS1_INIT_COMMONGKS(seance.echo_fenetre, 0, 0, c.type, 7, 3);
    O::GKS_CALCULER_ECHO_UTILISATEUR(seance.echo, seance.echo_fenetre, seance.fenetre.DS1_ENV_DEFIL, seance.cadre, 1, x,
                                     y, 0, 0);
    EXPECT_EQ(FIGURE(seance, 3), c.points) << c.type;
  }
}

// ---- the picked curves, drawn on the raster journal ------------------------------------

class EchoCourbes : public qor_test_bek::Couche {
 protected:
  void SetUp() override {
    Couche::SetUp();
    const int w = poste();
    ASSERT_GT(w, 0);
    BEK_TRNS_MOD::BEK_ACTIVER_TRANSFORMATION(w);
    O::DS1_FIXER_COURBE_ECHO(seance.echo, &courbe_);
  }
  void TearDown() override {
    O::DS1_FIXER_COURBE_ECHO(seance.echo, nullptr);
    Couche::TearDown();
  }
  std::size_t segments_dessines() {
    GKSJNL_MOD::GKSJNL_REINITIALISER();
    O::GKS_AFFICHER_ECHO_UTILISATEUR(seance.echo, seance.echo_fenetre);
    return qor_test_bek::SEGMENTS().size();
  }
  DS1_SEANCE::Seance seance;
  O::CourbeEcho courbe_;
};

// Diagrams: K from the cursor, C = 0 keeping it; a record of 200 points
// draws 148 of each curve and its two base points, and the next record is
// read 5 + 200 NS reals after the start.
TEST_F(EchoCourbes, LesDiagrammes) {
  auto& c = courbe_;
  // Base point, direction, value, abscissa and two values (two curves), K.
  c = {0.1, 0.05, 1, 0, 2, 3, 0.5, {}};
  E::DS1_INIT_COMMONGKS(seance.echo_fenetre, 0, 0, E::ECHO_DIAGRAMME, 4, 0);
  // K = (DX (S - y1) - DY (R - x1)) / C = (0.09 - 0.05) / 2 = 0.02.
  O::GKS_CALCULER_ECHO_UTILISATEUR(seance.echo, seance.echo_fenetre, seance.fenetre.DS1_ENV_DEFIL, seance.cadre, 1, 0,
                                   0, 0.3f, 0.09f);
  auto& t = c.SVECHO;
  t = {200, 0.01, 0.02, 0.0005, 0};
  for (int i = 0; i < 200; ++i) t.insert(t.end(), {double(i + 1), 1.0 + i % 2, -1.0 - i % 3});
  t.insert(t.end(), {2, 0.05, 0.1, 0, 0.0005, 1, 1, 2, 2, 3, 4, 0});
  EXPECT_EQ(segments_dessines(), 2u * 149 + 2u * 3);
  EXPECT_NEAR(c.K, (0.09f - 0.05) / 2, 1e-8);
  c.C = 0;
  O::GKS_CALCULER_ECHO_UTILISATEUR(seance.echo, seance.echo_fenetre, seance.fenetre.DS1_ENV_DEFIL, seance.cadre, 1, 0,
                                   0, 0.3f, 0.2f);
  segments_dessines();
  EXPECT_NEAR(c.K, (0.09f - 0.05) / 2, 1e-8);
}

// Deformed shapes: K the projection of the cursor on the displacement,
// DX = DY = 0 keeping it; two shapes per record when NS is negative; a
// record of count 0 ends the table; a record longer than the point arrays
// is drawn in pieces.
TEST_F(EchoCourbes, LesDeformees) {
  auto& c = courbe_;
  // Node, displacement, two shapes of six reals a point, K.
  c = {0.1, 0.1, 0.01, 0, 0, -6, 3, {}};
  E::DS1_INIT_COMMONGKS(seance.echo_fenetre, 0, 0, E::ECHO_DEFORMEE, 4, 0);
  O::GKS_CALCULER_ECHO_UTILISATEUR(seance.echo, seance.echo_fenetre, seance.fenetre.DS1_ENV_DEFIL, seance.cadre, 1, 0,
                                   0, 0.15f, 0.3f);
  c.SVECHO = {3, 0.01, 0.01, 0.001, 0, 0, 0.001, 0.02, 0.01, 0.001, 0, 0, 0.001, 0.03, 0.02, 0.001, 0, 0, 0.001,
              0, 2, 0.1, 0.1, 0, 0, 0, 0, 0.2, 0.2, 0, 0, 0, 0};
  EXPECT_EQ(segments_dessines(), 2u * 2);
  // ((R - x1) DX + (S - y1) DY) / (DX^2 + DY^2) = 0.05 x 0.01 / 1E-4.
  EXPECT_NEAR(c.K, (0.15f - 0.1) * 0.01 / 1e-4, 1e-5);
  const double k = c.K;
  c.DX = c.DY = 0;
  O::GKS_CALCULER_ECHO_UTILISATEUR(seance.echo, seance.echo_fenetre, seance.fenetre.DS1_ENV_DEFIL, seance.cadre, 1, 0,
                                   0, 0.3f, 0.3f);
  segments_dessines();
  EXPECT_EQ(c.K, k);
  // 400 points in one record, one shape: pieces of 150 points sharing their
  // joints, 399 segments in all.
  c.NS = 4;
  c.SVECHO = {400};
  for (int i = 0; i < 400; ++i) c.SVECHO.insert(c.SVECHO.end(), {0.001 * i, 0.01 + 0.0001 * (i % 7), 0, 0});
  c.SVECHO.push_back(0);
  EXPECT_EQ(segments_dessines(), 399u);
}

// A session armed the echo and ended: the engine must not call into it. A
// point request with the caller's own echo type (-9) afterwards reads its
// click as usual; with the hooks left behind it would read the session's
// freed memory (the sanitized build says so).
class EchoFini : public qor_test_bek::Couche {};

TEST_F(EchoFini, UneSeanceFinieReprendSonEcho) {
  ASSERT_EQ(poste(qor_test_bek::ECRAN), 1);
  int t = 0;
  BEK_TRNS_MOD::BEK_OUVRIR_TRANSFORMATION(1, t);
  ASSERT_EQ(t, 5);
  {
    auto finie = std::make_unique<DS1_SEANCE::Seance>();
    finie->relais.armer_echo(0, 0, E::ECHO_CARRE, 7, 3);
  }
  BEK_INP_MOD::BEK_FX_TYPE_ECHO_POINT(-9);
  const int slot = GKSWIN_MOD::GKSX_WIN_G.POSTE_COURANT;
  GKSC_FENETRE_MOD::GKSC_RANGER_EVENEMENT(slot, 280, 400, 0);
  GKSC_FENETRE_MOD::GKSC_RANGER_EVENEMENT(slot, 300, 400, 0);
  GKSC_FENETRE_MOD::GKSC_RANGER_EVENEMENT(slot, 300, 400, 1);
  GKSC_FENETRE_MOD::GKSC_RANGER_EVENEMENT(slot, 300, 400, -1);
  float x = 50, y = 50;
  int statut = 0;
  t = 5;
  BEK_INP_MOD::BEK_SAISIR_POINT("", x, y, t, statut);
  EXPECT_EQ(statut, 1);
}

}  // namespace
