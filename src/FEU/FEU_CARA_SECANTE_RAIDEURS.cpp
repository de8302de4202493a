// The section integrations under a trial strain plane (see FEU_CARA_SECANTE_RAIDEURS.hpp).
#include "FEU/FEU_CARA_SECANTE_RAIDEURS.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <vector>

#include "Base/QOR_TYPE_PB.hpp"
#include "Base/TEXTE_MOD.hpp"
#include "FEU/FEU_CARA_SECANTE_LOIS.hpp"

namespace FEU_CARA_SECANTE_MOD {

namespace {

// The strain of the plane at (dy, dz) from the centre of gravity.
double LOC_DEFORMATION_PLAN(int type, std::span<const double> plan, double dy, double dz) {
  switch (type) {
    case QOR_TYPE_PB::PB_PLAN: return plan[0] - dy * plan[1];
    case QOR_TYPE_PB::PB_GRILLE: return plan[0] + dy * plan[1];
    default: return plan[0] + dz * plan[1] - dy * plan[2];
  }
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

}  // namespace FEU_CARA_SECANTE_MOD
