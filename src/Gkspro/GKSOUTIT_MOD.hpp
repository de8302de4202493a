// GKSOUTIT_MOD: the stroke fonts of the software text and markers.
//
// Three kinds of file: the font table and the marker table (primitive files
// 3 and 4 of the parameter file, text, one font per record: number, 'file',
// type, parameter, italic slant in tenths, fixed pitch) and the font files
// (binary, read through GKSESF_MOD by byte position, 16- and 32-bit
// little-endian values):
//   bytes 1-6      the codes 86, 69, 67 ("VEC") as 16-bit values
//   bytes 7-12     envelope height, base line height, cap height (>= 1)
//   bytes 13-1036  256 32-bit glyph positions (0 or less: no glyph)
//   bytes 1037-1548  256 16-bit point counts
//   bytes 1549-2060  256 16-bit envelope widths
//   glyph records: traces of (16-bit code, 16-bit n, n pairs x, y) until the
//   glyph's point count; at most 128 traces and 256 points.
// Glyph coordinates are font units from the bottom left corner of the
// envelope, y upwards. Trace codes: 0 open line, 1/2/3 lengthened at the
// start/end/both when strokes are thick, 4 closed outline, 6, 7, 9 and above
// a filled boundary continued by the next trace, 5 and 8 the last boundary of
// a filled group, negative an open line never lengthened.
//
// Font slots 1..3 hold open font files (a new file goes into the slot after
// the current one, 3 wrapping to 1); slot 0 stands for a font the driver draws
// itself (type 10). Activation makes the font of the effective attributes the
// current slot and copies its metrics and drawing style into them; a font
// missing from its table falls back to font 1.
//
// Software text: the string is laid out in font units (envelope height HE,
// cap height HC, base line B above the envelope bottom; the character height
// is the cap height) along the base vector b = (uy, -ux)/|u| scaled to world
// units per font unit, with the path (0 right, 1 left, 2 up, 3 down), the
// alignment, the spacing (SP = HC x spacing, rounded) and the expansion; it
// is clipped by whole string (precision 0), by character (1) or by stroke
// (2). A point (u, v) of a glyph lands at P0 + u b + v (-by, bx). The extent
// is the envelope rectangle and the concatenation point, one spacing beyond
// the end of the string away from the alignment point. Software markers are
// glyphs of the marker fonts, scaled so that the envelope height is the
// marker size, centred on each position inside the window and drawn whole.
// Errors: 302 font (or font 1) not found, file not opened or not a font
// file, or a glyph beyond the limits; -70 cap height below 1.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "Gkspro/GKSNCOOR_MOD.hpp"

namespace GKSOUTIT_MOD {

enum IndicPrim : int { INDIC_TEXTE = 3, INDIC_MARQUE = 4 };
constexpr int TYPE_POLICE_PILOTE = 10;
constexpr int MAX_TRACES = 128;
constexpr int MAX_POINTS_GLYPHE = 256;

struct Polices {
  std::array<int, 4> NUM_POLICE{}, INDIC_PRIM{3, 3, 3, 3}, TYPE_POLICE{}, PARAM_POLICE{}, LARG_ITALIQUE{};
  std::array<bool, 4> PROPORTIONELLE{true, true, true, true}, PLUS_CONTOUR_POLICE{};
  std::array<int, 4> ID_FIC_POLICE{};
  std::array<std::string, 4> NOM_POLICE{};
  std::array<std::int16_t, 4> HAUT_ENV_CAR_POLICE{}, BASE_CAR_POLICE{}, HAUT_CAR_POLICE{};
  std::array<std::array<std::int32_t, 256>, 4> TAB_POS_POLICE{};
  std::array<std::array<std::int16_t, 256>, 4> TAB_NBP_POLICE{}, LARG_ENV_CAR_POLICE{};
  // The glyph last read: trace i ends before point TAB_TRACE_POLICE[i]
  // (element 0 is 1), its code in TAB_PGN_POLICE[i]; NB_TRACES traces.
  std::array<int, MAX_TRACES + 1> TAB_TRACE_POLICE{};
  std::array<std::int16_t, MAX_TRACES + 1> TAB_PGN_POLICE{};
  int NB_TRACES = 0;
  int UNITE_TAB_POLICE = 0, UNITE_TAB_MARQUE = 0;
  int NUM_COURANT = 1;
  int DERNIER_CAR = -1, DERNIER_SLOT = -1;
  const void* DERNIER_TABLEAU = nullptr;
};
extern Polices GKSX_OUTIT_G;

// Glyph coordinates x1, y1, x2, y2, ...
using TableCoord = std::array<std::int16_t, 2 * MAX_POINTS_GLYPHE>;

void GKSX_OUTIT_P_INIT_POLICE();
void GKSX_OUTIT_P_ACTIVE_POLICE(int indic);
bool GKSX_OUTIT_F_CHERCHE_POLICE(int indic, std::string& NOMPOL, int& type, int& param, int& italique, int& pas_fixe);
void GKSX_OUTIT_P_OUVRIR_TAB_POLICE(int& unite, int& statut);
void GKSX_OUTIT_P_OUVRIR_TAB_MARQUE(int& unite, int& statut);
void GKSX_OUTIT_P_OUVRIR_POLICE();
void GKSX_OUTIT_P_FERMER_POLICE(int slot);
// Reads the glyph of a character of the current slot; NB_TRACES is 0 when it
// has no glyph.
void GKSX_OUTIT_P_LIRE_CAR(int code, TableCoord& TABCOR);
// True when the character of the current slot has a glyph or a width.
bool GKSX_OUTIT_F_CAR_EXISTE(int code);

using Largeurs = std::array<std::int16_t, 256>;

// ---- software text, markers and glyphs (driver codes 7, 8, 9) -----------------
void GKSX_OUTIS_P_TEXTE_SOFT(GKSNCOOR_MOD::Primitive PRIMITIVE, const GKSNCOOR_MOD::Capacites& CAPA);
void GKSX_OUTIS_P_EMPRISE_TEXTE_SOFT(GKSNCOOR_MOD::Primitive PRIMITIVE, const GKSNCOOR_MOD::Capacites& CAPA);
void GKSX_OUTIS_P_POLYMARQUE_SOFT(GKSNCOOR_MOD::Primitive PRIMITIVE, const GKSNCOOR_MOD::Capacites& CAPA);
// The software step of a driver's output function code (4 escape, 5 to 9
// polyline, fill area, polymarker, text, text extent, 11 GDP); false for
// any other code, which the driver carries out itself.
bool GKSX_OUTIS_P_PRIMITIVE_SOFT(int code, GKSNCOOR_MOD::Primitive PRIMITIVE, const GKSNCOOR_MOD::Capacites& CAPA);
// Layout routines, also for drivers that draw text in their own fonts (they
// set the font metrics of the layout fields and pass their own widths).
void GKSX_OUTIT_P_EMPRISE_TEXTE(const Largeurs& LARG);
void GKSX_OUTIT_P_INIT_EMPRISE();
void GKSX_OUTIT_P_CAL_EMPRISE(const Largeurs& LARG);
void GKSX_OUTIT_P_CAL_DPL_ORI_ENV(const Largeurs& LARG, int& dx, int& dy);
void GKSX_OUTIT_P_CAL_ANGLE_TEXTE();
int GKSX_OUTIT_F_CAL_LARG_HOR(const Largeurs& LARG, bool proportionnelle);
int GKSX_OUTIT_F_CAL_LARG_VER(const Largeurs& LARG, bool proportionnelle);
// Drops the characters the active font lacks; false (error 101) when none is left.
bool GKSX_OUTIT_F_VALIDE_TEXTE();
// Corners of the envelope w x h (font units) from the current point.
void GKSX_OUTIT_P_FX_EMPRISE(float w, float h);
// Visibility of that envelope: 0 invisible, 1..3 partly, 4 inside (zone
// clipping mode set exactly then).
void GKSX_OUTIT_P_CAL_DECOUPAGE(float w, float h, int& n);
// True when the device point lies in the current window (in DC).
bool GKSX_OUTIT_F_AFFICHE_MARQUE(float x, float y);
void GKSX_OUTIT_P_ECRIRE_CAR(int code, const TableCoord& TABCOR, float fx, GKSNCOOR_MOD::Primitive PRIMITIVE,
                             const GKSNCOOR_MOD::Capacites& CAPA);
void GKSX_OUTIT_P_ALLONGE_LIGNE(int code, int n);
void GKSX_OUTIT_P_ALLONGE_POINT(int p, int q);

}  // namespace GKSOUTIT_MOD
