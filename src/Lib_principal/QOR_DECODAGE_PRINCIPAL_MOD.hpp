// QOR_DECODAGE_PRINCIPAL_MOD: the principal decoder, one decoding pass.
//
// Takes tokens from the reader (console or stacked data files) and switches
// on the code of each command keyword, calling the handler of the subsystem
// that owns the command with the keyword still pending. A pass ends on the
// run command EXECUTE (the run kind is returned), on the end command or at
// the end of the console input (run kind 2).
//
// Errors: a typing mistake (an unknown word, a word that is no command, a
// syntax error of a handler, status 100) is reported and its line skipped;
// decoding goes on, at the console as in a data file. Only a failure of the
// input itself, of memory or of the database ends the pass, with status 2.
//
// Dispatch: the command tables of the folders (the model's, the materials',
// the combinations', the results listings', this folder's own commands:
// reading, files, titles, projects, listings, runs), looked up by keyword
// code; a command whose handler is not in the program yet is reported as not
// available and its line skipped.
#pragma once

#include <cstdint>

#include "Calcul/QOR_PILOTES_MOD.hpp"
#include "Memoire/CAR_MOD.hpp"
#include "Memoire/VUES.hpp"

namespace DS1_SEANCE {
struct Seance;
}

namespace QOR_DECODAGE_PRINCIPAL_MOD {

// Run kinds returned by a pass: QOR_PILOTES_MOD::TypeCalcul.
using enum QOR_PILOTES_MOD::TypeCalcul;

enum Statut : int { DEC_PRINC_OK = 0, DEC_PRINC_ECHEC = 2 };

// Value that EXECUTE records for each of its options 1 to 12.
int QOR_VALEUR_OPTION_EXECUTER(int option);

// One decoding pass. seance: the drawing mode's state, kept from one pass
// to the next by the caller. type_calcul: the run kind the pass ends with.
// ier: 0, or 2 when the input, memory or database failed.
void QOR_DECODAGE_PRINCIPAL(DS1_SEANCE::Seance& seance, CAR_MOD::TabCar& CAR, VUES::VueV VA, VUES::VueK KA,
                            VUES::VueV VB, VUES::VueK KB, int& type_calcul, int& ier);

// Message 2158 (variant 1) for the work base that could not be opened: the
// base's files and the cause (the disk full, the file-size limit, the
// system's reason) when the engine had one.
void QOR_SIGNALER_OUVERTURE_BASE();

// The decoding state read back from the database over a reset of the whole
// work block (after a run, before the drawing mode opens): the input files
// at their lines, the error and listing files; the listing's page count
// kept. e: the reading's status.
void QOR_REPRENDRE_ETAT_DECODAGE(CAR_MOD::TabCar& CAR, int& e);

}  // namespace QOR_DECODAGE_PRINCIPAL_MOD
