// CHG_ACTIVATION_MOD: putting bars and supports into service.
//
// A bar or a support exists in the kernel only while it is active. Before a
// run every bar and support that the model marks active is defined in the
// kernel; during a phasing a bar that is cast or a support that is placed is
// activated at the current date. Activating a bar is where its material
// enters the structure: Young's modulus at the age of its concrete on the
// current date (age = age at casting + current date - casting date), the
// shear modulus G = E / (2 (1 + nu)), and the section law the kernel holds.
//
// The materials live above the model, beside this folder: they are reached
// through the model's entries (MDL_VOISINS_MOD: MAT_LECT_MATERIAU_BAR,
// MAT_MODULE_PHASAGE, MAT_MAJ_CONSTANTES_MATERIAU). A bar with a fire section
// needs the fire subsystem: while it is not in the program no bar has one.
//
// Statuses: CHGPHAS_ACTIVER_BARRE and CHGPHAS_ACTIVER_APPUI set -1 on failure
// after their message (2010 or 1038 for a bar, 2011 for a support);
// CHGPHAS_ACTIVATIONBARREAPPUI sets 1. A failed activation leaves the object
// inactive in the model's numbering. Called by the phase executor, the
// restore of a phasing state, the model's activation command and (later)
// the run drivers and the creep update of the date.
#pragma once

#include <cstdint>

#include "Memoire/VUES.hpp"

namespace CHG_ACTIVATION_MOD {

// The age of a concrete whose age is not defined.
inline constexpr double AGE_INDEFINI = -1.00000001e8;

// Activates every bar and support active in the model, at date 0 with the
// materials read from the database. phasage false: the active nodes become
// exactly the ends of the active bars and the nodes of the active supports;
// true: their phasing activation counters are raised instead.
void CHGPHAS_ACTIVATIONBARREAPPUI(bool phasage, VUES::VueV WB, VUES::VueK KB, int& ier);

// Activates bar `barre` (internal number) at date `date` (days). par_phase:
// the material's constants from the phasing's material table and its modulus
// law at the age; else recomputed from the material stored in the database.
// materiau_seul: the bar's material entry is updated, the bar is left
// inactive in the numbering and untouched in the kernel. ier -1 on failure,
// unchanged on success.
void CHGPHAS_ACTIVER_BARRE(bool par_phase, std::int32_t barre, double date, VUES::VueV WB, VUES::VueK KB, int& ier,
                           bool materiau_seul = false);

// Activates support `appui` (internal number) in the kernel and the model
// when its node is defined and active. ier 0, or -1 after message 2011.
void CHGPHAS_ACTIVER_APPUI(std::int32_t appui, VUES::VueK KB, int& ier);

}  // namespace CHG_ACTIVATION_MOD
