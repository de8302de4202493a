// Large pages for the work block and the background making of pages (see
// VUES.hpp).
#include "Memoire/VUES.hpp"

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <cstdlib>
#include <deque>
#include <mutex>
#include <system_error>
#include <thread>
#include <utility>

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

#ifndef MADV_POPULATE_WRITE
#define MADV_POPULATE_WRITE 23  // Linux 5.14; older kernels refuse it (EINVAL)
#endif

// The thread that makes ranges present, started at the first range. Each
// range goes by steps of one large page, so that the end of the process
// waits for one step at most.
class Preparation {
 public:
  ~Preparation() {
    {
      const std::lock_guard verrou(garde_);
      arret_ = true;
      a_faire_.clear();
    }
    travail_.notify_all();
  }

  void ajouter(void* p, std::size_t octets) {
    {
      const std::lock_guard verrou(garde_);
      if (refusee_) return;
      if (!fil_.joinable()) {
        try {
          fil_ = std::jthread([this] { boucler(); });
        } catch (const std::system_error&) {
          refusee_ = true;  // no thread: the pages come at their first touch
          return;
        }
      }
      a_faire_.emplace_back(static_cast<std::byte*>(p), octets);
    }
    travail_.notify_one();
  }

  void attendre() {
    std::unique_lock verrou(garde_);
    fini_.wait(verrou, [&] { return a_faire_.empty() && !en_cours_; });
  }

 private:
  void boucler() {
    constexpr std::size_t PAS = std::size_t(1) << 21;
    std::unique_lock verrou(garde_);
    for (;;) {
      travail_.wait(verrou, [&] { return arret_ || !a_faire_.empty(); });
      if (arret_) return;
      auto [p, octets] = a_faire_.front();
      a_faire_.pop_front();
      en_cours_ = true;
      verrou.unlock();
      // A range the kernel refuses (gone, or no such advice) is dropped.
      for (std::size_t fait = 0; fait < octets && !arret_.load(std::memory_order_relaxed); fait += PAS)
        if (::madvise(p + fait, std::min(PAS, octets - fait), MADV_POPULATE_WRITE) != 0) break;
      verrou.lock();
      en_cours_ = false;
      if (a_faire_.empty()) fini_.notify_all();
    }
  }

  std::mutex garde_;
  std::condition_variable travail_, fini_;
  std::deque<std::pair<std::byte*, std::size_t>> a_faire_;
  bool en_cours_ = false, refusee_ = false;
  std::atomic<bool> arret_{false};
  std::jthread fil_;  // last: joined before the rest goes
};

Preparation& LOC_PREPARATION() {
  static Preparation p;
  return p;
}

}  // namespace

void VUES_PREPARER(void* p, std::size_t octets) {
  if (p == nullptr || octets == 0) return;
  // The advice takes ranges from a page boundary: the pages inside.
  const std::uintptr_t page = std::uintptr_t(::sysconf(_SC_PAGESIZE));
  const std::uintptr_t debut = (reinterpret_cast<std::uintptr_t>(p) + page - 1) & ~(page - 1);
  const std::uintptr_t fin = (reinterpret_cast<std::uintptr_t>(p) + octets) & ~(page - 1);
  if (fin > debut) LOC_PREPARATION().ajouter(reinterpret_cast<void*>(debut), fin - debut);
}

void VUES_PREPARATIONS_FINIES() { LOC_PREPARATION().attendre(); }

void VUES_PREPARER_GARDE(std::size_t octets) {
  if (octets < AllocGrandesPages<std::byte>::SEUIL || octets > SIZE_MAX - VUES_GRANDE_PAGE) return;
  const std::size_t taille = VUES_OCTETS_LARGES(octets);
  auto& garde = VUES_BLOC_GARDE;
  if (garde.octets >= taille) return;
  void* p = std::aligned_alloc(VUES_GRANDE_PAGE, taille);
  if (p == nullptr) return;  // the table will ask again when it is made
  VUES_GRANDES_PAGES(p, taille);
  std::free(std::exchange(garde.p, p));
  garde.octets = taille;
  VUES_PREPARER(p, taille);
}

}  // namespace VUES
