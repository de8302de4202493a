// QOR_G6NL_MATRICE: the global side of the special bars (form 600).
//
// - QOR_G6NL_EXISTE_SPECIAL: whether an active bar carries special data; the
//   static runs refuse such a structure, the eigenmode and time-history runs
//   build KN instead of K.
// - QOR_G6NL_MAT_KN_CONSTRUIRE: the nonlinear global stiffness KN, built into
//   the storage of K (descriptor K block) so that every operation on K
//   (factorisation, solve, products, the copy KC) works on it unchanged. It
//   differs from K's build only in the routing of a bar: special data first
//   (the springs at their initial or current tangent stiffnesses), then the
//   ordinary and foundation families; any other bar stops the build with 20;
//   no geometric stiffness; conditioning on request.
// - QOR_G6NL_VERIF_MASSE_BARRES_NON_LIN: per bar, the first degree of freedom
//   with a yield force, for the mass build of the time histories.
// - QOR_G6NL_FN_CALCUL_FORCE: the internal-force vector of all bars for given
//   nodal displacements; special bars advance their plastic parts (the
//   caller's table, global axes) and their current tangent stiffnesses.
// - QOR_G6NL_MAT_KN_EFFET_BARRES: the effects of given nodal displacements at
//   every study point, special bars by their spring laws, state unchanged.
//
// Global vectors hold NEQ = maximum node count x NDL values, degree of freedom
// i of the node of rank r at (r - 1) NDL + i. The plastic table VR_UP holds,
// for bar b, NDL x 2 values (origin column, end column) from
// (b - 1) 2 NDL + 1. A vector or table shorter than the structure needs is
// refused with 21 before anything is read. Grids: a special bar has no
// element; KN and the internal forces refuse it (20), the study-point effects
// leave its points at zero. Nothing is printed. Called by the run drivers
// through the kernel facade and by the nonlinear time-history solver.
#pragma once

#include <span>

#include "Memoire/VUES.hpp"

namespace QOR_G6NL_MATRICE {

// Status values of this module (the store, element and conditioning codes pass
// through: 40010, 44170, 45010, 45050; node lookups 40020, 42020, 44020, 44030).
enum StatutG6NL : int {
  G6NL_OK = 0,
  G6NL_BARRE_SANS_ELEMENT = 20,  // an active bar with no element in KN or in the internal forces
  G6NL_TABLEAU_COURT = 21,       // a caller's vector or table is shorter than the structure
};

// True when some bar 1..maximum is active and has a positive special value;
// the walk stops at the first, whose kernel rank goes to OPT_BARRE when given
// (0 when there is none), for the message of a run that refuses it.
bool QOR_G6NL_EXISTE_SPECIAL(VUES::VueK KB, VUES::VueV WB, int* OPT_BARRE = nullptr);

// Builds KN into K's storage. num_barre_echec: 0 once the profile is made,
// then the number of the bar that stopped the build. OPT_INITIALISER (true):
// special bars at their initial springs, copied into their current tangent
// and secant ones; false: at their current tangent springs. OPT_CONDITIONNER
// (true): exact zero diagonal terms become 1 (45010 when none is positive).
void QOR_G6NL_MAT_KN_CONSTRUIRE(std::span<const int> LST_NUM_EXT_BAR, int& ier,
                                int& num_barre_echec, VUES::VueK KB, VUES::VueV WB,
                                bool OPT_INITIALISER = true, bool OPT_CONDITIONNER = true);

// LST_RG_KR_NUL_BAR(b) (b = 1..min(size, maximum bar count)): 0, or the first
// degree of freedom of active special bar b with a yield force; the rest 0.
void QOR_G6NL_VERIF_MASSE_BARRES_NON_LIN(std::span<int> LST_RG_KR_NUL_BAR, VUES::VueK KB,
                                         VUES::VueV WB);

// FN_GLB_TOT = the internal forces of the active bars having study points
// under DN_GLB_TOT (reference state DN0_GLB_TOT). VR_UP1 is advanced for
// every special bar processed. ier 0, 20, 21 or a node lookup code; on a
// failure FN_GLB_TOT holds the bars processed before.
void QOR_G6NL_FN_CALCUL_FORCE(std::span<const double> DN0_GLB_TOT,
                              std::span<const double> DN_GLB_TOT, std::span<double> VR_UP1,
                              std::span<double> FN_GLB_TOT, int& ier, VUES::VueK KB,
                              VUES::VueV WB);

// Every study point set to the effects of DN_GLB_TOT (plastic table VR_UP,
// read only). ier 0 or 21 (points then zero).
void QOR_G6NL_MAT_KN_EFFET_BARRES(std::span<const double> DN0_GLB_TOT,
                                  std::span<const double> DN_GLB_TOT,
                                  std::span<const double> VR_UP, int& ier, VUES::VueK KB,
                                  VUES::VueV WB);

// End values VR_UN_N (NDL x 2, bar axes, eccentricities included) of bar IB
// taken from the global vector VR_UN; zeros and the lookup's code when an end
// node cannot be found (ier is only written on a failure).
void LOC_CALCUL_GLO_VERS_LOC(int IB, int ndl, std::span<const double> VR_UN,
                             std::span<double> VR_UN_N, VUES::VueK KB, VUES::VueV WB, int& ier);

// Steps kept for the nonlinear solvers, unused by the operations above.
// Removes bar IB's chord rotation (from DE_LOC, NDL x 2) from the rotation
// rows of every column of VR_DUB (NDL rows): 210 row 3, 220 row 3 (opposite
// sign), 310 rows 5 and 6.
void LOC_MAJ_ROT_REL(int IB, std::span<const double> DE_LOC, std::span<double> VR_DUB,
                     VUES::VueK KB, VUES::VueV WB);
// VR_GLO (a global vector, zeroed) receives at bar IB's end nodes the two
// columns of VR_LOC turned to global axes without eccentricities, or the end
// forces VR_FN as nodal forces with them. A failed lookup leaves zeros.
void LOC_CALCUL_LOC_VERS_GLO(int IB, int ndl, std::span<const double> VR_LOC,
                             std::span<double> VR_GLO, VUES::VueK KB, VUES::VueV WB, int& ier);
void LOC_CALCUL_FE_LOC_VERS_GLO(int IB, int ndl, std::span<const double> VR_FN,
                                std::span<double> VR_GLO, VUES::VueK KB, VUES::VueV WB, int& ier);

}  // namespace QOR_G6NL_MATRICE
