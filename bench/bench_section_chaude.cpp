// The hot section integration of a fire bar: the concrete cells of a
// 5,000-cell section under a strain plane, against a plain loop that applies
// the same law at the cell centroids; and one secant step of the bar with
// its rebars, as each fire iteration runs it for every fire bar.
#include <benchmark/benchmark.h>

#include <array>
#include <vector>

#include "Base/QOR_TYPE_PB.hpp"
#include "FEU/FEU_CARA_SECANTE_LOIS.hpp"
#include "FEU/FEU_CARA_SECANTE_MOD.hpp"
#include "FEU/FEU_CARA_SECANTE_PLAN.hpp"
#include "FEU/FEU_CARA_SECANTE_RAIDEURS.hpp"
#include "FEU/FEU_MAILLAGE_MOD.hpp"
#include "FEU/FEU_MAILLAGE_RECTANGLE.hpp"

using namespace FEU_CARA_SECANTE_MOD;

namespace {

// A 1.0 x 0.5 rectangle cut into 100 x 50 cells, heated on its lower face.
struct Section {
  FEU_MAILLAGE_MOD::Maillage m;
  std::vector<double> t, tx, sigma;
  Section() {
    std::array<char, 256> message;
    int ier = 0;
    FEU_MAILLAGE_MOD::FEU_MAILLAGE(m, ier, message);
    FEU_MAILLAGE_MOD::FEU_MAILLAGE_POUTRE3D(*m, 0.5, 1.0, 0.01, ier, message);
    const std::size_t n = std::size_t(m->NBMAILLES);
    t.resize(n), sigma.resize(n);
    for (std::int32_t i = 1; i <= m->NBMAILLES; ++i)
      t[std::size_t(i - 1)] = 20.0 + 780.0 * (0.25 - m->geom(3, i) / m->geom(1, i)) / 0.5;
    tx = t;
  }
};

void BM_cellules_beton(benchmark::State& state) {
  Section s;
  const std::vector<double> plan = {-0.0005, 0.002, 0.001};
  double efforts[3], raideurs[6];
  for (auto _ : state) {
    LOC_INTEGRATION_EFFORTS_BETON(QOR_TYPE_PB::PB_ESPACE, s.t, s.tx, *s.m, plan, true, true, false, 30.0, efforts,
                                  raideurs, s.sigma);
    benchmark::DoNotOptimize(efforts);
  }
  state.SetItemsProcessed(state.iterations() * s.m->NBMAILLES);
}
BENCHMARK(BM_cellules_beton);

// The same law at the centroids, summed in one plain loop (no compressed
// fraction of the cells cut by the neutral line).
void BM_cellules_boucle_simple(benchmark::State& state) {
  Section s;
  const auto& m = *s.m;
  for (auto _ : state) {
    double N = 0, K1 = 0;
    for (std::int32_t i = 1; i <= m.NBMAILLES; ++i) {
      const double A = m.geom(1, i), y = m.geom(2, i) / A, z = m.geom(3, i) / A;
      const double eps = -0.0005 + z * 0.002 - y * 0.001;
      double sigma = 0, E = 0, eth = 0;
      const std::size_t c = std::size_t(i - 1);
      LOC_LOIS_FORCE_DEFORMATION_BETON(true, true, false, s.t[c], s.tx[c], eps, 30.0, sigma, E, eth);
      N += sigma * A, K1 += E * A;
    }
    benchmark::DoNotOptimize(N);
    benchmark::DoNotOptimize(K1);
  }
  state.SetItemsProcessed(state.iterations() * m.NBMAILLES);
}
BENCHMARK(BM_cellules_boucle_simple);

// 100 fire bars on the same section over 20 iterations: 2,000 secant steps
// with 10 rebars each.
void BM_pas_secants_100_barres_20_iterations(benchmark::State& state) {
  Section s;
  std::vector<double> pos, As(10, 5e-4), eps0(10, 0), fyk(10, 500), theta(10, 400), Es(10, 200000), sig(10);
  for (int k = 0; k < 10; ++k) pos.insert(pos.end(), {-0.45 + 0.1 * k, -0.2});
  const std::vector<std::int32_t> toron(10, 0), laminage(10, 621), classe(10, CLASSE_N);
  const ACIERS_SECTION a{10, pos, As, eps0, fyk, theta, toron, laminage, Es};
  for (auto _ : state) {
    for (int barre = 0; barre < 100; ++barre) {
      std::vector<double> KR = {7.5e3, 600, 150}, EFF = {1.0, 0, 0, 0, 0.01, 0.02}, PCDG = {0, 0, 0},
                          THERM = {0, 0, 0}, PREC(3), TOT(3);
      for (int it = 0; it < 20; ++it) {
        int ier = 0;
        LOC_CALC_DEF_CTR_FEU_INTEGR_EFF_RIG(QOR_TYPE_PB::PB_ESPACE, true, KR, EFF, PCDG, THERM, PREC, TOT, s.t, s.tx,
                                            *s.m, classe, a, ACIERS_SECTION{}, {}, true, true, 30.0, s.sigma, sig,
                                            {}, {}, false, ier);
      }
      benchmark::DoNotOptimize(THERM.data());
    }
  }
}
BENCHMARK(BM_pas_secants_100_barres_20_iterations)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
