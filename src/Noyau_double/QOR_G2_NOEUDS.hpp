// QOR_G2_NOEUDS: range-tested access to the kernel nodes.
//
// Every operation tests the node number first: 1 <= n <= maximum, else 42020,
// or 40020 when the maximum is 0 (no structure). A failed write changes
// nothing; a failed read leaves zeros. Called by the kernel interface (node
// entry), and by the bar, load, result and influence-line routines to validate
// node numbers.
#pragma once

#include <span>

#include "Memoire/VUES.hpp"

namespace QOR_G2_NOEUDS {

// rang = n and status 0 when n is in range; otherwise rang = 0 and the code.
void QOR_G2_NOEUD_CHERCHER(int n, int& rang, int& ier, VUES::VueK KB);
// The node number of a rank: the rank itself.
inline int QOR_G2_NOEUD_NUMERO(int rang) { return rang; }
// Stores the DIM coordinates of node n.
void QOR_G2_FIXER_COORDS_NOEUD(int n, std::span<const double> coords, int& ier, VUES::VueK KB,
                               VUES::VueV WB);
// Reads the DIM coordinates of node n into coords; on failure every element of
// coords is 0.
void QOR_G2_LIRE_COORDS_NOEUD(int n, std::span<double> coords, int& ier, VUES::VueK KB,
                              VUES::VueV WB);

}  // namespace QOR_G2_NOEUDS
