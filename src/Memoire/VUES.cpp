// Large pages for the work block (see VUES.hpp).
#include "Memoire/VUES.hpp"

#include <sys/mman.h>

#include <cstdint>

namespace VUES {

void VUES_GRANDES_PAGES(void* p, std::size_t octets) {
  // Only the 2 MB-aligned interior of a large block; a refusal changes
  // nothing but the speed.
  constexpr std::uintptr_t GRANDE = std::uintptr_t(1) << 21;
  const std::uintptr_t debut = (reinterpret_cast<std::uintptr_t>(p) + GRANDE - 1) & ~(GRANDE - 1);
  const std::uintptr_t fin = (reinterpret_cast<std::uintptr_t>(p) + octets) & ~(GRANDE - 1);
  if (fin > debut) (void)::madvise(reinterpret_cast<void*>(debut), fin - debut, MADV_HUGEPAGE);
}

}  // namespace VUES
