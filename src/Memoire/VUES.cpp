// Large pages for the work block (see VUES.hpp).
#include "Memoire/VUES.hpp"

#include <sys/mman.h>
#include <sys/resource.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <string>

namespace VUES {

void VUES_GRANDES_PAGES(void* p, std::size_t octets) {
  // Only the 2 MB-aligned interior of a large block; a refusal changes
  // nothing but the speed.
  constexpr std::uintptr_t GRANDE = std::uintptr_t(1) << 21;
  const std::uintptr_t debut = (reinterpret_cast<std::uintptr_t>(p) + GRANDE - 1) & ~(GRANDE - 1);
  const std::uintptr_t fin = (reinterpret_cast<std::uintptr_t>(p) + octets) & ~(GRANDE - 1);
  if (fin > debut) (void)::madvise(reinterpret_cast<void*>(debut), fin - debut, MADV_HUGEPAGE);
}

namespace {

// A "Name:  value kB" line of a /proc file, in bytes; -1 when absent.
std::int64_t LOC_CHAMP_KO(const char* fichier, const std::string& nom) {
  std::ifstream f(fichier);
  std::string mot;
  std::int64_t ko = 0;
  while (f >> mot) {
    if (mot == nom) return (f >> ko) ? ko * 1024 : -1;
    f.ignore(1 << 12, '\n');
  }
  return -1;
}

}  // namespace

void VUES_LIMITE_ADRESSES(std::int64_t& limite, std::int64_t& utilise) {
  limite = -1;
  utilise = std::max<std::int64_t>(LOC_CHAMP_KO("/proc/self/status", "VmSize:"), 0);
  rlimit r{};
  if (::getrlimit(RLIMIT_AS, &r) == 0 && r.rlim_cur != RLIM_INFINITY) limite = std::int64_t(r.rlim_cur);
}

std::int64_t VUES_MEMOIRE_MACHINE() { return LOC_CHAMP_KO("/proc/meminfo", "MemAvailable:"); }

std::int64_t VUES_MEMOIRE_DISPONIBLE() {
  std::int64_t d = VUES_MEMOIRE_MACHINE();
  std::int64_t limite = -1, utilise = 0;
  VUES_LIMITE_ADRESSES(limite, utilise);
  if (limite >= 0) {
    const std::int64_t reste = std::max<std::int64_t>(limite - utilise, 0);
    d = d < 0 ? reste : std::min(d, reste);
  }
  return d;
}

}  // namespace VUES
