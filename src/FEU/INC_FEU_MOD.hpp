// INC_FEU_MOD: the fire record "+FEU0": how long the sections burn and at
// which temperature they start. Record, key the fire number: L and the L
// title characters, DUREE (minutes), TEMP_INITIALE (degrees Celsius).
//
// Statuses: 0 done, 1 nothing found (search), 2 the engine failed.
//
// The command FEU refuses a duration below 0 or above INC_DUREE_MAX and an
// initial temperature outside INC_TEMPERATURE_MIN..INC_TEMPERATURE_MAX
// (message 1145, with the range); a duration of 0 is stored with a warning.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace INC_FEU_MOD {

inline constexpr double INC_DUREE_MAX = 10000.0;  // minutes
inline constexpr double INC_TEMPERATURE_MIN = -50.0, INC_TEMPERATURE_MAX = 1200.0;  // degrees Celsius

struct INC_FEU_STR {
  std::vector<char> TITRE;
  double DUREE = 0;
  double TEMP_INITIALE = 0;
};

void INC_VIDER(INC_FEU_STR& f);
void INC_FIXER_TITRE(INC_FEU_STR& f, std::span<const char> texte);
void INC_LIRE_TITRE(const INC_FEU_STR& f, std::int32_t& lg, std::span<char> texte = {});
void INC_FIXER_PARAM(INC_FEU_STR& f, const double* duree, const double* temp_initiale);
void INC_LIRE_PARAM(const INC_FEU_STR& f, double* duree, double* temp_initiale);
void INC_ECRIRE_EN_BD(const INC_FEU_STR& f, std::int32_t num, int& ier);
void INC_LIRE_EN_BD(INC_FEU_STR& f, std::int32_t num, bool& trouve, int& ier);
void INC_RECHERCH_NUM_BD(std::int32_t num, int mode, std::int32_t& trouve, int& ier);

}  // namespace INC_FEU_MOD
