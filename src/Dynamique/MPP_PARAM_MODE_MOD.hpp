// MPP_PARAM_MODE_MOD: the parameters of the eigenmode computation.
//
// The first five are set by the eigenmode options of the run command; the
// first four travel with the saved decoding state "+j" (row 45, installed by
// MPP_INSTALLER_RANGEE). The subspace parameter and the polar-inertia option
// of the mass command come from the parameter file and live with the other
// parameters (QOR_PARAMETRES_MOD::MPP_PARAM_SS_ESPACE, MPP_OPT_INERTIE_POLAIRE).
// Read by the eigenmode run driver, both eigen solvers and the mass command.
#pragma once

#include <cstdint>

namespace MPP_PARAM_MODE_MOD {

inline std::int32_t MPP_NB_MODE = 0;         // modes requested; 0: no limit of the request
inline double MPP_FREQ_COUPURE = -1.0;       // Hz; negative: none
inline double MPP_TAUX_PART_CUMUL = 0.0;     // fraction; 0: none
inline std::int32_t MPP_METHODE = 2;         // 1 inverse iteration, 2 subspace iteration
inline std::int32_t MPP_PAS_NB_MODE = 0;     // modes added per growth of the subspace; 0: 10

enum Methode : std::int32_t { MPP_INVERSE = 1, MPP_SS_ESPACE = 2 };

// Back to the values of a fresh start.
void MPP_INITIALISER();
// The run command's eigenmode options: a number of modes, a cut-off frequency
// (0 gives none), a cumulated participation in per cent (0 gives none), a
// method (0 gives subspace iteration) and the growth step.
void MPP_FIXER_OPTIONS(std::int32_t nb_mode, double freq, double taux_pourcent, std::int32_t methode,
                       std::int32_t pas);
// Installs the transfer of the four saved parameters in row 45 of "+j".
void MPP_INSTALLER_RANGEE();

}  // namespace MPP_PARAM_MODE_MOD
