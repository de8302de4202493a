// GKSKWIN_MOD: input module 6, the keyboard and mouse of the screen windows.
//
// The input dispatcher of the logical input devices calls the entry with an
// input action code in the exchange area (1 one poll, 2 initialise, 3 take
// the context of the request, 4 end the request, 5 and 6 nothing, 7 start
// afresh). A poll reads one event of the current window's ring
// (GKSC_FENETRE_MOD) and writes into the exchange area what the software
// devices consume:
//   event 0 nothing, 1 the pointer moved (measure), 2 an editing key's
//   position code, 3 the scroll bar clicked or its thumb dragged (position),
//   4 a trigger (with the measure for a mouse trigger outside the echo
//   area), 5 a character (or -2 delete, -3 delete backwards, -7 pasted),
//   6 a function key (trigger), 7 choice: the pointer left the echo area,
//   string: the thumb released with the whole text shown or a release
//   without selection, 8 string: a left double click;
//   the measure in driver pixels (y upwards), the trigger, the position code
//   (1 left .. 6 end, 7 / 8 control up / down, 11 / 12 page up / down, 13
//   the view scrolled, 14 .. 21 the arrows and track of a scroll bar), the
//   character, and the state bits (1 shift, 2 control, 4 alt, 8 double
//   click, 32 a mouse trigger).
// Contexts: 1 cursor keys (locator, stroke, valuator), 2 editing keys
// (choice by menu, string), 3 function keys (choice by function key).
// It reads the options word, echo area, box and scroll bar of the echo
// layout record (GKSATREN_MOD) and moves its menu and text box state.
//
// Module data: the input state (GKSX_KWIN_G).
#pragma once

#include <array>

namespace GKSKWIN_MOD {

enum Action : int {
  ACTION_POLL = 1, ACTION_INIT = 2, ACTION_CONTEXTE = 3, ACTION_FIN = 4, ACTION_AVANT_ECHO = 5, ACTION_APRES_ECHO = 6,
  ACTION_REPRISE = 7,
};
enum Contexte : int { CONTEXTE_AUCUN = 0, CONTEXTE_CURSEUR = 1, CONTEXTE_EDITION = 2, CONTEXTE_FONCTION = 3 };
enum Evenement : int {
  EV_RIEN = 0, EV_MOUVEMENT = 1, EV_POSITION = 2, EV_ASCENSEUR = 3, EV_GACHETTE = 4, EV_CARACTERE = 5,
  EV_TOUCHE_FONCTION = 6, EV_SORTIE = 7, EV_DOUBLE_CLIC = 8,
};
enum EtatClavierSouris : int { ETAT_MAJ = 1, ETAT_CTRL = 2, ETAT_ALT = 4, ETAT_DOUBLE = 8, ETAT_SOURIS = 32 };

struct EtatEntree {
  int CONTEXTE = 0;
  int BOUTONS = 0;          // 0 none, 1 left, 2 right, 3 both
  int DERNIER_BOUTON = 0;
  std::array<int, 5> PAS{1, 1, 10, 10, 2};  // small x, small y, large x, large y, increment
  int POMPE = 0;
  bool DANS_ZONE = false, TRACE = false;
  int X = 0, Y = 0;
  bool PREMIERE_FOIS = true;
  int DECALAGE = 0;
  std::array<int, 2> ORIGINE{};
};
extern EtatEntree GKSX_KWIN_G;

// The module entry.
void GKSX_MODE_P_MODULE_ENTREE_KWIN();

// Steps of the entry, shared with the tests of the input devices.
void GKSX_KWIN_P_FX_ETAT_SOURIS(int code);
void GKSX_KWIN_P_TRAITE_EVENEMENT_CLAVIER(int& dx, int& dy, int& position, int& caractere, int& gachette, int touche);
void GKSX_KWIN_P_ASCENSEUR_CHOIX(int& position);
void GKSX_KWIN_P_ASCENSEUR_TEXTE(int& position);

}  // namespace GKSKWIN_MOD
