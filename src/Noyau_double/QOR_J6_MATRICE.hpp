// QOR_J6_MATRICE: the build of the damping matrix C of a time history.
//
// Called once per time-history run by its driver, after the stiffness K (or
// the nonlinear stiffness) and the mass matrix M were built and before the
// effective stiffness (QOR_Q6_MATRICE): sizes C on the union of K's and M's
// profiles, fills it from the damping definitions (QOR_P6_MATRICE, whose
// source reads them), zeroes the rows and columns of the directions blocked
// by the active rigid supports (elastic and inactive supports change
// nothing), and, when the matrix-dump switch of the parameter file is on,
// writes every active bar's three blocks of the assembled C to unit 186
// (SMX_MOD), labelled with the users' bar numbers. Grids have no blocks and
// list nothing. C then stays in the kernel zone for the effective stiffness
// and the time histories' products (QOR_P6_MAT_C_MULTIPLIER). Prints nothing.
#pragma once

#include <span>

#include "Memoire/VUES.hpp"
#include "Noyau_double/QOR_P6_MATRICE.hpp"

namespace QOR_J6_MATRICE {

// Status 0, or the first failing step's: 40010 (memory), the construction's
// codes (QOR_P6_MATRICE::Statut, 45070, the source's) with objet the mode or
// definition a refusal names. No support is treated and nothing is listed
// after a failure.
void QOR_J6_MAT_C_CONSTRUIRE(const QOR_P6_MATRICE::SourceAmortissement& source, std::span<const int> LST_NUM_EXT_BAR,
                             int& ier, int& objet, VUES::VueK KB, VUES::VueV WB);

}  // namespace QOR_J6_MATRICE
