// SMX_MOD: the kernel matrix dump, bar by bar, to listing files.
//
// When the dump switch of the parameter file is on (QOR_PARAMETRES_MOD::
// SMX_ACTIF), each matrix builder writes, for every bar it treats, its title
// record to its own unit and then the bar's matrix with SMX_ECRIRE_MAT on
// the same unit. Nothing opens the units beforehand: the first record opens
// fort.185 .. fort.189 in the working directory (UNITES_MOD), and the files
// stay after the run. The routines keep no state and do not test the switch.
//
// Record layout (free-format records start with one blank; an integer takes
// 12 characters; a text after an integer is preceded by one blank):
//   " numero barre" I12 " ----------------------------------------"
//   per block k = 1, 2, 3:
//     " bloc " I12 " " label   (superieur diagonal, superieur croise,
//                               inferieur diagonal)
//     NDL rows, each value as E11.4 (0.dddd E+xx) followed by two blanks,
//     six at most per line
//     "  ---------"
#pragma once

#include <span>
#include <string_view>

#include "Memoire/VUES.hpp"

namespace SMX_MOD {

// Units of the dump, one per matrix builder.
enum UniteDump : int {
  SMX_UNITE_RIGIDITE_EFFECTIVE = 185,  // effective stiffness of the time scheme (assembled)
  SMX_UNITE_AMORTISSEMENT = 186,       // damping matrix (assembled)
  SMX_UNITE_RIGIDITE_GEOMETRIQUE = 187,  // element geometric stiffness
  SMX_UNITE_MASSE = 188,               // element mass
  SMX_UNITE_RIGIDITE = 189,            // element stiffness
};

// One free-format record holding the title text.
void SMX_ECRIRE_TITRE(int unite, std::string_view titre);

// The matrix MR_LOC (NDL x NDL x 3, i fastest: block 1 the start node's
// diagonal block, 2 the crossed block, 3 the end node's diagonal block) of
// the bar of internal number num_barre, headed with its user number
// LST_NUM_EXT_BAR(num_barre) (1-based).
void SMX_ECRIRE_MAT(int unite, int num_barre, std::span<const int> LST_NUM_EXT_BAR, int NDL,
                    std::span<const double> MR_LOC);

// The assembled matrix's three blocks at every active bar, in increasing bar
// number, each after the title record: the builders of assembled matrices
// (damping, effective stiffness) list with it, the switch on. `lire` reads a
// bar's blocks (MR_LOC as above). A bar beyond LST_NUM_EXT_BAR is labelled
// with its kernel number. Grids (no blocks read) list nothing.
using LectureBlocs = void (*)(int barre, std::span<double> mr_loc, VUES::VueK KB, VUES::VueV WB);
void SMX_ECRIRE_BLOCS_ASSEMBLES(int unite, std::string_view titre, LectureBlocs lire,
                                std::span<const int> LST_NUM_EXT_BAR, VUES::VueK KB, VUES::VueV WB);

}  // namespace SMX_MOD
