// INTERPOL_MODULE: piecewise-linear interpolation tables.
//
// A table is built once from abscissae and ordinates given in any order, then
// evaluated at one abscissa or at an array of them; beyond both ends it keeps
// its first and last ordinates. Abscissae are positions measured from an
// origin (abscissae along a cable) and must be greater than -1: -1 marks a
// position of the table that received no point, with ordinate 0.
//
// The caller owns its tables (one per tabulated quantity); each holds its own
// copy of the points and the module keeps no data. No routine prints a
// message. Used by the cable tension listing.
#pragma once

#include <span>
#include <vector>

namespace INTERPOL_MODULE {

enum StatutInterpol : int {
  INTERPOL_OK = 0,
  INTERPOL_TAILLES = 1,      // abscissae and ordinates differ in size
  INTERPOL_NON_PLACES = 2,   // (definition) points left out; (evaluation) interval of zero width
};

// TAB_X non-decreasing, TAB_Y in the same order, same length; empty when
// nothing is defined.
struct INTERPOL_TABLE {
  std::vector<double> TAB_X;
  std::vector<double> TAB_Y;
};

// Defines TABLE from X and Y (whatever it held is dropped first). Status 1:
// sizes differ, TABLE left empty. Status 2: points whose abscissa is -1 or
// less, or not a number, were left out; they leave as many positions at the
// bottom with abscissa -1 and ordinate 0. Among equal abscissae the point
// given first takes the highest position.
void INTERPOL_DEFINIR(std::span<const double> X, std::span<const double> Y, INTERPOL_TABLE& TABLE,
                      int& ier);
// Y at X (0 for an empty table). Status 2 when the bracketing interval has
// zero width (a table from INTERPOL_DEFINIR never has one).
void INTERPOL_VALEUR(const INTERPOL_TABLE& TABLE, double X, double& Y, int& ier);
// Y(k) at X(k) for every k; status 1 (and Y all 0) when the sizes differ.
void INTERPOL_TAB_VALEUR(const INTERPOL_TABLE& TABLE, std::span<const double> X,
                         std::span<double> Y, int& ier);
// Empties TABLE.
void INTERPOL_VIDER(INTERPOL_TABLE& TABLE);

}  // namespace INTERPOL_MODULE
