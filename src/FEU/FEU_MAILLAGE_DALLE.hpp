// The layers of a slab strip (part of FEU_MAILLAGE_MOD).
#pragma once

#include <span>

#include "FEU/FEU_MAILLAGE_MOD.hpp"

namespace FEU_MAILLAGE_MOD {

// Layers across the thickness T (along y) of a slab strip of width W (along
// z), about h thick (count by FEU_MAILLAGE_NB_PAS); lower face exposure 1,
// upper 2, the sides -1.
void FEU_MAILLAGE_DALLE2D(FEU_MAILLAGE_TYPE& MAILLAGE, double T, double W, double h, int& ier,
                          std::span<char> message);

}  // namespace FEU_MAILLAGE_MOD
