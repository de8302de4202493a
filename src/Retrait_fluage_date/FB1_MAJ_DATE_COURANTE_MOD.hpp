// FB1_MAJ_DATE_COURANTE_MOD: a date instruction of a construction phasing.
//
// Moves the phasing to a later date: re-evaluates the active bars at the new
// date, rebuilds the stiffness, turns the creep and shrinkage of every
// concrete bar over the interval into imposed deformations of one load case
// (with the pending tendon losses), solves it, adds it to the phasing state,
// then applies the tendon losses that the interval produced (one or two
// further solutions). Message 2013 reports every failure, whose status is
// -1; a date earlier than the current one is refused before anything moves.
//
// Called by the phase executor through CHG_VOISINS_FLUAGE_MOD.
#pragma once

#include <cstdint>

#include "Materiau/MAT_MATERIAU_MOD.hpp"
#include "Memoire/VUES.hpp"

namespace FB1_MAJ_DATE_COURANTE_MOD {

// Threshold of the pending tendon losses that the executor passes.
inline constexpr double SEUIL_PERTES = 0.0001;

// type, numero: the results kind and case number, for the tendon losses.
// tab: the phasing's material table. Z in/out: largest tendon loss pending.
// KA: the uplift words; WB, VB the kernel's reals; KB its integers.
// ier: 0, or -1 after a failure (message 2013 printed).
void FB1_MAJ_DATE_COURANTE(int type, std::int32_t numero, double date, const MAT_MATERIAU_MOD::MAT_TAB_MATERIAU_STR& tab,
                           double seuil, double& Z, VUES::VueK KA, VUES::VueV WB, VUES::VueV VB, VUES::VueK KB,
                           int& ier);

}  // namespace FB1_MAJ_DATE_COURANTE_MOD
