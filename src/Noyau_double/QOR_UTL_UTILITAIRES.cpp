// Safe reciprocals and matrix symmetrisation.
#include "Noyau_double/QOR_UTL_UTILITAIRES.hpp"

#include <cassert>
#include <cstddef>

namespace QOR_UTL_UTILITAIRES {

double UTL_UN_SUR_R_X(float x) { return x > 0.0f ? 1.0 / double(x) : 0.0; }

void UTL_SYMETRISER_MAT(std::span<double> MAT, int n) {
  if (n < 2) return;
  const std::size_t nn = std::size_t(n);
  assert(MAT.size() >= nn * nn && "UTL_SYMETRISER_MAT: matrix smaller than n*n");
  if (MAT.size() < nn * nn) return;
  for (std::size_t j = 1; j < nn; ++j)
    for (std::size_t i = 0; i < j; ++i) MAT[i * nn + j] = MAT[j * nn + i];
}

}  // namespace QOR_UTL_UTILITAIRES
