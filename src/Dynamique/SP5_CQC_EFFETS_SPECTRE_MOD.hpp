// SP5_CQC_EFFETS_SPECTRE_MOD: the modal combination of a spectral case.
//
// The effects of the modes of one case are combined element by element (each
// component of each node, support or bar point on its own):
//   rule 1, plain sum:  R = sum_i V_i                (signed)
//   rule 2, CQC:        R = sqrt(sum_i sum_j rho_ij V_i V_j)
//   rule 3, SRSS:       R = sqrt(sum_i V_i^2)        (rho = identity)
//   any other rule:     R = 0.
// The CQC coefficients rho_ij are those of the damping module
// (MP1_AMORTISSEMENT_MOD::TKSI_RHO) for the modes' damping ratios (the
// ratios the spectrum run corrected the accelerations with). They are
// computed once per case, not once per pair and family. A CQC sum that
// rounds below 0 gives 0.
//
// Every family is combined in the axes it is stored in: the support
// reactions and the bar displacements in global axes, each combined
// component the magnitude along its global direction (the bar table's the
// same as the node table's at the bar's end nodes). The reactions are
// combined a second time in each support's own axes (an elastic support
// turned by an angle): each mode's reactions turned into them, then
// combined. A magnitude has no sign: it cannot be turned, so neither table
// is the other turned.
//
// The directions are combined inside each mode: the spectrum run loads each
// mode with the accelerations of the three directions weighted by the case's
// coefficients (1, 0.3, 0.3 for example), so the combined value of a case is
// that of the weighted direction field, combined over the modes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "Dynamique/TABSPEC_SPECTRE_BD_MOD.hpp"
#include "Memoire/VUES.hpp"

namespace SP5_CQC_EFFETS_SPECTRE_MOD {

enum Statut : int { SP5_OK = 0, SP5_ECHEC_BD = 2 };

// The N x N coefficients (row-major, rho[(i-1) N + (j-1)]) of the N modes of
// periods V_T and damping ratios ksi under the rule: identity for SRSS, the
// CQC coefficients of the damping module for CQC, zeros otherwise.
void SP5_MATRICE_RHO(int regle, std::span<const double> V_T, std::span<const double> ksi, std::vector<double>& rho);

// Elements combined together, every mode's block held in the cache: 20
// modes of 512 doubles are 80 KiB.
inline constexpr std::size_t SP5_BLOC_ELEMENTS = 512;

// Combines the tables of the modes (all of one size) under the rule into R
// (resized to that size); CQC takes the coefficients of SP5_MATRICE_RHO.
void SP5_COMBINER(int regle, std::span<const double> rho, const std::vector<std::vector<double>>& modes,
                  std::vector<double>& R);

// The kernel's arrays, for the axes of the supports.
struct Noyau {
  VUES::VueK KB;
  VUES::VueV WB;
};

// The combined effects of a case: every family, and the support reactions
// in the supports' own axes (kind SPEC_REACTIONS_LOCALES; a support without
// axes of its own has its global values there).
struct Combinaison {
  TABSPEC_SPECTRE_BD_MOD::EffetsSpectre familles;
  TABSPEC_SPECTRE_BD_MOD::Tableau reactions_locales;
};

// Combines every family of the modes' effects of case `numero` under the rule
// into `comb`, and stores each combined table ("+SPC0"; with `ecrire`
// false, left to SP5_ECRIRE_COMBINAISON_BD: the combination itself then
// touches no record of the base). Without the kernel's arrays no support
// has axes of its own. The tables are shared among the pool's threads; each
// value is the same whatever their number.
void SP5_CQC_EFFETS_SPECTRE(std::int32_t numero, const std::vector<TABSPEC_SPECTRE_BD_MOD::EffetsSpectre>& effets,
                            std::span<const double> V_T, std::span<const double> ksi, int regle, Combinaison& comb,
                            int& ier, const Noyau* noyau = nullptr, bool ecrire = true);

// Stores the combined tables of case `numero` ("+SPC0"): SP5_OK or
// SP5_ECHEC_BD (the tables after the failing one are not written).
void SP5_ECRIRE_COMBINAISON_BD(const Combinaison& comb, std::int32_t numero, int& ier);

}  // namespace SP5_CQC_EFFETS_SPECTRE_MOD
