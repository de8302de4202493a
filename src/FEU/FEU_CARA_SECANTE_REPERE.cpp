// The cold frame of a fire bar and the moves of its axis (see FEU_CARA_SECANTE_REPERE.hpp).
#include "FEU/FEU_CARA_SECANTE_REPERE.hpp"

#include <array>
#include <cmath>

#include "Base/QOR_TYPE_PB.hpp"
#include "Noyau_double/QRN_NOYAU_COMPATIBILITE.hpp"

namespace FEU_CARA_SECANTE_MOD {

void FEU_GET_REPEREAFROID(int type, std::int32_t barre, std::span<const double> EXC, double beta, VUES::VueV WB,
                          VUES::VueK KB, std::span<double> POS, std::span<double> REPERE_FROID, int& ier) {
  namespace Q = QRN_NOYAU_COMPATIBILITE;
  ier = 0;
  int nb = 0;
  std::array<int, 2> noeuds{};
  Q::QRN_DEF_LECT_NOEUDS_BAR(0, barre, nb, noeuds, WB, KB, ier);
  if (ier != 0) return;
  if (nb != 2) {
    ier = 2;
    return;
  }
  std::array<double, 3> X1{}, X2{};
  const std::size_t dim = type == QOR_TYPE_PB::PB_ESPACE ? 3 : 2;
  Q::QRN_DEF_LECT_NOEUDS(0, noeuds[0], std::span(X1).first(dim), WB, KB, ier);
  if (ier != 0) return;
  Q::QRN_DEF_LECT_NOEUDS(0, noeuds[1], std::span(X2).first(dim), WB, KB, ier);
  if (ier != 0) return;
  std::array<double, 3> d{};
  for (std::size_t k = 0; k < 3; ++k) {
    POS[k] = X1[k] + EXC[k];
    POS[3 + k] = X2[k] + EXC[3 + k];
    d[k] = POS[3 + k] - POS[k];
  }
  const double l = std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]);
  const std::array<double, 3> x{d[0] / l, d[1] / l, d[2] / l};
  std::array<double, 3> y0{0, 1, 0};
  if (x[0] != 0.0 || x[1] != 0.0) {
    const double h = std::sqrt(x[0] * x[0] + x[1] * x[1]);
    y0 = {-x[1] / h, x[0] / h, 0};
  }
  std::array<double, 3> z0{x[1] * y0[2] - x[2] * y0[1], x[2] * y0[0] - x[0] * y0[2], x[0] * y0[1] - x[1] * y0[0]};
  const double nz = std::sqrt(z0[0] * z0[0] + z0[1] * z0[1] + z0[2] * z0[2]);
  for (auto& v : z0) v /= nz;
  const double c = std::cos(beta), s = std::sin(beta);
  for (std::size_t k = 0; k < 3; ++k) {
    REPERE_FROID[k] = x[k];
    REPERE_FROID[3 + k] = c * y0[k] + s * z0[k];
    REPERE_FROID[6 + k] = c * z0[k] - s * y0[k];
  }
}

void LOC_COMPOSE_EXCENTREMENT(int type, std::int32_t barre, std::span<const double> decalage, std::span<double> EXC,
                              double& beta, VUES::VueV WB, VUES::VueK KB, int& ier) {
  std::array<double, 6> pos{};
  std::array<double, 9> repere{};
  FEU_GET_REPEREAFROID(type, barre, EXC, beta, WB, KB, pos, repere, ier);
  if (type == QOR_TYPE_PB::PB_PLAN || type == QOR_TYPE_PB::PB_GRILLE || type == QOR_TYPE_PB::PB_ESPACE)
    for (std::size_t k = 0; k < 3; ++k) {
      const double w = decalage[0] * repere[3 + k] + decalage[1] * repere[6 + k];
      EXC[k] += w;
      EXC[3 + k] += w;
    }
  beta += decalage[2];
}

}  // namespace FEU_CARA_SECANTE_MOD
