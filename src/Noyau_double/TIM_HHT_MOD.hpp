// TIM_HHT_MOD: the constants of the Newmark family of time schemes, from a
// method code, the HHT parameter alpha and the time step.
//
// One routine gives them to the build of the effective stiffness KT
// (QOR_Q6_MATRICE) and to the time-history solvers, called with the same
// method, form, time step and alpha, so that KT and the right-hand side of a
// step always agree. It holds no state.
//
// Method codes: 2 linear acceleration (beta 1/6, gamma 1/2); 3 HHT (beta
// (1 - alpha)^2 / 4, gamma (1 - 2 alpha) / 2); any other code average
// acceleration (beta 1/4, gamma 1/2). alpha comes back 0 for every code but
// 3. Forms: total (ok_lineaire true: the linear solvers, alpha folded into
// the damping terms, alpha in [-1/3, 0]) or incremental (false: the solver
// of the special bars, alpha must be 0 with code 3). The constants, dt the
// time step:
//   A0 = 1/(beta dt^2)        A1 = (1 + alpha) gamma/(beta dt)  [gamma/(beta dt)]
//   A2 = 1/(beta dt)          A3 = 1/(2 beta) - 1               [1/(2 beta)]
//   A4 = (1 + alpha)(gamma/beta - 1)                            [gamma/beta]
//   A5 = (1 + alpha)(gamma/(2 beta) - 1) dt                     [(gamma/(2 beta) - 1) dt]
//   A6 = (1 - gamma) dt       A7 = gamma dt                     [0, 0]
// (incremental form in brackets). KT = A0 M + A1 C + (1 + alpha) K.
// Prints nothing.
#pragma once

#include <array>

namespace TIM_HHT_MOD {

enum Statut : int {
  TIM_OK = 0,
  TIM_INVALIDE = 1,  // alpha outside its range for code 3, or dt not positive
};

// beta, gamma and the constants A0..A7 (a[0] .. a[7]). An invalid alpha:
// status 1, beta 1/4, gamma 1/2, alpha unchanged, a left as it was. dt <= 0:
// status 1, a all 0 (alpha, beta, gamma those of the method). ier receives 0
// only on success.
void TIM_HHT_DEF_COEFFICIENT(int methode, bool ok_lineaire, double dt, double& alpha, double& beta,
                             double& gamma, std::array<double, 8>& a, int& ier);

// The method switch alone: beta and gamma (and alpha set to 0 for codes
// other than 3); status 1 on an invalid alpha.
void TIM_HHT_INIT_COEFF_METHODE_HHT(int methode, bool ok_lineaire, double& alpha, double& beta, double& gamma,
                                    int& ier);

}  // namespace TIM_HHT_MOD
