// MPC_MATRICE_AMORTISSEMENT_MOD: the damping matrix C of a time history
// from the stored damping data, with the run's messages.
//
// The kernel builds C (QOR_J6_MATRICE, QOR_P6_MATRICE) from what this
// module reads for it: the definitions of "+MP1" (weighting, Rayleigh pair,
// energy-method flag, rows), the energy-method ratios of "+MD1" when a
// definition asks for them and the store's flag is set, the modes of
// "+MOD0" (periods and shapes as stored), and the bars' definition numbers
// from the materials' list stored in the base. The modal ratios of
// definition d for mode i are p * ksi of the mode's row, or p * the ratio of
// every mode when the mode has no row (the same as once the time history's
// damping update has given every computed mode its row); the energy
// method's are taken as computed. The modes damped are 1 to n, n the smaller
// of the count of computed modes and the rank of the row whose mode number
// is the table's row count (0: none damped).
#pragma once

#include <span>

#include "Memoire/VUES.hpp"

namespace MPC_MATRICE_AMORTISSEMENT_MOD {

enum Statut : int {
  MPC_OK = 0,
  MPC_ARRET = 100,    // C refused: the data are at fault (reported)
  MPC_MEMOIRE = 110,  // the kernel zone is exhausted (reported)
};

// Builds C (the kernel's K and M built before); on a refusal prints message
// 3015 (12 a modal ratio outside [0, 1[, 13 a Rayleigh pair giving a
// negative ratio, 14 a damped mode without frequency, each naming the mode;
// 5 rows by mode with no mode computed, naming the definition; 10 several
// modal definitions without the energy method; 9 memory; 4 otherwise).
void MPC_CONSTRUIRE_C(std::span<const int> LST_NUM_EXT_BAR, VUES::VueK KB, VUES::VueV WB, int& ier);

}  // namespace MPC_MATRICE_AMORTISSEMENT_MOD
