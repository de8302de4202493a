// DZZ_PARAM_CRITIQUE_MOD: the request of the critical-load run.
//
// EXECUTER FLAMB records which stored results give the axial forces of the
// fixed loading N_fix and of the variable loading N_var, how many critical
// modes are asked and the method; the critical-load run (run kind 5) reads
// them. The six integers travel with the saved decoding state "+j" (row 46,
// installed by DZZ_INSTALLER_RANGEE), so a request survives the run, the
// next decoding pass and a project saved and opened again. The tensile
// option comes from the parameter file (QOR_PARAMETRES_MOD::OK_N_TRACTION)
// and is not saved with the request.
// Written by the principal decoder, read by the critical-load driver.
#pragma once

#include <cstdint>

namespace DZZ_PARAM_CRITIQUE_MOD {

// Row 46 of "+j", in this order: the keyword code of the result family (90
// load case, 106 combination, 261 state, 272 phasing) and the number of each
// loading (number 0: none), the modes asked (0: not given, two are sought)
// and the method (1 inverse iteration, 2 subspace iteration).
struct Demande {
  std::int32_t code_fixe = 0, numero_fixe = 0;
  std::int32_t code_variable = 0, numero_variable = 0;
  std::int32_t nb_modes = 0;
  std::int32_t methode = 2;
  bool ok_n_traction = false;  // tensions take part in KG (from the parameter file, not saved)
};

// The request of the next run, set by EXECUTER FLAMB.
inline Demande DZZ_DEMANDE;

// Result family of a keyword code of the request: 1 load case (90), 2
// combination (106), 3 state (261), 4 phasing (272), 0 otherwise.
int DZZ_LST_COD(int code);

// Back to the request of a fresh start (no loading, method 2).
void DZZ_INITIALISER();

// Installs the transfer of the request's six integers in row 46 of "+j".
void DZZ_INSTALLER_RANGEE();

}  // namespace DZZ_PARAM_CRITIQUE_MOD
