// MDL_RESOL_MOD: static solution of the loads in K's right-hand side, with
// the iteration on unilateral supports.
//
// A unilateral support is active in the model and has an uplift code D
// (QOR_TGA_MOD): the support may lift off in the degree of freedom k = |s|,
// s = |D| for |D| <= 10, 10 - |D| beyond (the opposite sense). Without one,
// one solution. With some, each pass solves the loads of the first pass plus
// the forces of the lifted supports; a support in contact whose reaction
// turns to the wrong sense (s R < -1e-6) lifts off, a lifted one whose node
// comes back (s d < 0) is fixed again, K is rebuilt, until nothing changes.
// In the phasing mode the cumulated state of the earlier phases enters the
// tests, only the supports changing at the smallest increment ratio change
// in a pass, and the sign of D records each support's final state.
//
// After a solve the loads, the reactions and the foundations' ground forces
// must balance (the kernel's equilibrium check): a solve out of balance by
// more than 1e-6 of them is said, message 2315 (a warning).
//
// Module data: the held warning of MDL_BILAN_DERNIER below; none kept
// between calls that a caller may rely on.
// Called by the phase and load-case executor, the cable tensioning in
// phases, the saving of states and envelopes and the date changes of creep.
#pragma once

#include <cstdint>
#include <string>

#include "Memoire/VUES.hpp"

namespace MDL_RESOL_MOD {

enum Statut : int {
  RES_OK = 0,
  RES_ECHEC_RESOLUTION = 2,     // the solution failed (unstable structure; message 1995)
  RES_NON_CONVERGENCE = 3,      // more than 100 passes (message 1045)
  RES_ECHEC_SECOND_MEMBRE = 4,  // the right-hand side could not be saved or recalled
  RES_ECHEC_CONSTRUCTION = 5,   // K could not be rebuilt between two passes
  RES_ECHEC_NOYAU = 6,          // the solution failed for a reason that is no pivot (memory short
                                // to factorise, ...; message 1122 given): not an unstable structure
};

// Reports a failed solution from the kernel facade's code of QRN_RESOLUTION
// and its equation: a zero pivot (code 1) names the node (user number) and
// the degree of freedom of the equation, message 1995; any other failure
// says what failed, message 1122 with the code (2 unknown option, 3 K never
// built, 4 no memory to factorise, another value the kernel's own code).
void MDL_SIGNALER_ECHEC_RESOLUTION(int code, int equation);

// cumulatif: the phasing mode. KA holds the uplift table; WB the kernel's
// reals (right-hand side, solution); VB the reals of the support results,
// imposed displacements and the phasing state (the callers pass the same
// array twice). ier: a Statut (0 on success), or the work memory's status
// when the kernel memory cannot be given back.
void MDL_RESOLUTION_SOLLICITATIONS(bool cumulatif, VUES::VueK KA, VUES::VueV WB, VUES::VueV VB, VUES::VueK KB,
                                   int& ier);

// While one lives, the equilibrium warning of each solve is held instead of
// said, a later one replacing it, and the last held is said when it ends: a
// run that solves one case again and again (the secant iteration of the
// foundations) says only that of the results it keeps. One at a time
// (asserted). A run that ends in error keeps no results: it drops what is
// held (oublier), which then is never said.
class MDL_BILAN_DERNIER {
 public:
  MDL_BILAN_DERNIER();
  ~MDL_BILAN_DERNIER();
  MDL_BILAN_DERNIER(const MDL_BILAN_DERNIER&) = delete;
  MDL_BILAN_DERNIER& operator=(const MDL_BILAN_DERNIER&) = delete;
  void oublier() { sous = 0, texte.clear(); }
  // The warning held, replaced by each solve: its sub-number (0: none) and
  // its text.
  int sous = 0;
  std::string texte;
};

}  // namespace MDL_RESOL_MOD
