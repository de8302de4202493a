// QOR_U2_BARRES: the blocks of the assembled damping matrix C at a bar.
//
// For the matrix listing of C's build (QOR_J6_MATRICE): the three NDL x NDL
// blocks of C at the bar's two end nodes, in global axes, as C holds them
// (every bar and term that reached those nodes, after the support
// conditions): MR_LOC(:, :, 1) the origin node with itself, (:, :, 2) the
// origin's rows against the end node's columns, (:, :, 3) the end node with
// itself, the nodes in the bar's own order. Only reads C.
#pragma once

#include <span>

#include "Memoire/VUES.hpp"

namespace QOR_U2_BARRES {

// Plane and space frames; for a grid (or before C is built) MR_LOC is left
// as it was. The bar must exist (both node ranks set).
void U2_LIRE_BAR_MR_GLO(int barre, std::span<double> MR_LOC, VUES::VueK KB, VUES::VueV WB);

}  // namespace QOR_U2_BARRES
