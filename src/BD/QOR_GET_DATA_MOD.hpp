// QOR_GET_DATA_MOD: result extraction into database variables.
//
// The inline item EXTRAIRE (code 2003) may stand inside any command. The
// reader's next-token routine hands it to QOR_GET_EXTRAIRE_RESULTATS_BD,
// which decodes the rest of the item with grammar 43, reads one stored result
// (from a results record, the kernel, the buckling modes, the cable tables or
// a time-history envelope) and assigns its components to fixed database
// variables, which the expressions of later commands can use:
//   1 node result         DX DY DZ RX RY RZ     (24..29)
//   2 node coordinates    X Y Z                 (13, 14, 15)
//   3 support reactions   77..82
//   4 bar length          115
//   5 bar section         54 abscissa, 223 sections, then by the result word:
//                         73 displacements (24..29), 99 efforts (108, 109,
//                         110, 80, 81, 82), 105 stresses (56 58 57 59 155
//                         157 156 158), 154 a generalised stress (154),
//                         159 pressures (160 161 162 80)
//   6 cable point         54 abscissa, 223 points, 476 and 477 stresses, 13 14 15
//   7, 8 envelope of accelerations / velocities at a bar section (24..29)
//   9 critical-load factor (640)
// A component the problem type lacks makes its variable undefined, not 0.
// Variable 188 is set to 0 after every successful extraction.
//
// The item leaves the command around it as it was: the value slots it uses
// (TVD_X 1..5, TVD_ICLE 1..4) and the list count are saved on entry and put
// back on exit.
#pragma once

#include "Memoire/CAR_MOD.hpp"
#include "Memoire/VUES.hpp"

namespace QOR_GET_DATA_MOD {

enum Statut : int {
  GET_OK = 0,
  GET_ECHEC = 1,             // the item failed; message 1099 (or 2100) says why
  GET_MEMOIRE_MODES = 1000,  // the buckling-mode table could not be had in memory (2100)
};

// Decodes and runs one extraction item. VA, KA: the work block (database
// variables); WB, KB: the kernel's arrays (empty views when the caller has
// none: the coordinates and the length of a bar then fail). Status 0, 1 after
// a reported failure, 1000, or the grammar's status.
void QOR_GET_EXTRAIRE_RESULTATS_BD(CAR_MOD::TabCar& CAR, VUES::VueV VA, VUES::VueK KA, VUES::VueV WB,
                                   VUES::VueK KB, int& ier);

}  // namespace QOR_GET_DATA_MOD
