// BD_ECRITURE_RESULTS_CHARG2_MOD: the time-history results writer.
//
// A time-history run keeps, per history, an envelope record: the extremes
// over the steps of the node, support and bar effects, three pivots and a
// title. This writer turns it into a results record of kind 14 (two values
// per component, the minimum then the maximum), keyed by the history number,
// so that the listings, drawings and readers find a time-history envelope in
// the same form as any other envelope:
//   nodes     user numbers (negated when inactive), flags, the envelope of
//             the displacements (NDL minima, then NDL maxima), the node count
//             stored as +N (nodes studied)
//   supports  user numbers, flags, internal nodes, the reaction envelope
//             (NDL minima, then NDL maxima)
//   bars      user numbers, flags, study sections (LOC_ETUDE_BARRES_ENV_MOD)
//   title     the envelope's; generalised stresses: every definition stored
//   prologue  option word 10 x support code + 100 x bar code, the pivots
//             translated into the record's fixed layout (below)
// The record is written whole or not at all.
//
// Pivot codes. The envelope numbers the bar components per structure (1..NDL
// forces, then 2 DIM - 2 stresses, NDL displacements, 2 DIM - 2 pressures,
// 20 + k the k-th listed generalised stress); the record uses one layout:
// forces 1-6, stresses 7-10, displacements 11-16, pressures 17-20, 20 + n for
// the generalised stress numbered n. A stored code is the translated value
// plus 1, or the value itself when it is 0 or less (no pivot); the node code
// is 0.
//
// Called by the time-history solvers once per history, after every envelope
// of the run is stored.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "Memoire/VUES.hpp"

namespace BD_ECRITURE_RESULTS_CHARG2_MOD {

enum Statut : int {
  TH_OK = 0,
  TH_ABSENT = 1,         // kind not 14, no envelope, the record cannot be made, or a pivot names no definition
  TH_LECTURE = 2,        // a record of the envelope or of the definitions cannot be read
  TH_ECRITURE = 10,      // the write failed (message 2012)
  TH_ALLOCATION = 1000,  // a work table cannot be made (message 2100)
};

// Writes the results record of history `numero` (kind must be 14). WB, KB:
// the kernel's arrays. Status as above, or that of the reader that failed.
void BD_ECRITURE_RESULTS_CHARG_2(int type, std::int32_t numero, VUES::VueV WB, VUES::VueK KB, int& ier);

// The record's node, support and bar codes of the envelope's pivots, for a
// structure of ndl degrees of freedom and dim coordinates; `definitions` the
// numbers of the generalised stresses in listing order. Status TH_ABSENT
// after message 2038 when the bar pivot names a generalised stress that is
// not defined.
void LOC_TRAITER_PIVOTS(const std::array<std::int32_t, 3>& pivots, int ndl, int dim,
                        std::span<const std::int32_t> definitions, std::array<std::int32_t, 3>& codes, int& ier);

// The bar pivot as the history commands store it (efforts 1..6 and
// displacements 11..16 by space component, stresses from 7, pressures from
// 17, generalised stresses from 21) turned into the record's compact
// positions (efforts 1..ndl, then s stresses, ndl displacements, s
// pressures; generalised stresses kept): a plane frame keeps x, y, rz, a
// grid rx, z, ry. A component the structure lacks gives 0 (no pivot);
// 0 and below are kept.
std::int32_t LOC_PIVOT_BARRE_COMPACT(std::int32_t P, int ndl, int s, bool grille);
// The support pivot as the history commands store it (a space component,
// 1..6: Fx, Fy, Fz, Mx, My, Mz) turned into the reactions' position (1..ndl):
// a plane frame keeps Fx, Fy, Mz, a grid Mx, Fz, My. A component the
// structure lacks gives 0 (no pivot); 0 and below are kept.
std::int32_t LOC_PIVOT_APPUI_COMPACT(std::int32_t p, int ndl, bool grille);

}  // namespace BD_ECRITURE_RESULTS_CHARG2_MOD
