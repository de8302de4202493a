// QOR_K6_MATRICE: the effective stiffness KT of the time schemes, as the
// time-history solvers use it: its build, its solve with the support results
// and the effects at the bars' study points.
//
// A solver builds KT once per time history (at every step for the solver of
// the special bars, after K was built again with their springs), after K,
// M and C (QOR_J6_MATRICE); then, at every step: QOR_K7_INIT_CHARGES, the
// loads node by node (QOR_K7_CHARGER_NOEUD), a solve here, the node
// displacements (QOR_K8_LIRE_DN). The solution is the displacements at the
// end of the step in the total form (ok_lineaire true), their increment in
// the incremental form. KT gets no support treatment of its own: the rigid
// supports act through K's penalty terms (times 1 + alpha), the elastic ones
// through their stiffness in K, and C's blocked rows and columns were
// cleared by its build. Prints nothing; the solvers report.
#pragma once

#include <span>

#include "Memoire/VUES.hpp"

namespace QOR_K6_MATRICE {

// Builds and conditions KT (QOR_Q6_MATRICE); with the matrix-dump switch on,
// lists every active bar's blocks of KT on unit 185 under the users' bar
// numbers. avec_c: at least one damping definition is stored. Status 0, the
// build's codes (1, 40010, 45030, 45070), or 45010 from the conditioning
// (the listing still written).
void QOR_K6_MAT_KT_CONSTRUIRE(int methode, bool ok_lineaire, double dt, double& alpha, bool avec_c,
                              std::span<const int> LST_NUM_EXT_BAR, int& ier, VUES::VueK KB, VUES::VueV WB);

// Solves KT for the step's loads, then adds to every active support its
// node's displacements (vector 1002) and its reaction (1001: the penalty
// times (imposed - displacement) on the blocked directions of a rigid
// support, the matrix times the same for an elastic one), then, unless
// OPT_SANS_POINTS, the effects at the study points of the active ordinary
// and foundation bars. ok_facto false when the factorisation met a small
// pivot. 45020 (nothing updated) when it stops.
void QOR_K6_MAT_KT_RESOUDRE(int& ier, bool& ok_facto, VUES::VueK KB, VUES::VueV WB, bool OPT_SANS_POINTS = false);
// The same without the study points (the solver of the special bars).
void QOR_K6_MAT_KT_RESOUDRE_NL(int& ier, bool& ok_facto, VUES::VueK KB, VUES::VueV WB);

}  // namespace QOR_K6_MATRICE
