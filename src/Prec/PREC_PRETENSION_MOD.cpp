// PREC_PRETENSION_MOD: see the header for the contracts.
//
// Transmitted fraction F(D) at a bonded distance D from the start of the bond,
// the tests in this order (a zero length gives 1 for D ≥ 0 with no division):
//   parabolic  0 (D < 0), 1 (D ≥ L1), D (2 L1 - D) / L1²  — slope 2/L1 at 0, 0 at L1
//   linear     0 (D < 0), 1 (D ≥ L1), D / L1
//   bilinear   0 (D < 0), R D / L1 (D < L1), 1 (D ≥ L2),
//              ((1 - R) D - L1 + R L2) / (L2 - L1)  — R at L1, 1 at L2
#include "Prec/PREC_PRETENSION_MOD.hpp"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <functional>
#include <vector>

namespace PREC_PRETENSION_MOD {

namespace {

double PREC_LOC_FRAC_N_PARABOL(double L1, double D) {
  if (D < 0) return 0;
  if (D >= L1) return 1;
  return D * (2 * L1 - D) / (L1 * L1);
}

double PREC_LOC_FRAC_N_LINEAIRE(double L1, double D) {
  if (D < 0) return 0;
  if (D >= L1) return 1;
  return D / L1;
}

double PREC_LOC_FRAC_N_BILINEAIRE(double L1, double L2, double R, double D) {
  if (D < 0) return 0;
  if (D < L1) return R * D / L1;
  if (D >= L2) return 1;
  return ((1 - R) * D - L1 + R * L2) / (L2 - L1);
}

// min of the fraction counted from the end of the origin sheathing and of the
// one counted from the end of the far sheathing.
template <class Fraction>
double PREC_CALC_COEFF(const Fraction& F, double LGD, double LGF, double LTOT, double X) {
  double A = 0, B = 0;
  if (X >= LGD) A = F(X - LGD);
  if (X <= LTOT - LGF) B = F(LTOT - LGF - X);
  return std::min(A, B);
}

}  // namespace

double PREC_PRETENSION_COEFF_SCEL_PARABOL(double L1, double LGD, double LGF, double LTOT, double X) {
  return PREC_CALC_COEFF([&](double D) { return PREC_LOC_FRAC_N_PARABOL(L1, D); }, LGD, LGF, LTOT,
                         X);
}

double PREC_PRETENSION_COEFF_SCEL_LINEAIRE(double L1, double LGD, double LGF, double LTOT, double X) {
  return PREC_CALC_COEFF([&](double D) { return PREC_LOC_FRAC_N_LINEAIRE(L1, D); }, LGD, LGF,
                         LTOT, X);
}

double PREC_PRETENSION_COEFF_SCEL_BILINEAIRE(double L1, double L2, double R, double LGD, double LGF,
                                             double LTOT, double X) {
  return PREC_CALC_COEFF([&](double D) { return PREC_LOC_FRAC_N_BILINEAIRE(L1, L2, R, D); }, LGD,
                         LGF, LTOT, X);
}

void PREC_PRETENSION_TABCOEFSCEL(const CBJ_MOD::CB1& cb1, const PRC_MOD::PRC_DISPOSITIF& dispo,
                                 std::span<double> TAB_COEFFSCEL, int& ier, const double* LGD_ARG,
                                 const double* LGF_ARG, const bool* OK_SECTION) {
  ier = 0;
  std::fill(TAB_COEFFSCEL.begin(), TAB_COEFFSCEL.end(), 1.0);
  if (OK_SECTION != nullptr && !*OK_SECTION) {
    std::fill(TAB_COEFFSCEL.begin(), TAB_COEFFSCEL.end(), 0.0);
    return;
  }
  bool pretension = false;
  std::int32_t loi = 0;
  double L1 = 0, L2 = 0, R = 0;
  PRC_MOD::PRC_LIRE_CARA(dispo, {.pretension = &pretension,
                                 .loi = &loi,
                                 .lg_scell_1 = &L1,
                                 .lg_scell_2 = &L2,
                                 .coef_scell = &R});
  if (!pretension) return;
  bool transmission = false;
  double LGD = 0, LGF = 0;
  CBJ_MOD::CBJ_LIRE_CB1(cb1, {.ok_transmission = &transmission,
                              .non_scellee_deb = &LGD,
                              .non_scellee_fin = &LGF});
  if (!transmission) return;
  if (LGD_ARG != nullptr) LGD = std::max(*LGD_ARG, 0.0);
  if (LGF_ARG != nullptr) LGF = std::max(*LGF_ARG, 0.0);
  if (std::abs(L2) <= LG_NULLE && LGD <= LG_NULLE && LGF <= LG_NULLE) return;

  // Piece lengths of the points; only the coefficients the caller has room for
  // are written.
  const int N = std::min<int>(CBJ_MOD::CBJ_NB_PT_CAB_CB1(cb1), static_cast<int>(TAB_COEFFSCEL.size()));
  std::vector<double> TAB_LG(static_cast<std::size_t>(std::max(N, 0)), 0.0);
  for (int i = 1; i <= N; ++i) {
    CBJ_MOD::POINT_CB1 p;
    int ierLu = 0;
    CBJ_MOD::CBJ_LIRE_POINT_CB1(cb1, p, i, ierLu);
    if (ierLu == 0) TAB_LG[static_cast<std::size_t>(i - 1)] = p.LONG_TRONC;
  }
  double LTOT = 0;
  for (int i = 0; i + 1 < N; ++i) LTOT += TAB_LG[static_cast<std::size_t>(i)];
  if (LTOT < LG_NULLE) {
    ier = 1;
    return;
  }
  std::function<double(double)> coeff;
  switch (loi) {
    case PRC_MOD::SCELL_PARABOLIQUE:
      coeff = [&](double X) { return PREC_PRETENSION_COEFF_SCEL_PARABOL(L1, LGD, LGF, LTOT, X); };
      break;
    case PRC_MOD::SCELL_LINEAIRE:
      coeff = [&](double X) { return PREC_PRETENSION_COEFF_SCEL_LINEAIRE(L1, LGD, LGF, LTOT, X); };
      break;
    case PRC_MOD::SCELL_BILINEAIRE:
      coeff = [&](double X) {
        return PREC_PRETENSION_COEFF_SCEL_BILINEAIRE(L1, L2, R, LGD, LGF, LTOT, X);
      };
      break;
    default:
      break;  // no law: the coefficients stay 1
  }
  if (coeff) {
    double X = 0;
    TAB_COEFFSCEL[0] = coeff(X);
    for (int i = 1; i < N; ++i) {
      X += TAB_LG[static_cast<std::size_t>(i - 1)];
      TAB_COEFFSCEL[static_cast<std::size_t>(i)] = coeff(X);
    }
  }
  // The second point and the last but one carry the end values: the force is
  // handed to the concrete from the anchoring pieces on.
  if (N >= 2) {
    TAB_COEFFSCEL[1] = TAB_COEFFSCEL[0];
    TAB_COEFFSCEL[static_cast<std::size_t>(N - 2)] = TAB_COEFFSCEL[static_cast<std::size_t>(N - 1)];
  }
}

}  // namespace PREC_PRETENSION_MOD
