// Time functions of the ACI B3 model.
#include "Retrait_fluage_date/FB01_FONC_RET_FLUAG_ACI_B3_MOD.hpp"

#include <algorithm>
#include <cmath>

namespace FB01_FONC_RET_FLUAG_ACI_B3_MOD {

namespace {

constexpr double SEUIL_TAU = double(1e-10f);  // half-time below it: no drying
constexpr double DUREE_MIN = 0.01;            // days: shortest duration after loading
// ln(1 + 0.01^0.1), 0.01 taken in single precision (QF3) and in double (J_FL).
constexpr double LN_MIN_SIMPLE = 0.48916716944639527;
constexpr double LN_MIN_DOUBLE = 0.4891671703111018;

double FB01_HUMIDITE(double h) { return std::clamp(h, 0.0, 100.0); }

}  // namespace

double FB01_FCT_SI(double t, double t0, double tau_sh) {
  if (tau_sh > SEUIL_TAU && t >= t0) return std::tanh(std::sqrt((t - t0) / tau_sh));
  return 0.0;
}

double FB01_HI(double h, double t, double t0, double tau_sh) {
  return 1.0 - (1.0 - FB01_HUMIDITE(h) / 100.0) * FB01_FCT_SI(t, t0, tau_sh);
}

double FB01_CD(double q5, double h, double t, double tp, double t0, double tau_sh) {
  const double ht = FB01_HI(h, t, t0, tau_sh), htp = FB01_HI(h, tp, t0, tau_sh);
  return q5 * std::sqrt(std::max(0.0, std::exp(-8.0 * ht) - std::exp(-8.0 * htp)));
}

double FB01_QF2(double q2, double t, double tp) {
  if (tp <= 0.0) return 0.0;
  const double qf = 1.0 / (double(0.086f) * std::pow(tp, 2.0 / 9.0) + double(1.21f) * std::pow(tp, 4.0 / 9.0));
  const double r = 1.7 * std::pow(tp, double(0.12f)) + 8.0;
  const double d = std::max(t - tp, DUREE_MIN);
  const double z = std::log(1.0 + std::pow(d, 0.1)) / std::sqrt(tp);
  return q2 * qf * std::pow(1.0 + std::pow(qf / z, r), -1.0 / r);
}

double FB01_QF3(double q3, double t, double tp, double t_lim) {
  double d = t - tp;
  if (d < 0.0) return 0.0;
  if (t >= t_lim) {
    // beyond the infinite time: its value there (a loading after t_lim counts
    // no creep rather than a power of a negative duration)
    d = std::max(0.0, t_lim - tp);
    return q3 * std::log(1.0 + std::pow(d, 0.1));
  }
  if (d <= DUREE_MIN) return q3 * LN_MIN_SIMPLE;
  return q3 * std::log(1.0 + std::pow(d, 0.1));
}

double FB01_QF4(double q4, double t, double tp) {
  if (t < tp || tp <= 0.0) return 0.0;
  if (t - tp <= DUREE_MIN) return q4 * std::log((tp + DUREE_MIN) / tp);
  return q4 * std::log(t / tp);
}

double FB01_J_FL(double q2, double q3, double tp) {
  return tp > 0.0 ? (q2 / std::sqrt(tp) + q3) * LN_MIN_DOUBLE : 0.0;
}

double FB01_ZF(double t, double tp) {
  return t >= tp && tp > 0.0 ? std::log(1.0 + std::pow(t - tp, 0.1)) / std::sqrt(tp) : 0.0;
}

}  // namespace FB01_FONC_RET_FLUAG_ACI_B3_MOD
