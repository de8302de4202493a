// Reading a sampled influence line: value at a point, integral over an interval.
#include "Surch/SURCH_LIGNE_MOD.hpp"

#include <algorithm>

namespace SURCH_LIGNE_MOD {

namespace {

// The first index of S(lo..hi-1) where S(i) > x (strict) or S(i) >= x, hi
// if none: std::upper_bound or std::lower_bound over that range.
std::size_t LOC_BORNE(std::span<const double> S, std::size_t lo, std::size_t hi, double x, bool strict) {
  const auto debut = S.begin() + std::ptrdiff_t(lo), fin = S.begin() + std::ptrdiff_t(hi);
  return std::size_t((strict ? std::upper_bound(debut, fin, x) : std::lower_bound(debut, fin, x)) - S.begin());
}

// The first index i of S(0..n-1) where S(i) > x (strict) or S(i) >= x, n if
// none: std::upper_bound or std::lower_bound over the whole line, sought
// from index `h` outward by doubling steps, then by halves in the bracket
// found. S ascending, the index is unique.
std::size_t LOC_PREMIER(std::span<const double> S, std::size_t n, double x, bool strict, std::size_t h) {
  const auto vrai = [&](std::size_t i) { return strict ? S[i] > x : S[i] >= x; };
  h = std::min(h, n);
  std::size_t lo = 0, hi = 0;
  if (h < n && !vrai(h)) {
    // Everything up to h is below: widen to the right until a true or the end.
    lo = h + 1;
    hi = std::min(n, lo);
    for (std::size_t pas = 1; hi < n && !vrai(hi); pas *= 2) {
      lo = hi + 1;
      hi = std::min(n, lo + pas);
    }
  } else {
    // h is the end or true: widen to the left until a false or the start.
    hi = lo = h;
    for (std::size_t pas = 1; lo > 0 && vrai(lo - 1); pas *= 2) {
      hi = lo - 1;
      lo = hi > pas ? hi - pas : 0;
    }
  }
  // lo == 0 or S(lo - 1) false; hi == n or S(hi) true: the index is in [lo, hi].
  return LOC_BORNE(S, lo, hi, x, strict);
}

// Both readings, the segment sought from *curseur when it is given.
double LOC_VALEUR(std::span<const double> S, std::span<const double> LI, double x, bool droite,
                  std::size_t* curseur) {
  const std::size_t n = std::min(S.size(), LI.size());
  if (n == 0 || x < S[0] || x > S[n - 1]) return 0.0;
  // The segment [S(k), S(k+1)] holding x: the first (left value) or the
  // last (right value) of those that do.
  std::size_t k = curseur ? (*curseur = LOC_PREMIER(S, n, x, droite, *curseur)) : LOC_BORNE(S, 0, n, x, droite);
  if (k == 0) return LI[0];
  if (k >= n) return LI[n - 1];
  k -= 1;  // S(k) <= x < S(k+1) on the right, S(k) < x <= S(k+1) on the left
  const double h = S[k + 1] - S[k];
  if (h <= 0) return droite ? LI[k + 1] : LI[k];
  const double t = (x - S[k]) / h;
  return LI[k] + t * (LI[k + 1] - LI[k]);
}

double LOC_INTEGRALE(std::span<const double> S, std::span<const double> LI, double a, double b,
                     std::size_t* curseur) {
  const std::size_t n = std::min(S.size(), LI.size());
  if (n < 2 || b <= a) return 0.0;
  a = std::max(a, S[0]);
  b = std::min(b, S[n - 1]);
  if (b <= a) return 0.0;
  std::size_t k = curseur ? (*curseur = LOC_PREMIER(S, n, a, true, *curseur)) : LOC_BORNE(S, 0, n, a, true);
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

}  // namespace

double SURCH_LIGNE_VALEUR(std::span<const double> S, std::span<const double> LI, double x, bool droite) {
  return LOC_VALEUR(S, LI, x, droite, nullptr);
}

double SURCH_LIGNE_INTEGRALE(std::span<const double> S, std::span<const double> LI, double a, double b) {
  return LOC_INTEGRALE(S, LI, a, b, nullptr);
}

double SURCH_LIGNE_VALEUR(std::span<const double> S, std::span<const double> LI, double x, bool droite,
                          std::size_t& curseur) {
  return LOC_VALEUR(S, LI, x, droite, &curseur);
}

double SURCH_LIGNE_INTEGRALE(std::span<const double> S, std::span<const double> LI, double a, double b,
                             std::size_t& curseur) {
  return LOC_INTEGRALE(S, LI, a, b, &curseur);
}

}  // namespace SURCH_LIGNE_MOD
