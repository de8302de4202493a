// The allocator of large tables: a vector grown across its threshold and
// shrunk back keeps its values, a large block lies on whole large pages, and
// each block goes back the way it came (the address sanitizer tells a heap
// block given to free, or an aligned one to delete); the last large block
// given back serves the next table it can hold. Pages made in the
// background leave every value as it is, while the range is written and
// after it is given back; a kept block readied ahead serves the next table.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <numeric>
#include <thread>
#include <utility>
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

// Values written before, during and after the pages are made stay; ranges
// given back before their turn, empty or unaligned ranges change nothing.
TEST(VuesPreparer, ContentsKeptWhileTheRangeIsWritten) {
  constexpr std::size_t N = 3 * (std::size_t(1) << 20) + 123;  // doubles: about 24 MiB
  std::vector<double> v(N);
  std::iota(v.begin(), v.end(), 0.5);
  VUES::VUES_PREPARER(v.data(), N * sizeof(double));
  // Rewritten from the end while the pages are made from the start.
  for (std::size_t i = N; i-- > N / 2;) v[i] = -double(i);
  // Fresh memory, given back before its turn comes.
  for (int k = 0; k < 3; ++k) {
    void* libre = std::aligned_alloc(Alloc::GRANDE_PAGE, 4 * Alloc::GRANDE_PAGE);
    ASSERT_NE(libre, nullptr);
    VUES::VUES_PREPARER(libre, 4 * Alloc::GRANDE_PAGE);
    std::free(libre);
  }
  VUES::VUES_PREPARER(nullptr, 100);
  VUES::VUES_PREPARER(v.data() + 1, 0);
  VUES::VUES_PREPARER(reinterpret_cast<char*>(v.data()) + 3, 10);
  VUES::VUES_PREPARATIONS_FINIES();
  for (std::size_t i : {std::size_t(0), std::size_t(1), N / 2 - 1, N / 2, N - 1}) {
    SCOPED_TRACE(i);
    EXPECT_EQ(v[i], i < N / 2 ? double(i) + 0.5 : -double(i));
  }
  // A block made by the system whose pages came in the background reads as zeros.
  void* neuf = std::calloc(N, sizeof(double));
  ASSERT_NE(neuf, nullptr);
  VUES::VUES_PREPARER(neuf, N * sizeof(double));
  VUES::VUES_PREPARATIONS_FINIES();
  const double* z = static_cast<const double*>(neuf);
  EXPECT_EQ(z[0], 0.0);
  EXPECT_EQ(z[N / 3], 0.0);
  EXPECT_EQ(z[N - 1], 0.0);
  std::free(neuf);
}

// The kept block readied for a table serves it (on another thread, no
// sharing of kept blocks); one already large enough is kept; a small table
// readies nothing.
TEST(VuesPreparer, KeptBlockReadiedServesTheNextTable) {
  std::thread([] {
    VUES::VUES_PREPARER_GARDE(sizeof(double) * 2 * SEUIL);
    const void* pret = VUES::VUES_BLOC_GARDE.p;
    ASSERT_NE(pret, nullptr);
    EXPECT_EQ(VUES::VUES_BLOC_GARDE.octets, VUES::VUES_OCTETS_LARGES(sizeof(double) * 2 * SEUIL));
    VUES::VUES_PREPARER_GARDE(sizeof(double) * SEUIL);  // large enough: kept
    EXPECT_EQ(VUES::VUES_BLOC_GARDE.p, pret);
    VUES::VUES_PREPARATIONS_FINIES();
    {
      std::vector<double, Alloc> v(2 * SEUIL, 7.0);
      EXPECT_EQ(static_cast<const void*>(v.data()), pret);
      EXPECT_EQ(v.front(), 7.0);
      EXPECT_EQ(v.back(), 7.0);
      EXPECT_EQ(VUES::VUES_BLOC_GARDE.p, nullptr);
      VUES::VUES_PREPARER_GARDE(100);  // from the ordinary heap: nothing
      EXPECT_EQ(VUES::VUES_BLOC_GARDE.p, nullptr);
    }
    EXPECT_EQ(VUES::VUES_BLOC_GARDE.p, pret);  // given back, kept again
    std::free(std::exchange(VUES::VUES_BLOC_GARDE.p, nullptr));
    VUES::VUES_BLOC_GARDE.octets = 0;
  }).join();
}

}  // namespace
