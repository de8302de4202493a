// QOR_G1_STRUCTURE: creation and reading of the kernel structure.
//
// Creation lays out, in a freshly set-up kernel zone and in this order: the
// descriptor (138 integers at KB(7)), the node coordinates (DIM x maximum nodes
// reals), the bar table (maximum bars integers), the support records (4 x
// maximum supports integers) and the penalty stiffness (one real). Type and
// maxima are fixed for the life of the zone; a new structure is made by setting
// the zone up again. Study-point tables, bar records, matrices and results are
// allocated later, above these.
//
// Called by the kernel interface's structure entry (facade), which sets the
// zone's header up immediately before creating.
#pragma once

#include "Memoire/VUES.hpp"

namespace QOR_G1_STRUCTURE {

// Creates the structure. Tests, in this order, stopping at the first failure
// with nothing allocated: type 210/220/310 (else 41010), max_nodes >= 1 (else
// 42010), max_bars >= 1 (else 44010), max_supports >= 0 (else 43010). Then
// allocates the descriptor and the tables; 40010 when the zone is too small or
// was not set up just before.
void QOR_G1_CREER_STRUCTURE(int type, int max_noeuds, int max_barres, int max_appuis, int& ier,
                            VUES::VueK KB, VUES::VueV WB);

// When word 7 holds 210, 220 or 310: type and the three maxima, status 0.
// Otherwise four zeros and 40020.
void QOR_G1_LIRE_STRUCTURE(int& type, int& max_noeuds, int& max_barres, int& max_appuis, int& ier,
                           VUES::VueK KB);

}  // namespace QOR_G1_STRUCTURE
