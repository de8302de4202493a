// MDL_LISTER_MASSE: the mass listing of the data-listing command.
//
// Prints the masses of the mass store "+MP0": the nodes' matrices, the
// bars' mass definitions (each end's own block; on space frames the
// origin-end coupling too), then the translational masses cumulated per
// global direction over the nodes listed and over every active bar (the
// bars' lumped blocks in global axes, computed by the kernel). Changes
// nothing in the store; the caller's `activer` activates the model's bars
// and supports in the kernel first, as a run would. The work memory that
// the kernel takes for the sums is given back.
#pragma once

#include <functional>
#include <span>

#include "Memoire/CAR_MOD.hpp"
#include "Memoire/VUES.hpp"

// liste: user numbers selecting the nodes and the bars (empty: all).
// Status 0, or that of the store's read, of the activation or of the sums.
void MDL_LISTER_MASSE(int unite, std::span<const double> liste, CAR_MOD::TabCar& CAR, VUES::VueK KA, VUES::VueV WB,
                      VUES::VueK KB, const std::function<void(int&)>& activer, int& ier);
