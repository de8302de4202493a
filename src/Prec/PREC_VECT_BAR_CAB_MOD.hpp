// PREC_VECT_BAR_CAB_MOD: cables in heated bars, for the fire analysis.
//
// The hot-section computation needs, for each cable of a heated bar, where
// the cable crosses the bar's cross-sections near its two ends and how far it
// lies from the bar's axis (PREC_DISTANCE_CAB_BAR); once it has the hot
// stress of each tendon, it writes that stress into the cable's CB3 table of
// the fire case, marking the points that lie within the heated bar
// (PREC_MODIF_TENSION_CAB). PREC_CHERCHE_SEC_CAB finds the segment of a
// cable's CB1 table that holds a point.
//
// The distance of a crossing from the axis is its last local offset: local y
// in a plane frame or a grid, local z in a space frame. CB3 fields used:
// SIGMA_PROB (probable tension), SIGMA_INC (tension before the current fire
// iteration), SIGMA_TOT_INC (total tension under fire); OK_INC marks a table
// holding fire tensions.
//
// Keeps nothing between calls (the offsets table lives for one call).
#pragma once

#include <cstdint>
#include <span>

#include "Memoire/VUES.hpp"

namespace PREC_VECT_BAR_CAB_MOD {

enum StatutBarreChauffee : int {
  VBC_OK = 0,
  VBC_TABLE_ABSENTE = 1,   // the cable's CB1 (or CB3) table of the case does not exist
  VBC_GEOMETRIE = 2,       // the bar's geometry cannot be read
  VBC_HORS_BARRE = 3,      // the section lies outside the bar
  VBC_DOUBLE_PASSAGE = 9,  // a listed cable crosses the section twice or more
  // other values: the status of the intersection or of the base
};

// Crossings of the section at relative position x (0 origin, 1 end) of bar
// `barre` (as the kernel numbers it) with the cables of CABLES, in order:
//   r              rows of the offsets table (at least the number of cables)
//   TAB_D_CAB_BAR  (out) distance of each crossing from the axis, zeroed first
//   XYZ_PT_CAB     (out) n_c x k coordinates, one column per crossing, zeroed first
//   nb_trouves     (out) cables crossing the section once; unchanged on failure
// A cable that does not reach the section is not counted. Only the columns
// and entries the caller's tables hold are written.
void PREC_DISTANCE_CAB_BAR(int barre, double x, int r, std::span<const std::int32_t> CABLES,
                           std::span<double> TAB_D_CAB_BAR, std::span<double> XYZ_PT_CAB,
                           int& nb_trouves, VUES::VueV WB, VUES::VueK KB, int& ier);

// Hot tensions of cable NUM_CABLE in its CB1/CB3 tables of fire case CAS:
// P1, P2 the crossing points near the origin and the end of the heated bar
// (n_c values each); sigma_prec, sigma the tendon's previous and current hot
// stresses; iteration 1 for the first fire iteration. The heated part runs
// from the first table segment whose start lies closer to P1 or P2 than the
// segment's length through the first segment where both have been reached;
// its points keep as tension before the iteration their probable tension at
// the first iteration, the previous hot stress (0 when not positive) later;
// the other points take their probable tension there only when it is 0.
// Every point takes sigma as total tension under fire. Status 1 when a table
// does not exist (nothing changed), a base failure's status otherwise.
void PREC_MODIF_TENSION_CAB(int type_pb, std::int32_t NUM_CABLE, std::int32_t CAS,
                            std::span<const double> P1, std::span<const double> P2,
                            double sigma_prec, double sigma, int iteration, int& ier);

// The first segment i of the cable's CB1 table (of kind `type_table` and case
// `numero`) with |POINT - P(i)| < |P(i+1) - P(i)|; 0 when none. Status 1 when
// the table does not exist.
void PREC_CHERCHE_SEC_CAB(int type_pb, std::int32_t NUM_CABLE, std::int32_t numero,
                          int type_table, std::span<const double> POINT, int& segment, int& ier);

}  // namespace PREC_VECT_BAR_CAB_MOD
