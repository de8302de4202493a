// The regular grid of a rectangular section and its quarter turn (part of
// FEU_MAILLAGE_MOD).
#pragma once

#include <span>

#include "FEU/FEU_MAILLAGE_MOD.hpp"

namespace FEU_MAILLAGE_MOD {

// Regular grid of a rectangle of width W (along y) and thickness T (along z),
// centred at the origin, cells about h square (counts by FEU_MAILLAGE_NB_PAS,
// FM_INDEX with a message when one is refused); face exposures 1 y-, 2 y+,
// 3 z-, 4 z+.
void FEU_MAILLAGE_POUTRE3D(FEU_MAILLAGE_TYPE& MAILLAGE, double T, double W, double h, int& ier,
                           std::span<char> message);
// The mesh turned a quarter turn in its plane, (y, z) -> (z, -y): seed
// points, grid points, cell integrals and centre of gravity. Facets, their
// cells, lengths and exposures are unchanged (the turn keeps the sense of
// the facet chains). In plane frames and grids a rectangle is turned so that
// its thickness (the section's height) runs along y, the axis their bending
// uses, its lower face (z-) at y = -T/2.
void FEU_MAILLAGE_QUART_DE_TOUR(FEU_MAILLAGE_TYPE& MAILLAGE);

}  // namespace FEU_MAILLAGE_MOD
