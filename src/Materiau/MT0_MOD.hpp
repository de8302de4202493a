// MT0_MOD: the numbers of the stored materials and the lookup of a material
// in the table loaded last.
//
// Module data (one copy for the whole program): MT0_NB_MAT, the count of the
// last counting (MAT_LECT_MAT_MOD::MAT_LECT_NB_MAT_BD); MT0_LST_NUM_MAT, the
// stored numbers in increasing order, entry i (from 1) being the number of
// slot i of the table loaded last (MAT_LECT_MAT_MOD::MAT_LECT_TAB_MAT_BD).
// Because the list is shared, a caller that loads a second table makes the
// lookup refer to that table.
#pragma once

#include <cstdint>
#include <vector>

namespace MT0_MOD {

inline std::int32_t MT0_NB_MAT = 0;
inline std::vector<std::int32_t> MT0_LST_NUM_MAT;  // entry i is MT0_LST_NUM_MAT[i - 1]

// Slot of material `numero` in the table loaded last; 0 when it is not
// there (a negative number, number 0, or no material counted).
std::int32_t MT0_I_MAT(std::int32_t numero);

}  // namespace MT0_MOD
