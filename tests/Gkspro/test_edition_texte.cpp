// The string device's line editor driven through the window's queued
// events: keys with and without Shift, presses, drags and double clicks in
// the line; the text, the cursor and the selection worked out by hand. And
// the input actions around the echoes: every drawing of an echo or a box
// is told to the input modules before (5) and after (6), and the kernel's
// input-in-progress flag holds exactly while a request runs, so that what
// the application draws from its echo routine goes to the request's window
// alone, in exclusive-or.
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "Gksfen/GKSC_FENETRE_MOD.hpp"
#include "Gksfen/GKSC_TRAME_MOD.hpp"
#include "Gkspro/GKSATREN_MOD.hpp"
#include "Gkspro/GKSDETA_MOD.hpp"
#include "Gkspro/GKSENAPI_MOD.hpp"
#include "Gkspro/GKSENINI_MOD.hpp"
#include "Gkspro/GKSENUNI_MOD.hpp"
#include "Gkspro/GKSNCOOR_MOD.hpp"
#include "Gkspro/GKSPUP_MOD.hpp"
#include "Gkspro/GKSSORT_MOD.hpp"
#include "Gkspro/GKSWIN_MOD.hpp"
#include "fenetre_essai.hpp"

namespace {

using namespace GKSENAPI_MOD;
namespace F = GKSC_FENETRE_MOD;
namespace T = GKSC_TRAME_MOD;
namespace U = GKSENUNI_MOD;
using qor_test_gks::FenetreSansEcran;

class Saisie : public FenetreSansEcran {
 protected:
  void SetUp() override {
    FenetreSansEcran::SetUp();
    // The software devices in place before a test puts spies among them.
    GKSENINI_MOD::GKSX_ENINI_P_INSTALLER();
    U::GKSX_ENUNI_P_INSTALLER();
    GKSPOST_MOD::GKS_FX_FENETRE_POSTE(1, 0, 1, 0, 0.75f);
    GKSPOST_MOD::GKS_FX_CLOTURE_POSTE(1, 0, 0.2f, 0, 0.15f);
    GKSPOST_MOD::GKS_ACTIVER_POSTE(1);
    transformation_1();
    GKSTRANS_MOD::GKS_FX_PRIORITE_ENTREE(1, 0, 0);
    qor_test_gks::ERREURS().clear();
  }
  void TearDown() override {
    GKSWIN_MOD::GKSWIN_INSTALLER_ENTREE(LOGICIELLES());
    FenetreSansEcran::TearDown();
  }

 public:
  static GKSWIN_MOD::Requetes LOGICIELLES() {
    return {U::GKSX_ENUNI_P_ATTENDRE_POINT_SOFT, U::GKSX_ENUNI_P_ATTENDRE_LIGNE_SOFT,
            U::GKSX_ENUNI_P_ATTENDRE_CHOIX_SOFT, U::GKSX_ENUNI_P_ATTENDRE_TEXTE_SOFT,
            U::GKSX_ENUNI_P_ATTENDRE_VALEUR_SOFT};
  }
  static std::vector<int> TRAME(int s) {
    std::vector<int> r;
    for (int v = 0; v < H; ++v)
      for (int u = 0; u < 800; ++u) r.push_back(T::GKSC_PIXEL(s, u, v));
    return r;
  }
};

// ---- the line editor ------------------------------------------------------------------

// One action of the user on the text line: a key (virtual key, character),
// Shift held or let go, or a mouse action at the character boundary j
// (before character j of the text as first drawn).
struct Geste {
  enum Genre { TOUCHE, MAJ, PRESSE, GLISSE, LACHE, CLIC, DOUBLE, FLECHE_DROITE } genre;
  int a = 0, b = 0;
};
Geste TOUCHE(int touche, int caractere = 0) { return {Geste::TOUCHE, touche, caractere}; }
Geste CAR(char c) { return {Geste::TOUCHE, 0, static_cast<unsigned char>(c)}; }
const Geste MAJ_BAS{Geste::MAJ, 1}, MAJ_HAUT{Geste::MAJ, 0};
Geste PRESSE(int j) { return {Geste::PRESSE, j}; }
Geste GLISSE(int j) { return {Geste::GLISSE, j}; }
Geste LACHE(int j) { return {Geste::LACHE, j}; }
Geste CLIC(int j) { return {Geste::CLIC, j}; }
Geste DOUBLE(int j) { return {Geste::DOUBLE, j}; }
const Geste FLECHE_DROITE{Geste::FLECHE_DROITE};  // the right arrow of the line's scroll bar
constexpr int GAUCHE = 37, HAUT = 38, DROITE = 39, BAS = 40, DEBUT = 36, FIN = 35, PAGE_HAUT = 33, PAGE_BAS = 34,
              SUPPR = 46;
const Geste RETOUR = CAR(8), COPIER = CAR(3), COUPER = CAR(24), COLLER = CAR(22);

std::vector<Geste> GESTES;
bool JOUES = false;

// Window pixel (rows downwards) of boundary j of the line as drawn: the
// left edge of the text area, its gap, the offset of character j.
std::array<int, 2> PIXEL_BORNE(int j) {
  const auto& a = GKSATREN_MOD::GKSX_ATREN_G;
  const auto& p = GKSDETA_MOD::GKSX_ATRES_G.POS_CAR;
  const int x = a.X_TEXTE + a.ECART + p[std::size_t(j)] - p[std::size_t(a.PREM_CAR)];
  const int y = a.Y_TEXTE - a.HAUT_LIGNE / 2;
  return {x, 600 - 1 - y};  // rows downwards in the 600-row window
}

// The gestures are queued once the line is on the screen (its layout
// gives the pixels of the boundaries), then Enter.
void JOUER() {
  const int s = GKSWIN_MOD::GKSX_WIN_G.POSTE_COURANT;
  for (const Geste& g : GESTES) {
    if (g.genre == Geste::TOUCHE) {
      F::GKSC_POSTER_TOUCHE(s, g.a, g.b);
      continue;
    }
    if (g.genre == Geste::MAJ) {
      F::GKSC_POSTER_APPUI_TOUCHE(s, g.a ? 16 : -16);
      continue;
    }
    if (g.genre == Geste::FLECHE_DROITE) {
      const auto& a = GKSATREN_MOD::GKSX_ATREN_G;
      const int u = (a.ASC_DEB_BOUTON2 + a.ASC_DROITE) / 2, v = 600 - 1 - (a.ASC_BAS + a.ASC_HAUT) / 2;
      F::GKSC_POSTER_SOURIS(s, u, v, 0);
      F::GKSC_POSTER_SOURIS(s, u, v, 1);
      F::GKSC_POSTER_SOURIS(s, u, v, -1);
      continue;
    }
    const auto p = PIXEL_BORNE(g.a);
    F::GKSC_POSTER_SOURIS(s, p[0], p[1], 0);
    switch (g.genre) {
      case Geste::PRESSE: F::GKSC_POSTER_SOURIS(s, p[0], p[1], 1); break;
      case Geste::LACHE: F::GKSC_POSTER_SOURIS(s, p[0], p[1], -1); break;
      case Geste::CLIC:
        F::GKSC_POSTER_SOURIS(s, p[0], p[1], 1);
        F::GKSC_POSTER_SOURIS(s, p[0], p[1], -1);
        break;
      case Geste::DOUBLE:
        for (int code : {1, -1, 4, -1}) F::GKSC_POSTER_SOURIS(s, p[0], p[1], code);
        break;
      default: break;
    }
  }
  F::GKSC_POSTER_TOUCHE(s, 0, 13);
}

void PRIMITIVE_EDITION(int& code) {
  GKSWIN_MOD::GKSX_WIN_P_PRIMITIVE(code);
  if (code == 35 && !JOUES) {
    JOUES = true;
    JOUER();
  }
}
void EDITION(GKSNCOOR_MOD::Primitive, const GKSNCOOR_MOD::Capacites& c) {
  U::GKSX_ENUNI_P_ATTENDRE_TEXTE_SOFT(PRIMITIVE_EDITION, c);
}

TEST_F(Saisie, LEditeurDeLaLigne) {
  struct Cas {
    const char* quoi;
    std::string texte;
    int position, capacite;
    std::vector<Geste> gestes;
    std::string resultat;
    int curseur;
    std::string selection;  // the selected characters at the end
    int type_echo = 1;      // -2: with a title, a frame and a scroll bar
  };
  const Geste MD = TOUCHE(DROITE), MG = TOUCHE(GAUCHE);
  std::vector<Cas> cas = {
      {"insertion au curseur", "abc", 2, 20, {CAR('x')}, "axbc", 3, ""},
      {"la frappe remplace la selection", "abc", 2, 20, {MAJ_BAS, MD, MAJ_HAUT, CAR('x')}, "axc", 3, ""},
      {"selection vers la gauche remplacee depuis son bas", "abc", 4, 20, {MAJ_BAS, MG, MG, MAJ_HAUT, CAR('x')}, "ax",
       3, ""},
      {"Maj+Droite trois fois", "abcdef", 1, 20, {MAJ_BAS, MD, MD, MD, MAJ_HAUT}, "abcdef", 4, "abc"},
      {"Droite sans Maj retire la selection", "abcdef", 1, 20, {MAJ_BAS, MD, MD, MD, MAJ_HAUT, MD}, "abcdef", 5, ""},
      {"Maj+Droite au bout ne bouge pas", "abc", 4, 20, {MAJ_BAS, MD, MAJ_HAUT, CAR('d')}, "abcd", 5, ""},
      {"Haut sans option retire la selection seule", "abc", 1, 20, {MAJ_BAS, MD, MD, MAJ_HAUT, TOUCHE(HAUT)}, "abc",
       3, ""},
      {"Maj revenue a l'ancre : plus de selection", "abcd", 2, 20, {MAJ_BAS, MD, MG, MAJ_HAUT, CAR('x')}, "axbcd", 3,
       ""},
      {"Maj+Debut puis Maj+Fin depuis l'ancre", "abcdef", 4, 20, {MAJ_BAS, TOUCHE(DEBUT), TOUCHE(FIN), MAJ_HAUT},
       "abcdef", 7, "def"},
      {"Retour arriere au debut", "abc", 1, 20, {RETOUR}, "abc", 1, ""},
      {"Suppr au bout", "abc", 4, 20, {TOUCHE(SUPPR)}, "abc", 4, ""},
      {"Retour arriere efface la selection", "abcdef", 2, 20, {MAJ_BAS, MD, MD, MD, MAJ_HAUT, RETOUR}, "aef", 2, ""},
      {"Suppr efface la selection faite a gauche", "abcdef", 5, 20, {MAJ_BAS, MG, MG, MG, MAJ_HAUT, TOUCHE(SUPPR)},
       "aef", 2, ""},
      {"texte plein : refuse, sauf sur une selection", "abcd", 5, 4, {CAR('x'), MAJ_BAS, MG, MAJ_HAUT, CAR('y')},
       "abcy", 5, ""},
      {"Page bas puis page haut", "abcdef", 3, 20, {TOUCHE(PAGE_BAS), CAR('x'), TOUCHE(PAGE_HAUT), CAR('y')},
       "yabcdefx", 2, ""},
      {"couper puis coller au bout", "abcdef", 2, 20, {MAJ_BAS, MD, MD, MAJ_HAUT, COUPER, TOUCHE(FIN), COLLER},
       "adefbc", 7, ""},
      {"coller sur la selection", "abcdef", 1, 20,
       {MAJ_BAS, MD, MD, MAJ_HAUT, COPIER, MAJ_BAS, TOUCHE(FIN), MAJ_HAUT, COLLER}, "ab", 3, ""},
      {"souris : presser, glisser, lacher", "abcdef", 1, 20, {PRESSE(2), GLISSE(4), GLISSE(5), LACHE(5)}, "abcdef", 5,
       "bcd"},
      {"souris : glisser vers la gauche puis taper", "abcdef", 1, 20, {PRESSE(5), GLISSE(2), LACHE(2), CAR('X')},
       "aXef", 3, ""},
      {"souris : un clic place le curseur", "abcdef", 7, 20, {CLIC(3), CAR('x')}, "abxcdef", 4, ""},
      {"souris : Maj avec le clic etend la selection", "abcdef", 1, 20,
       {PRESSE(2), GLISSE(4), LACHE(4), MAJ_BAS, CLIC(6), MAJ_HAUT}, "abcdef", 6, "bcde"},
      {"souris : Maj avec le clic depuis le curseur", "abcdef", 2, 20, {MAJ_BAS, CLIC(5), MAJ_HAUT}, "abcdef", 5,
       "bcd"},
      {"double clic : le mot avec son souligne", "foo_bar baz", 1, 20, {DOUBLE(6)}, "foo_bar baz", 8, "foo_bar"},
      {"double clic sur le blanc : le blanc seul", "foo_bar baz", 1, 20, {DOUBLE(8)}, "foo_bar baz", 8, " "},
      {"double clic : lettres accentuees", "pr\xE9 \xE9t\xE9!", 1, 20, {DOUBLE(5)}, "pr\xE9 \xE9t\xE9!", 8,
       "\xE9t\xE9"},
      {"double clic apres le texte : rien", "abc", 1, 20, {DOUBLE(4), CAR('d')}, "abcd", 5, ""},
      {"double clic puis frappe : le mot remplace", "foo bar", 1, 20, {DOUBLE(5), CAR('X')}, "foo X", 6, ""},
  };
  // The view moved one character by the scroll bar's arrow: the pixel of
  // boundary 3 as first drawn is now that of boundary 4.
  std::string chiffres;
  for (int i = 0; i < 10; ++i) chiffres += "0123456789";
  cas.push_back({"la fleche de l'ascenseur decale la vue", chiffres, 1, 120, {FLECHE_DROITE, CLIC(3), CAR('X')},
                 "012X" + chiffres.substr(3), 5, "", -2});
  GKSWIN_MOD::Requetes q = LOGICIELLES();
  q.TEXTE = EDITION;
  GKSWIN_MOD::GKSWIN_INSTALLER_ENTREE(q);
  const auto& a = GKSATREN_MOD::GKSX_ATREN_G;
  for (const Cas& c : cas) {
    GKS_INIT_ENTREE_TEXTE(1, 1, int(c.texte.size()), c.texte, c.type_echo, 0.02f, 0.15f, 0.02f, 0.1f, c.capacite,
                          c.position, 0, nullptr);
    ASSERT_EQ(GKSMSG_MOD::F_ERREUR_GKS(), 0) << c.quoi;
    GESTES = c.gestes;
    JOUES = false;
    int stat = 0, lg = 0;
    std::string s;
    GKS_ATTENDRE_TEXTE(1, 1, stat, lg, s);
    EXPECT_TRUE(JOUES) << c.quoi;
    EXPECT_EQ(stat, 1) << c.quoi;
    EXPECT_EQ(s, c.resultat) << c.quoi;
    EXPECT_EQ(a.CURSEUR, c.curseur) << c.quoi;
    const int bas = std::min(a.ANCRE, a.CURSEUR), haut = std::max(a.ANCRE, a.CURSEUR);
    const std::string selection =
        a.ETAT_SELECTION == 0 ? s.substr(std::size_t(bas - 1), std::size_t(haut - bas)) : std::string();
    EXPECT_EQ(selection, c.selection) << c.quoi;
  }
}

// ---- input actions and the input-in-progress flag ----------------------------------------

// What the primitive routine of the request saw at each call: the sub-code,
// the last action told to the input modules, the kernel's flag.
struct Vu {
  int code, action;
  bool en_cours;
};
std::vector<Vu> VUS;
void PRIMITIVE_VUE(int& code) {
  VUS.push_back({code, GKSNCOOR_MOD::GKSX_NCOOR_G.ACTION_ENTREE, GKSSORT_MOD::GKSX_SORT_F_ENTREE_EN_COURS()});
  GKSWIN_MOD::GKSX_WIN_P_PRIMITIVE(code);
}
// Sub-codes that draw: the primitives, the box saved, drawn, restored, its
// fields, its text line.
bool DESSINE(int code) { return code <= 20 || code == 27 || code == 28 || code == 29 || code == 33 || code == 35; }
using Capa = GKSNCOOR_MOD::Capacites;
void POINT_VU(GKSNCOOR_MOD::Primitive, const Capa& c) { U::GKSX_ENUNI_P_ATTENDRE_POINT_SOFT(PRIMITIVE_VUE, c); }
void LIGNE_VU(GKSNCOOR_MOD::Primitive, const Capa& c) { U::GKSX_ENUNI_P_ATTENDRE_LIGNE_SOFT(PRIMITIVE_VUE, c); }
void VALEUR_VU(GKSNCOOR_MOD::Primitive, const Capa& c) { U::GKSX_ENUNI_P_ATTENDRE_VALEUR_SOFT(PRIMITIVE_VUE, c); }
void CHOIX_VU(GKSNCOOR_MOD::Primitive, const Capa& c) { U::GKSX_ENUNI_P_ATTENDRE_CHOIX_SOFT(PRIMITIVE_VUE, c); }
void TEXTE_VU(GKSNCOOR_MOD::Primitive, const Capa& c) { U::GKSX_ENUNI_P_ATTENDRE_TEXTE_SOFT(PRIMITIVE_VUE, c); }

void SOURIS(int u, int v, int bouton) {
  const int s = GKSWIN_MOD::GKSX_WIN_G.POSTE_COURANT;
  F::GKSC_POSTER_SOURIS(s, u, v, 0);
  F::GKSC_POSTER_SOURIS(s, u, v, bouton);
  F::GKSC_POSTER_SOURIS(s, u, v, -bouton);
}
void TAPER(int touche, int caractere) { F::GKSC_POSTER_TOUCHE(GKSWIN_MOD::GKSX_WIN_G.POSTE_COURANT, touche, caractere); }

TEST_F(Saisie, ChaqueEchoEstDessineEntreLesActionsCinqEtSix) {
  GKSWIN_MOD::GKSWIN_INSTALLER_ENTREE({POINT_VU, LIGNE_VU, CHOIX_VU, TEXTE_VU, VALEUR_VU});
  std::vector<GKSPUP_MOD::Ligne> menu = GKSPUP_MOD::GKSX_PUP_LIGNES(10);
  int ldr = 0, erreur = 0;
  {
    const std::string articles[2] = {"Poutre", "Arc"};
    const int lg[2] = {6, 3};
    GKSPUP_MOD::GKS_COMPACTER_ENREGISTREMENT(0, nullptr, 0, nullptr, 2, lg, articles, 10, erreur, ldr, menu.data());
    ASSERT_EQ(erreur, 0);
  }
  struct Cas {
    const char* quoi;
    void (*preparer)(int ldr, const GKSPUP_MOD::Ligne* menu);
    void (*demander)(int& stat);
    int statut;
  };
  const std::vector<Cas> cas = {
      {"localisateur, croix",
       [](int, const GKSPUP_MOD::Ligne*) {
         GKS_INIT_ENTREE_POINT(1, 1, 1, 50, 40, 2, 0, 0.2f, 0, 0.15f, 0, nullptr);
         SOURIS(250, 310, 1);
       },
       [](int& stat) {
         int tnr = 0;
         float x = 0, y = 0;
         GKS_ATTENDRE_POINT(1, 1, stat, tnr, x, y);
       },
       1},
      {"ligne de trois sommets",
       [](int, const GKSPUP_MOD::Ligne*) {
         GKS_INIT_ENTREE_LIGNE(1, 1, 1, 0, nullptr, nullptr, 3, 0, 0.2f, 0, 0.15f, 20, 0, nullptr);
         SOURIS(50, 500, 1);
         SOURIS(120, 420, 1);
         SOURIS(200, 450, 1);
         SOURIS(200, 450, 3);
         TAPER(0, ' ');
       },
       [](int& stat) {
         int tnr = 0, np = 0;
         float x[20], y[20];
         GKS_ATTENDRE_LIGNE(1, 1, 20, stat, tnr, np, x, y);
       },
       -1},
      {"valeur abandonnee",
       [](int, const GKSPUP_MOD::Ligne*) {
         GKS_INIT_ENTREE_VALEUR(1, 1, 20, 1, 0.02f, 0.12f, 0.05f, 0.07f, 10, 50, 0, nullptr);
         TAPER(0, 27);
       },
       [](int& stat) {
         float v = 0;
         GKS_ATTENDRE_VALEUR(1, 1, stat, v);
       },
       0},
      {"choix au clavier",
       [](int ldr, const GKSPUP_MOD::Ligne* menu) {
         GKS_INIT_ENTREE_CHOIX(1, 1, 1, 1, 3, 0.02f, 0.1f, 0.02f, 0.1f, ldr, menu);
         TAPER(40, 0);
         TAPER(0, 13);
       },
       [](int& stat) {
         int choix = 0;
         GKS_ATTENDRE_CHOIX(1, 1, stat, choix);
       },
       1},
      {"texte tape",
       [](int, const GKSPUP_MOD::Ligne*) {
         GKS_INIT_ENTREE_TEXTE(1, 1, 3, "abc", 1, 0.02f, 0.15f, 0.02f, 0.1f, 20, 4, 0, nullptr);
         TAPER(0, 'x');
         TAPER(0, 13);
       },
       [](int& stat) {
         int lg = 0;
         std::string s;
         GKS_ATTENDRE_TEXTE(1, 1, stat, lg, s);
       },
       1},
  };
  for (const Cas& c : cas) {
    c.preparer(ldr, menu.data());
    ASSERT_EQ(GKSMSG_MOD::F_ERREUR_GKS(), 0) << c.quoi;
    VUS.clear();
    int stat = -5;
    c.demander(stat);
    if (c.statut >= 0) {
      EXPECT_EQ(stat, c.statut) << c.quoi;
    }
    int dessins = 0;
    for (const Vu& v : VUS) {
      if (!DESSINE(v.code)) continue;
      ++dessins;
      EXPECT_EQ(v.action, 5) << c.quoi << ", sous-code " << v.code;
      EXPECT_TRUE(v.en_cours) << c.quoi << ", sous-code " << v.code;
    }
    EXPECT_GT(dessins, 0) << c.quoi;
    // The request over: action 4 last, the flag down again.
    EXPECT_EQ(GKSNCOOR_MOD::GKSX_NCOOR_G.ACTION_ENTREE, 4) << c.quoi;
    EXPECT_FALSE(GKSSORT_MOD::GKSX_SORT_F_ENTREE_EN_COURS()) << c.quoi;
  }
  // Without a display and nothing to read, the request gives up: the flag
  // goes down all the same.
  GKS_INIT_ENTREE_TEXTE(1, 1, 3, "abc", 1, 0.02f, 0.15f, 0.02f, 0.1f, 20, 4, 0, nullptr);
  int stat = -5, lg = 0;
  std::string s;
  GKS_ATTENDRE_TEXTE(1, 1, stat, lg, s);
  EXPECT_EQ(stat, 0);
  EXPECT_FALSE(GKSSORT_MOD::GKSX_SORT_F_ENTREE_EN_COURS());
}

// The application's echo draws a line across the whole window of the
// transformation. While the request runs its output goes to the request's
// window alone, cut at the echo area, in exclusive-or; another active
// window is left alone.
int SLOT_AUTRE = 0;
std::vector<int> AVANT_AUTRE, AVANT_REQUETE;
int APPELS_ECHO = 0, ACTION_ECHO = 0, HORS_ZONE = 0, DANS_ZONE = 0;
bool DRAPEAU_ECHO = false;
void ECHO_APPLICATION(void*) {
  ++APPELS_ECHO;
  ACTION_ECHO = GKSNCOOR_MOD::GKSX_NCOOR_G.ACTION_ENTREE;
  DRAPEAU_ECHO = GKSSORT_MOD::GKSX_SORT_F_ENTREE_EN_COURS();
  // Two lines: the diagonals of the window.
  const float x[2] = {0, 100}, y[2] = {0, 75}, y2[2] = {75, 0};
  GKSSORT_MOD::GKS_POLYLIGNE(2, x, y);
  GKSSORT_MOD::GKS_POLYLIGNE(2, x, y2);
  if (APPELS_ECHO != 1) return;
  // Drawn for the first time: where the window differs from before.
  const std::vector<int> t = Saisie::TRAME(1);
  for (int v = 0, k = 0; v < 600; ++v)
    for (int u = 0; u < 800; ++u, ++k) {
      if (t[std::size_t(k)] == AVANT_REQUETE[std::size_t(k)]) continue;
      // Echo area 0.05 .. 0.15 x 0.05 .. 0.1 m; the pixel pitch of the
      // screen 0.508 / 1919 m across, 0.28575 / 1079 m up; rows downwards.
      const double X = u * 0.508 / 1919, Y = (600 - 1 - v) * 0.28575 / 1079;
      const double tol = 0.6e-3;
      const bool dedans = X > 0.05 - tol && X < 0.15 + tol && Y > 0.05 - tol && Y < 0.1 + tol;
      ++(dedans ? DANS_ZONE : HORS_ZONE);
    }
}

TEST_F(Saisie, LEchoDeLApplicationVaALaRequeteSeule) {
  ASSERT_EQ(slot(), 1);
  // A second window workstation, active too.
  ::testing::internal::CaptureStdout();
  GKSPOST2_MOD::GKS_OUVRIR_POSTE(2, 102, 1);
  ::testing::internal::GetCapturedStdout();
  ASSERT_EQ(GKSMSG_MOD::F_ERREUR_GKS(), 0);
  GKSPOST_MOD::GKS_FX_FENETRE_POSTE(2, 0, 1, 0, 0.75f);
  GKSPOST_MOD::GKS_FX_CLOTURE_POSTE(2, 0, 0.2f, 0, 0.15f);
  GKSPOST_MOD::GKS_ACTIVER_POSTE(2);
  SLOT_AUTRE = GKSWIN_MOD::GKSX_WIN_G.POSTE_COURANT;
  ASSERT_NE(SLOT_AUTRE, 1);
  AVANT_AUTRE = TRAME(SLOT_AUTRE);
  AVANT_REQUETE = TRAME(1);
  APPELS_ECHO = HORS_ZONE = DANS_ZONE = 0;
  U::GKSX_ENUNI_P_FX_ECHO_UTILISATEUR(nullptr, ECHO_APPLICATION, nullptr);
  GKS_INIT_ENTREE_POINT(1, 1, 1, 50, 40, -9, 0.05f, 0.15f, 0.05f, 0.1f, 0, nullptr);
  ASSERT_EQ(GKSMSG_MOD::F_ERREUR_GKS(), 0);
  // A click inside the echo area: 0.1 m across, 0.075 m up.
  const int u = int(0.1 / (0.508 / 1919)), v = 600 - 1 - int(0.075 / (0.28575 / 1079));
  F::GKSC_POSTER_SOURIS(1, u - 20, v, 0);
  F::GKSC_POSTER_SOURIS(1, u, v, 0);
  F::GKSC_POSTER_SOURIS(1, u, v, 1);
  F::GKSC_POSTER_SOURIS(1, u, v, -1);
  int stat = 0, tnr = 0;
  float x = 0, y = 0;
  GKS_ATTENDRE_POINT(1, 1, stat, tnr, x, y);
  U::GKSX_ENUNI_P_FX_ECHO_UTILISATEUR(nullptr, nullptr, nullptr);
  EXPECT_EQ(stat, 1);
  ASSERT_GE(APPELS_ECHO, 2);
  EXPECT_EQ(APPELS_ECHO % 2, 0);  // drawn as often as removed
  EXPECT_EQ(ACTION_ECHO, 5);
  EXPECT_TRUE(DRAPEAU_ECHO);
  // Each diagonal crosses the echo area on about 0.05 / 0.508 x 1919 = 190
  // columns; nothing is drawn outside it.
  EXPECT_GT(DANS_ZONE, 300);
  EXPECT_EQ(HORS_ZONE, 0);
  EXPECT_TRUE(TRAME(1) == AVANT_REQUETE);  // drawn twice in exclusive-or: gone
  EXPECT_TRUE(TRAME(SLOT_AUTRE) == AVANT_AUTRE);
  // After the request the same line goes to both windows.
  const float lx[2] = {0, 100}, ly[2] = {0, 75};
  GKSSORT_MOD::GKS_POLYLIGNE(2, lx, ly);
  EXPECT_FALSE(TRAME(SLOT_AUTRE) == AVANT_AUTRE);
  EXPECT_FALSE(TRAME(1) == AVANT_REQUETE);
}

}  // namespace
