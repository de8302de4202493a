// DS1_X2D_MOD: the erase of the graphics screen.
//
// Module data: none. Single thread only.
#pragma once

#include "Memoire/CAR_MOD.hpp"
#include "Memoire/VUES.hpp"

namespace DS1_SEANCE {
struct Seance;
}

namespace DS1_X2D_MOD {

// Clears the drawing window of the output being drawn and draws its frame,
// title band, mark and legend box. Option 1 first rebuilds the drawing
// format (message 1064 and the screen left as it was when that fails),
// clears the largest values drawn and resets the extrema.
void DS1_X2D_EFFACERECRANGRAPHIQUE(DS1_SEANCE::Seance& seance, int option, CAR_MOD::TabCar& CAR, VUES::VueV VB,
                                   VUES::VueK KB);

// The drawing state of a newly opened drawing mode: the view of the
// problem type, nothing projected, the drawing to be framed, the result
// scales reset, a new drawing format with every object shown, the
// show-selections mode off, the frame drawn.
void DS1_X2D_OUVERTURE_VUES(DS1_SEANCE::Seance& seance, CAR_MOD::TabCar& CAR, VUES::VueV VB, VUES::VueK KB);

}  // namespace DS1_X2D_MOD
