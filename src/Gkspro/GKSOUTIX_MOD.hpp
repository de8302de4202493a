// GKSOUTIX_MOD: the software entries of the driver modules and the polygon
// front end.
//
// A driver module without hardware primitives hands function codes 4 to 7
// and 11 to these entries with its primitive routine and capability table.
// The polyline and polygon entries first let the driver set up its
// attributes (code 21) and the display mode (code 34: 2 exclusive-or, 1
// copy), then draw:
//   - polylines by the driver itself (codes 3 to 6) or by the dash walk of
//     GKSOUTIL_MOD;
//   - fill areas by interior style: hollow as outlines (codes 7, 8 or the
//     walk), solid and pattern by the driver (9, 10), vertex by vertex
//     (12, 13), in pixel spans on a raster driver or as a dense hatch one
//     smallest width apart on a vector one (a pattern is filled like a solid
//     area), hatch by the driver (11, 14) or as DC hatch lines. Every buffer
//     line is one closed contour of the set; holes follow the parity rule.
// The escape and the generalised drawing primitive do nothing.
#pragma once

#include "Gkspro/GKSNCOOR_MOD.hpp"

namespace GKSOUTIP_MOD {
struct ZonePolygone;
}

namespace GKSOUTIX_MOD {

using GKSNCOOR_MOD::Capacites;
using GKSNCOOR_MOD::Primitive;

// Calls the driver's primitive routine with one function code.
void GKSX_OUTIX_P_APPELER(Primitive PRIMITIVE, int code);
// Lets the driver set up its attributes (code 21) and display mode (code 34)
// when its capability table has them.
void GKSX_OUTIX_P_PREPARER(Primitive PRIMITIVE, const Capacites& CAPA);
void GKSX_OUTIS_P_POLYLIGNE_SOFT(Primitive PRIMITIVE, const Capacites& CAPA);
void GKSX_OUTIS_P_POLYLIGNE_INTERNE_SOFT(Primitive PRIMITIVE, const Capacites& CAPA);
void GKSX_OUTIS_P_POLYGONE_SOFT(Primitive PRIMITIVE, const Capacites& CAPA);
void GKSX_OUTIS_P_POLYGONE_INTERNE_SOFT(Primitive PRIMITIVE, const Capacites& CAPA);
void GKSX_OUTIS_P_ECHAPPEMENT_SOFT(Primitive PRIMITIVE, const Capacites& CAPA);
void GKSX_OUTIS_P_GDP_SOFT(Primitive PRIMITIVE, const Capacites& CAPA);
// Passes the display mode with code 34.
void GKSX_OUTIX_P_FX_MODE_AFFICHAGE(Primitive PRIMITIVE);
void GKSX_OUTIX_P_AFFICHE_POLYGONE_CREUX(Primitive PRIMITIVE, const Capacites& CAPA);
void GKSX_OUTIX_P_AFFICHE_POLYGONE_PLEIN(Primitive PRIMITIVE, const Capacites& CAPA);
void GKSX_OUTIX_P_AFFICHE_POLYGONE_MOTIF(Primitive PRIMITIVE, const Capacites& CAPA);
void GKSX_OUTIX_P_AFFICHE_POLYGONE_HACH(Primitive PRIMITIVE, const Capacites& CAPA);
void GKSX_OUTIX_P_FX_HACHURE_DE_REMPLISSAGE();
// The buffer's lines clipped as one polygon set into the work area z.
void GKSX_OUTIX_P_GENERE_POLYGONE(GKSOUTIP_MOD::ZonePolygone& z, int code, bool pixel, Primitive PRIMITIVE,
                                  const Capacites& CAPA);

}  // namespace GKSOUTIX_MOD
