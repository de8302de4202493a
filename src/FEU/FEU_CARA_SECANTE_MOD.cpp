// The laws of heated concrete and steel and the section integrations.
#include "FEU/FEU_CARA_SECANTE_MOD.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <vector>

#include "Base/QOR_TYPE_PB.hpp"
#include "Base/QOR_MOTS_CLES.hpp"
#include "Base/TEXTE_MOD.hpp"
#include "Edition/QORERR_MOD.hpp"
#include "FEU/ACIER_MOD.hpp"
#include "Modele/PRS_MOD.hpp"
#include "Noyau_double/QRN_NOYAU_COMPATIBILITE.hpp"
#include "Prec/CBL_MOD.hpp"
#include "Prec/PRC_MOD.hpp"
#include "Prec/PREC_INTERSECT_CABLE_PLAN_MOD.hpp"
#include "Resu/QOR_RESU_LIRE_BD_MOD.hpp"
#include "FEU/FEU_OPTIONS_ANALYSE.hpp"
#include "ChgPhasSurch/QOR_CHGPHS_STR_MOD.hpp"
#include "FEU/SEC_SECTION_MOD.hpp"
#include "Materiau/MAT_MATERIAU_MOD.hpp"
#include "Modele/MDL_MODELE_MOD.hpp"
#include "Prec/CB0_MOD.hpp"
#include "Prec/PREC_VECT_BAR_CAB_MOD.hpp"
#include "autres/QOR_PARAMETRES_MOD.hpp"

namespace FEU_CARA_SECANTE_MOD {

namespace {

using Table = double[13];

// Concrete (EN 1992-1-2 table 3.1): strength factor, strain at peak, ultimate
// strain; siliceous then calcareous. Row 0 extrapolates 20 and 100 degrees to 0.
constexpr Table B2 = {1, 1, 0.95, 0.85, 0.75, 0.6, 0.45, 0.3, 0.15, 0.08, 0.04, 0.01, 0};
constexpr Table B3 = {0.002125, 0.004, 0.0055, 0.007, 0.01, 0.015, 0.025, 0.025, 0.025, 0.025, 0.025, 0.025, 0.025};
constexpr Table B4 = {0.019375, 0.0225, 0.025, 0.0275, 0.03, 0.0325, 0.035,
                      0.0375,   0.04,   0.0425, 0.045, 0.0475, 0.0475};
constexpr Table B5 = {1, 1, 0.97, 0.91, 0.85, 0.74, 0.6, 0.43, 0.27, 0.15, 0.06, 0.02, 0};
constexpr const Table& B6 = B3;
constexpr const Table& B7 = B4;

// Tendons: fpy/fpk, fpp/fpk, Ep; wires and strands (P2, P4, P6), quenched and
// tempered bars (P3, P5, P7); strain limits et, eu for both.
constexpr Table P2 = {1, 1, 0.87, 0.7, 0.5, 0.3, 0.14, 0.06, 0.04, 0.02, 0, 0, 0};
constexpr Table P4 = {1.08, 0.68, 0.51, 0.32, 0.13, 0.07, 0.05, 0.03, 0.02, 0.01, 0, 0, 0};
constexpr Table P6 = {1.005, 0.98, 0.95, 0.88, 0.81, 0.54, 0.41, 0.1, 0.07, 0.03, 0, 0, 0};
constexpr Table P3 = {1.005, 0.98, 0.92, 0.86, 0.69, 0.26, 0.21, 0.15, 0.09, 0.04, 0, 0, 0};
constexpr Table P5 = {1.0575, 0.77, 0.62, 0.58, 0.52, 0.14, 0.11, 0.09, 0.06, 0.03, 0, 0, 0};
constexpr Table P7 = {1.06, 0.76, 0.61, 0.52, 0.41, 0.2, 0.15, 0.1, 0.06, 0.03, 0, 0, 0};
constexpr Table P8 = {0.05, 0.05, 0.05, 0.055, 0.06, 0.065, 0.07, 0.075, 0.08, 0.085, 0.09, 0.095, 0.1};
constexpr Table P9 = {0.1, 0.1, 0.1, 0.105, 0.11, 0.115, 0.12, 0.125, 0.13, 0.135, 0.14, 0.145, 0.15};

// Rebars, class N (EN 1992-1-2 table 3.2a): fsy/fyk, fsp/fyk, Es; hot-rolled
// (A2, A4, A6), cold-worked (A3, A5, A7). Class X (table 3.2b): the same
// values for both rollings; its fsy/fyk column is the standard's (0.90 at
// 300 degrees, 0.70 at 400, 0.57 at 500, 0.33 at 600...).
constexpr Table A2N = {1, 1, 1, 1, 1, 0.78, 0.47, 0.23, 0.11, 0.06, 0.04, 0.02, 0};
constexpr Table A4N = {1, 1, 0.81, 0.61, 0.42, 0.36, 0.18, 0.07, 0.05, 0.04, 0.02, 0.01, 0};
constexpr Table A6N = {1, 1, 0.9, 0.8, 0.7, 0.6, 0.31, 0.13, 0.09, 0.07, 0.04, 0.02, 0};
constexpr Table A3N = {1, 1, 1, 1, 0.94, 0.67, 0.4, 0.12, 0.11, 0.08, 0.05, 0.03, 0};
constexpr Table A5N = {1.01, 0.96, 0.92, 0.81, 0.63, 0.44, 0.26, 0.08, 0.06, 0.05, 0.03, 0.02, 0};
constexpr Table A7N = {1, 1, 0.87, 0.72, 0.56, 0.4, 0.24, 0.08, 0.06, 0.05, 0.03, 0.02, 0};
constexpr Table A2X = {1, 1, 1, 0.9, 0.7, 0.57, 0.33, 0.1, 0.08, 0.06, 0.04, 0.02, 0};
constexpr Table A4X = {1, 1, 0.87, 0.74, 0.7, 0.51, 0.18, 0.07, 0.05, 0.04, 0.02, 0.01, 0};
constexpr Table A6X = {1, 1, 0.95, 0.9, 0.75, 0.6, 0.31, 0.13, 0.09, 0.07, 0.04, 0.02, 0};

constexpr double EPS_ELLIPSE = 0.02;  // end of the elliptic branch of every steel
constexpr double EPS_T_ARMATURE = 0.15, EPS_U_ARMATURE = 0.2;
// Single-precision thresholds of the laws, widened.
constexpr double SEUIL_ACIER = double(2e-6f);
constexpr double SEUIL_BETON = double(0.001f);

// The strain of the plane at (dy, dz) from the centre of gravity.
double LOC_DEFORMATION_PLAN(int type, std::span<const double> plan, double dy, double dz) {
  switch (type) {
    case QOR_TYPE_PB::PB_PLAN: return plan[0] - dy * plan[1];
    case QOR_TYPE_PB::PB_GRILLE: return plan[0] + dy * plan[1];
    default: return plan[0] + dz * plan[1] - dy * plan[2];
  }
}

// The thermal strain of steel at theta.
double LOC_DILATATION_ACIER(bool precontrainte, bool dilatation, double theta) {
  if (!dilatation || theta <= 20.0) return 0.0;
  if (precontrainte) return (double(4e-9f) * theta + double(1e-5f)) * theta - double(2.016e-4f);
  double e = (double(4e-9f) * theta + double(1.2e-5f)) * theta - double(2.416e-4f);
  if (theta > 750.0) e = double(0.011f);
  if (theta > 860.0) e = double(2e-5f) * theta - double(6.2e-3f);
  return e;
}

// The constants of the elliptic branch: c, a, b.
struct Ellipse {
  double c, a, b;
};
Ellipse LOC_ELLIPSE(double fy, double fp, double E) {
  const double ep = fp / E;
  const double c = (fy - fp) * (fy - fp) / ((EPS_ELLIPSE - ep) * E - 2.0 * (fy - fp));
  const double a2 = (EPS_ELLIPSE - ep) * (EPS_ELLIPSE - ep + c / E);
  const double b2 = c * (EPS_ELLIPSE - ep) * E + c * c;
  return {c, std::sqrt(a2), std::sqrt(b2)};
}

// The tangent of the steel law at the strain magnitude x.
double LOC_TANGENTE_ACIER(double x, double fy, double fp, double E, double eps_t, double eps_u) {
  if (x > EPS_ELLIPSE) {
    if (x >= eps_u) return 0.0;
    if (x >= eps_t) return -fy / (eps_u - eps_t);
    return 0.0;
  }
  if (E * x <= fp) return E;
  const Ellipse e = LOC_ELLIPSE(fy, fp, E);
  const double d = EPS_ELLIPSE - x;
  return e.b * d / (e.a * std::sqrt(e.a * e.a - d * d));
}

}  // namespace

double LOC_INTERPOLER(const double (&table)[13], double theta) {
  const double t = std::min(std::max(theta, 20.0), 1200.0);
  const int k = int(0.9999 * t / 100.0);
  const double w = t / 100.0 - k;
  return (1.0 - w) * table[k] + w * table[k + 1];
}

// ---- concrete ------------------------------------------------------------------------------

void LOC_LOIS_DILATATION_BETON(bool siliceux, bool dilatation, double theta, double& eps_th) {
  eps_th = 0.0;
  if (!dilatation) return;
  const double limite = siliceux ? 700.0 : 805.0;
  const double c0 = siliceux ? double(-1.8e-4f) : double(-1.2e-4f);
  const double c1 = siliceux ? double(9e-6f) : double(6e-6f);
  const double c3 = siliceux ? double(2.3e-11f) : double(1.4e-11f);
  const double palier = siliceux ? double(0.014f) : double(0.012f);
  if (theta > limite)
    eps_th = palier;
  else if (theta >= 20.0)
    eps_th = c0 + (c1 + c3 * theta * theta) * theta;
}

void LOC_LOIS_FORCE_DEFORMATION_BETON(bool siliceux, bool dilatation, bool traction, double theta,
                                      double theta_max, double eps, double fck, double& sigma, double& module,
                                      double& eps_th) {
  sigma = 0.0, module = 0.0;
  LOC_LOIS_DILATATION_BETON(siliceux, dilatation, theta, eps_th);
  const double f = fck * LOC_INTERPOLER(siliceux ? B2 : B5, theta_max);
  const double e1 = LOC_INTERPOLER(siliceux ? B3 : B6, theta_max);
  const double ecu = LOC_INTERPOLER(siliceux ? B4 : B7, theta_max);
  if (e1 < 0.0) {
    char ligne[64];
    std::snprintf(ligne, sizeof ligne, "incendie , probleme eps1T <0 %g", e1);
    TEXTE_MOD::ECRIRE_CONSOLE(ligne);
  }
  const double u = eps_th - eps;
  if (u > 0.0 && u < ecu) {
    if (u < e1) {
      const double r = u / e1;
      sigma = 3.0 * u * f / (e1 * (2.0 + r * r * r));
    } else {
      sigma = f * (ecu - u) / (ecu - e1);
    }
  } else if (u < 0.0 && traction) {
    sigma = 1.5 * f * u / e1;
  }
  // At the origin (|u| within the threshold, either side of it: the state of
  // a free bar, whose strain is nil up to the solution's rounding) the secant
  // is the tangent at the origin, 1.5 f / e1.
  if (std::abs(u) > std::max(0.0, SEUIL_BETON * e1))
    module = sigma / u;
  else
    module = 1.5 * f / e1;
}

namespace {

// Whether the law strain u of concrete whose highest temperature is
// theta_max lies within the law's origin threshold, 0.001 eps_c1.
bool LOC_A_L_ORIGINE(bool siliceux, double theta_max, double u) {
  return std::abs(u) <= SEUIL_BETON * LOC_INTERPOLER(siliceux ? B3 : B6, theta_max);
}

}  // namespace

void LOC_INTEGRATION_EFFORTS_BETON(int type, std::span<const double> TMAILLE, std::span<const double> TMAILLEX,
                                   const FEU_MAILLAGE_MOD::FEU_MAILLAGE_TYPE& MAILLAGE,
                                   std::span<const double> TAB_DEF_TOT, bool siliceux, bool dilatation,
                                   bool traction, double fck, double (&efforts)[3], double (&raideurs)[6],
                                   std::span<double> TAB_SIGB_MAIL) {
  std::fill(std::begin(efforts), std::end(efforts), 0.0);
  std::fill(std::begin(raideurs), std::end(raideurs), 0.0);
  std::int32_t n = 0;
  FEU_MAILLAGE_MOD::FEU_MAILLAGE_GETNBMAILLE(MAILLAGE, n);
  std::vector<double> YOUNGX(std::size_t(std::max(n, 0)));
  // The services' texts are never shown (none of their failures can arise
  // here): a short buffer keeps their blanking cheap in the cell loop.
  std::array<char, 96> message;
  int ier = 0;
  // Gradients of the law strain u = eps_th - eps across the section.
  double gy = 0.0, gz = 0.0;
  if (type == QOR_TYPE_PB::PB_PLAN)
    gy = TAB_DEF_TOT[1];
  else if (type == QOR_TYPE_PB::PB_GRILLE)
    gy = -TAB_DEF_TOT[1];
  else
    gy = TAB_DEF_TOT[2], gz = -TAB_DEF_TOT[1];
  for (std::int32_t i = 1; i <= n; ++i) {
    const std::size_t c = std::size_t(i - 1);
    double Y = 0.0, Z = 0.0;
    FEU_MAILLAGE_MOD::FEU_MAILLAGE_GETPOSMAILLE(MAILLAGE, i, Y, Z, ier, message);
    double eps = LOC_DEFORMATION_PLAN(type, TAB_DEF_TOT, Y, Z);
    double eps_th = 0.0;
    LOC_LOIS_DILATATION_BETON(siliceux, dilatation, TMAILLE[c], eps_th);
    double fraction = 1.0;
    if (!traction) {
      double u_moyen = 0.0;
      FEU_MAILLAGE_MOD::FEU_MAILLAGE_GETFRACTIONCOMPRIMEE(MAILLAGE, i, eps_th - eps, gy, gz, fraction, u_moyen,
                                                         ier, message);
      // A cell in extension by no more than the law's threshold at its
      // centroid is at the origin, not cracked: it keeps its whole area
      // (the law gives it the tangent at the origin and no stress).
      if (fraction == 0.0 && LOC_A_L_ORIGINE(siliceux, TMAILLEX[c], eps_th - eps))
        fraction = 1.0;
      else
        eps = eps_th - u_moyen;
    }
    double sigma = 0.0, E = 0.0;
    LOC_LOIS_FORCE_DEFORMATION_BETON(siliceux, dilatation, traction, TMAILLE[c], TMAILLEX[c], eps, fck, sigma, E,
                                     eps_th);
    if (!traction) E *= fraction, sigma *= fraction;
    if (E < 0.0) {
      char ligne[64];
      std::snprintf(ligne, sizeof ligne, "incendie, module secant <0 %g", E);
      TEXTE_MOD::ECRIRE_CONSOLE(ligne);
    }
    YOUNGX[c] = E;
    TAB_SIGB_MAIL[c] = sigma;
  }
  FEU_MAILLAGE_MOD::FEU_MAILLAGE_GET_NM(MAILLAGE, TAB_SIGB_MAIL.first(YOUNGX.size()), efforts, ier, message);
  FEU_MAILLAGE_MOD::FEU_MAILLAGE_GET_SECANTSTIFFNESSEB(MAILLAGE, YOUNGX, raideurs, ier, message);
  if (type == QOR_TYPE_PB::PB_PLAN) efforts[1] = -efforts[1];
}

// ---- steel ---------------------------------------------------------------------------------

FacteursAcier LOC_FACTEURS_ARMATURE(std::int32_t classe, std::int32_t laminage, double theta) {
  const bool x = classe == CLASSE_X, ecroui = laminage == ECROUI;
  const Table& ky = x ? A2X : (ecroui ? A3N : A2N);
  const Table& kp = x ? A4X : (ecroui ? A5N : A4N);
  const Table& kE = x ? A6X : (ecroui ? A7N : A6N);
  return {LOC_INTERPOLER(ky, theta), LOC_INTERPOLER(kp, theta), LOC_INTERPOLER(kE, theta), EPS_T_ARMATURE,
          EPS_U_ARMATURE};
}

FacteursAcier LOC_FACTEURS_PRECONTRAINTE(std::int32_t bar_toron, double theta) {
  const bool fils = bar_toron == FILS_TORONS;
  return {LOC_INTERPOLER(fils ? P2 : P3, theta), LOC_INTERPOLER(fils ? P4 : P5, theta),
          LOC_INTERPOLER(fils ? P6 : P7, theta), LOC_INTERPOLER(P8, theta), LOC_INTERPOLER(P9, theta)};
}

double LOC_LOI_ACIER(double x, double fy, double fp, double E, double eps_t, double eps_u) {
  if (x > EPS_ELLIPSE) {
    if (x >= eps_u) return 0.0;
    if (x >= eps_t) return fy * (1.0 - (x - eps_t) / (eps_u - eps_t));
    return fy;
  }
  const double s = E * x;
  if (s <= fp) return s;
  const Ellipse e = LOC_ELLIPSE(fy, fp, E);
  const double d = EPS_ELLIPSE - x;
  return fp - e.c + (e.b / e.a) * std::sqrt(e.a * e.a - d * d);
}

void LOC_INTEGRATION_EFFORTS_ACIERS(bool precontrainte, int type, const double (&cdg)[2], std::int32_t n,
                                    std::span<const double> TAB_PAS, std::span<const double> TAB_AS,
                                    std::span<const double> EPS0AS, std::span<const double> FSYKAS,
                                    std::span<const double> TAB_TEMPAS, std::span<const std::int32_t> BAR_TORON,
                                    std::span<const std::int32_t> CHAUD_FROID, std::span<const double> TAB_ES,
                                    bool dilatation, std::span<const double> TAB_DEF_EXT, double (&efforts)[3],
                                    double (&raideurs)[6], std::span<double> TAB_SIGAS,
                                    std::span<const std::int32_t> CLASSES, std::span<double> OPT_EPS0PFROID,
                                    std::span<double> OPT_TAB_SIGASPREC) {
  std::fill(std::begin(efforts), std::end(efforts), 0.0);
  std::fill(std::begin(raideurs), std::end(raideurs), 0.0);
  if (n <= 0) return;
  const std::size_t m = std::size_t(n);
  if (precontrainte && (OPT_EPS0PFROID.size() < m || OPT_TAB_SIGASPREC.size() < m)) return;
  for (std::size_t i = 0; i < m; ++i) {
    const double dy = TAB_PAS[2 * i] - cdg[0], dz = TAB_PAS[2 * i + 1] - cdg[1];
    const double theta = TAB_TEMPAS[i];
    const FacteursAcier k =
        precontrainte ? LOC_FACTEURS_PRECONTRAINTE(BAR_TORON[i], theta)
                      : LOC_FACTEURS_ARMATURE(i < CLASSES.size() ? CLASSES[i] : CLASSE_N, CHAUD_FROID[i], theta);
    const double eps_th = LOC_DILATATION_ACIER(precontrainte, dilatation, theta);
    const double eps = LOC_DEFORMATION_PLAN(type, TAB_DEF_EXT, dy, dz);
    const double eps_ref = precontrainte ? eps_th + OPT_EPS0PFROID[i] - EPS0AS[i] : 0.0;
    const double u = precontrainte ? eps_ref - eps : eps_th - eps;
    const double fy = FSYKAS[i] * k.ky, fp = FSYKAS[i] * k.kp, E = TAB_ES[i] * k.kE;
    const double signe = u < 0.0 ? -1.0 : 1.0;
    const double sigma = signe * LOC_LOI_ACIER(std::abs(u), fy, fp, E, k.eps_t, k.eps_u);
    const double sigma_ref =
        precontrainte ? signe * LOC_LOI_ACIER(std::abs(eps_ref), fy, fp, E, k.eps_t, k.eps_u) : 0.0;
    const double sn = sigma - sigma_ref;
    TAB_SIGAS[i] = sn;
    const double A = TAB_AS[i];
    efforts[0] += sn * A;
    if (type == QOR_TYPE_PB::PB_PLAN)
      efforts[1] -= dy * sn * A;
    else if (type == QOR_TYPE_PB::PB_GRILLE)
      efforts[1] += dy * sn * A;
    else
      efforts[1] += dy * sn * A, efforts[2] += dz * sn * A;
    double Es = E;
    if (!precontrainte) {
      if (std::abs(u) > SEUIL_ACIER) Es = sn / u;
    } else if (std::abs(eps) > SEUIL_ACIER) {
      Es = -sn / eps;
    } else {
      Es = LOC_TANGENTE_ACIER(std::abs(eps_ref), fy, fp, E, k.eps_t, k.eps_u);
    }
    const double EA = Es * A;
    raideurs[0] += EA;
    raideurs[1] += EA * dy;
    raideurs[2] += EA * dz;
    raideurs[3] += EA * (dy * dy + A / 4.0);
    raideurs[4] += EA * (dz * dz + A / 4.0);
    raideurs[5] += EA * dy * dz;
    if (precontrainte) {
      OPT_EPS0PFROID[i] = eps;
      OPT_TAB_SIGASPREC[i] = sigma_ref;
      TAB_SIGAS[i] = sigma;
    }
  }
}

// ---- strain plane and secant law of a heated section -------------------------------------

namespace {

// The total strain plane from the mean forces through the current law (KR,
// thermal plane TAB_DEF_THERM) in the thermal frame (yG, zG and the angle
// of cosine c and sine s), then into the geometric frame: TAB_DEF_TOT.
void LOC_PLAN_TOTAL(int type, std::span<const double> KR, std::span<const double> EFF_MOY,
                    std::span<const double> TAB_DEF_THERM, double yG, double zG, double c, double s,
                    std::span<double> TAB_DEF_TOT) {
  const bool d3 = type == QOR_TYPE_PB::PB_ESPACE;
  double T[3] = {TAB_DEF_THERM[0], TAB_DEF_THERM[1], d3 ? TAB_DEF_THERM[2] : 0.0};
  if (type == QOR_TYPE_PB::PB_PLAN) {
    T[0] -= EFF_MOY[0] / KR[0], T[1] -= EFF_MOY[2] / KR[1];
  } else if (type == QOR_TYPE_PB::PB_GRILLE) {
    T[1] += EFF_MOY[2] / KR[1];
  } else {
    T[0] -= EFF_MOY[0] / KR[0], T[1] -= EFF_MOY[4] / KR[1], T[2] -= EFF_MOY[5] / KR[2];
  }
  if (type == QOR_TYPE_PB::PB_PLAN) {
    TAB_DEF_TOT[0] = T[0] + yG * T[1], TAB_DEF_TOT[1] = T[1];
  } else if (type == QOR_TYPE_PB::PB_GRILLE) {
    TAB_DEF_TOT[0] = T[0] - yG * T[1], TAB_DEF_TOT[1] = T[1];
  } else {
    TAB_DEF_TOT[0] = T[0] + (yG * c + zG * s) * T[2] - (zG * c - yG * s) * T[1];
    TAB_DEF_TOT[1] = c * T[1] - s * T[2];
    TAB_DEF_TOT[2] = s * T[1] + c * T[2];
  }
}

// The resultants F and the six secant stiffnesses K of the section under
// plane E (geometric frame): the concrete cells, then the rebars and the
// tendons about the mesh's centre of gravity, each adding its own.
void LOC_INTEGRER_SECTION(int type, std::span<const double> E, std::span<const double> TMAILLE,
                          std::span<const double> TMAILLEX, const FEU_MAILLAGE_MOD::FEU_MAILLAGE_TYPE& MAILLAGE,
                          std::span<const std::int32_t> CLASSES, const ACIERS_SECTION& armatures,
                          const ACIERS_SECTION& cables, std::span<double> EPS0PFROID, bool siliceux, bool dilatation,
                          double fck, std::span<double> TAB_SIGB_MAIL, std::span<double> SIG_ARMATURES,
                          std::span<double> SIG_CABLES, std::span<double> SIG_CABLES_PREC, bool traction,
                          double (&F)[3], double (&K)[6]) {
  LOC_INTEGRATION_EFFORTS_BETON(type, TMAILLE, TMAILLEX, MAILLAGE, E, siliceux, dilatation, traction, fck, F, K,
                                TAB_SIGB_MAIL);
  double cdg[2];
  const auto ajouter = [&](const double (&f)[3], const double (&k)[6]) {
    for (int i = 0; i < 3; ++i) F[i] += f[i];
    for (int i = 0; i < 6; ++i) K[i] += k[i];
  };
  if (armatures.n > 0) {
    double f[3], k[6];
    FEU_MAILLAGE_MOD::FEU_MAILLAGE_GET_CDG(MAILLAGE, cdg);
    const ACIERS_SECTION& a = armatures;
    LOC_INTEGRATION_EFFORTS_ACIERS(false, type, cdg, a.n, a.TAB_PAS, a.TAB_AS, a.EPS0AS, a.FSYKAS, a.TAB_TEMPAS,
                                   a.BAR_TORON, a.CHAUD_FROID, a.TAB_ES, dilatation, E, f, k, SIG_ARMATURES, CLASSES);
    ajouter(f, k);
  }
  if (cables.n > 0) {
    double f[3], k[6];
    FEU_MAILLAGE_MOD::FEU_MAILLAGE_GET_CDG(MAILLAGE, cdg);
    const ACIERS_SECTION& a = cables;
    LOC_INTEGRATION_EFFORTS_ACIERS(true, type, cdg, a.n, a.TAB_PAS, a.TAB_AS, a.EPS0AS, a.FSYKAS, a.TAB_TEMPAS,
                                   a.BAR_TORON, a.CHAUD_FROID, a.TAB_ES, dilatation, E, f, k, SIG_CABLES, {},
                                   EPS0PFROID, SIG_CABLES_PREC);
    ajouter(f, k);
  }
}

// The stiffnesses KR and the thermal frame renewed from K: the principal
// values about the stiffness centroid (in a plane frame EA and I1, in space
// EA, I2 and I1), the frame on the centre with the cold-axes option or a
// vanishing axial stiffness (below 1e-5). Statuses CS_CENTRE and
// CS_RAIDEUR_NULLE.
void LOC_RENOUVELER_REPERE(int type, const double (&K)[6], std::span<double> KR, std::span<double> TAB_PCDG_THERM,
                           int& ier) {
  double EA = 0, I1 = 0, I2 = 0, angle = 0, yc = 0, zc = 0;
  int drapeau = 0;
  LOC_3X3MATRIX2PARAMETERS(K, EA, I1, I2, angle, yc, zc, drapeau);
  if (drapeau != 0) {
    ier = drapeau == 2 ? CS_CENTRE : CS_RAIDEUR_NULLE;
    return;
  }
  KR[0] = EA;
  if (type == QOR_TYPE_PB::PB_PLAN) KR[1] = I1;
  if (type == QOR_TYPE_PB::PB_ESPACE) KR[1] = I2, KR[2] = I1;
  if (FEU_OPTIONS_ANALYSE::OPT_AXES_FROIDS || std::abs(K[0]) < double(1e-5f)) yc = zc = angle = 0.0;
  TAB_PCDG_THERM[0] = yc, TAB_PCDG_THERM[1] = zc, TAB_PCDG_THERM[2] = angle;
}

// The total plane E in the thermal frame (TAB_DEF_THERM_PREC), and the
// equivalent thermal strains that make the law KR return the resultants F
// at that plane (TAB_DEF_THERM).
void LOC_DEFORMATIONS_EQUIVALENTES(int type, std::span<const double> KR, std::span<const double> TAB_PCDG_THERM,
                                   std::span<const double> E, const double (&F)[3], std::span<double> TAB_DEF_THERM,
                                   std::span<double> TAB_DEF_THERM_PREC) {
  const bool d3 = type == QOR_TYPE_PB::PB_ESPACE;
  const double yG = TAB_PCDG_THERM[0], zG = TAB_PCDG_THERM[1];
  const double c = std::cos(TAB_PCDG_THERM[2]), s = std::sin(TAB_PCDG_THERM[2]);
  double P[3];
  if (type == QOR_TYPE_PB::PB_PLAN) {
    P[0] = E[0] - yG * E[1], P[1] = E[1];
    TAB_DEF_THERM[0] = P[0] + F[0] / KR[0];
    TAB_DEF_THERM[1] = P[1] + (F[1] + yG * F[0]) / KR[1];
  } else if (type == QOR_TYPE_PB::PB_GRILLE) {
    P[0] = E[0] + yG * E[1], P[1] = E[1];
    TAB_DEF_THERM[0] = P[0] + F[0] / KR[0];
    TAB_DEF_THERM[1] = P[1] + (F[1] - yG * F[0]) / KR[1];
  } else {
    P[0] = E[0] + zG * E[1] - yG * E[2], P[1] = c * E[1] + s * E[2], P[2] = -s * E[1] + c * E[2];
    const double F2 = c * F[1] + s * F[2] - (yG * c + zG * s) * F[0];
    const double F3 = -s * F[1] + c * F[2] - (zG * c - yG * s) * F[0];
    TAB_DEF_THERM[0] = P[0] + F[0] / KR[0];
    TAB_DEF_THERM[1] = P[1] + F3 / KR[1];
    TAB_DEF_THERM[2] = P[2] - F2 / KR[2];
  }
  for (std::size_t i = 0; i < (d3 ? 3u : 2u); ++i) TAB_DEF_THERM_PREC[i] = P[i];
}

}  // namespace

void LOC_CALC_DEF_CTR_FEU_INTEGR_EFF_RIG(
    int type, bool repere, std::span<double> KR, std::span<const double> EFF_MOY, std::span<double> TAB_PCDG_THERM,
    std::span<double> TAB_DEF_THERM, std::span<double> TAB_DEF_THERM_PREC, std::span<double> TAB_DEF_TOT,
    std::span<const double> TMAILLE, std::span<const double> TMAILLEX,
    const FEU_MAILLAGE_MOD::FEU_MAILLAGE_TYPE& MAILLAGE, std::span<const std::int32_t> CLASSES,
    const ACIERS_SECTION& armatures, const ACIERS_SECTION& cables, std::span<double> EPS0PFROID, bool siliceux,
    bool dilatation, double fck, std::span<double> TAB_SIGB_MAIL, std::span<double> SIG_ARMATURES,
    std::span<double> SIG_CABLES, std::span<double> SIG_CABLES_PREC, bool traction, int& ier) {
  ier = 0;
  const bool d3 = type == QOR_TYPE_PB::PB_ESPACE;
  LOC_PLAN_TOTAL(type, KR, EFF_MOY, TAB_DEF_THERM, TAB_PCDG_THERM[0], TAB_PCDG_THERM[1], std::cos(TAB_PCDG_THERM[2]),
                 std::sin(TAB_PCDG_THERM[2]), TAB_DEF_TOT);
  const std::span<const double> E = TAB_DEF_TOT.first(d3 ? 3 : 2);
  double F[3], K[6];
  LOC_INTEGRER_SECTION(type, E, TMAILLE, TMAILLEX, MAILLAGE, CLASSES, armatures, cables, EPS0PFROID, siliceux,
                       dilatation, fck, TAB_SIGB_MAIL, SIG_ARMATURES, SIG_CABLES, SIG_CABLES_PREC, traction, F, K);
  const double petit = double(1e-10f);
  if (K[0] <= petit) {
    ier = CS_RAIDEUR_NULLE;
    return;
  }
  if (repere) LOC_RENOUVELER_REPERE(type, K, KR, TAB_PCDG_THERM, ier);
  if (ier != 0) return;
  LOC_DEFORMATIONS_EQUIVALENTES(type, KR, TAB_PCDG_THERM, E, F, TAB_DEF_THERM, TAB_DEF_THERM_PREC);
}


// ---- steel items of a fire section --------------------------------------------------------

namespace {

// The user number of kernel bar b, for messages (b itself when unknown).
std::int32_t LOC_NUM_EXT_BAR(std::int32_t b) {
  const auto& l = PRS_MOD::PRS_LST_NUM_EXT_BAR;
  return b >= 1 && std::size_t(b) <= l.size() ? l[std::size_t(b - 1)] : b;
}

// A message with its value, then the caller's code.
void LOC_ERREUR(int numero, int param, int valeur, int code, int& ier) {
  QORERR_MOD::QORERR_SIGNALER(numero, param, valeur);
  ier = code;
}

// After the read of record `num` of a steel item (status st): false, with
// status 10 after message `illisible`, or 9 after message `absent` naming
// the bar `ext`, when it cannot be used.
bool LOC_LU(int st, bool existe, int illisible, int absent, std::int32_t num, std::int32_t ext, int& ier) {
  if (st != 0) {
    LOC_ERREUR(illisible, num, num, PA_ACIER_ILLISIBLE, ier);
    return false;
  }
  if (!existe) {
    LOC_ERREUR(absent, ext, num, PA_ACIER_ABSENT, ier);
    return false;
  }
  return true;
}

}  // namespace

void LOC_POSITION_ARMATURES(int type, std::int32_t genre, double B, double H, const ARM_ARMATURE_MOD::ARM_STR& ARM,
                            std::int32_t n, std::span<double> TAB_PAS, int& ier) {
  using namespace QOR_MOTS_CLES;
  ier = 0;
  // The height along y, or along z for a rectangle or a perimeter in a space frame.
  const bool debout = type == QOR_TYPE_PB::PB_ESPACE && genre != SEC_SECTION_MOD::SEC_DALLE;
  for (std::int32_t i = 1; i <= n; ++i) {
    std::int32_t s = 0, c = 0;
    double q = 0, u = 0;
    std::array<double, 2> p{};
    ARM_ARMATURE_MOD::ARM_ARMATURE_LIRE_PARAM_STR(ARM, i, {&s, &q, &c, &u, &p});
    double y = 0, z = 0;
    if (u < 0) {
      y = p[0];
      z = p[1];
    } else {
      double h = 0, l = 0;  // across the height, across the width
      switch (c) {
        case MOT_WY: case MOT_INFERIEURE: h = u - B / 2; break;
        case MOT_VY: case MOT_CUMULER: h = B / 2 - u; break;
        case MOT_WZ: l = u - H / 2; break;
        case MOT_VZ: l = H / 2 - u; break;
        default: break;
      }
      y = debout ? l : h;
      z = debout ? h : l;
      // A cover of the whole depth across its face, or more, puts the bars on
      // the opposite face or beyond it: outside the concrete.
      const double profondeur = c == MOT_WZ || c == MOT_VZ ? H : B;
      if (u >= profondeur) {
        LOC_ERREUR(2156, s, PA_ENROBAGE, PA_ENROBAGE, ier);
        return;
      }
    }
    TAB_PAS[std::size_t(2 * (i - 1))] = y;
    TAB_PAS[std::size_t(2 * (i - 1) + 1)] = z;
  }
}

void LOC_PARAM_ARMATURES(std::int32_t barre, const FEU_MAILLAGE_MOD::FEU_MAILLAGE_TYPE& MAILLAGE,
                         std::span<const double> TEMPERATURES, const ARM_ARMATURE_MOD::ARM_STR& ARM,
                         std::span<std::int32_t> CLASSES, std::int32_t n, std::span<const double> TAB_PAS,
                         std::span<double> TAB_AS, std::span<double> EPS0AS, std::span<double> FSYKAS,
                         std::span<double> TAB_TEMPAS, std::span<std::int32_t> BAR_TORON,
                         std::span<std::int32_t> CHAUD_FROID, std::span<double> TAB_ES, int& ier) {
  ier = 0;
  if (n < 1) return;
  const std::int32_t ext = LOC_NUM_EXT_BAR(barre);
  // Diameters of the entries not reached stay 0: their temperature is then
  // the hottest cell under their point.
  std::vector<double> DAS(std::size_t(n), 0.0);
  ACIER_MOD::ACIER_STR acier;
  for (std::int32_t i = 1; i <= n; ++i) {
    const auto k = std::size_t(i - 1);
    std::int32_t s = 0;
    double q = 0, u = 0;
    ARM_ARMATURE_MOD::ARM_ARMATURE_LIRE_PARAM_STR(ARM, i, {.acier = &s, .quantite = &q, .enrobage = &u});
    bool existe = false;
    int st = 0;
    ACIER_MOD::ACIER_LIRE_EN_BD(acier, s, existe, st);
    if (!LOC_LU(st, existe, 2149, 2148, s, ext, ier)) break;
    double d = 0, A = 0, E = 0, fyk = 0;
    std::int32_t classe = 0, laminage = 0;
    ACIER_MOD::ACIER_LIRE_PARAM(acier, {&d, &A, &E, &fyk, &classe, &laminage});
    DAS[k] = d;
    if (E < 0 || fyk <= 0) {
      LOC_ERREUR(2161, s, s, PA_RESISTANCE, ier);
      break;
    }
    if (0.5 * d > u && u > 0) {
      LOC_ERREUR(2156, s, PA_DIAMETRE, PA_DIAMETRE, ier);
      break;
    }
    TAB_AS[k] = q * A;
    TAB_ES[k] = E;
    FSYKAS[k] = fyk;
    CHAUD_FROID[k] = laminage;
    BAR_TORON[k] = 0;
    CLASSES[k] = classe;
    EPS0AS[k] = 0;
  }
  FEU_MAILLAGE_MOD::FEU_MAILLAGE_GETMAXLOCAL(MAILLAGE, TAB_PAS.first(std::size_t(2 * n)), DAS, TEMPERATURES,
                                             TAB_TEMPAS.first(std::size_t(n)));
  ACIER_MOD::ACIER_VIDER(acier);
  // An entry whose bar reaches no cell lies outside the section.
  for (std::int32_t i = 1; i <= n && ier == 0; ++i) {
    if (std::isfinite(TAB_TEMPAS[std::size_t(i - 1)])) continue;
    std::int32_t s = 0;
    ARM_ARMATURE_MOD::ARM_ARMATURE_LIRE_PARAM_STR(ARM, i, {.acier = &s});
    LOC_ERREUR(2156, s, PA_HORS_SECTION, PA_ENROBAGE, ier);
  }
}


void LOC_POSITION_CABLES(int type, std::int32_t barre, std::span<const double> EXC, int code_orientation,
                         double beta, double t, const double (&cdg)[2], std::span<const std::int32_t> TAB_ICAB,
                         std::int32_t n, std::span<double> TAB_PAP, VUES::VueV WB, VUES::VueK KB, int& ier) {
  namespace I = PREC_INTERSECT_CABLE_PLAN_MOD;
  ier = 0;
  // The ends with their eccentricities and the section axes, read once.
  std::array<double, 6> pos{};
  std::array<double, 9> repere{};
  FEU_GET_REPEREAFROID(type, barre, EXC, beta, WB, KB, pos, repere, ier);
  if (ier != 0) return;
  const std::size_t dim = type == QOR_TYPE_PB::PB_ESPACE ? 3 : 2;
  std::array<double, 3> point{}, axe{};
  double l = 0;
  for (std::size_t k = 0; k < dim; ++k) {
    axe[k] = pos[3 + k] - pos[k];
    l += axe[k] * axe[k];
    point[k] = t * pos[k] + (1 - t) * pos[3 + k];
  }
  l = std::sqrt(l);
  for (std::size_t k = 0; k < dim; ++k) axe[k] /= l;
  for (std::int32_t i = 1; i <= n; ++i) {
    const std::int32_t c = TAB_ICAB[std::size_t(i - 1)];
    int nb = 0, st = 0;
    std::array<double, 6> glo{}, loc{};
    I::PREC_INTERSECT_CABLE_PLAN(type, int(dim), 1, 2, c, std::span(point).first(dim), std::span(axe).first(dim),
                                 code_orientation, beta, nb, I::TAB2<double>(glo.data(), int(dim), 2),
                                 I::TAB2<double>(loc.data(), int(dim), 2), st);
    if (st != 0 || nb != 1) {
      LOC_ERREUR(2166, c, c, PA_RESISTANCE, ier);
      return;
    }
    std::array<double, 3> d{};
    for (std::size_t k = 0; k < dim; ++k) d[k] = glo[k] - point[k];
    double y = 0, z = 0;
    if (dim == 2) {
      y = d[1] + cdg[0];
    } else {
      y = repere[3] * d[0] + repere[4] * d[1] + repere[5] * d[2] + cdg[0];
      z = repere[6] * d[0] + repere[7] * d[1] + repere[8] * d[2] + cdg[1];
    }
    TAB_PAP[std::size_t(2 * (i - 1))] = y;
    TAB_PAP[std::size_t(2 * (i - 1) + 1)] = z;
  }
}

void LOC_PARAM_PREC(std::int32_t barre, const FEU_MAILLAGE_MOD::FEU_MAILLAGE_TYPE& MAILLAGE,
                    std::span<const double> TEMPERATURES, std::span<std::int32_t> TAB_ICAB,
                    std::span<double> TAB_RAY_CAB, std::int32_t n, std::span<const double> TAB_PAP,
                    std::span<double> TAB_AP, std::span<double> EPS0AP, std::span<double> FSYKAP,
                    std::span<double> TAB_TEMPAP, std::span<std::int32_t> BAR_TORON_P,
                    std::span<std::int32_t> CHAUD_FROID_P, std::span<double> TAB_EP, int& ier) {
  ier = 0;
  if (n < 1) return;
  const std::int32_t ext = LOC_NUM_EXT_BAR(barre);
  // Skipped entries and those not reached keep a diameter of 0.
  std::vector<double> DAS(std::size_t(n), 0.0);
  std::vector<char> rempli(std::size_t(n), 0);
  for (std::int32_t i = 1; i <= n; ++i) {
    const auto k = std::size_t(i - 1);
    const std::int32_t c = TAB_ICAB[k];
    if (c <= 0) continue;
    CBL_MOD::CBL_CABLE cable;
    bool existe = false;
    int st = 0;
    CBL_MOD::CBL_LIRE_EN_BD(cable, c, existe, st);
    if (!LOC_LU(st, existe, 2165, 2164, c, ext, ier)) break;
    std::int32_t dispo = 0, m = 0;
    CBL_MOD::CBL_LIRE_CARA(cable, nullptr, &dispo, &m, nullptr, nullptr, nullptr, nullptr);
    CBL_MOD::CBL_VIDER(cable);
    PRC_MOD::PRC_DISPOSITIF d;
    PRC_MOD::PRC_LIRE_EN_BD(d, dispo, existe, st);
    if (st != 0) {
      ier = st;
      break;
    }
    if (!existe) continue;
    double Ap = 0, sigma = 0, Ep = 0, fpk = 0;
    PRC_MOD::PRC_LIRE_CARA(d, {.section = &Ap, .sigma_tension = &sigma, .module_ep = &Ep, .fprg = &fpk});
    PRC_MOD::PRC_VIDER(d);
    if (Ep <= 1e-6 || fpk <= 0) {
      LOC_ERREUR(2163, c, c, PA_RESISTANCE, ier);
      break;
    }
    TAB_ICAB[k] = c;
    DAS[k] = std::sqrt(4.0 * std::max(Ap, 0.0));
    TAB_RAY_CAB[k] = DAS[k] / 2;
    // A negative count tensions the units one after another: still |m| units.
    TAB_AP[k] = double(std::abs(m)) * Ap;
    TAB_EP[k] = Ep;
    FSYKAP[k] = fpk;
    CHAUD_FROID_P[k] = ECROUI;
    BAR_TORON_P[k] = FILS_TORONS;
    EPS0AP[k] = sigma / Ep;
    rempli[k] = 1;
  }
  FEU_MAILLAGE_MOD::FEU_MAILLAGE_GETMAXLOCAL(MAILLAGE, TAB_PAP.first(std::size_t(2 * n)), DAS, TEMPERATURES,
                                             TAB_TEMPAP.first(std::size_t(n)));
  // A tendon that reaches no cell passes outside the section.
  for (std::size_t k = 0; k < std::size_t(n) && ier == 0; ++k)
    if (rempli[k] && !std::isfinite(TAB_TEMPAP[k])) LOC_ERREUR(2166, TAB_ICAB[k], TAB_ICAB[k], PA_RESISTANCE, ier);
}

// ---- mean bar forces ----------------------------------------------------------------------

void LOC_LIRE_RESULTATS_CAS(std::int32_t cas, ResultatsCas& lus) {
  lus.cas = cas;
  lus.rangs.clear();
  namespace L = QOR_RESU_LIRE_BD_MOD;
  L::QOR_RESU_LIRE_RESULTAT(cas, RESU_CAS_FEU, lus.r, lus.ier);
  // the statuses of the section reader on the base: a record that cannot be
  // read is LIR_NON_LU
  if (lus.ier != 0 && lus.ier != L::LIR_CAS_INVALIDE) lus.ier = L::LIR_NON_LU;
  if (lus.ier != 0) return;
  const std::size_t nb = std::min(std::size_t(std::max(lus.r.PROLOGUE[2], 0)), lus.r.NUMS_EXT_BARS.size());
  for (std::size_t i = 0; i < nb; ++i) lus.rangs[std::abs(lus.r.NUMS_EXT_BARS[i])] = std::int32_t(i + 1);
}

void LOC_CALCUL_EFF_MOYEN(std::int32_t barre, std::int32_t cas, std::span<std::int32_t> IOK,
                          std::span<double> EFF_MOY, int& ier, ResultatsCas* lus) {
  namespace L = QOR_RESU_LIRE_BD_MOD;
  ier = 0;
  std::fill(EFF_MOY.begin(), EFF_MOY.end(), 0.0);
  const std::size_t nc = EFF_MOY.size();
  std::int32_t rang = 0, n = 0;
  int st = 0;
  // Section i of the bar (0: its count), from the record read once or from
  // the base.
  const auto lire = [&](std::int32_t i, std::int32_t& nb, const L::SortiesBarre& s) {
    if (lus == nullptr) return L::QOR_RESU_LIRE_RESU_1BAR(L::PAR_NUMERO, barre, rang, cas, RESU_CAS_FEU, i, nb, st, s);
    if (lus->ier != 0) return void(st = lus->ier);
    if (i == 1 && s.compte_seul) {
      const auto it = lus->rangs.find(std::abs(barre));
      rang = it == lus->rangs.end() ? 0 : it->second;
    }
    L::QOR_RESU_LIRE_RESU_1BAR_LU(lus->r, L::PAR_RANG, barre, rang, i, nb, st, s);
  };
  {
    L::SortiesBarre compte;
    compte.compte_seul = true;
    lire(1, n, compte);
  }
  if (st != 0) {
    LOC_ERREUR(2126, 0, st, EM_COMPTE, ier);
    return;
  }
  // The forces are the first positions of a section, in the component order.
  std::vector<double> EFF(nc, 0.0), EFF0(nc, 0.0), EFFC(nc, 0.0), valeurs(nc, 0.0);
  std::int32_t j = 0;
  double XE = 0, XE0 = 0, L_couverte = 0;
  for (std::int32_t i = 1; i <= n; ++i) {
    L::SortiesBarre s;
    s.xe = &XE;
    s.iok = IOK;
    s.resun = valeurs;
    std::int32_t nb = 0;
    lire(i, nb, s);
    if (st != 0) {
      LOC_ERREUR(2126, 0, st, EM_LECTURE, ier);
      break;
    }
    const auto drapeau = [&](std::size_t k) { return k < IOK.size() && IOK[k] != 0; };
    if (!drapeau(0) && !drapeau(1) && !drapeau(2)) continue;
    EFF = valeurs;
    ++j;
    if (j > 1) {
      const double d = XE - XE0;
      L_couverte += d;
      for (std::size_t k = 0; k < nc; ++k) EFFC[k] += 0.5 * d * (EFF0[k] + EFF[k]);
    }
    EFF0 = EFF;
    XE0 = XE;
  }
  if (j == 0 || (j >= 2 && L_couverte <= 0)) {
    LOC_ERREUR(2153, barre, 0, EM_SANS_EFFORT, ier);
    return;
  }
  for (std::size_t k = 0; k < nc; ++k) EFF_MOY[k] = j == 1 ? EFF0[k] : EFFC[k] / L_couverte;
}


// ---- cold bar frame and eccentricities ----------------------------------------------------

void FEU_GET_REPEREAFROID(int type, std::int32_t barre, std::span<const double> EXC, double beta, VUES::VueV WB,
                          VUES::VueK KB, std::span<double> POS, std::span<double> REPERE_FROID, int& ier) {
  namespace Q = QRN_NOYAU_COMPATIBILITE;
  ier = 0;
  int nb = 0;
  std::array<int, 2> noeuds{};
  Q::QRN_DEF_LECT_NOEUDS_BAR(0, barre, nb, noeuds, WB, KB, ier);
  if (ier != 0) return;
  if (nb != 2) {
    ier = 2;
    return;
  }
  std::array<double, 3> X1{}, X2{};
  const std::size_t dim = type == QOR_TYPE_PB::PB_ESPACE ? 3 : 2;
  Q::QRN_DEF_LECT_NOEUDS(0, noeuds[0], std::span(X1).first(dim), WB, KB, ier);
  if (ier != 0) return;
  Q::QRN_DEF_LECT_NOEUDS(0, noeuds[1], std::span(X2).first(dim), WB, KB, ier);
  if (ier != 0) return;
  std::array<double, 3> d{};
  for (std::size_t k = 0; k < 3; ++k) {
    POS[k] = X1[k] + EXC[k];
    POS[3 + k] = X2[k] + EXC[3 + k];
    d[k] = POS[3 + k] - POS[k];
  }
  const double l = std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]);
  const std::array<double, 3> x{d[0] / l, d[1] / l, d[2] / l};
  std::array<double, 3> y0{0, 1, 0};
  if (x[0] != 0.0 || x[1] != 0.0) {
    const double h = std::sqrt(x[0] * x[0] + x[1] * x[1]);
    y0 = {-x[1] / h, x[0] / h, 0};
  }
  std::array<double, 3> z0{x[1] * y0[2] - x[2] * y0[1], x[2] * y0[0] - x[0] * y0[2], x[0] * y0[1] - x[1] * y0[0]};
  const double nz = std::sqrt(z0[0] * z0[0] + z0[1] * z0[1] + z0[2] * z0[2]);
  for (auto& v : z0) v /= nz;
  const double c = std::cos(beta), s = std::sin(beta);
  for (std::size_t k = 0; k < 3; ++k) {
    REPERE_FROID[k] = x[k];
    REPERE_FROID[3 + k] = c * y0[k] + s * z0[k];
    REPERE_FROID[6 + k] = c * z0[k] - s * y0[k];
  }
}

void LOC_COMPOSE_EXCENTREMENT(int type, std::int32_t barre, std::span<const double> decalage, std::span<double> EXC,
                              double& beta, VUES::VueV WB, VUES::VueK KB, int& ier) {
  std::array<double, 6> pos{};
  std::array<double, 9> repere{};
  FEU_GET_REPEREAFROID(type, barre, EXC, beta, WB, KB, pos, repere, ier);
  if (type == QOR_TYPE_PB::PB_PLAN || type == QOR_TYPE_PB::PB_GRILLE || type == QOR_TYPE_PB::PB_ESPACE)
    for (std::size_t k = 0; k < 3; ++k) {
      const double w = decalage[0] * repere[3 + k] + decalage[1] * repere[6 + k];
      EXC[k] += w;
      EXC[3 + k] += w;
    }
  beta += decalage[2];
}

void LOC_3X3MATRIX2PARAMETERS(std::span<const double> K, double& EA, double& EI1, double& EI2, double& theta,
                              double& yG, double& zG, int& drapeau) {
  const double petit = double(1e-10f), relatif = double(1e-8f);
  if (K[0] <= petit) {
    drapeau = 1;
    return;
  }
  yG = K[1] / K[0];
  zG = K[2] / K[0];
  const double Iy = (K[0] * yG - 2.0 * K[1]) * yG + K[3];
  const double Iz = (K[0] * zG - 2.0 * K[2]) * zG + K[4];
  const double Iyz = (K[0] * zG - K[2]) * yG + K[5] - K[1] * zG;
  const double ry = K[1] - K[0] * yG, rz = K[2] - K[0] * zG;
  if (ry * ry > relatif * K[0] * K[0] || rz * rz > relatif * K[0] * K[0]) {
    drapeau = 2;
    return;
  }
  theta = Iyz * Iyz > relatif * (Iy * Iy + Iz * Iz) ? 0.5 * std::atan2(2.0 * Iyz, Iy - Iz) : 0.0;
  const double c = std::cos(theta), s = std::sin(theta);
  EI1 = c * c * Iy + 2.0 * s * c * Iyz + s * s * Iz;
  EI2 = s * s * Iy - 2.0 * s * c * Iyz + c * c * Iz;
  EA = K[0];
  drapeau = EI1 <= petit || EI2 <= petit ? 1 : 0;
}

double LOC_UNIT(std::int32_t code) {
  switch (code) {
    case 102: return 1000.0 / double(9.81f);
    case 103: return 1000.0;
    default: return 1.0;
  }
}

// ---- the iteration's driver over the fire bars ---------------------------------------------

namespace {

namespace QRN = QRN_NOYAU_COMPATIBILITE;

// Reading code 2 of the 2126 family (or the reader's own code).
void LOC_ERREUR_BD(int st, int code, int& ier) { LOC_ERREUR(2126, 0, st, code, ier); }

// The tendons crossing bar `ext`: every cable of the tension-state table
// whose support-bar list names it (once per entry), or that has none.
void LOC_CABLES_BARRE(std::int32_t ext, std::int32_t chargement, bool phase, std::vector<std::int32_t>& cables,
                      int& ier) {
  cables.clear();
  CB0_MOD::CB0_TABLE t;
  bool present = false;
  int e = 0;
  CB0_MOD::CB0_LIRE_EN_BD(t, present, e);
  bool existe = false;
  QOR_CHGPHS_STR_MOD::CHGPHS_STR_EXISTENCE_NUM_BD(phase, chargement, existe, e);
  if (e != 0 || !existe) return LOC_ERREUR(2147, 0, -chargement, DB_LECTURE_ARMATURE, ier);
  const std::int32_t nc = present ? CB0_MOD::CB0_NB_CAB(t) : 0;
  std::vector<std::int32_t> nums(static_cast<std::size_t>(std::max(nc, 0)));
  if (nc > 0) CB0_MOD::CB0_LIRE_TAB_NUMCABLE_CB0(t, nums, e);
  for (const std::int32_t c : nums) {
    CBL_MOD::CBL_CABLE cab;
    bool trouve = false;
    CBL_MOD::CBL_LIRE_EN_BD(cab, c, trouve, e);
    if (!trouve) return LOC_ERREUR(2147, 0, -chargement, DB_LECTURE_ARMATURE, ier);
    const std::int32_t nb = CBL_MOD::CBL_NB_BAR(cab);
    if (nb < 1) {
      cables.push_back(c);
      continue;
    }
    std::vector<std::int32_t> barres(static_cast<std::size_t>(nb));
    CBL_MOD::CBL_LIRE_NUMBAR(cab, barres);
    for (const std::int32_t b : barres)
      if (b == ext) cables.push_back(c);
  }
}

// The bar's fire section: the record itself into s, its kind, sizes,
// material, mesh number and principal angle into d. Status 2 (2143) the
// section unreadable, 1 (2142) not defined.
void LOC_SECTION_BARRE(const FEU_CARA_BAR_SECT_MOD::FEU_BAR_SEC_STR& rec, DonneesBarre& d,
                       SEC_SECTION_MOD::SEC_SECTION_STR& s, int& ier) {
  d.section = FEU_CARA_BAR_SECT_MOD::FEU_BAR_SEC_NUM_SEC(rec);
  bool existe = false;
  int e = 0;
  SEC_SECTION_MOD::SEC_LECTURE_EN_BD(s, d.section, existe, e);
  if (e != 0) return LOC_ERREUR(2143, 0, d.section, 2, ier);
  if (!existe) return LOC_ERREUR(2142, d.ext, d.section, 1, ier);
  SEC_SECTION_MOD::SEC_LIRE_PARAM(s, {.type = &d.genre, .epaisseur = &d.taille1, .largeur = &d.taille2, .materiau = &d.materiau,
                                      .maillage = &d.num_maillage, .reserve = &d.ALPHA});
}

// The cell mesh and temperatures of section s under fire `feu`: those the
// cache holds for the fire, else read (the temperatures, then the mesh
// oriented for the problem type) and kept in it. A section whose mesh cannot
// be read, or whose temperatures are not one per cell, stops the bar (never
// a mesh or field of another definition). Statuses DB_TEMPERATURES (2159),
// 3 and 4 (2126) the temperatures unreadable, DB_MAILLAGE (2139) the mesh.
void LOC_TEMPERATURES_BARRE(int type, std::int32_t feu, const SEC_SECTION_MOD::SEC_SECTION_STR& s, DonneesBarre& d,
                            CacheSections* cache, int& ier) {
  if (cache != nullptr && cache->feu != feu) {
    cache->sections.clear();
    cache->feu = feu;
  }
  if (cache != nullptr) {
    if (const auto it = cache->sections.find(d.section); it != cache->sections.end()) {
      d.MAILLAGE = it->second.MAILLAGE;
      d.TMAILLE = it->second.TMAILLE;
      d.TMAILLEX = it->second.TMAILLEX;
    }
  }
  if (!d.TMAILLE.empty()) return;
  std::int32_t ncell = 0;
  int e = 0;
  SEC_SECTION_MOD::SEC_LECTURE_EN_BD_TEMPERATURE(feu, d.section, ncell, e);
  if (e == 1 || (e == 0 && ncell < 1)) return LOC_ERREUR(2159, feu, d.section, DB_TEMPERATURES, ier);
  if (e != 0) return LOC_ERREUR_BD(e, 3, ier);
  SEC_SECTION_MOD::SEC_LECTURE_EN_BD_TEMPERATURE(feu, d.section, ncell, e, &d.TMAILLE, &d.TMAILLEX);
  if (e != 0) return LOC_ERREUR_BD(e, 4, ier);
  std::array<char, 1024> msg{};
  bool existe = false;
  e = 0;
  FEU_MAILLAGE_MOD::FEU_MAILLAGE_LIRE_EN_BD(d.MAILLAGE, d.num_maillage, existe, e, msg);
  if (e != 0 || !existe || d.num_maillage < 1) return LOC_ERREUR(2139, d.section, 12, DB_MAILLAGE, ier);
  SEC_SECTION_MOD::SEC_ORIENTER_MAILLAGE(s, type, d.MAILLAGE);
  if (d.MAILLAGE.NBMAILLES != ncell || std::int32_t(d.TMAILLE.size()) != ncell ||
      std::int32_t(d.TMAILLEX.size()) != ncell)
    return LOC_ERREUR(2159, feu, d.section, DB_TEMPERATURES, ier);
  if (cache != nullptr) {
    ++cache->lectures;
    cache->sections[d.section] = SectionLue{d.MAILLAGE, d.TMAILLE, d.TMAILLEX};
  }
}

// The concrete of the section's material: fck in the stress unit of the
// material's unit code, the siliceous aggregate (code 1), the tension switch
// and the expansion. Statuses 6 (2145) unreadable, 5 (2144) not defined, 25
// (2160) fck not positive.
void LOC_BETON_BARRE(DonneesBarre& d, int& ier) {
  MAT_MATERIAU_MOD::MAT_MATERIAU_STR m;
  bool existe = false;
  int e = 0;
  MAT_MATERIAU_MOD::MAT_MATERIAU_LIRE_EN_BD(m, d.materiau, existe, e);
  if (e != 0) return LOC_ERREUR(2145, 0, d.materiau, 6, ier);
  if (!existe) return LOC_ERREUR(2144, d.ext, d.materiau, 5, ier);
  const auto pm = MAT_MATERIAU_MOD::MAT_MATERIAU_PARAM(m);
  d.fck = pm.FC28;
  if (!(d.fck > 0)) return LOC_ERREUR(2160, d.materiau, 0, 25, ier);
  d.fck *= LOC_UNIT(pm.UNITE);
  d.siliceux = pm.FEU_GRANULAT == 1;
  d.traction = pm.FEU_TRACTION;
  d.dilatation = pm.DILATATION;
}

// The rebars of the record's first layout (none without a layout), placed in
// the section and given their steels and temperatures (the highest the cells
// reached). Statuses DB_LECTURE_ARMATURE (2147) the layout unreadable, 7
// (2146) not defined, those of the placing and of the steels.
void LOC_ARMATURES_BARRE(int type, const FEU_CARA_BAR_SECT_MOD::FEU_BAR_SEC_STR& rec, DonneesBarre& d, int& ier) {
  std::int32_t na = 0;
  FEU_CARA_BAR_SECT_MOD::FEU_BAR_SEC_LIRE_ARMA(rec, na);
  std::vector<std::int32_t> arma(static_cast<std::size_t>(std::max(na, 0)));
  FEU_CARA_BAR_SECT_MOD::FEU_BAR_SEC_LIRE_ARMA(rec, na, arma);
  const std::int32_t a = na >= 1 ? arma[0] : 0;
  ARM_ARMATURE_MOD::ARM_STR arm;
  if (a != 0) {
    bool existe = false;
    int e = 0;
    ARM_ARMATURE_MOD::ARM_ARMATURE_LECTURE_EN_BD(arm, a, existe, e);
    if (e != 0) return LOC_ERREUR(2147, 0, a, DB_LECTURE_ARMATURE, ier);
    if (!existe) return LOC_ERREUR(2146, d.ext, a, 7, ier);
    d.NT = ARM_ARMATURE_MOD::ARM_ARMATURE_NT_ACIER(arm);
  }
  const auto n = std::size_t(std::max(d.NT, 0));
  d.TAB_PAS.assign(2 * n, 0.0);
  for (auto* v : {&d.TAB_AS, &d.TAB_ES, &d.FSYKAS, &d.EPS0AS, &d.TAB_TEMPAS}) v->assign(n, 0.0);
  for (auto* v : {&d.CHAUD_FROID, &d.BAR_TORON, &d.CLASSES}) v->assign(n, 0);
  LOC_POSITION_ARMATURES(type, d.genre, d.taille1, d.taille2, arm, d.NT, d.TAB_PAS, ier);
  if (ier != 0) return;
  LOC_PARAM_ARMATURES(d.barre, d.MAILLAGE, d.TMAILLEX, arm, d.CLASSES, d.NT, d.TAB_PAS, d.TAB_AS, d.EPS0AS, d.FSYKAS,
                      d.TAB_TEMPAS, d.BAR_TORON, d.CHAUD_FROID, d.TAB_ES, ier);
}

// The tendons whose cables cross the bar, placed at its middle (in space
// with the bar's orientation code), with their properties and temperatures
// (the current cells'). Statuses: those of the cable search, the
// orientation read, the placing and the properties.
void LOC_PRECONTRAINTE_BARRE(int type, std::int32_t chargement, bool phase, VUES::VueV WB, VUES::VueK KB,
                             DonneesBarre& d, int& ier) {
  LOC_CABLES_BARRE(d.ext, chargement, phase, d.TAB_NUM_CAB, ier);
  if (ier != 0) return;
  d.NCAB = std::int32_t(d.TAB_NUM_CAB.size());
  const auto nc = std::size_t(d.NCAB);
  d.TAB_PAP.assign(2 * nc, 0.0);
  for (auto* v : {&d.TAB_RAY_CAB, &d.TAB_AP, &d.TAB_EP, &d.FSYKAP, &d.EPS0AP, &d.TAB_TEMPAP}) v->assign(nc, 0.0);
  for (auto* v : {&d.CHAUD_FROID_P, &d.BAR_TORON_P}) v->assign(nc, 0);
  if (type == QOR_TYPE_PB::PB_ESPACE) {
    double b = 0;
    QRN::QRN_DEF_LECT_ROT_BETA(0, d.barre, d.code_orientation, b, WB, KB, ier);
    if (ier != 0) return;
  }
  LOC_POSITION_CABLES(type, d.barre, d.EXC, d.code_orientation, d.beta - d.ALPHA, 0.5, d.cdg, d.TAB_NUM_CAB, d.NCAB,
                      d.TAB_PAP, WB, KB, ier);
  if (ier != 0) return;
  LOC_PARAM_PREC(d.barre, d.MAILLAGE, d.TMAILLE, d.TAB_NUM_CAB, d.TAB_RAY_CAB, d.NCAB, d.TAB_PAP, d.TAB_AP, d.EPS0AP,
                 d.FSYKAP, d.TAB_TEMPAP, d.BAR_TORON_P, d.CHAUD_FROID_P, d.TAB_EP, ier);
}

}  // namespace

void LOC_DONNEES_BARRE(int type, std::int32_t barre, const FEU_CARA_BAR_SECT_MOD::FEU_BAR_SEC_STR& rec,
                       std::int32_t feu, std::int32_t cas, std::int32_t chargement, bool phase,
                       const TablesFeu& T, std::span<std::int32_t> IOK, VUES::VueV WB, VUES::VueK KB,
                       DonneesBarre& d, int& ier, CacheSections* cache, ResultatsCas* lus) {
  ier = 0;
  d = DonneesBarre{};
  d.barre = barre;
  d.ext = LOC_NUM_EXT_BAR(barre);
  for (int k = 0; k < 6; ++k) d.EXC[std::size_t(k)] = T.cara0(barre, 8 + k);
  d.beta = T.cara0(barre, 14);
  SEC_SECTION_MOD::SEC_SECTION_STR s;
  LOC_SECTION_BARRE(rec, d, s, ier);
  if (ier != 0) return;
  // the cold frame (its status is not looked at)
  int e = 0;
  FEU_GET_REPEREAFROID(type, barre, d.EXC, d.beta - d.ALPHA, WB, KB, d.POS, d.REPERE_FROID, e);
  LOC_TEMPERATURES_BARRE(type, feu, s, d, cache, ier);
  if (ier != 0) return;
  FEU_MAILLAGE_MOD::FEU_MAILLAGE_GET_CDG(d.MAILLAGE, d.cdg);
  LOC_BETON_BARRE(d, ier);
  if (ier != 0) return;
  LOC_ARMATURES_BARRE(type, rec, d, ier);
  if (ier != 0) return;
  LOC_PRECONTRAINTE_BARRE(type, chargement, phase, WB, KB, d, ier);
  if (ier != 0) return;
  // the mean forces of the last solution
  d.EFF_MOY.assign(type == QOR_TYPE_PB::PB_ESPACE ? 6 : 3, 0.0);
  LOC_CALCUL_EFF_MOYEN(d.ext, cas, IOK, d.EFF_MOY, ier, lus);
}

namespace {

// What the passes of one call share: the call's arguments, the working
// frame-update flag f (forced true for the final pass), whether this pass is
// the final one, and the count of the bars it stored.
struct PasseSecante {
  std::int32_t iteration = 0, feu = 0, cas = 0, chargement = 0;
  bool phase = false, dilatation = false;
  TablesFeu& T;
  const StockageChaud& stockage;
  VUES::VueV WB;
  VUES::VueK KB;
  CacheSections* cache = nullptr;
  ResultatsCas* lus = nullptr;
  std::span<std::int32_t> IOK;
  int type = 0;
  std::size_t nkr = 0;  // strain-plane components: 3 in space, 2 otherwise
  double tau = 0;       // relative tolerance of the strain test
  bool f = false;
  bool finale = false;
  std::int32_t stockes = 0;
};

// One fire bar through a pass: its data, its law in the kernel and the nine
// fire characteristics c1..c9 read from it, its cold E, its stiffnesses (KR0
// those the kernel held), its thermal frame and planes (PCDG, DEF_THERM,
// DEF_THERM_PREC, DEF_TOT) and the stresses of the hot plane.
struct BarreSecante {
  DonneesBarre d;
  MDL_MODELE_MOD::LoiBarre loi;
  std::array<double, 9> c{};
  double E = 0;
  std::array<double, 3> KR{}, KR0{};
  std::array<double, 3> pcdg{}, dth{}, dthp{}, tot{};
  std::vector<double> sigb, sigas, sigap, sigap_prec, eps0p;
};

ACIERS_SECTION LOC_ARMATURES(const DonneesBarre& d, std::span<const double> temperatures) {
  return {d.NT, d.TAB_PAS, d.TAB_AS, d.EPS0AS, d.FSYKAS, temperatures, d.BAR_TORON, d.CHAUD_FROID, d.TAB_ES};
}
ACIERS_SECTION LOC_CABLES(const DonneesBarre& d, std::span<const double> temperatures) {
  return {d.NCAB, d.TAB_PAP, d.TAB_AP, d.EPS0AP, d.FSYKAP, temperatures, d.BAR_TORON_P, d.CHAUD_FROID_P, d.TAB_EP};
}

// The bar's law and fire characteristics as the kernel holds them, E its
// Young's modulus, KR = KR0 from them: E c1 and E c6 in a plane frame, E c5
// for a grid's bending, E c5 and E c6 in space. Status: the kernel's, or
// CS_E_NUL for E <= 0.
void LOC_CARA_NOYAU(const PasseSecante& P, std::int32_t b, BarreSecante& B, int& ier) {
  B.loi = MDL_MODELE_MOD::MDL_LIRE_LOI_BARRE(b, P.WB, P.KB);
  ier = B.loi.ier;
  if (ier != 0) return;
  auto& c = B.c;
  QRN::QRN_CARA_RDM_BAR_FEU(P.type, 0, B.loi.type, B.loi.g1, B.loi.g2, c[0], c[1], c[2], c[3], c[4], c[5], c[6], c[7],
                            c[8], ier);
  if (ier != 0) return;
  const double E = B.loi.modules[0];
  B.E = E;
  if (!(E > 0)) {
    ier = CS_E_NUL;
    return;
  }
  const bool grille_ou_espace = P.type == QOR_TYPE_PB::PB_GRILLE || P.type == QOR_TYPE_PB::PB_ESPACE;
  B.KR = {E * c[0], grille_ou_espace ? E * c[4] : E * c[5], E * c[5]};
  B.KR0 = B.KR;
}

// With tendons, their reference strains eps0p from the section at 20
// degrees everywhere (steel temperatures 0, the frames zero, a copy of KR):
// kept in the table at iteration 1, taken from it afterwards. Status
// CS_INSTABLE (2152) when the cold plane fails.
void LOC_ETAT_FROID_CABLES(PasseSecante& P, std::int32_t b, BarreSecante& B, int& ier) {
  const DonneesBarre& d = B.d;
  if (d.NCAB < 1) return;
  const std::size_t nkr = P.nkr, ncell = std::size_t(d.MAILLAGE.NBMAILLES);
  std::array<double, 3> krt = B.KR, pc{}, dt{}, dtp{}, tot{};
  std::vector<double> froid(ncell, 20.0), zeros(std::size_t(d.NCAB), 0.0), zeros_a(std::size_t(d.NT), 0.0), sb(ncell),
      sa(std::size_t(d.NT)), sp(std::size_t(d.NCAB)), spp(std::size_t(d.NCAB));
  int e = 0;
  LOC_CALC_DEF_CTR_FEU_INTEGR_EFF_RIG(P.type, P.f, std::span(krt).first(nkr), d.EFF_MOY, pc, std::span(dt).first(nkr),
                                      std::span(dtp).first(nkr), std::span(tot).first(nkr), froid, froid, d.MAILLAGE,
                                      d.CLASSES, LOC_ARMATURES(d, zeros_a), LOC_CABLES(d, zeros), B.eps0p, d.siliceux,
                                      P.dilatation, d.fck, sb, sa, sp, spp, d.traction, e);
  if (e != 0) return LOC_ERREUR(2152, d.ext, 0, CS_INSTABLE, ier);
  auto ref = P.T.eps0pfroid(b);
  for (std::size_t k = 0; k < std::size_t(d.NCAB) && k < ref.size(); ++k) {
    if (P.iteration == 1) ref[k] = B.eps0p[k];
    else B.eps0p[k] = ref[k];
  }
}

// The hot strain plane of the bar's mean forces: the frame and planes loaded
// from the tables, KR from KR0, the cells, rebars and tendons integrated at
// their temperatures. Status CS_INSTABLE (2152) when it fails.
void LOC_PLAN_CHAUD(PasseSecante& P, std::int32_t b, BarreSecante& B, int& ier) {
  const DonneesBarre& d = B.d;
  const std::size_t nkr = P.nkr;
  std::copy_n(P.T.pcdg(b).begin(), 3, B.pcdg.begin());
  std::copy_n(P.T.def_therm(b).begin(), nkr, B.dth.begin());
  std::copy_n(P.T.def_therm_prec(b).begin(), nkr, B.dthp.begin());
  B.KR = B.KR0;
  int e = 0;
  LOC_CALC_DEF_CTR_FEU_INTEGR_EFF_RIG(P.type, P.f, std::span(B.KR).first(nkr), d.EFF_MOY, B.pcdg,
                                      std::span(B.dth).first(nkr), std::span(B.dthp).first(nkr),
                                      std::span(B.tot).first(nkr), d.TMAILLE, d.TMAILLEX, d.MAILLAGE, d.CLASSES,
                                      LOC_ARMATURES(d, d.TAB_TEMPAS), LOC_CABLES(d, d.TAB_TEMPAP), B.eps0p,
                                      d.siliceux, P.dilatation, d.fck, B.sigb, B.sigas, B.sigap, B.sigap_prec,
                                      d.traction, e);
  if (e != 0) return LOC_ERREUR(2152, d.ext, 0, CS_INSTABLE, ier);
}

// Final pass: the bar's hot results to the storage, which counts them (its
// status is not looked at).
void LOC_STOCKER_BARRE(PasseSecante& P, std::int32_t b, const BarreSecante& B) {
  if (!P.stockage.stocker) return;
  const std::size_t nkr = P.nkr;
  ResultatsBarre r{&B.d, P.type, std::span<const double>(B.KR).first(nkr), P.T.ligne_cara0(b), B.pcdg,
                   std::span<const double>(B.dth).first(nkr), std::span<const double>(B.tot).first(nkr), B.E,
                   B.sigb, B.sigas, B.sigap};
  int es = 0;
  P.stockage.stocker(r, P.stockes, es);
}

// Other passes: the strain test of the new thermal plane against the one the
// table carries, |dth - avant| <= tau |avant| + 1e-6, and with f the
// stiffness test |KR - KR0| <= r |KR0| + 1e-6, r = 1.5/ncell (1.5
// sqrt(1/ncell) in space). A failed stiffness test clears both flags;
// without f the bar converges only when the stiffnesses had settled.
void LOC_TESTER_BARRE(const PasseSecante& P, std::int32_t b, const BarreSecante& B, bool& converge, bool& critere) {
  const std::size_t nkr = P.nkr;
  const auto avant = P.T.def_therm(b);
  bool deformation = true, raideur = true;
  for (std::size_t k = 0; k < nkr; ++k)
    if (!(std::abs(B.dth[k] - avant[k]) <= P.tau * std::abs(avant[k]) + 1e-6)) deformation = false;
  if (!P.f) {
    converge = converge && deformation && critere;
    return;
  }
  const double nc = double(std::size_t(B.d.MAILLAGE.NBMAILLES));
  const double r = P.type == QOR_TYPE_PB::PB_ESPACE ? 1.5 * std::sqrt(1.0 / nc) : 1.5 / nc;
  for (std::size_t k = 0; k < nkr; ++k)
    if (!(std::abs(B.KR[k] - B.KR0[k]) <= r * std::abs(B.KR0[k]) + 1e-6)) raideur = false;
  if (raideur) {
    converge = converge && deformation;
  } else {
    critere = false;
    converge = false;
  }
}

// The tensions of the tendons' cables corrected between two points of each
// cable in the bar: A the first found from t = 0 up by 0.01 below 0.5, B from
// t = 1 down above 0.5; stresses handed positive in tension. Status
// CS_CABLE_HORS_BARRE (2166) for a cable found on neither side; the cable
// services' own are not looked at.
void LOC_TENSIONS_CABLES(const PasseSecante& P, std::int32_t b, const BarreSecante& B, int& ier) {
  const DonneesBarre& d = B.d;
  if (d.NCAB < 1) return;
  std::vector<std::array<double, 3>> A(std::size_t(d.NCAB)), Bp(std::size_t(d.NCAB));
  const int dim = P.type == QOR_TYPE_PB::PB_ESPACE ? 3 : 2;
  for (std::int32_t k = 0; k < d.NCAB; ++k) {
    const std::int32_t cab1[1] = {d.TAB_NUM_CAB[std::size_t(k)]};
    const auto chercher = [&](double t0, double pas, std::array<double, 3>& Pt) {
      for (double t = t0; pas > 0 ? t < 0.5 : t > 0.5; t += pas) {
        double dist[1] = {0};
        std::array<double, 3> xyz{};
        int trouves = 0, es = 0;
        PREC_VECT_BAR_CAB_MOD::PREC_DISTANCE_CAB_BAR(b, t, d.NCAB, cab1, dist, std::span(xyz).first(std::size_t(dim)),
                                                    trouves, P.WB, P.KB, es);
        if (trouves != 0) {
          Pt = xyz;
          return true;
        }
      }
      return false;
    };
    if (!chercher(0.0, 0.01, A[std::size_t(k)]) || !chercher(1.0, -0.01, Bp[std::size_t(k)]))
      return LOC_ERREUR(2166, cab1[0], 0, CS_CABLE_HORS_BARRE, ier);
  }
  for (std::int32_t k = 0; k < d.NCAB; ++k) {
    int es = 0;
    PREC_VECT_BAR_CAB_MOD::PREC_MODIF_TENSION_CAB(P.type, d.TAB_NUM_CAB[std::size_t(k)], P.cas,
                                                 std::span<const double>(A[std::size_t(k)]).first(std::size_t(dim)),
                                                 std::span<const double>(Bp[std::size_t(k)]).first(std::size_t(dim)),
                                                 -B.sigap_prec[std::size_t(k)], -B.sigap[std::size_t(k)], P.iteration,
                                                 es);
  }
}

// The hot characteristics at the bar's cold E: c1 = KR1/E, the bending ones
// (c6 plane, c5 grid, c5 and c6 space) from KR2 (and KR3), the others as
// read; given to the kernel's law of the bar, then with the cold
// eccentricities and angle into the bar's fire-section record `rec`, kept in
// the run's table (the stored one belongs to the structure, sealed with the
// decoding state the run goes back to). Status: the kernel's.
void LOC_CARA_CHAUDES(const PasseSecante& P, std::int32_t b, FEU_CARA_BAR_SECT_MOD::FEU_BAR_SEC_STR& rec,
                      BarreSecante& B, int& ier) {
  auto& c = B.c;
  const double E = B.E;
  c[0] = B.KR[0] / E;
  if (P.type == QOR_TYPE_PB::PB_PLAN) {
    c[5] = B.KR[1] / E;
  } else if (P.type == QOR_TYPE_PB::PB_GRILLE) {
    c[4] = B.KR[1] / E;
  } else {
    c[4] = B.KR[1] / E;
    c[5] = B.KR[2] / E;
  }
  QRN::QRN_CARA_RDM_BAR_FEU(P.type, 1, B.loi.type, B.loi.g1, B.loi.g2, c[0], c[1], c[2], c[3], c[4], c[5], c[6], c[7],
                            c[8], ier);
  if (ier != 0) return;
  QRN::QRN_CARA_RDM_BAR(1, b, B.loi.type, B.loi.modules, B.loi.g1, B.loi.g2, B.loi.special, B.loi.tab_special, P.WB,
                        P.KB, ier);
  if (ier != 0) return;
  std::array<double, FEU_CARA_BAR_SECT_MOD::NB_CARA_INCENDIE> hot{};
  std::copy(c.begin(), c.end(), hot.begin());
  for (int k = 0; k < 6; ++k) hot[std::size_t(9 + k)] = B.d.EXC[std::size_t(k)];
  hot[15] = B.d.beta;
  FEU_CARA_BAR_SECT_MOD::FEU_BAR_SEC_FIXER_STOCKE_CARA_INCENDIE(rec, true);
  FEU_CARA_BAR_SECT_MOD::FEU_BAR_SEC_FIXER_TAB_CARA_INCENDIE(rec, hot);
  int e = 0;
  FEU_CARA_BAR_SECT_MOD::FEU_FIXER_BAR_SECTION(rec, b, e);
}

// The bar's axis moved by its thermal centre: the cold eccentricities
// composed with the thermal frame, given to the kernel (each end present
// when one of its components is not 0), in space with the cold orientation;
// in a plane the third components 0. Status: the kernel's.
void LOC_EXCENTREMENTS(PasseSecante& P, std::int32_t b, const BarreSecante& B, int& ier) {
  const DonneesBarre& d = B.d;
  std::array<double, 6> exc = d.EXC;
  double angle = d.ALPHA;
  int e = 0;
  LOC_COMPOSE_EXCENTREMENT(P.type, b, P.T.pcdg(b), exc, angle, P.WB, P.KB, e);
  int ok1 = (exc[0] != 0 || exc[1] != 0 || exc[2] != 0) ? 1 : 0;
  int ok2 = (exc[3] != 0 || exc[4] != 0 || exc[5] != 0) ? 1 : 0;
  if (P.type == QOR_TYPE_PB::PB_ESPACE) {
    QRN::QRN_DEF_LECT_EXC_BAR(1, b, ok1, std::span(exc).first(3), ok2, std::span(exc).subspan(3, 3), P.WB, P.KB, ier);
    if (ier != 0) return;
    int code = d.code_orientation;
    double beta = d.beta;
    QRN::QRN_DEF_LECT_ROT_BETA(1, b, code, beta, P.WB, P.KB, ier);
  } else {
    exc[2] = exc[5] = 0;
    QRN::QRN_DEF_LECT_EXC_BAR(1, b, ok1, std::span(exc).first(2), ok2, std::span(exc).subspan(3, 2), P.WB, P.KB, ier);
  }
}

// Fire bar b (its fire-section record `rec`) through one pass: its data, its
// kernel characteristics, the tendons' cold state, the hot plane, then its
// results stored (final pass) or its tests made, the thermal tables written
// back, the cable tensions, the hot characteristics and the moved axis.
// Status: the first step's that failed.
void LOC_CALCUL_BARRE(PasseSecante& P, std::int32_t b, FEU_CARA_BAR_SECT_MOD::FEU_BAR_SEC_STR& rec, bool& converge,
                      bool& critere, int& ier) {
  BarreSecante B;
  LOC_DONNEES_BARRE(P.type, b, rec, P.feu, P.cas, P.chargement, P.phase, P.T, P.IOK, P.WB, P.KB, B.d, ier, P.cache,
                    P.lus);
  if (ier != 0) return;
  LOC_CARA_NOYAU(P, b, B, ier);
  if (ier != 0) return;
  const DonneesBarre& d = B.d;
  B.sigb.resize(std::size_t(d.MAILLAGE.NBMAILLES));
  B.sigas.resize(std::size_t(d.NT));
  for (auto* v : {&B.sigap, &B.sigap_prec, &B.eps0p}) v->resize(std::size_t(d.NCAB));
  LOC_ETAT_FROID_CABLES(P, b, B, ier);
  if (ier != 0) return;
  LOC_PLAN_CHAUD(P, b, B, ier);
  if (ier != 0) return;
  if (P.finale) LOC_STOCKER_BARRE(P, b, B);
  else LOC_TESTER_BARRE(P, b, B, converge, critere);
  std::copy_n(B.pcdg.begin(), 3, P.T.pcdg(b).begin());
  std::copy_n(B.dth.begin(), P.nkr, P.T.def_therm(b).begin());
  std::copy_n(B.dthp.begin(), P.nkr, P.T.def_therm_prec(b).begin());
  LOC_TENSIONS_CABLES(P, b, B, ier);
  if (ier != 0) return;
  LOC_CARA_CHAUDES(P, b, rec, B, ier);
  if (ier != 0) return;
  LOC_EXCENTREMENTS(P, b, B, ier);
}

}  // namespace

void FEU_CARA_SECANTE(std::int32_t iteration, bool repere, std::int32_t feu, std::int32_t cas,
                      std::int32_t chargement, bool phase, bool dilatation, TablesFeu& T,
                      const StockageChaud& stockage, VUES::VueV WB, VUES::VueK KB, bool& converge, bool& critere,
                      int& ier, CacheSections* cache) {
  ier = 0;
  T.barre_echec = 0;
  if (repere) critere = true;
  const int type = MDL_MODELE_MOD::MDL_TYPE_PB;
  std::int32_t p = 0, nn = 0, nb = 0, na = 0, ncg = 0, u = 0, dz = 0, ct = 0;
  int e = 0;
  QOR_RESU_LIRE_BD_MOD::QOR_RESU_LIRE_PARAM_GEN(cas, RESU_CAS_FEU, p, nn, nb, na, ncg, u, dz, ct, e);
  std::vector<std::int32_t> IOK(static_cast<std::size_t>(std::max(0, ncg + 10 * (p / 100) - 10)));
  // The case's results, read once for the pass: no solve runs before it ends.
  ResultatsCas lus;
  LOC_LIRE_RESULTATS_CAS(cas, lus);
  PasseSecante P{.iteration = iteration, .feu = feu, .cas = cas, .chargement = chargement, .phase = phase,
                 .dilatation = dilatation, .T = T, .stockage = stockage, .WB = WB, .KB = KB, .cache = cache,
                 .lus = &lus, .IOK = IOK, .type = type, .nkr = type == QOR_TYPE_PB::PB_ESPACE ? 3u : 2u,
                 .tau = std::min(0.05, QOR_PARAMETRES_MOD::PRECISION_RELATIVE), .f = repere};
  for (;;) {
    converge = true;
    P.stockes = 0;
    for (std::int32_t b = 1; b <= MDL_MODELE_MOD::MDL_NB_BAR; ++b) {
      if (!PRS_MOD::PRS_EST_ACTIF_BAR(b)) continue;
      FEU_CARA_BAR_SECT_MOD::FEU_BAR_SEC_STR rec;
      FEU_CARA_BAR_SECT_MOD::FEU_LIRE_BAR_SECTION(rec, b, e);
      if (!FEU_CARA_BAR_SECT_MOD::FEU_BAR_SEC_EST_ACTIF(rec)) continue;
      LOC_CALCUL_BARRE(P, b, rec, converge, critere, ier);
      if (ier != 0) return void(T.barre_echec = LOC_NUM_EXT_BAR(b));
    }
    if (P.finale) {
      if (stockage.ecrire) {
        int e2 = 0;
        stockage.ecrire(cas, e2);
        if (e2 != 0) return LOC_ERREUR(2126, 0, e2, CS_ECRITURE, ier);
      }
      converge = true;
      return;
    }
    if (!converge) return;
    P.f = true;
    P.finale = true;
  }
}

void LOC_STOCKAGE_RESULTATS(FEU_MAJ_CARA_SECANTE_MOD::FEU_RESU_CARA_SECANTE& table, const ResultatsBarre& r,
                            std::int32_t& compte, VUES::VueV WB, VUES::VueK KB, int& ier) {
  namespace M = FEU_MAJ_CARA_SECANTE_MOD;
  ier = 0;
  const DonneesBarre& d = *r.d;
  const bool d3 = r.type == QOR_TYPE_PB::PB_ESPACE;
  const std::int32_t ndim = d3 ? 3 : 2;
  const double S0 = r.CARA0[0], IY0 = r.CARA0[4], IZ0 = r.CARA0[5];
  std::array<double, 3> rkr{};
  rkr[0] = r.KR[0] / S0 / r.E0;
  if (d3) {
    rkr[1] = r.KR[1] / IY0 / r.E0;
    rkr[2] = r.KR[2] / IZ0 / r.E0;
  } else {
    rkr[1] = r.KR[1] / IZ0 / r.E0;
  }
  ++compte;
  M::F_BAR_RESU_STR b;
  M::FEU_BAR_CARA_VIDER(b);
  double L = 0;
  int e = 0;
  QRN::QRN_LECT_LONGUEUR_BAR(d.barre, L, WB, KB, e);
  const double cdg[2] = {d.cdg[0], d.cdg[1]};
  M::FEU_FIXER_PARAM_CARA_BAR(
      b, {.NDIM = ndim, .NUM_BAR = d.barre, .NUM_EXT_BAR = d.ext, .NUM_SEC = d.section, .OPT_KR = r.KR,
          .EXC_Y_THERM = r.PCDG[0], .EXC_Z_THERM = d3 ? r.PCDG[1] : 0.0, .ROT_THERM = d3 ? r.PCDG[2] : 0.0,
          .OPT_TAB_DEF_BAR = r.DEF_THERM, .OPT_RKR = rkr, .NEFF = 3 * ndim - 3, .OPT_EFF = d.EFF_MOY,
          .OPT_TAB_DEF_TOT = r.DEF_TOT, .TAB_XYZ_EXTR = d.POS, .REPERE0 = d.REPERE_FROID, .XL = L,
          .HAUTEUR = d.taille1, .ALPHA = d.dilatation, .E0 = r.E0, .S0 = S0, .IY0 = IY0, .IZ0 = IZ0,
          .OPT_TAB_CARA0 = r.CARA0, .CDG_DESSIN = cdg});
  M::FEU_ALLOUER_ACIER_CARA_BAR(b, d.NT);
  for (std::int32_t i = 1; i <= d.NT; ++i) {
    const auto k = std::size_t(i - 1);
    M::F_ACIER_STR a;
    M::FEU_FIXER_PARAM_ACIER(a, d.TAB_PAS[2 * k], d.TAB_PAS[2 * k + 1], r.SIGAS[k], d.TAB_TEMPAS[k]);
    M::FEU_COPIER_ACIER_DANS_CARA_BAR(b, a, i);
  }
  M::FEU_ALLOUER_PREC_CARA_BAR(b, d.NCAB);
  for (std::int32_t i = 1; i <= d.NCAB; ++i) {
    const auto k = std::size_t(i - 1);
    M::F_PREC_STR p;
    M::FEU_FIXER_PARAM_PREC(p, d.TAB_NUM_CAB[k], d.TAB_PAP[2 * k], d.TAB_PAP[2 * k + 1], r.SIGAP[k], d.TAB_TEMPAP[k],
                            d.TAB_RAY_CAB[k]);
    M::FEU_COPIER_PREC_DANS_CARA_BAR(b, p, i);
  }
  std::int32_t n = 0;
  FEU_MAILLAGE_MOD::FEU_MAILLAGE_GETNBMAILLE(d.MAILLAGE, n);
  M::FEU_ALLOUER_MAILLE_CARA_BAR(b, n);
  std::array<char, 1024> msg{};
  for (std::int32_t i = 1; i <= n; ++i) {
    const auto k = std::size_t(i - 1);
    double y = 0, z = 0;
    FEU_MAILLAGE_MOD::FEU_MAILLAGE_GETPOSMAILLE(d.MAILLAGE, i, y, z, e, msg);
    M::MAILLE_STR m;
    M::FEU_FIXER_PARAM_MAILLE(m, y, z, r.SIGB[k], d.TMAILLE[k], d.TMAILLEX[k]);
    M::FEU_COPIER_MAILLE_DANS_CARA_BAR(b, m, i);
  }
  bool trouve = false;
  M::FEU_EXISTE_BAR(table, d.barre, trouve);
  bool ok = true;
  if (trouve) M::FEU_MODIFIER_1_BAR(d.barre, table, b, ok);
  else M::FEU_AJOUTER_1_BAR(table, b, ok);
  if (!ok) ier = ST_TABLE;
}

}  // namespace FEU_CARA_SECANTE_MOD
