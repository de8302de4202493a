// FILS_MOD: the pool of worker threads (see the header).
#include "Memoire/FILS_MOD.hpp"

#include <malloc.h>
#include <pthread.h>
#include <sched.h>
#include <sys/resource.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <exception>
#include <fstream>
#include <mutex>
#include <new>
#include <sstream>
#include <string>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

namespace FILS_MOD {

namespace {

// At most this many threads wait in the pool.
constexpr std::size_t FILS_MAX = 256;

// True on the pool's own threads: a call from a slice runs on its caller.
thread_local bool FILS_DANS_RESERVE = false;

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

namespace {

// A mount point of /proc/self/mountinfo with its octal escapes (\040 for a
// space) put back.
std::string LOC_SANS_ECHAPPEMENTS(const std::string& m) {
  const auto octal = [](char c) { return c >= '0' && c <= '7'; };
  std::string r;
  for (std::size_t i = 0; i < m.size(); ++i) {
    if (m[i] == '\\' && i + 3 < m.size() && m[i + 1] <= '3' && octal(m[i + 1]) && octal(m[i + 2]) &&
        octal(m[i + 3])) {
      r += char((m[i + 1] - '0') * 64 + (m[i + 2] - '0') * 8 + (m[i + 3] - '0'));
      i += 3;
    } else {
      r += m[i];
    }
  }
  return r;
}

// Whether `mot` is one of the comma-separated words of `liste`.
bool LOC_DANS_LISTE(const std::string& liste, const std::string& mot) {
  std::istringstream in(liste);
  for (std::string m; std::getline(in, m, ',');)
    if (m == mot) return true;
  return false;
}

// Processors' worth of one level's quota, rounded up; 0 when it sets none.
std::size_t LOC_QUOTA_NIVEAU(const std::string& dossier, bool v2) {
  long long quota = -1, periode = 0;
  if (v2) {
    std::ifstream f(dossier + "/cpu.max");
    std::string q;
    if (!(f >> q >> periode) || q == "max") return 0;
    try {
      quota = std::stoll(q);
    } catch (const std::exception&) {
      return 0;
    }
  } else {
    std::ifstream fq(dossier + "/cpu.cfs_quota_us"), fp(dossier + "/cpu.cfs_period_us");
    if (!(fq >> quota) || !(fp >> periode)) return 0;
  }
  if (quota <= 0 || periode <= 0) return 0;
  return std::size_t(std::max(1LL, (quota + periode - 1) / periode));
}

}  // namespace

std::size_t FILS_QUOTA_PROCESSEURS(std::string_view racine_vue) {
  const std::string racine(racine_vue);
  // The process's cgroup in each hierarchy: v2 ("0::/chemin") and the v1
  // hierarchy holding the cpu controller ("4:cpu,cpuacct:/chemin").
  std::string chemin_v2, chemin_v1;
  bool vu_v2 = false, vu_v1 = false;
  {
    std::ifstream f(racine + "/proc/self/cgroup");
    for (std::string l; std::getline(f, l);) {
      const auto a = l.find(':'), b = a == std::string::npos ? a : l.find(':', a + 1);
      if (b == std::string::npos) continue;
      const std::string ctl = l.substr(a + 1, b - a - 1), chemin = l.substr(b + 1);
      if (l.compare(0, a, "0") == 0 && ctl.empty()) {
        chemin_v2 = chemin;
        vu_v2 = true;
      } else if (LOC_DANS_LISTE(ctl, "cpu")) {
        chemin_v1 = chemin;
        vu_v1 = true;
      }
    }
  }
  std::size_t plus_petit = 0;
  std::ifstream f(racine + "/proc/self/mountinfo");
  for (std::string l; std::getline(f, l);) {
    // id parent maj:min root mount-point options [optional...] - type source super-options
    std::istringstream in(l);
    std::string id, parent, dev, base, point, champ;
    if (!(in >> id >> parent >> dev >> base >> point)) continue;
    while (in >> champ && champ != "-") {
    }
    std::string type, source, options;
    if (!(in >> type >> source >> options)) continue;
    const bool v2 = type == "cgroup2";
    if (v2 ? !vu_v2 : !(type == "cgroup" && vu_v1 && LOC_DANS_LISTE(options, "cpu"))) continue;
    const std::string chemin = v2 ? chemin_v2 : chemin_v1;
    base = LOC_SANS_ECHAPPEMENTS(base);
    point = racine + LOC_SANS_ECHAPPEMENTS(point);
    // The cgroup's folder below the mount (a cgroup outside the mount's
    // root, as a namespace shows it, is read at the mount point alone).
    std::string relatif;
    if (base == "/")
      relatif = chemin == "/" ? "" : chemin;
    else if (chemin.compare(0, base.size(), base) == 0 && (chemin.size() == base.size() || chemin[base.size()] == '/'))
      relatif = chemin.substr(base.size());
    // From the cgroup up to the mount point: the least quota rules.
    for (;;) {
      const std::size_t n = LOC_QUOTA_NIVEAU(point + relatif, v2);
      if (n > 0 && (plus_petit == 0 || n < plus_petit)) plus_petit = n;
      if (relatif.empty()) break;
      const auto barre = relatif.rfind('/');
      relatif.erase(barre == std::string::npos ? 0 : barre);
    }
  }
  return plus_petit;
}

std::size_t FILS_PROCESSEURS_PERMIS() {
  // A run confined to some processors (taskset, a container's cpuset) gets
  // teams of that size, and one given a share of the processors' time (a
  // container's quota) teams of that share: more threads would only wait
  // for each other.
  std::size_t n = std::max(1u, std::thread::hardware_concurrency());
  cpu_set_t permis;
  CPU_ZERO(&permis);
  if (::sched_getaffinity(0, sizeof permis, &permis) == 0 && CPU_COUNT(&permis) > 0)
    n = std::size_t(CPU_COUNT(&permis));
  const std::size_t quota = FILS_QUOTA_PROCESSEURS();
  return quota > 0 ? std::min(n, quota) : n;
}

std::size_t FILS_NOMBRE(int demande) {
  static const std::size_t permis = FILS_PROCESSEURS_PERMIS();
  return demande > 0 ? std::size_t(demande) : permis;
}

std::size_t FILS_NB_DEMARRES() { return LOC_RESERVE().nb_demarres(); }

bool FILS_PARTAGE_POSSIBLE() { return !FILS_DANS_RESERVE; }

bool FILS_ARENE_UNIQUE_SOUS_LIMITE() {
  rlimit l{};
  if (::getrlimit(RLIMIT_AS, &l) != 0 || l.rlim_cur == RLIM_INFINITY) return false;
  (void)::mallopt(M_ARENA_MAX, 1);
  return true;
}

FILS_CLE::FILS_CLE(void (*detruire)(void*)) {
  // Keys run out only past some hundreds: a fault of the program.
  if (const int e = ::pthread_key_create(&cle_, detruire); e != 0)
    throw std::system_error(e, std::generic_category(), "pthread_key_create");
}

void FILS_CLE::poser(void* valeur) const {
  if (::pthread_setspecific(cle_, valeur) != 0) throw std::bad_alloc();
}

FILS_TACHE::FILS_TACHE(std::function<void()> travail, Repli repli) : travail_(std::move(travail)) {
  if (!travail_) return;
  try {
    fil_ = std::thread([this] { executer(); });
  } catch (const std::system_error&) {
    // No thread to be had (the system's refusal, or no memory for the
    // thread's state): the caller does the work, unless it may not.
  } catch (const std::bad_alloc&) {
  }
  if (!fil_.joinable()) {
    if (repli == Repli::AUCUN) return;
    executer();
  }
  lancee_ = true;
}

void FILS_TACHE::executer() noexcept {
  try {
    travail_();
  } catch (...) {
    echec_ = std::current_exception();
  }
}

FILS_TACHE::~FILS_TACHE() {
  if (fil_.joinable()) fil_.join();
}

bool FILS_TACHE::attendre() {
  if (fil_.joinable()) fil_.join();
  if (!lancee_ || attendue_) return false;
  attendue_ = true;
  if (echec_) std::rethrow_exception(std::exchange(echec_, nullptr));
  return true;
}

}  // namespace FILS_MOD
