// The drawing layer's output path: 100,000 segments drawn through the layer
// into two active transformations of one workstation (each primitive: the
// workstation activated, the kernel transformation and clipping selected,
// drawn, deactivated, twice), against the same segments sent to the kernel
// directly, once for each transformation, the workstation active throughout.
// The goal is a ratio of at most 1.3. The counter "allocations" is the heap
// allocations per segment of the layer (none expected).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "Gkspro/GKSETAT_MOD.hpp"
#include "Gkspro/GKSJNL_MOD.hpp"
#include "Gkspro/GKSMSG_MOD.hpp"
#include "Gkspro/GKSPOST_MOD.hpp"
#include "Gkspro/GKSSORT_MOD.hpp"
#include "Gkspro/GKSTRANS_MOD.hpp"
#include "bekpro/BEK_MSG_MOD.hpp"
#include "bekpro/BEK_SORT_MOD.hpp"
#include "bekpro/BEK_TRNS_MOD.hpp"

#include "allocations_comptees.hpp"
#include "journal_dessin.hpp"

namespace {

constexpr int NB_SEGMENTS = 100000;

// The layer open on the raster journal (0.4 x 0.3 m): transformations 5 and
// 6 on the two halves of the display, window 0..100 x 0..100, the default
// transformation inactive.
void OUVRIR() {
  using namespace BEK_TRNS_MOD;
  const int w = OUVRIR_JOURNAL_DESSIN();
  int t = 0;
  const float l = BEK_POST_G.LARGEUR_EN_METRES[1], h = BEK_POST_G.HAUTEUR_EN_METRES[1];
  BEK_OUVRIR_TRANSFORMATION(w, t);
  BEK_FX_CLOTURE(0, l / 2, 0, h);
  BEK_FX_FENETRE(0, 100, 0, 100);
  BEK_OUVRIR_TRANSFORMATION(w, t);
  BEK_FX_CLOTURE(l / 2, l, 0, h);
  BEK_FX_FENETRE(0, 100, 0, 100);
  BEK_DESACTIVER_TRANSFORMATION(w);
  int e = 0, p = 0;
  BEK_QL_ERREUR(e, p);
  if (e != 0 || t != 6) std::abort();
  GKSJNL_MOD::GKSJNL_REINITIALISER();
  GKSJNL_MOD::GKSX_JNL_G.ENREGISTRER = false;
}

// Short random segments (a few pixels to a few tens) over the window.
struct Segments {
  std::vector<float> x, y;  // 2 points per segment
  Segments() {
    std::mt19937 g(12345);
    std::uniform_real_distribution<float> pos(2, 98), d(-3, 3);
    for (int i = 0; i < NB_SEGMENTS; ++i) {
      const float x0 = pos(g), y0 = pos(g);
      x.insert(x.end(), {x0, x0 + d(g)});
      y.insert(y.end(), {y0, y0 + d(g)});
    }
  }
};
const Segments& SEGMENTS() {
  static const Segments s;
  return s;
}

void BM_Couche(benchmark::State& state) {
  OUVRIR();
  const Segments& s = SEGMENTS();
  long allocations = 0;
  for (auto _ : state) {
    const long a0 = ALLOCATIONS.load();
    for (int i = 0; i < NB_SEGMENTS; ++i)
      BEK_SORT_MOD::BEK_POLYLIGNE(2, &s.x[std::size_t(2 * i)], &s.y[std::size_t(2 * i)]);
    allocations += ALLOCATIONS.load() - a0;
  }
  state.counters["allocations"] = double(allocations) / double(state.iterations() * NB_SEGMENTS);
  state.SetItemsProcessed(state.iterations() * NB_SEGMENTS);
}

// The peer: the kernel alone, the workstation active throughout; the
// segments all drawn in transformation 6 then all in 5 (range 0), or each
// drawn in both before the next, in the layer's order (range 1).
void BM_NoyauDirect(benchmark::State& state) {
  OUVRIR();
  const Segments& s = SEGMENTS();
  const bool alterne = state.range(0) == 1;
  GKSPOST_MOD::GKS_ACTIVER_POSTE(1);
  GKSTRANS_MOD::GKS_FX_DECOUPAGE(1);
  auto dessiner = [&](int t, int i) {
    GKSTRANS_MOD::GKS_FX_TRANSFORMATION(t);
    GKSSORT_MOD::GKS_POLYLIGNE(2, &s.x[std::size_t(2 * i)], &s.y[std::size_t(2 * i)]);
  };
  for (auto _ : state) {
    if (alterne) {
      for (int i = 0; i < NB_SEGMENTS; ++i)
        for (int t : {6, 5}) dessiner(t, i);
    } else {
      for (int t : {6, 5}) {
        GKSTRANS_MOD::GKS_FX_TRANSFORMATION(t);
        for (int i = 0; i < NB_SEGMENTS; ++i)
          GKSSORT_MOD::GKS_POLYLIGNE(2, &s.x[std::size_t(2 * i)], &s.y[std::size_t(2 * i)]);
      }
    }
  }
  GKSPOST_MOD::GKS_DESACTIVER_POSTE(1);
  state.SetItemsProcessed(state.iterations() * NB_SEGMENTS);
}

}  // namespace

BENCHMARK(BM_Couche)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NoyauDirect)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
