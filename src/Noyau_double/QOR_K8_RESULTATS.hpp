// QOR_K8_RESULTATS: a node's values of the effective stiffness KT's
// right-hand side: after a solve its solution (the displacements at the end
// of the step, or their increment, by the form of the scheme). Prints
// nothing.
#pragma once

#include <span>

#include "Memoire/VUES.hpp"

namespace QOR_K8_RESULTATS {

// DEPLA (NDL) of node num; zeroed with 42020 (40020 when the structure has
// no node capacity).
void QOR_K8_LIRE_DN(int num, std::span<double> DEPLA, int& ier, VUES::VueK KB, VUES::VueV WB);
// Every node's values at once: NDL a node, nodes 1.. in order.
void QOR_K8_LIRE_VECTEUR(std::span<double> DEPLA, VUES::VueK KB, VUES::VueV WB);

}  // namespace QOR_K8_RESULTATS
