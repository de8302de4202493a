// SURCH_DEF_CONV: the convoy command (CONVOI).
//
// Defines or redefines one user convoy and stores it under its number in
// "+CONVOI" (SURCH_CONV_MOD): title, trucks in a file, length and width of a
// truck (derived from the loaded axles when not given), loadable lanes, the
// French transverse coefficients, the axles (kept in the order of their
// numbers; an axle given again is replaced only when its wheel offsets are
// given again) and the direction tables (a unit downward vertical load in the
// global axes when none is given). A redefinition starts from the stored
// convoy.
//
// Messages 1088 (a redefinition, a number refused, an axle given again, a
// syntax error, the base failing, a wheel outside the truck's width), 1089
// (a component the problem type lacks), 5002 (an axle without offsets or
// contact width).
#pragma once

#include "Memoire/CAR_MOD.hpp"
#include "Memoire/VUES.hpp"

// Called by the principal decoder, the command keyword pending. ier: 0, or
// the reader's error code (nothing stored).
void SURCH_DEF_CONV(CAR_MOD::TabCar& CAR, VUES::VueV VA, VUES::VueK KA, VUES::VueV WB, VUES::VueK KB, int& ier);
