// QOR_G6R_MATRICE: the reduced stiffness KR built from a dense matrix and
// solved, on the storage of QOR_M6R_MATRICE.
//
// The subspace iterations of the eigenmode and buckling analyses build KR
// once from their reduced stiffness (a dense symmetric n x n matrix, only its
// diagonal and upper triangle read), then solve with it at each step of their
// inverse iteration: zero the right-hand side, assemble the vector with ranks
// 1..n (QOR_M6R_MATRICE), solve here, gather the solution.
#pragma once

#include <span>

#include "Memoire/VUES.hpp"

namespace QOR_G6R_MATRICE {

// Builds KR of order n from MAT (n x n, column by column): pointer table,
// full profile, copy, conditioning. Status 0, 45010 (no positive diagonal
// term: KR holds the unconditioned copy) or 40010 from the kernel zone (no
// copy made). The first solve after it factorises.
void QOR_G6R_MAT_K_CONSTRUIRE(int n, std::span<const double> MAT, int& ier, VUES::VueK KB,
                              VUES::VueV WB);

// Solves KR x = right-hand side (QOR_M6R_MATRICE::M6R_MAT_K_RESOUDRE).
void QOR_G6R_MAT_K_RESOUDRE(int& ier, bool& conditionnement, VUES::VueK KB, VUES::VueV WB);

}  // namespace QOR_G6R_MATRICE
