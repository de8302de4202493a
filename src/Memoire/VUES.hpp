// Views of the work block: 1-based arrays of 4-byte integers (KA, KB), 8-byte
// reals (VA, WB), 2-byte integers and bytes over the same memory.
//
// Several views alias one block of 8-byte words, so every access copies bytes
// (std::memcpy), which is legal whatever the view and compiles to a plain load
// or store. KA(i) gives a small reference object: it reads as the value and can
// be assigned (KA(i) = 5; KA(i) += 1; int n = KA(i);).
//
// The first element is 1; 0 means none. With QOR_VERIF_BORNES defined (the
// sanitized test build) every index is checked against the view's extent.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <utility>
#include <vector>

#ifdef QOR_VERIF_BORNES
#include <cstdio>
#include <cstdlib>
#endif

namespace VUES {

// Reference to one element of type T at a byte address.
template <class T>
class Ref {
 public:
  explicit Ref(std::byte* p) : p_(p) {}
  operator T() const {
    T v;
    std::memcpy(&v, p_, sizeof(T));
    return v;
  }
  Ref& operator=(T v) {
    std::memcpy(p_, &v, sizeof(T));
    return *this;
  }
  Ref& operator=(const Ref& o) { return *this = T(o); }
  Ref& operator+=(T v) { return *this = T(T(*this) + v); }
  Ref& operator-=(T v) { return *this = T(T(*this) - v); }
  Ref& operator*=(T v) { return *this = T(T(*this) * v); }
  Ref& operator/=(T v) { return *this = T(T(*this) / v); }

 private:
  std::byte* p_;
};

// 1-based view of elements of type T starting at a byte address.
template <class T>
class Vue {
 public:
  Vue() = default;
  // base: address of element 1; n: number of elements reachable.
  Vue(std::byte* base, std::int64_t n) : base_(base), n_(n) {}

  Ref<T> operator()(std::int64_t i) const { return Ref<T>(adresse(i)); }
  T lire(std::int64_t i) const { return T(Ref<T>(adresse(i))); }
  void ecrire(std::int64_t i, T v) const { Ref<T>(adresse(i)) = v; }
  // Number of elements reachable through the view.
  std::int64_t taille() const { return n_; }
  // Byte address of element i (i may be taille()+1: one past the end).
  std::byte* adresse(std::int64_t i) const {
#ifdef QOR_VERIF_BORNES
    if (i < 1 || i > n_ + 1) {
      std::fprintf(stderr, "indice %lld hors de la vue 1..%lld\n", (long long)i, (long long)n_);
      std::abort();
    }
#endif
    return base_ + (i - 1) * std::int64_t(sizeof(T));
  }
  std::byte* base() const { return base_; }
  // View whose element 1 is element i of this one.
  Vue depuis(std::int64_t i) const { return Vue(adresse(i), n_ - (i - 1)); }
  // The same bytes seen as elements of another type.
  template <class U>
  Vue<U> comme() const {
    return Vue<U>(base_, n_ * std::int64_t(sizeof(T)) / std::int64_t(sizeof(U)));
  }
  // Copies n elements from index i into out / from in to index i.
  void copier_vers(std::int64_t i, std::int64_t n, T* out) const {
    if (n > 0) std::memcpy(out, adresse(i), size_t(n) * sizeof(T)), (void)adresse(i + n);
  }
  void copier_depuis(std::int64_t i, std::int64_t n, const T* in) const {
    if (n > 0) std::memcpy(adresse(i), in, size_t(n) * sizeof(T)), (void)adresse(i + n);
  }

 private:
  std::byte* base_ = nullptr;
  std::int64_t n_ = 0;
};

using VueK = Vue<std::int32_t>;   // KA, KB: 4-byte integers
using VueV = Vue<double>;         // VA, WB: 8-byte reals
using VueI2 = Vue<std::int16_t>;  // 2-byte integers
using VueB = Vue<std::uint8_t>;   // bytes

// The work block: one allocation of 8-byte words, seen through the views.
// Its words start at zero. The block comes from calloc: a large block is
// given by the system as pages of zeros made only when first used, so a
// run pays (time and memory) for the part of the block it touches, not for
// the whole size of the parameter file. Those pages are asked as large
// pages where the system has them: a big stiffness profile touches its
// memory first when it is zeroed, and small pages make that first touch cost
// as much as the factorisation.
void VUES_GRANDES_PAGES(void* p, std::size_t octets);
// The memory the process may still take, in bytes: the smaller of what the
// machine has available and what its address-space limit leaves; -1 when
// neither is known.
std::int64_t VUES_MEMOIRE_DISPONIBLE();
// What the machine has available (bytes), -1 when not known.
std::int64_t VUES_MEMOIRE_MACHINE();
// The address-space limit of the process and what it has mapped, in bytes
// (limite -1: none).
void VUES_LIMITE_ADRESSES(std::int64_t& limite, std::int64_t& utilise);
class BlocTravail {
 public:
  BlocTravail() = default;
  explicit BlocTravail(std::int64_t nb_mots)
      : mots_(static_cast<std::int64_t*>(std::calloc(size_t(nb_mots), sizeof(std::int64_t)))),
        nb_mots_(mots_ ? nb_mots : 0) {
    if (nb_mots > 0 && !mots_) throw std::bad_alloc();
    VUES_GRANDES_PAGES(mots_.get(), std::size_t(nb_octets()));
  }
  std::int64_t nb_mots() const { return nb_mots_; }
  std::int64_t nb_octets() const { return nb_mots() * 8; }
  VueK KA() { return VueK(octets(), nb_octets() / 4); }
  VueV VA() { return VueV(octets(), nb_mots()); }
  VueI2 I2() { return VueI2(octets(), nb_octets() / 2); }
  VueB B() { return VueB(octets(), nb_octets()); }

 private:
  struct Liberer {
    void operator()(std::int64_t* p) const { std::free(p); }
  };
  std::byte* octets() { return reinterpret_cast<std::byte*>(mots_.get()); }
  std::unique_ptr<std::int64_t[], Liberer> mots_;
  std::int64_t nb_mots_ = 0;
};

// The last large block given back on this thread, kept for the next large
// table (the records of the next case, the listing's read of the record just
// written): its pages are already made. Nothing to destroy, so that tables
// of static duration may still give their blocks back at the end.
struct BlocGarde {
  void* p = nullptr;
  std::size_t octets = 0;
};
inline thread_local BlocGarde VUES_BLOC_GARDE;

// Allocator of the tables that a large model makes megabytes long (a record
// per bar or per node): from 1 MiB on, whole large pages aligned on their
// size, whose first touch costs a small fraction of that of 4 kB pages, or
// the block kept when it is large enough; below, the ordinary heap. The size
// given back decides the path as the size asked did.
template <class T>
struct AllocGrandesPages {
  using value_type = T;
  static constexpr std::size_t GRANDE_PAGE = std::size_t(1) << 21;
  static constexpr std::size_t SEUIL = std::size_t(1) << 20;
  AllocGrandesPages() = default;
  template <class U>
  AllocGrandesPages(const AllocGrandesPages<U>&) noexcept {}
  T* allocate(std::size_t n) {
    if (n > (SIZE_MAX - GRANDE_PAGE) / sizeof(T)) throw std::bad_array_new_length();
    if (n * sizeof(T) < SEUIL) return std::allocator<T>().allocate(n);
    const std::size_t octets = LARGES(n);
    auto& garde = VUES_BLOC_GARDE;
    if (garde.octets >= octets) {
      garde.octets = 0;
      return static_cast<T*>(std::exchange(garde.p, nullptr));
    }
    void* p = std::aligned_alloc(GRANDE_PAGE, octets);
    if (p == nullptr) throw std::bad_alloc();
    VUES_GRANDES_PAGES(p, octets);
    return static_cast<T*>(p);
  }
  void deallocate(T* p, std::size_t n) noexcept {
    if (n * sizeof(T) < SEUIL) return std::allocator<T>().deallocate(p, n);
    // At least LARGES(n) bytes: a block reused is as large as the kept one was.
    auto& garde = VUES_BLOC_GARDE;
    void* rendu = p;
    if (LARGES(n) > garde.octets) {
      rendu = std::exchange(garde.p, p);
      garde.octets = LARGES(n);
    }
    std::free(rendu);
  }
  template <class U>
  bool operator==(const AllocGrandesPages<U>&) const noexcept {
    return true;
  }

 private:
  static std::size_t LARGES(std::size_t n) { return (n * sizeof(T) + GRANDE_PAGE - 1) / GRANDE_PAGE * GRANDE_PAGE; }
};

}  // namespace VUES
