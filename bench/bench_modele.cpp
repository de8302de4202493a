// Model definition: numbering N objects (one lookup and one store each, as
// the creators do) must stay linear in N; the lookups of a defined structure;
// the fibre table filled as the characteristics command fills it; the
// per-bar lists sized by the structure command in fresh memory.
#include <benchmark/benchmark.h>

#include <malloc.h>

#include <array>

#include "Materiau/VEG_BAR_MAT_MOD.hpp"
#include "Modele/MDL_BAR_FIBRE_MOD.hpp"
#include "Modele/MDL_MODELE_MOD.hpp"
#include "Modele/PRS_MOD.hpp"

namespace {

using namespace MDL_MODELE_MOD;

void preparer(int n) {
  MDL_MODELE_REINITIALISER();
  PRS_MOD::PRS_REINITIALISER();
  MDL_NB_MAX_NOEUD = n;
  int ier = 0;
  PRS_MOD::PRS_REALLOUER(n, 1, 1, ier);
}

// Creating n nodes with user numbers in a scattered order.
void BM_NumeroterNoeuds(benchmark::State& etat) {
  const int n = int(etat.range(0));
  for (auto _ : etat) {
    etat.PauseTiming();
    preparer(n);
    etat.ResumeTiming();
    for (int k = 0; k < n; ++k) {
      const std::int32_t u = std::int32_t((std::int64_t(k) * 7919) % n) + 1;
      std::int32_t i = 0;
      MDL_NOEUD_RECHERCHE_NUM_INT(u, i);
      if (i == 0) i = ++MDL_NB_NOEUD;
      PRS_MOD::PRS_FIXER_NUM_NOEUD(i, u);
      PRS_MOD::PRS_FIXER_ACTIF_NOEUD(i, true);
    }
    benchmark::DoNotOptimize(MDL_NB_NOEUD);
  }
  etat.SetComplexityN(n);
}
BENCHMARK(BM_NumeroterNoeuds)->RangeMultiplier(4)->Range(1 << 10, 1 << 18)->Complexity();

// Lookups of every user number of a defined structure.
void BM_RechercherNoeuds(benchmark::State& etat) {
  const int n = int(etat.range(0));
  preparer(n);
  for (int k = 1; k <= n; ++k) PRS_MOD::PRS_FIXER_NUM_NOEUD(++MDL_NB_NOEUD, 3 * k);
  for (auto _ : etat) {
    std::int64_t somme = 0;
    for (int k = 1; k <= n; ++k) {
      std::int32_t i = 0;
      MDL_NOEUD_RECHERCHE_NUM_INT(3 * k, i);
      somme += i;
    }
    benchmark::DoNotOptimize(somme);
  }
  etat.SetComplexityN(n);
}
BENCHMARK(BM_RechercherNoeuds)->RangeMultiplier(4)->Range(1 << 10, 1 << 18)->Complexity();

// A fresh table of n bars given their fibre distances one bar at a time
// through one reused record (range(1) values a bar: 4 for a constant law of
// a space frame, 12 for a parabolic one), then the table emptied.
void BM_TableFibres(benchmark::State& etat) {
  using namespace MDL_BAR_FIBRE_MOD;
  const int n = int(etat.range(0));
  const std::array<double, 12> vw{0.5, 0.6, 0.4, 0.3, 0.5, 0.6, 0.4, 0.3, 0.5, 0.6, 0.4, 0.3};
  for (auto _ : etat) {
    TAB_BAR_FIB table;
    int ier = 0;
    MDL_TAB_BAR_FIB_REALLOUER(table, n, ier, n);
    BAR_FIB fib;
    for (int i = 1; i <= n; ++i) {
      MDL_AJOUTER_BAR_FIBRE(table, fib, i, ier);
      MDL_LIRE_BAR_FIBRE(table, fib, i, ier);
      MDL_BAR_FIB_FIXER_ACTIF(fib, true);
      MDL_BAR_FIB_FIXER_VW(fib, std::span<const double>(vw.data(), std::size_t(etat.range(1))));
      MDL_FIXER_BAR_FIBRE(table, fib, i, ier);
    }
    benchmark::DoNotOptimize(table.LST_BAR_FIB.data());
  }
}
BENCHMARK(BM_TableFibres)->Args({24000, 4})->Args({24000, 12})->Unit(benchmark::kMillisecond);

// The material list and the fibre table of n bars made as the structure
// command makes them, the heap giving large blocks back to the system (a
// fixed mapping threshold: otherwise the heap keeps the blocks of the
// previous iteration and nothing is ever touched first), so that the cost is
// that of the first touch of their memory, less what is kept on purpose.
void BM_ListesParBarreNeuves(benchmark::State& etat) {
  const int n = int(etat.range(0));
  mallopt(M_MMAP_THRESHOLD, 1 << 17);
  for (auto _ : etat) {
    VEG_BAR_MAT_MOD::VEG_LST_BAR_MAT_STR materiaux;
    MDL_BAR_FIBRE_MOD::TAB_BAR_FIB fibres;
    int ier = 0;
    VEG_BAR_MAT_MOD::VEG_LST_BAR_MAT_REALLOUER(materiaux, n, ier, n);
    MDL_BAR_FIBRE_MOD::MDL_TAB_BAR_FIB_REALLOUER(fibres, n, ier, n);
    benchmark::DoNotOptimize(materiaux.LST_BAR_MAT.data());
    benchmark::DoNotOptimize(fibres.LST_BAR_FIB.data());
  }
}
BENCHMARK(BM_ListesParBarreNeuves)->Arg(24000)->Arg(96000)->Unit(benchmark::kMillisecond);

}  // namespace
