// QOR_M2_NOEUDS: storage of the kernel nodes' coordinates.
//
// A node is known by its rank n, 1 to the maximum fixed at creation (word 11);
// rank and number are the same integer. It has only its coordinates: DIM reals
// (x, y for problem types 210 and 220; x, y, z for 310) at
// WB(KB(14) + DIM*(n-1)), zero until set. Its equations in every matrix are
// (n-1)*NDL + 1 to n*NDL.
//
// Storage layer: no status and no code. A rank outside 1..maximum or a missing
// table makes a setter do nothing and a reader give zeros, so nothing is ever
// written outside the coordinate table. Range-tested access is QOR_G2_NOEUDS.
#pragma once

#include <span>

#include "Memoire/VUES.hpp"
#include "Noyau_double/QOR_M1_STRUCTURE.hpp"

namespace QOR_M2_NOEUDS {

// Sizing at creation: DIM*max zeroed reals; word 14 = their index, word 11 =
// max. Status 0, or 40010 when the zone cannot supply them.
void M2_NOEUDS_FIXER_MAX(int max, int& ier, VUES::VueK KB, VUES::VueV WB);

// Word 11, the maximum number of nodes. Vectors of the assemblies and solvers
// are sized M2_NOEUDS_MAX * NDL.
inline int M2_NOEUDS_MAX(VUES::VueK KB) { return KB.lire(QOR_M1_STRUCTURE::D_MAX_NOEUDS); }

// Copies the first DIM values of coords (fewer if coords is shorter) into the
// coordinates of node n.
void M2_NOEUD_FIXER_COORDS(int n, std::span<const double> coords, VUES::VueK KB, VUES::VueV WB);

// Copies the DIM coordinates of node n into coords (at most coords.size()
// values); zeros when the table does not exist or n is out of range.
void M2_NOEUD_COORDS(std::span<double> coords, int n, VUES::VueK KB, VUES::VueV WB);

}  // namespace QOR_M2_NOEUDS
