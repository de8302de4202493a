// Engine state: allocation and release of the directory and dictionary tables,
// the save and restore of the error state, the thread that owns the state.
#include "Veld/VLD_COM_MOD.hpp"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <type_traits>
#include <utility>

#include "Base/TEXTE_MOD.hpp"
#include "Veld/VLD_PARAMETRES_MOD.hpp"

namespace VLD_COM_MOD {

EtatErreur VLD_COM_SAUVER_ERREUR() {
  VLD_VERIFIER_FIL("VLD_COM_SAUVER_ERREUR");
  return EtatErreur{VLD_CODE_LOCAL, VLD_PRIMITIVE_ERREUR, VLD_CAUSE, VLD_ERRNO, VLD_CONTEXTE};
}

void VLD_COM_RESTAURER_ERREUR(const EtatErreur& e) {
  VLD_VERIFIER_FIL("VLD_COM_RESTAURER_ERREUR");
  VLD_CODE_LOCAL = e.code;
  VLD_PRIMITIVE_ERREUR = e.primitive;
  VLD_CAUSE = e.cause;
  VLD_ERRNO = e.errno_systeme;
  VLD_CONTEXTE = e.contexte;
}

#ifndef NDEBUG
namespace {

// The owner: its id, or none while the state is in no one's hands (before
// its first use, or handed over and not yet taken). VLD_CEDE: handed over,
// so that no thread may take it by a plain entry.
std::atomic<std::thread::id> VLD_PROPRIETAIRE{};
std::atomic<bool> VLD_CEDE{false};

[[noreturn]] void VLD_ARRET_FIL(const char* entree, const char* quoi) {
  std::ostringstream m;
  m << "VELD : " << entree << " " << quoi << " (fil " << std::this_thread::get_id() << ", base tenue par le fil "
    << VLD_PROPRIETAIRE.load() << (VLD_CEDE.load() ? ", cedee" : "") << ")\n";
  std::fputs(m.str().c_str(), stderr);
  std::abort();
}

}  // namespace

void VLD_VERIFIER_FIL(const char* entree) {
  const std::thread::id moi = std::this_thread::get_id();
  std::thread::id tenu = VLD_PROPRIETAIRE.load(std::memory_order_acquire);
  if (tenu == moi) return;
  if (tenu == std::thread::id() && !VLD_CEDE.load() && VLD_PROPRIETAIRE.compare_exchange_strong(tenu, moi)) return;
  VLD_ARRET_FIL(entree, "appele par un fil qui ne tient pas la base");
}
#endif

VLD_CESSION::VLD_CESSION() {
#ifndef NDEBUG
  VLD_VERIFIER_FIL("VLD_CESSION");
  cedant_ = std::this_thread::get_id();
  cede_avant_ = VLD_CEDE.exchange(true);
  VLD_PROPRIETAIRE.store(std::thread::id(), std::memory_order_release);
#endif
}

VLD_CESSION::~VLD_CESSION() { reprendre(); }

void VLD_CESSION::reprendre() {
  if (repris_) return;
  repris_ = true;
#ifndef NDEBUG
  std::thread::id libre;
  if (!VLD_PROPRIETAIRE.compare_exchange_strong(libre, cedant_, std::memory_order_acq_rel))
    VLD_ARRET_FIL("VLD_CESSION::reprendre", "reprend la base que tient encore le fil qui l'a recue");
  VLD_CEDE.store(cede_avant_);
#endif
}

VLD_CESSION::Prise::Prise([[maybe_unused]] VLD_CESSION& cession) {
#ifndef NDEBUG
  std::thread::id libre;
  if (cession.repris_ || !VLD_CEDE.load() ||
      !VLD_PROPRIETAIRE.compare_exchange_strong(libre, std::this_thread::get_id(), std::memory_order_acq_rel))
    VLD_ARRET_FIL("VLD_CESSION::Prise", "prend une base qui ne lui est pas cedee");
#endif
}

VLD_CESSION::Prise::~Prise() {
#ifndef NDEBUG
  std::thread::id moi = std::this_thread::get_id();
  if (!VLD_PROPRIETAIRE.compare_exchange_strong(moi, std::thread::id(), std::memory_order_acq_rel))
    VLD_ARRET_FIL("VLD_CESSION::Prise", "rend une base qu'il ne tient pas");
#endif
}

VLD_TACHE_CEDEE::VLD_TACHE_CEDEE(std::function<void()> travail, FILS_MOD::FILS_TACHE::Repli repli)
    : travail_(std::move(travail)) {
  if (!travail_) return;
  cession_.emplace();
  tache_.emplace(
      [this] {
        const VLD_CESSION::Prise prise(*cession_);
        travail_();
      },
      repli);
  if (tache_->lancee()) return;
  tache_.reset();
  cession_.reset();
}

VLD_TACHE_CEDEE::~VLD_TACHE_CEDEE() {
  tache_.reset();  // joined
  cession_.reset();
}

bool VLD_TACHE_CEDEE::attendre() {
  if (!tache_) return false;
  bool attendue = false;
  try {
    attendue = tache_->attendre();
  } catch (...) {
    cession_.reset();
    throw;
  }
  cession_.reset();
  return attendue;
}

bool VLD_COM_TABLES_ALLOUEES() { return VLD903_VPOINT != nullptr; }

void VLD_COM_ALLOUER_VELD_INI() {
  VLD_VERIFIER_FIL("VLD_COM_ALLOUER_VELD_INI");
  using namespace VLD_PARAMETRES_MOD;
  if (VLD903_VPOINT || VLD903_VNEDIC || VLD903_VNSENT || VLD903_VNBLOC || VLD903_PILDIC ||
      VLD908_DICTIO) {
    TEXTE_MOD::ECRIRE_CONSOLE(" erreur d'allocation : tables de la base de donnees deja allouees");
    throw TEXTE_MOD::ArretProgramme(2, "tables de la base de donnees allouees deux fois");
  }
  const std::size_t nc = std::size_t(VLD_PAR_MAX_CLES) + 1;
  const std::size_t nd = std::size_t(VLD_PAR_MAX_DICO) + 1;
  auto zeros = [](auto& t, std::size_t n) {
    using T = typename std::remove_reference_t<decltype(t)>::element_type;
    t.reset(static_cast<T*>(std::calloc(n, sizeof(T))));
    return t != nullptr;
  };
  if (!zeros(VLD903_VPOINT, nc) || !zeros(VLD903_VNEDIC, nc) || !zeros(VLD903_VNSENT, nc) ||
      !zeros(VLD903_VNBLOC, nc) || !zeros(VLD903_PILDIC, nd) || !zeros(VLD908_DICTIO, nd)) {
    VLD_COM_DESALLOUER_VELD_INI();
    throw TEXTE_MOD::MemoireEpuisee("tables de la base de donnees (" + std::to_string(VLD_PAR_MAX_CLES) + " cles)");
  }
  VLD_TABLES_MAX_CLES = VLD_PAR_MAX_CLES;
  VLD_TABLES_MAX_DICO = VLD_PAR_MAX_DICO;
  VLD_DICO_NOMS_HAUT = 0;
  VLD_TABLES_VIERGES = true;
}

void VLD_COM_DESALLOUER_VELD_INI() {
  VLD_VERIFIER_FIL("VLD_COM_DESALLOUER_VELD_INI");
  VLD903_VPOINT.reset();
  VLD903_VNEDIC.reset();
  VLD903_VNSENT.reset();
  VLD903_VNBLOC.reset();
  VLD903_PILDIC.reset();
  VLD908_DICTIO.reset();
  VLD_TABLES_MAX_CLES = 0;
  VLD_TABLES_MAX_DICO = 0;
}

}  // namespace VLD_COM_MOD
