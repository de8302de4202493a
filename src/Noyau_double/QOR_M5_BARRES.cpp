// Bar table and bar records.
#include "Noyau_double/QOR_M5_BARRES.hpp"

#include <algorithm>

#include "Noyau_double/QOR_M0_MEMOIRE.hpp"

namespace QOR_M5_BARRES {

using namespace QOR_M1_STRUCTURE;

void M5_BAR_FIXER_MAX(int max, int& ier, VUES::VueK KB) {
  std::int32_t index = 0;
  QOR_M0_MEMOIRE::M0_ESPACE_ENTIER_NUL(std::max(max, 0), index, KB, ier);
  if (ier != 0) return;
  KB(D_BASE_BARRES) = index - 1;
  KB(D_MAX_BARRES) = max;
}

}  // namespace QOR_M5_BARRES
