// SP5_CQC_EFFETS_SPECTRE_MOD: the modal combination (see the header).
#include "Dynamique/SP5_CQC_EFFETS_SPECTRE_MOD.hpp"

#include <algorithm>
#include <cmath>

#include "Dynamique/MD1_AMORT_NRJ_MOD.hpp"
#include "Dynamique/MP1_AMORTISSEMENT_MOD.hpp"
#include "Dynamique/MP2_AMORTISSEMENT_MOD.hpp"
#include "Dynamique/SP2_SPECTRE_COMB_MOD.hpp"
#include "Edition/QORERR_MOD.hpp"

namespace SP5_CQC_EFFETS_SPECTRE_MOD {

namespace {

using SP2_SPECTRE_COMB_MOD::SP2_CQC;
using SP2_SPECTRE_COMB_MOD::SP2_SOMME;
using SP2_SPECTRE_COMB_MOD::SP2_SRSS;

void LOC_IDENTITE(std::size_t n, std::vector<double>& rho) {
  rho.assign(n * n, 0.0);
  for (std::size_t i = 0; i < n; ++i) rho[i * n + i] = 1.0;
}

// Fills rho with f(i, j) for the 1-based modes.
template <class F>
void LOC_REMPLIR(std::size_t n, std::vector<double>& rho, F f) {
  rho.assign(n * n, 0.0);
  for (std::size_t i = 0; i < n; ++i)
    for (std::size_t j = 0; j < n; ++j) rho[i * n + j] = f(int(i + 1), int(j + 1));
}

}  // namespace

void SP5_MATRICE_RHO(int regle, std::span<const double> V_T, VUES::VueK KB, std::vector<double>& rho, int& ier) {
  ier = SP5_OK;
  const std::size_t n = V_T.size();
  if (regle == SP2_SRSS) return LOC_IDENTITE(n, rho);
  if (regle != SP2_CQC) return void(rho.assign(n * n, 0.0));

  MD1_AMORT_NRJ_MOD::AMORT_NRJ_STR nrj;
  bool existe = false;
  MD1_AMORT_NRJ_MOD::MD1_AMORT_NRJ_LIRE_EN_BD(nrj, existe, ier);
  if (ier != 0) return void(ier = SP5_ECHEC_BD);
  if (existe && MD1_AMORT_NRJ_MOD::MD1_AMORT_NRJ_LIRE_PARAM(nrj))
    return LOC_REMPLIR(n, rho, [&](int i, int j) { return MD1_AMORT_NRJ_MOD::MD1_DYN_NRJ_RHO(nrj, i, j, V_T); });

  bool actif = false;
  std::int32_t numero = 0;
  MP2_AMORTISSEMENT_MOD::MP2_RECHERCH_AMORT_ACTIF(actif, numero, KB, ier);
  MP1_AMORTISSEMENT_MOD::AMORTISSEMENT_STR a;
  bool lu = false;
  if (ier == 0 && actif) MP1_AMORTISSEMENT_MOD::MP1_AMORTISSEMENT_LIRE_EN_BD(a, numero, lu, ier);
  if (ier != 0 || !lu) {
    // No damping to correlate the modes with: the case fails, but a mode
    // is always fully correlated with itself.
    int m = 0;
    QORERR_MOD::QORERR(1204, 1, m);
    LOC_IDENTITE(n, rho);
    return void(ier = SP5_SANS_AMORTISSEMENT);
  }
  LOC_REMPLIR(n, rho, [&](int i, int j) { return MP1_AMORTISSEMENT_MOD::MP1_DYN_MOD_RHO(a, i, j, V_T); });
}

void SP5_COMBINER(int regle, std::span<const double> rho, const std::vector<std::vector<double>>& modes,
                  std::vector<double>& R) {
  const std::size_t n = modes.size();
  const std::size_t taille = n == 0 ? R.size() : modes[0].size();
  R.assign(taille, 0.0);
  if (regle == SP2_SOMME) {
    for (const auto& V : modes)
      for (std::size_t e = 0; e < taille; ++e) R[e] += V[e];
    return;
  }
  if (regle != SP2_CQC && regle != SP2_SRSS) return;
  // R^2 = sum_i V_i (sum_j rho_ij V_j): one pass over the elements per pair.
  for (std::size_t i = 0; i < n; ++i)
    for (std::size_t j = 0; j < n; ++j) {
      const double r = regle == SP2_SRSS ? double(i == j) : rho[i * n + j];
      if (r == 0.0) continue;
      const auto &Vi = modes[i], &Vj = modes[j];
      for (std::size_t e = 0; e < taille; ++e) R[e] += Vi[e] * r * Vj[e];
    }
  for (double& v : R) v = std::sqrt(std::max(v, 0.0));
}

}  // namespace SP5_CQC_EFFETS_SPECTRE_MOD
