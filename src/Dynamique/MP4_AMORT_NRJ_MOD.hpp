// MP4_AMORT_NRJ_MOD: the damping ratio of each mode by the energy method.
//
// A mode's ratio is the mean of the ratios of the bars' materials weighted
// by the strain energy each bar takes in that mode:
//   ksi_i = sum_d E_d(i) p_d r_d / E(i),
// d over the definitions of "+MP1" that ask for the energy method (ratio
// r_d, weighting p_d), E_d(i) the energy of the active bars whose material
// names d, E(i) that of every active bar (bars of no such definition count
// with a ratio of 0); 0 when E(i) is 0 or the mean is negative. A bar's
// energy is its strain energy 1/2 d' k d in the mode's shape, d its end
// displacements, k its stiffness (bending, shear when shear areas are given,
// axial and torsion; a bar on an elastic foundation with its foundation;
// special bars none): no study section is needed. The shape is scaled to a
// largest component of 1 when that is at least 0.001 (the ratio does not
// depend on the scale). The
// ratios go to "+MD1", one row (mode, period, ratio) per mode, its flag set
// when an energy-method definition took part; nothing is written after a
// failure. Prints nothing.
#pragma once

#include <cstdint>
#include <span>

#include "Memoire/VUES.hpp"

namespace MP4_AMORT_NRJ_MOD {

enum Statut : int { MP4_OK = 0, MP4_LIGNE_REFUSEE = 1, MP4_SANS_MATERIAU = 1 };

// TAB_VR_PHI: nb_modes columns of NEQ values (the kernel's numbering, node
// by node); V_T: their periods. Status 0; the kernel's (a bar's
// stiffness); 1 (a bar without a material entry, a row refused); 2 (the
// stores).
void MP4_CALCUL_AMORT_MODAL_MOYEN_NRJ(int nb_modes, std::span<const double> TAB_VR_PHI, std::span<const double> V_T,
                                      VUES::VueK KB, VUES::VueV WB, int& ier);

// The damping definitions brought up to date with the stored modes before a
// run that uses them (time history, spectrum), K of the structure built:
// when a stored definition asks for the energy method, "+MD1" is computed
// anew from the stored mode shapes. With lignes_par_mode (the time
// history), every definition given per mode (a ratio for every mode, no
// energy method) is rewritten in "+MP1" with one row per computed mode:
// its period and the ratio of the user's row for it, or the ratio of every
// mode; the damping matrix then damps every computed mode. Status 0; 1
// with `message` the parameter of the run's message (5: a definition with a
// ratio while no mode is stored, `definition` its number; 8: the energy
// method without modes), or a row refused; the stores' and the method's
// codes. `partielle`: some definitions, not
// all, ask for the energy method (the others keep their ratios).
struct MajAmortissement {
  int message = 0;
  std::int32_t definition = 0;
  bool partielle = false;
};
void MP4_MAJ_AMORTISSEMENT(VUES::VueK KB, VUES::VueV WB, MajAmortissement& m, int& ier,
                           bool lignes_par_mode = false);

}  // namespace MP4_AMORT_NRJ_MOD
