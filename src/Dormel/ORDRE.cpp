// ORDRE: Shell sort with ranks and search by halving.
#include "Dormel/ORDRE.hpp"

#include <utility>

namespace ORDRE {

namespace {

// One Shell sort; RANG may be empty (no ranks carried).
void ORD_TRI_SHELL(std::span<double> T, std::span<std::int32_t> RANG) {
  const std::size_t n = T.size();
  for (std::size_t g = n / 2; g > 0; g /= 2) {
    for (std::size_t i = 0; i + g < n; ++i) {
      // Walk back by g while the pair is out of order.
      for (std::size_t j = i + 1; j >= 1 && T[j - 1] > T[j - 1 + g];) {
        std::swap(T[j - 1], T[j - 1 + g]);
        if (!RANG.empty()) std::swap(RANG[j - 1], RANG[j - 1 + g]);
        if (j <= g) break;
        j -= g;
      }
    }
  }
}

}  // namespace

void ORD_TRI_DOUBLES(std::span<double> TABLE) { ORD_TRI_SHELL(TABLE, {}); }

void ORD_TRI_RANG_DOUBLES(std::span<double> TABLE, std::span<std::int32_t> RANG) {
  if (TABLE.size() < 2) return;
  ORD_TRI_SHELL(TABLE, RANG.first(TABLE.size()));
}

int ORD_INDICE_DICHOTOMIE(std::span<const double> TAB_VAL, double VALEUR) {
  int lo = 1;
  int hi = static_cast<int>(TAB_VAL.size());
  while (lo <= hi) {
    const int mid = (lo + hi) / 2;
    const double v = TAB_VAL[static_cast<std::size_t>(mid - 1)];
    if (v > VALEUR)
      hi = mid - 1;
    else if (v < VALEUR)
      lo = mid + 1;
    else
      return mid - 1;
  }
  return hi;
}

}  // namespace ORDRE
