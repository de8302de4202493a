// QOR_Q6_MATRICE: the effective stiffness KT of the Newmark and HHT time
// schemes in the kernel zone: its storage, build, right-hand side and solve.
//
// KT (block KB(119..126)) is a skyline matrix held, like M, C and KG, in
// K's equation order; its profile is the union, column by column, of K's,
// M's and C's (all in that order). Node ranks and vectors in and out are in
// the equation numbering. The build (QOR_K6_MATRICE runs it) calls
// Q6_MAT_KT_ALLOUER_DEB_COLS, Q6_MAT_KT_MAJ_H_COLS_MR,
// Q6_MAT_KT_FIN_MAJ_H_COLS, Q6_MAT_KT_CONSTRUIRE and Q6_MAT_K_CONDITIONNER:
//   KT = (1 + alpha) K + A0 M + A1 C,
// A0 = 1/(beta dt^2), A1 = (1 + alpha) gamma/(beta dt) in the total form
// and gamma/(beta dt) in the incremental one (TIM_HHT_MOD); the damping term
// only when a damping definition is stored. K must be assembled and not yet
// factorised, M and C built before. A step then clears the right-hand side,
// adds its loads node by node, solves (KT is factorised by the first solve
// after a build; later solves reuse the factors) and reads the solution
// node by node. Tables are taken from the kernel stack and reused by a later
// build when they fit. Prints nothing.
#pragma once

#include <cstdint>
#include <span>

#include "Memoire/VUES.hpp"

namespace QOR_Q6_MATRICE {

enum Statut : int {
  Q6_OK = 0,
  Q6_COEFFICIENTS = 1,               // dt not positive, or alpha outside its range (TIM_HHT_MOD)
  Q6_SANS_DIAGONALE_POSITIVE = 45010,  // NEQ = 0, or no diagonal term of KT is positive
  Q6_SINGULIERE = 45020,             // the factorisation of KT stopped on a pivot
  Q6_MATRICE_ABSENTE = 45030,        // K, M, or C with damping, never built
};

// ---- storage -------------------------------------------------------------------------
// KT's column-height table zeroed (or taken) and KT marked to be factorised.
// Status 0 or 40010.
void Q6_MAT_KT_ALLOUER_DEB_COLS(VUES::VueK KB, int& ier);
// KT's heights: the largest of K's, M's and C's, column by column.
void Q6_MAT_KT_MAJ_H_COLS_MR(VUES::VueK KB);
// Heights -> pointers; profile, diagonal and right-hand side zeroed (or
// taken). Status 0 or 40010.
void Q6_MAT_KT_FIN_MAJ_H_COLS(VUES::VueK KB, VUES::VueV WB, int& ier);

// ---- build ---------------------------------------------------------------------------------
// KT := (1 + alpha) K + A0 M, then + A1 C when avec_c (a damping definition
// is stored). methode, ok_lineaire, dt, alpha: as TIM_HHT_MOD takes them
// (alpha set to 0 unless methode is 3). Status 0, 1 (the coefficients: KT
// left zero), 45030, 45070 (K factorised since its build), 40010.
void Q6_MAT_KT_CONSTRUIRE(int methode, bool ok_lineaire, double dt, double& alpha, bool avec_c, VUES::VueK KB,
                          VUES::VueV WB, int& ier);
// Every diagonal term of KT not positive becomes 1 (a node slot nothing
// reaches); 45010, KT unchanged, when none is positive.
void Q6_MAT_K_CONDITIONNER(int& ier, VUES::VueK KB, VUES::VueV WB);

// ---- a step ---------------------------------------------------------------------------------
void Q6_MAT_KT_MAZ_SECOND_MEMBRE(VUES::VueK KB, VUES::VueV WB);
// Adds the NDL values on node rank `rang` of the right-hand side.
void Q6_MAT_KT_ASSEMBLE_VECTEUR(std::int32_t rang, std::span<const double> vecteur, VUES::VueK KB, VUES::VueV WB);
// Factorises KT when built since its last factorisation, then replaces the
// right-hand side by the solution. ok_facto false when that factorisation
// met a small pivot (the solution is still computed). 45020 when the
// factorisation stops (KT must be built again) or KT was never built; 40010
// without the factorisation's work vector.
void Q6_MAT_KT_RESOUDRE(int& ier, VUES::VueK KB, VUES::VueV WB, bool& ok_facto);
// The NDL values of node rank `rang` of the right-hand side (the solution
// after a solve); TAB_DN(NDL, m) for the m ranks of rgs.
void GEN_MAT_DN(std::span<double> dn, std::int32_t rang, VUES::VueK KB, VUES::VueV WB);
void GEN_MAT_TAB_DN(std::span<double> tab_dn, std::span<const std::int32_t> rgs, VUES::VueK KB, VUES::VueV WB);
// The whole right-hand side as one vector of NDL values a node rank: added
// onto it (as Q6_MAT_KT_ASSEMBLE_VECTEUR node by node), and read back.
void Q6_MAT_KT_ASSEMBLE_SECOND_MEMBRE(std::span<const double> f, VUES::VueK KB, VUES::VueV WB);
void Q6_MAT_KT_LIRE_SECOND_MEMBRE(std::span<double> u, VUES::VueK KB, VUES::VueV WB);

}  // namespace QOR_Q6_MATRICE
