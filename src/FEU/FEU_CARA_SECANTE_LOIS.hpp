// The laws of heated concrete and steel (part of FEU_CARA_SECANTE_MOD,
// EN 1992-1-2): the reduction-factor tables read at a temperature, the free
// thermal strains, the stress-strain laws of concrete and steel and their
// secant and tangent moduli.
//
// Signs: total strains positive in extension; stresses, resultants and the
// law strain u positive in compression. Strain plane about the mesh's centre
// of gravity, at (Y, Z) from it: 210 E1 - Y E2; 220 E1 + Y E2; 310
// E1 + Z E2 - Y E3.
#pragma once

#include <cstdint>

namespace FEU_CARA_SECANTE_MOD {

// A value of a 13-row table (one row per 100 degrees from 0 to 1200) at
// theta: theta clamped to [20, 1200], k = int(0.9999 theta / 100), linear
// between rows k and k + 1.
double LOC_INTERPOLER(const double (&table)[13], double theta);

// ---- concrete ------------------------------------------------------------------------------

// The free thermal strain of concrete at theta (siliceous or calcareous
// aggregates); 0 when the thermal strain is switched off or below 20 degrees.
void LOC_LOIS_DILATATION_BETON(bool siliceux, bool dilatation, double theta, double& eps_th);

// Stress (positive in compression) and secant modulus of concrete under the
// total strain `eps`: thermal strain at `theta` (current temperature),
// strength at `theta_max` (highest temperature reached); u = eps_th - eps.
// Ascending branch 3 u f / (e1 (2 + (u/e1)^3)), linear descent to 0 at ecu1;
// in extension 1.5 f u / e1 when tension is admitted, else 0.
void LOC_LOIS_FORCE_DEFORMATION_BETON(bool siliceux, bool dilatation, bool traction, double theta,
                                      double theta_max, double eps, double fck, double& sigma, double& module,
                                      double& eps_th);

// ---- steel ---------------------------------------------------------------------------------

// Class code of class X rebars; rolling code of cold-worked rebars; tendon
// kind of cold-worked wires and strands.
inline constexpr std::int32_t CLASSE_X = 13;
inline constexpr std::int32_t CLASSE_N = 108;
inline constexpr std::int32_t ECROUI = 622;
inline constexpr std::int32_t FILS_TORONS = 1;

// The factors of one steel at theta: fsy/fyk, fsp/fyk, Es/Es20, and the
// strain limits et, eu (0.15 and 0.2 for rebars).
struct FacteursAcier {
  double ky = 0.0, kp = 0.0, kE = 0.0, eps_t = 0.0, eps_u = 0.0;
};
FacteursAcier LOC_FACTEURS_ARMATURE(std::int32_t classe, std::int32_t laminage, double theta);
FacteursAcier LOC_FACTEURS_PRECONTRAINTE(std::int32_t bar_toron, double theta);

// Stress magnitude of steel at the strain magnitude x (x >= 0): linear to fp,
// elliptic to fy at 0.02, plateau to et, linear descent to 0 at eu.
double LOC_LOI_ACIER(double x, double fy, double fp, double E, double eps_t, double eps_u);

// The thermal strain of steel at theta: tendons (`precontrainte`) or
// rebars; 0 when the thermal strain is switched off or below 20 degrees.
double LOC_DILATATION_ACIER(bool precontrainte, bool dilatation, double theta);
// The tangent of the steel law at the strain magnitude x.
double LOC_TANGENTE_ACIER(double x, double fy, double fp, double E, double eps_t, double eps_u);
// Whether the law strain u of concrete whose highest temperature is
// theta_max lies within the law's origin threshold, 0.001 eps_c1.
bool LOC_A_L_ORIGINE(bool siliceux, double theta_max, double u);
// The strain magnitude below which a steel item takes its modulus at the
// origin (a single-precision threshold, widened).
inline constexpr double SEUIL_ACIER = double(2e-6f);

}  // namespace FEU_CARA_SECANTE_MOD
