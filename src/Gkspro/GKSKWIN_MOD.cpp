// GKSKWIN_MOD: input module 6 (see the header).
#include "Gkspro/GKSKWIN_MOD.hpp"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "Gksfen/GKSC_FENETRE_MOD.hpp"
#include "Gkspro/GKSATREN_MOD.hpp"
#include "Gkspro/GKSDETA_MOD.hpp"
#include "Gkspro/GKSNCOOR_MOD.hpp"
#include "Gkspro/GKSWIN_MOD.hpp"

namespace GKSKWIN_MOD {

EtatEntree GKSX_KWIN_G;

namespace {

using namespace GKSNCOOR_MOD;
using GKSATREN_MOD::GKSX_ATREN_G;
namespace F = GKSC_FENETRE_MOD;
EtatEntree& K = GKSX_KWIN_G;

int POSTE() { return GKSWIN_MOD::GKSX_WIN_G.POSTE_COURANT; }
int HAUTEUR() {
  const int s = std::clamp(POSTE(), 0, GKSWIN_MOD::NB_POSTES);
  return GKSWIN_MOD::GKSX_WIN_G.POSTES[std::size_t(s)].HAUTEUR;
}
int CODE() { return GKSX_NCOOR_G.CODE_FONCTION; }
bool OPTION(int bit) { return (GKSX_ATREN_G.OPTIONS & bit) != 0; }
int ETAT() {
  int e = 0;
  GKSX_NCOOR_P_QL_ETAT_CLAVIER_SOURIS(e);
  return e;
}

void LIRE(int& bouton, int& x, int& ligne, int& caractere, int& touche, int& double_clic) {
  F::GKSC_ATTENDRE_EVENEMENT(POSTE(), K.POMPE, bouton, x, ligne, caractere, touche, double_clic);
}

// Waits for a button code (a release, usually); gives up without a display
// once the ring is empty, since nothing can come.
void ATTEND_SOURIS(int code) {
  K.POMPE = 1;
  for (;;) {
    int b, x, r, c, t, d;
    LIRE(b, x, r, c, t, d);
    if (b == code) break;
    if (b == 0 && !F::GKSC_AFFICHAGE()) return;
  }
  GKSX_KWIN_P_FX_ETAT_SOURIS(code);
}

void FX_TRACE() {
  const int code = CODE();
  if (code == FC_ATTENDRE_POINT || code == FC_ATTENDRE_LIGNE) {
    K.TRACE = true;
    return;
  }
  const bool gauche = code == FC_ATTENDRE_CHOIX || (K.BOUTONS & 1) != 0;
  const bool droit = code == FC_ATTENDRE_CHOIX || (K.BOUTONS & 2) != 0;
  if (gauche && !OPTION(GKSATREN_MOD::OPT_GAUCHE_SANS_GACHETTE) && !OPTION(GKSATREN_MOD::OPT_GAUCHE_SANS_SUIVI)) {
    K.TRACE = true;
  } else if (droit && OPTION(GKSATREN_MOD::OPT_DROIT_GACHETTE) && OPTION(GKSATREN_MOD::OPT_DROIT_SUIVI)) {
    K.TRACE = true;
  } else {
    K.TRACE = GKSX_ATREN_G.SUIVI == 1;
  }
}

void PLACER(int x, int y) { F::GKSC_PLACER_CURSEUR(POSTE(), x, HAUTEUR() - y - 1); }

// A scroll bar clicked: the position code of the part under the point.
int PARTIE_ASCENSEUR(int x, int y) {
  const auto& a = GKSX_ATREN_G;
  if (CODE() == FC_ATTENDRE_CHOIX) {  // vertical, y upwards
    if (y > a.ASC_FIN_BOUTON1) return 16;
    if (y > a.ASC_DEB_CURSEUR) return 20;
    if (y < a.ASC_FIN_CURSEUR) return y > a.ASC_DEB_BOUTON2 ? 21 : y > a.ASC_BAS ? 17 : 0;
    return 0;
  }
  if (x < a.ASC_FIN_BOUTON1) return 14;
  if (x < a.ASC_DEB_CURSEUR) return 18;
  if (x > a.ASC_FIN_CURSEUR) return x < a.ASC_DEB_BOUTON2 ? 19 : x < a.ASC_DROITE ? 15 : 0;
  return 0;
}

void INIT_ENTREE() {
  K.PAS = {1, 1, 10, 10, 2};
  if (K.PREMIERE_FOIS) {
    K.PREMIERE_FOIS = false;
    K.BOUTONS = 0;
  }
}

bool CONFINE() { return CODE() == FC_ATTENDRE_POINT && OPTION(GKSATREN_MOD::OPT_CURSEUR_CONFINE); }

void FX_CONTEXTE_ENTREE() {
  GKSX_NCOOR_P_QL_CONTEXTE(K.CONTEXTE);
  if (CONFINE()) {
    const auto& z = GKSX_ATREN_G.ZONE_PIXEL;
    F::GKSC_LIMITER_CURSEUR(POSTE(), z[0], HAUTEUR() - z[3] - 1, z[2], HAUTEUR() - z[1] - 1);
  }
  K.DANS_ZONE = false;
  GKSX_ATREN_G.ASC_GLISSE = false;
  for (int b : {ETAT_MAJ, ETAT_CTRL, ETAT_ALT}) GKSX_NCOOR_P_FX_ETAT_CLAVIER_SOURIS(-b);
  K.POMPE = 0;
}

void TERMINE_ENTREE() {
  K.CONTEXTE = 0;
  if (CONFINE()) F::GKSC_LIMITER_CURSEUR(POSTE(), 0, 0, 0, 0);
}

void EVENEMENT_TOUCHE_FONCTION() {
  K.POMPE = 1;
  int b, x, r, c, t, d;
  LIRE(b, x, r, c, t, d);
  if (t >= 112 && t <= 121) t -= 111;
  if (t == 0) {
    GKSX_NCOOR_P_FX_EVENT(EV_RIEN);
    return;
  }
  GKSX_NCOOR_P_FX_GACHETTE(t);
  GKSX_NCOOR_P_FX_EVENT(EV_TOUCHE_FONCTION);
}

// The mouse inside the echo area (step d of a poll).
int SOURIS_DEDANS(int bouton, int x, int y, int dx, int dy, bool touches) {
  auto& a = GKSX_ATREN_G;
  const int code = CODE(), etat = ETAT();
  int e = EV_RIEN;
  if (!K.DANS_ZONE) {
    K.DANS_ZONE = true;
    FX_TRACE();
  }
  if (code == FC_ATTENDRE_CHOIX && a.CHOIX == 0) e = EV_MOUVEMENT;
  if (dx != 0 || dy != 0) {
    GKSX_NCOOR_P_FX_MESURE_XY(x, y);
    if (touches) {
      PLACER(x, y);
      e = EV_MOUVEMENT;
    } else if (K.TRACE) {
      e = EV_MOUVEMENT;
    }
  }
  if (bouton == 0) return e;
  if (bouton == 1 && (etat & ETAT_DOUBLE)) return code == FC_ATTENDRE_TEXTE ? EV_DOUBLE_CLIC : e;
  const int numero = std::abs(bouton);
  if (code == FC_ATTENDRE_LIGNE) {
    if (bouton > 0) {
      GKSX_NCOOR_P_FX_GACHETTE(bouton);
      ATTEND_SOURIS(-bouton);
      return EV_GACHETTE;
    }
    return e;
  }
  const bool suit = (numero == 1 && !OPTION(GKSATREN_MOD::OPT_GAUCHE_SANS_GACHETTE)) ||
                    (numero == 3 && OPTION(GKSATREN_MOD::OPT_DROIT_GACHETTE));
  if (!suit) return e;
  if (code == FC_ATTENDRE_POINT) {
    if (bouton < 0 && OPTION(GKSATREN_MOD::OPT_RELACHEMENT)) {
      GKSX_NCOOR_P_FX_GACHETTE(numero);
      if (OPTION(GKSATREN_MOD::OPT_SANS_ATTENTE)) ATTEND_SOURIS(bouton);
      return EV_GACHETTE;
    }
    if (bouton > 0 && !OPTION(GKSATREN_MOD::OPT_RELACHEMENT)) {
      GKSX_NCOOR_P_FX_GACHETTE(numero);
      if (!OPTION(GKSATREN_MOD::OPT_SANS_ATTENTE)) ATTEND_SOURIS(-bouton);
      return EV_GACHETTE;
    }
    return e;
  }
  FX_TRACE();
  if (bouton > 0) {
    if (K.TRACE) e = EV_MOUVEMENT;
    if (code == FC_ATTENDRE_TEXTE && !(etat & ETAT_MAJ)) a.ETAT_SELECTION = 1;
    return e;
  }
  if (code == FC_ATTENDRE_TEXTE) {
    if (a.ANCRE == a.CURSEUR) {
      a.ETAT_SELECTION = 2;
      e = EV_SORTIE;
    }
    return e;
  }
  GKSX_NCOOR_P_FX_GACHETTE(numero);
  return EV_GACHETTE;
}

// One keyboard or mouse event as read: the request's function code, the
// button (negative: released), the key's position code and character, the
// pointer before (x0, y0) and after (X, Y) with the move (dx, dy), touches
// when the move came from the arrow keys.
struct Lecture {
  int code = 0, bouton = 0, position = 0, caractere = 0;
  int x0 = 0, y0 = 0, dx = 0, dy = 0, X = 0, Y = 0;
  bool touches = false;
};

// The thumb of a scroll bar being dragged: the view follows the move, the
// release ends the drag (and redraws a text that now fits). Returns the
// event.
int EVENEMENT_GLISSE(Lecture& l) {
  auto& a = GKSX_ATREN_G;
  int e = EV_RIEN;
  if (l.dx != 0 && l.code == FC_ATTENDRE_TEXTE) {
    a.ASC_DEPLACEMENT = l.dx;
    GKSX_KWIN_P_ASCENSEUR_TEXTE(l.position);
  }
  if (l.dy != 0 && l.code == FC_ATTENDRE_CHOIX) {
    a.ASC_DEPLACEMENT = l.dy;
    GKSX_KWIN_P_ASCENSEUR_CHOIX(l.position);
  }
  if (l.position != 0) {
    K.DECALAGE = a.ASC_DECALAGE;
    e = EV_ASCENSEUR;
    GKSX_NCOOR_P_FX_POSITION(l.position);
  } else if (l.bouton == -1) {
    a.ASC_GLISSE = false;
    const auto& t = GKSDETA_MOD::GKSX_ATRES_G;
    const int largeur_texte = t.POS_CAR[std::size_t(std::clamp(t.LONG_TEXTE + 2, 0, int(t.POS_CAR.size()) - 1))];
    if (l.code == FC_ATTENDRE_TEXTE && a.LARG_UTILE - 2 * a.ECART >= largeur_texte) e = EV_SORTIE;
  }
  return e;
}

// A button outside the echo zone, e the event so far: on the scroll bar a
// click on its parts or a grab of its thumb; elsewhere, when nothing else
// happened, under the options a trigger (a click in the box outside the
// zone gives no event at all). Returns the event.
int BOUTON_DEHORS(const Lecture& l, int e) {
  auto& a = GKSX_ATREN_G;
  const int bouton = l.bouton, X = l.X, Y = l.Y;
  const bool sur_barre = a.ASC_AFFICHE && std::abs(bouton) == 1 && a.ASC_GAUCHE <= X && X <= a.ASC_DROITE &&
                         a.ASC_BAS <= Y && Y <= a.ASC_HAUT;
  if (sur_barre && bouton == -1) {
    if (const int p = PARTIE_ASCENSEUR(X, Y); p != 0) {
      e = EV_ASCENSEUR;
      GKSX_NCOOR_P_FX_POSITION(p);
    }
  } else if (sur_barre && bouton == 1 && a.LONG_COURSE > 0) {
    const bool pouce = l.code == FC_ATTENDRE_CHOIX ? (a.ASC_FIN_CURSEUR <= Y && Y <= a.ASC_DEB_CURSEUR)
                                                   : (a.ASC_DEB_CURSEUR <= X && X <= a.ASC_FIN_CURSEUR);
    if (pouce) {
      a.ASC_GLISSE = true;
      a.ASC_DEPLACEMENT = 0;
      K.DECALAGE = 0;
      K.ORIGINE = l.code == FC_ATTENDRE_CHOIX ? std::array<int, 2>{a.PREM_LIGNE, a.DERN_LIGNE}
                                              : std::array<int, 2>{a.PREM_CAR, 0};
      GKSX_NCOOR_P_FX_MESURE_XY(X, Y);
    }
  }
  if (e == EV_RIEN && ((bouton == 1 && OPTION(GKSATREN_MOD::OPT_GAUCHE_DEHORS)) ||
                       (bouton == 3 && OPTION(GKSATREN_MOD::OPT_DROIT_DEHORS)))) {
    const bool boite = a.X_BOITE <= X && X < a.X_BOITE + a.LARG_BOITE - a.LARG_BOUTON &&
                       a.Y_BOITE - a.HAUT_BOITE < Y && Y <= a.Y_BOITE;
    if (boite) return EV_RIEN;
    e = EV_GACHETTE;
    GKSX_NCOOR_P_FX_GACHETTE(bouton);
    GKSX_NCOOR_P_FX_MESURE_XY(X, Y);
    GKSX_NCOOR_P_FX_ETAT_CLAVIER_SOURIS(ETAT_SOURIS);
    if (!OPTION(GKSATREN_MOD::OPT_SANS_ATTENTE_DEHORS)) ATTEND_SOURIS(-bouton);
  }
  return e;
}

// The arrow keys took the pointer out of the zone: it stops on the edge
// it crossed. Returns EV_MOUVEMENT when it did, else EV_RIEN.
int TOUCHES_DEHORS(const Lecture& l) {
  const auto& z = GKSX_ATREN_G.ZONE_PIXEL;
  int xs = l.X, ys = l.Y;
  bool arret = false;
  if (xs > z[2] && l.x0 < z[2]) xs = z[2], arret = true;
  if (xs < z[0] && l.x0 > z[0]) xs = z[0], arret = true;
  if (ys > z[3] && l.y0 < z[3]) ys = z[3], arret = true;
  if (ys < z[1] && l.y0 > z[1]) ys = z[1], arret = true;
  if (!arret) return EV_RIEN;
  GKSX_NCOOR_P_FX_MESURE_XY(xs, ys);
  PLACER(xs, ys);
  return EV_MOUVEMENT;
}

// The pointer outside the echo zone: leaving it may end a choice; then a
// button or the arrow keys. Returns the event.
int EVENEMENT_DEHORS(const Lecture& l) {
  int e = EV_RIEN;
  if (K.DANS_ZONE) {
    K.DANS_ZONE = false;
    if (l.code == FC_ATTENDRE_CHOIX && OPTION(GKSATREN_MOD::OPT_SORTIE_ZONE)) {
      e = EV_SORTIE;
      GKSX_NCOOR_P_FX_MESURE_XY(l.X, l.Y);
    }
  }
  if (l.bouton != 0) return BOUTON_DEHORS(l, e);
  if (l.touches) {
    const int t = TOUCHES_DEHORS(l);
    if (t != EV_RIEN) e = t;
  }
  return e;
}

// One keyboard or mouse event read and told to the waits as an event code,
// with its trigger, key position, character or measure.
void EVENEMENT_CLAVIER_SOURIS() {
  auto& a = GKSX_ATREN_G;
  Lecture l;
  l.code = CODE();
  int x, ligne, touche, double_clic;
  LIRE(l.bouton, x, ligne, l.caractere, touche, double_clic);
  K.POMPE = 1;
  if (double_clic == 1) GKSX_NCOOR_P_FX_ETAT_CLAVIER_SOURIS(ETAT_DOUBLE);
  if (double_clic == -1) GKSX_NCOOR_P_FX_ETAT_CLAVIER_SOURIS(-ETAT_DOUBLE);
  GKSX_KWIN_P_FX_ETAT_SOURIS(l.bouton);
  const int y = HAUTEUR() - ligne - 1;
  GKSX_NCOOR_P_QL_MESURE_XY(l.x0, l.y0);
  if (touche != 0 || l.caractere != 0)
    GKSX_KWIN_P_TRAITE_EVENEMENT_CLAVIER(l.dx, l.dy, l.position, l.caractere, l.bouton, touche);
  const int etat = ETAT();
  l.touches = l.dx != 0 || l.dy != 0;
  if (!l.touches) {
    l.dx = x - l.x0;
    l.dy = y - l.y0;
  }
  l.X = l.x0 + l.dx, l.Y = l.y0 + l.dy;
  K.X = l.X;
  K.Y = l.Y;
  int e = EV_RIEN;
  if (a.ASC_GLISSE) {
    e = EVENEMENT_GLISSE(l);
  } else if (l.caractere == -1) {
    e = EV_GACHETTE;
    GKSX_NCOOR_P_FX_GACHETTE(l.bouton);
  } else if (l.position != 0) {
    e = EV_POSITION;
    GKSX_NCOOR_P_FX_POSITION(l.position);
    if (l.code == FC_ATTENDRE_TEXTE && !(etat & ETAT_MAJ)) a.ETAT_SELECTION = 2;
  } else if (l.caractere != 0) {
    e = EV_CARACTERE;
    GKSX_NCOOR_P_FX_CARACTERE(l.caractere);
  } else {
    const auto& z = a.ZONE_PIXEL;
    const bool dehors = l.X < z[0] || l.X > z[2] - a.LARG_BOUTON || l.Y < z[1] || l.Y > z[3];
    e = dehors ? EVENEMENT_DEHORS(l) : SOURIS_DEDANS(l.bouton, l.X, l.Y, l.dx, l.dy, l.touches);
  }
  GKSX_NCOOR_P_FX_EVENT(e);
}

}  // namespace

void GKSX_MODE_P_MODULE_ENTREE_KWIN() {
  GKSWIN_MOD::GKSX_WIN_P_SELECTE_POSTE();
  int action = 0;
  GKSX_NCOOR_P_QL_ACTION_ENTREE(action);
  switch (action) {
    case ACTION_POLL:
      if (K.CONTEXTE == CONTEXTE_FONCTION) {
        EVENEMENT_TOUCHE_FONCTION();
      } else {
        EVENEMENT_CLAVIER_SOURIS();
      }
      break;
    case ACTION_INIT: INIT_ENTREE(); break;
    case ACTION_CONTEXTE: FX_CONTEXTE_ENTREE(); break;
    case ACTION_FIN: TERMINE_ENTREE(); break;
    case ACTION_REPRISE: K.PREMIERE_FOIS = true; break;
    default: break;
  }
}

void GKSX_KWIN_P_FX_ETAT_SOURIS(int code) {
  if (code == 0 || code == K.DERNIER_BOUTON) return;
  K.DERNIER_BOUTON = code;
  switch (code) {
    case 1: K.BOUTONS |= 1; break;
    case 3: K.BOUTONS |= 2; break;
    case 2: K.BOUTONS = 3; break;
    case -1: K.BOUTONS = (K.BOUTONS & 2) ? 2 : 0; break;
    case -3: K.BOUTONS = (K.BOUTONS & 1) ? 1 : 0; break;
    case -2: K.BOUTONS = 0; break;
    default: break;
  }
}

namespace {

// Cut (24), copy (3) or paste (22) between the anchor and the cursor of the
// edited text; gives the character code told on: -2 cut, -7 pasted, 0 none.
int TRAITE_PRESSE_PAPIERS(int caractere, bool edition) {
  auto& a = GKSX_ATREN_G;
  auto& t = GKSDETA_MOD::GKSX_ATRES_G;
  const int bas = std::min(a.ANCRE, a.CURSEUR), haut = std::max(a.ANCRE, a.CURSEUR);
  const std::string_view texte(t.TEXTE_ES.data(), std::size_t(std::clamp(t.LONG_TEXTE, 0, int(t.TEXTE_ES.size()))));
  if (caractere == 24)
    return edition && a.ANCRE != a.CURSEUR && F::GKSC_COPIER_TEXTE(POSTE(), texte, bas, haut) > 0 ? -2 : 0;
  if (caractere == 3) {
    if (edition && a.ANCRE != a.CURSEUR) F::GKSC_COPIER_TEXTE(POSTE(), texte, bas, haut);
    return 0;
  }
  if (!edition) return 0;
  std::string s(texte);
  const int capacite = std::min(a.TAILLE_MAX > 0 ? a.TAILLE_MAX : int(t.TEXTE_ES.size()), int(t.TEXTE_ES.size()));
  const int n = F::GKSC_COLLER_TEXTE(POSTE(), s, bas, haut, t.LONG_TEXTE, capacite);
  if (n < 0) return 0;
  std::copy_n(s.begin(), std::min(s.size(), t.TEXTE_ES.size()), t.TEXTE_ES.begin());
  t.LONG_TEXTE += n - (haut - bas);
  a.ANCRE = bas;
  a.CURSEUR = bas + n;
  return -7;
}

// A printable character while the cursor is moved: space triggers, '+' and
// '-' grow or shrink the keyboard steps unless characters are triggers.
// Clears the character when it gives no trigger.
void TRAITE_CARACTERE_CURSEUR(int& caractere, int& gachette) {
  const bool gachettes = OPTION(GKSATREN_MOD::OPT_CARACTERES_GACHETTES);
  if (caractere == ' ') {
    gachette = 32;
  } else if (!gachettes && caractere == '+') {
    K.PAS[2] += K.PAS[4];
    K.PAS[3] += K.PAS[4];
  } else if (!gachettes && caractere == '-') {
    for (int k : {2, 3})
      if (K.PAS[std::size_t(k)] > K.PAS[4]) K.PAS[std::size_t(k)] -= K.PAS[4];
  } else if (gachettes && caractere != '+' && caractere != '-') {
    gachette = caractere;
  }
  if (gachette == 0) caractere = 0;
}

// A character typed: escape, return and tab trigger, backspace erases, the
// clipboard keys act on the edited text; gives the trigger or the character.
void TRAITE_CARACTERE(int& caractere, int& gachette, bool edition) {
  switch (caractere) {
    case 27: gachette = 6; break;
    case 13: gachette = 7; break;
    case 9: gachette = 9; break;
    case 8:
      if (edition) {
        caractere = -3;
      } else {
        gachette = -3;
      }
      break;
    case 24:
    case 3:
    case 22: caractere = TRAITE_PRESSE_PAPIERS(caractere, edition); break;
    default:
      if (caractere < 32 || caractere >= 256) {
        caractere = 0;
      } else if (K.CONTEXTE == CONTEXTE_CURSEUR) {
        TRAITE_CARACTERE_CURSEUR(caractere, gachette);
      }
      break;
  }
}

// A key pressed: shift, control and alt kept in the keyboard state; arrows
// and page keys move the cursor (dx, dy in pixels) or, in editing, give a
// position code; delete erases; F1..F3 trigger 1..3.
void TRAITE_TOUCHE_ENFONCEE(int& dx, int& dy, int& position, int& caractere, int& gachette, int touche,
                            bool edition) {
  const int etat = ETAT();
  const bool ctrl = etat == ETAT_CTRL, simple = etat == 0 || etat == ETAT_MAJ;
  auto choisir = [&](int p_simple, int p_ctrl) { return simple ? p_simple : ctrl ? p_ctrl : 0; };
  const auto& pas = K.PAS;
  switch (touche) {
    case 16: GKSX_NCOOR_P_FX_ETAT_CLAVIER_SOURIS(ETAT_MAJ); break;
    case 17: GKSX_NCOOR_P_FX_ETAT_CLAVIER_SOURIS(ETAT_CTRL); break;
    case 18: GKSX_NCOOR_P_FX_ETAT_CLAVIER_SOURIS(ETAT_ALT); break;
    case 33: edition ? position = choisir(11, 7) : dy = pas[3]; break;
    case 34: edition ? position = choisir(12, 8) : dy = -pas[3]; break;
    case 35: edition ? position = choisir(6, 6) : dx = pas[2]; break;
    case 36: edition ? position = choisir(5, 5) : dx = -pas[2]; break;
    case 37: edition ? position = choisir(1, 5) : dx = -choisir(pas[0], pas[2]); break;
    case 38: edition ? position = choisir(3, 7) : dy = choisir(pas[1], pas[3]); break;
    case 39: edition ? position = choisir(2, 6) : dx = choisir(pas[0], pas[2]); break;
    case 40: edition ? position = choisir(4, 8) : dy = -choisir(pas[1], pas[3]); break;
    case 46:
      if (edition) {
        caractere = choisir(-2, -3);
      } else {
        gachette = choisir(-2, -3);
      }
      break;
    case 112:
    case 113:
    case 114: gachette = touche - 111; break;
    default: break;
  }
}

// A key released (its code negated): shift, control or alt leave the keyboard state.
void TRAITE_TOUCHE_RELACHEE(int touche) {
  if (touche == -16) GKSX_NCOOR_P_FX_ETAT_CLAVIER_SOURIS(-ETAT_MAJ);
  if (touche == -17) GKSX_NCOOR_P_FX_ETAT_CLAVIER_SOURIS(-ETAT_CTRL);
  if (touche == -18) GKSX_NCOOR_P_FX_ETAT_CLAVIER_SOURIS(-ETAT_ALT);
}

}  // namespace

void GKSX_KWIN_P_TRAITE_EVENEMENT_CLAVIER(int& dx, int& dy, int& position, int& caractere, int& gachette,
                                          int touche) {
  const bool edition = K.CONTEXTE == CONTEXTE_EDITION;
  gachette = 0;
  if (caractere != 0) {
    TRAITE_CARACTERE(caractere, gachette, edition);
  } else if (touche > 0) {
    TRAITE_TOUCHE_ENFONCEE(dx, dy, position, caractere, gachette, touche, edition);
  } else if (touche < 0) {
    TRAITE_TOUCHE_RELACHEE(touche);
  }
  if (gachette != 0) caractere = -1;
}

void GKSX_KWIN_P_ASCENSEUR_CHOIX(int& position) {
  auto& a = GKSX_ATREN_G;
  if (a.LONG_COURSE <= 0) return;
  const int d = a.NB_ARTICLES * a.ASC_DEPLACEMENT / a.LONG_COURSE;
  a.ASC_DECALAGE = d;
  if (d == K.DECALAGE) return;
  if (d <= 0) {
    a.DERN_LIGNE = std::min(K.ORIGINE[1] - d, a.NB_ARTICLES);
    a.PREM_LIGNE = a.DERN_LIGNE - a.NB_VISIBLES + 1;
  } else {
    a.PREM_LIGNE = std::max(K.ORIGINE[0] - d, 1);
    a.DERN_LIGNE = a.PREM_LIGNE + a.NB_VISIBLES - 1;
  }
  position = 13;
}

void GKSX_KWIN_P_ASCENSEUR_TEXTE(int& position) {
  auto& a = GKSX_ATREN_G;
  const auto& t = GKSDETA_MOD::GKSX_ATRES_G;
  if (a.LONG_COURSE <= 0) return;
  const int dernier = int(t.POS_CAR.size()) - 1;
  auto P = [&](int k) { return t.POS_CAR[std::size_t(std::clamp(k, 0, dernier))]; };
  const int largeur = P(t.LONG_TEXTE + 2), k0 = K.ORIGINE[0];
  const int avance = a.ASC_DEPLACEMENT * largeur / a.LONG_COURSE;
  int k = k0;
  if (a.ASC_DEPLACEMENT <= 0) {
    while (k > 1 && P(k) - P(k0) >= avance) --k;
  } else {
    while (k < dernier && a.LARG_UTILE + P(k) - 2 * a.ECART <= largeur && P(k) - P(k0) <= avance) ++k;
  }
  a.PREM_CAR = k;
  a.ASC_DECALAGE = k - k0;
  if (a.ASC_DECALAGE != K.DECALAGE) position = 13;
}

}  // namespace GKSKWIN_MOD
