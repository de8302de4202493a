// QOR_M6R_MATRICE: storage of the reduced stiffness KR in the kernel zone.
//
// KR is a symmetric matrix of any order n, given whole (QOR_G6R_MATRICE
// copies a dense matrix into it), that the eigenmode and buckling analyses
// solve with inside the inverse iteration of their subspace method. It is
// kept as a skyline matrix (MAT_SYM_CIEL layout) whose every column reaches
// the first row: column j has height j - 1 and the profile holds the
// n(n - 1)/2 terms of the upper triangle.
//
// Block of KR in the structure descriptor, KB(70..77) (all 0 at creation):
//   70 KB index of PT_DEB_COLS (n + 1)     74 its capacity (integers)
//   71 WB index of the profile V_SUP       75 capacity of profile + diagonal
//   72 WB index of the diagonal V_DIAG     76 capacity of the right-hand side
//   73 WB index of the right-hand side     77 1 after a build, 0 once
//      (the solution after a solve)           factorised, -e when the
//                                             factorisation stopped at
//                                             equation e (unusable)
// Module data: n, the order of the last build (one KR at a time). A build of
// the same or a smaller order reuses the areas; a larger one takes new ones
// from the kernel zone (never given back). The first solve after a build
// factorises KR in place; later solves reuse the factors.
//
// Called by QOR_G6R_MATRICE and, between two solves, by the eigenmode and
// buckling analyses (right-hand side and gather). Prints nothing.
#pragma once

#include <cstdint>
#include <span>

#include "Memoire/VUES.hpp"

namespace QOR_M6R_MATRICE {

enum StatutM6R : int {
  M6R_OK = 0,
  M6R_SANS_DIAGONALE_POSITIVE = 45010,  // n = 0 or no diagonal term positive
  M6R_SINGULIERE = 45020,  // the factorisation stopped on a zero pivot (or did before)
};

// The order n of the last build.
int M6R_NB_EQUATIONS();

// ---- build ----------------------------------------------------------------------
// Sets the module's n; takes (or reuses, zeroed) the pointer table; marks KR
// for factorisation. Status 0 or 40010 (block words unchanged).
void M6R_MAT_K_ALLOUER_DEB_COLS(int n, VUES::VueK KB, int& ier);
// Entry j of the pointer table receives the height j - 1 (j = 1..n).
void M6R_MAT_K_MAJ_H_COLS(VUES::VueK KB);
// Heights into pointers; profile, diagonal and right-hand side taken or
// reused, zeroed. Status 0 or 40010 (the words of areas not taken unchanged).
void M6R_MAT_K_FIN_MAJ_H_COLS(VUES::VueK KB, VUES::VueV WB, int& ier);
// KR := the diagonal and upper triangle of MAT (n x n, column by column;
// terms below the diagonal are never read). Status 0.
void QOR_M6R_MAT_CONSTRUIRE_KR(std::span<const double> MAT, VUES::VueK KB, VUES::VueV WB,
                               int& ier);
// Diagonal terms not above 0 become 1.0; 45010 (nothing changed) when n is 0
// or no diagonal term is positive.
void M6R_MAT_K_CONDITIONNER(int& ier, VUES::VueK KB, VUES::VueV WB);

// ---- right-hand side and solution -------------------------------------------------
void M6R_MAT_K_MAZ_SECOND_MEMBRE(VUES::VueK KB, VUES::VueV WB);
// Term R(i) of the right-hand side += VECTEUR(i), i = 1..size of R (ranks in
// 1..n, the caller's to keep; a rank may repeat).
void M6R_MAT_K_ASSEMBLE_VECTEUR(std::span<const std::int32_t> R, std::span<const double> VECTEUR,
                                VUES::VueK KB, VUES::VueV WB);
// Factorises when KR was built since the last factorisation, then replaces
// the right-hand side by the solution. conditionnement is false when that
// factorisation met a pivot of magnitude at most 1e-10 (the solution is still
// computed, status 0). 45020 when it stops on a zero pivot: the right-hand
// side is left as it was and every later solve answers 45020 until KR is
// built again.
void M6R_MAT_K_RESOUDRE(int& ier, VUES::VueK KB, VUES::VueV WB, bool& conditionnement);
// TAB_DN(i) = term TAB_RGS_NOEUDS(i) of the right-hand side.
void GEN_MAT_TAB_DN(std::span<double> TAB_DN, std::span<const std::int32_t> TAB_RGS_NOEUDS,
                    VUES::VueK KB, VUES::VueV WB);

}  // namespace QOR_M6R_MATRICE
