// Numbering lists of the model and the user-number lookups.
//
// Each kind has an index |user number| -> internal number over internal
// numbers 1..vus: numbers from 0 to a bound proportional to the list's length
// (the usual numberings, 1..N with gaps) in a table addressed by the number,
// the others in a hash map. The setters keep it up to date; a lookup rebuilds it when
// it was invalidated, when the list was replaced (address or length changed)
// or when the counter has passed `vus` (entries written behind its back), and
// checks every hit against the list before returning it.
#include "Modele/PRS_MOD.hpp"

#include <algorithm>
#include <cassert>
#include <cstdlib>
#include <memory_resource>
#include <new>
#include <type_traits>
#include <unordered_map>

#include "Modele/MDL_MODELE_MOD.hpp"

namespace PRS_MOD {

namespace {

enum Genre : int { GENRE_NOEUD = 0, GENRE_BARRE = 1, GENRE_APPUI = 2 };

// Key -> internal number (0: none). Keys in [0, borne) sit in `direct`,
// which grows to the largest such key met; the others in `carte`.
class IndexCles {
 public:
  // Forgets every key; keys below a bound of 4 n + 1024 go to the table.
  void vider(std::size_t n) {
    direct_.clear();
    carte_.clear();
    borne_ = std::int64_t(n) * 4 + 1024;
  }
  std::int32_t chercher(std::int32_t cle) const {
    if (cle >= 0 && cle < borne_) return std::size_t(cle) < direct_.size() ? direct_[std::size_t(cle)] : 0;
    const auto it = carte_.find(cle);
    return it == carte_.end() ? 0 : it->second;
  }
  // cle -> i, unless a smaller internal number holds the key already.
  void inserer(std::int32_t cle, std::int32_t i) {
    if (cle >= 0 && cle < borne_) {
      const auto k = std::size_t(cle);
      if (k >= direct_.size())
        direct_.resize(std::min(std::size_t(borne_), std::max({k + 1, 2 * direct_.size(), std::size_t(64)})), 0);
      auto& v = direct_[k];
      if (v == 0 || v > i) v = i;
      return;
    }
    const auto [it, nouveau] = carte_.try_emplace(cle, i);
    if (!nouveau && it->second > i) it->second = i;
  }
  // Removes the key when it leads to i.
  void retirer(std::int32_t cle, std::int32_t i) {
    if (cle >= 0 && cle < borne_) {
      if (std::size_t(cle) < direct_.size() && direct_[std::size_t(cle)] == i) direct_[std::size_t(cle)] = 0;
      return;
    }
    const auto it = carte_.find(cle);
    if (it != carte_.end() && it->second == i) carte_.erase(it);
  }

 private:
  std::vector<std::int32_t> direct_;
  std::int64_t borne_ = 1024;
  // Entries come from a pool of their own: one object defined costs no call
  // to the general allocator.
  std::pmr::unsynchronized_pool_resource reserve_;
  std::pmr::unordered_map<std::int32_t, std::int32_t> carte_{&reserve_};
};

struct IndexNumeros {
  IndexCles cles;
  const std::int32_t* donnees = nullptr;
  std::size_t taille = 0;
  std::int32_t vus = 0;  // internal numbers 1..vus are in the index
  bool valide = false;
};

IndexNumeros INDEX[3];

std::vector<std::int32_t>& PRS_LISTE(int genre) {
  switch (genre) {
    case GENRE_NOEUD: return PRS_LST_NUM_EXT_NOEUD;
    case GENRE_BARRE: return PRS_LST_NUM_EXT_BAR;
    default: return PRS_LST_NUM_EXT_APPUI;
  }
}
std::int32_t PRS_COMPTEUR(int genre) {
  switch (genre) {
    case GENRE_NOEUD: return MDL_MODELE_MOD::MDL_NB_NOEUD;
    case GENRE_BARRE: return MDL_MODELE_MOD::MDL_NB_BAR;
    default: return MDL_MODELE_MOD::MDL_NB_APPUI;
  }
}
// Key of a stored number: bars are compared by absolute value.
std::int32_t PRS_CLE(int genre, std::int32_t num) { return genre == GENRE_BARRE ? std::abs(num) : num; }

void PRS_VERIF_INDICE(std::int32_t i, std::size_t n) {
  assert(i >= 1 && std::size_t(i) <= n && "internal number outside its list");
  (void)i, (void)n;
}

// Rebuilds the index of a kind over internal numbers 1..min(counter, length).
void PRS_INDEXER(int genre) {
  auto& ix = INDEX[genre];
  const auto& l = PRS_LISTE(genre);
  ix.cles.vider(l.size());
  ix.vus = std::min<std::int32_t>(std::max(PRS_COMPTEUR(genre), 0), std::int32_t(l.size()));
  for (std::int32_t i = 1; i <= ix.vus; ++i) ix.cles.inserer(PRS_CLE(genre, l[std::size_t(i - 1)]), i);
  ix.donnees = l.data();
  ix.taille = l.size();
  ix.valide = true;
}

bool PRS_INDEX_A_JOUR(int genre) {
  const auto& ix = INDEX[genre];
  const auto& l = PRS_LISTE(genre);
  return ix.valide && ix.donnees == l.data() && ix.taille == l.size() && PRS_COMPTEUR(genre) <= ix.vus;
}

// Stores num under internal number i and keeps the index in step.
void PRS_FIXER(int genre, std::int32_t i, std::int32_t num) {
  auto& l = PRS_LISTE(genre);
  PRS_VERIF_INDICE(i, l.size());
  auto& ix = INDEX[genre];
  const bool suivi = ix.valide && ix.donnees == l.data() && ix.taille == l.size();
  auto& place = l[std::size_t(i - 1)];
  if (suivi) {
    ix.cles.retirer(PRS_CLE(genre, place), i);
    ix.cles.inserer(PRS_CLE(genre, num), i);
    ix.vus = std::max(ix.vus, i);
  }
  place = num;
}

// First internal number in 1..counter whose stored number has key num.
std::int32_t PRS_CHERCHER(int genre, std::int32_t num) {
  const std::int32_t n = PRS_COMPTEUR(genre);
  if (n <= 0) return 0;
  const auto& l = PRS_LISTE(genre);
  for (int essai = 0; essai < 2; ++essai) {
    if (!PRS_INDEX_A_JOUR(genre)) PRS_INDEXER(genre);
    const std::int32_t i = INDEX[genre].cles.chercher(num);
    if (i == 0 || i > n) return 0;
    if (std::size_t(i) <= l.size() && PRS_CLE(genre, l[std::size_t(i - 1)]) == num) return i;
    INDEX[genre].valide = false;  // stale hit: rebuild once
  }
  return 0;
}

bool PRS_LIRE_DRAPEAU(const std::vector<bool>& v, std::int32_t i) {
  PRS_VERIF_INDICE(i, v.size());
  return v[std::size_t(i - 1)];
}
void PRS_FIXER_DRAPEAU(std::vector<bool>& v, std::int32_t i, bool actif) {
  PRS_VERIF_INDICE(i, v.size());
  v[std::size_t(i - 1)] = actif;
}
std::int32_t PRS_LIRE(const std::vector<std::int32_t>& v, std::int32_t i) {
  PRS_VERIF_INDICE(i, v.size());
  return v[std::size_t(i - 1)];
}

}  // namespace

void PRS_FIXER_NUM_NOEUD(std::int32_t i, std::int32_t num) { PRS_FIXER(GENRE_NOEUD, i, num); }
void PRS_LIRE_NUM_NOEUD(std::int32_t i, std::int32_t& num) { num = PRS_LIRE(PRS_LST_NUM_EXT_NOEUD, i); }
bool PRS_EST_ACTIF_NOEUD(std::int32_t i) { return PRS_LIRE_DRAPEAU(PRS_LST_ACTIF_NOEUD, i); }
void PRS_FIXER_ACTIF_NOEUD(std::int32_t i, bool actif) { PRS_FIXER_DRAPEAU(PRS_LST_ACTIF_NOEUD, i, actif); }

void PRS_FIXER_NUM_BAR(std::int32_t i, std::int32_t num) { PRS_FIXER(GENRE_BARRE, i, num); }
void PRS_LIRE_NUM_BAR(std::int32_t i, std::int32_t& num) { num = std::abs(PRS_LIRE(PRS_LST_NUM_EXT_BAR, i)); }
bool PRS_EST_ACTIF_BAR(std::int32_t i) { return PRS_LIRE_DRAPEAU(PRS_LST_ACTIF_BAR, i); }
void PRS_FIXER_ACTIF_BAR(std::int32_t i, bool actif) { PRS_FIXER_DRAPEAU(PRS_LST_ACTIF_BAR, i, actif); }

void PRS_FIXER_NUM_APPUI(std::int32_t i, std::int32_t num) { PRS_FIXER(GENRE_APPUI, i, num); }
void PRS_LIRE_NUM_APPUI(std::int32_t i, std::int32_t& num) { num = PRS_LIRE(PRS_LST_NUM_EXT_APPUI, i); }
bool PRS_EST_ACTIF_APPUI(std::int32_t i) { return PRS_LIRE_DRAPEAU(PRS_LST_ACTIF_APPUI, i); }
void PRS_FIXER_ACTIF_APPUI(std::int32_t i, bool actif) { PRS_FIXER_DRAPEAU(PRS_LST_ACTIF_APPUI, i, actif); }

void PRS_REALLOUER(std::int32_t nb_noeuds, std::int32_t nb_barres, std::int32_t nb_appuis, int& ier) {
  ier = PRS_OK;
  auto n = [](std::int32_t v) { return std::size_t(std::max<std::int32_t>(v, 0)); };
  // New lists built aside, then swapped in: a shortage leaves the old ones.
  auto nouvelle = [](const auto& v, std::size_t lg) {
    std::remove_cvref_t<decltype(v)> r(lg);
    std::copy_n(v.begin(), std::min(lg, v.size()), r.begin());
    return r;
  };
  try {
    auto num_appui = nouvelle(PRS_LST_NUM_EXT_APPUI, n(nb_appuis));
    auto actif_appui = nouvelle(PRS_LST_ACTIF_APPUI, n(nb_appuis));
    auto num_noeud = nouvelle(PRS_LST_NUM_EXT_NOEUD, n(nb_noeuds));
    auto actif_noeud = nouvelle(PRS_LST_ACTIF_NOEUD, n(nb_noeuds));
    auto num_bar = nouvelle(PRS_LST_NUM_EXT_BAR, n(nb_barres));
    auto actif_bar = nouvelle(PRS_LST_ACTIF_BAR, n(nb_barres));
    auto nb_pe = nouvelle(PRS_NB_PE, n(nb_barres));
    PRS_LST_NUM_EXT_APPUI.swap(num_appui);
    PRS_LST_ACTIF_APPUI.swap(actif_appui);
    PRS_LST_NUM_EXT_NOEUD.swap(num_noeud);
    PRS_LST_ACTIF_NOEUD.swap(actif_noeud);
    PRS_LST_NUM_EXT_BAR.swap(num_bar);
    PRS_LST_ACTIF_BAR.swap(actif_bar);
    PRS_NB_PE.swap(nb_pe);
  } catch (const std::bad_alloc&) {
    ier = PRS_MEMOIRE;
  }
  PRS_INDEX_INVALIDER();
}

void PRS_EFFACER() {
  for (auto* v : {&PRS_LST_NUM_EXT_NOEUD, &PRS_LST_NUM_EXT_BAR, &PRS_LST_NUM_EXT_APPUI})
    std::fill(v->begin(), v->end(), 0);
  for (auto* v : {&PRS_LST_ACTIF_NOEUD, &PRS_LST_ACTIF_BAR, &PRS_LST_ACTIF_APPUI})
    std::fill(v->begin(), v->end(), false);
  PRS_INDEX_INVALIDER();
}

void PRS_LIBERER() {
  for (auto* v : {&PRS_LST_NUM_EXT_NOEUD, &PRS_LST_NUM_EXT_BAR, &PRS_LST_NUM_EXT_APPUI}) {
    v->clear();
    v->shrink_to_fit();
  }
  for (auto* v : {&PRS_LST_ACTIF_NOEUD, &PRS_LST_ACTIF_BAR, &PRS_LST_ACTIF_APPUI}) {
    v->clear();
    v->shrink_to_fit();
  }
  PRS_INDEX_INVALIDER();
}

void PRS_INDEX_INVALIDER() {
  for (auto& ix : INDEX) {
    ix.valide = false;
    ix.cles.vider(0);
  }
}

void PRS_DIMENSIONNER() {
  const auto& d = MDL_MODELE_MOD::MDL_DIMENSIONS_STRUCTURE;
  auto taille = [](auto& v, std::int32_t n) {
    if (std::int64_t(v.size()) < n) v.resize(std::size_t(n));
  };
  const std::int32_t nn = std::max(d.nmax_noeuds, d.nb_noeuds);
  const std::int32_t na = std::max(d.nmax_appuis, d.nb_appuis);
  const std::int32_t nb = std::max(d.nmax_barres, d.nb_barres);
  taille(PRS_LST_NUM_EXT_NOEUD, nn);
  taille(PRS_LST_ACTIF_NOEUD, nn);
  taille(PRS_LST_NUM_EXT_APPUI, na);
  taille(PRS_LST_ACTIF_APPUI, na);
  taille(PRS_LST_NUM_EXT_BAR, nb);
  taille(PRS_LST_ACTIF_BAR, nb);
  taille(PRS_NB_PE, nb);
  PRS_INDEX_INVALIDER();
}

void PRS_REINITIALISER() {
  PRS_LIBERER();
  PRS_NB_PE.clear();
}

}  // namespace PRS_MOD

void MDL_NOEUD_RECHERCHE_NUM_INT(std::int32_t num_ext, std::int32_t& num_int) {
  num_int = PRS_MOD::PRS_CHERCHER(PRS_MOD::GENRE_NOEUD, num_ext);
}
void MDL_BARRE_RECHERCHE_NUM_INT(std::int32_t num_ext, std::int32_t& num_int) {
  num_int = PRS_MOD::PRS_CHERCHER(PRS_MOD::GENRE_BARRE, num_ext);
}
void MDL_APPUI_RECHERCHE_NUM_INT(std::int32_t num_ext, std::int32_t& num_int) {
  num_int = PRS_MOD::PRS_CHERCHER(PRS_MOD::GENRE_APPUI, num_ext);
}
