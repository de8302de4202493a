// CHG_INSTALLER_MOD: the services of the load cases and the phasing that the
// lower layers call, installed in their entries at start-up: the activation
// of bars and supports and the phasing state for the model's commands
// (MDL_VOISINS_MOD), the phasing state and the phase-sequence search for the
// results writers (BD_VOISINS_RESULTATS_MOD).
#pragma once

namespace CHG_INSTALLER_MOD {

void CHG_INSTALLER();

}  // namespace CHG_INSTALLER_MOD
