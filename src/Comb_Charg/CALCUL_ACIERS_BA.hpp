// CALCUL_ACIERS_BA: the reinforced-concrete steel design command (code 626),
// a small sub-language over several lines:
//   FE x, ETA x, FCJ x, LARG b, DH1 d, DB1 d', DH2 d, DB2 d', GAMAB x,
//   GAMAS x, THETA x, ORIENT1 a, ORIENT2 a      parameters (angles in radians)
//   FISSURATION CLASSE1 | CLASSE2 | CLASSE0     cracking class (0: ELU sizing)
//   ELS [MOMENT] m, ELU [MOMENT] m              one-direction moments
//   ELS MX m MY m MXY m | TYPECOMB psi          two-direction moments (or the
//   ELU ...                                     principal moments and Psi)
//   DALLE / UNEDIR                              two-direction mode on / off
//   EXECUTER | RESULTATS                        compute (and print the results)
//   LISTER [MATERIAU GEOMETRIE COEFFBA EFFORT TOUT]   trace of the data
//   FIN | FINIR                                 end of the command
// (the words are those of the dictionary). One-direction mode sizes one
// section for its service and ultimate moments: tension steel ast1,
// compression steel asc1. Two-direction mode turns the plate moments into
// moments in the directions of the two steel layers (uncracked formulas at
// ELS, cracked at ELU) and sizes each direction once for the bottom face and
// once for the top face: as_inf1, as_sup1, as_inf2, as_sup2.
//
// Results go to the database variables of the command language: 297 asc1 or
// as_sup1, 298 ast1 or as_inf1, 299 as_sup2, 300 as_inf2, 305 MT at ELU; each
// is marked undefined when a computation starts and defined again only by
// the step that produces it. The trace and the result lines are written in
// free form on the current listing unit.
//
// Module data (the parameters and the moments) last for the whole run;
// each command starts with the two-direction mode off. Failures: message
// 1106 with the selector of the cause; the command goes on.
#pragma once

#include "Memoire/CAR_MOD.hpp"
#include "Memoire/VUES.hpp"

void CALCUL_ACIERS_BA(CAR_MOD::TabCar& CAR, VUES::VueV VA, VUES::VueK KA, VUES::VueV WB, VUES::VueK KB, int& ier);

namespace CALCUL_ACIERS_BA_MOD {
// Back to the values of the start of the run (everything zero).
void FLC_REINITIALISER();
}  // namespace CALCUL_ACIERS_BA_MOD
