// QOR_H7_CHARGES: the loads of the mass system MC (the conditioned copy of
// the mass matrix M whose solve gives the accelerations at the start of a
// time history).
//
// The twin of the static layer QOR_G7_CHARGES for the nodal load alone: the
// same steps, shared with it, on MC's right-hand side instead of K's. The
// right-hand side holds NDL values per node rank (node r at NDL (r - 1) + 1
// to NDL r); MC's solve replaces it by the solution, which QOR_H8_RESULTATS
// reads. Calling order: QOR_H6_MAT_MC_CONSTRUIRE, QOR_H7_INIT_CHARGES,
// QOR_H7_CHARGER_NOEUD per node, QOR_H6_MAT_MC_RESOUDRE, QOR_H8_LIRE_DN per
// node. Nothing is printed.
#pragma once

#include <span>

#include "Memoire/VUES.hpp"

namespace QOR_H7_CHARGES {

// Starts a load case of MC: its right-hand side, the three result vectors of
// every support and the effects of every study point set to zero; the
// per-bar study-point tables brought up to date. Cannot fail.
void QOR_H7_INIT_CHARGES(VUES::VueK KB, VUES::VueV WB);

// Adds the NDL values CHG (global axes) on node num of MC's right-hand side
// (two calls on one node sum). Status 42020 for a number outside 1..maximum
// node count (40020 when that maximum is 0): nothing added.
void QOR_H7_CHARGER_NOEUD(int num, std::span<const double> CHG, int& ier, VUES::VueK KB, VUES::VueV WB);

}  // namespace QOR_H7_CHARGES
