// Heat treatment of a concrete from its heat history.
#include "Materiau/FB2_TRAITEMENT_THERMIQUE_MOD.hpp"

#include <algorithm>
#include <cstddef>

namespace FB2_TRAITEMENT_THERMIQUE_MOD {

namespace {

constexpr double THETA_0 = 20.0;          // initial temperature, degrees C
constexpr double SEUIL_ECART = 0.001;     // below: no heat treatment
constexpr double SEUIL_TEMPS = 0.0001;    // days: pairs at or before it do not count

}  // namespace

double FB2_D_THETAMAX_M_THETA0(const MAT_MATERIAU_MOD::MAT_MATERIAU_STR& r) {
  if (!r.TAB_TPI_THETAI || r.TAB_TPI_THETAI->size() < 2) return 0.0;
  const auto& h = *r.TAB_TPI_THETAI;
  double theta_max = h[1];
  for (std::size_t j = 3; j < h.size(); j += 2) theta_max = std::max(theta_max, h[j]);
  return std::max(theta_max - THETA_0, 0.0);
}

double FB2_TPA_EQ_THERM(const MAT_MATERIAU_MOD::MAT_MATERIAU_STR& r) {
  const double ecart_max = FB2_D_THETAMAX_M_THETA0(r);
  if (ecart_max < SEUIL_ECART) return 0.0;
  const auto& h = *r.TAB_TPI_THETAI;
  double somme = 0.0;
  for (std::size_t j = 0; j + 1 < h.size(); j += 2)
    if (h[j] > SEUIL_TEMPS) somme += h[j] * std::max(h[j + 1] - THETA_0, 0.0);
  return somme / ecart_max;
}

}  // namespace FB2_TRAITEMENT_THERMIQUE_MOD
