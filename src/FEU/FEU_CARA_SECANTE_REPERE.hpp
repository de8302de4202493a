// The cold frame of a fire bar and the moves of its axis (part of
// FEU_CARA_SECANTE_MOD).
#pragma once

#include <cstdint>
#include <span>

#include "Memoire/VUES.hpp"

namespace FEU_CARA_SECANTE_MOD {

// The cold frame of kernel bar `barre`: end positions POS (6: P1 = X1 + e1,
// P2 = X2 + e2 with EXC = e1, e2 in global components; Z of the nodes 0 in
// plane problems) and REPERE_FROID (3 x 3 by columns: local x, y, z). y is
// the horizontal normal to the bar ((0, 1, 0) for a bar exactly vertical),
// z = x ^ y, both turned by beta about x. Status 2 when the bar has not two
// nodes, the kernel's status when a read fails; the outputs are then not
// all written.
void FEU_GET_REPEREAFROID(int type, std::int32_t barre, std::span<const double> EXC, double beta, VUES::VueV WB,
                          VUES::VueK KB, std::span<double> POS, std::span<double> REPERE_FROID, int& ier);

// Moves the axis of a bar by (dy, dz) of its local axes, added to both end
// eccentricities (6), and turns beta by dbeta. The frame's status is
// returned; the offsets are applied whatever it is.
void LOC_COMPOSE_EXCENTREMENT(int type, std::int32_t barre, std::span<const double> decalage, std::span<double> EXC,
                              double& beta, VUES::VueV WB, VUES::VueK KB, int& ier);

}  // namespace FEU_CARA_SECANTE_MOD
