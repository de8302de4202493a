// QOR_R3_PSE: the beam on elastic foundation (bar form 500, family 2002):
// local stiffness, fixed-end reactions, effects at study points and at given
// abscissae (influence lines), origin states from end displacements.
//
// A straight Euler-Bernoulli bar of constant section resting on a Winkler
// foundation whose moduli are constant by zones. Each bending plane carries the
// state s = (w, theta, M, T) and is paired with one axial-type direction
// r = (u, N) (elongation or twist), governed per unit length by
//   w' = theta + gamma    theta' = -b M + chi    M' = -T + mu    T' = -k w + q
//   u' = -a N + eps       N' = -kx u + p
// b = 1/EI, a = 1/ES or 1/GJ, k and kx the foundation moduli, q, mu, p the
// distributed forces and couples, gamma, chi, eps imposed strains. M, T, N are
// section forces: the action of the origin side on the end side (a bar in
// tension has N < 0); at x = 0 they are the forces of the origin node on the
// bar, at x = L minus those of the end node.
//
// Inside a stretch the state is carried by the exact transfer matrices (the
// functions F1..F6 of (b k)^(1/4) x, G1..G4 of (a kx)^(1/2) x). Such a matrix
// grows like e^(lambda x), so a whole long bar is never carried at once: every
// zone is cut into stretches with lambda l <= 1, each stretch becomes an exact
// stiffness with exact fixed-end forces, and the chain of stretches is solved
// as a banded symmetric system for its inner nodes. States at any abscissa are
// then carried from the nearest node behind it. This keeps full accuracy for
// any lambda L (the stiffness of a long bar tends to that of two
// semi-infinite beams and its cross terms decay like e^(-lambda L)).
//
// Planes (IDIR) and local degrees of freedom (ubar, wbar, thetabar):
//   210  IDIR 0: u (1), v (2), rz (3)
//   220  the grid's plane: rx (1), w (2), -ry (3)
//   310  IDIR 0: u (1), v (2), rz (6);  IDIR 1: rx (4), w (3), -ry (5)
// Tables use the kernel's Fortran layout (first index fastest, 1-based):
// MR_LOC(NDL, NDL, 3), end vectors (NDL, 2), VGYZ(6, 2) the origin states of
// the planes (column 1 plane 0 of a plane or space frame or the grid's plane,
// column 2 plane 1 of a space frame), TAB_V(6, n, P).
//
// Callers: the static stiffness build and the static loads (QOR_G6_MATRICE,
// QOR_G7_CHARGES), the influence lines, the nonlinear stiffness. Nothing is
// printed; one thread; nothing is kept between calls.
#pragma once

#include <array>
#include <span>

#include "Memoire/VUES.hpp"

namespace QOR_R3_PSE {

enum StatutR3 : int {
  R3_OK = 0,
  R3_RIGIDITE_IMPOSSIBLE = 44170,  // no bending flexibility, no length, or no solution
};

constexpr int R3_NB_ZONES_MAX = 99;

// Small matrices, 1-based, column by column.
template <int NR, int NC>
struct MATR {
  std::array<double, NR * NC> v{};
  double& operator()(int i, int j) { return v[(i - 1) + NR * (j - 1)]; }
  double operator()(int i, int j) const { return v[(i - 1) + NR * (j - 1)]; }
};
using MAT4 = MATR<4, 4>;
using MAT2 = MATR<2, 2>;
using MAT42 = MATR<4, 2>;

// One plane of a foundation bar, as explicit data.
struct PSE_PLAN {
  double b = 0.0;   // 1/(E I) of the plane
  double a = 0.0;   // 1/(E S) or 1/(G J) of the paired direction
  double L = 0.0;   // bar length
  int NZ = 0;       // zones 1..NZ (0: one zone without foundation)
  std::array<double, R3_NB_ZONES_MAX> X_FIN{};  // end abscissa of each zone
  std::array<double, R3_NB_ZONES_MAX> K{};      // transverse modulus
  std::array<double, R3_NB_ZONES_MAX> KX{};     // modulus of the paired direction
  bool ART_O = false;  // rotation released at the origin
  bool ART_E = false;  // rotation released at the end
};

// One bar load seen by one plane. KIND 0 none, 1001 concentrated load, 1002
// linearly distributed load, 1003 concentrated deformation, 1004 linearly
// distributed deformation; XC absolute abscissae; V(j, c) the value of the
// paired (j = 1), transverse (2) and couple (3) component at XC(c), the couple
// already multiplied by the plane's sign.
struct PSE_CHARGE_PLAN {
  int KIND = 0;
  std::array<double, 2> XC{};
  MATR<3, 2> V;
};

// ---- functions and stretch matrices (explicit data) --------------------------
// Bending functions of a stretch of length x: F has 4 or 6 values (F1..F6).
void LOC_FONCTIONS_F(double b, double k, double x, std::span<double> F);
// Axial functions: G has 2 or 4 values (G1..G4).
void LOC_FONCTIONS_G(double a, double kx, double x, std::span<double> G);
// Transfer matrices: state at the end of a stretch of length x from the state
// at its start.
void LOC_MAT_Y(MAT4& T, double b, double k, double x);
void LOC_MAT_X(MAT2& T, double a, double kx, double x);
// Load matrices: particular end state under unit load components over the
// stretch, columns (uniform q, linear q, uniform mu, linear mu), (uniform
// gamma, linear gamma, uniform chi, linear chi), (uniform p, linear p),
// (uniform eps, linear eps); a linear component grows from 0 with unit rate.
void LOC_MAT_CHG_Y(MAT4& C, double b, double k, double x);
void LOC_MAT_DEF_Y(MAT4& C, double b, double k, double x);
void LOC_MAT_CHG_X(MAT2& C, double a, double kx, double x);
void LOC_MAT_DEF_X(MAT2& C, double a, double kx, double x);

// ---- one plane (explicit data) -------------------------------------------------
// Stiffness of the plane on (w_O, theta_O, w_E, theta_E), full and symmetric,
// the rows and columns of a released rotation zero; KX on (u_O, u_E). IERR 0,
// or 44170 (zeros) when b <= 0, L <= 0 or the chain cannot be solved. A zero a
// gives a zero paired stiffness.
void R3_PLAN_RIGIDITE(const PSE_PLAN& P, MAT4& KY, MAT2& KX, int& IERR);

// States of the plane with the end displacements D (rows ubar, wbar, thetabar;
// column 1 origin, 2 end; a released rotation is not used, its couple is 0) and
// the load CH (nullptr: none): V0 the origin state (before any action at
// x = 0), VL the end state, and TAB_V(6, n) the states at the abscissae TAB_X
// (each taken as min(x, L), in any order; an action at a point's abscissa is
// included in its state). IERR 0 or 44170 (outputs zero).
void R3_PLAN_ETATS(const PSE_PLAN& P, const MATR<3, 2>& D, const PSE_CHARGE_PLAN* CH,
                   std::span<const double> TAB_X, std::array<double, 6>& V0,
                   std::array<double, 6>& VL, std::span<double> TAB_V, int& IERR);

// ---- kernel entries ---------------------------------------------------------------
// Local stiffness of foundation bar IB (NDL*NDL*3 values). IERR 0 or 44170
// (MR_LOC zero: no bending flexibility or length).
void R3_PSE_MR_LOC(int IB, std::span<double> MR_LOC, VUES::VueK KB, VUES::VueV WB, int& IERR);

// Origin states VGYZ(6, 2) of the bar's planes under the end displacements
// DE_LOC(NDL, 2) without load; in 210 and 220 column 2 is left as it was.
void R3_PSE_FS(int IB, std::span<const double> DE_LOC, std::span<double> VGYZ, VUES::VueK KB,
               VUES::VueV WB);

// End forces FE_DE(NDL, 2) of the end displacements DE_LOC (the forces the
// nodes exert on the bar), for callers that need them without the stiffness.
void R3_PSE_REACTIONS_DE(int IB, std::span<const double> DE_LOC, std::span<double> FE_DE,
                         VUES::VueK KB, VUES::VueV WB);

// Fixed-end reactions FE_EB(NDL, 2) and held origin states VGYZ_EB(6, 2) of one
// load (CODE 1001..1004, XC, CH_LOC(NDL, 1 or 2) in local axes).
void R3_PSE_REACTIONS_EB(int IB, int CODE, std::span<const double> XC,
                         std::span<const double> CH_LOC, std::span<double> FE_EB,
                         std::span<double> VGYZ_EB, VUES::VueK KB, VUES::VueV WB);
// The same, with the load's held-state effects added to the bar's study points.
void R3_PSE_ETUDE_PTS_EB(int IB, int CODE, std::span<const double> XC,
                         std::span<const double> CH_LOC, std::span<double> FE_EB, VUES::VueK KB,
                         VUES::VueV WB, bool OPT_SANS_TRANSPORT = false);
// The effects of the end displacements added to the bar's study points.
void R3_PSE_ETUDE_PTS_DE(int IB, std::span<const double> DE_LOC, VUES::VueK KB, VUES::VueV WB,
                         bool OPT_SANS_TRANSPORT = false);
// Displacements TAB_D(NDL, n) and forces TAB_F(NDL, n) at the abscissae TAB_X
// under the end displacements DE_LOC and, when CODE is not 0, the load (whose
// held state VGYZ_EB, as returned by R3_PSE_REACTIONS_EB, is recomputed here
// from the load itself).
void R3_PSE_LGN(int IB, std::span<const double> DE_LOC, int CODE, std::span<const double> XC,
                std::span<const double> CH_LOC, std::span<const double> VGYZ_EB,
                std::span<const double> TAB_X, std::span<double> TAB_D, std::span<double> TAB_F,
                VUES::VueK KB, VUES::VueV WB);

// Forces F(NDL) and displacements D(NDL) of the states V(6, 2) of the planes.
// With OPT_SANS_TRANSPORT the transverse translations are those of the origin
// state V0 (the bending carried along the bar is left out).
void LOC_F_DE_V(std::span<double> F, std::span<const double> V, VUES::VueK KB);
void LOC_D_DE_V(std::span<double> D, std::span<const double> V, VUES::VueK KB,
                bool OPT_SANS_TRANSPORT = false, std::span<const double> V0 = {});

}  // namespace QOR_R3_PSE
