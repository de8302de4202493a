// The fire run of the shipped example (a two-span reinforced-concrete beam
// under its service load, ISO 834 for 60, 90 and 120 minutes), each fire
// case alone: the program started with --chrono, the time of each stage
// reported as counters (temperature fields, hot section mechanics with the
// iteration's loading, and the solver's stages of the cold run and of the
// iterations' runs), with the whole run's wall time. Then a continuous beam
// of N fire bars (one span every 5 bars) whose 0.5 x 1.0 m section of 5,000
// cells is held at 500 degrees: the hot section mechanics of N bars on a
// large mesh, the mesh and field read once for the case. Last, the growth
// of the hot section mechanics with the number of fire bars.
#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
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
  execution_qor::executer_banc(state, "qor_bench_incendie", "feu.qor",
                               [&](const fs::path& f) { std::ofstream(f) << exemple(int(state.range(0))); });
}
// 1: 60 minutes, 2: 90, 3: 120.
BENCHMARK(BM_Incendie)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMillisecond)->Iterations(3);

// The continuous beam of n fire bars of 2 m, supports every 5 bars; its
// section of 0.5 x 1.0 m cut by `maille` (5,000 cells at 0.01); `options`
// before the fire case.
std::string poutre(int n, double maille = 0.01, const std::string& options = "") {
  std::string d = "ERREUR 'feu.err'\nLISTING 'feu.lis'\nSTRUCTURE " + std::to_string(n + 1) + " " + std::to_string(n) +
                  " " + std::to_string(n / 5 + 1) + "\nOPTIONS PLAN\nNBPTE " + std::to_string(4 * n) + "\nNOEUD\n";
  for (int i = 0; i <= n; ++i) d += std::to_string(i + 1) + " " + std::to_string(2.0 * i) + " 0.\n";
  d += "BARRE\n";
  for (int i = 1; i <= n; ++i) d += std::to_string(i) + " " + std::to_string(i) + " " + std::to_string(i + 1) + "\n";
  d += "CARAC\nTOUT SX 0.5 IZ 0.0417 VY 0.5 WY 0.5\nAPPUI\n";
  for (int i = 0, a = 1; i <= n; i += 5, ++a)
    d += std::to_string(a) + " NOEUD " + std::to_string(i + 1) + (i == 0 ? " DX DY\n" : " DY\n");
  d += "MATERIAU 1 'BETON'\nYOUNG FEU EC2 KPA FCK 30 SIGNE OUI\nPOISSON 0.2 POIDSVOL 25 TEMPERATURE 1E-5\n"
       "GRANULATS SILICEUX CONDUCTIVITE EC2 CONDINF MASSEVOL 2400 TENEUREAU 0.015 EMISSIVITE 0.7\n"
       "MATERIAUX\nTOUT MATERIAU 1\nEXPOSITION 1 TEMPERATURE 500\nSECTION 1 'S'\n"
       "RECTANGLE HAUTEUR 0.5 LARG 1.0 MATERIAU 1 MAILLE " + std::to_string(maille) +
       "\nEXPOSITION WY 1 VY 1 WZ 1 VZ 1\n"
       "CARAC\nTOUT SECTION 1\nCHARG 1 'q'\nBARRE TOUT UNIFORME FY -20\n" + options +
       "FEU 1 'f' FINLISTE 0 TEMPERATURE 500\nINCEN 1 'R' FEU 1 CHARG 1\nEXECUTER INCEN\nFINIR\n";
  return d;
}

void BM_IncendieBarres(benchmark::State& state) {
  execution_qor::executer_banc(state, "qor_bench_incendie_barres", "feu.qor",
                               [&](const fs::path& f) { std::ofstream(f) << poutre(int(state.range(0))); });
}
BENCHMARK(BM_IncendieBarres)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond)->Iterations(1);

// The hot section mechanics of n fire bars (the stage mecanique_chaude:
// the bars' secant steps with the reading of their mean forces, and the
// iteration's loading), on a small section (50 cells) so that what grows
// with the bars shows, for a fixed count of iterations (at most 3). The run
// of 2,000 bars prints the exponent of the growth from 100 bars,
// log(t2000 / t100) / log(20): 1 for a stage linear in the bars.
void BM_IncendieExposantBarres(benchmark::State& state) {
  static std::map<int, double> temps;
  const int n = int(state.range(0));
  const execution_qor::Execution run =
      execution_qor::executer_banc(state, "qor_bench_incendie_exposant", "feu.qor", [&](const fs::path& f) {
        std::ofstream(f) << poutre(n, 0.1, "ANALYSE PERIODEAXE ITERATIONS 2 PERIODE 1\n");
      });
  const auto mecanique = run.etapes.find("mecanique_chaude");
  const double t = mecanique != run.etapes.end() ? mecanique->second : 0.0;
  temps[n] = t;
  if (n == 2000 && temps[100] > 0 && t > 0) state.counters["exposant_100_2000"] = std::log(t / temps[100]) / std::log(20.0);
}
BENCHMARK(BM_IncendieExposantBarres)->Arg(100)->Arg(500)->Arg(2000)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
