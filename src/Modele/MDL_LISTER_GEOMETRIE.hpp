// MDL_LISTER_GEOMETRIE: the geometry data listing of the data-listing
// command: node coordinates, supports, bar geometry, mechanical
// characteristics and fibre distances of the bars, material constants, and
// the activated supports and bars (or the notice that everything defined is
// active). The item flags TVD_ICLE(1..7) of the data-listing command choose
// the sections: 1 all, 2 nodes, 3 bars, 4 supports, 5 characteristics and
// fibres, 6 materials, 7 activation (2 supports only, 3 bars only).
//
// Objects: every one in internal-number order when nb < 1, otherwise the
// user numbers of `liste` (truncated toward zero) in the order given. Lines
// go to the listing unit through the page routines; each section's column
// headings are its local title, repeated after a page break. Nothing of the
// model changes, except the material constants of the listed bars, refreshed
// from their materials.
#pragma once

#include <cstdint>
#include <span>

#include "Memoire/CAR_MOD.hpp"
#include "Memoire/VUES.hpp"

void MDL_LISTER_DONNEES_GEOMETRIQUES(int unite, std::int32_t nb, std::span<const double> liste, CAR_MOD::TabCar& CAR,
                                     VUES::VueK KA, VUES::VueV WB, VUES::VueK KB);
