// The windows of the window layer on a real X server (Xvfb): the picture
// read back from the server equals the raster, events injected with
// xdotool reach the event ring in order, the loss of the server is survived,
// and without a display the windows are rasters alone.
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "Gksfen/GKSC_FENETRE_MOD.hpp"
#include "Gksfen/GKSC_TRAME_MOD.hpp"
#include "autres/QOR_PROCESSUS.hpp"
#include "xvfb_essai.hpp"

// After the test framework: the X11 headers define None, Bool, Status.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace {

using namespace GKSC_FENETRE_MOD;
namespace T = GKSC_TRAME_MOD;
using qor_test_x11::Xvfb;

constexpr int N = 2;  // window number

// A picture of several colours, rules and fills.
void DESSINER(int n) {
  T::GKSC_CREER_PALETTE(n, 16);
  for (int i = 0; i < 16; ++i) T::GKSC_FX_COULEUR(n, i, (37 * i) % 256, 255 - 15 * i, (90 * i) % 256);
  T::GKSC_RECTANGLE(n, 1, 0, 0, 0, 0, 63, 47);
  const T::Point tri[] = {{3, 2}, {60, 10}, {20, 45}};
  T::GKSC_POLYGONE(n, 1, 4, 9, tri, 3);
  T::GKSC_SEGMENT(n, 3, 12, 0, 47, 63, 0);
  T::GKSC_RECTANGLE(n, 2, 7, 14, 40, 30, 60, 44);
}

class Fenetres : public ::testing::Test {
 protected:
  void SetUp() override {
    ::setenv("DISPLAY", "", 1);
    GKSC_OUBLIER_ECRAN();
  }
  void TearDown() override {
    GKSC_OUBLIER_ECRAN();
    serveur_.arreter();
    GKSC_DELAI_ATTENTE_MS = -1;
  }
  void serveur() {
    if (!serveur_.demarrer()) GTEST_SKIP() << "Xvfb absent (paquet xvfb) : les essais sur un ecran X11 sont sautes";
    ::setenv("DISPLAY", serveur_.ecran().c_str(), 1);
  }
  Poignee ouvrir(int x = 10, int y = 10) {
    GKSC_INIT_CLASSE(1, 0, "", 0);
    int bitmap = 1;
    const Poignee h = GKSC_CREER_FENETRE("essai", WS_OVERLAPPEDWINDOW, x, y, 64, 48, 0, 0, 1, N, bitmap);
    EXPECT_NE(h, 0);
    GKSC_MONTRER_FENETRE(h, SW_SHOW);
    return h;
  }
  Xvfb serveur_;
};

TEST_F(Fenetres, LaFenetreRelueDuServeurEgaleLaTrame) {
  serveur();
  const Poignee h = ouvrir();
  ASSERT_TRUE(GKSC_AFFICHAGE());
  int g, t, d, b;
  GKSC_QL_RECTANGLE_CLIENT(h, g, t, d, b);
  EXPECT_EQ(d, 64);
  EXPECT_EQ(b, 48);
  DESSINER(N);
  GKSC_PRESENTER(N);
  Display* x = XOpenDisplay(serveur_.ecran().c_str());
  ASSERT_NE(x, nullptr);
  XImage* im = XGetImage(x, GKSC_FENETRE_X11(N), 0, 0, 64, 48, AllPlanes, ZPixmap);
  ASSERT_NE(im, nullptr);
  int differents = 0;
  for (int v = 0; v < 48; ++v)
    for (int u = 0; u < 64; ++u) {
      const unsigned long p = XGetPixel(im, u, v);
      const T::Rvb c = T::GKSC_PIXEL_RVB(N, u, v);
      const T::Rvb lu{std::uint8_t((p & im->red_mask) >> 16), std::uint8_t((p & im->green_mask) >> 8),
                      std::uint8_t(p & im->blue_mask)};
      if (!(lu == c)) ++differents;
    }
  EXPECT_EQ(differents, 0);
  XDestroyImage(im);
  XCloseDisplay(x);
}

TEST_F(Fenetres, LesEvenementsInjectesArriventDansLOrdre) {
  serveur();
  const std::string xdotool = qor_test_x11::PROGRAMME("xdotool");
  if (xdotool.empty()) GTEST_SKIP() << "xdotool absent (paquet xdotool)";
  ouvrir(10, 10);
  int etat = 0;
  const std::string f = std::to_string(GKSC_FENETRE_X11(N));
  ASSERT_EQ(QOR_LANCER_PROGRAMME(xdotool,
                                 {"mousemove", "--sync", "--window", f, "5", "7", "click", "1", "mousemove", "--sync",
                                  "--window", f, "20", "9", "click", "3", "key", "--window", f, "a"},
                                 "", etat),
            0);
  ASSERT_TRUE(WIFEXITED(etat) && WEXITSTATUS(etat) == 0);
  GKSC_DELAI_ATTENTE_MS = 1000;
  struct Lu {
    int bouton, x, y;
  };
  std::vector<Lu> boutons;
  std::vector<int> touches, caracteres;
  int pompe = 0, dernier_x = -1, dernier_y = -1;
  for (int k = 0; k < 60; ++k) {
    int bouton, x, y, c, t, dbl;
    GKSC_ATTENDRE_EVENEMENT(N, pompe, bouton, x, y, c, t, dbl);
    if (bouton) boutons.push_back({bouton, x, y});
    if (t) touches.push_back(t);
    if (c) caracteres.push_back(c);
    dernier_x = x;
    dernier_y = y;
    if (touches.size() >= 2) break;
  }
  ASSERT_EQ(boutons.size(), 4u);
  const Lu attendu[] = {{1, 5, 7}, {-1, 5, 7}, {3, 20, 9}, {-3, 20, 9}};
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(boutons[i].bouton, attendu[i].bouton) << i;
    EXPECT_EQ(boutons[i].x, attendu[i].x) << i;
    EXPECT_EQ(boutons[i].y, attendu[i].y) << i;
  }
  EXPECT_EQ(touches, (std::vector<int>{'A', -'A'}));
  EXPECT_EQ(caracteres, (std::vector<int>{'a'}));
  EXPECT_EQ(dernier_x, 20);
  EXPECT_EQ(dernier_y, 9);
}

TEST_F(Fenetres, LAnneauGardeLesSixDerniersEvenements) {
  GKSC_INIT_CLASSE(1, 0, "", 0);
  for (int k = 1; k <= 7; ++k) GKSC_RANGER_EVENEMENT(N, k, 10 * k, k % 2 ? 1 : -1);
  GKSC_RANGER_EVENEMENT(N, 99, 98, 0);  // a move after them: a slot of its own
  int pompe = 0, bouton, x, y, c, t, dbl;
  std::vector<int> lus;
  for (int k = 0; k < 7; ++k) {
    GKSC_ATTENDRE_EVENEMENT(N, pompe, bouton, x, y, c, t, dbl);
    lus.push_back(x);
  }
  // The seventh button event drops the first; the move after them finds no
  // empty slot and drops the second. Once the ring is read, the newest
  // position comes back with button 0.
  EXPECT_EQ(lus, (std::vector<int>{3, 4, 5, 6, 7, 99, 99}));
  // A left double click reads as button 1 with the double flag.
  GKSC_RANGER_EVENEMENT(N, 4, 5, 4);
  GKSC_ATTENDRE_EVENEMENT(N, pompe, bouton, x, y, c, t, dbl);
  EXPECT_EQ(bouton, 1);
  EXPECT_EQ(dbl, 1);
}

TEST_F(Fenetres, LaPerteDuServeurNArretePasLeProgramme) {
  serveur();
  ouvrir();
  DESSINER(N);
  GKSC_PRESENTER(N);
  serveur_.arreter();
  ::testing::internal::CaptureStdout();
  GKSC_DELAI_ATTENTE_MS = 200;
  int pompe = 1, bouton, x, y, c, t, dbl;
  for (int k = 0; k < 3; ++k) {
    T::GKSC_SEGMENT(N, 1, 3, 0, 0, 60, 40);
    GKSC_PRESENTER(N);
    GKSC_ATTENDRE_EVENEMENT(N, pompe, bouton, x, y, c, t, dbl);
  }
  const std::string sortie = ::testing::internal::GetCapturedStdout();
  EXPECT_FALSE(GKSC_AFFICHAGE());
  EXPECT_NE(sortie.find("connexion a l'ecran X11 perdue"), std::string::npos) << sortie;
  EXPECT_EQ(sortie.find("perdue"), sortie.rfind("perdue"));  // said once
  EXPECT_EQ(T::GKSC_PIXEL(N, 30, 20), 3);                    // the raster still draws
}

TEST_F(Fenetres, SansEcranLesFenetresSontDesTrames) {
  ::unsetenv("DISPLAY");
  ::testing::internal::CaptureStdout();
  const Poignee h = ouvrir();
  DESSINER(N);
  GKSC_PRESENTER(N);
  const std::string sortie = ::testing::internal::GetCapturedStdout();
  EXPECT_NE(h, 0);
  EXPECT_EQ(GKSC_NUMERO_FENETRE(h), N);
  EXPECT_FALSE(GKSC_AFFICHAGE());
  EXPECT_NE(sortie.find("pas d'ecran X11"), std::string::npos);
  EXPECT_EQ(T::GKSC_PIXEL(N, 50, 40), 14);
  EXPECT_EQ(GKSC_DETRUIRE_FENETRE(h), 1);
  EXPECT_EQ(GKSC_NUMERO_FENETRE(h), 0);
}

}  // namespace
