// FEU_PAR_LOI_MOD: fire curves and thermal laws (see the header).
#include "FEU/FEU_PAR_LOI_MOD.hpp"

#include <array>
#include <cmath>

namespace FEU_PAR_LOI_MOD {

namespace {

// The last convection coefficient of a known curve.
double alpha_c_dernier = 0.0;

double LOC_HYDROCARBURE(double t, double amplitude) {
  if (t < 0) return 0.0;
  return 20.0 + amplitude * (1.0 - 0.325 * std::exp(-0.167 * t) - 0.675 * std::exp(-2.5 * t));
}

struct Droite {
  double fin, a, b;  // theta = a t + b up to t = fin
};

constexpr std::array<Droite, 19> HCM_LINEARISEE{{
    {0.5, 1794.6, 20},        {1, 61.318, 886.66},      {2, 54.141, 893.84},     {4, 42.291, 917.54},
    {6, 30.282, 965.57},      {8, 21.684, 1017.16},     {10, 15.527, 1066.42},   {15, 8.8667, 1133.02},
    {20, 3.8471, 1208.32},    {30, 1.1967, 1261.32},    {40, 0.22527, 1290.47},  {50, 0.042406, 1297.78},
    {60, 0.0079829, 1299.5},  {70, 0.0015027, 1299.89}, {80, 0.00028289, 1299.98}, {90, 5.3253e-5, 1300},
    {100, 1.0025e-5, 1300},   {110, 1.8871e-6, 1300},   {120, 3.5524e-7, 1300},
}};

}  // namespace

double FEU_PAR_THETA_DE_T_CN(double t) { return t < 0 ? 0.0 : 20.0 + 345.0 * std::log10(8.0 * t + 1.0); }
double FEU_PAR_THETA_DE_T_HC(double t) { return LOC_HYDROCARBURE(t, 1080.0); }
double FEU_PAR_THETA_DE_T_HCM(double t) { return LOC_HYDROCARBURE(t, 1280.0); }

double FEU_PAR_THETA_DE_T_HCM_LINEARISEE(double t) {
  if (!(t >= 0.0 && t <= 120.0)) return 0.0;
  for (const Droite& d : HCM_LINEARISEE)
    if (t <= d.fin) return d.a * t + d.b;
  return 0.0;
}

double FEU_PAR_THETA_DE_T_RETENU(double t, std::int32_t code) {
  switch (code) {
    case COURBE_CN: return FEU_PAR_THETA_DE_T_CN(t);
    case COURBE_HC: return FEU_PAR_THETA_DE_T_HC(t);
    case COURBE_HCM: return FEU_PAR_THETA_DE_T_HCM(t);
    case COURBE_HCM_LINEARISEE: return FEU_PAR_THETA_DE_T_HCM_LINEARISEE(t);
    default: return 0.0;
  }
}

double FEU_PAR_CP_DE_THETA(double theta) {
  if (theta <= 100) return 900.0;
  if (theta <= 200) return 900.0 + (theta - 100.0);
  if (theta <= 400) return 1000.0 + (theta - 200.0) / 2.0;
  return 1100.0;
}

double FEU_PAR_CP_PIC_SELON_TYPE_TENEUR_EAU(std::int32_t code) {
  switch (code) {
    case TENEUR_EAU_0: return 900.0;
    case TENEUR_EAU_15: return 1470.0;
    case TENEUR_EAU_30: return 2020.0;
    default: return 0.0;
  }
}

double FEU_PAR_TENEUR_EAU(std::int32_t code) {
  switch (code) {
    case TENEUR_EAU_0: return 0.0;
    case TENEUR_EAU_15: return 1.5;
    case TENEUR_EAU_30: return 3.0;
    default: return 0.0;
  }
}

double FEU_PAR_CPEAK(double u) {
  if (u <= 0) return 900.0;
  if (u <= 0.015) return 900.0 + 570.0 * u / 0.015;
  if (u <= 0.03) return 1470.0 + (u - 0.015) * 550.0 / 0.015;
  return 2020.0;
}

double FEU_PAR_CP_PEAK_THETA(double cp, double theta, std::int32_t code) {
  const double P = FEU_PAR_CP_PIC_SELON_TYPE_TENEUR_EAU(code);
  if (theta >= 100 && theta <= 115) return P;
  if (theta > 115 && theta <= 200) return P + (theta - 115.0) * (1000.0 - P) / 85.0;
  return cp;
}

double FEU_PAR_CP_ET_PEAK_THETA(double theta, std::int32_t code) {
  return FEU_PAR_CP_PEAK_THETA(FEU_PAR_CP_DE_THETA(theta), theta, code);
}

double FEU_PAR_RHO_C_DE_THETA(double rho20, double theta) {
  if (theta >= 0 && theta <= 115) return rho20;
  if (theta > 115 && theta <= 200) return rho20 * (1.0 - 0.02 * (theta - 115.0) / 85.0);
  if (theta > 200 && theta <= 400) return rho20 * (0.98 - 0.03 * (theta - 200.0) / 200.0);
  return rho20 * (0.95 - 0.07 * (theta - 400.0) / 800.0);
}

double FEU_PAR_CHAL_RADIATION(double theta1, double theta2, double f) {
  return f * 5.67e-8 * (std::pow(theta2 + 273.0, 4) - std::pow(theta1 + 273.0, 4));
}

double FEU_PAR_ALPHA_C_EXP(std::int32_t code) {
  switch (code) {
    case COURBE_CN: alpha_c_dernier = 25.0; break;
    case COURBE_HC:
    case COURBE_HCM:
    case COURBE_HCM_LINEARISEE: alpha_c_dernier = 50.0; break;
    default: break;
  }
  return alpha_c_dernier;
}

double FEU_PAR_ALPHA_C_NON_EXP() { return 9.0; }
double FEU_PAR_CONSTANTE_UN_A() { return 1.0; }
double FEU_PAR_CONSTANTE_UN_B() { return 1.0; }
double FEU_PAR_EPSILON_M() { return 0.7; }
double FEU_PAR_SIGMA_BOLTZ() { return 5.67e-8; }

}  // namespace FEU_PAR_LOI_MOD
