// QOR_CALCUL_CHARGE_CRITIQUE_MOD: the critical-load run (run kind 5).
//
// The run computes the factors λ by which the variable part of a loading
// must be multiplied for the structure to buckle, the fixed part being
// applied: (K - KG(N_fix)) φ = λ KG(N_var) φ. Axial forces are positive in
// compression; tensions are set to 0 unless the tensile option of the
// parameter file is on. The modes, in order of increasing coefficient, are
// stored as the buckling mode table "+DZZ0".
//
// QOR_CALCUL_CHARGE_CRITIQUE is the driver: the frame of the runs
// (QOR_PILOTES_MOD), the structure read in mode 20 and activated, the
// refusal of a lifted support, the axial forces of both loadings read from
// their stored results, then the kernel phase.
// QOR_CHARGE_CRITIQUE_NOYAU is the run's kernel phase, on the kernel
// structure already read and activated: K, then -KG(N_fix) folded into K,
// KC, KG(N_var), the number of modes, the solve, the ordering and the write.
// K is built before the first KG because KG is held in K's equation order.
#pragma once

#include <span>
#include <vector>

#include "DZ_Critique/DZZ_PARAM_CRITIQUE_MOD.hpp"
#include "Memoire/CAR_MOD.hpp"
#include "Materiau/VEG_BAR_MAT_MOD.hpp"
#include "Memoire/VUES.hpp"

namespace QOR_CALCUL_CHARGE_CRITIQUE_MOD {

enum Statut : int {
  CRIT_OK = 0,
  CRIT_ECHEC = 1,  // K could not be built or "+DZZ0" not written (message 3014 given)
};

// The request recorded by the run command (EXECUTER FLAMB), kept by the
// buckling folder with the decoding state.
using Demande = DZZ_PARAM_CRITIQUE_MOD::Demande;

// Run kind 5. ier: 0, or 2 (QOR_PILOTES_MOD::PILOTE_ECHEC) after a message.
void QOR_CALCUL_CHARGE_CRITIQUE(VUES::VueV VA, VUES::VueK KA, int& ier);

// TAB_N_BAR_FIX (empty: no fixed loading) and TAB_N_BAR_VAR: two axial forces
// a bar (origin, end), bar b at [2(b-1)], as read from the stored results.
// nb_noeuds, nb_barres: the model's counts. Status 0 (also when no mode can
// be sought), 1, 44201 (message 1200 with the bar's user number), a kernel
// code, or the solver's status (20, 1160).
void QOR_CHARGE_CRITIQUE_NOYAU(std::span<const int> LST_NUM_EXT_BAR, std::vector<double> TAB_N_BAR_FIX,
                               std::vector<double> TAB_N_BAR_VAR, const Demande& d,
                               const VEG_BAR_MAT_MOD::VEG_LST_BAR_MAT_STR* lst_bar_mat, int nb_noeuds,
                               int nb_barres, VUES::VueK KB, VUES::VueV WB, int& ier);

}  // namespace QOR_CALCUL_CHARGE_CRITIQUE_MOD
