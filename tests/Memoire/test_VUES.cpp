// The allocator of large tables: a vector grown across its threshold and
// shrunk back keeps its values, a large block lies on whole large pages, and
// each block goes back the way it came (the address sanitizer tells a heap
// block given to free, or an aligned one to delete).
#include <gtest/gtest.h>

#include <cstdint>
#include <numeric>
#include <vector>

#include "Memoire/VUES.hpp"

namespace {

using Alloc = VUES::AllocGrandesPages<double>;
constexpr std::size_t SEUIL = Alloc::SEUIL / sizeof(double);

TEST(AllocGrandesPages, VectorAcrossTheThresholdKeepsItsValues) {
  std::vector<double, Alloc> v(100);
  std::iota(v.begin(), v.end(), 1.0);
  for (std::size_t n : {SEUIL - 1, SEUIL, 3 * SEUIL + 7}) {
    v.resize(n, -1.0);
    EXPECT_EQ(v[0], 1.0);
    EXPECT_EQ(v[99], 100.0);
    EXPECT_EQ(v[100], -1.0);
    EXPECT_EQ(v.back(), -1.0);
    if (v.capacity() * sizeof(double) >= Alloc::SEUIL)
      EXPECT_EQ(reinterpret_cast<std::uintptr_t>(v.data()) % Alloc::GRANDE_PAGE, 0u) << n;
  }
  v.resize(50);
  v.shrink_to_fit();  // a large block back, a small one taken
  EXPECT_EQ(v[49], 50.0);
  std::vector<double, Alloc> copie(v);
  EXPECT_EQ(copie, v);
}

}  // namespace
