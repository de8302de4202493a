// The drawing window's furniture and layout: the text and size utilities,
// the mouse-menu layout (its tables by hand, its colours read in the
// raster), the buttons, the choice menu's zone, the echo lines and message
// lines, the hand-over of a command line to the decoder, the keys.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "Gksfen/GKSC_FENETRE_MOD.hpp"
#include "Gksfen/GKSC_TRAME_MOD.hpp"
#include "Gkspro/GKSNCOOR_MOD.hpp"
#include "Graphique/DS1_OUTILS_MOD.hpp"
#include "Graphique/DS1_SEANCE.hpp"
#include "Graphique/DS1_X2C_MOD.hpp"
#include "Graphique/DS1_X2D_MOD.hpp"
#include "Graphique/DS1_XMNF_MOD.hpp"
#include "bekpro/BEK_INP_MOD.hpp"
#include "bekpro/BEK_TRNS_MOD.hpp"
#include "fenetre_essai.hpp"

namespace {

using namespace qor_test_fenetre;
using namespace DS1_OUTILS_MOD;
namespace X = DS1_XMNF_MOD;
namespace H = DS1_REMPLITAB_LASTCMD;
namespace T = GKSC_TRAME_MOD;
using testing::internal::CaptureStdout;
using testing::internal::GetCapturedStdout;

const double F045 = 0.44999998807907104, F2_1 = 2.0999999046325684, F3_3 = 3.299999952316284,
             F1_1 = 1.100000023841858, F0008 = 0.00800000037997961;

// ---- utilities ---------------------------------------------------------------

TEST(OutilsDessin, LongueurSansBlancs) {
  struct Cas {
    std::string texte;
    int n, n_apres, longueur;
  };
  const Cas cas[] = {
      {"abc  ", 0, 5, 3},   // n = 0 takes the text's length
      {"     ", 0, 5, 5},   // all blank: n itself
      {"abc  ", 2, 2, 2},   // only the first n characters count
      {"a b c", 4, 4, 3},
  };
  for (const Cas& c : cas) {
    int n = c.n, lg = -1;
    DS1_CALCULLONGUEURCHAINSANSBLANC(n, lg, c.texte);
    EXPECT_EQ(n, c.n_apres) << "'" << c.texte << "'";
    EXPECT_EQ(lg, c.longueur) << "'" << c.texte << "'";
  }
}

TEST(OutilsDessin, TableDeChainesAligneeDansLaTableDesCaracteres) {
  struct Cas {
    int sommet, option, e, n;
    int statut, debut, sommet_apres, max_apres;
  };
  // A = e (q + 1), q = (top - 1) / e truncated toward zero.
  const Cas cas[] = {
      {100, 1, 15, 10, 0, 106, 255, 255},  // A = 105, end 255
      {100, 0, 15, 10, 0, 106, 100, 255},  // a trial: top unchanged, mark raised
      {0, 1, 15, 2, 0, 16, 45, 45},        // empty table: A = e
      {105, 1, 15, 1, 0, 106, 120, 120},   // top on a multiple: A = top
      {7, 1, 0, 3, 0, 8, 10, 10},          // e below 2 counts as 1
      {100, 1, 15, -4, 0, 106, 105, 105},  // n below 1 counts as 0
      {100, 1, 15, 1000, 1, -1, 100, 100}, // past the table's 10000: nothing changes
  };
  for (const Cas& c : cas) {
    CAR_MOD::TabCar t;
    t.dimensionner(10000);
    t.sommet = c.sommet;
    t.max_atteint = c.sommet;
    int debut = -1, statut = -1;
    ALLOCATION_1TABCAR_DANS_TAB_CAR(t, c.option, c.e, c.n, debut, statut);
    EXPECT_EQ(statut, c.statut) << c.sommet << " " << c.e << " " << c.n;
    EXPECT_EQ(debut, c.debut) << c.sommet << " " << c.e << " " << c.n;
    EXPECT_EQ(t.sommet, c.sommet_apres) << c.sommet << " " << c.e << " " << c.n;
    EXPECT_EQ(t.max_atteint, c.max_apres) << c.sommet << " " << c.e << " " << c.n;
  }
}

TEST(OutilsDessin, EntierEnTexteCadreADroite) {
  struct Cas {
    int valeur, f;
    std::string avant, apres;
    int longueur;
  };
  const Cas cas[] = {
      {-42, 5, "abcde", "ab-42", 3},  // the positions before the text left as they were
      {123456, 4, "abcd", "****", 4},
      {-999, 3, "abc", "***", 3},     // the sign does not fit
      {0, 3, "xyz", "xy0", 1},
      {7, 1, "a", "7", 1},
      {-2147483647 - 1, 11, "           ", "-2147483648", 11},
  };
  for (const Cas& c : cas) {
    std::string champ = c.avant;
    int lg = -1;
    TRANSFORMATION_ENTIER_CHAINCAR(c.valeur, c.f, lg, champ);
    EXPECT_EQ(champ, c.apres) << c.valeur;
    EXPECT_EQ(lg, c.longueur) << c.valeur;
  }
}

TEST(OutilsDessin, LesTaillesDesParametresDeDessin) {
  DS1_SEANCE::Seance seance;  // the drawing mode's state, fresh for this case
  LIRE_PARAMETRES_LIVRES(seance);
  double h1 = 0, h2 = 0, b = 0;
  int p1 = 0, p2 = 0;
  DS1_RAPPELHAUTEURPOLICE(seance.parametres, h1, h2);
  DS1_RAPPELTYPPOLICE(seance.parametres, p1, p2);
  DS1_RAPPELHAUTEURBOUTON(seance.parametres, b);
  // The shipped qor.par: 0.003, 0.0035, fonts 3 and 3, buttons 0.008 m.
  EXPECT_DOUBLE_EQ(h1, 0.003);
  EXPECT_DOUBLE_EQ(h2, 0.0035);
  EXPECT_EQ(p1, 3);
  EXPECT_EQ(p2, 3);
  EXPECT_DOUBLE_EQ(b, 0.008);
}

// ---- the mouse-menu layout ------------------------------------------------------

using Disposition = Fenetre;

// The bar tables and the scroll-bar record, by hand from W, H and the
// button height p = 0.008 m.
TEST_F(Disposition, LesTablesDesBarresParLesFormules) {
  ASSERT_TRUE(ouvrir(true));
  const double W = largeur_, Hh = hauteur_;
  const double u = W / 150, e = F2_1 * W / 100, t = 3 * Hh / 100, g = W / 10, p = 0.008;
  const double b = F045 * g, m = (0.5 * g - b) / 2, T0 = Hh - t;
  EXPECT_DOUBLE_EQ(seance.fenetre.DS1_ENV_LARGEUR, W);
  EXPECT_DOUBLE_EQ(seance.fenetre.DS1_ENV_HBAS, F3_3 * e);
  const auto& M = seance.echo_fenetre.COORDM;
  const auto& C = seance.echo_fenetre.COORDB;
  // Top bar.
  EXPECT_DOUBLE_EQ(M[11], Hh - t);
  EXPECT_DOUBLE_EQ(M[12], Hh);
  EXPECT_DOUBLE_EQ(M[1], 3 * u + F0008);
  for (int i = 1; i <= 10; ++i) {
    const double suivant = M[std::size_t(i + 1 <= 10 ? i + 1 : 13)];
    EXPECT_GT(suivant - M[std::size_t(i)], 4 * u) << i;  // label width + 4u
  }
  // Left bar.
  EXPECT_DOUBLE_EQ(C[49], g);
  EXPECT_DOUBLE_EQ(C[50], T0);
  EXPECT_DOUBLE_EQ(C[51], b);
  EXPECT_DOUBLE_EQ(C[52], p);
  EXPECT_DOUBLE_EQ(C[53], m);
  for (int i = 1; i <= 9; ++i) EXPECT_NEAR(C[std::size_t(i)], T0 - m - (i - 1) * (p + m), 1e-15) << i;
  for (int k = 1; k <= 14; ++k)
    EXPECT_NEAR(C[std::size_t(34 + k)], T0 - m - (k - 1) * ((p - m) / 2 + m), 1e-15) << k;
  const double y10 = T0 - m - 8 * (p + m) - 2 * p;
  for (int i = 10; i <= 15; ++i) EXPECT_NEAR(C[std::size_t(i)], y10 - (i - 10) * (p + m), 1e-15) << i;
  for (int i = 16; i <= 26; ++i) EXPECT_NEAR(C[std::size_t(i)], y10 - (i - 16) * (p + m), 1e-15) << i;
  EXPECT_NEAR(C[27], C[8], 1e-15);
  EXPECT_NEAR(C[28], C[8] - (p + m), 1e-15);
  // Scroll-bar record.
  const auto& R = seance.fenetre.DS1_ENV_DEFIL;
  const double B = F3_3 * e;
  const double attendu[17] = {0, W - e, Hh - t, e, g, Hh - t - 1.5 * e, B + 2 * e, g + 1.5 * e, W - e - 2 * e,
                              W - e + e / 5, 0, 0, e - e / 5, 0, e / 1.5, u, u};
  for (int k : {1, 2, 3, 4, 5, 6, 7, 8, 9, 12, 14, 15, 16}) EXPECT_NEAR(R[std::size_t(k)], attendu[k], 1e-15) << k;
  EXPECT_NEAR(R[10], (attendu[5] + attendu[6]) / 2, 1e-15);
  EXPECT_NEAR(R[11], (attendu[7] + attendu[8]) / 2, 1e-15);
}

// The colours of the furniture read back in the screen raster at points
// well inside each zone.
TEST_F(Disposition, LesCouleursDesZonesDansLaTrame) {
  ASSERT_TRUE(ouvrir(true));
  const double W = largeur_, Hh = hauteur_;
  const double u = W / 150, e = F2_1 * W / 100, t = 3 * Hh / 100, g = W / 10, B = F3_3 * e;
  const double b = F045 * g, m = (0.5 * g - b) / 2;
  const double xe = g + u + ((W - e - u) - (g + u) - e) / 2;  // middle of an echo line
  struct Cas {
    const char* zone;
    double x, y;
    int couleur;
  };
  const Cas cas[] = {
      {"barre du haut, avant le premier article", (t + seance.echo_fenetre.COORDM[1]) / 2, Hh - t / 2, 15},
      {"case de sortie", 0.07 * t, Hh - 0.2 * t, 7},
      {"barre de gauche, entre les colonnes", b + 1.5 * m, Hh / 2, 7},
      {"barre de defilement droite", W - e / 2, Hh / 2, 7},
      {"bande du bas", (g + W) / 2, 0.5 * e, 7},
      {"ligne d'echo des messages", xe, 2.8 * e, 8},
      {"ligne d'echo des commandes", xe, F1_1 * e + 0.6 * e, 1},
      {"bouton de la ligne des messages", W - 2 * e + 0.15 * F1_1 * e, B - 0.5 * F1_1 * e, 7},
      {"sa fleche", W - 2 * e + 0.5 * F1_1 * e, B - 0.6 * F1_1 * e, 0},
  };
  for (const Cas& c : cas) EXPECT_EQ(pixel(c.x, c.y), c.couleur) << c.zone;
  // The drawing zone is untouched by the furniture.
  EXPECT_NE(pixel(W / 2, Hh / 2), 7);
}

// The frame of the drawing lies in the layout's drawing area, inside the
// bars (g to W - e across, 3.3 e to H - t up) less the 1 cm outer margin,
// nothing kept free below it; its outline shows in the raster on all four
// sides, with the margin between it and the bars left blank. Back in the
// keyboard mode the frame is the whole window less the margin and less
// the fraction 0.14 of its height kept free below it.
TEST_F(Disposition, LeCadreDansLaZoneDeDessinDesMenus) {
  ASSERT_TRUE(ouvrir(true));
  const double W = largeur_, Hh = hauteur_;
  const double e = F2_1 * W / 100, t = 3 * Hh / 100, g = W / 10, B = F3_3 * e, M = 0.01;
  ASSERT_DOUBLE_EQ(seance.parametres.DR1_XMGEXT[0], 1.0);
  const double x0 = g + M, x1 = W - e - M, y0 = B + M, y1 = Hh - t - M;
  EXPECT_NEAR(seance.cadre.DS1_CADRE_XMIN, x0, 1e-12);
  EXPECT_NEAR(seance.cadre.DS1_CADRE_XMAX, x1, 1e-12);
  EXPECT_NEAR(seance.cadre.DS1_CADRE_YMIN, y0, 1e-12);
  EXPECT_NEAR(seance.cadre.DS1_CADRE_YMAX, y1, 1e-12);
  const int fond = pixel(W / 2, Hh / 2);
  // Some pixel of the line within a pixel of where it is drawn.
  auto trait = [&](double x, double y) {
    for (int du = -1; du <= 1; ++du)
      for (int dv = -1; dv <= 1; ++dv)
        if (T::GKSC_PIXEL(numero(), u(x) + du, v(y) + dv) != fond) return true;
    return false;
  };
  const double xm = (x0 + x1) / 2, ym = (y0 + y1) / 2;
  EXPECT_TRUE(trait(x0, ym));
  EXPECT_TRUE(trait(x1, ym));
  EXPECT_TRUE(trait(xm, y0));
  EXPECT_TRUE(trait(xm, y1));
  EXPECT_EQ(pixel(g + M / 2, ym), fond);
  EXPECT_EQ(pixel(W - e - M / 2, ym), fond);
  EXPECT_EQ(pixel(xm, B + M / 2), fond);
  EXPECT_EQ(pixel(xm, Hh - t - M / 2), fond);
  MODES(seance, false, true);
  E::DS1_INIT_DESSINCLAVIER(seance.postes, DS1_REDESSIN_FENETRE(seance, CAR_MOD::CAR, {}, {}));
  EXPECT_NEAR(seance.cadre.DS1_CADRE_XMIN, M, 1e-12);
  EXPECT_NEAR(seance.cadre.DS1_CADRE_XMAX, W - M, 1e-12);
  EXPECT_NEAR(seance.cadre.DS1_CADRE_YMIN, M + double(0.14f) * Hh, 1e-12);
  EXPECT_NEAR(seance.cadre.DS1_CADRE_YMAX, Hh - M, 1e-12);
}

// The erase of the graphics screen in the mouse-menu mode (the Cls button,
// EFFACER) erases the frame's area alone: every pixel of the bars, the
// echo lines and the margin round the frame is as it was.
TEST_F(Disposition, LEffacementGardeLesBarres) {
  ASSERT_TRUE(ouvrir(true));
  const double W = largeur_, Hh = hauteur_;
  const double e = F2_1 * W / 100, t = 3 * Hh / 100, g = W / 10, B = F3_3 * e, M = 0.01;
  const auto& trame = T::GKSC_SURFACES[std::size_t(numero())];
  const std::vector<std::uint8_t> avant = trame.PIXELS;
  DS1_X2D_MOD::DS1_X2D_EFFACERECRANGRAPHIQUE(seance, 0, CAR_MOD::CAR, {}, {});
  // The frame by hand, and two pixels round it for its outline.
  const int u0 = u(g + M) - 2, u1 = u(W - e - M) + 2, v0 = v(Hh - t - M) - 2, v1 = v(B + M) + 2;
  std::size_t dehors = 0, changes = 0;
  for (int y = 0; y < ht_; ++y)
    for (int x = 0; x < lt_; ++x) {
      if (x >= u0 && x <= u1 && y >= v0 && y <= v1) continue;
      const std::size_t i = std::size_t(y) * std::size_t(lt_) + std::size_t(x);
      ++dehors;
      changes += trame.PIXELS[i] != avant[i];
    }
  EXPECT_GT(dehors, std::size_t(lt_ * ht_ / 10));
  EXPECT_EQ(changes, 0u);
}

// The set-up empties both histories; with the menu flag false it draws
// nothing and keeps them.
TEST_F(Disposition, LaMiseEnPlaceDesMenusVideLesHistoriques) {
  ASSERT_TRUE(ouvrir(false));
  H::DS1_REMPLITAB_DERNIERECOMMANDECOMON(seance.historique, 1, "zoom 2");
  H::DS1_REMPLITAB_DERNIERECOMMANDECOMON(seance.historique, 0, "un message");
  const int avant = pixel(largeur_ / 2, hauteur_ - 0.001);
  E::DS1_INIT_MENUINTERACTIFS(seance.environnement(), DS1_REDESSIN_FENETRE(seance, CAR_MOD::CAR, {}, {}));
  EXPECT_EQ(seance.historique.DS1_TMD_NBCMD, 1);
  EXPECT_EQ(seance.historique.DS1_TMD_NBMSG, 1);
  EXPECT_EQ(pixel(largeur_ / 2, hauteur_ - 0.001), avant);
  MODES(seance, true, false);
  E::DS1_INIT_MENUINTERACTIFS(seance.environnement(), DS1_REDESSIN_FENETRE(seance, CAR_MOD::CAR, {}, {}));
  EXPECT_EQ(seance.historique.DS1_TMD_NBCMD, 0);
  EXPECT_EQ(seance.historique.DS1_TMD_NBMSG, 0);
  // The drawing transformation alone is active afterwards.
  EXPECT_EQ(BEK_TRNS_MOD::BEK_TRNS_G.ETAT[std::size_t(seance.postes.DS1_PRM_ITRN[0][1])], 1);
  EXPECT_NE(BEK_TRNS_MOD::BEK_TRNS_G.ETAT[std::size_t(seance.postes.DS1_PRM_IPOSTE[0])], 1);
}

// ---- buttons ------------------------------------------------------------------

using Boutons = Fenetre;

// The raster of a rectangle of the window, in metres.
std::vector<int> ZONE(const Fenetre& f, double x0, double x1, double y0, double y1, int numero) {
  std::vector<int> r;
  for (int v = f.v(y1); v <= f.v(y0); ++v)
    for (int u = f.u(x0); u <= f.u(x1); ++u) r.push_back(T::GKSC_PIXEL(numero, u, v));
  return r;
}

TEST_F(Boutons, EtatsDesBoutons) {
  ASSERT_TRUE(ouvrir(false));
  const int poste = seance.postes.DS1_PRM_IPOSTE[0];
  QOR_BEKGKS_IHM::BEK_DESACTIVER_TRANSFORMATION0(seance.postes.DS1_PRM_ITRN[0][1]);
  BEK_TRNS_MOD::BEK_ACTIVER_TRANSFORMATION(poste);
  const double x = 0.02, y = 0.10, w = 0.03, h = 0.02;
  const auto vide = ZONE(*this, x - 0.002, x + w + 0.002, y - h - 0.002, y + 0.002, numero());
  // Colour 0: nothing at all.
  X::DS1_DESSINEBOUTONCOULEUR(seance.parametres, x, y, w, h, 0, 1);
  EXPECT_EQ(ZONE(*this, x - 0.002, x + w + 0.002, y - h - 0.002, y + 0.002, numero()), vide);
  // State 3: the label alone, no bevel colour.
  X::DS1_DESSINE_BOUTON(seance.parametres, x, y, w, h, 3, "abc", 3, 0);
  for (int c : ZONE(*this, x, x + w, y - h, y, numero())) ASSERT_TRUE(c != 15 && c != 8) << c;
  // An arrow button raised, pressed, raised again looks as it did first;
  // pressed, its top-left edge is dark and its bottom-right light.
  const double xa = 0.08;
  X::DS1_DESSINEBOUTONFLECHE(seance.parametres, xa, y, w, h, 1, 1);
  const auto leve = ZONE(*this, xa, xa + w, y - h, y, numero());
  EXPECT_EQ(pixel(xa + w / 2, y - 0.0002), 15);
  EXPECT_EQ(pixel(xa + w / 2, y - h + 0.0002), 8);
  X::DS1_DESSINEBOUTONFLECHE(seance.parametres, xa, y, w, h, 1, 2);
  EXPECT_NE(ZONE(*this, xa, xa + w, y - h, y, numero()), leve);
  X::DS1_DESSINEBOUTONFLECHE(seance.parametres, xa, y, w, h, 1, 1);
  EXPECT_EQ(ZONE(*this, xa, xa + w, y - h, y, numero()), leve);
  // The arrow: dark at the triangle's middle.
  EXPECT_EQ(pixel(xa + 0.5 * w, y - 0.6 * h), 0);
}

// ---- the choice menu's zone ----------------------------------------------------------

using MenuChoix = Fenetre;

TEST_F(MenuChoix, LaZoneDuMenuResteDansLaFenetre) {
  ASSERT_TRUE(ouvrir(true));
  const double W = largeur_, Hh = hauteur_;
  const std::vector<std::string> articles = {"Un", "Deux"};
  struct Cas {
    const char* quoi;
    int mode;
    double x, y, w, h;
    double x0, x1, y0, y1;
  };
  const Cas cas[] = {
      {"passe a droite de 0.01", 1042, W - 0.05, 0.1, 0.06, 0.02, W - 0.06, W, 0.08, 0.1},
      {"plus large que la fenetre", 1042, 0.01, 0.1, W + 0.05, 0.02, 0, W, 0.08, 0.1},
      {"ouvert vers le haut au bas", 273874, 0.02, 0, 0.05, 0.03, 0.02, 0.07, 0, 0.03},
      {"pendu sous le haut", 1042, 0.02, Hh, 0.05, 0.03, 0.02, 0.07, Hh - 0.03, Hh},
      {"vers le haut passe en haut", 273874, 0.02, Hh - 0.01, 0.05, 0.03, 0.02, 0.07, Hh - 0.03, Hh},
      // Moved up whole, its 0.03 kept: from 0 to 0.03.
      {"pendu sous le bas", 1042, 0.02, 0.01, 0.05, 0.03, 0.02, 0.07, 0, 0.03},
      // Hung below the window's bottom (top at -0.05): moved up whole too,
      // never a box whose bottom is above its top.
      {"pendu sous la fenetre", 1042, 0.02, -0.05, 0.05, 0.03, 0.02, 0.07, 0, 0.03},
      // Taller than the window: clipped to it, its top at the top.
      {"plus haut que la fenetre", 1042, 0.02, 0.05, 0.05, Hh + 0.1, 0.02, 0.07, 0, Hh},
      {"vers le haut plus haut", 273874, 0.02, -0.2, 0.05, Hh + 0.1, 0.02, 0.07, 0, Hh},
      // Left of the window: moved right whole, 0.05 wide.
      {"a gauche de la fenetre", 1042, -0.2, 0.1, 0.05, 0.02, 0, 0.05, 0.08, 0.1},
  };
  const auto& z = BEK_INP_MOD::BEK_INP_G;
  const auto M = BEK_INP_MOD::MENU;
  for (const Cas& c : cas) {
    int choix = 1, statut = 0;
    E::DS1_CALCULZONEAFFICHAGEMENU(seance.environnement(), c.mode, c.x, c.y, c.w, c.h, 2, 2, articles, choix, statut);
    EXPECT_NEAR(z.ZONE_ECHO_X_MIN[M], c.x0, 1e-6) << c.quoi;
    EXPECT_NEAR(z.ZONE_ECHO_X_MAX[M], c.x1, 1e-6) << c.quoi;
    EXPECT_NEAR(z.ZONE_ECHO_Y_MIN[M], c.y0, 1e-6) << c.quoi;
    EXPECT_NEAR(z.ZONE_ECHO_Y_MAX[M], c.y1, 1e-6) << c.quoi;
    EXPECT_EQ(z.MODE_SAISIE[M], c.mode) << c.quoi;
  }
}

// A menu whose box the kernel refuses (bottom above top) is not awaited:
// status -1 at once, though a choice waits in the window's queue (the old
// request waited on a refused menu and the mouse loop took the same click
// again, for ever).
TEST_F(MenuChoix, UnMenuRefuseNEstPasAttendu) {
  ASSERT_TRUE(ouvrir(true));
  GKSC_FENETRE_MOD::GKSC_POSTER_TOUCHE(numero(), 0, 13);  // Enter
  const std::vector<std::string> a = {"Un", "Deux"};
  BEK_INP_MOD::BEK_FX_MODE_SAISIE_MENU(1042);
  QOR_BEKGKS_IHM::BEK_FX_ZONE_ECHO_MENU0(0.02, 0.07, 0.05, 0.01);
  int choix = 1, statut = 0;
  QOR_BEKGKS_IHM::BEK_SAISIR_MENU0(a, 2, choix, statut);
  EXPECT_EQ(statut, -1);
  // A box that can be drawn is then awaited and takes the Enter waiting.
  BEK_INP_MOD::BEK_FX_MODE_SAISIE_MENU(1042);
  QOR_BEKGKS_IHM::BEK_FX_ZONE_ECHO_MENU0(0.02, 0.07, 0.01, 0.05);
  QOR_BEKGKS_IHM::BEK_SAISIR_MENU0(a, 2, choix, statut);
  EXPECT_EQ(statut, 1);
  EXPECT_EQ(choix, 1);
}

// A computed zone: the widest item's extent plus 8u, the items' heights
// plus ten times their mean; items are measured on 80 characters at most.
TEST_F(MenuChoix, LaZoneCalculeeDesArticles) {
  ASSERT_TRUE(ouvrir(true));
  const auto& z = BEK_INP_MOD::BEK_INP_G;
  const auto M = BEK_INP_MOD::MENU;
  auto zone = [&](const std::vector<std::string>& a, int compte, double& w, double& h) {
    int choix = 1, statut = 0;
    E::DS1_CALCULZONEAFFICHAGEMENU(seance.environnement(), 1042, 0.01, 0.2, 0, 0, compte, int(a.size()), a, choix,
                                   statut);
    w = z.ZONE_ECHO_X_MAX[M] - z.ZONE_ECHO_X_MIN[M];
    h = z.ZONE_ECHO_Y_MAX[M] - z.ZONE_ECHO_Y_MIN[M];
  };
  // Small letters, so that 80 of them fit in the window.
  seance.parametres.DS1_MNU_HTEXTE[2] = 0.001;
  double w80 = 0, h80 = 0, w100 = 0, h100 = 0, w79 = 0, h79 = 0, w1 = 0, h1 = 0, w2 = 0, h2 = 0;
  zone({std::string(80, 'i')}, 1, w80, h80);
  zone({std::string(100, 'i') + "   "}, 1, w100, h100);
  zone({std::string(79, 'i')}, 1, w79, h79);
  EXPECT_FLOAT_EQ(w100, w80);
  EXPECT_LT(w79, w80);
  // One item of height c: c + 10 c = 11 c; three items of which two count:
  // 2c + 10 (2c) / 2 = 12 c.
  zone({"M"}, 1, w1, h1);
  zone({"M", "M", "M"}, 2, w2, h2);
  EXPECT_NEAR(h2 / h1, 12.0 / 11.0, 1e-5);
  EXPECT_GT(w1, 8 * seance.fenetre.DS1_ENV_PAS);
  EXPECT_NEAR(w1, w2, 1e-7);
}

// The choice made in the window comes back with the status, recorded as the
// window's last input status.
TEST_F(MenuChoix, LeChoixEtSonStatut) {
  ASSERT_TRUE(ouvrir(true));
  GKSC_FENETRE_MOD::GKSC_POSTER_TOUCHE(numero(), 40, 0);  // down
  GKSC_FENETRE_MOD::GKSC_POSTER_TOUCHE(numero(), 0, 13);  // Enter
  const std::vector<std::string> a = {"Un", "Deux", "Trois"};
  int choix = 1, statut = 0;
  E::DS1_CALCULZONEAFFICHAGEMENU(seance.environnement(), 1042, 0.05, 0.2, 0, 0, 3, 3, a, choix, statut);
  EXPECT_EQ(statut, 1);
  EXPECT_EQ(choix, 2);
  int dernier = 0;
  DS1_X2_MOD::DS1_X2_INIT2_ENVIRONNEMENTGRAPHIQUE(seance.etendue, 0, dernier);
  EXPECT_EQ(dernier, 1);
}

// ---- echo lines and message lines ---------------------------------------------------------

using LignesEcho = Fenetre;

TEST_F(LignesEcho, UneLigneDEchoGardeSes118PremiersCaracteres) {
  ASSERT_TRUE(ouvrir(true));
  std::string longue;
  for (int i = 0; i < 130; ++i) longue += char('a' + i % 26);
  X::DS1_DESSINERECTANGLEECHOCOMMANDE(seance.fenetre, seance.historique, seance.parametres, 1, longue, 130);
  ASSERT_EQ(seance.historique.DS1_TMD_NBCMD, 1);
  EXPECT_EQ(seance.historique.DS1_TMD_TABCMD[0], longue.substr(0, 118));
  // A blank line clears the line and records nothing.
  X::DS1_DESSINERECTANGLEECHOCOMMANDE(seance.fenetre, seance.historique, seance.parametres, 0, std::string(40, ' '),
                                      40);
  EXPECT_EQ(seance.historique.DS1_TMD_NBMSG, 0);
  // Width and height of an echo line, by hand.
  const double W = largeur_, u = W / 150, e = F2_1 * W / 100, g = W / 10;
  EXPECT_NEAR(seance.fenetre.DS1_ENV_LECHO, (W - e - u) - (g + u) - e, 1e-15);
  EXPECT_NEAR(seance.fenetre.DS1_ENV_HECHO, e - u / 2, 1e-15);
}

TEST_F(LignesEcho, UnMessageVaALaLigneDesMessagesOuALaConsole) {
  const std::string cent = std::string(80, 'x') + std::string(20, 'y');
  // Drawing mode closed: on the console, one blank then 80 characters a line.
  CaptureStdout();
  E::ECRITURE_CHAINECAR_CONSOLE(seance.environnement(), 100, cent);
  E::DS1_ECRITURE_CHAINECAR_CONSOLE(seance.environnement(), 100, cent);  // nothing when closed
  EXPECT_EQ(GetCapturedStdout(), " " + std::string(80, 'x') + "\n " + std::string(20, 'y') + "\n");
  EXPECT_EQ(seance.historique.DS1_TMD_NBMSG, 0);
  // Open in the keyboard mode: the console still.
  ASSERT_TRUE(ouvrir(false));
  CaptureStdout();
  E::ECRITURE_CHAINECAR_CONSOLE(seance.environnement(), 5, "abcdefgh");
  E::DS1_ECRITURE_CHAINECAR_CONSOLE(seance.environnement(), 5, "abcdefgh");
  EXPECT_EQ(GetCapturedStdout(), " abcde\n");
  DS1_INIT_MOD::DS1_FIN_MODE_GRAPHIQUE(seance.fenetre, seance.postes);
  // Open in the mouse-menu mode: in the echo lines and their histories.
  ASSERT_TRUE(ouvrir(true));
  CaptureStdout();
  E::ECRITURE_CHAINECAR_CONSOLE(seance.environnement(), 5, "abcdefgh");
  E::DS1_ECRITURE_CHAINECAR_CONSOLE(seance.environnement(), 4, "zoom 2");
  EXPECT_EQ(GetCapturedStdout(), "");
  ASSERT_EQ(seance.historique.DS1_TMD_NBMSG, 1);
  EXPECT_EQ(seance.historique.DS1_TMD_TABMSG[0], "abcde" + std::string(113, ' '));
  ASSERT_EQ(seance.historique.DS1_TMD_NBCMD, 1);
  EXPECT_EQ(seance.historique.DS1_TMD_TABCMD[0], "zoom" + std::string(114, ' '));
  // The drawing transformation is the active one again.
  EXPECT_EQ(BEK_TRNS_MOD::BEK_TRNS_G.ETAT[std::size_t(seance.postes.DS1_PRM_ITRN[0][1])], 1);
}

// ---- keys -----------------------------------------------------------------------

using Touches = Fenetre;

TEST_F(Touches, SeuleLaTouche25RendLaSouris) {
  ASSERT_TRUE(ouvrir(true));
  struct Cas {
    int caractere, touche;
    bool souris;
  };
  const Cas cas[] = {{25, 25, true}, {23, 23, false}, {24, 24, false}, {26, 26, false}, {'a', 'a', false},
                     {0xE9, 0xE9, false}};
  for (const Cas& c : cas) {
    // The code that ended the last request of the window (a special key of
    // the window gives 23 to 26).
    GKSNCOOR_MOD::GKSX_NCOOR_G.GACHETTE = c.caractere;
    GKSNCOOR_MOD::GKSX_NCOOR_G.ETAT_CLAVIER_SOURIS = 0;
    int touche = 0;
    bool souris = !c.souris;
    E::DS1_SAISIETOUCHECLAVIER(touche, souris);
    EXPECT_EQ(touche, c.touche) << c.caractere;
    EXPECT_EQ(souris, c.souris) << c.caractere;
  }
  // Nothing typed: -1.
  GKSNCOOR_MOD::GKSX_NCOOR_G.GACHETTE = 0;
  int touche = 0;
  bool souris = true;
  E::DS1_SAISIETOUCHECLAVIER(touche, souris);
  EXPECT_EQ(touche, -1);
  EXPECT_FALSE(souris);
  // The text device's echo type is back to -1.
  EXPECT_EQ(BEK_INP_MOD::BEK_INP_G.TYPE_ECHO[BEK_INP_MOD::TEXTE], -1);
}

}  // namespace

#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace {

using namespace qor_test_fenetre;

// The mouse-menu window on a real X server, read back from the server
// equal to its raster; closed and reopened in the keyboard mode, then in
// the mouse-menu mode again.
TEST_F(Fenetre, LaVraieFenetreRelueEgaleLaTrameDansLesDeuxModes) {
  if (!xvfb()) GTEST_SKIP() << "Xvfb ou xdotool absent : essai sur ecran X11 saute";
  for (const bool menu : {true, false, true}) {
    ASSERT_TRUE(ouvrir(menu));
    ASSERT_TRUE(GKSC_FENETRE_MOD::GKSC_AFFICHAGE());
    GKSC_FENETRE_MOD::GKSC_PRESENTER(numero());
    Display* x = XOpenDisplay(serveur_.ecran().c_str());
    ASSERT_NE(x, nullptr);
    XSync(x, False);
    XImage* im = XGetImage(x, GKSC_FENETRE_MOD::GKSC_FENETRE_X11(numero()), 0, 0, unsigned(lt_), unsigned(ht_),
                           AllPlanes, ZPixmap);
    ASSERT_NE(im, nullptr);
    int differents = 0, gris = 0;
    for (int v = 0; v < ht_; ++v)
      for (int u = 0; u < lt_; ++u) {
        const unsigned long p = XGetPixel(im, u, v);
        const GKSC_TRAME_MOD::Rvb c = GKSC_TRAME_MOD::GKSC_PIXEL_RVB(numero(), u, v);
        const GKSC_TRAME_MOD::Rvb lu{std::uint8_t((p & im->red_mask) >> 16), std::uint8_t((p & im->green_mask) >> 8),
                                     std::uint8_t(p & im->blue_mask)};
        if (!(lu == c)) ++differents;
        if (GKSC_TRAME_MOD::GKSC_PIXEL(numero(), u, v) == 7) ++gris;
      }
    XDestroyImage(im);
    XCloseDisplay(x);
    EXPECT_EQ(differents, 0) << menu;
    // The bars are grey in the mouse-menu mode; the keyboard mode has none.
    if (menu)
      EXPECT_GT(gris, lt_ * ht_ / 20);
    else
      EXPECT_EQ(gris, 0);
    DS1_INIT_MOD::DS1_FIN_MODE_GRAPHIQUE(seance.fenetre, seance.postes);
  }
}

}  // namespace

#include "Decode/DEC_LECTEUR_MOD.hpp"
#include "autres/QOR_PROCESSUS.hpp"
#include "Graphique/DS1_SOURIS_MOD.hpp"
#include "Graphique/DS1_X2A_MOD.hpp"
#include "Memoire/VAKA_MOD.hpp"

namespace {

using namespace qor_test_fenetre;
namespace S = DS1_SOURIS_MOD;

// What the click analysis was given, call by call.
struct Clic {
  double x, y;
  int key, zone;
};
std::vector<Clic> CLICS;
int CONT_RENDU = 0;                // the analysis' answer
std::string LIGNE_RENDUE;          // a line it hands to the decoder
void ANALYSE_ESSAI(DS1_SEANCE::Seance& seance, double X, double Y, int KEY, int zone, const DS1_XMNF_MOD::CoordM&,
                   const DS1_XMNF_MOD::CoordB&, std::span<const std::string>, std::span<const std::string>, VUES::VueV,
                   VUES::VueK, VUES::VueV, VUES::VueK, CAR_MOD::TabCar&, int& CONT) {
  CLICS.push_back({X, Y, KEY, zone});
  if (!LIGNE_RENDUE.empty())
    E::DS1_ENVOILIGNEBUFFERDECODEUR(seance.environnement(), true, true, int(LIGNE_RENDUE.size()), LIGNE_RENDUE);
  CONT = CONT_RENDU;
}

class Souris : public Fenetre {
 protected:
  void SetUp() override {
    Fenetre::SetUp();
    CLICS.clear();
    CONT_RENDU = 0;
    LIGNE_RENDUE.clear();
    S::DS1_FIXER_ANALYSE(seance.souris, {std::bind_front(ANALYSE_ESSAI, std::ref(seance)), nullptr, nullptr, nullptr});
    seance.souris.DS1_SRS = {};
    seance.souris.DS1_SRS_RECHERCHE = false;
    seance.souris.DS1_SRS_TOUCHEFORCEE = 0;
    int s = 1;
    DS1_X2_MOD::DS1_X2_INIT2_ENVIRONNEMENTGRAPHIQUE(seance.etendue, 1, s);
  }
  void TearDown() override {
    S::DS1_FIXER_ANALYSE(seance.souris, {});
    Fenetre::TearDown();
  }
  // A left click (button code 1, or 3 for the right) at a point in metres,
  // put into the window's event ring.
  void clic(double x, double y, int bouton = 1) {
    GKSC_FENETRE_MOD::GKSC_RANGER_EVENEMENT(numero(), u(x), v(y), 0);
    GKSC_FENETRE_MOD::GKSC_RANGER_EVENEMENT(numero(), u(x), v(y), bouton);
    GKSC_FENETRE_MOD::GKSC_RANGER_EVENEMENT(numero(), u(x), v(y), -bouton);
  }
  // The loop on a work block of its own (what it or the analysis installed
  // reads of the work stack stays inside it).
  void boucle() {
    static VUES::BlocTravail bloc{std::int64_t(1) << 20};
    static const bool pret = [] {
      int ier = 0;
      VAKA_MOD::VAKA_INITIALISER(std::int32_t(bloc.nb_octets()), 1, bloc.KA(), ier);
      return ier == 0;
    }();
    ASSERT_TRUE(pret);
    S::DS1_MENUSINTERACTIFS(seance.souris, seance.environnement(), seance.vue, CAR_MOD::CAR, bloc.VA(), bloc.KA(),
                            bloc.VA(), bloc.KA());
  }
  // Opens in the mouse-menu mode with the window's event ring emptied.
  bool ouvrir_vide() {
    if (!ouvrir(true)) return false;
    vider();
    return true;
  }
  static void vider() {
    BEK_INP_MOD::BEK_FX_TYPE_ECHO_POINT(E::ECHO_POINT);
    for (int statut = 1; statut == 1;) {
      double x = 0, y = 0;
      int t = 0;
      QOR_BEKGKS_IHM::BEK_SAISIR_POINT0(" ", x, y, t, statut);
    }
  }
  // The drawing zone: the window inside its bars.
  void zone_dessin() {
    seance.vue.DSC_XC0[0] = seance.fenetre.DS1_ENV_LGAUCHE;
    seance.vue.DSC_XC1[0] = seance.fenetre.DS1_ENV_XDEFIL;
    seance.vue.DSC_YC0[0] = seance.fenetre.DS1_ENV_HBAS;
    seance.vue.DSC_YC1[0] = seance.fenetre.DS1_ENV_YBARRE;
  }
};

// Each zone by a point inside it, in the order of the table; a right click
// on the bars reaches none of them.
TEST_F(Souris, LesZonesDeLaFenetre) {
  ASSERT_TRUE(ouvrir_vide());
  zone_dessin();
  const auto& C = seance.echo_fenetre.COORDB;
  const auto& SB = seance.fenetre.DS1_ENV_DEFIL;
  const double W = largeur_, Hh = hauteur_, e = seance.fenetre.DS1_ENV_EPDEFIL;
  const double col1 = C[53] + C[51] / 2, col2 = 2 * C[53] + C[51] + (C[49] - 3 * C[53] - C[51]) / 2;
  H::DS1_REMPLITAB_DERNIERECOMMANDECOMON(seance.historique, 1, "zoom 2");
  struct Cas {
    const char* quoi;
    double x, y;
    int key, zone;
  };
  const std::vector<Cas> cas = {
      {"barre du haut", W / 2, Hh - seance.fenetre.DS1_ENV_HBARRE / 2, 1, S::ZONE_BARRE_HAUT},
      {"barre du haut, bouton droit", W / 2, Hh - seance.fenetre.DS1_ENV_HBARRE / 2, 3, S::ZONE_AUTRE},
      {"bouton Print", col1, C[1] - C[52] / 2, 1, S::ZONE_BOUTONS},
      {"bouton de couleur 1", col2, C[35] - 0.0005, 1, S::ZONE_COULEURS},
      {"bouton M_sel", col2, C[27] - C[52] / 2, 1, S::ZONE_SELECTION},
      {"bouton Effort", col1, C[10] - C[52] / 2, 1, S::ZONE_RESULTATS},
      {"touche 10 dans le dessin", W / 2, Hh / 2, 10, S::ZONE_RESULTATS},
      {"barre de defilement droite", W - e / 2, Hh / 2, 1, S::ZONE_DEFIL_DROIT},
      {"barre de defilement du bas", W / 2, e / 2, 1, S::ZONE_DEFIL_BAS},
      {"fleche des commandes", SB[1] - e / 2, 1.6 * e, 1, S::ZONE_FLECHE_COMMANDES},
      {"touche 25 dans le dessin", W / 2, Hh / 2, 25, S::ZONE_TOUCHE_25},
      {"ligne des commandes", W / 2, 1.6 * e, 1, S::ZONE_COMMANDES},
      {"ligne des messages, historique vide", W / 2, 2.7 * e, 1, S::ZONE_AUTRE},
      {"dessin, bouton droit", W / 2, Hh / 2, 3, S::ZONE_DESSIN},
      {"dessin, pas de touche", W / 2, Hh / 2, -1, S::ZONE_DESSIN},
  };
  for (const Cas& c : cas)
    EXPECT_EQ(S::DS1_ZONE_SOURIS(seance.souris, seance.environnement(), seance.vue, c.x, c.y, c.key), c.zone) << c.quoi;
  // The load buttons, the open result menu and the message strip need their
  // state; an empty command history leaves its arrow to the strip.
  H::DS1_REMPLITAB_DERNIERECOMMANDECOMON(seance.historique, 0, "message");
  EXPECT_EQ(S::DS1_ZONE_SOURIS(seance.souris, seance.environnement(), seance.vue, W / 2, 2.7 * e, 1), S::ZONE_MESSAGES);
  EXPECT_EQ(S::DS1_ZONE_SOURIS(seance.souris, seance.environnement(), seance.vue, SB[1] - e / 2, 2.7 * e, 1),
            S::ZONE_FLECHE_MESSAGES);
  seance.historique.DS1_TMD_NBCMD = 0;
  EXPECT_EQ(S::DS1_ZONE_SOURIS(seance.souris, seance.environnement(), seance.vue, SB[1] - e / 2, 1.6 * e, 1),
            S::ZONE_COMMANDES);
  EXPECT_EQ(S::DS1_ZONE_SOURIS(seance.souris, seance.environnement(), seance.vue, col2, C[16] - C[52] / 2, 1),
            S::ZONE_AUTRE);
  S::DS1_FIXER_ANALYSE(seance.souris, {std::bind_front(ANALYSE_ESSAI, std::ref(seance)), nullptr, [] { return true; }, nullptr});
  EXPECT_EQ(S::DS1_ZONE_SOURIS(seance.souris, seance.environnement(), seance.vue, col2, C[16] - C[52] / 2, 1),
            S::ZONE_CHARGES);
}

// A click on the top bar reaches the analysis in metres of the window with
// the button's code, and is stored in the mouse variables' places; the loop
// goes on while the analysis says so and ends when the window's input has
// ended (no display, no event left), which ends the window's reading.
TEST_F(Souris, LaBoucleLitAnalyseEtFinitAvecLaSaisie) {
  ASSERT_TRUE(ouvrir_vide());
  const double x = largeur_ / 2, y = hauteur_ - seance.fenetre.DS1_ENV_HBARRE / 2;
  clic(x, y);
  clic(x, y, 3);
  CONT_RENDU = 1;
  boucle();
  ASSERT_EQ(CLICS.size(), 2u);
  EXPECT_NEAR(CLICS[0].x, x, 1.5 * largeur_ / lt_);
  EXPECT_NEAR(CLICS[0].y, y, 1.5 * hauteur_ / ht_);
  EXPECT_EQ(CLICS[0].key, 1);
  EXPECT_EQ(CLICS[0].zone, S::ZONE_BARRE_HAUT);
  EXPECT_EQ(CLICS[1].key, 3);
  EXPECT_EQ(CLICS[1].zone, S::ZONE_AUTRE);
  int statut = 0;
  DS1_X2_MOD::DS1_X2_INIT2_ENVIRONNEMENTGRAPHIQUE(seance.etendue, 0, statut);
  EXPECT_EQ(statut, -1);
  std::string l;
  EXPECT_FALSE(E::DS1_LECTURE_LIGNE_FENETRE(seance.environnement(), seance.relais.zone_texte, l));
  // Transformations as they were: the drawing's active, the window's not.
  EXPECT_EQ(BEK_TRNS_MOD::BEK_TRNS_G.ETAT[std::size_t(seance.postes.DS1_PRM_ITRN[0][1])], 1);
  EXPECT_NE(BEK_TRNS_MOD::BEK_TRNS_G.ETAT[std::size_t(seance.postes.DS1_PRM_IPOSTE[0])], 1);
}

// A forced key is seen by one analysis only; a pending search reuses the
// previous position with the key just read.
TEST_F(Souris, ToucheForceeEtRecherche) {
  ASSERT_TRUE(ouvrir_vide());
  const double x = largeur_ / 2, y = hauteur_ - seance.fenetre.DS1_ENV_HBARRE / 2;
  clic(x, y);
  clic(x, y);
  seance.souris.DS1_SRS_TOUCHEFORCEE = 10;
  CONT_RENDU = 1;
  boucle();
  ASSERT_GE(CLICS.size(), 2u);
  EXPECT_EQ(CLICS[0].key, 10);
  EXPECT_EQ(CLICS[0].zone, S::ZONE_RESULTATS);
  EXPECT_EQ(CLICS[1].key, 1);
  EXPECT_EQ(seance.souris.DS1_SRS_TOUCHEFORCEE, 0);

  CLICS.clear();
  E::DS1_FIXER_MODE_OUVERT(seance.fenetre, true);
  seance.souris.DS1_SRS.X = 0.05;
  seance.souris.DS1_SRS.Y = 0.06;
  seance.souris.DS1_SRS_RECHERCHE = true;
  CONT_RENDU = 0;
  GKSNCOOR_MOD::GKSX_NCOOR_G.GACHETTE = 3;
  boucle();
  ASSERT_EQ(CLICS.size(), 1u);
  EXPECT_EQ(CLICS[0].x, 0.05);
  EXPECT_EQ(CLICS[0].y, 0.06);
  EXPECT_EQ(CLICS[0].key, 3);
}

// After a click that ended the window's text prompt (last status 0), the
// loop takes that click at once; one in the drawing zone is not a pick and
// the next click is awaited.
TEST_F(Souris, LeClicQuiAFiniLInviteEstReprisHorsDuDessin) {
  ASSERT_TRUE(ouvrir_vide());
  zone_dessin();
  struct Cas {
    const char* quoi;
    double x, y;
    int zone;
  };
  const double yb = hauteur_ - seance.fenetre.DS1_ENV_HBARRE / 2;
  const Cas cas[] = {{"sur la barre du haut", largeur_ / 2, yb, S::ZONE_BARRE_HAUT},
                     {"dans le dessin", largeur_ / 2, hauteur_ / 2, S::ZONE_DEFIL_DROIT}};
  for (const Cas& c : cas) {
    CLICS.clear();
    // The click that ended the prompt, then the next one.
    clic(c.x, c.y);
    int statut = 1;
    QOR_BEKGKS_IHM::BEK_SAISIR_POINT0(" ", seance.souris.DS1_SRS.X, seance.souris.DS1_SRS.Y, statut, statut);
    clic(largeur_ - seance.fenetre.DS1_ENV_EPDEFIL / 2, hauteur_ / 2);
    int s = 0;
    DS1_X2_MOD::DS1_X2_INIT2_ENVIRONNEMENTGRAPHIQUE(seance.etendue, 1, s);
    E::DS1_FIXER_MODE_OUVERT(seance.fenetre, true);
    boucle();
    ASSERT_GE(CLICS.size(), 1u) << c.quoi;
    EXPECT_EQ(CLICS[0].zone, c.zone) << c.quoi;
    vider();
  }
}

// After a click in the command echo line (both flags on) the next line is
// typed there: edited, handed over at Return and kept in the command
// history, the keyboard staying on; a click, Escape or Up ending it hands
// over "souris" and gives the mouse back, the loop taking the click that
// ended it at once (Up reaches it as code 25, the last-command recall).
TEST_F(Souris, LaLigneTapeeDansLEchoDesCommandes) {
  ASSERT_TRUE(ouvrir_vide());
  const int n = numero();
  auto taper = [n](const std::string& t) {
    for (const char c : t) GKSC_FENETRE_MOD::GKSC_POSTER_TOUCHE(n, 0, static_cast<unsigned char>(c));
  };
  const double xb = largeur_ / 2, yb = hauteur_ - seance.fenetre.DS1_ENV_HBARRE / 2;
  struct Cas {
    const char* quoi;
    std::function<void()> gestes;
    const char* ligne;  // "souris": the mouse given back
    int statut;         // the window's last input status afterwards
    int zone, key;      // the loop's first analysis after "souris"
  };
  const std::vector<Cas> cas = {
      {"Entree", [&] { taper("zoom 2\r"); }, "zoom 2", 1, 0, 0},
      {"edition", [&] { taper("zoomx\b 2\r"); }, "zoom 2", 1, 0, 0},
      {"clic sur la barre du haut", [&] { taper("ab"); clic(xb, yb); }, "souris", 0, S::ZONE_BARRE_HAUT, 1},
      {"fleche haut", [&] { taper("ab"); GKSC_FENETRE_MOD::GKSC_POSTER_TOUCHE(n, 38, 0); }, "souris", 0,
       S::ZONE_TOUCHE_25, 25},
      {"echappement", [&] { taper("ab"); GKSC_FENETRE_MOD::GKSC_POSTER_TOUCHE(n, 0x1B, 27); clic(xb, yb); },
       "souris", 0, S::ZONE_BARRE_HAUT, 1},
  };
  for (const Cas& c : cas) {
    vider();
    CLICS.clear();
    seance.historique.DS1_TMD_NBCMD = 0;
    MODES(seance, true, true);
    c.gestes();
    std::string l;
    ASSERT_TRUE(E::DS1_LECTURE_LIGNE_FENETRE(seance.environnement(), seance.relais.zone_texte, l)) << c.quoi;
    EXPECT_EQ(l, c.ligne) << c.quoi;
    // The text zone lies over the lower echo line (its top 2.2 bar
    // thicknesses up), with its own settings; this window's echo line is
    // lower than a line of the input font, so the zone is grown about the
    // echo line's middle, never beyond the message line's middle.
    const auto& b = BEK_INP_MOD::BEK_INP_G;
    const std::size_t t = BEK_INP_MOD::TEXTE;
    const auto& f = seance.fenetre;
    const double e = f.DS1_ENV_EPDEFIL, x0 = f.DS1_ENV_LGAUCHE + f.DS1_ENV_PAS, y1 = double(2.2f) * e;
    EXPECT_NEAR(b.ZONE_ECHO_X_MIN[t], x0, 1e-6) << c.quoi;
    EXPECT_NEAR(b.ZONE_ECHO_X_MAX[t], x0 + f.DS1_ENV_LECHO, 1e-6) << c.quoi;
    EXPECT_NEAR((b.ZONE_ECHO_Y_MAX[t] + b.ZONE_ECHO_Y_MIN[t]) / 2, y1 - f.DS1_ENV_HECHO / 2, 1e-6) << c.quoi;
    EXPECT_GT(b.ZONE_ECHO_Y_MAX[t] - b.ZONE_ECHO_Y_MIN[t], f.DS1_ENV_HECHO) << c.quoi;
    EXPECT_LT(b.ZONE_ECHO_Y_MAX[t], double(2.75f) * e) << c.quoi;
    EXPECT_EQ(b.MODE_SAISIE[t], 33808) << c.quoi;
    EXPECT_EQ(b.COULEUR_ENTREE[2], 271) << c.quoi;
    int statut = -5;
    DS1_X2_MOD::DS1_X2_INIT2_ENVIRONNEMENTGRAPHIQUE(seance.etendue, 0, statut);
    EXPECT_EQ(statut, c.statut) << c.quoi;
    bool menu = false, clavier = false;
    DS1_X2_MOD::DS1_X2_INIT_ENVIRONNEMENTGRAPHIQUE(seance.etendue, 0, menu, clavier);
    EXPECT_TRUE(menu) << c.quoi;
    if (std::string(c.ligne) != "souris") {
      EXPECT_TRUE(clavier) << c.quoi;  // the next line is typed there too
      const auto& h = seance.historique;
      ASSERT_EQ(h.DS1_TMD_NBCMD, 1) << c.quoi;
      EXPECT_EQ(h.DS1_TMD_TABCMD[0], std::string(c.ligne) + std::string(118 - std::string(c.ligne).size(), ' '));
      continue;
    }
    EXPECT_FALSE(clavier) << c.quoi;
    EXPECT_EQ(seance.historique.DS1_TMD_NBCMD, 0) << c.quoi;  // what was typed is dropped
    // The next line is "souris" at once, and the loop takes the click (or
    // the code) that ended the typing without waiting for another.
    ASSERT_TRUE(E::DS1_LECTURE_LIGNE_FENETRE(seance.environnement(), seance.relais.zone_texte, l)) << c.quoi;
    EXPECT_EQ(l, "souris") << c.quoi;
    boucle();
    ASSERT_GE(CLICS.size(), 1u) << c.quoi;
    EXPECT_EQ(CLICS[0].zone, c.zone) << c.quoi;
    EXPECT_EQ(CLICS[0].key, c.key) << c.quoi;
    if (c.key == 1) {
      EXPECT_NEAR(CLICS[0].y, yb, 1.5 * hauteur_ / ht_) << c.quoi;
    }
  }
  // Nothing left to read and no display: the console gets the reading back.
  vider();
  MODES(seance, true, true);
  std::string l;
  EXPECT_FALSE(E::DS1_LECTURE_LIGNE_FENETRE(seance.environnement(), seance.relais.zone_texte, l));
}

// The mouse loop and the reader alternate: the window's level hands
// "souris", the analysis hands a command line, which is the next line the
// reader gives; at the end of the window's input its level ends.
TEST_F(Souris, LaBoucleEtLeLecteurAlternent) {
  VUES::BlocTravail bloc{1 << 14};
  CAR_MOD::CAR.dimensionner(20000);
  int ier = 0;
  VAKA_MOD::VAKA_INITIALISER(std::int32_t(bloc.nb_octets()), 1, bloc.KA(), ier);
  DEC_LECTEUR_MOD::ParamLecteur param;
  param.lg_ligne = 200;
  param.nb_max_niveaux = 4;
  DEC_LECTEUR_MOD::DEC_INITIALISER_LECTEUR(param, bloc.VA(), bloc.KA(), ier);
  ASSERT_EQ(ier, 0);
  std::istringstream console("");
  DEC_LECTEUR_MOD::DEC_FIXER_CONSOLE(&console);
  ASSERT_TRUE(ouvrir_vide());
  DEC_LECTEUR_MOD::DEC_FIXER_SOURCE_FENETRE([this](std::string& l) {
    return E::DS1_LECTURE_LIGNE_FENETRE(seance.environnement(), seance.relais.zone_texte, l);
  });
  DEC_LECTEUR_MOD::DEC_EMPILER_FENETRE(ier);
  ASSERT_EQ(ier, 0);
  auto ligne = [] {
    bool fin = false;
    int e = 0;
    DEC_LECTEUR_MOD::QOR_LECTURELIGNECAR(fin, e);
    std::int32_t debut = 0, lg = 0, pos = 0;
    DEC_LECTEUR_MOD::DEC_LIGNE_COURANTE(debut, lg, pos);
    std::string l(CAR_MOD::CAR.texte(debut, lg));
    DEC_LECTEUR_MOD::DEC_FIXER_POSITION(lg + 1);  // the line decoded
    return fin ? std::string("<fin>") : l;
  };
  EXPECT_EQ(ligne(), "souris");
  clic(largeur_ / 2, hauteur_ - seance.fenetre.DS1_ENV_HBARRE / 2);
  LIGNE_RENDUE = "zoom 1.5";
  S::DS1_MENUSINTERACTIFS(seance.souris, seance.environnement(), seance.vue, CAR_MOD::CAR, bloc.VA(), bloc.KA(), {},
                          {});
  ASSERT_EQ(CLICS.size(), 1u);
  {
    std::int32_t debut = 0, lg = 0, pos = 0;
    DEC_LECTEUR_MOD::DEC_LIGNE_COURANTE(debut, lg, pos);
    EXPECT_EQ(lg, 10);
    EXPECT_EQ(pos, 0);
    EXPECT_EQ(CAR_MOD::CAR.texte(debut, lg), "zoom 1.5; ");
  }
  // Shown in the command echo line and kept in its history.
  ASSERT_EQ(seance.historique.DS1_TMD_NBCMD, 1);
  EXPECT_EQ(seance.historique.DS1_TMD_TABCMD[0], "zoom 1.5" + std::string(110, ' '));
  DEC_LECTEUR_MOD::DEC_FIXER_POSITION(11);
  EXPECT_EQ(ligne(), "souris");
  // Nothing more to read: the window's level ends.
  S::DS1_MENUSINTERACTIFS(seance.souris, seance.environnement(), seance.vue, CAR_MOD::CAR, bloc.VA(), bloc.KA(), {},
                          {});
  EXPECT_EQ(CLICS.size(), 1u);
  EXPECT_EQ(DEC_LECTEUR_MOD::DEC_NB_NIVEAUX(), 2);
  EXPECT_EQ(ligne(), "<fin>");
  EXPECT_EQ(DEC_LECTEUR_MOD::DEC_NB_NIVEAUX(), 1);
  DEC_LECTEUR_MOD::DEC_FIXER_CONSOLE(nullptr);
  DEC_LECTEUR_MOD::DEC_FIXER_SOURCE_FENETRE(nullptr);
  // The reader's tables go with the block: the other tests run without it.
  DEC_MOD::DEC_ETAT_LECTEUR.init = false;
}

}  // namespace

namespace {

using namespace qor_test_fenetre;

// A click injected with xdotool on the top bar of a real window reaches
// the analysis as a left click on the bar; the line the analysis hands over
// shows in the command echo line and its history.
TEST_F(Souris, UnClicDansLaVraieFenetreDonneSaLigne) {
  if (!xvfb()) GTEST_SKIP() << "Xvfb ou xdotool absent : essai sur ecran X11 saute";
  ASSERT_TRUE(ouvrir_vide());
  ASSERT_TRUE(GKSC_FENETRE_MOD::GKSC_AFFICHAGE());
  const double x = largeur_ / 2, y = hauteur_ - seance.fenetre.DS1_ENV_HBARRE / 2;
  const std::string f = std::to_string(GKSC_FENETRE_MOD::GKSC_FENETRE_X11(numero()));
  int etat = 0;
  ASSERT_EQ(QOR_LANCER_PROGRAMME(qor_test_x11::PROGRAMME("xdotool"),
                                 {"mousemove", "--sync", "--window", f, std::to_string(u(x)), std::to_string(v(y)),
                                  "click", "1"},
                                 "", etat),
            0);
  LIGNE_RENDUE = "zoom 1.5";
  boucle();
  ASSERT_EQ(CLICS.size(), 1u);
  EXPECT_EQ(CLICS[0].zone, S::ZONE_BARRE_HAUT);
  EXPECT_EQ(CLICS[0].key, 1);
  EXPECT_NEAR(CLICS[0].x, x, 2 * largeur_ / lt_);
  ASSERT_EQ(seance.historique.DS1_TMD_NBCMD, 1);
  EXPECT_EQ(seance.historique.DS1_TMD_TABCMD[0], "zoom 1.5" + std::string(110, ' '));
}

// In a real window: a line typed with xdotool in the command echo line
// comes back at Return; typing then ended by a click on the top bar gives
// "souris", and the loop analyses that click without another.
TEST_F(Souris, LaLigneTapeeDansLaVraieFenetre) {
  if (!xvfb()) GTEST_SKIP() << "Xvfb ou xdotool absent : essai sur ecran X11 saute";
  ASSERT_TRUE(ouvrir_vide());
  ASSERT_TRUE(GKSC_FENETRE_MOD::GKSC_AFFICHAGE());
  const std::string f = std::to_string(GKSC_FENETRE_MOD::GKSC_FENETRE_X11(numero()));
  auto xdotool = [&](std::vector<std::string> a) {
    a.insert(a.begin() + 1, {"--window", f});
    int etat = 0;
    return QOR_LANCER_PROGRAMME(qor_test_x11::PROGRAMME("xdotool"), a, "", etat) == 0;
  };
  MODES(seance, true, true);
  ASSERT_TRUE(xdotool({"type", "zoom 2"}));
  ASSERT_TRUE(xdotool({"key", "Return"}));
  std::string l;
  ASSERT_TRUE(E::DS1_LECTURE_LIGNE_FENETRE(seance.environnement(), seance.relais.zone_texte, l));
  EXPECT_EQ(l, "zoom 2");
  ASSERT_EQ(seance.historique.DS1_TMD_NBCMD, 1);
  EXPECT_EQ(seance.historique.DS1_TMD_TABCMD[0].substr(0, 7), "zoom 2 ");

  const double x = largeur_ / 2, y = hauteur_ - seance.fenetre.DS1_ENV_HBARRE / 2;
  ASSERT_TRUE(xdotool({"type", "ab"}));
  ASSERT_TRUE(xdotool({"mousemove", "--sync", std::to_string(u(x)), std::to_string(v(y)), "click", "1"}));
  ASSERT_TRUE(E::DS1_LECTURE_LIGNE_FENETRE(seance.environnement(), seance.relais.zone_texte, l));
  EXPECT_EQ(l, "souris");
  boucle();
  ASSERT_EQ(CLICS.size(), 1u);
  EXPECT_EQ(CLICS[0].zone, S::ZONE_BARRE_HAUT);
  EXPECT_EQ(seance.historique.DS1_TMD_NBCMD, 1);
}

}  // namespace
