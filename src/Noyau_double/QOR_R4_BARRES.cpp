// QOR_R4_BARRES: stiffness, spring laws, end forces and effects along a
// special bar.
//
// The end forces of a state (R4_BAR_REACTIONS_DE) run in two stages:
//   secant state  - every spring works at a secant stiffness that keeps its
//                   force within its yield force; a bending set makes at most
//                   one extra pass after its shear spring is updated (two
//                   passes in a plane frame, three in a space frame);
//   advance       - on request, the tangent stiffnesses of the evaluated state
//                   are stored in the bar (word 19) and the plastic increments
//                   of the step are added to the caller's plastic parts.
// Local working values live in the call; nothing persists between calls.
#include "Noyau_double/QOR_R4_BARRES.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

#include "Base/QOR_TYPE_PB.hpp"
#include "Noyau_double/QOR_C0_CARAS.hpp"
#include "Noyau_double/QOR_C5_SPECIAL.hpp"
#include "Noyau_double/QOR_M1_STRUCTURE.hpp"
#include "Noyau_double/QOR_M5_BARRES.hpp"
#include "Noyau_double/QOR_M7_POINTS.hpp"
#include "Noyau_double/QOR_M8_PTS_BARRES.hpp"
#include "Noyau_double/QOR_R1_EG_BARRES.hpp"
#include "Noyau_double/QOR_UTL_UTILITAIRES.hpp"

namespace QOR_R4_BARRES {

using QOR_TYPE_PB::PB_ESPACE;
using QOR_TYPE_PB::PB_GRILLE;
using QOR_TYPE_PB::PB_PLAN;
using QOR_UTL_UTILITAIRES::UTL_UN_SUR_D_X;
using QOR_UTL_UTILITAIRES::UTL_UN_SUR_DN_X;

namespace {

using V6 = std::array<double, R4_NDL_MAX>;
using V2 = std::array<double, 2>;

// Tolerance of the yield tests: the single-precision resolution of the
// stored yield forces.
constexpr double R4_TOL = 1e-6;

// NDL of the structure when it fits the local arrays, else 0.
int R4_NDL(VUES::VueK KB) {
  const int ndl = QOR_M1_STRUCTURE::QOR_M1_NDL(KB);
  return ndl >= 1 && ndl <= R4_NDL_MAX ? ndl : 0;
}

// Element (i, j) of an NDL x 2 table, 1-based, column by column.
double& R4_T(std::span<double> t, int ndl, int i, int j) { return t[size_t(i - 1 + (j - 1) * ndl)]; }
double R4_T(std::span<const double> t, int ndl, int i, int j) {
  return t[size_t(i - 1 + (j - 1) * ndl)];
}

// Element (i, j, k) of MR_LOC.
double& R4_MR(std::span<double> mr, int ndl, int i, int j, int k) {
  return mr[size_t(i - 1 + (j - 1) * ndl + (k - 1) * ndl * ndl)];
}

double R4_CLAMP(double x, double F) { return std::max(-F, std::min(F, x)); }

// One bending set: its springs and the sign of its shear.
struct R4_JEU_DEF {
  int s, m, plan;
  double signe;
};
R4_JEU_DEF R4_JEU(int TYPE_PB, int IPLAN) {
  if (TYPE_PB == PB_ESPACE && IPLAN != 0) return {3, 5, 1, 1.0};
  if (TYPE_PB == PB_ESPACE) return {2, 6, 0, -1.0};
  return {2, 3, 0, -1.0};
}

// Spring stiffnesses VR_KR and flexibilities INV_KR (local frame) of bar IB
// from its K parameters VR_K.
void R4_RIG(bool sp, int IB, std::span<const double> VR_K, std::span<double> VR_KR,
            std::span<double> INV_KR, VUES::VueK KB, VUES::VueV WB) {
  V6 inv_k{};
  for (size_t i = 0; i < VR_K.size(); ++i) inv_k[i] = UTL_UN_SUR_DN_X(VR_K[i]);
  const auto ik = std::span<const double>(inv_k.data(), VR_K.size());
  if (sp)
    QOR_C5_SPECIAL::C5_SPEC_RIG_SP(IB, ik, VR_KR, INV_KR, KB, WB);
  else
    QOR_C5_SPECIAL::C5_SPEC_RIG_PR(IB, ik, VR_KR, INV_KR, KB, WB);
}

// The initial spring stiffnesses and flexibilities of bar IB, nothing stored.
void R4_RIG_INITIALE(bool sp, int ndl, int IB, V6& VR_KR, V6& INV_KR, VUES::VueK KB,
                     VUES::VueV WB) {
  V6 vr_k{}, inv_k{};
  const auto n = size_t(ndl);
  QOR_C5_SPECIAL::C5_SPEC_PARAM_K(IB, std::span(vr_k.data(), n), std::span(inv_k.data(), n), KB,
                                  WB, true, false, true);
  R4_RIG(sp, IB, std::span<const double>(vr_k.data(), n), std::span(VR_KR.data(), n),
         std::span(INV_KR.data(), n), KB, WB);
}

void R4_INVERSES(const V6& de, V6& vers, int ndl) {
  for (int k = 0; k < ndl; ++k) vers[size_t(k)] = UTL_UN_SUR_DN_X(de[size_t(k)]);
}

// A, B, C, D of a set from the spring flexibilities.
struct R4_ABCD {
  double A = 0, B = 0, C = 0, D = 0;
};
R4_ABCD R4_COEFFS(int TYPE_PB, int IPLAN, std::span<const double> INV_KR, VUES::VueK KB) {
  R4_ABCD c, autre;
  if (TYPE_PB == PB_ESPACE) {
    QOR_C5_SPECIAL::C5_SPEC_ABCD_SP(INV_KR, c.A, c.B, c.C, c.D, autre.A, autre.B, autre.C,
                                    autre.D, KB);
    return IPLAN != 0 ? c : autre;
  }
  QOR_C5_SPECIAL::C5_SPEC_ABCD_PR(INV_KR, c.A, c.B, c.C, c.D, KB);
  return c;
}

V2 R4_PRODUIT(const MAT2& M, const V2& x) {
  return {M(1, 1) * x[0] + M(1, 2) * x[1], M(2, 1) * x[0] + M(2, 2) * x[1]};
}

// Writes one bending set into MR_LOC: shear dof s, rotation dof r, signe of
// the coupling (+1 plane and set 2, -1 set 1). p, q, t from MR_AS and c = 1/L.
void R4_ECRIRE_JEU(std::span<double> mr, int ndl, int s, int r, double signe, const MAT2& MR,
                   double c) {
  const double r11 = MR(1, 1), r12 = MR(1, 2), r22 = MR(2, 2);
  const double p = (r11 + r12) * c, q = (r12 + r22) * c, t = (p + q) * c;
  R4_MR(mr, ndl, s, s, 1) = t;
  R4_MR(mr, ndl, s, s, 2) = -t;
  R4_MR(mr, ndl, s, s, 3) = t;
  R4_MR(mr, ndl, s, r, 1) = signe * p;
  R4_MR(mr, ndl, s, r, 2) = signe * q;
  R4_MR(mr, ndl, s, r, 3) = -signe * q;
  R4_MR(mr, ndl, r, s, 1) = signe * p;
  R4_MR(mr, ndl, r, s, 2) = -signe * p;
  R4_MR(mr, ndl, r, s, 3) = -signe * q;
  R4_MR(mr, ndl, r, r, 1) = r11;
  R4_MR(mr, ndl, r, r, 2) = r12;
  R4_MR(mr, ndl, r, r, 3) = r22;
}

void R4_ECRIRE_DDL(std::span<double> mr, int ndl, int d, double k) {
  R4_MR(mr, ndl, d, d, 1) = k;
  R4_MR(mr, ndl, d, d, 2) = -k;
  R4_MR(mr, ndl, d, d, 3) = k;
}

// Adds the rigid rotation of the origin at abscissa X to D.
void R4_AJOUTER_ROTATION(int TYPE_PB, double X, const std::array<double, 2>& R0YZ,
                         std::span<double> D) {
  const size_t n = D.size();
  auto ajouter = [&](size_t i, double v) {
    if (i <= n) D[i - 1] += v;
  };
  switch (TYPE_PB) {
    case PB_PLAN:
      ajouter(2, X * R0YZ[0]);
      ajouter(3, R0YZ[0]);
      break;
    case PB_GRILLE:
      ajouter(2, -X * R0YZ[0]);
      ajouter(3, R0YZ[0]);
      break;
    case PB_ESPACE:
      ajouter(2, X * R0YZ[1]);
      ajouter(3, -X * R0YZ[0]);
      ajouter(5, R0YZ[0]);
      ajouter(6, R0YZ[1]);
      break;
    default:
      break;
  }
}

// ---- end forces: working state of one call ------------------------------------------

// One bending set during a call.
struct R4_JEU_ETAT {
  R4_JEU_DEF def{};
  V2 th{}, M{}, Mc{}, R{}, S{}, Rv{};
  R4_ABCD c{};
  MAT2 MS{}, MR{}, MSV{};
  double KN = 0, T = 0;
  bool tranchant_libre = true;  // the shear spring may still be updated
  bool msv_garde = false;       // MSV kept at the shear update
};

struct R4_ETAT {
  int IB = 0, ndl = 0, type_pb = 0;
  bool sp = false;
  double L = 0, c = 0;
  V6 fy{};
  // Relative displacements (column 1) and their elastic parts, evaluated
  // and reference states.
  V6 dub_up{}, dub0_up{};
  V6 vr_kr{}, inv_kr{}, vr_krsec{}, inv_krsec{};
  std::array<R4_JEU_ETAT, 2> jeux{};
  int nb_jeux = 1;
  double rho[2] = {0, 0};
};

// Pair computation and trial moments of set j from the flexibilities INV.
void R4_JEU_PAIRE(R4_ETAT& e, R4_JEU_ETAT& j, std::span<const double> INV, VUES::VueK KB) {
  int ier = 0;
  j.c = R4_COEFFS(e.type_pb, j.def.plan, INV, KB);
  LOC_BAR_MS_MR(e.IB, j.def.plan, j.c.A, j.c.B, j.c.C, j.c.D, j.MS, j.KN, j.MR, ier, KB);
  j.M = R4_PRODUIT(j.MR, j.th);
}

// One secant pass of set j: moment update, secant pair, shear.
void R4_JEU_PASSE_SECANTE(R4_ETAT& e, R4_JEU_ETAT& j, VUES::VueK KB) {
  const auto n = size_t(e.ndl);
  R4_JEU_PAIRE(e, j, std::span<const double>(e.inv_krsec.data(), n), KB);
  LOC_MAJ_RIGIDITE_S_MOMENT(e.type_pb, j.def.plan, std::span<const double>(e.fy.data(), n), j.M,
                            j.th, j.c.A, j.c.B, j.c.C, std::span(e.vr_krsec.data(), n), j.Mc, j.R,
                            j.S);
  int ier = 0;
  LOC_BAR_MS_MR(e.IB, j.def.plan, j.S[0], j.S[1], j.S[0], j.c.D, j.MS, j.KN, j.MR, ier, KB);
  j.T = j.def.signe * (j.Mc[0] + j.Mc[1]) * e.c;
}

// Whether set j's shear exceeds its yield force and may still be updated;
// if so, updates the shear spring and the secant stiffnesses.
bool R4_JEU_MAJ_TRANCHANT(R4_ETAT& e, R4_JEU_ETAT& j) {
  const double fy = e.fy[size_t(j.def.s - 1)];
  if (!(j.tranchant_libre && fy > 0.0 && std::abs(j.T) > fy)) return false;
  const auto n = size_t(e.ndl);
  j.MSV = j.MS;
  j.msv_garde = true;
  LOC_MAJ_RIGIDITE_S_TRANCHANT(e.type_pb, j.def.plan, std::span<const double>(e.fy.data(), n), e.L,
                               j.Mc, j.th, j.T, j.S, std::span(e.inv_krsec.data(), n));
  R4_INVERSES(e.inv_krsec, e.vr_krsec, e.ndl);
  j.tranchant_libre = false;
  return true;
}

// Rv of set j when its shear sits at its yield force.
void R4_JEU_RV(const R4_ETAT& e, R4_JEU_ETAT& j) {
  const double fy = e.fy[size_t(j.def.s - 1)];
  j.Rv = {0.0, 0.0};
  if (std::abs(std::abs(j.T) - fy) < R4_TOL && fy > 0.0)
    j.Rv = R4_PRODUIT(j.msv_garde ? j.MSV : j.MS, j.Mc);
}

// Secant state of the whole bar: uncoupled springs, then the passes.
void R4_ETAT_SECANT(R4_ETAT& e, VUES::VueK KB, VUES::VueV WB) {
  R4_RIG_INITIALE(e.sp, e.ndl, e.IB, e.vr_kr, e.inv_kr, KB, WB);
  e.vr_krsec = e.vr_kr;
  for (int k : {1, 4}) {
    if (k == 4 && !e.sp) continue;
    const auto i = size_t(k - 1);
    e.vr_krsec[i] = LOC_RIGIDITE_SECANTE_DDL(e.vr_kr[i], e.fy[i], e.dub_up[i]);
  }
  R4_INVERSES(e.vr_krsec, e.inv_krsec, e.ndl);
  // Plane: one set; space: set 1 (index 0) and set 2 (index 1). The passes
  // treat set 2's shear first, then set 1's.
  const int passes_max = e.nb_jeux + 1;
  for (int passe = 0; passe < passes_max; ++passe) {
    for (int j = 0; j < e.nb_jeux; ++j) R4_JEU_PASSE_SECANTE(e, e.jeux[size_t(j)], KB);
    if (!e.sp) {
      if (!R4_JEU_MAJ_TRANCHANT(e, e.jeux[0])) break;
      continue;
    }
    if (R4_JEU_MAJ_TRANCHANT(e, e.jeux[1])) continue;
    R4_JEU_RV(e, e.jeux[1]);
    if (!R4_JEU_MAJ_TRANCHANT(e, e.jeux[0])) break;
  }
  R4_JEU_RV(e, e.jeux[0]);
}

// Advance: tangent stiffnesses stored, plastic increments added to DP_LOC.
void R4_AVANCER(R4_ETAT& e, std::span<double> DP_LOC, VUES::VueK KB, VUES::VueV WB) {
  const int ndl = e.ndl;
  const auto n = size_t(ndl);
  V6 vr_kr{}, inv_kr{}, vr_krtan{}, inv_krtan{};
  R4_RIG_INITIALE(e.sp, ndl, e.IB, vr_kr, inv_kr, KB, WB);
  vr_krtan = vr_kr;
  const int ddl_libres[2] = {1, 4};
  const int nb_libres = e.sp ? 2 : 1;
  for (int a = 0; a < nb_libres; ++a) {
    const auto i = size_t(ddl_libres[a] - 1);
    vr_krtan[i] = LOC_RIGIDITE_TANGENTE_DDL(vr_kr[i], e.fy[i], e.dub_up[i], e.dub0_up[i]);
  }
  R4_INVERSES(vr_krtan, inv_krtan, ndl);
  const auto fy = std::span<const double>(e.fy.data(), n);
  for (int j = 0; j < e.nb_jeux; ++j) {
    R4_JEU_ETAT& jeu = e.jeux[size_t(j)];
    R4_JEU_PAIRE(e, jeu, std::span<const double>(inv_krtan.data(), n), KB);
    V2 r_t{}, s_t{};  // the secant R and S of the set stay for the plastic parts
    LOC_MAJ_RIGIDITE_T_MOMENT(e.type_pb, jeu.def.plan, fy, jeu.M, jeu.th, jeu.c.A, jeu.c.B,
                              jeu.c.C, std::span(vr_krtan.data(), n), jeu.Mc, r_t, s_t);
    jeu.T = jeu.def.signe * (jeu.Mc[0] + jeu.Mc[1]) * e.c;
  }
  // Shear springs: set 2 first in a space frame, as the passes do.
  for (int j = e.nb_jeux - 1; j >= 0; --j) {
    const R4_JEU_ETAT& jeu = e.jeux[size_t(j)];
    const auto s = size_t(jeu.def.s - 1);
    if (std::abs(jeu.T) > e.fy[s] - R4_TOL && std::abs(e.fy[s]) > 0.0 &&
        (e.dub_up[s] - e.dub0_up[s]) * e.dub_up[s] > 0.0) {
      LOC_MAJ_RIGIDITE_T_TRANCHANT(e.type_pb, jeu.def.plan, fy, jeu.T,
                                   std::span(inv_krtan.data(), n));
      R4_INVERSES(inv_krtan, vr_krtan, ndl);
    }
  }
  V6 vr_ktc{};
  if (e.sp)
    QOR_C5_SPECIAL::C5_SPEC_CALC_PARAMK_RIG_SP(e.IB, std::span<const double>(vr_krtan.data(), n),
                                               std::span(vr_ktc.data(), n), KB, WB);
  else
    QOR_C5_SPECIAL::C5_SPEC_CALC_PARAMK_RIG_PR(e.IB, std::span<const double>(vr_krtan.data(), n),
                                               std::span(vr_ktc.data(), n), KB, WB);
  QOR_M5_BARRES::M5_BAR_FIXER_KTC_CARA_SPEC(e.IB, std::span<const double>(vr_ktc.data(), n), KB,
                                            WB);
  // Plastic increments, laid out like DP_LOC.
  std::array<double, 2 * R4_NDL_MAX> vr_dp{};
  const auto dp = std::span<double>(vr_dp.data(), 2 * n);
  for (int a = 0; a < nb_libres; ++a) {
    const int k = ddl_libres[a];
    const auto i = size_t(k - 1);
    const double kr1 = vr_kr[i];
    const double uy = std::abs(kr1) > R4_TOL ? std::abs(e.fy[i] / kr1) : 0.0;
    R4_T(dp, ndl, k, 1) = LOC_INCREMENT_PLASTIQUE_DDL(e.dub_up[i], uy);
  }
  for (int j = 0; j < e.nb_jeux; ++j) {
    const R4_JEU_ETAT& jeu = e.jeux[size_t(j)];
    const double fs = e.fy[size_t(jeu.def.s - 1)], fm = e.fy[size_t(jeu.def.m - 1)];
    V2 pv{}, pm{};
    if (std::abs(jeu.T) >= fs - R4_TOL && std::abs(fs) > 0.0)
      pv = {jeu.th[0] - jeu.Rv[0], jeu.th[1] - jeu.Rv[1]};
    if (fm > 0.0 && (jeu.R[0] != 0.0 || jeu.R[1] != 0.0))
      pm = {jeu.th[0] - jeu.R[0], jeu.th[1] - jeu.R[1]};
    for (int i = 0; i < 2; ++i) {
      const double av = std::abs(pv[size_t(i)]), am = std::abs(pm[size_t(i)]);
      R4_T(dp, ndl, jeu.def.m, i + 1) = av < am ? pm[size_t(i)] : am < av ? pv[size_t(i)] : 0.0;
    }
  }
  for (size_t i = 0; i < 2 * n; ++i) DP_LOC[i] += vr_dp[i];
}

}  // namespace

// ---- special-bar data -----------------------------------------------------------------

void R4_VERIF_BAR(int IB, int& resultat, VUES::VueK KB, VUES::VueV WB) {
  resultat = 0;
  const int ndl = R4_NDL(KB);
  if (ndl == 0) return;
  std::array<double, 4 * (R4_NDL_MAX + 1)> tab{};
  const auto TAB = std::span<double>(tab.data(), size_t(4 * (ndl + 1)));
  QOR_M5_BARRES::M5_BAR_LIRE_CARA_SPEC(IB, TAB, KB, WB);
  for (int i = 1; i <= ndl; ++i) {
    const double fy = TAB[size_t(2 + (i - 1) * 4)];  // row 3, column i
    if (!(fy == 0.0)) {
      resultat = i;
      return;
    }
  }
}

// ---- local stiffness ------------------------------------------------------------------

void LOC_BAR_MS_MR(int IB, int IPLAN, double A, double B, double C, double D, MAT2& MS_AS,
                   double& K, MAT2& MR_AS, int& ier, VUES::VueK KB) {
  ier = 0;
  K = UTL_UN_SUR_DN_X(D);
  bool art_o = false, art_e = false;
  QOR_C0_CARAS::C0_EST_ARTICULEE(IB, IPLAN, art_o, art_e, KB);
  const double a = art_o ? 0.0 : UTL_UN_SUR_D_X(A);
  const double b = art_e ? 0.0 : UTL_UN_SUR_D_X(C);
  const double e = (a * b) * B, f = 1.0 - B * e;
  MS_AS = MAT2{};
  MR_AS = MAT2{};
  if (f == 0.0) return;
  MS_AS(1, 1) = A;
  MS_AS(1, 2) = B;
  MS_AS(2, 1) = B;
  MS_AS(2, 2) = C;
  MR_AS(1, 1) = a / f;
  MR_AS(1, 2) = -e / f;
  MR_AS(2, 1) = -e / f;
  MR_AS(2, 2) = b / f;
}

void LOC_INV_MR(double A, double B, double C, MAT2& M) {
  const double a = UTL_UN_SUR_DN_X(A), b = UTL_UN_SUR_DN_X(C);
  const double e = a * b * B, f = 1.0 - B * e;
  M = MAT2{};
  if (f == 0.0) return;
  M(1, 1) = a / f;
  M(1, 2) = -e / f;
  M(2, 1) = -e / f;
  M(2, 2) = b / f;
}

void LOC_RESOL_INV_MR(double A, double B, double C, std::span<const double, 2> X,
                      std::span<double, 2> Y) {
  MAT2 M;
  LOC_INV_MR(A, B, C, M);
  const double y1 = M(1, 1) * X[0] + M(1, 2) * X[1];
  const double y2 = M(2, 1) * X[0] + M(2, 2) * X[1];
  Y[0] = y1;
  Y[1] = y2;
}

void LOC_BAR_MS_MR_PR(int IB, std::span<double> VR_K, MAT2& MS_AS, MAT2& MR_AS, double& K,
                      int& ier, VUES::VueK KB, VUES::VueV WB, bool OPT_INITIALISER,
                      bool OPT_SECANTE) {
  ier = 0;
  if (R4_NDL(KB) != 3) return;
  V6 inv_k{}, vr_kr{}, inv_kr{};
  QOR_C5_SPECIAL::C5_SPEC_PARAM_K(IB, VR_K.first(3), std::span(inv_k.data(), 3), KB, WB,
                                  OPT_INITIALISER, OPT_SECANTE);
  QOR_C5_SPECIAL::C5_SPEC_RIG_PR(IB, std::span<const double>(inv_k.data(), 3),
                                 std::span(vr_kr.data(), 3), std::span(inv_kr.data(), 3), KB, WB);
  const R4_ABCD c = R4_COEFFS(PB_PLAN, 0, std::span<const double>(inv_kr.data(), 3), KB);
  LOC_BAR_MS_MR(IB, 0, c.A, c.B, c.C, c.D, MS_AS, K, MR_AS, ier, KB);
}

void LOC_BAR_MS_MR_SP(int IB, std::span<double> VR_K, MAT2& MS_AS1, MAT2& MR_AS1, double& K1,
                      MAT2& MS_AS2, MAT2& MR_AS2, double& K2, int& ier, VUES::VueK KB,
                      VUES::VueV WB, bool OPT_INITIALISER, bool OPT_SECANTE) {
  ier = 0;
  if (R4_NDL(KB) != 6) return;
  V6 inv_k{}, vr_kr{}, inv_kr{};
  QOR_C5_SPECIAL::C5_SPEC_PARAM_K(IB, VR_K.first(6), inv_k, KB, WB, OPT_INITIALISER, OPT_SECANTE);
  QOR_C5_SPECIAL::C5_SPEC_RIG_SP(IB, inv_k, vr_kr, inv_kr, KB, WB);
  const R4_ABCD c1 = R4_COEFFS(PB_ESPACE, 1, inv_kr, KB);
  const R4_ABCD c2 = R4_COEFFS(PB_ESPACE, 0, inv_kr, KB);
  LOC_BAR_MS_MR(IB, 1, c1.A, c1.B, c1.C, c1.D, MS_AS1, K1, MR_AS1, ier, KB);
  LOC_BAR_MS_MR(IB, 0, c2.A, c2.B, c2.C, c2.D, MS_AS2, K2, MR_AS2, ier, KB);
}

void LOC_MR_LOC_PR(int IB, std::span<double> MR_LOC, int& ier, VUES::VueK KB, VUES::VueV WB,
                   bool OPT_INITIALISER) {
  constexpr int ndl = 3;
  if (MR_LOC.size() < size_t(3 * ndl * ndl)) return;
  std::fill_n(MR_LOC.begin(), 3 * ndl * ndl, 0.0);
  const double c = UTL_UN_SUR_D_X(QOR_M5_BARRES::M5_BAR_LONGUEUR(IB, KB, WB));
  V6 vr_k{};
  MAT2 MS, MR;
  double k = 0.0;
  LOC_BAR_MS_MR_PR(IB, vr_k, MS, MR, k, ier, KB, WB, OPT_INITIALISER, false);
  R4_ECRIRE_DDL(MR_LOC, ndl, 1, k);
  R4_ECRIRE_JEU(MR_LOC, ndl, 2, 3, 1.0, MR, c);
}

void LOC_MR_LOC_SP(int IB, std::span<double> MR_LOC, int& ier, VUES::VueK KB, VUES::VueV WB,
                   bool OPT_INITIALISER) {
  constexpr int ndl = 6;
  if (MR_LOC.size() < size_t(3 * ndl * ndl)) return;
  std::fill_n(MR_LOC.begin(), 3 * ndl * ndl, 0.0);
  const double c = UTL_UN_SUR_D_X(QOR_M5_BARRES::M5_BAR_LONGUEUR(IB, KB, WB));
  V6 vr_k{};
  MAT2 MS1, MR1, MS2, MR2;
  double k1 = 0.0, k2 = 0.0;
  LOC_BAR_MS_MR_SP(IB, vr_k, MS1, MR1, k1, MS2, MR2, k2, ier, KB, WB, OPT_INITIALISER, false);
  R4_ECRIRE_DDL(MR_LOC, ndl, 1, k2);
  R4_ECRIRE_DDL(MR_LOC, ndl, 4, k1);
  R4_ECRIRE_JEU(MR_LOC, ndl, 2, 6, 1.0, MR2, c);
  // A positive rotation about local y turns local z towards local x: the
  // couplings of set 1 change sign.
  R4_ECRIRE_JEU(MR_LOC, ndl, 3, 5, -1.0, MR1, c);
}

void R4_BAR_MR_LOC(int IB, std::span<double> MR_LOC, int& ier, VUES::VueK KB, VUES::VueV WB,
                   bool OPT_INITIALISER) {
  switch (QOR_M1_STRUCTURE::QOR_M1_TYPE_PB(KB)) {
    case PB_PLAN:
      if (R4_NDL(KB) == 3) LOC_MR_LOC_PR(IB, MR_LOC, ier, KB, WB, OPT_INITIALISER);
      break;
    case PB_ESPACE:
      if (R4_NDL(KB) == 6) LOC_MR_LOC_SP(IB, MR_LOC, ier, KB, WB, OPT_INITIALISER);
      break;
    default:
      break;
  }
}

// ---- spring laws ----------------------------------------------------------------------

double LOC_RIGIDITE_SECANTE_DDL(double KR, double FY, double DELTA) {
  const double FN = KR * DELTA;
  if (std::abs(FY) > 0.0 && std::abs(DELTA) > R4_TOL && std::abs(FY) < std::abs(FN))
    return std::abs(FY) / std::abs(DELTA);
  return KR;
}

double LOC_RIGIDITE_TANGENTE_DDL(double KR, double FY, double DELTA, double DELTA0) {
  const double FN = KR * DELTA;
  if (std::abs(FN) >= FY - R4_TOL && std::abs(FY) > 0.0 && (DELTA - DELTA0) * DELTA > 0.0)
    return 0.0;
  return KR;
}

double LOC_INCREMENT_PLASTIQUE_DDL(double DELTA, double UY) {
  if (std::abs(DELTA) > std::abs(UY) && UY > 0.0)
    return std::copysign(std::abs(DELTA) - std::abs(UY), DELTA);
  return 0.0;
}

void LOC_MAJ_RIGIDITE_S_MOMENT(int TYPE_PB, int IPLAN, std::span<const double> VR_FY,
                               std::span<const double, 2> M, std::span<const double, 2> TH,
                               double A, double B, double C, std::span<double> VR_KR,
                               std::span<double, 2> Mc, std::span<double, 2> R,
                               std::span<double, 2> S) {
  const R4_JEU_DEF j = R4_JEU(TYPE_PB, IPLAN);
  const double FY = VR_FY[size_t(j.m - 1)];
  R[0] = R[1] = 0.0;
  S[0] = A;
  S[1] = B;
  if (FY == 0.0) {
    Mc[0] = M[0];
    Mc[1] = M[1];
    return;
  }
  Mc[0] = R4_CLAMP(M[0], FY);
  Mc[1] = R4_CLAMP(M[1], FY);
  const bool plastique = std::abs(std::abs(Mc[0]) - FY) < R4_TOL ||
                         std::abs(std::abs(Mc[1]) - FY) < R4_TOL;
  if (!plastique) return;
  // The symmetric stiffness [[a, b], [b, a]] that turns TH into Mc, then its
  // flexibility's first row S.
  V2 ab{};
  LOC_RESOL_INV_MR(TH[0], TH[1], TH[0], std::span<const double, 2>(Mc.data(), 2), ab);
  const double u = UTL_UN_SUR_DN_X(ab[0]);
  const double o = u * u * ab[1], g = 1.0 - ab[1] * o;
  if (g != 0.0) {
    S[0] = u / g;
    S[1] = -o / g;
  } else {
    S[0] = S[1] = 0.0;
  }
  std::array<double, 2> kr{};
  QOR_C5_SPECIAL::C5_SPEC_SOUPL_CALC_PARAM_M_KR(S[0], S[1], kr);
  VR_KR[size_t(j.s - 1)] = kr[1];
  VR_KR[size_t(j.m - 1)] = kr[0];
  R[0] = A * Mc[0] + B * Mc[1];
  R[1] = B * Mc[0] + C * Mc[1];
}

void LOC_MAJ_RIGIDITE_S_TRANCHANT(int TYPE_PB, int IPLAN, std::span<const double> VR_FY, double L,
                                  std::span<const double, 2> Mc, std::span<const double, 2> TH,
                                  double T, std::span<const double, 2> S,
                                  std::span<double> INV_KR) {
  const R4_JEU_DEF j = R4_JEU(TYPE_PB, IPLAN);
  const double FY = VR_FY[size_t(j.s - 1)];
  if (FY == 0.0) return;
  if (!(std::abs(R4_CLAMP(T, FY)) - FY < R4_TOL)) return;
  const double somme = Mc[0] + Mc[1];
  const double W = somme > 0.0 ? FY * L : somme < 0.0 ? -FY * L : 0.0;
  std::array<double, 2> kr{}, ik{};
  QOR_C5_SPECIAL::C5_SPEC_SOUPL_CALC_PARAM_M_KR(S[0], S[1], kr);
  ik = {UTL_UN_SUR_DN_X(kr[0]), UTL_UN_SUR_DN_X(kr[1])};
  QOR_C5_SPECIAL::C5_SPEC_SOUPL_CALC_PARAM_T_KR(TH, W, ik);
  INV_KR[size_t(j.s - 1)] = ik[1];
}

void LOC_MAJ_RIGIDITE_T_MOMENT(int TYPE_PB, int IPLAN, std::span<const double> VR_FY,
                               std::span<const double, 2> M, std::span<const double, 2> TH,
                               double A, double B, double C, std::span<double> VR_KR,
                               std::span<double, 2> Mc, std::span<double, 2> R,
                               std::span<double, 2> S) {
  // A yielded moment spring keeps its initial tangent stiffness: the next
  // stiffness stays that of the elastic set (an initial-stiffness iteration),
  // and the yield is carried by the secant end forces.
  (void)TH;
  (void)C;
  (void)VR_KR;
  const R4_JEU_DEF j = R4_JEU(TYPE_PB, IPLAN);
  const double FY = VR_FY[size_t(j.m - 1)];
  if (FY == 0.0) return;
  Mc[0] = R4_CLAMP(M[0], FY);
  Mc[1] = R4_CLAMP(M[1], FY);
  R[0] = R[1] = 0.0;
  S[0] = A;
  S[1] = B;
}

void LOC_MAJ_RIGIDITE_T_TRANCHANT(int TYPE_PB, int IPLAN, std::span<const double> VR_FY, double T,
                                  std::span<double> INV_KR) {
  const R4_JEU_DEF j = R4_JEU(TYPE_PB, IPLAN);
  const double FY = VR_FY[size_t(j.s - 1)];
  if (FY == 0.0) return;
  if (std::abs(R4_CLAMP(T, FY)) - FY < 0.0) INV_KR[size_t(j.s - 1)] = 0.0;
}

// ---- end forces -----------------------------------------------------------------------

void R4_BAR_REACTIONS_DE(int IB, std::span<const double> DE0_LOC, std::span<const double> DE_LOC,
                         std::span<double> DP_LOC, std::span<double> FE_DE,
                         std::array<double, 2>& R0YZ_DE, VUES::VueK KB, VUES::VueV WB,
                         bool OPT_AVANCER) {
  R4_ETAT e;
  e.IB = IB;
  e.ndl = R4_NDL(KB);
  e.type_pb = QOR_M1_STRUCTURE::QOR_M1_TYPE_PB(KB);
  const int ndl = e.ndl;
  if (!((e.type_pb == PB_PLAN && ndl == 3) || (e.type_pb == PB_ESPACE && ndl == 6))) return;
  const auto n2 = size_t(2 * ndl);
  if (DE0_LOC.size() < n2 || DE_LOC.size() < n2 || DP_LOC.size() < n2 || FE_DE.size() < n2) return;
  e.sp = e.type_pb == PB_ESPACE;
  e.L = QOR_M5_BARRES::M5_BAR_LONGUEUR(IB, KB, WB);
  e.c = UTL_UN_SUR_D_X(e.L);
  for (int k = 1; k <= ndl; ++k) {
    const auto i = size_t(k - 1);
    e.dub0_up[i] = R4_T(DE0_LOC, ndl, k, 2) - R4_T(DE0_LOC, ndl, k, 1) - R4_T(DP_LOC, ndl, k, 1);
    e.dub_up[i] = R4_T(DE_LOC, ndl, k, 2) - R4_T(DE_LOC, ndl, k, 1) - R4_T(DP_LOC, ndl, k, 1);
  }
  QOR_M5_BARRES::M5_BAR_SPEC_FY(std::span(e.fy.data(), size_t(ndl)), IB, KB, WB);
  // Bending sets and their elastic end rotations measured from the chord.
  auto rotations = [&](R4_JEU_ETAT& j, double rho) {
    const int r = j.def.m;
    j.th = {R4_T(DE_LOC, ndl, r, 1) - rho - R4_T(DP_LOC, ndl, r, 1),
            R4_T(DE_LOC, ndl, r, 2) - rho - R4_T(DP_LOC, ndl, r, 2)};
  };
  const double dv = R4_T(DE_LOC, ndl, 2, 2) - R4_T(DE_LOC, ndl, 2, 1);
  if (e.sp) {
    e.nb_jeux = 2;
    e.jeux[0].def = R4_JEU(PB_ESPACE, 1);
    e.jeux[1].def = R4_JEU(PB_ESPACE, 0);
    const double dw = R4_T(DE_LOC, ndl, 3, 2) - R4_T(DE_LOC, ndl, 3, 1);
    e.rho[0] = -dw * e.c;
    e.rho[1] = dv * e.c;
    rotations(e.jeux[0], e.rho[0]);
    rotations(e.jeux[1], e.rho[1]);
  } else {
    e.nb_jeux = 1;
    e.jeux[0].def = R4_JEU(PB_PLAN, 0);
    e.rho[0] = dv * e.c;
    rotations(e.jeux[0], e.rho[0]);
  }
  R4_ETAT_SECANT(e, KB, WB);
  // End forces and the rotation of the origin.
  auto origine = [&](const R4_JEU_ETAT& j, double rho) {
    return rho + j.MS(1, 1) * j.Mc[0] + j.MS(1, 2) * j.Mc[1] + R4_T(DP_LOC, ndl, j.def.m, 1);
  };
  if (e.sp) {
    const R4_JEU_ETAT &j1 = e.jeux[0], &j2 = e.jeux[1];
    const double N = j2.KN * e.dub_up[0], Mx = j1.KN * e.dub_up[3];
    const double v1[6] = {-N, -j2.T, -j1.T, -Mx, j1.Mc[0], j2.Mc[0]};
    const double v2[6] = {N, j2.T, j1.T, Mx, j1.Mc[1], j2.Mc[1]};
    for (int k = 1; k <= 6; ++k) {
      R4_T(FE_DE, ndl, k, 1) = v1[k - 1];
      R4_T(FE_DE, ndl, k, 2) = v2[k - 1];
    }
    R0YZ_DE[0] = origine(j1, e.rho[0]);
    R0YZ_DE[1] = origine(j2, e.rho[1]);
  } else {
    const R4_JEU_ETAT& j = e.jeux[0];
    const double N = j.KN * e.dub_up[0];
    const double v1[3] = {-N, -j.T, j.Mc[0]}, v2[3] = {N, j.T, j.Mc[1]};
    for (int k = 1; k <= 3; ++k) {
      R4_T(FE_DE, ndl, k, 1) = v1[k - 1];
      R4_T(FE_DE, ndl, k, 2) = v2[k - 1];
    }
    R0YZ_DE[0] = origine(j, e.rho[0]);
  }
  if (OPT_AVANCER) R4_AVANCER(e, DP_LOC, KB, WB);
}

// ---- effects along the bar ------------------------------------------------------------

void LOC_BAR_EFFORT_POINT_DE(std::span<double> F, double XL, std::span<const double> FE, double X,
                             VUES::VueK KB) {
  const size_t n = F.size();
  if (n == 0 || n > size_t(R4_NDL_MAX) || FE.size() < 2 * n) return;
  QOR_R1_EG_BARRES::R1_EG_EFFORT_POINT_CHG_CON(F, XL, FE.subspan(n, n), X, KB);
}

void R4_BAR_EFFORT_POINT_EB(std::span<double> F, double XL, int CODE, std::span<const double> XC,
                            std::span<const double> CH, double X, std::span<const double> FE,
                            VUES::VueK KB) {
  const size_t n = F.size();
  if (n == 0 || n > size_t(R4_NDL_MAX) || FE.size() < 2 * n) return;
  V6 fl{}, fe{};
  QOR_R1_EG_BARRES::R1_EG_EFFORT_POINT(std::span(fl.data(), n), CODE, XC, CH, X, KB);
  LOC_BAR_EFFORT_POINT_DE(std::span(fe.data(), n), XL, FE, X, KB);
  for (size_t k = 0; k < n; ++k) F[k] = fl[k] + fe[k];
}

void LOC_EG_DEPLA_POINT_CHG_CON(std::span<double> D, int IB, double XL, std::span<const double> FC,
                                double X, VUES::VueK KB, VUES::VueV WB, bool OPT_DRAPEAU) {
  // The element layer integrates the special bar's own springs (form 600).
  QOR_R1_EG_BARRES::R1_EG_DEPLA_POINT_CHG_CON(D, IB, XL, FC, X, KB, WB, OPT_DRAPEAU);
}

void R4_BAR_DEPLA_POINT_EB(std::span<double> D, int IB, int CODE, std::span<const double> XC,
                           std::span<const double> CH, double X, std::span<const double> FE,
                           const std::array<double, 2>& R0YZ_EB, VUES::VueK KB, VUES::VueV WB) {
  const size_t n = D.size();
  if (n == 0 || n > size_t(R4_NDL_MAX) || FE.size() < 2 * n) return;
  const double L = QOR_M5_BARRES::M5_BAR_LONGUEUR(IB, KB, WB);
  V6 dl{}, de{};
  QOR_R1_EG_BARRES::R1_EG_DEPLA_POINT(std::span(dl.data(), n), IB, CODE, XC, CH, X, KB, WB);
  QOR_R1_EG_BARRES::R1_EG_DEPLA_POINT_CHG_CON(std::span(de.data(), n), IB, L, FE.subspan(n, n), X,
                                              KB, WB);
  for (size_t k = 0; k < n; ++k) D[k] = dl[k] + de[k];
  R4_AJOUTER_ROTATION(QOR_M1_STRUCTURE::QOR_M1_TYPE_PB(KB), X, R0YZ_EB, D);
}

void LOC_BAR_DEPLA_POINT_DE(std::span<double> D, int IB, std::span<const double> DE_LOC,
                            std::span<const double> DP_LOC, double X,
                            std::span<const double> FE_DE, const std::array<double, 2>& R0YZ_DE,
                            VUES::VueK KB, VUES::VueV WB, bool OPT_DRAPEAU) {
  (void)DP_LOC;  // the plastic parts enter through FE_DE and R0YZ_DE
  const int ndl = R4_NDL(KB);
  const size_t n = D.size();
  if (ndl == 0 || n > size_t(ndl) || DE_LOC.size() < size_t(2 * ndl) ||
      FE_DE.size() < size_t(2 * ndl))
    return;
  const double L = QOR_M5_BARRES::M5_BAR_LONGUEUR(IB, KB, WB);
  V6 db{};
  LOC_EG_DEPLA_POINT_CHG_CON(std::span(db.data(), size_t(ndl)), IB, L,
                             FE_DE.subspan(size_t(ndl), size_t(ndl)), X, KB, WB, OPT_DRAPEAU);
  const int type_pb = QOR_M1_STRUCTURE::QOR_M1_TYPE_PB(KB);
  // The origin's translations (and its twist in a space frame) carried along.
  V6 de1{};
  de1[0] = R4_T(DE_LOC, ndl, 1, 1);
  de1[1] = R4_T(DE_LOC, ndl, 2, 1);
  if (type_pb == PB_ESPACE) {
    de1[2] = R4_T(DE_LOC, ndl, 3, 1);
    de1[3] = R4_T(DE_LOC, ndl, 4, 1);
  }
  for (size_t k = 0; k < n; ++k) D[k] = db[k] + de1[k];
  R4_AJOUTER_ROTATION(type_pb, OPT_DRAPEAU ? 0.0 : X, R0YZ_DE, D);
}

void R4_BAR_ETUDE_PTS_DE_NL(int IB, std::span<const double> DE0_LOC, std::span<const double> DE_LOC,
                            std::span<const double> DP_LOC, VUES::VueK KB, VUES::VueV WB,
                            bool OPT_DRAPEAU) {
  const int ndl = R4_NDL(KB);
  if (ndl == 0 || DP_LOC.size() < size_t(2 * ndl)) return;
  const auto n = size_t(ndl);
  std::array<double, 2 * R4_NDL_MAX> dp{}, fe{};
  std::copy_n(DP_LOC.begin(), 2 * n, dp.begin());  // the bar's state is not advanced
  std::array<double, 2> r0{};
  R4_BAR_REACTIONS_DE(IB, DE0_LOC, DE_LOC, std::span(dp.data(), 2 * n), std::span(fe.data(), 2 * n),
                      r0, KB, WB);
  const int nb = QOR_M8_PTS_BARRES::M8_PTS_BAR_NOMBRE(IB, KB);
  if (nb <= 0) return;
  std::vector<int> points(size_t(nb), 0);
  QOR_M8_PTS_BARRES::M8_PTS_BAR_TABLEAU(points, IB, KB);
  const double L = QOR_M5_BARRES::M5_BAR_LONGUEUR(IB, KB, WB);
  const auto FE = std::span<const double>(fe.data(), 2 * n);
  for (const int p : points) {
    if (p <= 0) continue;
    const double X = std::min(QOR_M7_POINTS::M7_POINT_X_EFFETS(p, KB, WB), L);
    V6 v{};
    if (QOR_M7_POINTS::M7_POINT_EST_EFFORT(p, KB)) {
      LOC_BAR_EFFORT_POINT_DE(std::span(v.data(), n), L, FE, X, KB);
      QOR_M7_POINTS::M7_POINT_AJOUTER_EFFORT(p, std::span<const double>(v.data(), n), KB, WB);
    }
    if (QOR_M7_POINTS::M7_POINT_EST_DEPLA(p, KB)) {
      LOC_BAR_DEPLA_POINT_DE(std::span(v.data(), n), IB, DE_LOC, DP_LOC, X, FE, r0, KB, WB,
                             OPT_DRAPEAU);
      QOR_M7_POINTS::M7_POINT_AJOUTER_DEPLA(p, std::span<const double>(v.data(), n), KB, WB);
    }
  }
}

}  // namespace QOR_R4_BARRES
