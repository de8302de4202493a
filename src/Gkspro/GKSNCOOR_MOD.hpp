// GKSNCOOR_MOD: the kernel-driver contract and its exchange area.
//
// A driver module is one entry routine (EntreeModule) with one argument: the
// colour-index matrix of a cell array for function code 10, a placeholder
// otherwise. Everything else passes through this exchange area: before it
// enters a module the kernel sets the function code, the connection
// identifier, the display mode, the current workstation (table index 1..4) and
// the current driver slot, and the values the code needs; the driver reads
// them, does its work and leaves its answers here. The entry reads the
// function code and runs the branch for it; a code it does not know does
// nothing.
//
// Function codes (kernel puts -> driver leaves):
//   -5 set the driver's parameters: entry parameter 0, the slot current ->
//      0 when done, -110 when no device is obtained (parameters written back)
//   -4 predefined colour: colour index -> its red, green, blue
//   -3 presence: entry parameter 0 -> 1
//   -2 class -> entry parameter 0 vector, 1 raster
//   -1 category -> entry parameter 2
//    0 open the workstation -> errors through P_ERREUR_GKS (-120 a warning)
//    1 close, 2 clear, 3 update
//    4 escape, 5 polyline, 6 fill area (one buffer line per contour),
//    7 polymarker, 8 text (the position in the buffer, the text field),
//    9 text extent (-> five points in the current buffer line), 11 GDP:
//      the points in the polyline buffer in DC, the clipping rectangle and
//      the effective attributes set; every driver hands these codes to the
//      software renderers (GKSOUTIL_MOD, GKSOUTIX_MOD, GKSOUTIT_MOD) with
//      its primitive routine and its capability table
//   10 cell array (the matrix as argument, the cell-array record of the
//      effective attributes: draw, read back or count pixels)
//   12..16 input requests (locator, stroke, choice, string, valuator)
//   18 colour enquiry: colour index and value kind -> colour, number of
//      colours, colour available
//   19 set a colour: colour index and colour -> the warning -120 if refused
//
// The software renderers call back the driver's primitive routine
// (Primitive) with one code at a time; the capability table (Capacites,
// entries 1..36) says which codes the driver carries out itself, and every
// software step tests the entry of its operation before doing the work:
//    1 one segment (in DC or in pixels)      2 fill an axis-parallel pixel rectangle
//    3..6 draw the current buffer line itself (3 solid thin, 4 solid thick,
//         5 styled thin, 6 styled thick)
//    7, 8 every buffer line as a closed outline (thin, thick)
//    9..11 fill the polygon set of the buffer (solid, pattern, hatch)
//   12..14 receive a clipped polygon set vertex by vertex (entry parameter 0
//          begin, 1 first vertex of a contour, 2 further vertex, 3 end; the
//          vertex as primitive point in DC) and fill it
//   15 markers with the driver's own font   16 text with the driver's font
//   17 extent of a text in the driver's font (five points in the buffer)
//   20 a dot at every buffered point        21 set up the attributes
//   34 set the display mode (entry parameter 1 copy, 2 exclusive-or)
//   27..33, 35, 36 input echoes and menus
//
// Module data: the call fields and the value fields below, shared by the
// kernel, the renderers, the drivers and the input devices.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace GKSNCOOR_MOD {

enum CodeFonction : int {
  FC_PARAMETRES_PILOTE = -5, FC_COULEUR_PREDEFINIE = -4, FC_PRESENCE = -3, FC_CLASSE = -2,
  FC_CATEGORIE = -1, FC_OUVRIR = 0, FC_FERMER = 1, FC_EFFACER = 2, FC_MAJ = 3, FC_ECHAPPEMENT = 4,
  FC_POLYLIGNE = 5, FC_POLYGONE = 6, FC_POLYMARQUE = 7, FC_TEXTE = 8, FC_EMPRISE_TEXTE = 9,
  FC_CELLULES = 10, FC_GDP = 11, FC_ATTENDRE_POINT = 12, FC_ATTENDRE_LIGNE = 13,
  FC_ATTENDRE_CHOIX = 14, FC_ATTENDRE_TEXTE = 15, FC_ATTENDRE_VALEUR = 16, FC_QL_COULEUR = 18,
  FC_FX_COULEUR = 19,
};

enum CodePrimitive : int {
  PR_SEGMENT = 1, PR_RECTANGLE_PIXEL = 2, PR_LIGNE = 3, PR_LIGNE_EPAISSE = 4, PR_LIGNE_STYLE = 5,
  PR_LIGNE_STYLE_EPAISSE = 6, PR_CONTOURS = 7, PR_CONTOURS_EPAIS = 8, PR_REMPLIR_PLEIN = 9,
  PR_REMPLIR_MOTIF = 10, PR_REMPLIR_HACHURE = 11, PR_SOMMETS_PLEIN = 12, PR_SOMMETS_MOTIF = 13,
  PR_SOMMETS_HACHURE = 14, PR_MARQUES_PILOTE = 15, PR_TEXTE_PILOTE = 16, PR_EMPRISE_PILOTE = 17,
  PR_POINTS = 20, PR_ATTRIBUTS = 21, PR_MODE_AFFICHAGE = 34,
};

// Stages of a vertex stream (codes 12 to 14), in the entry parameter.
enum EtapeSommets : int { SOMMETS_DEBUT = 0, SOMMETS_PREMIER = 1, SOMMETS_SUIVANT = 2, SOMMETS_FIN = 3 };

// Display modes.
enum ModeAffichage : int { MODE_COPIE = 1, MODE_XOR = 2 };

// Capability table: entry c (1..36) true when the driver carries out code c.
using Capacites = std::array<bool, 37>;
// The driver's primitive routine: one code, the rest in this area.
using Primitive = void (*)(int& code);
// A driver module's entry: the cell-array matrix (16-bit colour indices) for
// function code 10, a placeholder otherwise.
using EntreeModule = void (*)(std::int16_t* matrice);

constexpr std::size_t LONG_TEXTE = 256;

// The exchange area.
struct Echange {
  // Call fields, set by the dispatcher.
  int CODE_FONCTION = 0;
  int CONNEXION = 0;
  int MODE_AFFICHAGE = MODE_COPIE;
  int POSTE_COURANT = 0;
  // Value fields.
  int PARAM_ENTREE = 0;
  float X_PRIM = 0, Y_PRIM = 0;                  // primitive point, DC
  std::array<float, 2> X_SEGMENT_DC{}, Y_SEGMENT_DC{};
  std::array<int, 2> X_SEGMENT_PIXEL{}, Y_SEGMENT_PIXEL{};
  int UNITE_SEGMENT = 0;                         // 0 the DC copy is current, 1 the pixel copy
  int MARQUE = 0;                                // glyph index of the marker
  std::string CHAINE_TEXTE;                      // at most LONG_TEXTE characters
  int LONG_CHAINE = 0;
  int COULEUR_INDEX = 0, COULEUR_GENRE = 0;
  float ROUGE = 0, VERT = 0, BLEU = 0;
  int COULEUR_NOMBRE = 0, COULEUR_AUTORISEE = 0;
  float VALEUR = 0;
  int CHOIX = 0, RESULTAT = 0;
  int MESURE_X = 0, MESURE_Y = 0;
  int GACHETTE = 0, CARACTERE = 0, POSITION = 0, EVENT = 0, CONTEXTE = 0, ACTION_ENTREE = 0;
  int ETAT_CLAVIER_SOURIS = 0;
};
extern Echange GKSX_NCOOR_G;

// ---- accessors ------------------------------------------------------------------
void GKSX_NCOOR_P_FX_PARAM_ENTREE(int p);
void GKSX_NCOOR_P_QL_PARAM_ENTREE(int& p);
// One point, always stored in DC.
void GKSX_NCOOR_P_FX_COORD_PRIM(float x, float y);
void GKSX_NCOOR_P_QL_COORD_PRIM_DC(float& x, float& y);
void GKSX_NCOOR_P_QL_COORD_PRIM_PIXEL(int& i, int& j);
// A segment in DC or in pixels; the readers convert the other copy through
// the current device scale.
void GKSX_NCOOR_P_FX_SEGMENT_PRIM_DC(const float (&x)[2], const float (&y)[2]);
void GKSX_NCOOR_P_FX_SEGMENT_PRIM_PIXEL(const int (&i)[2], const int (&j)[2]);
void GKSX_NCOOR_P_QL_SEGMENT_PRIM_DC(float (&x)[2], float (&y)[2]);
void GKSX_NCOOR_P_QL_SEGMENT_PRIM_PIXEL(int (&i)[2], int (&j)[2]);
// The conversions between DC and the current device's pixels that those
// readers use: the coordinate module's, which installs them (none: the
// readers give 0).
using DcEnPixel = void (*)(float x, float y, int& i, int& j);
using PixelEnDc = void (*)(int i, int j, float& x, float& y);
void GKSX_NCOOR_P_FX_CONVERSIONS(DcEnPixel dc_en_pixel, PixelEnDc pixel_en_dc);
void GKSX_NCOOR_P_FX_MARQUE(int m);
void GKSX_NCOOR_P_QL_MARQUE(int& m);
// The text field: the first 256 characters and their count.
void GKSX_NCOOR_P_FX_TEXTE(std::string_view t);
void GKSX_NCOOR_P_FX_TEXTE_NUL();
void GKSX_NCOOR_P_QL_TEXTE(std::string& t, int& longueur);
void GKSX_NCOOR_P_FX_COULEUR_INDEX(int index, int genre);
void GKSX_NCOOR_P_QL_COULEUR_INDEX(int& index, int& genre);
void GKSX_NCOOR_P_FX_COULEUR_RVB(float r, float v, float b);
void GKSX_NCOOR_P_QL_COULEUR_RVB(float& r, float& v, float& b);
void GKSX_NCOOR_P_FX_COULEUR_NOMBRE(int n);
void GKSX_NCOOR_P_QL_COULEUR_NOMBRE(int& n);
void GKSX_NCOOR_P_FX_COULEUR_AUTORISEE(int a);
void GKSX_NCOOR_P_QL_COULEUR_AUTORISEE(int& a);
void GKSX_NCOOR_P_FX_VALEUR(float v);
void GKSX_NCOOR_P_QL_VALEUR(float& v);
void GKSX_NCOOR_P_FX_CHOIX(int c);
void GKSX_NCOOR_P_QL_CHOIX(int& c);
void GKSX_NCOOR_P_FX_RESULTAT(int r);
void GKSX_NCOOR_P_QL_RESULTAT(int& r);
void GKSX_NCOOR_P_FX_MESURE_XY(int x, int y);
void GKSX_NCOOR_P_QL_MESURE_XY(int& x, int& y);
void GKSX_NCOOR_P_FX_GACHETTE(int g);
void GKSX_NCOOR_P_QL_GACHETTE(int& g);
// A code 1..31 is stored as a blank (32); other values unchanged.
void GKSX_NCOOR_P_FX_CARACTERE(int c);
void GKSX_NCOOR_P_QL_CARACTERE(int& c);
void GKSX_NCOOR_P_FX_POSITION(int p);
void GKSX_NCOOR_P_QL_POSITION(int& p);
void GKSX_NCOOR_P_FX_EVENT(int e);
void GKSX_NCOOR_P_QL_EVENT(int& e);
void GKSX_NCOOR_P_FX_CONTEXTE(int c);
void GKSX_NCOOR_P_QL_CONTEXTE(int& c);
void GKSX_NCOOR_P_FX_ACTION_ENTREE(int a);
void GKSX_NCOOR_P_QL_ACTION_ENTREE(int& a);
// b > 0 sets flag b when clear, b < 0 clears flag -b when set.
void GKSX_NCOOR_P_FX_ETAT_CLAVIER_SOURIS(int b);
void GKSX_NCOOR_P_QL_ETAT_CLAVIER_SOURIS(int& e);

}  // namespace GKSNCOOR_MOD
