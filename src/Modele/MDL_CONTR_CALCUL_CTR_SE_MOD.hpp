// MDL_CONTR_CALCUL_CTR_SE_MOD: normal stresses at the extreme fibres of a
// study section from its efforts.
//
// sigma = N/A - y Mz/Iz + z My/Iy, the V fibre at +V and the W fibre at -W
// on each bending axis (V, W > 0). The problem type of the model
// (MDL_MODELE_MOD::MDL_TYPE_PB) selects the layout:
//   type  CARA (inverse characteristics)  EFF (local axes)      VW            CTR
//   210   1/A, 1/Iz                       N, Ty, Mz             V, W          Vy, Wy
//   220   -, 1/Iy                         Mx, Tz, My            V, W          Vz, Wz
//   310   1/A, 1/Iy, 1/Iz                 N Ty Tz Mx My Mz      Vy Vz Wy Wz   VyVz WyVz VyWz WyWz
// Shear and torsion take no part. CARA comes from the kernel's section
// characteristics at the abscissa, VW from QOR_BAR_CALC_CONTR_VW_MOD.
// A pure computation: no state, no message, no allocation; nothing beyond
// the entries named above is read or written.
// Called by the static results writer and the dynamic results at study
// points.
#pragma once

#include <span>

namespace MDL_CONTR_CALCUL_CTR_SE_MOD {

// CTR receives 2 values (plane frame, grid) or 4 (space frame).
void MDL_CONTR_CALCUL_CTR_SE(std::span<const double> CARA, std::span<const double> EFF,
                             std::span<const double> VW, std::span<double> CTR);

}  // namespace MDL_CONTR_CALCUL_CTR_SE_MOD
