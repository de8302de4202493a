// QOR_DZ1_RESOL: the critical (buckling) modes K φ = λ KG φ.
//
// K is the stiffness the kernel holds (the elastic stiffness less the
// geometric stiffness of the fixed part of the loading) and KG the geometric
// stiffness of the variable part: λ, the critical coefficient, multiplies
// the variable loads up to buckling. The problem is the eigen problem of the
// natural modes with KG in the place of M, so both methods run the eigen
// solvers of QOR_D1_RESOL (inverse iteration with deflation, subspace
// iteration with the reduced problem) on operators bound to K, KC and KG;
// the shapes come out scaled to φ' KG φ = 1, the factor of participation is
// φ' KG 1 / φ' KG φ and the total 1' KG 1.
//
// What this layer adds to the shared solvers:
//   - a fixed load at or beyond buckling makes K indefinite: the first
//     factorisation meets a negative pivot; the run stops with the error 3014
//     (parameter 1, "matrice de rigidite instable (modifier le chargement fixe
//     eventuellement)") and no mode, where a small positive pivot only warns
//     (3014, parameter 3);
//   - KG is indefinite when tensions take part (the parameter file's
//     option): the subspace method solves its reduced problem on K's side
//     (the reduced K factorised, never the reduced KG), and both methods
//     step over the negative critical coefficients (the loading reversed)
//     instead of stopping at them; the count short of the modes asked is
//     reported (3014, parameter 4);
//   - a variable loading that compresses no bar (KG without a non-zero
//     diagonal term) is refused with message 1160 before any iteration.
//
// Called by the critical-load run. Progress lines go to the error file and
// the console.
#pragma once

#include <span>
#include <vector>

#include "Dynamique/QOR_D1_RESOL.hpp"
#include "Memoire/VUES.hpp"

namespace QOR_DZ1_RESOL {

enum Statut : int {
  DZ1_OK = 0,
  DZ1_RESOLUTION_IMPOSSIBLE = 20,  // K cannot be solved, or is indefinite (3014, parameter 1)
  DZ1_SANS_COMPRESSION = 1160,     // no compressed bar: KG is zero
};

// The numbered messages of this layer: no compressed bar; the critical-mode
// runs.
inline constexpr int MSG_SANS_COMPRESSION = 1160;
inline constexpr int DZ1_MSG_CRITIQUE = 3014;

enum Methode : int { METHODE_INVERSE = 1, METHODE_SS_ESPACE = 2 };

// What both methods return, modes by columns over NDOF degrees of freedom.
struct Resultats {
  int NB_MODES_OBTENUS = 0;
  std::vector<double> TAB_VR_PHI;  // NDOF x NB_MODES_OBTENUS
  std::vector<double> V_NC;        // critical coefficients λ
  std::vector<double> V_ALPHA;     // participation factors
  std::vector<double> V_MPHI;      // generalised geometric stiffness φ' KG φ (≈ 1)
  double KG_MODALE_TOTALE = 0.0;   // 1' KG 1
};

// The operators of the kernel: K solved in place (factorised at the first
// solve), KC, KG, the directions blocked by active rigid supports and the
// count of non-zero diagonal terms of KG. K, KC and KG must be built.
// `indefinie` is set when the factorisation of K meets a negative pivot.
// `compressions_seules`: no bar of the variable loading is in tension, KG
// is positive semidefinite (the subspace iteration may then filter).
QOR_D1_RESOL::Operateurs DZ1_OPERATEURS_NOYAU(VUES::VueK KB, VUES::VueV WB, bool& indefinie,
                                              bool compressions_seules = false);

// The nb_modes lowest positive critical modes by the method given (1 inverse
// iteration, any other value subspace iteration). `depart`: stored shapes
// (NDOF each) the first modes start from, or empty. Status 0, 20 or 1160;
// messages as the header says.
void QOR_DZ1_CALCUL_MODES_CRITIQUES(const QOR_D1_RESOL::Operateurs& op, int methode, int nb_modes, std::span<const double> depart,
                                    Resultats& res, int& ier);

}  // namespace QOR_DZ1_RESOL
