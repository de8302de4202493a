// The wrappers of the drawing layer in 8-byte reals: rounding to single
// precision on the way in, exact widening on the way out, outputs the layer
// leaves unset returned as 0, point primitives of any count.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "../bekpro/couche_essai.hpp"
#include "Gkspro/GKSJNL_MOD.hpp"
#include "Gkspro/GKSNCOOR_MOD.hpp"
#include "IHM_CMD/QOR_BEKGKS_IHM.hpp"
#include "bekpro/BEK_SORT_MOD.hpp"

namespace {

using namespace QOR_BEKGKS_IHM;
using qor_test_bek::Couche;
using qor_test_bek::RESULTAT;
using qor_test_bek::SEGMENTS;

// A viewport given in doubles comes back as the nearest floats widened:
// 0.1 as 0.100000001490116..., not 0.1.
TEST_F(Couche, UneClotureRevientArrondieAuSimpleEtElargie) {
  const int w = poste();
  ASSERT_EQ(w, 1);
  int t = -1;
  BEK_OUVRIR_TRANSFORMATION0(w, t);
  ASSERT_EQ(t, 5);
  BEK_FX_FENETRE0(0, 1, 0, 1);  // square, as the viewport: nothing fitted
  BEK_FX_CLOTURE0(0.1, 0.2, 0.05, 0.15);
  double x1 = 7, x2 = 7, y1 = 7, y2 = 7;
  BEK_QL_CLOTURE0(x1, x2, y1, y2);
  EXPECT_EQ(RESULTAT().erreur, 0);
  EXPECT_DOUBLE_EQ(x1, 0.100000001490116119384765625);
  EXPECT_NE(x1, 0.1);
  EXPECT_EQ(x2, static_cast<double>(0.2f));
  EXPECT_NEAR(y1, 0.05, 1e-7);
  EXPECT_NEAR(y2, 0.15, 1e-7);
  int courante = -1;
  BEK_QL_TRANSFORMATION0(courante);
  EXPECT_EQ(courante, 5);
}

// The number arguments the layer does not set when it refuses come back 0,
// whatever the caller left in them.
TEST_F(Couche, LesNumerosRefusesReviennentNuls) {
  for (int k = 0; k < 4; ++k) ASSERT_EQ(poste(), k + 1);
  struct Cas {
    const char* quoi;
    void (*appel)(int&);
  };
  const Cas cas[] = {
      {"cinquieme poste", [](int& n) { BEK_OUVRIR_POSTE0(qor_test_bek::JOURNAL, 19, n); }},
      {"transformation d'un poste ferme", [](int& n) {
         BEK_TRNS_MOD::BEK_FERMER_POSTE(4);
         BEK_OUVRIR_TRANSFORMATION0(4, n);
       }},
  };
  for (const Cas& c : cas) {
    int n = 99;
    c.appel(n);
    EXPECT_EQ(n, 0) << c.quoi;
    EXPECT_NE(RESULTAT().erreur, 0) << c.quoi;
  }
  messages();
}

// Points reach the layer rounded, in the caller's order; no point draws
// nothing and reads nothing of the arrays.
TEST_F(Couche, LesPolylignesPassentToutesLeursPointsArrondis) {
  const int w = poste();
  ASSERT_EQ(w, 1);
  BEK_TRNS_MOD::BEK_ACTIVER_TRANSFORMATION(w);  // world units: display metres
  const double x[] = {0.05, 0.15, 0.25}, y[] = {0.1, 0.1, 0.2};
  GKSJNL_MOD::GKSJNL_REINITIALISER();
  BEK_POLYLIGNE0(3, x, y);
  const auto seg = SEGMENTS();
  ASSERT_EQ(seg.size(), 2u);
  for (std::size_t k = 0; k < 2; ++k) {
    EXPECT_NEAR(seg[k].X[0], x[k], 1e-6) << k;
    EXPECT_NEAR(seg[k].X[1], x[k + 1], 1e-6) << k;
    EXPECT_NEAR(seg[k].Y[1], y[k + 1], 1e-6) << k;
  }
  GKSJNL_MOD::GKSJNL_REINITIALISER();
  BEK_POLYLIGNE0(0, nullptr, nullptr);
  BEK_POLYGONE0(-1, nullptr, nullptr);
  EXPECT_TRUE(SEGMENTS().empty());
  messages();
}

// The text extent wrapper hands its corners in and out through its own
// arrays: the same extent as the layer's, widened.
TEST_F(Couche, LEmpriseDuTexteRevientEnDouble) {
  const int w = poste();
  ASSERT_EQ(w, 1);
  BEK_FX_HAUTEUR_TEXTE0(0.01);
  double cx = 0, cy = 0, ex[4] = {}, ey[4] = {};
  BEK_QL_EMPRISE_TEXTE0(w, 0.1, 0.1, "Poutre", cx, cy, ex, ey);
  float fx = 0, fy = 0;
  std::array<float, 4> gx{}, gy{};
  BEK_SORT_MOD::BEK_QL_EMPRISE_TEXTE(w, 0.1f, 0.1f, "Poutre", fx, fy, gx, gy);
  EXPECT_EQ(cx, double(fx));
  EXPECT_EQ(cy, double(fy));
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(ex[i], double(gx[i])) << i;
    EXPECT_EQ(ey[i], double(gy[i])) << i;
  }
  // Six characters of about the text height: wider than high, starting at x.
  EXPECT_GT(cx - 0.1, 0.03);
  EXPECT_NEAR(ex[0], 0.1, 0.002);
}

// What the drawing code asks of the kernel and of the window layer through
// the wrappers: the operating state (1 the kernel open, 2 a workstation open,
// the layer keeping it inactive), the display (none here), the input font of
// the current window workstation (none until a screen workstation opens).
TEST_F(Couche, LEtatLAffichageEtLaPoliceDEntreeSansLeNoyau) {
  int etat = -1;
  BEK_TRNS_MOD::BEK_QL_ETAT_OPERATOIRE(etat);
  EXPECT_EQ(etat, 1);
  EXPECT_FALSE(GKSC_AFFICHAGE0());
  int haut = 9, base = 9, statut = 9;
  const int w = poste();
  ASSERT_EQ(w, 1);
  BEK_TRNS_MOD::BEK_QL_ETAT_OPERATOIRE(etat);
  EXPECT_EQ(etat, 2);
  GKSX_WIN_QL_CARACTERE0(haut, base, statut);
  EXPECT_EQ(statut, 1);
  EXPECT_EQ(haut, 0);
  EXPECT_EQ(base, 0);
  ASSERT_EQ(poste(qor_test_bek::ECRAN), 2);
  GKSX_WIN_QL_CARACTERE0(haut, base, statut);
  EXPECT_EQ(statut, 0);
  EXPECT_GT(haut, 0);
  EXPECT_GE(base, 0);
  BEK_TRNS_MOD::BEK_FERMER_POSTE(2);
  BEK_TRNS_MOD::BEK_FERMER_POSTE(w);
  BEK_TRNS_MOD::BEK_QL_ETAT_OPERATOIRE(etat);
  EXPECT_EQ(etat, 1);
}

}  // namespace
