// Creep laws of concrete.
//
// References: BPEL 91 annex 1 art. 3 (K_fl and f(t) = sqrt(t)/(sqrt(t) + 5
// sqrt(rm))); CEB-FIP Model Code 1990 2.1.6.4.3 (phi_0 = phi_RH beta(fcm)
// beta(t0), beta_c(t - t0) = ((t - t0)/(beta_H + t - t0))^0.3); EN 1992-1-1
// annex B.1 (B.1 to B.9) and 3.1.4(4) for the non-linear factor; fib Model
// Code 2010 5.1.9.4.3 (basic creep phi_bc = 1.8/fcm^0.7 ln((30/t0,adj +
// 0.035)^2 (t - t0) + 1), drying creep phi_dc = 412/fcm^1.4 (1 - RH/100)/
// (0.1 h/100)^(1/3) / (0.1 + t0^0.2) beta_dc(t - t0)).
#include "Retrait_fluage_date/FB1_CALCUL_DEFORMFLUAGE_MOD.hpp"

#include <algorithm>
#include <cmath>
#include <functional>

#include "Edition/QORERR_MOD.hpp"
#include "Materiau/MAT_CALCUL_MODULE_YOUNG_MOD.hpp"
#include "Retrait_fluage_date/FB01_FONC_RET_FLUAG_ACI_B3_MOD.hpp"
#include "Retrait_fluage_date/FB1_CALCUL_DEFORMRETRAIT_MOD.hpp"
#include "Retrait_fluage_date/FB2_TRAITEMENT_THERMIQUE_MOD.hpp"

namespace FB1_CALCUL_DEFORMFLUAGE_MOD {

namespace {

using MAT_MATERIAU_MOD::MAT_MATERIAU_STR;
using enum MAT_MATERIAU_MOD::CodeLoi;
namespace RET = FB1_CALCUL_DEFORMRETRAIT_MOD;
namespace FB2 = FB2_TRAITEMENT_THERMIQUE_MOD;

constexpr double DT_MIN = 0.0001;   // days: a shorter step creeps nothing
constexpr double PETIT = 1e-10;     // strains at or below it count as zero
constexpr double AGE_MAX = 1e8;     // days: the age that stands for infinity

struct Fluage {
  const MAT_MATERIAU_STR& r;
  std::int32_t loi;
  double dt, t, sigma, DFI, E, fc28, esh, fck;
  std::int32_t ciment;
  double RH, rm, h0, ros;
  MAT_MATERIAU_MOD::ParamMateriau p;
};

// eps_inf kept >= 0 (compression only) by the tension option.
double FLU_BORNER(double e, bool borne) { return borne && e < 0.0 ? 0.0 : e; }

// The history scheme shared by the laws with one time curve: `suivre` gives,
// for the fraction of the final creep reached, the fraction at the end of
// the step (through the equivalent duration or loading age of the curve).
// phi_sur_E: the creep coefficient over the modulus applied to the stress
// change. absolu: a final value at or below 1e-10 completes the curve (EN
// law).
// A fibre loads (its curve from zero to the final creep, PF4 the creep
// reached) while its final creep grows away from zero on the side of the
// creep reached; in every other case it recovers along the curve from PF4
// towards the final creep, through zero when the stress has changed sign
// (the curve from zero has then no point at the creep reached: restarting it
// would drop that creep in one step, at a date and place set by the mesh and
// the steps). Compression and tension are thus followed alike; a creep
// reached beyond PF4 (a state of an earlier rule) recovers from itself.
using Suivi = std::function<double(double)>;
double FLU_HISTORIQUE(const Fluage& s, EtatFibre& PF, double phi_sur_E, bool borne, const Suivi& suivi, bool absolu) {
  const double einf = FLU_BORNER(PF[1] + phi_sur_E * (s.sigma - PF[0]), borne);
  // a fraction of 1 or more is a completed curve
  auto suivre = [&](double fraction) { return fraction >= 1.0 ? 1.0 : suivi(std::max(0.0, fraction)); };
  double res = 0.0;
  if (einf * s.DFI >= 0.0 && einf * PF[3] >= 0.0 && std::abs(einf) > std::abs(s.DFI)) {
    const double f = absolu && std::abs(einf) <= PETIT ? 1.0 : suivre(s.DFI / einf);
    res = einf * f - s.DFI;
    PF[3] = s.DFI + res;
  } else if (einf != s.DFI) {
    if ((PF[3] - s.DFI) * (s.DFI - einf) < 0.0) PF[3] = s.DFI;
    const double ecart = PF[3] - einf;
    const double f = (absolu && std::abs(ecart) <= PETIT) || ecart == 0.0 ? 1.0 : suivre((PF[3] - s.DFI) / ecart);
    res = (PF[3] - s.DFI) - ecart * f;
  }
  PF[1] = einf;
  PF[0] = s.sigma;
  return res;
}

// A curve F(d) followed over dt from the duration tau = F_inv(r).
Suivi FLU_SUIVI(std::function<double(double)> F, std::function<double(double)> F_inv, double dt) {
  return [=](double r) { return F(F_inv(r) + dt); };
}

// (d/(beta_H + d))^0.3 of CEB-FIP 90 and EN annex B, with its inverse
// beta_H x/(1 - x), x = r^3.33333 (the exponents as the rules print them).
Suivi FLU_COURBE_CEB(double bH, double dt) {
  return FLU_SUIVI([bH](double d) { return d <= 0.0 ? 0.0 : std::pow(d / (bH + d), 0.3); },
                   [bH](double r) {
                     const double x = std::pow(r, 3.33333);
                     return bH * x / (1.0 - x);
                   },
                   dt);
}

// BPEL 91 f(d) = sqrt(d)/(sqrt(d) + c), 0 for d <= 0.
double FLU_F_BPEL(double d, double c) { return d <= 0.0 ? 0.0 : std::sqrt(d) / (std::sqrt(d) + c); }

// Bisection on [0, haut] from its midpoint until the bracket is 0.006 day or
// less; `trop_haut`(a) tells that the root lies below a.
double FLU_BISSECTION(double haut, const std::function<bool(double)>& trop_haut) {
  double bas = 0.0, a = 0.5 * haut;
  while (haut - bas > 0.006) {
    a = 0.5 * (bas + haut);
    (trop_haut(a) ? haut : bas) = a;
  }
  return a;
}

int FLU_BPEL(const Fluage& s, EtatFibre& PF, double& res) {
  if (s.rm < 0.0) return RET::FB1_ERREUR_MATERIAU(RET::T1037_EXPOSITION, FLU_EXPOSITION);
  if (s.ros < 0.0) return RET::FB1_ERREUR_MATERIAU(RET::T1037_ARMATURES, FLU_ARMATURES);
  const double c = (s.loi == LOI_BPEL ? 5.0 : 3.0) * std::sqrt(s.rm);
  const double f = RET::FB1_DECALAGE_RF(s.r, s.t);
  // K_fl = Cfp/(1 + 20 ros) (0.4 + ((120 - RH)/30 + 2 (100 - RH)/(3 (20 + rm)))/(1 + 0.01 (t + f)))
  const double phi = s.p.COEF_FLUAGE_PROPRE / (1.0 + 20.0 * s.ros) *
                     (0.4 + ((120.0 - s.RH) / 30.0 + 2.0 * (100.0 - s.RH) / (3.0 * (20.0 + s.rm))) /
                                (1.0 + double(0.01f) * (s.t + f)));
  const Suivi bpel = FLU_SUIVI([c](double d) { return FLU_F_BPEL(d, c); },
                               [c](double r) { return std::pow(c * r / (1.0 - r), 2); }, s.dt);
  res = FLU_HISTORIQUE(s, PF, phi / s.E, s.p.SIGNE_FLUAGE == 2, bpel, false);
  return FLU_OK;
}

int FLU_CEB90(const Fluage& s, EtatFibre& PF, double& res) {
  if (s.h0 <= 0.0) return RET::FB1_ERREUR_MATERIAU(RET::T1037_EXPOSITION, FLU_EXPOSITION);
  if (s.fck <= 0.0) return RET::FB1_ERREUR_MATERIAU(RET::T1037_RESISTANCE, FLU_RESISTANCE);
  const double fcm = s.fck + 8.0;
  const double phiRH = 1.0 + (1.0 - s.RH / 100.0) / (0.46 * std::pow(s.h0 / 100.0, 0.333333));
  const double phi = s.p.COEF_FLUAGE_PROPRE * phiRH * 5.3 / std::sqrt(fcm / 10.0) / (0.1 + std::pow(s.t, 0.2));
  const double bH = std::min(1500.0, 1.5 * s.h0 * (1.0 + std::pow(double(0.012f) * s.RH, 18)) + 250.0);
  res = FLU_HISTORIQUE(s, PF, phi / s.E, s.p.SIGNE_FLUAGE != 1, FLU_COURBE_CEB(bH, s.dt), false);
  return FLU_OK;
}

// EN (B.9): t0 = max(0.5, tT (9/(2 + tT^1.2) + 1)^alpha); the exponent 1.2
// in single precision for the EN law, in double for the others.
double FLU_AGE_AJUSTE(double tT, std::int32_t ciment, double exposant) {
  const int c = RET::FB1_CLASSE_EN(ciment);
  const double alpha = c == 0 ? -1.0 : c == 1 ? 1.0 : 0.0;
  return std::max(0.5, tT * std::pow(9.0 / (2.0 + std::pow(tT, exposant)) + 1.0, alpha));
}

double FLU_AGE_THERMIQUE(const Fluage& s) {
  return s.p.TRAITEMENT_THERMIQUE ? FB2::FB2_T0_EQ_THERM_RETFLUAG_EN(s.t, s.r) : s.t;
}

int FLU_EC2(const Fluage& s, EtatFibre& PF, double& res) {
  if (s.h0 <= 0.0) return RET::FB1_ERREUR_MATERIAU(RET::T1037_EXPOSITION, FLU_EXPOSITION);
  if (s.fck <= 0.0) return RET::FB1_ERREUR_MATERIAU(RET::T1037_RESISTANCE, FLU_RESISTANCE);
  const double fcm = s.fck + 8.0;
  const double a1 = std::pow(35.0 / fcm, 0.7), a2 = std::pow(35.0 / fcm, 0.2), a3 = std::pow(35.0 / fcm, 0.5);
  const double sec = (1.0 - s.RH / 100.0) / (0.1 * std::pow(s.h0, 0.333333));
  const double phiRH = fcm <= 35.0 ? 1.0 + sec : (1.0 + sec * a1) * a2;  // (B.3a, B.3b)
  const double t0 = FLU_AGE_AJUSTE(FLU_AGE_THERMIQUE(s), s.ciment, double(1.2f));
  double knl = 1.0;  // 3.1.4(4): knl = exp(1.5 (k_sigma - 0.45))
  if (s.p.FLUAGE_NON_LINEAIRE) {
    static constexpr double S[] = {0.38, 0.20, 0.25};
    const double fcmt0 = t0 > 0.0 ? std::exp(S[RET::FB1_CLASSE_EN(s.ciment)] * (1.0 - std::sqrt(28.0 / t0))) * fcm : 0.0;
    if (fcmt0 > 0.0)
      knl = std::exp(1.5 * std::max(0.0, s.sigma / (FB1_FACTEUR_UNITE(s.p.UNITE) * fcmt0) - 0.45));
  }
  const double phi = s.p.COEF_FLUAGE_PROPRE * phiRH * 16.8 / std::sqrt(fcm) / (0.1 + std::pow(t0, 0.2)) * knl;
  const double h = 1.5 * s.h0 * (1.0 + std::pow(0.012 * s.RH, 18));
  const double bH = fcm <= 35.0 ? std::min(1500.0, 250.0 + h) : std::min(1500.0 * a3, 250.0 * a3 + h);  // (B.8)
  res = FLU_HISTORIQUE(s, PF, phi / (1.05 * s.E), s.p.SIGNE_FLUAGE != 1, FLU_COURBE_CEB(bH, s.dt), true);
  return FLU_OK;
}

// Drying creep of fib MC2010 over the step; PF5 the drying creep at its
// last loading, PF6 its final value. Returns the increment.
double FLU_FIB_SECHAGE(const Fluage& s, EtatFibre& PF, double edinf, double t0, double fcm) {
  if (s.p.COEF_FLUAGE_DESSICATION == 0.0) return 0.0;
  const double gamma = 1.0 / (2.3 + 3.5 / std::sqrt(t0));
  const double r35 = std::sqrt(35.0 / fcm);
  const double bh = std::min(1.5 * s.h0 + 250.0 * r35, 1500.0 * r35);
  // beta_dc(d) = (d/(beta_h + d))^gamma from the fraction reached
  auto suivre = [&](double fraction) {
    const double rho = std::pow(std::abs(fraction), 1.0 / gamma);
    if (rho >= 1.0) return 1.0;
    const double d = s.dt + bh * rho / (1.0 - rho);
    return std::pow(d / (bh + d), gamma);
  };
  const double D = s.DFI - PF[2];
  if (edinf * D < 0.0) return 0.0;
  if (std::abs(edinf) > std::abs(D)) {
    const double f = std::abs(edinf) <= PETIT ? 1.0 : suivre(D / edinf);
    PF[4] = f * edinf;
    return f * edinf - D;
  }
  if (std::abs(D) > std::abs(edinf)) {
    const double f = std::abs(PF[4] - edinf) <= 1e-8 ? 1.0 : suivre((PF[4] - D) / (PF[4] - edinf));
    return (PF[4] - D) - (PF[4] - edinf) * f;
  }
  return 0.0;
}

// Equivalent loading age a of fib MC2010's basic creep: ln(1 + c (t - a)) =
// r ln(1 + c (T - a)), by fixed point from 28 days on, by bisection below.
double FLU_FIB_AGE_EQUIVALENT(double t, double T, double c, double r, double L, bool recouvrance) {
  double a = recouvrance && r <= 0.0 ? t : t - (std::exp(r * L) - 1.0) / c;
  if (a >= 28.0)
    for (int i = 0; i < 10; ++i) a = t - (std::exp(r * std::log(1.0 + c * (T - a))) - 1.0) / c;
  if (a > 0.0 && a < 28.0)
    a = FLU_BISSECTION(std::min(t, 28.0), [&](double x) {
      return r > std::log(1.0 + c * std::max(0.0, t - x)) / std::log(1.0 + c * (T - x));
    });
  return a;
}

int FLU_FIB2010(const Fluage& s, EtatFibre& PF, double& res) {
  if (s.h0 <= 0.0) return RET::FB1_ERREUR_MATERIAU(RET::T1037_EXPOSITION, FLU_EXPOSITION);
  if (s.ros < 0.0) return RET::FB1_ERREUR_MATERIAU(RET::T1037_ARMATURES, FLU_ARMATURES);
  if (s.fck <= 0.0) return RET::FB1_ERREUR_MATERIAU(RET::T1037_RESISTANCE, FLU_RESISTANCE);
  const double fcm = s.fck + 8.0, k = RET::FB1_KR(s.fck, s.ros);
  const double t0 = FLU_AGE_AJUSTE(FLU_AGE_THERMIQUE(s), s.ciment, 1.2);
  const bool borne = s.p.SIGNE_FLUAGE != 1;
  const double dsig = s.sigma - PF[0];
  // 1. drying creep
  const double edinf = FLU_BORNER(PF[5] + s.p.COEF_FLUAGE_DESSICATION * 412.0 / std::pow(fcm, double(1.4f)) *
                                              (1.0 - s.RH / 100.0) / std::cbrt(0.1 * s.h0 / 100.0) /
                                              (0.1 + std::pow(t0, 0.2)) / k * dsig / s.E,
                                  borne);
  const double sechage = FLU_FIB_SECHAGE(s, PF, edinf, t0, fcm);
  // 2. loading age and the basic creep curve
  const double P = s.t + s.dt;
  if (P > AGE_MAX) return RET::FB1_ERREUR_MATERIAU(RET::T1037_DATE, FLU_DATE);
  const double T = std::max(AGE_MAX, s.t + 1.0);
  const double tp = PF[6] != 0.0 ? PF[6] : dsig != 0.0 ? t0 : 0.0;
  const double c = tp > 0.0 ? s.p.COEF_FLUAGE_CINETIQUE * std::pow(30.0 / tp + 0.035, 2) : 0.0;
  const double L = tp > 0.0 ? std::log(1.0 + c * (T - tp)) : 0.0;
  // 3. basic creep
  const double ebinf =
      FLU_BORNER((PF[1] - PF[5]) + s.p.COEF_FLUAGE_PROPRE * (1.8 / std::pow(fcm, 0.7)) * L * dsig / (s.E * k), borne);
  const double B = PF[2];
  auto G = [&](double x, double a) {
    return std::log(1.0 + c * std::max(0.0, x - a)) / std::log(1.0 + c * std::max(0.0, T - a));
  };
  double Bp = B;
  if (tp > 0.0 && c > 0.0) {
    if (std::abs(ebinf) > std::abs(B) && ebinf * B >= 0.0) {
      const double r = std::abs(ebinf) <= PETIT ? 0.0 : B / ebinf;
      const double a = std::abs(ebinf) <= PETIT ? 0.0 : FLU_FIB_AGE_EQUIVALENT(s.t, T, c, r, L, false);
      Bp = std::copysign(std::max(std::abs(B), std::abs(ebinf) * G(P, a)), ebinf);
      PF[3] = Bp;  // the basic creep at the last loading
    } else {
      const double r = std::abs(PF[3] - ebinf) <= PETIT ? 0.0 : (PF[3] - B) / (PF[3] - ebinf);
      const double a = FLU_FIB_AGE_EQUIVALENT(s.t, T, c, r, L, true);
      const double B2 = PF[3] - (PF[3] - ebinf) * (a == 0.0 ? 1.0 : G(P, a));
      Bp = std::copysign(std::min(std::abs(B), std::abs(B2)), B2);
    }
  }
  // 4. the step
  res = sechage + Bp - B;
  PF[0] = s.sigma, PF[1] = ebinf + edinf, PF[2] = Bp, PF[5] = edinf, PF[6] = tp;
  return FLU_OK;
}

// The French high-performance concrete creep (AFREM 1995 and its EN
// variants): a drying creep proportional to the final drying shrinkage
// eps_d = max(0, eps_sh - eps_a) with the time curve t/(t + D), and a basic
// creep of final value eps_b (PF2) on the curve G(d; a) = sqrt(d)/(sqrt(d) +
// h(a)), a the equivalent loading age of the creep reached (PF3).
struct LoiBHP {
  double ea_inf;               // final autogenous shrinkage
  double D;                    // drying half-time
  double facteur_sechage;      // 3.2 (silica-fume-free laws) or 1, times knl
  double coef_propre;          // final basic creep per unit of stress change / E
  double A, B;                 // kinetics of h(a)
  std::function<double(double)> maturite;  // the exponent factor of h(a) below 28 days
};
double FLU_BHP(const Fluage& s, EtatFibre& PF, const LoiBHP& l) {
  const double P = s.t + s.dt;
  const double ed_inf = std::max(0.0, s.esh - l.ea_inf);
  auto r_sec = [&](double x) { return x + l.D == 0.0 ? 0.0 : x / (x + l.D); };
  const double sechage = 1000.0 * s.p.COEF_FLUAGE_DESSICATION * ed_inf * (s.sigma / s.E) *
                         (r_sec(P) - r_sec(s.t)) * l.facteur_sechage;
  const double ebinf = FLU_BORNER(PF[1] + l.coef_propre * (s.sigma - PF[0]) / s.E, s.p.SIGNE_FLUAGE == 2);
  auto h = [&](double a) { return a < 28.0 ? l.A * std::exp(l.B * l.maturite(a)) : l.A * std::exp(l.B); };
  auto G = [&](double d, double a) {
    const double rd = std::sqrt(std::max(0.0, d));
    return rd + h(a) == 0.0 ? 0.0 : rd / (rd + h(a));
  };
  // equivalent loading age of the fraction r reached at age t
  auto age = [&](double r) {
    if (r >= 1.0) return 0.0;
    const double a0 = s.t - std::pow(l.A * std::exp(l.B) * r / (1.0 - r), 2);
    if (a0 >= 28.0) return a0;
    return FLU_BISSECTION(std::min(s.t, 28.0), [&](double x) { return r - G(s.t - x, x) > 0.0; });
  };
  const double B = PF[2];
  double Bp = B;
  if (ebinf > B) {
    Bp = ebinf * G(P - age(B / ebinf), age(B / ebinf));
    PF[3] = Bp;
  } else if (B > ebinf && PF[3] != ebinf) {
    const double a = age((PF[3] - B) / (PF[3] - ebinf));
    Bp = PF[3] - (PF[3] - ebinf) * G(P - a, a);
  }
  PF[0] = s.sigma, PF[1] = ebinf, PF[2] = Bp;
  return sechage + Bp - B;
}

int FLU_AFREM(const Fluage& s, EtatFibre& PF, double& res) {
  if (s.rm < 0.0) return RET::FB1_ERREUR_MATERIAU(RET::T1037_EXPOSITION, FLU_EXPOSITION);
  if (s.ros < 0.0) return RET::FB1_ERREUR_MATERIAU(RET::T1037_ARMATURES, FLU_ARMATURES);
  if (s.fc28 <= 0.0) return RET::FB1_ERREUR_MATERIAU(RET::T1037_RESISTANCE, FLU_RESISTANCE);
  const double fp = RET::FB1_FC_ETUVE(s.r, s.fc28), k = RET::FB1_KR(fp, s.ros);
  const bool sans_fumees = s.loi == LOI_AFREM;
  const double fct = s.t > 0.0 && s.t < 28.0 ? fp * s.t / (0.95 * s.t + 1.4) : fp;
  const double cfc = s.p.COEF_FLUAGE_CINETIQUE;
  const LoiBHP l{2.8e-6 * s.p.COEF_RETRAIT_ENDOGENE * (fp - 20.0) / k,
                 (sans_fumees ? 8.4 : 2.8) * s.rm * s.rm,
                 sans_fumees ? 3.2 : 1.0,
                 sans_fumees ? double(1.4f) * s.p.COEF_FLUAGE_PROPRE / k
                             : 3.6 * s.p.COEF_FLUAGE_PROPRE / k / std::pow(fct, 0.37),
                 sans_fumees ? 0.4 * cfc : 0.37 * cfc,
                 sans_fumees ? 3.1 : 2.8,
                 [](double a) { return a / (0.95 * a + 1.4); }};
  res = FLU_BHP(s, PF, l);
  return FLU_OK;
}

int FLU_EC2_BHP(const Fluage& s, EtatFibre& PF, double& res) {
  if (s.h0 <= 0.0) return RET::FB1_ERREUR_MATERIAU(RET::T1037_EXPOSITION, FLU_EXPOSITION);
  if (s.ros < 0.0) return RET::FB1_ERREUR_MATERIAU(RET::T1037_ARMATURES, FLU_ARMATURES);
  if (s.fck <= 0.0) return RET::FB1_ERREUR_MATERIAU(RET::T1037_RESISTANCE, FLU_RESISTANCE);
  static constexpr double S[] = {0.38, 0.20, 0.25};
  const double sc = S[RET::FB1_CLASSE_EN(s.ciment)];
  const double fcm = s.fck + 8.0, k = RET::FB1_KR(s.fck, s.ros);
  const double t0 = s.p.TRAITEMENT_THERMIQUE ? FLU_AGE_AJUSTE(FLU_AGE_THERMIQUE(s), s.ciment, 1.2) : s.t;
  const double fcmt0 = t0 > 0.0 ? std::exp(sc * (1.0 - std::sqrt(28.0 / t0))) * fcm : 0.0;
  const double knl = s.p.FLUAGE_NON_LINEAIRE && fcmt0 > 0.0
                         ? std::exp(1.5 * std::max(0.0, s.sigma / (FB1_FACTEUR_UNITE(s.p.UNITE) * fcmt0) - 0.45))
                         : 1.0;
  const bool bhp1 = s.loi == LOI_EC2_BHP1;
  const double fcmp = t0 < 28.0 ? fcmt0 : fcm;
  const double cfc = s.p.COEF_FLUAGE_CINETIQUE;
  const LoiBHP l{2.8e-6 * s.p.COEF_RETRAIT_ENDOGENE * (s.fck - 20.0) / k,
                 (bhp1 ? 0.021 : 0.007) * s.h0 * s.h0,
                 (bhp1 ? 3.2 : 1.0) * knl,
                 bhp1 ? 1.4 * s.p.COEF_FLUAGE_PROPRE * knl / k
                      : 3.6 * s.p.COEF_FLUAGE_PROPRE * knl / k / std::pow(fcmp, 0.37),
                 bhp1 ? 0.4 * cfc : 0.37 * cfc,
                 bhp1 ? 3.1 : 2.8,
                 [sc](double a) { return a < 0.001 ? 0.0 : std::exp(sc * (1.0 - std::sqrt(28.0 / a))); }};
  res = FLU_BHP(s, PF, l);
  return FLU_OK;
}

// BPEL 91 light concrete: the curve depends on the loading age a,
// G(d; a) = sqrt(d)/(sqrt(d) + 9 sqrt(rm) sqrt(a)/(1 + 2 sqrt(a))); the
// creep reached is placed by a loading age found by bisection on [0, t].
int FLU_BPEL_LEGER(const Fluage& s, EtatFibre& PF, double& res) {
  if (s.rm < 0.0) return RET::FB1_ERREUR_MATERIAU(RET::T1037_EXPOSITION, FLU_EXPOSITION);
  if (s.ros < 0.0) return RET::FB1_ERREUR_MATERIAU(RET::T1037_ARMATURES, FLU_ARMATURES);
  const double phi = s.p.COEF_FLUAGE_PROPRE / (1.0 + 20.0 * s.ros) *
                     (0.2 + ((120.0 - s.RH) / 50.0 + 2.0 * (100.0 - s.RH) / (5.0 * (20.0 + s.rm))) / (1.0 + 0.01 * s.t));
  const double rm = s.rm, t = s.t, P = s.t + s.dt;
  auto G = [rm](double d, double a) {
    const double ra = std::sqrt(std::max(a, 0.0));
    return FLU_F_BPEL(d, 9.0 * std::sqrt(rm) * ra / (1.0 + 2.0 * ra));
  };
  const Suivi suivi = [=](double r) {
    const double a = t <= 0.006 ? 0.5 * t : FLU_BISSECTION(t, [&](double x) { return r - G(t - x, x) > 0.0; });
    return G(P - a, a);
  };
  res = FLU_HISTORIQUE(s, PF, phi / s.E, s.p.SIGNE_FLUAGE == 2, suivi, false);
  return FLU_OK;
}

// BPEL 91 in equivalent time (code 1 with the option, code -1): the creep of
// the current stress sigma/E on the curve (ke + kc k(J - tau)) f(tau) of an
// equivalent duration tau, or, when the creep reached exceeds what the
// stress can give, a recovery towards it. No fibre state.
int FLU_BPEL_TEMPS_EQUIVALENT(const Fluage& s, double& res) {
  if (s.rm < 0.0) return RET::FB1_ERREUR_MATERIAU(RET::T1037_EXPOSITION, FLU_EXPOSITION);
  if (s.ros < 0.0) return RET::FB1_ERREUR_MATERIAU(RET::T1037_ARMATURES, FLU_ARMATURES);
  const double c = (s.loi == LOI_BPEL ? 5.0 : 3.0) * std::sqrt(s.rm);
  const double f = RET::FB1_DECALAGE_RF(s.r, s.t);
  const double k0 = s.p.COEF_FLUAGE_PROPRE / (1.0 + 20.0 * s.ros);
  const double ke = 0.4 * k0, kc = k0 * ((120.0 - s.RH) / 30.0 + 2.0 * (100.0 - s.RH) / (3.0 * (20.0 + s.rm)));
  auto k = [](double a) { return 1.0 / (1.0 + double(0.01f) * a); };
  auto F = [c](double d) { return FLU_F_BPEL(d, c); };
  const double eps = s.sigma / s.E, J = s.t + f, P = s.t + s.dt, DFI = s.DFI;
  if (eps * DFI >= 0.0 && eps * eps * (ke + kc) * F(s.t) > eps * DFI) {
    const double tau = J <= 0.006 ? 0.5 * J : FLU_BISSECTION(J, [&](double x) {
      return DFI / eps - (kc * k(J - x) + ke) * F(x) <= 0.0;
    });
    res = eps * (ke + kc * k(J - tau)) * F(tau + s.dt) - DFI;
    return FLU_OK;
  }
  const double K = ke + kc;
  if (K == 0.0) return FLU_OK;  // no creep coefficient: nothing creeps
  auto a = [](double x) { return x < 2.0 ? 0.6 * x + 1.0 : 4.0 * std::sqrt(std::log10(x)); };
  res = K * ((DFI / K - F(s.t) * eps) * (1.0 - (kc * k(s.t + f) + ke) / (a(s.t) * K)) /
                 (1.0 - (ke + kc * k(P + f)) / (a(P) * K)) +
             eps * F(P)) -
        DFI;
  return FLU_OK;
}

// The searches of the ACI B3 law: bisection of R on [bas, haut] keeping the
// half whose ends have residuals of opposite signs, to a bracket of 1e-10;
// the last midpoint, or 0 when the bracket is already narrower. A residual
// of 0 at the lower end is its root: the halving, which moves the lower end
// up while its residual and the midpoint's have the same sign, would run to
// the upper end (a fibre's first loading, whose drying creep reached is 0,
// then took the whole final drying creep at once).
double FLU_B3_BISSECTION(double bas, double haut, const std::function<double(double)>& R) {
  double m = 0.0;
  const double r_bas0 = R(bas);
  if (r_bas0 == 0.0 && haut - bas >= 1e-10) return bas;
  double r_bas = r_bas0;
  while (haut - bas >= 1e-10) {
    m = 0.5 * (bas + haut);
    const double r_m = R(m);
    if ((r_bas >= 0.0) == (r_m >= 0.0))
      bas = m, r_bas = r_m;
    else
      haut = m;
    if (m == bas && m == haut) break;
  }
  return m;
}

// ACI B3 (Bazant and Baweja 1995): basic creep compliance C0(t, t') = q2
// Q(t, t') + q3 ln(1 + (t - t')^0.1) + q4 ln(t/t') and drying creep
// compliance Cd(t, t', t0) = q5 sqrt(exp(-8 H(t)) - exp(-8 H(t'))), each
// followed from the creep reached through an equivalent loading age.
int FLU_ACI_B3(const Fluage& s, EtatFibre& PF, double& res) {
  namespace B3 = FB01_FONC_RET_FLUAG_ACI_B3_MOD;
  if (s.h0 <= 0.0 || s.p.B3_TEMPS_CURE <= 0.0 || s.p.B3_CIMENT <= 0.0)
    return RET::FB1_ERREUR_MATERIAU(RET::T1037_EXPOSITION, FLU_EXPOSITION);
  if (s.ros < 0.0) return RET::FB1_ERREUR_MATERIAU(RET::T1037_ARMATURES, FLU_ARMATURES);
  if (s.fck <= 0.0) return RET::FB1_ERREUR_MATERIAU(RET::T1037_RESISTANCE, FLU_RESISTANCE);
  const double P = s.t + s.dt;
  if (P > AGE_MAX) return RET::FB1_ERREUR_MATERIAU(RET::T1037_DATE, FLU_DATE);
  const double fcp = s.fck + 8.3, k = RET::FB1_KR(s.fck, s.ros), u = FB1_FACTEUR_UNITE(s.p.UNITE);
  const double a1 = s.ciment == 2 ? 0.85 : s.ciment == 3 ? 1.1 : 1.0;  // type I for any other code
  double Et = 0.0;
  int e = 0;
  MAT_CALCUL_MODULE_YOUNG_MOD::MAT_CALCUL_MODULE_YOUNG(s.t, s.p.LOI_YOUNG, s.p.MODULE_YOUNG, s.p.FC28, s.p.FCP, s.ciment,
                                                       s.p.POIDS_VOLUMIQUE_SEC, s.r, s.t, Et, e);
  double deps = Et != 0.0 ? (s.sigma - PF[0]) / Et : 0.0;
  if (std::abs(deps) <= 1e-11) deps = 0.0;
  // drying parameters
  const double t0 = s.p.B3_TEMPS_CURE, cB = s.p.COEF_RETRAIT_DESSICATION;
  const double tau = 0.085 * std::pow(t0, -0.08) * std::pow(fcp, -0.25) * std::pow(s.p.B3_COEF_FORME * s.h0, 2);
  const double eshinf = a1 * s.p.B3_PARAM_CURE * (0.019 * std::pow(s.p.B3_EAU, 2.1) * std::pow(fcp, -0.28) + 270.0) *
                        1e-6 * 1.0804720932191663 / std::sqrt((t0 + tau) / (0.85 * (t0 + tau) + 4.0)) * cB;
  const double q5 = cB == 0.0 || eshinf == 0.0 ? 0.0 : 0.757 / fcp * std::pow(std::abs(eshinf * 1e6), -0.6);
  // loading age
  const double tp = PF[6] != 0.0 ? PF[6] : deps != 0.0 ? s.t : 0.0;
  if (tp > 0.0 && tp < t0) return RET::FB1_ERREUR_MATERIAU(RET::T1037_CURE, FLU_CURE);
  const bool borne = s.p.SIGNE_FLUAGE != 1;
  const double dsig_MPa = deps * Et / u;
  // drying creep
  const double A = std::exp(-8.0 * s.RH / 100.0);
  auto racine = [&](double x) { return std::sqrt(std::max(0.0, A - std::exp(-8.0 * B3::FB01_HI(s.RH, x, t0, tau)))); };
  const double edinf =
      FLU_BORNER(PF[5] + s.p.COEF_FLUAGE_DESSICATION * q5 * racine(tp) * dsig_MPa / k, borne);
  const double D = s.DFI - PF[2];
  double sechage = 0.0;
  auto suivre_sechage = [&](double r, double cible) {
    const double smpa = s.sigma / u;
    const double t2 = FLU_B3_BISSECTION(t0, s.t + 10.0 * s.dt, [&](double x) { return q5 * smpa * racine(x) - cible; });
    const double cd_inf = q5 * racine(t2);
    if (cd_inf == 0.0) return 1.0;
    const double tt = FLU_B3_BISSECTION(t2, t2 + 100000.0, [&](double x) {
      return B3::FB01_CD(q5, s.RH, x, t2, t0, tau) - r * cd_inf;
    });
    return B3::FB01_CD(q5, s.RH, tt + s.dt, t2, t0, tau) / cd_inf;
  };
  if (s.p.COEF_FLUAGE_DESSICATION != 0.0 && edinf * D >= 0.0) {
    if (std::abs(edinf) > std::abs(D)) {
      const double f = std::abs(edinf) <= PETIT ? 1.0 : suivre_sechage(std::abs(D / edinf), edinf);
      PF[4] = f * edinf;
      sechage = f * edinf - D;
    } else if (std::abs(D) > std::abs(edinf)) {
      const double f = std::abs(PF[4] - edinf) <= 1e-8 ? 1.0 : suivre_sechage(std::abs((PF[4] - D) / (PF[4] - edinf)), edinf);
      sechage = (PF[4] - D) - f * (PF[4] - edinf);
    }
  }
  // basic creep
  const double c = s.p.B3_CIMENT;
  const double q2 = 0.0001854 * std::sqrt(c) * std::pow(fcp, double(-0.9f));
  const double q3 = 0.29 * std::pow(s.p.B3_EAU / c, 4) * q2;
  const double q4 = 2.03e-05 * std::pow(s.p.B3_AGREGATS / c, double(-0.7f));
  const double T = std::max(AGE_MAX, s.t + 1.0);
  auto C0 = [&](double x, double a) { return B3::FB01_QF2(q2, x, a) + B3::FB01_QF3(q3, x, a, T) + B3::FB01_QF4(q4, x, a); };
  const double cfin = tp > 0.0 ? std::max(0.0, C0(T, tp) - C0(tp + 0.01, tp)) : 0.0;
  const double ebinf = FLU_BORNER((PF[1] - PF[5]) + s.p.COEF_FLUAGE_PROPRE * dsig_MPa / k * cfin, borne);
  const double B = PF[2];
  double Bp = B;
  if (s.p.COEF_FLUAGE_PROPRE != 0.0 && tp > 0.0 && cfin > 0.0) {
    auto g = [&](double a) { return (C0(s.t, a) - B3::FB01_J_FL(q2, q3, a)) / cfin; };
    auto K = [&](double a) { return (std::max(C0(P, a), C0(a + 0.01, a)) - C0(a + 0.01, a)) / cfin; };
    if (std::abs(ebinf) > std::abs(B) && ebinf * B >= 0.0) {
      const double r = std::abs(ebinf) <= PETIT ? 0.0 : std::abs(B / ebinf);
      const double a =
          std::abs(ebinf) <= PETIT ? 0.0 : FLU_B3_BISSECTION(0.01, s.t, [&](double x) { return g(x) - r; });
      Bp = std::copysign(std::max(std::abs(B), std::abs(ebinf) * K(a)), ebinf);
      PF[3] = Bp;  // the basic creep at the last loading
    } else if (std::abs(PF[3] - ebinf) > PETIT) {
      const double r = std::abs((PF[3] - B) / (PF[3] - ebinf));
      const double a = FLU_B3_BISSECTION(double(0.01f), s.t, [&](double x) { return g(x) - r; });
      const double B2 = PF[3] - K(a) * (PF[3] - ebinf);
      Bp = std::copysign(std::min(std::abs(B), std::abs(B2)), B2);
    }
  }
  res = sechage + Bp - B;
  PF[0] = s.sigma, PF[1] = ebinf + edinf, PF[2] = Bp, PF[5] = edinf, PF[6] = tp;
  return FLU_OK;
}

}  // namespace

void FB1_CALCUL_DEFORMFLUAGE(const MAT_MATERIAU_STR& r, std::int32_t loi, std::int32_t temps_eq, double dt, double t,
                             double sigma, double DFI, EtatFibre& PF, double E, double fc28, double esh, double fck,
                             std::int32_t ciment, double RH, double rm, double h0, double ros, double& result,
                             int& ier) {
  result = 0.0;
  ier = FLU_OK;
  if (t < 0.0 && t + dt <= 0.0) return;  // the whole step before casting
  if (E < 0.0) {
    ier = FLU_MODULE;
    return;
  }
  if (dt < DT_MIN) return;
  const Fluage s{r,   loi, dt, std::max(t, 0.0), sigma, DFI, E, fc28, esh, fck, ciment, RH, rm, h0, ros,
                 MAT_MATERIAU_MOD::MAT_MATERIAU_PARAM(r)};
  // equivalent time: a method of the BPEL 91 law only
  if (temps_eq != 0 && loi >= LOI_BPEL_LEGER && loi <= LOI_ACI_B3) {
    ier = RET::FB1_NON_PROGRAMMEE_LIGNE("fluage");
    return;
  }
  double res = 0.0;
  EtatFibre etat = PF;  // the state changes only on success
  switch (loi) {
    case LOI_BPEL: ier = temps_eq != 0 ? FLU_BPEL_TEMPS_EQUIVALENT(s, res) : FLU_BPEL(s, etat, res); break;
    case -2: ier = FLU_BPEL(s, etat, res); break;
    case -1: ier = FLU_BPEL_TEMPS_EQUIVALENT(s, res); break;
    case LOI_CEB90: ier = FLU_CEB90(s, etat, res); break;
    case LOI_EC2: ier = FLU_EC2(s, etat, res); break;
    case LOI_FIB2010: ier = FLU_FIB2010(s, etat, res); break;
    case LOI_BPEL_LEGER: ier = FLU_BPEL_LEGER(s, etat, res); break;
    case LOI_AFREM: case LOI_AFREM_FUMEE: ier = FLU_AFREM(s, etat, res); break;
    case LOI_EC2_BHP1: case LOI_EC2_BHP2: ier = FLU_EC2_BHP(s, etat, res); break;
    case LOI_ACI_B3: ier = FLU_ACI_B3(s, etat, res); break;
    default: ier = RET::FB1_NON_PROGRAMMEE_LIGNE("fluage"); break;
  }
  if (ier != FLU_OK) return;
  PF = etat;
  result = res;
}

double FB1_FACTEUR_UNITE(std::int32_t unite) {
  switch (unite) {
    case MAT_MATERIAU_MOD::UNITE_TM2: return 101.93679482422208;
    case MAT_MATERIAU_MOD::UNITE_KNM2: return 1000.0;
    default: return 1.0;
  }
}

}  // namespace FB1_CALCUL_DEFORMFLUAGE_MOD
