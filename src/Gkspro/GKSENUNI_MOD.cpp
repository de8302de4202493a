// The software input devices of the screen driver: the echo, the event
// wait and the five request loops.
#include "Gkspro/GKSENUNI_MOD.hpp"

#include <algorithm>
#include <chrono>
#include <string>

#include "Gksfen/GKSC_FENETRE_MOD.hpp"
#include "Gkspro/GKSATREN_MOD.hpp"
#include "Gkspro/GKSCOORD_MOD.hpp"
#include "Gkspro/GKSDETA_MOD.hpp"
#include "Gkspro/GKSENINI_MOD.hpp"
#include "Gkspro/GKSENTREE_MOD.hpp"
#include "Gkspro/GKSKWIN_MOD.hpp"
#include "Gkspro/GKSPUP_MOD.hpp"
#include "Gkspro/GKSWIN_MOD.hpp"

namespace GKSENUNI_MOD {

EtatEcho GKSX_ENUNI_G;

namespace {

using namespace GKSNCOOR_MOD;
using GKSATREN_MOD::GKSX_ATREN_G;
using GKSKWIN_MOD::Contexte;
namespace K = GKSKWIN_MOD;
EtatEcho& G = GKSX_ENUNI_G;

// Echo components (colour slots of the request).
enum Composante : int { COMP_CROIX = 1, COMP_LIGNE = 2, COMP_BARRE = 3 };

Primitive PRIM = nullptr;
int CLASSE_EN_COURS = 0;
MenuUtilisateur HOOK_MENU = nullptr;

void SOUS_CODE(int code, int param) {
  GKSX_NCOOR_G.PARAM_ENTREE = param;
  int c = code;
  PRIM(c);
}

// One segment in exclusive-or in the colour of a component.
void SEGMENT(int x1, int y1, int x2, int y2, int composante) {
  auto& a = GKSDETA_MOD::GKSX_ATRES_G;
  a.NUM_COULEUR_PRIM = composante;
  if (a.TAB_COULEUR_PRIM[std::size_t(composante)] <= 0) a.TAB_COULEUR_PRIM[std::size_t(composante)] = 1;
  const int i[2] = {x1, x2}, j[2] = {y1, y2};
  GKSX_NCOOR_P_FX_SEGMENT_PRIM_PIXEL(i, j);
  int c = PR_SEGMENT;
  PRIM(c);
}

// Cross-hairs through (x, y) over the echo area, the centre pixel once.
void CROIX(int x, int y) {
  const auto& z = G.ZONE;
  SEGMENT(z[0], y, z[2], y, COMP_CROIX);
  if (y - 1 >= z[1]) SEGMENT(x, z[1], x, y - 1, COMP_CROIX);
  if (y + 1 <= z[3]) SEGMENT(x, y + 1, x, z[3], COMP_CROIX);
}

// The stroke's segments from vertex debut on, and the rubber line.
void SEGMENTS_LIGNE(std::size_t debut) {
  for (std::size_t i = std::max<std::size_t>(debut, 1); i < G.SOMMETS.size(); ++i)
    SEGMENT(G.SOMMETS[i - 1][0], G.SOMMETS[i - 1][1], G.SOMMETS[i][0], G.SOMMETS[i][1], COMP_LIGNE);
}

void DESSINE_ECHO() {
  switch (CLASSE_EN_COURS) {
    case GKSENINI_MOD::POINT: CROIX(G.X_PIXEL, G.Y_PIXEL); break;
    case GKSENINI_MOD::LIGNE:
      CROIX(G.X_PIXEL, G.Y_PIXEL);
      if (!G.SOMMETS.empty() && (G.SOMMETS.back()[0] != G.X_PIXEL || G.SOMMETS.back()[1] != G.Y_PIXEL))
        SEGMENT(G.SOMMETS.back()[0], G.SOMMETS.back()[1], G.X_PIXEL, G.Y_PIXEL, COMP_LIGNE);
      break;
    case GKSENINI_MOD::VALEUR: SEGMENT(G.X_PIXEL, G.ZONE[1], G.X_PIXEL, G.ZONE[3], COMP_BARRE); break;
    default: break;
  }
}

void EFFACE_ECHO() { DESSINE_ECHO(); }

const GKSENINI_MOD::Entree& ENTREE() {
  static const GKSENINI_MOD::Entree aucune;
  const auto& a = GKSENTREE_MOD::GKSX_ATRIN_G;
  const GKSENINI_MOD::Entree* e = GKSENINI_MOD::GKSX_ENINI_ENTREE(a.CLASSE, a.NUM_ENTREE);
  return e ? *e : aucune;
}

// The strings of the data record of the current device.
std::vector<std::string> CHAINES() {
  const auto& a = GKSENTREE_MOD::GKSX_ATRIN_G;
  const auto lignes = GKSENINI_MOD::GKSX_ENINI_ENREG(a.CLASSE, a.NUM_ENTREE);
  if (lignes.empty()) return {};
  int erreur = 0, il, rl, sl, ns = 0;
  GKSPUP_MOD::GKSX_PUP_P_EXPANSER_CHAINES(int(lignes.size()), lignes.data(), 0, ns, nullptr, nullptr, erreur);
  if (erreur != 0 || ns <= 0) return {};
  std::vector<int> ia(1024), lstr(static_cast<std::size_t>(ns));
  std::vector<float> ra(1024);
  std::vector<std::string> s(static_cast<std::size_t>(ns));
  GKSPUP_MOD::GKSX_PUP_P_EXPANSER_ENREGISTREMENT(int(lignes.size()), lignes.data(), 1024, 1024, ns, 4000, erreur, il,
                                                 ia.data(), rl, ra.data(), sl, lstr.data(), s.data());
  return s;
}

// The options word: the entry mode of a choice or string, else the first
// integer of the data record.
int OPTIONS() {
  const auto& a = GKSENTREE_MOD::GKSX_ATRIN_G;
  if (a.CLASSE == GKSENINI_MOD::CHOIX || a.CLASSE == GKSENINI_MOD::TEXTE) return ENTREE().MODE_SAISIE;
  const auto lignes = GKSENINI_MOD::GKSX_ENINI_ENREG(a.CLASSE, a.NUM_ENTREE);
  if (lignes.empty()) return 0;
  int erreur = 0, il = 0, rl = 0, sl = 0, ia[1] = {0};
  GKSPUP_MOD::GKSX_PUP_P_EXPANSER_ENREGISTREMENT(int(lignes.size()), lignes.data(), 1, 0, 0, 0, erreur, il, ia, rl,
                                                 nullptr, sl, nullptr, nullptr);
  return il >= 1 && (erreur == 0 || erreur == GKSPUP_MOD::ERR_TROP_COURT) ? ia[0] : 0;
}

// Sets the request up: echo area in pixels, layout record, input context.
void DEBUT(int classe, Primitive p, int contexte, int options_en_plus = 0) {
  PRIM = p;
  CLASSE_EN_COURS = classe;
  const auto& a = GKSENTREE_MOD::GKSX_ATRIN_G;
  G = EtatEcho{};
  int x0, y0, x1, y1;
  GKSCOORD_MOD::GKSX_COORD_P_TRANS_DC_EN_PIXEL(a.ZONE_ECHO[0], a.ZONE_ECHO[2], x0, y0);
  GKSCOORD_MOD::GKSX_COORD_P_TRANS_DC_EN_PIXEL(a.ZONE_ECHO[1], a.ZONE_ECHO[3], x1, y1);
  G.ZONE = {std::min(x0, x1), std::min(y0, y1), std::max(x0, x1), std::max(y0, y1)};
  GKSATREN_MOD::GKSX_ATREN_P_INIT();
  GKSX_ATREN_G.ZONE_PIXEL = G.ZONE;
  GKSX_ATREN_G.ZONE_ECHO = a.ZONE_ECHO;
  GKSX_ATREN_G.ECHO = a.ECHO;
  GKSX_ATREN_G.TYPE_ECHO = a.TYPE_ECHO;
  GKSX_ATREN_G.OPTIONS = OPTIONS() | options_en_plus;
  GKSX_NCOOR_G.CONTEXTE = contexte;
  GKSX_NCOOR_G.ETAT_CLAVIER_SOURIS = 0;
  GKSX_EDISP_P_ACTION(K::ACTION_INIT);
  GKSX_EDISP_P_ACTION(K::ACTION_CONTEXTE);
  SOUS_CODE(PR_MODE_AFFICHAGE, MODE_XOR);
  GKSX_NCOOR_G.RESULTAT = 0;
}

void FIN() {
  GKSX_ENUNI_P_TRACE_ECHO(0);
  GKSX_EDISP_P_ACTION(K::ACTION_FIN);
  SOUS_CODE(PR_MODE_AFFICHAGE, MODE_COPIE);
}

// The measure of the exchange area, clamped into the echo area.
void MESURE() {
  int x = 0, y = 0;
  GKSX_NCOOR_P_QL_MESURE_XY(x, y);
  G.X_PIXEL = std::clamp(x, G.ZONE[0], G.ZONE[2]);
  G.Y_PIXEL = std::clamp(y, G.ZONE[1], G.ZONE[3]);
  GKSCOORD_MOD::GKSX_COORD_P_TRANS_PIXEL_EN_DC(G.X_PIXEL, G.Y_PIXEL, G.X_DC, G.Y_DC);
}

// The echo follows the measure.
void SUIVRE() {
  GKSX_ENUNI_P_TRACE_ECHO(0);
  MESURE();
  GKSX_ENUNI_P_TRACE_ECHO(1);
}

// The points of line 1 of the polyline buffer (DC) from pixel vertices.
void RANGER_POINTS(const std::vector<std::array<int, 2>>& points) {
  GKSCOORD_MOD::GKSX_COORD_P_VIDER_LIGNES();
  GKSCOORD_MOD::GKSX_COORD_P_AJOUTER_LIGNE();
  GKSCOORD_MOD::GKSX_COORD_P_FIXER_LIGNE_COURANTE(1);
  std::vector<float> x, y;
  for (const auto& p : points) {
    float X, Y;
    GKSCOORD_MOD::GKSX_COORD_P_TRANS_PIXEL_EN_DC(p[0], p[1], X, Y);
    x.push_back(X);
    y.push_back(Y);
  }
  GKSCOORD_MOD::GKSX_COORD_P_FIXER_LIGNE(int(x.size()), x.data(), y.data());
}

bool PRIS(int options, int bits) { return (options & bits) == bits; }

}  // namespace

void GKSX_ENUNI_P_INSTALLER() {
  static bool fait = false;
  if (fait) return;
  fait = true;
  GKSWIN_MOD::Requetes r;
  r.POINT = GKSX_ENUNI_P_ATTENDRE_POINT_SOFT;
  r.LIGNE = GKSX_ENUNI_P_ATTENDRE_LIGNE_SOFT;
  r.VALEUR = GKSX_ENUNI_P_ATTENDRE_VALEUR_SOFT;
  r.CHOIX = GKSX_ENUNI_P_ATTENDRE_CHOIX_SOFT;
  r.TEXTE = GKSX_ENUNI_P_ATTENDRE_TEXTE_SOFT;
  GKSWIN_MOD::GKSWIN_INSTALLER_ENTREE(r);
}

void GKSX_EDISP_P_ACTION(int action) {
  GKSX_NCOOR_G.ACTION_ENTREE = action;
  K::GKSX_MODE_P_MODULE_ENTREE_KWIN();
}

int GKSX_ENUNI_P_ATTENDRE_EVENT() {
  namespace F = GKSC_FENETRE_MOD;
  using Horloge = std::chrono::steady_clock;
  const bool ecran = F::GKSC_AFFICHAGE();
  const auto debut = Horloge::now();
  for (int vides = 0;; ++vides) {
    GKSX_NCOOR_G.GACHETTE = GKSX_NCOOR_G.POSITION = GKSX_NCOOR_G.CARACTERE = 0;
    GKSX_EDISP_P_ACTION(K::ACTION_POLL);
    if (GKSX_NCOOR_G.EVENT != K::EV_RIEN) return G.EVENEMENT = GKSX_NCOOR_G.EVENT;
    // Without a display nothing more can come once the ring is read; with
    // one, each poll sleeps on the connection (bounded only when the window
    // layer's wait is).
    const bool borne = F::GKSC_DELAI_ATTENTE_MS >= 0 &&
                       Horloge::now() - debut > std::chrono::milliseconds(2 * F::GKSC_DELAI_ATTENTE_MS + 100);
    if ((!ecran && vides >= MAX_POLLS_VIDES) || (ecran && borne)) {
      G.SANS_ENTREE = true;
      return -1;
    }
  }
}

int GKSX_ENUNI_F_STATUT(int gachette, int etat, int options, bool ligne) {
  const bool m = (etat & K::ETAT_SOURIS) != 0;
  if (gachette == 32) return 1;
  if (!ligne && (gachette == 7 || gachette == 9)) return 1;
  if (gachette == 1 && !m && !ligne && (options & 0xC) == 0) return 1;
  if (gachette == 3 && !m && (ligne || PRIS(options, 0xC0))) return 1;
  if (gachette == 1 && m && PRIS(options, 0x30)) return 1;
  if (gachette == 3 && m && PRIS(options, 0x300)) return 1;
  return 0;
}

void GKSX_ENUNI_P_TRACE_ECHO(int mode) {
  if (!GKSENTREE_MOD::GKSX_ATRIN_G.ECHO || !PRIM) return;
  if (mode == 1 && !G.ECHO_AFFICHE) {
    DESSINE_ECHO();
    G.ECHO_AFFICHE = true;
  } else if (mode == 0 && G.ECHO_AFFICHE) {
    EFFACE_ECHO();
    G.ECHO_AFFICHE = false;
  }
}

// ---- locator --------------------------------------------------------------------------
void GKSX_ENUNI_P_ATTENDRE_POINT_SOFT(Primitive p, const Capacites&) {
  DEBUT(GKSENINI_MOD::POINT, p, K::CONTEXTE_CURSEUR);
  const int options = GKSX_ATREN_G.OPTIONS;
  MESURE();
  GKSX_ENUNI_P_TRACE_ECHO(1);
  while (!G.FIN_SAISIE) {
    const int e = GKSX_ENUNI_P_ATTENDRE_EVENT();
    if (e < 0) break;
    if (e == K::EV_MOUVEMENT) SUIVRE();
    if (e == K::EV_GACHETTE) {
      G.GACHETTE = GKSX_NCOOR_G.GACHETTE;
      G.FIN_SAISIE = G.GACHETTE != -2 && G.GACHETTE != -3;
      SUIVRE();
    }
    if (e == K::EV_CARACTERE && (options & 0x40000)) G.FIN_SAISIE = true;
  }
  FIN();
  G.ETAT = GKSX_NCOOR_G.ETAT_CLAVIER_SOURIS;
  const int statut = G.FIN_SAISIE ? GKSX_ENUNI_F_STATUT(G.GACHETTE, G.ETAT, options) : 0;
  if (statut == 1) RANGER_POINTS({{G.X_PIXEL, G.Y_PIXEL}});
  GKSX_NCOOR_G.RESULTAT = statut;
}

// ---- stroke ---------------------------------------------------------------------------
void GKSX_ENUNI_P_ATTENDRE_LIGNE_SOFT(Primitive p, const Capacites&) {
  DEBUT(GKSENINI_MOD::LIGNE, p, K::CONTEXTE_CURSEUR);
  const int options = GKSX_ATREN_G.OPTIONS;
  const std::size_t max = std::size_t(std::clamp(ENTREE().TAILLE_LIGNE, 1, GKSCOORD_MOD::MAX_POINTS));
  MESURE();
  GKSX_ENUNI_P_TRACE_ECHO(1);
  const bool echo = GKSENTREE_MOD::GKSX_ATRIN_G.ECHO;
  while (!G.FIN_SAISIE) {
    const int e = GKSX_ENUNI_P_ATTENDRE_EVENT();
    if (e < 0) break;
    if (e == K::EV_MOUVEMENT) SUIVRE();
    if (e != K::EV_GACHETTE) continue;
    GKSX_ENUNI_P_TRACE_ECHO(0);
    MESURE();
    const int g = GKSX_NCOOR_G.GACHETTE;
    G.GACHETTE = g;
    if (g == 1 && (GKSX_NCOOR_G.ETAT_CLAVIER_SOURIS & K::ETAT_SOURIS) == 0) {
      if (G.SOMMETS.size() < max) {  // a vertex at the pointer: its segment stays drawn
        G.SOMMETS.push_back({G.X_PIXEL, G.Y_PIXEL});
        if (echo) SEGMENTS_LIGNE(G.SOMMETS.size() - 1);
      }
    } else if (g == -2 || g == -3) {
      if (!G.SOMMETS.empty()) {
        if (echo) SEGMENTS_LIGNE(G.SOMMETS.size() - 1);
        G.SOMMETS.pop_back();
      }
    } else if (g == 3 || g == 6 || g == 32 || g == 1) {
      G.FIN_SAISIE = true;
    }
    GKSX_ENUNI_P_TRACE_ECHO(1);
  }
  if (echo) SEGMENTS_LIGNE(1);  // the stroke drawn during the input removed
  FIN();
  G.ETAT = GKSX_NCOOR_G.ETAT_CLAVIER_SOURIS;
  const int statut = G.FIN_SAISIE ? GKSX_ENUNI_F_STATUT(G.GACHETTE, G.ETAT, options, true) : 0;
  if (statut == 1) RANGER_POINTS(G.SOMMETS);
  GKSX_NCOOR_G.RESULTAT = statut;
}

// ---- valuator -------------------------------------------------------------------------
void GKSX_ENUNI_P_ATTENDRE_VALEUR_SOFT(Primitive p, const Capacites&) {
  DEBUT(GKSENINI_MOD::VALEUR, p, K::CONTEXTE_CURSEUR);
  const int options = GKSX_ATREN_G.OPTIONS;
  const GKSENINI_MOD::Entree& en = ENTREE();
  const float bas = en.BAS, haut = en.HAUT;
  // The pointer starts at the initial value.
  const float t0 = haut > bas ? (en.VALEUR - bas) / (haut - bas) : 0.f;
  GKSX_NCOOR_P_FX_MESURE_XY(G.ZONE[0] + GKSCOORD_MOD::GKSX_COORD_F_ARRONDI(t0 * float(G.ZONE[2] - G.ZONE[0])),
                            (G.ZONE[1] + G.ZONE[3]) / 2);
  MESURE();
  GKSX_ENUNI_P_TRACE_ECHO(1);
  while (!G.FIN_SAISIE) {
    const int e = GKSX_ENUNI_P_ATTENDRE_EVENT();
    if (e < 0) break;
    if (e == K::EV_MOUVEMENT) SUIVRE();
    if (e == K::EV_GACHETTE) {
      G.GACHETTE = GKSX_NCOOR_G.GACHETTE;
      G.FIN_SAISIE = G.GACHETTE != -2 && G.GACHETTE != -3;
      SUIVRE();
    }
  }
  FIN();
  G.ETAT = GKSX_NCOOR_G.ETAT_CLAVIER_SOURIS;
  const int statut = G.FIN_SAISIE ? GKSX_ENUNI_F_STATUT(G.GACHETTE, G.ETAT, options) : 0;
  if (statut == 1) {
    const int l = std::max(G.ZONE[2] - G.ZONE[0], 1);
    GKSX_NCOOR_P_FX_VALEUR(bas + (haut - bas) * float(G.X_PIXEL - G.ZONE[0]) / float(l));
  }
  GKSX_NCOOR_G.RESULTAT = statut;
}

// ---- choice ---------------------------------------------------------------------------
namespace {

// The application told which entry is highlighted; the driver's input state
// set again afterwards (the application may have drawn).
void MENU_UTILISATEUR(const Capacites& capa, int choix) {
  if (!HOOK_MENU) return;
  const int code = GKSX_NCOOR_G.CODE_FONCTION;
  HOOK_MENU(choix);
  GKSX_NCOOR_G.CODE_FONCTION = code;
  if (capa[36]) SOUS_CODE(36, 1);
  GKSCOORD_MOD::GKSX_COORD_P_FIXER_RECTANGLE_DECOUPAGE(GKSWIN_MOD::GKSX_WIN_G.POSTE_COURANT);
  SOUS_CODE(PR_MODE_AFFICHAGE, MODE_COPIE);
}

// The text lines of the box: the menu's echo rectangle (pixels).
void CLOTURE_MENU() {
  auto& a = GKSX_ATREN_G;
  a.ZONE_PIXEL = {a.X_TEXTE, a.Y_TEXTE - a.HAUT_LIGNE * a.NB_VISIBLES + 1, a.X_TEXTE + a.LARG_UTILE - 1, a.Y_TEXTE};
}

// Choice by function key: its number (F1 .. F10), none when the wait gave up.
void CHOIX_TOUCHE_FONCTION() {
  GKSX_NCOOR_G.CONTEXTE = K::CONTEXTE_FONCTION;
  GKSX_EDISP_P_ACTION(K::ACTION_CONTEXTE);
  int k = 0;
  GKSX_ENUNI_P_ATTENDRE_TOUCHE_FONCTION(k);
  GKSX_NCOOR_G.RESULTAT = k > 0 ? 1 : 0;
  if (k > 0) GKSX_NCOOR_P_FX_CHOIX(k);
}

// Choice by menu, in the driver's box: the highlight follows the pointer,
// the arrow and page keys and the scroll bar; a trigger ends it.
void CHOIX_MENU(const Capacites& capa) {
  auto& a = GKSX_ATREN_G;
  const int options = a.OPTIONS;
  const bool echo = a.ECHO;
  GKSCOORD_MOD::GKSX_COORD_P_FIXER_RECTANGLE_DECOUPAGE(GKSWIN_MOD::GKSX_WIN_G.POSTE_COURANT);
  SOUS_CODE(PR_MODE_AFFICHAGE, MODE_COPIE);  // the menu is drawn, not in exclusive-or
  if (capa[36]) SOUS_CODE(36, 0);
  GKSX_NCOOR_G.RESULTAT = 0;
  if (echo) {
    auto& t = GKSDETA_MOD::GKSX_ATRES_G;
    t.NUM_COULEUR_PRIM = 1;
    SOUS_CODE(27, 0);  // lays the box out, saves the screen under it
    if (a.NB_VISIBLES <= 0) return;
    if (!PRIS(options, GKSATREN_MOD::OPT_SANS_SAUVEGARDE_2)) SOUS_CODE(29, 0);
    CLOTURE_MENU();
  } else {
    // Nothing drawn: every entry counts as shown; the keys move the choice.
    a.NB_ARTICLES = a.NB_VISIBLES = a.NB_CHAMP;
  }
  if (a.NB_ARTICLES <= 0) return;
  GKSX_NCOOR_G.CONTEXTE = K::CONTEXTE_EDITION;
  GKSX_EDISP_P_ACTION(K::ACTION_CONTEXTE);
  const int n = a.NB_ARTICLES, v = std::max(a.NB_VISIBLES, 1);
  const GKSENINI_MOD::Entree& en = ENTREE();
  int c = std::clamp(en.CHOIX, 1, std::max(n, 1));
  a.SUIVI = 0;
  if (en.STATUT_CHOIX == 2) {
    a.SUIVI = 1;  // nothing highlighted; the arrow keys wrap
    c = 0;
  } else if (PRIS(options, GKSATREN_MOD::OPT_SANS_SAUVEGARDE_2)) {
    int x = 0, y = 0;
    GKSX_NCOOR_P_QL_MESURE_XY(x, y);
    const auto& z = a.ZONE_PIXEL;
    if (x >= z[0] && x <= z[2] && y >= z[1] && y <= z[3]) c = 0;
  }
  int l = std::max(c, v), f = l - v + 1, t = 0;
  a.CHOIX = 0;
  bool redessin = true;
  while (t == 0) {
    if (redessin) {
      a.PREM_LIGNE = f;
      a.DERN_LIGNE = std::min(l, n);
      if (a.CHOIX != c) {
        a.CHOIX = c;
        MENU_UTILISATEUR(capa, c);
      }
      if (PRIS(options, GKSATREN_MOD::OPT_SANS_SAUVEGARDE_1 | GKSATREN_MOD::OPT_SANS_SAUVEGARDE_2)) break;
      if (echo) SOUS_CODE(33, 0);
      if (options & GKSATREN_MOD::OPT_SANS_SAUVEGARDE_1) break;
    }
    if (!GKSX_ENUNI_P_ATTENDRE_MENU(t, c, f, l, redessin)) break;
  }
  G.ETAT = GKSX_NCOOR_G.ETAT_CLAVIER_SOURIS;
  const bool valide = t != 0 && t != 32 && GKSX_ENUNI_F_STATUT(t, G.ETAT, options) == 1;
  if (valide) {
    GKSX_NCOOR_G.RESULTAT = c == 0 ? 2 : 1;
    GKSX_NCOOR_P_FX_CHOIX(c);
  }
  if (echo) SOUS_CODE(28, 0);  // the screen under the box back
}

}  // namespace

void GKSX_ENUNI_P_FX_MENU_UTILISATEUR(MenuUtilisateur hook) { HOOK_MENU = hook; }

void GKSX_ENUNI_P_QL_CLOTURE_ENTREE_MENU_CHAINE(std::array<float, 4>& zone) {
  const auto& a = GKSX_ATREN_G;
  float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  GKSCOORD_MOD::GKSX_COORD_P_TRANS_PIXEL_EN_DC(a.X_BOITE, a.Y_BOITE - a.HAUT_BOITE, x0, y0);
  GKSCOORD_MOD::GKSX_COORD_P_TRANS_PIXEL_EN_DC(a.X_BOITE + a.LARG_BOITE - 1, a.Y_BOITE, x1, y1);
  zone = {x0, x1, y0, y1};
}

void GKSX_ENUNI_P_ATTENDRE_TOUCHE_FONCTION(int& t) {
  t = 0;
  for (;;) {
    const int e = GKSX_ENUNI_P_ATTENDRE_EVENT();
    if (e < 0) return;
    // Only F1 .. F10: other keys and key releases (the release of the key
    // that answered the previous request) are passed over.
    if (e == K::EV_TOUCHE_FONCTION && GKSX_NCOOR_G.GACHETTE >= 1 && GKSX_NCOOR_G.GACHETTE <= 10) {
      t = GKSX_NCOOR_G.GACHETTE;
      return;
    }
  }
}

bool GKSX_ENUNI_P_ATTENDRE_MENU(int& t, int& h, int& f, int& l, bool& change) {
  const auto& a = GKSX_ATREN_G;
  const int n = a.NB_ARTICLES, v = std::max(a.NB_VISIBLES, 1);
  const bool boucle = a.SUIVI == 1;
  t = 0;
  for (;;) {
    change = false;
    int c = h;
    int e = GKSX_ENUNI_P_ATTENDRE_EVENT();
    if (e < 0) return false;
    if (e == K::EV_MOUVEMENT) {
      int x = 0, y = 0;
      GKSX_NCOOR_P_QL_MESURE_XY(x, y);
      if (a.HAUT_LIGNE > 0) c = (a.Y_TEXTE - y) / a.HAUT_LIGNE + f;
    } else if (e == K::EV_POSITION) {
      const int p = GKSX_NCOOR_G.POSITION;
      e = K::EV_RIEN;
      switch (p) {
        case 1:
        case 2:
          if (a.OPTIONS & 0x200000) {
            e = K::EV_GACHETTE;
            GKSX_NCOOR_P_FX_GACHETTE(p == 1 ? 23 : 24);
          }
          break;
        case 3: c = boucle && h < 2 ? n : h - 1; break;
        case 4: c = boucle && h >= n ? 1 : h + 1; break;
        case 11:
          if (c == f) {
            if (f != 1) {
              f = std::max(1, f - v + 1);
              l = f + v - 1;
              h = c = f;
              change = true;
            }
          } else {
            c = f;
          }
          break;
        case 12:
          if (c == l) {
            if (l != n) {
              l = std::min(n, l + v - 1);
              f = l - v + 1;
              h = c = l;
              change = true;
            }
          } else {
            c = l;
          }
          break;
        case 5:
        case 7: c = 1; break;
        case 6:
        case 8: c = n; break;
        default: break;
      }
    } else if (e == K::EV_ASCENSEUR) {
      const int p = GKSX_NCOOR_G.POSITION;
      e = K::EV_RIEN;
      if (p == 13 && a.PREM_LIGNE != f) {
        f = a.PREM_LIGNE;
        l = f + v - 1;
        change = true;
      } else if (p == 16 && f > 1) {
        --f, --l, change = true;
      } else if (p == 17 && l < n) {
        ++f, ++l, change = true;
      } else if (p == 20 && f > 1) {
        f = std::max(1, f - v + 1);
        l = f + v - 1;
        change = true;
      } else if (p == 21 && l < n) {
        l = std::min(n, l + v - 1);
        f = l - v + 1;
        change = true;
      }
    }
    if (e == K::EV_GACHETTE) t = GKSX_NCOOR_G.GACHETTE;
    if (!change && c != h) {
      c = std::clamp(c, 1, std::max(n, 1));
      if (c != h) {
        h = c;
        change = true;
        if (l < h) {
          l = h;
          f = h - v + 1;
        } else if (h < f) {
          f = h;
          l = h + v - 1;
        }
      }
    }
    if (e == K::EV_SORTIE) {
      h = 0;
      change = true;
    }
    if (e == K::EV_GACHETTE || change) return true;
  }
}

void GKSX_ENUNI_P_SELECTE_OBJET(int n, int& genre, int& i) {
  genre = OBJET_RIEN;
  int xp = 0, yp = 0;
  GKSX_NCOOR_P_QL_MESURE_XY(xp, yp);
  float px = 0, py = 0;
  GKSCOORD_MOD::GKSX_COORD_P_TRANS_PIXEL_EN_DC(xp, yp, px, py);
  const double Px = px, Py = py;
  auto V = [](int j) {
    float x = 0, y = 0;
    GKSCOORD_MOD::GKSX_COORD_P_QUEL_POINT(j, x, y);
    return std::array<double, 2>{x, y};
  };
  auto d2 = [&](const std::array<double, 2>& v) { return (v[0] - Px) * (v[0] - Px) + (v[1] - Py) * (v[1] - Py); };
  double mieux = 0.000004;  // 0.002 DC
  for (int j = 1; j <= n; ++j)
    if (const double d = d2(V(j)); d < mieux) {
      mieux = d;
      i = j;
      genre = OBJET_SOMMET;
    }
  if (genre != OBJET_RIEN) return;
  for (int j = 1; j < n; ++j) {
    const auto A = V(j), B = V(j + 1);
    const double Dx = B[0] - A[0], Dy = B[1] - A[1], Ex = Px - A[0], Ey = Py - A[1];
    const double L = Dx * Dx + Dy * Dy, s = Dx * Ex + Dy * Ey;
    if (!(L > 0 && s > 0 && s < L)) continue;  // the foot strictly inside the segment
    const double q = (Ey * Dx - Ex * Dy) * (Ey * Dx - Ex * Dy) / L;
    if (q < mieux) {
      mieux = q;
      i = j;
      genre = OBJET_SEGMENT;
    }
  }
  if (genre != OBJET_RIEN || n < 1) return;
  mieux = 0.0004;  // 0.02 DC around the ends
  if (const double d = d2(V(1)); d <= mieux) {
    mieux = d;
    i = 1;
    genre = OBJET_PREMIER;
  }
  if (d2(V(n)) <= mieux) {
    i = n;
    genre = OBJET_DERNIER;
  }
}

void GKSX_ENUNI_P_ATTENDRE_CHOIX_SOFT(Primitive p, const Capacites& capa) {
  DEBUT(GKSENINI_MOD::CHOIX, p, K::CONTEXTE_EDITION);
  auto& a = GKSX_ATREN_G;
  if (a.TYPE_ECHO == 2) {
    CHOIX_TOUCHE_FONCTION();
  } else {
    switch (a.TYPE_ECHO) {
      case 1:
      case 3:
      case 4: a.TITRE = a.CADRE = a.ASCENSEUR = false; break;
      case -1:
        a.TITRE = (a.OPTIONS & 0x1) != 0;
        a.CADRE = (a.OPTIONS & 0x2) != 0;
        a.ASCENSEUR = (a.OPTIONS & 0x800) != 0;
        break;
      case -2: a.TITRE = a.CADRE = a.ASCENSEUR = true; break;
      default: break;
    }
    for (const std::string& s : CHAINES()) GKSATREN_MOD::GKSX_ATREN_AJOUTER_CHAMP(s);
    if (a.TITRE && a.NB_CHAMP > 0) --a.NB_CHAMP;  // the last string is the title
    CHOIX_MENU(capa);
  }
  FIN();
}

// ---- string ---------------------------------------------------------------------------
void GKSX_ENUNI_P_ATTENDRE_TEXTE_SOFT(Primitive p, const Capacites&) {
  DEBUT(GKSENINI_MOD::TEXTE, p, K::CONTEXTE_EDITION);
  const int options = GKSX_ATREN_G.OPTIONS;
  const GKSENINI_MOD::Entree& en = ENTREE();
  auto& t = GKSDETA_MOD::GKSX_ATRES_G;
  const int capacite = std::clamp(en.TAILLE_TEXTE, 1, int(LONG_TEXTE));
  std::string texte = en.CHAINE.substr(0, std::size_t(capacite));
  int curseur = std::clamp(en.POSITION_TEXTE, 1, int(texte.size()) + 1);  // before character curseur
  GKSX_ATREN_G.TAILLE_MAX = capacite;
  auto publier = [&] {
    std::fill(t.TEXTE_ES.begin(), t.TEXTE_ES.end(), ' ');
    std::copy(texte.begin(), texte.end(), t.TEXTE_ES.begin());
    t.LONG_TEXTE = int(texte.size());
    GKSX_ATREN_G.CURSEUR = GKSX_ATREN_G.ANCRE = curseur;
  };
  publier();
  while (!G.FIN_SAISIE) {
    const int e = GKSX_ENUNI_P_ATTENDRE_EVENT();
    if (e < 0) break;
    if (e == K::EV_CARACTERE) {
      const int c = GKSX_NCOOR_G.CARACTERE;
      if (c == -7) {  // pasted by the input module into the text
        texte.assign(t.TEXTE_ES.data(), std::size_t(std::clamp(t.LONG_TEXTE, 0, capacite)));
        curseur = std::clamp(GKSX_ATREN_G.CURSEUR, 1, int(texte.size()) + 1);
      } else if (c == -3) {
        if (curseur > 1) texte.erase(std::size_t(--curseur - 1), 1);
      } else if (c == -2) {
        if (curseur <= int(texte.size())) texte.erase(std::size_t(curseur - 1), 1);
      } else if (c > 0 && int(texte.size()) < capacite) {
        texte.insert(std::size_t(curseur - 1), 1, char(c));
        ++curseur;
      }
      publier();
    } else if (e == K::EV_POSITION) {
      switch (GKSX_NCOOR_G.POSITION) {
        case 1: curseur = std::max(curseur - 1, 1); break;
        case 2: curseur = std::min(curseur + 1, int(texte.size()) + 1); break;
        case 5: curseur = 1; break;
        case 6: curseur = int(texte.size()) + 1; break;
        default: break;
      }
      publier();
    } else if (e == K::EV_GACHETTE) {
      G.GACHETTE = GKSX_NCOOR_G.GACHETTE;
      G.FIN_SAISIE = G.GACHETTE == 7 || G.GACHETTE == 6 || G.GACHETTE == 9;
    }
  }
  FIN();
  G.ETAT = GKSX_NCOOR_G.ETAT_CLAVIER_SOURIS;
  const int statut = G.FIN_SAISIE ? GKSX_ENUNI_F_STATUT(G.GACHETTE, G.ETAT, options) : 0;
  if (statut == 1) GKSX_NCOOR_P_FX_TEXTE(texte);
  GKSX_NCOOR_G.RESULTAT = statut;
}

}  // namespace GKSENUNI_MOD
