// DS1_XXDS2_MOD: the framing of the drawing in the drawing zone.
//
// The user window is made to hold a rectangle of the drawing plane (the
// extrema of what was projected) in the drawing zone of the current output,
// at one scale in x and y, with room for a marker on every side, five and a
// half characters on the right and one at the top.
//
// Module data: none of its own (the window lives in DS1_X2A_MOD).
#pragma once

#include "Graphique/DS1_LEC_FICHPARAM_MOD.hpp"
#include "Graphique/DS1_X2A_MOD.hpp"
#include "Graphique/DS1_X2B_MOD.hpp"
#include "Graphique/DS1_X2_MOD.hpp"
#include "Graphique/XXDS7_PIL_MOD.hpp"
#include "Memoire/VUES.hpp"

namespace DS1_XXDS2_MOD {

// Frames xmin..xmax x ymin..ymax; npoints sets the character size of the
// drawing. Option 0 resets the zoom level to 1 about the window's middle,
// option 1 keeps the level and the centre. statut 1 when the rectangle is
// empty (nothing changes); a zone without room leaves the window too.
void DS1_XXDS2_CALCULCOORDUSER_CENTRAGEZOOM(DS1_X2A_MOD::Vue& vue, const XXDS7_PIL_MOD::Postes& postes,
                                            const DS1_LEC_FICHPARAM_MOD::ParametresDessin& parametres, int option,
                                            double xmin, double xmax, double ymin, double ymax, int npoints,
                                            int& statut);

}  // namespace DS1_XXDS2_MOD

// Multiplies the vertical ratio of the drawing by rapport (mode 1; 0 counts
// as 1) or brings it back to 1 (mode 0), keeping the view's horizontal
// extent about its former middle; the cable boxes follow.
void DS1_CALCULCOORDUSER_FCTZOOMXY(DS1_X2A_MOD::Vue& vue, DS1_X2_MOD::Etendue& etendue,
                                   const DS1_X2B_MOD::EtatFormat& format, const XXDS7_PIL_MOD::Postes& postes,
                                   const DS1_LEC_FICHPARAM_MOD::ParametresDessin& parametres, int mode, double rapport,
                                   VUES::VueV VB);
