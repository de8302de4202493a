// The steel items of a fire section (see FEU_CARA_SECANTE_ACIERS.hpp).
#include "FEU/FEU_CARA_SECANTE_ACIERS.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "Base/QOR_MOTS_CLES.hpp"
#include "Base/QOR_TYPE_PB.hpp"
#include "FEU/ACIER_MOD.hpp"
#include "FEU/FEU_CARA_SECANTE_INTERNE.hpp"
#include "FEU/FEU_CARA_SECANTE_LOIS.hpp"
#include "FEU/FEU_CARA_SECANTE_REPERE.hpp"
#include "FEU/SEC_SECTION_MOD.hpp"
#include "Prec/CBL_MOD.hpp"
#include "Prec/PRC_MOD.hpp"
#include "Prec/PREC_INTERSECT_CABLE_PLAN_MOD.hpp"

namespace FEU_CARA_SECANTE_MOD {

namespace {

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

}  // namespace FEU_CARA_SECANTE_MOD
