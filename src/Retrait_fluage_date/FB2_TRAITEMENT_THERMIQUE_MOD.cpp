// Heat treatment of a concrete from its heat-treatment cycle.
#include "Retrait_fluage_date/FB2_TRAITEMENT_THERMIQUE_MOD.hpp"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

namespace FB2_TRAITEMENT_THERMIQUE_MOD {

namespace {

using MAT_MATERIAU_MOD::MAT_MATERIAU_STR;

constexpr double THETA_0 = 20.0;        // reference temperature, degrees C
constexpr double SEUIL_ECART = 0.001;   // a smaller rise is no heat treatment
constexpr double SEUIL_TEMPS = 0.0001;  // days: a shorter step adds nothing

struct Palier {
  double duree, theta;
};

// The cycle's steps, copied out of the record.
std::vector<Palier> FB2_LIRE_CYCLE(const MAT_MATERIAU_STR& r) {
  std::int32_t n = 0;
  MAT_MATERIAU_MOD::MAT_MATERIAU_LIRE_TAB_TPI_THETAI(r, n);
  std::vector<double> t(std::size_t(std::max(n, 0)) * 2, 0.0);
  if (n > 0) MAT_MATERIAU_MOD::MAT_MATERIAU_LIRE_TAB_TPI_THETAI(r, n, t);
  std::vector<Palier> p;
  for (std::size_t i = 0; i + 1 < t.size(); i += 2) p.push_back({t[i], t[i + 1]});
  return p;
}

double FB2_ECART_MAX(const std::vector<Palier>& p) {
  double e = 0.0;
  for (const Palier& s : p) e = std::max(e, s.theta - THETA_0);
  return e;
}

// t_eq of the French rules from the first step, with c per degree.
double FB2_TEQ_RF(const MAT_MATERIAU_STR& r, double c) {
  const auto p = FB2_LIRE_CYCLE(r);
  if (p.empty() || p[0].duree <= SEUIL_TEMPS) return 0.0;
  const double d = std::max(0.0, p[0].theta - THETA_0);
  if (d <= SEUIL_TEMPS) return 0.0;
  return p[0].duree * std::exp(d * std::log(c));
}

}  // namespace

double FB2_D_THETAMAX_M_THETA0(const MAT_MATERIAU_STR& r) { return FB2_ECART_MAX(FB2_LIRE_CYCLE(r)); }

double FB2_TPA_EQ_THERM(const MAT_MATERIAU_STR& r) {
  const auto p = FB2_LIRE_CYCLE(r);
  const double dmax = FB2_ECART_MAX(p);
  if (p.empty() || dmax < SEUIL_ECART) return 0.0;
  double somme = 0.0;
  for (const Palier& s : p)
    if (s.duree > SEUIL_TEMPS) somme += s.duree * std::max(0.0, s.theta - THETA_0);
  return somme / dmax;
}

double FB2_T0_EQ_THERM_RETFLUAG_RF(const MAT_MATERIAU_STR& r) { return FB2_TEQ_RF(r, 1.08); }
double FB2_T0_EQ_THERM_RELAX_RF(const MAT_MATERIAU_STR& r) { return FB2_TEQ_RF(r, 1.14); }

double FB2_TEQ(double t_eq, double t, double t_pa) {
  if (t_pa <= SEUIL_TEMPS) return 0.0;
  if (t >= t_pa) return t_eq;
  if (t >= 0.0) return t_eq * t / t_pa;
  return 0.0;
}

// Maturity of B.10: exp(-(4000 / (273 + theta) - 13.65)) per day at theta.
double FB2_T0_EQ_THERM_RETFLUAG_EN(double t, const MAT_MATERIAU_STR& r) {
  const auto p = FB2_LIRE_CYCLE(r);
  if (p.empty() || FB2_ECART_MAX(p) <= SEUIL_ECART) return t;
  double s = 0.0, somme = 0.0;
  for (const Palier& q : p) {
    if (s + q.duree > t) break;
    if (q.duree > SEUIL_TEMPS) somme += q.duree * std::exp(-(4000.0 / (273.0 + q.theta) - 13.65));
    s += q.duree;
  }
  return somme + (t - s);
}

double FB2_T0_EQ_FLUAG_EN(double t0, const MAT_MATERIAU_STR& r) {
  const std::int32_t ciment = MAT_MATERIAU_MOD::MAT_MATERIAU_PARAM(r).CIMENT;
  const double alpha = ciment == 1 ? -1.0 : ciment == 2 ? 1.0 : 0.0;
  const double t0T = FB2_T0_EQ_THERM_RETFLUAG_EN(t0, r);
  if (t0T == 0.0) return 0.5;
  double v = t0T;
  if (alpha != 0.0) v = t0T * std::exp(alpha * std::log(9.0 / (2.0 + std::exp(1.2 * std::log(t0T))) + 1.0));
  // a negative adjusted age gives an undefined power: the lower bound
  if (std::isnan(v)) return 0.5;
  return std::max(v, 0.5);
}

double FB2_T0_EQ_THERM_RELAX_EN(double t, const MAT_MATERIAU_STR& r) {
  const auto p = FB2_LIRE_CYCLE(r);
  const double dmax = FB2_ECART_MAX(p);
  if (t <= 0.0 || p.empty() || dmax <= SEUIL_ECART) return 0.0;
  double s = 0.0, somme = 0.0;
  for (const Palier& q : p) {
    if (s + q.duree > t) {  // the step in progress, up to t
      somme += (t - s) * std::max(0.0, q.theta - THETA_0);
      break;
    }
    if (q.duree > SEUIL_TEMPS) somme += q.duree * std::max(0.0, q.theta - THETA_0);
    s += q.duree;
  }
  return somme * std::exp(dmax * std::log(1.14)) / dmax;
}

}  // namespace FB2_TRAITEMENT_THERMIQUE_MOD
