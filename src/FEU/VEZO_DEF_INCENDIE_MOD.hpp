// VEZO_DEF_INCENDIE_MOD: the fire case command (INCENDIE): number, title,
// the fire (FEU n, which must be stored), the cold state (CHARG n a load
// case, PHASAGE n a phase, which wins when above 0), LOCAL for no thermal
// strain of the concrete; written at once under "+INCENDIE0". A redefinition
// starts from the stored fire case.
#pragma once

#include "Memoire/CAR_MOD.hpp"
#include "Memoire/VUES.hpp"

namespace VEZO_DEF_INCENDIE_MOD {
void VEZO_DEF_INCENDIE(CAR_MOD::TabCar& CAR, VUES::VueV VA, VUES::VueK KA, VUES::VueV WB, VUES::VueK KB, int& ier);
}  // namespace VEZO_DEF_INCENDIE_MOD
