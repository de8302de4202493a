// QOR_M0_MEMOIRE: memory primitives of the kernel zone.
//
// The kernel zone is one zone of the work block seen as 4-byte integers KB and
// 8-byte reals WB over the same bytes (WB(i) overlays KB(2i-1), KB(2i)); KB(1)
// to KB(6) are the work-memory stack header (VAKA_MOD). Every kernel table is a
// zeroed allocation taken from that stack: integer and real allocations share
// one top. Nothing is freed individually; a table is abandoned until the top is
// moved back.
//
// A request that does not fit returns 40010 and takes nothing: the kernel never
// stops the program on a full zone, its callers decide. The copy, zero and add
// primitives work on 1-based views (KB.depuis(i), WB.depuis(i)) and allocate
// nothing; the skyline stores hand their tables to the solvers as typed spans
// over the zone's bytes (M0_TAB_ENTIERS, M0_TAB_DOUBLES). Used by every kernel
// storage module.
#pragma once

#include <cstdint>
#include <span>

#include "Memoire/VUES.hpp"

namespace QOR_M0_MEMOIRE {

// ---- allocation ------------------------------------------------------------
// Takes n zeroed integers from the kernel zone KB; index receives the KB index
// of the first. n <= 0 reserves nothing and gives the index of the first free
// integer. Status 0, or 40010 (index 0, nothing taken) when the zone's header
// is not valid or the request does not fit.
void M0_ESPACE_ENTIER_NUL(std::int32_t n, std::int32_t& index, VUES::VueK KB, int& ier);

// The same for n zeroed reals; index is a WB index.
void M0_ESPACE_DOUBLE_NUL(std::int32_t n, std::int32_t& index, VUES::VueK KB, VUES::VueV WB,
                          int& ier);

// One object's tables taken at once: table k holds nombres[k] zeroed values
// of largeurs[k] bytes (4 an integer, 8 a real) and index[k] receives its KB
// or WB index, exactly as the same calls to M0_ESPACE_ENTIER_NUL /
// M0_ESPACE_DOUBLE_NUL in that order would place and clear them, with one
// check and one move of the top. All or none: on 40010 every index is 0.
void M0_ESPACES_NULS(std::span<const std::int32_t> nombres, std::span<const int> largeurs,
                     std::span<std::int32_t> index, VUES::VueK KB, VUES::VueV WB, int& ier);

// Tables of a store reused when they fit. An integer table whose index is
// KB(mot) and capacity KB(mot_cap): zeroed over n when the capacity holds n,
// otherwise n zeroed integers are taken (then KB(mot) and KB(mot_cap) = n).
// A real table whose index is KB(mot): zeroed over n when `reprendre`,
// otherwise taken (KB(mot) receives its index). Status 0 or 40010 (the words
// untouched). Not zeroed when `zero` is false: a table its caller writes
// whole at once (fresh memory is then touched once, by that writing).
void M0_ENTIERS_REPRIS_OU_PRIS(std::int32_t n, int mot, int mot_cap, VUES::VueK KB, int& ier);
void M0_DOUBLES_REPRIS_OU_PRIS(bool reprendre, std::int32_t n, int mot, VUES::VueK KB, VUES::VueV WB,
                               int& ier, bool zero = true);

// ---- memory given back ------------------------------------------------------
// True when the table that begins at KB index i (integers) or WB index i
// (reals) lies in memory given back, at or above the zone's current top: a
// table is taken whole at the top, so it lies either wholly below a later top
// or wholly above it. An index of 0 or less (no table) is never given back.
bool M0_ENTIERS_RENDUS(std::int32_t i, VUES::VueK KB);
bool M0_DOUBLES_RENDUS(std::int32_t i, VUES::VueK KB);

// ---- zero, copy, add (element 1 of each view is the first of the table) ------
// t(1..n) = 0; nothing for n <= 0.
void M0_MAZ_TAB_ENTIERS(VUES::VueK t, std::int32_t n);
void M0_MAZ_TAB_DOUBLES(VUES::VueV t, std::int32_t n);
// dst(i) = src(i) for i = 1..n in increasing order; nothing for n <= 0.
void M0_COPIE_ENTIERS(VUES::VueK dst, VUES::VueK src, std::int32_t n);
void M0_COPIE_DOUBLES(VUES::VueV dst, VUES::VueV src, std::int32_t n);
// dst(i) = dst(i) + src(i) for i = 1..n.
void M0_AJOUTE_TAB_D_A_D(VUES::VueV dst, VUES::VueV src, std::int32_t n);

// ---- typed spans over a table of the zone -----------------------------------
// The n integers of KB, or the n reals of WB, from index i on, as a span over
// the zone's bytes; empty when n <= 0 or i <= 0 (a table not taken yet). The
// extent is checked against the view in the checked build. The zone is only
// read and written through the views' byte copies and through such spans, so
// no location is ever accessed under two non-character types in one place.
std::span<std::int32_t> M0_TAB_ENTIERS(VUES::VueK KB, std::int64_t i, std::int64_t n);
std::span<double> M0_TAB_DOUBLES(VUES::VueV WB, std::int64_t i, std::int64_t n);

}  // namespace QOR_M0_MEMOIRE
