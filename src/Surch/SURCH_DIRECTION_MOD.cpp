// SURCH_DIRECTION_MOD: three or six components into the six held, and back.
#include "Surch/SURCH_DIRECTION_MOD.hpp"

#include <algorithm>

namespace SURCH_DIRECTION_MOD {

bool SURCH_DIRECTION_VERS_6(std::span<const double> tab, std::array<double, 6>& six) {
  if (tab.size() == 6) {
    std::copy(tab.begin(), tab.end(), six.begin());
    return true;
  }
  if (tab.size() != 3) return false;
  six.fill(0.0);
  for (std::size_t j = 0; j < 3; ++j) six[std::size_t(SURCH_INDICES_3[j])] = tab[j];
  return true;
}

bool SURCH_DIRECTION_DEPUIS_6(const std::array<double, 6>& six, std::span<double> tab) {
  if (tab.size() == 6) {
    std::copy(six.begin(), six.end(), tab.begin());
    return true;
  }
  if (tab.size() != 3) return false;
  for (std::size_t j = 0; j < 3; ++j) tab[j] = six[std::size_t(SURCH_INDICES_3[j])];
  return true;
}

}  // namespace SURCH_DIRECTION_MOD
