// A load case whose factorisation finds no memory for its work arrays: the
// executor stops on the kernel's own message, never as an unstable
// structure. The memory is refused by the program's allocator: every
// allocation of this test program goes through the operator new below, which
// fails the ones of a given size while a test asks it to.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <string>

#include "ESSAI_CHGPHAS.hpp"

namespace {
// Allocations of exactly this many bytes fail (0: none).
std::atomic<std::size_t> TAILLE_REFUSEE{0};

void* ALLOUER(std::size_t n) noexcept {
  if (n != 0 && n == TAILLE_REFUSEE.load()) return nullptr;
  return std::malloc(n == 0 ? 1 : n);
}
}  // namespace

// All the forms without an alignment are replaced together, so that memory
// is always taken and given back by the same pair (malloc, free).
void* operator new(std::size_t n) {
  if (void* p = ALLOUER(n)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t n) { return ::operator new(n); }
void* operator new(std::size_t n, const std::nothrow_t&) noexcept { return ALLOUER(n); }
void* operator new[](std::size_t n, const std::nothrow_t&) noexcept { return ALLOUER(n); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }

namespace {

using namespace essai_chgphas;

class Memoire : public Chgphas {};

// A beam of 1999 bars on two end supports under a uniform load: 6000
// equations. The factorisation takes a vector of one real per equation,
// 48,000 bytes, a size nothing else of the case asks (the stiffness itself
// lies in the work block).
TEST_F(Memoire, FactorisationWithoutMemoryIsNoUnstableStructure) {
  const int n = 2000;
  std::string t = "<5> " + std::to_string(n) + " " + std::to_string(n - 1) + " 2\n<7> <8>\n<98> " + std::to_string(2 * n) + "\n<6>\n";
  for (int i = 1; i <= n; ++i) t += std::to_string(i) + " " + std::to_string(i - 1) + " 0\n";
  t += "<20>\n";
  for (int i = 1; i < n; ++i) t += std::to_string(i) + " " + std::to_string(i) + " " + std::to_string(i + 1) + "\n";
  t += "<44>\n<11> <36> 0.05 <41> 0.0004\n<23>\n1 <6> 1 <24> <25>\n2 <6> " + std::to_string(n) + " <25>\n";
  ASSERT_EQ(executer(t), "");
  materiaux.constantes(n - 1, 2.1e8, 0.3, 78.5, 1.2e-5);
  executer("<90> 1\n<20> <11> <91> <78> -12\n");
  preparer_calcul();
  int etat = 0;
  std::string sortie;
  TAILLE_REFUSEE = 3 * n * sizeof(double);
  const int ier = executer_cas(1, false, etat, &sortie);
  TAILLE_REFUSEE = 0;
  EXPECT_EQ(ier, CHGPHAS_EXECUTE_MOD::EXE_SIGNALE) << sortie;
  EXPECT_EQ(compter(sortie, "erreur : resolution impossible : memoire insuffisante pour factoriser la matrice de rigidite"),
            1)
      << sortie;
  EXPECT_EQ(compter(sortie, "instable"), 0) << sortie;
  // With its memory the same case is solved: R = qL/2 at each end (rigid
  // supports are stiff springs; 2000 nodes lose a few more digits).
  preparer_calcul();
  etat = 0;
  ASSERT_EQ(executer_cas(1, false, etat, &sortie), 0) << sortie;
  const double qL = 12.0 * (n - 1);
  EXPECT_NEAR(reaction(1)[1], qL / 2, 1e-5 * qL);
  EXPECT_NEAR(reaction(2)[1], qL / 2, 1e-5 * qL);
}

}  // namespace
