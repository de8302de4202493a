// SURCH_EU_MOD: the user's Eurocode traffic coefficients and their store "+coefLM".
//
// Module data (whole run, 25 reals, 0 at start): the adjustment factors of
// the tandem (TS) and of the distributed load (UDL) by lane rank (1 the first
// lane, 2 the others) and traffic class 1..3; the tandem axle loads of lanes
// 1, 2, 3 and beyond (the last always 0); the UDL densities of lanes 1, 2, 3
// and beyond; the two combination factors of combination kind 2; the load
// model 2 factor by class. The Eurocode command reads "+coefLM", changes the
// items it names, writes the record back and pushes it into the traffic
// engine's standard parameters; the save and restore of the decoding state
// write and read "+coefLM" (SURCH_INSTALLER_MOD: the restore pushes it too).
// Zeros in the module's record mean that no coefficients were given: such a
// record is not written, and a stored record of zeros counts as none (the
// engine then computes with the standard values). The moving-load run loads
// the engine from the base before it computes (SURCH_EU_CHARGER_MOTEUR), so
// that no earlier run or restore decides the coefficients it uses.
//
// Stored record, sub-entity 1 of "+coefLM": the 2 x 3 TS factors by columns
// ((1,1), (2,1), (1,2), ...), the 2 x 3 UDL factors, the 4 axle loads, the 4
// densities, the two combination factors, the 3 load model 2 factors.
// Statuses (SURCH_BD_MOD): 0, 2 the base failed.
#pragma once

#include <array>
#include <cstdint>
#include <span>

namespace SURCH_EU_MOD {

struct CoefficientsEC1 {
  std::array<double, 6> TAB_ALPHA_TS{};   // (rank, class) at (class - 1) * 2 + rank - 1
  std::array<double, 6> TAB_ALPHA_UDL{};
  std::array<double, 4> TAB_POIDS_TS{};   // kN per axle
  std::array<double, 4> TAB_POIDS_UDL{};  // kN/m2
  double PSI_TS = 0;
  double PSI_UDL = 0;
  std::array<double, 3> TAB_BETA_LM2{};
};
// The module's record.
inline CoefficientsEC1 SURCH_EU_COEFFICIENTS;

// The values of EN 1991-2 (4.3.2, table 4.2) with the adjustment factors of
// the French national annex: what the traffic engine holds by default.
CoefficientsEC1 SURCH_EU_VALEURS_NORMALISEES();

void SURCH_EU_MAZ();
void SURCH_EU_ECRIRE_EN_BD(int& ier);
// All 25 values 0, then the stored record when there is one.
void SURCH_EU_LIRE_EN_BD(bool& existe, int& ier);
// Whether `c` holds coefficients (a value not 0): the module's record once
// the Eurocode command or a stored record has filled it.
bool SURCH_EU_DONNES(const CoefficientsEC1& c);
// The coefficients the engine computes with: the stored record, the standard
// values when none is stored (or a record of zeros). Status as the read's.
CoefficientsEC1 SURCH_EU_EN_VIGUEUR(int& ier);
// Those coefficients pushed into the traffic engine (nothing pushed when the
// base fails: status 2).
void SURCH_EU_CHARGER_MOTEUR(int& ier);

// Column `classe` (1..3) of the adjustment factors: the first two values
// (one value fills both ranks). Nothing for an empty list or another class.
void SURCH_EU_FIXER_TAB_COEFF_TS(std::span<const double> v, std::int32_t classe);
void SURCH_EU_FIXER_TAB_COEFF_UDL(std::span<const double> v, std::int32_t classe);
// Axle loads of lanes 1..3 (the last value given fills the rest), beyond 0.
void SURCH_EU_FIXER_TAB_POIDS_TS(std::span<const double> v);
// Densities of lanes 1..3 and beyond (the last value given fills the rest).
void SURCH_EU_FIXER_TAB_POIDS_UDL(std::span<const double> v);
void SURCH_EU_FIXER_PSI_TS(double v);
void SURCH_EU_FIXER_PSI_UDL(double v);
void SURCH_EU_FIXER_TAB_COEFF_BETA_LM2(double v, std::int32_t classe);

// Pushes the record `c` into the traffic engine's Eurocode parameters: the
// two factors of combination kind 2, the adjustment factors, axle loads,
// densities and load-model-2 factors, values 0 included (the engine's lane
// width, kind-1 factors, excluded length and threshold are not touched).
void SURCH_EU_POUSSER(const CoefficientsEC1& c);
// The module's record pushed.
void SURCH_EU_MODIF_PARAM_EC();

}  // namespace SURCH_EU_MOD
