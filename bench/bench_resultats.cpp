// Results records: building, writing and reading back the record of a space
// frame of 10,000 bars with 5 study sections each (12 values per section:
// forces and displacements; 20: every position), and reading one bar section
// of it the way the result extraction does. The heap keeps what is freed,
// as the program sets it (else each record's first touch of fresh memory is
// what is timed).
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <unistd.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "Resu/QOR_RESU_LIRE_BD_MOD.hpp"
#include "Resu/QOR_RESU_RESULTATS.hpp"
#include "Veld/VELD.hpp"
#include "base_temporaire.hpp"
#include "autres/QOR_PARAMETRES_MOD.hpp"

namespace {

namespace fs = std::filesystem;
namespace R = QOR_RESU_RESULTATS;
constexpr int NB_BARRES = 10000, NB_SECTIONS = 5, NB_NOEUDS = 10001;

struct Base : base_temporaire::Base {
  Base() : base_temporaire::Base("resu_bench") {}
};

void construire(R::RESU_STR& r, int valeurs = 20) {
  int ier = 0;
  R::RESU_NOUVEAU(310, 1, NB_NOEUDS, 2, NB_BARRES, r, ier);
  for (int b = 1; b <= NB_BARRES; ++b) {
    r.NUMS_EXT_BARS[std::size_t(b - 1)] = b;
    R::RESU_ALLOC_RES_BAR(r, b, NB_SECTIONS);
    for (int k = 1; k <= NB_SECTIONS; ++k) {
      R::RESU_POINTER_SE(r, k);
      R::RESU_ALLOC_RES_SE(r, 0.25 * k, valeurs, 1);
      auto v = R::RESU_POINTEURS_RES_SE(r);
      v.codage[0] = (1 << valeurs) - 1;
      for (std::size_t m = 0; m < v.premier.size(); ++m) v.premier[m] = double(b + k + m);
    }
  }
  R::RESU_MAJ_PROLOGUE(r, 1, true, 0, 0, 0);
}

void BM_ConstruireEcrire(benchmark::State& state) {
  Base base;
  for (auto _ : state) {
    R::RESU_STR r;
    construire(r, int(state.range(0)));
    int ier = 0;
    R::RESU_ECRIRE_BD(1, 1, r, ier);
    if (ier != 0) state.SkipWithError("write");
  }
  state.SetItemsProcessed(state.iterations() * NB_BARRES * NB_SECTIONS);
}
BENCHMARK(BM_ConstruireEcrire)->Arg(12)->Arg(20)->Unit(benchmark::kMillisecond);

void BM_Relire(benchmark::State& state) {
  Base base;
  R::RESU_STR r;
  construire(r, int(state.range(0)));
  int ier = 0;
  R::RESU_ECRIRE_BD(1, 1, r, ier);
  for (auto _ : state) {
    R::RESU_STR lu;
    R::RESU_LIRE_BD(1, 1, lu, ier);
    if (ier != 0) state.SkipWithError("read");
  }
  state.SetItemsProcessed(state.iterations() * NB_BARRES * NB_SECTIONS);
}
BENCHMARK(BM_Relire)->Arg(12)->Arg(20)->Unit(benchmark::kMillisecond);

// One section of the last bar, searched by its number.
void BM_UneSection(benchmark::State& state) {
  Base base;
  R::RESU_STR r;
  construire(r);
  int ier = 0;
  R::RESU_ECRIRE_BD(1, 1, r, ier);
  std::vector<double> n(20);
  for (auto _ : state) {
    std::int32_t rang = 0, nb = 0;
    QOR_RESU_LIRE_BD_MOD::SortiesBarre s;
    s.resun = n;
    QOR_RESU_LIRE_BD_MOD::QOR_RESU_LIRE_RESU_1BAR(1, NB_BARRES, rang, 1, 1, 3, nb, ier, s);
    if (ier != 0) state.SkipWithError("section");
  }
}
BENCHMARK(BM_UneSection)->Unit(benchmark::kMillisecond);

}  // namespace
