// TIMN1_RESOL_MOD: the time history under accelerograms of a structure
// holding special bars (bars made of springs that yield).
//
// The frame is the linear run's (TIM1_RESOL_MOD: accelerograms read, ground
// load -M R acc(t), step records, envelope, run description); the step is
// Newmark's incremental form (average or linear acceleration, alpha 0) with
// modified Newton iterations:
//   - at the start of each step K is assembled with the springs' current
//     tangent stiffnesses (their initial ones at the start of the history)
//     and KT = K + A0 M + A1 C is factorised once;
//   - each iteration solves KT du = r with that factorisation, the bars'
//     internal forces (special bars by their spring laws) and the supports'
//     forces give the new residual;
//   - each correction is relaxed by Aitken's factor, which the springs at
//     their yield need: the tangent of the step's start is too stiff along
//     them and the plain corrections converge only geometrically;
//   - the iterations stop on the node and bar test below and the step's
//     equilibrium, or fail the run after 50 (the step and its residual
//     said, nothing taken as converged); the out-of-balance force left is
//     carried into the next step.
// The springs' plastic parts are advanced from the state reached at the end
// of the previous step, so that an iterate that overshoots leaves nothing
// behind; the state is kept once the step has converged.
#pragma once

#include <cstdint>
#include <span>

#include "Memoire/VUES.hpp"

namespace TIMN1_RESOL_MOD {

// Tolerances of the test (single-precision constants, as stored).
inline constexpr double TIMN1_TOL_F = double(1e-3f);  // force and displacement, relative and absolute
inline constexpr double TIMN1_TOL_E = double(1e-6f);  // energy, relative; plastic change of a bar end
inline constexpr double TIMN1_ABS_E = double(1e-5f);  // energy, absolute

// The convergence test of an iteration, node by node (NDL equations a
// node): every node meets the energy criterion, and every node the force
// criterion or every node the displacement criterion. For a measure X of
// reference R, tolerance t and threshold a, a criterion fails when R > t
// and X > t R, or when R <= t and X > a:
//   force:        |residual solved for|   against |load increment|, t = a = TOL_F;
//   displacement: |correction|            against |increment of the step|, t = a = TOL_F;
//   energy:       |residual . correction| against |increment . load increment|, TOL_E, ABS_E.
// Then every bar: the plastic parts of both its ends moved in this
// iteration (sum of the NDL absolute changes above TOL_E at each end,
// up_prec the parts after the previous iteration, up those after this
// one; NDL x 2 values a bar) leave the step unconverged.
bool TIMN1_TEST_CONVERGENCE(int ndl, std::span<const double> residu, std::span<const double> dp,
                            std::span<const double> du, std::span<const double> duit, std::span<const double> up_prec,
                            std::span<const double> up);

// And the step's equilibrium: every term of the residual solved for within
// TOL_E of the largest resisting force (the out-of-balance force a step
// ends with is carried into the next, so a residual the tests above let
// through would stay in the response, whatever the time step).
bool TIMN1_EQUILIBRE(std::span<const double> residu, double forces_max);

// The nonlinear run under each accelerogram of the list, on the structure
// the driver built (K with the special bars, M, C when avec_c, MC). Status
// 0; 1 (an accelerogram or its scheme refused: the incremental form takes
// alpha 0 only); 20, 30; 40 (a step not converged in 50 iterations); 2 (the
// database); each failure reported by its message.
void TIMN1_ANALYSE_HHT(std::span<const std::int32_t> histoires, bool tous_pas, bool avec_c, int& ier,
                       VUES::VueK KB, VUES::VueV WB);

}  // namespace TIMN1_RESOL_MOD
