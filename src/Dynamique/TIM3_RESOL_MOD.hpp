// TIM3_RESOL_MOD: the forced harmonic load of a time history.
//
// The line loads of the loaded bars (per unit length, global axes or each
// bar's axes) go half to each end node of their bar: q L / 2, no end
// moment; the nodal forces are summed per distinct node. When the forced
// load names a natural mode, each non-zero nodal component takes the sign
// of the mode's displacement in that direction at that node (a zero
// displacement leaves it), and the excitation frequency is 1 / T of that
// mode unless the forced load gives its own. At time t the load is that
// vector times F(t) = sum_k COEF(k) sin(PHI(k) + 2 pi f t).
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "Dynamique/DYN_CHARGE_FORCEE_MOD.hpp"
#include "Dynamique/TIM2_RESOL_MOD.hpp"

namespace TIM3_RESOL_MOD {

// Statuses of the spatial vector (the run prints message 3018 with them).
inline constexpr int TIM3_OK = 0;
inline constexpr int TIM3_MODES_ILLISIBLES = 1;  // the mode table cannot be read
inline constexpr int TIM3_MODES_ABSENTS = 2;     // no mode table: modes not computed
inline constexpr int TIM3_MODE_NON_CALCULE = 3;  // the mode number is beyond the modes computed
inline constexpr int TIM3_CHARGE_NULLE = 4;      // neither frequency nor mode, and a zero constant sum

// Parameters of message 3015 (TIM1_MSG_CALCUL) for a forced load without
// frequency nor mode: the constant load (a warning), or a load that is zero
// at every instant (refused).
inline constexpr int TIM3_MSG_CHARGE_CONSTANTE = 20, TIM3_MSG_CHARGE_NULLE = 21;
// A load that puts no force on the structure: said, the history not integrated.
inline constexpr int TIM3_MSG_SANS_FORCE = 30;

// Distinct loaded nodes and their forces (six global components each).
struct FORCES_NOEUDS {
  std::vector<std::int32_t> NUMS_NOEUDS;
  std::vector<std::array<double, 6>> FORCES;
};

// Lumps the line loads on the end nodes. Status 0, or the first failing
// bar read's (barre_fautive the bar's user number).
int LOC_NOEUDS_FORCE(const DYN_CHARGE_FORCEE_MOD::CHARGE_FORCEE_STR& charge, int NDL,
                     const TIM2_RESOL_MOD::LectureBarres& lect, FORCES_NOEUDS& forces, std::int32_t& barre_fautive);

// The spatial vector (NDL per node number, size of MAT_R_TAB) from the
// nodal forces, with the signs of `forme` (the mode's node shape over the
// same equations) when given; nothing else changes.
void TIM3_ASSEMBLER(const FORCES_NOEUDS& forces, int NDL, std::span<const double> forme, std::span<double> MAT_R_TAB);

// The spatial vector and the frequency of a forced load: the mode named is
// read from the stored mode table. Status as above (0 when no mode is
// named, the frequency then the load's own, 0 when not given; a mode of
// period below 1e-10 keeps the plain forces and frequency 0).
int LOC_CONSTRUIRE_R_TAB(const DYN_CHARGE_FORCEE_MOD::CHARGE_FORCEE_STR& charge, const FORCES_NOEUDS& forces,
                         int NDL, double& FREQ, std::span<double> MAT_R_TAB);

// F(t) = sum over the terms of COEF(k) sin(PHI(k) + 2 pi f t); the terms
// are those that have both a coefficient and a phase.
double TIM3_FONCTION_TEMPS(std::span<const double> COEFS, std::span<const double> PHIS, double FREQ, double t);

// The forced-load run of each forced load of the list: its nodal forces,
// signs and frequency, then the shared history (TIM2_HISTOIRE_NOYAU) under
// F(t) times that vector. Refused with a message: a loaded bar that cannot
// be read (3018/3), a mode table missing or unreadable (3018/1), a mode
// beyond those computed (3018/2), a load without frequency nor mode whose
// constant sum is zero (3015/21; a non-zero one runs, warned by 3015/20).
// A forced load not stored is passed over.
// Status 0 or the failing step's.
void TIM3_ANALYSE_HHT_CHARGE_FORCEE(std::span<const std::int32_t> histoires, bool tous_pas, bool avec_c, int& ier,
                                    VUES::VueK KB, VUES::VueV WB);

}  // namespace TIM3_RESOL_MOD
