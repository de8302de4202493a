// QOR_ROTB_BARRES: the rotations of one bar named by its internal number.
//
// Each routine reads from the bar record (through the kernel's storage layer)
// what the bar's rotation needs: the direction cosines, for space frames the
// orientation code and beta (plane frames and grids use 0 and 0.0), and for the
// end-force, end-displacement and matrix rotations the end eccentricities
// (DIM x 2, a zero column for an end on its node). It then calls the matching
// routine of QOR_ROT_ROTATIONS. Nothing is kept or allocated.
//
// Callers pass the number of an existing bar whose cosines are stored (an
// active bar): the kernel bar layer checks that first. Only ROTB_MAT_BARRE
// reports a status (the frame failures 44060, 44070, 44110, with R zeroed),
// used when a space-frame bar is activated. Used by the kernel bar layer, the
// assemblies, the loads, the result recoveries and the analyses.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "Memoire/VUES.hpp"
#include "Noyau_double/QOR_ROT_ROTATIONS.hpp"

namespace QOR_ROTB_BARRES {

using QOR_ROT_ROTATIONS::TAB2;
using QOR_ROT_ROTATIONS::TAB3;

// R (at least DIM x DIM) of the bar; ier is written only on a frame failure
// (the caller sets it to 0 beforehand).
void ROTB_MAT_BARRE(std::int32_t bar, TAB2<double> R, int& ier, VUES::VueK KB, VUES::VueV WB);

// One vector of any length (rows past the 3rd / 6th pass unchanged), and
// tables of vectors, one per column, between bar and global axes.
void ROTB_GEN_ROT_V_VERS_GLB(std::span<double> V_GLB, std::int32_t bar,
                             std::span<const double> V_LOC, VUES::VueK KB, VUES::VueV WB);
void ROTB_GEN_ROT_TAB_VERS_GLB(TAB2<double> TAB_V_GLB, std::int32_t bar,
                               TAB2<const double> TAB_V_LOC, VUES::VueK KB, VUES::VueV WB);
void ROTB_GEN_ROT_V_VERS_LOC(std::span<double> V_LOC, std::int32_t bar,
                             std::span<const double> V_GLB, VUES::VueK KB, VUES::VueV WB);
void ROTB_GEN_ROT_TAB_VERS_LOC(TAB2<double> TAB_V_LOC, std::int32_t bar,
                               TAB2<const double> TAB_V_GLB, VUES::VueK KB, VUES::VueV WB);

// End forces in bar axes (NDL x 2) to nodal forces in global axes, with the
// bar's eccentricities. Tables of more columns are accepted (the spectral
// combination turns a bar's study sections): columns past the second are
// only rotated, and the same holds for ROTB_DN_VERS_LOC.
void ROTB_FE_VERS_GLB(TAB2<double> FN_GLB, std::int32_t bar, TAB2<const double> FE_LOC,
                      VUES::VueK KB, VUES::VueV WB);
// Nodal displacements in global axes (NDL x 2) to end displacements in bar axes.
void ROTB_DN_VERS_LOC(TAB2<double> DE_LOC, std::int32_t bar, TAB2<const double> DN_GLB,
                      VUES::VueK KB, VUES::VueV WB);
// What ROTB_DN_VERS_LOC reads of a bar, read and made once: its change of
// axes and its eccentricities (DIM x 2). With it, the same bits.
struct ROTB_REPERE {
  QOR_ROT_ROTATIONS::ROT_REPERE rotation;
  int dim = 2;
  std::array<double, 6> exc{};
};
ROTB_REPERE ROTB_LIRE_REPERE(std::int32_t bar, VUES::VueK KB, VUES::VueV WB);
void ROTB_DN_VERS_LOC(TAB2<double> DE_LOC, const ROTB_REPERE& REPERE, TAB2<const double> DN_GLB);
// Element matrix in blocks (NDL x NDL x 3) to global axes with the bar's
// eccentricities. OPT_TAB_EXC_SUP (at least DIM x 2: the mass eccentricities
// of the mass assembly, global axes) is added to the bar's own eccentricities
// end by end, so the rigid link reaches the mass points. OPT_EXC_BARRE false
// leaves the bar's own eccentricities out (with no further ones: the
// rotation alone, the matrix staying at the points where it acts).
void ROTB_MR_GLB(TAB3<double> MR_GLB, std::int32_t bar, TAB3<const double> MR_LOC, VUES::VueK KB,
                 VUES::VueV WB, const TAB2<const double>* OPT_TAB_EXC_SUP = nullptr,
                 bool OPT_EXC_BARRE = true);

}  // namespace QOR_ROTB_BARRES
