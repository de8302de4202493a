// GKSPRED1_MOD: what a driver can draw: representations, sizes, predefined
// bundles and capabilities.
//
// Answers from the driver table (GKSPRED_MOD), from the driver itself (colour
// codes -4, 18 and 19 through its output module) and from the shared
// primitive files of the parameter file:
//   - line styles: types 1..4 built in (1 solid: 100; 2 dashed: 8, 4;
//     3 dotted: 1, 2; 4 dash-dot: 20, 4, 4, 4, in pattern units), and type -k
//     the k-th line of the line-style file ("n  l1 .. ln", n from 1 to 10);
//   - hatch style i: angle (|i| div 100) - 90 degrees, spacing (|i| mod 100)
//     x 0.0001 m;
//   - sizes from a driver's miscellaneous parameters I(k), R(k): a raster
//     driver (I(1) = 0) spans R(1) metres over I(3) - 1 pixel steps across and
//     R(2) over I(4) - 1 up, its surface from pixel columns I(5)..I(6) and rows
//     I(7)..I(8); a driver described by a resolution (I(1) != 0) has I(3),
//     I(4) pixels per R(7) metres and its surface from R(3)..R(4) by
//     R(5)..R(6) metres;
//   - the pattern list file: entries "group  'bitmap font'", group g holding
//     the style indices 256(g-1)+1 .. 256g-1 as glyphs 0..254 of its font.
// Errors: 63 line type 0, 64 type not available, 302 line-style file not
// opened, 93 colour index, 2002 list element, 88 pattern not found.
//
// Module data: the line-style memory (last type served, number of types, the
// user style last read) and the enquiry memories of the font table, the marker
// table and the pattern list; they last for the whole run.
#pragma once

#include <array>
#include <cstdint>
#include <span>

namespace GKSPRED1_MOD {

// ---- representations and sizes --------------------------------------------------
// Dash pattern of a line type; a missing user type becomes 1 (solid).
void GKSX_PRED_P_QL_REPRESENTATION_LIGNE(int& type, int& nb_types, int& nb_elements, std::array<int, 11>& PAS);
void GKSX_PRED_P_QL_REPRESENTATION_HACHURE(int index, int& erreur, float& angle, float& pas);
// Colours through the workstation's driver (no state check).
void GKSX_PRED_P_FX_REPRESENTATION_COULEUR(int id, int ci, float r, float v, float b);
void GKSX_PRED_P_QL_REPRESENTATION_COULEUR(int id, int ci, int genre, float& r, float& v, float& b);
void GKSX_PRED_P_QL_NOMBRE_COULEUR(int id, int& nombre);
// Sizes of a slot's driver, metres (pixels for the surface in pixels).
void GKSX_PRED_P_QL_TAILLE_PIXEL(int fente, float& largeur, float& hauteur);
void GKSX_PRED_P_QL_SURFACE_PIXEL(int fente, int& colonnes, int& lignes);
void GKSX_PRED_P_QL_SURFACE_DC(int fente, float& largeur, float& hauteur);
// Line widths: nominal 0.0001 m, minimum the smaller pixel side, maximum 0.1 m.
void GKSX_PRED_P_QL_EPAISSEUR_LIGNE(int fente, float& nominale, float& minimum, float& maximum);
// Marker sizes: nominal 0.002 m, minimum the mean pixel side, maximum 0.1 m.
void GKSX_PRED_P_QL_TAILLE_MARQUE(int fente, float& nominale, float& minimum, float& maximum);

// ---- predefined bundles (bundle index 1..5, unchecked) ----------------------------
void GKSX_PRED_P_QL_PREDEFINITION_LIGNE(int fente, int i, int& type, int& couleur, float& facteur);
void GKSX_PRED_P_QL_PREDEFINITION_MARQUE(int fente, int i, int& type, int& couleur, float& facteur);
void GKSX_PRED_P_QL_PREDEFINITION_TEXTE(int fente, int i, int& police, int& precision, float& expansion,
                                        float& espacement, int& couleur);
void GKSX_PRED_P_QL_PREDEFINITION_POLYGONE(int fente, int i, int& style, int& index_style, int& couleur);
// No pattern is predefined: nothing is returned.
void GKSX_PRED_P_QL_PREDEFINITION_MOTIF(int fente, int index);
// The driver's predefined colour (function code -4); error 93 outside the
// driver's colours (its second miscellaneous integer).
void GKSX_PRED_P_QL_PREDEFINITION_COULEUR(int fente, int ci, float& r, float& v, float& b);

// ---- capabilities -----------------------------------------------------------------
void GKSX_PRED_P_QL_POSSIBILITE_LIGNE(int fente, int n, int& nb_types, int& type_n, int& nb_epaisseurs,
                                      float& nominale, float& minimum, float& maximum, int& nb_groupages);
void GKSX_PRED_P_QL_POSSIBILITE_POLYGONE(int fente, int classe, int n, int m, int& nb_styles, int& style_n,
                                         int& nb_hachures, int& hachure_m, int& nb_groupages);
void GKSX_PRED_P_QL_POSSIBILITE_TEXTE(int fente, int n, int& nb_paires, int& police, int& precision,
                                      int& nb_hauteurs, float& hauteur_min, float& hauteur_max, int& nb_facteurs,
                                      float& facteur_min, float& facteur_max, int& nb_groupages);
void GKSX_PRED_P_QL_POSSIBILITE_MARQUE(int fente, int n, int& nb_types, int& type_n, int& nb_tailles,
                                       float& nominale, float& minimum, float& maximum, int& nb_groupages);
// mode 2 counts only; any other mode loads pattern n into the bitmap (DX
// 16-bit values per row, DY rows). Raster drivers (class 1) only.
void GKSX_PRED_P_QL_POSSIBILITE_MOTIF(int fente, int mode, int classe, int n, int DX, int DY, int& nb_motifs,
                                      int& trouve, int& largeur, int& hauteur, std::span<std::int16_t> motif);
void GKSX_PRED_P_QL_POSSIBILITE_COULEUR(int fente, int& nb_couleurs, int& couleur, int& nb_predefinies);

}  // namespace GKSPRED1_MOD
