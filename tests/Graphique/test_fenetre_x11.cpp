// The structure drawing in the X11 window under Xvfb: the window read back
// from the server equals the raster the drawing was made in, and the bars
// are in it.
#include <gtest/gtest.h>

#include <map>

#include "../Gksfen/xvfb_essai.hpp"
#include "Gksfen/GKSC_FENETRE_MOD.hpp"
#include "Gksfen/GKSC_TRAME_MOD.hpp"
#include "Gkspro/GKSWIN_MOD.hpp"
#include "VUES_ESSAI.hpp"

// Last: Xlib defines macros (None, Bool...) the other headers use as names.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace {

namespace T = GKSC_TRAME_MOD;

class FenetreX11 : public essai_vues::Vues {
 protected:
  qor_test_x11::Xvfb serveur_;
  void SetUp() override {
    essai_vues::Vues::SetUp();
    if (!serveur_.demarrer()) GTEST_SKIP() << "Xvfb absent : essai sur ecran X11 saute";
    executer(
        "STRUCTURE 4 3 1\nOPTIONS ESPACE\nNBPTE 20\nNOEUD\n1 0 0 0\n2 4 0 0\n3 4 2 3\n4 0 1 3\n"
        "BARRE\n10 1 2\n20 2 3\n30 1 4\nAPPUI\n1 NOEUD 1 DX DY DZ RX RY RZ\n");
    ouvrir_ecran(serveur_.ecran());
  }
  void TearDown() override {
    essai_vues::Vues::TearDown();
    serveur_.arreter();
  }
};

TEST_F(FenetreX11, LaFenetreEgaleLaTrameDuDessin) {
  ASSERT_TRUE(GKSC_FENETRE_MOD::GKSC_AFFICHAGE());
  executer("VUE 1 1 1\nNUMEROTER\nGEOMETRIE\n");
  const int n = GKSWIN_MOD::GKSX_WIN_G.POSTE_COURANT;
  GKSC_FENETRE_MOD::GKSC_PRESENTER(n);
  const auto& s = T::GKSC_SURFACES[std::size_t(n)];
  ASSERT_GT(s.LARGEUR, 0);
  Display* x = XOpenDisplay(serveur_.ecran().c_str());
  ASSERT_NE(x, nullptr);
  XSync(x, False);
  XImage* im = XGetImage(x, GKSC_FENETRE_MOD::GKSC_FENETRE_X11(n), 0, 0, unsigned(s.LARGEUR), unsigned(s.HAUTEUR),
                         AllPlanes, ZPixmap);
  ASSERT_NE(im, nullptr);
  int differents = 0;
  std::map<int, int> indices;
  for (int v = 0; v < s.HAUTEUR; ++v)
    for (int u = 0; u < s.LARGEUR; ++u) {
      const unsigned long p = XGetPixel(im, u, v);
      const T::Rvb c = T::GKSC_PIXEL_RVB(n, u, v);
      const T::Rvb lu{std::uint8_t((p & im->red_mask) >> 16), std::uint8_t((p & im->green_mask) >> 8),
                      std::uint8_t(p & im->blue_mask)};
      if (!(lu == c)) ++differents;
      ++indices[T::GKSC_PIXEL(n, u, v)];
    }
  XDestroyImage(im);
  XCloseDisplay(x);
  EXPECT_EQ(differents, 0);
  // The bars' colour index of the layer (the bar colour less 1) is drawn.
  EXPECT_GT(indices[DS1_X2A_MOD::DR1_ICOUL_BARRE(seance.parametres) - 1], 50);
}

}  // namespace
