// The allocator of large tables: a vector grown across its threshold and
// shrunk back keeps its values, a large block lies on whole large pages, and
// each block goes back the way it came (the address sanitizer tells a heap
// block given to free, or an aligned one to delete); the last large block
// given back serves the next table it can hold.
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
    if (v.capacity() * sizeof(double) >= Alloc::SEUIL) {
      EXPECT_EQ(reinterpret_cast<std::uintptr_t>(v.data()) % Alloc::GRANDE_PAGE, 0u) << n;
    }
  }
  v.resize(50);
  v.shrink_to_fit();  // a large block back, a small one taken
  EXPECT_EQ(v[49], 50.0);
  std::vector<double, Alloc> copie(v);
  EXPECT_EQ(copie, v);
}

// A table given back leaves its block for the next one as large or smaller;
// a larger one takes a new block and, given back, is the one kept.
TEST(AllocGrandesPages, NextTableTakesTheBlockGivenBack) {
  const double* premier = nullptr;
  {
    std::vector<double, Alloc> v(3 * SEUIL, 1.0);
    premier = v.data();
  }
  std::vector<double, Alloc> petit(2 * SEUIL, 2.0);
  EXPECT_EQ(petit.data(), premier);
  std::vector<double, Alloc> autre(2 * SEUIL, 3.0);  // the kept block is in use
  EXPECT_NE(autre.data(), premier);
  const double* grand_bloc = nullptr;
  {
    std::vector<double, Alloc> grand(5 * SEUIL, 4.0);
    grand_bloc = grand.data();
  }
  std::vector<double, Alloc> suivant(4 * SEUIL, 5.0);
  EXPECT_EQ(suivant.data(), grand_bloc);
  EXPECT_EQ(suivant.back(), 5.0);
  EXPECT_EQ(petit.back(), 2.0);
}

}  // namespace
