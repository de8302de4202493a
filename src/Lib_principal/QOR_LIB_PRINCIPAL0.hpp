// QOR_LIB_PRINCIPAL0: the start-up, the decode-execute loop and the end of a run.
//
// Sequence of a run (QOR_PROGRAMME_PRINCIPAL):
//   1. program directory and data name (QOR_CHN_MOD); a data file or project
//      given on the command line makes its directory the working directory;
//   2. the run lock of the working directory ("Execution active deja en
//      cours dans le repertoire courant" when another run holds it);
//   3. the work files of a previous run, BASEIND and BASEDAT are deleted;
//   4. qor.par (working directory, then beside the program): version, work
//      memory and database sizes;
//   5. the work block; QOR_INIT_PRINCIPAL: clock, display level 471, listing
//      and message state, database cold start and base BASEIND/BASEDAT, then
//      the rest of qor.par (QOR_INIT_BD_MEM_LECFICHPARAM);
//   6. the command-line data file is pushed on the reader's input stack (a
//      project is opened by the line "pro  '<path>'");
//   7. the loop (QOR_BOUCLE_PRINCIPALE): decoding pass, then for a run the
//      warnings-and-errors summary, QOR_INIT_CHARGE and the run's driver;
//   8. the end: computing time, "! Des erreurs ont ete generees ! consulter
//      le fichier erreur" when errors were reported, base closed, files
//      closed, work files deleted, lock released.
// Exit code: 0 no error message, 1 errors reported, 2 could not start or
// stopped on a fatal condition.
#pragma once

#include <string>
#include <vector>

#include "Memoire/CAR_MOD.hpp"
#include "Memoire/VUES.hpp"

namespace QOR_LIB_PRINCIPAL0 {

enum CodeSortie : int { SORTIE_SANS_ERREUR = 0, SORTIE_ERREURS = 1, SORTIE_ECHEC = 2 };
enum Statut : int { PRINC_OK = 0, PRINC_ECHEC = 2, PRINC_FIN_DEMANDEE = 4 };

inline constexpr const char* QOR_VERSION = "24.0";

// The whole run; arguments as given to the program (arguments[0] its path).
// Returns the exit code. Fatal stops inside (TEXTE_MOD::ArretProgramme) are
// caught here too, so the files are closed and the lock released.
int QOR_PROGRAMME_PRINCIPAL(const std::vector<std::string>& arguments);

// Fills the entries through which lower layers call the services of the
// subsystems above them, with the routines of every subsystem the program
// links (run once by the principal initialisation). An entry whose owner is
// not in the program keeps its absent answer (message 2190).
void QOR_INSTALLER_SERVICES();

// Principal initialisation, once the work block exists. Status 0 or 2.
void QOR_INIT_PRINCIPAL(CAR_MOD::TabCar& CAR, VUES::VueV VA, VUES::VueK KA, int& ier);
// The decode-execute loop; ier 0 at a normal end, 2 after a failure.
void QOR_BOUCLE_PRINCIPALE(CAR_MOD::TabCar& CAR, int& ier);
// Start of a run: the whole block one empty stack, CAR emptied, and the
// decoding state read back. Status 2 on failure.
void QOR_INIT_CHARGE(int& ier);

}  // namespace QOR_LIB_PRINCIPAL0
