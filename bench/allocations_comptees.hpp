// The heap allocations of a benchmark program counted: operator new replaced
// by one that counts (ALLOCATIONS) and allocates with malloc. Included by
// exactly one source file of each program that reports allocations.
#pragma once

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
std::atomic<long> ALLOCATIONS{0};
}  // namespace

void* operator new(std::size_t n) {
  ALLOCATIONS.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
// The replaced operator new allocates with malloc: its deletes free.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop
