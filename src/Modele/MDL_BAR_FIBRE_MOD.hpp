// MDL_BAR_FIBRE_MOD: the extreme-fibre distances of every bar.
//
// For each bar (by internal number, the first is 1) a record BAR_FIB holds
// the distances V and W from the centroid to the two extreme fibres of each
// bending direction, at the stations of its section law. Layout of VW, D the
// number of coordinates: one station is 2D - 2 values, the V of each
// direction then the W of each direction (plane frame Vy Wy; grid Vz Wz;
// space frame Vy Vz Wy Wz); a law given by section constants stores S
// stations (1 constant, 2 linear: origin and end, 3 parabolic: origin,
// middle, end), any other law one station; at most 12 values.
//
// The table TAB_BAR_FIB holds records 1..NB_BAR of a capacity NB_BAR_MAX.
// Copies are deep. The module's own table is MDL_TAB_BAR_FIB, grown by the
// structure size command, filled with inactive records by the
// computation-options command, changed by the characteristics command, read
// by the listings and the analyses.
//
// The connection "+FIBRE" stores one record under an integer key (a bar's
// internal number): a 4-byte logical ACTIF, the count n, then n 8-byte reals.
//
// No routine prints a message; statuses are returned to the callers.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "Memoire/VECTEUR_COURT.hpp"
#include "Memoire/VUES.hpp"

namespace MDL_BAR_FIBRE_MOD {

// A bar's values: those of one station of a space frame (4) in the record
// itself, so that a table of constant laws allocates nothing per bar.
using ValeursVW = VECTEUR_COURT::VecteurCourt<double, 4>;

// One bar's fibre distances: ACTIF, NB_VW, VW (absent means "not
// allocated"). The table: NB_BAR records in use (1..NB_BAR) out of a capacity
// NB_BAR_MAX, LST_BAR_FIB element i - 1 is record i.
struct BAR_FIB {
  bool ACTIF = false;
  std::int32_t NB_VW = 0;
  std::optional<ValeursVW> VW;
};
struct TAB_BAR_FIB {
  std::int32_t NB_BAR = 0;
  std::int32_t NB_BAR_MAX = 0;
  std::vector<BAR_FIB, VUES::AllocGrandesPages<BAR_FIB>> LST_BAR_FIB;
};

// The table of the structure's bars: the one "+k" saves and restores.
inline TAB_BAR_FIB MDL_TAB_BAR_FIB;

// Record i of the structure's table when it holds it, else nullptr.
const BAR_FIB* MDL_FIBRE_BARRE(std::int32_t i);
// Records 1..n of the structure's table exist (those added inactive and
// empty), capacity at least n.
void MDL_TAB_BAR_FIB_ETENDRE(std::int32_t n);

enum Statut : int {
  FIB_OK = 0,
  FIB_MEMOIRE = 1,     // allocation failed
  FIB_HORS_TABLE = 1,  // (write, add) number outside the table
  FIB_ABSENT = 2,      // (read) number outside 1..NB_BAR
  FIB_ECHEC_BD = 2,    // the database failed
  FIB_NON_TROUVE = 1,  // (search) nothing found
};

// ---- table ---------------------------------------------------------------------------
// Empties the table; n <= 0 leaves capacity 0; else n default records, NB_BAR 0.
void MDL_TAB_BAR_FIB_ALLOUER(TAB_BAR_FIB& table, std::int32_t n, int& ier);
// Grows the table to hold n records (capacity n + 100, at most `maximum` when
// given), keeping records 1..NB_BAR. Nothing changes, status untouched, when
// the capacity is already n or more.
void MDL_TAB_BAR_FIB_REALLOUER(TAB_BAR_FIB& table, std::int32_t n, int& ier,
                               std::optional<std::int32_t> maximum = std::nullopt);
void MDL_TAB_BAR_FIB_VIDER(TAB_BAR_FIB& table);
std::int32_t MDL_BAR_FIB_NB_BAR(const TAB_BAR_FIB& table);

// ---- records -------------------------------------------------------------------------
void MDL_BAR_FIB_VIDER(BAR_FIB& fib);
void MDL_BAR_FIB_COPIER(const BAR_FIB& source, BAR_FIB& cible);
// Empties `fib`; status 2 when i is outside 1..NB_BAR, else 1 when the table
// has no records, else 0 and `fib` a copy of record i.
void MDL_LIRE_BAR_FIBRE(const TAB_BAR_FIB& table, BAR_FIB& fib, std::int32_t i, int& ier);
// Record i (1..NB_BAR) becomes a copy of `fib`; status 1 outside.
void MDL_FIXER_BAR_FIBRE(TAB_BAR_FIB& table, const BAR_FIB& fib, std::int32_t i, int& ier);
// Record i (1..NB_BAR_MAX) becomes a copy of `fib` and NB_BAR grows by one;
// status 1 outside. Callers add in order (i = NB_BAR + 1).
void MDL_AJOUTER_BAR_FIBRE(TAB_BAR_FIB& table, const BAR_FIB& fib, std::int32_t i, int& ier);
void MDL_BAR_FIB_FIXER_ACTIF(BAR_FIB& fib, bool actif);
bool MDL_BAR_FIB_LIRE_ACTIF(const BAR_FIB& fib, bool& actif);
inline bool MDL_BAR_FIB_LIRE_ACTIF(const BAR_FIB& fib) { return fib.ACTIF; }
// VW becomes a copy of the values, NB_VW their count.
void MDL_BAR_FIB_FIXER_VW(BAR_FIB& fib, std::span<const double> vw);
// nb = size of VW (0 when not allocated); the first nb elements of opt_vw
// receive the values; when VW is not allocated every element of opt_vw is 0.
void MDL_BAR_FIB_LIRE_VW(const BAR_FIB& fib, std::int32_t& nb, std::span<double> opt_vw = {});

// ---- "+FIBRE" --------------------------------------------------------------------------
void MDL_BAR_FIB_ECRIRE_EN_BD(BAR_FIB& fib, std::int32_t cle, int& ier);
// Resets `fib`; when the key is stored reads it and sets existe.
void MDL_BAR_FIB_LIRE_EN_BD(BAR_FIB& fib, std::int32_t cle, bool& existe, int& ier);
// Record i of the table (1..NB_BAR) from the key i; outside: existe false, 0.
void MDL_TAB_BAR_FIB_LIRE_EN_BD(TAB_BAR_FIB& table, std::int32_t i, bool& existe, int& ier);
// Search mode 1 this key, 2 this key or the next above, 3 the next above.
void MDL_RECHERCH_NUM_BD(std::int32_t& trouve, int mode, std::int32_t cle, int& ier);

}  // namespace MDL_BAR_FIBRE_MOD
