// VECTEUR_COURT: a vector that holds its first N elements in itself.
//
// Up to N elements live in the object (where the heap block's address goes
// once there are more), more on the heap. Tables of many small lists (a
// section's values, a bar's fibre distances) otherwise take a heap block
// each: twice the memory, and as many allocations and fresh pages at their
// first build. The interface is that of a vector, as far as it is used; the
// elements are trivially copyable.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <type_traits>
#include <vector>

namespace VECTEUR_COURT {

template <class T, std::size_t N>
class VecteurCourt {
  static_assert(std::is_trivially_copyable_v<T> && N >= 1);

 public:
  using value_type = T;
  using size_type = std::size_t;
  using iterator = T*;
  using const_iterator = const T*;
  using reference = T&;
  using const_reference = const T&;

  VecteurCourt() = default;
  explicit VecteurCourt(std::size_t n, const T& v = T()) { assign(n, v); }
  template <class It>
    requires(!std::is_integral_v<It>)
  VecteurCourt(It debut, It fin) {
    assign(debut, fin);
  }
  VecteurCourt(std::initializer_list<T> l) { assign(l.begin(), l.end()); }
  VecteurCourt(const VecteurCourt& o) { assign(o.begin(), o.end()); }
  VecteurCourt(VecteurCourt&& o) noexcept { prendre(o); }
  VecteurCourt& operator=(const VecteurCourt& o) {
    if (this != &o) assign(o.begin(), o.end());
    return *this;
  }
  VecteurCourt& operator=(VecteurCourt&& o) noexcept {
    if (this != &o) prendre(o);
    return *this;
  }
  ~VecteurCourt() { liberer(); }

  T* data() { return cap_ > N ? u_.tas : u_.local; }
  const T* data() const { return cap_ > N ? u_.tas : u_.local; }
  std::size_t size() const { return n_; }
  bool empty() const { return n_ == 0; }
  std::size_t capacity() const { return cap_; }
  T* begin() { return data(); }
  T* end() { return data() + n_; }
  const T* begin() const { return data(); }
  const T* end() const { return data() + n_; }
  T& operator[](std::size_t i) { return data()[i]; }
  const T& operator[](std::size_t i) const { return data()[i]; }
  T& at(std::size_t i) {
    if (i >= n_) throw std::out_of_range("VecteurCourt");
    return data()[i];
  }
  const T& at(std::size_t i) const { return const_cast<VecteurCourt&>(*this).at(i); }
  T& front() { return data()[0]; }
  T& back() { return data()[n_ - 1]; }

  void clear() { n_ = 0; }
  void reserve(std::size_t n) {
    if (n <= cap_) return;
    if (n > UINT32_MAX) throw std::length_error("VecteurCourt");
    T* t = std::allocator<T>().allocate(n);
    std::copy_n(data(), n_, t);
    liberer();
    u_.tas = t;
    cap_ = std::uint32_t(n);
  }
  void resize(std::size_t n, const T& v = T()) {
    const T copie = v;
    reserve(n);
    if (n > n_) std::fill(data() + n_, data() + n, copie);
    n_ = std::uint32_t(n);
  }
  void assign(std::size_t n, const T& v) {
    const T copie = v;
    n_ = 0;
    resize(n, copie);
  }
  template <class It>
    requires(!std::is_integral_v<It>)
  void assign(It debut, It fin) {
    const auto n = std::size_t(std::distance(debut, fin));
    n_ = 0;
    reserve(n);
    std::copy(debut, fin, data());
    n_ = std::uint32_t(n);
  }
  void push_back(const T& v) {
    const T copie = v;
    if (n_ == cap_) reserve(2 * std::size_t(cap_));
    data()[n_++] = copie;
  }
  T* insert(const T* ou, const T& v) {
    const std::size_t k = std::size_t(ou - data());
    const T copie = v;
    if (n_ == cap_) reserve(2 * std::size_t(cap_));
    std::copy_backward(data() + k, data() + n_, data() + n_ + 1);
    data()[k] = copie;
    ++n_;
    return data() + k;
  }

  friend bool operator==(const VecteurCourt& a, const VecteurCourt& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end());
  }
  friend bool operator==(const VecteurCourt& a, const std::vector<T>& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end());
  }

 private:
  void liberer() {
    if (cap_ > N) std::allocator<T>().deallocate(u_.tas, cap_);
    cap_ = N;
  }
  void prendre(VecteurCourt& o) {
    liberer();
    if (o.cap_ > N) {
      u_.tas = o.u_.tas;
      cap_ = o.cap_;
    } else {
      std::copy_n(o.u_.local, o.n_, u_.local);
    }
    n_ = o.n_;
    o.n_ = 0;
    o.cap_ = N;
  }
  std::uint32_t n_ = 0, cap_ = N;
  union {
    T local[N];
    T* tas;
  } u_;
};

}  // namespace VECTEUR_COURT
