// GKSWIN_MOD: the screen driver (output module 14), window workstations.
//
// Each window workstation takes a slot of the window table; the slot number
// is the window number of the window layer (GKSC_FENETRE_MOD, GKSC_TRAME_MOD),
// so the table has the layer's ten slots (the kernel keeps at most four
// workstations open). The entry makes the slot of the workstation served
// current, carries out the workstation functions (open, close, clear,
// colours, cell arrays, inquiries) and hands the primitives to the kernel's
// software renderers with its primitive routine and its capability table;
// its primitive routine draws into the window's raster, which the window
// shows. The input requests (codes 12 to 16) go to the logical input devices
// installed with GKSWIN_INSTALLER_ENTREE.
//
// Opening reads the connection file from the unit of the connection
// identifier (when positive): record 1 the kind (T an existing window, F a
// window of our own), record 2 the window's identifier or its title, record
// 3 the icon name. Driver parameters: 2 the number of colours, 5 to 8 the
// corners on the screen (rewritten as 0..width-1, 0..height-1 of the client
// area), 9 a double buffer (the raster always doubles the window), 10 the
// input font, 12 the default echo colours.
//
// The drawing routines of the driver work on a Dessin (the window number,
// the surface height, the slot's attribute caches, the point buffer and the
// driver's clipping routine); the printer driver (GKSGDI_MOD) draws with the
// same routines on its own Dessin.
//
// Module data: the window table (GKSX_WIN_G).
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "Gksfen/GKSC_FENETRE_MOD.hpp"
#include "Gksfen/GKSC_TRAME_MOD.hpp"
#include "Gkspro/GKSNCOOR_MOD.hpp"

namespace GKSWIN_MOD {

using GKSC_FENETRE_MOD::Poignee;

constexpr int NB_POSTES = 10;
constexpr int MAX_POINTS = 1500;

// The records of one slot (or of the printer).
struct Poste {
  int ID = 0;                // workstation owning the slot, 0 free
  bool EXISTANTE = false;    // attached to an existing window
  Poignee FENETRE = 0, HDC = 0, HDC_BITMAP = 0;
  int LARGEUR = 0, HAUTEUR = 0;  // client area, pixels
  std::array<float, 257> ROUGE{}, VERT{}, BLEU{};
  std::array<int, 256> LARG_ENV_CAR_ENTREE{};
  int HAUT_CAR = 0, BASE_CAR = 0;
  int NB_EP_MIN_LIGNE_OLD = -1, COULEUR_CRAYON_OLD = -1, COULEUR_PINCEAU_OLD = -1, STYLE_REMPLISSAGE_OLD = 0;
  std::array<int, 4> DECOUPE_OLD{};  // left, top, right, bottom
};

// The font in force of a driver: its number and height (0: none made
// since the opening), its advance widths, ascent and descent in pixels.
struct PoliceCourante {
  int NUMERO = 0, HAUTEUR = 0;
  std::array<std::int16_t, 256> LARGEURS{};
  int ASCENDANT = 0, DESCENDANT = 0;
};

// What the shared drawing routines work on.
struct Dessin {
  int NUMERO = 0;          // window number of the layer (0 the printer)
  Poste* POSTE = nullptr;  // caches and surface height
  void (*DECOUPER)() = nullptr;  // the driver's clipping routine
  bool MOTIF_PARTAGE = true;     // one pattern for every slot (the screen)
  PoliceCourante* POLICE = nullptr;  // the driver's font in force
  std::vector<GKSC_TRAME_MOD::Point> POINTS;
  int PREMIER_X = 0, PREMIER_Y = 0;  // first point of the clipped polygon, kernel pixels
  bool PREMIER_ATTENDU = true;
};

struct TableFenetres {
  std::array<Poste, NB_POSTES + 1> POSTES{};
  int POSTE_COURANT = 0, ID_POSTE_SELECTE = 0, NB_POSTES_WIN = 0;
  bool PREMIERE_OUVERTURE = true;
  Poignee INSTANCE = 0, FENETRE_ACTIVE_INIT = 0, FENETRE_FOCUS_INIT = 0;
  int MOTIF = 0;  // what the layer returned for the pattern made last
  PoliceCourante POLICE;  // one font for every window
  Dessin DESSIN;
};
extern TableFenetres GKSX_WIN_G;

// ---- entry and primitive routine ----------------------------------------------------------
// Its entry is declared with the driver table (GKSMODUL_MOD).
void GKSX_WIN_P_PRIMITIVE(int& code);
void GKSX_WIN_P_SELECTE();
// The slot of the workstation served made current when that workstation
// changed, whatever the function code (the input module's lookup).
void GKSX_WIN_P_SELECTE_POSTE();
// The title of the window of the current slot, trailing blanks dropped
// (at least one character kept).
void GKS_PARAMETRER_POSTE(std::string_view titre);

// The logical input devices' requests (codes 12 to 16), each called with
// the primitive routine and the capability table; until installed, a
// request answers status 0 (none) at once.
using Requete = void (*)(GKSNCOOR_MOD::Primitive, const GKSNCOOR_MOD::Capacites&);
struct Requetes {
  Requete POINT = nullptr, LIGNE = nullptr, CHOIX = nullptr, TEXTE = nullptr, VALEUR = nullptr;
};
void GKSWIN_INSTALLER_ENTREE(const Requetes& r);

// ---- console set-up -----------------------------------------------------------------------
// Records the terminal as the active and focus windows (given back when a
// slot is released); the terminal itself needs no set-up.
void GKS_INIT_TERMINAL(int mode, int x, int y, int largeur, int hauteur);
// What happens to the graphics windows at the end of the program (1 ask,
// 2 close at once, 3 keep them until Enter; another value is refused and
// the previous one stays) and, when not blank, the end-of-program message.
void GKS_PARAMETRER_TERMINAL(int comportement, std::string_view message);
// Carries that behaviour out on the console when window workstations are
// still open; nothing otherwise.
void GKS_FIN_TERMINAL(int code_sortie);

// ---- shared drawing routines (screen and printer) ----------------------------------------
void GKSX_WIN_P_FX_CRAYON(Dessin& d, int largeur, int couleur);
void GKSX_WIN_P_FX_PINCEAU(Dessin& d, int couleur);
void GKSX_WIN_P_FX_ATTRIBUTS_LIGNE(Dessin& d);
void GKSX_WIN_P_FX_ATTRIBUTS_CONTOUR(Dessin& d);
void GKSX_WIN_P_AJOUTE_POINT(Dessin& d, int x, int y);
void GKSX_WIN_P_AFFICHE_LIGNE(Dessin& d);
void GKSX_WIN_P_AFFICHE_POLYGONE(Dessin& d, int largeur_bord, int couleur_bord, int couleur_fond);
void GKSX_WIN_P_POLYLIGNE_POSTE(Dessin& d, int extra);
void GKSX_WIN_P_SEGMENT_WIN(Dessin& d);
void GKSX_WIN_P_POLYLIGNE_WIN(Dessin& d);
void GKSX_WIN_P_POLYGONE_CREUX_WIN(Dessin& d, int extra);
void GKSX_WIN_P_POLYGONE_DECOUPE_WIN(Dessin& d);
void GKSX_WIN_P_MARQUE_POINT_WIN(Dessin& d);
// The kernel's clipping rectangle (output primitives) in rows downwards.
std::array<int, 4> GKSX_WIN_RECTANGLE_NOYAU(int hauteur);
// Installs a clip rectangle when it differs from the one last set.
void GKSX_WIN_FX_DECOUPE(int numero, Poste& p, const std::array<int, 4>& clip);

// ---- text in the drivers' own fonts (shared) -----------------------------------------------
// Chooses the font in force: the input font (driver parameter 10 in the
// font sub-file, height parameter 11) or the text font (the kernel's driver
// font number, height 1.5 x the character height). The font sub-file
// (driver string parameter 2) has one record per font: number, weight,
// italic, character set, 'face'. Errors -102 (no sub-file), 72 (number not
// found: "Courier"), -111 (no font at all). Returns 0 when a font is in force.
int GKSX_WIN_P_FX_POLICE(Dessin& d, bool entree);
// Sub-codes 16 (text, one character at a time by path and precision) and
// 17 (its five extent points in world coordinates, on whole pixels).
void GKSX_WIN_P_TEXTE_WIN(Dessin& d);
void GKSX_WIN_P_EMPRISE_TEXTE_WIN(Dessin& d);

// ---- colours (shared) --------------------------------------------------------------------
// Reads the colour file (driver string parameter 1): index -1 loads every
// colour into the palette of the number and the slot's intensities; an
// index from 0 returns its components. Status 0, -101, -106 or -120.
int GKSX_WIN_F_CHARGE_COULEUR(int numero, Poste& p, int index, int& rouge, int& vert, int& bleu);
void GKSX_WIN_P_FX_COULEUR(int numero, Poste& p);
void GKSX_WIN_P_QL_COULEUR(int numero, const Poste& p, int autorisee);
void GKSX_WIN_P_QL_COULEUR_PRED(int numero, Poste& p);
// Number of colours of the driver (parameter 2, at most 256).
int GKSX_WIN_NB_COULEURS();

// ---- screen pixel helpers (driver-drawn echoes), kernel pixels -----------------------------
void GKSX_WIN_P_SEGMENT(int x1, int y1, int x2, int y2, int couleur);
// A bevelled frame two pixels thick from (x1, y1) bottom left to (x2, y2)
// top right in the four edge colours (light outer, light inner, dark
// outer, dark inner): mode 1 raised, 0 sunken.
void GKSX_WIN_P_RECTANGLE_BORD(int x1, int y1, int x2, int y2, int mode, const std::array<int, 4>& bords);
// The screen's clipping routine on the current slot.
void GKSX_WIN_P_FX_CLIPPING();
void GKSX_WIN_P_RECTANGLE_PLEIN(int x, int y, int largeur, int hauteur, int couleur);

}  // namespace GKSWIN_MOD
