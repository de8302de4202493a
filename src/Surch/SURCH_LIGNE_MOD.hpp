// SURCH_LIGNE_MOD: reading a sampled influence line.
//
// A line is given by its ordinates at ascending abscissae S (two equal
// abscissae make a jump); it is linear between points and 0 outside
// [S(1), S(N)]. The moving-load computations read it at a point (the left
// value at a jump, or the right one) and integrate it over an interval.
#pragma once

#include <cstddef>
#include <span>

namespace SURCH_LIGNE_MOD {

// The ordinate at x: at a jump the value before it (droite false) or after
// it (droite true).
double SURCH_LIGNE_VALEUR(std::span<const double> S, std::span<const double> LI, double x, bool droite = false);
// The integral of the line over [a, b] (a <= b).
double SURCH_LIGNE_INTEGRALE(std::span<const double> S, std::span<const double> LI, double a, double b);

// The same readings for a caller that walks the line: the abscissa's segment
// is looked for from `curseur` (the index the last search of this walk
// found, 0 at first), which it updates. Near the last one (a load moved by
// small steps) the search takes a few comparisons instead of log N; the
// segment found, hence the value, is the same as the plain search's.
double SURCH_LIGNE_VALEUR(std::span<const double> S, std::span<const double> LI, double x, bool droite,
                          std::size_t& curseur);
double SURCH_LIGNE_INTEGRALE(std::span<const double> S, std::span<const double> LI, double a, double b,
                             std::size_t& curseur);

}  // namespace SURCH_LIGNE_MOD
