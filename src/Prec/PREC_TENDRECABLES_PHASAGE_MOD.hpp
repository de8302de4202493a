// PREC_TENDRECABLES_PHASAGE_MOD: the cable instructions of a construction
// phase or load case, as the phase executor hands them over through its
// cables' entry (installed at start-up by PREC_INSTALLER_MOD).
//
// Words: 42/43 injection (PREC_TABPREC_ECRIT_LECT_BD_MOD::PREC_INJECTERCABLES
// on the principal tension-state table); 44/45 detension, whose cables are
// first checked against the tension-state table: a cable not defined there
// (2001, 1) or not tensioned (2001, 9) is reported and skipped, its tables
// untouched. The equivalent actions of a tensioned cable on the structure are
// not in this version: tensioning (34/35), bed (36/37), release (46/47) and
// the detension of a tensioned cable answer message 2190 and a non-zero
// status.
#pragma once

#include <cstdint>
#include <span>

#include "ChgPhasSurch/CHGPHAS_EXECUTE_MOD.hpp"
#include "Prec/CB0_MOD.hpp"

namespace PREC_TENDRECABLES_PHASAGE_MOD {

// The cables' entry of the phase executor. Status 0 when every cable was
// handled (refusals reported), 1 when a capability is missing (2190 given).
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
