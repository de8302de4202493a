// Reading a sampled influence line: value at a point, integral over an interval.
#include "Surch/SURCH_LIGNE_MOD.hpp"

#include <algorithm>

namespace SURCH_LIGNE_MOD {

double SURCH_LIGNE_VALEUR(std::span<const double> S, std::span<const double> LI, double x, bool droite) {
  const std::size_t n = std::min(S.size(), LI.size());
  if (n == 0 || x < S[0] || x > S[n - 1]) return 0.0;
  // The segment [S(k), S(k+1)] holding x: the first (left value) or the
  // last (right value) of those that do.
  const auto fin = S.begin() + std::ptrdiff_t(n);
  std::size_t k = droite ? std::size_t(std::upper_bound(S.begin(), fin, x) - S.begin())
                         : std::size_t(std::lower_bound(S.begin(), fin, x) - S.begin());
  if (droite) {
    if (k == 0) return LI[0];
    if (k >= n) return LI[n - 1];
    k -= 1;  // S(k) <= x < S(k+1)
  } else {
    if (k == 0) return LI[0];
    if (k >= n) return LI[n - 1];
    k -= 1;  // S(k) < x <= S(k+1)
  }
  const double h = S[k + 1] - S[k];
  if (h <= 0) return droite ? LI[k + 1] : LI[k];
  const double t = (x - S[k]) / h;
  return LI[k] + t * (LI[k + 1] - LI[k]);
}

double SURCH_LIGNE_INTEGRALE(std::span<const double> S, std::span<const double> LI, double a, double b) {
  const std::size_t n = std::min(S.size(), LI.size());
  if (n < 2 || b <= a) return 0.0;
  a = std::max(a, S[0]);
  b = std::min(b, S[n - 1]);
  if (b <= a) return 0.0;
  const auto fin = S.begin() + std::ptrdiff_t(n);
  std::size_t k = std::size_t(std::upper_bound(S.begin(), fin, a) - S.begin());
  k = k == 0 ? 0 : k - 1;
  double somme = 0.0;
  for (; k + 1 < n && S[k] < b; ++k) {
    const double x0 = std::max(S[k], a), x1 = std::min(S[k + 1], b);
    const double h = S[k + 1] - S[k];
    if (x1 <= x0 || h <= 0) continue;
    const double y0 = LI[k] + (x0 - S[k]) / h * (LI[k + 1] - LI[k]);
    const double y1 = LI[k] + (x1 - S[k]) / h * (LI[k + 1] - LI[k]);
    somme += 0.5 * (y0 + y1) * (x1 - x0);
  }
  return somme;
}

}  // namespace SURCH_LIGNE_MOD
