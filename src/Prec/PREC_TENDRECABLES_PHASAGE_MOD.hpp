// PREC_TENDRECABLES_PHASAGE_MOD: the cable instructions of a construction
// phase or load case, as the phase executor hands them over through its
// cables' entry (installed at start-up by PREC_INSTALLER_MOD).
//
// Words: 42/43 injection (PREC_TABPREC_ECRIT_LECT_BD_MOD::PREC_INJECTERCABLES
// on the principal tension-state table); 34/35 tension and 44/45 detension of
// post-tensioned cables: for each cable its tables are built, its tensions
// applied to the kernel's current load as equivalent actions, its tables
// stored under the case and its state kept in the principal tension-state
// table, written at the end of the instruction. A cable not defined (2001, 1),
// detensioned while not tensioned (2001, 9), or refused by its trace or bars
// is reported and skipped, its tables untouched. A cable whose units are
// tensioned one after the other (unit count not positive) first has the loads
// so far solved with their losses, then is tried alone to lower its tensions
// by the elastic shortening of the units that follow each one; with a support
// that may lift off it is tensioned as if together (warning 2001, 13). The bed
// (36/37) builds and stores a tendon's tables (PREC_TABPREC_MISEPRETENSION_MOD,
// mode 1) without loading the structure; the release (46/47) rebuilds them
// from the bed's (mode 2, the bond's transmission coefficients), clears the
// variations the rebuild leaves pending (the structure never carried the
// bed's tension, so the losses the bond removes are not loads), deducts the
// loss due to the heat treatment of the concrete
// (PREC_ACTION_MOD::PREC_ACTIONCABLE_CALCULPERTETHERMIQUE), applies the
// tendon's tensions and stores its tables for the case.
//
// The executor's own words (CHGPHAS_EXECUTE_MOD::MotCablesExecution): the
// losses of the last solved load of a phasing and the pending losses applied
// (PREC_ACTION_MOD), the cables' tables and tension states stored at a state
// save.
#pragma once

#include <cstdint>
#include <span>

#include "ChgPhasSurch/CHGPHAS_EXECUTE_MOD.hpp"
#include "Prec/CB0_MOD.hpp"

namespace PREC_TENDRECABLES_PHASAGE_MOD {

// The cables' entry of the phase executor. Status 0 when every cable was
// handled (refusals reported); 1 a capability missing (2190 given) or a
// refused device (1990); otherwise a table or database status.
void PREC_INSTRUCTION_CABLES(const CHGPHAS_EXECUTE_MOD::InstructionCables& in,
                             double& rapport_max, int& ier);

// Cable numbers of an instruction: those listed (truncated), or every stored
// cable in increasing number when the list is empty.
std::vector<std::int32_t> PREC_CABLES_INSTRUCTION(std::span<const double> liste);

// Detension check of one cable: 0 tensioned (index of its entry in `index`),
// otherwise the sub-code of message 2001 already issued (1 not defined,
// 9 not tensioned).
int PREC_VERIFIER_DETENSION(const CB0_MOD::CB0_TABLE& CB0, std::int32_t NUM_CABLE,
                            std::int32_t& index);

}  // namespace PREC_TENDRECABLES_PHASAGE_MOD
