// Heat transfer in a fire section: a 0.5 x 1.0 m concrete beam meshed at
// 1 cm (5,000 cells, about 10,000 facets) under 120 minutes of the standard
// fire on its four faces.
//   - BM_ChampDeTemperature: the time stepping of the section's temperature
//     field (conductivities by law, exposures, diffusion step with the
//     surface temperatures by Newton, enthalpy to temperature), 7,202 steps;
//   - BM_BoucleC: the reference, a plain loop over flat facet arrays doing
//     the same facet sums (series conductance, exchange with the gas through
//     the half cell) and the temperature update with constant properties.
// Counters: seconds per cell and step.
#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

#include "FEU/FEU_EXPOSITION_MOD.hpp"
#include "FEU/FEU_MAILLAGE_CHALEUR.hpp"
#include "FEU/FEU_MAILLAGE_MOD.hpp"
#include "FEU/FEU_MAILLAGE_RECTANGLE.hpp"
#include "FEU/FEU_PAR_LOI_MOD.hpp"
#include "FEU/INC_INCENDIE_MOD.hpp"

namespace {

constexpr double DUREE = 120.0;  // minutes

// Seconds per cell and step over `mailles_pas` of them.
void PAR_MAILLE_PAS(benchmark::State& st, double mailles_pas) {
  st.counters["s_par_maille_pas"] =
      benchmark::Counter(mailles_pas, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

FEU_MAILLAGE_MOD::Maillage POUTRE() {
  std::array<char, 256> message;
  FEU_MAILLAGE_MOD::Maillage m;
  int ier = 0;
  FEU_MAILLAGE_MOD::FEU_MAILLAGE(m, ier, message);
  FEU_MAILLAGE_MOD::FEU_MAILLAGE_POUTRE3D(*m, 1.0, 0.5, 0.01, ier, message);
  return m;
}

void BM_ChampDeTemperature(benchmark::State& st) {
  const FEU_MAILLAGE_MOD::Maillage m = POUTRE();
  MAT_MATERIAU_MOD::MAT_MATERIAU_STR beton;
  beton.FEU_DEFINI = true;
  beton.FEU_LOI_CONDUCTIVITE = 22, beton.FEU_PONDERATION_EC2 = 0.5;
  beton.FEU_TENEUR_EAU = 0.015, beton.FEU_EMISSIVITE = 0.7, beton.FEU_MASSE_VOLUMIQUE = 2400;
  FEU_EXPOSITION_MOD::FEU_EXPO_STR iso;
  iso.TYPE_EXPO = FEU_EXPOSITION_MOD::EXPO_ISO834, iso.MODE_CONVECTION = FEU_EXPOSITION_MOD::CONVECTION_EC1;
  const std::vector<FEU_EXPOSITION_MOD::FEU_EXPO_STR> expositions(4, iso);
  std::vector<double> T, Tx;
  double pas = 0;
  for (auto _ : st) {
    int ier = 0;
    INC_INCENDIE_MOD::LOC_REPARTITION_DE_LA_TEMPERATURE(1, 1, DUREE, *m, beton, expositions, 20.0, T, Tx, ier);
    benchmark::DoNotOptimize(T.data());
    if (ier != 0) st.SkipWithError("time stepping failed");
    pas += 60 * DUREE;  // the steps are 1 s long (the stable step is longer)
  }
  PAR_MAILLE_PAS(st, pas * double(m->NBMAILLES));
}
BENCHMARK(BM_ChampDeTemperature)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_BoucleC(benchmark::State& st) {
  const FEU_MAILLAGE_MOD::Maillage mm = POUTRE();
  const FEU_MAILLAGE_MOD::FEU_MAILLAGE_TYPE& m = *mm;
  // Flat facet lists: interior (a, b, S, La, Lb), boundary (cell, S, L).
  std::vector<int> a, b, c;
  std::vector<double> Si, La, Lb, Sb, Lc;
  for (std::int32_t f = 1; f <= m.NBFACETSTOTAL; ++f) {
    if (m.cote(2, f) == 0) {
      a.push_back(m.cote(1, f) - 1), b.push_back(m.cote(3, f) - 1);
      Si.push_back(m.FACET_S_ENCHANGE[std::size_t(f - 1)]), La.push_back(m.distance(1, f)), Lb.push_back(m.distance(3, f));
    } else {
      c.push_back((m.cote(1, f) != 0 ? m.cote(1, f) : m.cote(3, f)) - 1);
      Sb.push_back(m.FACET_S_ENCHANGE[std::size_t(f - 1)]), Lc.push_back(m.distance(1, f));
    }
  }
  const std::size_t n = std::size_t(m.NBMAILLES), ni = a.size(), nb = c.size();
  std::vector<double> T(n), dh(n), lambda(n, 1.5), A(n);
  for (std::size_t i = 0; i < n; ++i) A[i] = m.GEOMPROP[6 * i];
  const double C = 2.2e6, dt = 1.0, hc = 25.0;
  const int NT = int(60 * DUREE) + 2;
  double pas = 0;
  for (auto _ : st) {
    for (std::size_t i = 0; i < n; ++i) T[i] = 20.0;
    for (int k = 1; k <= NT; ++k) {
      const double Tg = FEU_PAR_LOI_MOD::FEU_PAR_THETA_DE_T_CN(k * dt / 60);
      for (std::size_t i = 0; i < n; ++i) dh[i] = 0.0;
      for (std::size_t f = 0; f < ni; ++f) {
        const double la = lambda[std::size_t(a[f])], lb = lambda[std::size_t(b[f])];
        const double q = la * lb / (La[f] * lb + Lb[f] * la) * Si[f] * (T[std::size_t(b[f])] - T[std::size_t(a[f])]);
        dh[std::size_t(a[f])] += q;
        dh[std::size_t(b[f])] -= q;
      }
      for (std::size_t f = 0; f < nb; ++f) {
        const std::size_t i = std::size_t(c[f]);
        const double G = lambda[i] / Lc[f];
        dh[i] += Sb[f] * (Tg - T[i]) * G * hc / (G + hc);
      }
      for (std::size_t i = 0; i < n; ++i) T[i] += dh[i] / A[i] * dt / C;
    }
    benchmark::DoNotOptimize(T.data());
    pas += NT;
  }
  PAR_MAILLE_PAS(st, pas * double(n));
}
BENCHMARK(BM_BoucleC)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

namespace {

// The diffusion step alone, with the reference's constant properties and
// exchange (no radiation): the part of the time stepping the reference does.
void BM_PasDeDiffusion(benchmark::State& st) {
  const FEU_MAILLAGE_MOD::Maillage m = POUTRE();
  const std::size_t n = std::size_t(m->NBMAILLES);
  std::vector<double> T(n, 20.0), dh(n), lambda(n, 1.5), expositions(16);
  const std::array<double, 1> source{0.0};
  std::array<char, 256> message;
  const int NT = int(60 * DUREE) + 2;
  double pas = 0;
  for (auto _ : st) {
    for (int k = 1; k <= NT; ++k) {
      const double Tg = FEU_PAR_LOI_MOD::FEU_PAR_THETA_DE_T_CN(k / 60.0);
      for (std::size_t j = 0; j < 4; ++j) expositions[4 * j] = Tg, expositions[4 * j + 1] = 25.0;
      int ier = 0;
      FEU_MAILLAGE_MOD::FEU_MAILLAGE_DIFFUSION_STEPFORWARD(*m, 1.0, lambda, source, 0, expositions, T, dh, ier, message);
      for (std::size_t i = 0; i < n; ++i) T[i] += dh[i] / 2.2e6;
    }
    benchmark::DoNotOptimize(T.data());
    pas += NT;
  }
  PAR_MAILLE_PAS(st, pas * double(n));
}
BENCHMARK(BM_PasDeDiffusion)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
