// A deformed shape asked for through the window's mouse menus, read back
// from the X server: the frame that fills the drawing's width is drawn whole
// inside the screen's frame.
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "../Gksfen/xvfb_essai.hpp"
#include "ECRAN_QOR.hpp"
#include "LANCER_QOR.hpp"

#include "FENETRE_LUE.hpp"  // last: Xlib's macros would clash with the others

namespace {

namespace fs = std::filesystem;
using essai_qor::ATTENDRE_REPOS;
using essai_qor::Image;
using essai_qor::LIRE;
using essai_qor::LIRE_FENETRE;

// 8 bays of 5 m, 4 storeys of 3 m, fixed feet (nodes 1 to 9), columns of
// EI = 30E6 x 0.0072 = 216000 kN.m2 and EA = 7.2E6 kN, beams a 10^4 times
// stiffer (as rigid); 100 kN pushing right at each floor's left node. User
// menu 6 (opened by a box dragged in the drawing) holds the deformed shape
// of that case at the coefficient given.
std::string PORTIQUE(int coef) {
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
  s << "CARAC\n1 A 36 SX 0.24 IZ 0.0072 VY 0.3 WY 0.3\n37 A 68 SX 100 IZ 100 VY 0.3 WY 0.3\n"
       "APPUI\n1 A 9 NOEUD 1 A 9 DX DY RZ\n"
       "MATERIAU 1 'BETON'\nYOUNG 30E6\nPOISSON 0.2 POIDSVOL 25\nMATERIAUX\nTOUT MATERIAU 1\n"
       "CHARG 1 'vent'\n";
  for (int j = 1; j <= 4; ++j) s << "NOEUD " << j * 9 + 1 << " FX 100\n";
  s << "EXECUTER\nNBMENUS 14\nDEFMENU 6\n 'Deformee' 'depla charg 1 coef " << coef
    << "'\nPARAMDESSIN\nDESSIN\n";
  return s.str();
}

// The colours of the screen's palette the drawing uses here.
constexpr unsigned long BLEU = 0x0000ff, VERT = 0x00a000, NOIR = 0;

class DeformeeSouris : public essai_qor::SourisProgramme {
 protected:
  // Runs the frame (deformed-shape coefficient `coef`) in the mouse-menu
  // window: `geometrie` after a click on the left bar's "Geom" button,
  // `deformee` after a box dragged in the drawing and Return on the first
  // line of user menu 6; each read once its drawing shows and the program
  // is idle (a bound only against a hang).
  void lancer(int coef, Image& geometrie, Image& deformee) {
    const fs::path dir = dir_ / std::to_string(coef), sortie = dir / "sortie.txt";
    fs::create_directories(dir);
    essai_qor::SessionQor q(dir, sortie);
    unsigned long id = 0;
    ouvrir(q, coef, sortie, "", id, geometrie);
    if (HasFatalFailure()) return;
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
    attendre(q, id, deformee, BLEU);
    finir(q, sortie);
  }
  // The frame run up to the mouse-menu window (`avant`: lines typed in the
  // drawing mode first), its structure drawn by a click on the left bar's
  // "Geom" button and read once shown: `id` the window.
  void ouvrir(essai_qor::SessionQor& q, int coef, const fs::path& sortie, const std::string& avant, unsigned long& id,
              Image& geometrie) {
    ASSERT_TRUE(q.lancee());
    q.ecrire(PORTIQUE(coef));
    ASSERT_TRUE(q.attendre("Execution charge fixe terminee")) << LIRE(sortie);
    ASSERT_TRUE(fenetre(""));
    id = std::stoul(LIRE(dir_ / "x.txt"));
    ASSERT_GE(ATTENDRE_REPOS(q.pid()), 0) << LIRE(sortie);
    if (!avant.empty()) {
      ASSERT_TRUE(fenetre("key --window %1 " + avant));
      ASSERT_GE(ATTENDRE_REPOS(q.pid()), 0) << LIRE(sortie);
    }
    ASSERT_TRUE(fenetre("key --window %1 M E N U S O U R I S Return"));
    ASSERT_GE(ATTENDRE_REPOS(q.pid()), 0) << LIRE(sortie);
    ASSERT_TRUE(LIRE_FENETRE(serveur_.ecran(), id, geometrie));
    L = geometrie.l;
    H = geometrie.h;
    u0 = L / 8, u1 = L - L / 50, v0 = H / 10, v1 = 2 * H / 3;
    // "Geom", the left bar's fourth button: its middle 2.5 % of the width
    // from the left, 22 % of the height from the top.
    ASSERT_TRUE(fenetre("mousemove --sync --window %1 " + std::to_string(L / 40) + " " +
                        std::to_string(22 * H / 100) + " click 1"));
    attendre(q, id, geometrie, VERT);
  }
  // The run ended; nothing on the console says an error.
  void finir(essai_qor::SessionQor& q, const fs::path& sortie) {
    ::kill(q.pid(), SIGKILL);
    q.fin(5);
    const std::string t = LIRE(sortie);
    EXPECT_EQ(essai_qor::COMPTER(t, "GKS erreur"), 0u) << t;
    EXPECT_EQ(essai_qor::COMPTER(t, "erreur :"), 0u) << t;
  }
  void clic(double u, double v) {
    ASSERT_TRUE(
        fenetre("mousemove --sync --window %1 " + std::to_string(int(u)) + " " + std::to_string(int(v)) + " click 1"));
  }
  // The window read once the colour c shows in the drawing zone and the
  // program is idle (at most 2 minutes: a bound against a hang only).
  void attendre(essai_qor::SessionQor& q, unsigned long id, Image& im, unsigned long c) {
    im = {};
    const auto limite = std::chrono::steady_clock::now() + std::chrono::minutes(2);
    while (!(im.l == L && premiere_ligne(im, c) >= 0) && std::chrono::steady_clock::now() < limite) {
      ASSERT_GE(ATTENDRE_REPOS(q.pid(), 10), 0);
      ASSERT_TRUE(LIRE_FENETRE(serveur_.ecran(), id, im));
    }
  }
  // In the drawing zone (right of the left bar and the colour buttons, an
  // eighth of the width; above the bottom bands and the legend box, the
  // lower third; under the top bar): the first and last rows holding the
  // colour c, -1 when none.
  int premiere_ligne(const Image& im, unsigned long c) const {
    for (int v = v0; v < v1; ++v)
      for (int u = u0; u < u1; ++u)
        if (im(u, v) == c) return v;
    return -1;
  }
  int derniere_ligne(const Image& im, unsigned long c) const {
    for (int v = v1 - 1; v >= v0; --v)
      for (int u = u0; u < u1; ++u)
        if (im(u, v) == c) return v;
    return -1;
  }
  // The first and last columns of colour c on row v.
  std::pair<int, int> etendue(const Image& im, int v, unsigned long c) const {
    int g = -1, d = -1;
    for (int u = u0; u < u1; ++u)
      if (im(u, v) == c) {
        if (g < 0) g = u;
        d = u;
      }
    return {g, d};
  }
  // The deformed shape `im` against the structure `geometrie`: drawn
  // displacements dx, dy (m) of the top floor's outer nodes, in a view
  // fitted on a drawing `largeur` metres wide (the checks told above the
  // tests).
  void verifier(const Image& geometrie, const Image& im, double dx, double dy, double largeur) {
    const int poutre = premiere_ligne(geometrie, VERT);
    ASSERT_GE(poutre, 0) << "the structure not drawn";
    const auto [g0, d0] = etendue(geometrie, poutre, VERT);
    const double s0 = double(d0 - g0) / 40;
    ASSERT_GT(s0, 5.0);
    const int bas = derniere_ligne(im, BLEU);
    ASSERT_GE(bas, 0) << "no deformed shape drawn";
    std::vector<int> pieds;
    for (int u = u0; u < u1; ++u)
      if (im(u, bas) == BLEU && (pieds.empty() || u > pieds.back() + 2)) pieds.push_back(u);
    ASSERT_EQ(pieds.size(), 9u) << "the feet's row";
    const double s = double(pieds.back() - pieds.front()) / 40;
    // Each span read to a pixel at each end.
    EXPECT_NEAR(s, s0 * 40 / largeur, 3.0 / 40) << "the view's scale";
    for (int k = 0; k < 9; ++k) EXPECT_NEAR(pieds[std::size_t(k)], pieds.front() + 5 * s * k, 1.5) << "foot " << k + 1;
    const int haut = premiere_ligne(im, BLEU);
    EXPECT_NEAR(haut, bas - (12 + dy) * s, 1.5);
    // The top-right node: the rightmost blue pixel of the top floor's band,
    // the highest of that column (its column hangs below it).
    int droite = -1, v_droite = -1;
    for (int v = haut; v <= haut + 4; ++v)
      if (const int d = etendue(im, v, BLEU).second; d > droite) droite = d, v_droite = v;
    EXPECT_NEAR(droite, pieds.back() + dx * s, 1.5);
    EXPECT_NEAR(v_droite, bas - (12 - dy) * s, 1.5);
    int cadre = -1;
    for (int u = droite + 1; u < im.l && cadre < 0; ++u)
      if (im(u, v_droite) == NOIR) cadre = u;
    EXPECT_GT(cadre, droite) << "the top-right node lies inside the frame";
    // The top-right bay's beam, drawn along its whole length to the node.
    int trous = 0;
    for (int u = droite - int(5 * s) + 2; u <= droite; ++u) {
      bool vu = false;
      for (int v = haut - 1; v <= haut + 4 && !vu; ++v) vu = im(u, v) == BLEU;
      if (!vu) ++trous;
    }
    EXPECT_EQ(trous, 0) << "columns of the top-right beam not drawn";
  }
  int L = 0, H = 0, u0 = 0, u1 = 0, v0 = 0, v1 = 0;
};

// The deformed shape asked for through the window's mouse menus, read back
// from the server, at two coefficients: 3000, whose shape fits the view of
// the structure, and 5500, whose shape passes the frame at that view and
// so is drawn in a view refitted on the whole drawing.
// By hand, the beams rigid: each storey is nine fixed-fixed columns,
// 9 x 12 EI / h^3 = 9 x 12 x 216000 / 27 = 864000 kN/m; the storey shears
// 100, 200, 300, 400 kN give the top floor a shear sway 1000 / 864000 =
// 1.1574E-3 m. The columns' axial stiffness makes the frame a cantilever
// of EA x sum d^2 = 7.2E6 x 1500 (d from the middle: 0, 5, .. 20 m, twice):
// the overturning moment M(y) (3000 kN.m at the feet, 1800, 900, 300 at
// the floors, linear between) adds integral M (12 - y) dy / 1.08E10 =
// 117000 / 1.08E10 = 1.083E-5 m, so DX = 1.1683E-3 m: drawn 3.505 m at
// 3000, 6.426 m at 5500. The outer columns carry M x 20 / 1500, shortened
// by integral M dy x 20 / 1500 / 7.2E6 = 13500 x 20 / 1500 / 7.2E6 =
// 2.5E-5 m (drawn 0.075 m, 0.1375 m): the top-left node rises and the
// top-right one sinks that much. From the pictures:
// - the structure's top beam spans 40 m: the view's scale s0 (pixels a
//   metre);
// - the shape's feet (fixed) are its lowest row, nine points 5 m apart:
//   its scale s, s0 when the shape fits, s0 x 40 / 46.426 when the view
//   is refitted on the shape's 46.426 m;
// - the top-left node, highest, is 12 m + the sinking above the feet;
// - the top-right node is the drawn DX right of foot 9 and 12 m - the
//   sinking above the feet, inside the frame (the frame's right edge is
//   the first black column right of it), and the top-right bay's beam is
//   drawn along its whole 5 m to it.
TEST_F(DeformeeSouris, LaDeformeeDemandeeAuxMenusResteEntiereDansLeCadre) {
  struct Cas {
    int coef;
    double dx, dy;   // drawn displacements of the top floor's outer nodes (m)
    double largeur;  // width of the drawing the view is fitted on (m)
  };
  for (const Cas& c : {Cas{3000, 3.505, 0.075, 40.0}, Cas{5500, 6.426, 0.1375, 46.426}}) {
    SCOPED_TRACE("COEF " + std::to_string(c.coef));
    Image geometrie, im;
    lancer(c.coef, geometrie, im);
    if (HasFatalFailure()) return;
    verifier(geometrie, im, c.dx, c.dy, c.largeur);
  }
}

// The same shape asked for through the left bar: "Depla", then "Charg",
// whose list of load cases opens in the window, and its first line (case
// 1) chosen; the coefficient 3000 set before by ZOOM DEPLA COEF, so the
// shape fits the view and is checked as above. The buttons found from the
// bar's layout, the window's W x H spread on its pixels: the bar 0.1 W wide
// under the top bar (0.03 H), its buttons 0.045 W wide with gaps m =
// 0.0025 W, the left column at m, the right one at 0.05 W; left column
// buttons 1 to 9 one every p + m (p, the buttons' height, read from the
// picture: their tops), then from 2 p under button 9's top "Effort",
// "Depla" (left, one every p + m) and "Charg" (right, first), each p - m
// high.
TEST_F(DeformeeSouris, LaDeformeeDuCasChoisiAuxBoutonsResteDansLeCadre) {
  const fs::path dir = dir_ / "boutons", sortie = dir / "sortie.txt";
  fs::create_directories(dir);
  essai_qor::SessionQor q(dir, sortie);
  unsigned long id = 0;
  Image geometrie;
  ouvrir(q, 3000, sortie, "Z O O M space D E P L A space C O E F space 3 0 0 0 Return", id, geometrie);
  if (HasFatalFailure()) return;
  const double m = 0.0025 * L, droite = 0.0725 * L, gauche = L / 40.0;
  // The tops of the left column's first 9 buttons: rows leaving the bar's
  // colour down the column just inside their left edge.
  const unsigned long fond = geometrie(int(0.0975 * L), H / 2);
  const int bord = int(m) + 1;
  std::vector<int> debuts;
  for (int v = int(0.03 * H) + 1; v < H && debuts.size() < 9; ++v)
    if (geometrie(bord, v) != fond && geometrie(bord, v - 1) == fond) debuts.push_back(v);
  ASSERT_EQ(debuts.size(), 9u) << "the left column's buttons";
  const double pas = (debuts[8] - debuts[0]) / 8.0, p = pas - m, t = debuts[8] + 2 * p;
  ASSERT_GT(p - m, 4.0) << "buttons too small to hit";
  clic(gauche, t + pas + (p - m) / 2);  // "Depla"
  ASSERT_GE(ATTENDRE_REPOS(q.pid()), 0) << LIRE(sortie);
  Image avant, liste;
  ASSERT_TRUE(LIRE_FENETRE(serveur_.ecran(), id, avant));
  clic(droite, t + (p - m) / 2);  // "Charg"
  ASSERT_GE(ATTENDRE_REPOS(q.pid()), 0) << LIRE(sortie);
  ASSERT_TRUE(LIRE_FENETRE(serveur_.ecran(), id, liste));
  // The list: pixels changed by the click away from the "Charg" button.
  int change = 0;
  for (int v = 0; v < H; ++v)
    for (int u = 0; u < L; ++u)
      if (liste(u, v) != avant(u, v) && !(u < int(0.1 * L) && v >= int(t) - 2 && v <= int(t + p) + 2)) ++change;
  EXPECT_GT(change, 100) << "no list of load cases shown";
  ASSERT_EQ(essai_qor::COMPTER(LIRE(sortie), "GKS erreur"), 0u) << LIRE(sortie);
  ASSERT_TRUE(fenetre("key --window %1 Return"));
  Image im;
  attendre(q, id, im, BLEU);
  finir(q, sortie);
  verifier(geometrie, im, 3.505, 0.075, 40.0);
}

}  // namespace
