// SP1_SPECTRE_MOD: response spectra and their store "+MP2".
//
// A spectrum (SPECTRE_STR) is a table of periods (s) with one spectral
// acceleration per global direction x, y, z, an angle (rad) by which the
// horizontal accelerations are turned when read, and a weighting that
// multiplies all three. A spectrum given by its EN 1998-1 parameters keeps
// one parameter set (SPEC_EN_STR) per direction, from which its table is
// computed once (0 to 4 s by 0.01 s) and by which the accelerations of a mode
// are corrected for the mode's damping ratio.
//
// The EN 1998-1 formulas (3.2.2.2, 3.2.2.3, 3.2.2.5), with ag = AG COEF_AG:
//   elastic  0 <= T <= TB : S ag (1 + T/TB (eta AMPLI - 1))
//            TB <= T <= TC : S ag eta AMPLI
//            TC <= T <= TD : S ag eta AMPLI TC / T
//            TD <= T <= TMAX: S ag eta AMPLI TC TD / T^2;   0 beyond TMAX
//   design   0 <= T <= TB : S ag (COEF_SD + T/TB (AMPLI/q - COEF_SD))
//            then S ag AMPLI/q, max(S ag AMPLI TC/(q T), BETA AG),
//            max(S ag AMPLI TC TD/(q T^2), BETA AG)
//   eta = max(0.55, sqrt(10 / (5 + xi%)))    (3.6)
//
// The damping correction of an elastic direction is the ratio of the
// formula at the mode's eta to the formula at the eta the table was built
// with: below TB (1 + T/TB (eta AMPLI - 1)) / (1 + T/TB (ETA AMPLI - 1)),
// above it eta / ETA. Design directions are never corrected.
//
// Storage: one sub-entity of "+MP2" per spectrum, keyed by its number: the
// number, ANGLE_BETA, PONDERATION, NB_PERIODE, per row T and ACC(3), OK_EN,
// and when OK_EN the three parameter sets (15 values each). Database
// statuses: 0, or 2 at the engine's first failure. Nothing is printed here.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace SP1_SPECTRE_MOD {

enum Statut : int { SP1_OK = 0, SP1_ECHEC_BD = 2 };

// Message of the spectra and spectral cases, at their definition and run.
inline constexpr int SP1_MSG_SPECTRE = 1201;

// A table built by insertions grows by this many rows.
inline constexpr std::int32_t SP1_PAS_TABLE = 25;
// EN tables: one row every SP1_PAS_EN seconds up to SP1_T_FIN_EN.
inline constexpr double SP1_PAS_EN = 0.01;
inline constexpr double SP1_T_FIN_EN = 4.0;

struct T_ACC_STR {
  double T = 0.0;
  std::array<double, 3> ACC{};
  bool operator==(const T_ACC_STR&) const = default;
};

// One EN 1998-1 parameter set. The default values are those of a set when
// the three sets are created (the "allocated" values).
struct SPEC_EN_STR {
  bool OK_DEFINI = false;
  double AG = 0.0;            // design ground acceleration
  double COEF_AG = 1.0;       // factor on AG
  double S = 1.0;             // soil factor
  double TB = 0.0, TC = 0.0, TD = 0.0, T_MAX = 0.0;  // s
  double KSI_POURCENT = 0.0;  // damping ratio (%) ETA was derived from
  double ETA = 0.0;           // damping correction of the table
  double AMPLI = 1.0;         // plateau amplification (2.5 horizontal, 3.0 vertical)
  bool OK_SD = false;         // design spectrum (behaviour factor Q)
  double BETA = 1.0;          // lower-bound factor of the design spectrum
  double COEF_SD = 1.0;       // constant term of its first branch
  double Q = 1.0;             // behaviour factor
  bool operator==(const SPEC_EN_STR&) const = default;
};

struct SPECTRE_STR {
  std::int32_t NUM_SPECTRE = 0;
  double ANGLE_BETA = 0.0;   // rad
  double PONDERATION = 1.0;
  std::int32_t NB_PERIODE = 0;
  std::vector<T_ACC_STR> TAB_T_ACC;  // capacity: size(); rows beyond NB_PERIODE zero
  bool OK_EN = false;
  std::vector<SPEC_EN_STR> TAB_SPEC_EN;  // 3 sets when present
};

struct ParamSpectre {
  std::optional<double> PONDERATION{};
  std::optional<double> ANGLE_BETA{};
  std::optional<bool> OK_EN{};
};

// ---- the record ----------------------------------------------------------------------
void SP1_SPECTRE_VIDER(SPECTRE_STR& s);
// The reset values of a set: AG 0, BETA 0.2, COEF_SD 2/3, Q 1, KSI_POURCENT
// and ETA 0, every period 0.
void SP1_SPECTRE_VIDER_EN(SPEC_EN_STR& e);
void SP1_SPECTRE_FIXER_PARAM(SPECTRE_STR& s, const ParamSpectre& p);
ParamSpectre SP1_SPECTRE_LIRE_PARAM(const SPECTRE_STR& s);
// Creates the three sets when absent, then copies e into direction d (1..3).
void SP1_SPECTRE_FIXER_TAB_SPEC_EN(SPECTRE_STR& s, const SPEC_EN_STR& e, int d);
// The set of direction d (the allocated values when there is none).
SPEC_EN_STR SP1_SPECTRE_LIRE_TAB_SPEC_EN(const SPECTRE_STR& s, int d);
// Inserts a row: replaces in place the row of exactly the same period, else
// appends (growing by 25 rows) and sorts by period, stable. false when a
// period is not a number (the row is then left where the sort left it).
void SP1_SPECTRE_AJOUTER_TAB_T_ACC(SPECTRE_STR& s, const T_ACC_STR& r, bool& ok);
std::int32_t SP1_SPECTRE_NB_PERIODE(const SPECTRE_STR& s);
// Row i (1-based): its accelerations and period; zeros outside 1..capacity.
void SP1_SPECTRE_LIRE_PARAM_T_ACC(const SPECTRE_STR& s, std::int32_t i, std::array<double, 3>& acc, double& t);

// ---- reading the table ---------------------------------------------------------------
// The accelerations at period t: the exact row, else the straight line
// between the rows around t; before the first row the first row's, after the
// last the last row's. hors_table (when given) says that t lay outside the
// table's periods, so the value was clamped. A spectrum without rows gives 0.
std::array<double, 3> SP1_SPECTRE_LIRE_INTERPOL_TAB_ACC(const SPECTRE_STR& s, double t, bool* hors_table = nullptr);
// The accelerations at t, turned and weighted: with two weights (a plane
// model) x = a1 P1, y = a2 P2, z = 0; with three, the horizontal pair turned
// by ANGLE_BETA: x = c a1 P1 - s a2 P2, y = s a1 P1 + c a2 P2, z = a3 P3;
// all three times PONDERATION.
std::array<double, 3> SP1_SPECTRE_CALCUL_ROT_TAB_ACC_POND(const SPECTRE_STR& s, double t,
                                                          std::span<const double> ponds,
                                                          bool* hors_table = nullptr);

// ---- EN 1998-1 -----------------------------------------------------------------------
// eta = max(0.55, sqrt(10 / (5 + xi%))) for a ratio in percent; 1 when
// 5 + xi% is not above 1e-5.
double SP1_ETA_POURCENT(double ksi_pourcent);
double SP1_T_ACC_CALCUL_EN(const SPEC_EN_STR& e, double t);
double SP1_T_ACC_CALCUL_EN_SD(const SPEC_EN_STR& e, double t);
bool SP1_EST_SPECTRE_EN_SD(const SPEC_EN_STR& e);
// Rebuilds the table from the sets of directions 1..n: one row every 0.01 s
// from 0 to the longest min(4, T_MAX); directions above n hold 0.
void SP1_SPECTRE_CALCUL_EN(SPECTRE_STR& s, int n, bool& ok);
// Corrects in place the accelerations of directions 1..n of a mode of period
// t and damping ratio ksi (a fraction) for that ratio. Nothing when OK_EN is
// false; design directions and directions without a set are left alone.
void SP1_SPECTRE_CORRECTION_ETA(const SPECTRE_STR& s, int n, double t, double ksi, std::array<double, 3>& acc);

// ---- the store -----------------------------------------------------------------------
void SP1_SPECTRE_ECRIRE_EN_BD(const SPECTRE_STR& s, std::int32_t numero, int& ier);
// Empties s, then reads spectrum `numero` when stored (trouve).
void SP1_SPECTRE_LIRE_EN_BD(SPECTRE_STR& s, std::int32_t numero, bool& trouve, int& ier);
// The count of stored spectra and the first min(capacite, count) numbers,
// ascending, in `numeros` (resized to that).
void SP1_RECHERCHE_EN_BD(std::int32_t capacite, std::int32_t& nb, std::vector<std::int32_t>& numeros, int& ier);

}  // namespace SP1_SPECTRE_MOD
