// FEU_PAR_LOI_MOD: fire curves and thermal laws (see the header).
#include "FEU/FEU_PAR_LOI_MOD.hpp"

#include <array>
#include <cmath>

#include "Edition/QORERR_MOD.hpp"

namespace FEU_PAR_LOI_MOD {

namespace {

// A code outside a law's list: message 2261 naming the law and the code, and
// the value 0.
double LOC_CODE_INCONNU(const char* loi, std::int32_t code) {
  QORERR_MOD::QORERR_SIGNALER(MSG_CODE_INCONNU, code, 0, loi);
  return 0.0;
}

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

// EN 1991-1-2 3.2.1 (3.4): theta_g = 20 + 345 log10(8 t + 1).
double FEU_PAR_THETA_DE_T_CN(double t) { return t < 0 ? 0.0 : 20.0 + 345.0 * std::log10(8.0 * t + 1.0); }
// EN 1991-1-2 3.2.3 (3.6): theta_g = 1080 (1 - 0.325 e^-0.167t - 0.675 e^-2.5t) + 20.
double FEU_PAR_THETA_DE_T_HC(double t) { return LOC_HYDROCARBURE(t, 1080.0); }
// The same form with 1280 in place of 1080 (a plateau of 1300 degrees).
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
    default: return LOC_CODE_INCONNU("courbe de feu", code);
  }
}

// EN 1992-1-2 3.3.2(1) (3.9): dry siliceous and calcareous concrete.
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
    default: return LOC_CODE_INCONNU("teneur en eau (pic de chaleur massique)", code);
  }
}

double FEU_PAR_TENEUR_EAU(std::int32_t code) {
  switch (code) {
    case TENEUR_EAU_0: return 0.0;
    case TENEUR_EAU_15: return 1.5;
    case TENEUR_EAU_30: return 3.0;
    default: return LOC_CODE_INCONNU("teneur en eau", code);
  }
}

// EN 1992-1-2 3.3.2(2): cp,peak 900, 1470, 2020 at u = 0, 1.5, 3 %, linear between.
double FEU_PAR_CPEAK(double u) {
  if (u <= 0) return 900.0;
  if (u <= 0.015) return 900.0 + 570.0 * u / 0.015;
  if (u <= 0.03) return 1470.0 + (u - 0.015) * 550.0 / 0.015;
  return 2020.0;
}

// EN 1992-1-2 3.3.2(2) and Figure 3.6: the peak from 100 to 115 degrees, down
// to 1000 at 200.
double FEU_PAR_CP_PEAK_THETA(double cp, double theta, std::int32_t code) {
  const double P = FEU_PAR_CP_PIC_SELON_TYPE_TENEUR_EAU(code);
  if (theta >= 100 && theta <= 115) return P;
  if (theta > 115 && theta <= 200) return P + (theta - 115.0) * (1000.0 - P) / 85.0;
  return cp;
}

double FEU_PAR_CP_ET_PEAK_THETA(double theta, std::int32_t code) {
  return FEU_PAR_CP_PEAK_THETA(FEU_PAR_CP_DE_THETA(theta), theta, code);
}

// EN 1992-1-2 3.3.2(3): the loss of water, 2 % to 200, 5 % to 400, 12 % at 1200.
double FEU_PAR_RHO_C_DE_THETA(double rho20, double theta) {
  if (theta >= 0 && theta <= 115) return rho20;
  if (theta > 115 && theta <= 200) return rho20 * (1.0 - 0.02 * (theta - 115.0) / 85.0);
  if (theta > 200 && theta <= 400) return rho20 * (0.98 - 0.03 * (theta - 200.0) / 200.0);
  return rho20 * (0.95 - 0.07 * (theta - 400.0) / 800.0);
}

// EN 1991-1-2 3.1(6) (3.3): h_net,r = f sigma ((theta_r + 273)^4 - (theta_m + 273)^4).
double FEU_PAR_CHAL_RADIATION(double theta1, double theta2, double f) {
  return f * 5.67e-8 * (std::pow(theta2 + 273.0, 4) - std::pow(theta1 + 273.0, 4));
}

// EN 1991-1-2 3.2.1(2): 25 under the standard curve; 3.2.3(2): 50 under the
// hydrocarbon curve (and its increased forms).
double FEU_PAR_ALPHA_C_EXP(std::int32_t code) {
  switch (code) {
    case COURBE_CN: return 25.0;
    case COURBE_HC:
    case COURBE_HCM:
    case COURBE_HCM_LINEARISEE: return 50.0;
    default: return LOC_CODE_INCONNU("coefficient de convection", code);
  }
}

// EN 1991-1-2 3.1(5), note: 9 on an unexposed side, radiation included.
double FEU_PAR_ALPHA_C_NON_EXP() { return 9.0; }
// The configuration and view factors of EN 1991-1-2 3.1(7), taken as 1.
double FEU_PAR_CONSTANTE_UN_A() { return 1.0; }
double FEU_PAR_CONSTANTE_UN_B() { return 1.0; }
// EN 1992-1-2 2.2(2): the emissivity of a concrete surface.
double FEU_PAR_EPSILON_M() { return 0.7; }
// EN 1991-1-2 3.1(6): the Stefan-Boltzmann constant, W/(m2 K4).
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

// EN 1992-1-2 3.2.2.1 Table 3.1, siliceous aggregates: k_c = fc,theta / fck,
// eps_c1,theta and eps_cu1,theta, linear between the table's rows.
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

// EN 1992-1-2 3.2.3 Table 3.2a, class N: k_sp = fsp,theta / fyk, k_sy =
// fsy,theta / fyk, k_E = Es,theta / Es, hot rolled and cold worked.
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

double LOC_FACTEUR_ACIER(const TableAcier& lamine, const TableAcier& ecroui, const char* loi, double theta,
                         std::int32_t code) {
  if (code == ACIER_LAMINE) return LOC_TABLE(lamine, theta);
  if (code == ACIER_ECROUI) return LOC_TABLE(ecroui, theta);
  return LOC_CODE_INCONNU(loi, code);
}

// The steel quantities of one temperature: EN 1992-1-2 Figure 3.3, the
// elliptic branch between eps_sp,theta and eps_sy,theta.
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
  return code == BETON_CALCAIRE ? MARQUEUR : LOC_CODE_INCONNU("resistance du beton", code);
}

double FEU_PAR_FC_DE_THETA(double theta, double fc, std::int32_t code) { return FEU_PAR_KFC_DE_THETA(theta, code) * fc; }

double FEU_PAR_EPSILON_C1_DE_THETA(double theta, std::int32_t code) {
  if (code == BETON_SILICEUX) return LOC_TABLE(EPS_C1, theta);
  return code == BETON_CALCAIRE ? MARQUEUR : LOC_CODE_INCONNU("deformation au pic du beton", code);
}

double FEU_PAR_EPSILON_CU1_DE_THETA(double theta, std::int32_t code) {
  if (code == BETON_SILICEUX) return LOC_TABLE(EPS_CU1, theta);
  return code == BETON_CALCAIRE ? MARQUEUR : LOC_CODE_INCONNU("deformation ultime du beton", code);
}

// The slope at the origin of EN 1992-1-2 Figure 3.1's curve: 1.5 fc,theta / eps_c1,theta.
double FEU_PAR_EC_DE_THETA(double theta, double fc, std::int32_t code) {
  const double f = FEU_PAR_FC_DE_THETA(theta, fc, code), e1 = FEU_PAR_EPSILON_C1_DE_THETA(theta, code);
  return f < 1e-15 ? 0.0 : 1.5 * f / e1;
}

// EN 1992-1-2 3.2.2.1 Figure 3.1: sigma = 3 eps fc,theta / (eps_c1,theta (2 +
// (eps / eps_c1,theta)^3)) up to eps_c1,theta, then the descending line to
// eps_cu1,theta.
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

// EN 1992-1-2 3.3.1(1): (3.1) siliceous, (3.2) calcareous aggregates.
double FEU_PAR_EPSILON_TH_DE_THETA(double theta, std::int32_t code) {
  double c3, c1, c0, fin, plateau, haut;
  if (code == BETON_SILICEUX) {
    c3 = F(2.3) * 1e-11, c1 = 9e-6, c0 = -F(1.8) * 1e-4, fin = 700, plateau = 0.014, haut = 1300;
  } else if (code == BETON_CALCAIRE) {
    c3 = F(1.4) * 1e-11, c1 = 6e-6, c0 = -F(1.2) * 1e-4, fin = 805, plateau = 0.012, haut = 1200;
  } else {
    return LOC_CODE_INCONNU("dilatation thermique du beton", code);
  }
  double e = 0.0;
  if (theta > 20 && theta <= fin)
    e = ((c3 * theta * theta) + c1) * theta + c0;
  else if (theta > fin && theta <= haut)
    e = plateau;
  return e;
}

double FEU_PAR_KSP_DE_THETA(double theta, std::int32_t code) {
  return LOC_FACTEUR_ACIER(KSP_LAMINE, KSP_ECROUI, "limite de proportionnalite de l'acier", theta, code);
}
double FEU_PAR_KSY_DE_THETA(double theta, std::int32_t code) {
  return LOC_FACTEUR_ACIER(KSY_LAMINE, KSY_ECROUI, "limite elastique de l'acier", theta, code);
}
double FEU_PAR_K_ES_DE_THETA(double theta, std::int32_t code) {
  return LOC_FACTEUR_ACIER(KE_LAMINE, KE_ECROUI, "module de l'acier", theta, code);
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
// EN 1992-1-2 3.2.3(3) and Figure 3.3: eps_sy,theta 0.02; eps_st,theta and
// eps_su,theta 0.05 and 0.10 for class A, 0.15 and 0.20 for classes B and C.
double FEU_PAR_EPSILON_SY_DE_THETA() { return 0.02; }

double FEU_PAR_EPSILON_ST_DE_THETA(std::int32_t classe) {
  if (classe == DUCTILITE_A) return 0.05;
  if (classe == DUCTILITE_BC) return 0.15;
  return LOC_CODE_INCONNU("classe de ductilite", classe);
}

double FEU_PAR_EPSILON_SU_DE_THETA(std::int32_t classe) {
  if (classe == DUCTILITE_A) return 0.10;
  if (classe == DUCTILITE_BC) return 0.20;
  return LOC_CODE_INCONNU("classe de ductilite", classe);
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

// EN 1992-1-2 3.2.3 Figure 3.3: linear to eps_sp,theta, elliptic to
// eps_sy,theta, the plateau fsy,theta to eps_st,theta, down to 0 at eps_su,theta.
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

// EN 1992-1-2 3.3.1(2) (3.3): the thermal strain of reinforcing steel.
double FEU_PAR_ALPHA_S_DE_THETA(double theta) {
  if (theta >= 0 && theta <= 750) return (F(4e-9) * theta + F(1.2) * 1e-5) * theta - F(2.416) * 1e-4;
  if (theta > 750 && theta < 860) return 0.011;
  if (theta >= 860 && theta <= 1300) return 2e-5 * theta - F(6.2) * 1e-3;
  return 0.0;
}

}  // namespace FEU_PAR_LOI_MOD
