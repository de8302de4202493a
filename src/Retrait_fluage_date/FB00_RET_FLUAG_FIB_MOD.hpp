// FB00_RET_FLUAG_FIB_MOD: the fibre creep store. For every bar, the fibres
// of each of its study points; for every fibre one row of 12 values:
//
//   column  value  meaning                                          written by
//   1       SI     fibre weight (its area in frames)                fibre definition
//   2       YI     ordinate along the section's local y             fibre definition
//   3       ZI     ordinate along local z (space frames; else 0)    fibre definition
//   4       DFI    creep strain accumulated (shortening positive)   creep history
//   5..11   PF1..PF7  state of the fibre's creep law                creep history
//   12      CTI    stress accumulated (material unit, compression +) creep history
//
// Records are values: a read returns a deep copy, a store replaces the target
// by a deep copy. Positions and study-point numbers start at 1; 0 means none.
// Invariants: (1) EFF holds NB_FIB x NB_VAL reals, column by column, and is
// empty unless both counts are positive; (2) the registered numbers of a bar
// occupy its first slots, each number once.
//
// Module data: FB00_TAB_FIB (one record per bar), FB00_NB_FIB_PE (fibre
// count per study point; absent until the phasing starts the store),
// FB00_NB_VAL_FIB (12). Persistence: one bar record per sub-entity of
// "+FIB_FLUAGE", key = the bar's internal number.
//
// Used by FB0_GESTION_RET_FLUAGE_MOD (fibres and history of a study point).
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace FB00_RET_FLUAG_FIB_MOD {

struct FB00_PE_FIB {
  std::int32_t NUM_PE = 0;  // study point holding the slot; 0 free
  std::int32_t NB_FIB = 0;  // rows of EFF
  std::int32_t NB_VAL = 0;  // columns of EFF
  std::vector<double> EFF;  // NB_FIB x NB_VAL, column by column
  double& eff(std::int32_t i, std::int32_t j) { return EFF[std::size_t(j - 1) * std::size_t(NB_FIB) + std::size_t(i - 1)]; }
  double eff(std::int32_t i, std::int32_t j) const {
    return EFF[std::size_t(j - 1) * std::size_t(NB_FIB) + std::size_t(i - 1)];
  }
};
struct FB00_BAR_FIB {
  bool ACTIF = false;
  std::int32_t NB_PE = 0;
  std::vector<FB00_PE_FIB> PE_EFFET_FIB;  // slots 1..NB_PE
};
struct FB00_TAB_BAR_FIB {
  std::int32_t NB_BAR = 0;
  std::vector<FB00_BAR_FIB> BAR_EFFET_FIB;  // bars 1..NB_BAR
};

inline constexpr std::int32_t NB_VAL_FIBRE = 12;
inline FB00_TAB_BAR_FIB FB00_TAB_FIB;
inline std::optional<std::vector<std::int32_t>> FB00_NB_FIB_PE;
inline std::int32_t FB00_NB_VAL_FIB = 0;

enum Statut : int { FB00_OK = 0, FB00_ALLOCATION = 1, FB00_POSITION = 2, FB00_COPIE = 10, FB00_COMPLET = 10 };
enum StatutBD : int { FB00_BD_RECHERCHE = 1, FB00_BD = 2 };

// ---- emptying and creating ----------------------------------------------------------
void FB00_PE_FIB_VIDER(FB00_PE_FIB& pe);
void FB00_BAR_EFFET_FIB_VIDER(FB00_BAR_FIB& b);
void FB00_TAB_BAR_FIB_VIDER(FB00_TAB_BAR_FIB& t);
// Empties the bar's slots (ACTIF false), then creates nb empty slots when
// nb > 0 (status untouched otherwise): 0, or 1 when they cannot be allocated.
void FB00_TAB_PE_FIB_ALLOUER(FB00_BAR_FIB& b, std::int32_t nb, int& ier);
// The same for the table's bar records.
void FB00_TAB_BAR_FIB_ALLOUER(FB00_TAB_BAR_FIB& t, std::int32_t nb, int& ier);

// ---- reading and storing by copy --------------------------------------------------
// b := copy of bar i: 0; 1 no bar array; 2 i outside 1..NB_BAR (b emptied).
void FB00_LIRE_BAR_FIBRE(const FB00_TAB_BAR_FIB& t, FB00_BAR_FIB& b, std::int32_t i, int& ier);
// bar i := copy of b: 0; 1 i outside 1..NB_BAR.
void FB00_FIXER_BAR_FIBRE(FB00_TAB_BAR_FIB& t, const FB00_BAR_FIB& b, std::int32_t i, int& ier);
// pe := copy of slot i: 0; 1 no slot array; 2 i outside 1..NB_PE.
void FB00_LIRE_PE_FIBRE(const FB00_BAR_FIB& b, FB00_PE_FIB& pe, std::int32_t i, int& ier);
// slot i := copy of pe: 0; 1 i outside 1..NB_PE; 10 allocation.
void FB00_FIXER_PE_FIBRE(FB00_BAR_FIB& b, const FB00_PE_FIB& pe, std::int32_t i, int& ier);
void FB00_BAR_FIB_COPIER(const FB00_BAR_FIB& source, FB00_BAR_FIB& cible, int& ier);
void FB00_PE_FIB_COPIER(const FB00_PE_FIB& source, FB00_PE_FIB& cible, int& ier);

// ---- fields -----------------------------------------------------------------------------
std::int32_t FB00_FIB_NB_PE(const FB00_BAR_FIB& b);
void FB00_PE_FIB_FIXER_ACTIF(FB00_BAR_FIB& b, bool actif);
void FB00_PE_FIB_LIRE_ACTIF(const FB00_BAR_FIB& b, bool& actif);
void FB00_PE_FIB_FIXER_NUM_PE(FB00_PE_FIB& pe, std::int32_t num);
std::int32_t FB00_PE_FIB_LIRE_NUM_PE(const FB00_PE_FIB& pe);
// Slot of study point num (first match), 0 when none.
std::int32_t FB00_I_PE(const FB00_BAR_FIB& b, std::int32_t num);
// Registers num in the first free slot (nothing when already there): 0, or
// 10 when the bar has no slot left (or none at all).
void FB00_PE_FIB_AJOUTER_NUM_PE(FB00_BAR_FIB& b, std::int32_t num, int& ier);
// EFF := copy of eff (lignes x colonnes, column by column); counts set even
// when one is 0 (EFF then empty).
void FB00_PE_FIB_FIXER_EFF(FB00_PE_FIB& pe, std::int32_t lignes, std::int32_t colonnes, std::span<const double> eff);
// Extents of EFF (0, 0 without); opt, when given (lignes_opt rows, column by
// column), receives EFF, or zeros without EFF.
void FB00_PE_FIB_LIRE_EFF(const FB00_PE_FIB& pe, std::int32_t& lignes, std::int32_t& colonnes,
                          std::span<double> opt = {}, std::int32_t lignes_opt = 0);

// ---- database record "+FIB_FLUAGE" ---------------------------------------------------
// Statuses 0, or 2 on any engine failure or a record whose counts are out
// of bounds (a damaged record is refused, never sized from).
void FB00_BAR_FIB_ECRIRE_EN_BD(const FB00_BAR_FIB& b, std::int32_t cle, int& ier);
void FB00_BAR_FIB_LIRE_EN_BD(FB00_BAR_FIB& b, std::int32_t cle, bool& existe, int& ier);
void FB00_TAB_BAR_FIB_LIRE_EN_BD(FB00_TAB_BAR_FIB& t, std::int32_t i, bool& existe, int& ier);
// Key search from cle in direction sens: 0; 1 search failed; 2 connection.
void FB00_RECHERCH_NUM_BD(std::int32_t& trouve, int sens, std::int32_t cle, int& ier);

}  // namespace FB00_RET_FLUAG_FIB_MOD
