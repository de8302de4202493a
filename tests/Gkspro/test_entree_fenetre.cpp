// The keyboard and mouse input module of the screen windows: polls of the
// event ring turned into events, measures, triggers, position codes and
// characters, by context and options; the button state; scrolling by the
// thumb. Events are put into the window's ring as the window layer stores
// them (no display needed).
#include "Gksfen/GKSC_FENETRE_MOD.hpp"
#include "Gkspro/GKSATREN_MOD.hpp"
#include "Gkspro/GKSDETA_MOD.hpp"
#include "Gkspro/GKSKWIN_MOD.hpp"
#include "Gkspro/GKSWIN_MOD.hpp"
#include "fenetre_essai.hpp"

namespace {

using namespace qor_test_gks;
using namespace GKSKWIN_MOD;
namespace F = GKSC_FENETRE_MOD;
using GKSATREN_MOD::GKSX_ATREN_G;
using GKSNCOOR_MOD::GKSX_NCOOR_G;

struct Lu {
  int event = 0, x = 0, y = 0, gachette = 0, position = 0, caractere = 0;
};

class Entree : public FenetreSansEcran {
 protected:
  void SetUp() override {
    FenetreSansEcran::SetUp();
    GKSATREN_MOD::GKSX_ATREN_P_INIT();
    GKSX_ATREN_G.ZONE_PIXEL = {10, 10, 400, 300};
    GKSX_NCOOR_G.ETAT_CLAVIER_SOURIS = 0;
    GKSX_NCOOR_G.MESURE_X = GKSX_NCOOR_G.MESURE_Y = 0;
  }
  static void action(int a) {
    GKSX_NCOOR_G.ACTION_ENTREE = a;
    GKSX_MODE_P_MODULE_ENTREE_KWIN();
  }
  // Starts a request of a function code in a context.
  static void requete(int code, int contexte, int options = 0) {
    GKSX_NCOOR_G.CODE_FONCTION = code;
    GKSX_NCOOR_G.CONTEXTE = contexte;
    GKSX_ATREN_G.OPTIONS = options;
    action(ACTION_INIT);
    action(ACTION_CONTEXTE);
  }
  // A mouse event at driver pixel (x, y), y upwards.
  static void souris(int x, int y, int code) { F::GKSC_RANGER_EVENEMENT(slot(), x, H - y - 1, code); }
  static Lu poll() {
    GKSX_NCOOR_G.GACHETTE = GKSX_NCOOR_G.POSITION = GKSX_NCOOR_G.CARACTERE = 0;
    action(ACTION_POLL);
    return {GKSX_NCOOR_G.EVENT,     GKSX_NCOOR_G.MESURE_X, GKSX_NCOOR_G.MESURE_Y,
            GKSX_NCOOR_G.GACHETTE, GKSX_NCOOR_G.POSITION, GKSX_NCOOR_G.CARACTERE};
  }
};

TEST_F(Entree, UnClicDuLocalisateurDonneSaGachetteEtSaMesure) {
  requete(12, CONTEXTE_CURSEUR);
  souris(100, 50, 0);
  souris(100, 50, 1);
  souris(100, 50, -1);
  const Lu a = poll();  // the first poll takes no message: the press is in the ring
  EXPECT_EQ(a.event, EV_GACHETTE);
  EXPECT_EQ(a.gachette, 1);
  EXPECT_EQ(a.x, 100);
  EXPECT_EQ(a.y, 50);
  EXPECT_EQ(GKSX_KWIN_G.BOUTONS, 0);  // the release was waited for
  // A move outside the echo area is not reported; back inside it is.
  souris(500, 50, 0);
  EXPECT_EQ(poll().event, EV_RIEN);
  souris(200, 60, 0);
  const Lu b = poll();
  EXPECT_EQ(b.event, EV_MOUVEMENT);
  EXPECT_EQ(b.x, 200);
  EXPECT_EQ(b.y, 60);
  // With option 0x1000 the release is the trigger.
  requete(12, CONTEXTE_CURSEUR, GKSATREN_MOD::OPT_RELACHEMENT);
  souris(200, 60, 3);
  souris(200, 60, -3);
  GKSX_ATREN_G.OPTIONS |= GKSATREN_MOD::OPT_DROIT_GACHETTE;
  EXPECT_EQ(poll().event, EV_RIEN);  // the press
  const Lu c = poll();
  EXPECT_EQ(c.event, EV_GACHETTE);
  EXPECT_EQ(c.gachette, 3);
}

TEST_F(Entree, LesTouchesDeplacentLeCurseurOuDeclenchent) {
  requete(12, CONTEXTE_CURSEUR);
  souris(100, 100, 0);
  ASSERT_EQ(poll().x, 100);  // the first poll takes no message: the pointer is the measure
  struct Cas {
    int touche, caractere;
    Lu attendu;
  };
  const std::vector<Cas> cas = {
      {39, 0, {EV_MOUVEMENT, 101, 100}},      // right: the small step
      {33, 0, {EV_MOUVEMENT, 101, 110}},      // page up: the large step
      {0, '+', {EV_RIEN, 101, 110}},          // "+": large steps 12
      {36, 0, {EV_MOUVEMENT, 89, 110}},       // home: - large x
      {0, 27, {EV_GACHETTE, 89, 110, 6}},     // Escape: trigger 6
      {0, 13, {EV_GACHETTE, 89, 110, 7}},     // Enter: trigger 7
      {0, ' ', {EV_GACHETTE, 89, 110, 32}},   // space: trigger 32
      {46, 0, {EV_GACHETTE, 89, 110, -2}},    // delete: trigger -2
      {113, 0, {EV_GACHETTE, 89, 110, 2}},    // F2: trigger 2
  };
  for (const Cas& c : cas) {
    F::GKSC_POSTER_TOUCHE(slot(), c.touche, c.caractere);
    Lu l;
    for (int k = 0; k < (c.touche ? 1 : 0) + (c.caractere ? 1 : 0); ++k) {  // the press, then the character
      l = poll();
      if (l.event != EV_RIEN) break;
    }
    if (c.touche) poll();  // the release
    EXPECT_EQ(l.event, c.attendu.event) << c.touche << " " << c.caractere;
    EXPECT_EQ(l.x, c.attendu.x) << c.touche << " " << c.caractere;
    EXPECT_EQ(l.y, c.attendu.y) << c.touche << " " << c.caractere;
    EXPECT_EQ(l.gachette, c.attendu.gachette) << c.touche << " " << c.caractere;
  }
  EXPECT_EQ(GKSX_KWIN_G.PAS[2], 12);
  // A key move stops at the edge of the echo area.
  souris(395, 110, 0);
  poll();
  F::GKSC_POSTER_TOUCHE(slot(), 35, 0);  // end: + 12
  const Lu bord = poll();
  poll();
  EXPECT_EQ(bord.event, EV_MOUVEMENT);
  EXPECT_EQ(bord.x, 400);
}

TEST_F(Entree, LesTouchesDEditionEtLePressePapiers) {
  requete(15, CONTEXTE_EDITION);
  auto& t = GKSDETA_MOD::GKSX_ATRES_G;
  const std::string texte = "poutre";
  std::copy(texte.begin(), texte.end(), t.TEXTE_ES.begin());
  t.LONG_TEXTE = 6;
  GKSX_ATREN_G.TAILLE_MAX = 10;
  poll();
  struct Cas {
    int touche, etat, position;
  };
  for (const Cas& c : std::vector<Cas>{{37, 0, 1}, {39, 0, 2}, {37, 2, 5}, {39, 2, 6}, {33, 0, 11}, {34, 2, 8}, {37, 4, 0}}) {
    GKSX_NCOOR_G.ETAT_CLAVIER_SOURIS = c.etat;
    F::GKSC_POSTER_TOUCHE(slot(), c.touche, 0);
    const Lu l = poll();
    poll();
    EXPECT_EQ(l.event, c.position ? EV_POSITION : EV_RIEN) << c.touche << " state " << c.etat;
    EXPECT_EQ(l.position, c.position) << c.touche << " state " << c.etat;
  }
  GKSX_NCOOR_G.ETAT_CLAVIER_SOURIS = 0;
  F::GKSC_POSTER_TOUCHE(slot(), 0, 'a');
  Lu l = poll();
  EXPECT_EQ(l.event, EV_CARACTERE);
  EXPECT_EQ(l.caractere, 'a');
  // Control-C copies the selection "ou" (characters 2 and 3); control-V
  // pastes it over "tr" (5 and 6): "pououe", the new selection the
  // inserted characters.
  GKSX_ATREN_G.ANCRE = 2;
  GKSX_ATREN_G.CURSEUR = 4;
  F::GKSC_POSTER_TOUCHE(slot(), 0, 3);
  EXPECT_EQ(poll().event, EV_RIEN);
  GKSX_ATREN_G.ANCRE = 6;
  GKSX_ATREN_G.CURSEUR = 4;
  F::GKSC_POSTER_TOUCHE(slot(), 0, 22);
  l = poll();
  EXPECT_EQ(l.event, EV_CARACTERE);
  EXPECT_EQ(l.caractere, -7);
  EXPECT_EQ(std::string(t.TEXTE_ES.data(), std::size_t(t.LONG_TEXTE)), "pououe");
  EXPECT_EQ(GKSX_ATREN_G.ANCRE, 4);
  EXPECT_EQ(GKSX_ATREN_G.CURSEUR, 6);
  // Backspace deletes backwards; control-X cuts.
  F::GKSC_POSTER_TOUCHE(slot(), 0, 8);
  EXPECT_EQ(poll().caractere, -3);
  F::GKSC_POSTER_TOUCHE(slot(), 0, 24);
  EXPECT_EQ(poll().caractere, -2);
}

TEST_F(Entree, LesTouchesDeFonction) {
  requete(14, CONTEXTE_FONCTION);
  poll();
  F::GKSC_POSTER_TOUCHE(slot(), 114, 0);  // F3
  const Lu l = poll();
  EXPECT_EQ(l.event, EV_TOUCHE_FONCTION);
  EXPECT_EQ(l.gachette, 3);
  const Lu r = poll();  // its release: a negative code
  EXPECT_EQ(r.event, EV_TOUCHE_FONCTION);
  EXPECT_EQ(r.gachette, -114);
  EXPECT_EQ(poll().event, EV_RIEN);
}

TEST_F(Entree, LEtatDesBoutons) {
  struct Cas {
    int code, boutons;
  };
  GKSX_KWIN_G.BOUTONS = 0;
  GKSX_KWIN_G.DERNIER_BOUTON = 0;
  for (const Cas& c : std::vector<Cas>{{1, 1}, {1, 1}, {3, 3}, {-1, 2}, {-3, 0}, {2, 3}, {-2, 0}, {3, 2}, {-1, 2}, {0, 2}}) {
    GKSX_KWIN_P_FX_ETAT_SOURIS(c.code);
    EXPECT_EQ(GKSX_KWIN_G.BOUTONS, c.boutons) << c.code;
  }
}

TEST_F(Entree, LeGlissementDuCurseurDeDefilement) {
  auto& a = GKSX_ATREN_G;
  a.NB_ARTICLES = 50;
  a.NB_VISIBLES = 10;
  a.LONG_COURSE = 100;
  GKSX_KWIN_G.ORIGINE = {11, 20};
  GKSX_KWIN_G.DECALAGE = 0;
  int position = 0;
  a.ASC_DEPLACEMENT = -20;  // down by a fifth of the track: 10 items further
  GKSX_KWIN_P_ASCENSEUR_CHOIX(position);
  EXPECT_EQ(position, 13);
  EXPECT_EQ(a.DERN_LIGNE, 30);
  EXPECT_EQ(a.PREM_LIGNE, 21);
  a.ASC_DEPLACEMENT = 30;  // up by 15 items: stops at the first
  GKSX_KWIN_P_ASCENSEUR_CHOIX(position);
  EXPECT_EQ(a.PREM_LIGNE, 1);
  EXPECT_EQ(a.DERN_LIGNE, 10);
  position = 0;
  GKSX_KWIN_G.DECALAGE = 15;  // the same displacement again: no change
  GKSX_KWIN_P_ASCENSEUR_CHOIX(position);
  EXPECT_EQ(position, 0);
}

}  // namespace
