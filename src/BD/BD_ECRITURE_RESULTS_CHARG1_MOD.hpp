// BD_ECRITURE_RESULTS_CHARG1_MOD: the static results writer.
//
// Every static computation ends here: the node displacements, support
// reactions and bar values at the study sections of one computed case become
// a results record (QOR_RESU_RESULTATS) of one value per component, stored
// under the kind's connections with the case number as key. Where the values
// come from depends on the kind and on the phased flag:
//   kind 1 (load case)             kernel's last static solution
//   kind 3 (state), 4 (phasing)    cumulated phasing state (4: always phased)
//   kind 12 (spectrum)             combined spectral tables
//   kinds 15, 20, 21               phasing state when phased, else the kernel
// Any other kind is ignored. Support and bar activity come from the model's
// lists; node activity from the phasing state for the phased kinds.
//
// A study section holds up to 20 values, by position:
//   1 .. NDL                       forces
//   NDL + 1 .. NDL + 2 DIM - 2     normal stresses at the fibres (bars with fibres)
//   NDL + 2 DIM - 1 .. 2 NDL + 2 DIM - 2   displacements
//   2 NDL + 2 DIM - 1 .. 2 NDL + 4 DIM - 4 foundation pressures (foundation bars)
// with one flag integer (position p: bit p - 1). A point of V0 type 1 keeps
// forces (and stresses), 2 displacements (and pressures), 3 both; any other
// type is stored with its abscissa and no value.
//
// The record is written whole or not at all (RESU_ECRIRE_BD). Failures are
// reported by numbered messages; the writer's status stays in its module
// data (BD_ECRITURE_STATUT) for callers that want it. Module data: the
// record being built (kept after a failed write until the next call).
//
// Called by the phase executor (kinds 1, 4, 15 and the others it imposes)
// and the response-spectrum combination (kind 12).
#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "Memoire/CAR_MOD.hpp"
#include "Memoire/VUES.hpp"
#include "Resu/QOR_RESU_RESULTATS.hpp"

namespace BD_ECRITURE_RESULTS_CHARG1_MOD {

enum Statut : int {
  ECR_OK = 0,
  ECR_MEMOIRE = 1,           // the record cannot be made (message 2012, 1)
  ECR_LECTURE = 2,           // a neighbour's record cannot be read, or its service is missing (2012, 2)
  ECR_SECTION = 3,           // a section read failed at a study section (2012, 3; the rest is stored)
  ECR_ABSENT = 4,            // the spectrum has no combined results (2037)
  ECR_NON_FINI = 5,          // a value is infinite or not a number: nothing stored (1147)
  ECR_ECRITURE = 10,         // the write failed (2012), or the spring state covers more bars than the structure
  ECR_ALLOCATION = 1000,     // a work table cannot be allocated (2100)
};

// Writes the results of case `numero` of kind `type`.
//   titre     the first lg_titre characters are the record's title (lg_titre <= 0: empty)
//   WA        real work array holding the global solution of the last static solve
//   WB, KB    the kernel's arrays
//   CAR       handed to the generalised-stress computation of a spectrum
//   phase     phased flag (absent: false; forced true for kind 4)
void BD_ECRITURE_RESULTS_CHARG_1(int type, std::int32_t numero, int lg_titre, std::span<const char> titre,
                                 VUES::VueV WA, VUES::VueV WB, VUES::VueK KB, CAR_MOD::TabCar& CAR,
                                 std::optional<bool> phase = std::nullopt);

// Status of the last call (ECR_OK when it stored its record; unchanged by a
// call whose kind is not handled).
int BD_ECRITURE_STATUT();

}  // namespace BD_ECRITURE_RESULTS_CHARG1_MOD
