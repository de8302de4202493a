// QOR_M7_POINTS: storage of the kernel study points.
//
// A study point is a place on a bar where the analyses want results: the NDL
// generalised forces and/or the NDL displacements that the element routines
// add there after each solution. Points are numbered 1 to the maximum in
// descriptor word 27. Point p has a 6-integer record KB_POINT at
// KB(KB(28) + 6*(p-1) + k):
//   k=1  rank of the bar carrying the point; 0 for a point on no bar
//   k=2  point type: 400 forces kept, 401 displacements kept, 402 both;
//        0 while the point was never created
//   k=3  the caller's code, stored and returned, never interpreted here
//   k=4  abscissa kind: 100 relative (fraction of the bar length), 101
//        absolute (distance from the bar's origin)
//   k=5  WB index of the value block: the abscissa, then the forces (400,
//        402), then the displacements (401; 402 after the forces), then for
//        a point that keeps forces and may stand at its bar's end the
//        jump to the bar's side (below)
//   k=6  capacity of the value block, in reals (1 for a point created
//        without values)
//
// Storage layer: no range code. A point outside 1..maximum, a missing table or
// a value block too small for what is asked makes a setter do nothing and a
// reader give 0 or zeros. Range-tested access is QOR_G5_POINTS.
#pragma once

#include <span>

#include "Memoire/VUES.hpp"
#include "Noyau_double/QOR_M1_STRUCTURE.hpp"

namespace QOR_M7_POINTS {

enum TypePoint : int { POINT_EFFORT = 400, POINT_DEPLA = 401, POINT_EFFORT_DEPLA = 402 };
enum TypeAbscisse : int { X_RELATIF = 100, X_ABSOLU = 101 };

// Sizes the tables for max points: 6*max record integers (word 28) and the
// per-bar lists, max + maximum bars + 1 integers (word 30); word 29 = 0 (lists
// stale). Every point is undefined afterwards. max <= 0 records 0 points and
// leaves no table. Status 0, or 40010 with the former tables and maximum kept.
void M7_POINTS_FIXER_MAX(int max, int& ier, VUES::VueK KB);
// Word 27.
inline int M7_POINTS_MAX(VUES::VueK KB) { return KB.lire(QOR_M1_STRUCTURE::D_MAX_POINTS); }

// Writes point p: bar rank, kind, type, and the abscissa x as the first real of
// its value block. The block needs 1 + NDL reals (400, 401) or 1 + 2 NDL (402)
// with values, and NDL more for the jump of a point that keeps forces and
// may stand at its bar's end (a relative abscissa at the ceiling, any
// absolute one); 1 without values. A block at least that large is kept with
// its accumulated values, a smaller one is replaced by a new zeroed block
// (40010), the values of one that held them without the jump carried over.
// Word 3 is left as it was. The per-bar lists become stale.
void M7_POINT_CREER(int p, int rang_barre, int type_x, double x, int type, bool avec_valeurs,
                    int& ier, VUES::VueK KB, VUES::VueV WB);

// Record words 3 (caller's code), 1 (bar rank), 2 (type), 4 (abscissa kind).
void M7_POINT_FIXER_TYPE_V0(int p, int code, VUES::VueK KB);
int M7_POINT_TYPE_V0(int p, VUES::VueK KB);
int M7_POINT_ID_BARRE(int p, VUES::VueK KB);
int M7_POINT_TYPE(int p, VUES::VueK KB);
int M7_POINT_TYPE_X(int p, VUES::VueK KB);
// The stored abscissa.
double M7_POINT_X(int p, VUES::VueK KB, VUES::VueV WB);
// The absolute abscissa: the stored value for kind 101, the stored value times
// the bar's stored length for kind 100, 0 otherwise.
double M7_POINT_X_ABSOLU(int p, VUES::VueK KB, VUES::VueV WB);
// Ceiling of a stored relative abscissa (a single-precision literal widened):
// a point asked at the end of its bar is stored there.
inline constexpr double M7_X_RELATIF_PLAFOND = double(0.999999f);
// Where the effects of point p are taken: its absolute abscissa, except that
// a relative abscissa held at the ceiling is the end of the bar itself (its
// effects are those of the bar's end forces, not of a section 1e-6 L short).
double M7_POINT_X_EFFETS(int p, VUES::VueK KB, VUES::VueV WB);
// Types 400 and 402 / 401 and 402.
bool M7_POINT_EST_EFFORT(int p, VUES::VueK KB);
bool M7_POINT_EST_DEPLA(int p, VUES::VueK KB);

// Adds NDL values to the point's forces / displacements (nothing when the
// point does not keep them).
void M7_POINT_AJOUTER_EFFORT(int p, std::span<const double> efforts, VUES::VueK KB, VUES::VueV WB);
void M7_POINT_AJOUTER_DEPLA(int p, std::span<const double> deplas, VUES::VueK KB, VUES::VueV WB);
// The NDL forces / displacements; zeros when the point does not keep them.
void M7_POINT_EFFORT(std::span<double> efforts, int p, VUES::VueK KB, VUES::VueV WB);
void M7_POINT_DEPLA(std::span<double> deplas, int p, VUES::VueK KB, VUES::VueV WB);
// Both in one look-up (an empty span is not read).
void M7_POINT_EFFETS(std::span<double> efforts, std::span<double> deplas, int p, VUES::VueK KB, VUES::VueV WB);
// The jump to the bar's side: what a point's NDL forces take on to be the
// section's forces on its bar's side. A point at the bar's end keeps the
// forces just after a concentrated load there (those of the end node); the
// bar's side is just before it, the kept forces plus this jump. Zero at every
// other point. Read as zeros, added to as nothing, when the point keeps no
// forces.
void M7_POINT_AJOUTER_SAUT(int p, std::span<const double> saut, VUES::VueK KB, VUES::VueV WB);
void M7_POINT_SAUT(std::span<double> saut, int p, VUES::VueK KB, VUES::VueV WB);
// For every point on a bar, zeroes the reals of its block after the abscissa.
void M7_POINTS_MAZ_EFFORTS_DEPLA(VUES::VueK KB, VUES::VueV WB);

// ---- a point's block located once, for a run that writes it at every field --
// WB indices of point p's forces and displacements (0 when it keeps none),
// and the reals of its block after the abscissa (0 without a block).
struct M7_BLOC_POINT {
  std::int32_t iva_f = 0, iva_d = 0, premier = 0, nombre = 0;
};
M7_BLOC_POINT M7_POINT_BLOC(int p, VUES::VueK KB);
// M7_POINT_EFFETS of the point whose block this is.
void M7_POINT_EFFETS(std::span<double> efforts, std::span<double> deplas, const M7_BLOC_POINT& b, VUES::VueK KB,
                     VUES::VueV WB);
// Adds v to the NDL values at iva (nothing when iva is 0).
void M7_AJOUTER(std::int32_t iva, std::span<const double> v, VUES::VueK KB, VUES::VueV WB);
// The NDL values at iva become 0 + v: what zeroing then adding them gives
// (nothing when iva is 0).
void M7_ECRIRE(std::int32_t iva, std::span<const double> v, VUES::VueK KB, VUES::VueV WB);

}  // namespace QOR_M7_POINTS
