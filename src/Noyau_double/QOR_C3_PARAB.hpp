// QOR_C3_PARAB: parabolic section law (bar form 400).
//
// Each characteristic K is given at the origin, the middle and the end of the
// bar; the law keeps the parabola in u = x/L through the three inverses:
//   1/K(u) = A u² + B u + C,  C = 1/K0,  B = -3/K0 + 4/Km - 1/K1,
//   A = 2 (1/K0 - 2/Km + 1/K1).
// One value zero or negative drops the whole characteristic (A = B = C = 0,
// rigid along the bar). A parabola of inverses that reaches zero or below
// inside the bar, although its three values are positive, describes no
// section: the store refuses it with C3_INVERSE_NON_POSITIVE and keeps the
// bar as it was. The eccentricities EY, EZ are parabolas through their own
// values, without a sign test.
//
// SIK, triples (A, B, C):  210: 1/Sx 1/Sy 1/Iz (9)   220: 1/Sz 1/Ix 1/Iy (9)
//   310: 1/Sx 1/Sy 1/Sz 1/Ix 1/Iy 1/Iz 1/Ip EY EZ (27).
//
// Flexibility and Bresse integrals weight each triple by 1/E or 1/G into a
// flexibility per unit length f(x) = A (x/L)² + B x/L + C and integrate
// polynomials against it exactly through the moments
//   M_k(X) = X^(k+1) (A uX²/(k+3) + B uX/(k+2) + C/(k+1)),  uX = X/L.
// The family contract (outputs, POLS_F, D, OPT_TAB_EXC) is QOR_C1_CONST's.
// Called by the kernel bar layer, the self weight (area at a relative
// abscissa), the element stiffness and the cantilever base state.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "Memoire/VUES.hpp"
#include "Noyau_double/QOR_C1_CONST.hpp"

namespace QOR_C3_PARAB {

using POL_POLYNOMES_5::POLYNOME_5;
using QOR_C1_CONST::LOI_BARRE;

enum CodeParab : int {
  C3_INVERSE_NON_POSITIVE = 44190,  // parabola of an inverse characteristic <= 0 inside the bar
};

// ---- computations on explicit data ------------------------------------------------
// Triple (A, B, C) of the parabola through three values, and through their
// inverses (zeros when a value is not positive).
std::array<double, 3> INT_ABC(std::span<const double> Y_123);
std::array<double, 3> INT_ABC_INV(std::span<const double> Y_123);
// SIK (n values), the eccentric-torsion flag and the status (0 or
// C3_INVERSE_NON_POSITIVE) from the nine arrays of three values.
void C3_PARAB_CALC_SIK(int type_pb, std::span<const double> Sx, std::span<const double> Sy,
                       std::span<const double> Sz, std::span<const double> Ix,
                       std::span<const double> Iy, std::span<const double> Iz,
                       std::span<const double> Ip, std::span<const double> EY,
                       std::span<const double> EZ, std::array<double, 27>& SIK, int& n,
                       bool& exc_torsion, int& ier);
void C3_PARAB_CALC_INV_CARAS_DE_X(const LOI_BARRE& b, double X, std::span<double, 7> INV);
void C3_PARAB_CALC_ABCD_PR(const LOI_BARRE& b, double& a, double& bb, double& c, double& d);
void C3_PARAB_CALC_ABCD_GR(const LOI_BARRE& b, double& a, double& bb, double& c, double& d);
void C3_PARAB_CALC_ABCD_SP(const LOI_BARRE& b, double& a1, double& b1, double& c1, double& d1,
                           double& a2, double& b2, double& c2, double& d2, double* OPT_TAB_EXC);
void C3_PARAB_CALC_DEPLA_BRESSE(const LOI_BARRE& b, double X_FIN,
                                std::span<const POLYNOME_5> POLS_F, double X_POINT,
                                std::span<double> D, bool OPT_TRANCHANT_SEUL);

// ---- operations on a bar ---------------------------------------------------------------
// Stores the law; status 0, C3_INVERSE_NON_POSITIVE or 40010 (the bar then
// keeps its previous law and form).
void C3_PARAB_FIXER(std::int32_t bar, std::span<const double> Sx, std::span<const double> Sy,
                    std::span<const double> Sz, std::span<const double> Ix,
                    std::span<const double> Iy, std::span<const double> Iz,
                    std::span<const double> Ip, std::span<const double> EY,
                    std::span<const double> EZ, int& ier, VUES::VueK KB, VUES::VueV WB);
// The three values of each characteristic back (every element first set to 0).
void C3_PARAB_LIRE(std::int32_t bar, std::span<double> Sx, std::span<double> Sy,
                   std::span<double> Sz, std::span<double> Ix, std::span<double> Iy,
                   std::span<double> Iz, std::span<double> Ip, std::span<double> EY,
                   std::span<double> EZ, VUES::VueK KB, VUES::VueV WB);
// Sx at relative abscissa u (0 for a grid, a bar number below 1 or where the
// parabola is not positive).
double C3_PARAB_SX_DE_U(std::int32_t bar, double u, VUES::VueK KB, VUES::VueV WB);
// 1/Sx .. 1/Ip at abscissa X.
void C3_PARAB_INV_CARAS_DE_X(std::int32_t bar, double X, std::span<double, 7> INV,
                             VUES::VueK KB, VUES::VueV WB);
void C3_PARAB_ABCD_PR(std::int32_t bar, double& a, double& b, double& c, double& d,
                      VUES::VueK KB, VUES::VueV WB);
void C3_PARAB_ABCD_GR(std::int32_t bar, double& a, double& b, double& c, double& d,
                      VUES::VueK KB, VUES::VueV WB);
void C3_PARAB_ABCD_SP(std::int32_t bar, double& a1, double& b1, double& c1, double& d1,
                      double& a2, double& b2, double& c2, double& d2, VUES::VueK KB,
                      VUES::VueV WB, double* OPT_TAB_EXC = nullptr);
void C3_PARAB_DEPLA_BRESSE(std::int32_t bar, double X_FIN, std::span<const POLYNOME_5> POLS_F,
                           double X_POINT, std::span<double> D, VUES::VueK KB, VUES::VueV WB,
                           bool OPT_TRANCHANT_SEUL = false);

}  // namespace QOR_C3_PARAB
