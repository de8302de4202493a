// MAT_LISTER_MATERIAU: the listing of the stored materials, reached from the
// data-listing command (its material item, slot 16 of TVD_ICLE set to 1).
//
// For each material: a title line repeated with "(suite)" after every page
// break inside the material, its Young's modulus law with the modulus it
// gives at 28 days, Poisson's ratio, unit weight and thermal expansion, the
// heat treatment, the fire data, the shrinkage law with the final shrinkage
// of each fibre, the creep law and its options, the per-fibre environment
// values and the parameters that the chosen laws use, the law multipliers
// that differ from 1 and the damping number. It changes no stored record.
//
// Number fields: G is G12.5, Fi the strength FC28 truncated in I3, per-fibre
// values one G each (only the first when all are equal). A material whose
// per-fibre tables do not hold one value per extreme fibre of the structure
// (2 D - 2) is reported by warning 1102 and listed with the values it has.
//
// Module data: a work record read again for each material.
#pragma once

#include <cstdint>
#include <span>

#include "Memoire/CAR_MOD.hpp"
#include "Memoire/VUES.hpp"

// unite: the listing unit; nb and liste: the material numbers to list, in
// their order (truncated), every stored material in increasing number when
// nb <= 0; pos_texte: first free position of CAR (not needed: the title is
// held by the listing itself). ier: 0, or the status of the failing database
// operation (the lines already written stay).
void MAT_LISTER_MATERIAU(int unite, std::int32_t nb, std::span<const double> liste, std::int32_t pos_texte,
                         CAR_MOD::TabCar& CAR, VUES::VueK KA, int& ier);
