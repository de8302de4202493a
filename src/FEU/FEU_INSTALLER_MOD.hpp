// FEU_INSTALLER_MOD: what the fire data answer for the layers below them:
// the fire sections of the bar characteristics command and the per-bar
// table that follows the model's bars, the per-bar table beside the
// structure "+k", the options' row of the decoding state.
#pragma once

namespace FEU_INSTALLER_MOD {
void FEU_INSTALLER_SERVICES();
// The options back to their values at program start (a new run).
void FEU_VIDER_ETAT();
}  // namespace FEU_INSTALLER_MOD
