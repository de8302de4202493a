// Software rendering of the graphics kernel into the 1600 x 1200 raster of
// the journal driver: thin polylines (per-segment cost) and filled polygons.
// The counter "allocations" is the number of heap allocations made per
// primitive while drawing (none expected).
#include <benchmark/benchmark.h>

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <new>
#include <random>
#include <string>
#include <vector>

#include "Gkspro/GKSETAT_MOD.hpp"
#include "Gkspro/GKSJNL_MOD.hpp"
#include "Gkspro/GKSMSG_MOD.hpp"
#include "Gkspro/GKSPGON_MOD.hpp"
#include "Gkspro/GKSPOST2_MOD.hpp"
#include "Gkspro/GKSPOST_MOD.hpp"
#include "Gkspro/GKSSORT_MOD.hpp"
#include "Gkspro/GKSTRANS_MOD.hpp"

#include "allocations_comptees.hpp"

namespace {

// The kernel open on the raster journal, WC (0..1600, 0..1200) on the whole
// raster (about one pixel per WC unit).
void OUVRIR() {
  GKSETAT_MOD::GKS_ARRETER_GKS();
  GKSETAT_MOD::GKS_PARAMETRER_GKS(std::string(QOR_SOURCE_DIR) + "/share/ressources/gks/param.gks");
  GKSETAT_MOD::GKS_OUVRIR_GKS(0, 0);
  GKSPOST2_MOD::GKS_OUVRIR_POSTE(1, 1, 90);
  GKSPOST_MOD::GKS_FX_FENETRE_POSTE(1, 0, 1, 0, 0.75f);
  GKSPOST_MOD::GKS_FX_CLOTURE_POSTE(1, 0, 0.39975f, 0, 0.29975f);
  GKSPOST_MOD::GKS_ACTIVER_POSTE(1);
  GKSTRANS_MOD::GKS_FX_FENETRE(1, 0, 1600, 0, 1200);
  GKSTRANS_MOD::GKS_FX_CLOTURE(1, 0, 1, 0, 0.75f);
  GKSTRANS_MOD::GKS_FX_TRANSFORMATION(1);
  GKSJNL_MOD::GKSJNL_REINITIALISER();
  GKSJNL_MOD::GKSX_JNL_G.ENREGISTRER = false;
  if (GKSMSG_MOD::F_ERREUR_GKS() != 0) std::abort();
}

// 1,000 polylines of 100 segments each: state.range(0) 0 random points over
// the raster (segments of about 600 pixels: the raster's own cost), 1 a random
// walk of steps up to 10 pixels (the kernel's cost per segment).
void BM_Polylignes(benchmark::State& state) {
  OUVRIR();
  constexpr int NB_LIGNES = 1000, NB_POINTS = 101;
  std::mt19937 g(7);
  std::uniform_real_distribution<float> ux(0, 1600), uy(0, 1200), pas(-7, 7);
  std::vector<float> x(NB_LIGNES * NB_POINTS), y(NB_LIGNES * NB_POINTS);
  for (std::size_t k = 0; k < x.size(); ++k) {
    if (state.range(0) == 0 || k % NB_POINTS == 0) {
      x[k] = ux(g);
      y[k] = uy(g);
    } else {
      x[k] = x[k - 1] + pas(g);
      y[k] = y[k - 1] + pas(g);
    }
  }
  long allocations = 0;
  for (auto _ : state) {
    const long avant = ALLOCATIONS.load();
    for (int l = 0; l < NB_LIGNES; ++l)
      GKSSORT_MOD::GKS_POLYLIGNE(NB_POINTS, x.data() + l * NB_POINTS, y.data() + l * NB_POINTS);
    allocations += ALLOCATIONS.load() - avant;
  }
  state.SetItemsProcessed(state.iterations() * NB_LIGNES * (NB_POINTS - 1));
  state.counters["allocations"] =
      benchmark::Counter(double(allocations) / double(state.iterations() * NB_LIGNES));
  state.counters["s_par_segment"] = benchmark::Counter(double(state.iterations() * NB_LIGNES * (NB_POINTS - 1)),
                                                       benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  GKSETAT_MOD::GKS_ARRETER_GKS();
}
BENCHMARK(BM_Polylignes)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// 10,000 solid polygons (irregular hexagons of 10 to 60 pixels) over the raster.
void BM_Polygones(benchmark::State& state) {
  OUVRIR();
  GKSPGON_MOD::GKS_FX_STYLE_POLYGONE(1);
  GKSPGON_MOD::GKS_FX_COULEUR_POLYGONE(5);
  constexpr int NB = 10000, NB_SOMMETS = 6;
  std::mt19937 g(11);
  std::uniform_real_distribution<float> ux(30, 1570), uy(30, 1170), ur(5, 30);
  std::vector<float> x(NB * NB_SOMMETS), y(NB * NB_SOMMETS);
  for (int p = 0; p < NB; ++p) {
    const float cx = ux(g), cy = uy(g);
    for (int k = 0; k < NB_SOMMETS; ++k) {
      const float a = float(k) * 6.2831853f / NB_SOMMETS, r = ur(g);
      x[std::size_t(p * NB_SOMMETS + k)] = cx + r * std::cos(a);
      y[std::size_t(p * NB_SOMMETS + k)] = cy + r * std::sin(a);
    }
  }
  long allocations = 0;
  for (auto _ : state) {
    const long avant = ALLOCATIONS.load();
    for (int p = 0; p < NB; ++p)
      GKSSORT_MOD::GKS_POLYGONE(NB_SOMMETS, x.data() + p * NB_SOMMETS, y.data() + p * NB_SOMMETS);
    allocations += ALLOCATIONS.load() - avant;
  }
  state.SetItemsProcessed(state.iterations() * NB);
  state.counters["allocations"] = benchmark::Counter(double(allocations) / double(state.iterations() * NB));
  GKSETAT_MOD::GKS_ARRETER_GKS();
}
BENCHMARK(BM_Polygones)->Unit(benchmark::kMillisecond);

}  // namespace
