#include "Memoire/FILS_MOD.hpp"

#include <gtest/gtest.h>
#include <pthread.h>
#include <sched.h>

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <set>
#include <stdexcept>
#include <system_error>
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

// Items 1..n cut into ranges of a size: every item taken once, the ranges
// the same whatever the thread count (the last one shorter), a single range
// for one thread or items that fit in one, none taken of no item.
TEST(FILS_MOD, RangesCoverTheItemsOnceInFixedCuts) {
  struct Cas {
    int n, taille;
    std::size_t nf;
    std::set<std::pair<int, int>> attendus;
  };
  const std::vector<Cas> cas = {
      {0, 4, 4, {{1, 0}}},
      {3, 4, 4, {{1, 3}}},
      {10, 4, 1, {{1, 10}}},
      {10, 4, 3, {{1, 4}, {5, 8}, {9, 10}}},
      {12, 4, 8, {{1, 4}, {5, 8}, {9, 12}}},
  };
  for (const Cas& c : cas) {
    std::mutex m;
    std::set<std::pair<int, int>> vus;
    std::vector<int> fois(std::size_t(std::max(c.n, 0)) + 1, 0);
    FILS_MOD::FILS_PAR_INTERVALLES(c.n, c.taille, c.nf, [&](int b1, int b2) {
      std::lock_guard<std::mutex> g(m);
      vus.insert({b1, b2});
      for (int b = b1; b <= b2; ++b) ++fois[std::size_t(b)];
    });
    EXPECT_EQ(vus, c.attendus) << c.n << " items by " << c.taille << " on " << c.nf;
    for (int b = 1; b <= c.n; ++b) EXPECT_EQ(fois[std::size_t(b)], 1) << "item " << b;
  }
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
  // A cgroup quota below the set caps the count (none: 0).
  const std::size_t quota = FILS_MOD::FILS_QUOTA_PROCESSEURS();
  const auto attendu = [&](std::size_t k) { return quota > 0 ? std::min(k, quota) : k; };
  EXPECT_EQ(FILS_MOD::FILS_PROCESSEURS_PERMIS(), attendu(permis.size()));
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
    EXPECT_EQ(vu, attendu(k));
  }
}

// The quota is read from the process's cgroup and its ancestors, in the
// v2 hierarchy (cpu.max) or in the v1 one holding the cpu controller
// (cfs quota over period), where the mount's root may be the cgroup itself
// (a container's view); the least quota rules, rounded up to whole
// processors; none set, unreadable or malformed, 0.
TEST(FILS_MOD, QuotaOfTheCgroupsIsTheLeastAlongTheirChainRoundedUp) {
  namespace fs = std::filesystem;
  const std::string v2 = "30 25 0:26 / /sys/fs/cgroup rw,nosuid - cgroup2 cgroup2 rw,nsdelegate\n";
  const std::string v1 = "33 32 0:30 / /sys/fs/cgroup/cpu,cpuacct rw - cgroup cgroup rw,cpu,cpuacct\n";
  struct Cas {
    const char* quoi;
    std::string mountinfo, cgroup;
    std::map<std::string, std::string> fichiers;  // below the mount points
    std::size_t attendu;
  };
  const Cas cas[] = {
      {"v2, ancestor's quota, rounded up", v2, "0::/a/b\n",
       {{"sys/fs/cgroup/a/b/cpu.max", "max 100000\n"}, {"sys/fs/cgroup/a/cpu.max", "150000 100000\n"}}, 2},
      {"v2, the child's smaller quota", v2, "0::/a/b\n",
       {{"sys/fs/cgroup/a/b/cpu.max", "50000 100000\n"}, {"sys/fs/cgroup/a/cpu.max", "400000 100000\n"}}, 1},
      {"v2, no quota anywhere", v2, "0::/a\n",
       {{"sys/fs/cgroup/a/cpu.max", "max 100000\n"}, {"sys/fs/cgroup/cpu.max", "max 100000\n"}}, 0},
      {"v2, malformed", v2, "0::/a\n", {{"sys/fs/cgroup/a/cpu.max", "abc 100000\n"}}, 0},
      {"v1 beside a v2 without the controller", v1 + v2, "4:cpu,cpuacct:/docker/x\n0::/\n",
       {{"sys/fs/cgroup/cpu,cpuacct/docker/x/cpu.cfs_quota_us", "-1\n"},
        {"sys/fs/cgroup/cpu,cpuacct/docker/x/cpu.cfs_period_us", "100000\n"},
        {"sys/fs/cgroup/cpu,cpuacct/docker/cpu.cfs_quota_us", "250000\n"},
        {"sys/fs/cgroup/cpu,cpuacct/docker/cpu.cfs_period_us", "100000\n"}},
       3},
      {"v1, the mount's root is the cgroup",
       "33 32 0:30 /docker/x /sys/fs/cgroup/cpu rw - cgroup cgroup rw,cpu\n", "2:cpu:/docker/x\n",
       {{"sys/fs/cgroup/cpu/cpu.cfs_quota_us", "200000\n"}, {"sys/fs/cgroup/cpu/cpu.cfs_period_us", "100000\n"}},
       2},
      {"v1 hierarchy without the cpu controller", "36 32 0:33 / /sys/fs/cgroup/memory rw - cgroup cgroup rw,memory\n",
       "4:memory:/\n", {{"sys/fs/cgroup/memory/cpu.cfs_quota_us", "100000\n"}}, 0},
      {"escaped mount point", "30 25 0:26 / /mnt/c\\040g rw - cgroup2 cgroup2 rw\n", "0::/\n",
       {{"mnt/c g/cpu.max", "300000 100000\n"}}, 3},
      {"a path without its leading slash", v2, "0::a/b\n", {{"sys/fs/cgroup/cpu.max", "200000 100000\n"}}, 2},
      {"no cgroup files", "", "", {}, 0},
  };
  const fs::path base = fs::temp_directory_path() / ("qor_quota_" + std::to_string(::getpid()));
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.quoi);
    fs::remove_all(base);
    const auto ecrire = [&](const fs::path& f, const std::string& texte) {
      fs::create_directories(f.parent_path());
      std::ofstream(f) << texte;
    };
    if (!c.mountinfo.empty()) ecrire(base / "proc/self/mountinfo", c.mountinfo);
    if (!c.cgroup.empty()) ecrire(base / "proc/self/cgroup", c.cgroup);
    for (const auto& [f, texte] : c.fichiers) ecrire(base / f, texte);
    EXPECT_EQ(FILS_MOD::FILS_QUOTA_PROCESSEURS(base.string()), c.attendu);
  }
  fs::remove_all(base);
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

// A task runs beside the caller (the caller waits on it while it waits on
// the caller: both must run at once), is waited for once, and hands back
// what it threw; an empty one starts nothing; one not waited for is joined
// by the destructor, its work done.
TEST(FILS_MOD, TaskRunsBesideTheCallerAndHandsBackItsException) {
  std::atomic<int> etape{0};
  {
    FILS_MOD::FILS_TACHE t([&] {
      etape = 1;
      while (etape.load() != 2) std::this_thread::yield();
      etape = 3;
    });
    while (etape.load() != 1) std::this_thread::yield();
    etape = 2;
    EXPECT_TRUE(t.attendre());
    EXPECT_EQ(etape.load(), 3);
    EXPECT_FALSE(t.attendre());
  }
  FILS_MOD::FILS_TACHE vide{std::function<void()>{}};
  EXPECT_FALSE(vide.attendre());
  FILS_MOD::FILS_TACHE echec([] { throw std::runtime_error("tache"); });
  EXPECT_THROW(echec.attendre(), std::runtime_error);
  EXPECT_FALSE(echec.attendre());
  std::atomic<bool> fait{false};
  {
    FILS_MOD::FILS_TACHE t([&] {
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
      fait = true;
    });
  }
  EXPECT_TRUE(fait.load());
}

// While it lives, every new thread asks the system for a stack of 2^46
// bytes, which it refuses as it refuses a stack under a memory limit:
// std::thread throws std::system_error (Resource temporarily unavailable).
class SansNouveauFil {
 public:
  SansNouveauFil() {
    pthread_attr_t a;
    ok_ = ::pthread_getattr_default_np(&a) == 0 && ::pthread_attr_getstacksize(&a, &avant_) == 0;
    ::pthread_attr_destroy(&a);
    ok_ = ok_ && LOC_FIXER(std::size_t(1) << 46);
  }
  ~SansNouveauFil() {
    if (ok_) (void)LOC_FIXER(avant_);
  }
  bool ok() const { return ok_; }

 private:
  static bool LOC_FIXER(std::size_t taille) {
    pthread_attr_t a;
    if (::pthread_attr_init(&a) != 0) return false;
    const bool ok = ::pthread_attr_setstacksize(&a, taille) == 0 && ::pthread_setattr_default_np(&a) == 0;
    ::pthread_attr_destroy(&a);
    return ok;
  }
  std::size_t avant_ = 0;
  bool ok_ = false;
};

// No thread to be had: a task's work runs on the caller, within the
// constructor, and attendre() hands back what it threw, once; a work that
// must not run on the caller (Repli::AUCUN) does not run, and says so.
TEST(FILS_MOD, TaskWithoutAThreadRunsOnTheCallerOrNotAtAll) {
  const SansNouveauFil sans;
  ASSERT_TRUE(sans.ok());
  ASSERT_THROW(std::thread([] {}).join(), std::system_error);
  std::thread::id ou;
  FILS_MOD::FILS_TACHE t([&] { ou = std::this_thread::get_id(); });
  EXPECT_EQ(ou, std::this_thread::get_id());
  EXPECT_TRUE(t.lancee());
  EXPECT_TRUE(t.attendre());
  EXPECT_FALSE(t.attendre());
  FILS_MOD::FILS_TACHE echec([] { throw std::runtime_error("tache"); });
  EXPECT_THROW(echec.attendre(), std::runtime_error);
  EXPECT_FALSE(echec.attendre());
  bool fait = false;
  FILS_MOD::FILS_TACHE aucune([&] { fait = true; }, FILS_MOD::FILS_TACHE::Repli::AUCUN);
  EXPECT_FALSE(aucune.lancee());
  EXPECT_FALSE(aucune.attendre());
  EXPECT_FALSE(fait);
}

// A value that counts its constructions and destructions.
struct Compte {
  static inline std::atomic<int> faits{0}, defaits{0};
  int utilisations = 0;
  Compte() { ++faits; }
  ~Compte() { ++defaits; }
  Compte(const Compte&) = delete;
  Compte& operator=(const Compte&) = delete;
};

// Each thread gets its own value, made at its first use there and used again
// after; a thread's value is destroyed when the thread ends (std::thread,
// FILS_TACHE), the pool's threads keep theirs from one call to the next.
TEST(FILS_MOD, EachThreadHasItsOwnValueMadeOnceAndDestroyedAtItsEnd) {
  static const FILS_MOD::FILS_PROPRE<Compte> propre;
  Compte::faits = Compte::defaits = 0;
  EXPECT_EQ(propre.existant(), nullptr);
  Compte* const principal = &*propre;
  EXPECT_EQ(propre.existant(), principal);
  EXPECT_EQ(&*propre, principal);
  EXPECT_EQ(Compte::faits.load(), 1);

  // Three threads, two uses each.
  std::vector<Compte*> vus(3);
  {
    std::vector<std::thread> fils;
    for (std::size_t i = 0; i < vus.size(); ++i)
      fils.emplace_back([&, i] {
        ++propre->utilisations;
        ++propre->utilisations;
        vus[i] = &*propre;
        EXPECT_EQ(propre->utilisations, 2);
      });
    for (auto& f : fils) f.join();
  }
  EXPECT_EQ(Compte::faits.load(), 4);
  EXPECT_EQ(Compte::defaits.load(), 3);
  for (Compte* c : vus) EXPECT_NE(c, principal);

  // A task's thread: one value, gone with it.
  FILS_MOD::FILS_TACHE tache([&] { ++propre->utilisations; });
  EXPECT_TRUE(tache.attendre());
  EXPECT_EQ(Compte::faits.load(), 5);
  EXPECT_EQ(Compte::defaits.load(), 4);

  // The pool: one value for each thread that ran a slice, the same at each
  // of its slices over two calls (its threads live on, keeping theirs).
  std::mutex garde;
  std::map<std::thread::id, Compte*> par_fil;
  int tranches = 0;
  for (int appel = 0; appel < 2; ++appel)
    FILS_MOD::FILS_PARTAGER(200, 4, [&](std::size_t) {
      Compte& c = *propre;
      const std::lock_guard verrou(garde);
      ++tranches;
      const auto it = par_fil.emplace(std::this_thread::get_id(), &c).first;
      EXPECT_EQ(it->second, &c);
    });
  EXPECT_EQ(tranches, 400);
  const auto appelant = par_fil.find(std::this_thread::get_id());
  if (appelant != par_fil.end()) {
    EXPECT_EQ(appelant->second, principal);
  }
  const int autres = int(par_fil.size()) - (appelant != par_fil.end() ? 1 : 0);
  EXPECT_EQ(Compte::faits.load(), 5 + autres);
  EXPECT_EQ(Compte::defaits.load(), 4);
}

// A value whose making fails as when memory has run out, while asked.
struct Refuse {
  static inline std::atomic<int> essais{0};
  static inline std::atomic<bool> refuser{true};
  Refuse() {
    ++essais;
    if (refuser) throw std::bad_alloc();
  }
};

// A first use that cannot make its value throws std::bad_alloc (on the
// calling thread, or from a slice to the caller) and keeps nothing: the
// next use tries again.
TEST(FILS_MOD, AFirstUseWithoutMemoryThrowsBadAllocAndTheNextTriesAgain) {
  static const FILS_MOD::FILS_PROPRE<Refuse> propre;
  EXPECT_THROW(*propre, std::bad_alloc);
  EXPECT_EQ(propre.existant(), nullptr);
  EXPECT_THROW(*propre, std::bad_alloc);
  EXPECT_EQ(Refuse::essais.load(), 2);
  std::atomic<bool> jete{false};
  std::thread([&] {
    try {
      (void)*propre;
    } catch (const std::bad_alloc&) {
      jete = true;
    }
  }).join();
  EXPECT_TRUE(jete.load());
  EXPECT_THROW(FILS_MOD::FILS_PARTAGER(8, 4, [&](std::size_t) { (void)*propre; }), std::bad_alloc);
  Refuse::refuser = false;
  const int avant = Refuse::essais.load();
  Refuse* const r = &*propre;
  EXPECT_EQ(Refuse::essais.load(), avant + 1);
  EXPECT_EQ(&*propre, r);
  EXPECT_EQ(Refuse::essais.load(), avant + 1);
}

}  // namespace
