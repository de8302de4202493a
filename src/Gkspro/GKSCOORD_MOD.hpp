// GKSCOORD_MOD: the polyline coordinate buffer, the coordinate conversions and
// the clipping rectangle.
//
// The buffer hands the coordinates of every primitive to the drivers: at most
// 10 lines (point sequences) in one store of 1500 points, every point
// operation on the current line. A polyline, polymarker or text position takes
// one line; a set of polygons one line per contour. The store holds WC, NDC
// or DC points as the last whole-buffer conversion left them.
//
// Spaces: world (WC) -> normalised (NDC) by the current normalisation
// transformation (GKSTRANS_MOD: x_ndc = ox + sx x_wc) -> device (DC, metres)
// by the workstation transformation (GKSPOST_MOD: one scale s for both axes,
// the lower left corners of the workstation window and viewport matched:
// X = dx + s u) -> pixels (i = X / px rounded to nearest, halves away from
// zero; rows grow upwards like Y). Composed: X = bx + ax x, Y = by + ay y.
//
// The clipping rectangle of a workstation is its workstation window,
// intersected with the current viewport when the clipping indicator is 1,
// taken to DC and to pixels; it is computed for one workstation at a time
// (GKSX_COORD_P_FIXER_RECTANGLE_DECOUPAGE) and stays valid until the current
// transformation or that workstation's transformation changes. Outcodes test
// the DC rectangle with a tolerance of 1e-6; segments are clipped by
// Cohen-Sutherland onto the exact edges. In zone mode (the software text and
// markers set it when a whole glyph lies inside) the line renderer skips the
// per-segment clipping.
//
// Errors: 300 more than 10 lines or 1500 points. Nothing else is reported.
#pragma once

#include <array>

namespace GKSCOORD_MOD {

constexpr int MAX_LIGNES = 10;
constexpr int MAX_POINTS = 1500;

// ---- the buffer -----------------------------------------------------------------
void GKSX_COORD_P_INIT_COORD();
void GKSX_COORD_P_VIDER_LIGNES();
void GKSX_COORD_P_AJOUTER_LIGNE();
void GKSX_COORD_P_FIXER_LIGNE_COURANTE(int n);
void GKSX_COORD_P_QUEL_LIGNE_COURANTE(int& n);
void GKSX_COORD_P_QUEL_NOMBRE_LIGNES(int& n);
void GKSX_COORD_P_QUEL_NOMBRE_POINTS(int& n);
void GKSX_COORD_P_QUEL_POINT(int i, float& x, float& y);
// Replaces the points of the current line.
void GKSX_COORD_P_FIXER_LIGNE(int n, const float* x, const float* y);
void GKSX_COORD_P_INSERER_POINT(int i, float x, float y);
void GKSX_COORD_P_MODIFIER_POINT(int i, float x, float y);
void GKSX_COORD_P_RETIRER_POINT(int i);
void GKSX_COORD_P_COMPRESSER();
// Every stored point: x := x sx + ox (and the inverse).
void GKSX_COORD_P_TRANS_TOUT(float ox, float oy, float sx, float sy);
void GKSX_COORD_P_TRANS_TOUT_INV(float ox, float oy, float sx, float sy);
// The first index of the current line in the store and the store itself,
// for the renderers that walk a line without copying it.
int GKSX_COORD_F_DEBUT_LIGNE();
const float* GKSX_COORD_F_X();
const float* GKSX_COORD_F_Y();

// ---- clipping rectangle and factors ---------------------------------------------
void GKSX_COORD_P_FIXER_RECTANGLE_DECOUPAGE(int poste);
void GKSX_COORD_P_ELARGIR_RECTANGLE_DECOUPAGE(float mx, float my);
void GKSX_COORD_P_AJUSTER_RECTANGLE_DECOUPAGE(float xmin, float xmax, float ymin, float ymax);
void GKSX_COORD_P_QUEL_RECTANGLE_DECOUPAGE(float& xmin, float& xmax, float& ymin, float& ymax);
void GKSX_COORD_P_QUEL_DECOUPAGE_DC(float& xmin, float& xmax, float& ymin, float& ymax);
void GKSX_COORD_P_QUEL_DECOUPAGE_PIXEL(int& ixmin, int& ixmax, int& iymin, int& iymax);
void GKSX_COORD_P_FIXER_MODE_DECOUPAGE_ZONE();
void GKSX_COORD_P_FIXER_MODE_DECOUPAGE_SEGMENT();
bool GKSX_COORD_F_DECOUPAGE_ANNULE();

// ---- conversions ------------------------------------------------------------------
void GKSX_COORD_P_TRANS_WC_EN_DC(float x, float y, float& X, float& Y);
void GKSX_COORD_P_TRANS_DC_EN_WC(float X, float Y, float& x, float& y);
void GKSX_COORD_P_TRANS_DC_EN_NDC(float X, float Y, float& u, float& v);
void GKSX_COORD_P_TRANS_DC_EN_PIXEL(float X, float Y, int& i, int& j);
void GKSX_COORD_P_TRANS_PIXEL_EN_DC(int i, int j, float& X, float& Y);
void GKSX_COORD_P_TRANS_PIXEL_EN_ZONE_DC(int i, int j, float& X, float& Y);
void GKSX_COORD_P_TRANS_TOUT_WC_EN_DC();
void GKSX_COORD_P_TRANS_TOUT_DC_EN_WC();
void GKSX_COORD_P_TRANS_TOUT_DC_EN_NDC();
void GKSX_COORD_P_TRANS_TOUT_NDC_EN_WC();
// Nearest whole number, halves away from zero (kept within +-2**30).
int GKSX_COORD_F_ARRONDI(float v);

// ---- clipping tests ---------------------------------------------------------------
// Outcode: 1 left, 2 right, 4 below, 8 above the DC rectangle (1e-6 tolerance).
int GKSX_COORD_F_CODE_POINT(float x, float y);
void GKSX_COORD_P_DECOUPER_SEGMENT(float& x1, float& y1, float& x2, float& y2, bool& visible);
void GKSX_COORD_P_DECOUPER_HOR_PIXEL(int& i1, int& i2, int j, bool& visible);
// The stroke search on the current line without its last point.
void GKSX_COORD_P_QUEL_TRANS_LIGNE(int& n);

}  // namespace GKSCOORD_MOD
