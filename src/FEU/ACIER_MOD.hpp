// ACIER_MOD: the fire steel type record "+ACIER" and its command.
//
// One kind of reinforcing bar: diameter, area of one bar, modulus at ambient
// temperature, yield strength, ductility class (108 N, 13 X) and
// manufacturing (621 hot-rolled, 622 cold-worked), kept as keyword codes.
// Record, key the steel number: n and the n title characters, DIAMETRE,
// SECTION, MODULE_FROID, LIMITE_ELASTIQUE, CLASSE, LAMINAGE.
//
// Statuses: 0 done, 1 nothing found (search), 2 the engine failed.
//
// The command refuses, naming the value and its range (message 1145), a
// diameter other than 0 outside ACIER_DIAMETRE_MIN..ACIER_TAILLE_MAX, an
// area (given, or the diameter's) other than 0 outside ACIER_SECTION_MIN..
// ACIER_TAILLE_MAX squared, a modulus or a yield strength outside its range
// (one of 0 or less is first the value error of message 2140). The
// stresses are in the model's unit, kPa, MPa or t/m2: the ranges hold a
// steel in any of them. A steel type of no area (neither area nor
// diameter) is stored, and said (1156): it carries nothing.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "Memoire/CAR_MOD.hpp"
#include "Memoire/VUES.hpp"

namespace ACIER_MOD {

inline constexpr double ACIER_TAILLE_MAX = 1000.0;  // m, as the largest section
inline constexpr double ACIER_DIAMETRE_MIN = 1.0e-3;  // m: a wire of 1 mm
inline constexpr double ACIER_SECTION_MIN = 1.0e-7;   // m2: 0.1 mm2
// Young's modulus of a steel: 2E8 in kPa, 2.1E7 in t/m2, 2E5 in MPa.
inline constexpr double ACIER_MODULE_MIN = 1.0e4, ACIER_MODULE_MAX = 1.0e9;
// Yield strength: from 200 to 2000 MPa, 2E5 to 2E6 kPa.
inline constexpr double ACIER_LIMITE_MIN = 10.0, ACIER_LIMITE_MAX = 1.0e7;

enum CodesAcier : std::int32_t { CLASSE_N = 108, CLASSE_X = 13, LAMINE_CHAUD = 621, ECROUI_FROID = 622 };

struct ACIER_STR {
  std::vector<char> TITRE;
  double DIAMETRE = 0;
  double SECTION = 0;
  double MODULE_FROID = 0;
  double LIMITE_ELASTIQUE = 0;
  std::int32_t CLASSE = 0;
  std::int32_t LAMINAGE = 0;
};

struct ParamAcier {
  double* diametre = nullptr;
  double* section = nullptr;
  double* module = nullptr;
  double* limite = nullptr;
  std::int32_t* classe = nullptr;
  std::int32_t* laminage = nullptr;
};

void ACIER_VIDER(ACIER_STR& a);
void ACIER_FIXER_TITRE(ACIER_STR& a, std::span<const char> titre);
void ACIER_LIRE_TITRE(const ACIER_STR& a, std::int32_t& n, std::span<char> titre = {});
void ACIER_FIXER_PARAM(ACIER_STR& a, const ParamAcier& p);
void ACIER_LIRE_PARAM(const ACIER_STR& a, const ParamAcier& p);
void ACIER_ECRIRE_EN_BD(const ACIER_STR& a, std::int32_t num, int& ier);
void ACIER_LIRE_EN_BD(ACIER_STR& a, std::int32_t num, bool& existe, int& ier);
void ACIER_RECHERCH_NUM_BD(std::int32_t& trouve, int mode, std::int32_t num, int& ier);

}  // namespace ACIER_MOD

// TYPEACIER: defines or redefines one steel type, written at once.
void VEZO_DEF_ACIER(CAR_MOD::TabCar& CAR, VUES::VueV VA, VUES::VueK KA, VUES::VueV WB, VUES::VueK KB, int& ier);
