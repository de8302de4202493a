// Young's modulus laws by age, and the constants of a stored material.
//
// Laws (fc in MPa, fcm = fc + 8, t in days, F the unit factor, C the
// multiplier COEF_MODULE_YOUNG):
//   BPEL 91            E = F 11000 fcj^0.333333 C
//                      fcj = fc t / (4.76 + 0.83 t) (fc <= 40) or
//                            fc t / (1.40 + 0.95 t) (fc > 40) for 0 < t < 28, else fc
//   BPEL 91 light      E = F 1650 sqrt(fcj rho^3) C (rho dry unit weight, t/m3)
//                      fcj = 0.68 log10(2t + 1) fc (0 < t < 7),
//                            (0.519 + 0.332 log10 t) fc (7 <= t <= 28), else fc
//   CEB90              E = F 21500 (fcm/10)^(1/3) g C, g = sqrt(exp(s (1 - sqrt(28/t))))
//   AFREM/BHP          E = F 11000 fcj^(1/3) C, fcj = fc t / (1.40 + 0.95 t) for 0 < t < 28
//   EC2, BHP1, BHP2    E = F r^0.3 22000 (fcm/10)^0.3 C, r = exp(s (1 - sqrt(28/t)))
//   fib 2010           E = F sqrt(r) 21500 (fcm/10)^(1/3) C
//   ACI B3             E = F C / (q1 + q2 0.48917 k + q3 0.48917), the inverse
//                      of the compliance 0.01 day after loading at age t:
//                      E28 = 4734 sqrt(fc + 8.3), q1 = 0.6 / E28,
//                      q2 = 0.0001854 sqrt(c) (fc + 8.3)^-0.9, q3 = 0.29 (w/c)^4 q2,
//                      k = 1/sqrt(t) (t > 0.01) or 10
//   EN 1992-1-2 fire   E = F 1.5 fc / 0.0025 C
//   user laws 1, 2     E = 1e6 t / (30 t + 18) (t > 0), else 33333.333333333336
// (BPEL 91 and BPEL 91 Annex on lightweight concrete; CEB-FIP Model Code 1990
// 2.1.4; AFREM/BHP recommendations of 15 May 1995; EN 1992-1-1 3.1.2 and
// table 3.1; fib Model Code 2010 5.1.7 and 5.1.9.1; Bazant & Baweja, model
// B3, ACI SP-194, 2000; EN 1992-1-2 3.2.2.)
#include "Materiau/MAT_CALCUL_MODULE_YOUNG_MOD.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "Edition/QORERR_MOD.hpp"
#include "Materiau/MAT_VOISINS_MOD.hpp"
#include "Veld/VLD_COM_MOD.hpp"

namespace MAT_CALCUL_MODULE_YOUNG_MOD {

namespace {

using MAT_MATERIAU_MOD::AGE_NON_DEFINI;
using MAT_MATERIAU_MOD::MAT_MATERIAU_STR;

enum : int { MSG_AGE = 1992, AGE_NEGATIF_REF = 1, AGE_NUL = 2, AGE_NEGATIF = 3 };

// Single-precision literals of the laws, promoted to double.
const double S_038 = double(0.38f);           // 0.3799999952316284
const double S_020 = double(0.2f);            // 0.20000000298023224
const double EXPOSANT_TIERS = double(0.333333f);  // 0.33333298563957214
const double EXPOSANT_EC2 = double(0.3f);     // 0.30000001192092896
const double DEFORMATION_FEU = double(0.0025f);  // 0.0024999999441206455
const double E_AGE_NEGATIF = double(1e-7f);   // 1.0000000116860974e-07
// ln(1 + 0.01^0.1): with the exponent held in single precision, and in double.
constexpr double LN_B3_S = 0.4891671676563545;
constexpr double LN_B3_D = 0.4891671703111018;
// Age used for a concrete at age 0 under heat treatment, days.
constexpr double AGE_ETUVAGE_NUL = 0.0001;

enum Famille : int {
  F_AUCUNE, F_BPEL, F_LEGER, F_CEB90, F_AFREM, F_EC2, F_FIB, F_B3, F_FEU,
};

// Formula of a law code and its rank in the family (0 MPa, 1 t/m2, 2 kN/m2).
Famille MOD_FAMILLE(std::int32_t loi, int& rang) {
  namespace M = MAT_MATERIAU_MOD;
  const std::int32_t premier = M::MAT_FAMILLE_LOI(loi);
  rang = loi - premier;
  switch (premier) {
    case M::LOI_BPEL: return F_BPEL;
    case M::LOI_BPEL_LEGER: return F_LEGER;
    case M::LOI_CEB90: return F_CEB90;
    case M::LOI_AFREM: case M::LOI_AFREM_FUMEE: return F_AFREM;
    case M::LOI_EC2: case M::LOI_EC2_BHP1: case M::LOI_EC2_BHP2: return F_EC2;
    case M::LOI_FIB2010: return F_FIB;
    case M::LOI_ACI_B3: return F_B3;
    case M::LOI_EC2_FEU: return F_FEU;
    default: rang = 0; return F_AUCUNE;
  }
}

double MOD_FACTEUR_UNITE(std::int32_t loi, int rang) {
  switch (rang) {
    case 0: return 1.0;
    case 1: return loi == MAT_MATERIAU_MOD::LOI_BPEL + 1 ? F_TM2_BPEL : F_TM2;
    default: return 1000.0;
  }
}

// Cement exponent s of the CEB90 and EC2 laws.
double MOD_S_CEB90(std::int32_t ciment) {
  switch (ciment) {
    case 1: case 4: return S_038;
    case 3: return S_020;
    default: return 0.25;
  }
}
double MOD_S_EC2(std::int32_t ciment) {
  switch (ciment) {
    case 1: case 4: return S_038;
    case 2: return S_020;
    default: return 0.25;
  }
}
// fib 2010: exact values; every class 0.2 above fcm = 60 MPa.
double MOD_S_FIB(std::int32_t ciment, double fcm) {
  if (fcm > 60.0) return 0.2;
  switch (ciment) {
    case 1: case 4: return 0.38;
    case 2: return 0.2;
    default: return 0.25;
  }
}

// Strength of the heat-cured concrete at 0 < t < 28: the log ratio from the
// end of the cure (t >= th), or the early-age law scaled to the cure before
// it, with u = 28 t / th.
double MOD_FCJ_ETUVE(double t, double th, double fc, double fcp, double a, double b) {
  if (t >= th) return fcp + (fc - fcp) * std::log(t + 1.0 - th) / std::log(29.0 - th);
  const double u = 28.0 * t / th;
  return fcp * u / (a + b * u);
}

// fcj of BPEL 91 and AFREM/BHP (a, b the early-age coefficients).
double MOD_FCJ(double t, double fc, double fcp, bool etuve, double th, double a, double b) {
  if (t <= 0.0 || t >= 28.0) return fc;
  return etuve ? MOD_FCJ_ETUVE(t, th, fc, fcp, a, b) : fc * t / (a + b * t);
}

double MOD_FCJ_LEGER(double t, double fc) {
  if (t <= 0.0 || t > 28.0) return fc;
  if (t < 7.0) return 0.68 * std::log10(2.0 * t + 1.0) * fc;
  return (0.519 + 0.332 * std::log10(t)) * fc;
}

// Strength ratio r of the EC2 family and fib 2010.
double MOD_RATIO(double t, double fc, double fcp, double s, bool etuve, double th) {
  if (!etuve) return t <= 0.0 ? 1.0 : std::exp(s * (1.0 - std::sqrt(28.0 / t)));
  if (th == 28.0 && t >= 28.0) return 1.0;
  double r;
  if (t >= th)
    r = (fcp + (fc - fcp) * std::log(t + 1.0 - th) / std::log(29.0 - th)) / (fc + 8.0);
  else
    r = t <= 0.001 ? 1.0 : std::exp(s * (1.0 - std::sqrt(th / t)));
  return std::min(r, 1.0);
}

}  // namespace

void MAT_CALCUL_MODULE_YOUNG(double t, std::int32_t loi, double module, double fc, double fcp, std::int32_t ciment,
                             double rho, const MAT_MATERIAU_STR& r, double t_ref, double& E, int& ier) {
  ier = MOD_OK;
  const bool etuve = r.TRAITEMENT_THERMIQUE;
  // Age checks.
  if (t_ref >= 0.0 || t_ref == AGE_NON_DEFINI) {
    if (t < 0.0 && t != AGE_NON_DEFINI) {
      QORERR_MOD::QORERR_SIGNALER(MSG_AGE, AGE_NEGATIF, 0);
      ier = MOD_AGE_NEGATIF;
      return;
    }
    if (t == 0.0 && t_ref == 0.0) {
      if (etuve) {
        t = AGE_ETUVAGE_NUL;
      } else if (loi != 0) {
        QORERR_MOD::QORERR_SIGNALER(MSG_AGE, AGE_NUL);  // the instantaneous modulus is applied
      }
    }
  } else if (t <= 0.0) {
    QORERR_MOD::QORERR_SIGNALER(MSG_AGE, AGE_NEGATIF_REF, 0);
    ier = MOD_AGE_NEGATIF;
    E = E_AGE_NEGATIF;
    return;
  }

  const double C = r.COEF_MODULE_YOUNG;
  const double th = r.TPA;
  const double fcm = fc + 8.0;
  int rang = 0;
  const Famille famille = MOD_FAMILLE(loi, rang);
  const double F = MOD_FACTEUR_UNITE(loi, rang);
  switch (famille) {
    case F_BPEL: {
      const bool haut = fc > 40.0;
      const double fcj = MOD_FCJ(t, fc, fcp, etuve, th, haut ? 1.40 : 4.76, haut ? 0.95 : 0.83);
      E = F * 11000.0 * std::pow(fcj, 0.333333) * C;
      break;
    }
    case F_LEGER:
      if (rho <= 0.0) {
        ier = MOD_PARAMETRES;
        return;
      }
      E = F * 1650.0 * std::sqrt(MOD_FCJ_LEGER(t, fc) * rho * rho * rho) * C;
      break;
    case F_CEB90: {
      const double g = t <= 0.0 ? 1.0 : std::sqrt(std::exp(MOD_S_CEB90(ciment) * (1.0 - std::sqrt(28.0 / t))));
      E = F * 21500.0 * std::pow(fcm / 10.0, EXPOSANT_TIERS) * g * C;
      break;
    }
    case F_AFREM: {
      // A treatment hotter than 40 degrees C lowers the strength at every age.
      const double dtheta = etuve ? MAT_VOISINS_MOD::MAT_D_THETAMAX(r) : 0.0;
      const double fc_t = dtheta > 20.0 ? fc * (1.0 - 0.0035 * (dtheta + 20.0) / 20.0) : fc;
      const double fcj = MOD_FCJ(t, fc_t, fcp, etuve, th, 1.40, 0.95);
      E = F * 11000.0 * std::pow(fcj, EXPOSANT_TIERS) * C;
      break;
    }
    case F_EC2: {
      const double ratio = MOD_RATIO(t, fc, fcp, MOD_S_EC2(ciment), etuve, th);
      E = F * std::pow(ratio, EXPOSANT_EC2) * 22000.0 * std::pow(fcm / 10.0, EXPOSANT_EC2) * C;
      break;
    }
    case F_FIB: {
      const double ratio = MOD_RATIO(t, fc, fcp, MOD_S_FIB(ciment, fcm), etuve, th);
      E = F * std::sqrt(ratio) * 21500.0 * std::cbrt(fcm / 10.0) * C;
      break;
    }
    case F_B3: {
      const double c = r.B3_CIMENT, w = r.B3_EAU;
      if (c <= 0.0) {  // the compliance divides by the cement content
        ier = MOD_PARAMETRES;
        return;
      }
      const double fcm_b3 = fc + 8.3;
      const double E28 = 4734.0 * std::sqrt(fcm_b3);
      const double q1 = 0.6 / E28;
      const double q2 = 0.0001854 * std::sqrt(c) * std::pow(fcm_b3, -0.9);
      const double q3 = 0.29 * std::pow(w / c, 4) * q2;
      const double k = t > 0.01 ? 1.0 / std::sqrt(t) : 10.0;
      E = F * C / (q1 + q2 * LN_B3_S * k + q3 * LN_B3_D);
      break;
    }
    case F_FEU:
      E = F * 1.5 * fc / DEFORMATION_FEU * C;
      break;
    case F_AUCUNE:
      if (loi == MAT_MATERIAU_MOD::LOI_AUCUNE ||
          (loi >= MAT_MATERIAU_MOD::UNITE_MPA && loi <= MAT_MATERIAU_MOD::UNITE_KNM2))
        E = module;
      else if (loi == -1 || loi == -2)
        E = t > 0.0 ? 1000000.0 * t / (30.0 * t + 18.0) : 33333.333333333336;
      else
        ier = MOD_SANS_LOI;
      break;
  }
  // A modulus of 0 or below (also the unchanged E of a code without a law).
  if (E <= 0.0) ier = MOD_NUL;
}

}  // namespace MAT_CALCUL_MODULE_YOUNG_MOD

namespace {
// The material read by MAT_MAJ_CONSTANTES_MATERIAU, kept with its number
// and the base's generation when it was read: the bars of one material
// activated one after the other read it once (a base that changed since
// is read again).
MAT_MATERIAU_MOD::MAT_MATERIAU_STR MAJ_TRAVAIL;
std::int32_t MAJ_NUMERO = 0;
std::uint64_t MAJ_GENERATION = 0;
bool MAJ_VALIDE = false;

// Material `numero` into MAJ_TRAVAIL, unless it holds it already; false when
// it cannot be read.
bool LOC_LIRE_TRAVAIL(std::int32_t numero) {
  using namespace MAT_MATERIAU_MOD;
  const std::uint64_t generation = VLD_COM_MOD::VLD_GENERATION;
  if (MAJ_VALIDE && MAJ_NUMERO == numero && MAJ_GENERATION == generation) return true;
  MAJ_VALIDE = false;
  bool existe = false;
  int st = 0;
  MAT_MATERIAU_LIRE_EN_BD(MAJ_TRAVAIL, numero, existe, st);
  if (st != MAT_OK || !existe) return false;
  MAJ_VALIDE = true;
  MAJ_NUMERO = numero;
  MAJ_GENERATION = generation;
  return true;
}
}  // namespace

std::int32_t MAT_UNITE_MODULE(std::int32_t numero) {
  return LOC_LIRE_TRAVAIL(numero) ? MAT_MATERIAU_MOD::MAT_UNITE_LOI(MAJ_TRAVAIL.LOI_YOUNG) : 0;
}

void MAT_MAJ_CONSTANTES_MATERIAU(std::int32_t numero, double t, double t_ref, double& E, double& poisson,
                                 double& poids_volumique, double& dilatation, int& ier) {
  using namespace MAT_MATERIAU_MOD;
  // Statuses of the law mapped to the callers' (T_ERR), with 4 kept as 4.
  static constexpr int T_ERR[5] = {0, 5, 4, 4, 4};
  auto& travail = MAJ_TRAVAIL;
  E = poisson = poids_volumique = dilatation = 0.0;
  if (!LOC_LIRE_TRAVAIL(numero)) {
    ier = MAT_ECHEC_BD;
    return;
  }
  poisson = travail.POISSON;
  poids_volumique = travail.POIDS_VOLUMIQUE;
  dilatation = travail.DILATATION;
  ier = 0;
  if (travail.LOI_YOUNG == 0) {
    E = travail.MODULE_YOUNG;
    return;
  }
  int s = 0;
  MAT_CALCUL_MODULE_YOUNG_MOD::MAT_CALCUL_MODULE_YOUNG(t, travail.LOI_YOUNG, travail.MODULE_YOUNG, travail.FC28,
                                                       travail.FCP, travail.CIMENT, travail.POIDS_VOLUMIQUE_SEC,
                                                       travail, t_ref, E, s);
  ier = T_ERR[std::clamp(s, 0, 4)];
}
