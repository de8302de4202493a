// The cell mesh of a fire section as a VTK XML PolyData file (part of
// FEU_MAILLAGE_MOD).
#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "FEU/FEU_MAILLAGE_MOD.hpp"

namespace FEU_MAILLAGE_MOD {

// The mesh as a VTK XML PolyData file (ASCII) of that name, replaced when it
// exists: one polygon per cell from the start points of its facets, each
// point relative to the area centroid placed at ORIGINE + y' F(:, 2) + z'
// F(:, 3) (REPERE the 3 x 3 frame F by columns), the normal F(:, 1) for every
// cell, and in the same cell data the fields given (one value per cell):
// "temperature", "temperature_max", "sigma_axial". Reals with ten significant
// digits and their exponent letter. Written on the free unit of highest
// number among 10 to 42: status 1 and "all file unit opened" when there is
// none; the opening's error code and text when the file cannot be opened;
// status 1 when a field given has fewer values than the cells (no file).
void FEU_MAILLAGE_PRINTVTP(const FEU_MAILLAGE_TYPE& MAILLAGE, std::span<const double> ORIGINE,
                           std::span<const double> REPERE, std::string_view nom, int& ier, std::span<char> message,
                           std::optional<std::span<const double>> TEMPERATURE = std::nullopt,
                           std::optional<std::span<const double>> TEMPERATUREMAX = std::nullopt,
                           std::optional<std::span<const double>> SIGXX = std::nullopt);

}  // namespace FEU_MAILLAGE_MOD
