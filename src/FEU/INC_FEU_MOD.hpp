// INC_FEU_MOD: the fire record "+FEU0": how long the sections burn and at
// which temperature they start. Record, key the fire number: L and the L
// title characters, DUREE (minutes), TEMP_INITIALE (degrees Celsius).
//
// Statuses: 0 done, 1 nothing found (search), 2 the engine failed.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace INC_FEU_MOD {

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
