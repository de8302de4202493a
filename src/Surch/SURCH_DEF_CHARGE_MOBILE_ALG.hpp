// SURCH_DEF_CHARGE_MOBILE_ALG: the generalised distributed load command
// (REPARTIE2, and REPARTIE where a command is expected).
//
// Defines or redefines one generalised distributed load and stores it under
// its number in "+ALG" (SURCH_ALG_MOD): title, density law (couples of loaded
// length and density, the lengths strictly increasing), direction tables (a
// unit downward vertical load in the global axes when none is given), nominal
// lane width V0 and French transverse coefficients. A redefinition starts from
// the stored load.
//
// Messages 1084 (a redefinition, a syntax error, a length that does not
// increase, a number refused, the base failing) and 1085 (a component the
// problem type lacks).
#pragma once

#include "Memoire/CAR_MOD.hpp"
#include "Memoire/VUES.hpp"

// Called by the principal decoder, the command keyword pending. ier: 0, or
// the reader's error code (nothing stored).
void SURCH_DEF_CHARGE_MOBILE_ALG(CAR_MOD::TabCar& CAR, VUES::VueV VA, VUES::VueK KA, VUES::VueV WB, VUES::VueK KB,
                                 int& ier);
