// PREC_TRACE_CABLE_MOD: the trace of one cable as the cable computations
// evaluate it (cable/plane intersection, cables in heated bars; later the
// tension tables and the drawing).
//
// A TRACE_CABLE holds the cable's trace points copied out of its record and,
// once built, their Hermite form: chord-length parameter T, coordinates XYZ
// (3 values a point, the arc points after each vertex filled in) and tangents
// XYZ_P. PREC_CONSTRUIRE_TRACE builds it with QOR_SPLINE_MOD and, when the
// trace cannot be built, reports message 1180 naming the cable (the text is
// chosen by the spline's status) and returns 3 + that status: a cable without
// a trace is never evaluated, so no table receives a coordinate that is not a
// number.
#pragma once

#include <cstdint>
#include <vector>

namespace CBL_MOD {
struct CBL_CABLE;
}

namespace PREC_TRACE_CABLE_MOD {

// Message of a trace that cannot be built; parameter the cable number,
// status the spline's status (1 to 6).
inline constexpr int MSG_TRACE_IMPOSSIBLE = 1180;
// Offset added to the spline's status by the cable computations.
inline constexpr int TRC_DECALAGE_SPLINE = 3;
// Statuses of PREC_TRACE_DU_CABLE besides 3 + s.
inline constexpr int TRC_CABLE_ABSENT = 3;        // not stored, or the base cannot be read
inline constexpr int TRC_TROP_PEU_DE_POINTS = 4;  // fewer than two trace points

struct TRACE_CABLE {
  std::vector<int> TYPES;          // kind of each point (QOR_SPLINE_MOD::TypePoint)
  std::vector<int> INT_EXT;        // 0 interior trace, otherwise exterior
  std::vector<double> PHI_RAYON;   // bearing (kinds 1, 3) or radius (kind 6)
  std::vector<double> THETAS;      // slope angle (kinds 2, 3)
  std::vector<double> XYZ;         // 3 x N coordinates
  std::vector<double> XYZ_P;       // 3 x N tangents dP/dt
  std::vector<double> T;           // N chord-length parameters (after the build)
  int N() const { return int(TYPES.size()); }
  // N points, every value 0.
  void DIMENSIONNER(int n);
};

// The cable's trace points (CBL_NB_PT_SPLINE of them) into TR, not built.
void PREC_LIRE_POINTS(const CBL_MOD::CBL_CABLE& c, TRACE_CABLE& TR);
// Builds TR in place. Status 0, or 3 + s (s the spline's status) after
// message 1180 for cable NUM_CABLE.
void PREC_CONSTRUIRE_TRACE(std::int32_t NUM_CABLE, TRACE_CABLE& TR, int& ier);
// Cable NUM_CABLE read from "+cab" and its trace built: status 0,
// TRC_CABLE_ABSENT, TRC_TROP_PEU_DE_POINTS, or 3 + s after message 1180.
void PREC_TRACE_DU_CABLE(std::int32_t NUM_CABLE, TRACE_CABLE& TR, int& ier);

}  // namespace PREC_TRACE_CABLE_MOD
