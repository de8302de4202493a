// FEU_EXPOSITION_MOD: the exposure record "+EXPO" and its command.
//
// An exposure is the thermal boundary condition of one heated face: its kind
// (constant temperature, a fire curve, adiabatic, a time-temperature law of
// the gas or of the wall), a protection layer, the convection coefficient.
// Record, key the exposure number: TYPE_EXPO, PROTECTION, n and the n
// doublets (time, temperature), TEMP_CONSTANTE, m and the m protection
// values, COEF_CONVECTION, MODE_CONVECTION.
//
// Statuses: 0 done, 1 nothing found (search), 2 the engine failed.
//
// The command refuses, naming the value and its range (message 1145), a
// temperature outside EXPO_TEMPERATURE_MIN..EXPO_TEMPERATURE_MAX, a doublet
// time below 0 or beyond the longest fire, a convection coefficient or a
// protection resistance below 0 or above their maxima. A protection of
// resistance 0 is no protection: stored so, with a warning.
#pragma once

#include <cstdint>
#include <vector>

#include "Memoire/CAR_MOD.hpp"
#include "Memoire/VUES.hpp"

namespace FEU_EXPOSITION_MOD {

enum TypeExpo : std::int32_t {
  EXPO_CONSTANTE = 67,
  EXPO_ISO834 = 610,
  EXPO_HCM = 611,
  EXPO_ADIABATIQUE = 612,
  EXPO_HC = 629,
  EXPO_LOI_GAZ = 631,
  EXPO_LOI_PAROI = 632,
};
// Convection coefficient given by the kind of exposure.
inline constexpr std::int32_t CONVECTION_EC1 = 45;
// Ranges of the values the command takes: degrees Celsius, W/(m2 K), m2 K/W.
inline constexpr double EXPO_TEMPERATURE_MIN = -273.15, EXPO_TEMPERATURE_MAX = 2000.0;
inline constexpr double EXPO_CONVECTION_MAX = 1000.0;
inline constexpr double EXPO_RESISTANCE_MAX = 1000.0;

struct FEU_EXPO_TP_TEMP_STR {
  double TEMPS_TT = 0;
  double TEMPERATURE_TT = 0;
};

struct FEU_EXPO_STR {
  std::int32_t TYPE_EXPO = 0;
  double TEMP_CONSTANTE = 0;
  std::int32_t NB_TT = 0;
  std::vector<FEU_EXPO_TP_TEMP_STR> TAB_TT;  // capacity: its size; NB_TT in use
  std::int32_t PROTECTION = 0;
  std::int32_t NB_PRO = 0;
  std::vector<double> P_PRO;
  double COEF_CONVECTION = 0;
  std::int32_t MODE_CONVECTION = 0;
};

struct ParamExpo {
  std::int32_t* type = nullptr;
  std::int32_t* protection = nullptr;
  double* coef_convection = nullptr;
  std::int32_t* mode_convection = nullptr;
  double* temp_constante = nullptr;
};

void FEU_EXPO_VIDER(FEU_EXPO_STR& e);
void FEU_EXPO_FIXER_PARAM(FEU_EXPO_STR& e, const ParamExpo& p);
void FEU_EXPO_LIRE_PARAM(const FEU_EXPO_STR& e, const ParamExpo& p);
std::int32_t FEU_EXPO_NB_EXPO(const FEU_EXPO_STR& e);
// Appends a doublet after the NB_TT in use; the table grows by 20 entries.
void FEU_EXPO_AJOUTER_1_DOUBLET_TP_TEMP(FEU_EXPO_STR& e, const FEU_EXPO_TP_TEMP_STR& d, bool& fait);
// Doublet i (1 <= i <= capacity).
void FEU_EXPO_COPIER_EXPO_DANS_TT(const FEU_EXPO_STR& e, FEU_EXPO_TP_TEMP_STR& d, std::int32_t i);
void FEU_EXPO_PROTECTION_FIXER_ALLOUER_NB(FEU_EXPO_STR& e, std::int32_t m);
void FEU_EXPO_PROTECTION_FIXER_VAL(FEU_EXPO_STR& e, std::int32_t i, double v);
std::int32_t FEU_EXPO_PROTECTION_NB(const FEU_EXPO_STR& e);
// P_PRO(i), 0 outside 1..NB_PRO.
double FEU_EXPO_PROTECTION_VAL(const FEU_EXPO_STR& e, std::int32_t i);

void FEU_EXPO_ECRIRE_EN_BD(const FEU_EXPO_STR& e, std::int32_t num, int& ier);
void FEU_EXPO_LIRE_EN_BD(FEU_EXPO_STR& e, std::int32_t num, bool& trouve, int& ier);
// The found number comes first; mode 1 the number, 2 the first at or above.
void FEU_EXPO_RECHERCH_NUM_BD(std::int32_t& trouve, int mode, std::int32_t num, int& ier);

}  // namespace FEU_EXPOSITION_MOD

// EXPOSITION: defines exposures, each number written at once under "+EXPO".
// Status 0, 100 after a failed write, or the reader's error.
void VEZO_DEF_EXPOSITION(CAR_MOD::TabCar& CAR, VUES::VueV VA, VUES::VueK KA, VUES::VueV WB, VUES::VueK KB, int& ier);
