// QOR_SPLINE_MOD: cubic splines of cable traces, in Hermite form.
//
// A trace is a curve of a parameter t held at its knots: at each knot the
// value of every coordinate and its slope d/dt. Between two consecutive knots
// each coordinate is the cubic fixed by its two end values and end slopes; no
// coefficient table is kept, whoever needs a segment's cubic builds it with
// QOR_CALCULCOEFFCUBIQUE (or takes the whole walk from SPL_SEGMENTS_TRACE).
//
// Point kinds, one integer per point (TYPES):
//   < 1      free: the solver computes its slope (C2 continuity at the knot,
//            zero second derivative at a free first or last point);
//   >= 1     slope given, kept, and an end condition of the runs around it;
//   6        an arc vertex: no knot; the knot after point i is i + 1, or i + 2
//            when point i + 1 is a vertex (SPL_NOEUD_SUIVANT).
// A vertex first, last or next to another vertex is refused (status
// SPL_SOMMET_MAL_PLACE), never passed over.
//
// Tables of several coordinates are column-major with 1-based points:
// TAB_XYZ[3(k-1) + r - 1] is coordinate r of point k. Angles in radians;
// lengths (and t) in the structure's length unit.
//
// Owns no data between calls. Called by the cable computations (tension
// tables, cable/plane intersection, drawing), which add 3 to a non-zero
// status and report it for the cable.
#pragma once

#include <array>
#include <span>
#include <vector>

namespace QOR_SPLINE_MOD {

// Statuses of the solver and of the traces.
enum StatutSpline : int {
  SPL_OK = 0,
  SPL_TROP_PEU_DE_POINTS = 1,  // fewer than 2 points
  SPL_SEGMENT_COURT = 2,       // knots closer than SPL_EPS in t where a width is divided by
  SPL_SINGULIER = 3,           // a pivot below SPL_EPS; (3-D trace) an arc that cannot be built
  SPL_SOMMET_MAL_PLACE = 4,    // a vertex first, last, next to another or inside an arc
  SPL_NON_FINI = 5,            // a coordinate, angle or result that is not a finite number
  SPL_TABLE_COURTE = 6,        // (packed forms) the table cannot hold the records named
};

// Kinds of trace points of the 3-D trace.
enum TypePoint : int {
  PT_LIBRE = 0,           // free passing point
  PT_GISEMENT = 1,        // bearing φ given: x, y tangent (cos φ, sin φ)
  PT_PENTE = 2,           // slope angle θ given: plan direction raised by θ, unit
  PT_GISEMENT_PENTE = 3,  // both angles: (cos φ cos θ, sin φ cos θ, sin θ)
  PT_DROITE = 4,          // start of a straight stretch (chord to the next knot)
  PT_TANGENTE = 5,        // tangent given by the caller
  PT_SOMMET = 6,          // arc vertex of radius R; the three next points are its arc
  PT_ARC = 7,             // point of an arc
  PT_FIN_ALIGNEMENT = 8,  // end of a leg next to an arc
};

// Shortest segment width and smallest pivot.
inline constexpr double SPL_EPS = 1e-14;

// ---- knots -------------------------------------------------------------------
// The knot after point I (1-based) of TYPES: I + 1, or I + 2 when point I + 1
// is a vertex; 0 when there is none.
int SPL_NOEUD_SUIVANT(std::span<const int> TYPES, int I);

// ---- slope solver --------------------------------------------------------------
// Every free slope of TAB_YP (N = size of TAB_X entries in each array) so that
// the curve Y(X) is C2 at free knots. A run (knots between two given slopes)
// is one tridiagonal system. Statuses 0 to 4; on 2 or 3 the runs before the
// failing one keep their slopes. A zero-width segment is accepted only
// between two given slopes (the coincident points of an arc of aligned legs).
void SPLINE_XY(std::span<const double> TAB_X, std::span<const double> TAB_Y,
               std::span<const int> TYPES, std::span<double> TAB_YP, int& ier);

// ---- plane trace ---------------------------------------------------------------
// TAB_XY 2 x N (x, y per point); PHI one angle per point (from x toward y);
// TAB_T (out) the cumulative chord length; TAB_XY_P 2 x N slopes, set to
// (cos φ, sin φ) at points of kind > 0 and solved at the others.
void SPLINE_XY_DE_T(std::span<const double> TAB_XY, std::span<const int> TYPES,
                    std::span<const double> PHI, std::span<double> TAB_T,
                    std::span<double> TAB_XY_P, int& ier);

// ---- three-dimensional trace ----------------------------------------------------
// The trace of a cable from its typed points (N = size of TYPES):
//   TAB_XYZ    3 x N in/out: the three points after each vertex receive its arc
//   TAB_T      N out: chord-length parameter (0 at a vertex)
//   TYPES      N in/out: 0 next to an arc becomes 8, arc points 7, 4 becomes 5
//   PHI_RAYON  N in: bearing φ (kinds 1, 3), radius R (kind 6)
//   THETAS     N in: slope angle θ (kinds 2, 3)
//   TAB_XYZ_P  3 x N in/out: tangent dP/dt, given (kind 5) or set or solved
// Statuses: 1, 2, 3 from the solves; 3 an arc that cannot be built (fewer
// than four points after the vertex, coincident or reversed legs, radius 0 or
// too large for the shorter leg); 4 a vertex first or among the arc points of
// another; 5 non-finite input or result. What was written before a failure
// stays written.
void QOR_SPLINE_XYZ_DE_T(std::span<double> TAB_XYZ, std::span<double> TAB_T, std::span<int> TYPES,
                         std::span<const double> PHI_RAYON, std::span<const double> THETAS,
                         std::span<double> TAB_XYZ_P, int& ier);

// ---- segments of a built trace ---------------------------------------------------
// One coordinate on a segment, in the local parameter s in [0, DT]:
// y(s) = A s³ + B s² + C s + D.
struct CubiqueSegment {
  double A = 0, B = 0, C = 0, D = 0;
  double VALEUR(double s) const { return ((A * s + B) * s + C) * s + D; }
};
struct SegmentTrace {
  int DEBUT = 0, FIN = 0;  // knots (1-based) at both ends
  double DT = 0;           // t(FIN) - t(DEBUT), > 0
  std::array<CubiqueSegment, 3> XYZ{};
};
// The segments of a trace built by QOR_SPLINE_XYZ_DE_T, from point 1 knot to
// knot; a segment of no positive width has no extent and is left out.
std::vector<SegmentTrace> SPL_SEGMENTS_TRACE(std::span<const double> TAB_XYZ,
                                             std::span<const double> TAB_T,
                                             std::span<const int> TYPES,
                                             std::span<const double> TAB_XYZ_P);

}  // namespace QOR_SPLINE_MOD

// ---- routines outside the module ---------------------------------------------------
// Cubic y = A t³ + B t² + C t + D on [T0, T1] with end values Y0, Y1 and end
// slopes P0, P1 (in t itself, not t - T0). Status 1 when T0 >= T1, A to D
// then unchanged.
void QOR_CALCULCOEFFCUBIQUE(double T0, double Y0, double P0, double T1, double Y1, double P1,
                            double& A, double& B, double& C, double& D, int& ier);

// The slope solver on a packed table: N records of L reals, record k starting
// at entry (k-1) L + 1 (1-based) with the kind as a real (truncated); the
// abscissa, ordinate and slope at that entry plus IX, IY and IYP. The slopes
// are written back whatever the status. Status 6 (nothing read) when the
// table is shorter than the records named.
void QOR_CALCUL_SPLINECUBIQUE(int N, int L, int IX, int IY, int IYP, std::span<double> TABLE,
                              int INUTILISE, int& ier);

// The 3-D trace on a packed table; offsets of t, x, y, z, φ-or-radius, θ and
// of the three tangent components. Writes back t, the kind, the coordinates
// and the tangents of every point whatever the status (status 6: nothing
// read or written).
void QOR_CALCUL_SPLINECUBIQUE_FCT_ABSCURVILIGNE_3D(int N, int L, int IT, int IX, int IY, int IZ,
                                                   int IPHI, int ITHETA, int IXP, int IYP,
                                                   int IZP, std::span<double> TABLE,
                                                   int INUTILISE, int& ier);
