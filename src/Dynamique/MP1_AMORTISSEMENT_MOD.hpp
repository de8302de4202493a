// MP1_AMORTISSEMENT_MOD: the user damping definitions and their store "+MP1".
//
// A definition (AMORTISSEMENT_STR) combines a weighting p of the ratios and
// coefficients, the Rayleigh pair (alpha of M, beta of K), a ratio for every
// mode without a row of its own (with the energy-method flag, the ratio that
// goes with that method) and rows (mode number, period, ratio) kept in
// increasing mode order, one per mode number. Ratios are fractions of
// critical damping (0.05 is 5 %). The damping command writes definitions; the
// time-history runs rewrite them with the periods of the computed modes; the
// energy method, the spectra, the CQC combination, the damping matrix and the
// damping listing read them.
//
// The rows (TableTKsi) and their lookups, the ratio at a period and the CQC
// correlation coefficient serve the energy-method store (MD1_AMORT_NRJ_MOD)
// too.
//
// Storage: one sub-entity of "+MP1" per definition, keyed by its number:
// ALPHA_M, BETA_K, KSI_TOUS_MODES (reals), OK_NRJ (logical), PONDERATION
// (real), NB_MODE (integer), then NB_MODE rows NUM_MODE (integer), T, KSI
// (reals). Database statuses: 0, or 2 at the engine's first failure. No
// routine prints anything.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace VLD_ENREGISTREMENT_MOD {
class Transferts;
}

namespace MP1_AMORTISSEMENT_MOD {

enum Statut : int {
  MP1_OK = 0,
  MP1_ABSENT = 1,     // (search) no stored number answers
  MP1_ECHEC_BD = 2,   // the database engine failed (or refused a damaged record)
};

// Mode numbers must stay below this (the sort's sentinel).
inline constexpr std::int32_t MP1_MODE_SENTINELLE = 10000000;
// A table built by insertions grows by this many rows.
inline constexpr std::int32_t MP1_PAS_TABLE = 25;

// One row: mode number, period (s; 0 in the rows of the command), ratio.
struct T_KSI_STR {
  std::int32_t NUM_MODE = 0;
  double T = 0.0;
  double KSI = 0.0;
  bool operator==(const T_KSI_STR&) const = default;
};

// Rows 1..NB_MODE in increasing mode order; the capacity is LIGNES.size()
// (25, 50, ... after insertions, exactly NB_MODE after a read), rows beyond
// NB_MODE zero.
struct TableTKsi {
  std::int32_t NB_MODE = 0;
  std::vector<T_KSI_STR> LIGNES;
};

struct AMORTISSEMENT_STR {
  double ALPHA_M = 0.0;         // 1/s
  double BETA_K = 0.0;          // s
  double KSI_TOUS_MODES = 0.0;  // default ratio; with OK_NRJ, the energy method's
  bool OK_NRJ = false;
  double PONDERATION = 1.0;
  TableTKsi TABLE;
};

// The five parameters in the accessors' order; those given are set.
struct ParamAmort {
  std::optional<double> PONDERATION{};
  std::optional<double> ALPHA_M{};
  std::optional<double> BETA_K{};
  std::optional<double> KSI_TOUS_MODES{};
  std::optional<bool> OK_NRJ{};
};

// ---- the rows, shared with the energy-method store ---------------------------------
// Inserts r: replaces in place the row of its mode number (no sort), else
// appends it (growing by 25 rows) and sorts by mode number. false when a
// mode number is 10000000 or more (the table's content is then unspecified).
bool TKSI_AJOUTER(TableTKsi& t, const T_KSI_STR& r);
// Rank (1-based) of the first row of mode `mode`, 0 when none.
std::int32_t TKSI_RANG(const TableTKsi& t, std::int32_t mode);
// The row of mode `mode` (zeros when none).
T_KSI_STR TKSI_LIGNE(const TableTKsi& t, std::int32_t mode);
// 2 pi / T of a row; 0 for a period of 0.
double TKSI_PULSATION(const T_KSI_STR& r);
// The ratio at period t, unweighted: the first row whose period equals t;
// else the first row whose period is not above t, on the straight line to
// the next row when the next period is longer; interpole true then. false
// (ksi untouched) when no row answers. Rows of mode numbers below 1 number
// no mode and take no part.
bool TKSI_RATIO_PERIODE(const TableTKsi& t, double periode, double& ksi, bool& interpole);
// The CQC coefficient for modes of circular frequencies wi, wj and ratios
// xi, xj: the white-noise correlation of two damped oscillators (Der
// Kiureghian's), symmetric in (i, j). When wi = wj exactly, 1 for equal
// ratios and the limit 2 sqrt(xi xj) / (xi + xj) otherwise; 0 when a ratio
// is 0; else 8 sqrt(xi xj)(xi + r xj) r^1.5 / ((1 - r^2)^2 + 4 xi xj r
// (1 + r^2) + 4 (xi^2 + xj^2) r^2) with r = wj / wi (0 when wi is 0): the
// ratio paired with r is that of the mode r divides by.
double TKSI_RHO(double wi, double wj, double xi, double xj);
// The rows in a store's walk: NB_MODE, then NUM_MODE, T, KSI per row (read
// back: exactly NB_MODE rows).
void TKSI_DECRIRE(TableTKsi& t, VLD_ENREGISTREMENT_MOD::Transferts& tr);

// ---- a definition ----------------------------------------------------------------------
void MP1_AMORTISSEMENT_VIDER(AMORTISSEMENT_STR& a);
void MP1_AMORTISSEMENT_FIXER_PARAM(AMORTISSEMENT_STR& a, const ParamAmort& p);
// Every parameter (the optionals all set).
ParamAmort MP1_AMORTISSEMENT_LIRE_PARAM(const AMORTISSEMENT_STR& a);
void MP1_AMORTISSEMENT_AJOUTER_TAB_T_KSI(AMORTISSEMENT_STR& a, const T_KSI_STR& r, bool& ok);
std::int32_t MP1_AMORTISSEMENT_NB_MODE(const AMORTISSEMENT_STR& a);
// Rows 1..NB_MODE.
std::span<const T_KSI_STR> MP1_AMORTISSEMENT_LIRE_TAB_T_KSI(const AMORTISSEMENT_STR& a);
void MP1_AMORTISSEMENT_LIRE_TAB_T_KSI_MOD(const AMORTISSEMENT_STR& a, std::int32_t mode, T_KSI_STR& r,
                                          std::int32_t& rang);
void MP1_RECHERCH_RANG_MODE(const AMORTISSEMENT_STR& a, std::int32_t mode, std::int32_t& rang);
// p times the ratio of the mode's row; without a row KSI_TOUS_MODES as
// stored, unweighted.
double MP1_KSI_USER_MODE(const AMORTISSEMENT_STR& a, std::int32_t mode);
// 2 pi / T of the mode's row; 0 without a row or with a period of 0.
double MP1_W_MODE(const AMORTISSEMENT_STR& a, std::int32_t mode);
// The ratio at a period, weighted by p: TKSI_RATIO_PERIODE, and
// KSI_TOUS_MODES (weighted) when no row answers.
void MP1_AMORTISSEMENT_LIRE_INTERPOL_KSI(const AMORTISSEMENT_STR& a, double periode, double& ksi,
                                         bool& interpole);
// The CQC coefficient of modes i and j (1-based) of periods V_T, their ratios
// at their periods.
double MP1_DYN_MOD_RHO(const AMORTISSEMENT_STR& a, int i, int j, std::span<const double> V_T);

// ---- the store --------------------------------------------------------------------------
void MP1_AMORTISSEMENT_ECRIRE_EN_BD(const AMORTISSEMENT_STR& a, std::int32_t numero, int& ier);
// Empties a, then reads definition `numero` when stored (trouve).
void MP1_AMORTISSEMENT_LIRE_EN_BD(AMORTISSEMENT_STR& a, std::int32_t numero, bool& trouve, int& ier);
// The count of stored definitions and the first min(capacite, count)
// numbers, ascending, in `numeros` (resized to that).
void MP1_RECHERCHE_EN_BD(std::int32_t capacite, std::int32_t& nb, std::vector<std::int32_t>& numeros, int& ier);
// Every stored number, ascending.
void MP1_LISTER_EN_BD(std::vector<std::int32_t>& numeros, int& ier);
// The stored number relative to `numero`: mode 1 itself, 2 the first at or
// after it, 3 the first after it. Status 1 when there is none.
void MP1_RECHERCH_NUM_BD(std::int32_t& trouve, int mode, std::int32_t numero, int& ier);

}  // namespace MP1_AMORTISSEMENT_MOD
