// The strain-plane solver of a heated section (see FEU_CARA_SECANTE_PLAN.hpp).
#include "FEU/FEU_CARA_SECANTE_PLAN.hpp"

#include <cmath>

#include "Base/QOR_TYPE_PB.hpp"
#include "FEU/FEU_CARA_SECANTE_RAIDEURS.hpp"
#include "FEU/FEU_OPTIONS_ANALYSE.hpp"

namespace FEU_CARA_SECANTE_MOD {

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

}  // namespace FEU_CARA_SECANTE_MOD
