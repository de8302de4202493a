// SURCH_DIRECTION_MOD: the direction tables of the moving loads.
//
// A convoy or a distributed load turns its weight into node load components
// through a direction table per system of axes (global, local), held as six
// components. The problem types give three components (plane frame Fx, Fy,
// Mz; grid Mx, Fz, My), held in components 1, 2 and 6, or six (space frame),
// held one to one.
#pragma once

#include <array>
#include <span>

namespace SURCH_DIRECTION_MOD {

// Components 1, 2 and 6 of the six (0-based 0, 1, 5) for a table of three.
inline constexpr std::array<int, 3> SURCH_INDICES_3 = {0, 1, 5};

// A table of 3 or 6 values into the six components (the others 0); false
// (nothing changed) for another size.
bool SURCH_DIRECTION_VERS_6(std::span<const double> tab, std::array<double, 6>& six);
// The six components into a table of 3 or 6 values; false (nothing
// changed) for another size.
bool SURCH_DIRECTION_DEPUIS_6(const std::array<double, 6>& six, std::span<double> tab);

}  // namespace SURCH_DIRECTION_MOD
