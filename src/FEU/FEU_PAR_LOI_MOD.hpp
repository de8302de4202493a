// FEU_PAR_LOI_MOD: the fire curves, the thermal laws of concrete at
// temperature and the constants of the heat exchange at exposed faces.
//
// Units: time t in minutes, temperatures in degrees Celsius (absolute = + 273),
// specific heats in J/(kg K), densities in kg/m3, conductivities in W/(m K),
// convection coefficients in W/(m2 K), fluxes in W/m2; a water content u is a
// fraction of the concrete's weight (0.015 is 1.5 %).
//
// Fire curve codes: 1010 the standard curve (CN), 1020 the hydrocarbon curve
// (HC), 1030 the increased hydrocarbon curve (HCM), 1040 its piecewise-linear
// form. Water-content classes: 2010 (0 %), 2020 (1.5 %), 2030 (3 %).
//
// The laws follow EN 1991-1-2 (the fire curves, the heat exchange at the
// faces) and EN 1992-1-2 (the thermal and mechanical laws of concrete and
// reinforcing steel); the clause of each is given beside its definition.
//
// Every function is pure: a code outside a law's list gives message 2261
// (the law and the code) and the value 0. No module data.
#pragma once

#include <cstdint>

namespace FEU_PAR_LOI_MOD {

inline constexpr std::int32_t COURBE_CN = 1010;
inline constexpr std::int32_t COURBE_HC = 1020;
inline constexpr std::int32_t COURBE_HCM = 1030;
inline constexpr std::int32_t COURBE_HCM_LINEARISEE = 1040;
inline constexpr std::int32_t TENEUR_EAU_0 = 2010;
inline constexpr std::int32_t TENEUR_EAU_15 = 2020;
inline constexpr std::int32_t TENEUR_EAU_30 = 2030;

// The message of a code outside a law's list.
inline constexpr int MSG_CODE_INCONNU = 2261;

// ---- fire curves (0 before t = 0) ---------------------------------------------------------

double FEU_PAR_THETA_DE_T_CN(double t);
double FEU_PAR_THETA_DE_T_HC(double t);
double FEU_PAR_THETA_DE_T_HCM(double t);
// Piecewise linear, 0 outside 0 <= t <= 120.
double FEU_PAR_THETA_DE_T_HCM_LINEARISEE(double t);
// The curve of `code` (an unknown code: message 2261, 0).
double FEU_PAR_THETA_DE_T_RETENU(double t, std::int32_t code);

// ---- specific heat, density, conductivity -------------------------------------------------

// Dry concrete: 900 up to 100 degrees, 1100 from 400.
double FEU_PAR_CP_DE_THETA(double theta);
// `cp` with the peak of the water-content class between 100 and 200 degrees.
double FEU_PAR_CP_PEAK_THETA(double cp, double theta, std::int32_t code);
// The dry law with the peak of the class.
double FEU_PAR_CP_ET_PEAK_THETA(double theta, std::int32_t code);
// The peak of a class (an unknown one: message 2261, 0) and of a water content.
double FEU_PAR_CP_PIC_SELON_TYPE_TENEUR_EAU(std::int32_t code);
double FEU_PAR_CPEAK(double u);
// Water content of a class, in per cent (an unknown one: message 2261, 0).
double FEU_PAR_TENEUR_EAU(std::int32_t code);
double FEU_PAR_RHO_C_DE_THETA(double rho20, double theta);
// EN 1992-1-2 3.3.3(2): the upper (3.13) and lower (3.14) limits of the
// conductivity; the high-performance concrete line (no clause gives it:
// kept as this system has always had it); and the upper limit joined to the
// lower one by a straight line between 140 and 160 (inline: the time
// stepping evaluates them for every cell at every step).
inline double FEU_PAR_LAMBDA_C1(double theta) {
  const double x = theta / 100.0;
  return 2.0 - 0.2451 * x + 0.0107 * x * x;
}
inline double FEU_PAR_LAMBDA_C2(double theta) {
  const double x = theta / 100.0;
  return 1.36 - 0.136 * x + 0.0057 * x * x;
}
inline double FEU_PAR_LAMBDA_BHP(double theta) { return 5.734 - 0.02484 * theta; }
inline double FEU_PAR_LAMBDA_C_DE_THETA(double theta) {
  if (theta <= 140) return FEU_PAR_LAMBDA_C1(theta);
  if (theta <= 160) return 5.324 - 0.02604 * theta;
  return FEU_PAR_LAMBDA_C2(theta);
}

// ---- heat exchange ------------------------------------------------------------------------

// Radiative flux from theta2 to theta1 with the factor f.
double FEU_PAR_CHAL_RADIATION(double theta1, double theta2, double f);
// 25 for the standard curve, 50 for the hydrocarbon ones; any other code
// message 2261 and 0.
double FEU_PAR_ALPHA_C_EXP(std::int32_t code);
double FEU_PAR_ALPHA_C_NON_EXP();
double FEU_PAR_CONSTANTE_UN_A();
double FEU_PAR_CONSTANTE_UN_B();
double FEU_PAR_EPSILON_M();
double FEU_PAR_SIGMA_BOLTZ();

// ---- mechanical laws at temperature -----------------------------------------------------
//
// Concrete codes 6010 (every law) and 6020 (the thermal strain of calcareous
// aggregates; its strength factor and strains give the marker -99), steel
// codes 7010 (hot rolled) and 7020 (cold worked), ductility classes 8010
// (limits 0.05, 0.10) and 8020 (0.15, 0.20). Strains are dimensionless,
// stresses and moduli in the unit of fc, fyk and Es. Tables piecewise linear
// by intervals of 100 degrees (the upper end in the lower interval); 0 below
// 0 degrees and beyond the tables. A code outside the lists gives message
// 2261 and 0 (the laws built on others: those laws' messages).

inline constexpr std::int32_t BETON_SILICEUX = 6010;
inline constexpr std::int32_t BETON_CALCAIRE = 6020;
inline constexpr std::int32_t ACIER_LAMINE = 7010;
inline constexpr std::int32_t ACIER_ECROUI = 7020;
inline constexpr std::int32_t DUCTILITE_A = 8010;
inline constexpr std::int32_t DUCTILITE_BC = 8020;

double FEU_PAR_KFC_DE_THETA(double theta, std::int32_t code);
double FEU_PAR_FC_DE_THETA(double theta, double fc, std::int32_t code);
double FEU_PAR_EPSILON_C1_DE_THETA(double theta, std::int32_t code);
double FEU_PAR_EPSILON_CU1_DE_THETA(double theta, std::int32_t code);
double FEU_PAR_EC_DE_THETA(double theta, double fc, std::int32_t code);
// Compression positive; nothing in tension or beyond the ultimate strain.
double FEU_PAR_SIGMA_C_DE_EPSILON_DE_THETA(double epsilon, double theta, double fc, std::int32_t code);
double FEU_PAR_EPSILON_TH_DE_THETA(double theta, std::int32_t code);

double FEU_PAR_KSP_DE_THETA(double theta, std::int32_t code);
double FEU_PAR_KSY_DE_THETA(double theta, std::int32_t code);
double FEU_PAR_K_ES_DE_THETA(double theta, std::int32_t code);
double FEU_PAR_FSP_DE_THETA(double theta, double fyk, std::int32_t code);
double FEU_PAR_FSY_DE_THETA(double theta, double fyk, std::int32_t code);
double FEU_PAR_ES_DE_THETA(double theta, double Es, std::int32_t code);
double FEU_PAR_EPSILON_SP_DE_THETA(double theta, double fyk, double Es, std::int32_t code);
double FEU_PAR_EPSILON_SY_DE_THETA();
double FEU_PAR_EPSILON_ST_DE_THETA(std::int32_t classe);
double FEU_PAR_EPSILON_SU_DE_THETA(std::int32_t classe);
// The shape parameters c, a, b of the elliptic branch of the steel law.
double FEU_PAR_FONCTION_C_DE_THETA(double theta, double fyk, double Es, std::int32_t code);
double FEU_PAR_FONCTION_A_DE_THETA(double theta, double fyk, double Es, std::int32_t code);
double FEU_PAR_FONCTION_B_DE_THETA(double theta, double fyk, double Es, std::int32_t code);
// Symmetric in tension and compression.
double FEU_PAR_SIGMA_S_DE_EPSILON_DE_THETA(double epsilon, double theta, double fyk, double Es, std::int32_t code,
                                           std::int32_t classe);
double FEU_PAR_ALPHA_S_DE_THETA(double theta);

}  // namespace FEU_PAR_LOI_MOD
