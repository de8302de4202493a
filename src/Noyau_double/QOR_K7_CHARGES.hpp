// QOR_K7_CHARGES: the loads of a step of a time history on the effective
// stiffness KT (the twin of QOR_G7_CHARGES on KT's right-hand side, as
// QOR_H7_CHARGES is on MC's). Order within a step: QOR_K7_INIT_CHARGES,
// QOR_K7_CHARGER_NOEUD per loaded node, QOR_K6_MAT_KT_RESOUDRE,
// QOR_K8_LIRE_DN. Prints nothing.
#pragma once

#include <span>

#include "Memoire/VUES.hpp"

namespace QOR_K7_CHARGES {

// Starts a step: KT's right-hand side zeroed; the three result vectors of
// every support and the effects of every study point zeroed (with
// OPT_GARDER: only the supports' imposed displacements zeroed, the other
// results kept); the per-bar study-point tables brought up to date.
void QOR_K7_INIT_CHARGES(VUES::VueK KB, VUES::VueV WB, bool OPT_GARDER = false);
// Starts a step whose solve leaves the study points (QOR_K6_MAT_KT_RESOUDRE
// with OPT_SANS_POINTS, the effects made after from the step's state): KT's
// right-hand side and the three result vectors of every support zeroed; the
// study points and their tables left as they are.
void QOR_K7_INIT_SECOND_MEMBRE(VUES::VueK KB, VUES::VueV WB);

// Adds the NDL values CHG (global axes) on node num of KT's right-hand side
// (two calls on one node sum). Status 42020 for a number outside
// 1..maximum node count (40020 when that maximum is 0): nothing added.
void QOR_K7_CHARGER_NOEUD(int num, std::span<const double> CHG, int& ier, VUES::VueK KB, VUES::VueV WB);
// Adds the loads of every node at once: CHG holds NDL values a node, nodes
// 1.. in order (as QOR_K7_CHARGER_NOEUD node by node).
void QOR_K7_CHARGER_VECTEUR(std::span<const double> CHG, VUES::VueK KB, VUES::VueV WB);

}  // namespace QOR_K7_CHARGES
