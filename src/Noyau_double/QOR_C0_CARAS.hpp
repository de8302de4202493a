// QOR_C0_CARAS: bar family and hinge test, read from the bar record.
//
// The family picks the element formulation: the global stiffness, loads,
// influence lines and nonlinear routines switch on it. The hinge test tells
// the element stiffness routines which end rotations a bar releases.
#pragma once

#include "Memoire/VUES.hpp"

namespace QOR_C0_CARAS {

enum FamilleBarre : int {
  FAMILLE_AUCUNE = 0,
  FAMILLE_ORDINAIRE = 2001,  // forms 100, 200, 300, 400
  FAMILLE_PSE = 2002,        // form 500, bar on elastic foundation
  FAMILLE_SPECIALE = 2003,   // form 600
};

// Family of bar I from its form; 0 for a bar without form or without record.
int C0_BAR_FAMILLE(int I, VUES::VueK KB);

// Whether the origin end (ART_ORIGINE) and the end (ART_EXTREMITE) of bar I
// release the rotation asked for. Plane frames and grids: any non-zero hinge
// code, IPLAN ignored. Space frames: IPLAN = 0 asks for the rotation about
// local z (codes 10 and 30 release it), any other IPLAN for the rotation about
// local y (codes 10 and 20). Another problem type leaves both outputs as they were.
void C0_EST_ARTICULEE(int I, int IPLAN, bool& ART_ORIGINE, bool& ART_EXTREMITE, VUES::VueK KB);

}  // namespace QOR_C0_CARAS
