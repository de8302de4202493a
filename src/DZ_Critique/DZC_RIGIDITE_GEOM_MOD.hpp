// DZC_RIGIDITE_GEOM_MOD: the store of the bars' unit-force geometric stiffness.
//
// One record a bar: its internal number and its 12 x 12 geometric stiffness
// in local axes for a unit axial force (origin node's degrees of freedom,
// then the end node's; a plane frame fills the leading 6 x 6 block). Records
// are kept in the order they were added; the per-bar computation
// (DZR_RIGIDITE_GEOMETRIQUE_GEN_MOD) replaces a bar's record when it is
// present, so a bar number occurs once. The store lives in memory only.
//
// Used by the per-bar computation (writer) and, through its kernel source,
// by the geometric stiffness assembly (reader).
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace DZC_RIGIDITE_GEOM_MOD {

// One bar. MAT_RIGIDITES(i, j) at [(j-1) 12 + i-1].
struct BAR_KG {
  std::int32_t NUM_BAR = 0;
  std::array<double, 144> MAT_RIGIDITES{};
};

struct RIGIDITE_G {
  std::vector<BAR_KG> TAB_BAR_KG;  // entries 1..NB_BAR at [0..NB_BAR-1]
  std::int32_t NB_BAR() const { return std::int32_t(TAB_BAR_KG.size()); }
};

// Sets the record's bar number and, when mat is given (n x n column-major,
// n <= 12), rows and columns 1..n of its matrix; the rest is kept.
void DZC_RIGIDITE_GEOM_FIXER_BAR_KG(BAR_KG& r, std::int32_t barre, std::span<const double> mat = {}, int n = 0);
// Position (1..NB_BAR) of the first entry of that bar; 0 when none.
int DZC_RECHERCH_NUM_BAR_KG(const RIGIDITE_G& s, std::int32_t barre);
// Appends a copy of the record; false when memory cannot be had.
bool DZC_RIGIDITE_GEOM_AJOUTER_BAR_KG_AU_RIGIDITE_G(RIGIDITE_G& s, const BAR_KG& r);
// Replaces the first entry of that bar by the record; nothing when absent.
void DZC_RIGIDITE_GEOM_MODIFIER_BAR_KG_AU_RIGIDITE_G(RIGIDITE_G& s, const BAR_KG& r, std::int32_t barre);
// Rows and columns 1..n of the bar's matrix into mat (n x n column-major);
// when the bar is absent, absent = 1 and mat is untouched (absent is left as
// it came otherwise: pass it cleared).
void DZC_RIGIDITE_GEOM_LIRE_PARAM_BAR_KG(const RIGIDITE_G& s, std::int32_t barre, int& absent, std::span<double> mat,
                                         int n);
inline std::int32_t DZC_RIGIDITE_GEOM_NB_BAR_MP(const RIGIDITE_G& s) { return s.NB_BAR(); }

}  // namespace DZC_RIGIDITE_GEOM_MOD
