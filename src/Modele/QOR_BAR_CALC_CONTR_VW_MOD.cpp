// Extreme-fibre distances interpolated along a bar.
#include "Modele/QOR_BAR_CALC_CONTR_VW_MOD.hpp"

namespace QOR_BAR_CALC_CONTR_VW_MOD {

void QOR_BAR_CALC_FIB_VW_CONTR(std::span<const int, 4> TYPE_CARA, int D, std::span<const double> VW, double X,
                               std::span<double> VWX) {
  const int M = 2 * D - 2;
  if (M < 1) return;
  const int classe = TYPE_CARA[0], forme = TYPE_CARA[2];
  const auto n = std::size_t(M);
  if (classe == 2 || (classe == 1 && forme == 1)) {
    for (std::size_t i = 0; i < n; ++i) VWX[i] = VW[i];
  } else if (classe == 1 && (forme == 2 || forme == 3)) {
    for (std::size_t i = 0; i < n; ++i) {
      const double a = VW[i], b = VW[n + i];
      VWX[i] = a + (b - a) * X;
    }
  } else if (classe == 1 && forme == 4) {
    for (std::size_t i = 0; i < n; ++i) {
      const double a = VW[i], m = VW[n + i], c = VW[2 * n + i];
      const double p = 4.0 * m - 3.0 * a - c;
      VWX[i] = a + ((c - a - p) * X + p) * X;
    }
  }
}

}  // namespace QOR_BAR_CALC_CONTR_VW_MOD
