// Extreme effects on influence lines of 2,000 and 4,000 points (step 0.1 m;
// a wave of alternating zones): a file of six three-axle trucks (truck
// lines of both directions and the exact placement of the file), A(l)
// (zones of the line and the best subset of zones) and LM1 on three lanes
// (tandems, UDL and remaining area).
// The same loadings on surfaces of 200 and 400 points along by 20 lines
// across a 10 m deck (three lanes; each lane position valued as a line
// problem, then the best set of positions).
// The loadings of a moving-load run on a deck grillage: lines of 1,601
// points every 0.5 m (continuous spans of 50 m) at both edges of a 7 m deck,
// LM1 and the six-truck file, and the concomitant effects of LM1 on another
// such surface (every strip of the distributed load valued as far as its
// loaded zones reach).
// Each iteration is one whole request of the effect entry; the deck, the
// line and the loading are set up before the timing.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "Dormel/TRQ_CHA.hpp"
#include "Dormel/TRQ_CHT.hpp"
#include "Dormel/TRQ_EFF.hpp"
#include "Dormel/TRQ_INI_INITIALISER.hpp"
#include "Dormel/TRQ_TAB.hpp"

namespace {

constexpr double PAS = 0.1;

// Surface NUM of deck 1 (from 0, lateral limits 0 and LARGEUR) with the
// lines Z (a column each, evenly across) on the grid of step PAS_Z.
void ValuerSurface(int NUM, const TRQ_MEM::TabR2& Z, double largeur, double pas_z) {
  TRQ_TAB::TRQ_TAB_AJOUTER_SI(NUM);
  TRQ_TAB::TRQ_T_TABLIER* t = nullptr;
  TRQ_TAB::TAB_DONNER_TABLIER(1, t);
  TRQ_INF_SI::TRQ_T_SI* si = nullptr;
  TRQ_TAB::TAB_DONNER_SI(*t, NUM, si);
  TRQ_INF_SI::INF_LI_CST_VALUER(*si, Z, 0.0, 0.0, largeur, nullptr, pas_z);
}

// A deck of width LARGEUR with surface 1 of POINTS abscissae by LIGNES lines
// (evenly across), a six-truck user file and loading 1 of CODE on one zone.
void Preparer(int points, int code, int lignes = 1, double largeur = 3.0) {
  TRQ_INI_INITIALISER::TRQ_INI_INITIALISER_DORMEL();
  TRQ_TAB::TRQ_TAB_DEFINIR_TABLIER(0.0, 0.0, 0.0, largeur);
  TRQ_MEM::TabR2 z;
  z.DIMENSIONNER(points, lignes);
  for (int j = 1; j <= lignes; ++j)
    for (int i = 1; i <= points; ++i)
      z(i, j) = lignes == 1 ? std::sin((i - 1) * PAS / 12.0) * (1.0 + 0.002 * i)
                            : std::sin((i - 1) * PAS / 12.0 + 0.1 * j) * (1.0 + 0.002 * i) * (1.0 - 0.03 * j);
  ValuerSurface(1, z, largeur, PAS);
  const std::vector<double> x{0.0, 3.0, 4.5}, y(3, 0.0), ix(3, 0.25), iy(3, 0.5), p{6.0, 12.0, 12.0};
  TRQ_CHA::TRQ_CHA_AJOUTER_CAMION_PAR_ELEMENTS(7, x, y, ix, iy, p, 2.25, 0.0, 10.0, 2.5, 6, 0, false, 0, 0.0);
  TRQ_CHT::TRQ_CHT_DEFINITION d;
  d.OPT_Y_ZC.emplace();
  d.OPT_Y_ZC->DIMENSIONNER(2, 1);
  (*d.OPT_Y_ZC)(2, 1) = lignes > 1 || code == 6010 ? 10.0 : 3.0;
  d.ID_CAMION_UTIL = 7;
  TRQ_CHT::TRQ_CHT_DEFINIR_CHARGEMENT(1, code, d);
}

void Effet(benchmark::State& state, int code, bool surface = false) {
  if (surface)
    Preparer(static_cast<int>(state.range(0)), code, 20, 10.0);
  else
    Preparer(static_cast<int>(state.range(0)), code);
  TRQ_EFF::TRQ_T_CONTEXTE travail;
  for (auto _ : state) {
    double mx = 0.0, mn = 0.0;
    TRQ_EFF::TRQ_EFF_CALCULER_EFFET(travail, mx, mn, 1);
    benchmark::DoNotOptimize(mx + mn);
  }
  state.SetComplexityN(state.range(0));
}

// Surface NUM of deck 1: two lines of 1,601 points at the deck's edges, an
// influence-line-like wave over spans of 50 m, PHASE shifting it along.
void SurfaceDeuxLignes(int NUM, double phase) {
  constexpr int points = 1601;
  constexpr double pas = 0.5;
  TRQ_MEM::TabR2 z;
  z.DIMENSIONNER(points, 2);
  for (int j = 1; j <= 2; ++j)
    for (int i = 1; i <= points; ++i) {
      const double x = (i - 1) * pas;
      z(i, j) = std::sin(3.14159265358979 * (x + phase) / 50.0) * std::exp(-std::abs(x - 200.0 - phase) / 60.0) *
                (1.0 + 0.2 * (j - 1));
    }
  ValuerSurface(NUM, z, 7.0, pas);
}

// Loading 1 of CODE on the 7 m deck with surfaces 1 and 3, its extremes on
// surface 1 computed once.
void PreparerGrillage(int code) {
  TRQ_INI_INITIALISER::TRQ_INI_INITIALISER_DORMEL();
  TRQ_TAB::TRQ_TAB_DEFINIR_TABLIER(0.0, 0.0, 0.0, 7.0);
  SurfaceDeuxLignes(1, 0.0);
  SurfaceDeuxLignes(3, 17.0);
  const std::vector<double> x{0.0, 4.5, 6.0}, y(3, 0.0), ix(3, 0.0), iy(3, 0.0), p{60.0, 120.0, 120.0};
  TRQ_CHA::TRQ_CHA_AJOUTER_CAMION_PAR_ELEMENTS(7, x, y, ix, iy, p, 3.0, 0.0, 6.0, 2.5, 6, 0, false, 0, 0.0);
  TRQ_CHT::TRQ_CHT_DEFINITION d;
  d.OPT_Y_ZC.emplace();
  d.OPT_Y_ZC->DIMENSIONNER(2, 1);
  (*d.OPT_Y_ZC)(2, 1) = 7.0;
  d.ID_CAMION_UTIL = 7;
  TRQ_CHT::TRQ_CHT_DEFINIR_CHARGEMENT(1, code, d);
}

void EffetGrillage(benchmark::State& state, int code) {
  PreparerGrillage(code);
  TRQ_EFF::TRQ_T_CONTEXTE travail;
  for (auto _ : state) {
    double mx = 0.0, mn = 0.0;
    TRQ_EFF::TRQ_EFF_CALCULER_EFFET(travail, mx, mn, 1);
    benchmark::DoNotOptimize(mx + mn);
  }
}

void BM_LM1Grillage(benchmark::State& state) { EffetGrillage(state, 6010); }
void BM_FileDeSixCamionsGrillage(benchmark::State& state) { EffetGrillage(state, 1100); }

void BM_ConcomitantLM1Grillage(benchmark::State& state) {
  PreparerGrillage(6010);
  TRQ_EFF::TRQ_T_CONTEXTE travail;
  double mx = 0.0, mn = 0.0;
  TRQ_EFF::TRQ_EFF_CALCULER_EFFET(travail, mx, mn, 1);
  for (auto _ : state) {
    TRQ_EFF::TRQ_EFF_CALCULER_EFFET_CONCOMITANT(travail, mx, mn, 3);
    benchmark::DoNotOptimize(mx + mn);
  }
}

void BM_FileDeSixCamions(benchmark::State& state) { Effet(state, 1100); }
void BM_AL(benchmark::State& state) { Effet(state, 5010); }
void BM_LM1(benchmark::State& state) { Effet(state, 6010); }
void BM_FileDeSixCamionsSurface(benchmark::State& state) { Effet(state, 1100, true); }
void BM_ALSurface(benchmark::State& state) { Effet(state, 5010, true); }
void BM_LM1Surface(benchmark::State& state) { Effet(state, 6010, true); }

}  // namespace

BENCHMARK(BM_FileDeSixCamions)->Arg(2000)->Arg(4000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
BENCHMARK(BM_AL)->Arg(2000)->Arg(4000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
BENCHMARK(BM_LM1)->Arg(2000)->Arg(4000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
BENCHMARK(BM_FileDeSixCamionsSurface)->Arg(200)->Arg(400)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
BENCHMARK(BM_ALSurface)->Arg(200)->Arg(400)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
BENCHMARK(BM_LM1Surface)->Arg(200)->Arg(400)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
BENCHMARK(BM_LM1Grillage)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FileDeSixCamionsGrillage)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ConcomitantLM1Grillage)->Unit(benchmark::kMicrosecond);
