// The transverse cuts of bars (command code 362): listed bars are cut by
// their cross-section plane at one abscissa, and for each cut the lines say
// where every stored cable crosses the section, in the bar's local axes.
//
// Syntax, in item codes: 20 and a list of bars; 54 and at most one number
// (the abscissa, 0 when none); optionally 83 (a length, the default) or 75
// (a fraction of the bar's length); then the end of the command.
//
// Lines, on the current listing unit, outside the page layout, each starting
// with a blank: per bar " Option Plane" and " Section Barre : b ABS : x '";
// per cable crossing the section once " NOEUD c y z" (local y and z; z is 0
// in a plane frame or a grid) and " BARRE c c c". A cut that fails (bar
// unknown, abscissa outside the bar, a cable crossing twice) gives message
// 3000 with the bar and the status and stops the command. A syntax error
// gives message 1181 and cuts nothing.
#pragma once

#include <cstdint>

#include "Memoire/CAR_MOD.hpp"
#include "Memoire/VUES.hpp"

// Syntax error of the command.
inline constexpr int MSG_COUPES_SYNTAXE = 1181;
// A cut that fails (no text: the line of unlisted numbers, with the values).
inline constexpr int MSG_COUPE_ECHEC = 3000;

// Statuses of one cut.
enum StatutCoupe : int {
  CPE_OK = 0,
  CPE_GEOMETRIE = 2,      // the bar's geometry cannot be read (unknown bar), or the cables
  CPE_HORS_BARRE = 3,     // the abscissa as a length is negative or beyond the bar
  CPE_DOUBLE_PASSAGE = 9, // a cable crosses the section twice or more
};
// Abscissa options.
inline constexpr int CPE_ABSCISSE_RELATIVE = 0;
inline constexpr int CPE_ABSCISSE_LONGUEUR = 1;

// The handler of command code 362 (keyword pending). WB, KB: the kernel's
// views. Status: the reader's.
void PREC_COUPES_TRANSVERSALES(CAR_MOD::TabCar& CAR, VUES::VueV VA, VUES::VueK KA, VUES::VueV WB,
                               VUES::VueK KB, int& ier);

// One cut of internal bar `barre` at `abscisse` (a length, or a fraction of
// the bar with option CPE_ABSCISSE_RELATIVE), over every stored cable in
// increasing number. nb_ecrits: cables that got their two lines.
void PREC_PTSPASSCABLE_1SBAR(int type_pb, int barre, int option_abscisse, double abscisse,
                             int& nb_ecrits, VUES::VueV WB, VUES::VueK KB, int& ier);
