// GKSOUTIP_MOD: polygon clipping and scan-line region fill of the software
// rendering.
//
// The clipper cuts a polygon set (closed contours in DC) to the clipping
// rectangle of the current primitive through four stages, bottom, right, top,
// left (a point on a side is inside), each passing its vertices on as soon as
// it knows them. Its output goes to the driver vertex by vertex (primitive
// codes 12, 13, 14 with entry parameter 0 begin, 1 first vertex of a contour,
// 2 further vertex, the first again to close; the caller sends 3 at the end),
// or into the edge table of one of the two fills:
//   - pixel fill (raster drivers): edges in whole pixels, every pixel row
//     crossed by the set filled between successive pairs of crossings (parity
//     rule) with pixel segments, code 1 (or code 2, axis-parallel rectangles,
//     when the driver has it). A band covers the rows from its upper ordinate
//     down to, not including, its lower one: a polygon's top row is filled,
//     its bottom row is not. Crossings step by whole-number arithmetic and
//     are the exact crossings rounded to the nearest pixel;
//   - hatch fill (DC): hatch line k is the set of points q with
//     (q - offset) . (c, s) = k p; every hatch line is drawn as DC segments
//     (code 1) between the boundaries. An edge serves the lines k with
//     I < k <= J (its lower end left out).
// The tables are fixed in size (nothing is allocated while drawing) and hold
// more than the polyline buffer can deliver; an edge that finds no room in
// the band lists is reported with error -50 and left out.
#pragma once

#include "Gkspro/GKSNCOOR_MOD.hpp"

namespace GKSOUTIP_MOD {

using GKSNCOOR_MOD::Capacites;
using GKSNCOOR_MOD::Primitive;

constexpr int MAX_ARETES = 4096;
constexpr int MAX_ORDONNEES = 4096;
constexpr int MAX_ENTREES_REGIONS = 65536;

// ---- clipper ------------------------------------------------------------------
void GKSX_OUTIP_P_INIT_DECOUPAGE(int code, Primitive PRIMITIVE, const Capacites& CAPA);
void GKSX_OUTIP_P_FX_DECOUPE_POLY(bool pixel);
void GKSX_OUTIP_P_DEBUT_POLY();
void GKSX_OUTIP_P_DECOUPE_POLY_1(float x, float y, Primitive PRIMITIVE);
void GKSX_OUTIP_P_TERMINE_POLY_1(Primitive PRIMITIVE);

// ---- fills --------------------------------------------------------------------
void GKSX_OUTIP_P_INSERT_LIGNE_PIXEL(int n, const int* XSOM, const int* YSOM);
void GKSX_OUTIP_P_CREER_REGIONS_PIXEL();
// Fill code 1 solid, 2 pattern.
void GKSX_OUTIP_P_REMPLIR_REGIONS_PIXEL(int code, Primitive PRIMITIVE, const Capacites& CAPA);
void GKSX_OUTIP_P_INSERT_LIGNE_DC(int n, const float* XSOM, const float* YSOM);
void GKSX_OUTIP_P_CREER_REGIONS_DC();
void GKSX_OUTIP_P_REMPLIR_REGIONS_DC(Primitive PRIMITIVE, const Capacites& CAPA);

}  // namespace GKSOUTIP_MOD
