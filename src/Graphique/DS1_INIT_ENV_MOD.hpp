// DS1_INIT_ENV_MOD: the layout of the drawing window in its two modes, the
// choice menus placed in it, the command lines it hands to the decoder, the
// keys and text lines read in it, the message lines written in it.
//
// In the keyboard mode the whole window is the drawing's; in the mouse-menu
// mode a top menu bar, a left button bar, two scroll bars and two echo lines
// surround it. The geometry of the mouse-menu layout, in metres of the
// screen display from its lower-left corner, is computed here and read by
// every drawing-mode routine until the next set-up.
//
// The set-ups erase the graphics screen and redraw the stored picture with
// the drawing views (the caller's redraw); the services of the mouse tools
// they call (clearing the zoom undo table, resetting the click analysis,
// dropping the mouse loop's pending search) are installed by their owners
// through DS1_FIXER_SERVICES, in the drawing session; one not installed is
// skipped.
//
// The layout quantities with the scroll-bar record and the mode flags
// (Fenetre), the bar tables and the armed user echo (EchoFenetre) are in
// the drawing session; the bar labels are constants. Single thread only.
#pragma once

#include <array>
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "Graphique/DS1_LEC_FICHPARAM_MOD.hpp"
#include "Graphique/DS1_REMPLITAB_LASTCMD.hpp"
#include "Graphique/DS1_X2_MOD.hpp"
#include "Graphique/DS1_XMNF_MOD.hpp"
#include "Graphique/XXDS7_PIL_MOD.hpp"

namespace DS1_INIT_ENV_MOD {

// The layout of the mouse-menu mode and the window's mode flags.
struct Fenetre {
  double DS1_ENV_LARGEUR = 0;  // window width W
  double DS1_ENV_HAUTEUR = 0;  // window height H
  double DS1_ENV_PAS = 0;      // spacing unit u = W / 150
  double DS1_ENV_EPDEFIL = 0;  // scroll-bar thickness e = 2.1 W / 100
  double DS1_ENV_XDEFIL = 0;   // left edge of the right scroll bar W - e
  double DS1_ENV_HBAS = 0;     // height of the bottom band 3.3 e
  double DS1_ENV_HBARRE = 0;   // height of the top bar t = 3 H / 100
  double DS1_ENV_YBARRE = 0;   // lower edge of the top bar H - t
  double DS1_ENV_LGAUCHE = 0;  // width of the left bar g = W / 10
  double DS1_ENV_LECHO = 0;    // width of an echo line (set when one is drawn)
  double DS1_ENV_HECHO = 0;    // its height
  // The scroll-bar record (1-based, see DS1_XMNF_MOD), filled when the
  // bars are drawn.
  DS1_XMNF_MOD::Defil DS1_ENV_DEFIL{};
  // The drawing area of the mouse-menu layout, inside the bars: left,
  // right, bottom and top edges (g, W - e, 3.3 e, H - t). The frame of the
  // drawing views lies in it in the mouse-menu mode.
  std::array<double, 4> DS1_ZONE_DESSIN_MENUS{};
  bool MODE_OUVERT = false;    // the drawing mode open
  bool FIN_SAISIE = false;     // the window can give no more input
};
struct EchoFenetre;

// The labels of the top bar (10 fields of 15 characters) and of the left
// bar (28 fields of 7).
extern const std::array<std::string, 10> BARRE;
extern const std::array<std::string, 28> BARRG;

// Input settings of the mouse-menu mode (the drawing layer hands them to
// the kernel's echo unchanged).
inline constexpr int MODE_MENU = 1042, MODE_TEXTE = 1043, COULEUR_MENU = 3840, ECHO_POINT = 512,
                     MODE_POINT = 8384, MODE_MENU_VERS_LE_HAUT = 273874;
// The line typed in the lower echo line: its text mode word (Up and Down
// end it), colour word and longest line.
inline constexpr int MODE_TEXTE_ECHO = 33808, COULEUR_TEXTE_ECHO = 271, LG_LIGNE_ECHO = 80;

// What the set-ups need of the mouse tools.
struct Services {
  std::function<void()> vider_zooms;          // the zoom undo table cleared
  std::function<void()> initialiser_analyse;  // the click analysis' state reset
  std::function<void()> oublier_recherche;    // the mouse loop's pending search dropped
};
void DS1_FIXER_SERVICES(Services& services, const Services& s);
const Services& DS1_SERVICES(const Services& services);

// The layout quantities of a window of W by H metres, its drawing area
// included.
void DS1_CALCUL_DISPOSITION(Fenetre& fenetre, double largeur, double hauteur);

// A line of text typed in a zone of the window: placement, mode and colour
// words, the prompt (its first lg_invite characters), the longest text, the
// text (in: its first lg_init characters; out: lg typed), the zone (x, y, w,
// h), the status (DS1_INIT_SAISIE_MOD::DS1_CALCULZONEAFFICHAGESAISIETEXTE).
using ZoneTexte =
    std::function<void(int placement, int mode, int couleur, std::string_view invite, int lg_invite, int lg_max,
                       std::string& texte, int lg_init, double x, double y, double w, double h, int& lg, int& statut)>;

// The erase of the graphics screen and the redraw of the stored picture that
// the set-ups ask of the drawing views (the zoom undo table cleared with it).
using Redessin = std::function<void()>;

// The window's environment in a session: its layout, bar tables and
// histories, the mode flags and input status, the drawing parameters and the
// drivers it is drawn with, the services of the mouse tools.
struct Environnement {
  Fenetre& fenetre;
  EchoFenetre& echo;
  DS1_REMPLITAB_LASTCMD::Historique& historique;
  DS1_X2_MOD::Etendue& etendue;
  const DS1_LEC_FICHPARAM_MOD::ParametresDessin& parametres;
  const XXDS7_PIL_MOD::Postes& postes;
  const Services& services;
};

// The mouse-menu mode (nothing while the menu flag is false): the layout
// computed, the window cleared, the input devices set, the histories
// emptied, the picture redrawn and the furniture drawn over it.
void DS1_INIT_MENUINTERACTIFS(const Environnement& env, const Redessin& redessiner);
// The furniture of the mouse-menu layout drawn with the window's own
// transformation current: the bars with their items and buttons, the end
// boxes, the bottom band, the scroll bars, the echo lines with their
// arrows; the bar tables and the scroll-bar record filled.
void DS1_DESSINER_MOBILIER(const Environnement& env);
// The keyboard mode: the window erased through its own transformation, the
// drawing transformation made active, the picture redrawn.
void DS1_INIT_DESSINCLAVIER(const XXDS7_PIL_MOD::Postes& postes, const Redessin& redessiner);
// The layout of the mode the menu flag names.
void DS1_DISPOSER_FENETRE(const Environnement& env, const Redessin& redessiner);

// Height in metres of one line of the window's input boxes: the input
// font's ascent and descent and `pixels` more (the box's gaps and frame);
// 0 without a window. A zone lower than that shows nothing.
double DS1_HAUTEUR_LIGNE_ENTREE(const XXDS7_PIL_MOD::Postes& postes, int pixels);

// Places a choice menu of n items at (x, y) and requests the choice. A
// width or height of 0 is computed from the items (for this call only);
// ncompte items count for the height; a height lower than one item of the
// window's input font is raised to it. The mode word 273874 opens the
// zone upward from y, any other hangs it below y; the zone is kept inside
// the window. choix: in the item shown, out the item chosen; statut the
// request's (also recorded as the window's last input status).
void DS1_CALCULZONEAFFICHAGEMENU(const Environnement& env, int mode, double x, double y, double largeur, double hauteur,
                                 int ncompte, int n, std::span<const std::string> articles, int& choix, int& statut);

// Hands a command line to the decoder: its L characters put in the current
// input level's buffer, followed by ";" (fin true) or a blank, then a
// blank; with echo, shown in the lower echo line (and the command history).
void DS1_ENVOILIGNEBUFFERDECODEUR(const Environnement& env, bool echo, bool fin, int L, std::string_view ligne);

// Reads one key in the drawing window: its character code, -1 when none.
void DS1_SAISIE_TOUCHE(int& touche);
// The same; retour_souris true only for key 25.
void DS1_SAISIETOUCHECLAVIER(int& touche, bool& retour_souris);

// Message line: in the upper echo line while the drawing mode is open in
// the mouse-menu mode, else on the console (one blank, then at most 80
// characters a line).
void ECRITURE_CHAINECAR_CONSOLE(const Environnement& env, int L, std::string_view ligne);
// Command line into the lower echo line in the mouse-menu mode; nothing
// otherwise.
void DS1_ECRITURE_CHAINECAR_CONSOLE(const Environnement& env, int L, std::string_view ligne);
// Set by the opening and the closing of the drawing mode.
void DS1_FIXER_MODE_OUVERT(Fenetre& fenetre, bool ouvert);

// The next command line typed in the drawing window. In the mouse-menu
// mode the word "souris" at once (the mouse loop runs next), unless the
// loop found its input ended. After a click in the command echo line
// (keyboard flag on, the menus in place) the line is typed in that echo
// line, with the prompt "> Nouvelle commande ?", and kept in the command
// history; a click, Escape or code 25 (Up) ending it gives "souris" and the
// mouse back (the click that ended it is the loop's next position). In the
// keyboard mode a text request with that prompt over the whole window, the
// line kept in the command history. False when nothing was typed (in the
// keyboard mode the entry cancelled by Escape; no display and no event
// left, the drawing mode closed, the mouse's input ended): reading then
// goes back to the level below. The echo line is typed through zone_texte.
bool DS1_LECTURE_LIGNE_FENETRE(const Environnement& env, const ZoneTexte& zone_texte, std::string& ligne);
// Told by the mouse loop when the window can give no more input (no
// display and no event left): the window's reading level ends.
void DS1_FIXER_FIN_SAISIE(Fenetre& fenetre, bool fin);

// ---- user echo ------------------------------------------------------------
// The echo figure's kinds.
enum TypeEcho : int {
  ECHO_CURSEUR_VERTICAL = 21, ECHO_CURSEUR_HORIZONTAL = 22, ECHO_CARRE = 24, ECHO_LEGENDE_GAUCHE = 25,
  ECHO_LEGENDE_HAUT = 26, ECHO_LEGENDE_COIN = 27, ECHO_DIAGRAMME = 29, ECHO_RECTANGLE = 30, ECHO_DEFORMEE = 31
};
inline constexpr int NB_POINTS_ECHO = 150;
struct EchoUtilisateur {
  double x0 = 0, y0 = 0;  // anchor, display metres
  int type = 0, couleur = 0, n = 0;
};
// Arms the user echo before a point request: anchor, kind, colour and
// min(n, 150) points (the session's relay hands it to the echo engine).
void DS1_INIT_COMMONGKS(EchoFenetre& echo, double x0, double y0, int type, int couleur, int n);

// ---- the echo and the bar tables, in the drawing session ----------------------
struct EchoFenetre {
  EchoUtilisateur DS1_ECHO;                                     // the armed user echo
  std::array<double, NB_POINTS_ECHO> ECO_XECHO{}, ECO_YECHO{};  // its figure, display metres
  // The bar tables of the mouse-menu layout (1-based, see DS1_XMNF_MOD),
  // filled when the bars are drawn.
  DS1_XMNF_MOD::CoordM COORDM{};
  DS1_XMNF_MOD::CoordB COORDB{};
};

}  // namespace DS1_INIT_ENV_MOD
