// INTERPOL_MODULE: definition by a stable sort, evaluation by a forward scan.
#include "Composant/INTERPOL_MODULE.hpp"

#include <algorithm>
#include <cstddef>

namespace INTERPOL_MODULE {

namespace {

// Abscissa of a position that received no point.
constexpr double INTERPOL_VIDE = -1.0;

// Value at X of a table of at least one point; ier 2 on a zero-width interval.
double INTERPOL_CALC(const INTERPOL_TABLE& T, double X, int& ier) {
  const std::size_t n = T.TAB_X.size();
  if (n == 0) return 0.0;
  if (X < T.TAB_X.front()) return T.TAB_Y.front();
  if (X > T.TAB_X.back()) return T.TAB_Y.back();
  if (n == 1) return T.TAB_Y[0];
  for (std::size_t i = 0; i + 1 < n; ++i) {
    if (X == T.TAB_X[i + 1]) return T.TAB_Y[i + 1];
    if (T.TAB_X[i + 1] > X) {
      const double w = T.TAB_X[i + 1] - T.TAB_X[i];
      if (w == 0.0) {
        ier = INTERPOL_NON_PLACES;
        return 0.0;
      }
      return T.TAB_Y[i] + (X - T.TAB_X[i]) * (T.TAB_Y[i + 1] - T.TAB_Y[i]) / w;
    }
  }
  return 0.0;  // a NaN abscissa brackets nothing
}

}  // namespace

// The table is filled from the top: the largest abscissa first, and among
// equal abscissae the point given first higher up (a later equal one is not
// strictly greater). A stable descending sort of the placeable points gives
// that order.
void INTERPOL_DEFINIR(std::span<const double> X, std::span<const double> Y, INTERPOL_TABLE& TABLE,
                      int& ier) {
  INTERPOL_VIDER(TABLE);
  ier = INTERPOL_OK;
  const std::size_t n = X.size();
  if (n != Y.size()) {
    ier = INTERPOL_TAILLES;
    return;
  }
  std::vector<std::size_t> ordre;
  for (std::size_t j = 0; j < n; ++j)
    if (X[j] > INTERPOL_VIDE) ordre.push_back(j);
  std::stable_sort(ordre.begin(), ordre.end(),
                   [&](std::size_t a, std::size_t b) { return X[a] > X[b]; });
  TABLE.TAB_X.assign(n, INTERPOL_VIDE);
  TABLE.TAB_Y.assign(n, 0.0);
  for (std::size_t k = 0; k < ordre.size(); ++k) {
    TABLE.TAB_X[n - 1 - k] = X[ordre[k]];
    TABLE.TAB_Y[n - 1 - k] = Y[ordre[k]];
  }
  if (ordre.size() < n) ier = INTERPOL_NON_PLACES;
}

void INTERPOL_VALEUR(const INTERPOL_TABLE& TABLE, double X, double& Y, int& ier) {
  ier = INTERPOL_OK;
  Y = INTERPOL_CALC(TABLE, X, ier);
}

void INTERPOL_TAB_VALEUR(const INTERPOL_TABLE& TABLE, std::span<const double> X,
                         std::span<double> Y, int& ier) {
  std::fill(Y.begin(), Y.end(), 0.0);
  if (X.size() != Y.size()) {
    ier = INTERPOL_TAILLES;
    return;
  }
  ier = INTERPOL_OK;
  for (std::size_t k = 0; k < X.size(); ++k) {
    int e = INTERPOL_OK;
    Y[k] = INTERPOL_CALC(TABLE, X[k], e);
  }
}

void INTERPOL_VIDER(INTERPOL_TABLE& TABLE) {
  TABLE.TAB_X.clear();
  TABLE.TAB_Y.clear();
}

}  // namespace INTERPOL_MODULE
