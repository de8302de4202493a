// QOR_C2_VAR_LIN: section law of bars whose section has one dimension varying
// linearly: form 200 (along local y) and form 300 (along local z).
//
// Each characteristic χ follows χ(u) = χ0 (1 + k u)^n, u = x/L, with the
// exponent n of the characteristic and form:
//            Sx Sy Sz Ix Iy Iz (Ip as Ix)
//   form 200  1  1  1  2  1  3
//   form 300  1  1  1  2  3  1
// and k = (χ1/χ0)^(1/n) - 1 so that χ(L) = χ1. A characteristic is stored as
// the pair (s, k), s = 1/χ0, so that 1/χ = s / (1 + k u)^n; an end value zero
// or negative stores (0, 0): the characteristic is rigid along the bar. The
// torsion-centre eccentricities vary linearly, stored as (origin, increment).
//
// SIK (pairs s, k):  210: Sx Sy Iz (6 reals)   220: Sz Ix Iy (6 reals)
//   310: Sx Sy Sz Ix Iy Iz Ip (14 reals), then ey0, Δey, ez0, Δez (18 reals).
//
// Integrals of the densities w = C0 (1 + K x)^-n (C0 = s/E or s/G, K = k/L)
// over [0, X] take three regimes by r = |K X|: r <= 0.001 the first-order
// expansion C0 X^(m+1) (1/(m+1) - n K X/(m+2)); 0.001 < r <= 0.01 the law of
// exponent 1 with the same end value; beyond, the law itself. The last two
// are integrated exactly: by the convergent binomial series while |K X| < 0.5
// (the expansion in powers of 1 + K x loses every digit for high moments of
// nearly constant bars), by that expansion beyond.
//
// The family contract (outputs, POLS_F, D, OPT_TAB_EXC) is QOR_C1_CONST's.
// Called by the kernel bar layer, the self weight, the element stiffness and
// the cantilever base state.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "Memoire/VUES.hpp"
#include "Noyau_double/QOR_C1_CONST.hpp"

namespace QOR_C2_VAR_LIN {

using POL_POLYNOMES_5::POLYNOME_5;
using QOR_C1_CONST::LOI_BARRE;

// Regime thresholds of r = |K X|.
constexpr double C2_SEUIL_ORDRE_1 = 0.001;
constexpr double C2_SEUIL_EXPOSANT_1 = 0.01;
constexpr double C2_SEUIL_LONGUEUR = 1e-12;
// Highest moment order the integrals ask for (force degree 5 times a square
// eccentricity, plus one).
constexpr int C2_MOMENTS_MAX = 12;

// ---- computations on explicit data ----------------------------------------------
// (s, k) of a characteristic from its end values and exponent.
void LOC_COEFFS(double V0, double V1, int n, double& s, double& k);
// Exponents of Sx, Sy, Sz, Ix, Iy, Iz for form 200 or 300.
std::array<int, 6> LOC_PUISSANCES(int forme);
// ∫0^XL C0 (1 + K x)^-n dx, in its regime.
double LOC_INT_CTE(double XL, double C0, double K, int n);
// TAB_INT[m] = ∫0^XL x^m C0 (1 + K x)^-n dx for m = 0 .. size-1 (size <= C2_MOMENTS_MAX).
void LOC_INTEGRE(double XL, double C0, double K, int n, std::span<double> TAB_INT);

// The law's value at u = x/L (0 to 1) of the characteristic at position 1..7
// (Sx Sy Sz Ix Iy Iz Ip) of form 200 or 300 from its end values, V0 (1 + k
// u)^n; the straight line between them where one is 0 or negative (no law).
double C2_VAR_L_VALEUR(int forme, int position, double V0, double V1, double u);
// SIK (n values) and the eccentric-torsion flag from the end values (each
// array holds origin then end).
void C2_VAR_L_CALC_SIK(int type_pb, int forme, std::span<const double> Sx,
                       std::span<const double> Sy, std::span<const double> Sz,
                       std::span<const double> Ix, std::span<const double> Iy,
                       std::span<const double> Iz, std::span<const double> Ip,
                       std::span<const double> EY, std::span<const double> EZ,
                       std::array<double, 18>& SIK, int& n, bool& exc_torsion);
void C2_VAR_L_CALC_INV_CARAS_DE_X(const LOI_BARRE& b, double X, std::span<double, 7> INV);
void C2_VAR_L_CALC_ABCD_PR(const LOI_BARRE& b, double& a, double& bb, double& c, double& d);
void C2_VAR_L_CALC_ABCD_GR(const LOI_BARRE& b, double& a, double& bb, double& c, double& d);
void C2_VAR_L_CALC_ABCD_SP(const LOI_BARRE& b, double& a1, double& b1, double& c1, double& d1,
                           double& a2, double& b2, double& c2, double& d2, double* OPT_TAB_EXC);
void C2_VAR_L_CALC_DEPLA_BRESSE(const LOI_BARRE& b, double X_FIN,
                                std::span<const POLYNOME_5> POLS_F, double X_POINT,
                                std::span<double> D, bool OPT_TRANCHANT_SEUL);

// ---- operations on a bar --------------------------------------------------------
// Stores the law of form 200 or 300; status 0 or 40010 (form unchanged).
void C2_VAR_L_FIXER(std::int32_t bar, int forme, std::span<const double> Sx,
                    std::span<const double> Sy, std::span<const double> Sz,
                    std::span<const double> Ix, std::span<const double> Iy,
                    std::span<const double> Iz, std::span<const double> Ip,
                    std::span<const double> EY, std::span<const double> EZ, int& ier,
                    VUES::VueK KB, VUES::VueV WB);
// End values back with the exponents of the form given; every element of
// the nine arrays is first set to 0.
void C2_VAR_L_LIRE(std::int32_t bar, int forme, std::span<double> Sx, std::span<double> Sy,
                   std::span<double> Sz, std::span<double> Ix, std::span<double> Iy,
                   std::span<double> Iz, std::span<double> Ip, std::span<double> EY,
                   std::span<double> EZ, VUES::VueK KB, VUES::VueV WB);
// Sx at the origin and at the end (zeros for a grid or a bar number below 1).
std::array<double, 2> C2_VAR_L_SX_01(std::int32_t bar, VUES::VueK KB, VUES::VueV WB);
// 1/Sx .. 1/Ip at abscissa X (positions of the problem type, others 0).
void C2_VAR_L_INV_CARAS_DE_X(std::int32_t bar, double X, std::span<double, 7> INV,
                             VUES::VueK KB, VUES::VueV WB);
void C2_VAR_L_ABCD_PR(std::int32_t bar, double& a, double& b, double& c, double& d,
                      VUES::VueK KB, VUES::VueV WB);
void C2_VAR_L_ABCD_GR(std::int32_t bar, double& a, double& b, double& c, double& d,
                      VUES::VueK KB, VUES::VueV WB);
void C2_VAR_L_ABCD_SP(std::int32_t bar, double& a1, double& b1, double& c1, double& d1,
                      double& a2, double& b2, double& c2, double& d2, VUES::VueK KB,
                      VUES::VueV WB, double* OPT_TAB_EXC = nullptr);
void C2_VAR_L_DEPLA_BRESSE(std::int32_t bar, double X_FIN, std::span<const POLYNOME_5> POLS_F,
                           double X_POINT, std::span<double> D, VUES::VueK KB, VUES::VueV WB,
                           bool OPT_TRANCHANT_SEUL = false);

}  // namespace QOR_C2_VAR_LIN
