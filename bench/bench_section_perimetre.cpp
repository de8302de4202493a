// Bars sharing one perimeter section (0.30 x 0.60 m described by its
// perimeter, cells of 3 cm). The constants of the section (its shear and
// torsion problems, solved by the sparse solver program) are computed once
// for the section, not once per bar.
//
// BM_ConstantesDesBarres: the cold characteristics of N bars (1 and 100) as
// their activations ask for them, in this process on a base of its own: the
// first bar meshes the section (qvoronoi) and solves its problems, the
// others read the mesh back. BM_RapportConstantes prints 100 bars over one
// (the goal: within 1.5).
//
// BM_BarresSurUnPerimetre: the whole program on a continuous beam of N bars
// of 2 m on supports every 5 bars in a plane frame at a uniform 20 degrees
// (the cold run, the section's mesh and constants, the iterations of the hot
// mechanics), its stages as counters: the model stage holds the bars'
// activations, the hot mechanics grow with the bars on their own.
// BM_RapportBarresSurUnPerimetre prints 100 bars over one, in CPU time (the
// goal: within 1.5).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "FEU/SEC_SECTION_MOD.hpp"
#include "autres/QOR_ALEATOIRE_MOD.hpp"
#include "autres/QOR_CHN_MOD.hpp"
#include "base_temporaire.hpp"
#include "execution_qor.hpp"

namespace fs = std::filesystem;

namespace {

// The cold characteristics of n bars of section 1, each reading the section
// as its activation does, from a fresh section record (no mesh yet) and no
// constants kept; the time in seconds.
double constantes(int n, benchmark::State& state) {
  using namespace SEC_SECTION_MOD;
  SEC_CONSTANTES_CONNUES connues;
  QOR_ALEATOIRE_MOD::QOR_ALEATOIRE_GRAINE();
  SEC_SECTION_STR s;
  s.TYPE_SECTION = SEC_PERIMETRE, s.PAS_MAILLAGE = 0.03;
  s.POINT_COORD = {0, 0, 1, 0.3, 0, 1, 0.3, 0.6, 1, 0, 0.6, 1};
  int ier = 0;
  SEC_ECRIRE_EN_BD(s, 1, ier);
  const auto debut = std::chrono::steady_clock::now();
  for (int b = 0; b < n; ++b) {
    SEC_SECTION_STR lue;
    bool trouve = false;
    SEC_LECTURE_EN_BD(lue, 1, trouve, ier);
    double A, Sy, Sz, J, Iy, Iz, Ip, ey, ez, alpha;
    SEC_SECTION_CARA_ELASTIQUE(connues, 310, lue, 1, A, Sy, Sz, J, Iy, Iz, Ip, ey, ez, alpha, ier);
    if (ier != 0) state.SkipWithError("the section's constants failed");
  }
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - debut).count();
}

// A base of its own as the working directory, the program's directory this
// benchmark's (where the build puts qor and its resources).
struct Banc {
  base_temporaire::Base base{"qor_bench_constantes"};
  fs::path ancien = fs::current_path();
  Banc() {
    QOR_CHN_MOD::QOR_CHN_INITIALISER(fs::read_symlink("/proc/self/exe").string(), 0, "");
    fs::current_path(base.dir);
  }
  ~Banc() { fs::current_path(ancien); }
};

void BM_ConstantesDesBarres(benchmark::State& state) {
  Banc banc;
  double t = 0;
  for (auto _ : state) t = constantes(int(state.range(0)), state);
  state.counters["s"] = t;
}
BENCHMARK(BM_ConstantesDesBarres)->Arg(1)->Arg(100)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

// 100 bars over one, medians of five of each.
void BM_RapportConstantes(benchmark::State& state) {
  Banc banc;
  double rapport = 0;
  for (auto _ : state) {
    double un[5], cent[5];
    for (int k = 0; k < 5; ++k) un[k] = constantes(1, state), cent[k] = constantes(100, state);
    std::sort(un, un + 5);
    std::sort(cent, cent + 5);
    rapport = cent[2] / un[2];
    state.counters["une_barre_s"] = un[2];
    state.counters["cent_barres_s"] = cent[2];
  }
  state.counters["rapport"] = rapport;
  std::printf("constantes de 100 barres sur une section perimetre / 1 barre : %.2f (objectif <= 1.5)\n", rapport);
}
BENCHMARK(BM_RapportConstantes)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

// The data of N bars on one perimeter section.
std::string donnees(int n) {
  std::ostringstream d;
  d << "STRUCTURE " << n + 1 << " " << n << " " << n / 5 + 2 << "\nOPTIONS PLAN\nNBPTE " << 4 * n
    << "\nNOEUD\n";
  for (int i = 0; i <= n; ++i) d << i + 1 << " " << 2.0 * i << " 0.\n";
  d << "BARRE\n";
  for (int i = 1; i <= n; ++i) d << i << " " << i << " " << i + 1 << "\n";
  // supports every 5 bars and at the far end
  d << "APPUI\n1 NOEUD 1 DX DY\n";
  int a = 1;
  for (int i = 5; i < n; i += 5) d << ++a << " NOEUD " << i + 1 << " DY\n";
  d << ++a << " NOEUD " << n + 1 << " DY\n";
  d << "MATERIAU 1 'BETON'\nYOUNG FEU EC2 KPA FCK 30 SIGNE OUI\n"
       "POISSON 0.2 POIDSVOL 25 TEMPERATURE 1E-5\n"
       "GRANULATS SILICEUX CONDUCTIVITE EC2 CONDINF MASSEVOL 2400 TENEUREAU 0.015 EMISSIVITE 0.7\n"
       "MATERIAUX\nTOUT MATERIAU 1\n"
       "EXPOSITION 1 TEMPERATURE 20\n"
       "SECTION 1 'P'\nPERIMETRE MATERIAU 1 MAILLE 0.03\n"
       "Y 0 Z 0 EXPOSITION 1\nY 0.3 Z 0 EXPOSITION 1\nY 0.3 Z 0.6 EXPOSITION 1\nY 0 Z 0.6 EXPOSITION 1\n"
       "CARAC\nTOUT SECTION 1\n"
       "CHARG 1 'charge'\nBARRE TOUT UNIFORME FY -1\n"
       "FEU 1 'uniforme' FINLISTE 0 TEMPERATURE 20\nINCEN 1 'R0' FEU 1 CHARG 1\n"
       "EXECUTER INCEN\nFINIR\n";
  return d.str();
}

void BM_BarresSurUnPerimetre(benchmark::State& state) {
  execution_qor::executer_banc(state, "qor_bench_perimetre", "perimetre.qor",
                               [&](const fs::path& f) { std::ofstream(f) << donnees(int(state.range(0))); });
}
BENCHMARK(BM_BarresSurUnPerimetre)->Arg(1)->Arg(100)->Unit(benchmark::kMillisecond)->Iterations(3);

// The whole program on 100 bars over the same on one, the CPU time of each
// (the program's and its child programs', medians of seven runs) and its
// model stage (the bars' activations): a section shared by many bars costs
// what their hot integration costs, its constants and mesh had once.
void BM_RapportBarresSurUnPerimetre(benchmark::State& state) {
  const fs::path dossier = execution_qor::dossier_vide("qor_bench_rapport_perimetre");
  const auto mediane = [&](int n, double& modele) {
    const fs::path f = dossier / ("perimetre" + std::to_string(n) + ".qor");
    std::ofstream(f) << donnees(n);
    std::vector<double> cpu, etape;
    for (int k = 0; k < 7; ++k) {
      for (const auto& e : fs::directory_iterator(dossier))
        if (e.path().extension() != ".qor") fs::remove_all(e.path());
      const execution_qor::Execution run = execution_qor::executer(f);
      if (!run.ok()) state.SkipWithError("the run did not end");
      cpu.push_back(run.cpu_s);
      etape.push_back(run.etapes.count("modele") ? run.etapes.at("modele") : 0.0);
    }
    std::sort(cpu.begin(), cpu.end());
    std::sort(etape.begin(), etape.end());
    modele = etape[3];
    return cpu[3];
  };
  double rapport = 0;
  for (auto _ : state) {
    double modele1 = 0, modele100 = 0;
    const double un = mediane(1, modele1), cent = mediane(100, modele100);
    rapport = cent / un;
    state.counters["une_barre_cpu_s"] = un;
    state.counters["cent_barres_cpu_s"] = cent;
    state.counters["modele_une_barre_s"] = modele1;
    state.counters["modele_cent_barres_s"] = modele100;
  }
  state.counters["rapport"] = rapport;
  std::printf("programme entier, 100 barres sur une section perimetre / 1 barre (temps CPU) : %.2f (objectif <= 1.5)\n",
              rapport);
  fs::remove_all(dossier);
}
BENCHMARK(BM_RapportBarresSurUnPerimetre)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

}  // namespace
