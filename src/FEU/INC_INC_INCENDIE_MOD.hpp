// INC_INC_INCENDIE_MOD: the fire case record "+INCENDIE0": the fire that
// acts, the load case or phase (PHASE true) of the cold state and the
// thermal strain switch. Record, key the fire-case number: L and the L title
// characters, NUM_FEU, NUM_CHARGE, DILATATION, PHASE.
//
// Statuses: 0 done, 2 the engine failed.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace INC_INC_INCENDIE_MOD {

struct INC_INC_STR {
  std::vector<char> TITRE;
  std::int32_t NUM_FEU = 0;
  std::int32_t NUM_CHARGE = 0;
  bool DILATATION = false;
  bool PHASE = false;
};

struct ParamIncendie {
  std::int32_t* num_feu = nullptr;
  std::int32_t* num_charge = nullptr;
  bool* dilatation = nullptr;
  bool* phase = nullptr;
};

void INC_INC_VIDER(INC_INC_STR& c);
void INC_INC_FIXER_TITRE(INC_INC_STR& c, std::span<const char> texte);
void INC_INC_LIRE_TITRE(const INC_INC_STR& c, std::int32_t& lg, std::span<char> texte = {});
void INC_INC_FIXER_PARAM(INC_INC_STR& c, const ParamIncendie& p);
void INC_INC_LIRE_PARAM(const INC_INC_STR& c, const ParamIncendie& p);
void INC_INC_ECRIRE_EN_BD(const INC_INC_STR& c, std::int32_t num, int& ier);
void INC_INC_LIRE_EN_BD(INC_INC_STR& c, std::int32_t num, bool& trouve, int& ier);
// The stored fire-case numbers in increasing order: nb counts them all, the
// list keeps the first ones it holds.
void INC_INC_LECT_NUM_BD(std::span<std::int32_t> LST_NUM_INC, std::int32_t& nb, int& ier);

}  // namespace INC_INC_INCENDIE_MOD
