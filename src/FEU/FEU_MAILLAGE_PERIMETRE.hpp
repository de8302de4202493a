// The Voronoi cells of a polygon section given by its perimeter (part of
// FEU_MAILLAGE_MOD): sites along the sides and inside, their diagram from
// qvoronoi, the cells and facets, a symmetric section meshed on a part and
// unfolded.
#pragma once

#include <cstdint>
#include <span>

#include "FEU/FEU_MAILLAGE_MOD.hpp"

namespace FEU_MAILLAGE_MOD {

// The cells of a polygon meshed at step h: at most its box over h squared
// (-1 as FEU_MAILLAGE_NB_PAS, or when a coordinate is not finite).
std::int64_t FEU_MAILLAGE_NB_MAILLES_PERIMETRE(std::span<const double> PERIMETRE, int lignes, double h);

// Voronoi cells of a polygon section (PERIMETRE 3 x P: y, z, the position of
// the exposure of the side starting there), about h apart: sites in pairs
// across the sides so that the boundary is exact, random sites inside; a
// symmetric section meshed on a half or a quarter and unfolded. Statuses:
// those of the symmetry detection, 1000 or FM_MEMOIRE when the sites cannot
// grow, those of the Voronoi exchange and of the growths.
void FEU_MAILLAGE_PERIMETRE3D(FEU_MAILLAGE_TYPE& MAILLAGE, std::span<const double> PERIMETRE, double h, int& ier,
                              std::span<char> message);

}  // namespace FEU_MAILLAGE_MOD
