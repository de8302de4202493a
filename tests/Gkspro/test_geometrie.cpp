// Transformations, clipping, dash patterns, thick lines and hatching, checked
// against coordinates worked out by hand.
#include <cmath>

#include "Gkspro/GKSLIGN_MOD.hpp"
#include "Gkspro/GKSPGON_MOD.hpp"
#include "Gkspro/GKSSORT_MOD.hpp"
#include "noyau_essai.hpp"

namespace {

using namespace qor_test_gks;
using GKSJNL_MOD::Appel;

constexpr float TOL = 2e-7f;  // DC metres

struct Segment {
  float x1, y1, x2, y2;
};

void ATTENDU(const std::vector<Appel>& obtenus, const std::vector<Segment>& attendus) {
  ASSERT_EQ(obtenus.size(), attendus.size());
  for (std::size_t k = 0; k < attendus.size(); ++k) {
    SCOPED_TRACE("segment " + std::to_string(k + 1));
    EXPECT_NEAR(obtenus[k].X[0], attendus[k].x1, TOL);
    EXPECT_NEAR(obtenus[k].Y[0], attendus[k].y1, TOL);
    EXPECT_NEAR(obtenus[k].X[1], attendus[k].x2, TOL);
    EXPECT_NEAR(obtenus[k].Y[1], attendus[k].y2, TOL);
  }
}

// Window (10..30, -5..5) on viewport (0.1..0.5, 0.2..0.4): x_ndc = 0.1 +
// 0.02 (x - 10), y_ndc = 0.2 + 0.02 (y + 5); DC = 0.2 NDC.
void TRANSFORMATION_2() {
  GKSTRANS_MOD::GKS_FX_FENETRE(2, 10, 30, -5, 5);
  GKSTRANS_MOD::GKS_FX_CLOTURE(2, 0.1f, 0.5f, 0.2f, 0.4f);
  GKSTRANS_MOD::GKS_FX_TRANSFORMATION(2);
}

// On the vector journal the nominal width (0.1 mm) is four smallest widths:
// a factor 0 makes the thin line of one smallest width.
void TRAIT_FIN() { GKSLIGN_MOD::GKS_FX_FACTEUR_LIGNE(0); }

TEST_F(Noyau, LesCoinsDeLaFenetreTombentSurCeuxDeLaClotureEnCoordonneesDuPoste) {
  ouvrir(1, VECTEUR);
  TRANSFORMATION_2();
  TRAIT_FIN();
  const float x[] = {10, 30, 30, 10, 10}, y[] = {-5, -5, 5, 5, -5};
  GKSSORT_MOD::GKS_POLYLIGNE(5, x, y);
  ASSERT_EQ(GKSMSG_MOD::F_ERREUR_GKS(), 0);
  // NDC corners (0.1, 0.2), (0.5, 0.2), (0.5, 0.4), (0.1, 0.4), times 0.2.
  ATTENDU(appels(1), {{0.02f, 0.04f, 0.10f, 0.04f},
                      {0.10f, 0.04f, 0.10f, 0.08f},
                      {0.10f, 0.08f, 0.02f, 0.08f},
                      {0.02f, 0.08f, 0.02f, 0.04f}});
}

// Going back and forth between two transformations, the kernel finds the
// mapping and clipping it computed for each; a window or viewport changed
// while the other is current, or the workstation's viewport, counts. The
// segment 10..30 at y = 0 of transformation 2: x 0.02..0.10 m, y 0.06 m.
TEST_F(Noyau, LAllerRetourEntreTransformationsSuitLesChangements) {
  ouvrir(1, VECTEUR);
  TRAIT_FIN();
  TRANSFORMATION_2();
  transformation_1();
  const float x[] = {10, 30}, y[] = {0, 0};
  auto dessiner = [&](int t) {
    GKSJNL_MOD::GKSJNL_REINITIALISER();
    GKSTRANS_MOD::GKS_FX_TRANSFORMATION(t);
    GKSSORT_MOD::GKS_POLYLIGNE(2, x, y);
    return appels(1);
  };
  ATTENDU(dessiner(2), {{0.02f, 0.06f, 0.10f, 0.06f}});
  dessiner(1);
  // Window of 2 widened to 10..50 while 1 is current: x 0.02..0.06.
  GKSTRANS_MOD::GKS_FX_FENETRE(2, 10, 50, -5, 5);
  ATTENDU(dessiner(2), {{0.02f, 0.06f, 0.06f, 0.06f}});
  dessiner(1);
  // Viewport of 2 moved up by 0.1 NDC: y 0.08.
  GKSTRANS_MOD::GKS_FX_CLOTURE(2, 0.1f, 0.5f, 0.3f, 0.5f);
  ATTENDU(dessiner(2), {{0.02f, 0.08f, 0.06f, 0.08f}});
  dessiner(1);
  // The workstation's viewport halved: everything at half the size.
  GKSPOST_MOD::GKS_FX_CLOTURE_POSTE(1, 0, 0.1f, 0, 0.075f);
  ATTENDU(dessiner(2), {{0.01f, 0.04f, 0.03f, 0.04f}});
}

TEST_F(Noyau, UneLigneQuiTraverseLaClotureEstCoupeeAuxPointsExacts) {
  ouvrir(1, VECTEUR);
  TRANSFORMATION_2();
  TRAIT_FIN();
  // WC (0, 0) -> (40, 10) is NDC (-0.1, 0.3) -> (0.7, 0.5): x = -0.1 + 0.8 t,
  // y = 0.3 + 0.2 t; it enters at x = 0.1 (t = 1/4, y = 0.35) and leaves at
  // y = 0.4 (t = 1/2, x = 0.3).
  const float x[] = {0, 40}, y[] = {0, 10};
  GKSSORT_MOD::GKS_POLYLIGNE(2, x, y);
  ATTENDU(appels(1), {{0.02f, 0.07f, 0.06f, 0.08f}});
  // Without clipping only the workstation window (0..1, 0..0.75) cuts it: it
  // enters at x = 0 (t = 1/8, y = 0.325) and ends inside at (0.7, 0.5).
  GKSJNL_MOD::GKSX_JNL_G.APPELS.clear();
  GKSTRANS_MOD::GKS_FX_DECOUPAGE(0);
  GKSSORT_MOD::GKS_POLYLIGNE(2, x, y);
  ATTENDU(appels(1), {{0.0f, 0.065f, 0.14f, 0.10f}});
  // A segment wholly outside draws nothing.
  GKSJNL_MOD::GKSX_JNL_G.APPELS.clear();
  GKSTRANS_MOD::GKS_FX_DECOUPAGE(1);
  const float xh[] = {0, 5}, yh[] = {20, 30};
  GKSSORT_MOD::GKS_POLYLIGNE(2, xh, yh);
  EXPECT_TRUE(appels(1).empty());
}

TEST_F(Noyau, LesTraitsContinuentDUnSegmentAuSuivant) {
  ouvrir(1, TRAME);
  transformation_1();
  // Line type 2: dash 8, gap 4 units of one smallest width (0.25 mm); 1 WC =
  // 2 mm = 8 units. The first segment (18 units) ends 6 units into its second
  // dash; the 2 units left of it start the second segment (16 units).
  GKSLIGN_MOD::GKS_FX_TYPE_LIGNE(2);
  const float x[] = {0, 2.25f, 2.25f}, y[] = {10, 10, 12};
  GKSSORT_MOD::GKS_POLYLIGNE(3, x, y);
  ASSERT_EQ(GKSMSG_MOD::F_ERREUR_GKS(), 0);
  const float u = 0.00025f, y0 = 0.02f, x1 = 0.0045f;
  ATTENDU(appels(1), {{0, y0, 8 * u, y0},
                      {12 * u, y0, x1, y0},
                      {x1, y0, x1, y0 + 2 * u},
                      {x1, y0 + 6 * u, x1, y0 + 14 * u}});
}

TEST_F(Noyau, UnePolyligneEpaisseDuPiloteVectorielEstFaiteDeTraitsParalleles) {
  ouvrir(1, VECTEUR);
  transformation_1();
  // Smallest width E = 0.001 / 40 m; factor 0.7 gives 0.7 x 0.1 mm = 2.8 E,
  // so (2.8 E + 0.2 E) / E = 3 strokes, one E apart, centred on the line.
  GKSLIGN_MOD::GKS_FX_FACTEUR_LIGNE(0.7f);
  const float x[] = {10, 20}, y[] = {10, 10};
  GKSSORT_MOD::GKS_POLYLIGNE(2, x, y);
  const float e = 0.001f / 40;
  // The solid pattern cuts each stroke into pieces of 100 units (3 E each):
  // the pieces of every stroke follow one another from 20 mm to 40 mm.
  for (int k = -1; k <= 1; ++k) {
    SCOPED_TRACE("trait " + std::to_string(k));
    float fin = 0.02f;
    int pieces = 0;
    for (const auto& a : appels(1)) {
      if (std::fabs(a.Y[0] - (0.02f + float(k) * e)) > 1e-8f) continue;
      EXPECT_NEAR(a.Y[1], a.Y[0], 1e-8f);
      EXPECT_NEAR(a.X[0], fin, 1e-7f);
      fin = a.X[1];
      ++pieces;
    }
    EXPECT_NEAR(fin, 0.04f, 1e-7f);
    EXPECT_EQ(pieces, 3);  // 20 mm over pieces of 7.5 mm
  }
  EXPECT_EQ(appels(1).size(), 9u);
}

TEST_F(Noyau, LesHachuresSontCoupeesParLeContourEtLaissentLeBordInferieur) {
  ouvrir(1, TRAME);
  transformation_1();
  // Style index 18010: angle 180 - 90 = 90 degrees, direction (0, 1), spacing
  // 10 x 0.0001 m: horizontal lines y = k mm. The square 0.5..3.5 mm gets
  // y = 1, 2, 3 mm; the square 0..3 mm gets 1, 2, 3 but not 0.
  GKSPGON_MOD::GKS_FX_STYLE_POLYGONE(3);
  GKSPGON_MOD::GKS_FX_MOTIF_HACHURE(18010);
  const float x[] = {0.25f, 1.75f, 1.75f, 0.25f}, y[] = {0.25f, 0.25f, 1.75f, 1.75f};
  GKSSORT_MOD::GKS_POLYGONE(4, x, y);
  ASSERT_EQ(GKSMSG_MOD::F_ERREUR_GKS(), 0);
  auto lignes = appels(1);
  ASSERT_EQ(lignes.size(), 3u);
  for (int k = 0; k < 3; ++k) {
    const auto& a = lignes[std::size_t(k)];
    EXPECT_NEAR(a.Y[0], 0.003f - 0.001f * float(k), 1e-7f);
    EXPECT_NEAR(a.Y[1], a.Y[0], 1e-7f);
    EXPECT_NEAR(std::min(a.X[0], a.X[1]), 0.0005f, 1e-7f);
    EXPECT_NEAR(std::max(a.X[0], a.X[1]), 0.0035f, 1e-7f);
  }
  GKSJNL_MOD::GKSX_JNL_G.APPELS.clear();
  const float x2[] = {0, 1.5f, 1.5f, 0}, y2[] = {0, 0, 1.5f, 1.5f};
  GKSSORT_MOD::GKS_POLYGONE(4, x2, y2);
  lignes = appels(1);
  ASSERT_EQ(lignes.size(), 3u);
  EXPECT_NEAR(lignes[2].Y[0], 0.001f, 1e-7f);
}

TEST_F(Noyau, UnContourQuiEntoureLaClotureArriveAuPiloteCommeSesQuatreCoins) {
  ouvrir(1, TRAME);
  GKSJNL_MOD::GKSX_JNL_G.CAPA[0][12] = true;  // the driver fills clipped polygons itself
  TRANSFORMATION_2();
  GKSPGON_MOD::GKS_FX_STYLE_POLYGONE(1);
  // A triangle far around the viewport (0.1..0.5, 0.2..0.4) NDC.
  const float x[] = {-100, 200, 20}, y[] = {-100, -100, 200};
  GKSSORT_MOD::GKS_POLYGONE(3, x, y);
  const auto s = appels(12);
  // Begin, four corners (first one 1, the others 2), the first again, end.
  ASSERT_EQ(s.size(), 7u);
  EXPECT_EQ(s.front().PARAM, 0);
  EXPECT_EQ(s[1].PARAM, 1);
  EXPECT_EQ(s.back().PARAM, 3);
  std::vector<std::pair<float, float>> coins;
  for (std::size_t k = 1; k <= 4; ++k) {
    EXPECT_EQ(s[k].PARAM, k == 1 ? 1 : 2);
    coins.emplace_back(s[k].X[0], s[k].Y[0]);
  }
  EXPECT_NEAR(s[5].X[0], s[1].X[0], 1e-7f);
  EXPECT_NEAR(s[5].Y[0], s[1].Y[0], 1e-7f);
  for (auto [cx, cy] : std::vector<std::pair<float, float>>{{0.02f, 0.04f}, {0.1f, 0.04f}, {0.1f, 0.08f}, {0.02f, 0.08f}}) {
    bool vu = false;
    for (auto [x0, y0] : coins) vu = vu || (std::fabs(x0 - cx) < 1e-6f && std::fabs(y0 - cy) < 1e-6f);
    EXPECT_TRUE(vu) << cx << " " << cy;
  }
}

}  // namespace
