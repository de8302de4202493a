// RNL_INSTALLER_MOD: the services of the nonlinear springs that lower layers
// call, installed at start-up: the plastic state of a case for the static
// results writer (BD_VOISINS_RESULTATS_MOD::RNL_LIRE_EN_BD).
#pragma once

namespace RNL_INSTALLER_MOD {

void RNL_INSTALLER();

}  // namespace RNL_INSTALLER_MOD
