// The listing's number fields: a result-table line of a space frame (bar
// number, abscissa, six G12.5 values) built field by field, with values of
// the magnitudes the tables hold (most in the F form, a few small ones in the
// E form), and each form alone.
#include <benchmark/benchmark.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "Edition/FMT_FORTRAN_MOD.hpp"

namespace {

namespace F = FMT_FORTRAN_MOD;

// Forces and moments of a deck: 1e-3 to 1e5, a tenth of them zero, a
// twentieth below 0.1 (the E form of G).
std::vector<double> VALEURS() {
  std::mt19937_64 alea(46);
  std::uniform_real_distribution<double> mantisse(1.0, 10.0);
  std::uniform_int_distribution<int> exposant(-1, 4), genre(0, 19);
  std::vector<double> v(4096);
  for (std::size_t i = 0; i < v.size(); ++i) {
    const int g = genre(alea);
    v[i] = g < 2 ? 0.0 : g == 2 ? mantisse(alea) * 1e-8 : mantisse(alea) * std::pow(10.0, exposant(alea));
    if (i % 3 == 0) v[i] = -v[i];
  }
  return v;
}

void BM_LigneResultatsBarre(benchmark::State& state) {
  const std::vector<double> v = VALEURS();
  F::LigneFmt l;
  std::size_t i = 0;
  for (auto _ : state) {
    l.vider().X(1).I(std::int64_t(i), 10).X(3).F(2.0, 8, 3).X(4);
    for (int k = 0; k < 6; ++k) l.X(1).G(v[(i + std::size_t(k)) % v.size()], 12, 5);
    benchmark::DoNotOptimize(l.texte().data());
    i += 6;
  }
  state.SetItemsProcessed(std::int64_t(state.iterations()) * 6);
}
BENCHMARK(BM_LigneResultatsBarre);

// One field of a form a value: 0 F12.4, 1 G12.5, 2 E12.5, 3 I10.
void BM_Champ(benchmark::State& state) {
  const std::vector<double> v = VALEURS();
  std::string ligne;
  std::size_t i = 0;
  const int forme = int(state.range(0));
  for (auto _ : state) {
    ligne.clear();
    const double x = v[i++ % v.size()];
    switch (forme) {
      case 0: F::FMT_AJOUTER_F(ligne, x, 12, 4); break;
      case 1: F::FMT_AJOUTER_G(ligne, x, 12, 5); break;
      case 2: F::FMT_AJOUTER_E(ligne, x, 12, 5); break;
      default: F::FMT_AJOUTER_I(ligne, std::int64_t(x), 10); break;
    }
    benchmark::DoNotOptimize(ligne.data());
  }
  state.SetLabel(forme == 0 ? "F12.4" : forme == 1 ? "G12.5" : forme == 2 ? "E12.5" : "I10");
}
BENCHMARK(BM_Champ)->DenseRange(0, 3);

// The same field as a text of its own (callers that keep one).
void BM_ChampTexte(benchmark::State& state) {
  const std::vector<double> v = VALEURS();
  std::size_t i = 0;
  for (auto _ : state) {
    std::string s = F::FMT_G(v[i++ % v.size()], 12, 5);
    benchmark::DoNotOptimize(s.data());
  }
}
BENCHMARK(BM_ChampTexte);

}  // namespace
