// MDL_LISTER_AMORTISSEMENT: the damping listing of the data-listing command.
//
// Prints the damping definitions of "+MP1" (all, or the numbers given, in
// their order; a number not stored is passed over): each one's weighting,
// then its energy-method ratio or its Rayleigh pair and ratio of every mode
// (both ratios weighted, in %), then its per-mode rows (their ratios as
// given, in %); then, when a run left energy-method ratios in force
// ("+MD1" with its flag), each mode's period and ratio. Changes nothing.
#pragma once

#include <span>

#include "Memoire/CAR_MOD.hpp"
#include "Memoire/VUES.hpp"

// liste: definition numbers (empty: all). Status 0, or the store's on a
// failed read (the lines written stay).
void MDL_LISTER_AMORTISSEMENT(int unite, std::span<const double> liste, CAR_MOD::TabCar& CAR, VUES::VueK KA,
                              int& ier);
