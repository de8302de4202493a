#include "Memoire/FILS_MOD.hpp"

#include <gtest/gtest.h>
#include <sched.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <set>
#include <stdexcept>
#include <thread>
#include <vector>

namespace {

// Every slice runs once, whatever the number of slices and of threads
// (more threads than slices, one thread, none asked), and the call returns
// only when all are done.
TEST(FILS_MOD, EverySliceRunsOnceForAnyCountOfSlicesAndThreads) {
  struct Cas {
    std::size_t nb, nf;
  };
  for (const Cas c : {Cas{0, 4}, Cas{1, 4}, Cas{7, 1}, Cas{7, 0}, Cas{3, 8}, Cas{1000, 4}, Cas{64, 64}}) {
    std::vector<std::atomic<int>> vus(c.nb);
    FILS_MOD::FILS_PARTAGER(c.nb, c.nf, [&](std::size_t t) { vus[t].fetch_add(1); });
    for (std::size_t t = 0; t < c.nb; ++t) EXPECT_EQ(vus[t].load(), 1) << "slice " << t << " of " << c.nb;
  }
  // The pool keeps its threads: a second call with as many starts none.
  FILS_MOD::FILS_PARTAGER(100, 4, [](std::size_t) {});
  const std::size_t n = FILS_MOD::FILS_NB_DEMARRES();
  FILS_MOD::FILS_PARTAGER(100, 4, [](std::size_t) {});
  EXPECT_EQ(FILS_MOD::FILS_NB_DEMARRES(), n);
}

// Slices run on several threads when asked, on the caller alone when one
// thread is asked.
TEST(FILS_MOD, SlicesShareThreadsOnlyWhenAsked) {
  std::set<std::thread::id> ids;
  std::mutex garde;
  auto noter = [&](std::size_t) {
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
    const std::lock_guard v(garde);
    ids.insert(std::this_thread::get_id());
  };
  FILS_MOD::FILS_PARTAGER(40, 1, noter);
  ASSERT_EQ(ids.size(), 1u);
  EXPECT_EQ(*ids.begin(), std::this_thread::get_id());
  ids.clear();
  FILS_MOD::FILS_PARTAGER(40, 4, noter);
  EXPECT_GE(ids.size(), 2u);
  EXPECT_LE(ids.size(), 4u);
}

// A call from a slice, and calls from several threads at once, run all
// their slices (the inner ones on their caller).
TEST(FILS_MOD, NestedAndConcurrentCallsRunEverySlice) {
  std::atomic<int> total{0};
  FILS_MOD::FILS_PARTAGER(8, 4, [&](std::size_t) {
    FILS_MOD::FILS_PARTAGER(10, 4, [&](std::size_t) { total.fetch_add(1); });
  });
  EXPECT_EQ(total.load(), 80);
  total = 0;
  {
    std::vector<std::jthread> appelants;
    for (int a = 0; a < 4; ++a)
      appelants.emplace_back([&] {
        for (int r = 0; r < 50; ++r) FILS_MOD::FILS_PARTAGER(20, 3, [&](std::size_t) { total.fetch_add(1); });
      });
  }
  EXPECT_EQ(total.load(), 4 * 50 * 20);
}

// Threads may be had from the caller, not from a pool thread's slice.
TEST(FILS_MOD, SharingPossibleFromTheCallerNotFromAPoolThread) {
  EXPECT_TRUE(FILS_MOD::FILS_PARTAGE_POSSIBLE());
  std::atomic<int> sur_la_reserve{0}, refuses{0};
  const auto appelant = std::this_thread::get_id();
  FILS_MOD::FILS_PARTAGER(40, 4, [&](std::size_t) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    if (std::this_thread::get_id() == appelant) return;
    sur_la_reserve.fetch_add(1);
    if (!FILS_MOD::FILS_PARTAGE_POSSIBLE()) refuses.fetch_add(1);
  });
  EXPECT_GT(sur_la_reserve.load(), 0);
  EXPECT_EQ(refuses.load(), sur_la_reserve.load());
}

// A thread confined to k of the processors it may use counts k of them,
// for k = 1, 2 and all: the teams of a confined run are the size of its
// set, not of the machine.
TEST(FILS_MOD, ProcessorsPermittedFollowTheAffinitySet) {
  cpu_set_t tous;
  CPU_ZERO(&tous);
  ASSERT_EQ(::sched_getaffinity(0, sizeof tous, &tous), 0);
  std::vector<int> permis;
  for (int c = 0; c < CPU_SETSIZE; ++c)
    if (CPU_ISSET(c, &tous)) permis.push_back(c);
  ASSERT_FALSE(permis.empty());
  EXPECT_EQ(FILS_MOD::FILS_PROCESSEURS_PERMIS(), permis.size());
  for (const std::size_t k : {std::size_t(1), std::size_t(2), permis.size()}) {
    if (k > permis.size()) continue;
    SCOPED_TRACE(k);
    std::size_t vu = 0;
    // On a thread of its own: the test's thread keeps its set.
    std::thread t([&] {
      cpu_set_t s;
      CPU_ZERO(&s);
      for (std::size_t i = 0; i < k; ++i) CPU_SET(permis[i], &s);
      if (::sched_setaffinity(0, sizeof s, &s) == 0) vu = FILS_MOD::FILS_PROCESSEURS_PERMIS();
    });
    t.join();
    EXPECT_EQ(vu, k);
  }
}

// An exception of a slice comes back to the caller once the slices under
// way have ended; the pool serves the next call.
TEST(FILS_MOD, ExceptionOfASliceReachesTheCaller) {
  for (std::size_t nf : {1u, 4u}) {
    std::atomic<int> en_cours{0};
    EXPECT_THROW(FILS_MOD::FILS_PARTAGER(200, nf,
                                         [&](std::size_t t) {
                                           en_cours.fetch_add(1);
                                           if (t == 3) {
                                             en_cours.fetch_sub(1);
                                             throw std::runtime_error("tranche 3");
                                           }
                                           std::this_thread::sleep_for(std::chrono::microseconds(200));
                                           en_cours.fetch_sub(1);
                                         }),
                 std::runtime_error);
    EXPECT_EQ(en_cours.load(), 0) << "a slice still ran after the call returned";
    std::atomic<int> n{0};
    FILS_MOD::FILS_PARTAGER(30, nf, [&](std::size_t) { n.fetch_add(1); });
    EXPECT_EQ(n.load(), 30);
  }
}

}  // namespace
