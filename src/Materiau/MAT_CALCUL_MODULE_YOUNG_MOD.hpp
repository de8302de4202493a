// MAT_CALCUL_MODULE_YOUNG_MOD: Young's modulus of a concrete at its age, by
// the law of its material (LOI_YOUNG, MAT_MATERIAU_MOD).
//
// Ages are in days; -100000001 is the undefined age, for which the laws give
// their 28-day value (k = 10 for ACI B3, 33333.333333333336 for the user
// laws). Strengths fc (FC28) and fcp (FCP) are in MPa in every law; the
// modulus comes out in MPa, t/m2 or kN/m2 by the unit factor F of the law
// code (the first, second or third code of its family), times the
// multiplier C = COEF_MODULE_YOUNG (not for the given moduli and the user
// laws). Several constants are single-precision literals promoted to double
// (0.38 -> 0.3799999952316284, 0.2 -> 0.20000000298023224, 0.3, 1/3 as
// 0.333333, 0.0025, 1e-7 and 9.81 in the t/m2 factor); they are kept so.
//
// No module data. Prints only message 1992 (age checks).
//
// Used by the bar material command, the material listing, the activation of
// bars during phasing and creep by date.
#pragma once

#include <cstdint>

#include "Materiau/MAT_MATERIAU_MOD.hpp"

namespace MAT_CALCUL_MODULE_YOUNG_MOD {

enum Statut : int {
  MOD_OK = 0,
  MOD_AGE_NEGATIF = 1,   // negative age (message 1992)
  MOD_NUL = 2,           // modulus 0 or below
  MOD_SANS_LOI = 3,      // law code without a law; E unchanged
  MOD_PARAMETRES = 4,    // the law lacks a parameter (lightweight concrete
                         // without dry unit weight, ACI B3 without cement
                         // content); E unchanged, no message
};

// Unit factors F of the t/m2 codes: 1000 / 9.81 (BPEL 91, code 2) and
// 1000 divided by 9.81 held in single precision (every other t/m2 code).
inline constexpr double F_TM2_BPEL = 101.9367991845056;
inline constexpr double F_TM2 = 101.93679482422208;

// E of one concrete at age t (days) by law `loi`:
//   t        age; -100000001 undefined
//   loi      LOI_YOUNG; module MODULE_YOUNG; fc FC28; fcp FCP; ciment
//            CIMENT; rho POIDS_VOLUMIQUE_SEC (t/m3)
//   r        the material record: COEF_MODULE_YOUNG, TRAITEMENT_THERMIQUE,
//            TPA, B3_EAU, B3_CIMENT and the heat history
//   t_ref    the age of the concrete when the bar was activated (-100000001
//            undefined)
//   E (out)  the modulus; ier (out) a Statut (set to MOD_OK at entry)
void MAT_CALCUL_MODULE_YOUNG(double t, std::int32_t loi, double module, double fc, double fcp, std::int32_t ciment,
                             double rho, const MAT_MATERIAU_MOD::MAT_MATERIAU_STR& r, double t_ref, double& E,
                             int& ier);

}  // namespace MAT_CALCUL_MODULE_YOUNG_MOD

// The constants of material `numero` at age t (reference age t_ref): E,
// Poisson's ratio, unit weight and thermal expansion coefficient (all set to
// 0 first). Status 0; 2 when the material is not stored or cannot be read;
// otherwise the law's status mapped by T_ERR: 1 (negative age) gives 5,
// 2 and 3 give 4, and 4 (a parameter missing) gives 4.
void MAT_MAJ_CONSTANTES_MATERIAU(std::int32_t numero, double t, double t_ref, double& E, double& poisson,
                                 double& poids_volumique, double& dilatation, int& ier);
// The stress unit of the modulus material `numero` gives (MAT_UNITE_LOI of
// its law: 101 MPa, a law without a unit word included, 102 t/m2, 103
// kN/m2), 0 for a modulus in the data's units or a material not read.
std::int32_t MAT_UNITE_MODULE(std::int32_t numero);
