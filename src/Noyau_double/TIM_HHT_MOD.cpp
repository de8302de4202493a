// TIM_HHT_MOD: constants of the Newmark family (see the header).
#include "Noyau_double/TIM_HHT_MOD.hpp"

namespace TIM_HHT_MOD {

namespace {

// The lower bound of HHT's alpha in the total form.
constexpr double ALPHA_MIN = -1.0 / 3.0;

// The total form: the classical constants, the damping ones by (1 + alpha).
void LOC_INIT_CONST_INTEGRATION(double alpha, double beta, double gamma, double dt, std::array<double, 8>& a) {
  a = {1.0 / (beta * dt * dt),
       (1.0 + alpha) * gamma / (beta * dt),
       1.0 / (beta * dt),
       1.0 / (2.0 * beta) - 1.0,
       (1.0 + alpha) * (gamma / beta - 1.0),
       (1.0 + alpha) * (gamma / (2.0 * beta) - 1.0) * dt,
       (1.0 - gamma) * dt,
       gamma * dt};
}

// The incremental form.
void LOC_INIT_CONST_INTEGRATION_NONLIN(double beta, double gamma, double dt, std::array<double, 8>& a) {
  a = {1.0 / (beta * dt * dt),
       gamma / (beta * dt),
       1.0 / (beta * dt),
       1.0 / (2.0 * beta),
       gamma / beta,
       (gamma / (2.0 * beta) - 1.0) * dt,
       0.0,
       0.0};
}

}  // namespace

void TIM_HHT_INIT_COEFF_METHODE_HHT(int methode, bool ok_lineaire, double& alpha, double& beta, double& gamma,
                                    int& ier) {
  ier = TIM_OK;
  gamma = 0.5;
  if (methode == 2) {
    alpha = 0.0;
    beta = 1.0 / 6.0;
    return;
  }
  if (methode != 3) {
    alpha = 0.0;
    beta = 0.25;
    return;
  }
  const bool valide = ok_lineaire ? (alpha <= 0.0 && alpha >= ALPHA_MIN) : alpha == 0.0;
  if (!valide) {
    beta = 0.25;
    ier = TIM_INVALIDE;
    return;
  }
  beta = 0.25 * (1.0 - alpha) * (1.0 - alpha);
  gamma = 0.5 * (1.0 - 2.0 * alpha);
}

void TIM_HHT_DEF_COEFFICIENT(int methode, bool ok_lineaire, double dt, double& alpha, double& beta,
                             double& gamma, std::array<double, 8>& a, int& ier) {
  int e = TIM_OK;
  TIM_HHT_INIT_COEFF_METHODE_HHT(methode, ok_lineaire, alpha, beta, gamma, e);
  if (e != TIM_OK) {
    ier = e;
    return;
  }
  if (!(dt > 0.0) || beta == 0.0) {
    a.fill(0.0);
    ier = TIM_INVALIDE;
    return;
  }
  if (ok_lineaire)
    LOC_INIT_CONST_INTEGRATION(alpha, beta, gamma, dt, a);
  else
    LOC_INIT_CONST_INTEGRATION_NONLIN(beta, gamma, dt, a);
  ier = TIM_OK;
}

}  // namespace TIM_HHT_MOD
