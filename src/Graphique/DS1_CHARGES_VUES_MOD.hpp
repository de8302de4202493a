// DS1_CHARGES_VUES_MOD: the drawings of loads, phasing and cables on the
// drawing views.
//
// The arrows, cables, loads and the phasing display compute their geometry
// through two small interfaces (DS1_SORTIE_DESSIN, DS1_ENVIRONNEMENT_PHASAGE);
// this module gives them the views': the projection and primitives of the
// drawing, its user window, scale coefficients and marker sizes, the cable
// table and boxes, the management words of nodes, bars and supports, the
// drawing format and its redraw, the erase and the legend. It installs the
// routines the redraw and the structure drawing call back, and holds the
// two drawing-mode commands: CABLE (draw the cables) and VISU (phasing and
// load cases).
//
// Module data: none of its own. Single thread only.
#pragma once

#include "Memoire/CAR_MOD.hpp"
#include "Memoire/VUES.hpp"

namespace DS1_SEANCE {
struct Seance;
}

namespace DS1_CHARGES_VUES_MOD {

// The arrow, cable, load and phasing-table routines handed to the redraw
// and the structure drawing of the session.
void DS1_INSTALLER_DESSINS_CHARGES(DS1_SEANCE::Seance& seance);

// A command of the drawing mode (actif: the mode is open), its keyword
// `code` pending: CABLE draws every cable and keeps it in the drawing
// format; VISU runs the phasing and load-case display (outside the drawing
// mode its line is passed over with a warning). True when the code is
// handled here (ier its status); CABLE outside the mode is the cable
// definition, not handled here.
bool DS1_COMMANDE_DESSIN_CHARGES(DS1_SEANCE::Seance& seance, bool actif, int code, CAR_MOD::TabCar& CAR, VUES::VueV VA,
                                 VUES::VueK KA, VUES::VueV VB, VUES::VueK KB, int& ier);

}  // namespace DS1_CHARGES_VUES_MOD

// The cable drawing command: every cable of the table drawn, a cable record
// appended to the drawing format (message 1104 when there is none to draw).
void DS1_DESSIN_CABLESPRECONTRAINTE(DS1_SEANCE::Seance& seance, VUES::VueV VB, VUES::VueK KB);
