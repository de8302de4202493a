// PHAS_ECRIT_LECT_MOD: the phasing state tables in the database, from which a
// phasing continues (SUITE) after a phase or from a saved state.
//
// One sub-entity per key, connection by the case's result kind and the mode:
//   kind 15 or 21 (fire): "+phi" (phases), "+eti" (states); others "+phs", "+ets".
// A fire case writes its phase's table in "+phi" under its own number, and
// continues a phase from the construction phasing's table in "+phs" (with
// that phasing's cable tables): the phases before the fire's are cold.
// Stored transfers, in order (NDL the degrees of freedom per node, DIM the
// coordinates):
//   1  INT x 7   NDL, nodes, bars, supports (the structure's maxima), study
//                points, the phase number, the uplift switch (1 on)
//   2  REAL      the phasing's current date
//   3  per node: INT its activation count; when positive REAL x NDL its
//                cumulated displacement
//   4  per support, its definition: rigid INT x 2 (0, node), LOG active,
//                INT x NDL blocked directions; elastic INT x 2 (1, node), LOG
//                active, REAL x NDL(NDL+1)/2 half stiffness, REAL x DIM axes;
//                then with the uplift switch INT its uplift word
//   5  per support, its state: INT x 2 (user number, node), LOG active; when
//                active INT its kernel state, REAL x NDL reaction, REAL x NDL
//                imposed displacement
//   6  per bar: INT user number, LOG active; when active INT material, REAL x 6
//                (E, nu, unit weight, thermal expansion, casting date, age
//                then), INT its study points P, per point INT its number,
//                INT x 3 (bar, abscissa kind, point type), REAL x (2 NDL + 1)
//                (abscissa, NDL forces, NDL displacements), INT its creep
//                fibres F; when F > 0, DIM columns of REAL x F (their weights
//                and ordinates SI, YI[, ZI]) then 9 (their history DFI,
//                PF1..PF7, CTI), as the creep module keeps them
//   7  INT the number of cables of the tension state (0 without cables in
//                the program), then per cable INT its number, INT its tension
//                state, REAL its pending ratio, INT its point count, INT its
//                injection flag, INT its device
// Beside the table, under the same key, "+phd" / "+etd" ("+phj" / "+etj"
// for fire) hold REAL the date of the last load solved before it was
// written; a restore makes the phasing's last load the latest of those it
// reads (a table stored without it: its own date).
// Beside it too, "+phc" / "+etc" ("+phk" / "+etk" for fire) hold the jumps of
// the study points' forces to the bar's side: INT the number of points whose
// jump is not 0, then for each INT its number and REAL x NDL its jump; a
// restore sets the jumps of the points whose results it sets (a table
// stored without them: none).
// After the sub-entity, the cables' tension tables under the key: written,
// the tension states stored and each tensioned cable's CB3 kept under a
// state; read back, each restored cable's tables (of the table's phase, CB3
// of the state) become the running phase's, with its bar list for a phase.
// A restore expects the elements of the table not in service yet; those
// already in service are reported (messages 2027 to 2034) and kept; the
// fibres go back to the creep module, which continues their history.
// Statuses: 1 a mode other than 0..3, or a cable's bar list missing; 2
// database failure; 3 no table under the key; 4 the structure does not match
// (nothing restored from the header on) or an activation failed; 5 a study
// point differs (or its fibres cannot be restored); 6 cables differ.
// Used by the phase executor.
#pragma once

#include <cstdint>
#include <span>

#include "Memoire/VUES.hpp"

namespace PHAS_ECRIT_LECT_MOD {

enum Mode : int { LIRE_PHASE = 0, ECRIRE_PHASE = 1, LIRE_ETAT = 2, ECRIRE_ETAT = 3 };
enum Statut : int {
  PEL_OK = 0,
  PEL_MODE = 1,
  PEL_BD = 2,
  PEL_ABSENT = 3,
  PEL_INCOMPATIBLE = 4,
  PEL_POINT = 5,
  PEL_CABLES = 6,
};

// mode 1 writes under the phase number, 3 under `second` (a state); 0 reads
// the table of phase `second`, 2 that of state `second`. KA holds the uplift
// words; WB, KB the kernel zone with the phasing state.
void PHAS_ECRITURELECTURE_TAB_ETAT_PHASAGE(int type, int mode, std::int32_t phase, std::int32_t second,
                                           VUES::VueK KA, VUES::VueV WB, VUES::VueK KB, int& ier);
}  // namespace PHAS_ECRIT_LECT_MOD

// Stores the results record of phase `phase` again as the results record of
// state `etat` (kind 3, or 21 for a fire phase of kind 15), with the title
// given. ier 0, the reader's status, or 10 after message 2012 when the write
// fails.
void PHAS_COPIE_RESULT_PHAS_DANS_ETAT(int type, std::int32_t phase, std::int32_t etat, std::span<const char> titre,
                                      int& ier);
