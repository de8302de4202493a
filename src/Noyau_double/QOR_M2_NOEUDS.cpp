// Node coordinate table.
#include "Noyau_double/QOR_M2_NOEUDS.hpp"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "Noyau_double/QOR_CODES_NOYAU.hpp"
#include "Noyau_double/QOR_M0_MEMOIRE.hpp"

namespace QOR_M2_NOEUDS {
namespace {

using namespace QOR_M1_STRUCTURE;

// WB index of the first of the d coordinates of node n: KB(14) + d*(n-1);
// 0 when the table does not exist or n is outside 1..maximum.
std::int32_t LOC_IVA_XYZ_NOEUD(int d, int n, VUES::VueK KB) {
  const std::int32_t iva = KB.lire(D_IVA_COORDS);
  if (iva <= 0 || n < 1 || n > M2_NOEUDS_MAX(KB)) return 0;
  return iva + d * (n - 1);
}

}  // namespace

void M2_NOEUDS_FIXER_MAX(int max, int& ier, VUES::VueK KB, VUES::VueV WB) {
  const std::int64_t n = std::int64_t(QOR_M1_DIM_PB(KB)) * std::max(max, 0);
  if (n > std::numeric_limits<std::int32_t>::max()) {
    ier = QOR_CODES_NOYAU::NOY_MEMOIRE;
    return;
  }
  std::int32_t index = 0;
  QOR_M0_MEMOIRE::M0_ESPACE_DOUBLE_NUL(std::int32_t(n), index, KB, WB, ier);
  if (ier != 0) return;
  KB(D_IVA_COORDS) = index;
  KB(D_MAX_NOEUDS) = max;
}

void M2_NOEUD_FIXER_COORDS(int n, std::span<const double> coords, VUES::VueK KB, VUES::VueV WB) {
  const int dim = QOR_M1_DIM_PB(KB);
  const std::int32_t iva = LOC_IVA_XYZ_NOEUD(dim, n, KB);
  if (iva <= 0) return;
  const int nb = std::min<int>(dim, int(coords.size()));
  for (int d = 0; d < nb; ++d) WB(iva + d) = coords[d];
}

void M2_NOEUD_COORDS(std::span<double> coords, int n, VUES::VueK KB, VUES::VueV WB) {
  const int dim = QOR_M1_DIM_PB(KB);
  const std::int32_t iva = LOC_IVA_XYZ_NOEUD(dim, n, KB);
  const int nb = std::min<int>(dim, int(coords.size()));
  for (int d = 0; d < nb; ++d) coords[d] = iva > 0 ? WB.lire(iva + d) : 0.0;
}

}  // namespace QOR_M2_NOEUDS
