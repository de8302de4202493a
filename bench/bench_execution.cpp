// Whole runs of the program on generated data files, from the data file to
// the stored results and the listing: a deck grillage (5 girders) and a 3-D
// lattice, each at two sizes (5,000 and 20,000 nodes; the grillage also at
// 80,000, which the shipped parameter file's memory runs; the lattice also
// at 40,000, whose 4.3 GB profile lies beyond the work block), so that a stage
// whose cost grows faster than the factorisation's shows; a phasing of 10 to
// 100 spans built one by one with two cables of 201 points a span, whose
// losses after every load run over every cable tensioned so far; the
// grillage's response spectrum on 50 modes at 2,000 to 20,000 nodes; the
// moving-load runs of a continuous deck and of a deck grillage, the latter
// with the influence lines computed 0 to 3 objects ahead and with its
// loads placed by 1 to 8 threads (the processors the program is given), and
// on one processor with its lines solved one by one and by the symmetry of K. The
// program is started with --chrono; the time of each stage (reading, model,
// assembly, factorisation, solution, storage, listing, and the spectrum's
// modal effects and combination) and the peak memory (kB) are reported as
// counters.
#include <benchmark/benchmark.h>
#include <sched.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "execution_qor.hpp"
#include "structures_generees.hpp"

namespace fs = std::filesystem;

namespace {

template <class Generer>
void BM_Execution(benchmark::State& state, Generer generer) {
  int noeuds = 0;
  execution_qor::executer_banc(state, "qor_bench_execution", "structure.qor", [&](const fs::path& f) {
    noeuds = generer(f.string(), int(state.range(0)));
  });
  state.counters["noeuds"] = noeuds;
}

void BM_Grillage(benchmark::State& state) {
  BM_Execution(state, [](const std::string& c, int n) { return structures_generees::grillage(c, n); });
}
void BM_Treillis(benchmark::State& state) {
  // range(0): number of levels of 20 x 20 nodes.
  BM_Execution(state, [](const std::string& c, int n) { return structures_generees::treillis(c, 20, 20, n); });
}

void BM_PhasageCables(benchmark::State& state) {
  // range(0): spans (phases), two cables a span.
  BM_Execution(state, [](const std::string& c, int n) { return structures_generees::phasage_cables(c, n); });
}

// The phasing's growth from 10 to 100 spans in one benchmark: the run's
// time and the bytes its base holds at both sizes, and their exponents
// (log of the ratio over log 10): exposant_temps, the goal's figure, and
// exposant_octets, what the stored tension tables of every phasing's cables
// make grow (each phasing's record holds the tables of every cable
// tensioned so far, which a later continuation reads under its number).
void BM_PhasageCablesExposant(benchmark::State& state) {
  const fs::path dossier = execution_qor::dossier_vide("qor_bench_phasage_exposant");
  const fs::path donnees = dossier / "structure.qor";
  double temps[2] = {}, octets[2] = {};
  for (auto _ : state)
    for (int k = 0; k < 2; ++k) {
      for (const auto& e : fs::directory_iterator(dossier)) fs::remove_all(e.path());
      structures_generees::phasage_cables(donnees.string(), k == 0 ? 10 : 100);
      const execution_qor::Execution run = execution_qor::executer(donnees);
      if (!run.ok()) return state.SkipWithError("qor n'a pas ecrit ses etapes");
      temps[k] = run.etapes.at("total");
      struct stat st {};
      octets[k] = ::stat((dossier / "BASEDAT").c_str(), &st) == 0 ? double(st.st_blocks) * 512 : 0.0;
    }
  fs::remove_all(dossier);
  state.counters["total_10_s"] = temps[0];
  state.counters["total_100_s"] = temps[1];
  state.counters["octets_10"] = octets[0];
  state.counters["octets_100"] = octets[1];
  state.counters["exposant_temps"] = temps[0] > 0 ? std::log10(temps[1] / temps[0]) : 0.0;
  state.counters["exposant_octets"] = octets[0] > 0 ? std::log10(octets[1] / octets[0]) : 0.0;
}

// The moving-load run of a continuous deck: range(0) spans of 20 m (4 bars a
// span, 3 study sections a bar), three cases on every support and section.
void BM_ChargesMobiles(benchmark::State& state) {
  BM_Execution(state, [](const std::string& c, int n) { return structures_generees::tablier_charges_mobiles(c, n); });
}

// The moving-load run of a deck grillage through the traffic engine (an
// LM1 case and a file of six trucks): range(0) spans of 50 m (16 spans:
// 3,267 nodes, 192 study sections, 34 supports), with the program's own
// number of threads.
void BM_ChargesMobilesMoteur(benchmark::State& state) {
  BM_Execution(state, [](const std::string& c, int n) { return structures_generees::grillage_charges_mobiles(c, n); });
}

// The processors the program started from here runs on: the first n of
// this thread's set while the object lives (0: the whole set).
class Processeurs {
 public:
  explicit Processeurs(int n) {
    CPU_ZERO(&avant_);
    sched_getaffinity(0, sizeof avant_, &avant_);
    if (n <= 0) return;
    cpu_set_t s;
    CPU_ZERO(&s);
    for (int c = 0, k = 0; c < CPU_SETSIZE && k < n; ++c)
      if (CPU_ISSET(c, &avant_)) CPU_SET(c, &s), ++k;
    sched_setaffinity(0, sizeof s, &s);
  }
  ~Processeurs() { sched_setaffinity(0, sizeof avant_, &avant_); }
  Processeurs(const Processeurs&) = delete;
  Processeurs& operator=(const Processeurs&) = delete;

 private:
  cpu_set_t avant_;
};

// The grillage's moving-load run with variable `nom` of the environment
// (none when null) set to range(1), on `processeurs` processors (0: all).
void LOC_GRILLAGE_ENVIRONNEMENT(benchmark::State& state, const char* nom, int processeurs) {
  if (nom) ::setenv(nom, std::to_string(state.range(1)).c_str(), 1);
  const Processeurs p(processeurs);
  BM_Execution(state, [](const std::string& c, int n) { return structures_generees::grillage_charges_mobiles(c, n); });
  if (nom) ::unsetenv(nom);
}

// The same grillage with the objects' influence lines computed range(1)
// objects ahead of the one whose loads are placed (0: each object's lines
// computed on reaching it): the lines stage is what the placement of the
// loads leaves of it.
void BM_ChargesMobilesAvance(benchmark::State& state) { LOC_GRILLAGE_ENVIRONNEMENT(state, "QOR_LIGNES_AVANCE", 1); }

// The same grillage on one processor, the influence lines solved once per
// line (range(1) 0) or from the solves of unit loads at the deck's node
// equations (1, the program's way).
void BM_ChargesMobilesReciproques(benchmark::State& state) {
  LOC_GRILLAGE_ENVIRONNEMENT(state, "QOR_LIGNES_RECIPROQUES", 1);
}

// The same grillage on range(1) processors, its loads placed by as many
// threads of the pool (1: the main thread alone, the lines computed two
// ahead on a thread): the effects stage is then the main thread's waiting
// for the threads.
void BM_ChargesMobilesFils(benchmark::State& state) { LOC_GRILLAGE_ENVIRONNEMENT(state, nullptr, int(state.range(1))); }

// The mass command on the grillage, every bar's masses from its section
// (MASSES BARRE TOUT): range(0) stations per girder (5,000 to 80,000 bars),
// range(1) the structure's declared bar capacity (0: the bars given).
void BM_MassesGrillage(benchmark::State& state) {
  const int capacite = int(state.range(1));
  BM_Execution(state, [capacite](const std::string& c, int n) {
    return structures_generees::grillage_modes(c, n, capacite, false);
  });
}
// The whole run of the grillage's first 20 modes (masses, K, M, subspace
// iteration, listing of the frequencies): range(0) stations per girder.
void BM_ModesGrillage(benchmark::State& state) {
  BM_Execution(state, [](const std::string& c, int n) { return structures_generees::grillage_modes(c, n, 0, true); });
}

// The response-spectrum run of the grillage on 50 modes: range(0) stations
// per girder (5 girders), range(1) 0 for the modes alone, 1 with the
// spectral case (the difference is the spectrum's cost; its stages are
// the modal effects, the modal combination and the results' storage).
void BM_SpectreGrillage(benchmark::State& state) {
  const bool spectre = state.range(1) != 0;
  BM_Execution(state, [spectre](const std::string& c, int n) {
    return structures_generees::grillage_spectre(c, n, 50, spectre);
  });
}

}  // namespace

// Stations per girder (5 girders), then levels of the lattice.
BENCHMARK(BM_Grillage)->Arg(1000)->Arg(4000)->Arg(16000)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();
BENCHMARK(BM_Treillis)->Arg(13)->Arg(50)->Arg(100)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();
BENCHMARK(BM_PhasageCables)->Arg(10)->Arg(25)->Arg(50)->Arg(100)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();
BENCHMARK(BM_PhasageCablesExposant)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();
BENCHMARK(BM_MassesGrillage)->Args({900, 0})->Args({3600, 0})->Args({14400, 0})->Args({900, 100000})
    ->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();
BENCHMARK(BM_ChargesMobiles)->Arg(10)->Arg(50)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();
BENCHMARK(BM_ChargesMobilesMoteur)->Arg(16)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();
BENCHMARK(BM_ChargesMobilesAvance)->Args({16, 0})->Args({16, 1})->Args({16, 2})->Args({16, 3})->Iterations(1)
    ->Unit(benchmark::kSecond)->UseRealTime();
BENCHMARK(BM_ChargesMobilesReciproques)->Args({16, 0})->Args({16, 1})->Iterations(1)
    ->Unit(benchmark::kSecond)->UseRealTime();
BENCHMARK(BM_ChargesMobilesFils)->Args({16, 1})->Args({16, 2})->Args({16, 4})->Args({16, 8})->Iterations(1)
    ->Unit(benchmark::kSecond)->UseRealTime();
BENCHMARK(BM_ModesGrillage)->Arg(1000)->Arg(4000)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();
BENCHMARK(BM_SpectreGrillage)->Args({400, 0})->Args({400, 1})->Args({800, 0})->Args({800, 1})
    ->Args({1600, 0})->Args({1600, 1})->Args({4000, 0})->Args({4000, 1})->Iterations(1)->Unit(benchmark::kSecond)
    ->UseRealTime();
