// QOR_MAIND_MOD: size of the work block from the parameter file's megabytes.
//
// Called by the start-up when it allocates the work block. No data.
#pragma once

#include <cstdint>

namespace QOR_MAIND_MOD {

// Number of 8-byte words in n megabytes, n * 1048576 / 8. The product is
// formed in 64 bits so that n >= 2048 does not wrap round; a result beyond the
// 32-bit range is held at 2147483647 words, and n <= 0 gives 0.
std::int32_t MAIND_TAILLE_TAB_WA(std::int32_t n);

}  // namespace QOR_MAIND_MOD
