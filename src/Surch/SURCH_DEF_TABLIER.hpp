// SURCH_DEF_TABLIER: the deck command (TABLIER).
//
// Defines the bridge deck of the moving loads, or completes the deck already
// stored, and stores it as "+Tablier" (SURCH_TABLIER_MOD): bridge and traffic
// classes, influence-line step, diffusion length, deck bars, transverse zones
// (a stored zone given again is updated in place, the others kept),
// transverse distributions (always added). It also hands the traffic
// engine's bridge (SURCH_DORMEL_QORTAB_MOD) the deck bars, the distributions
// and the diffusion length of its own clauses, after clearing the
// distributions, the diffusion length and the cases' surface definitions.
// At the end the French lane counts are derived and the zone axes laid out
// for the problem type.
//
// Messages 1082: a deck stored (warning), a zone given again (warning), a
// syntax error (the line is skipped), more deck bars than the structure has
// (the deck is stored all the same), a distribution's bar that is no deck bar
// (nothing stored), a distribution of more bars than the deck (stored, the
// engine's bridge not given it), coefficients missing, zones whose widths sum
// to nothing (nothing stored), deck bars that do not follow each other
// along the deck, the first that does not named (nothing stored), the base
// failing. After any of them the
// command's lines are still read to its end, so that none is taken for
// another command.
#pragma once

#include "Memoire/CAR_MOD.hpp"
#include "Memoire/VUES.hpp"

// Called by the principal decoder, the command keyword pending. ier: 0, or
// the reader's error code (nothing stored).
void SURCH_DEF_TABLIER(CAR_MOD::TabCar& CAR, VUES::VueV VA, VUES::VueK KA, VUES::VueV WB, VUES::VueK KB, int& ier);
