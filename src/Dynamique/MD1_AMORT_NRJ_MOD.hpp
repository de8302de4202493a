// MD1_AMORT_NRJ_MOD: the energy-method damping ratios of the current
// structure and their store "+MD1".
//
// One record (AMORT_NRJ_STR): the flag OK_NRJ (an energy-method definition
// took part in the ratios: the readers then use these ratios instead of the
// user definition in force) and one row (mode number, period, ratio) per
// computed mode, kept in mode order (the rows of MP1_AMORTISSEMENT_MOD).
// Against the user store: no weighting, and 0 (not a default ratio) where a
// mode or a period has no row. The energy method (MP4_AMORT_NRJ_MOD) writes
// it anew at each run; the spectra, the CQC combination, the damping matrix
// and the damping listing read it.
//
// Storage: sub-entity 1 of "+MD1": OK_NRJ (logical), NB_MODE (integer),
// then NB_MODE rows NUM_MODE (integer), T, KSI (reals). Database statuses: 0,
// or 2 at the engine's first failure. No routine prints anything.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "Dynamique/MP1_AMORTISSEMENT_MOD.hpp"

namespace MD1_AMORT_NRJ_MOD {

using MP1_AMORTISSEMENT_MOD::T_KSI_STR;

enum Statut : int { MD1_OK = 0, MD1_ECHEC_BD = 2 };

struct AMORT_NRJ_STR {
  bool OK_NRJ = false;
  MP1_AMORTISSEMENT_MOD::TableTKsi TABLE;
};

void MD1_AMORT_NRJ_VIDER(AMORT_NRJ_STR& a);
void MD1_AMORT_NRJ_FIXER_PARAM(AMORT_NRJ_STR& a, std::optional<bool> OK_NRJ);
bool MD1_AMORT_NRJ_LIRE_PARAM(const AMORT_NRJ_STR& a);
// Replaces the row of the same mode number, or appends and sorts; false
// for a mode number of 10000000 or more.
void MD1_AMORT_NRJ_AJOUTER_TAB_T_KSI(AMORT_NRJ_STR& a, const T_KSI_STR& r, bool& ok);
std::int32_t MD1_AMORT_NRJ_NB_MODE(const AMORT_NRJ_STR& a);
void MD1_RECHERCH_RANG_MODE(const AMORT_NRJ_STR& a, std::int32_t mode, std::int32_t& rang);
void MD1_AMORT_NRJ_LIRE_TAB_T_KSI_MOD(const AMORT_NRJ_STR& a, std::int32_t mode, T_KSI_STR& r, std::int32_t& rang);
// The ratio, the period and 2 pi / period of the mode's row; 0 without a row
// (and for the last, a period of 0).
double MD1_KSI_NRJ_MODE(const AMORT_NRJ_STR& a, std::int32_t mode);
double MD1_T_MODE(const AMORT_NRJ_STR& a, std::int32_t mode);
double MD1_W_MODE(const AMORT_NRJ_STR& a, std::int32_t mode);
// The ratio at a period (MP1_AMORTISSEMENT_MOD::TKSI_RATIO_PERIODE), 0 when
// no row answers.
void MD1_AMORT_NRJ_LIRE_INTERPOL_KSI(const AMORT_NRJ_STR& a, double periode, double& ksi);
// The CQC coefficient of modes i and j (1-based) of periods V_T.
double MD1_DYN_NRJ_RHO(const AMORT_NRJ_STR& a, int i, int j, std::span<const double> V_T);

void MD1_AMORT_NRJ_ECRIRE_EN_BD(const AMORT_NRJ_STR& a, int& ier);
// Empties a, then reads "+MD1" when it holds a table (existe).
void MD1_AMORT_NRJ_LIRE_EN_BD(AMORT_NRJ_STR& a, bool& existe, int& ier);

}  // namespace MD1_AMORT_NRJ_MOD
