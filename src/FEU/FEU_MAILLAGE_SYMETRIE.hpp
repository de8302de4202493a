// The mirror symmetries of a section outline (part of FEU_MAILLAGE_MOD):
// the part of a symmetric outline left to mesh, and the half or quarter
// mesh unfolded over the whole section.
#pragma once

#include <span>
#include <vector>

#include "FEU/FEU_MAILLAGE_MOD.hpp"

namespace FEU_MAILLAGE_MOD {

// Whether the section's perimeter (3 rows) is its own mirror image about y = 0
// and then about z = 0, and the part left to mesh (2 rows, counter-clockwise):
// the whole, a half (y >= 0 or z >= 0) or a quarter. A perimeter with no
// inside point found is refused (FM_INDEX).
void LOC_DETECTSYMMETRY(std::span<const double> PERIMETRE, bool& SYMETRIE_Y, bool& SYMETRIE_Z,
                        std::vector<double>& PERIMETRE_DECOUPE, int& ier, std::span<char> message);

// Mirrors a half or quarter mesh over the whole section, first in y, then in
// z; the facets on an axis become interior. A refused growth stops it (ier).
void LOC_DEPLIE_MAILLAGE(FEU_MAILLAGE_TYPE& MAILLAGE, bool SYMETRIE_Y, bool SYMETRIE_Z, int& ier,
                         std::span<char> message);

}  // namespace FEU_MAILLAGE_MOD
