// Normal stresses at the extreme fibres of a section.
#include "Modele/MDL_CONTR_CALCUL_CTR_SE_MOD.hpp"

#include <cassert>

#include "Modele/MDL_MODELE_MOD.hpp"

namespace MDL_CONTR_CALCUL_CTR_SE_MOD {

void MDL_CONTR_CALCUL_CTR_SE(std::span<const double> CARA, std::span<const double> EFF,
                             std::span<const double> VW, std::span<double> CTR) {
  using MDL_MODELE_MOD::MDL_TYPE_PB;
  // The entries the callers supply: 2, 3, 2, 2 (3, 6, 4, 4 for a space frame).
  const bool espace = MDL_TYPE_PB != QOR_TYPE_PB::PB_PLAN && MDL_TYPE_PB != QOR_TYPE_PB::PB_GRILLE;
  assert(CARA.size() >= (espace ? 3u : 2u) && EFF.size() >= (espace ? 6u : 3u) && "efforts and characteristics");
  assert(VW.size() >= (espace ? 4u : 2u) && CTR.size() >= (espace ? 4u : 2u) && "fibres and stresses");
  (void)espace;
  const double s0 = EFF[0] * CARA[0];  // N/A
  if (MDL_TYPE_PB == QOR_TYPE_PB::PB_PLAN) {
    const double Mc = EFF[2] * CARA[1];  // Mz/Iz
    CTR[0] = s0 - VW[0] * Mc;
    CTR[1] = s0 + VW[1] * Mc;
    return;
  }
  if (MDL_TYPE_PB == QOR_TYPE_PB::PB_GRILLE) {
    const double Mc = EFF[2] * CARA[1];  // My/Iy, no axial term
    CTR[0] = VW[0] * Mc;
    CTR[1] = -(VW[1] * Mc);
    return;
  }
  const double My = EFF[4] * CARA[1], Mz = EFF[5] * CARA[2];
  const double a = VW[1] * My;       // V fibre in z
  const double b = VW[3] * My;       // W fibre in z
  const double p = s0 - VW[0] * Mz;  // V fibre in y
  const double q = s0 + VW[2] * Mz;  // W fibre in y
  CTR[0] = a + p;
  CTR[1] = a + q;
  CTR[2] = p - b;
  CTR[3] = q - b;
}

}  // namespace MDL_CONTR_CALCUL_CTR_SE_MOD
