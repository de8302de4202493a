// FEU_VERIF_CST_MATERIAU_MOD: after each material-assignment command, a fire
// bar whose assigned material differs from the material of its fire section
// is refused (message 2162 with the section and the bar's user number).
//
// Status: 0 every fire bar agrees; 15 after the message (the first bar in
// internal order); the status of a failing read otherwise.
#pragma once

namespace FEU_VERIF_CST_MATERIAU_MOD {
void FEU_VERIF_CST_MATERIAU(int& ier);
}  // namespace FEU_VERIF_CST_MATERIAU_MOD
