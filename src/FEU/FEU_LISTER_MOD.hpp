// FEU_LISTER_MOD: the listings of the fire data in the data listing.
//
// VEZO_LISTER_DONNEESFEU prints the fire sections (when the listing command's
// integer slot 24 is 1) then the exposures (slot 25); VEZO_LISTER_ARMATURE
// the fire steel types (slot 26) then the rebar layouts (slot 27), and sets
// those two slots back to 0. The numbers of the list (truncated) choose the
// records, every stored one when there are none. Status 0, or 2 when a
// record cannot be read (the listing command reports it).
#pragma once

#include <cstdint>
#include <span>

#include "Memoire/CAR_MOD.hpp"
#include "Memoire/VUES.hpp"

void VEZO_LISTER_DONNEESFEU(int unite, std::int32_t nb, std::span<const double> numeros, CAR_MOD::TabCar& CAR,
                            VUES::VueK KA, int& ier);
void VEZO_LISTER_ARMATURE(int unite, std::int32_t nb, std::span<const double> numeros, CAR_MOD::TabCar& CAR,
                          VUES::VueK KA, int& ier);
