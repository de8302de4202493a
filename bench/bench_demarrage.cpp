// Start-up of a run: the work block of the parameter file's size (256 MiB as
// shipped) taken and set up as one empty stack, then released; and the
// default base created empty and closed, as every run does; and the character
// table of the shipped size (2,000,000) taken, the reader's first zones written
// and read.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "Lib_principal/QOR_BLOC_MOD.hpp"
#include "Memoire/CAR_MOD.hpp"
#include "Veld/VELD.hpp"

namespace {

namespace fs = std::filesystem;

void BM_BlocDeTravail(benchmark::State& state) {
  for (auto _ : state) {
    int ier = 0;
    QOR_BLOC_MOD::QOR_ALLOUER_BLOC(int(state.range(0)), ier);
    if (ier != 0) state.SkipWithError("allocation");
    benchmark::DoNotOptimize(QOR_BLOC_MOD::KA(1));
    QOR_BLOC_MOD::QOR_LIBERER_BLOC();
  }
}
BENCHMARK(BM_BlocDeTravail)->Arg(256)->Arg(1024)->Unit(benchmark::kMillisecond);

void BM_BaseParDefaut(benchmark::State& state) {
  char modele[] = "/tmp/demarrage_bench_XXXXXX";
  const fs::path dir = ::mkdtemp(modele);
  const std::string ind = (dir / "BASEIND").string(), dat = (dir / "BASEDAT").string();
  static const bool tables = (VLD_DEPART_A_FROID_0(1024), true);
  benchmark::DoNotOptimize(tables);
  for (auto _ : state) {
    VLD_DEPART_A_FROID();
    int ier = 0;
    VLD_OUVERTURE_BASE(true, 1, 61, int(ind.size()), ind, 62, int(dat.size()), dat, ier);
    if (ier == 0) VLD_FERMETURE_BASE(1, ier);
    if (ier != 0) state.SkipWithError("base");
  }
  std::error_code ec;
  fs::remove_all(dir, ec);
}
BENCHMARK(BM_BaseParDefaut)->Unit(benchmark::kMillisecond);

void BM_TableCaracteres(benchmark::State& state) {
  const std::string ligne(1024, 'x');
  for (auto _ : state) {
    CAR_MOD::TabCar car;
    car.dimensionner(std::int32_t(state.range(0)));
    for (std::int32_t debut = 1; debut <= 16 * 1024; debut += 1024) car.ecrire(debut, ligne);
    benchmark::DoNotOptimize(car.texte(1, 16 * 1024).data());
  }
}
BENCHMARK(BM_TableCaracteres)->Arg(2000000)->Unit(benchmark::kMicrosecond);

}  // namespace
