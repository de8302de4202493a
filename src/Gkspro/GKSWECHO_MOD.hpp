// GKSWECHO_MOD: the echo boxes the screen driver draws for the logical
// input devices.
//
// Sub-codes of the screen driver's primitive routine, on the echo layout
// record (GKSATREN_MOD) and the current window slot:
//   27 lay the box out and save the screen under it, 28 restore it (and the
//   window's clipping), 29 draw the box (background, raised frame, title),
//   30, 31, 32 the first and last item shown and the highlighted item from
//   the exchange area's parameter, 33 draw the item lines (a menu redrawn
//   incrementally: only the old and new highlighted items while nothing
//   scrolled), 35 draw the text box of a string request.
// A choice box may carry a vertical scroll bar beside its items, a string
// box a horizontal one under its line and a control button at its right
// end: arrow buttons of 6.4 mm (half the bar each when two do not fit),
// the thumb showing the items or the part of the text in view. The text
// box shows a window onto the edited text (the kernel's TEXTE_ES, with its
// character offsets POS_CAR) that follows the cursor, the selection in
// reverse colours and the insertion bar, repainting only what changed
// while the view stays.
// Field texts are measured with the widths of the window's input font and
// shortened from their end (never below one character) when wider than
// their place. Menu rule (choice requests): an item written with one
// leading blank is centred, with two it is left-aligned without the first,
// an item of blanks only is empty.
// Layout by class: choice, locator and stroke boxes hold as many lines as
// the echo area allows (choice: the items; locator, stroke: DERN_LIGNE
// lines); a string box one line as wide as the area; a valuator box one
// value line over its bar. The box sits at the top left of the echo area
// (bit 0x2000: the bottom for a choice or string, bit 0x4000: the right
// for a choice), held on the display.
//
// No module data beyond the record.
#pragma once

#include <string_view>

namespace GKSWECHO_MOD {

// Width in pixels of a text in the input font of the current slot.
int GKSX_WIN_F_LARGEUR_TEXTE(std::string_view texte);
// Width of field i under the menu rule (an all-blank choice item is emptied).
int GKSX_WIN_P_QL_LARG_CHAMP(int i);
// Shortens field i from its end until it fits the width (one character at least).
void GKSX_WIN_P_DEBORDE_CHAMP(int i, int largeur);
// Draws field i on the line of left column x and top row y (driver pixels,
// y upwards): colour mode 1 normal, 7 reverse, 2 title; alignment 3 right
// (ending at x), 4 centred, 5 left, other the menu rule; fill: the line's
// background first.
void GKSX_WIN_P_AFFICHE_CHAMP(int i, int x, int y, int mode, int alignement, bool remplir);
// The layout of sub-code 27.
void GKSX_WIN_P_INIT_BOITE();
// Sub-codes 27 and 28.
void GKSX_WIN_P_CONTEXTE(int sous_code);
void GKSX_WIN_P_AFFICHE_BOITE_WIN();
void GKSX_WIN_P_AFFICHE_MENU_WIN();
// Sub-code 35: the text box from the record (cursor, anchor, selection
// state); moves PREM_CAR and DERN_CAR to keep the cursor in view.
void GKSX_WIN_P_AFFICHE_TEXTE_WIN();
// Characters premier..dernier of the edited text on the line of top row y,
// from column x + ECART + 1; mode 7 in the background colour, else the text
// colour; nothing when dernier < premier.
void GKSX_WIN_P_AFFICHE_TEXTE(int premier, int dernier, int x, int y, int mode);
// The scroll bars without their thumbs, the thumbs (their ends kept in
// ASC_DEB_CURSEUR, ASC_FIN_CURSEUR), the control button.
void GKSX_WIN_P_AFFICHE_ASCENSEUR_VER();
void GKSX_WIN_P_AFFICHE_ASCENSEUR_HOR();
void GKSX_WIN_P_AFFICHE_CONTREPOIDS_VER();
void GKSX_WIN_P_AFFICHE_CONTREPOIDS_HOR();
void GKSX_WIN_P_AFFICHE_BOUTON_CONTROLE();

}  // namespace GKSWECHO_MOD
