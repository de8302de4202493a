// DS1_INIT_ENV_MOD: the layout of the drawing window in its two modes.
//
// In the keyboard mode the whole window is the drawing's; in the mouse-menu
// mode a top menu bar, a left button bar, two scroll bars and two echo lines
// surround it. The geometry of the mouse-menu layout, in metres of the
// screen display from its lower-left corner, is computed here and read by
// every drawing-mode routine until the next set-up.
//
// Module data: the layout quantities. Single thread only.
#pragma once

#include "Memoire/CAR_MOD.hpp"
#include "Memoire/VUES.hpp"

#include <string>
#include <string_view>

namespace DS1_INIT_ENV_MOD {

extern double DS1_ENV_LARGEUR;  // window width W
extern double DS1_ENV_HAUTEUR;  // window height H
extern double DS1_ENV_PAS;      // spacing unit u = W / 150
extern double DS1_ENV_EPDEFIL;  // scroll-bar thickness e = 2.1 W / 100
extern double DS1_ENV_XDEFIL;   // left edge of the right scroll bar W - e
extern double DS1_ENV_HBAS;     // height of the bottom band 3.3 e
extern double DS1_ENV_HBARRE;   // height of the top bar t = 3 H / 100
extern double DS1_ENV_YBARRE;   // lower edge of the top bar H - t
extern double DS1_ENV_LGAUCHE;  // width of the left bar g = W / 10

// The layout quantities of a window of W by H metres.
void DS1_CALCUL_DISPOSITION(double largeur, double hauteur);

// The keyboard mode: the window erased through its own transformation, the
// drawing transformation made active.
void DS1_INIT_DESSINCLAVIER(CAR_MOD::TabCar& CAR, VUES::VueV VB, VUES::VueK KB);

// The next command line typed in the drawing window (keyboard mode): a text
// request with the prompt "> Nouvelle commande ?", the line kept in the
// command history. False when nothing was typed (the entry cancelled by
// Escape, no display, the drawing mode closed): reading then goes back to
// the level below.
bool DS1_LECTURE_LIGNE_FENETRE(std::string& ligne);

// Hands a composed line to the decoder: the first L characters of the line
// become the current input level's line, followed by ";" (fin true) or a
// blank, and a blank; the decoder's next read takes it. With echo the line
// goes into the command history. A line the reader refuses (too long, the
// reader not started) is dropped.
void DS1_ENVOILIGNEBUFFERDECODEUR(bool echo, bool fin, int L, std::string_view ligne, VUES::VueK KA,
                                  CAR_MOD::TabCar& CAR);

}  // namespace DS1_INIT_ENV_MOD
