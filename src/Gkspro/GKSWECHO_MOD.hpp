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
//   scrolled).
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

}  // namespace GKSWECHO_MOD
