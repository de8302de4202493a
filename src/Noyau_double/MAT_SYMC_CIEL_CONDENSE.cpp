// Weighted sum of skyline matrices on a condensed set of equations.
//
// The target's profile is widened in place. Heights never shrink, so every
// column's new place lies at or after its old place, and within a column
// every row's new place at or after its old one. Rebuilding from the last
// column backwards, and in each column from the last row upwards, therefore
// reads every old term before anything is written over it: no copy of the
// old profile is needed.
#include "Noyau_double/MAT_SYMC_CIEL_CONDENSE.hpp"

#include <algorithm>
#include <cassert>
#include <vector>

namespace MAT_SYMC_CIEL_CONDENSE {
namespace {

// Height of column J (2..N) of a stored matrix.
std::int32_t MAT_SYMC_HAUTEUR(std::span<const std::int32_t> pt, std::int64_t J) {
  return pt[std::size_t(J)] - pt[std::size_t(J - 1)];
}

// Height of column J of the target as it was on entry: 0 while the pointer
// word ending the column is 0 (not stored yet).
std::int32_t MAT_SYMC_HAUTEUR_CIBLE(std::span<const std::int32_t> pt, std::int64_t J) {
  return pt[std::size_t(J)] == 0 ? 0 : pt[std::size_t(J)] - pt[std::size_t(J - 1)];
}

[[maybe_unused]] bool MAT_SYMC_PARTAGE(std::span<const double> a, std::span<const double> b) {
  return !a.empty() && !b.empty() && a.data() < b.data() + b.size() && b.data() < a.data() + a.size();
}

}  // namespace

void MAT_SYMC_CUMUL_ADDITIONNER(std::span<const double> V1_DIAG, std::span<const double> V1_SUP,
                                std::span<const std::int32_t> PT1_DEB_COLS,
                                std::span<const double> V2_DIAG, std::span<const double> V2_SUP,
                                std::span<const std::int32_t> PT2_DEB_COLS, double ALPHA1,
                                double ALPHA2, std::span<double> V_DIAG, std::span<double> V_SUP,
                                std::span<std::int32_t> PT_DEB_COLS,
                                std::span<const std::int32_t> TAB_DDL_OK) {
  const std::int64_t N = std::int64_t(V_DIAG.size());
  assert(PT_DEB_COLS.size() >= std::size_t(N + 1) && TAB_DDL_OK.size() >= std::size_t(N));
  assert(!MAT_SYMC_PARTAGE(V1_SUP, V_SUP) && !MAT_SYMC_PARTAGE(V2_SUP, V_SUP) &&
         "les matrices ajoutees ne doivent pas partager la cible");
  if (N == 0) return;
  const auto ok = [&](std::int64_t i) { return TAB_DDL_OK[std::size_t(i - 1)] != 0; };

  // 1. Diagonal of the flagged equations, the terms added in this order.
  for (std::int64_t i = 1; i <= N; ++i)
    if (ok(i))
      V_DIAG[std::size_t(i - 1)] = ALPHA1 * V1_DIAG[std::size_t(i - 1)] + V_DIAG[std::size_t(i - 1)] +
                                   ALPHA2 * V2_DIAG[std::size_t(i - 1)];

  // 2. New pointers (1-based positions, word j of PT at nouveau[j - 1]).
  std::vector<std::int32_t> nouveau(std::size_t(N + 1));
  nouveau[0] = nouveau[1] = 1;
  for (std::int64_t J = 2; J <= N; ++J) {
    std::int32_t h = MAT_SYMC_HAUTEUR_CIBLE(PT_DEB_COLS, J);
    if (ok(J))
      h = std::max({h, MAT_SYMC_HAUTEUR(PT1_DEB_COLS, J), MAT_SYMC_HAUTEUR(PT2_DEB_COLS, J)});
    nouveau[std::size_t(J)] = nouveau[std::size_t(J - 1)] + h;
  }

  // 3. Terms, from the last column back to the first and in each column from
  // the last row up.
  for (std::int64_t J = N; J >= 2; --J) {
    const std::int32_t h_ancien = MAT_SYMC_HAUTEUR_CIBLE(PT_DEB_COLS, J);
    const std::int32_t fin_ancien = PT_DEB_COLS[std::size_t(J)];        // old PT(J+1)
    const std::int32_t fin_nouveau = nouveau[std::size_t(J)];           // new PT(J+1)
    const std::int32_t H = fin_nouveau - nouveau[std::size_t(J - 1)];
    const bool colonne_ok = ok(J);
    const std::int32_t h1 = colonne_ok ? MAT_SYMC_HAUTEUR(PT1_DEB_COLS, J) : 0;
    const std::int32_t h2 = colonne_ok ? MAT_SYMC_HAUTEUR(PT2_DEB_COLS, J) : 0;
    for (std::int32_t d = 1; d <= H; ++d) {  // row I = J - d
      const std::int64_t I = J - d;
      double v = d <= h_ancien ? V_SUP[std::size_t(fin_ancien - d - 1)] : 0.0;
      if (colonne_ok && ok(I)) {
        if (d <= h1) v += ALPHA1 * V1_SUP[std::size_t(PT1_DEB_COLS[std::size_t(J)] - d - 1)];
        if (d <= h2) v += ALPHA2 * V2_SUP[std::size_t(PT2_DEB_COLS[std::size_t(J)] - d - 1)];
      }
      V_SUP[std::size_t(fin_nouveau - d - 1)] = v;
    }
  }
  std::copy(nouveau.begin(), nouveau.end(), PT_DEB_COLS.begin());
}

}  // namespace MAT_SYMC_CIEL_CONDENSE
