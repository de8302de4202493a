// QOR_RESOL_CHARGE_RESSORT_NL_MOD: one load case or one construction phasing
// of a structure whose foundation springs are nonlinear, by secant
// iteration.
//
// The case is executed once as a linear case with the stiffnesses as
// defined; then, repeatedly, the secant update (MAJ_CARA_SECANTE_MOD) reads
// the stored results back and sets the springs' secant stiffnesses, and the
// whole case is executed again with them, until an update finds nothing left
// to move or the iteration limit is passed. The initial stiffnesses are then
// put back in the kernel; a converged phasing stores its springs' plastic
// state (RNL_DEF_PLASTIC_MOD) for the phasing that continues it, which starts
// from it.
//
// States of one call:
//   start        the continued phasing's plastic state read (or zeros)
//   elastic      first execution, initial stiffnesses noted (TAB_CARA0)
//   iterating    update, execution, stack back to its top; at most
//                NB_ITERATIONS_MAX + 1 updates
//   converged / limit   restoration of TAB_CARA0, report "Convergence OK/KO"
// A failure at any step ends the call with its status; the restoration and
// the report are then left out (the run stops).
//
// Results kinds: a load case's results are stored under the nonlinear-spring
// kind 20 ("n"), so that they never replace the plain load case of the same
// number (kind 1); a phasing's under the phasing kind 4, where its envelopes,
// states and the phasing that continues it find them.
//
// Called once per case by the nonlinear-spring run driver.
#pragma once

#include <cstdint>
#include <string>

#include "Memoire/CAR_MOD.hpp"
#include "Memoire/VUES.hpp"

namespace QOR_RESOL_CHARGE_RESSORT_NL_MOD {

enum Statut : int {
  RNL_RES_OK = 0,
  RNL_RES_ETAT_TROP_LARGE = 10,  // the continued phasing's state covers more bars than the structure (1143)
  RNL_RES_ITERATIONS = 14,       // the iteration limit was passed (2176 code 14)
  RNL_RES_COUCHES = 16,          // a foundation bar with more than one zone (2176 code 16)
  RNL_RES_ETAT_ABSENT = 20,      // the continued phasing left no plastic state (1142)
  RNL_RES_REEXECUTION = 25,      // an execution inside the iteration failed (1141)
  RNL_RES_SUITE = 30,            // the continued phasing cannot be looked up (2156 code 12)
  RNL_RES_SANS_DEPLA = 31,       // a bar with thresholds studies no displacements where it keeps efforts (1163)
};

// The iteration limit: at most NB_ITERATIONS_MAX + 1 secant updates.
inline constexpr int NB_ITERATIONS_MAX = 300;

// Result kind under which a case of this kind stores its results: 20 for a
// load case, 4 for a phasing.
int QOR_TYPE_RESULTAT_RESSORT_NL(bool phasage);

// Computes load case (phasage false) or phasing `numero`.
//   CAR, VA, KA   the character table and the work block (as the executor takes them)
//   WB, VB, KB    the kernel zone at the start of the computation stack (WB and VB the same reals)
//   titre         out: the title of the case's last execution
//   ier           0, a status above, or the failing callee's code
void QOR_RESOL_CHARGE_RESSORT_NL(std::int32_t numero, bool phasage, CAR_MOD::TabCar& CAR, VUES::VueV VA,
                                 VUES::VueK KA, VUES::VueV WB, VUES::VueV VB, VUES::VueK KB, std::string& titre,
                                 int& ier);

}  // namespace QOR_RESOL_CHARGE_RESSORT_NL_MOD
