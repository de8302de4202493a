// The traffic engine's hot routines on a deck of 500 m with lines every
// 0.1 m (5,001 points): the influence line of the Eurocode special vehicle
// VS 3600/240/240 (15 axle-lines, 45 wheels) over a 2D surface of 5 unit
// lines at 5,000 positions, the same on a 1D surface, the retabulation of a
// kernel line onto the deck's constant step (one line; two lines of the same
// abscissae, one after the other and walked together), and segment
// integrals of a constant-step line. The surface and the vehicle are set up
// before the timing.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "Dormel/TRQ_CHA.hpp"
#include "Dormel/TRQ_INI_INITIALISER.hpp"
#include "Dormel/TRQ_TAB.hpp"
#include "Dormel/UTI_LI.hpp"

namespace {

constexpr int N = 5001;
constexpr double PAS = 0.1;

// Ordinate of line j at abscissa x: a continuous-beam-like wave.
double Ordonnee(double x, int j) { return std::sin(x / 30.0) * (1.0 + 0.1 * j) + 0.01 * j; }

struct Moteur {
  TRQ_TAB::TRQ_T_TABLIER* tablier = nullptr;
  TRQ_INF_SI::TRQ_T_SI* si = nullptr;
  TRQ_CHA::TRQ_T_CAMION* camion = nullptr;

  explicit Moteur(int lignes) {
    TRQ_INI_INITIALISER::TRQ_INI_INITIALISER_DORMEL();
    TRQ_TAB::TRQ_TAB_DEFINIR_TABLIER(0.0, 0.0, 0.0, 12.0);
    TRQ_TAB::TRQ_TAB_AJOUTER_SI(1);
    TRQ_TAB::TAB_DONNER_TABLIER(1, tablier);
    TRQ_TAB::TAB_DONNER_SI(*tablier, 1, si);
    TRQ_MEM::TabR2 z;
    z.DIMENSIONNER(N, lignes);
    for (int j = 1; j <= lignes; ++j)
      for (int i = 1; i <= N; ++i) z(i, j) = Ordonnee((i - 1) * PAS, j);
    TRQ_INF_SI::INF_LI_CST_VALUER(*si, z, 0.0, 0.0, 12.0, nullptr, PAS);
    TRQ_CHA::CHA_VERIFIER_ACTIVATION_CAMION(true, 4170, camion);
    for (TRQ_CHA::TRQ_T_EXT_ROUE& e : camion->P_EXT_ROUE.VALEURS()) e.IMPACT_X_EFF = 0.15 + 2 * 0.5;
  }
};

void LigneCamion(benchmark::State& state, int lignes) {
  Moteur m(lignes);
  std::vector<double> z(N);
  TRQ_TAB::TRQ_T_TRAVAIL_LI_CAMION travail;
  for (auto _ : state) {
    TRQ_TAB::TAB_CALCULER_LI_CAMION(travail, *m.tablier, *m.camion, 0.5, 1, 1, -40.0, 4.0, 3 + 45 * 12, 5000, z, m.si);
    benchmark::DoNotOptimize(z.data());
  }
}

void BM_LigneCamion2D(benchmark::State& state) { LigneCamion(state, 5); }
void BM_LigneCamion1D(benchmark::State& state) { LigneCamion(state, 1); }

void BM_Retabulation(benchmark::State& state) {
  std::vector<double> xv, zv;
  for (int k = 0; k <= 10000; ++k) {  // a kernel line every 0.05 m
    xv.push_back(0.05 * k);
    zv.push_back(Ordonnee(xv.back(), 1));
  }
  std::vector<double> zc(N);
  for (auto _ : state) {
    UTI_LI::UTI_LI_PV_PC(xv, zv, PAS, 0.0, zc);
    benchmark::DoNotOptimize(zc.data());
  }
}

// Two lines of the same abscissae (a grillage's line at both edges of the
// deck) retabulated one after the other, walked together, and by the cut of
// their cells made once (as a surface's valuation keeps it for the next
// lines of the same abscissae).
enum class Mode { UNE_A_UNE, ENSEMBLE, DECOUPE_GARDEE };
void Retabulation2(benchmark::State& state, Mode mode) {
  std::vector<double> xv, z1, z2;
  for (int k = 0; k <= 10000; ++k) {
    xv.push_back(0.05 * k);
    z1.push_back(Ordonnee(xv.back(), 1));
    z2.push_back(Ordonnee(xv.back(), 2));
  }
  std::vector<double> c1(N), c2(N);
  const std::vector<std::span<const double>> lignes{z1, z2};
  const std::vector<std::span<double>> cellules{c1, c2};
  UTI_LI::UTI_T_DECOUPE_PV_PC decoupe;
  UTI_LI::UTI_LI_DECOUPER_PV_PC(xv, PAS, 0.0, N, decoupe);
  for (auto _ : state) {
    if (mode == Mode::DECOUPE_GARDEE) {
      UTI_LI::UTI_LI_PV_PC_LIGNES(decoupe, lignes, cellules);
    } else if (mode == Mode::ENSEMBLE) {
      UTI_LI::UTI_LI_PV_PC_LIGNES(xv, lignes, PAS, 0.0, cellules);
    } else {
      UTI_LI::UTI_LI_PV_PC(xv, z1, PAS, 0.0, c1);
      UTI_LI::UTI_LI_PV_PC(xv, z2, PAS, 0.0, c2);
    }
    benchmark::DoNotOptimize(c1.data());
    benchmark::DoNotOptimize(c2.data());
  }
}
void BM_RetabulationDeuxLignesUneAUne(benchmark::State& state) { Retabulation2(state, Mode::UNE_A_UNE); }
void BM_RetabulationDeuxLignesEnsemble(benchmark::State& state) { Retabulation2(state, Mode::ENSEMBLE); }
void BM_RetabulationDeuxLignesDecoupeGardee(benchmark::State& state) { Retabulation2(state, Mode::DECOUPE_GARDEE); }

void BM_IntegralesDeSegments(benchmark::State& state) {
  std::vector<double> phi(N);
  for (int i = 0; i < N; ++i) phi[static_cast<std::size_t>(i)] = Ordonnee(i * PAS, 1);
  for (auto _ : state) {
    double s = 0.0;
    for (int k = 0; k < 1000; ++k) s += UTI_LI::UTI_LI_INTEGRALE_SEGMENT(20.0, 0.0, 0.37 * k, PAS, phi, 400);
    benchmark::DoNotOptimize(s);
  }
}

}  // namespace

BENCHMARK(BM_LigneCamion2D)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LigneCamion1D)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Retabulation)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RetabulationDeuxLignesUneAUne)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RetabulationDeuxLignesEnsemble)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RetabulationDeuxLignesDecoupeGardee)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_IntegralesDeSegments)->Unit(benchmark::kMicrosecond);
