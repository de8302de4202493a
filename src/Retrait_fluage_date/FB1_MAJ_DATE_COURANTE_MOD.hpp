// FB1_MAJ_DATE_COURANTE_MOD: a date instruction of a construction phasing.
//
// Moves the phasing to a later date, in sub-steps while a bar's concrete
// creeps (below), each a step of its own: re-evaluates the active bars at
// its end date, rebuilds the stiffness, turns the creep and shrinkage of
// every concrete bar over the step into imposed deformations of one load
// case (with the pending tendon losses), solves it, adds it to the phasing
// state, then applies the tendon losses that the step produced (one or two
// further solutions). Message 2013 reports every failure with its own text
// (fibres missing, a law, a section, an unstable structure, supports that
// do not settle, the tendon losses, the stiffness), status -1; a date
// earlier than the current one is refused before anything moves.
//
// Called by the phase executor through CHG_VOISINS_FLUAGE_MOD.
#pragma once

#include <cstdint>
#include <vector>

#include "Materiau/MAT_MATERIAU_MOD.hpp"
#include "Memoire/VUES.hpp"

namespace FB1_MAJ_DATE_COURANTE_MOD {

// Threshold of the pending tendon losses that the executor passes.
inline constexpr double SEUIL_PERTES = 0.0001;

// Sub-steps of a date interval while a bar's concrete creeps. Each sub-step
// creeps under the stresses at its start (the laws' method), so one long
// step imposes the free creep of the whole interval at once and overshoots
// the redistribution that creep itself brings (about twice the converged
// value from 28 to 10,000 days). The laws grow as a power or a logarithm of
// the time since loading, fastest just after it: the sub-steps end at the
// dates t with t - t0 + A in geometric progression of ratio q, t0 the date
// of the last load or change of structure (PHAS_GERE_MOD::PHAS_DATE_CHARGEMENT), A = 1 day,
// q = 1.25 (a little less, so that the last ends at the end), which gives
// each a similar share of the creep. From a load at t0 = D0 to D1 there are
// ceil(ln(1 + (D1 - D0)/A) / ln q) of them: 42 from 28 to 10,000 days, 10
// for a week, 4 for a day; the interval cut in many date changes takes
// about as many, one at least each. Halving them (q = 1.118) moves the
// redistributed forces by less than 0.3 %; a first sub-step below a day
// changes nothing that shows.
inline constexpr double PREMIER_SOUS_PAS = 1.0;  // A, days
inline constexpr double RAISON_SOUS_PAS = 1.25;  // q
inline constexpr int NB_SOUS_PAS_MAX = 1000;
// The end dates of the sub-steps of [debut, fin] after a load at `origine`
// (taken as debut when later); fin alone for an empty or reversed interval.
std::vector<double> FB1_SOUS_PAS(double origine, double debut, double fin);

// type, numero: the results kind and case number, for the tendon losses.
// tab: the phasing's material table. Z in/out: largest tendon loss pending.
// KA: the uplift words; WB, VB the kernel's reals; KB its integers.
// ier: 0, or -1 after a failure (message 2013 printed).
void FB1_MAJ_DATE_COURANTE(int type, std::int32_t numero, double date, const MAT_MATERIAU_MOD::MAT_TAB_MATERIAU_STR& tab,
                           double seuil, double& Z, VUES::VueK KA, VUES::VueV WB, VUES::VueV VB, VUES::VueK KB,
                           int& ier);

}  // namespace FB1_MAJ_DATE_COURANTE_MOD
