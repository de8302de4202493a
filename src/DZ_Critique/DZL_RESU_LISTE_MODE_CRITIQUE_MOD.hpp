// DZL_RESU_LISTE_MODE_CRITIQUE_MOD: the body of one buckling mode in the
// listing.
//
// After the results-listing command has written the mode's heading, the
// routine reads "+DZZ0" and prints what its two output flags ask: the
// parameters block (critical coefficient, participation factor, modal
// stiffness, generalised modal stiffness, participation ratio and its
// running sum, in %) and the displacement block (the shape at every node of
// the model, by user number; nothing for a grid). Each line is reserved on
// the page first, so that a page break repeats the header and local titles.
#pragma once

#include "Memoire/CAR_MOD.hpp"
#include "Memoire/VUES.hpp"

namespace DZL_RESU_LISTE_MODE_CRITIQUE_MOD {

// Mode i (1..NB_MODE; another number prints zeros and no displacement) on
// unit `unite`. Status 0, or the table's read code (nothing printed).
void DZL_RESU_LISTE_MODE_CRITIQUE(int i, int unite, VUES::VueK KA, CAR_MOD::TabCar& CAR, int& ier);

}  // namespace DZL_RESU_LISTE_MODE_CRITIQUE_MOD
