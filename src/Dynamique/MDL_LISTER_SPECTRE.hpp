// MDL_LISTER_SPECTRE: the listings of the stored seismic input of the
// data-listing command, two twins:
//   - MDL_LISTER_SPECTRE: the response spectra of "+MP2" (weighting, angle,
//     then one line per period with its accelerations);
//   - MDL_LISTER_HISTO: the accelerograms of "+MP3" (weighting, angle, time
//     step, then one line per time with its accelerations).
// Both list every stored object in increasing number, or the numbers given
// (truncated toward zero, in their order, repeats included; a number not
// stored is passed over); an empty store prints the title alone. A row
// prints the accelerations along x and y, and z in a space frame. Nothing
// is changed.
#pragma once

#include <span>

#include "Memoire/CAR_MOD.hpp"
#include "Memoire/VUES.hpp"

// liste: the numbers given (empty: all). Status 0, or the store's on a
// failed search or read (the lines written stay).
void MDL_LISTER_SPECTRE(int unite, std::span<const double> liste, CAR_MOD::TabCar& CAR, VUES::VueK KA, int& ier);
void MDL_LISTER_HISTO(int unite, std::span<const double> liste, CAR_MOD::TabCar& CAR, VUES::VueK KA, int& ier);
