// Numbers and characters to text.
//
// The real writer takes its digits by truncation after adding a tenth of the
// last written unit, from the magnitude g = |v| + min(1e-10, |v| 1e-10) and
// its decimal order h = trunc(log10 g) (0 for g = 0). Between 0.1 and 1 the
// exponent form (mode 2) writes the digit 0 before the point and a zero
// exponent ("0.5000E+00"), as the drawing labels expect.
#include "Decode/QOR_TRANSFORM_MOD.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {
bool majuscules = true;

// Writes the digits of N (an integral value >= 0) right to left into
// t[debut .. fin] (0-based, inclusive), skipping the position of the point;
// what is left of N goes to the next position to the left, down to 0.
void TRF_CHIFFRES(double N, char* t, int fin, int point, int premier) {
  for (int i = fin; i >= premier; --i) {
    if (i == point) continue;
    const double q = std::floor(N / 10);
    const int d = int(N - q * 10);
    t[i] = char('0' + std::clamp(d, 0, 9));
    N = q;
  }
  // A carry beyond the first digit lands in position 1 (index 0).
  if (N >= 1 && premier >= 1) t[0] = char('0' + std::clamp(int(std::fmod(N, 10)), 0, 9));
}
}  // namespace

void QOR_TRANSFORM_ENTIER_CHAINCAR(std::int32_t v, int w, int& nb, char* texte) {
  char b[16];
  std::int64_t a = std::llabs(std::int64_t(v));
  int n = 0;
  do {
    b[n++] = char('0' + a % 10);
    a /= 10;
  } while (a > 0);
  if (v < 0) b[n++] = '-';
  nb = n;
  const int lw = std::abs(w);
  if (lw == 0 || !texte) return;
  if (n > lw) {
    std::fill_n(texte, lw, '*');
    return;
  }
  std::fill_n(texte, lw, ' ');
  const int debut = w > 0 ? lw - n : 0;
  for (int i = 0; i < n; ++i) texte[debut + i] = b[n - 1 - i];
}

void QOR_TRANSFORM_REEL_CHAINCAR(int mode, double valeur, int w, char* texte) {
  if (w <= 0 || !texte) return;
  std::fill_n(texte, w, ' ');
  if (!std::isfinite(valeur)) {
    std::fill_n(texte, w, '*');
    return;
  }
  const double av = std::fabs(valeur);
  const double g = av + std::min(1e-10, av * 1e-10);
  const int h = g > 0 ? int(std::trunc(std::log10(g))) : 0;
  const bool fixe = mode != 2 && h + 3 <= w && !(h < 0 && w > 7 && mode == 0);
  if (fixe) {
    if (valeur < 0) texte[0] = '-';
    const int point = std::max(h, 0) + 2;  // 0-based index of the point
    const int nd = w - 1 - point;
    texte[point] = '.';
    const double N = std::floor(g * std::pow(10.0, nd) + 0.1);
    TRF_CHIFFRES(N, texte, w - 1, point, 1);
    return;
  }
  // Exponent form: sign, digit, point, w - 7 digits, E, sign, two digits.
  const int ex = h < 0 ? 1 - h : h;
  if (w < 7 || ex > 99) {
    std::fill_n(texte, w, '*');
    return;
  }
  if (valeur < 0) texte[0] = '-';
  const int nd = w - 7;
  const double echelle = h < 0 ? std::pow(10.0, nd + 1 - h) : std::pow(10.0, nd - h);
  const double N = std::floor(g * echelle + 0.1);
  texte[2] = '.';
  TRF_CHIFFRES(N, texte, 2 + nd, 2, 1);
  texte[w - 4] = 'E';
  texte[w - 3] = h < 0 ? '-' : '+';
  texte[w - 2] = char('0' + ex / 10);
  texte[w - 1] = char('0' + ex % 10);
}

namespace {
char TRF_MAJUSCULE(char c) {
  const auto u = std::uint8_t(c);
  if (u >= 'a' && u <= 'z') return char(u - 32);
  if (u >= 0xE0 && u <= 0xFE && u != 0xF7) return char(u - 32);
  if (u == 0x9A || u == 0x9C || u == 0x9E) return char(u - 16);
  if (u == 0xFF) return char(0x9F);
  return c;
}
}  // namespace

void QOR_TRANSFORM_CODASCII_CAR(char& c, int lg, int code) {
  c = char(std::uint8_t(code & 0xFF));
  if (majuscules) c = TRF_MAJUSCULE(c);
}

namespace QOR_TRANSFORM_CAR_CODASCII_MOD {
int QOR_TRANSFORM_CAR_CODASCII(char c, int lg) { return std::uint8_t(majuscules ? TRF_MAJUSCULE(c) : c); }
}  // namespace QOR_TRANSFORM_CAR_CODASCII_MOD

void QOR_FIXER_MAJUSCULES(bool actif) { majuscules = actif; }
