// QOR_O6_MATRICE: the geometric stiffness KG in the kernel zone.
//
// KG is a skyline matrix of the descriptor's block KB(111..118), the twin of
// the mass matrix's store (QOR_N6_MATRICE) without a conditioned copy: KG is
// never factorised. Since KG is added into K (QOR_M6_MATRICE::
// M6_MAT_K_AJOUTER_KG), it is held in K's equation order: its profile is
// sized and its blocks assembled with K's internal node ranks, so K's profile
// must have been sized (with the same bars) before KG's, and a later change
// of K's order calls for a new KG. Node ranks and vectors are given, as
// everywhere, in the equation numbering NDL (r - 1) + d. The profile comes
// from the bars alone.
//
// Called by the geometric stiffness builder, the buckling driver and solvers.
// Prints nothing.
#pragma once

#include <cstdint>
#include <span>

#include "Memoire/VUES.hpp"

namespace QOR_O6_MATRICE {

// Zeroes KG's column-height table (or takes one). Status 0 or 40010.
void O6_MAT_KG_ALLOUER_DEB_COLS(VUES::VueK KB, int& ier);
// Raises KG's column heights for a bar of the given node ranks.
void GEN_MAJ_H_COLS(std::span<const std::int32_t> rgs_noeuds, VUES::VueK KB);
// Heights -> pointers, then a zeroed profile, diagonal and right-hand side.
void O6_MAT_KG_FIN_MAJ_H_COLS(VUES::VueK KB, VUES::VueV WB, int& ier);
// Adds an element matrix MR_BLOCS(NDL, NDL, nb) (MAT_SYM_CIEL layout).
void GEN_ASSEMBLE_MR_BLOCS(std::span<const std::int32_t> rgs_noeuds, std::span<const double> mr_blocs,
                           VUES::VueK KB, VUES::VueV WB);
// Zeroes the diagonal and the stored row and column terms of the blocked
// directions of node `rang`.
void O6_MAT_KG_ANNULE_MR(std::int32_t rang, std::span<const bool> dirs_bloquees, VUES::VueK KB, VUES::VueV WB);
// Number of equations whose diagonal term is not zero, as a real.
double QOR_O6_MAT_KG_NB_KG_NON_NUL(VUES::VueK KB, VUES::VueV WB);
// v = KG u; V(:, c) = KG U(:, c) for nv columns.
void QOR_O6_MAT_KG_MULTIPLIER(std::span<const double> u, std::span<double> v, VUES::VueK KB, VUES::VueV WB);
void QOR_O6_MAT_KG_MULTIPLIER_MAT(std::span<const double> u, std::span<double> v, int nv, VUES::VueK KB,
                                  VUES::VueV WB);

}  // namespace QOR_O6_MATRICE
