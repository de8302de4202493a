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
// The switch grows as handlers land: a command whose handler is not in the
// program yet is reported as not available and its line skipped.
#pragma once

#include <cstdint>

#include "Memoire/CAR_MOD.hpp"
#include "Memoire/VUES.hpp"

namespace QOR_DECODAGE_PRINCIPAL_MOD {

// Command codes handled here.
enum CodeCommande : int {
  CODE_REPRISE_LECTURE = 2,    // reading starts again from the console
  CODE_STATISTIQUES = 32,      // use of the work memory, the character table and the base
  CODE_EXECUTER = 97,          // EXECUTE: ends the pass with a run kind
  CODE_NB_POINTS_ETUDE = 98,   // NBPTE n: the kernel's maximum number of study points
  CODE_TITRE = 145,            // TITRE 'text': general title of the listing pages
  CODE_FIN = 152,              // end of the program
  CODE_FICHIER_ERREUR = 188,   // ERREUR 'name': opens the error file; alone: closes it
  CODE_FERMER = 282,           // closes the current project (saving when asked), fresh base
  CODE_PROJET = 284,           // shows, names or opens a project
  CODE_ENREGISTRER = 329,      // saves the current project
  CODE_DETRUIRE = 352,         // destroys a project or a file
  CODE_DONNEES_ENREGISTREES = 363,  // the data count as saved
  CODE_LIRE = 1100,            // LIRE 'file': reads a data file
  CODE_AFFICHAGE = 1101,       // display level n (470: no progress lines on the console)
  CODE_LISTING = 1102,         // LISTING 'name': listing file; alone: back to the console
  CODE_PAGE = 1103,            // PAGE n [w]: page length n lines, line width w
};

// Run kinds returned by a pass.
enum TypeCalcul : int {
  CALCUL_CHARGES = 1,
  CALCUL_FIN = 2,
  CALCUL_SURCHARGES = 3,
  CALCUL_MODES = 4,
  CALCUL_CRITIQUE = 5,
  CALCUL_ACCELEROGRAMME = 6,
  CALCUL_SPECTRE = 7,
  CALCUL_CONVOI = 8,
  CALCUL_FORCE = 9,
  CALCUL_FEU = 10,
  CALCUL_PHASAGES = 11,
  CALCUL_RESSORTS = 12,
  CALCUL_RESSORTS_PHASAGES = 13,
};

enum Statut : int { DEC_PRINC_OK = 0, DEC_PRINC_ECHEC = 2 };

// Value that EXECUTE records for each of its options 1 to 12.
int QOR_VALEUR_OPTION_EXECUTER(int option);

// One decoding pass. type_calcul: the run kind the pass ends with. ier: 0,
// or 2 when the input, memory or database failed.
void QOR_DECODAGE_PRINCIPAL(CAR_MOD::TabCar& CAR, VUES::VueV VA, VUES::VueK KA, VUES::VueV VB, VUES::VueK KB,
                            int& type_calcul, int& ier);

}  // namespace QOR_DECODAGE_PRINCIPAL_MOD
