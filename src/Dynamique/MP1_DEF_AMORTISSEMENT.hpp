// MP1_DEF_AMORTISSEMENT: the damping command (AMORTISSEMENT, code 516).
//
//   AMORTISSEMENT n  [VALEUR p]  [RAYLEIGH [a [b]] [MASSES alpha] [BETAK beta]]
//                    [ENERGIE TAUX ksi]  [MODE TOUT TAUX ksi | MODE liste TAUX ksi ...]
//
// defines damping definition n (MP1_AMORTISSEMENT_MOD): the weighting p, the
// Rayleigh pair (alpha of M, beta of K; the bare numbers after RAYLEIGH are
// read and not kept), the energy method with its ratio, the ratio of every
// mode (TOUT) and ratios of listed modes (rows of period 0, one per mode, a
// mode given again keeps its last ratio). Clauses come in any order, over
// any number of lines; the first word of no clause ends the command and is
// left to the principal decoder. The definition replaces whatever was stored
// under n; what the command does not give keeps the values of an empty
// definition. Values are stored as given: their checks belong to the
// analyses that use them.
//
// Errors: a missing number (after the command's word, VALEUR, MASSES, BETAK,
// TAUX) or a missing TAUX: message 1202/1, the clauses decoded before it
// are written when n was read (nothing otherwise). Mode numbers are stored
// whatever their sign: one below 1 numbers no mode, said to do nothing
// (1156); one of 10000000 or more is refused alone (1145), the other rows
// written. A database failure: status 2.
#pragma once

#include "Memoire/CAR_MOD.hpp"
#include "Memoire/VUES.hpp"

namespace MP1_DEF_AMORTISSEMENT {

enum Statut : int { MP1_DEF_OK = 0, MP1_DEF_MODE_REFUSE = 1 };

// The handler (command keyword pending).
void MP1_DEF_AMORTISSEMENT(CAR_MOD::TabCar& CAR, VUES::VueV VA, VUES::VueK KA, VUES::VueV WB, VUES::VueK KB,
                           int& ier);

}  // namespace MP1_DEF_AMORTISSEMENT
