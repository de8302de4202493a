// SURCH_DECODAGE_MOD: what the moving-load commands share while they decode.
//
// The commands read their values from the reader's shared slots (TVD_X,
// TVD_ICLE), its text area and its list area; numbers that name objects are
// truncated toward zero, a number that is no 32-bit integer answering
// message 1116 (DEC_MOD::DEC_ENTIER).
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "Memoire/CAR_MOD.hpp"
#include "Memoire/VUES.hpp"

namespace SURCH_DECODAGE_MOD {

// The list the interpreter read last, each value as an integer (the values
// that are no 32-bit integer answer message 1116 and are left out).
std::vector<std::int32_t> SURCH_LISTE_ENTIERS(VUES::VueV VA);
// The same list as reals.
std::vector<double> SURCH_LISTE_REELS(VUES::VueV VA);
// The title the interpreter read last, when there is one.
std::optional<std::vector<char>> SURCH_TITRE_LU(const CAR_MOD::TabCar& CAR);
// After an interpreter call that raised `leves` message flags: message
// `numero` with parameter i for each flag i of 1..nb_flags set (a component
// the problem type lacks).
void SURCH_MESSAGES_DRAPEAUX(int numero, int nb_flags, std::int32_t leves);

// The working direction tables of the convoy and distributed-load commands:
// N values (the problem type's components per node) from slot X(10) for the
// local axes, from X(16) for the global axes.
inline constexpr int SLOT_DIR_LOCAL = 10;
inline constexpr int SLOT_DIR_GLOBAL = 16;
std::vector<double> SURCH_SLOTS(int premier, int n);
void SURCH_FIXER_SLOTS(int premier, const std::vector<double>& v);
// Whether one of the n slots from `premier` is not 0.
bool SURCH_SLOTS_NON_NULS(int premier, int n);

// The ranges the moving-load commands take their values in. Every length
// (a step, a width, a contact, an abscissa, a diffusion) is finite and at
// most LONGUEUR_MAX in magnitude (100 km: beyond any bridge, well within
// what the run can divide and count); the trucks of a file, the classes and
// the directions are small integers.
inline constexpr double LONGUEUR_MAX = 1e5;
inline constexpr double VALEUR_MAX = 1e15;  // a weight, a weighting, a density
inline constexpr int CAMIONS_FILE_MAX = 1000;
inline constexpr int VOIES_MAX = 1000;  // lanes of a deck zone

// How a value's lower bound holds.
enum class Borne { POSITIVE, POSITIVE_OU_NULLE, LIBRE };
// Whether x is finite, within [-haut, haut] and above its lower bound;
// otherwise message 1145 names the object, the word, the value and its
// range, and false.
bool SURCH_VALEUR_ADMISE(std::string_view objet, std::string_view mot, double x, Borne bas, double haut);
// Whether x truncates to an integer of [bas, haut]; otherwise message 1145
// and false.
bool SURCH_ENTIER_ADMIS(std::string_view objet, std::string_view mot, double x, int bas, int haut);

}  // namespace SURCH_DECODAGE_MOD
