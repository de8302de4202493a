// Work-block size in words.
#include "Noyau_double/QOR_MAIND_MOD.hpp"

#include <limits>

namespace QOR_MAIND_MOD {

std::int32_t MAIND_TAILLE_TAB_WA(std::int32_t n) {
  if (n <= 0) return 0;
  const std::int64_t mots = std::int64_t(n) * 1048576 / 8;
  constexpr std::int64_t plafond = std::numeric_limits<std::int32_t>::max();
  return std::int32_t(mots > plafond ? plafond : mots);
}

}  // namespace QOR_MAIND_MOD
