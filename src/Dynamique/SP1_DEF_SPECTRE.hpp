// SP1_DEF_SPECTRE: the spectrum command (SPECTRE).
//
//   SPECTRE n [BETA angle] [VALEUR p] ACCELERATIONS
//     PERIODE t AX a AY a AZ a          (one row a line; omitted values kept
//     ...                                from the row before)
//   SPECTRE n EUROCODE [CALCUL] HORIZONTALE [X | Y] AX ag SOL s ...
//                               VERTICALE AX avg ...
//   SPECTRE n CQC SPECTRE m VALEUR X 1 Y 0.3 Z 0.3 QUADRATIQUE
//
// The first two define spectrum n ("+MP2": a table, or EN 1998-1 parameters
// from which the table is computed at once, horizontal in the directions
// below the model's dimension, vertical in the last); the third the
// spectral case n ("+SP0"): its spectrum, its direction coefficients (1, 1,
// 1 when VALEUR is not given, 0 for a direction VALEUR does not name) and
// its rule, LINEAIRE sum, QUADRATIQUE CQC, REGLE3 SRSS. Messages 1201:
// 1 syntax, 2 periods of an EN part out of order, 3 an EN spectrum without
// both its horizontal and vertical parts (nothing stored).
#pragma once

#include "Memoire/CAR_MOD.hpp"
#include "Memoire/VUES.hpp"

namespace SP1_DEF_SPECTRE {

void SP1_DEF_SPECTRE(CAR_MOD::TabCar& CAR, VUES::VueV VA, VUES::VueK KA, VUES::VueV WB, VUES::VueK KB, int& ier);

}  // namespace SP1_DEF_SPECTRE
