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

#include <array>

#include "Gkspro/GKSNCOOR_MOD.hpp"

namespace GKSOUTIP_MOD {

using GKSNCOOR_MOD::Capacites;
using GKSNCOOR_MOD::Primitive;

constexpr int MAX_ARETES = 4096;
constexpr int MAX_ORDONNEES = 4096;
constexpr int MAX_ENTREES_REGIONS = 65536;

// The clipper's state of one polygon set.
struct Decoupage {
  std::array<float, 4> CADRE{};  // xmin, xmax, ymin, ymax
  std::array<float, 5> PREMIER_X{}, PREMIER_Y{};
  std::array<float, 4> PRECEDENT_X{}, PRECEDENT_Y{};
  std::array<bool, 5> VIDE{};
  int DERNIER_I = 0, DERNIER_J = 0;      // last output point, pixels
  float DERNIER_X = 0, DERNIER_Y = 0;    // last output point, DC
  int CODE_PRIM = 12;
  bool MATERIEL = false, MODE_PIXEL = true;
};

// The edge and band tables of one fill.
struct Remplissage {
  int NB_ARETES = 0;
  std::array<int, MAX_ARETES> ORD_DEB{}, ORD_FIN{};
  std::array<int, MAX_ARETES> I_COUR{}, I_ACCR_Q{}, I_UNITE_Q{}, I_ACCR_R{}, I_RESTE{}, I_UNITE_R{};
  std::array<float, MAX_ARETES> X_COUR{}, Y_COUR{}, X_ACCR{}, Y_ACCR{};
  int NB_ORD = 0;
  std::array<int, MAX_ORDONNEES> ORD_REGION{};
  int NB_REGIONS = 0;
  std::array<int, MAX_ORDONNEES> NB_ARET_PAR_REGION{};
  std::array<int, MAX_ENTREES_REGIONS> ARETES_DANS_REGION{};
  // crossings of the current scan line
  std::array<int, MAX_ARETES> XEXTRM_I{};
  std::array<float, MAX_ARETES> XEXTRM{}, YEXTRM{};
  std::array<int, MAX_ARETES> NORD{};
};

// The work area of one polygon set: the clipper's state and the fill
// tables. It is large (about half a megabyte) and reused from polygon to
// polygon, so its owner (each workstation, see GKSPOST_MOD) makes it once;
// two drawings with their own areas never share a table.
struct ZonePolygone {
  Decoupage D;
  Remplissage R;
};

// ---- clipper ------------------------------------------------------------------
void GKSX_OUTIP_P_INIT_DECOUPAGE(ZonePolygone& Z, int code, Primitive PRIMITIVE, const Capacites& CAPA);
void GKSX_OUTIP_P_FX_DECOUPE_POLY(ZonePolygone& Z, bool pixel);
void GKSX_OUTIP_P_DEBUT_POLY(ZonePolygone& Z);
void GKSX_OUTIP_P_DECOUPE_POLY_1(ZonePolygone& Z, float x, float y, Primitive PRIMITIVE);
void GKSX_OUTIP_P_TERMINE_POLY_1(ZonePolygone& Z, Primitive PRIMITIVE);

// ---- fills --------------------------------------------------------------------
void GKSX_OUTIP_P_INSERT_LIGNE_PIXEL(ZonePolygone& Z, int n, const int* XSOM, const int* YSOM);
void GKSX_OUTIP_P_CREER_REGIONS_PIXEL(ZonePolygone& Z);
// Fill code 1 solid, 2 pattern.
void GKSX_OUTIP_P_REMPLIR_REGIONS_PIXEL(ZonePolygone& Z, int code, Primitive PRIMITIVE, const Capacites& CAPA);
void GKSX_OUTIP_P_INSERT_LIGNE_DC(ZonePolygone& Z, int n, const float* XSOM, const float* YSOM);
void GKSX_OUTIP_P_CREER_REGIONS_DC(ZonePolygone& Z);
void GKSX_OUTIP_P_REMPLIR_REGIONS_DC(ZonePolygone& Z, Primitive PRIMITIVE, const Capacites& CAPA);

}  // namespace GKSOUTIP_MOD
