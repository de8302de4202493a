// FILS_MOD: the pool of worker threads (see the header).
#include "Memoire/FILS_MOD.hpp"

#include <sched.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <exception>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

namespace FILS_MOD {

namespace {

// At most this many threads wait in the pool.
constexpr std::size_t FILS_MAX = 256;

// True on the pool's own threads: a call from a slice runs on its caller.
thread_local bool FILS_DANS_RESERVE = false;
// True in a child process: the pool is the parent's.
std::atomic<bool> FILS_SANS_POOL{false};

class Reserve {
 public:
  ~Reserve() {
    {
      const std::lock_guard verrou(garde_);
      arret_ = true;
    }
    travail_.notify_all();
    fils_.clear();  // joined
  }

  // False when the pool serves another call (the caller then runs alone).
  bool partager(std::size_t nb, std::size_t nf, Tranche tranche, void* contexte) {
    std::unique_lock seul(occupe_, std::try_to_lock);
    if (!seul.owns_lock()) return false;
    demarrer(nf - 1);
    {
      const std::lock_guard verrou(garde_);
      tranche_ = tranche;
      contexte_ = contexte;
      nb_ = nb;
      suivant_.store(0);
      erreur_ = nullptr;
      places_ = std::min(nf - 1, fils_.size());
      ++generation_;
    }
    travail_.notify_all();
    travailler();
    std::exception_ptr erreur;
    {
      // No thread joins once the caller is done; those at work end their
      // slice.
      std::unique_lock verrou(garde_);
      places_ = 0;
      fin_.wait(verrou, [&] { return en_cours_ == 0; });
      erreur = erreur_;
      erreur_ = nullptr;
    }
    seul.unlock();
    if (erreur) std::rethrow_exception(erreur);
    return true;
  }

  std::size_t nb_demarres() {
    const std::lock_guard verrou(garde_);
    return fils_.size();
  }

 private:
  // Threads started up to n (as far as the system gives them).
  void demarrer(std::size_t n) {
    n = std::min(n, FILS_MAX);
    while (fils_.size() < n) {
      try {
        std::jthread t([this] { attendre(); });
        const std::lock_guard verrou(garde_);
        fils_.push_back(std::move(t));
      } catch (const std::system_error&) {
        return;  // fewer threads: the others take more slices
      }
    }
  }

  void travailler() {
    try {
      for (std::size_t t = suivant_++; t < nb_; t = suivant_++) tranche_(contexte_, t);
    } catch (...) {
      suivant_.store(nb_);
      const std::lock_guard verrou(garde_);
      if (!erreur_) erreur_ = std::current_exception();
    }
  }

  void attendre() {
    FILS_DANS_RESERVE = true;
    std::uint64_t vu = 0;
    std::unique_lock verrou(garde_);
    for (;;) {
      travail_.wait(verrou, [&] { return arret_ || (generation_ != vu && places_ > 0); });
      if (arret_) return;
      vu = generation_;
      --places_;
      ++en_cours_;
      verrou.unlock();
      travailler();
      verrou.lock();
      if (--en_cours_ == 0) fin_.notify_all();
    }
  }

  std::mutex occupe_;  // one call at a time
  std::mutex garde_;   // what follows
  std::condition_variable travail_, fin_;
  std::vector<std::jthread> fils_;
  std::uint64_t generation_ = 0;
  std::size_t places_ = 0, en_cours_ = 0, nb_ = 0;
  Tranche tranche_ = nullptr;
  void* contexte_ = nullptr;
  std::atomic<std::size_t> suivant_{0};
  std::exception_ptr erreur_;
  bool arret_ = false;
};

Reserve& LOC_RESERVE() {
  static Reserve r;
  return r;
}

}  // namespace

void FILS_PARTAGER(std::size_t nb, std::size_t nf, Tranche tranche, void* contexte) {
  if (nb == 0) return;
  nf = std::min(nf, nb);
  if (nf <= 1 || !FILS_PARTAGE_POSSIBLE() || !LOC_RESERVE().partager(nb, nf, tranche, contexte))
    for (std::size_t t = 0; t < nb; ++t) tranche(contexte, t);
}

std::size_t FILS_PROCESSEURS_PERMIS() {
  // A run confined to some processors (taskset, a container's cpuset) gets
  // teams of that size: more threads would only wait for each other.
  cpu_set_t permis;
  CPU_ZERO(&permis);
  if (::sched_getaffinity(0, sizeof permis, &permis) == 0) {
    const int n = CPU_COUNT(&permis);
    if (n > 0) return std::size_t(n);
  }
  return std::max(1u, std::thread::hardware_concurrency());
}

std::size_t FILS_NOMBRE(int demande) {
  static const std::size_t permis = FILS_PROCESSEURS_PERMIS();
  return demande > 0 ? std::size_t(demande) : permis;
}

std::size_t FILS_NB_DEMARRES() { return LOC_RESERVE().nb_demarres(); }

void FILS_SANS_RESERVE() { FILS_SANS_POOL.store(true); }

bool FILS_PARTAGE_POSSIBLE() { return !FILS_DANS_RESERVE && !FILS_SANS_POOL.load(std::memory_order_relaxed); }

}  // namespace FILS_MOD
