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

// ---- mechanical laws at temperature -----------------------------------------------------

namespace FEU_PAR_LOI_MOD {

namespace {

// The tables keep the precision of their first definition: many
// coefficients are single-precision decimals widened to double.
constexpr double F(double x) { return double(float(x)); }
// A slope -x 10^-3 of a single-precision x.
constexpr double P(double x) { return -F(x) * 1e-3; }

struct Ligne {
  double a, b;  // a + b theta
};

// Row k covers 0 <= theta <= 100 (k = 0) or 100 k < theta <= 100 (k + 1).
template <std::size_t N>
double LOC_TABLE(const std::array<Ligne, N>& t, double theta) {
  if (!(theta >= 0.0)) return 0.0;
  const std::size_t k = theta <= 100.0 ? 0 : std::size_t(std::ceil(theta / 100.0)) - 1;
  if (k >= N) return 0.0;
  return t[k].a + t[k].b * theta;
}

constexpr double MARQUEUR = -99.0;

const std::array<Ligne, 9> KC{{{1, 0},
                               {1, 0},
                               {F(1.22), P(1.1)},
                               {F(1.28), P(1.3)},
                               {F(1.32), P(1.4)},
                               {F(1.27), P(1.3)},
                               {F(1.27), P(1.3)},
                               {F(1.27), P(1.3)},
                               {F(1.35), P(1.4)}}};
const std::array<Ligne, 9> EPS_C1{{{0.002125, 1.875e-5},
                                   {0.0025, 1.5e-5},
                                   {0.0025, 1.5e-5},
                                   {-0.002, 3e-5},
                                   {-0.01, 5e-5},
                                   {-0.035, 1e-4},
                                   {0.025, 0},
                                   {0.025, 0},
                                   {0.025, 0}}};
const std::array<Ligne, 11> EPS_CU1{{{F(1.938) * 1e-2, 3.125e-5},
                                     {0.02, 2.5e-5},
                                     {0.02, 2.5e-5},
                                     {0.02, 2.5e-5},
                                     {0.02, 2.5e-5},
                                     {0.02, 2.5e-5},
                                     {0.02, 2.5e-5},
                                     {0.02, 2.5e-5},
                                     {0.02, 2.5e-5},
                                     {0.02, 2.5e-5},
                                     {0.02, 2.5e-5}}};

using TableAcier = std::array<Ligne, 12>;
const TableAcier KSP_LAMINE{{{1, 0},
                             {F(1.19), P(1.9)},
                             {F(1.21), -0.002},
                             {F(1.18), P(1.9)},
                             {F(0.66), -0.0006},
                             {F(1.26), P(1.8)},
                             {F(0.84), P(1.1)},
                             {F(0.21), -0.0002},
                             {F(0.13), -0.0001},
                             {F(0.22), -0.0002},
                             {F(0.12), -0.0001},
                             {F(0.12), -0.0001}}};
const TableAcier KSP_ECROUI{{{F(1.01), -0.0005},
                             {1, -0.0004},
                             {F(1.14), P(1.1)},
                             {F(1.35), P(1.8)},
                             {F(1.39), P(1.9)},
                             {F(1.34), P(1.8)},
                             {F(1.34), P(1.8)},
                             {F(0.22), -0.0002},
                             {F(0.14), -0.0001},
                             {F(0.23), -0.0002},
                             {F(0.13), -0.0001},
                             {F(0.24), -0.0002}}};
const TableAcier KSY_LAMINE{{{1, 0},
                             {1, 0},
                             {1, 0},
                             {1, 0},
                             {F(1.88), -0.0022},
                             {F(2.33), -0.0031},
                             {F(1.91), -0.0024},
                             {F(1.07), -0.0012},
                             {F(0.51), -0.0005},
                             {F(0.24), -0.0002},
                             {F(0.24), -0.0002},
                             {F(0.24), -0.0002}}};
const TableAcier KSY_ECROUI{{{1, 0},
                             {1, 0},
                             {1, 0},
                             {1.18, -0.0006},
                             {2.02, -0.0027},
                             {2.02, -0.0027},
                             {2.08, -0.0028},
                             {0.19, -0.0001},
                             {0.35, -0.0003},
                             {0.35, -0.0003},
                             {0.25, -0.0002},
                             {0.36, -0.0003}}};
const TableAcier KE_LAMINE{{{1, 0},
                            {1.1, -0.001},
                            {1.1, -0.001},
                            {1.1, -0.001},
                            {1.1, -0.001},
                            {F(2.05), P(2.9)},
                            {F(1.39), P(1.8)},
                            {F(0.41), -0.0004},
                            {F(0.25), -0.0002},
                            {F(0.34), -0.0003},
                            {F(0.24), -0.0002},
                            {F(0.24), -0.0002}}};
const TableAcier KE_ECROUI{{{1, 0},
                            {F(1.13), P(1.3)},
                            {F(1.17), -0.0015},
                            {1.2, P(1.6)},
                            {1.2, P(1.6)},
                            {1.2, P(1.6)},
                            {1.2, P(1.6)},
                            {F(0.22), -0.0002},
                            {F(0.14), -0.0001},
                            {F(0.23), -0.0002},
                            {F(0.13), -0.0001},
                            {F(0.24), -0.0002}}};

// The values remembered for the codes outside the lists.
double eps_c1_dernier = 0.0, ksp_dernier = 0.0, ksy_dernier = 0.0, ke_dernier = 0.0, eps_st_dernier = 0.0,
       eps_th_dernier = 0.0;

double LOC_FACTEUR_ACIER(const TableAcier& lamine, const TableAcier& ecroui, double& dernier, double theta,
                         std::int32_t code) {
  if (code == ACIER_LAMINE) return dernier = LOC_TABLE(lamine, theta);
  if (code == ACIER_ECROUI) return dernier = LOC_TABLE(ecroui, theta);
  return dernier;
}

// The steel quantities of one temperature.
struct Acier {
  double fsp, fsy, Es, esp, c, a, b;
};

Acier LOC_ACIER(double theta, double fyk, double Es, std::int32_t code) {
  Acier s{};
  s.fsp = FEU_PAR_FSP_DE_THETA(theta, fyk, code);
  s.fsy = FEU_PAR_FSY_DE_THETA(theta, fyk, code);
  s.Es = FEU_PAR_ES_DE_THETA(theta, Es, code);
  s.esp = s.Es == 0 ? 0.0 : s.fsp / s.Es;
  const double d = FEU_PAR_EPSILON_SY_DE_THETA() - s.esp;
  const double den = d * s.Es - 2 * (s.fsy - s.fsp);
  s.c = den == 0 ? 0.0 : (s.fsy - s.fsp) * (s.fsy - s.fsp) / den;
  s.a = s.Es == 0 ? 0.0 : std::sqrt(d * (d + s.c / s.Es));
  s.b = std::sqrt((d * s.Es + s.c) * s.c);
  return s;
}

}  // namespace

double FEU_PAR_KFC_DE_THETA(double theta, std::int32_t code) {
  if (code == BETON_SILICEUX) return LOC_TABLE(KC, theta);
  return code == BETON_CALCAIRE ? MARQUEUR : 0.0;
}

double FEU_PAR_FC_DE_THETA(double theta, double fc, std::int32_t code) { return FEU_PAR_KFC_DE_THETA(theta, code) * fc; }

double FEU_PAR_EPSILON_C1_DE_THETA(double theta, std::int32_t code) {
  if (code == BETON_SILICEUX) return eps_c1_dernier = LOC_TABLE(EPS_C1, theta);
  if (code == BETON_CALCAIRE) return eps_c1_dernier = MARQUEUR;
  return eps_c1_dernier;
}

double FEU_PAR_EPSILON_CU1_DE_THETA(double theta, std::int32_t code) {
  if (code == BETON_SILICEUX) return LOC_TABLE(EPS_CU1, theta);
  return code == BETON_CALCAIRE ? MARQUEUR : 0.0;
}

double FEU_PAR_EC_DE_THETA(double theta, double fc, std::int32_t code) {
  const double f = FEU_PAR_FC_DE_THETA(theta, fc, code), e1 = FEU_PAR_EPSILON_C1_DE_THETA(theta, code);
  return f < 1e-15 ? 0.0 : 1.5 * f / e1;
}

double FEU_PAR_SIGMA_C_DE_EPSILON_DE_THETA(double epsilon, double theta, double fc, std::int32_t code) {
  const double f = FEU_PAR_FC_DE_THETA(theta, fc, code);
  const double e1 = FEU_PAR_EPSILON_C1_DE_THETA(theta, code), eu = FEU_PAR_EPSILON_CU1_DE_THETA(theta, code);
  if (epsilon >= 0 && epsilon <= e1) {
    if (e1 == 0) return 0.0;  // no table at this temperature
    const double r = epsilon / e1;
    return 3 * epsilon * f / (e1 * (2 + r * r * r));
  }
  if (epsilon > e1 && epsilon <= eu) return f - (epsilon - e1) * f / (eu - e1);
  return 0.0;
}

double FEU_PAR_EPSILON_TH_DE_THETA(double theta, std::int32_t code) {
  double c3, c1, c0, fin, plateau, haut;
  if (code == BETON_SILICEUX) {
    c3 = F(2.3) * 1e-11, c1 = 9e-6, c0 = -F(1.8) * 1e-4, fin = 700, plateau = 0.014, haut = 1300;
  } else if (code == BETON_CALCAIRE) {
    c3 = F(1.4) * 1e-11, c1 = 6e-6, c0 = -F(1.2) * 1e-4, fin = 805, plateau = 0.012, haut = 1200;
  } else {
    return eps_th_dernier;
  }
  double e = 0.0;
  if (theta > 20 && theta <= fin)
    e = ((c3 * theta * theta) + c1) * theta + c0;
  else if (theta > fin && theta <= haut)
    e = plateau;
  return eps_th_dernier = e;
}

double FEU_PAR_KSP_DE_THETA(double theta, std::int32_t code) {
  return LOC_FACTEUR_ACIER(KSP_LAMINE, KSP_ECROUI, ksp_dernier, theta, code);
}
double FEU_PAR_KSY_DE_THETA(double theta, std::int32_t code) {
  return LOC_FACTEUR_ACIER(KSY_LAMINE, KSY_ECROUI, ksy_dernier, theta, code);
}
double FEU_PAR_K_ES_DE_THETA(double theta, std::int32_t code) {
  return LOC_FACTEUR_ACIER(KE_LAMINE, KE_ECROUI, ke_dernier, theta, code);
}
double FEU_PAR_FSP_DE_THETA(double theta, double fyk, std::int32_t code) {
  return FEU_PAR_KSP_DE_THETA(theta, code) * fyk;
}
double FEU_PAR_FSY_DE_THETA(double theta, double fyk, std::int32_t code) {
  return FEU_PAR_KSY_DE_THETA(theta, code) * fyk;
}
double FEU_PAR_ES_DE_THETA(double theta, double Es, std::int32_t code) { return FEU_PAR_K_ES_DE_THETA(theta, code) * Es; }
double FEU_PAR_EPSILON_SP_DE_THETA(double theta, double fyk, double Es, std::int32_t code) {
  return LOC_ACIER(theta, fyk, Es, code).esp;
}
double FEU_PAR_EPSILON_SY_DE_THETA() { return 0.02; }

double FEU_PAR_EPSILON_ST_DE_THETA(std::int32_t classe) {
  if (classe == DUCTILITE_A) return eps_st_dernier = 0.05;
  if (classe == DUCTILITE_BC) return eps_st_dernier = 0.15;
  return eps_st_dernier;
}

double FEU_PAR_EPSILON_SU_DE_THETA(std::int32_t classe) {
  return classe == DUCTILITE_A ? 0.10 : classe == DUCTILITE_BC ? 0.20 : 0.0;
}

double FEU_PAR_FONCTION_C_DE_THETA(double theta, double fyk, double Es, std::int32_t code) {
  return LOC_ACIER(theta, fyk, Es, code).c;
}
double FEU_PAR_FONCTION_A_DE_THETA(double theta, double fyk, double Es, std::int32_t code) {
  return LOC_ACIER(theta, fyk, Es, code).a;
}
double FEU_PAR_FONCTION_B_DE_THETA(double theta, double fyk, double Es, std::int32_t code) {
  return LOC_ACIER(theta, fyk, Es, code).b;
}

double FEU_PAR_SIGMA_S_DE_EPSILON_DE_THETA(double epsilon, double theta, double fyk, double Es, std::int32_t code,
                                           std::int32_t classe) {
  const Acier s = LOC_ACIER(theta, fyk, Es, code);
  const double e = std::abs(epsilon), esy = FEU_PAR_EPSILON_SY_DE_THETA();
  const double est = FEU_PAR_EPSILON_ST_DE_THETA(classe), esu = FEU_PAR_EPSILON_SU_DE_THETA(classe);
  double sigma = 0.0;
  if (e <= s.esp) {
    sigma = s.Es * e;
  } else if (e <= esy) {
    // No ellipse where every factor is zero.
    sigma = s.a > 0 ? s.fsp - s.c + (s.b / s.a) * std::sqrt(s.a * s.a - (esy - e) * (esy - e)) : s.fsy;
  } else if (e <= est) {
    sigma = s.fsy;
  } else if (e <= esu) {
    sigma = s.fsy * (1 - (e - est) / (esu - est));
  }
  return epsilon < 0 ? -sigma : sigma;
}

double FEU_PAR_ALPHA_S_DE_THETA(double theta) {
  if (theta >= 0 && theta <= 750) return (F(4e-9) * theta + F(1.2) * 1e-5) * theta - F(2.416) * 1e-4;
  if (theta > 750 && theta < 860) return 0.011;
  if (theta >= 860 && theta <= 1300) return 2e-5 * theta - F(6.2) * 1e-3;
  return 0.0;
}

}  // namespace FEU_PAR_LOI_MOD
