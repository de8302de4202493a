// VEG_LST_BAR_MAT_MOD: the model's per-bar material list, by internal bar
// number. Sized by the structure size command, emptied when the model is
// released, filled by the bar material command and by bar activation, saved
// and restored with the structure ("+k" then "+VEGMATERIAU").
#pragma once

#include "Materiau/VEG_BAR_MAT_MOD.hpp"

namespace VEG_LST_BAR_MAT_MOD {

inline VEG_BAR_MAT_MOD::VEG_LST_BAR_MAT_STR VEG_LST_BAR_MAT;

}  // namespace VEG_LST_BAR_MAT_MOD
