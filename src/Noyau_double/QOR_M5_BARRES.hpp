// QOR_M5_BARRES: storage of the kernel bars.
//
// The bar table (NBMAX integers, base in word 15, maximum in word 12) holds per
// bar rank I the base R of its 22-word record KB_BARRE, or 0 while bar I was
// never created. Record word k is KB(R + k):
#pragma once

#include "Memoire/VUES.hpp"
#include "Noyau_double/QOR_M1_STRUCTURE.hpp"

namespace QOR_M5_BARRES {

// At creation: the bar table of max zeroed integers; word 15 = its base, word
// 12 = max. Status 0 or 40010.
void M5_BAR_FIXER_MAX(int max, int& ier, VUES::VueK KB);
// Word 12, the maximum number of bars. Loops over bars run 1..QOR_M5_BAR_MAX.
inline int QOR_M5_BAR_MAX(VUES::VueK KB) { return KB.lire(QOR_M1_STRUCTURE::D_MAX_BARRES); }

}  // namespace QOR_M5_BARRES
