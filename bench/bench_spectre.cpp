// The modal combination of a response spectrum at the size of a 20,000-node
// space-frame deck: 20 modes, the tables of one spectral case (node
// displacements, accelerations, velocities and inertia forces, 4 x 120,000
// values; bar efforts and displacements at both ends of 25,000 bars, 2 x
// 300,000; stresses, 200,000), about 1.3 million values per mode, under CQC
// with the coefficients of 5 % damping at periods from 2 s down to 0.2 s.
//
// Times the program's combination (by blocks of elements, each pair of modes
// once) against the direct form that a numpy peer writes, R^2 = sum_ij
// rho_ij V_i V_j over whole tables pair by pair
// (np.einsum('ie,ij,je->e', V, rho, V)), in the same run: the counter
// `rapport` is the program's time over the direct form's, and `ecart` the
// largest difference of the two results relative to the largest value.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <vector>

#include "Dynamique/SP2_SPECTRE_COMB_MOD.hpp"
#include "Dynamique/SP5_CQC_EFFETS_SPECTRE_MOD.hpp"

namespace {

constexpr std::size_t NB_MODES = 20;
constexpr std::size_t TAILLE = 4 * 120000 + 2 * 300000 + 200000;

struct Donnees {
  std::vector<std::vector<double>> modes;
  std::vector<double> rho;
};

const Donnees& DONNEES() {
  static const Donnees d = [] {
    Donnees r;
    r.modes.assign(NB_MODES, std::vector<double>(TAILLE));
    for (std::size_t i = 0; i < NB_MODES; ++i)
      for (std::size_t e = 0; e < TAILLE; ++e) r.modes[i][e] = std::sin(0.001 * double(e) * double(i + 1) + double(i));
    std::vector<double> T(NB_MODES), ksi(NB_MODES, 0.05);
    for (std::size_t i = 0; i < NB_MODES; ++i) T[i] = 2.0 / (1.0 + 0.5 * double(i));
    SP5_CQC_EFFETS_SPECTRE_MOD::SP5_MATRICE_RHO(SP2_SPECTRE_COMB_MOD::SP2_CQC, T, ksi, r.rho);
    return r;
  }();
  return d;
}

// The direct form: every pair of modes over the whole tables.
void DIRECT(const Donnees& d, std::vector<double>& R) {
  R.assign(TAILLE, 0.0);
  for (std::size_t i = 0; i < NB_MODES; ++i)
    for (std::size_t j = 0; j < NB_MODES; ++j) {
      const double r = d.rho[i * NB_MODES + j];
      const double *Vi = d.modes[i].data(), *Vj = d.modes[j].data();
      for (std::size_t e = 0; e < TAILLE; ++e) R[e] += Vi[e] * r * Vj[e];
    }
  for (double& v : R) v = std::sqrt(std::max(v, 0.0));
}

void BM_CombinaisonCQC(benchmark::State& state) {
  const Donnees& d = DONNEES();
  std::vector<double> R, Rd;
  double t_prog = 0, t_direct = 0;
  for (auto _ : state) {
    const auto t0 = std::chrono::steady_clock::now();
    SP5_CQC_EFFETS_SPECTRE_MOD::SP5_COMBINER(SP2_SPECTRE_COMB_MOD::SP2_CQC, d.rho, d.modes, R);
    const auto t1 = std::chrono::steady_clock::now();
    DIRECT(d, Rd);
    const auto t2 = std::chrono::steady_clock::now();
    t_prog += std::chrono::duration<double>(t1 - t0).count();
    t_direct += std::chrono::duration<double>(t2 - t1).count();
    benchmark::DoNotOptimize(R.data());
    benchmark::DoNotOptimize(Rd.data());
  }
  double ecart = 0, echelle = 0;
  for (std::size_t e = 0; e < TAILLE; ++e) {
    ecart = std::max(ecart, std::abs(R[e] - Rd[e]));
    echelle = std::max(echelle, std::abs(Rd[e]));
  }
  const double n = double(state.iterations());
  state.counters["programme_s"] = t_prog / n;
  state.counters["direct_s"] = t_direct / n;
  state.counters["rapport"] = t_prog / t_direct;
  state.counters["ecart"] = echelle > 0 ? ecart / echelle : 0.0;
}
BENCHMARK(BM_CombinaisonCQC)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
