// SURCH_LISTER_SURCH: the listing of the moving-load data (the data-listing
// command's items TABLIER, CONVOI, SURCH and REPARTIE).
//
// Prints into the current listing, through the page layer, what the stores
// hold: the deck (classes, influence-line step, transverse profile, deck
// bars), the convoys (title, parameters, transverse coefficients, weighting
// by direction, axles and wheels), the moving-load cases (title, effects
// studied, loaded zones, the load by its code with its options, its travel
// and weighting) and the generalised distributed loads (title, lane width,
// coefficients, weighting by direction, density law). Changes nothing.
//
// The sections come in that order, each when its slot of the listing
// command's choices holds 1 (DEC_MOD::TVD_ICLE 9, 10, 11, 13). The numbers
// given with the command serve every section; without numbers each section
// lists every stored object (at most `capacite`). Component labels follow the
// structure's problem type.
#pragma once

#include <cstdint>
#include <span>

#include "Memoire/CAR_MOD.hpp"
#include "Memoire/VUES.hpp"

// `unite` the listing unit; `liste` the numbers given (their integer parts),
// `nb` how many (below 1: every stored object); `capacite` the most objects
// a section lists when none are given. ier: 0, or the status of the last
// store read (the deck read or the first question to the case store failing
// end the listing at once); the caller reports it.
void SURCH_LISTER_SURCH(int unite, std::int32_t nb, std::span<const double> liste, std::int32_t capacite,
                        CAR_MOD::TabCar& CAR, VUES::VueK KA, int& ier);
