// FILS_MOD: one pool of worker threads for the whole process.
//
// The numerical loops that share slices of work among threads (the block
// solve with the factors of K, the dense products of the eigen iterations)
// hand them to threads started once and kept waiting, instead of starting
// threads at each call (a thread start costs some tens of microseconds and
// fresh stacks: a few per cent of an eigen solution made of thousands of
// such calls).
//
// FILS_PARTAGER(nb, nf, f) calls f(t) once for each slice t = 0..nb-1, on
// the caller and at most nf - 1 threads of the pool, each taking the next
// slice not yet taken; it returns when every slice is done. What a slice
// computes must not depend on the thread that runs it (each writes only
// what belongs to it): the results are then the same whatever the number
// of threads. A call made while the pool serves another call (from a slice,
// or from another thread) runs its slices on the caller, in order. The
// first exception a slice throws stops the handing out of slices and is
// thrown again on the caller once the slices under way have ended.
#pragma once

#include <pthread.h>

#include <cstddef>
#include <exception>
#include <functional>
#include <memory>
#include <string_view>
#include <thread>

namespace FILS_MOD {

using Tranche = void (*)(void* contexte, std::size_t t);

void FILS_PARTAGER(std::size_t nb, std::size_t nf, Tranche tranche, void* contexte);

template <class F>
void FILS_PARTAGER(std::size_t nb, std::size_t nf, const F& f) {
  FILS_PARTAGER(nb, nf, [](void* c, std::size_t t) { (*static_cast<const F*>(c))(t); },
                const_cast<void*>(static_cast<const void*>(&f)));
}

// FILS_PAR_INTERVALLES(n, taille, nf, f) calls f(premier, dernier) for the
// items 1..n cut into consecutive ranges of `taille` (the last one shorter),
// shared as FILS_PARTAGER shares its slices; a single call f(1, n) when one
// thread is asked or one range holds them all. The ranges do not depend on
// nf, so neither do the results when each range writes only its own items.
template <class F>
void FILS_PAR_INTERVALLES(int n, int taille, std::size_t nf, const F& f) {
  if (nf <= 1 || n <= taille) return f(1, n);
  const std::size_t nb = std::size_t((n + taille - 1) / taille);
  FILS_PARTAGER(nb, nf, [&](std::size_t t) {
    const int premier = int(t) * taille + 1;
    f(premier, premier + taille - 1 < n ? premier + taille - 1 : n);
  });
}

// The threads a call asks for: `demande` when it is set (> 0), else the
// processors this process may run on (asked of the system once).
std::size_t FILS_NOMBRE(int demande);

// The processors the calling thread may run on (its affinity set; the
// machine's when the system does not say), no more than its cgroup's quota
// grants; asked anew at each call.
std::size_t FILS_PROCESSEURS_PERMIS();

// The processors' worth of time the process's cgroups grant it: the least
// quota along its cgroup and the cgroup's ancestors (cgroup v2 cpu.max, v1
// cpu.cfs_quota_us over cpu.cfs_period_us), rounded up; 0 when none is set.
// The files are read below `racine` (a test's tree; the system's when empty).
std::size_t FILS_QUOTA_PROCESSEURS(std::string_view racine = {});

// Whether a call from here may be given threads of the pool: not from one
// of the pool's threads (a slice's call runs on it).
// A caller whose work is cut otherwise for threads (a slower order alone)
// keeps its plain order when not.
bool FILS_PARTAGE_POSSIBLE();

// Number of threads the pool has started so far (for the tests).
std::size_t FILS_NB_DEMARRES();

// Under an address-space limit (ulimit -v), every thread allocates from the
// process's one arena instead of reserving an arena of its own (64 MB of
// addresses each): a thread started near the limit would otherwise find no
// memory for its thread-local data, which the C library cannot report but
// by aborting. Called once at the start, before any thread is made; true
// when a limit holds.
bool FILS_ARENE_UNIQUE_SOUS_LIMITE();

// The key of a value each thread has its own of (see FILS_PROPRE): made
// once, kept for the whole process (the pool's threads end after the
// statics), `detruire` called on a thread's value when the thread ends.
// poser() throws std::bad_alloc when the system has no room for the value.
class FILS_CLE {
 public:
  explicit FILS_CLE(void (*detruire)(void*));
  void* lire() const noexcept { return ::pthread_getspecific(cle_); }
  void poser(void* valeur) const;

 private:
  ::pthread_key_t cle_;
};

// FILS_PROPRE<T>: each thread's own T, made (value-initialised) at its first
// use in that thread and destroyed when the thread ends. It stands for a
// `thread_local T` whose T has a destructor: such a one registers that
// destructor with the C library at its first use in each thread, an
// allocation the library cannot report but by aborting when memory has run
// out; here a first use without memory throws std::bad_alloc (the next use
// tries again). The main thread's value lasts to the end of the process.
// A declaration at namespace scope makes its key at static initialisation.
// A use costs a pthread_getspecific: an inner loop takes the reference once.
template <class T>
class FILS_PROPRE {
 public:
  FILS_PROPRE() : cle_([](void* p) { delete static_cast<T*>(p); }) {}
  FILS_PROPRE(const FILS_PROPRE&) = delete;
  FILS_PROPRE& operator=(const FILS_PROPRE&) = delete;

  T& operator*() const {
    if (void* p = cle_.lire()) return *static_cast<T*>(p);
    return creer();
  }
  T* operator->() const { return &**this; }
  // This thread's T if made already, else null (nothing made).
  T* existant() const noexcept { return static_cast<T*>(cle_.lire()); }

 private:
  T& creer() const {
    auto t = std::make_unique<T>();
    cle_.poser(t.get());
    return *t.release();
  }
  FILS_CLE cle_;
};

// One piece of work run on a thread of its own from construction (outside
// the pool, so that it may share out its own slices) while the caller goes
// on with other work; attendre() joins it and throws again what it threw.
// When the system gives no thread (no room for its stack under a memory
// limit), the work runs on the caller, within the constructor, what it
// throws kept for attendre() all the same; or, with Repli::AUCUN (a work
// that waits for what the caller does next), it does not run at all and
// lancee() says so. The destructor joins a thread not waited for (what it
// threw is then dropped). An empty function starts nothing.
class FILS_TACHE {
 public:
  enum class Repli { APPELANT, AUCUN };
  explicit FILS_TACHE(std::function<void()> travail, Repli repli = Repli::APPELANT);
  ~FILS_TACHE();
  FILS_TACHE(const FILS_TACHE&) = delete;
  FILS_TACHE& operator=(const FILS_TACHE&) = delete;
  // Whether the work was started (on a thread of its own or on the caller).
  bool lancee() const { return lancee_; }
  // false when nothing was started or it was waited for already.
  bool attendre();

 private:
  void executer() noexcept;
  std::function<void()> travail_;
  std::exception_ptr echec_;
  bool lancee_ = false, attendue_ = false;
  std::thread fil_;  // last: started once the rest is made
};

}  // namespace FILS_MOD
