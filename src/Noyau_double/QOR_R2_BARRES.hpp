// QOR_R2_BARRES: the ordinary bar element (bar family 2001, section forms 100
// to 400): local stiffness, fixed-end reactions, end forces and effects at the
// study points.
//
// The stiffness is not built from shape functions: the section law integrates
// the bar's flexibility per bending plane (coefficients A, B, C, D of the bar
// simply supported at both ends, shear deformation included), this module
// inverts it with the hinge releases applied, couples torsion with both
// bending planes when the shear centre is eccentric (space frames), and spreads
// the plane stiffness onto the end degrees of freedom by the chord-rotation
// relations. The load effects are built on the cantilever base state of
// QOR_R1_EG_BARRES (the bar clamped at its origin).
//
// Local frame: x from the origin node O to the end node E, y and z the
// principal axes of the section, right-handed. Local degrees of freedom per
// node (forces in the same order):
//   210 plane frame  (u, v, rz)              (Fx, Fy, Mz)
//   220 grid         (rx, w, ry)             (Mx, Fz, My)
//   310 space frame  (u, v, w, rx, ry, rz)   (Fx, Fy, Fz, Mx, My, Mz)
// The chord turns by (vE - vO)/L about z but by -(wE - wO)/L about y.
//
// Tables use the Fortran layout of the kernel, first index fastest, 1-based:
//   MR_LOC(NDL, NDL, 3): blocks K_OO, K_OE (origin rows, end columns), K_EE;
//     element (i, j, b) at MR_LOC[(i-1) + NDL*(j-1) + NDL*NDL*(b-1)]. It maps
//     the local end displacements to the forces the nodes exert on the bar.
//   end vectors (NDL, 2): column 1 the origin node, column 2 the end node.
//   MS_AS / MR_AS: plane flexibility and hinge-released plane stiffness on
//     (origin, end) end moments and chord-relative end rotations; 5 x 5 on
//     (twist, My_O, My_E, Mz_O, Mz_E) with eccentric torsion.
//
// Callers: the static stiffness build (QOR_G6_MATRICE), the static loads
// (QOR_G7_CHARGES), the influence lines and the nonlinear and time-stepping
// stiffness stores. Nothing is printed; only the stiffness reports a status.
// No data is kept between calls (the memos of results are per thread): the
// routines that only read the kernel zone may run on several threads at once.
#pragma once

#include <array>
#include <span>
#include <vector>

#include "Memoire/VUES.hpp"
#include "Noyau_double/QOR_C1_CONST.hpp"
#include "Noyau_double/QOR_M7_POINTS.hpp"

namespace QOR_R2_BARRES {

// Status of the stiffness routines.
enum StatutR2 : int {
  R2_OK = 0,
  R2_FLEXIBILITE_SINGULIERE = 44170,  // a plane flexibility cannot be inverted
};

// Small square matrix of order N, 1-based, column by column.
template <int N>
struct MATC {
  std::array<double, N * N> v{};
  double& operator()(int i, int j) { return v[(i - 1) + N * (j - 1)]; }
  double operator()(int i, int j) const { return v[(i - 1) + N * (j - 1)]; }
};
using MAT2 = MATC<2>;
using MAT5 = MATC<5>;
using MAT6 = MATC<6>;

// ---- explicit plane computations (no kernel data) ---------------------------

// One bending plane from its flexibility coefficients A, B, C (end rotations
// per unit end moment of the simply supported bar, rad/(force.length)) and D
// (axial or torsion flexibility), with the rotation released at the origin
// (ART_O) and/or at the end (ART_E):
//   MS_AS = [[A, -B], [-B, C]]; rho_O = 0 if released else 1/A, rho_E likewise
//   with 1/C; lambda = 1 - B^2 rho_O rho_E;
//   MR_AS = [[rho_O, B rho_O rho_E], [B rho_O rho_E, rho_E]] / lambda; K = 1/D.
// IERR = 44170 with zero outputs when A <= 0, C <= 0, D <= 0, or when the
// unreleased flexibility is singular to working precision (lambda <= 1e-12,
// that is A C - B^2 <= 1e-12 A C).
void R2_PLAN_MS_MR(double A, double B, double C, double D, bool ART_O, bool ART_E, MAT2& MS_AS,
                   double& K, MAT2& MR_AS, int& IERR);

// Coupled twist and bending of a space-frame bar with an eccentric shear
// centre. In: the hinge-released plane stiffnesses R_y (bending about y) and
// R_z (about z), the unreleased plane flexibilities MS_Y and MS_Z, the torsion
// stiffness K_t and the coupling values g, f, h of the section law; CONSTANTE
// marks a constant-section bar, for which eta = g f K_t - h is exactly 0.
// Out: the 5 x 5 flexibility MS_AS on (T, M_Oy, M_Ey, M_Oz, M_Ez) and the
// stiffness MR_AS, obtained by eliminating the two shear resultants (hinges
// are honoured through R_y and R_z). IERR = 44170 with zero matrices when the
// elimination determinant Delta is 0 or K_t <= 0.
void R2_EXC_MS_MR(const MAT2& MS_Y, const MAT2& R_y, const MAT2& MS_Z, const MAT2& R_z, double K_t,
                  double g, double f, double h, bool CONSTANTE, MAT5& MS_AS, MAT5& MR_AS, int& IERR);

// Local stiffness of a plane-frame (TYPE_PB 210) or grid (220) bar of length L
// from its scalar stiffness K (axial, resp. torsion) and its plane stiffness
// R: the congruence of diag(K, R) through the deformations (elongation or
// twist, phi_O, phi_E). MR_LOC has 3*3*3 values.
void R2_MR_LOC_PLAN(int TYPE_PB, double L, double K, const MAT2& R, std::span<double> MR_LOC);

// Local stiffness of a space-frame bar of length L from its 6 x 6 deformation
// stiffness X on (elongation, twist, phi_Oy, phi_Ey, phi_Oz, phi_Ez):
// MR_LOC = T' X T cut into its three blocks (6*6*3 values).
void R2_MR_LOC_ESPACE(double L, const MAT6& X, std::span<double> MR_LOC);

// ---- kernel entries: stiffness ------------------------------------------------

// Local stiffness of the ordinary bar IB (MR_LOC of NDL*NDL*3 values). Other
// problem types leave MR_LOC and IERR untouched. IERR 0 or 44170 (MR_LOC zero).
void R2_BAR_MR_LOC(int IB, std::span<double> MR_LOC, int& IERR, VUES::VueK KB, VUES::VueV WB);
void LOC_MR_LOC_PR(int IB, std::span<double> MR_LOC, int& IERR, VUES::VueK KB, VUES::VueV WB);
void LOC_MR_LOC_GR(int IB, std::span<double> MR_LOC, int& IERR, VUES::VueK KB, VUES::VueV WB);
void LOC_MR_LOC_SP(int IB, std::span<double> MR_LOC, int& IERR, VUES::VueK KB, VUES::VueV WB);

// One bending plane of bar IB from given coefficients; IDIR is the bending
// direction of the hinge test (1 about y, 0 about z; alike in 210 and 220).
void LOC_BAR_MS_MR(int IB, int IDIR, double A, double B, double C, double D, MAT2& MS_AS, double& K,
                   MAT2& MR_AS, int& IERR, VUES::VueK KB);
// The plane of a plane-frame bar (K axial) and of a grid bar (K torsion).
void LOC_BAR_MS_MR_PR(int IB, MAT2& MS_AS, MAT2& MR_AS, double& K, int& IERR, VUES::VueK KB,
                      VUES::VueV WB);
void LOC_BAR_MS_MR_GR(int IB, MAT2& MS_AS, MAT2& MR_AS, double& K, int& IERR, VUES::VueK KB,
                      VUES::VueV WB);
// Both planes of a space-frame bar: 1 bending about y with K1 the torsion
// stiffness, 2 bending about z with K2 the axial stiffness. OPT_TAB_EXC, when
// given (3 values), receives the eccentric-torsion coupling values g, f, h and
// the coefficients then include the eccentricity terms.
void LOC_BAR_MS_MR_SP(int IB, MAT2& MS_AS1, MAT2& MR_AS1, double& K1, MAT2& MS_AS2, MAT2& MR_AS2,
                      double& K2, int& IERR, VUES::VueK KB, VUES::VueV WB,
                      double* OPT_TAB_EXC = nullptr);
// A space-frame bar with eccentric torsion: 5 x 5 flexibility and stiffness, K
// the axial stiffness.
void LOC_BAR_MS_MR_EXC_SP(int IB, MAT5& MS_AS, double& K, MAT5& MR_AS, int& IERR, VUES::VueK KB,
                          VUES::VueV WB);

// ---- a bar's hinges on its other element matrices ---------------------------------
// a := T' a T for a matrix a of bar IB built on its unreleased end
// displacements (2 NDL x 2 NDL, column-major, the local degrees of freedom,
// n = NDL: 3 plane frame, 6 space frame): T expresses each end rotation the
// bar's hinges release in its other end displacements as its stiffness
// condenses it (the plane's flexibility with the released end moment zero;
// a pin-pin bar stays on its chord). The released rows and columns come out
// zero: the bar's end rotation is its own, not the node's. A bar without
// hinge, or without length, is left as it is. Used for the mass and the
// geometric stiffness of a bar.
void R2_CONDENSER_ARTICULATIONS(int IB, int n, std::span<double> a, VUES::VueK KB, VUES::VueV WB);

// ---- kernel entries: end forces and effects at points ---------------------------
// Bar load (CHARGE_BARRE): CODE 1001 concentrated load, 1002 linearly
// distributed load, 1003 concentrated deformation, 1004 linearly distributed
// deformation; XC absolute abscissae (one value, or the pair for 1002/1004);
// CH_LOC local values (NDL, or NDL x 2 for 1002/1004).

// Fixed-end reactions FE_EB (NDL x 2) of one load and the bar's own rotation
// at its origin R0YZ_EB (2 values) in that held state.
void R2_BAR_REACTIONS_EB(int IB, int CODE, std::span<const double> XC,
                         std::span<const double> CH_LOC, std::span<double> FE_EB,
                         std::array<double, 2>& R0YZ_EB, VUES::VueK KB, VUES::VueV WB);
// End forces FE_DE (NDL x 2) of the end displacements DE_LOC (NDL x 2) and the
// bar's own origin rotation R0YZ_DE.
void R2_BAR_REACTIONS_DE(int IB, std::span<const double> DE_LOC, std::span<double> FE_DE,
                         std::array<double, 2>& R0YZ_DE, VUES::VueK KB, VUES::VueV WB);

// Forces F (NDL) at abscissa X, the action of the origin side on the end side.
// A point at the bar's end (X >= L) receives the section forces just inside
// the end node: minus the end column of the state.
void R2_BAR_EFFORT_POINT_EB(std::span<double> F, double L, int CODE, std::span<const double> XC,
                            std::span<const double> CH_LOC, double X, std::span<const double> FE_EB,
                            VUES::VueK KB);
void R2_BAR_EFFORT_POINT_DE(std::span<double> F, double L, std::span<const double> FE_DE, double X,
                            VUES::VueK KB);
// Displacements D (NDL) at abscissa X.
void R2_BAR_DEPLA_POINT_EB(std::span<double> D, int IB, int CODE, std::span<const double> XC,
                           std::span<const double> CH_LOC, double X, std::span<const double> FE_EB,
                           const std::array<double, 2>& R0YZ_EB, VUES::VueK KB, VUES::VueV WB);
void R2_BAR_DEPLA_POINT_DE(std::span<double> D, int IB, std::span<const double> DE_LOC, double X,
                           std::span<const double> FE_DE, const std::array<double, 2>& R0YZ_DE,
                           VUES::VueK KB, VUES::VueV WB, bool OPT_SANS_TRANSPORT = false);

// Displacements at several abscissae X (the points of a deck's influence
// lines): D(NDL, n) column by column, each column what the one-point routine
// gives there (the same bits), the state's polynomials built once. For the
// end-displacement state, LOI and MOMENTS as QOR_R1_EG_BARRES's
// R1_EG_DEPLA_POINTS_CHG_CON takes them, with a the bar's length; the held
// state's displacements are added to D.
void R2_BAR_DEPLA_POINTS_DE(std::span<double> D, int IB, std::span<const double> DE_LOC,
                            std::span<const double> X, std::span<const double> FE_DE,
                            const std::array<double, 2>& R0YZ_DE, VUES::VueK KB, VUES::VueV WB,
                            const QOR_C1_CONST::LOI_BARRE* LOI = nullptr,
                            std::span<const QOR_C1_CONST::C1_MOMENTS_BRESSE> MOMENTS = {});
void R2_BAR_AJOUTER_DEPLA_POINTS_EB(std::span<double> D, int IB, int CODE, std::span<const double> XC,
                                    std::span<const double> CH_LOC, std::span<const double> X,
                                    std::span<const double> FE_EB, const std::array<double, 2>& R0YZ_EB,
                                    VUES::VueK KB, VUES::VueV WB);

// Fixed-end reactions of one load, and the load's held-state effects added to
// every study point of the bar.
void R2_BAR_ETUDE_PTS_EB(int IB, int CODE, std::span<const double> XC,
                         std::span<const double> CH_LOC, std::span<double> FE_EB, VUES::VueK KB,
                         VUES::VueV WB);
// The effects of the end displacements DE_LOC added to every study point.
void R2_BAR_ETUDE_PTS_DE(int IB, std::span<const double> DE_LOC, VUES::VueK KB, VUES::VueV WB,
                         bool OPT_SANS_TRANSPORT = false);

// ---- a bar's end-displacement effects with its invariant data kept --------------
// The terms of the local stiffness R2_BAR_REACTIONS_DE reads (those of
// LOC_BAR_MS_MR_PR, _GR, _SP or _EXC_SP by the problem type), and 1/L.
struct R2_RAIDEURS_DE {
  int type_pb = 0;
  double unsurL = 0.0;
  bool exc_torsion = false;  // space frame: MS5, MR5 and Ka; else MS1, MR1, K1 (Kt), MS2, MR2, Ka
  MAT2 MS1, MR1, MS2, MR2;
  double K1 = 0.0, Ka = 0.0;
  MAT5 MS5, MR5;
};
R2_RAIDEURS_DE R2_BAR_RAIDEURS_DE(int IB, VUES::VueK KB, VUES::VueV WB);
// R2_BAR_REACTIONS_DE from those terms (DE_LOC of 2 NDL values): the same bits.
void R2_REACTIONS_DE(const R2_RAIDEURS_DE& r, std::span<const double> DE_LOC, std::span<double> FE_DE,
                     std::array<double, 2>& R0YZ_DE);

// A study point of a bar: its number, abscissa (at most L) and kinds; and
// what R2_BAR_ETUDE_PTS_DE reads of a bar that a run does not change: the
// stiffness terms, the length, the constant law and each displacement
// point's moments (form 100), the study points.
struct R2_POINT_DE {
  int p = 0;
  double X = 0.0;
  bool effort = false, depla = false;
  QOR_M7_POINTS::M7_BLOC_POINT bloc;  // where its values are kept
};
struct R2_BARRE_DE {
  R2_RAIDEURS_DE raideurs;
  double L = 0.0;
  bool constante = false;
  QOR_C1_CONST::LOI_BARRE loi;
  std::vector<R2_POINT_DE> points;
  std::vector<double> X_depla;  // the displacement points' abscissae, in order
  std::vector<QOR_C1_CONST::C1_MOMENTS_BRESSE> moments;  // theirs, form 100
};
void R2_BAR_DONNEES_DE(int IB, R2_BARRE_DE& d, VUES::VueK KB, VUES::VueV WB);
// R2_BAR_ETUDE_PTS_DE(IB, ...) with bar IB's data d: the same bits. With
// OPT_REMPLACER the points' values are not added to but replaced by the
// effects, as zeroing them first then adding gives.
void R2_BAR_ETUDE_PTS_DE(const R2_BARRE_DE& d, int IB, std::span<const double> DE_LOC, VUES::VueK KB,
                         VUES::VueV WB, bool OPT_SANS_TRANSPORT = false, bool OPT_REMPLACER = false);

}  // namespace QOR_R2_BARRES
