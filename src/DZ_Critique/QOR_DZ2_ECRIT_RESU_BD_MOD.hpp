// QOR_DZ2_ECRIT_RESU_BD_MOD: the writer of buckling results.
//
// Turns the modes of a critical-load run, in order of increasing critical
// coefficient, into the buckling mode table and stores it as "+DZZ0": per
// mode its coefficient, participation factor and generalised geometric
// stiffness, its shape as a node table (0 in the directions blocked by rigid
// supports), its participation ratio α² m / RIGIDITE_TOT and the running sum,
// and a second node table α φ (λ / 2π)² on the three translations; for the
// table the abscissae (0, length) of every bar.
//
// Called by the critical-load run.
#pragma once

#include <span>

#include "DZ_Critique/DZZ_TABMODS_MODE_CRITIQUE_BD_MOD.hpp"
#include "DZ_Critique/QOR_DZ1_RESOL.hpp"
#include "Memoire/VUES.hpp"

namespace QOR_DZ2_ECRIT_RESU_BD_MOD {

enum Statut : int { DZ2_OK = 0, DZ2_AJOUT_IMPOSSIBLE = 1, DZ2_ECHEC_BD = 2 };

// The first `nb` modes of res (columns of NDL x node-capacity values) into
// `table` (emptied first; NB_MODE_MAX kept), then written. `bloque`: one flag
// an equation (blocked by a rigid support), or empty. nb_noeuds and
// nb_barres: the model's counts, the rows of the node tables and of the
// abscissae. With RIGIDITE_TOT 0 the ratios are 0 (there is nothing to
// share out). Status 0, 1 (a mode could not be added; the others are
// written) or 2 (the write failed).
void QOR_DZ2_ECRIT_RESU_BD(int nb, const QOR_DZ1_RESOL::Resultats& res, double RIGIDITE_TOT,
                           DZZ_TABMODS_MODE_CRITIQUE_BD_MOD::TABMODS& table, std::span<const char> bloque,
                           int nb_noeuds, int nb_barres, VUES::VueK KB, VUES::VueV WB, int& ier);

}  // namespace QOR_DZ2_ECRIT_RESU_BD_MOD
