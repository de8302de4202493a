// Per-bar work of every assembly and recovery: rotation of an eccentric
// space-frame element matrix, end-force transfer, and the Bresse integrals of
// a tapered bar.
#include <benchmark/benchmark.h>

#include <array>
#include <vector>

#include "Noyau_double/QOR_C2_VAR_LIN.hpp"
#include "Noyau_double/QOR_ROT_ROTATIONS.hpp"

using namespace QOR_ROT_ROTATIONS;

static void BM_ROT_MR_GLB_310_excentre(benchmark::State& state) {
  std::vector<double> ml(108), mg(108);
  for (size_t i = 0; i < ml.size(); ++i) ml[i] = double(i % 7) - 3.0;
  const std::array<double, 3> c = {0.6, 0.0, 0.8};
  const std::array<double, 6> exc = {0.1, 0.2, 0.3, 0.0, -0.2, 0.1};
  for (auto _ : state) {
    ROT_MR_GLB(310, c, 300, 0.3, TAB2<const double>(exc.data(), 3, 2),
               TAB3<const double>(ml.data(), 6, 6, 3), TAB3<double>(mg.data(), 6, 6, 3));
    benchmark::DoNotOptimize(mg.data());
  }
}
BENCHMARK(BM_ROT_MR_GLB_310_excentre);

// The same without eccentricity (the bars of a deck grillage).
static void BM_ROT_MR_GLB_310(benchmark::State& state) {
  std::vector<double> ml(108), mg(108);
  for (size_t i = 0; i < ml.size(); ++i) ml[i] = double(i % 7) - 3.0;
  const std::array<double, 3> c = {0.6, 0.0, 0.8};
  const std::array<double, 6> exc{};
  for (auto _ : state) {
    ROT_MR_GLB(310, c, 300, 0.0, TAB2<const double>(exc.data(), 3, 2),
               TAB3<const double>(ml.data(), 6, 6, 3), TAB3<double>(mg.data(), 6, 6, 3));
    benchmark::DoNotOptimize(mg.data());
  }
}
BENCHMARK(BM_ROT_MR_GLB_310);

static void BM_ROT_FE_VERS_GLB_310(benchmark::State& state) {
  std::array<double, 12> fe{}, fn{};
  for (size_t i = 0; i < fe.size(); ++i) fe[i] = double(i);
  const std::array<double, 3> c = {0.6, 0.0, 0.8};
  const std::array<double, 6> exc = {0.1, 0.2, 0.3, 0.0, -0.2, 0.1};
  for (auto _ : state) {
    ROT_FE_VERS_GLB(310, c, 300, 0.3, TAB2<const double>(exc.data(), 3, 2),
                    TAB2<const double>(fe.data(), 6, 2), TAB2<double>(fn.data(), 6, 2));
    benchmark::DoNotOptimize(fn.data());
  }
}
BENCHMARK(BM_ROT_FE_VERS_GLB_310);

static void BM_C2_DEPLA_BRESSE_210(benchmark::State& state) {
  QOR_C2_VAR_LIN::LOI_BARRE b;
  b.TYPE_PB = 210;
  b.FORME = 200;
  b.UN_SUR_E = 1 / 3e7;
  b.UN_SUR_G = 1 / 1.2e7;
  b.L = 6.0;
  b.SIK = {10.0, 0.2, 5.0, 0.2, 500.0, 0.3};
  using POL_POLYNOMES_5::POL_X;
  const std::array<POL_POLYNOMES_5::POLYNOME_5, 3> F = {1.0 + 0.0 * POL_X, 6.0 - POL_X,
                                                        0.5 * (6.0 - POL_X) * (6.0 - POL_X)};
  std::array<double, 3> D{};
  for (auto _ : state) {
    QOR_C2_VAR_LIN::C2_VAR_L_CALC_DEPLA_BRESSE(b, 6.0, F, 4.0, D, false);
    benchmark::DoNotOptimize(D.data());
  }
}
BENCHMARK(BM_C2_DEPLA_BRESSE_210);
