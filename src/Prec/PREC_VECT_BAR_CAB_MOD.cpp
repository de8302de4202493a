// PREC_VECT_BAR_CAB_MOD: crossings of heated bar sections by cables, and the
// hot tensions written into the cables' CB3 tables of a fire case.
#include "Prec/PREC_VECT_BAR_CAB_MOD.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "Base/QOR_TYPE_PB.hpp"
#include "Modele/MDL_MODELE_MOD.hpp"
#include "Prec/CBJ_MOD.hpp"
#include "Prec/PREC_INTERSECT_CABLE_PLAN_MOD.hpp"

namespace PREC_VECT_BAR_CAB_MOD {

namespace {

namespace PIC = PREC_INTERSECT_CABLE_PLAN_MOD;

// Euclidean distance over the first n_c coordinates.
double VBC_DISTANCE(std::span<const double> a, std::span<const double> b, int nc) {
  double s = 0.0;
  for (int i = 0; i < nc; ++i) s += (a[size_t(i)] - b[size_t(i)]) * (a[size_t(i)] - b[size_t(i)]);
  return std::sqrt(s);
}

// Position of point i (1-based) of a CB1 table.
std::array<double, 3> VBC_POSITION(const CBJ_MOD::CB1& t, std::int32_t i) {
  CBJ_MOD::POINT_CB1 p;
  int e = 0;
  CBJ_MOD::CBJ_LIRE_POINT_CB1(t, p, i, e);
  return p.XYZ_POINT;
}

// Search of algorithm "crossings": the last local offset of each crossing in
// D (one entry per crossing found, at most D.size()), its point in the
// columns of XYZ_PT_CAB that exist.
void LOC_PTSPASSCABLE_1SBAR(int type_pb, int barre, double x, int& nb_trouves,
                            std::span<const std::int32_t> CABLES, std::vector<double>& D,
                            std::span<double> XYZ_PT_CAB, VUES::VueV WB, VUES::VueK KB, int& ier) {
  PIC::PlanSection P;
  PIC::PREC_PLAN_SECTION_BARRE(type_pb, barre, true, x, P, WB, KB, ier);
  if (ier != VBC_OK) return;
  const int nc = P.N;
  const size_t colonnes = XYZ_PT_CAB.size() / size_t(nc);
  int compte = 0;
  for (const std::int32_t num : CABLES) {
    std::array<double, 6> pt{}, loc{};
    int n = 0;
    PIC::PREC_INTERSECT_CABLE_PLAN(type_pb, nc, PIC::INT_AXES_LOCAUX, 2, num, P.point(),
                                   P.normale(), P.CODE, P.BETA, n,
                                   PIC::TAB2<double>(pt.data(), nc, 2),
                                   PIC::TAB2<double>(loc.data(), nc, 2), ier);
    if (ier != VBC_OK) return;
    if (n >= 2) {
      ier = VBC_DOUBLE_PASSAGE;
      return;
    }
    if (n == 0) continue;
    ++compte;
    if (size_t(compte) <= colonnes)
      std::copy_n(pt.begin(), nc, XYZ_PT_CAB.begin() + std::ptrdiff_t(size_t(compte - 1) * size_t(nc)));
    if (size_t(compte) <= D.size()) D[size_t(compte - 1)] = loc[size_t(nc - 1)];
  }
  nb_trouves = compte;
}

// One CB3 point of the fire iteration (see PREC_MODIF_TENSION_CAB).
void VBC_TRAITER_POINT(CBJ_MOD::POINT_CB3& p, bool chauffe, int iteration, double sigma_prec,
                       double sigma) {
  using namespace CBJ_MOD;
  if (chauffe)
    p[SIGMA_INC] = iteration == 1 ? p[SIGMA_PROB] : (sigma_prec > 0.0 ? sigma_prec : 0.0);
  else if (p[SIGMA_INC] == 0.0)
    p[SIGMA_INC] = p[SIGMA_PROB];
  p[SIGMA_TOT_INC] = sigma;
}

void VBC_TRAITER_INDEX(CBJ_MOD::CB3& t3, std::int32_t i, bool chauffe, int iteration,
                       double sigma_prec, double sigma) {
  CBJ_MOD::POINT_CB3 p{};
  bool trouve = false;
  CBJ_MOD::CBJ_LIRE_POINT_CB3(t3, p, i, trouve);
  if (!trouve) return;  // a CB3 table shorter than its CB1: nothing beyond it
  VBC_TRAITER_POINT(p, chauffe, iteration, sigma_prec, sigma);
  CBJ_MOD::CBJ_COPIER_POINT_DANS_CB3(t3, p, i);
}

}  // namespace

void PREC_DISTANCE_CAB_BAR(int barre, double x, int r, std::span<const std::int32_t> CABLES,
                           std::span<double> TAB_D_CAB_BAR, std::span<double> XYZ_PT_CAB,
                           int& nb_trouves, VUES::VueV WB, VUES::VueK KB, int& ier) {
  ier = VBC_OK;
  std::fill(TAB_D_CAB_BAR.begin(), TAB_D_CAB_BAR.end(), 0.0);
  std::fill(XYZ_PT_CAB.begin(), XYZ_PT_CAB.end(), 0.0);
  // One row per crossing, never fewer than the cables listed.
  std::vector<double> D(std::max(size_t(std::max(r, 0)), CABLES.size()), 0.0);
  LOC_PTSPASSCABLE_1SBAR(MDL_MODELE_MOD::MDL_TYPE_PB, barre, x, nb_trouves, CABLES, D, XYZ_PT_CAB,
                         WB, KB, ier);
  if (ier != VBC_OK) return;
  std::copy_n(D.begin(), std::min(D.size(), TAB_D_CAB_BAR.size()), TAB_D_CAB_BAR.begin());
}

void PREC_MODIF_TENSION_CAB(int type_pb, std::int32_t NUM_CABLE, std::int32_t CAS,
                            std::span<const double> P1, std::span<const double> P2,
                            double sigma_prec, double sigma, int iteration, int& ier) {
  using namespace CBJ_MOD;
  ier = VBC_OK;
  const int nc = type_pb == QOR_TYPE_PB::PB_ESPACE ? 3 : 2;
  CB1 t1;
  CB3 t3;
  bool ex1 = false, ex3 = false;
  int e = 0, e3 = 0;
  CBJ_LIRE_CB1_EN_BD(t1, NUM_CABLE, TAB_IN, CAS, type_pb, ex1, e);
  if (e == 0) CBJ_LIRE_CB3_EN_BD(t3, NUM_CABLE, TAB_IN, CAS, ex3, e3);
  if (e != 0 || e3 != 0 || !ex1 || !ex3) {
    ier = e != 0 ? e : e3 != 0 ? e3 : VBC_TABLE_ABSENTE;
    CBJ_VIDER_CB1(t1, e);
    CBJ_VIDER_CB3(t3, e);
    return;
  }
  CBJ_FIXER_OK_INC(t3, true);
  bool A = false, B = false, H = false, D = false;
  const std::int32_t n = CBJ_NB_PT_CAB_CB1(t1);
  for (std::int32_t i = 1; i <= n - 1; ++i) {
    const auto pi = VBC_POSITION(t1, i), pj = VBC_POSITION(t1, i + 1);
    const double l = VBC_DISTANCE(pj, pi, nc);
    if (VBC_DISTANCE(P1, pi, nc) < l) A = true;
    if (VBC_DISTANCE(P2, pi, nc) < l) B = true;
    if (!D && (A || B)) H = true;
    VBC_TRAITER_INDEX(t3, i, H, iteration, sigma_prec, sigma);
    if (i == n - 1) VBC_TRAITER_INDEX(t3, n, H, iteration, sigma_prec, sigma);
    if (H && A && B) {
      A = B = H = false;
      D = true;
    }
  }
  // A failed write is the status returned; the emptying's otherwise.
  int ecriture = 0, vidage = 0;
  CBJ_ECRIRE_CB3_EN_BD(t3, NUM_CABLE, TAB_IN, CAS, ecriture);
  CBJ_VIDER_CB1(t1, vidage);
  CBJ_VIDER_CB3(t3, vidage);
  ier = ecriture != 0 ? ecriture : vidage;
}

void PREC_CHERCHE_SEC_CAB(int type_pb, std::int32_t NUM_CABLE, std::int32_t numero,
                          int type_table, std::span<const double> POINT, int& segment, int& ier) {
  using namespace CBJ_MOD;
  segment = 0;
  ier = VBC_OK;
  const int nc = type_pb == QOR_TYPE_PB::PB_ESPACE ? 3 : 2;
  CB1 t1;
  bool existe = false;
  CBJ_LIRE_CB1_EN_BD(t1, NUM_CABLE, type_table, numero, type_pb, existe, ier);
  if (ier == VBC_OK && !existe) ier = VBC_TABLE_ABSENTE;
  if (ier == VBC_OK) {
    const std::int32_t n = CBJ_NB_PT_CAB_CB1(t1);
    for (std::int32_t i = 1; i <= n - 1 && segment == 0; ++i) {
      const auto pi = VBC_POSITION(t1, i), pj = VBC_POSITION(t1, i + 1);
      if (VBC_DISTANCE(POINT, pi, nc) < VBC_DISTANCE(pj, pi, nc)) segment = int(i);
    }
  }
  int e = 0;
  CBJ_VIDER_CB1(t1, e);  // the table is this call's own
}

}  // namespace PREC_VECT_BAR_CAB_MOD
