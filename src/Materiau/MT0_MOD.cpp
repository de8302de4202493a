// Lookup of a material number in the list of the last loading: a linear
// scan (a structure has a few materials).
#include "Materiau/MT0_MOD.hpp"

#include <algorithm>

namespace MT0_MOD {

std::int32_t MT0_I_MAT(std::int32_t numero) {
  if (numero < 0 || MT0_NB_MAT <= 0) return 0;
  const std::size_t n = std::min(std::size_t(MT0_NB_MAT), MT0_LST_NUM_MAT.size());
  for (std::size_t i = 0; i < n; ++i)
    if (MT0_LST_NUM_MAT[i] == numero) return std::int32_t(i + 1);
  return 0;
}

}  // namespace MT0_MOD
