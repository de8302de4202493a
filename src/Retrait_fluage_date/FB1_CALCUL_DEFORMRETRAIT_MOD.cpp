// Shrinkage laws of concrete.
//
// Every law gives the strain increment eps(t2) - eps(t1) from a time curve
// and a final value. Its references: BPEL 91 annex 1 art. 2 (r(t) = t/(t +
// 9 rm)); CEB-FIP Model Code 1990 2.1.6.4.4 (beta_s(t) = sqrt(t/(t + 350
// (h0/100)^2))); EN 1992-1-1 3.1.4 (3.8) to (3.13) and annex B.2, with the kh
// table; AFREM 1995 recommendations on high-performance concrete; fib Model
// Code 2010 5.1.9.4.4; ACI B3 (Bazant and Baweja 1995) through
// FB01_FONC_RET_FLUAG_ACI_B3_MOD.
#include "Retrait_fluage_date/FB1_CALCUL_DEFORMRETRAIT_MOD.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "Base/TEXTE_MOD.hpp"
#include "Edition/QORERR_MOD.hpp"
#include "Retrait_fluage_date/FB01_FONC_RET_FLUAG_ACI_B3_MOD.hpp"
#include "Retrait_fluage_date/FB2_TRAITEMENT_THERMIQUE_MOD.hpp"

namespace FB1_CALCUL_DEFORMRETRAIT_MOD {

namespace {

using MAT_MATERIAU_MOD::MAT_MATERIAU_STR;
using enum MAT_MATERIAU_MOD::CodeLoi;
using MAT_MATERIAU_MOD::LOI_RETRAIT_DONNE;
namespace FB2 = FB2_TRAITEMENT_THERMIQUE_MOD;

// What one law needs: the ages, the exposure and the material's coefficients.
struct Retrait {
  const MAT_MATERIAU_STR& r;
  std::int32_t loi;
  double t1, t2, dt;
  double fc28, fck;
  std::int32_t ciment;
  double RH, rm, h0, ros, EA;
  double cA, cB;  // coefficients of autogenous and drying shrinkage
  bool etuve;     // heat-treated concrete
};

// x/(x + D); 0 when the denominator is exactly 0.
double FB1_RAPPORT(double x, double D) { return x + D == 0.0 ? 0.0 : x / (x + D); }

// French final shrinkage (BPEL 91 and the law by number):
// (100 - RH) (a + b/(10 + 3 rm)) / (1 + 20 ros) 1e-6.
double FB1_EINF_BPEL(const Retrait& s, double a, double b) {
  return (100.0 - s.RH) * (a + b / (10.0 + 3.0 * s.rm)) / (1.0 + 20.0 * s.ros) * 1e-6;
}

bool FB1_CALCULE(std::int32_t loi, std::int32_t donne) { return loi != donne; }

int FB1_BPEL(const Retrait& s, double& einf, double& res) {
  if (s.rm < 0.0) return FB1_ERREUR_MATERIAU(T1037_EXPOSITION, FB1_EXPOSITION);
  if (FB1_CALCULE(s.loi, 4)) {
    if (s.ros < 0.0) return FB1_ERREUR_MATERIAU(T1037_ARMATURES, FB1_ARMATURES);
    einf = FB1_EINF_BPEL(s, 6.0, 80.0) * s.cA;
  }
  const double f = FB1_DECALAGE_RF(s.r, s.t1);
  const double D = 9.0 * s.rm;
  res = einf * (FB1_RAPPORT(s.t2 + f, D) - FB1_RAPPORT(s.t1 + f, D));
  return FB1_OK;
}

int FB1_BPEL_LEGER(const Retrait& s, double& einf, double& res) {
  if (s.rm < 0.0) return FB1_ERREUR_MATERIAU(T1037_EXPOSITION, FB1_EXPOSITION);
  if (FB1_CALCULE(s.loi, 8)) {
    if (s.ros < 0.0) return FB1_ERREUR_MATERIAU(T1037_ARMATURES, FB1_ARMATURES);
    einf = FB1_EINF_BPEL(s, 9.0, 120.0) * s.cA;
  }
  const double g = s.rm > 4.0 ? (s.rm - 4.0) / s.rm : 0.0;
  const double D = 9.0 * s.rm + ((s.RH - 50.0) / 25.0 + g) * s.EA;
  res = einf * (FB1_RAPPORT(s.t2, D) - FB1_RAPPORT(s.t1, D));
  return FB1_OK;
}

// CEB-FIP 90: eps_cso = eps_s(fcm) beta_RH, eps_s = (160 + 10 beta_sc (9 -
// fcm/10)) 1e-6, beta_RH = -1.55 (1 - (RH/100)^3), +0.25 from 99 %.
int FB1_CEB90(const Retrait& s, double& einf, double& res) {
  if (s.h0 <= 0.0) return FB1_ERREUR_MATERIAU(T1037_EXPOSITION, FB1_EXPOSITION);
  if (FB1_CALCULE(s.loi, 12)) {
    const double bsc = (s.ciment == 1 || s.ciment == 4) ? 4.0 : s.ciment == 3 ? 8.0 : 5.0;
    const double bRH = s.RH >= 99.0 ? 0.25 : -1.55 * (1.0 - std::pow(s.RH / 100.0, 3));
    einf = -(160.0 + 10.0 * bsc * (9.0 - (s.fck + 8.0) / 10.0)) * bRH * 1e-6 * s.cA;
  }
  const double D = 350.0 * std::pow(s.h0 / 100.0, 2);
  res = einf * (std::sqrt(FB1_RAPPORT(s.t2, D)) - std::sqrt(FB1_RAPPORT(s.t1, D)));
  return FB1_OK;
}

// Autogenous shrinkage of the French high-performance rules at age x, for
// C = f - 20: (2.8 - 1.1 exp(-x/96)) C 1e-6 from 28 days, (2.2 q - 0.2) C
// 1e-6 before, q the relative strength (0 while q < 0.1).
double FB1_ENDOGENE_BHP(double x, double q, double C, double cA) {
  if (x >= 28.0) return (2.8 - 1.1 * std::exp(-x / 96.0)) * C * 1e-6 * cA;
  return q >= 0.1 ? (2.2 * q - 0.2) * C * 1e-6 * cA : 0.0;
}

// Final drying shrinkage of the French high-performance rules:
// K (75 - RH + 72 exp(-0.046 f)) 1e-6 cB / k.
double FB1_DESSICATION_BHP(double K, double f, double RH, double cB, double k) {
  return K * (75.0 - RH + 72.0 * std::exp(-0.046 * f)) * 1e-6 * cB / k;
}

int FB1_AFREM(const Retrait& s, double& einf, double& res) {
  if (s.rm < 0.0) return FB1_EXPOSITION;  // no message for this law
  if (s.ros < 0.0) return FB1_ERREUR_MATERIAU(T1037_ARMATURES, FB1_ARMATURES);
  if (s.fc28 <= 0.0) return FB1_ERREUR_MATERIAU(T1037_RESISTANCE, FB1_RESISTANCE);
  const double fp = FB1_FC_ETUVE(s.r, s.fc28);
  const double k = FB1_KR(fp, s.ros), C = fp - 20.0;
  const double ea_inf = 2.8e-6 * C / k * s.cA;
  double ed_inf;
  if (s.loi == LOI_AFREM || s.loi == LOI_AFREM_FUMEE) {
    const double K = fp < 57.0 ? 18.0 : 30.0 - 0.21 * s.fc28;
    ed_inf = FB1_DESSICATION_BHP(K, fp, s.RH, s.cB, k);
    einf = ea_inf + ed_inf;
  } else {
    ed_inf = einf - ea_inf;
  }
  auto ea = [&](double x) { return FB1_ENDOGENE_BHP(x, x / (1.4 + 0.95 * x), C, s.cA); };
  const double D = (s.loi < LOI_AFREM_FUMEE ? 8.4 : 2.8) * s.rm * s.rm;
  res = (ea(s.t2) - ea(s.t1)) / k + ed_inf * (FB1_RAPPORT(s.t2, D) - FB1_RAPPORT(s.t1, D));
  return FB1_OK;
}

// Drying ages of the EN and fib laws: the equivalent plateau of a heat
// treatment is taken off the age, and drying starts at 0.
void FB1_AGES_SECHAGE(const Retrait& s, double& a, double& b) {
  const double te = s.etuve ? s.t1 - FB2::FB2_TPA_EQ_THERM(s.r) : s.t1;
  a = std::max(0.0, te);
  b = std::max(0.0, te + s.dt);
}

// EN autogenous shrinkage increment: eps_ca(inf) (exp(-0.2 sqrt t1) -
// exp(-0.2 sqrt t2)), from beta_as(t) = 1 - exp(-0.2 t^0.5) (3.13).
double FB1_ENDOGENE_EN(const Retrait& s, double eca_inf) {
  return eca_inf * (std::exp(-0.2 * std::sqrt(s.t1)) - std::exp(-0.2 * std::sqrt(s.t2)));
}

int FB1_EC2(const Retrait& s, double& einf, double& res) {
  if (s.h0 <= 0.0) return FB1_ERREUR_MATERIAU(T1037_EXPOSITION, FB1_EXPOSITION);
  if (FB1_CALCULE(s.loi, 25)) {
    // B.2 (B.11): eps_cd,0 = 0.85 ((220 + 110 a_ds1) exp(-a_ds2 fcm/10)) 1e-6 beta_RH
    static constexpr double ADS1[] = {3.0, 6.0, 4.0}, ADS2[] = {0.13, 0.11, 0.12};
    const int c = FB1_CLASSE_EN(s.ciment);
    const double ecd0 = 0.85 * (220.0 + 110.0 * ADS1[c]) * std::exp(-0.1 * ADS2[c] * (s.fck + 8.0)) * 1.55 *
                        (1.0 - std::pow(s.RH / 100.0, 3)) * 1e-6 * s.cB;
    einf = FB1_KH(s.h0) * ecd0;
  }
  double a, b;
  FB1_AGES_SECHAGE(s, a, b);
  const double A = 0.04 * std::sqrt(std::pow(s.h0, 3));  // (3.10)
  res = einf * (b / (b + A) - a / (a + A));
  if (!s.etuve) res += FB1_ENDOGENE_EN(s, 2.5 * (s.fck - 10.0) * 1e-6 * s.cA);  // (3.12)
  return FB1_OK;
}

int FB1_EC2_BHP(const Retrait& s, double& einf, double& res) {
  if (s.h0 <= 0.0) return FB1_ERREUR_MATERIAU(T1037_EXPOSITION, FB1_EXPOSITION);
  if (s.ros < 0.0) return FB1_ERREUR_MATERIAU(T1037_ARMATURES, FB1_ARMATURES);
  if (s.fck <= 0.0) return FB1_ERREUR_MATERIAU(T1037_RESISTANCE, FB1_RESISTANCE);
  const double k = FB1_KR(s.fck, s.ros), C = s.fck - 20.0;
  const double ea_inf = 2.8e-6 * C / k * s.cA;
  double ed_inf;
  if (s.loi == LOI_EC2_BHP1 || s.loi == LOI_EC2_BHP2) {
    const double K = s.fck < 55.0 ? 18.0 : 30.0 - 0.21 * s.fck;
    ed_inf = FB1_DESSICATION_BHP(K, s.fck, s.RH, s.cB, k);
    einf = ea_inf + ed_inf;
  } else {
    ed_inf = einf - ea_inf;
  }
  double a, b;
  FB1_AGES_SECHAGE(s, a, b);
  const double D = (s.loi < LOI_EC2_BHP2 ? 0.021 : 0.007) * s.h0 * s.h0;
  res = ed_inf * (b / (b + D) - a / (a + D));
  if (!s.etuve) {
    static constexpr double S[] = {0.38, 0.20, 0.25};
    const double sc = S[FB1_CLASSE_EN(s.ciment)];
    auto ea = [&](double x) {
      const double bcc = x > 0.0 && x < 28.0 ? std::exp(sc * (1.0 - std::sqrt(28.0 / x))) : 1.0;
      return FB1_ENDOGENE_BHP(x, bcc * (s.fck + 8.0) / s.fck, C, s.cA);
    };
    res += (ea(s.t2) - ea(s.t1)) / k;
  }
  return FB1_OK;
}

// fib MC2010 (5.1-76 to 5.1-80): eps_cds0 = (220 + 110 a_ds1) exp(-a_ds2 fcm)
// 1e-6 with fcm in units of 10 MPa, beta_RH = -1.55 (1 - h^3) below 0.99
// beta_s1, 0.25 above; autogenous eps_cbs0 = -a_bs ((0.1 fcm)/(6 + 0.1
// fcm))^2.5 1e-6 (shortening positive here), beta_bs = 1 - exp(-0.2 sqrt t).
int FB1_FIB2010(const Retrait& s, double& einf, double& res) {
  if (s.h0 <= 0.0) return FB1_ERREUR_MATERIAU(T1037_EXPOSITION, FB1_EXPOSITION);
  static constexpr double ADS1[] = {3.0, 6.0, 4.0}, ADS2[] = {0.13, 0.12, 0.12}, ABS[] = {800.0, 600.0, 700.0};
  const int c = FB1_CLASSE_EN(s.ciment);
  const double fcm = s.fck + 8.0;
  if (FB1_CALCULE(s.loi, 37)) {
    const double bs1 = std::min(1.0, std::pow(35.0 / fcm, 0.3));
    const double h = s.RH / 100.0;
    const double bRH = h < 0.99 * bs1 ? -1.55 * (1.0 - h * h * h) : 0.25;
    einf = -(220.0 + 110.0 * ADS1[c]) * std::exp(-0.1 * ADS2[c] * fcm) * bRH * 1e-6 * s.cB;
  }
  double a, b;
  FB1_AGES_SECHAGE(s, a, b);
  const double D = 0.035 * s.h0 * s.h0;
  res = einf * (std::sqrt(b / (b + D)) - std::sqrt(a / (a + D)));
  if (!s.etuve) res += FB1_ENDOGENE_EN(s, ABS[c] * std::pow(0.1 * fcm / (6.0 + 0.1 * fcm), 2.5) * 1e-6 * s.cA);
  return FB1_OK;
}

// ACI B3: eps_sh(t) = -eps_sh_inf kh S(t), eps_sh_inf = -eps_s_inf E(607)/
// E(t0 + tau_sh), E(t)/E(607) through sqrt(t/(4 + 0.85 t)).
int FB1_ACI_B3(const Retrait& s, double& einf, double& res) {
  if (s.h0 <= 0.0) return FB1_ERREUR_MATERIAU(T1037_EXPOSITION, FB1_EXPOSITION);
  const double t0 = s.r.B3_TEMPS_CURE;
  // A curing time of 0 gives an infinite half-time: refused as missing data.
  if (t0 <= 0.0) return FB1_ERREUR_MATERIAU(T1037_EXPOSITION, FB1_EXPOSITION);
  const double fcp = s.fck + 8.3;
  const double k = FB1_KR(s.fck, s.ros);
  const double tau = 0.085 * std::pow(t0, -0.08) * std::pow(fcp, -0.25) * std::pow(s.r.B3_COEF_FORME * s.h0, 2);
  if (FB1_CALCULE(s.loi, 41)) {
    // cement types I, II, III; any other code taken as type I
    const double a1 = s.ciment == 2 ? 0.85 : s.ciment == 3 ? 1.1 : 1.0;
    const double kh = s.RH <= 98.0    ? 1.0 - std::pow(s.RH / 100.0, 3)
                      : s.RH <= 100.0 ? -12.9404 * s.RH / 100.0 + 12.7404
                                      : -0.2;
    const double esinf =
        a1 * s.r.B3_PARAM_CURE * (0.019 * std::pow(s.r.B3_EAU, 2.1) * std::pow(fcp, -0.28) + 270.0) * 1e-6;
    const double c085 = double(0.85f);
    einf = esinf * 1.0804720781825277 / std::sqrt((t0 + tau) / (c085 * (t0 + tau) + 4.0)) * kh;
  }
  namespace B3 = FB01_FONC_RET_FLUAG_ACI_B3_MOD;
  res = (B3::FB01_FCT_SI(s.t2, t0, tau) - B3::FB01_FCT_SI(s.t1, t0, tau)) * einf * s.cB / k;
  return FB1_OK;
}

int FB1_PAR_NUMERO(const Retrait& s, double& einf, double& res) {
  einf = FB1_EINF_BPEL(s, 6.0, 80.0);
  const double D = 14.14 * s.rm;
  res = einf * (FB1_RAPPORT(s.t2, D) - FB1_RAPPORT(s.t1, D));
  return FB1_OK;
}

}  // namespace

double FB1_KR(double f, double ros) { return f < 60.0 ? 1.0 + 15.0 * ros : 1.0 + 9.0 * ros; }

int FB1_ERREUR_MATERIAU(int texte, int statut) {
  QORERR_MOD::QORERR_SIGNALER(1037, 0, texte);
  return statut;
}

int FB1_NON_PROGRAMMEE_LIGNE(const char* quoi) {
  TEXTE_MOD::ECRIRE_CONSOLE(std::string(" loi de ") + quoi + " non programmee");
  return FB1_NON_PROGRAMMEE;
}

int FB1_CLASSE_EN(std::int32_t ciment) { return (ciment == 1 || ciment == 4) ? 0 : ciment == 2 ? 1 : 2; }

double FB1_FC_ETUVE(const MAT_MATERIAU_STR& r, double fc28) {
  if (!r.TRAITEMENT_THERMIQUE) return fc28;
  const double theta = FB2::FB2_D_THETAMAX_M_THETA0(r) + 20.0;
  return theta > 40.0 ? (1.0 - double(0.035f) * theta / 20.0) * fc28 : fc28;
}

double FB1_DECALAGE_RF(const MAT_MATERIAU_STR& r, double t) {
  if (!r.TRAITEMENT_THERMIQUE) return 0.0;
  return FB2::FB2_TEQ(FB2::FB2_T0_EQ_THERM_RETFLUAG_RF(r), t, FB2::FB2_TPA_EQ_THERM(r));
}

void FB1_CALCUL_DEFORMRETRAIT(const MAT_MATERIAU_STR& r, std::int32_t loi, double dt, double t, double fc28,
                              double fck, std::int32_t ciment, double& einf, double RH, double rm, double h0,
                              double ros, double EA, double& result, int& ier) {
  ier = FB1_OK;
  result = 0.0;
  if (t < 0.0 && t + dt <= 0.0) return;  // the whole interval before casting
  const double t1 = std::max(t, 0.0);
  const Retrait s{r,  loi, t1, t1 + dt, dt, fc28, fck, ciment, RH, rm, h0, ros, EA,
                  r.COEF_RETRAIT_ENDOGENE, r.COEF_RETRAIT_DESSICATION, r.TRAITEMENT_THERMIQUE};
  double res = 0.0;
  // Each law computes the final shrinkage, or takes it given (+ LOI_RETRAIT_DONNE).
  constexpr std::int32_t D = LOI_RETRAIT_DONNE;
  switch (loi) {
    case LOI_BPEL: case LOI_BPEL + D: ier = FB1_BPEL(s, einf, res); break;
    case LOI_BPEL_LEGER: case LOI_BPEL_LEGER + D: ier = FB1_BPEL_LEGER(s, einf, res); break;
    case LOI_CEB90: case LOI_CEB90 + D: ier = FB1_CEB90(s, einf, res); break;
    case LOI_AFREM: case LOI_AFREM + D: case LOI_AFREM_FUMEE: case LOI_AFREM_FUMEE + D:
      ier = FB1_AFREM(s, einf, res);
      break;
    case LOI_EC2: case LOI_EC2 + D: ier = FB1_EC2(s, einf, res); break;
    case LOI_EC2_BHP1: case LOI_EC2_BHP1 + D: case LOI_EC2_BHP2: case LOI_EC2_BHP2 + D:
      ier = FB1_EC2_BHP(s, einf, res);
      break;
    case LOI_FIB2010: case LOI_FIB2010 + D: ier = FB1_FIB2010(s, einf, res); break;
    case LOI_ACI_B3: case LOI_ACI_B3 + D: ier = FB1_ACI_B3(s, einf, res); break;
    case -1: case -2: ier = FB1_PAR_NUMERO(s, einf, res); break;
    default: ier = FB1_NON_PROGRAMMEE_LIGNE("retrait"); break;
  }
  if (ier == FB1_OK) result = res;
}

// EN 1992-1-1 3.1.4: kh of Table 3.3 in steps (no interpolation).
double FB1_KH(double h0) {
  if (h0 < 200.0) return 1.0;
  if (h0 < 300.0) return 0.85;
  if (h0 < 500.0) return 0.75;
  return 0.70;
}

}  // namespace FB1_CALCUL_DEFORMRETRAIT_MOD
