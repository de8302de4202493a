// QOR_C5_SPECIAL: section law of special bars (form 600), made of springs.
//
// A special bar has one K parameter per degree of freedom instead of section
// characteristics; K(i) stands where a constant bar has the characteristic
// below, scaled by the modulus shown, and the spring flexibility is that
// inverse rigidity times a length factor:
//   210: 1 axial (E, Sx, L)  2 shear y (G, Sy, 1/L)  3 bending z (E, Iz, L/3)
//   310: 1 axial (E, L)  2 shear y (G, 1/L)  3 shear z (G, 1/L)  4 torsion
//        (E, not G, L)  5 bending y (E, L/3)  6 bending z (E, L/3)
// INV_K = 1/K, INV_EI = INV_K / E or / G, INV_KR = INV_EI times the factor
// (spring flexibility), VR_KR = 1/INV_KR (spring stiffness). Every inverse is
// guarded: a zero K, modulus or length gives a zero flexibility, that is a
// rigid degree of freedom, and VR_KR reports 0 for it.
//
// The bar keeps the special table (4 rows, NDL + 1 columns; row 1 the initial
// K parameters) and two current states, secant and tangent. Plane frames and
// space frames only; for a grid the Bresse displacements are zero. B of the
// flexibility coefficients has the opposite sign of the family's b: it goes
// unchanged off the diagonal of [[A, B], [B, C]]. Called by the kernel bar
// layer (store) and the special-bar elements.
#pragma once

#include <cstdint>
#include <span>

#include "Memoire/VUES.hpp"
#include "Noyau_double/POL_POLYNOMES_5.hpp"

namespace QOR_C5_SPECIAL {

using POL_POLYNOMES_5::POLYNOME_5;

// Stores the table (4 x (NDL+1), column by column) and sets form 600.
void C5_SPEC_FIXER(std::int32_t bar, std::span<const double> TAB_CARA_SPECIAL, VUES::VueK KB,
                   VUES::VueV WB);
// K parameters of a state and their inverses (NDL values each). With the
// defaults it returns the initial set and copies it into both current sets;
// OPT_INITIALE_SEULE returns the initial set and writes nothing; with
// OPT_INITIALISER false, OPT_SECANTE picks the current secant set, else the
// current tangent set.
void C5_SPEC_PARAM_K(std::int32_t bar, std::span<double> VR_K, std::span<double> INV_K,
                     VUES::VueK KB, VUES::VueV WB, bool OPT_INITIALISER = true,
                     bool OPT_SECANTE = false, bool OPT_INITIALE_SEULE = false);
// INV_EI from INV_K, and back.
void C5_SPEC_RIG_EI_PR(std::int32_t bar, std::span<const double> INV_K, std::span<double> INV_EI,
                       VUES::VueK KB, VUES::VueV WB);
void C5_SPEC_RIG_EI_SP(std::int32_t bar, std::span<const double> INV_K, std::span<double> INV_EI,
                       VUES::VueK KB, VUES::VueV WB);
void C5_SPEC_CALC_PARAMK_EI_PR(std::int32_t bar, std::span<const double> INV_EI,
                               std::span<double> INV_K, VUES::VueK KB, VUES::VueV WB);
void C5_SPEC_CALC_PARAMK_EI_SP(std::int32_t bar, std::span<const double> INV_EI,
                               std::span<double> INV_K, VUES::VueK KB, VUES::VueV WB);
// Spring stiffnesses VR_KR and flexibilities INV_KR from INV_K.
void C5_SPEC_RIG_PR(std::int32_t bar, std::span<const double> INV_K, std::span<double> VR_KR,
                    std::span<double> INV_KR, VUES::VueK KB, VUES::VueV WB);
void C5_SPEC_RIG_SP(std::int32_t bar, std::span<const double> INV_K, std::span<double> VR_KR,
                    std::span<double> INV_KR, VUES::VueK KB, VUES::VueV WB);
// K parameters from spring stiffnesses: the inverse of C5_SPEC_RIG_*.
void C5_SPEC_CALC_PARAMK_RIG_PR(std::int32_t bar, std::span<const double> VR_KR,
                                std::span<double> VR_K, VUES::VueK KB, VUES::VueV WB);
void C5_SPEC_CALC_PARAMK_RIG_SP(std::int32_t bar, std::span<const double> VR_KR,
                                std::span<double> VR_K, VUES::VueK KB, VUES::VueV WB);
// End flexibilities from the spring flexibilities.
void C5_SPEC_ABCD_PR(std::span<const double> INV_KR, double& A, double& B, double& C, double& D,
                     VUES::VueK KB);
void C5_SPEC_ABCD_SP(std::span<const double> INV_KR, double& A1, double& B1, double& C1,
                     double& D1, double& A2, double& B2, double& C2, double& D2, VUES::VueK KB);
// Moment and shear spring stiffnesses of one bending plane from (A, B).
void C5_SPEC_SOUPL_CALC_PARAM_M_KR(double A, double B, std::span<double, 2> KR);
// Z(2), the shear flexibility for which 2 Z(2) + 0.5 Z(1) = (P(1) + P(2)) / Q.
void C5_SPEC_SOUPL_CALC_PARAM_T_KR(std::span<const double, 2> P, double Q, std::span<double, 2> Z);
// Bresse displacements with the current secant state, returned in VR_K (not
// written for a grid). D is first zeroed over its whole extent.
void C5_SPEC_DEPLA_BRESSE(std::int32_t bar, double X_FIN, std::span<const POLYNOME_5> POLS_F,
                          double X_POINT, std::span<double> D, std::span<double> VR_K,
                          VUES::VueK KB, VUES::VueV WB, bool OPT_TRANCHANT_SEUL = false);

}  // namespace QOR_C5_SPECIAL
