// QOR_CALCUL_CHARGE_MOBILE_MOD: the moving-load run (EXECUTER SURCH).
//
// Steps, in order: banners; the computation stack and the structure (reading
// mode 18); the refusals of the frame (an active special bar, a lifted
// support); the activation of bars and supports; the deck and its bars; the
// cases of the run (the list of EXECUTE, else every stored case); their
// reading (SURCH_LECTURE_SURCH_QOR_MOD); the stiffness, built once for all
// the cases, and a load case started; the run over the supports and the
// study sections (SURCH_0_EXECUTION_SURCHARGE_MOD); the envelopes stored, one
// results record of kind 6 per computed case (SURCH_0_ECRIT_RESU_SE_BD_MOD);
// closing banners. A failed step says why and the run ends with nothing
// stored (the records already written by the storage stay, each whole).
//
// Messages: 3010 with parameter 1 and the step's code (5 no deck, 7 a deck
// bar the structure lacks, 6 an empty stiffness, 2 the base); the readers'
// and the run's own messages.
#pragma once

#include "Memoire/CAR_MOD.hpp"
#include "Memoire/VUES.hpp"

namespace QOR_CALCUL_CHARGE_MOBILE_MOD {

// CAR: the character table (the listing of where the loads were placed).
void QOR_CALCUL_CHARGE_MOBILE(VUES::VueV WA, VUES::VueV VA, VUES::VueK KA, CAR_MOD::TabCar& CAR, int& ier);

}  // namespace QOR_CALCUL_CHARGE_MOBILE_MOD
