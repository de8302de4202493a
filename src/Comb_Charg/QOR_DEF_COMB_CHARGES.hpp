// QOR_DEF_COMB_CHARGES: the combination (code 106) and envelope (code 107)
// command.
//
//   combination: COMB [number] [title]
//                  <kind> <list | TOUT> [factor]      (kind: load case,
//                  ...                                 combination, state,
//                                                      spectrum, phasing, fire)
//   envelope:    ENV [number] [COMB] [title]
//                  option lines: nodes + displacement, supports + reaction,
//                  bars + effort, stresses + stress, pressures + pressure,
//                  generalised stress + its number (a later option clears the
//                  choices it excludes)
//                  <kind> <list | TOUT> [factor [factor]]   (kinds also
//                                                      envelope, moving load,
//                                                      time history; no fire)
// A kind alone on its line may be followed by lines of lists, each a term of
// that kind. The definition ends at the first line that starts with anything
// else, left for the principal decoder. Number 1 and factor 1 by default;
// with COMB in an envelope's header each term has a lower and an upper factor
// (envelope of combinations).
//
// The term list and the factors are built in the computation zone (KB, WB:
// one stack, integer and real allocations rounded to 8 bytes) and handed to
// the engine (QOR_COMB_CHARG_MAIN_MOD), which writes the results record of
// kind 2 (combination) or 5 (envelope); the command stores no definition.
// An envelope takes its governing components from the options; without one,
// from the concomitance digits of the first stored envelope or moving-load
// case it names.
//
// When the engine reports status 1 the zone is saved in the scratch entity
// "+tmp" (key 1), emptied, the engine run once more on the list moved to the
// bottom of the zone, and the zone restored from "+tmp". A save that fails
// stops there: the zone is left as it was and no image is read back.
//
// Messages: 1053 (1 zone, 2 database, 4 incompatible terms, 5 syntax, any
// other parameter: component ignored, by its status value), and the engine's.
// The zone is released on every exit.
#pragma once

#include "Memoire/CAR_MOD.hpp"
#include "Memoire/VUES.hpp"

// The handler (command table of the folder). ier: 0, or the reader's error
// code when the input failed.
void QOR_DEF_COMB_CHARGES(CAR_MOD::TabCar& CAR, VUES::VueV VA, VUES::VueK KA, VUES::VueV WB, VUES::VueK KB,
                          int& ier);
