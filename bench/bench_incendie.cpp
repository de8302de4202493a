// The fire run of the shipped example (a two-span reinforced-concrete beam
// under its service load, ISO 834 for 60, 90 and 120 minutes), each fire
// case alone: the program started with --chrono, the time of each stage
// reported as counters (temperature fields, hot section mechanics with the
// iteration's loading, and the solver's stages of the cold run and of the
// iterations' runs), with the whole run's wall time.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include "execution_qor.hpp"

namespace fs = std::filesystem;

namespace {

// The example with only fire case `n` run and nothing listed.
std::string exemple(int n) {
  std::ifstream f(std::string(QOR_SOURCE_DIR) + "/examples/feu_deux_travees.qor");
  std::stringstream t;
  t << f.rdbuf();
  std::string d = t.str();
  d = std::regex_replace(d, std::regex("EXECUTER INCEN"), "EXECUTER " + std::to_string(n) + " INCEN");
  d = std::regex_replace(d, std::regex("RESULTATS[^\n]*\n"), "");
  return d;
}

void BM_Incendie(benchmark::State& state) {
  const fs::path dossier = execution_qor::dossier_vide("qor_bench_incendie");
  const fs::path donnees = dossier / "feu.qor";
  execution_qor::Execution run;
  for (auto _ : state) {
    for (const auto& e : fs::directory_iterator(dossier)) fs::remove_all(e.path());
    std::ofstream(donnees) << exemple(int(state.range(0)));
    run = execution_qor::executer(donnees);
    if (!run.ok()) state.SkipWithError("the run did not end");
  }
  for (const auto& [nom, s] : run.etapes) state.counters[nom] = s;
  state.counters["mur_s"] = run.mur_s;
  fs::remove_all(dossier);
}
// 1: 60 minutes, 2: 90, 3: 120.
BENCHMARK(BM_Incendie)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
