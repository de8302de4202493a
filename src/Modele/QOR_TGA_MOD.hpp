// QOR_TGA_MOD: the support-uplift option and the uplift table.
//
// Module data (both 0 / off when the program starts):
//   the uplift option   on once the structure size command has taken the table
//   L0DCOL              index in KA just before the uplift table
// Uplift table: MDL_NB_MAX_APPUI 4-byte integers of the decoding work block,
// KA(L0DCOL + i) for internal support i, all 0 when taken. Entry i is the
// support's uplift code: 0 none, p the support may lift off in the degree of
// freedom at position p, 10 + p the same in the opposite sense. During the
// phasing its sign is the contact state (positive in contact, negative lifted
// off).
//
// The option and L0DCOL travel with the decoding state "+j" (row 15). Written by the structure size command; read by the support
// command, the static solution, the phasing support services and the run
// drivers that test for unilateral supports.
#pragma once

#include <cstdint>

#include "Memoire/VUES.hpp"


namespace QOR_TGA_MOD {

// The option becomes on when `ok` is true, off otherwise (table and L0DCOL
// stay as they are).
inline bool TGA_OK = false;
inline std::int32_t TGA_L0 = 0;

inline void TGA_FIXER_OK_DCOL(bool ok) { TGA_OK = ok; }
inline bool TGA_OK_DCOL() { return TGA_OK; }
inline void TGA_FIXER_L0DCOL(std::int32_t l0) { TGA_L0 = l0; }
inline std::int32_t TGA_L0DCOL() { return TGA_L0; }

// True when the option is on and some active support may lift off (its word
// KA(L0DCOL + i) is not 0); false when the option is off.
bool TGA_APPUI_DECOLLABLE(VUES::VueK KA);

}  // namespace QOR_TGA_MOD
