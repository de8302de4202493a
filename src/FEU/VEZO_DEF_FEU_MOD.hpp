// VEZO_DEF_FEU_MOD: the fire command (FEU): number, title, duration in
// minutes (FINLISTE), initial temperature (TEMPERATURE, 20 by default);
// written at once under "+FEU0". A redefinition starts from the stored fire.
#pragma once

#include "Memoire/CAR_MOD.hpp"
#include "Memoire/VUES.hpp"

namespace VEZO_DEF_FEU_MOD {
void VEZO_DEF_FEU(CAR_MOD::TabCar& CAR, VUES::VueV VA, VUES::VueK KA, VUES::VueV WB, VUES::VueK KB, int& ier);
}  // namespace VEZO_DEF_FEU_MOD
