// QOR_V2_BARRES: the blocks of the assembled effective stiffness KT of the
// time scheme at a bar.
//
// For the matrix listing of KT's build (QOR_K6_MATRICE): the three NDL x NDL
// blocks of KT at the bar's two end nodes, in global axes, as KT holds them
// after its build and conditioning (before its factorisation): MR_LOC(:, :,
// 1) the origin node with itself, (:, :, 2) the origin's rows against the
// end node's columns, (:, :, 3) the end node with itself. Only reads KT.
#pragma once

#include <span>

#include "Memoire/VUES.hpp"

namespace QOR_V2_BARRES {

// Plane and space frames; for a grid (or before KT is built) MR_LOC is left
// as it was. The bar must exist (both node ranks set).
void V2_LIRE_BAR_MR_GLO(int barre, std::span<double> MR_LOC, VUES::VueK KB, VUES::VueV WB);

}  // namespace QOR_V2_BARRES
