// The input devices of the layer: the records and initial values the
// requests hand to the kernel, the default echo area, the bounds of the
// tables, and point and menu requests answered by events, put into the
// window's event ring (no display) or injected with xdotool into a real X11
// window under Xvfb.
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>

#include "../Gksfen/xvfb_essai.hpp"
#include "Gksfen/GKSC_FENETRE_MOD.hpp"
#include "Gkspro/GKSENAPI_MOD.hpp"
#include "Gkspro/GKSPUP_MOD.hpp"
#include "Gkspro/GKSWIN_MOD.hpp"
#include "autres/QOR_PROCESSUS.hpp"
#include "bekpro/BEK_INP_MOD.hpp"
#include "couche_essai.hpp"

namespace {

using namespace qor_test_bek;
using namespace BEK_TRNS_MOD;
using namespace BEK_INP_MOD;
namespace F = GKSC_FENETRE_MOD;
using GKSPUP_MOD::Ligne;

constexpr int W = 800, H = 600;  // client area of the shipped screen description
// Metres per pixel of the shipped screen (0.508 m over 1919 steps across,
// 0.28575 m over 1079 up).
constexpr double PX = 0.508 / 1919, PY = 0.28575 / 1079;

// An unpacked data record.
struct Enreg {
  int il = 0, rl = 0, sl = 0;
  std::array<int, 20> ia{};
  std::array<float, 10> ra{};
  std::array<int, 10> lg{};
  std::array<std::string, 10> s;
};
Enreg DEPAQUETER(int ldr, const Ligne* rec) {
  Enreg e;
  int erreur = 0;
  GKSPUP_MOD::GKS_EXPANSER_ENREGISTREMENT(ldr, rec, 20, 10, 10, 256, erreur, e.il, e.ia.data(), e.rl, e.ra.data(), e.sl,
                                         e.lg.data(), e.s.data());
  EXPECT_EQ(erreur, 0);
  return e;
}

class Saisie : public Couche {
 protected:
  void SetUp() override {
    Couche::SetUp();
    F::GKSC_DELAI_ATTENTE_MS = -1;
  }
  void TearDown() override {
    F::GKSC_DELAI_ATTENTE_MS = -1;
    Couche::TearDown();
    serveur_.arreter();
  }
  static int slot() { return GKSWIN_MOD::GKSX_WIN_G.POSTE_COURANT; }
  // The screen workstation on an X server of the test's own; false when
  // there is none.
  bool ecran() {
    if (qor_test_x11::PROGRAMME("xdotool").empty() || !serveur_.demarrer()) return false;
    ::setenv("DISPLAY", serveur_.ecran().c_str(), 1);
    F::GKSC_OUBLIER_ECRAN();
    if (poste(ECRAN) != 1) return false;
    F::GKSC_DELAI_ATTENTE_MS = 3000;  // a test that goes wrong ends, never hangs
    return F::GKSC_AFFICHAGE();
  }
  static bool xdotool(std::vector<std::string> a) {
    const std::string f = std::to_string(F::GKSC_FENETRE_X11(slot()));
    for (std::string& s : a)
      if (s == "W") s = f;
    int etat = 0;
    return QOR_LANCER_PROGRAMME(qor_test_x11::PROGRAMME("xdotool"), a, "", etat) == 0 && WIFEXITED(etat) &&
           WEXITSTATUS(etat) == 0;
  }
  // Transformation 5: window 0..100 square on the viewport 0.05..0.15 m.
  static void dessin() {
    int t = 0;
    BEK_OUVRIR_TRANSFORMATION(1, t);
    ASSERT_EQ(t, 5);
    BEK_FX_CLOTURE(0.05f, 0.15f, 0.05f, 0.15f);
    BEK_FX_FENETRE(0, 100, 0, 100);
    ASSERT_EQ(RESULTAT().erreur, 0);
  }
  qor_test_x11::Xvfb serveur_;
};

std::vector<Ligne> LIGNES() { return GKSPUP_MOD::GKSX_PUP_LIGNES(50); }

TEST_F(Saisie, LeMenuBorneSonChoixEtPorteSesArticles) {
  ASSERT_EQ(poste(ECRAN), 1);
  const std::vector<std::string> menu = {"Poutre", "Portique", "Arc  ", "Dalle", "Titre du menu"};
  struct Cas {
    const char* quoi;
    int mode, n, choix, choix_noyau, chaines;
  };
  const std::vector<Cas> cas = {
      {"choix 7 sur 3", 1042, 3, 7, 3, 3}, {"choix 0", 1042, 3, 0, 1, 3},   {"choix -2", 0, 3, -2, 1, 3},
      {"avec titre", 1043, 4, 2, 2, 5},    {"sans titre", 1042, 4, 2, 2, 4},
  };
  for (const Cas& c : cas) {
    BEK_FX_MODE_SAISIE_MENU(c.mode);
    int choix = c.choix, statut = -7;
    BEK_SAISIR_MENU(menu, c.n, choix, statut);  // nothing to read: no choice
    EXPECT_EQ(RESULTAT().erreur, 0) << c.quoi;
    EXPECT_NE(statut, 1) << c.quoi;
    EXPECT_EQ(choix, c.choix_noyau) << c.quoi;
    auto rec = LIGNES();
    int err = 0, mode = 0, esw = 0, ist = 0, ich = 0, pet = 0, ldr = 0;
    GKSENAPI_MOD::Zone zone{};
    GKSENAPI_MOD::GKS_QL_ETAT_ENTREE_CHOIX(1, 1, 50, err, mode, esw, ist, ich, pet, zone, ldr, rec.data());
    ASSERT_EQ(err, 0) << c.quoi;
    EXPECT_EQ(ich, c.choix_noyau) << c.quoi;
    EXPECT_EQ(ist, 1) << c.quoi;
    const Enreg e = DEPAQUETER(ldr, rec.data());
    ASSERT_EQ(e.il, 2);
    EXPECT_EQ(e.ia[0], c.mode);
    EXPECT_EQ(e.ia[1], 3840);
    ASSERT_EQ(e.sl, c.chaines) << c.quoi;
    EXPECT_EQ(e.lg[2], 3);  // "Arc" without its blanks
    EXPECT_EQ(e.s[0].substr(0, 6), "Poutre");
    // No echo area set: the whole display of the workstation.
    EXPECT_FLOAT_EQ(zone[1], BEK_POST_G.LARGEUR_EN_METRES[1]);
    EXPECT_FLOAT_EQ(zone[3], BEK_POST_G.HAUTEUR_EN_METRES[1]);
  }
  EXPECT_TRUE(messages().empty());
}

TEST_F(Saisie, UnMenuPlusLongQueSonTableauOuQueLaLimiteEstBorne) {
  ASSERT_EQ(poste(ECRAN), 1);
  const std::vector<std::string> trois = {"a", "b", "c"};
  int choix = 2, statut = 0;
  BEK_SAISIR_MENU(trois, 9, choix, statut);  // the array holds 3
  EXPECT_EQ(RESULTAT().erreur, 15);
  EXPECT_EQ(RESULTAT().procedure, -4402);
  auto rec = LIGNES();
  int err = 0, mode = 0, esw = 0, ist = 0, ich = 0, pet = 0, ldr = 0;
  GKSENAPI_MOD::Zone zone{};
  GKSENAPI_MOD::GKS_QL_ETAT_ENTREE_CHOIX(1, 1, 50, err, mode, esw, ist, ich, pet, zone, ldr, rec.data());
  EXPECT_EQ(DEPAQUETER(ldr, rec.data()).sl, 3);
  const std::vector<std::string> beaucoup(5003, "x");
  choix = 5002;
  BEK_SAISIR_MENU(beaucoup, 5003, choix, statut);
  EXPECT_EQ(RESULTAT().erreur, 15);
  EXPECT_EQ(choix, 5000);
  const auto m = messages();
  ASSERT_EQ(m.size(), 4u);
  EXPECT_EQ(m[0].substr(0, 19), " BEK erreur :   15 ");
  EXPECT_EQ(m[1], " dans : 4402 BEK_SAISIR_MENU (RQCH  )");
  // 5000 items of 80 characters do not fit in a record of 5000 lines: the
  // packing's refusal is reported and no request is made.
  const std::vector<std::string> longs(5000, std::string(80, 'y'));
  choix = 1;
  statut = 77;
  BEK_SAISIR_MENU(longs, 5000, choix, statut);
  EXPECT_NE(RESULTAT().erreur, 0);
  EXPECT_EQ(RESULTAT().procedure, -4402);
  EXPECT_EQ(statut, 77);
}

// A long menu's record goes to a record file of the run; a program that ends
// with it still there removes it at exit, cleanly.
TEST_F(Saisie, LeFichierDUnLongMenuEstRetireALaFinDuProgramme) {
  ASSERT_EQ(poste(ECRAN), 1);
  ::testing::FLAGS_gtest_death_test_style = "fast";
  const std::string nom = "GKS_4001.TMP";
  auto quitter = [&] {
    const std::vector<std::string> articles(600, "article");
    int choix = 1, statut = 0;
    BEK_SAISIR_MENU(articles, 600, choix, statut);
    std::exit(std::filesystem::exists(nom) ? 0 : 3);
  };
  EXPECT_EXIT(quitter(), ::testing::ExitedWithCode(0), "");
  EXPECT_FALSE(std::filesystem::exists(nom));
}

TEST_F(Saisie, LeTexteBorneSonTamponEtPlaceSonCurseur) {
  ASSERT_EQ(poste(ECRAN), 1);
  BEK_FX_MODE_SAISIE_TEXTE(1);
  std::string texte = "douze lettre";
  int lg = 12, statut = 0;
  BEK_SAISIR_TEXTE("Nom ?   ", 1000, texte, lg, statut);
  EXPECT_EQ(RESULTAT().erreur, 0);
  auto rec = LIGNES();
  int err = 0, mode = 0, esw = 0, lostr = 0, pet = 0, buf = 0, pos = 0, ldr = 0;
  std::string istr;
  GKSENAPI_MOD::Zone zone{};
  GKSENAPI_MOD::GKS_QL_ETAT_ENTREE_TEXTE(1, 1, 50, err, mode, esw, lostr, istr, pet, buf, pos, zone, ldr, rec.data());
  ASSERT_EQ(err, 0);
  EXPECT_EQ(buf, 256);
  EXPECT_EQ(pos, 13);
  EXPECT_EQ(lostr, 12);
  const Enreg e = DEPAQUETER(ldr, rec.data());
  ASSERT_EQ(e.sl, 1);
  EXPECT_EQ(e.lg[0], 5);  // the prompt without its blanks
}

TEST_F(Saisie, LesElementsDEchoDuPoint) {
  ASSERT_EQ(poste(ECRAN), 1);
  struct Cas {
    int type;
    std::vector<int> entiers;  // the flag word then elements 1 .. 10
    std::vector<float> reels;
  };
  const std::vector<Cas> cas = {
      {512, {0, -1, -1, -1, -1, -1, -1, -1, -1, -1, 7}, {}},
      {160, {0, -1, -1, -1, -1, -1, 3840, -1, 7, -1, -1}, {0.0f, 1.0f, 0.04f, 0.06f}},
      {1024, {0, 7, 7, 7, 7, 7, 3840, 7, 7, 7, 7}, {0.0f, 1.0f, 0.04f, 0.06f}},
      {5, {0, 7, -1, 7, -1, -1, -1, -1, -1, -1, -1}, {}},
  };
  for (const Cas& c : cas) {
    BEK_FX_TYPE_ECHO_POINT(c.type);
    float x = 0.1f, y = 0.1f;
    int t = 1, statut = 0;
    BEK_SAISIR_POINT("", x, y, t, statut);
    auto rec = LIGNES();
    int err = 0, mode = 0, esw = 0, tnr = 0, pet = 0, ldr = 0;
    float px = 0, py = 0;
    GKSENAPI_MOD::Zone zone{};
    GKSENAPI_MOD::GKS_QL_ETAT_ENTREE_POINT(1, 1, 0, 50, err, mode, esw, tnr, px, py, pet, zone, ldr, rec.data());
    ASSERT_EQ(err, 0) << c.type;
    EXPECT_EQ(pet, -100) << c.type;
    const Enreg e = DEPAQUETER(ldr, rec.data());
    ASSERT_EQ(e.il, 11) << c.type;
    EXPECT_EQ(std::vector<int>(e.ia.begin(), e.ia.begin() + 11), c.entiers) << c.type;
    ASSERT_EQ(e.rl, int(c.reels.size())) << c.type;
    for (std::size_t k = 0; k < c.reels.size(); ++k) EXPECT_FLOAT_EQ(e.ra[k], c.reels[k]) << c.type;
    EXPECT_EQ(e.sl, 0) << c.type;
  }
  // The default echo type -1 goes to the kernel with an empty record.
  BEK_FX_TYPE_ECHO_POINT(-1);
  float x = 0.1f, y = 0.1f;
  int t = 1, statut = 0;
  BEK_SAISIR_POINT("", x, y, t, statut);
  int err = 0, mode = 0, esw = 0, tnr = 0, pet = 0, ldr = -1;
  float px = 0, py = 0;
  GKSENAPI_MOD::Zone zone{};
  auto rec = LIGNES();
  GKSENAPI_MOD::GKS_QL_ETAT_ENTREE_POINT(1, 1, 0, 50, err, mode, esw, tnr, px, py, pet, zone, ldr, rec.data());
  EXPECT_EQ(pet, -1);
  EXPECT_EQ(ldr, 0);
}

TEST_F(Saisie, LaValeurOrdonneSesBornesEtSesChaines) {
  ASSERT_EQ(poste(ECRAN), 1);
  BEK_FX_FORMAT_VALEUR("(F5.2,' ')", "", "");
  BEK_FX_ZONE_ECHO_VALEUR(0.01f, 0.1f, 0.01f, 0.05f);
  float v = 5;
  int statut = 0;
  BEK_SAISIR_VALEUR("ignore sans le drapeau", 3, 1, v, statut);
  EXPECT_EQ(RESULTAT().erreur, 0);
  EXPECT_FLOAT_EQ(v, 3);
  auto rec = LIGNES();
  int err = 0, mode = 0, esw = 0, pet = 0, ldr = 0;
  float iv = 0, lo = 0, hi = 0;
  GKSENAPI_MOD::Zone zone{};
  GKSENAPI_MOD::GKS_QL_ETAT_ENTREE_VALEUR(1, 1, 50, err, mode, esw, iv, pet, zone, lo, hi, ldr, rec.data());
  ASSERT_EQ(err, 0);
  EXPECT_FLOAT_EQ(lo, 1);
  EXPECT_FLOAT_EQ(hi, 3);
  EXPECT_FLOAT_EQ(iv, 3);
  EXPECT_FLOAT_EQ(zone[0], 0.01f);  // an area set stays in force
  EXPECT_FLOAT_EQ(zone[3], 0.05f);
  const Enreg e = DEPAQUETER(ldr, rec.data());
  ASSERT_EQ(e.il, 3);
  EXPECT_EQ(e.ia[1], 3840);
  EXPECT_EQ(e.ia[2], 2055);
  ASSERT_EQ(e.rl, 3);
  EXPECT_FLOAT_EQ(e.ra[0], 0.08f);
  ASSERT_EQ(e.sl, 2);
  EXPECT_EQ(e.lg[0], 0);
  EXPECT_EQ(e.s[1].substr(0, std::size_t(e.lg[1])), "(F5.2,' ')");
}

// Choosing a device prepares it in the kernel on the current workstation: a
// device the workstation does not have (the screen has one locator) is
// reported by the kernel under the setter's procedure; the request goes to
// the device chosen, with its initial point.
TEST_F(Saisie, ChoisirUnAppareilLePrepareDansLeNoyau) {
  ASSERT_EQ(poste(ECRAN), 1);
  BEK_FX_APPAREIL_ENTREE_POINT(2);
  EXPECT_EQ(RESULTAT().erreur, 140);
  EXPECT_EQ(RESULTAT().procedure, 4440);
  const auto m = messages();
  ASSERT_EQ(m.size(), 3u);
  EXPECT_EQ(m[0].substr(0, 19), " GKS erreur :  140 ");
  EXPECT_EQ(m[2], " dans : 4440 BEK_FX_APPAREIL_ENTREE_POINT (SLCDV )");
  BEK_FX_APPAREIL_ENTREE_POINT(1);
  EXPECT_EQ(RESULTAT().erreur, 0);
  BEK_FX_TYPE_ECHO_POINT(7);
  float x = 0.05f, y = 0.06f;
  int t = 1, statut = 0;
  BEK_SAISIR_POINT("", x, y, t, statut);
  auto rec = LIGNES();
  int err = 0, mode = -1, esw = -1, tnr = 0, pet = 0, ldr = 0;
  float px = 0, py = 0;
  GKSENAPI_MOD::Zone zone{};
  GKSENAPI_MOD::GKS_QL_ETAT_ENTREE_POINT(1, 1, 0, 50, err, mode, esw, tnr, px, py, pet, zone, ldr, rec.data());
  ASSERT_EQ(err, 0);
  EXPECT_EQ(mode, 0);
  EXPECT_EQ(esw, 1);
  EXPECT_EQ(pet, -100);
  EXPECT_FLOAT_EQ(px, 0.05f);
  EXPECT_FLOAT_EQ(py, 0.06f);
}

TEST_F(Saisie, UneRequeteSansPosteEstRefusee) {
  int choix = 4, statut = 77;
  BEK_SAISIR_MENU(std::vector<std::string>{"a"}, 1, choix, statut);
  EXPECT_EQ(RESULTAT().erreur, 6);
  EXPECT_EQ(statut, 77);
  EXPECT_EQ(choix, 4);
  float x = 1, y = 2;
  int t = 3;
  BEK_SAISIR_POINT("", x, y, t, statut);
  EXPECT_EQ(RESULTAT().procedure, -4404);
  EXPECT_EQ(statut, 77);
}

// ---- requests answered by events, without a display ----------------------------------

// A click at window pixel (u, v), rows downwards: in transformation 5 when it
// falls in its viewport (world = (metres - 0.05) / 0.1 x 100), else in the
// default transformation (world = metres).
TEST_F(Saisie, UnPointEstLuDansLaTransformationQuiLeContient) {
  ASSERT_EQ(poste(ECRAN), 1);
  dessin();
  struct Cas {
    int u, v, t;
  };
  for (const Cas& c : std::vector<Cas>{{300, 400, 5}, {700, 100, 1}}) {
    F::GKSC_RANGER_EVENEMENT(slot(), c.u - 20, c.v, 0);
    F::GKSC_RANGER_EVENEMENT(slot(), c.u, c.v, 0);
    F::GKSC_RANGER_EVENEMENT(slot(), c.u, c.v, 1);
    F::GKSC_RANGER_EVENEMENT(slot(), c.u, c.v, -1);
    float x = 50, y = 50;
    int t = 5, statut = 0;
    BEK_SAISIR_POINT("", x, y, t, statut);
    ASSERT_EQ(statut, 1) << c.u;
    EXPECT_EQ(t, c.t);
    const double mx = c.u * PX, my = (H - 1 - c.v) * PY;
    if (c.t == 5) {
      EXPECT_NEAR(x, (mx - 0.05) / 0.1 * 100, 0.2);
      EXPECT_NEAR(y, (my - 0.05) / 0.1 * 100, 0.2);
    } else {
      EXPECT_NEAR(x, mx, 2e-4);
      EXPECT_NEAR(y, my, 2e-4);
    }
  }
}

// The caller's own echo (type -9) handed to the kernel through the layer
// with its context: both routines get that context back; the computing one
// at the pointer, with the transformation holding the pointer and its world
// coordinates there (pixel (300, 400) in transformation 5: world
// = (metres - 0.05) / 0.1 x 100); the figure drawn and removed once each.
TEST_F(Saisie, LEchoDeLAppelantRecoitSonContexte) {
  ASSERT_EQ(poste(ECRAN), 1);
  dessin();
  struct Echo {
    int calculs = 0, dessins = 0, tnr = 0;
    float xw = 0, yw = 0;
  } echo;
  BEK_FX_ECHO_UTILISATEUR(
      [](void* contexte, int tnr, float, float, float xw, float yw) {
        auto& e = *static_cast<Echo*>(contexte);
        ++e.calculs;
        e.tnr = tnr;
        e.xw = xw;
        e.yw = yw;
      },
      [](void* contexte) { ++static_cast<Echo*>(contexte)->dessins; }, &echo);
  BEK_FX_TYPE_ECHO_POINT(-9);
  const int u = 300, v = 400;
  F::GKSC_RANGER_EVENEMENT(slot(), u - 20, v, 0);
  F::GKSC_RANGER_EVENEMENT(slot(), u, v, 0);
  F::GKSC_RANGER_EVENEMENT(slot(), u, v, 1);
  F::GKSC_RANGER_EVENEMENT(slot(), u, v, -1);
  float x = 50, y = 50;
  int t = 5, statut = 0;
  BEK_SAISIR_POINT("", x, y, t, statut);
  BEK_FX_ECHO_UTILISATEUR(nullptr, nullptr, nullptr);
  ASSERT_EQ(statut, 1);
  ASSERT_GE(echo.calculs, 1);
  EXPECT_EQ(echo.dessins, 2 * echo.calculs);
  EXPECT_EQ(echo.tnr, 5);
  EXPECT_NEAR(echo.xw, (u * PX - 0.05) / 0.1 * 100, 0.2);
  EXPECT_NEAR(echo.yw, ((H - 1 - v) * PY - 0.05) / 0.1 * 100, 0.2);
}

TEST_F(Saisie, UnMenuEstChoisiAuClavierDeLaFenetre) {
  ASSERT_EQ(poste(ECRAN), 1);
  BEK_FX_TYPE_ECHO_MENU(3);
  BEK_FX_ZONE_ECHO_MENU(0.02f, 0.1f, 0.02f, 0.1f);
  const std::vector<std::string> menu = {"Poutre", "Portique", "Arc", "Dalle"};
  constexpr int BAS = 40;
  F::GKSC_POSTER_TOUCHE(slot(), BAS, 0);
  F::GKSC_POSTER_TOUCHE(slot(), BAS, 0);
  F::GKSC_POSTER_TOUCHE(slot(), 0, 13);
  int choix = 1, statut = 0;
  BEK_SAISIR_MENU(menu, 4, choix, statut);
  EXPECT_EQ(statut, 1);
  EXPECT_EQ(choix, 3);
}

// ---- the same on a real X11 window -------------------------------------------------

TEST_F(Saisie, UnPointCliqueDansUneVraieFenetre) {
  if (!ecran()) GTEST_SKIP() << "Xvfb ou xdotool absent : essai sur ecran X11 saute";
  dessin();
  const int u = 300, v = 400;
  ASSERT_TRUE(xdotool({"mousemove", "--sync", "--window", "W", std::to_string(u), std::to_string(v), "click", "1"}));
  float x = 50, y = 50;
  int t = 5, statut = 0;
  BEK_SAISIR_POINT("", x, y, t, statut);
  ASSERT_EQ(statut, 1);
  EXPECT_EQ(t, 5);
  EXPECT_NEAR(x, (u * PX - 0.05) / 0.1 * 100, 0.2);
  EXPECT_NEAR(y, ((H - 1 - v) * PY - 0.05) / 0.1 * 100, 0.2);
}

TEST_F(Saisie, UnMenuChoisiDansUneVraieFenetre) {
  if (!ecran()) GTEST_SKIP() << "Xvfb ou xdotool absent : essai sur ecran X11 saute";
  BEK_FX_TYPE_ECHO_MENU(3);
  BEK_FX_ZONE_ECHO_MENU(0.02f, 0.1f, 0.02f, 0.1f);
  const std::vector<std::string> menu = {"Poutre", "Portique", "Arc", "Dalle"};
  ASSERT_TRUE(xdotool({"key", "--window", "W", "Down", "key", "--window", "W", "Return"}));
  int choix = 1, statut = 0;
  BEK_SAISIR_MENU(menu, 4, choix, statut);
  EXPECT_EQ(statut, 1);
  EXPECT_EQ(choix, 2);
}

}  // namespace

namespace {

using namespace qor_test_bek;
using namespace BEK_TRNS_MOD;
using namespace BEK_INP_MOD;

// The default echo area follows the workstation of the current
// transformation; an area set stays; opening the layer again restores every
// default.
TEST_F(Couche, LaZoneDEchoParDefautEstLAffichageDuPosteCourant) {
  ASSERT_EQ(poste(ECRAN), 1);
  ASSERT_EQ(poste(JOURNAL), 2);
  ASSERT_NE(BEK_POST_G.LARGEUR_EN_METRES[1], BEK_POST_G.LARGEUR_EN_METRES[2]);
  for (int w : {1, 2}) {
    BEK_FX_TRANSFORMATION(w);
    BEK_INP_I_P_INIT_ZONE_ECHO(POINT);
    EXPECT_FLOAT_EQ(BEK_INP_G.ZONE_ECHO_X_MAX[POINT], BEK_POST_G.LARGEUR_EN_METRES[std::size_t(w)]) << w;
    EXPECT_FLOAT_EQ(BEK_INP_G.ZONE_ECHO_Y_MAX[POINT], BEK_POST_G.HAUTEUR_EN_METRES[std::size_t(w)]) << w;
    EXPECT_TRUE(BEK_INP_G.ZONE_VIDE[POINT]);
  }
  BEK_FX_ZONE_ECHO_POINT(0.01f, 0.02f, 0.03f, 0.04f);
  BEK_FX_TRANSFORMATION(1);
  BEK_INP_I_P_INIT_ZONE_ECHO(POINT);
  EXPECT_FLOAT_EQ(BEK_INP_G.ZONE_ECHO_X_MAX[POINT], 0.02f);
  BEK_FX_MODE_SAISIE_MENU(1043);
  BEK_FX_COULEUR_ENTREE_TEXTE(12);
  BEK_FX_FORMAT_VALEUR("(F5.2)", "a", "b");
  BEK_FERMER_POSTE(1);
  BEK_FERMER_POSTE(2);
  BEK_FERMER_BEK();
  BEK_OUVRIR_BEK(UNITE, -1);
  ASSERT_EQ(RESULTAT().erreur, 0);
  EXPECT_TRUE(BEK_INP_G.ZONE_VIDE[POINT]);
  EXPECT_FLOAT_EQ(BEK_INP_G.ZONE_ECHO_X_MAX[POINT], 0);
  EXPECT_EQ(BEK_INP_G.MODE_SAISIE[MENU], 0);
  EXPECT_EQ(BEK_INP_G.TYPE_ECHO[POINT], -1);
  EXPECT_EQ(BEK_INP_G.APPAREIL_ENTREE[TEXTE], 1);
  EXPECT_EQ(BEK_INP_G.COULEUR_ENTREE[2], 3840);
  EXPECT_EQ(BEK_INP_G.COULEUR_ENTREE[5], 2055);
  EXPECT_EQ(BEK_INP_G.COULEUR_ENTREE[11], 3840);
  EXPECT_EQ(BEK_INP_G.COULEUR_ENTREE[15], 7);
  EXPECT_EQ(BEK_INP_G.CHAINES_ENTREE_VALEUR[2], std::string(256, ' '));
  EXPECT_EQ(BEK_POST_G.NOMBRE_POSTES, 0);
}

}  // namespace
