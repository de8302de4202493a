// QOR_ALEATOIRE_MOD: the program-wide pseudo-random generator.
//
// Uniform single-precision numbers in [0, 1), from a fixed seed at start-up,
// so that what is built from them (the interior sites of a polygon section's
// mesh) is the same from one run to the next for the same data. Never
// reseeded by its users; a test may restart it.
//
// Module data: the generator's state.
#pragma once

#include <cstdint>

namespace QOR_ALEATOIRE_MOD {

// The seed of the program's start.
inline constexpr std::uint32_t QOR_GRAINE_DEPART = 20091u;

// The next number, in [0, 1).
float QOR_ALEATOIRE();
// Restarts the sequence from `graine`.
void QOR_ALEATOIRE_GRAINE(std::uint32_t graine = QOR_GRAINE_DEPART);

}  // namespace QOR_ALEATOIRE_MOD
