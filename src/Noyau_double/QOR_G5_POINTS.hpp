// QOR_G5_POINTS: range-tested access to the kernel study points.
//
// Every operation on a point number tests 1 <= p <= maximum first: 46020, or
// 46010 when the maximum is 0 (no study points). Creation tests the bar, the
// abscissa kind, the abscissa and the type before it writes anything. The bar
// lists are read through the bar search (40020, 44020, 44030).
//
// Called by the kernel interface's study-point entries, the study sections
// command, the result writers and the influence lines.
#pragma once

#include <span>

#include "Memoire/VUES.hpp"
#include "Noyau_double/QOR_M7_POINTS.hpp"

namespace QOR_G5_POINTS {

// Upper bound of a relative abscissa, and the value that replaces a relative
// abscissa above 0.999999: single-precision literals widened to double.
inline constexpr double G5_X_RELATIF_MAX = double(1.00001f);
inline constexpr double G5_X_RELATIF_PLAFOND = QOR_M7_POINTS::M7_X_RELATIF_PLAFOND;

// Sizes the point tables (every point undefined afterwards); status 0 or 40010.
void QOR_G5_FIXER_MAX_POINTS(int max, int& ier, VUES::VueK KB);
// The maximum number of points.
void QOR_G5_LIRE_MAX_POINTS(int& max, VUES::VueK KB);
// rang = p when in range, 0 otherwise.
void QOR_G5_POINT_CHERCHER(int p, int& rang, int& ier, VUES::VueK KB);

// Creates point p on bar barre, testing in this order, with nothing written
// on failure: the point number (46020, 46010); the bar through the bar search
// (an undefined bar in range is accepted and the point is put on no bar; 40020
// and 44020 end the creation, except that a bar 0 is accepted without values);
// the kind 100 or 101 (46050); the abscissa not negative and, relative, not
// above 1.00001 (46060), a relative abscissa above 0.999999 being stored as
// 0.999999; the type 400, 401 or 402 (46040). Then 40010 from the storage.
void QOR_G5_CREER_POINT(int p, int barre, int type_x, double x, int type, int& ier,
                        VUES::VueK KB, VUES::VueV WB, bool avec_valeurs = true);
// Stores the caller's code of point p; a point out of range is ignored.
void QOR_G5_FIXER_TYPE_V0_POINT(int p, int code, VUES::VueK KB);
// Bar rank, abscissa kind, stored abscissa and type of point p; all 0 on failure.
void QOR_G5_LIRE_POINT(int p, int& barre, int& type_x, double& x, int& type, int& ier,
                       VUES::VueK KB, VUES::VueV WB);
// The caller's code; 0 when p is out of range.
int QOR_G5_TYPE_V0_POINT(int p, VUES::VueK KB);
// Whether study point p keeps its displacements: the caller's codes 2 to 6,
// whose displacements the kernel's readers give (1 keeps the efforts
// alone); false when p is out of range.
bool QOR_G5_POINT_GARDE_DEPLA(int p, VUES::VueK KB);
// Whether it keeps both its efforts and its displacements (codes 3 to 6).
bool QOR_G5_POINT_GARDE_EFFORTS_DEPLA(int p, VUES::VueK KB);
// The absolute abscissa; 0 when p is out of range.
double QOR_G5_X_ABSOLU_POINT(int p, VUES::VueK KB, VUES::VueV WB);
// Where its effects are taken (a point asked at the bar's end is its end,
// M7_POINT_X_EFFETS); 0 when p is out of range.
double QOR_G5_X_EFFETS_POINT(int p, VUES::VueK KB, VUES::VueV WB);

// Number of study points of a bar (0 and the bar code on failure).
void QOR_G5_NBRE_PTS_BARRE(int barre, int& nombre, int& ier, VUES::VueK KB);
// The bar's point numbers in list order (abscissa order after a refresh);
// numeros holds the count; zeros and the bar code on failure.
void QOR_G5_TAB_NUM_PTS_BARRE(int barre, std::span<int> numeros, int& ier, VUES::VueK KB);

}  // namespace QOR_G5_POINTS
