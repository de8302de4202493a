// MAT_SYMC_CIEL_CONDENSE: operations on symmetric skyline matrices restricted
// to a condensed set of equations.
//
// The matrices keep the full equation numbering and the storage of
// MAT_SYM_CIEL (V_DIAG, V_SUP, PT_DEB_COLS, every index 1-based); a flag per
// equation (TAB_DDL_OK, 4-byte integers, non-zero for true) says which rows
// and columns take part. Nothing is renumbered and the module keeps nothing
// between calls.
//
// A target whose pointer words after the second are 0 is an empty matrix not
// yet stored: each such column counts as height 0.
//
// Called by the damping-matrix build of the time histories (Rayleigh damping
// on the equations of a damping definition).
#pragma once

#include <cstdint>
#include <span>

namespace MAT_SYMC_CIEL_CONDENSE {

// T := T + ALPHA1 V1 + ALPHA2 V2 on the flagged rows and columns of the
// target T (V_DIAG, V_SUP, PT_DEB_COLS), widening T's profile in place:
//   - a flagged diagonal term becomes ALPHA1 V1(I,I) + T(I,I) + ALPHA2 V2(I,I);
//   - a flagged column J gets the height max(old, h1(J), h2(J)); an unflagged
//     column keeps its height and its terms;
//   - in a flagged column a term (I, J) is the old term (0 where the column
//     grew) plus, when row I is flagged, ALPHA1 V1(I,J) and ALPHA2 V2(I,J)
//     where those matrices store it.
// Nothing is ever removed from the profile. The three matrices have N =
// V_DIAG.size() equations; PT_DEB_COLS has N + 1 words and V_SUP room for the
// widened profile (the caller's guarantee). V1 and V2 must not share storage
// with the target. No status.
void MAT_SYMC_CUMUL_ADDITIONNER(std::span<const double> V1_DIAG, std::span<const double> V1_SUP,
                                std::span<const std::int32_t> PT1_DEB_COLS,
                                std::span<const double> V2_DIAG, std::span<const double> V2_SUP,
                                std::span<const std::int32_t> PT2_DEB_COLS, double ALPHA1,
                                double ALPHA2, std::span<double> V_DIAG, std::span<double> V_SUP,
                                std::span<std::int32_t> PT_DEB_COLS,
                                std::span<const std::int32_t> TAB_DDL_OK);

}  // namespace MAT_SYMC_CIEL_CONDENSE
