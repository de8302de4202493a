// TRQ_MEM: the array holders of the traffic engine.
//
// Every variable-sized table of the engine (influence-line ordinates and
// abscissae, transverse coefficients, density laws, wheel tables, cumulative
// areas, per-lane work tables) lives in a holder owned by its record. A
// holder is absent (never sized, or released) or present; a present holder
// has bounds 1..n in each dimension, n >= 0 (present and empty is not
// absent). The one sizing rule: whatever the holder held is dropped, it holds
// exactly the asked size and every element is zero; a negative extent counts
// as 0. Its storage is kept for the next sizing (tables resized at every line
// of a study, where sizes alternate, obtain no new storage once grown);
// LIBERER gives it back. A table its caller writes whole right after is
// sized by DIMENSIONNER_A_ECRIRE instead: the asked size, its elements left
// unset (those of a storage that grows are 0), nothing cleared first. Exhausted storage is not fatal: the sizing
// stores code 10 "allocation memoire" in the engine's register and leaves
// the holder absent; the caller tests the register and returns.
//
// The module keeps no table of its own; its only data are the test switch of
// MEM_INJECTER_ECHEC. Every storage request of the engine (holders and list
// records) goes through MEM_OBTENIR, so an exhaustion always ends in code 10.
#pragma once

#include <cassert>
#include <cstdint>
#include <new>
#include <span>
#include <vector>

namespace TRQ_MEM {

// A pair of reals (in the cumulative areas of a band: positive area, negative
// area). Zero: (0.0, 0.0).
struct TRQ_T_REEL_STR {
  double VALEUR_1 = 0.0;
  double VALEUR_2 = 0.0;
};

// A pair of 32-bit integers. Zero: (0, 0).
struct TRQ_T_ENTIER_STR {
  std::int32_t VALEUR_1 = 0;
  std::int32_t VALEUR_2 = 0;
};

// One-dimensional holder, elements 1..TAILLE().
template <class T>
class Tab1 {
 public:
  bool PRESENT() const { return present_; }
  int TAILLE() const { return static_cast<int>(n_); }
  T& operator()(int i) {
    assert(i >= 1 && i <= TAILLE());
    return v_[static_cast<std::size_t>(i - 1)];
  }
  const T& operator()(int i) const {
    assert(i >= 1 && i <= TAILLE());
    return v_[static_cast<std::size_t>(i - 1)];
  }
  std::span<T> VALEURS() { return std::span<T>(v_).first(n_); }
  std::span<const T> VALEURS() const { return std::span<const T>(v_).first(n_); }
  // Releases the array: the holder becomes absent.
  void LIBERER() {
    std::vector<T>().swap(v_);
    n_ = 0;
    present_ = false;
  }
  // The sizing rule (may throw std::bad_alloc; the engine sizes through MEM_ALLOUER_*).
  void DIMENSIONNER(int n) {
    present_ = false;
    n_ = 0;
    v_.assign(static_cast<std::size_t>(n > 0 ? n : 0), T{});
    n_ = v_.size();
    present_ = true;
  }
  // The size for a caller that writes every element next (nothing cleared).
  void DIMENSIONNER_A_ECRIRE(int n) {
    present_ = false;
    n_ = 0;
    const std::size_t taille = static_cast<std::size_t>(n > 0 ? n : 0);
    if (v_.size() < taille) v_.resize(taille);
    n_ = taille;
    present_ = true;
  }

 private:
  std::vector<T> v_;  // the elements, then storage kept from a larger sizing
  std::size_t n_ = 0;
  bool present_ = false;
};

// Two-dimensional holder, element (i, j) with i in 1..LIGNES(), j in
// 1..COLONNES(), stored column after column.
template <class T>
class Tab2 {
 public:
  bool PRESENT() const { return present_; }
  int LIGNES() const { return m_; }
  int COLONNES() const { return n_; }
  T& operator()(int i, int j) {
    assert(i >= 1 && i <= m_ && j >= 1 && j <= n_);
    return v_[static_cast<std::size_t>(j - 1) * static_cast<std::size_t>(m_) + static_cast<std::size_t>(i - 1)];
  }
  const T& operator()(int i, int j) const {
    assert(i >= 1 && i <= m_ && j >= 1 && j <= n_);
    return v_[static_cast<std::size_t>(j - 1) * static_cast<std::size_t>(m_) + static_cast<std::size_t>(i - 1)];
  }
  // Column j (1..COLONNES()), LIGNES() elements.
  std::span<T> COLONNE(int j) {
    assert(j >= 1 && j <= n_);
    return std::span<T>(v_).subspan(static_cast<std::size_t>(j - 1) * static_cast<std::size_t>(m_),
                                    static_cast<std::size_t>(m_));
  }
  std::span<const T> COLONNE(int j) const {
    assert(j >= 1 && j <= n_);
    return std::span<const T>(v_).subspan(static_cast<std::size_t>(j - 1) * static_cast<std::size_t>(m_),
                                          static_cast<std::size_t>(m_));
  }
  std::span<const T> VALEURS() const {
    return std::span<const T>(v_).first(static_cast<std::size_t>(m_) * static_cast<std::size_t>(n_));
  }
  void LIBERER() {
    std::vector<T>().swap(v_);
    m_ = n_ = 0;
    present_ = false;
  }
  void DIMENSIONNER(int m, int n) {
    m_ = n_ = 0;
    present_ = false;
    const int lignes = m > 0 ? m : 0;
    const int colonnes = n > 0 ? n : 0;
    v_.assign(static_cast<std::size_t>(lignes) * static_cast<std::size_t>(colonnes), T{});
    m_ = lignes;
    n_ = colonnes;
    present_ = true;
  }
  // The size for a caller that writes every element next (nothing cleared).
  void DIMENSIONNER_A_ECRIRE(int m, int n) {
    m_ = n_ = 0;
    present_ = false;
    const int lignes = m > 0 ? m : 0;
    const int colonnes = n > 0 ? n : 0;
    const std::size_t taille = static_cast<std::size_t>(lignes) * static_cast<std::size_t>(colonnes);
    if (v_.size() < taille) v_.resize(taille);
    m_ = lignes;
    n_ = colonnes;
    present_ = true;
  }

 private:
  std::vector<T> v_;
  int m_ = 0;
  int n_ = 0;
  bool present_ = false;
};

using TabI1 = Tab1<std::int32_t>;
using TabR1 = Tab1<double>;
using TabR2 = Tab2<double>;
using TabReelExt = Tab1<TRQ_T_REEL_STR>;
using TabEntierExt = Tab1<TRQ_T_ENTIER_STR>;

// ---- sizing (release, exact size, zeros; 10 on failure, holder absent) ------------
void MEM_ALLOUER_I1(TabI1& TAB, int n);
void MEM_ALLOUER_R1(TabR1& TAB, int n);
// m rows by n columns.
void MEM_ALLOUER_R2(TabR2& TAB, int m, int n);
// The same sizings for a table the caller writes whole right after
// (DIMENSIONNER_A_ECRIRE: nothing cleared).
void MEM_ALLOUER_R1_A_ECRIRE(TabR1& TAB, int n);
void MEM_ALLOUER_R2_A_ECRIRE(TabR2& TAB, int m, int n);
void MEM_ALLOUER_REEL_EXT(TabReelExt& TAB, int n);
void MEM_ALLOUER_ENTIER_EXT(TabEntierExt& TAB, int n);

// ---- clearing of the pair records ---------------------------------------------------
void MEM_VIDER_REEL_STR(TRQ_T_REEL_STR& R);
void MEM_VIDER_ENTIER_STR(TRQ_T_ENTIER_STR& E);

// ---- storage requests of the engine --------------------------------------------------
// True when the pending injected failure falls on this request (see below).
bool MEM_ECHEC_INJECTE();
// Stores code 10 "allocation memoire".
void MEM_SIGNALER_ECHEC();
// Runs the storage request OBTENIR; exhaustion (or an injected failure)
// stores code 10 and gives false, success gives true.
template <class F>
bool MEM_OBTENIR(F&& OBTENIR) {
  if (MEM_ECHEC_INJECTE()) {
    MEM_SIGNALER_ECHEC();
    return false;
  }
  try {
    OBTENIR();
    return true;
  } catch (const std::bad_alloc&) {
    MEM_SIGNALER_ECHEC();
    return false;
  }
}

// This thread's own value of PROPRE (a FILS_MOD::FILS_PROPRE), made at its
// first use on the thread; null, with code 10 stored, when storage ran out.
// Not a storage request that MEM_INJECTER_ECHEC counts.
template <class P>
auto MEM_PROPRE(const P& PROPRE) -> decltype(&*PROPRE) {
  try {
    return &*PROPRE;
  } catch (const std::bad_alloc&) {
    MEM_SIGNALER_ECHEC();
    return nullptr;
  }
}

// Tests: the RANG-th next storage request of the engine on the calling
// thread fails as if storage were exhausted (1 = the next one); 0 disarms.
void MEM_INJECTER_ECHEC(int RANG);

}  // namespace TRQ_MEM
