// Meshing of a polygon fire section against qvoronoi's own time on the same
// sites: a pi-shaped deck of 5.7 m2 (a 10 m by 0.3 m slab on two webs 0.5 m
// by 2.7 m), symmetric, at steps from 3.5 cm (about 5,000 cells) to 1 cm
// (about 57,000). BM_MaillagePerimetre times the whole generator (sites,
// the exchange with qvoronoi, cells, unfolding, checks); BM_QvoronoiSeul
// runs qvoronoi alone on the sites file the generator wrote. The program's
// own part is the difference.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "FEU/FEU_MAILLAGE_MOD.hpp"
#include "FEU/FEU_MAILLAGE_PERIMETRE.hpp"
#include "FEU/FEU_MAILLAGE_VORONOI.hpp"
#include "autres/QOR_ALEATOIRE_MOD.hpp"
#include "autres/QOR_PARAMETRES_MOD.hpp"
#include "autres/QOR_PROCESSUS.hpp"

namespace {

namespace fs = std::filesystem;
using namespace FEU_MAILLAGE_MOD;

const std::vector<double> PI_DECK{-3, 0,   1, -2.5, 0,   2, -2.5, 2.7, 3, 2.5, 2.7, 4, 2.5, 0,   5,
                                  3,  0,   6, 3,    2.7, 7, 5,    2.7, 8, 5,   3.0, 9, -5,  3.0, 10,
                                  -5, 2.7, 11, -3,  2.7, 12};

// A working directory of the benchmark's own for the exchange files.
struct Repertoire {
  fs::path ancien = fs::current_path();
  fs::path rep = fs::temp_directory_path() / ("qor_bench_maillage_" + std::to_string(::getpid()));
  Repertoire() {
    fs::create_directories(rep);
    fs::current_path(rep);
  }
  ~Repertoire() {
    fs::current_path(ancien);
    fs::remove_all(rep);
  }
};

double PAS(const benchmark::State& etat) { return double(etat.range(0)) / 1000.0; }

void BM_MaillagePerimetre(benchmark::State& etat) {
  Repertoire r;
  std::array<char, 256> message{};
  std::int32_t cellules = 0;
  for (auto _ : etat) {
    QOR_ALEATOIRE_MOD::QOR_ALEATOIRE_GRAINE();
    Maillage m;
    int ier = 0;
    FEU_MAILLAGE(m, ier, message);
    FEU_MAILLAGE_PERIMETRE3D(*m, PI_DECK, PAS(etat), ier, message);
    if (ier != 0) etat.SkipWithError(std::string(message.data(), 60).c_str());
    cellules = m->NBMAILLES;
  }
  etat.counters["cellules"] = cellules;
}

void BM_QvoronoiSeul(benchmark::State& etat) {
  Repertoire r;
  std::array<char, 256> message{};
  Maillage m;
  int ier = 0;
  QOR_ALEATOIRE_MOD::QOR_ALEATOIRE_GRAINE();
  const std::string programme = LOC_PROGRAMME_QVORONOI();
  // The generator's exchange folder goes after the call: a stand-in keeps a
  // copy of the sites of the half it is given, then runs qvoronoi on them.
  const std::string copieur = (r.rep / "copieur").string();
  {
    std::ofstream f(copieur);
    f << "#!/bin/sh\nfor a; do [ \"$prec\" = TI ] && cp \"$a\" voronoisectionin.txt; prec=\"$a\"; done\nexec '"
      << programme << "' \"$@\"\n";
  }
  fs::permissions(copieur, fs::perms::owner_all);
  const std::string avant = QOR_PARAMETRES_MOD::CMD_QVORONOI;
  QOR_PARAMETRES_MOD::CMD_QVORONOI = copieur;
  FEU_MAILLAGE(m, ier, message);
  FEU_MAILLAGE_PERIMETRE3D(*m, PI_DECK, PAS(etat), ier, message);
  QOR_PARAMETRES_MOD::CMD_QVORONOI = avant;
  for (auto _ : etat) {
    int e = 0;
    QOR_LANCER_PROGRAMME(programme, {"R0", "C-1.1e-7", "o", "Fv", "TI", "voronoisectionin.txt", "TO", "sortie.txt"},
                         "", e);
  }
}

}  // namespace

BENCHMARK(BM_MaillagePerimetre)->Arg(35)->Arg(20)->Arg(10)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_QvoronoiSeul)->Arg(35)->Arg(20)->Arg(10)->Unit(benchmark::kMillisecond)->UseRealTime();
