// EFF_15D_MON: effects on the surfaces of one line and one transverse
// function of linear or monotone variation (computation types 2 and 3; a
// Eurocode loading whose special vehicle has lateral limits goes to
// EFF_15D_GEN instead).
//
// The lines-at-the-function's-points method of EFF_15D_GEN is exact for any
// variation, so these entries run it: a monotone function needs no search of
// its own. Preconditions, results and failures as for EFF_15D_GEN.
#pragma once

#include "Dormel/EFF_15D_GEN.hpp"
#include "Dormel/TRQ_CHT.hpp"

namespace EFF_15D_MON {

void EFF_CAL_EFFET_15D_MON_EC1(TRQ_CHT::TRQ_T_CHARGEMENT& L, EFF_15D_GEN::TRQ_T_TRAVAIL& TRAVAIL);
void EFF_CAL_EFFET_15D_MON_F61_REP(TRQ_CHT::TRQ_T_CHARGEMENT& L, EFF_15D_GEN::TRQ_T_TRAVAIL& TRAVAIL);
void EFF_CAL_EFFET_15D_MON_F61_CAM(TRQ_CHT::TRQ_T_CHARGEMENT& L, EFF_15D_GEN::TRQ_T_TRAVAIL& TRAVAIL);

}  // namespace EFF_15D_MON
