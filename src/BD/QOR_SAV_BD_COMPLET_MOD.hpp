// QOR_SAV_BD_COMPLET_MOD: the complete decoding state in the database,
// connection "+j" (always on slot 1).
//
//   sub-entity 1  the module data (QOR_SAV_COMMONS_MOD)
//   sub-entity 2  T, the top of the work-memory stack of the whole block in
//                 bytes; T / 8 + 1 reals of the block from its first word;
//                 C, the top of CAR; CAR(1..C)
//   sub-entity 4  and on: the rows of the module data added since its first
//                 layout, one each (none in a state saved before them)
// beside it the structure "+k" (BD_ECRIRE_LIRE_STR_BD_MOD, modes 0 / 1) and
// the Eurocode coefficients of the moving loads, "+coefLM", written and read
// by their owner's transfer (none while the moving loads are not in the
// program).
//
// Callers: the run command (save -1, or -2 when the drawing mode was closed
// for the run), project saving (same), the parameter-file reload (save -1,
// restore 2), resuming after a run and project opening (restore 3, through
// PRJ_PROJET_MOD::PRJ_LECTURE_PROJET_BD).
#pragma once

#include <cstdint>
#include <functional>

#include "Memoire/CAR_MOD.hpp"
#include "Memoire/VUES.hpp"

namespace QOR_SAV_BD_COMPLET_MOD {

// mode <= 0 saves (-2 as -1; 0 without the structure), mode > 0 restores
// everything (1, 2 and 3 alike). VA and VA2 are the real view of the whole
// block, KA its integer view (work-memory stack header at KA(1)). The kernel
// arrays are the block from the computation origins of the module data.
// Status: 0; 1 the saved work block does not fit the current one (the module
// data have been read, the block and CAR have not); 2 the database engine
// failed; 3 the reader's work files cannot be reopened or CAR has no room;
// otherwise the status of the structure or of the Eurocode record.
// `origines_du_bloc` (opening a project, possibly saved with a block of
// another size): the kernel zone stays where this block's computation
// origins put it; status 1 when the restored memory reaches past them.
void QOR_SAV_ECRILECT_STRUCT_COMPLETE_BD(int mode, CAR_MOD::TabCar& CAR, VUES::VueV VA, VUES::VueV VA2,
                                         VUES::VueK KA, int& ier, bool origines_du_bloc = false);

// The mark of the fingerprint (sub-entity 3) read by the last restore:
// SANS_EMPREINTE when the state has none (saved before the prints), 0 when
// its print is off, MARQUE_EMPREINTE or MARQUE_EMPREINTE_SCELLEE (written by
// this version, whose projects' files are sealed) when it was compared.
inline constexpr std::int32_t SANS_EMPREINTE = -1, MARQUE_EMPREINTE = 1, MARQUE_EMPREINTE_SCELLEE = 2;
inline std::int32_t SAV_MARQUE_LUE = SANS_EMPREINTE;

// The owner of the Eurocode coefficients installs their transfer (sens 0
// writes, 1 reads; ier 0 or 2); an empty one removes it.
void QOR_SAV_INSTALLER_COEF_LM(std::function<void(int sens, int& ier)> t);

}  // namespace QOR_SAV_BD_COMPLET_MOD
