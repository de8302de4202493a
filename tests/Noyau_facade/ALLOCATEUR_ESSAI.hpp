// The allocator of a test program that watches or refuses its memory: every
// form of operator new without an alignment is replaced, together with its
// delete, so that memory is always taken and given back by the same pair
// (malloc, free). Allocations are counted; one of the size a test names
// fails (std::bad_alloc, or nullptr for the nothrow forms) while it is named.
//
// Replacements of the global operators: include this header in exactly one
// source file of a test program.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <new>

namespace essai_allocateur {
// Allocations made since the program started.
inline std::atomic<long> NB_ALLOCATIONS{0};
// Allocations of exactly this many bytes fail (0: none).
inline std::atomic<std::size_t> TAILLE_REFUSEE{0};

inline void* ALLOUER(std::size_t n) noexcept {
  ++NB_ALLOCATIONS;
  if (n != 0 && n == TAILLE_REFUSEE.load()) return nullptr;
  return std::malloc(n == 0 ? 1 : n);
}
}  // namespace essai_allocateur

// The replaced new and delete pair malloc with free by design; an optimiser
// that inlines a delete into its caller sees the caller's new paired with
// free and would warn.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t n) {
  if (void* p = essai_allocateur::ALLOUER(n)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t n) { return ::operator new(n); }
void* operator new(std::size_t n, const std::nothrow_t&) noexcept { return essai_allocateur::ALLOUER(n); }
void* operator new[](std::size_t n, const std::nothrow_t&) noexcept { return essai_allocateur::ALLOUER(n); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
#pragma GCC diagnostic pop
