// SURCH_DEF_CHARGE_MOBILE: the moving-load case command (SURCH).
//
// Defines one moving-load case and stores it under its number in "+SURCH"
// (SURCH_0_MOD): its title, the effect studied (a displacement, reaction,
// effort, stress or pressure component, or a combination of efforts), its
// weighting, its loaded transverse zones and its load: a truck family or a
// user convoy moved in a direction with a step, or a distributed load or a
// Eurocode load model with its options (LM1, LM2, the fatigue models 3 and
// 3B, LM3 with its special vehicle and its LM1). A redefinition starts from
// the stored case. While it decodes, the command hands the traffic engine's
// bridge the Eurocode options and weights of the case
// (SURCH_DORMEL_QORLM_MOD), its threshold, and its influence-surface
// definitions (SURCH_DORMEL_QORSI_MOD).
//
// Messages 1086 (a redefinition, a syntax error, limits of the special
// vehicle out of range, LM1 lanes that do not go together, a case of another
// problem type, too many weights or cases, the base failing) and 1087 (a
// component the problem type lacks; loads given in tonnes or kN).
#pragma once

#include "Memoire/CAR_MOD.hpp"
#include "Memoire/VUES.hpp"

// Called by the principal decoder, the command keyword pending. ier: 0, or
// the reader's error code (nothing stored).
void SURCH_DEF_CHARGE_MOBILE(CAR_MOD::TabCar& CAR, VUES::VueV VA, VUES::VueK KA, VUES::VueV WB, VUES::VueK KB,
                             int& ier);
