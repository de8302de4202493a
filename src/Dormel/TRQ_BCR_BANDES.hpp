// TRQ_BCR_BANDES: distributed-load bands and the stretches of a line to load.
//
// For every distributed load of the engine: on a given influence line, which
// stretches (zones) must carry the load to give the largest and the smallest
// effect, and what those effects are when the density depends on the total
// loaded length. A band is the distributed load of one lane on a line (1D), or
// of one transverse strip or lane position on a surface; its record keeps per
// extreme the effect, the density and loaded length that gave it and the
// loaded zones, with the cumulative areas of its line.
//
// Calling order of the effect routines: BCR_NEV1AL on the line (zones of
// constant sign beyond the threshold, cumulative areas), BCR_EFFETS_EXTREMES
// with the load's density law (best subset of zones per extreme), then
// BCR_MEMO_ZONE and BCR_MEMO_EFFET into the band. The lane-axis preparation of
// the loadings sizes the zones' band tables with BCR_ALLOUER_TAB_EFFETS.
//
// No module data survives a call. Failures go to the engine's register: 5050
// / 5040 a line with more positive / negative zones than the caller's table,
// 10 exhausted storage, 5200 a subset search that cannot be completed
// (more than 20 zones under a density law that increases somewhere, or a
// frontier of more than two million loaded (length, area) pairs), 6010 a
// density law without point.
#pragma once

#include <array>
#include <functional>
#include <span>
#include <vector>

#include "Dormel/TRQ_MEM.hpp"

namespace TRQ_BCR_BANDES {

// One zone of a line: [X_DEBUT_ZONE, X_FIN_ZONE] (m), the area of the line
// over it (negative for a negative zone as found), chosen or not.
struct TRQ_T_ZONE_BCR {
  double X_DEBUT_ZONE = 0.0;
  double X_FIN_ZONE = 0.0;
  double AIRE_ZONE = 0.0;
  bool CHARGEE = false;
};

// Row k of a zone work table: the k-th positive and the k-th negative zone.
struct TRQ_T_ZONE_EXT {
  TRQ_T_ZONE_BCR ZONE_POS;
  TRQ_T_ZONE_BCR ZONE_NEG;
};

// One extreme of a band: effect, density and loaded length that gave it, the
// loaded zones in the order of the line.
struct TRQ_T_EFFET_BCR {
  double EFFET = 0.0;
  double DENSITE = 0.0;
  double LONGUEUR_CHARGEE = 0.0;
  int NB_ZONES_CHARGEES = 0;
  TRQ_MEM::Tab1<TRQ_T_ZONE_BCR> P_ZONES_BCR;
};

// A band: cumulative (positive, negative) areas per point of its line, and
// both extremes.
struct TRQ_T_BANDE {
  TRQ_MEM::TabReelExt P_AIRE_CUM;
  TRQ_T_EFFET_BCR EFFET_MAX;
  TRQ_T_EFFET_BCR EFFET_MIN;
};

// Rows of the zone work tables that the engine's callers give.
inline constexpr int BCR_NB_ZONES_EXT = 50;

// ---- zones of a line -------------------------------------------------------------------
// Cuts the line (X_LI(i), Z_LI(i)), i = 1..NB_POINTS, X ascending, into zones
// above SEUIL and below -SEUIL (crossings of the levels interpolated; an
// ordinate beyond 1e20 counts 0 in a trapezoid); NB_ZONES = (positive,
// negative) counts; AIRE_CUMULEE(i) = (positive, negative) areas up to point
// i (it holds at least NB_POINTS pairs). 5050 / 5040 when a zone of a sign
// finds no free row of ZONES_EXT: the walk stops there.
void BCR_NEV1AL(int NB_POINTS, double SEUIL, std::span<const double> X_LI, std::span<const double> Z_LI,
                std::array<int, 2>& NB_ZONES, std::span<TRQ_T_ZONE_EXT> ZONES_EXT,
                std::span<TRQ_MEM::TRQ_T_REEL_STR> AIRE_CUMULEE);
// The same zones and codes for a caller that has no use of the cumulative
// areas (none are written).
void BCR_NEV1AL(int NB_POINTS, double SEUIL, std::span<const double> X_LI, std::span<const double> Z_LI,
                std::array<int, 2>& NB_ZONES, std::span<TRQ_T_ZONE_EXT> ZONES_EXT);

// ---- extreme effects --------------------------------------------------------------------
// Element 1: the best subset of the positive zones under the density law
// F_DENSITE (2 rows: loaded lengths ascending, densities; one column: a
// constant density, every zone loaded); element 2 the same on the negative
// zones (their areas made positive in place, the effect negative). The
// chosen zones are marked CHARGEE.
void BCR_EFFETS_EXTREMES(const TRQ_MEM::TabR2& F_DENSITE, std::span<TRQ_T_ZONE_EXT> ZONES_EXT,
                         const std::array<int, 2>& NB_ZONES, std::array<double, 2>& EFFET,
                         std::array<double, 2>& DENSITE, std::array<double, 2>& LONGUEUR);
// The loaded zones of one extreme: effect, density and total length, the
// zones' indices (0-based, ascending) in the lists given.
struct TRQ_T_CHOIX_ZONES {
  double EFFET = 0.0;
  double DENSITE = 0.0;
  double LONGUEUR = 0.0;
  std::vector<int> ZONES;
};
// The choice of loaded zones of both paths of the moving loads: the subset of
// the zones (LONGUEURS, AIRES, areas positive) whose effect q(L)·S is the
// largest (L their total length, S their total area, q = DENSITE); ties go to
// fewer zones, then the lexicographically first subset; an effect not above
// 0 chooses nothing. Every subset up to 20 zones; beyond, under a law that
// never increases (NON_CROISSANTE), the frontier of (length, area) pairs, up
// to 64 zones and two million pairs. False (nothing chosen) past those bounds.
bool BCR_CHOISIR_ZONES(const std::function<double(double)>& DENSITE, bool NON_CROISSANTE,
                       std::span<const double> LONGUEURS, std::span<const double> AIRES, TRQ_T_CHOIX_ZONES& CHOIX);
// Best subset of ZONES (areas as they are): EFFET = q(L)·S largest over the
// non-empty subsets (L their total length, S their total area, q the law at
// L); ties go to fewer zones, then the lexicographically first subset; with
// a law of two points or more an effect not above 0 chooses nothing.
void BCR_NEV1AL2T(const TRQ_MEM::TabR2& F_DENSITE, std::span<TRQ_T_ZONE_BCR* const> ZONES, double& EFFET,
                  int& NB_ZONES_CHOISIES, double& DENSITE, double& LONGUEUR);
// The density of the law at the loaded length L (linear between its points,
// its end values beyond).
double BCR_DENSITE(const TRQ_MEM::TabR2& F_DENSITE, double L);

// ---- storage in a band ------------------------------------------------------------------
// The marked zones of both halves into EFFET_MAX / EFFET_MIN (tables resized; 10).
void BCR_MEMO_ZONE(TRQ_T_BANDE& BANDE, std::span<const TRQ_T_ZONE_EXT> ZONES_EXT,
                   const std::array<int, 2>& NB_ZONES);
// Element 1 into EFFET_MAX, element 2 into EFFET_MIN (density, length, effect).
void BCR_MEMO_EFFET(TRQ_T_BANDE& BANDE, const std::array<double, 2>& DENSITE,
                    const std::array<double, 2>& LONGUEUR, const std::array<double, 2>& EFFET);
// A table of max(NB, 0) new bands (the old ones released; 10, table absent).
void BCR_ALLOUER_TAB_EFFETS(TRQ_MEM::Tab1<TRQ_T_BANDE>& P_TAB_EFFETS_BCR, int NB);
// A table of max(NB, 0) new zones (10, table absent).
void BCR_ALLOUER_TAB_ZONES(TRQ_MEM::Tab1<TRQ_T_ZONE_BCR>& P_ZONES, int NB);
// Releases the zone table of one extreme.
void LOC_VIDER_EFFET_BCR(TRQ_T_EFFET_BCR& EFFET);

}  // namespace TRQ_BCR_BANDES
