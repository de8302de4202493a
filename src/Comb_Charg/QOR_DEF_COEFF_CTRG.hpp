// QOR_DEF_COEFF_CTRG: the generalised-stress definition command (code 154
// outside the drawing mode).
//
//   CONTRG [number] [title]
//     [CONSTANTE] <bars | TOUT>  <component> [value] ...            type 2
//     VARIABLE LINEAIRE <bars | TOUT>
//         ORIGINE <component> [value] ...  EXTREMITE <component> ...  type 3
//     VARIABLE PARABOLIQUE <bars | TOUT>
//         ORIGINE ...  MILIEU ...  EXTREMITE ...                      type 4
// (the words are those of the dictionary). Components: the efforts of the
// problem type (Fx Fy Fz Mx My Mz) and the constant term Ct; a component
// without a value gives 0; components and end items may continue on lines
// that start with them. After a group, a new list or TOUT at the start of a
// line begins another group of the same kind; the command ends at the first
// line that starts no group.
//
// The command reads the stored definition of that number, changes it group
// by group and writes it back under "+Cont_Gen"; a bar that keeps its type
// keeps the coefficients not given again. Module data, kept from one command
// to the next: the definition record (empty between commands), its number,
// and the marking list (the type given to each bar so far, to warn when a
// bar is given a type twice), freed at the end of the command.
//
// Messages 1090: 2 a stored definition is redefined, 3 the base failed (a
// definition that cannot be read is never replaced), 4 the definition does
// not fit the structure, 5 a bar number (or a definition number) that cannot
// be used, 6 a bar given a type again, 8 syntax error, 9 a component that is
// not an effort of the problem type.
#pragma once

#include "Memoire/CAR_MOD.hpp"
#include "Memoire/VUES.hpp"

void QOR_DEF_COEFF_CTRG(CAR_MOD::TabCar& CAR, VUES::VueV VA, VUES::VueK KA, VUES::VueV WB, VUES::VueK KB,
                        int& ier);
