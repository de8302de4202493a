// QOR_R4_BARRES: the special bar (form 600, family 2003) as an element.
//
// A special bar is made of springs, one per local degree of freedom, whose
// stiffnesses and yield forces live in words 14 to 22 of its bar record
// (QOR_M5_BARRES, rows of TAB_CARA_SPECIAL) and are turned into spring
// flexibilities INV_KR by the special section law (QOR_C5_SPECIAL). This
// module gives:
//   - the check of the yield forces (R4_VERIF_BAR);
//   - the local stiffness MR_LOC (NDL x NDL x 3 blocks: origin-origin,
//     origin-end, end-end) of the bar seen as a beam on simple supports whose
//     end-rotation flexibility is [[A, B], [B, C]] and whose uncoupled degree
//     of freedom has flexibility D;
//   - the spring laws: uncoupled springs (axial 1, torsion 4) and bending sets
//     (a shear spring s and a moment spring m acting on the set's end moments);
//   - the end forces of the bar for given end displacements (R4_BAR_REACTIONS_DE),
//     which on request advance its plastic parts and its current tangent
//     spring stiffnesses (record word 19);
//   - the forces and displacements along the bar, clamped at its origin and
//     loaded at its end, plus the rigid motion of the origin.
//
// Local degrees of freedom: 210 (NDL 3) u, v, θz; 310 (NDL 6) u, v, w, θx,
// θy, θz. Bending sets: plane (shear 2, moment 3, T = -(M1 + M2)/L); space
// set 1 (shear 3, moment 5, hinge axis 1, T = +(M1 + M2)/L, its D the torsion)
// and set 2 (shear 2, moment 6, hinge axis 0, T = -(M1 + M2)/L, its D the
// axial). Grids (220) have no special-bar element: every routine leaves its
// outputs as the caller set them.
//
// Every inverse goes through the kernel's guarded reciprocals: an exact zero
// stiffness gives a zero flexibility and the reverse, never a division by
// zero. NDL is bounded to 6: a descriptor with another NDL gives nothing.
// Arrays of NDL x 2 are column by column (origin column, then end column).
// Callers: the nonlinear stiffness, internal forces and study-point effects
// (QOR_G6NL_MATRICE). The routines keep nothing between calls.
#pragma once

#include <array>
#include <span>

#include "Memoire/VUES.hpp"

namespace QOR_R4_BARRES {

// A 2 x 2 matrix of one bending set, 1-based, column by column. A type of this
// module, so that a call finds this module's routines and no other's.
struct MAT2 {
  std::array<double, 4> v{};
  double& operator()(int i, int j) { return v[size_t((i - 1) + 2 * (j - 1))]; }
  double operator()(int i, int j) const { return v[size_t((i - 1) + 2 * (j - 1))]; }
};

inline constexpr int R4_NDL_MAX = 6;

// ---- special-bar data -----------------------------------------------------------
// resultat: the first local degree of freedom (1..NDL) whose yield force is
// not 0 (a negative or not-a-number value counts), 0 when there is none.
void R4_VERIF_BAR(int IB, int& resultat, VUES::VueK KB, VUES::VueV WB);

// ---- local stiffness --------------------------------------------------------------
// MR_LOC (NDL*NDL*3 values) of special bar IB. OPT_INITIALISER true: the
// initial spring stiffnesses, copied into the current tangent and secant
// ones; false: the current tangent stiffnesses, nothing written. ier is 0 on
// return for 210 and 310; a grid or another type leaves MR_LOC and ier as they were.
void R4_BAR_MR_LOC(int IB, std::span<double> MR_LOC, int& ier, VUES::VueK KB, VUES::VueV WB,
                   bool OPT_INITIALISER = true);
void LOC_MR_LOC_PR(int IB, std::span<double> MR_LOC, int& ier, VUES::VueK KB, VUES::VueV WB,
                   bool OPT_INITIALISER = true);
void LOC_MR_LOC_SP(int IB, std::span<double> MR_LOC, int& ier, VUES::VueK KB, VUES::VueV WB,
                   bool OPT_INITIALISER = true);

// One bending set of bar IB: k = 1/D (0 for D = 0); a = 1/A unless the origin
// is hinged for axis IPLAN or A <= 0 (then 0), b likewise with C at the end;
// e = a b B, f = 1 - B e; MS_AS = [[A, B], [B, C]] and MR_AS = [[a, -e], [-e, b]]/f,
// both zero when f is exactly 0. ier = 0.
void LOC_BAR_MS_MR(int IB, int IPLAN, double A, double B, double C, double D, MAT2& MS_AS,
                   double& K, MAT2& MR_AS, int& ier, VUES::VueK KB);
// Y = [[A, B], [B, C]]^-1 X with a = 1/A, b = 1/C (0 for exact 0, no sign or
// hinge test); Y = 0 when the matrix is singular (f exactly 0).
void LOC_RESOL_INV_MR(double A, double B, double C, std::span<const double, 2> X,
                      std::span<double, 2> Y);
// The inverse alone, by the same rules.
void LOC_INV_MR(double A, double B, double C, MAT2& M);
// The chain from the springs to the bending sets, without assembly. VR_K
// receives the chosen spring parameters (NDL values).
void LOC_BAR_MS_MR_PR(int IB, std::span<double> VR_K, MAT2& MS_AS, MAT2& MR_AS, double& K,
                      int& ier, VUES::VueK KB, VUES::VueV WB, bool OPT_INITIALISER = true,
                      bool OPT_SECANTE = false);
void LOC_BAR_MS_MR_SP(int IB, std::span<double> VR_K, MAT2& MS_AS1, MAT2& MR_AS1, double& K1,
                      MAT2& MS_AS2, MAT2& MR_AS2, double& K2, int& ier, VUES::VueK KB,
                      VUES::VueV WB, bool OPT_INITIALISER = true, bool OPT_SECANTE = false);

// ---- spring laws --------------------------------------------------------------------
// Uncoupled spring of stiffness KR and yield force FY (0: never yields), at
// the elastic displacement DELTA (trial force FN = KR DELTA) and DELTA0 at the
// reference state of the step.
// Secant stiffness: |FY|/|DELTA| when |FY| > 0, |DELTA| > 1e-6 and |FN| > |FY|; else KR.
double LOC_RIGIDITE_SECANTE_DDL(double KR, double FY, double DELTA);
// Tangent stiffness: 0 at the yield and loading further ((DELTA - DELTA0) DELTA > 0); else KR.
double LOC_RIGIDITE_TANGENTE_DDL(double KR, double FY, double DELTA, double DELTA0);
// Plastic increment beyond the elastic limit UY: sign(DELTA) (|DELTA| - UY) when
// |DELTA| > UY > 0; else 0.
double LOC_INCREMENT_PLASTIQUE_DDL(double DELTA, double UY);

// Bending-set updates (TYPE_PB 210 or 310; IPLAN 1 or 0 for 310). M trial
// end moments, TH elastic end rotations from the chord, Mc clamped moments,
// R rotations of Mc through [[A, B], [B, C]], S = (S11, S12) a symmetric
// flexibility pair [[S11, S12], [S12, S11]].
void LOC_MAJ_RIGIDITE_S_MOMENT(int TYPE_PB, int IPLAN, std::span<const double> VR_FY,
                               std::span<const double, 2> M, std::span<const double, 2> TH,
                               double A, double B, double C, std::span<double> VR_KR,
                               std::span<double, 2> Mc, std::span<double, 2> R,
                               std::span<double, 2> S);
void LOC_MAJ_RIGIDITE_S_TRANCHANT(int TYPE_PB, int IPLAN, std::span<const double> VR_FY, double L,
                                  std::span<const double, 2> Mc, std::span<const double, 2> TH,
                                  double T, std::span<const double, 2> S,
                                  std::span<double> INV_KR);
void LOC_MAJ_RIGIDITE_T_MOMENT(int TYPE_PB, int IPLAN, std::span<const double> VR_FY,
                               std::span<const double, 2> M, std::span<const double, 2> TH,
                               double A, double B, double C, std::span<double> VR_KR,
                               std::span<double, 2> Mc, std::span<double, 2> R,
                               std::span<double, 2> S);
void LOC_MAJ_RIGIDITE_T_TRANCHANT(int TYPE_PB, int IPLAN, std::span<const double> VR_FY, double T,
                                  std::span<double> INV_KR);

// ---- end forces -----------------------------------------------------------------------
// End forces FE_DE (NDL x 2, force = stiffness x displacement, local frame) of
// special bar IB for the end displacements DE_LOC (NDL x 2), the plastic parts
// DP_LOC (NDL x 2) and the reference state DE0_LOC of the step; R0YZ_DE the
// total rotation of the origin (210: 1 about z; 310: 1 about y, 2 about z).
// OPT_AVANCER: the current tangent stiffnesses are stored (word 19) and the
// step's plastic increments are added to DP_LOC. Grids: nothing is written.
void R4_BAR_REACTIONS_DE(int IB, std::span<const double> DE0_LOC, std::span<const double> DE_LOC,
                         std::span<double> DP_LOC, std::span<double> FE_DE,
                         std::array<double, 2>& R0YZ_DE, VUES::VueK KB, VUES::VueV WB,
                         bool OPT_AVANCER = false);

// ---- effects along the bar ------------------------------------------------------------
// Forces F (NDL) at X under the bar load (CODE, XC, CH) and the end force
// FE(·, 2) acting at XL, the bar clamped at its origin.
void R4_BAR_EFFORT_POINT_EB(std::span<double> F, double XL, int CODE, std::span<const double> XC,
                            std::span<const double> CH, double X, std::span<const double> FE,
                            VUES::VueK KB);
// Displacements D (NDL) at X relative to the origin under the load, the end
// force FE(·, 2) at the bar's length and the rotation R0YZ_EB of the origin.
void R4_BAR_DEPLA_POINT_EB(std::span<double> D, int IB, int CODE, std::span<const double> XC,
                           std::span<const double> CH, double X, std::span<const double> FE,
                           const std::array<double, 2>& R0YZ_EB, VUES::VueK KB, VUES::VueV WB);
// Forces at X under the end force FE(·, 2) acting at XL alone.
void LOC_BAR_EFFORT_POINT_DE(std::span<double> F, double XL, std::span<const double> FE, double X,
                             VUES::VueK KB);
// Displacements at X of special bar IB clamped at its origin under FC (NDL)
// acting at XL (its current secant springs); zeros for XL <= 0 or X <= 0.
void LOC_EG_DEPLA_POINT_CHG_CON(std::span<double> D, int IB, double XL, std::span<const double> FC,
                                double X, VUES::VueK KB, VUES::VueV WB, bool OPT_DRAPEAU = false);
// Displacement at X of special bar IB: the cantilever under its end force
// FE_DE(·, 2), the origin's displacements DE_LOC(·, 1) and its rotation
// R0YZ_DE (taken at X, or at 0 with OPT_DRAPEAU).
void LOC_BAR_DEPLA_POINT_DE(std::span<double> D, int IB, std::span<const double> DE_LOC,
                            std::span<const double> DP_LOC, double X,
                            std::span<const double> FE_DE, const std::array<double, 2>& R0YZ_DE,
                            VUES::VueK KB, VUES::VueV WB, bool OPT_DRAPEAU = false);
// Sets at every study point of special bar IB the effects of its end
// displacements (end forces without advancing the bar's state). The points
// are added to; the caller zeroes them beforehand.
void R4_BAR_ETUDE_PTS_DE_NL(int IB, std::span<const double> DE0_LOC, std::span<const double> DE_LOC,
                            std::span<const double> DP_LOC, VUES::VueK KB, VUES::VueV WB,
                            bool OPT_DRAPEAU = false);

}  // namespace QOR_R4_BARRES
