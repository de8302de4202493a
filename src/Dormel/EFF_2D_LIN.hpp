// EFF_2D_LIN: French-rule effects on surfaces of several lines (surface
// types 5 and 6: two lines varying linearly across the deck, or more).
//
// Each lane position becomes a line problem. A distributed load spread over
// a lane [y - W/2, y + W/2] acts as the load on the lane line, the surface
// integrated across the lane (between its lines the surface varies linearly
// across, so the integral is exact); its best zones are found on that line.
// A truck standing at lateral position y has its own line, its wheels
// integrated over the surface. The positions are then combined: a set of
// positions that do not overlap across (closer than the lane width for a
// distributed load, the truck width for a truck, less 0.001), at most the
// loading's loaded lanes, the one that gives the largest (smallest) sum
// times the degressive coefficient of its count. The choice is exact (a
// dynamic programme over the positions sorted across, per count).
//
// Preconditions (the effect entry ensures them): the loading validated, its
// deck and surface attached, its lane axes and truck lines prepared, its
// results cleared. Results: the "rep" or "cam" part of EFFET_MAX and
// EFFET_MIN, NB_MV_MAX and NB_MV_MIN, and per loaded position the row of
// the lane-model table (axis, rank, zone, lane, effect; for trucks the
// direction and each placed truck). The work tables are the caller's
// (TRQ_T_TRAVAIL, rewritten at every call): computations with work tables
// of their own may run side by side. Failures go to the engine's register: 10,
// 5040/5050, 5060 (lateral integration), 6010 (a load the band cannot value).
#pragma once

#include <memory>
#include <span>
#include <vector>

#include "Dormel/TRQ_CHT.hpp"
#include "Dormel/TRQ_INF_SI.hpp"

namespace EFF_2D_LIN {

// The work tables of the computations on surfaces: one per thread of
// computation, kept from call to call so their storage is reused.
class TRQ_T_TRAVAIL {
 public:
  struct Tables;
  TRQ_T_TRAVAIL();
  ~TRQ_T_TRAVAIL();
  TRQ_T_TRAVAIL(TRQ_T_TRAVAIL&&) noexcept;
  TRQ_T_TRAVAIL& operator=(TRQ_T_TRAVAIL&&) noexcept;
  Tables& TABLES() { return *TABLES_; }

 private:
  std::unique_ptr<Tables> TABLES_;
};

// The lane line of [Y1, Y2] on the constant-step lines of SI: for each
// abscissa, the integral across [Y1, Y2] of the surface interpolated
// linearly between its lines (0 beyond the outer lines). Z holds at least
// NB_X_LI_CST values.
void EFF_2D_LIGNE_BANDE(const TRQ_INF_SI::TRQ_T_SI& SI, double Y1, double Y2, std::span<double> Z);
// The partial patch P (its points in POINTS) valued on SI per unit
// intensity: the surface integrated across [BAS, HAUT] at P's points and at
// the grid's points between them (the surface's lines linear between the
// grid's points, the bounds linear between P's), then along by trapezoids.
// The surface's own lines are read (their jumps on double abscissae) when
// they are over one set of abscissae, else the grid's. A patch whose points
// are not all in POINTS, or whose lateral integration fails, gives 0 and
// stores 5070 (the value that takes it is short).
struct TRQ_T_TRAVAIL_PARTIELLE {  // work tables, their storage kept from call to call
  std::vector<double> BETA;
  std::vector<std::span<const double>> LIGNES;
};
double EFF_2D_INTEGRALE_PARTIELLE(const TRQ_INF_SI::TRQ_T_SI& SI, const TRQ_CHT::TRQ_T_PLAQUE_PARTIELLE& P,
                                  std::span<const TRQ_CHT::TRQ_T_POINT_PARTIEL> POINTS,
                                  TRQ_T_TRAVAIL_PARTIELLE& TRAVAIL);

// Eurocode loading (class 1000) of the loading L: its lane models (one
// lane, one truck at most, no load removed around a vehicle; others store
// 5130) on lane positions that do not overlap, each position valued by its
// truck's own extreme on the truck's line there and the distributed load of
// the strips under the lane; the remaining area loads every strip that no
// lane takes. A strip's loaded zones and their effect are those of its line
// on the host's own lines when the surface holds them over one set of
// abscissae (exact, whatever the grid's step: the grid's cells hold means
// that cut every kink), else on the grid. The lane models and their
// positions are chosen exactly (every
// set of lane models over the positions sorted across). Where the zero
// line of the surface crosses a strip, the loads as placed stand across
// the strip only where the surface has the extreme's sign (partial
// patches), and the extreme is the value of those loads.
void EFF_CAL_EFFET_2D_LIN_EC1(TRQ_CHT::TRQ_T_CHARGEMENT& L, TRQ_T_TRAVAIL& TRAVAIL);
// Whether the Eurocode computations that follow on TRAVAIL (OUI), as long as
// they are made on the same loading and surface as the last one, differ from
// it only by the grid of the trucks' positions (the grids that stand a
// wheel on a jump, TRQ_EFF_CALCULER_EFFET_GRILLES): they then take that
// computation's distributed load (its strips, their loaded zones and
// extremes, the totals), which the trucks' grid does not change, instead
// of making it again: the same values to the bit.
void EFF_2D_LIN_REPRENDRE_REPARTIE(TRQ_T_TRAVAIL& TRAVAIL, bool OUI);
// Whether the concomitant computations that follow on TRAVAIL (OUI) give
// the minimum alone (EFFET_MAX 0: the minimum of another grid's loading of
// the same request) and, on the same surface as the last one, its lines
// unchanged, take the last one's integrals of the distributed patches when
// the patches lie on the same strips over the same intervals: the same
// values to the bit.
void EFF_2D_LIN_CONCOMITANT_MINIMUM(TRQ_T_TRAVAIL& TRAVAIL, bool OUI);
// French-rule distributed load (class 2000) of the loading L.
void EFF_CAL_EFFET_2D_LIN_F61_REP(TRQ_CHT::TRQ_T_CHARGEMENT& L, TRQ_T_TRAVAIL& TRAVAIL);
// French-rule truck file (class 3000) of the loading L.
void EFF_CAL_EFFET_2D_LIN_F61_CAM(TRQ_CHT::TRQ_T_CHARGEMENT& L, TRQ_T_TRAVAIL& TRAVAIL);

// Concomitant effects on SI of the last computation on a surface: the loads
// as they were placed for each extreme (the loading's POSE_MAX, POSE_MIN:
// the vehicles, and the distributed loads at their intensity over their
// lateral extent and loaded zones, the partial patches across part of their
// strip) valued on SI. The patches are integrated on the host's own lines
// when SI holds them over one set of abscissae, as the extremes chose
// their zones on them: exactly, whatever the grid's step; else on the grid,
// an interval whose end stands within two grid steps of a jump of the
// host's lines taking those lines there. 5140 when the last computation
// placed nothing there (it was not a surface computation).
void EFF_CAL_EFFET_CONCO_2D(TRQ_CHT::TRQ_T_CHARGEMENT& L, const TRQ_INF_SI::TRQ_T_SI& SI, double& EFFET_MAX,
                            double& EFFET_MIN, TRQ_T_TRAVAIL& TRAVAIL);

}  // namespace EFF_2D_LIN
