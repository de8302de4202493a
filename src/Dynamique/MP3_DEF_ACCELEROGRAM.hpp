// MP3_DEF_ACCELEROGRAM: the accelerogram command (ACCELEROGRAMME, code 524).
//
//   ACCELEROGRAMME n ['title'] [DEPLA DX..RZ | EFFORT NX..MZ | CONTR VY..SIGMA4
//                  | PRESS PX..MX | CONTRG g] [REACTIONS FX..MZ]
//     PASTEMPS dt   BETA angle   VALEUR weighting   METHODE code [PARAMMETHODE alpha]
//     ACCELERATIONS
//       AX a1 AY b1 AZ c1          (one line a time step, from t = 0)
//       ...
//   or
//     ACCELERATIONS LISTER AX (a1 a2 ...) AY (...) AZ (...)
//
// stores accelerogram n (MP3_ACCELEROGRAM_MOD): row i at (i - 1) dt in both
// forms; a direction not given is 0. Clauses in any order, over any number
// of lines; the first word of no clause ends the command and is left to the
// principal decoder. METHODE 1 average acceleration, 2 linear
// acceleration, 3 HHT with PARAMMETHODE alpha in [-1/3, 0] (0 when not
// given). Pivots (handed to the history's envelope): pivot 2 the reaction
// component, pivot 3 the bar component (DEPLA 11..16, EFFORT 1..6, CONTR
// 7..10, PRESS 17..20, CONTRG 20 + the definition's rank).
//
// Errors, each leaving nothing stored: a missing number or an item out of
// place (1203/1), lists of different lengths or no time step (1203/2), a
// generalised stress not defined (2038), a number that holds a dynamic
// convoy run (1203/3, status 1). A database failure: status 2.
#pragma once

#include "Memoire/CAR_MOD.hpp"
#include "Memoire/VUES.hpp"

namespace MP3_DEF_ACCELEROGRAM {

enum Statut : int { MP3_DEF_OK = 0, MP3_DEF_REFUSE = 1 };

// The handler (command keyword pending).
void MP3_DEF_ACCELEROGRAM(CAR_MOD::TabCar& CAR, VUES::VueV VA, VUES::VueK KA, VUES::VueV WB, VUES::VueK KB,
                          int& ier);

}  // namespace MP3_DEF_ACCELEROGRAM
