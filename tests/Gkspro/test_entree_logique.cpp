// The logical input devices end to end: a request of each class through the
// kernel and the screen driver, driven by events put into the window (no
// display) or by xdotool under Xvfb; points checked in world coordinates
// computed here from the pixel clicked; the echo leaves the window as it
// was; a request with nothing to read answers "none" at once.
#include <sys/resource.h>
#include <sys/wait.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "../Gksfen/xvfb_essai.hpp"
#include "Gksfen/GKSC_FENETRE_MOD.hpp"
#include "Gksfen/GKSC_TRAME_MOD.hpp"
#include "Gkspro/DIA_MOD.hpp"
#include "Gkspro/GKSATREN_MOD.hpp"
#include "Gkspro/GKSCOORD_MOD.hpp"
#include "Gkspro/GKSDETA_MOD.hpp"
#include "Gkspro/GKSENAPI_MOD.hpp"
#include "Gkspro/GKSENINI_MOD.hpp"
#include "Gkspro/GKSENTREE_MOD.hpp"
#include "Gkspro/GKSENUNI_MOD.hpp"
#include "Gkspro/GKSPUP_MOD.hpp"
#include "Gkspro/GKSWIN_MOD.hpp"
#include "autres/QOR_PROCESSUS.hpp"
#include "noyau_essai.hpp"

namespace {

using namespace GKSENAPI_MOD;
namespace F = GKSC_FENETRE_MOD;
namespace T = GKSC_TRAME_MOD;
using qor_test_gks::ERREURS;
using qor_test_gks::Noyau;

constexpr int W = 800, H = 600;  // client area of the shipped screen description
// Metres per pixel of the shipped screen: its reference width of 0.508 m
// spans 1920 columns (1919 steps), its height of 0.28575 m 1080 rows.
constexpr double PX = 0.508 / 1919, PY = 0.28575 / 1079;
// World coordinates of kernel pixel (i, j) (rows upwards): DC = pixel x
// pitch; the workstation maps NDC 0..1 on 0..0.2 m; transformation 1 maps
// WC 0..100 on NDC 0..1.
double MONDE(int i) { return i * PX / 0.2 * 100; }
double MONDE_Y(int j) { return j * PY / 0.2 * 100; }

// The window of the current slot, row by row.
std::vector<int> TRAME() {
  const int s = GKSWIN_MOD::GKSX_WIN_G.POSTE_COURANT;
  std::vector<int> r;
  for (int v = 0; v < H; ++v)
    for (int u = 0; u < W; ++u) r.push_back(T::GKSC_PIXEL(s, u, v));
  return r;
}

class Requetes : public Noyau {
 protected:
  void SetUp() override {
    ::setenv("DISPLAY", "", 1);  // no display unless a test starts one
    F::GKSC_OUBLIER_ECRAN();
    Noyau::SetUp();
  }
  void TearDown() override {
    F::GKSC_DELAI_ATTENTE_MS = -1;
    Noyau::TearDown();
    F::GKSC_OUBLIER_ECRAN();
    serveur_.arreter();
  }
  void fenetre() {
    ::testing::internal::CaptureStdout();
    GKSPOST2_MOD::GKS_OUVRIR_POSTE(1, 101, 1);  // a unit with no file: no connection file
    ::testing::internal::GetCapturedStdout();
    ASSERT_EQ(GKSMSG_MOD::F_ERREUR_GKS(), 0);
    GKSPOST_MOD::GKS_FX_FENETRE_POSTE(1, 0, 1, 0, 0.75f);
    GKSPOST_MOD::GKS_FX_CLOTURE_POSTE(1, 0, 0.2f, 0, 0.15f);
    GKSPOST_MOD::GKS_ACTIVER_POSTE(1);
    transformation_1();
    GKSTRANS_MOD::GKS_FX_PRIORITE_ENTREE(1, 0, 0);  // points are taken in transformation 1
    ERREURS().clear();
  }
  // A window on an X server of the test's own; false when there is none.
  bool ecran() {
    if (qor_test_x11::PROGRAMME("xdotool").empty() || !serveur_.demarrer()) return false;
    ::setenv("DISPLAY", serveur_.ecran().c_str(), 1);
    F::GKSC_OUBLIER_ECRAN();
    fenetre();
    F::GKSC_DELAI_ATTENTE_MS = 3000;  // a test that goes wrong ends, never hangs
    return F::GKSC_AFFICHAGE();
  }
  // xdotool on the window of the workstation; true when it ran well.
  static bool xdotool(std::vector<std::string> a) {
    const std::string f = std::to_string(F::GKSC_FENETRE_X11(slot()));
    std::vector<std::string> args;
    for (std::string& s : a) args.push_back(s == "W" ? f : s);
    int etat = 0;
    return QOR_LANCER_PROGRAMME(qor_test_x11::PROGRAMME("xdotool"), args, "", etat) == 0 && WIFEXITED(etat) &&
           WEXITSTATUS(etat) == 0;
  }
  static std::vector<std::string> clic(int u, int v, int bouton = 1) {
    return {"mousemove", "--sync", "--window", "W", std::to_string(u), std::to_string(v), "click", std::to_string(bouton)};
  }
  static int slot() { return GKSWIN_MOD::GKSX_WIN_G.POSTE_COURANT; }
  static std::vector<int> trame() { return TRAME(); }
  // A mouse event at window position (u, v), rows downwards.
  static void souris(int u, int v, int code) { F::GKSC_RANGER_EVENEMENT(slot(), u, v, code); }
  static std::vector<GKSPUP_MOD::Ligne> menu(const std::vector<std::string>& articles, int& ldr) {
    std::vector<GKSPUP_MOD::Ligne> l = GKSPUP_MOD::GKSX_PUP_LIGNES(10);
    std::vector<int> lg;
    for (const auto& s : articles) lg.push_back(int(s.size()));
    int erreur = 0;
    GKSPUP_MOD::GKS_COMPACTER_ENREGISTREMENT(0, nullptr, 0, nullptr, int(articles.size()), lg.data(), articles.data(),
                                             10, erreur, ldr, l.data());
    return l;
  }
  qor_test_x11::Xvfb serveur_;
};

// A menu record whose first integer is the entry mode.
std::vector<GKSPUP_MOD::Ligne> MENU(int mode, const std::vector<std::string>& articles, int& ldr) {
  std::vector<GKSPUP_MOD::Ligne> l = GKSPUP_MOD::GKSX_PUP_LIGNES(10);
  std::vector<int> lg;
  for (const auto& a : articles) lg.push_back(int(a.size()));
  int erreur = 0;
  GKSPUP_MOD::GKS_COMPACTER_ENREGISTREMENT(1, &mode, 0, nullptr, int(articles.size()), lg.data(), articles.data(), 10,
                                           erreur, ldr, l.data());
  return l;
}

// The screen driver's requests: the software devices, or one of them
// replaced by a spy.
GKSWIN_MOD::Requetes LOGICIELLES() {
  return {GKSENUNI_MOD::GKSX_ENUNI_P_ATTENDRE_POINT_SOFT, GKSENUNI_MOD::GKSX_ENUNI_P_ATTENDRE_LIGNE_SOFT,
          GKSENUNI_MOD::GKSX_ENUNI_P_ATTENDRE_CHOIX_SOFT, GKSENUNI_MOD::GKSX_ENUNI_P_ATTENDRE_TEXTE_SOFT,
          GKSENUNI_MOD::GKSX_ENUNI_P_ATTENDRE_VALEUR_SOFT};
}
// A spy in place of one request class. The kernel installs its own
// requests once, at the first request of the process: done first, so that
// it cannot replace the spy when the test runs alone.
void INSTALLER(GKSWIN_MOD::Requete GKSWIN_MOD::Requetes::*classe, GKSWIN_MOD::Requete r) {
  GKSENUNI_MOD::GKSX_ENUNI_P_INSTALLER();
  GKSWIN_MOD::Requetes q = LOGICIELLES();
  q.*classe = r;
  GKSWIN_MOD::GKSWIN_INSTALLER_ENTREE(q);
}

// A locator request whose primitive routine counts, after each segment of
// the echo, the pixels that differ from the window before the request.
std::vector<int> AVANT_ECHO;
int MAX_DIFFERENTS = 0, NB_SEGMENTS = 0;

void PRIMITIVE_ESPION(int& code) {
  GKSWIN_MOD::GKSX_WIN_P_PRIMITIVE(code);
  if (code != GKSNCOOR_MOD::PR_SEGMENT || ++NB_SEGMENTS > 12) return;
  const int s = GKSWIN_MOD::GKSX_WIN_G.POSTE_COURANT;
  int n = 0;
  for (int v = 0, k = 0; v < H; ++v)
    for (int u = 0; u < W; ++u, ++k) n += T::GKSC_PIXEL(s, u, v) != AVANT_ECHO[std::size_t(k)];
  MAX_DIFFERENTS = std::max(MAX_DIFFERENTS, n);
}

void POINT_ESPION(GKSNCOOR_MOD::Primitive, const GKSNCOOR_MOD::Capacites& c) {
  GKSENUNI_MOD::GKSX_ENUNI_P_ATTENDRE_POINT_SOFT(PRIMITIVE_ESPION, c);
}

// ---- without a display ---------------------------------------------------------------

TEST_F(Requetes, SansRienALireLaRequeteRepondAussitot) {
  fenetre();
  const auto debut = std::chrono::steady_clock::now();
  int stat = -1, tnr = -1, choix = -5, lg = -5;
  float x = -5, y = -5, val = -5;
  std::string s = "inchange";
  GKS_ATTENDRE_POINT(1, 1, stat, tnr, x, y);
  EXPECT_EQ(stat, 0);
  EXPECT_EQ(x, -5);  // not written
  stat = -1;
  GKS_ATTENDRE_VALEUR(1, 1, stat, val);
  EXPECT_EQ(stat, 0);
  stat = -1;
  GKS_ATTENDRE_TEXTE(1, 1, stat, lg, s);
  EXPECT_EQ(stat, 0);
  EXPECT_EQ(s, "inchange");
  stat = -1;
  int np = -1;
  float xs[4], ys[4];
  GKS_ATTENDRE_LIGNE(1, 1, 4, stat, tnr, np, xs, ys);
  EXPECT_EQ(stat, 0);
  stat = -1;
  GKS_ATTENDRE_CHOIX(1, 1, stat, choix);
  EXPECT_EQ(stat, 0);
  EXPECT_EQ(choix, -5);
  // A request waiting for input would never return: the bound only has to
  // stay clear of a loaded machine's slowness (five requests, sanitized).
  EXPECT_LT(std::chrono::steady_clock::now() - debut, std::chrono::seconds(15));
  EXPECT_TRUE(ERREURS().empty());
}

TEST_F(Requetes, UnClicDuLocalisateurDonneSesCoordonneesDuMonde) {
  fenetre();
  const std::vector<int> avant = trame();
  souris(200, 300, 0);
  souris(250, 310, 0);
  souris(250, 310, 1);
  souris(250, 310, -1);
  int stat = 0, tnr = -1;
  float x = 0, y = 0;
  GKS_INIT_ENTREE_POINT(1, 1, 1, 50, 40, 2, 0, 0.2f, 0, 0.15f, 0, nullptr);
  // The echo is seen while the request runs (the cross-hairs cover a row and
  // a column of the area) and goes with it.
  AVANT_ECHO = avant;
  MAX_DIFFERENTS = NB_SEGMENTS = 0;
  INSTALLER(&GKSWIN_MOD::Requetes::POINT, POINT_ESPION);
  GKS_ATTENDRE_POINT(1, 1, stat, tnr, x, y);
  GKSWIN_MOD::GKSWIN_INSTALLER_ENTREE(LOGICIELLES());
  EXPECT_GT(MAX_DIFFERENTS, 500);
  ASSERT_EQ(stat, 1);
  EXPECT_EQ(tnr, 1);
  EXPECT_NEAR(x, MONDE(250), 1e-3);
  EXPECT_NEAR(y, MONDE_Y(H - 310 - 1), 1e-3);
  EXPECT_TRUE(trame() == avant);  // the cross-hairs went with the request
  int courante = 0, erreur = 0;
  GKSTRANS_MOD::GKS_QL_TRANSFORMATION_COURANTE(erreur, courante);
  EXPECT_EQ(courante, 1);
  // The state inquiry reports the implicit initialisation.
  int mode = -1, esw = -1, pet = 0, ldr = 0;
  float px, py;
  Zone z{};
  std::vector<GKSPUP_MOD::Ligne> rec = GKSPUP_MOD::GKSX_PUP_LIGNES(2);
  GKS_QL_ETAT_ENTREE_POINT(1, 1, 0, 2, erreur, mode, esw, tnr, px, py, pet, z, ldr, rec.data());
  EXPECT_EQ(erreur, 0);
  EXPECT_EQ(mode, 0);
  EXPECT_EQ(esw, 1);
  EXPECT_EQ(pet, 2);
  EXPECT_NEAR(z[1], 0.2f, 1e-6);
  EXPECT_EQ(tnr, 1);
  EXPECT_EQ(px, 50);
  // A device never initialised: the defaults, the whole display surface.
  GKS_QL_ETAT_ENTREE_POINT(1, 1, 1, 2, erreur, mode, esw, tnr, px, py, pet, z, ldr, rec.data());
  GKSENINI_MOD::GKSX_ENINI_P_LIBERE_ENTREE(1);
  GKS_QL_ETAT_ENTREE_POINT(1, 1, 0, 2, erreur, mode, esw, tnr, px, py, pet, z, ldr, rec.data());
  EXPECT_EQ(erreur, 0);
  EXPECT_EQ(tnr, 0);
  EXPECT_NEAR(z[1], (W - 1) * PX, 1e-6);
  GKS_QL_ETAT_ENTREE_POINT(1, 1, 2, 2, erreur, mode, esw, tnr, px, py, pet, z, ldr, rec.data());
  EXPECT_EQ(erreur, 2000);
}

TEST_F(Requetes, LeTexteTapeAvecUneCorrection) {
  fenetre();
  GKS_INIT_ENTREE_TEXTE(1, 1, 3, "arc", 1, 0, 0.2f, 0, 0.1f, 20, 4, 0, nullptr);
  ASSERT_EQ(GKSMSG_MOD::F_ERREUR_GKS(), 0);
  for (char c : std::string("hx")) F::GKSC_POSTER_TOUCHE(slot(), 0, c);
  F::GKSC_POSTER_TOUCHE(slot(), 0, 8);  // Backspace
  F::GKSC_POSTER_TOUCHE(slot(), 0, 'e');
  F::GKSC_POSTER_TOUCHE(slot(), 36, 0);  // Home
  F::GKSC_POSTER_TOUCHE(slot(), 46, 0);  // Delete
  F::GKSC_POSTER_TOUCHE(slot(), 0, 'A');
  F::GKSC_POSTER_TOUCHE(slot(), 0, 13);  // Enter
  int stat = 0, lg = 0;
  std::string s;
  GKS_ATTENDRE_TEXTE(1, 1, stat, lg, s);
  ASSERT_EQ(stat, 1);
  EXPECT_EQ(s, "Arche");
  EXPECT_EQ(lg, 5);
  // Escape gives up: status 0, the result untouched.
  F::GKSC_POSTER_TOUCHE(slot(), 0, 'z');
  F::GKSC_POSTER_TOUCHE(slot(), 0, 27);
  GKS_ATTENDRE_TEXTE(1, 1, stat, lg, s);
  EXPECT_EQ(stat, 0);
  EXPECT_EQ(s, "Arche");
}

// The window seen right after the text box was drawn.
std::vector<int> BOITE_TEXTE;
void PRIMITIVE_TEXTE(int& code) {
  GKSWIN_MOD::GKSX_WIN_P_PRIMITIVE(code);
  if (code == 35 && BOITE_TEXTE.empty()) BOITE_TEXTE = TRAME();
}
void TEXTE_ESPION(GKSNCOOR_MOD::Primitive, const GKSNCOOR_MOD::Capacites& c) {
  GKSENUNI_MOD::GKSX_ENUNI_P_ATTENDRE_TEXTE_SOFT(PRIMITIVE_TEXTE, c);
}

TEST_F(Requetes, LeTexteDansSaBoite) {
  fenetre();
  const std::vector<int> avant = trame();
  // The text box is shown while the text is typed and goes with the request.
  GKS_INIT_ENTREE_TEXTE(1, 1, 4, "pile", 1, 0.02f, 0.15f, 0.02f, 0.1f, 20, 5, 0, nullptr);
  F::GKSC_POSTER_TOUCHE(slot(), 0, 's');
  F::GKSC_POSTER_TOUCHE(slot(), 0, 13);
  BOITE_TEXTE.clear();
  INSTALLER(&GKSWIN_MOD::Requetes::TEXTE, TEXTE_ESPION);
  int stat = 0, lg = 0;
  std::string s;
  GKS_ATTENDRE_TEXTE(1, 1, stat, lg, s);
  GKSWIN_MOD::GKSWIN_INSTALLER_ENTREE(LOGICIELLES());
  ASSERT_EQ(stat, 1);
  EXPECT_EQ(s, "piles");
  EXPECT_TRUE(trame() == avant);
  ASSERT_EQ(BOITE_TEXTE.size(), avant.size());
  // The line of the box carries text pixels at the left of the echo area.
  const auto& a = GKSATREN_MOD::GKSX_ATREN_G;
  int texte = 0;
  for (int y = a.Y_TEXTE; y > a.Y_TEXTE - a.HAUT_LIGNE; --y)
    for (int x = a.X_TEXTE; x < a.X_TEXTE + a.LARG_UTILE; ++x)
      texte += BOITE_TEXTE[std::size_t((H - 1 - y) * W + x)] == a.COUL_TEXTE;
  EXPECT_GT(texte, 30);
  EXPECT_NEAR(a.X_BOITE, 0.02 / PX, 1.5);
  // Up ends the input under option 0x8000; the space bar does not.
  int ldr = 0;
  const auto rec = MENU(0x8000, {}, ldr);
  GKS_INIT_ENTREE_TEXTE(1, 1, 3, "arc", -1, 0.02f, 0.15f, 0.02f, 0.1f, 20, 4, ldr, rec.data());
  F::GKSC_POSTER_TOUCHE(slot(), 0, ' ');
  F::GKSC_POSTER_TOUCHE(slot(), 38, 0);  // Up
  GKS_ATTENDRE_TEXTE(1, 1, stat, lg, s);
  EXPECT_EQ(stat, 1);
  EXPECT_EQ(s, "arc ");
  // Option 0x4000: the whole initial text selected, the first key replaces
  // it; Backspace removes the selection alone.
  const auto rec2 = MENU(0x4000, {}, ldr);
  struct Cas {
    std::vector<std::array<int, 2>> touches;
    const char* texte;
  };
  for (const Cas& c : std::vector<Cas>{{{{0, 'x'}, {0, 13}}, "x"},
                                      {{{0, 8}, {0, 'a'}, {0, 13}}, "a"},
                                      {{{36, 0}, {0, 'A'}, {0, 13}}, "Apile"}}) {  // Home drops the selection
    GKS_INIT_ENTREE_TEXTE(1, 1, 4, "pile", -1, 0.02f, 0.15f, 0.02f, 0.1f, 20, 2, ldr, rec2.data());
    for (const auto& k : c.touches) F::GKSC_POSTER_TOUCHE(slot(), k[0], k[1]);
    GKS_ATTENDRE_TEXTE(1, 1, stat, lg, s);
    EXPECT_EQ(stat, 1) << c.texte;
    EXPECT_EQ(s, c.texte);
  }
  // Entry mode 0x40000: the inquiry gives the area fitted to the line, at
  // the top left of the echo area, one line high.
  const auto rec4 = MENU(0x40000, {}, ldr);
  GKS_INIT_ENTREE_TEXTE(1, 1, 3, "arc", -1, 0.02f, 0.15f, 0.02f, 0.1f, 20, 4, ldr, rec4.data());
  int erreur = -1, mode = 0, esw = 0, pet = 0, buf = 0, pos = 0, n = 0;
  Zone z{};
  std::vector<GKSPUP_MOD::Ligne> l = GKSPUP_MOD::GKSX_PUP_LIGNES(4);
  GKS_QL_ETAT_ENTREE_TEXTE(1, 1, 4, erreur, mode, esw, lg, s, pet, buf, pos, z, n, l.data());
  EXPECT_EQ(erreur, 0);
  EXPECT_NEAR(z[0], 0.02f, 1.5 * PX);
  EXPECT_NEAR(z[3], 0.1f, 1.5 * PY);
  EXPECT_GT(z[2], 0.1f - 40 * PY);  // one line of at most 40 pixels
  EXPECT_TRUE(trame() == avant);
  // Echo type -90: the trigger as the text, no wait.
  GKS_INIT_ENTREE_TEXTE(1, 1, 0, "", -90, 0.02f, 0.15f, 0.02f, 0.1f, 20, 1, 0, nullptr);
  GKSNCOOR_MOD::GKSX_NCOOR_G.GACHETTE = 'Q';
  GKSNCOOR_MOD::GKSX_NCOOR_G.ETAT_CLAVIER_SOURIS = 0;
  GKS_ATTENDRE_TEXTE(1, 1, stat, lg, s);
  EXPECT_EQ(stat, 1);
  EXPECT_EQ(s, "Q");
  // The dispatcher stores the action; a module other than 6 runs nothing.
  GKSNCOOR_MOD::GKSX_NCOOR_G.EVENT = 99;
  GKSENUNI_MOD::GKSX_EDISP_P_ENTREE(5, 1);
  EXPECT_EQ(GKSNCOOR_MOD::GKSX_NCOOR_G.ACTION_ENTREE, 1);
  EXPECT_EQ(GKSNCOOR_MOD::GKSX_NCOOR_G.EVENT, 99);
}

TEST_F(Requetes, LesErreursDeLInitialisation) {
  fenetre();
  int ldr = 0;
  const auto quatre = menu({"a", "b", "c", "d"}, ldr);
  const auto vide = menu({}, ldr);
  struct Cas {
    const char* quoi;
    std::function<void()> appel;
    int erreur;
  };
  const std::vector<Cas> cas = {
      {"choix 0", [&] { GKS_INIT_ENTREE_CHOIX(1, 1, 2, 0, 3, 0, 0.1f, 0, 0.1f, 1, vide.data()); }, 152},
      {"choix 5 de 4", [&] { GKS_INIT_ENTREE_CHOIX(1, 1, 1, 5, 3, 0, 0.1f, 0, 0.1f, 1, quatre.data()); }, 152},
      {"choix 9 sans chaine", [&] { GKS_INIT_ENTREE_CHOIX(1, 1, 1, 9, 3, 0, 0.1f, 0, 0.1f, 1, vide.data()); }, 0},
      {"valeur bornes egales", [&] { GKS_INIT_ENTREE_VALEUR(1, 1, 9, 1, 0, 0.1f, 0, 0.1f, 1, 1, 0, nullptr); }, 146},
      {"valeur hors bornes", [&] { GKS_INIT_ENTREE_VALEUR(1, 1, 9, 1, 0, 0.1f, 0, 0.1f, 0, 1, 0, nullptr); }, 152},
      {"texte 257", [&] { GKS_INIT_ENTREE_TEXTE(1, 1, 257, "", 1, 0, 0.1f, 0, 0.1f, 300, 1, 0, nullptr); }, 154},
      {"texte tampon 0", [&] { GKS_INIT_ENTREE_TEXTE(1, 1, 0, "", 1, 0, 0.1f, 0, 0.1f, 0, 1, 0, nullptr); }, 152},
      {"texte position 0", [&] { GKS_INIT_ENTREE_TEXTE(1, 1, 0, "", 1, 0, 0.1f, 0, 0.1f, 9, 0, 0, nullptr); }, 0},
      {"ligne 1501", [&] { GKS_INIT_ENTREE_LIGNE(1, 1, 0, 1501, nullptr, nullptr, 1, 0, 0.1f, 0, 0.1f, 2000, 0, nullptr); }, 153},
      {"point echo -90", [&] { GKS_INIT_ENTREE_POINT(1, 1, 1, 0, 0, -90, 0, 0.1f, 0, 0.1f, 0, nullptr); }, 0},
      {"point echo -11", [&] { GKS_INIT_ENTREE_POINT(1, 1, 1, 0, 0, -11, 0, 0.1f, 0, 0.1f, 0, nullptr); }, 144},
      {"point transformation 100", [&] { GKS_INIT_ENTREE_POINT(1, 1, 100, 0, 0, 1, 0, 0.1f, 0, 0.1f, 0, nullptr); }, 50},
      {"zone inversee", [&] { GKS_INIT_ENTREE_POINT(1, 1, 1, 0, 0, 1, 0.1f, 0, 0, 0.1f, 0, nullptr); }, 51},
      {"zone hors surface", [&] { GKS_INIT_ENTREE_POINT(1, 1, 1, 0, 0, 1, 0, 5, 0, 0.1f, 0, nullptr); }, 145},
      {"appareil 2", [&] { GKS_INIT_ENTREE_POINT(1, 2, 1, 0, 0, 1, 0, 0.1f, 0, 0.1f, 0, nullptr); }, 140},
      {"mode 2", [&] { GKS_FX_MODE_ENTREE_CHOIX(1, 1, 2, 1); }, 143},
      {"mode 3", [&] { GKS_FX_MODE_ENTREE_CHOIX(1, 1, 3, 1); }, 2000},
      {"echo 2", [&] { GKS_FX_MODE_ENTREE_CHOIX(1, 1, 0, 2); }, 2000},
      {"poste 0", [&] { GKS_FX_MODE_ENTREE_POINT(0, 1, 0, 1); }, 20},
      {"poste ferme", [&] { GKS_FX_MODE_ENTREE_POINT(7, 1, 0, 1); }, 25},
  };
  for (const Cas& c : cas) {
    ERREURS().clear();
    c.appel();
    EXPECT_EQ(ERREURS().empty() ? 0 : ERREURS().front().first, c.erreur) << c.quoi;
  }
  // Default data: the N-th echo type, 2002 outside the list.
  int erreur = 0, ol = 0, pet = 0, ldr2 = 0;
  float dx, dy;
  Zone z;
  std::vector<GKSPUP_MOD::Ligne> l = GKSPUP_MOD::GKSX_PUP_LIGNES(1);
  for (auto [n, attendu, err] : std::vector<std::array<int, 3>>{{17, -90, 0}, {18, -100, 0}, {19, 0, 2002}, {0, 0, 2002}}) {
    pet = 0;
    GKS_QL_DEFAUT_ENTREE_POINT(1, 1, n, 1, erreur, dx, dy, ol, pet, z, ldr2, l.data());
    EXPECT_EQ(erreur, err) << n;
    EXPECT_EQ(ol, 18) << n;
    EXPECT_EQ(pet, attendu) << n;
  }
  int malt = 0;
  GKS_QL_DEFAUT_ENTREE_CHOIX(1, 1, 7, 1, erreur, malt, ol, pet, z, ldr2, l.data());
  EXPECT_EQ(erreur, 2002);
  EXPECT_EQ(malt, 32600);
}

TEST_F(Requetes, LEtatDesAppareilsInitialises) {
  fenetre();
  int erreur = -1, mode = -1, esw = -1, pet = 0, ldr = 0;
  Zone z{};
  std::vector<GKSPUP_MOD::Ligne> rec = GKSPUP_MOD::GKSX_PUP_LIGNES(2);
  // Never initialised: the class's defaults.
  float val = 0, bas = 0, haut = 0;
  GKS_QL_ETAT_ENTREE_VALEUR(1, 1, 2, erreur, mode, esw, val, pet, z, bas, haut, ldr, rec.data());
  EXPECT_EQ(erreur, 0);
  EXPECT_EQ(val, 0.5f);
  EXPECT_EQ(haut, 1.f);
  int istat = 0, ichnr = -1;
  GKS_QL_ETAT_ENTREE_CHOIX(1, 1, 2, erreur, mode, esw, istat, ichnr, pet, z, ldr, rec.data());
  EXPECT_EQ(istat, 2);
  EXPECT_EQ(pet, 3);
  // Initialised: what was stored; the echo switch set by SET MODE.
  GKS_INIT_ENTREE_VALEUR(1, 1, 25, 2, 0.01f, 0.1f, 0.01f, 0.05f, 10, 50, 0, nullptr);
  GKS_FX_MODE_ENTREE_VALEUR(1, 1, 0, 0);
  GKS_QL_ETAT_ENTREE_VALEUR(1, 1, 2, erreur, mode, esw, val, pet, z, bas, haut, ldr, rec.data());
  EXPECT_EQ(erreur, 0);
  EXPECT_EQ(esw, 0);
  EXPECT_EQ(pet, 2);
  EXPECT_EQ(val, 25.f);
  EXPECT_EQ(bas, 10.f);
  EXPECT_EQ(z[3], 0.05f);
  GKS_INIT_ENTREE_TEXTE(1, 1, 4, "pile", 1, 0, 0.1f, 0, 0.1f, 30, 2, 0, nullptr);
  int lg = 0, buf = 0, pos = 0;
  std::string t;
  GKS_QL_ETAT_ENTREE_TEXTE(1, 1, 2, erreur, mode, esw, lg, t, pet, buf, pos, z, ldr, rec.data());
  EXPECT_EQ(t, "pile");
  EXPECT_EQ(buf, 30);
  EXPECT_EQ(pos, 2);
  const float px[3] = {1, 2, 3}, py[3] = {4, 5, 6};
  GKS_INIT_ENTREE_LIGNE(1, 1, 1, 3, px, py, 1, 0, 0.1f, 0, 0.1f, 100, 0, nullptr);
  float xi[2], yi[2];
  int tnr = 0, np = 0, taille = 0;
  GKS_QL_ETAT_ENTREE_LIGNE(1, 1, 0, 2, 2, erreur, mode, esw, tnr, np, xi, yi, pet, z, taille, ldr, rec.data());
  EXPECT_EQ(erreur, 2001);  // arrays of 2 for 3 points: the first two
  EXPECT_EQ(np, 3);
  EXPECT_EQ(xi[1], 2.f);
  EXPECT_EQ(yi[1], 5.f);
  EXPECT_EQ(taille, 100);
}

TEST_F(Requetes, LEtatRendLEnregistrementDeLAppareil) {
  fenetre();
  int erreur = -1, mode = -1, esw = -1, pet = 0, ldr = 0;
  Zone z{};
  // A stroke never initialised: a record holding the one integer 0.
  std::vector<GKSPUP_MOD::Ligne> rec = GKSPUP_MOD::GKSX_PUP_LIGNES(2);
  int tnr = -1, np = -1, taille = 0;
  float xi[1], yi[1];
  GKS_QL_ETAT_ENTREE_LIGNE(1, 1, 0, 1, 2, erreur, mode, esw, tnr, np, xi, yi, pet, z, taille, ldr, rec.data());
  EXPECT_EQ(erreur, 0);
  EXPECT_EQ(taille, 1500);
  int il = 0, rl = 0, sl = 0, ia[2] = {-1, -1};
  GKSPUP_MOD::GKS_EXPANSER_ENREGISTREMENT(ldr, rec.data(), 2, 0, 0, 0, erreur, il, ia, rl, nullptr, sl, nullptr,
                                          nullptr);
  EXPECT_EQ(erreur, 0);
  ASSERT_EQ(il, 1);
  EXPECT_EQ(ia[0], 0);
  EXPECT_EQ(rl + sl, 0);
  // A choice: its menu comes back as stored, whole with room for it, its
  // first lines and -80 without.
  std::vector<std::string> articles;
  for (int k = 1; k <= 30; ++k) articles.push_back("Travee " + std::to_string(k) + " de la poutre continue");
  std::vector<GKSPUP_MOD::Ligne> menu = GKSPUP_MOD::GKSX_PUP_LIGNES(20);
  std::vector<int> lg(articles.size(), 0);
  for (std::size_t k = 0; k < articles.size(); ++k) lg[k] = int(articles[k].size());
  int n = 0;
  GKSPUP_MOD::GKS_COMPACTER_ENREGISTREMENT(0, nullptr, 0, nullptr, int(articles.size()), lg.data(), articles.data(), 20,
                                           erreur, n, menu.data());
  ASSERT_EQ(erreur, 0);
  ASSERT_GT(n, 10);  // beyond what a choice keeps in memory
  GKS_INIT_ENTREE_CHOIX(1, 1, 1, 4, 3, 0, 0.1f, 0, 0.1f, n, menu.data());
  ASSERT_EQ(GKSMSG_MOD::F_ERREUR_GKS(), 0);
  std::vector<GKSPUP_MOD::Ligne> relu = GKSPUP_MOD::GKSX_PUP_LIGNES(20);
  int istat = 0, ichnr = 0;
  GKS_QL_ETAT_ENTREE_CHOIX(1, 1, 20, erreur, mode, esw, istat, ichnr, pet, z, ldr, relu.data());
  EXPECT_EQ(erreur, 0);
  EXPECT_EQ(ichnr, 4);
  ASSERT_EQ(ldr, n);
  EXPECT_TRUE(std::equal(menu.begin(), menu.begin() + n, relu.begin()));
  std::vector<GKSPUP_MOD::Ligne> court = GKSPUP_MOD::GKSX_PUP_LIGNES(3);
  GKS_QL_ETAT_ENTREE_CHOIX(1, 1, 3, erreur, mode, esw, istat, ichnr, pet, z, ldr, court.data());
  EXPECT_EQ(erreur, -80);
  EXPECT_EQ(ldr, 3);
  EXPECT_EQ(court[2], menu[2]);
  // A valuator record in memory (2 lines) and a string's.
  GKS_INIT_ENTREE_VALEUR(1, 1, 0.25f, -1, 0, 0.1f, 0, 0.1f, 0, 1, 2, menu.data());
  float val = 0, bas = 0, haut = 0;
  std::vector<GKSPUP_MOD::Ligne> deux = GKSPUP_MOD::GKSX_PUP_LIGNES(2);
  GKS_QL_ETAT_ENTREE_VALEUR(1, 1, 2, erreur, mode, esw, val, pet, z, bas, haut, ldr, deux.data());
  EXPECT_EQ(erreur, 0);
  EXPECT_EQ(ldr, 2);
  EXPECT_EQ(deux[1], menu[1]);
  // The string's default data: the N-th of its four echo types.
  int ol = 0, mbuff = 0, buflen = 0;
  for (auto [k, attendu] : std::vector<std::array<int, 2>>{{1, 1}, {2, -1}, {4, -90}}) {
    GKS_QL_DEFAUT_ENTREE_TEXTE(1, 1, k, 2, erreur, mbuff, ol, pet, z, buflen, ldr, rec.data());
    EXPECT_EQ(erreur, 0);
    EXPECT_EQ(ol, 4);
    EXPECT_EQ(pet, attendu) << k;
  }
  GKS_QL_DEFAUT_ENTREE_TEXTE(1, 1, 5, 2, erreur, mbuff, ol, pet, z, buflen, ldr, rec.data());
  EXPECT_EQ(erreur, 2002);
}

// ---- choice by menu and by function key; picking -----------------------------------------

// The window seen right after the menu's entries were drawn.
std::vector<int> MENU_AFFICHE;
std::vector<int> MENU_SIGNALE;

void PRIMITIVE_MENU(int& code) {
  GKSWIN_MOD::GKSX_WIN_P_PRIMITIVE(code);
  if (code == 33) MENU_AFFICHE = TRAME();
}

void CHOIX_ESPION(GKSNCOOR_MOD::Primitive, const GKSNCOOR_MOD::Capacites& c) {
  GKSENUNI_MOD::GKSX_ENUNI_P_ATTENDRE_CHOIX_SOFT(PRIMITIVE_MENU, c);
}

TEST_F(Requetes, LeChoixAuClavierDansLeMenu) {
  fenetre();
  int ldr = 0;
  const auto m = menu({"Poutre", "Portique", "Arc", "Dalle"}, ldr);
  constexpr int BAS = 40, HAUT = 38, FIN = 35, DEBUT = 36;  // key codes
  struct Touche {
    int touche, caractere;
  };
  struct Cas {
    const char* quoi;
    int statut_init, choix_init;
    std::vector<Touche> touches;
    int statut, choix;
  };
  const std::vector<Cas> cas = {
      {"deux fois bas puis Entree", 1, 1, {{BAS, 0}, {BAS, 0}, {0, 13}}, 1, 3},
      {"haut sur la premiere sans tour", 1, 1, {{HAUT, 0}, {0, 13}}, 1, 1},
      {"bas sur la derniere sans tour", 1, 4, {{BAS, 0}, {0, 13}}, 1, 4},
      {"sans choix initial, haut fait le tour", 2, 1, {{HAUT, 0}, {0, 13}}, 1, 4},
      {"sans choix initial, bas donne la premiere", 2, 3, {{BAS, 0}, {0, 13}}, 1, 1},
      {"sans choix initial, Entree: pas de choix", 2, 3, {{0, 13}}, 2, -5},
      {"fin puis tabulation", 1, 2, {{FIN, 0}, {0, 9}}, 1, 4},
      {"debut puis Entree", 1, 3, {{DEBUT, 0}, {0, 13}}, 1, 1},
      {"l'espace ne valide pas, Echap abandonne", 1, 2, {{0, ' '}, {0, 27}}, 0, -5},
  };
  for (const Cas& c : cas) {
    GKS_INIT_ENTREE_CHOIX(1, 1, c.statut_init, c.choix_init, 3, 0.02f, 0.1f, 0.02f, 0.1f, ldr, m.data());
    ASSERT_EQ(GKSMSG_MOD::F_ERREUR_GKS(), 0) << c.quoi;
    for (const Touche& t : c.touches) F::GKSC_POSTER_TOUCHE(slot(), t.touche, t.caractere);
    int stat = -1, choix = -5;
    GKS_ATTENDRE_CHOIX(1, 1, stat, choix);
    EXPECT_EQ(stat, c.statut) << c.quoi;
    EXPECT_EQ(choix, c.choix) << c.quoi;
  }
}

// Ten entries in a box of v lines (v read from the layout): Page Down
// first goes to the last line shown, then scrolls by v - 1 lines, the
// highlight on the new last line; Page Up the same way up. From entry 1
// (view 1..v): one Page Down gives v, two give 2v - 1, three 3v - 2 (at
// most 10). From entry 10 (view 11 - v..10): one Page Up gives 11 - v, two
// give 12 - 2v (at least 1); Down after two Page Downs gives 2v.
TEST_F(Requetes, LesTouchesDePageFontDefilerLeMenu) {
  fenetre();
  int ldr = 0;
  const auto m = menu({"a1", "a2", "a3", "a4", "a5", "a6", "a7", "a8", "a9", "a10"}, ldr);
  constexpr int PAGE_HAUT = 33, PAGE_BAS = 34, BAS = 40;  // key codes
  GKS_INIT_ENTREE_CHOIX(1, 1, 1, 1, 3, 0.02f, 0.1f, 0.02f, 0.05f, ldr, m.data());
  ASSERT_EQ(GKSMSG_MOD::F_ERREUR_GKS(), 0);
  F::GKSC_POSTER_TOUCHE(slot(), 0, 27);
  int stat = -1, choix = -5;
  GKS_ATTENDRE_CHOIX(1, 1, stat, choix);  // lays the box out once to learn v
  const int v = GKSATREN_MOD::GKSX_ATREN_G.NB_VISIBLES;
  ASSERT_GE(v, 2);
  ASSERT_LE(v, 4);  // so that three pages stay inside the ten entries
  struct Cas {
    const char* quoi;
    int choix_init;
    std::vector<int> touches;
    int choix;
  };
  const std::vector<Cas> cas = {
      {"une page en bas", 1, {PAGE_BAS}, v},
      {"deux pages en bas", 1, {PAGE_BAS, PAGE_BAS}, 2 * v - 1},
      {"trois pages en bas", 1, {PAGE_BAS, PAGE_BAS, PAGE_BAS}, 3 * v - 2},
      {"deux pages puis bas", 1, {PAGE_BAS, PAGE_BAS, BAS}, 2 * v},
      {"une page en haut", 10, {PAGE_HAUT}, 11 - v},
      {"deux pages en haut", 10, {PAGE_HAUT, PAGE_HAUT}, 12 - 2 * v},
  };
  for (const Cas& c : cas) {
    GKS_INIT_ENTREE_CHOIX(1, 1, 1, c.choix_init, 3, 0.02f, 0.1f, 0.02f, 0.05f, ldr, m.data());
    for (int t : c.touches) F::GKSC_POSTER_TOUCHE(slot(), t, 0);
    F::GKSC_POSTER_TOUCHE(slot(), 0, 13);
    stat = -1, choix = -5;
    GKS_ATTENDRE_CHOIX(1, 1, stat, choix);
    EXPECT_EQ(stat, 1) << c.quoi;
    EXPECT_EQ(choix, c.choix) << c.quoi;
  }
}

TEST_F(Requetes, LeMenuMontreSesArticlesEtSeRetire) {
  fenetre();
  int ldr = 0;
  const auto m = menu({"Poutre", "Portique", "Arc", "Dalle"}, ldr);
  GKS_INIT_ENTREE_CHOIX(1, 1, 1, 2, 3, 0.02f, 0.1f, 0.02f, 0.1f, ldr, m.data());
  const std::vector<int> avant = trame();
  F::GKSC_POSTER_TOUCHE(slot(), 0, 27);
  MENU_AFFICHE.clear();
  INSTALLER(&GKSWIN_MOD::Requetes::CHOIX, CHOIX_ESPION);
  int stat = -1, choix = 0;
  GKS_ATTENDRE_CHOIX(1, 1, stat, choix);
  GKSWIN_MOD::GKSWIN_INSTALLER_ENTREE(LOGICIELLES());
  EXPECT_EQ(stat, 0);
  EXPECT_TRUE(trame() == avant);  // the screen under the box came back
  ASSERT_EQ(MENU_AFFICHE.size(), avant.size());
  // Each of the four lines carries its text: pixels of the text colour on
  // the background, the second (highlighted) in reverse.
  const auto& a = GKSATREN_MOD::GKSX_ATREN_G;
  ASSERT_EQ(a.NB_ARTICLES, 4);
  ASSERT_GE(a.NB_VISIBLES, 4);
  ASSERT_GT(a.HAUT_LIGNE, 0);
  for (int i = 1; i <= 4; ++i) {
    int texte = 0, fond = 0;
    for (int y = a.Y_TEXTE - (i - 1) * a.HAUT_LIGNE; y > a.Y_TEXTE - i * a.HAUT_LIGNE; --y)
      for (int x = a.X_TEXTE; x < a.X_TEXTE + a.LARG_UTILE; ++x) {
        const int p = MENU_AFFICHE[std::size_t((H - 1 - y) * W + x)];
        texte += p == a.COUL_TEXTE;
        fond += p == a.COUL_FOND;
      }
    EXPECT_GT(texte, 20) << i;
    EXPECT_GT(fond, 20) << i;
    if (i == 2) {
      EXPECT_GT(texte, fond) << "en inverse";
    } else {
      EXPECT_GT(fond, texte) << i;
    }
  }
  // The same line under the pointer: a press and release on the third line
  // chooses it.
  const int y3 = a.Y_TEXTE - 2 * a.HAUT_LIGNE - a.HAUT_LIGNE / 2, u = a.X_TEXTE + 10, v = H - 1 - y3;
  souris(u, v, 0);
  souris(u, v, 1);
  souris(u, v, -1);
  GKS_ATTENDRE_CHOIX(1, 1, stat, choix);
  EXPECT_EQ(stat, 1);
  EXPECT_EQ(choix, 3);
  EXPECT_TRUE(trame() == avant);
}

int ARTICLE_SIGNALE = -1;
void SIGNALER(int choix) { ARTICLE_SIGNALE = choix; }

TEST_F(Requetes, ToucheDeFonctionEtMenuSansAttente) {
  fenetre();
  int ldr = 0;
  // Echo type 2: the function key's number, no menu.
  const auto m = menu({"a", "b"}, ldr);
  GKS_INIT_ENTREE_CHOIX(1, 1, 1, 1, 2, 0.02f, 0.1f, 0.02f, 0.1f, ldr, m.data());
  for (auto [touche, attendu] : std::vector<std::array<int, 2>>{{114, 3}, {121, 10}}) {
    F::GKSC_POSTER_TOUCHE(slot(), 0, 'x');  // not a function key: passed over
    F::GKSC_POSTER_TOUCHE(slot(), touche, 0);
    int stat = -1, choix = 0;
    GKS_ATTENDRE_CHOIX(1, 1, stat, choix);
    EXPECT_EQ(stat, 1) << touche;
    EXPECT_EQ(choix, attendu) << touche;
  }
  // Options 0x10000 and 0x20000: the application told the highlighted entry,
  // status 0 at once, nothing drawn, the key left for later.
  const std::vector<int> avant = trame();
  const auto m3 = MENU(0x30000, {"Poutre", "Portique", "Arc"}, ldr);
  GKS_INIT_ENTREE_CHOIX(1, 1, 1, 2, -1, 0.02f, 0.1f, 0.02f, 0.1f, ldr, m3.data());
  ASSERT_EQ(GKSMSG_MOD::F_ERREUR_GKS(), 0);
  DIA_MOD::DIA_INSTALLER({nullptr, nullptr, SIGNALER});
  ARTICLE_SIGNALE = -1;
  GKSNCOOR_MOD::GKSX_NCOOR_P_FX_MESURE_XY(0, 0);  // the pointer away from the menu
  int stat = -1, choix = -5;
  GKS_ATTENDRE_CHOIX(1, 1, stat, choix);
  DIA_MOD::DIA_INSTALLER({});
  EXPECT_EQ(stat, 0);
  EXPECT_EQ(choix, -5);
  EXPECT_EQ(ARTICLE_SIGNALE, 2);
  EXPECT_TRUE(trame() == avant);
  // Entry mode 0x40000: the state inquiry gives the echo area fitted to the
  // menu: from the top left of the area, three lines high.
  const auto m4 = MENU(0x40000, {"Poutre", "Portique", "Arc"}, ldr);
  GKS_INIT_ENTREE_CHOIX(1, 1, 1, 2, -1, 0.02f, 0.1f, 0.02f, 0.1f, ldr, m4.data());
  int erreur = -1, mode = 0, esw = 0, istat = 0, ichnr = 0, pet = 0, n = 0;
  Zone z{};
  std::vector<GKSPUP_MOD::Ligne> rec = GKSPUP_MOD::GKSX_PUP_LIGNES(10);
  GKS_QL_ETAT_ENTREE_CHOIX(1, 1, 10, erreur, mode, esw, istat, ichnr, pet, z, n, rec.data());
  EXPECT_EQ(erreur, 0);
  EXPECT_NEAR(z[0], 0.02f, 1.5 * PX);
  EXPECT_GT(z[1], z[0]);
  EXPECT_LE(z[1], 0.1f + PX);
  EXPECT_NEAR(z[3], 0.1f, 1.5 * PY);
  EXPECT_GT(z[2], 0.03f);  // well above the bottom of the area
  EXPECT_LT(z[3] - z[2], 3 * 40 * PY);  // three lines of at most 40 pixels
  EXPECT_TRUE(trame() == avant);
  // The stored area is kept.
  int e = 0;
  ASSERT_TRUE(GKSENINI_MOD::GKSX_ENINI_F_ENTREE_RESERVEE(GKSENINI_MOD::CHOIX, slot(), 1, e));
  EXPECT_EQ(GKSENINI_MOD::GKSX_ENINI_ENTREE(GKSENINI_MOD::CHOIX, e)->ZONE[2], 0.02f);
  EXPECT_EQ(GKSENINI_MOD::GKSX_ENINI_ENTREE(GKSENINI_MOD::CHOIX, e)->MODE_SAISIE, 0x40000);
}

// A menu longer than the field table: read entry by entry through the index
// of its record file, which is gone with the request.
std::vector<std::string> MONTRES;  // at each drawing: the highlighted entry, the last line shown

void PRIMITIVE_LONG_MENU(int& code) {
  GKSWIN_MOD::GKSX_WIN_P_PRIMITIVE(code);
  if (code != 33) return;
  const auto& a = GKSATREN_MOD::GKSX_ATREN_G;
  MONTRES.push_back(std::string(GKSATREN_MOD::GKSX_ATREN_CHAMP(a.CHOIX)) + "|" +
                    std::string(GKSATREN_MOD::GKSX_ATREN_CHAMP(a.DERN_LIGNE)));
}

void LONG_MENU_ESPION(GKSNCOOR_MOD::Primitive, const GKSNCOOR_MOD::Capacites& c) {
  GKSENUNI_MOD::GKSX_ENUNI_P_ATTENDRE_CHOIX_SOFT(PRIMITIVE_LONG_MENU, c);
}

TEST_F(Requetes, UnLongMenuSeLitParSonIndex) {
  fenetre();
  std::vector<std::string> articles;
  for (int i = 1; i <= 450; ++i) articles.push_back("Travee " + std::to_string(i));
  std::vector<GKSPUP_MOD::Ligne> l = GKSPUP_MOD::GKSX_PUP_LIGNES(100);
  std::vector<int> lg;
  for (const auto& t : articles) lg.push_back(int(t.size()));
  int erreur = 0, ldr = 0;
  GKSPUP_MOD::GKS_COMPACTER_ENREGISTREMENT(0, nullptr, 0, nullptr, 450, lg.data(), articles.data(), 100, erreur, ldr,
                                           l.data());
  ASSERT_EQ(erreur, 0);
  std::string index;
  GKSENINI_MOD::GKSX_ENINI_P_QL_FICHIER_TEMP(GKSENINI_MOD::CHOIX, 0, index);
  std::remove(index.c_str());
  GKS_INIT_ENTREE_CHOIX(1, 1, 1, 1, 3, 0.02f, 0.1f, 0.02f, 0.1f, ldr, l.data());
  ASSERT_EQ(GKSMSG_MOD::F_ERREUR_GKS(), 0);
  const std::vector<int> avant = trame();
  constexpr int BAS = 40, FIN = 35;
  struct Cas {
    const char* quoi;
    std::vector<int> touches;
    int choix;
  };
  INSTALLER(&GKSWIN_MOD::Requetes::CHOIX, LONG_MENU_ESPION);
  for (const Cas& c : std::vector<Cas>{{"fin", {FIN}, 450}, {"deux fois bas", {BAS, BAS}, 3}}) {
    for (int t : c.touches) F::GKSC_POSTER_TOUCHE(slot(), t, 0);
    F::GKSC_POSTER_TOUCHE(slot(), 0, 13);
    MONTRES.clear();
    int stat = -1, choix = -5;
    GKS_ATTENDRE_CHOIX(1, 1, stat, choix);
    EXPECT_EQ(stat, 1) << c.quoi;
    EXPECT_EQ(choix, c.choix) << c.quoi;
    ASSERT_FALSE(MONTRES.empty()) << c.quoi;
    EXPECT_EQ(MONTRES.front().substr(0, MONTRES.front().find('|')), "Travee 1") << c.quoi;
    EXPECT_EQ(MONTRES.back().substr(0, MONTRES.back().find('|')), articles[std::size_t(c.choix - 1)]) << c.quoi;
    if (c.choix == 450) {
      EXPECT_EQ(MONTRES.back().substr(MONTRES.back().find('|') + 1), "Travee 450");
    }
    EXPECT_TRUE(trame() == avant) << c.quoi;
    // Both files closed after the driver call, the index gone.
    EXPECT_EQ(GKSENTREE_MOD::FIC_ENREG_ENTREE, 0) << c.quoi;
    EXPECT_EQ(GKSENTREE_MOD::FIC_ENREG_SCRATCH, 0) << c.quoi;
    EXPECT_FALSE(std::filesystem::exists(index)) << c.quoi;
  }
  GKSWIN_MOD::GKSWIN_INSTALLER_ENTREE(LOGICIELLES());
  EXPECT_TRUE(ERREURS().empty());
}

TEST_F(Requetes, LObjetDeLaLigneSousLePointeur) {
  fenetre();
  GKSCOORD_MOD::GKSX_COORD_P_FIXER_RECTANGLE_DECOUPAGE(slot());
  // Vertices at pixels; one pixel is 0.000265 DC, so the radii 0.002 and
  // 0.02 DC are 7.6 and 75.6 pixels.
  auto ligne = [](std::vector<std::array<int, 2>> p) {
    GKSCOORD_MOD::GKSX_COORD_P_VIDER_LIGNES();
    GKSCOORD_MOD::GKSX_COORD_P_AJOUTER_LIGNE();
    GKSCOORD_MOD::GKSX_COORD_P_FIXER_LIGNE_COURANTE(1);
    std::vector<float> x, y;
    for (const auto& q : p) {
      float X = 0, Y = 0;
      GKSCOORD_MOD::GKSX_COORD_P_TRANS_PIXEL_EN_DC(q[0], q[1], X, Y);
      x.push_back(X);
      y.push_back(Y);
    }
    GKSCOORD_MOD::GKSX_COORD_P_FIXER_LIGNE(int(x.size()), x.data(), y.data());
    return int(p.size());
  };
  struct Cas {
    const char* quoi;
    std::vector<std::array<int, 2>> sommets;
    int x, y, genre, indice;
  };
  const std::vector<Cas> cas = {
      // 3 px from vertex 3 while the first segment passes 1 px away.
      {"sommet avant segment", {{100, 100}, {300, 100}, {200, 104}}, 200, 101, 3, 3},
      {"segment", {{100, 100}, {300, 100}, {300, 300}}, 200, 103, 4, 1},
      {"second segment", {{100, 100}, {300, 100}, {300, 300}}, 297, 200, 4, 2},
      // 20 px before the first vertex, along the line: the foot is outside.
      {"premier sommet", {{100, 100}, {300, 100}, {300, 300}}, 80, 100, 2, 1},
      // 20.6 px from both ends of a 10 px stroke: the last wins.
      {"dernier a egalite", {{100, 100}, {110, 100}}, 105, 120, 1, 2},
      {"rien", {{100, 100}, {300, 100}}, 600, 500, 5, -7},
  };
  for (const Cas& c : cas) {
    const int n = ligne(c.sommets);
    GKSNCOOR_MOD::GKSX_NCOOR_P_FX_MESURE_XY(c.x, c.y);
    int genre = 0, i = -7;
    GKSENUNI_MOD::GKSX_ENUNI_P_SELECTE_OBJET(n, genre, i);
    EXPECT_EQ(genre, c.genre) << c.quoi;
    EXPECT_EQ(i, c.indice) << c.quoi;
  }
}

// ---- stroke editing -------------------------------------------------------------------

// One scripted action in the window: a mouse message (window pixels, rows
// downwards) or a key.
struct Geste {
  enum Genre { CLIC, DROIT, MILIEU, VA, TOUCHE } genre;
  int u = 0, v = 0;  // pointer, or key code and character for TOUCHE
};
constexpr int SUPPR = 46;  // the Delete key
Geste CLIC(int u, int v) { return {Geste::CLIC, u, v}; }
Geste DROIT(int u, int v) { return {Geste::DROIT, u, v}; }
Geste VA(int u, int v) { return {Geste::VA, u, v}; }
Geste TOUCHE(int touche, int caractere) { return {Geste::TOUCHE, touche, caractere}; }
const Geste ESPACE = TOUCHE(0, ' '), RETOUR = TOUCHE(0, 8), ECHAP = TOUCHE(0, 27), SUPPRIME = TOUCHE(SUPPR, 0);

void JOUER(int s, const std::vector<Geste>& gestes) {
  for (const Geste& g : gestes) {
    if (g.genre == Geste::TOUCHE) {
      F::GKSC_POSTER_TOUCHE(s, g.u, g.v);
      continue;
    }
    F::GKSC_POSTER_SOURIS(s, g.u, g.v, 0);
    if (g.genre == Geste::VA) continue;
    const int b = g.genre == Geste::CLIC ? 1 : g.genre == Geste::MILIEU ? 2 : 3;
    F::GKSC_POSTER_SOURIS(s, g.u, g.v, b);
    F::GKSC_POSTER_SOURIS(s, g.u, g.v, -b);
  }
}

TEST_F(Requetes, LesModesDEditionDeLaLigne) {
  fenetre();
  struct Cas {
    const char* quoi;
    std::vector<Geste> gestes;
    int statut;
    std::vector<std::array<int, 2>> points;  // window pixels
  };
  const std::vector<Cas> cas = {
      {"cinq clics, le dernier sommet retire, espace",
       {CLIC(50, 500), CLIC(120, 420), CLIC(200, 450), CLIC(300, 300), CLIC(420, 100), DROIT(420, 100), ESPACE},
       1,
       {{50, 500}, {120, 420}, {200, 450}, {300, 300}, {420, 100}}},
      {"retour arriere defait le dernier clic",
       {CLIC(100, 300), CLIC(200, 300), CLIC(300, 300), RETOUR, DROIT(300, 300), ESPACE},
       1,
       {{100, 300}, {200, 300}}},
      {"un second retour arriere le refait",
       {CLIC(100, 300), CLIC(200, 300), CLIC(300, 300), RETOUR, RETOUR, DROIT(300, 300), ESPACE},
       1,
       {{100, 300}, {200, 300}, {300, 300}}},
      {"un sommet insere dans un segment puis deplace",
       {CLIC(100, 300), CLIC(300, 300), DROIT(300, 300), CLIC(200, 303), VA(200, 200), CLIC(200, 200), ESPACE},
       1,
       {{100, 300}, {200, 200}, {300, 300}}},
      {"un sommet repris et deplace",
       {CLIC(100, 300), CLIC(300, 300), CLIC(300, 100), DROIT(300, 100), CLIC(300, 300), VA(320, 320),
        CLIC(320, 320), ESPACE},
       1,
       {{100, 300}, {320, 320}, {300, 100}}},
      {"la pose defaite reprend le sommet",
       {CLIC(100, 300), CLIC(300, 300), CLIC(300, 100), DROIT(300, 100), CLIC(300, 300), VA(320, 320),
        CLIC(320, 320), RETOUR, VA(330, 340), CLIC(330, 340), ESPACE},
       1,
       {{100, 300}, {330, 340}, {300, 100}}},
      {"un sommet ajoute devant le premier",
       {CLIC(100, 300), CLIC(300, 300), DROIT(300, 300), CLIC(85, 300), VA(60, 250), CLIC(60, 250),
        DROIT(60, 250), ESPACE},
       1,
       {{60, 250}, {100, 300}, {300, 300}}},
      // (A stroke of one point is given in transformation 0: the kernel
      // chooses a stroke's transformation on all its points but the last.)
      {"le seul sommet pose au bouton droit", {VA(250, 250), DROIT(250, 250)}, 1, {{250, 250}}},
      {"le seul sommet supprime: pas de ligne", {VA(250, 250), SUPPRIME}, 0, {}},
      {"Echap en mode libre abandonne", {CLIC(100, 300), CLIC(300, 300), DROIT(300, 300), ECHAP}, 0, {}},
      {"le bouton du milieu defait", {CLIC(100, 300), CLIC(200, 300), CLIC(300, 300), Geste{Geste::MILIEU, 300, 300},
        DROIT(300, 300), ESPACE}, 1, {{100, 300}, {200, 300}}},
  };
  const std::vector<int> avant = trame();
  for (const Cas& c : cas) {
    JOUER(slot(), c.gestes);
    int stat = -1, tnr = -1, np = 0;
    float xs[10], ys[10];
    GKS_ATTENDRE_LIGNE(1, 1, 10, stat, tnr, np, xs, ys);
    EXPECT_TRUE(trame() == avant) << c.quoi;
    ASSERT_EQ(stat, c.statut) << c.quoi;
    if (stat != 1) continue;
    ASSERT_EQ(np, int(c.points.size())) << c.quoi;
    if (np == 1) {
      ASSERT_EQ(tnr, 0);
      EXPECT_NEAR(xs[0], MONDE(c.points[0][0]) / 100, 1e-5);  // NDC
      EXPECT_NEAR(ys[0], MONDE_Y(H - c.points[0][1] - 1) / 100, 1e-5);
      continue;
    }
    for (std::size_t i = 0; i < c.points.size(); ++i) {
      EXPECT_NEAR(xs[i], MONDE(c.points[i][0]), 1e-3) << c.quoi << " " << i;
      EXPECT_NEAR(ys[i], MONDE_Y(H - c.points[i][1] - 1), 1e-3) << c.quoi << " " << i;
    }
  }
}

// The segments a stroke request draws: (colour slot, x1, y1, x2, y2) in
// kernel pixels (rows upwards), counted by how many times each was drawn.
std::map<std::array<int, 5>, int> SEGMENTS_TRACES;

void PRIMITIVE_LIGNE(int& code) {
  GKSWIN_MOD::GKSX_WIN_P_PRIMITIVE(code);
  if (code != GKSNCOOR_MOD::PR_SEGMENT) return;
  int i[2], j[2];
  GKSNCOOR_MOD::GKSX_NCOOR_P_QL_SEGMENT_PRIM_PIXEL(i, j);
  ++SEGMENTS_TRACES[{GKSDETA_MOD::GKSX_ATRES_G.NUM_COULEUR_PRIM, i[0], j[0], i[1], j[1]}];
}

void LIGNE_ESPION(GKSNCOOR_MOD::Primitive, const GKSNCOOR_MOD::Capacites& c) {
  GKSENUNI_MOD::GKSX_ENUNI_P_ATTENDRE_LIGNE_SOFT(PRIMITIVE_LIGNE, c);
}

TEST_F(Requetes, LesSommetsPosesPortentUneMarque) {
  fenetre();
  // Echo type 3: each fixed vertex a cross of 7 by 7 pixels in colour 5, the
  // fixed lines in colour 4, each drawn and later removed (an even count).
  GKS_INIT_ENTREE_LIGNE(1, 1, 1, 0, nullptr, nullptr, 3, 0, 0.2f, 0, 0.15f, 100, 0, nullptr);
  ASSERT_EQ(GKSMSG_MOD::F_ERREUR_GKS(), 0);
  const std::vector<int> avant = trame();
  JOUER(slot(), {CLIC(100, 300), CLIC(200, 300), CLIC(200, 200), DROIT(200, 200), ESPACE});
  SEGMENTS_TRACES.clear();
  INSTALLER(&GKSWIN_MOD::Requetes::LIGNE, LIGNE_ESPION);
  int stat = -1, tnr = -1, np = 0;
  float xs[10], ys[10];
  GKS_ATTENDRE_LIGNE(1, 1, 10, stat, tnr, np, xs, ys);
  GKSWIN_MOD::GKSWIN_INSTALLER_ENTREE(LOGICIELLES());
  ASSERT_EQ(stat, 1);
  ASSERT_EQ(np, 3);
  EXPECT_TRUE(trame() == avant);
  for (auto [u, v] : std::vector<std::array<int, 2>>{{100, 300}, {200, 300}, {200, 200}}) {
    const int y = H - 1 - v;
    const auto it = SEGMENTS_TRACES.find({5, u - 3, y, u + 3, y});
    ASSERT_NE(it, SEGMENTS_TRACES.end()) << u << " " << v;
    EXPECT_EQ(it->second % 2, 0) << u << " " << v;  // drawn, then removed
  }
  const auto l1 = SEGMENTS_TRACES.find({4, 100, H - 301, 200, H - 301});
  ASSERT_NE(l1, SEGMENTS_TRACES.end());
  EXPECT_EQ(l1->second % 2, 0);
  for (const auto& [s, n] : SEGMENTS_TRACES)
    if (s[0] == 4 || s[0] == 5) {
      EXPECT_EQ(n % 2, 0) << s[0] << " " << s[1] << " " << s[2];
    }
}

void POINT_ESPION_SEGMENTS(GKSNCOOR_MOD::Primitive, const GKSNCOOR_MOD::Capacites& c) {
  GKSENUNI_MOD::GKSX_ENUNI_P_ATTENDRE_POINT_SOFT(PRIMITIVE_LIGNE, c);
}

TEST_F(Requetes, LesEchosDuLocalisateur) {
  fenetre();
  // The initial point at pixel (100, 200), the pointer clicked at (250, 289)
  // (window row 310); the echo area is the whole workstation, 756 by 566
  // pixels, so the arrow's tail points right (250 < 378) and down (289 >
  // 283). One pixel is 0.508/1919 m across, 0.28575/1079 m up: the fixed
  // rectangle of 0.01 by 0.006 m is 37.8 by 22.7 pixels, so its corners
  // stand 19 and 11 pixels from the pointer.
  const int X = 250, Y = H - 1 - 310;
  using S = std::array<int, 5>;
  struct Cas {
    int type;
    std::vector<S> segments;  // colour slot, x1, y1, x2, y2
  };
  const std::vector<Cas> cas = {
      {1,
       {{1, X, Y, X + 5, Y - 10}, {1, X + 5, Y - 10, X + 5, Y - 5}, {1, X + 5, Y - 5, X + 15, Y - 15},
        {1, X + 5, Y - 5, X + 10, Y - 5}, {1, X, Y, X + 10, Y - 5}}},
      {3, {{3, X - 5, Y, X + 5, Y}, {3, X, Y - 5, X, Y - 1}, {3, X, Y + 1, X, Y + 5}}},
      {4, {{4, 100, 200, X, Y}}},
      {5, {{5, 100, 200, X, 200}, {5, X, 200, X, Y}, {5, X, Y, 100, Y}, {5, 100, Y, 100, 200}}},
      {-8,
       {{8, X - 19, Y - 11, X + 19, Y - 11}, {8, X + 19, Y - 11, X + 19, Y + 11}, {8, X + 19, Y + 11, X - 19, Y + 11},
        {8, X - 19, Y + 11, X - 19, Y - 11}}},
  };
  const std::vector<int> avant = trame();
  INSTALLER(&GKSWIN_MOD::Requetes::POINT, POINT_ESPION_SEGMENTS);
  for (const Cas& c : cas) {
    GKS_INIT_ENTREE_POINT(1, 1, 1, float(MONDE(100)), float(MONDE_Y(200)), c.type, 0, 0.2f, 0, 0.15f, 0, nullptr);
    ASSERT_EQ(GKSMSG_MOD::F_ERREUR_GKS(), 0);
    JOUER(slot(), {CLIC(X, 310)});
    SEGMENTS_TRACES.clear();
    int stat = 0, tnr = -1;
    float x = 0, y = 0;
    GKS_ATTENDRE_POINT(1, 1, stat, tnr, x, y);
    EXPECT_EQ(stat, 1) << c.type;
    EXPECT_NEAR(x, MONDE(X), 1e-3) << c.type;
    EXPECT_TRUE(trame() == avant) << c.type;
    for (const S& e : c.segments) {
      const auto it = SEGMENTS_TRACES.find(e);
      EXPECT_TRUE(it != SEGMENTS_TRACES.end()) << c.type << ": " << e[1] << "," << e[2] << " " << e[3] << "," << e[4];
    }
    for (const auto& [e, n] : SEGMENTS_TRACES) {
      EXPECT_EQ(e[0], c.segments.front()[0]) << c.type;  // that component alone
      EXPECT_EQ(n % 2, 0) << c.type;                     // each drawing removed
    }
  }
  GKSWIN_MOD::GKSWIN_INSTALLER_ENTREE(LOGICIELLES());
}

// The echo belongs to its request: once the request has answered, drawing
// the echo again draws nothing (no primitive of the finished request is
// called, the window stays as it was), and the next request of another
// class starts from its own state.
TEST_F(Requetes, UneRequeteFinieNeLaissePasSonEcho) {
  fenetre();
  const std::vector<int> avant = trame();
  INSTALLER(&GKSWIN_MOD::Requetes::POINT, POINT_ESPION_SEGMENTS);
  GKS_INIT_ENTREE_POINT(1, 1, 1, float(MONDE(100)), float(MONDE_Y(200)), 3, 0, 0.2f, 0, 0.15f, 0, nullptr);
  JOUER(slot(), {CLIC(250, 310)});
  SEGMENTS_TRACES.clear();
  int stat = 0, tnr = -1;
  float x = 0, y = 0;
  GKS_ATTENDRE_POINT(1, 1, stat, tnr, x, y);
  ASSERT_EQ(stat, 1);
  ASSERT_FALSE(SEGMENTS_TRACES.empty());  // the small cross was drawn while it ran
  SEGMENTS_TRACES.clear();
  GKSENUNI_MOD::GKSX_ENUNI_P_TRACE_ECHO(1);
  GKSENUNI_MOD::GKSX_ENUNI_P_TRACE_ECHO(0);
  EXPECT_TRUE(SEGMENTS_TRACES.empty());
  EXPECT_TRUE(trame() == avant);
  GKSWIN_MOD::GKSWIN_INSTALLER_ENTREE(LOGICIELLES());
  // A stroke after it: two clicks, the attached vertex removed, the space
  // bar: its own two vertices, whatever the locator left.
  INSTALLER(&GKSWIN_MOD::Requetes::LIGNE, LIGNE_ESPION);
  GKS_INIT_ENTREE_LIGNE(1, 1, 1, 0, nullptr, nullptr, 1, 0, 0.2f, 0, 0.15f, 100, 0, nullptr);
  JOUER(slot(), {CLIC(100, 300), CLIC(200, 300), DROIT(200, 300), ESPACE});
  int np = -1;
  float xs[8], ys[8];
  GKS_ATTENDRE_LIGNE(1, 1, 8, stat, tnr, np, xs, ys);
  GKSWIN_MOD::GKSWIN_INSTALLER_ENTREE(LOGICIELLES());
  EXPECT_EQ(stat, 1);
  ASSERT_EQ(np, 2);
  EXPECT_NEAR(xs[0], MONDE(100), 1e-3);
  EXPECT_NEAR(xs[1], MONDE(200), 1e-3);
  EXPECT_TRUE(trame() == avant);
}

TEST_F(Requetes, LAffichageDeLaPositionEtLEchoDeLApplication) {
  fenetre();
  const std::vector<int> avant = trame();
  // Echo type 6: the box of the position at the top left of the viewport,
  // its fields the world coordinates under the default formats.
  GKS_INIT_ENTREE_POINT(1, 1, 1, 0, 0, 6, 0, 0.2f, 0, 0.15f, 0, nullptr);
  JOUER(slot(), {CLIC(250, 310)});
  int stat = 0, tnr = -1;
  float x = 0, y = 0;
  GKS_ATTENDRE_POINT(1, 1, stat, tnr, x, y);
  ASSERT_EQ(stat, 1);
  EXPECT_TRUE(trame() == avant);  // the box went with the request
  char attendu[2][32];
  std::snprintf(attendu[0], 32, "x=%7.3f", MONDE(250));
  std::snprintf(attendu[1], 32, "y=%7.3f", MONDE_Y(H - 311));
  EXPECT_EQ(std::string(GKSATREN_MOD::GKSX_ATREN_CHAMP(1)), attendu[0]);
  EXPECT_EQ(std::string(GKSATREN_MOD::GKSX_ATREN_CHAMP(2)), attendu[1]);
  // Echo type -9: the application's echo, computed at the pointer in world
  // coordinates and drawn as often as it is removed, both routines handed
  // back the context given with them.
  struct Echo {
    int calculs = 0, dessins = 0;
    float xw = 0;
  } echo;
  GKSENUNI_MOD::GKSX_ENUNI_P_FX_ECHO_UTILISATEUR(
      [](void* e, int, float, float, float u, float) {
        auto& c = *static_cast<Echo*>(e);
        ++c.calculs;
        c.xw = u;
      },
      [](void* e) { ++static_cast<Echo*>(e)->dessins; }, &echo);
  GKS_INIT_ENTREE_POINT(1, 1, 1, 0, 0, -9, 0, 0.2f, 0, 0.15f, 0, nullptr);
  JOUER(slot(), {VA(200, 300), CLIC(250, 310)});
  GKS_ATTENDRE_POINT(1, 1, stat, tnr, x, y);
  GKSENUNI_MOD::GKSX_ENUNI_P_FX_ECHO_UTILISATEUR(nullptr, nullptr, nullptr);
  ASSERT_EQ(stat, 1);
  EXPECT_GE(echo.calculs, 2);
  EXPECT_EQ(echo.dessins, 2 * echo.calculs);
  EXPECT_NEAR(echo.xw, MONDE(250), 1e-3);
  // Echo type -90: no wait; trigger 1 with the measure inside the area gives
  // that point, trigger 4 status 2.
  GKS_INIT_ENTREE_POINT(1, 1, 1, 0, 0, -90, 0, 0.2f, 0, 0.15f, 0, nullptr);
  GKSNCOOR_MOD::GKSX_NCOOR_P_FX_MESURE_XY(300, 120);
  GKSNCOOR_MOD::GKSX_NCOOR_G.GACHETTE = 1;
  GKS_ATTENDRE_POINT(1, 1, stat, tnr, x, y);
  ASSERT_EQ(stat, 1);
  EXPECT_NEAR(x, MONDE(300), 1e-3);
  EXPECT_NEAR(y, MONDE_Y(120), 1e-3);
  GKSNCOOR_MOD::GKSX_NCOOR_G.GACHETTE = 4;
  GKS_ATTENDRE_POINT(1, 1, stat, tnr, x, y);
  EXPECT_EQ(stat, 2);
}

// The dialogue layer: with none, the drawing mode draws the application's
// echo at every redraw; a layer that draws it takes its place, one that
// declines leaves it to the drawing mode; the layer hears the highlighted
// menu entry; the driver's function code is the request's at every call.
struct Ecoute {
  int calculs = 0, dessins = 0, couche = 0;
  std::vector<int> codes, entrees;
  bool dessine = false;
};
Ecoute ECOUTE;

TEST_F(Requetes, LaCoucheDeDialogue) {
  fenetre();
  GKSENUNI_MOD::GKSX_ENUNI_P_FX_ECHO_UTILISATEUR([](void*, int, float, float, float, float) { ++ECOUTE.calculs; },
                                                 [](void*) {
                                                   ++ECOUTE.dessins;
                                                   ECOUTE.codes.push_back(GKSNCOOR_MOD::GKSX_NCOOR_G.CODE_FONCTION);
                                                   GKSNCOOR_MOD::GKSX_NCOOR_G.CODE_FONCTION = 5;  // as a polyline would
                                                 },
                                                 nullptr);
  const DIA_MOD::Dialogue couche{nullptr,
                                 [] {
                                   ++ECOUTE.couche;
                                   ECOUTE.codes.push_back(GKSNCOOR_MOD::GKSX_NCOOR_G.CODE_FONCTION);
                                   GKSNCOOR_MOD::GKSX_NCOOR_G.CODE_FONCTION = 5;
                                   return ECOUTE.dessine;
                                 },
                                 nullptr};
  struct Cas {
    const char* quoi;
    bool installee, dessine;
    bool par_le_dessin, par_la_couche;  // who was called
  };
  for (const Cas& c : std::vector<Cas>{{"sans couche", false, false, true, false},
                                       {"la couche dessine", true, true, false, true},
                                       {"la couche decline", true, false, true, true}}) {
    ECOUTE = Ecoute{};
    ECOUTE.dessine = c.dessine;
    DIA_MOD::DIA_INSTALLER(c.installee ? couche : DIA_MOD::Dialogue{});
    GKS_INIT_ENTREE_POINT(1, 1, 1, 0, 0, -9, 0, 0.2f, 0, 0.15f, 0, nullptr);
    JOUER(slot(), {VA(200, 300), VA(220, 300), CLIC(250, 310)});
    int stat = 0, tnr = -1;
    float x = 0, y = 0;
    GKS_ATTENDRE_POINT(1, 1, stat, tnr, x, y);
    ASSERT_EQ(stat, 1) << c.quoi;
    EXPECT_GE(ECOUTE.calculs, 3) << c.quoi;  // computed by the drawing mode all the same
    // Drawn once and removed once per position.
    EXPECT_EQ(ECOUTE.dessins, c.par_le_dessin ? 2 * ECOUTE.calculs : 0) << c.quoi;
    EXPECT_EQ(ECOUTE.couche, c.par_la_couche ? 2 * ECOUTE.calculs : 0) << c.quoi;
    for (int code : ECOUTE.codes) EXPECT_EQ(code, GKSNCOOR_MOD::FC_ATTENDRE_POINT) << c.quoi;
  }
  GKSENUNI_MOD::GKSX_ENUNI_P_FX_ECHO_UTILISATEUR(nullptr, nullptr, nullptr);

  // The menu: each change of the highlighted entry heard, in order.
  DIA_MOD::DIA_INSTALLER({nullptr, nullptr, [](int e) {
                            ECOUTE.entrees.push_back(e);
                            ECOUTE.codes.push_back(GKSNCOOR_MOD::GKSX_NCOOR_G.CODE_FONCTION);
                            GKSNCOOR_MOD::GKSX_NCOOR_G.CODE_FONCTION = 5;
                          }});
  ECOUTE = Ecoute{};
  int ldr = 0;
  const auto m = menu({"Poutre", "Portique", "Arc", "Dalle"}, ldr);
  GKS_INIT_ENTREE_CHOIX(1, 1, 1, 1, 3, 0.02f, 0.1f, 0.02f, 0.1f, ldr, m.data());
  constexpr int BAS = 40, HAUT = 38;
  for (int t : {BAS, BAS, HAUT, BAS, BAS}) F::GKSC_POSTER_TOUCHE(slot(), t, 0);
  F::GKSC_POSTER_TOUCHE(slot(), 0, 13);
  int stat = -1, choix = -5;
  GKS_ATTENDRE_CHOIX(1, 1, stat, choix);
  DIA_MOD::DIA_INSTALLER({});
  EXPECT_EQ(stat, 1);
  EXPECT_EQ(choix, 4);
  EXPECT_EQ(ECOUTE.entrees, (std::vector<int>{1, 2, 3, 2, 3, 4}));
  for (int code : ECOUTE.codes) EXPECT_EQ(code, GKSNCOOR_MOD::FC_ATTENDRE_CHOIX);

  // The compute hook: without a layer nothing moves; a layer may move the
  // position and say it computed the echo.
  float x = 1, y = 2, xw = 3, yw = 4;
  int fait = 7;
  DIA_MOD::DIA_CALCULER_ECHO_UTILISATEUR(1, x, y, xw, yw, fait);
  EXPECT_EQ(std::vector<float>({x, y, xw, yw}), std::vector<float>({1, 2, 3, 4}));
  EXPECT_EQ(fait, 7);
  bool fait_dessin = true;
  DIA_MOD::DIA_AFFICHER_ECHO_UTILISATEUR(fait_dessin);
  EXPECT_FALSE(fait_dessin);
  // A layer that snaps the world position to whole units.
  DIA_MOD::DIA_INSTALLER({[](int, float&, float&, float& u, float& v, int& f) {
                            u = std::round(u);
                            v = std::round(v);
                            f = 1;
                          },
                          nullptr, nullptr});
  xw = 3.4f;
  yw = 4.6f;
  fait = 0;
  DIA_MOD::DIA_CALCULER_ECHO_UTILISATEUR(1, x, y, xw, yw, fait);
  DIA_MOD::DIA_INSTALLER({});
  EXPECT_EQ(xw, 3);
  EXPECT_EQ(yw, 5);
  EXPECT_EQ(fait, 1);
  EXPECT_FALSE(DIA_MOD::DIA_ACTIF());
}

TEST_F(Requetes, LaLigneInitialeEtSaPositionDEdition) {
  fenetre();
  // Two initial points in world coordinates of transformation 1, at pixels
  // (100, 300) and (300, 300) of the window.
  const float px[2] = {float(MONDE(100)), float(MONDE(300))}, py[2] = {float(MONDE_Y(H - 301)), float(MONDE_Y(H - 301))};
  struct Cas {
    int position;
    std::vector<Geste> gestes;
    std::vector<std::array<int, 2>> points;
  };
  const std::vector<Cas> cas = {
      // After the last: a copy behind follows the pointer.
      {3, {CLIC(400, 200), DROIT(400, 200), ESPACE}, {{100, 300}, {300, 300}, {400, 200}}},
      // Before the first.
      {0, {CLIC(50, 200), DROIT(50, 200), ESPACE}, {{50, 200}, {100, 300}, {300, 300}}},
      // On the first: it follows the pointer.
      {1, {VA(120, 250), CLIC(120, 250), ESPACE}, {{120, 250}, {300, 300}}},
  };
  for (const Cas& c : cas) {
    int ldr = 0;
    const auto rec = MENU(c.position, {}, ldr);
    GKS_INIT_ENTREE_LIGNE(1, 1, 1, 2, px, py, 3, 0, 0.2f, 0, 0.15f, 100, ldr, rec.data());
    ASSERT_EQ(GKSMSG_MOD::F_ERREUR_GKS(), 0);
    JOUER(slot(), c.gestes);
    int stat = -1, tnr = -1, np = 0;
    float xs[10], ys[10];
    GKS_ATTENDRE_LIGNE(1, 1, 10, stat, tnr, np, xs, ys);
    ASSERT_EQ(stat, 1) << c.position;
    ASSERT_EQ(np, int(c.points.size())) << c.position;
    for (std::size_t i = 0; i < c.points.size(); ++i) {
      EXPECT_NEAR(xs[i], MONDE(c.points[i][0]), 1e-3) << c.position << " " << i;
      EXPECT_NEAR(ys[i], MONDE_Y(H - c.points[i][1] - 1), 1e-3) << c.position << " " << i;
    }
  }
}

// What the digital display showed each time its fields were drawn (fields 1
// to 3), and how often its box was drawn and taken away.
std::vector<std::array<std::string, 3>> AFFICHAGES;
int BOITES = 0, RETRAITS = 0;

void PRIMITIVE_AFFICHAGE(int& code) {
  GKSWIN_MOD::GKSX_WIN_P_PRIMITIVE(code);
  if (code == 29) ++BOITES;
  if (code == 28) ++RETRAITS;
  if (code != 33) return;
  std::array<std::string, 3> f;
  for (int k = 0; k < 3; ++k) f[std::size_t(k)] = std::string(GKSATREN_MOD::GKSX_ATREN_CHAMP(k + 1));
  AFFICHAGES.push_back(f);
}

void LIGNE_AFFICHAGE(GKSNCOOR_MOD::Primitive, const GKSNCOOR_MOD::Capacites& c) {
  GKSENUNI_MOD::GKSX_ENUNI_P_ATTENDRE_LIGNE_SOFT(PRIMITIVE_AFFICHAGE, c);
}

TEST_F(Requetes, LaLigneAfficheLaPositionDansLaTransformationSousLePointeur) {
  fenetre();
  // Transformation 2 maps WC (0..10, 0..10) on the viewport NDC (0.5..1,
  // 0..0.375), ahead of 1 for input: kernel pixels i >= 378 and j <= 283
  // (NDC = pixel pitch / 0.2) are in it, the rest of the area in 1.
  GKSTRANS_MOD::GKS_FX_FENETRE(2, 0, 10, 0, 10);
  GKSTRANS_MOD::GKS_FX_CLOTURE(2, 0.5f, 1, 0, 0.375f);
  GKSTRANS_MOD::GKS_FX_PRIORITE_ENTREE(2, 1, 0);
  auto ndc_x = [](int i) { return i * PX / 0.2; };
  auto ndc_y = [](int j) { return j * PY / 0.2; };
  auto monde_2 = [&](int i, int j) { return std::array<double, 2>{(ndc_x(i) - 0.5) / 0.5 * 10, ndc_y(j) / 0.375 * 10}; };
  // Clicks in transformation 2 at window pixels (rows downwards); the stroke
  // starts at the centre of the area, kernel pixel (378, 283) (the area
  // spans pixels 0..756 by 0..566: 0.2 m / PX = 755.5), in 1.
  const std::vector<std::array<int, 2>> clics = {{600, 500}, {700, 450}, {500, 400}};
  struct Cas {
    const char* quoi;
    std::vector<std::string> chaines;  // the record's strings
    const char *fx, *fy, *ftnr;        // printf forms of the fields
  };
  const std::vector<Cas> cas = {
      {"formats par defaut", {}, "x=%7.3f", "y=%7.3f", ""},
      {"formats de l'enregistrement", {"Position", "('X=',F8.4)", "('Y=',F8.4)", "('T',I2)"}, "X=%8.4f", "Y=%8.4f",
       "T%2d"},
  };
  auto texte = [](const char* f, double v) {
    char b[40];
    if (std::string(f).find('d') != std::string::npos) {
      std::snprintf(b, sizeof b, f, int(v));
    } else {
      std::snprintf(b, sizeof b, f, v);
    }
    return std::string(b);
  };
  const std::vector<int> avant = trame();
  INSTALLER(&GKSWIN_MOD::Requetes::LIGNE, LIGNE_AFFICHAGE);
  for (const Cas& c : cas) {
    int ldr = 0;
    const auto rec = menu(c.chaines, ldr);
    GKS_INIT_ENTREE_LIGNE(1, 1, 1, 0, nullptr, nullptr, 2, 0, 0.2f, 0, 0.15f, 100, ldr, rec.data());
    ASSERT_EQ(GKSMSG_MOD::F_ERREUR_GKS(), 0);
    std::vector<Geste> gestes = {VA(100, 300)};
    for (const auto& p : clics) gestes.push_back(CLIC(p[0], p[1]));
    gestes.push_back(DROIT(clics.back()[0], clics.back()[1]));
    gestes.push_back(ESPACE);
    JOUER(slot(), gestes);
    AFFICHAGES.clear();
    BOITES = RETRAITS = 0;
    int stat = -1, tnr = -1, np = 0;
    float xs[10], ys[10];
    GKS_ATTENDRE_LIGNE(1, 1, 10, stat, tnr, np, xs, ys);
    EXPECT_TRUE(trame() == avant) << c.quoi;  // box and lines gone with the request
    EXPECT_EQ(BOITES, 1) << c.quoi;
    EXPECT_EQ(RETRAITS, 1) << c.quoi;
    ASSERT_EQ(stat, 1) << c.quoi;
    ASSERT_EQ(tnr, 2) << c.quoi;
    ASSERT_EQ(np, 3) << c.quoi;
    for (std::size_t k = 0; k < clics.size(); ++k) {
      const auto w = monde_2(clics[k][0], H - 1 - clics[k][1]);
      EXPECT_NEAR(xs[k], w[0], 1e-4) << c.quoi << " " << k;
      EXPECT_NEAR(ys[k], w[1], 1e-4) << c.quoi << " " << k;
    }
    // Shown: first the centre in transformation 1, then the move to (100,
    // 300) still in 1, then each click in 2; the last shown is the last
    // click.
    auto montre = [&](double x, double y, int n) {
      return std::array<std::string, 3>{texte(c.fx, x), texte(c.fy, y), *c.ftnr ? texte(c.ftnr, n) : ""};
    };
    ASSERT_GE(AFFICHAGES.size(), 4u) << c.quoi;
    EXPECT_EQ(AFFICHAGES.front(), montre(ndc_x(378) * 100, ndc_y(283) * 100, 1)) << c.quoi;
    const auto un = montre(ndc_x(100) * 100, ndc_y(H - 301) * 100, 1);
    EXPECT_NE(std::find(AFFICHAGES.begin(), AFFICHAGES.end(), un), AFFICHAGES.end()) << c.quoi << " " << un[0];
    for (const auto& p : clics) {
      const auto w = monde_2(p[0], H - 1 - p[1]);
      const auto attendu = montre(w[0], w[1], 2);
      EXPECT_NE(std::find(AFFICHAGES.begin(), AFFICHAGES.end(), attendu), AFFICHAGES.end())
          << c.quoi << " " << attendu[0] << " " << attendu[1];
    }
    const auto w = monde_2(clics.back()[0], H - 1 - clics.back()[1]);
    EXPECT_EQ(AFFICHAGES.back(), montre(w[0], w[1], 2)) << c.quoi;
  }
  // Echo type 1: no display.
  GKS_INIT_ENTREE_LIGNE(1, 1, 1, 0, nullptr, nullptr, 1, 0, 0.2f, 0, 0.15f, 100, 0, nullptr);
  JOUER(slot(), {CLIC(600, 500), CLIC(650, 450), DROIT(650, 450), ESPACE});
  AFFICHAGES.clear();
  BOITES = 0;
  int stat = -1, tnr = -1, np = 0;
  float xs[10], ys[10];
  GKS_ATTENDRE_LIGNE(1, 1, 10, stat, tnr, np, xs, ys);
  EXPECT_EQ(stat, 1);
  EXPECT_TRUE(AFFICHAGES.empty());
  EXPECT_EQ(BOITES, 0);
  GKSWIN_MOD::GKSWIN_INSTALLER_ENTREE(LOGICIELLES());
  // Initial points in transformation 2 while 1 is the current one: the
  // first taken up and clicked at (600, 500), the second given back as it
  // was, in 2.
  const float px[2] = {2, 8}, py[2] = {3, 6};
  int ldr = 0;
  const auto rec = MENU(1, {}, ldr);
  GKS_INIT_ENTREE_LIGNE(1, 1, 2, 2, px, py, 1, 0, 0.2f, 0, 0.15f, 100, ldr, rec.data());
  ASSERT_EQ(GKSMSG_MOD::F_ERREUR_GKS(), 0);
  JOUER(slot(), {CLIC(600, 500), ESPACE});
  GKS_ATTENDRE_LIGNE(1, 1, 10, stat, tnr, np, xs, ys);
  ASSERT_EQ(stat, 1);
  ASSERT_EQ(tnr, 2);
  ASSERT_EQ(np, 2);
  const auto w = monde_2(600, H - 501);
  EXPECT_NEAR(xs[0], w[0], 1e-4);
  EXPECT_NEAR(ys[0], w[1], 1e-4);
  EXPECT_NEAR(xs[1], 8, 1e-4);
  EXPECT_NEAR(ys[1], 6, 1e-4);
}

TEST_F(Requetes, LaValeurSuitLaBarre) {
  fenetre();
  const std::vector<int> avant = trame();
  // Values 10 to 50 on a bar across the echo area, 20 at first: a first
  // request given up with Escape lays the box out.
  GKS_INIT_ENTREE_VALEUR(1, 1, 20, 1, 0.02f, 0.12f, 0.05f, 0.07f, 10, 50, 0, nullptr);
  F::GKSC_POSTER_TOUCHE(slot(), 0, 27);
  int stat = -1;
  float val = -1;
  GKS_ATTENDRE_VALEUR(1, 1, stat, val);
  EXPECT_EQ(stat, 0);
  EXPECT_EQ(val, -1);
  EXPECT_TRUE(trame() == avant);
  const auto& a = GKSATREN_MOD::GKSX_ATREN_G;
  const int x0 = a.X_BARRE, n = a.LARG_BARRE, v = H - 1 - (a.Y_BARRE - a.HAUT_BARRE / 2);
  ASSERT_GT(n, 100);
  struct Cas {
    int depart, arrivee;
    double attendu;
  };
  const double pas = 40.0 / (n - 1);
  for (const Cas& c : std::vector<Cas>{{x0 + 50, x0 + 200, 10 + 200 * pas}, {x0 + 300, x0 + 100, 10 + 100 * pas}}) {
    JOUER(slot(), {VA(c.depart, v)});
    F::GKSC_POSTER_SOURIS(slot(), c.depart, v, 1);
    F::GKSC_POSTER_SOURIS(slot(), (c.depart + c.arrivee) / 2, v, 0);
    F::GKSC_POSTER_SOURIS(slot(), c.arrivee, v, 0);
    F::GKSC_POSTER_SOURIS(slot(), c.arrivee, v, -1);
    GKS_ATTENDRE_VALEUR(1, 1, stat, val);
    EXPECT_EQ(stat, 1) << c.arrivee - x0;
    EXPECT_NEAR(val, c.attendu, 1e-4) << c.arrivee - x0;
    EXPECT_TRUE(trame() == avant) << c.arrivee - x0;
    char champ[16];
    std::snprintf(champ, sizeof champ, "%6.2f", c.attendu);  // the value field, "(F6.2)" by default
    EXPECT_EQ(std::string(GKSATREN_MOD::GKSX_ATREN_CHAMP(1)), champ);
  }
}

// ---- on an X server, events from xdotool ----------------------------------------------

TEST_F(Requetes, LocalisateurSurEcran) {
  if (!ecran()) GTEST_SKIP() << "Xvfb ou xdotool absent : essai sur ecran X11 saute";
  const std::vector<int> avant = trame();
  ASSERT_TRUE(xdotool(clic(321, 123)));
  int stat = 0, tnr = -1;
  float x = 0, y = 0;
  GKS_ATTENDRE_POINT(1, 1, stat, tnr, x, y);
  ASSERT_EQ(stat, 1);
  EXPECT_EQ(tnr, 1);
  EXPECT_NEAR(x, MONDE(321), 1e-3);
  EXPECT_NEAR(y, MONDE_Y(H - 123 - 1), 1e-3);
  EXPECT_TRUE(trame() == avant);
}

TEST_F(Requetes, UneAttenteSansEvenementDortSurLaConnexion) {
  if (!ecran()) GTEST_SKIP() << "Xvfb ou xdotool absent : essai sur ecran X11 saute";
  F::GKSC_DELAI_ATTENTE_MS = 1000;
  // The waiting thread's own time: other threads of the test program (and a
  // loaded machine) do not count. A wait of two seconds and more, so that the
  // request's own set-up (slow under the sanitizers on a loaded machine) stays
  // a small share of it.
  rusage r0{}, r1{};
  ::getrusage(RUSAGE_THREAD, &r0);
  const auto debut = std::chrono::steady_clock::now();
  int stat = -1, tnr = 0;
  float x = 0, y = 0;
  GKS_ATTENDRE_POINT(1, 1, stat, tnr, x, y);
  const double mur = std::chrono::duration<double>(std::chrono::steady_clock::now() - debut).count();
  ::getrusage(RUSAGE_THREAD, &r1);
  const double cpu = double(r1.ru_utime.tv_sec - r0.ru_utime.tv_sec + r1.ru_stime.tv_sec - r0.ru_stime.tv_sec) +
                     1e-6 * double(r1.ru_utime.tv_usec - r0.ru_utime.tv_usec + r1.ru_stime.tv_usec - r0.ru_stime.tv_usec);
  EXPECT_EQ(stat, 0);
  EXPECT_GE(mur, 2.0);
  EXPECT_LT(cpu, 0.5 * mur) << mur;  // asleep, not spinning
}

TEST_F(Requetes, LigneDeCinqClicsFinieParSaTouche) {
  if (!ecran()) GTEST_SKIP() << "Xvfb ou xdotool absent : essai sur ecran X11 saute";
  const std::vector<int> avant = trame();
  const std::array<std::array<int, 2>, 5> points = {{{50, 500}, {120, 420}, {200, 450}, {300, 300}, {420, 100}}};
  std::vector<std::string> a;
  for (const auto& p : points)
    for (const std::string& s : clic(p[0], p[1])) a.push_back(s);
  // The vertex following the pointer taken off, then the space bar ends.
  for (const std::string& s : clic(430, 110, 3)) a.push_back(s);  // (--sync waits for a move)
  for (const std::string s : {"key", "--window", "W", "space"}) a.push_back(s);
  ASSERT_TRUE(xdotool(a));
  int stat = 0, tnr = -1, np = 0;
  float xs[10], ys[10];
  GKS_ATTENDRE_LIGNE(1, 1, 10, stat, tnr, np, xs, ys);
  ASSERT_EQ(stat, 1);
  EXPECT_EQ(tnr, 1);
  ASSERT_EQ(np, 5);
  for (int i = 0; i < 5; ++i) {
    EXPECT_NEAR(xs[i], MONDE(points[std::size_t(i)][0]), 1e-3) << i;
    EXPECT_NEAR(ys[i], MONDE_Y(H - points[std::size_t(i)][1] - 1), 1e-3) << i;
  }
  EXPECT_TRUE(trame() == avant);  // the stroke and the rubber line drawn during the input removed
}

TEST_F(Requetes, ValeurGlisseeJusquAUneValeur) {
  if (!ecran()) GTEST_SKIP() << "Xvfb ou xdotool absent : essai sur ecran X11 saute";
  // The bar: the echo area from 0.02 to 0.12 m across, values 10 to 50.
  GKS_INIT_ENTREE_VALEUR(1, 1, 20, 1, 0.02f, 0.12f, 0.05f, 0.07f, 10, 50, 0, nullptr);
  ASSERT_EQ(GKSMSG_MOD::F_ERREUR_GKS(), 0);
  const int x0 = int(0.02 / PX + 0.5), x1 = int(0.12 / PX + 0.5);
  const int v = H - 1 - int(0.06 / PY + 0.5);
  const int depart = x0 + (x1 - x0) / 4, arrivee = x0 + 3 * (x1 - x0) / 4 + 1;
  ASSERT_TRUE(xdotool({"mousemove", "--sync", "--window", "W", std::to_string(depart), std::to_string(v), "mousedown", "1",
                       "mousemove", "--sync", "--window", "W", std::to_string((depart + arrivee) / 2), std::to_string(v),
                       "mousemove", "--sync", "--window", "W", std::to_string(arrivee), std::to_string(v), "mouseup", "1"}));
  int stat = 0;
  float val = 0;
  GKS_ATTENDRE_VALEUR(1, 1, stat, val);
  ASSERT_EQ(stat, 1);
  // One step of 40 / (bar length - 1) per pixel from the bar's start, where
  // the box put it.
  const auto& a = GKSATREN_MOD::GKSX_ATREN_G;
  ASSERT_GT(a.LARG_BARRE, 100);
  EXPECT_NEAR(val, 10 + 40.0 * (arrivee - a.X_BARRE) / (a.LARG_BARRE - 1), 1e-3);
}

TEST_F(Requetes, ChoixDansUnMenu) {
  if (!ecran()) GTEST_SKIP() << "Xvfb ou xdotool absent : essai sur ecran X11 saute";
  int ldr = 0;
  const auto m = menu({"Poutre", "Portique", "Arc", "Dalle"}, ldr);
  GKS_INIT_ENTREE_CHOIX(1, 1, 1, 1, 3, 0.02f, 0.1f, 0.02f, 0.1f, ldr, m.data());
  ASSERT_EQ(GKSMSG_MOD::F_ERREUR_GKS(), 0);
  const std::vector<int> avant = trame();
  // A first request with nothing coming lays the menu out.
  F::GKSC_DELAI_ATTENTE_MS = 100;
  int stat = -1, choix = 0;
  GKS_ATTENDRE_CHOIX(1, 1, stat, choix);
  EXPECT_EQ(stat, 0);
  F::GKSC_DELAI_ATTENTE_MS = 3000;
  const auto& a = GKSATREN_MOD::GKSX_ATREN_G;
  ASSERT_GT(a.HAUT_LIGNE, 0);
  const int u = a.X_TEXTE + 10, v = H - 1 - (a.Y_TEXTE - 2 * a.HAUT_LIGNE - a.HAUT_LIGNE / 2);  // the third line
  ASSERT_TRUE(xdotool(clic(u, v)));
  GKS_ATTENDRE_CHOIX(1, 1, stat, choix);
  ASSERT_EQ(stat, 1);
  EXPECT_EQ(choix, 3);
  EXPECT_TRUE(trame() == avant);
}

TEST_F(Requetes, TexteTapeSurEcran) {
  if (!ecran()) GTEST_SKIP() << "Xvfb ou xdotool absent : essai sur ecran X11 saute";
  ASSERT_TRUE(xdotool({"key", "--window", "W", "p", "i", "l", "x", "BackSpace", "e", "Return"}));
  int stat = 0, lg = 0;
  std::string s;
  GKS_ATTENDRE_TEXTE(1, 1, stat, lg, s);
  ASSERT_EQ(stat, 1);
  EXPECT_EQ(s, "pile");
}

}  // namespace
