// GKSENUNI_MOD: the software input devices of the screen driver.
//
// The screen driver runs one request at a time (locator, stroke, valuator,
// choice, string) with these routines: each draws its echo in exclusive-or
// mode inside the echo area (drawn twice, an echo leaves the window as it
// was), takes events from the input module (GKSKWIN_MOD) through the input
// dispatcher, and leaves the status (1 a measure, 0 none) and the result in
// the exchange area: the point or points in line 1 of the polyline buffer in
// device coordinates, the value, the choice number or the string.
//
// Locator: cross-hairs over the echo area; a trigger ends the request.
// Stroke: each left click adds a vertex (the rubber line follows the
// pointer), Delete and Backspace remove the last one; the right button or
// the space bar validate, Escape gives up. Valuator: a bar across the echo
// area from the low value (left) to the high value (right); the value under
// the pointer when the button is released. Choice: the data record strings
// are the menu, one band of the echo area each from the top; the band under
// the release is the choice. String: a line editor (characters, Backspace,
// Delete, cursor keys, clipboard); Enter validates, Escape gives up.
//
// Status from the ending trigger T and the click bit M (0x20 of the keyboard
// and mouse state) under the options word: 1 for T 1 without M unless 0x4
// or 0x8, T 3 without M with 0x40 and 0x80, T 1 with M with 0x10 and 0x20,
// T 3 with M with 0x100 and 0x200, T 7, 9 or 32; else 0.
//
// A wait sleeps on the display connection between events. Without a display
// (or when the window layer's wait is bounded and nothing comes) a request
// answers status 0 at once instead of waiting for ever.
//
// Module data: the echo and wait state of the request (GKSX_ENUNI_G).
#pragma once

#include <array>
#include <vector>

#include "Gkspro/GKSNCOOR_MOD.hpp"

namespace GKSENUNI_MOD {

// Empty polls in a row after which a wait without a display gives up.
constexpr int MAX_POLLS_VIDES = 32;

struct EtatEcho {
  int X_PIXEL = 0, Y_PIXEL = 0;      // pointer, driver pixels (y upwards)
  float X_DC = 0, Y_DC = 0;
  int EVENEMENT = 0, GACHETTE = 0, ETAT = 0;
  bool ECHO_AFFICHE = false, FIN_SAISIE = false;
  bool SANS_ENTREE = false;           // the wait gave up: no input can come
  std::array<int, 4> ZONE{};          // echo area in pixels: xmin, ymin, xmax, ymax
  std::vector<std::array<int, 2>> SOMMETS;  // stroke vertices, pixels
};
extern EtatEcho GKSX_ENUNI_G;

// The requests installed in the screen driver (idempotent).
void GKSX_ENUNI_P_INSTALLER();

// The input dispatcher: an input action to input module 6.
void GKSX_EDISP_P_ACTION(int action);
// The next event (0 nothing); -1 when the wait gave up.
int GKSX_ENUNI_P_ATTENDRE_EVENT();
// The status rule above.
int GKSX_ENUNI_F_STATUT(int gachette, int etat, int options, bool ligne = false);
// The echo of the request: 1 drawn, 0 removed (each only once).
void GKSX_ENUNI_P_TRACE_ECHO(int mode);

void GKSX_ENUNI_P_ATTENDRE_POINT_SOFT(GKSNCOOR_MOD::Primitive p, const GKSNCOOR_MOD::Capacites& capa);
void GKSX_ENUNI_P_ATTENDRE_LIGNE_SOFT(GKSNCOOR_MOD::Primitive p, const GKSNCOOR_MOD::Capacites& capa);
void GKSX_ENUNI_P_ATTENDRE_VALEUR_SOFT(GKSNCOOR_MOD::Primitive p, const GKSNCOOR_MOD::Capacites& capa);
void GKSX_ENUNI_P_ATTENDRE_CHOIX_SOFT(GKSNCOOR_MOD::Primitive p, const GKSNCOOR_MOD::Capacites& capa);
void GKSX_ENUNI_P_ATTENDRE_TEXTE_SOFT(GKSNCOOR_MOD::Primitive p, const GKSNCOOR_MOD::Capacites& capa);

}  // namespace GKSENUNI_MOD
