// The laws of heated concrete and steel (see FEU_CARA_SECANTE_LOIS.hpp).
#include "FEU/FEU_CARA_SECANTE_LOIS.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "Base/TEXTE_MOD.hpp"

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
// Single-precision threshold of the concrete law, widened.
constexpr double SEUIL_BETON = double(0.001f);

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

}  // namespace

// The thermal strain of steel at theta.
double LOC_DILATATION_ACIER(bool precontrainte, bool dilatation, double theta) {
  if (!dilatation || theta <= 20.0) return 0.0;
  if (precontrainte) return (double(4e-9f) * theta + double(1e-5f)) * theta - double(2.016e-4f);
  double e = (double(4e-9f) * theta + double(1.2e-5f)) * theta - double(2.416e-4f);
  if (theta > 750.0) e = double(0.011f);
  if (theta > 860.0) e = double(2e-5f) * theta - double(6.2e-3f);
  return e;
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

// Whether the law strain u of concrete whose highest temperature is
// theta_max lies within the law's origin threshold, 0.001 eps_c1.
bool LOC_A_L_ORIGINE(bool siliceux, double theta_max, double u) {
  return std::abs(u) <= SEUIL_BETON * LOC_INTERPOLER(siliceux ? B3 : B6, theta_max);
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

}  // namespace FEU_CARA_SECANTE_MOD
