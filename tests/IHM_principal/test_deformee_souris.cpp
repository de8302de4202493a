// A deformed shape asked for through the window's mouse menus, read back
// from the X server: the frame that fills the drawing's width is drawn whole
// inside the screen's frame.
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "../Gksfen/xvfb_essai.hpp"
#include "ECRAN_QOR.hpp"
#include "LANCER_QOR.hpp"

// After the tests' headers: Xlib's macros would clash with theirs.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace {

namespace fs = std::filesystem;
using essai_qor::ATTENDRE_REPOS;
using essai_qor::LIRE;

// 8 bays of 5 m, 4 storeys of 3 m, fixed feet (nodes 1 to 9), columns of
// EI = 30E6 x 0.0072 = 216000 kN.m2 and EA = 7.2E6 kN, beams a 10^4 times
// stiffer (as rigid); 100 kN pushing right at each floor's left node. User
// menu 6 (opened by a box dragged in the drawing) holds the deformed shape
// of that case at the coefficient 3000.
std::string PORTIQUE() {
  std::ostringstream s;
  s << "STRUCTURE 45 68 9\nOPTIONS PLAN\nNBPTE 200\nNOEUD\n";
  for (int j = 0; j <= 4; ++j)
    for (int i = 0; i <= 8; ++i) s << j * 9 + i + 1 << ' ' << 5 * i << ". " << 3 * j << ".\n";
  s << "BARRE\n";
  int b = 0;
  for (int j = 1; j <= 4; ++j)
    for (int i = 1; i <= 9; ++i) s << ++b << ' ' << (j - 1) * 9 + i << ' ' << j * 9 + i << '\n';
  for (int j = 1; j <= 4; ++j)
    for (int i = 1; i <= 8; ++i) s << ++b << ' ' << j * 9 + i << ' ' << j * 9 + i + 1 << '\n';
  s << "CARAC\n1 A 36 SX 0.24 IZ 0.0072 VY 0.3 WY 0.3\n37 A 68 SX 100 IZ 100 VY 0.3 WY 0.3\nAPPUI\n1 A 9 NOEUD 1 A 9 DX DY RZ\n"
       "MATERIAU 1 'BETON'\nYOUNG 30E6\nPOISSON 0.2 POIDSVOL 25\nMATERIAUX\nTOUT MATERIAU 1\n"
       "CHARG 1 'vent'\n";
  for (int j = 1; j <= 4; ++j) s << "NOEUD " << j * 9 + 1 << " FX 100\n";
  s << "EXECUTER\nNBMENUS 14\nDEFMENU 6\n 'Deformee' 'depla charg 1 coef 3000'\nPARAMDESSIN\nDESSIN\nGEOMETRIE\n";
  return s.str();
}

// The window's pixels, read from the server (rows downward).
struct Image {
  int l = 0, h = 0;
  std::vector<unsigned long> p;
  unsigned long operator()(int u, int v) const { return p[std::size_t(v * l + u)]; }
};

bool LIRE_FENETRE(const std::string& ecran, unsigned long fenetre, Image& im) {
  Display* d = XOpenDisplay(ecran.c_str());
  if (!d) return false;
  XWindowAttributes a;
  bool lu = false;
  if (XGetWindowAttributes(d, Window(fenetre), &a)) {
    if (XImage* x = XGetImage(d, Window(fenetre), 0, 0, unsigned(a.width), unsigned(a.height), AllPlanes, ZPixmap)) {
      im.l = a.width;
      im.h = a.height;
      im.p.resize(std::size_t(a.width * a.height));
      for (int v = 0; v < a.height; ++v)
        for (int u = 0; u < a.width; ++u) im.p[std::size_t(v * a.width + u)] = XGetPixel(x, u, v);
      XDestroyImage(x);
      lu = true;
    }
  }
  XCloseDisplay(d);
  return lu;
}

using DeformeeSouris = essai_qor::SourisProgramme;

// The mouse-menu window, a box dragged in the drawing, Return on the first
// line of user menu 6: the deformed shape is drawn (pure blue on the
// screen) alone in the frame. By hand, the beams rigid: each storey is nine
// fixed-fixed columns, 9 x 12 EI / h^3 = 9 x 12 x 216000 / 27 = 864000 kN/m;
// the storey shears 100, 200, 300, 400 kN give the top floor a shear sway
// 1000 / 864000 = 1.1574E-3 m. The columns' axial stiffness makes the
// frame a cantilever of EA x sum d^2 = 7.2E6 x 1500 (d from the middle:
// 0, 5, .. 20 m, twice): the overturning moment M(y) (3000 kN.m at the
// feet, 1800, 900, 300 at the floors, linear between) adds
// integral M (12 - y) dy / 1.08E10 = 117000 / 1.08E10 = 1.083E-5 m, so
// DX = 1.1683E-3 m, drawn x 3000 = 3.505 m; and the outer columns carry
// M x 20 / 1500, shortened by integral M dy x 20 / 1500 / 7.2E6 =
// 13500 x 20 / 1500 / 7.2E6 = 2.5E-5 m, drawn 0.075 m: the top-left node
// rises and the top-right one sinks that much. Read back from the server:
// - the feet (fixed) are the shape's lowest row, nine points 5 m apart,
//   which gives the view's scale s (pixels a metre);
// - the top-left node, highest, is 12.075 s above the feet;
// - the top-right node is 3.505 s right of foot 9 and 11.925 s above the
//   feet, inside the frame (the frame's right edge is the first black
//   column right of it), and the top-right bay's beam is drawn along its
//   whole 5 m to it.
TEST_F(DeformeeSouris, LaDeformeeDemandeeAuxMenusResteEntiereDansLeCadre) {
  const fs::path& sortie = sortie_;
  essai_qor::SessionQor q(dir_, sortie);
  ASSERT_TRUE(q.lancee());
  q.ecrire(PORTIQUE());
  ASSERT_TRUE(q.attendre("Execution charge fixe terminee")) << LIRE(sortie);
  ASSERT_TRUE(fenetre(""));
  ASSERT_GE(ATTENDRE_REPOS(q.pid()), 0) << LIRE(sortie);
  ASSERT_TRUE(fenetre("key --window %1 M E N U S O U R I S Return"));
  ASSERT_GE(ATTENDRE_REPOS(q.pid()), 0) << LIRE(sortie);
  ASSERT_TRUE(fenetre("getwindowgeometry %1"));
  std::smatch m;
  const std::string g = LIRE(dir_ / "x.txt");
  ASSERT_TRUE(std::regex_search(g, m, std::regex(R"((\d+)x(\d+))"))) << g;
  const int L = std::stoi(m[1]), H = std::stoi(m[2]);
  // A box from 3/8 to 1/2 of the width, 1/3 to 1/2 of the height: inside
  // the drawing zone, whatever the bars' sizes.
  const std::string a = std::to_string(3 * L / 8) + " " + std::to_string(H / 3),
                    b = std::to_string(L / 2) + " " + std::to_string(H / 2);
  ASSERT_TRUE(fenetre("mousemove --sync --window %1 " + a + " mousedown 1"));
  ASSERT_GE(ATTENDRE_REPOS(q.pid()), 0) << LIRE(sortie);
  ASSERT_TRUE(fenetre("mousemove --sync --window %1 " + b));
  ASSERT_TRUE(fenetre("mouseup --window %1 1"));
  ASSERT_GE(ATTENDRE_REPOS(q.pid()), 0) << LIRE(sortie);
  ASSERT_TRUE(fenetre("key --window %1 Return"));
  ASSERT_TRUE(fenetre(""));
  const unsigned long id = std::stoul(LIRE(dir_ / "x.txt"));
  // The drawing zone: right of the left bar and the colour buttons (an
  // eighth of the width), above the bottom bands and the legend box (the
  // lower third), under the top bar.
  const unsigned long bleu = 0x0000ff, noir = 0;
  const int u0 = L / 8, u1 = L - L / 50, v0 = H / 10, v1 = 2 * H / 3;
  auto dessinee = [&](const Image& i) {
    for (int v = v0; v < v1; ++v)
      for (int u = u0; u < u1; ++u)
        if (i(u, v) == bleu) return true;
    return false;
  };
  // The shape drawn and the program idle again (a bound only against a hang).
  Image im;
  for (int k = 0; k < 60 && !(im.l == L && dessinee(im)); ++k) {
    ASSERT_GE(ATTENDRE_REPOS(q.pid()), 0) << LIRE(sortie);
    ASSERT_TRUE(LIRE_FENETRE(serveur_.ecran(), id, im));
  }
  ::kill(q.pid(), SIGKILL);
  q.fin(5);
  int bas = -1;
  for (int v = v0; v < v1; ++v)
    for (int u = u0; u < u1; ++u)
      if (im(u, v) == bleu) bas = v;
  ASSERT_GT(bas, 0) << "no deformed shape drawn\n" << LIRE(sortie);
  std::vector<int> pieds;
  for (int u = u0; u < u1; ++u)
    if (im(u, bas) == bleu && (pieds.empty() || u > pieds.back() + 2)) pieds.push_back(u);
  ASSERT_EQ(pieds.size(), 9u) << "the feet's row";
  const double s = double(pieds.back() - pieds.front()) / 40;
  ASSERT_GT(s, 5.0);
  for (int k = 0; k < 9; ++k) EXPECT_NEAR(pieds[std::size_t(k)], pieds.front() + 5 * s * k, 1.5) << "foot " << k + 1;
  int haut = v1;
  for (int v = v0; v < v1 && haut == v1; ++v)
    for (int u = u0; u < u1; ++u)
      if (im(u, v) == bleu) haut = v;
  EXPECT_NEAR(haut, bas - 12.075 * s, 1.5);
  // The top-right node: the rightmost blue pixel of the top floor's band,
  // the highest of that column (its column hangs below it).
  int droite = -1, v_droite = -1;
  for (int v = haut; v <= haut + 4; ++v)
    for (int u = u0; u < u1; ++u)
      if (im(u, v) == bleu && u > droite) droite = u, v_droite = v;
  EXPECT_NEAR(droite, pieds.back() + 3.505 * s, 1.5);
  EXPECT_NEAR(v_droite, bas - 11.925 * s, 1.5);
  int cadre = -1;
  for (int u = droite + 1; u < im.l && cadre < 0; ++u)
    if (im(u, haut) == noir) cadre = u;
  EXPECT_GT(cadre, droite) << "the top-right node lies inside the frame";
  // The top-right bay's beam, drawn along its whole length to the node.
  int trous = 0;
  for (int u = droite - int(5 * s) + 2; u <= droite; ++u) {
    bool vu = false;
    for (int v = haut - 1; v <= haut + 4 && !vu; ++v) vu = im(u, v) == bleu;
    if (!vu) ++trous;
  }
  EXPECT_EQ(trous, 0) << "columns of the top-right beam not drawn";
  const std::string t = LIRE(sortie);
  EXPECT_EQ(essai_qor::COMPTER(t, "GKS erreur"), 0u) << t;
  EXPECT_EQ(essai_qor::COMPTER(t, "erreur :"), 0u) << t;
}

}  // namespace
