// SURCH_DEF_PARAMETRE_EUROCODE: the Eurocode coefficients command (EUROCODE).
//
// Replaces the Eurocode traffic coefficients the traffic engine uses: the
// adjustment factors of the tandem and of the distributed load and the load
// model 2 factor of a traffic class, the tandem axle loads and distributed-load
// densities of the lanes, the combination factors of the frequent values. It
// starts from the coefficients stored in "+coefLM" (the values of EN 1991-2
// and its French annex when none are stored), applies its items, stores the
// record again and pushes it into the engine (SURCH_EU_MOD).
//
// Message 3011: a list too long, a syntax error, a traffic class other than
// 1, 2 or 3, the base failing; after one of them nothing is stored nor pushed.
#pragma once

#include "Memoire/CAR_MOD.hpp"
#include "Memoire/VUES.hpp"

// Called by the principal decoder, the command keyword pending. ier: 0, or
// the reader's error code (nothing stored).
void SURCH_DEF_PARAMETRE_EUROCODE(CAR_MOD::TabCar& CAR, VUES::VueV VA, VUES::VueK KA, VUES::VueV WB, VUES::VueK KB,
                                  int& ier);
