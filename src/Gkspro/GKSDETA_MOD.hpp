// GKSDETA_MOD: the effective attributes of a driver call.
//
// Just before the dispatcher enters a driver module for a primitive or an
// input request, the attributes are resolved into the record GKSX_ATRES_G:
// each attribute from the driver's predefined bundle or from the individual
// value by its aspect source flag, then fitted to the driver (line widths and
// marker sizes clamped to its limits, interior styles it cannot draw made
// hollow, the dash pattern of the line type fetched, hatch and pattern
// prepared, the stroke font activated). The drivers and the software renderers
// read only this record. Each step rewrites only the fields it names; the
// others keep the values of an earlier call.
//
// Line step: the device thickness is the whole number of smallest widths
// nearest to (factor x nominal + 0.2 x smallest) / smallest, so a width below
// 1.3 smallest widths draws one pixel wide. Hatch style i: angle (|i| div
// 100) - 90 degrees, spacing (|i| mod 100) x 0.0001 m (at least 0.0001), the
// hatch lines perpendicular to the direction (cos a, sin a).
#pragma once

#include <array>
#include <cstdint>

namespace GKSDETA_MOD {

constexpr std::size_t LONG_TEXTE_ES = 258;
constexpr int MOTIF_DX = 8;   // pattern values per row (8 pixels each)
constexpr int MOTIF_DY = 64;  // pattern rows

// Interior styles.
enum Style : int { STYLE_CREUX = 0, STYLE_PLEIN = 1, STYLE_MOTIF = 2, STYLE_HACHURE = 3, STYLE_POLICE_PILOTE = 10 };

struct AttributsEffectifs {
  std::array<int, 13> TAB_COULEUR_PRIM{};  // colour indices 1..12; 9 the primitive's
  int NUM_COULEUR_PRIM = 9;
  // lines
  int TYPE_LIGNE = 1;
  float FACTEUR_LIGNE = 1;
  float EPAISSEUR_NOMINALE = 0, EPAISSEUR_MIN = 0, EPAISSEUR_MAX = 0;  // DC
  int EPAISSEUR_TRAIT = 1;                                              // in smallest widths
  int NB_ELEMENT = 1;
  std::array<int, 11> LG_ELEMENT_TRAIT{0, 100};  // dash pattern 1..10, pattern units
  // fill areas
  int STYLE = STYLE_CREUX, INDEX_STYLE = 0;
  int LARG_MOTIF = 8, HAUT_MOTIF = 1;
  std::array<std::int16_t, MOTIF_DX * MOTIF_DY> MOTIF{255};
  std::array<float, 2> DECALAGE_HACHURE{};
  float ANGLE_HACHURE = 0;
  std::array<float, 2> DIRECTION_HACHURE{1, 0};
  float PAS_HACHURE = 0;
  // text and markers
  int POLICE = 1, PRECISION = 2;
  float FACTEUR_TAILLE = 1;  // expansion (text), 1.0 (markers)
  float TAILLE = 0;          // character height WC (text), marker size DC (markers)
  float ESPACEMENT = 0;
  std::array<float, 2> VECTEUR_HAUTEUR{0, 1};
  int SENS = 0;
  std::array<int, 2> ALIGNEMENT{};
  int TYPE_MARQUE = 1;
  // cell arrays
  std::array<float, 2> COIN_P{}, COIN_Q{};             // DC
  std::array<int, 7> DIM_CELLULES{};                   // [1..6]: dimx, dimy, isc, isr, dx, dy
  int OPERATION_CELLULES = 0, STATUT_CELLULES = 0;     // 0 draw, 1 read back, 2 dimensions
  // text layout (GKSOUTIT_MOD and the drivers' own fonts)
  std::array<char, LONG_TEXTE_ES> TEXTE_ES{};
  int LONG_TEXTE = 0;
  // String input: pixel offset of each character of TEXTE_ES from 1, the
  // width of the whole text at LONG_TEXTE + 2.
  std::array<int, LONG_TEXTE_ES + 3> POS_CAR{};
  std::array<float, 2> VECTEUR_BASE{}, POINT_COURANT{};
  std::array<float, 6> EMPRISE_X{}, EMPRISE_Y{};       // points 1..5
  int LARG_ENV_TEXTE = 0, HAUT_ENV_TEXTE = 0;
  int HAUT_ENV_CAR = 0, HAUT_CAR = 0, BASE_CAR = 0, ESPACE_CAR = 0, POLICE_PILOTE = 0;
};
extern AttributsEffectifs GKSX_ATRES_G;

// The steps, by function code of the current driver call.
void GKSX_DETA_P_DETERMINE_ATTRIBUT_LIGNE();      // 5, and from the fill step and the echoes
void GKSX_DETA_P_DETERMINE_ATTRIBUT_POLYGONE();   // 6, and from the text and marker steps
void GKSX_DETA_P_DETERMINE_ATTRIBUT_MARQUE();     // 7
void GKSX_DETA_P_DETERMINE_ATTRIBUT_TEXTE();      // 8, 9
void GKSX_DETA_P_DETERMINE_ATTRIBUT_ENTREE();     // common part of the echo steps
void GKSX_DETA_P_DETERMINE_ATTRIBUT_ENTREE_POINT();   // 12
void GKSX_DETA_P_DETERMINE_ATTRIBUT_ENTREE_LIGNE();   // 13
void GKSX_DETA_P_DETERMINE_ATTRIBUT_ENTREE_CHOIX();   // 14
void GKSX_DETA_P_DETERMINE_ATTRIBUT_ENTREE_TEXTE();   // 15
void GKSX_DETA_P_DETERMINE_ATTRIBUT_ENTREE_VALEUR();  // 16
// The default solid pattern: width 8, height 1, first value 255.
void GKSX_DETA_P_MOTIF_PLEIN();

}  // namespace GKSDETA_MOD
