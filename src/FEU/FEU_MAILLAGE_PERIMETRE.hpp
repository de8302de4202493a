// The Voronoi cells of a polygon section given by its perimeter (part of
// FEU_MAILLAGE_MOD): sites along the sides and inside, their diagram from
// qvoronoi, the cells and facets, a symmetric section meshed on a part and
// unfolded.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "FEU/FEU_MAILLAGE_MOD.hpp"

namespace FEU_MAILLAGE_MOD {

// The cells of a polygon meshed at step h: its area over h squared,
// truncated as FEU_MAILLAGE_NB_PAS does. -1 when a coordinate or the step is
// not finite, the step not positive, or the count beyond FEU_NB_MAILLES_MAX,
// or the box's (its sizes over h, multiplied: the interior sites are drawn
// over the box).
std::int64_t FEU_MAILLAGE_NB_MAILLES_PERIMETRE(std::span<const double> PERIMETRE, int lignes, double h);
// Why FEU_MAILLAGE_NB_MAILLES_PERIMETRE gives -1, with the figures (the
// count, the area or the box, the step, the bound); "" when it does not.
std::string FEU_MAILLAGE_TEXTE_MAILLES_PERIMETRE(std::span<const double> PERIMETRE, int lignes, double h);
// What makes a perimeter too small for its step, with the figures: a side
// shorter than the step (its number, its length), an area below one cell of
// h x h; "" when neither.
std::string FEU_MAILLAGE_DEFAUT_PERIMETRE(std::span<const double> PERIMETRE, int lignes, double h);

// Voronoi cells of a polygon section (PERIMETRE 3 x P: y, z, the position of
// the exposure of the side starting there), about h apart: sites in pairs
// across the sides so that the boundary is exact, random sites inside; a
// symmetric section meshed on a half or a quarter and unfolded. Refused
// first (FM_INDEX, the message with the figures): the counts or the outline
// that FEU_MAILLAGE_TEXTE_MAILLES_PERIMETRE and FEU_MAILLAGE_DEFAUT_PERIMETRE
// refuse, a cut outline the sites cannot be placed on, a corner so sharp
// that the sites along the sides would pass FEU_NB_MAILLES_MAX. Statuses:
// those of the symmetry detection, 1000 or FM_MEMOIRE when the sites cannot
// grow, those of the Voronoi exchange and of the growths. qvoronoi has
// `delai` seconds (0: FEU_MAILLAGE_DELAI_VORONOI of the sites); an outline
// it could not diagram within its bound is refused again at once at the
// same step (FM_DELAI_VORONOI, the same reason, said to be known), for the
// program's life, without starting qvoronoi.
void FEU_MAILLAGE_PERIMETRE3D(FEU_MAILLAGE_TYPE& MAILLAGE, std::span<const double> PERIMETRE, double h, int& ier,
                              std::span<char> message, double delai = 0.0);

// The guard of one side of a cut perimeter, as the site placement uses it:
// whether a site at M would take a point of the side from A to B from the
// inside sites `interieurs` that pair across it (coordinates y, z; step h).
// Exposed for its tests.
bool FEU_MAILLAGE_SITE_PREND_COTE(std::array<double, 2> A, std::array<double, 2> B,
                                  std::span<const std::array<double, 2>> interieurs, std::array<double, 2> M, double h);

}  // namespace FEU_MAILLAGE_MOD
