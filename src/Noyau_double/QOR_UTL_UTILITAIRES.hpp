// QOR_UTL_UTILITAIRES: small numeric helpers of the kernel.
//
// Safe reciprocals (the kernel stores moduli and section constants as their
// inverses, 0 standing for a value that is absent) and the symmetrisation of a
// square matrix whose upper triangle is filled. No data; used by the bar and
// support storage, the section laws and the element routines.
#pragma once

#include <span>

namespace QOR_UTL_UTILITAIRES {

// 1/x computed in double precision when x > 0, else 0 (x a single-precision real).
double UTL_UN_SUR_R_X(float x);

// 1/x when x > 0, else 0: zero, negative values and NaN all give 0.
inline double UTL_UN_SUR_D_X(double x) { return x > 0.0 ? 1.0 / x : 0.0; }

// 1/x when x is not 0 (a negative x gives a negative result); 0 for +0 and -0;
// NaN gives NaN.
inline double UTL_UN_SUR_DN_X(double x) { return x != 0.0 ? 1.0 / x : 0.0; }

// MAT: square matrix of order n stored column by column (MAT(i, j) at
// MAT[(j-1)*n + i-1]). Copies the upper triangle onto the lower one:
// MAT(j, i) = MAT(i, j) for 1 <= i < j <= n. n < 2 does nothing; the matrix
// must hold at least n*n values.
void UTL_SYMETRISER_MAT(std::span<double> MAT, int n);

}  // namespace QOR_UTL_UTILITAIRES
