// QOR_RESU_GRAMMAIRE_MOD: the grammar table of the results-listing command.
//
// One table of 1030 16-bit codes in 65 sequences, read by the reader's
// grammar interpreter from the positions the command handler keeps (start 1,
// resumption 110, and the positions its cases name). Positions 251 to 387
// hold four sequences that no path of the command reaches; they keep the
// positions of the sequences after them and end in a syntax error (case 20).
//
// Module data: the working copy of the table (the interpreter writes the
// once-only marks of the bar options into it). Used by the listing command
// and its tests.
#pragma once

#include "Modele/MDL_GRAMMAIRES_MOD.hpp"

namespace QOR_RESU_GRAMMAIRE_MOD {

// Positions of the table that the command resumes at, by what they read.
enum PositionGrammaire : int {
  POS_DEBUT = 1,               // first word of the command
  POS_REPRISE = 110,           // after a listing or a syntax error
  POS_DEMANDE = 122,           // next request (item 103, end of line, a family item)
  POS_OPTIONS_APPUIS = 388,    // never resumed at: reached from a support item
  POS_NUMEROS = 407,           // the numbers of an object after a support request
  POS_OPTIONS_BARRES = 429,    // bar options, re-armed
  POS_SORTIES_MODES = 569,     // natural-mode switches
  POS_LISTE_MODES = 587,       // listing after the natural-mode switches
  POS_SORTIES_CRITIQUES = 611, // critical-mode switches
  POS_LISTE_CRITIQUES = 629,   // listing after the critical-mode switches
  POS_SPECTRE_PAR_MODE = 653,  // optional per-mode item of a spectral request
  POS_SPECTRE_BARRES = 686,    // optional bar item of a spectral request
  POS_SORTIES_SPECTRE = 716,   // spectral switches
  POS_LISTE_SPECTRES = 790,    // listing after the spectral switches
  POS_HISTOIRE_OBJETS = 814,   // nodes or bars of a time-history request
  POS_SORTIES_HISTOIRE = 901,  // time-history switches
  POS_LISTE_HISTOIRES = 954,   // listing after the time-history switches
  POS_ABSCISSES_CABLES = 978,  // optional output abscissae of a cable request
};

inline constexpr int NB_SEQUENCES = 65;
inline constexpr int NB_CODES = 1030;

// The command's grammar (working copy; its once-only marks are restored by
// Grammaire::debut_commande).
MDL_GRAMMAIRES_MOD::Grammaire& GRAM_RESULTATS();

}  // namespace QOR_RESU_GRAMMAIRE_MOD
