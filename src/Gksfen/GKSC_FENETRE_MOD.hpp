// GKSC_FENETRE_MOD: the windows of the window layer, on the X Window System.
//
// A window number 1 to 10 is one X11 window showing the raster of the same
// number (GKSC_TRAME_MOD), which doubles it: every drawing goes to the
// raster, and the rectangle it modified is copied to the window when the
// driver presents it (after each of its calls) and when the server asks for
// a repaint. A window handle is the X11 window identifier.
//
// Without a display (no DISPLAY, or a server that refuses the connection)
// the windows are rasters alone: the layer says so once on the console and
// hands out handles of its own; nothing aborts. When the server goes away
// during the run, the layer says so once and goes on the same way.
//
// The system metrics are those of an undecorated window: no caption, no
// frame, so the outer size is the client size; the screen size is the
// display's (1920 x 1080 without one).
//
// Events. Each window number has a ring of six event slots, a key cell and a
// character cell. One read (GKSC_ATTENDRE_EVENEMENT) takes at most one
// message: a pointer event, a key pressed, its character, a key released
// (a key press is two messages: the key, then its character). Mouse codes:
// 0 move, 1 / 2 / 3 left, middle, right pressed, -1 / -2 / -3 released, 4 a
// left double click; a quick second right or middle press is not stored.
// Keys are reported as the system's virtual-key codes (letters and digits
// as their upper-case character, 0x0D Enter, 0x1B Escape, 0x25..0x28 arrows,
// 0x70.. F1.., ...), negative on release; characters in Latin-1. A storing
// rule keeps at most the six latest button events; a move only updates the
// newest empty slot.
//
// The clipboard is the program's own (one text), shared by its windows.
//
// Module data: the window table, the display connection, the event rings,
// the message queue, the active and focus windows, the clipboard.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace GKSC_FENETRE_MOD {

using Poignee = std::intptr_t;

// ShowWindow commands, system metric indexes, the instance word.
constexpr int SW_HIDE = 0, SW_SHOWMINIMIZED = 2, SW_SHOWMAXIMIZED = 3, SW_SHOW = 5;
constexpr int SM_CXSCREEN = 0, SM_CYSCREEN = 1, SM_CYCAPTION = 4, SM_CYBORDER = 6, SM_CXFRAME = 32,
              SM_CYFRAME = 33;
constexpr int GWL_HINSTANCE = -6;
constexpr int WS_OVERLAPPEDWINDOW = 0x00CF0000;

// Time a read waits for a message, in milliseconds (-1: until one comes).
extern int GKSC_DELAI_ATTENTE_MS;

// ---- class and windows ------------------------------------------------------------
// Empties the window tables and the event rings and connects to the display
// (once). Returns 1.
int GKSC_INIT_CLASSE(Poignee instance, Poignee proprietaire, std::string_view icone, int sans_fermeture);
// A window of the client size (largeur, hauteur) at (x, y) on the screen,
// its raster sized and cleared to index 0. bitmap is left as given (the
// raster is the double buffer). Returns the handle, 0 for a number outside
// 1 to 10.
Poignee GKSC_CREER_FENETRE(std::string_view titre, int style, int x, int y, int largeur, int hauteur, Poignee parent,
                           Poignee menu, Poignee instance, int numero, int& bitmap);
// Makes an existing X11 window a window of the layer (its size read from
// the server; its picture is not read back: the raster starts at index 0).
void GKSC_ATTACHER_FENETRE(Poignee fenetre, int numero, int& bitmap);
// Destroys the window and frees its raster; 1 when it was one of the layer.
int GKSC_DETRUIRE_FENETRE(Poignee fenetre);
// Shows or hides; 1 when the window was visible before.
int GKSC_MONTRER_FENETRE(Poignee fenetre, int commande);
int GKSC_DEPLACER_FENETRE(Poignee fenetre, int x, int y, int largeur, int hauteur);
void GKSC_QL_RECTANGLE_CLIENT(Poignee fenetre, int& gauche, int& haut, int& droite, int& bas);
int GKSC_QL_METRIQUE_SYSTEME(int index);
Poignee GKSC_QL_MOT_FENETRE(Poignee fenetre, int index);
// The device context of a window: its handle.
Poignee GKSC_QL_DC(Poignee fenetre);
// The number of a handle (0 when it is none of the layer's).
int GKSC_NUMERO_FENETRE(Poignee fenetre);
Poignee GKSC_POIGNEE(int numero);
void GKSC_FX_TITRE(int numero, std::string_view titre);
// Copies what was drawn in the raster since the last call to the window.
void GKSC_PRESENTER(int numero);
// True while the layer draws on a display.
bool GKSC_AFFICHAGE();
// Forgets every window and the display connection: the next class
// registration connects again (to the display DISPLAY names then).
void GKSC_OUBLIER_ECRAN();
// The X11 window of a number (0 without a display).
unsigned long GKSC_FENETRE_X11(int numero);

// ---- events -------------------------------------------------------------------------
void GKSC_RANGER_EVENEMENT(int numero, int x, int y, int code);
// Queues the messages of a key struck in the window as the keyboard makes
// them: the key pressed (a virtual-key code, 0 for none), its character (0
// for none), the key released. For programs and tests that type.
void GKSC_POSTER_TOUCHE(int numero, int touche, int caractere);
// Queues a key pressed alone (touche > 0) or released alone (touche < 0):
// a modifier held across the keys and clicks queued between.
void GKSC_POSTER_APPUI_TOUCHE(int numero, int touche);
// Queues a mouse message in the same queue, after the keys already queued:
// the pointer at (x, y) (window pixels, rows downwards) with its button code
// (0 a move, 1 / -1 left, 2 / -2 middle, 3 / -3 right pressed / released, 4
// the second press of a left double click).
void GKSC_POSTER_SOURIS(int numero, int x, int y, int code);
// pompe 0 on entry: set to 1 and no message taken; else one message taken
// (waiting as GKSC_DELAI_ATTENTE_MS says). Then the event record of the
// window: its oldest unread button event, or its newest position with
// button 0.
void GKSC_ATTENDRE_EVENEMENT(int numero, int& pompe, int& bouton, int& x, int& y, int& caractere, int& touche,
                             int& double_clic);
void GKSC_PLACER_CURSEUR(int numero, int x, int y);
// Confines the pointer to a client rectangle, or frees it (xmin = xmax = 0).
void GKSC_LIMITER_CURSEUR(int numero, int xmin, int ymin, int xmax, int ymax);
Poignee GKSC_QL_FENETRE_ACTIVE();
Poignee GKSC_FX_FENETRE_ACTIVE(Poignee fenetre);
Poignee GKSC_QL_FOCUS();
Poignee GKSC_FX_FOCUS(Poignee fenetre);
// Characters debut .. fin - 1 (from 1) of the text onto the clipboard; their count.
int GKSC_COPIER_TEXTE(int numero, std::string_view texte, int debut, int fin);
// Replaces characters debut .. fin - 1 of the text (its length longueur, its
// capacity capacite) by the clipboard's text, as far as there is room; the
// count inserted, -1 when the clipboard is empty.
int GKSC_COLLER_TEXTE(int numero, std::string& texte, int debut, int fin, int longueur, int capacite);

}  // namespace GKSC_FENETRE_MOD
