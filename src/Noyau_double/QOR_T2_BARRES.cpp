// QOR_T2_BARRES: scaling and cutting of a bar's geometric stiffness (see the
// header).
#include "Noyau_double/QOR_T2_BARRES.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "Base/QOR_TYPE_PB.hpp"
#include "Noyau_double/QOR_C0_CARAS.hpp"
#include "Noyau_double/QOR_M1_STRUCTURE.hpp"
#include "Noyau_double/QOR_M5_BARRES.hpp"
#include "Noyau_double/QOR_R2_BARRES.hpp"

namespace QOR_T2_BARRES {

namespace {

// The rigid arms of a bar's end offsets carry its axial force: an arm turned
// by its node's rotation theta brings the node b theta^2 / 2 nearer the bar
// (b: the arm's length along the bar, outward from it positive), as a rigid
// string of length b carrying N stiffens N / b on its ends' offset b theta.
// Per unit axial force, b is added on each bending rotation of that end
// (after the releases: the arm turns with its node, not with a hinged end).
void LOC_BRAS_RIGIDES(int barre, std::size_t n, std::span<double> W, VUES::VueK KB, VUES::VueV WB) {
  const int dim = n == 6 ? 3 : 2;
  std::array<double, 6> exc{};
  QOR_M5_BARRES::M5_BAR_TAB_EXC(std::span(exc.data(), std::size_t(2 * dim)), barre, KB, WB);
  std::array<double, 3> x{};
  QOR_M5_BARRES::M5_BAR_LIRE_C_DIR(barre, std::span(x.data(), std::size_t(dim)), KB, WB);
  // Node to bar end offsets: outward from the bar is -x at the origin, +x at the end.
  double b[2] = {0.0, 0.0};
  for (int d = 0; d < dim; ++d) {
    b[0] += exc[std::size_t(d)] * x[std::size_t(d)];
    b[1] -= exc[std::size_t(dim + d)] * x[std::size_t(d)];
  }
  const std::size_t n2 = 2 * n;
  for (std::size_t fin = 0; fin < 2; ++fin) {
    if (b[fin] == 0.0) continue;
    for (std::size_t r = n == 6 ? 4 : 2; r < n; ++r) {
      const std::size_t k = fin * n + r;
      W[k * n2 + k] += b[fin];
    }
  }
}

}  // namespace

void T2_BAR_MR_LOC(const SourceRigiditeGeom& source, int barre, std::span<const double> TAB_N_BAR, bool ok_n,
                   std::span<double> MR_LOC, int& ier, VUES::VueK KB, VUES::VueV WB) {
  (void)ier;
  const int type = QOR_M1_STRUCTURE::QOR_M1_TYPE_PB(KB);
  const std::size_t n = type == QOR_TYPE_PB::PB_ESPACE ? 6 : 3, n2 = 2 * n;
  std::fill(MR_LOC.begin(), MR_LOC.begin() + std::ptrdiff_t(n * n * 3), 0.0);
  if (type != QOR_TYPE_PB::PB_PLAN && type != QOR_TYPE_PB::PB_ESPACE) return;
  std::array<double, 144> W{};
  const std::span<double> w(W.data(), n2 * n2);
  if (source.lire(barre, int(n2), w) != 0) return;
  // Only the diagonal blocks and the upper-right block of W are the bar's:
  // the lower-left block is their transpose.
  for (std::size_t j = 0; j < n; ++j)
    for (std::size_t i = 0; i < n; ++i) W[j * n2 + n + i] = W[(n + i) * n2 + j];
  // A released end rotation follows the bar's other end displacements, as
  // in its elastic stiffness: a pin-pin bar keeps the string stiffness N/L
  // of its chord.
  QOR_R2_BARRES::R2_CONDENSER_ARTICULATIONS(barre, int(n), w, KB, WB);
  LOC_BRAS_RIGIDES(barre, n, w, KB, WB);
  double f = 1.0;
  if (ok_n) {
    const std::size_t i = 2 * std::size_t(barre - 1);
    f = (TAB_N_BAR[i] + TAB_N_BAR[i + 1]) * 0.5;
  }
  // Blocks 1, 2 and 3: W(i, j), W(i, n + j), W(n + i, n + j).
  const std::size_t decal[3][2] = {{0, 0}, {0, n}, {n, n}};
  for (std::size_t b = 0; b < 3; ++b)
    for (std::size_t j = 0; j < n; ++j)
      for (std::size_t i = 0; i < n; ++i)
        MR_LOC[b * n * n + j * n + i] = f * W[(decal[b][1] + j) * n2 + decal[b][0] + i];
}

double T2_BAR_CHARGE_EULER(int barre, VUES::VueK KB, VUES::VueV WB) {
  const int type = QOR_M1_STRUCTURE::QOR_M1_TYPE_PB(KB);
  if (type != QOR_TYPE_PB::PB_PLAN && type != QOR_TYPE_PB::PB_ESPACE) return 0.0;
  if (QOR_C0_CARAS::C0_BAR_FAMILLE(barre, KB) != QOR_C0_CARAS::FAMILLE_ORDINAIRE) return 0.0;
  const double L = QOR_M5_BARRES::M5_BAR_LONGUEUR(barre, KB, WB);
  if (!(L > 0.0)) return 0.0;
  using QOR_R2_BARRES::MAT2;
  std::array<MAT2, 2> ms{};
  MAT2 mr1, mr2;
  double k1 = 0.0, k2 = 0.0;
  int ier = QOR_R2_BARRES::R2_FLEXIBILITE_SINGULIERE;
  const bool espace = type == QOR_TYPE_PB::PB_ESPACE;
  if (espace)
    QOR_R2_BARRES::LOC_BAR_MS_MR_SP(barre, ms[0], mr1, k1, ms[1], mr2, k2, ier, KB, WB);
  else
    QOR_R2_BARRES::LOC_BAR_MS_MR_PR(barre, ms[0], mr1, k1, ier, KB, WB);
  if (ier != QOR_R2_BARRES::R2_OK) return 0.0;
  // Under end moments (-M, M) the moment is M all along the bar and the
  // shear nil: the rotation between the ends, (A + 2B + C) M with the plane
  // flexibility [[A, -B], [-B, C]], is M ∫ dx / EI = M L / EI.
  double pe = 0.0;
  for (int k = 0; k < (espace ? 2 : 1); ++k) {
    const MAT2& f = ms[std::size_t(k)];
    const double s = f(1, 1) + f(2, 2) - f(1, 2) - f(2, 1);
    if (!(s > 0.0)) return 0.0;
    const double p = std::numbers::pi * std::numbers::pi / (L * s);
    pe = k == 0 ? p : std::min(pe, p);
  }
  return pe;
}

}  // namespace QOR_T2_BARRES
