// PREC_INTERSECT_CABLE_PLAN_MOD: where the trace of a cable crosses a plane.
//
// The plane is given by a point XYZ_PT_BAR and a unit normal TAB_CD: in
// practice the point of a bar's axis at an abscissa and the bar's direction
// cosines, so the plane is the bar's cross-section there. Each segment of the
// cable's trace (QOR_SPLINE_MOD) is a cubic in its local parameter s; its
// signed distance to the plane is a cubic in s solved in closed form
// (RESOLUTION_EQUATION_3EMEDEGRE), so no sampling is done. A crossing found
// at the end of one segment and again at the start of the next (roots less
// than 0.1 apart in the cumulated parameter) counts once, the root of smaller
// residual kept.
//
// Each crossing (passing point) is returned in global coordinates and, with
// axes option 0, as its offset from XYZ_PT_BAR in the bar's local frame
// (row 1 along the bar, rows 2 and 3 the local y and z in the section).
// Output tables are column-major, one column per passing point; only their
// first min(capacity, columns) columns and their own rows are written.
//
// Used by the transverse cuts of bars and by the cables of heated bars (fire
// analysis). Keeps nothing between calls.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "Memoire/VUES.hpp"
#include "Noyau_double/QRN_NOYAU_COMPATIBILITE.hpp"
#include "Prec/PREC_TRACE_CABLE_MOD.hpp"

namespace PREC_INTERSECT_CABLE_PLAN_MOD {

using QRN_NOYAU_COMPATIBILITE::TAB2;

enum StatutIntersection : int {
  INT_OK = 0,
  INT_CABLE_ABSENT = 3,      // the cable is not stored
  INT_TROP_PEU_DE_POINTS = 4,  // fewer than two trace points
  // 3 + s: the trace could not be built (spline status s, message 1180 given)
};

// Axes option: local coordinates as well, or global only (any other value).
inline constexpr int INT_AXES_LOCAUX = 0;
// Two roots closer than this in cumulated parameter are one crossing.
inline constexpr double INT_DISTANCE_FUSION = 0.1;

// Real roots of A x³ + B x² + C x + D = 0 in closed form, at most three, in
// X[0..NB-1]. Coefficients negligible against the next are dropped first
// (|B| > 1e4 |A| or |C| > 1e7 |A|: A = 0; then |C| > 1e4 |B|: B = 0); a root
// whose residual is not below 1e-4 is left out. Three real roots come in
// ascending order; a quadratic's two as (-C - √Δ)/(2B), (-C + √Δ)/(2B).
// Every root is polished by Newton's method on the cubic as given, and the
// residual is taken on that cubic too.
void RESOLUTION_EQUATION_3EMEDEGRE(double A, double B, double C, double D,
                                   std::array<double, 3>& X, int& NB);

// Crossings of a built trace TR with the plane (see above):
//   type_pb      210, 220 or 310; N the number of coordinates (2 or 3)
//   option_axes  INT_AXES_LOCAUX for the local offsets as well
//   capacite     passing points the tables may receive
//   XYZ_PT_BAR, TAB_CD  N values each; code_orientation, beta: the bar's frame
//   nb_points    (out) every crossing, even beyond the capacity
//   XYZ_PT_CAB   (out) global coordinates, zeroed first
//   XYZ_VECT_CAB (out) local offsets (option 0) or the global coordinates
void PREC_INTERSECT_TRACE_PLAN(int type_pb, int N, int option_axes, int capacite,
                               const PREC_TRACE_CABLE_MOD::TRACE_CABLE& TR,
                               std::span<const double> XYZ_PT_BAR, std::span<const double> TAB_CD,
                               int code_orientation, double beta, int& nb_points,
                               TAB2<double> XYZ_PT_CAB, TAB2<double> XYZ_VECT_CAB);

// The same for cable NUM_CABLE read from "+cab": its trace is built first.
// Statuses: 0; INT_CABLE_ABSENT (not stored or unreadable);
// INT_TROP_PEU_DE_POINTS; 3 + s when the trace cannot be built (message 1180
// given). After a failure nb_points is 0 and XYZ_PT_CAB zero.
void PREC_INTERSECT_CABLE_PLAN(int type_pb, int N, int option_axes, int capacite,
                               std::int32_t NUM_CABLE, std::span<const double> XYZ_PT_BAR,
                               std::span<const double> TAB_CD, int code_orientation, double beta,
                               int& nb_points, TAB2<double> XYZ_PT_CAB,
                               TAB2<double> XYZ_VECT_CAB, int& ier);

// ---- section plane of a bar ------------------------------------------------------------
// The cross-section plane of a bar at an abscissa: the point of its axis
// (origin end + x · direction cosines) and the normal (the cosines), with the
// bar's frame (orientation code and beta, space frames only).
struct PlanSection {
  int N = 2;                       // coordinates: 2 (210, 220) or 3 (310)
  double L = 0;                    // the bar's length
  std::array<double, 3> CD{};      // direction cosines
  std::array<double, 3> POINT{};   // point of the axis at the abscissa
  int CODE = 0;                    // orientation code (310)
  double BETA = 0;                 // angle beta (310)
  std::span<const double> point() const { return std::span(POINT).first(size_t(N)); }
  std::span<const double> normale() const { return std::span(CD).first(size_t(N)); }
};
enum StatutPlan : int {
  PLN_OK = 0,
  PLN_GEOMETRIE = 2,   // the bar's geometry cannot be read
  PLN_HORS_BARRE = 3,  // the abscissa lies outside the bar
};
// Internal bar `barre` at abscissa `x`, a length (relatif false) or a
// fraction of the bar's length. Reads the kernel through its facade.
void PREC_PLAN_SECTION_BARRE(int type_pb, int barre, bool relatif, double x, PlanSection& P,
                             VUES::VueV WB, VUES::VueK KB, int& ier);

}  // namespace PREC_INTERSECT_CABLE_PLAN_MOD
