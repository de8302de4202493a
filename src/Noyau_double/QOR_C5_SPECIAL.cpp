// Special bar law: conversions between K parameters, spring flexibilities and
// stiffnesses, and the Bresse integrals of the secant state.
#include "Noyau_double/QOR_C5_SPECIAL.hpp"

#include <algorithm>
#include <array>

#include "Noyau_double/QOR_C1_CONST.hpp"
#include "Noyau_double/QOR_M1_STRUCTURE.hpp"
#include "Noyau_double/QOR_M5_BARRES.hpp"
#include "Noyau_double/QOR_UTL_UTILITAIRES.hpp"
#include "Base/QOR_TYPE_PB.hpp"

using enum QOR_TYPE_PB::TypePb;

namespace QOR_C5_SPECIAL {

using QOR_UTL_UTILITAIRES::UTL_UN_SUR_D_X;
using QOR_UTL_UTILITAIRES::UTL_UN_SUR_DN_X;

namespace {

// Per degree of freedom: modulus (true E, false G) and length factor (0: L,
// 1: 1/L, 3: L/3), for 210 (3 values) and 310 (6 values).
struct C5_DDL {
  bool E;
  int facteur;
};
constexpr C5_DDL C5_PR[3] = {{true, 0}, {false, 1}, {true, 3}};
constexpr C5_DDL C5_SP[6] = {{true, 0}, {false, 1}, {false, 1}, {true, 0}, {true, 3}, {true, 3}};

std::span<const C5_DDL> C5_TABLE(bool sp) {
  return sp ? std::span<const C5_DDL>(C5_SP) : std::span<const C5_DDL>(C5_PR);
}

// The stored inverse modulus of each degree of freedom.
void C5_CALC_RIG_EI(bool sp, std::int32_t bar, std::span<const double> INV_K,
                    std::span<double> INV_EI, VUES::VueK KB, VUES::VueV WB) {
  double uE = 0.0, uG = 0.0;
  QOR_M5_BARRES::M5_BAR_LIRE_MODULES(bar, uE, uG, KB, WB);
  const auto t = C5_TABLE(sp);
  for (size_t i = 0; i < t.size(); ++i) INV_EI[i] = INV_K[i] * (t[i].E ? uE : uG);
}

void C5_CALC_PARAMK_EI(bool sp, std::int32_t bar, std::span<const double> INV_EI,
                       std::span<double> INV_K, VUES::VueK KB, VUES::VueV WB) {
  double uE = 0.0, uG = 0.0;
  QOR_M5_BARRES::M5_BAR_LIRE_MODULES(bar, uE, uG, KB, WB);
  const auto t = C5_TABLE(sp);
  for (size_t i = 0; i < t.size(); ++i) INV_K[i] = UTL_UN_SUR_D_X(t[i].E ? uE : uG) * INV_EI[i];
}

void C5_CALC_RIG(bool sp, std::int32_t bar, std::span<const double> INV_K,
                 std::span<double> VR_KR, std::span<double> INV_KR, VUES::VueK KB, VUES::VueV WB) {
  std::array<double, 6> inv_ei{};
  const auto t = C5_TABLE(sp);
  C5_CALC_RIG_EI(sp, bar, INV_K, inv_ei, KB, WB);
  const double L = QOR_M5_BARRES::M5_BAR_LONGUEUR(bar, KB, WB), R = UTL_UN_SUR_DN_X(L);
  for (size_t i = 0; i < t.size(); ++i) {
    const double f = inv_ei[i];
    INV_KR[i] = t[i].facteur == 0 ? f * L : t[i].facteur == 1 ? f * R : f * L / 3.0;
    VR_KR[i] = UTL_UN_SUR_DN_X(INV_KR[i]);
  }
}

void C5_CALC_PARAMK_RIG(bool sp, std::int32_t bar, std::span<const double> VR_KR,
                        std::span<double> VR_K, VUES::VueK KB, VUES::VueV WB) {
  std::array<double, 6> inv_ei{}, inv_k{};
  const auto t = C5_TABLE(sp);
  const double L = QOR_M5_BARRES::M5_BAR_LONGUEUR(bar, KB, WB), R = UTL_UN_SUR_DN_X(L);
  for (size_t i = 0; i < t.size(); ++i) {
    const double f = UTL_UN_SUR_DN_X(VR_KR[i]);
    inv_ei[i] = t[i].facteur == 0 ? f * R : t[i].facteur == 1 ? f * L : 3.0 * f * R;
  }
  C5_CALC_PARAMK_EI(sp, bar, inv_ei, inv_k, KB, WB);
  for (size_t i = 0; i < t.size(); ++i) VR_K[i] = UTL_UN_SUR_DN_X(inv_k[i]);
}

// A, C = bending + shear flexibility; B = shear - half bending; D the last.
void C5_CALC_PLAN(double f_flexion, double f_cisaillement, double& A, double& B, double& C) {
  A = f_flexion + f_cisaillement;
  C = A;
  B = f_flexion * -0.5 + f_cisaillement;
}

}  // namespace

void C5_SPEC_FIXER(std::int32_t bar, std::span<const double> TAB_CARA_SPECIAL, VUES::VueK KB,
                   VUES::VueV WB) {
  QOR_M5_BARRES::M5_BAR_FIXER_CARA_SPEC(bar, TAB_CARA_SPECIAL, KB, WB);
  QOR_M5_BARRES::M5_BAR_FIXER_FORME(bar, 600, false, 0, KB);
}

void C5_SPEC_PARAM_K(std::int32_t bar, std::span<double> VR_K, std::span<double> INV_K,
                     VUES::VueK KB, VUES::VueV WB, bool OPT_INITIALISER, bool OPT_SECANTE,
                     bool OPT_INITIALE_SEULE) {
  const int ndl = QOR_M1_STRUCTURE::QOR_M1_NDL(KB);
  std::array<double, 7> initial{};
  QOR_M5_BARRES::M5_BAR_SPEC_VR_K(std::span(initial.data(), size_t(ndl + 1)), bar,
                                  QOR_M5_BARRES::M5_BAR_SPEC(14), KB, WB);
  std::copy_n(initial.begin(), ndl, VR_K.begin());
  const auto vr = VR_K.first(size_t(ndl));
  if (!OPT_INITIALE_SEULE) {
    if (OPT_INITIALISER) {
      QOR_M5_BARRES::M5_BAR_FIXER_KSC_CARA_SPEC(bar, vr, KB, WB);
      QOR_M5_BARRES::M5_BAR_FIXER_KTC_CARA_SPEC(bar, vr, KB, WB);
    } else if (OPT_SECANTE) {
      QOR_M5_BARRES::M5_BAR_SPEC_KSC(vr, bar, KB, WB);
    } else {
      QOR_M5_BARRES::M5_BAR_SPEC_KTC(vr, bar, KB, WB);
    }
  }
  for (int i = 0; i < ndl; ++i) INV_K[size_t(i)] = UTL_UN_SUR_DN_X(VR_K[size_t(i)]);
}

void C5_SPEC_RIG_EI_PR(std::int32_t bar, std::span<const double> INV_K, std::span<double> INV_EI,
                       VUES::VueK KB, VUES::VueV WB) {
  C5_CALC_RIG_EI(false, bar, INV_K, INV_EI, KB, WB);
}
void C5_SPEC_RIG_EI_SP(std::int32_t bar, std::span<const double> INV_K, std::span<double> INV_EI,
                       VUES::VueK KB, VUES::VueV WB) {
  C5_CALC_RIG_EI(true, bar, INV_K, INV_EI, KB, WB);
}
void C5_SPEC_CALC_PARAMK_EI_PR(std::int32_t bar, std::span<const double> INV_EI,
                               std::span<double> INV_K, VUES::VueK KB, VUES::VueV WB) {
  C5_CALC_PARAMK_EI(false, bar, INV_EI, INV_K, KB, WB);
}
void C5_SPEC_CALC_PARAMK_EI_SP(std::int32_t bar, std::span<const double> INV_EI,
                               std::span<double> INV_K, VUES::VueK KB, VUES::VueV WB) {
  C5_CALC_PARAMK_EI(true, bar, INV_EI, INV_K, KB, WB);
}
void C5_SPEC_RIG_PR(std::int32_t bar, std::span<const double> INV_K, std::span<double> VR_KR,
                    std::span<double> INV_KR, VUES::VueK KB, VUES::VueV WB) {
  C5_CALC_RIG(false, bar, INV_K, VR_KR, INV_KR, KB, WB);
}
void C5_SPEC_RIG_SP(std::int32_t bar, std::span<const double> INV_K, std::span<double> VR_KR,
                    std::span<double> INV_KR, VUES::VueK KB, VUES::VueV WB) {
  C5_CALC_RIG(true, bar, INV_K, VR_KR, INV_KR, KB, WB);
}
void C5_SPEC_CALC_PARAMK_RIG_PR(std::int32_t bar, std::span<const double> VR_KR,
                                std::span<double> VR_K, VUES::VueK KB, VUES::VueV WB) {
  C5_CALC_PARAMK_RIG(false, bar, VR_KR, VR_K, KB, WB);
}
void C5_SPEC_CALC_PARAMK_RIG_SP(std::int32_t bar, std::span<const double> VR_KR,
                                std::span<double> VR_K, VUES::VueK KB, VUES::VueV WB) {
  C5_CALC_PARAMK_RIG(true, bar, VR_KR, VR_K, KB, WB);
}

void C5_SPEC_ABCD_PR(std::span<const double> INV_KR, double& A, double& B, double& C, double& D,
                     VUES::VueK KB) {
  (void)KB;
  C5_CALC_PLAN(INV_KR[2], INV_KR[1], A, B, C);
  D = INV_KR[0];
}

void C5_SPEC_ABCD_SP(std::span<const double> INV_KR, double& A1, double& B1, double& C1,
                     double& D1, double& A2, double& B2, double& C2, double& D2, VUES::VueK KB) {
  (void)KB;
  C5_CALC_PLAN(INV_KR[4], INV_KR[2], A1, B1, C1);
  D1 = INV_KR[3];
  C5_CALC_PLAN(INV_KR[5], INV_KR[1], A2, B2, C2);
  D2 = INV_KR[0];
}

void C5_SPEC_SOUPL_CALC_PARAM_M_KR(double A, double B, std::span<double, 2> KR) {
  const double FM = (A - B) / 1.5, FT = (0.5 * A + B) / 1.5;
  KR[0] = UTL_UN_SUR_D_X(FM);
  KR[1] = UTL_UN_SUR_D_X(FT);
}

void C5_SPEC_SOUPL_CALC_PARAM_T_KR(std::span<const double, 2> P, double Q,
                                   std::span<double, 2> Z) {
  Z[1] = 0.5 * ((P[0] + P[1]) * UTL_UN_SUR_DN_X(Q) - 0.5 * Z[0]);
}

void C5_SPEC_DEPLA_BRESSE(std::int32_t bar, double X_FIN, std::span<const POLYNOME_5> POLS_F,
                          double X_POINT, std::span<double> D, std::span<double> VR_K,
                          VUES::VueK KB, VUES::VueV WB, bool OPT_TRANCHANT_SEUL) {
  using namespace QOR_C1_CONST;
  std::fill(D.begin(), D.end(), 0.0);
  const int type_pb = QOR_M1_STRUCTURE::QOR_M1_TYPE_PB(KB);
  if (type_pb != PB_PLAN && type_pb != PB_ESPACE) return;
  const bool sp = type_pb == PB_ESPACE;
  std::array<double, 6> inv_k{}, inv_ei{};
  C5_SPEC_PARAM_K(bar, VR_K, inv_k, KB, WB, false, true);
  C5_CALC_RIG_EI(sp, bar, inv_k, inv_ei, KB, WB);
  // Constant densities: the inverse rigidities of the degrees of freedom.
  std::array<double, 7> r{};
  if (sp) {
    for (int i = 0; i < 6; ++i) r[size_t(i + 1)] = inv_ei[size_t(i)];
  } else {
    r[DENS_ESX] = inv_ei[0];
    r[DENS_GSY] = inv_ei[1];
    r[DENS_EIZ] = inv_ei[2];
  }
  const double Xe = std::min(X_POINT, X_FIN);
  const auto integ = [&](int dens, const POLYNOME_5& P, const POLYNOME_5& Q) {
    return C1_INT_POL_CONSTANTE(r[size_t(dens)], Xe, P, Q);
  };
  const POLYNOME_5 zero;
  C1_FAMILLE_DEPLA_BRESSE(type_pb, integ, POLS_F, X_POINT, D, OPT_TRANCHANT_SEUL, false, zero,
                          zero);
}

}  // namespace QOR_C5_SPECIAL
