// Reader throughput on a generated data file of 100,000 node lines
// ("i x y z", numbers and an expression every tenth line): the tokenizer
// alone, and the tokenizer driven by the node command's grammar table. Then
// the model's number index as the node and bar commands use it, and the
// reader's start-up in fresh memory with the shipped parameters.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

#include "Decode/DEC_DICTIONNAIRE_MOD.hpp"
#include "Decode/DEC_GRAMMAIRE_MOD.hpp"
#include "Decode/DEC_JETON_MOD.hpp"
#include "Decode/DEC_LECTEUR_MOD.hpp"
#include "Decode/DEC_MOD.hpp"
#include "Memoire/CAR_MOD.hpp"
#include "Memoire/VAKA_MOD.hpp"
#include "Modele/MDL_MODELE_MOD.hpp"
#include "Modele/PRS_MOD.hpp"

namespace {

constexpr int NB_LIGNES = 100000;

struct Banc {
  VUES::BlocTravail bloc{1 << 17};
  std::string fichier;
  std::istringstream console;

  Banc() {
    fichier = (std::filesystem::temp_directory_path() / ("qor_bench_lecteur_" + std::to_string(::getpid()) + ".qor"))
                  .string();
    std::ofstream f(fichier);
    f << "NOEUD\n";
    for (int i = 1; i <= NB_LIGNES; ++i) {
      if (i % 10 == 0)
        f << i << " (" << i << "*0.5) " << 0.25 * i << " -1.5E-2\n";
      else
        f << i << " " << 1.5 * i << " " << 0.25 * i << " -1.5E-2\n";
    }
    int ier = 0;
    DEC_DICTIONNAIRE_MOD::DEC_CHARGER_DICTIONNAIRE_TEXTE("4\n6 NOEUD\n13 X\n14 Y\n15 Z\n", ier);
  }
  ~Banc() { std::remove(fichier.c_str()); }

  // A fresh reader with the data file on top of the console.
  void ouvrir() {
    CAR_MOD::CAR.dimensionner(50000);
    int ier = 0;
    VAKA_MOD::VAKA_INITIALISER(std::int32_t(bloc.nb_octets()), 1, bloc.KA(), ier);
    DEC_LECTEUR_MOD::ParamLecteur p;
    DEC_LECTEUR_MOD::DEC_INITIALISER_LECTEUR(p, bloc.VA(), bloc.KA(), ier);
    console.clear();
    console.str("");
    DEC_LECTEUR_MOD::DEC_FIXER_CONSOLE(&console);
    DEC_LECTEUR_MOD::DEC_EMPILER_FICHIER(fichier, ier);
  }
};

Banc& banc() {
  static Banc b;
  return b;
}

void BM_Jetons(benchmark::State& state) {
  std::int64_t jetons = 0;
  for (auto _ : state) {
    state.PauseTiming();
    banc().ouvrir();
    state.ResumeTiming();
    int ier = 0;
    for (;;) {
      DEC_MOD::DEC_NB_MOTS_EN_ATTENTE = 0;
      DEC_DECODAGE_SECONDAIRE_FICH(CAR_MOD::CAR, banc().bloc.VA(), banc().bloc.KA(), ier);
      ++jetons;
      if (DEC_MOD::DEC_ETAT_LECTEUR.type == DEC_MOD::JETON_FIN_ENTREE) break;
    }
  }
  state.SetItemsProcessed(jetons);
  state.counters["jetons/s"] = benchmark::Counter(double(jetons), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_Jetons)->Unit(benchmark::kMillisecond);

// The node command's lines: a list of node numbers then up to three
// coordinates, line after line.
void BM_GrammaireNoeuds(benchmark::State& state) {
  std::int16_t tab[] = {-8, 2, 3, -3, -6, 15, -10, -6, 12, -9, 2,     // 1
                        -11, -6, 1,                                   // 12
                        -3, -8, 2, 3, -2, -6, 33, -1, -6, 44, -8, 1, 3, -10, -9, 1, -15, 3,  // 15
                        -2, 1, 3, -8, 1, 3, -10, -9, 1, -15, 3,      // 33
                        -9, 3};                                      // 44
  const std::int16_t pt[] = {1, 12, 15, 33, 44, 46};
  std::int64_t lignes = 0;
  for (auto _ : state) {
    state.PauseTiming();
    banc().ouvrir();
    state.ResumeTiming();
    int ier = 0;
    DEC_MOD::DEC_NB_MOTS_EN_ATTENTE = 0;
    DEC_DECODAGE_SECONDAIRE_FICH(CAR_MOD::CAR, banc().bloc.VA(), banc().bloc.KA(), ier);  // NOEUD
    DEC_MOD::DEC_NB_MOTS_EN_ATTENTE = 0;
    for (;;) {
      std::int32_t pos = 1, nb_icle = 0, nb_x = 3, nb_msg = 0, cas = 0;
      DEC_DECODAGE_GLOBAL_LIGNES(pos, 5, pt, tab, nb_icle, DEC_MOD::TVD_ICLE, nb_x, DEC_MOD::TVD_X, nb_msg,
                                 DEC_MOD::TVD_IMSG, cas, CAR_MOD::CAR, banc().bloc.VA(), banc().bloc.KA(), ier);
      if (cas != 1 || ier != 0) break;
      ++lignes;
      DEC_MOD::DEC_NB_MOTS_EN_ATTENTE = 0;
    }
  }
  state.SetItemsProcessed(lignes);
  state.counters["lignes/s"] = benchmark::Counter(double(lignes), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_GrammaireNoeuds)->Unit(benchmark::kMillisecond);

// A deck grillage's numbering: n nodes numbered 1..n, then 1.2 n bars each
// looked up, created and its two end nodes looked up, as the node and bar
// commands do (counter nombres/s: numbers defined or looked up). The second
// argument numbers everything from 1,000,000 on, beyond the index's table.
void BM_NumerosNoeudsBarres(benchmark::State& state) {
  using namespace MDL_MODELE_MOD;
  const int n = int(state.range(0)), nb = n + n / 5;
  const std::int32_t decalage = std::int32_t(state.range(1));
  std::int64_t nombres = 0;
  for (auto _ : state) {
    state.PauseTiming();
    MDL_NB_NOEUD = MDL_NB_BAR = MDL_NB_APPUI = 0;
    MDL_NB_MAX_NOEUD = n, MDL_NB_MAX_BAR = nb, MDL_NB_MAX_APPUI = 1;
    int ier = 0;
    PRS_MOD::PRS_REALLOUER(n, nb, 1, ier);
    state.ResumeTiming();
    std::int64_t somme = 0;
    for (int u = 1; u <= n; ++u) {
      std::int32_t i = 0;
      MDL_NOEUD_RECHERCHE_NUM_INT(decalage + u, i);
      if (i == 0) i = ++MDL_NB_NOEUD;
      PRS_MOD::PRS_FIXER_NUM_NOEUD(i, decalage + u);
    }
    for (int b = 1; b <= nb; ++b) {
      std::int32_t i = 0, o = 0, e = 0;
      MDL_BARRE_RECHERCHE_NUM_INT(decalage + b, i);
      if (i == 0) MDL_CREER_BARRE(decalage + b, i);
      MDL_NOEUD_RECHERCHE_NUM_INT(decalage + 1 + (b * 7) % n, o);
      MDL_NOEUD_RECHERCHE_NUM_INT(decalage + 1 + (b * 7 + 1) % n, e);
      somme += o + e;
    }
    benchmark::DoNotOptimize(somme);
    nombres += 2 * n + 4 * std::int64_t(nb);
  }
  state.counters["nombres/s"] = benchmark::Counter(double(nombres), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_NumerosNoeudsBarres)->Args({20000, 0})->Args({80000, 0})->Args({20000, 1000000})
    ->Unit(benchmark::kMillisecond);

// The reader's tables taken in a fresh 64 MiB block with the shipped
// parameters (lists of 100,000 values, 500 variables): what the reader's
// start-up costs a run, fresh memory included.
void BM_LecteurDemarrage(benchmark::State& state) {
  DEC_LECTEUR_MOD::ParamLecteur p;
  p.capacite_liste = 100000;
  p.lg_liste_externe = 100000;
  p.nb_max_variables = 500;
  p.lg_max_texte = 1024;
  for (auto _ : state) {
    VUES::BlocTravail bloc{std::int64_t(1) << 23};
    CAR_MOD::CAR.dimensionner(2000000);
    int ier = 0;
    VAKA_MOD::VAKA_INITIALISER(std::int32_t(bloc.nb_octets()), 1, bloc.KA(), ier);
    DEC_LECTEUR_MOD::DEC_INITIALISER_LECTEUR(p, bloc.VA(), bloc.KA(), ier);
    if (ier != 0) state.SkipWithError("lecteur refuse");
    benchmark::DoNotOptimize(bloc.KA().lire(2));
  }
}
BENCHMARK(BM_LecteurDemarrage)->Unit(benchmark::kMillisecond);

}  // namespace
