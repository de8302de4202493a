// FEU_MAJ_CARA_SECANTE_MOD: the hot secant results of a fire case, one
// record per heated bar, and their database record.
//
// A bar record F_BAR_RESU_STR holds the bar's hot secant rigidities and
// their ratios to the cold ones, the shift of its hot neutral fibre, its
// thermal and total deformations, its mean efforts, its cold geometry and
// section constants, and the state of each concrete cell, rebar and tendon
// of its fire section. The table FEU_RESU_CARA_SECANTE keeps NB_BAR records
// in slots 1..NB_BAR of an array that grows by 20 slots (20 at first); slots
// beyond NB_BAR hold default records (every number 0, no item array).
//
// The hot section mechanics fills the table during the iterations of a fire
// case (FEU_EXISTE_BAR, then FEU_MODIFIER_1_BAR or FEU_AJOUTER_1_BAR), the
// fire case resolution writes it under the fire case number in "*i"
// (FEU_CARA_SECAN_ECRIRE_EN_BD), and the fire listings read it back
// (FEU_CARA_SECAN_LIRE_EN_BD). Positions run from 1. Copies between the
// table and a record are deep. The module keeps no state: every operation
// works on the table or record it is given.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace FEU_MAJ_CARA_SECANTE_MOD {

// ---- item records -----------------------------------------------------------------------------

// A concrete cell: centre in the section plane, stress, temperature and the
// highest temperature it reached (degrees Celsius).
struct MAILLE_STR {
  double Y = 0.0, Z = 0.0, SIG = 0.0, T = 0.0, TMAX = 0.0;
};
// A rebar: position in the section plane, stress, temperature.
struct F_ACIER_STR {
  double Y = 0.0, Z = 0.0, SIG = 0.0, T = 0.0;
};
// A tendon: its cable, position, stress, temperature and radius.
struct F_PREC_STR {
  std::int32_t ICAB = 0;
  double Y = 0.0, Z = 0.0, SIG = 0.0, T = 0.0, RAY_CAB = 0.0;
};

void FEU_FIXER_PARAM_MAILLE(MAILLE_STR& m, std::optional<double> Y = {}, std::optional<double> Z = {},
                            std::optional<double> SIG = {}, std::optional<double> T = {},
                            std::optional<double> TMAX = {});
void FEU_LIRE_PARAM_MAILLE(const MAILLE_STR& m, double* Y = nullptr, double* Z = nullptr, double* SIG = nullptr,
                           double* T = nullptr, double* TMAX = nullptr);
void FEU_FIXER_PARAM_ACIER(F_ACIER_STR& a, std::optional<double> Y = {}, std::optional<double> Z = {},
                           std::optional<double> SIG = {}, std::optional<double> T = {});
void FEU_LIRE_PARAM_ACIER(const F_ACIER_STR& a, double* Y = nullptr, double* Z = nullptr, double* SIG = nullptr,
                          double* T = nullptr);
void FEU_FIXER_PARAM_PREC(F_PREC_STR& p, std::optional<std::int32_t> ICAB = {}, std::optional<double> Y = {},
                          std::optional<double> Z = {}, std::optional<double> SIG = {},
                          std::optional<double> T = {}, std::optional<double> RAY_CAB = {});
void FEU_LIRE_PARAM_PREC(const F_PREC_STR& p, std::int32_t* ICAB = nullptr, double* Y = nullptr,
                         double* Z = nullptr, double* SIG = nullptr, double* T = nullptr, double* RAY_CAB = nullptr);

// ---- bar record -------------------------------------------------------------------------------

// The hot results of one bar. NDIM (2 plane frames and grids, 3 space
// frames) fixes how many entries of KR, TAB_DEF_BAR, RKR, TAB_DEF_TOT
// (NDIM) and EFF (3 NDIM - 3) the setter and the getter copy.
struct F_BAR_RESU_STR {
  std::int32_t NDIM = 0;
  std::int32_t NUM_BAR = 0;       // internal bar number, the key of the searches
  std::int32_t NUM_EXT_BAR = 0;   // user bar number
  std::int32_t NUM_SEC = 0;       // fire section of the bar
  std::array<double, 3> KR{};     // E1.S; plane E2.I; space E2.Iy, E2.Iz
  double EXC_Y_THERM = 0.0;       // hot neutral fibre from the cold one, along y
  double EXC_Z_THERM = 0.0;       // along z (space frames)
  double ROT_THERM = 0.0;         // turn of the hot principal axes (space frames)
  std::array<double, 3> TAB_DEF_BAR{};  // thermal strain Epst, curvatures Gmty, Gmtz
  std::array<double, 3> RKR{};    // KR(i) / (cold constant x E0): E1/E0, E2/E0, E3/E0
  std::int32_t NEFF = 0;          // 3 NDIM - 3
  std::array<double, 6> EFF{};    // mean efforts, local axes, forces before moments
  std::array<double, 3> TAB_DEF_TOT{};  // total strain Eps, curvatures Gmy, Gmz
  std::array<double, 6> TAB_XYZ_EXTR{};  // 3 x 2 by columns: x y z of the start, of the end
  std::array<double, 9> REPERE0{};  // 3 x 3 by columns: local x, y, z unit vectors
  double XL = 0.0, HAUTEUR = 0.0, ALPHA = 0.0, E0 = 0.0, S0 = 0.0, IY0 = 0.0, IZ0 = 0.0;
  std::array<double, 16> TAB_CARA0{};  // cold characteristics (Sx .. extz)
  std::array<double, 2> CDG_DESSIN{};  // centroid (y, z) of the mesh in the section drawing
  std::int32_t NACIER = 0;
  std::optional<std::vector<F_ACIER_STR>> TAB_ACIER;  // absent until allocated
  std::int32_t NPREC = 0;
  std::optional<std::vector<F_PREC_STR>> TAB_PREC;
  std::int32_t NMAILLE = 0;
  std::optional<std::vector<MAILLE_STR>> TAB_MAILLE;
};

// The 24 fields a bar's setter may set, each left unchanged when not given
// (an empty span is an array not given). An array given holds at least the
// entries copied: KR, TAB_DEF_BAR, RKR, TAB_DEF_TOT NDIM entries (the NDIM
// of the same call, else the stored one; none below 1), EFF 3 NDIM - 3
// (none below 2), TAB_XYZ_EXTR 6, REPERE0 9, TAB_CARA0 16, CDG_DESSIN 2.
struct PARAM_CARA_BAR {
  std::optional<std::int32_t> NDIM{}, NUM_BAR{}, NUM_EXT_BAR{}, NUM_SEC{};
  std::span<const double> OPT_KR{};
  std::optional<double> EXC_Y_THERM{}, EXC_Z_THERM{}, ROT_THERM{};
  std::span<const double> OPT_TAB_DEF_BAR{}, OPT_RKR{};
  std::optional<std::int32_t> NEFF{};
  std::span<const double> OPT_EFF{}, OPT_TAB_DEF_TOT{}, TAB_XYZ_EXTR{}, REPERE0{};
  std::optional<double> XL{}, HAUTEUR{}, ALPHA{}, E0{}, S0{}, IY0{}, IZ0{};
  std::span<const double> OPT_TAB_CARA0{}, CDG_DESSIN{};
};
// The getter's outputs, each filled when given (null pointer or empty span:
// not asked for), by the stored NDIM for the arrays of variable extent.
struct LECTURE_CARA_BAR {
  std::int32_t *NDIM = nullptr, *NUM_BAR = nullptr, *NUM_EXT_BAR = nullptr, *NUM_SEC = nullptr;
  std::span<double> OPT_KR{};
  double *EXC_Y_THERM = nullptr, *EXC_Z_THERM = nullptr, *ROT_THERM = nullptr;
  std::span<double> OPT_TAB_DEF_BAR{}, OPT_RKR{};
  std::int32_t* NEFF = nullptr;
  std::span<double> OPT_EFF{}, OPT_TAB_DEF_TOT{}, TAB_XYZ_EXTR{}, REPERE0{};
  double *XL = nullptr, *HAUTEUR = nullptr, *ALPHA = nullptr, *E0 = nullptr, *S0 = nullptr, *IY0 = nullptr,
         *IZ0 = nullptr;
  std::span<double> OPT_TAB_CARA0{}, CDG_DESSIN{};
};

void FEU_FIXER_PARAM_CARA_BAR(F_BAR_RESU_STR& b, const PARAM_CARA_BAR& p);
void FEU_LIRE_PARAM_CARA_BAR(const F_BAR_RESU_STR& b, const LECTURE_CARA_BAR& l);

// Re-creates the item array with max(n, 0) default items (the old ones
// dropped) and sets the count to n.
void FEU_ALLOUER_ACIER_CARA_BAR(F_BAR_RESU_STR& b, std::int32_t n);
void FEU_ALLOUER_PREC_CARA_BAR(F_BAR_RESU_STR& b, std::int32_t n);
void FEU_ALLOUER_MAILLE_CARA_BAR(F_BAR_RESU_STR& b, std::int32_t n);
std::int32_t FEU_NACIER_CARA_BAR(const F_BAR_RESU_STR& b);
std::int32_t FEU_NPREC_CARA_BAR(const F_BAR_RESU_STR& b);
std::int32_t FEU_NMAILLE_CARA_BAR(const F_BAR_RESU_STR& b);
// Item i (1 to the array's size) into the record, or out of it.
void FEU_COPIER_ACIER_DANS_CARA_BAR(F_BAR_RESU_STR& b, const F_ACIER_STR& a, std::int32_t i);
void FEU_COPIER_PREC_DANS_CARA_BAR(F_BAR_RESU_STR& b, const F_PREC_STR& p, std::int32_t i);
void FEU_COPIER_MAILLE_DANS_CARA_BAR(F_BAR_RESU_STR& b, const MAILLE_STR& m, std::int32_t i);
void FEU_LIRE_ACIER_BAR_I(const F_BAR_RESU_STR& b, F_ACIER_STR& a, std::int32_t i);
void FEU_LIRE_PREC_BAR_I(const F_BAR_RESU_STR& b, F_PREC_STR& p, std::int32_t i);
void FEU_LIRE_MAILLE_BAR_I(const F_BAR_RESU_STR& b, MAILLE_STR& m, std::int32_t i);
// Fields 1 to 13 and 16 to 24 set to 0, the three item arrays released
// (the end points, the frame and the counts wait for the next fill).
void FEU_BAR_CARA_VIDER(F_BAR_RESU_STR& b);

// ---- table ------------------------------------------------------------------------------------

struct FEU_RESU_CARA_SECANTE {
  std::int32_t NB_BAR = 0;
  // Absent until the first record is added; its size is the capacity.
  std::optional<std::vector<F_BAR_RESU_STR>> TAB_BAR_RESU_STR;
};

std::int32_t FEU_NB_BAR_FEU(const FEU_RESU_CARA_SECANTE& t);
// The first slot, from 1 up, whose NUM_BAR is `barre`: trouve and its
// position, or false and 0.
void FEU_EXISTE_BAR(const FEU_RESU_CARA_SECANTE& t, std::int32_t barre, bool& trouve,
                    std::int32_t* position = nullptr);
// Deep copies of slot i (1..capacity) out of and into the table.
void FEU_LIRE_F_CARA_BAR_I(const FEU_RESU_CARA_SECANTE& t, F_BAR_RESU_STR& b, std::int32_t i);
void FEU_COPIER_BAR_DANS_F_CARA_BAR(FEU_RESU_CARA_SECANTE& t, const F_BAR_RESU_STR& b, std::int32_t i);
// Replaces the first record of bar `barre` by a copy of b; trouve false and
// the table unchanged when there is none.
void FEU_MODIFIER_1_BAR(std::int32_t barre, FEU_RESU_CARA_SECANTE& t, const F_BAR_RESU_STR& b, bool& trouve);
// Appends a copy of b as slot NB_BAR + 1, the capacity grown by 20 when
// full; ok false (nothing added) when the memory runs short.
void FEU_AJOUTER_1_BAR(FEU_RESU_CARA_SECANTE& t, const F_BAR_RESU_STR& b, bool& ok);
// Empties every record in use, releases the array, NB_BAR = 0.
void FEU_TAB_BAR_CARA_VIDER(FEU_RESU_CARA_SECANTE& t);

// ---- database record --------------------------------------------------------------------------

// Statuses of the record.
enum StatutEnregistrement : int {
  FCS_OK = 0,
  FCS_BASE = 2,  // the database engine failed
};

// Writes the table as sub-entity `cle` (the fire case number) of "*i",
// replacing a former one. Status FCS_OK or FCS_BASE (nothing of the new
// record stored).
void FEU_CARA_SECAN_ECRIRE_EN_BD(const FEU_RESU_CARA_SECANTE& t, std::int32_t cle, int& ier);
// Erases sub-entity `cle` of "*i" (none stored is FCS_OK): a fire case
// about to be computed keeps no hot results of an earlier run. Status
// FCS_OK or FCS_BASE.
void FEU_CARA_SECAN_EFFACER_EN_BD(std::int32_t cle, int& ier);
// Empties the table, then reads sub-entity `cle` of "*i" into it: existe
// tells whether it is stored (absent: empty table, status FCS_OK). The
// array read has exactly NB_BAR slots (none when NB_BAR < 1). Status
// FCS_BASE on a failure of the engine or a record no writer makes (the
// table then holds what was read before the failure).
void FEU_CARA_SECAN_LIRE_EN_BD(FEU_RESU_CARA_SECANTE& t, std::int32_t cle, bool& existe, int& ier);

}  // namespace FEU_MAJ_CARA_SECANTE_MOD
