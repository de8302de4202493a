// QOR_I6_MATRICE: the build of the geometric stiffness KG.
//
// QOR_I6_MAT_KG_CONSTRUIRE assembles KG (block KB(111..118), QOR_O6_MATRICE)
// for one set of bar axial forces: the profile of the active bars, then every
// active bar's unit-force matrix (computed by the source, scaled by the bar's
// mean axial force in QOR_T2_BARRES) turned to global axes with the bar's
// eccentricities, then the blocked directions of the active rigid supports
// zeroed. KG is linear in the forces given: the buckling driver passes the
// fixed part negated (so that K - KG(N_fix) is formed when KG is added into
// K) and the variable part as read.
//
// Called by the critical-load run. Prints nothing.
#pragma once

#include <span>

#include "Memoire/VUES.hpp"
#include "Noyau_double/QOR_T2_BARRES.hpp"

namespace QOR_I6_MATRICE {

enum Statut : int {
  I6_OK = 0,
  I6_BARRE_SANS_MATERIAU = 44201,  // an active bar has no material; its user number in num_barre_echec
};

// LST_NUM_EXT_BAR: user numbers, element b - 1 for kernel bar b.
// TAB_N_BAR: two axial forces a bar (QOR_T2_BARRES); ok_n false takes every
// bar with a unit force. Status 0, 40010 (work memory), 44201 (bar at fault
// in num_barre_echec), or the source's code (44040, 44050; num_barre_echec 0).
void QOR_I6_MAT_KG_CONSTRUIRE(std::span<const int> LST_NUM_EXT_BAR, QOR_T2_BARRES::SourceRigiditeGeom& source,
                              std::span<const double> TAB_N_BAR, bool ok_n, int& ier, int& num_barre_echec,
                              VUES::VueK KB, VUES::VueV WB);

}  // namespace QOR_I6_MATRICE
