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
// Locator: the pointer starts at the initial point; the echo type turns on
// its echo components (1 arrow, 2 cross-hairs over the echo area, 3 small
// cross, 4 rubber line and 5 rubber rectangle from the initial point, 6 the
// position in world coordinates in a box, 7 the frame of the window of the
// transformation under the pointer, 8 a rectangle of fixed size, 9 the
// application's echo; -k with the record's colour, -100 several from the
// record); a trigger ends the request. Echo type -90 takes the trigger and
// the measure already in the exchange area; option 0x10000 does not wait
// and answers with the last trigger read.
// Stroke: an editor of the vertices (line 1 of the polyline buffer, DC),
// each trigger acting by mode. A vertex attached to the pointer (mode 2):
// left click or Enter fixes it (the only vertex: fixed, and a new last one
// follows); the right button removes it (the only one: placed at the
// pointer, the stroke ends); Delete removes it. Adding at an end (modes 3,
// 4): a click fixes the vertex and attaches a new one at that end (free
// mode when the buffer is full); the right button or Delete removes it.
// Free mode (1): a click picks the vertex, segment or end under the pointer
// (the vertex attached, a vertex inserted into the segment, a vertex added
// at that end); the right button, the space bar or Escape end the stroke.
// The middle button, Escape (outside the free mode) and Backspace undo the
// last action; undoing again redoes it. Starting state from the initial
// points and the edit position (the data record's first integer): inside
// them, that vertex attached; before them, a vertex added in front; after
// them, one added behind; no initial point, one vertex at the centre of the
// area. Status 1 for the right button, the space bar, or clicks outside
// under the options' bits; the points in line 1. Lines in colour 4, under
// echo type 3 a cross in colour 5 on every fixed vertex; echo type 2 shows
// the pointer in the box of the digital display (as the locator's type 6),
// in the world coordinates of the transformation under it.
// Valuator: a box at the echo area with the value (run-time format, "(F6.2)"
// unless the record gives one), two labels and a bar (the record's size, or
// the echo area's) from the low value to the high one, marked at the
// reference value; the pointer moving along the bar while the button is
// held moves the value by one step of (high - low) / (bar length - 1) per
// pixel, kept within the limits; the release, Enter, Tab or the space bar
// validate. Echo type 2: no value field, 3: no bar. Choice: echo type 2 waits for a
// function key (F1 .. F10 give 1 .. 10); the others show the data record
// strings as a menu in the driver's box at the echo area (echo type -1: title,
// frame and scroll bar by the options' bits 0x1, 0x2, 0x800; -2 all three;
// with a title the last string is the title), one entry highlighted, moved
// by the pointer, the arrow and page keys and the scroll bar; a trigger
// validates (not the space bar): status 1 and the highlighted entry, 2 when
// none is. Initial status 2: nothing highlighted at first and the arrow
// keys wrap. Options 0x10000: the entries drawn once, no wait; with 0x20000
// too, only the box laid out (its place is the fitted echo area). The
// dialogue layer (DIA_MOD) is told each change of the highlighted entry.
// String: a line editor (characters, Backspace, Delete, cursor keys,
// clipboard, a selection made with Shift and the keys or with the mouse,
// which typing replaces) in the driver's text box (echo type -1:
// title, frame, scroll bar and control button by the options' bits 0x1,
// 0x2, 0x1000, 0x80000; -2: all but the button); Enter and Tab validate,
// and Up and Down under option 0x8000; Escape gives up. Echo type -90: the
// trigger as the text.
//
// Status from the ending trigger T and the click bit M (0x20 of the keyboard
// and mouse state) under the options word: 1 for T 1 without M unless 0x4
// or 0x8, T 3 without M with 0x40 and 0x80, T 1 with M with 0x10 and 0x20,
// T 3 with M with 0x100 and 0x200, T 7, 9 or 32; else 0.
//
// While a request runs the kernel's input-in-progress flag is set (output
// drawn from the application's echo goes to the request's workstation, in
// exclusive-or, clipped to the echo area), and each drawing of an echo or
// a box is told to the input modules by actions 5 and 6.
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
  // Stroke editing: mode (1 free, 2 a vertex attached to the pointer, 3
  // adding before the first vertex, 4 after the last), the attached vertex
  // (0 none), the kind of object last picked.
  int MODE_LIGNE = 2, POINT_COURANT = 0, OBJET = 5;
};
extern EtatEcho GKSX_ENUNI_G;

// Stroke objects under the pointer.
enum Objet : int { OBJET_DERNIER = 1, OBJET_PREMIER = 2, OBJET_SOMMET = 3, OBJET_SEGMENT = 4, OBJET_RIEN = 5 };
// The application's own locator echo (component 9): computed at the pointer
// (transformation, DC, world coordinates), then drawn through the kernel in
// exclusive-or (drawn again to remove it). Both get back the context handed
// with them.
using EchoUtilisateur = void (*)(void* contexte, int tnr, float x, float y, float xw, float yw);
using AfficherUtilisateur = void (*)(void* contexte);

// The requests installed in the screen driver (idempotent).
void GKSX_ENUNI_P_INSTALLER();

// The input dispatcher: the action stored in the exchange area, then the
// module run (module 6, the screen's keyboard and mouse, is the only one;
// another number runs nothing).
constexpr int MODULE_CLAVIER_SOURIS = 6;
void GKSX_EDISP_P_ENTREE(int module, int action);
// An input action to the module of the screen's requests.
void GKSX_EDISP_P_ACTION(int action);
// An input action of the request in progress to its input modules: 2 the
// request starts (the kernel's input-in-progress flag set, so that output
// drawn meanwhile goes to the request's workstation in the echo mode; the
// mouse-trigger bit cleared), 3 the context, 4 the request ends (the flag
// cleared), 5 and 6 before and after each drawing of an echo.
void GKSX_ENUNI_P_APP_ENTREE(int action);
// The input context (1 pointer, 2 keys of a menu or a text line, 3 function
// keys) stored, then action 3.
void GKSX_ENUNI_P_FX_MODE(int contexte);
// Output drawn during a locator or stroke request: the clipping rectangle
// narrowed to the echo area, the echo rectangle in pixels taken from it.
void GKSX_ENUNI_P_FX_CLOTURE_ENTREE_POINT_LIGNE();
// The next event (0 nothing); -1 when the wait gave up.
int GKSX_ENUNI_P_ATTENDRE_EVENT();
// The status rule above.
int GKSX_ENUNI_F_STATUT(int gachette, int etat, int options, bool ligne = false);
// The drawing mode's echo routines (nullptr: none); the dialogue layer
// (DIA_MOD) may draw the echo in their place; contexte is kept with them
// and passed back to each call.
void GKSX_ENUNI_P_FX_ECHO_UTILISATEUR(EchoUtilisateur calculer, AfficherUtilisateur afficher, void* contexte);
// Field champ of the request's texts from format field format and a value:
// a run-time format "(...)" (quoted texts, Fw.d, Ew.d, Gw.d, Iw, nX) writes
// the value from position debut (trailing blanks dropped); an empty format
// leaves the field empty; a plain text is shown as it is. The position
// after the field.
int GKSX_ENUNI_P_CHARGE_CHAMP(int champ, int format, double valeur, int debut);
// Waits until the pointer moves along the valuator's axis (y under option
// 0x800, else x): d the move in pixels, t 0; or a trigger t (7 when the
// echo must be drawn again, -1 when the wait gave up), d 0.
void GKSX_ENUNI_P_ATTENDRE_EVALUE(int& t, int& d);
// Waits for a function key: its number t, 0 when the wait gave up.
void GKSX_ENUNI_P_ATTENDRE_TOUCHE_FONCTION(int& t);
// Waits until the highlighted entry h or the visible entries f .. l change
// (change true) or a trigger t comes (pointer over line (Y_TEXTE - y) /
// HAUT_LIGNE + f; Up, Down, PgUp, PgDn, Home, End; the scroll bar; Left and
// Right as triggers 23, 24 with option 0x200000; the pointer leaving: none
// highlighted). False when the wait gave up.
bool GKSX_ENUNI_P_ATTENDRE_MENU(int& t, int& h, int& f, int& l, bool& change);
// The stroke object nearest the pointer among points 1 .. n of line 1 of
// the polyline buffer (DC): a vertex within 0.002, else a segment within
// 0.002 whose perpendicular foot falls inside it, else the first or the
// last vertex within 0.02 (the last on a tie); genre OBJET_RIEN and i
// unchanged when nothing is that near.
void GKSX_ENUNI_P_SELECTE_OBJET(int n, int& genre, int& i);
// The box the menu or text echo last laid out, in DC: x min, x max, y min,
// y max.
void GKSX_ENUNI_P_QL_CLOTURE_ENTREE_MENU_CHAINE(std::array<float, 4>& zone);
// The echo of the request: 1 drawn, 0 removed (each only once).
void GKSX_ENUNI_P_TRACE_ECHO(int mode);
// One editing step of the string line (the kernel's text and length, the
// record's cursor, anchor, selection state and view): waits until the
// text, the cursor k, the selection or the view changed (t 0: the caller
// stores k, draws and calls again) or a trigger t ends the input (25, 26:
// Up, Down under option 0x8000; -1: the wait gave up). Characters replace
// the selection (the range between the anchor and the cursor) or are
// inserted, up to TAILLE_MAX; Delete and Backspace take the selection or
// one character; Left, Right, Home, End, PgUp, PgDn move the cursor (with
// Shift the anchor stays and the selection follows); a press in the line
// puts the cursor at the nearest character boundary and dragging selects;
// a double click selects the word (letters, digits, underscore, Latin-1
// accented letters) or the one other character under the cursor; the
// scroll bar moves the view.
void GKSX_ENUNI_P_ATTENDRE_CHAINE(int& t, int& k);

void GKSX_ENUNI_P_ATTENDRE_POINT_SOFT(GKSNCOOR_MOD::Primitive p, const GKSNCOOR_MOD::Capacites& capa);
void GKSX_ENUNI_P_ATTENDRE_LIGNE_SOFT(GKSNCOOR_MOD::Primitive p, const GKSNCOOR_MOD::Capacites& capa);
void GKSX_ENUNI_P_ATTENDRE_VALEUR_SOFT(GKSNCOOR_MOD::Primitive p, const GKSNCOOR_MOD::Capacites& capa);
void GKSX_ENUNI_P_ATTENDRE_CHOIX_SOFT(GKSNCOOR_MOD::Primitive p, const GKSNCOOR_MOD::Capacites& capa);
void GKSX_ENUNI_P_ATTENDRE_TEXTE_SOFT(GKSNCOOR_MOD::Primitive p, const GKSNCOOR_MOD::Capacites& capa);

}  // namespace GKSENUNI_MOD
