// GKSOUTIL_MOD: software polylines, dash patterns and thick lines.
//
// Walks the current line of the polyline buffer (DC) with the effective line
// attributes: the dash pattern (elements alternating dash, gap, ... in
// pattern units of N x E, N the width count and E the smallest line width, so
// that dashes grow with the width) runs on across the joints of a line and
// across the contours of a hollow polygon set, and restarts with a dash after
// its last element. Every end point of a piece carries an offset of length E
// or more to the left of the travel: the left perpendicular at a line or dash
// end, the mitre point of the two segments at a joint (no limit on its
// length). A thick piece spans the point -/+ (N - 1)/2 offsets: on a raster
// driver (or one that fills polygons) it is a quadrilateral filled through
// the polygon clipper and the pixel fill, with its long sides (and its end
// when a dash ends there) drawn over it; on a vector driver N parallel
// strokes one smallest width apart. Points closer than 1e-6 DC to the last
// kept one are skipped by the walk; thin continuous lines skip nothing.
//
// Module data: none. The dash walk of one line (or of one hollow polygon set)
// is its caller's, started by GKSX_OUTIL_P_FX_MOTIF_LIGNE.
#pragma once

#include "Gkspro/GKSNCOOR_MOD.hpp"

namespace GKSOUTIL_MOD {

using GKSNCOOR_MOD::Capacites;
using GKSNCOOR_MOD::Primitive;

// The dash walk: width count, half width, pattern unit, current element,
// what remains of it, gap flag, how the piece ends.
struct MotifTrait {
  int NB_EPAISSEURS = 1;
  float DEMI_EPAISSEUR = 0;
  float UNITE_TRAIT = 1;
  int NUM_ELEMENT = 1;
  float RESTE_ELEMENT = 100;
  bool ELEMENT_VIDE = false;
  int FIN_ELEMENT = 2;
  bool MOTIF_VIDE = false;  // every element of length 0: drawn solid
};

// Thin continuous line, unclipped / clipped segment by segment; ferme adds
// the segment from the last point back to the first.
void GKSX_OUTIL_P_POLYLIGNE_NON_DECOUPEE(bool ferme, Primitive PRIMITIVE, const Capacites& CAPA);
void GKSX_OUTIL_P_POLYLIGNE_FINE_CONTINUE(bool ferme, Primitive PRIMITIVE, const Capacites& CAPA);
// Styled or thick open line (the current buffer line).
void GKSX_OUTIL_P_POLYLIGNE(Primitive PRIMITIVE, const Capacites& CAPA);
// Styled or thick closed outlines of every buffer line, one pattern over all.
void GKSX_OUTIL_P_POLYGONE_CREUX(Primitive PRIMITIVE, const Capacites& CAPA);
// The walk started with the effective line attributes.
void GKSX_OUTIL_P_FX_MOTIF_LIGNE(MotifTrait& T);
// The current buffer line walked on with T.
void GKSX_OUTIL_P_TRACE_LIGNE(MotifTrait& T, bool ferme, Primitive PRIMITIVE, const Capacites& CAPA);
void GKSX_OUTIL_P_DECALAGE_POINT_EXTREME(float ux, float uy, float& ox, float& oy);
void GKSX_OUTIL_P_DECALAGE_POINT_COURANT(float ux, float uy, float vx, float vy, float& ox, float& oy);
void GKSX_OUTIL_P_DECOUPE_AFFICHE_SEGMENT(float x1, float y1, float x2, float y2, Primitive PRIMITIVE);

}  // namespace GKSOUTIL_MOD
