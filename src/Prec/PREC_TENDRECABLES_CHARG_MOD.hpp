// PREC_TENDRECABLES_CHARG_MOD: prestress as a load case (phase word 12).
//
// Outside a phasing the listed cables are tensioned at once, their tensions
// lowered by long-term losses given in the instruction (relaxation factor kr,
// shrinkage strain er, uniform loss u) instead of being followed in time, and
// applied to the structure as equivalent actions of the current load. Each
// cable ends in state 1 in the tension-state table, its tables stored under
// the case (kind "ch", "in" for a fire case); the table is written at the end.
//
// Losses per point i, weighted by the point's coefficient c(i) (transmission
// of a pre-tensioned tendon, 0 for a cable without section):
//   relaxation and shrinkage  PERTE_CUMUL += (-Ep er - max(sigma/fprg - mu0, 0) kp sigma) c(i)
//                             with kp = 0.06 rho1000 kr, mu0 = 0.43, 0.35 or 0.3
//                             by rho1000 (<= 2.5, < 8, >= 8): no relaxation
//                             below mu0 fprg;
//   uniform                   PERTE_CUMUL -= u c(i).
// Module data: none kept between calls.
#pragma once

#include <cstdint>
#include <span>

#include "ChgPhasSurch/CHGPHAS_EXECUTE_MOD.hpp"
#include "Memoire/VUES.hpp"
#include "Prec/CB0_MOD.hpp"

namespace PREC_TENDRECABLES_CHARG_MOD {

// The values of the instruction.
struct PrecontrainteCas {
  int tension = 1;       // 0: the losses alone (the tensioning stress removed)
  int pertes_inst = 1;   // 0: the instantaneous losses ignored (s0 all along)
  double er = 0;         // shrinkage strain
  double u = 0;          // uniform loss (a stress)
  double kr = 0;         // relaxation factor
  double facteur = 1.0;  // factor of the tensioning stress at the anchorages
};

// mu0 of the long-term relaxation by rho1000 (percent).
double PREC_MU0(double rho1000);

// Tensions the cables of `cables` (every stored cable when empty) for case
// `cas` and applies their actions to the kernel's current load. Status 0;
// 1 to 4 end the case (a table or database failure, 2 losses alone refused
// in a treated fire case); 5 a listed cable that does not exist.
void PREC_TENDRECABLES_CHARG(std::int32_t cas, const PrecontrainteCas& v, std::span<const double> cables,
                             CB0_MOD::CB0_TABLE& cb0, VUES::VueV WB, VUES::VueV VB, VUES::VueK KB, int& ier,
                             int type_resu = QOR_RESU_RESULTATS::RES_CHARGEMENT, std::int32_t cas_tables = 0);

// The phase word 12 as the executor hands it over: the reals (tension flag,
// -, instantaneous-loss flag, er, u, kr, tension factor) and the cable list,
// with the tension-state table of the structure. A status above 4 is
// cleared: the execution goes on.
void PREC_PRECONTRAINTE_CAS(const CHGPHAS_EXECUTE_MOD::InstructionCables& in, int& ier);

}  // namespace PREC_TENDRECABLES_CHARG_MOD
