// SURCH_ESSIEU_MOD: the axle entry and the axle table shared by the convoys
// (SURCH_CONV_MOD) and the trucks of a moving-load run (SURCH_CAM_MOD).
//
// An axle: its user number, its abscissa along the vehicle, the weight it
// carries, the two dimensions of a wheel's contact area and the lateral
// positions of its wheels (one per wheel). A table holds NB_ESSIEU axles in
// use in a vector whose size is its capacity: 10 at the first addition, 10
// more whenever an addition finds it full; a table read from the base or
// copied has exactly NB_ESSIEU entries. The spare entries are empty. Axle
// indices are 1-based (axle i is TAB_ESSIEUX[i - 1]). Entries are values:
// storing, reading and moving them copy their wheel positions.
//
// The two records' own modules name these operations after themselves
// (SURCH_CONV_SOUMETTRE_ESSIEU, SURCH_CAM_AJOUTER_ESSIEU, ...).
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace SURCH_ESSIEU_MOD {

struct SURCH_ESSIEU {
  std::int32_t NUM_ESSIEU = 0;
  double ABSCISSE = 0;  // along the vehicle (m)
  double POIDS = 0;     // weight carried by the axle
  double IMPACT_L = 0;  // longitudinal dimension of a wheel's contact area (m)
  double IMPACT_T = 0;  // transverse dimension (m)
  std::vector<double> TAB_YL_ROUE;  // lateral positions of the wheels (m); its size is the wheel count
};

struct SURCH_TABLE_ESSIEUX {
  std::int32_t NB_ESSIEU = 0;
  std::vector<SURCH_ESSIEU> TAB_ESSIEUX;  // its size is the capacity
};

// Growth step (and first capacity) of an axle table.
inline constexpr std::size_t SURCH_ESSIEU_BLOC = 10;

// Number of wheels of an axle.
inline std::int32_t LOC_NB_ROUES(const SURCH_ESSIEU& e) { return std::int32_t(e.TAB_YL_ROUE.size()); }

// Adds the axle in number order, after the last axle whose number is below
// its own, or replaces the axle of the same number (wheels included; NB_ESSIEU
// unchanged, ok untouched). ok false (nothing changed) when the table cannot
// grow.
void SURCH_ESSIEUX_SOUMETTRE(SURCH_TABLE_ESSIEUX& t, const SURCH_ESSIEU& e, bool& ok);
// Appends the axle, in no order; ok false (nothing changed) when the table
// cannot grow.
void SURCH_ESSIEUX_AJOUTER(SURCH_TABLE_ESSIEUX& t, const SURCH_ESSIEU& e, bool& ok);
// Room for one more axle (the capacity rule); false when memory runs short.
bool SURCH_ESSIEUX_PLACE(SURCH_TABLE_ESSIEUX& t);
// Axle i (1..NB_ESSIEU) read or written; false for another index.
bool SURCH_ESSIEUX_LIRE(const SURCH_TABLE_ESSIEUX& t, std::int32_t i, SURCH_ESSIEU& e);
bool SURCH_ESSIEUX_FIXER(SURCH_TABLE_ESSIEUX& t, std::int32_t i, const SURCH_ESSIEU& e);

// The table into arrays, element i for axle i; every array given (non-empty
// span) must hold exactly NB_ESSIEU elements. Status 0, or 1 (nothing
// written) when one does not.
struct TableauxEssieux {
  std::span<std::int32_t> numeros;
  std::span<double> abscisses, poids, impacts_l, impacts_t;
  std::span<std::int32_t> nb_roues;
};
void SURCH_ESSIEUX_EN_TABLEAUX(const SURCH_TABLE_ESSIEUX& t, const TableauxEssieux& a, int& ier);

// Exactly NB_ESSIEU entries (no spare capacity): the form a copy and a read keep.
void SURCH_ESSIEUX_AJUSTER(SURCH_TABLE_ESSIEUX& t);

}  // namespace SURCH_ESSIEU_MOD
