// ARM_ARMATURE_MOD: the rebar layout record "+ARMATURE" and its command.
//
// A layout is a list of entries, each a group of identical bars: the fire
// steel type by number, the quantity, and the position, either a cover from
// one face (CODE_FACE, ENROBAGE) or two coordinates (cover -1). Record, key
// the layout number: n and the n title characters, NB_TYPE, then per entry
// NUM_ACIER, QUANTITE, CODE_FACE, ENROBAGE, the two COORDONNEES.
//
// Statuses: 0 done, 1 nothing found (search), 2 the engine failed.
//
// The command refuses, naming the value and its range (message 1145), a bar
// count below 0 or above ARM_NB_BARRES_MAX, a cover below 0 or a cover or
// coordinate beyond the largest section size; the layout is not stored.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "Memoire/CAR_MOD.hpp"
#include "Memoire/VUES.hpp"

namespace ARM_ARMATURE_MOD {

inline constexpr double ARM_NB_BARRES_MAX = 10000;

struct TYP_PARAM {
  std::int32_t NUM_ACIER = 0;
  double QUANTITE = 0;
  std::int32_t CODE_FACE = 0;
  double ENROBAGE = 0;
  std::array<double, 2> COORDONNEES{};
};

struct ARM_STR {
  std::vector<char> TITRE;
  std::int32_t NB_TYPE = 0;
  std::vector<TYP_PARAM> P_ARMA;  // capacity: its size; NB_TYPE in use
};

struct ParamEntree {
  std::int32_t* acier = nullptr;
  double* quantite = nullptr;
  std::int32_t* face = nullptr;
  double* enrobage = nullptr;
  std::array<double, 2>* coordonnees = nullptr;
};

void ARM_ARMATURE_VIDER(ARM_STR& a);
void ARM_ARMATURE_FIXER_TITRE(ARM_STR& a, std::span<const char> titre);
void ARM_ARMATURE_LIRE_TITRE(const ARM_STR& a, std::int32_t& n, std::span<char> titre = {});
std::int32_t ARM_ARMATURE_NT_ACIER(const ARM_STR& a);
// Entry i (1..NB_TYPE): nothing returned for an index outside the entries.
void ARM_ARMATURE_LIRE_PARAM_STR(const ARM_STR& a, std::int32_t i, const ParamEntree& p);
void ARM_ARMATURE_FIXER_PARAM(TYP_PARAM& e, const ParamEntree& p);
// Appends a copy of the entry; the table grows by 20 entries.
void ARM_AJOUTER_1_TYP_ACIER(ARM_STR& a, const TYP_PARAM& e, bool& ok);
void ARM_COPIER_TYP_PARAM_DANS_ARM(ARM_STR& a, const TYP_PARAM& e, std::int32_t i);
void ARM_ARMATURE_ECRIRE_EN_BD(const ARM_STR& a, std::int32_t num, int& ier);
void ARM_ARMATURE_LECTURE_EN_BD(ARM_STR& a, std::int32_t num, bool& existe, int& ier);
void ARM_ARMATURE_RECHERCH_NUM_BD(std::int32_t& trouve, int mode, std::int32_t num, int& ier);

}  // namespace ARM_ARMATURE_MOD

// ARMATURES: defines or redefines one rebar layout, written at once.
void VEZO_DEF_ARMATURE(CAR_MOD::TabCar& CAR, VUES::VueV VA, VUES::VueK KA, VUES::VueV WB, VUES::VueK KB, int& ier);
