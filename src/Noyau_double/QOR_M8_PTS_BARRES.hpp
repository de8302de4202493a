// QOR_M8_PTS_BARRES: the study points of each bar, in abscissa order.
//
// One compressed table (max bars + 1 + max points integers, base in descriptor
// word 30; F = KB(30) + 1): KB(F) to KB(F + max bars) are absolute start
// pointers, bar b's list occupying KB(KB(F+b-1)) to KB(KB(F+b) - 1); the point
// numbers follow from KB(F + max bars + 1), bar after bar. Points on no bar
// belong to no list. Descriptor word 29 is 1 while the lists match the point
// records, 0 after a sizing or a point creation.
//
// The readers do not refresh: a caller that has created points refreshes
// (directly, or by starting a load case) before reading the lists; until the
// first refresh every list is empty. Called at the start of every load case by
// each stiffness family and by the mode, spectrum and damping result writers;
// read by the element routines, the result writers and the influence lines.
#pragma once

#include <span>

#include "Memoire/VUES.hpp"

namespace QOR_M8_PTS_BARRES {

// Rebuilds the lists when stale, then sorts the list of every active bar by
// absolute abscissa (from the bars' current lengths). Points at the same
// abscissa keep their order: increasing number after a rebuild. Nothing when
// there are no study points.
void M8_PTS_BAR_ACTUALISER(VUES::VueK KB, VUES::VueV WB);
// Count of bar rang's list; 0 without table or for a rank out of range.
int M8_PTS_BAR_NOMBRE(int rang, VUES::VueK KB);
// Copies bar rang's point numbers, in list order, into numeros (at most its size).
void M8_PTS_BAR_TABLEAU(std::span<int> numeros, int rang, VUES::VueK KB);

}  // namespace QOR_M8_PTS_BARRES
