// The structure of a generated deck grillage (5 girders of 4,000 nodes:
// 20,000 nodes, 24,995 bars, two study points a bar) through the database,
// as a static run moves it: written before the run (Arg 0), read into an
// emptied kernel by the run (Arg 1), and read back after the run for the
// decoding (Arg 2). The second argument switches the transfers' print on,
// as a project save and its restore have it (1), or off, as the run's read
// (0): the difference is the print's share.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>

#include "BD/BD_ECRIRE_LIRE_STR_BD_MOD.hpp"
#include "Memoire/VAKA_MOD.hpp"
#include "Noyau_double/QRN_NOYAU_COMPATIBILITE.hpp"
#include "Veld/VELD.hpp"
#include "banc_decodage.hpp"
#include "structures_generees.hpp"

namespace {

constexpr int STATIONS = 4000;

struct Grillage : banc_decodage::BancDecodage {
  Grillage() : BancDecodage("qor_bench_structure_bd", 5 * STATIONS + 1000) {
    // The generated data file's geometry, without its file and title
    // commands; its NBPTE (a command of the principal decoder) straight to
    // the kernel, where it comes.
    const auto chemin = rep / "grillage.qor";
    {
      std::ofstream f(chemin);
      structures_generees::grillage_geometrie(f, STATIONS);
    }
    std::ifstream f(chemin);
    std::ostringstream texte;
    for (std::string l; std::getline(f, l);) {
      if (l.rfind("ERREUR", 0) == 0 || l.rfind("LISTING", 0) == 0 || l.rfind("TITRE", 0) == 0) continue;
      if (l.rfind("NBPTE", 0) != 0) {
        texte << l << '\n';
        continue;
      }
      executer(texte.str());
      texte.str({});
      int points = std::stoi(l.substr(5)), ier = 0;
      QRN_NOYAU_COMPATIBILITE::QRN_DEF_LECT_NB_MAX_PTE(1, points, KB(), ier);
      if (ier != 0) throw std::runtime_error("NBPTE");
    }
    executer(texte.str());
    ecrire(false);
  }
  // The structure written to the base, with or without the print.
  void ecrire(bool empreinte) { transferer(0, empreinte); }
  // Read in `mode` into a kernel emptied first.
  void lire(int mode, bool empreinte) {
    int ier = 0;
    VAKA_MOD::VAKA_INITIALISER(std::int32_t(noyau.nb_octets() - 8), 1, KB(), ier);
    transferer(mode, empreinte);
  }
  void transferer(int mode, bool empreinte) {
    if (empreinte) VLD_EMPREINTE_DEMARRER();
    int ier = 0;
    BD_ECRIRE_LIRE_STR_BD_MOD::QOR_ECRIRELIRE_STRUCTURE_BD(mode, VA(), KA(), WB(), KB(), ier);
    std::uint64_t h = 0;
    std::int64_t n = 0;
    if (empreinte) VLD_EMPREINTE_ARRETER(h, n);
    if (ier != 0) throw std::runtime_error("structure, mode " + std::to_string(mode) + " : " + std::to_string(ier));
    mots = n;
  }
  std::int64_t mots = 0;  // words of the last transfer with the print on
};

Grillage& grillage() {
  static std::unique_ptr<Grillage> g = std::make_unique<Grillage>();
  return *g;
}

void BM_StructureGrillage(benchmark::State& state) {
  Grillage& g = grillage();
  const bool empreinte = state.range(1) == 1;
  const int mode = state.range(0) == 0 ? 0 : state.range(0) == 1 ? 17 : 1;
  for (auto _ : state) {
    if (mode == 0) {
      g.ecrire(empreinte);
      continue;
    }
    state.PauseTiming();
    // The structure of the decoding is written again before each read.
    g.ecrire(false);
    state.ResumeTiming();
    g.lire(mode, empreinte);
  }
  if (empreinte) state.counters["mots"] = double(g.mots);
}
BENCHMARK(BM_StructureGrillage)
    ->ArgsProduct({{0, 1, 2}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10);

}  // namespace
