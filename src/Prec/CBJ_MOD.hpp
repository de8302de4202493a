// CBJ_MOD: the tension tables of one cable for one case (CB1 geometry, CB2
// interpolation at study points, CB3 stresses and losses), the list of the
// bars it crosses (NUMS_I_BR), and their storage under the tension-table
// entity names.
//
// Entity name (10 characters): "+", the case number right-justified in 6
// (asterisks when it does not fit), two kind letters ("ch" 1 load case, "in"
// 2 fire counterpart of "ch" and "cb", "et" 3 phasing state, "cb" 4 phase,
// "ie" 5 fire counterpart of "et"; three blanks for any other kind) and the
// table digit (1 CB1, 2 CB2, 3 CB3, 4 NUMS_I_BR). The key is the cable number.
//
// The points of CB2 and CB3 match those of CB1 one to one. Tables belong to
// their callers; their point storage grows by blocks (20 points for CB1, CB3
// and the bar list, 100 for CB2), and after a read its capacity is the count.
//
// Stored sequences:
//   CB1: NB_PT_CAB, CB1_ENTIER_1, CB1_ENTIER_2, SECTION_CAB, CB1_REEL_2..5,
//        OK_TENSION, OK_TRANSMISSION, OK_DETENSION, CB1_REEL_6..10,
//        LONG_NON_SCELLEE_DEB, LONG_NON_SCELLEE_FIN; per point XYZ_POINT (3),
//        NUM_BAR_1, ABSC_BAR_1, LONG_ZONE_1, EXC_BAR_1 (2, then the third one
//        unless the problem type is 210), the same for bar 2, LONG_TRONC,
//        COEF_FROT, NUM_BAR_MAT.
//   CB2: NB_PT_CAB, then six reals a point.
//   CB3: NB_PT_CAB, SIGMA_MT, OK_INC, then six reals a point.
//   NUMS_I_BR: NB_BAR, then each bar number as a real.
// Statuses: 0 done, 1 storage or a refused index, 2 the engine failed.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace CBJ_MOD {

// Kind codes of the tension-table names.
enum TypeTable : int { TAB_CH = 1, TAB_IN = 2, TAB_ET = 3, TAB_CB = 4, TAB_IE = 5 };

// The 10-character entity name of table `chiffre` (1..4) of a kind and case.
std::string CBJ_NOM_ENTITE(int type, std::int32_t cas, int chiffre);

// ---- CB1 --------------------------------------------------------------------------------
struct POINT_CB1 {
  std::array<double, 3> XYZ_POINT{};
  std::int32_t NUM_BAR_1 = 0;  // > 0 internal bar, < 0 minus an internal node
  double ABSC_BAR_1 = 0;
  double LONG_ZONE_1 = 0;
  std::array<double, 3> EXC_BAR_1{};
  std::int32_t NUM_BAR_2 = 0;
  double ABSC_BAR_2 = 0;
  double LONG_ZONE_2 = 0;
  std::array<double, 3> EXC_BAR_2{};
  double LONG_TRONC = 0;  // chord to the next point; 0 for the last
  double COEF_FROT = 0;
  std::int32_t NUM_BAR_MAT = 0;
};

struct CB1 {
  std::int32_t NB_PT_CAB = 0;
  std::int32_t CB1_ENTIER_1 = 0;  // device number
  std::int32_t CB1_ENTIER_2 = 0;  // signed count of identical cables
  double SECTION_CAB = 0;
  double CB1_REEL_2 = 0;   // Ep
  double CB1_REEL_3 = 0;   // relaxation at 1000 h, percent
  double CB1_REEL_4 = -1;  // relaxation time limit, -1 none
  double CB1_REEL_5 = 0;   // fprg
  bool OK_TENSION = false;
  bool OK_TRANSMISSION = false;
  bool OK_DETENSION = false;
  double CB1_REEL_6 = 0;  // developed length
  double CB1_REEL_7 = 0;  // total angular deviation
  double CB1_REEL_8 = 0;  // friction factor of the whole trace
  double CB1_REEL_9 = 0;
  double CB1_REEL_10 = 0;
  double LONG_NON_SCELLEE_DEB = 0;
  double LONG_NON_SCELLEE_FIN = 0;
  std::optional<std::vector<POINT_CB1>> TAB_POINT;  // size = capacity
};

// The 17 header fields after NB_PT_CAB, in field order; absent: nullptr.
struct EnteteCB1 {
  std::int32_t* entier_1 = nullptr;
  std::int32_t* entier_2 = nullptr;
  double* section = nullptr;
  double* reel_2 = nullptr;
  double* reel_3 = nullptr;
  double* reel_4 = nullptr;
  double* reel_5 = nullptr;
  bool* ok_tension = nullptr;
  bool* ok_transmission = nullptr;
  bool* ok_detension = nullptr;
  double* reel_6 = nullptr;
  double* reel_7 = nullptr;
  double* reel_8 = nullptr;
  double* reel_9 = nullptr;
  double* reel_10 = nullptr;
  double* non_scellee_deb = nullptr;
  double* non_scellee_fin = nullptr;
};

// The 12 point fields; absent: nullptr.
struct ChampsPointCB1 {
  std::array<double, 3>* xyz = nullptr;
  std::int32_t* bar_1 = nullptr;
  double* absc_1 = nullptr;
  double* zone_1 = nullptr;
  std::array<double, 3>* exc_1 = nullptr;
  std::int32_t* bar_2 = nullptr;
  double* absc_2 = nullptr;
  double* zone_2 = nullptr;
  std::array<double, 3>* exc_2 = nullptr;
  double* long_tronc = nullptr;
  double* coef_frot = nullptr;
  std::int32_t* bar_mat = nullptr;
};

void CBJ_ECRIRE_CB1_EN_BD(const CB1& t, std::int32_t cable, int type, std::int32_t cas, int type_pb, int& ier);
void CBJ_LIRE_CB1_EN_BD(CB1& t, std::int32_t cable, int type, std::int32_t cas, int type_pb, bool& existe, int& ier);
void CBJ_VIDER_CB1(CB1& t, int& ier);
void CBJ_FIXER_CB1(CB1& t, const EnteteCB1& e);
void CBJ_LIRE_CB1(const CB1& t, const EnteteCB1& e);
std::int32_t CBJ_NB_PT_CAB_CB1(const CB1& t);
void CBJ_AJOUTER_PT_CB1(CB1& t, const POINT_CB1& p, bool& ok);
void CBJ_COPIER_POINT_DANS_CB1(CB1& t, const POINT_CB1& p, std::int32_t index);
void CBJ_LIRE_POINT_CB1(const CB1& t, POINT_CB1& p, std::int32_t index, int& ier);
void CBJ_LIRE_TAB_POINT_CB1(const CB1& t, std::span<POINT_CB1> points, int& ier);
void CBJ_VIDER_POINT_CB1(POINT_CB1& p);
void CBJ_FIXER_POINT_CB1(POINT_CB1& p, const ChampsPointCB1& c);
void CBJ_LIRE_CHAMP_POINT_CB1(const POINT_CB1& p, const ChampsPointCB1& c);

// ---- CB2 and CB3 ------------------------------------------------------------------------
// CB2 point: NUM_PTE_AV_1, NUM_PTE_AP_1, COEF_PTE_AV_1, NUM_PTE_AV_2,
// NUM_PTE_AP_2, COEF_PTE_AV_2. CB3 point: SIGMA_PROB, PERTE_CUMUL, VAR_SIGMA,
// PERTE_RELAX, SIGMA_INC, SIGMA_TOT_INC.
using POINT_CB2 = std::array<double, 6>;
using POINT_CB3 = std::array<double, 6>;
enum ChampCB3 : int { SIGMA_PROB = 0, PERTE_CUMUL, VAR_SIGMA, PERTE_RELAX, SIGMA_INC, SIGMA_TOT_INC };

struct CB2 {
  std::int32_t NB_PT_CAB = 0;
  std::optional<std::vector<POINT_CB2>> TAB_POINT;
};
struct CB3 {
  std::int32_t NB_PT_CAB = 0;
  double SIGMA_MT = 0;  // stress at tensioning
  std::optional<std::vector<POINT_CB3>> TAB_POINT;
  bool OK_INC = false;  // stresses updated by the fire analysis
};

// Six optional point fields; absent: nullptr.
using ChampsPoint6 = std::array<double*, 6>;

void CBJ_ECRIRE_CB2_EN_BD(const CB2& t, std::int32_t cable, int type, std::int32_t cas, int& ier);
void CBJ_LIRE_CB2_EN_BD(CB2& t, std::int32_t cable, int type, std::int32_t cas, bool& existe, int& ier);
void CBJ_ECRIRE_CB3_EN_BD(const CB3& t, std::int32_t cable, int type, std::int32_t cas, int& ier);
void CBJ_LIRE_CB3_EN_BD(CB3& t, std::int32_t cable, int type, std::int32_t cas, bool& existe, int& ier);
void CBJ_VIDER_CB2(CB2& t, int& ier);
void CBJ_VIDER_CB3(CB3& t, int& ier);
void CBJ_AJOUTER_PT_CB2(CB2& t, const POINT_CB2& p, bool& ok);
void CBJ_AJOUTER_PT_CB3(CB3& t, const POINT_CB3& p, bool& ok);
void CBJ_COPIER_POINT_DANS_CB2(CB2& t, const POINT_CB2& p, std::int32_t index);
void CBJ_COPIER_POINT_DANS_CB3(CB3& t, const POINT_CB3& p, std::int32_t index);
void CBJ_LIRE_POINT_CB2(const CB2& t, POINT_CB2& p, std::int32_t index, int& ier);
void CBJ_LIRE_POINT_CB3(const CB3& t, POINT_CB3& p, std::int32_t index, bool& trouve);
std::int32_t CBJ_NB_PT_CAB_CB2(const CB2& t);
std::int32_t CBJ_NB_PT_CAB_CB3(const CB3& t);
void CBJ_LIRE_TAB_POINT_CB2(const CB2& t, std::span<POINT_CB2> points, int& ier);
void CBJ_LIRE_TAB_POINT_CB3(const CB3& t, std::span<POINT_CB3> points, int& ier);
// The points a table holds (its count bounded by its storage), read or
// changed in place: index i - 1 is the point that CBJ_LIRE_POINT_* reads at i.
std::span<const POINT_CB1> CBJ_POINTS_CB1(const CB1& t);
std::span<const POINT_CB2> CBJ_POINTS_CB2(const CB2& t);
std::span<POINT_CB3> CBJ_POINTS_CB3(CB3& t);
void CBJ_FIXER_SIGMA_MT_CB3(CB3& t, double s);
double CBJ_SIGMA_MT_CB3(const CB3& t);
void CBJ_FIXER_OK_INC(CB3& t, bool v);
bool CBJ_OK_INC(const CB3& t);
void CBJ_VIDER_POINT_CB2(POINT_CB2& p);
void CBJ_VIDER_POINT_CB3(POINT_CB3& p);
void CBJ_FIXER_POINT_CB2(POINT_CB2& p, const ChampsPoint6& c);
void CBJ_FIXER_POINT_CB3(POINT_CB3& p, const ChampsPoint6& c);
void CBJ_LIRE_CHAMP_POINT_CB2(const POINT_CB2& p, double& av_1, double& ap_1, double& coef_1, double* av_2 = nullptr,
                              double* ap_2 = nullptr, double* coef_2 = nullptr);
void CBJ_LIRE_CHAMP_POINT_CB3(const POINT_CB3& p, const ChampsPoint6& c);

// ---- the list of crossed bars ----------------------------------------------------------
struct NUMS_I_BR {
  std::int32_t NB_BAR = 0;
  std::optional<std::vector<std::int32_t>> TB_NUM_INT_BAR;
};
void CBJ_ECRIRE_NUMS_I_BR_EN_BD(const NUMS_I_BR& l, std::int32_t cable, int type, std::int32_t cas, int& ier);
void CBJ_LIRE_NUMS_I_BR_EN_BD(NUMS_I_BR& l, std::int32_t cable, int type, std::int32_t cas, bool& existe, int& ier);
void CBJ_VIDER_NUMS_I_BR(NUMS_I_BR& l, int& ier);
void CBJ_AJOUTER_NUM_INT_BAR_NUMS_I_BR(NUMS_I_BR& l, std::int32_t bar, bool& ok);
std::int32_t CBJ_NB_BAR_NUMS_I_BR(const NUMS_I_BR& l);
void CBJ_LIRE_TB_NUM_INT_BAR_NUMS_I_BR(const NUMS_I_BR& l, std::span<std::int32_t> bars, int& ier);

// Point capacities (tests and growth checks).
template <class Table>
std::size_t CBJ_CAPACITE(const Table& t) {
  return t.TAB_POINT ? t.TAB_POINT->size() : 0;
}

}  // namespace CBJ_MOD
