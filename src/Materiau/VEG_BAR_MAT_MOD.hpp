// VEG_BAR_MAT_MOD: the per-bar material list and its storage "+VEGMATERIAU".
//
// Each bar (by internal number, the first is 1) has an entry: whether its
// material data are set, its material number (0: constants of its own), the
// constants an analysis needs, and the dates that make its concrete age. The
// list holds NB_BAR entries in use out of NB_BAR_ALLOUE allocated.
//
// Invariant: NB_BAR <= NB_BAR_ALLOUE = LST_BAR_MAT.size() while OK_ALLOUE;
// a new entry holds the defaults of VEG_BAR_MAT_STR.
//
// Storage: sub-entity 1 of "+VEGMATERIAU": OK_ALLOUE, NB_BAR (m),
// NB_BAR_ALLOUE, then for entries 1..m in turn every DEFINI, NUM_MAT,
// MODULE_YOUNG, POIDS_VOLUMIQUE, POISSON, DILATATION, DATE_ACTIVATION,
// AGE_ACTIVATION, AGE_COURANT, NUM_AMORTISSEMENT, ACCELERATION. Entries
// beyond m are not stored.
//
// The model's own list is VEG_LST_BAR_MAT_MOD::VEG_LST_BAR_MAT. No routine
// prints a message.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "Memoire/VUES.hpp"

namespace VEG_BAR_MAT_MOD {

// One entry, fields in their order; defaults as in a new entry.
struct VEG_BAR_MAT_STR {
  bool DEFINI = false;
  double MODULE_YOUNG = 0;
  double POIDS_VOLUMIQUE = 0;
  double POISSON = 0;
  double DILATATION = 0;
  std::int32_t NUM_MAT = 0;         // 0: the bar's constants are given directly
  double DATE_ACTIVATION = 0;       // days
  double AGE_ACTIVATION = 0;        // days; -100000001 undefined
  double AGE_COURANT = 0;           // age at which the data listing evaluates the modulus
  std::int32_t NUM_AMORTISSEMENT = 0;
  double ACCELERATION = 1.0;        // divides the unit weight into a mass density
};

struct VEG_LST_BAR_MAT_STR {
  bool OK_ALLOUE = false;
  std::int32_t NB_BAR = 0;
  std::int32_t NB_BAR_ALLOUE = 0;
  std::vector<VEG_BAR_MAT_STR, VUES::AllocGrandesPages<VEG_BAR_MAT_STR>> LST_BAR_MAT;  // entry i is LST_BAR_MAT[i - 1]
};

// The eleven values of the parameter routines, in their argument order (not
// the order of the fields). ParamBarMat holds them all; ParamBarMatOpt those
// to set.
template <class T>
using Valeur = T;
template <template <class> class W>
struct ParamBarMatT {
  W<bool> DEFINI{};                     // 1
  W<std::int32_t> NUM_MAT{};            // 2
  W<double> POIDS_VOLUMIQUE{};          // 3
  W<double> POISSON{};                  // 4
  W<double> DILATATION{};               // 5
  W<double> MODULE_YOUNG{};             // 6
  W<double> DATE_ACTIVATION{};          // 7
  W<double> AGE_ACTIVATION{};           // 8
  W<double> AGE_COURANT{};              // 9
  W<double> ACCELERATION{};             // 10
  W<std::int32_t> NUM_AMORTISSEMENT{};  // 11

  bool operator==(const ParamBarMatT&) const = default;
};
using ParamBarMat = ParamBarMatT<Valeur>;
using ParamBarMatOpt = ParamBarMatT<std::optional>;

enum Statut : int {
  VEG_OK = 0,
  VEG_HORS_LISTE = 1,   // (VEG_LST_BAR_MAT_LIRE) index outside the allocation; (growth) an entry beyond it
  VEG_ECHEC_BD = 2,     // the database engine failed
  VEG_MEMOIRE = 3,      // the growth could not allocate
  VEG_INDICE = 15,      // (LIRE_PARAM) index outside 1..NB_BAR_ALLOUE
};

// ---- the list -------------------------------------------------------------------------------
// max(n, 0) default entries (the array replaced), OK_ALLOUE true,
// NB_BAR_ALLOUE max(n, 0); NB_BAR unchanged.
void VEG_LST_BAR_MAT_ALLOUER(VEG_LST_BAR_MAT_STR& l, std::int32_t n);
bool VEG_OK_LST_BAR_MAT_ALLOUE(const VEG_LST_BAR_MAT_STR& l);
// Room for at least n entries: when NB_BAR_ALLOUE < n the list gets n + 100
// entries (the maximum when one is given and smaller), entries 1..NB_BAR
// kept. Status VEG_OK, VEG_MEMOIRE (the list unchanged).
void VEG_LST_BAR_MAT_REALLOUER(VEG_LST_BAR_MAT_STR& l, std::int32_t n, int& ier,
                               std::optional<std::int32_t> maximum = std::nullopt);
// No entries: OK_ALLOUE false, both counts 0.
void VEG_LST_BAR_MAT_VIDER(VEG_LST_BAR_MAT_STR& l);
void VEG_BAR_MAT_VIDER(VEG_BAR_MAT_STR& e);
void VEG_LST_BAR_FIXER_NB(VEG_LST_BAR_MAT_STR& l, std::int32_t n);
std::int32_t VEG_LST_BAR_MAT_NB_BAR(const VEG_LST_BAR_MAT_STR& l);
std::int32_t VEG_LST_BAR_MAT_NB_BAR_ALLOUE(const VEG_LST_BAR_MAT_STR& l);
// e := entry i (status 0); i outside 1..NB_BAR_ALLOUE: e := defaults, VEG_HORS_LISTE.
void VEG_LST_BAR_MAT_LIRE(const VEG_LST_BAR_MAT_STR& l, std::int32_t i, VEG_BAR_MAT_STR& e, int& ier);
// Sets the given values of entry i; an index outside 1..NB_BAR_ALLOUE sets
// nothing (callers grow the list first).
void VEG_LST_BAR_MAT_FIXER_PARAM(VEG_LST_BAR_MAT_STR& l, std::int32_t i, const ParamBarMatOpt& p);
// p := the values of entry i (status 0); i outside 1..NB_BAR_ALLOUE:
// VEG_INDICE and nothing copied.
void VEG_LST_BAR_MAT_LIRE_PARAM(const VEG_LST_BAR_MAT_STR& l, std::int32_t i, ParamBarMat& p, int& ier);
void VEG_BAR_MAT_FIXER_PARAM(VEG_BAR_MAT_STR& e, const ParamBarMatOpt& p);
void VEG_BAR_MAT_LIRE_PARAM(const VEG_BAR_MAT_STR& e, ParamBarMat& p);

// ---- database ---------------------------------------------------------------------------------
// Writes the list with NB_BAR := min(n, allocated entries); status 0 or
// VEG_ECHEC_BD (no partial record left).
void VEG_LST_BAR_MAT_ECRIRE_EN_BD(VEG_LST_BAR_MAT_STR& l, std::int32_t n, int& ier);
// Empties the list and reads it back: trouve false (list empty) when nothing
// is stored; otherwise NB_BAR_ALLOUE default entries, entries 1..NB_BAR as
// stored, OK_ALLOUE true. Status 0 or VEG_ECHEC_BD.
void VEG_LST_BAR_MAT_LIRE_EN_BD(VEG_LST_BAR_MAT_STR& l, bool& trouve, int& ier);

}  // namespace VEG_BAR_MAT_MOD
