// Fixed-width edit forms. Digits come from std::to_chars with a precision,
// whose rounding (to nearest on the exact binary value, ties to even) is the
// one a Fortran formatted write uses by default; unlike the C library's
// formatted print it reads no locale and parses no format, which a listing of
// a large structure (millions of values) pays for. Every form is built in a
// buffer on the stack and appended to the line: no text of its own per value.
// The F form of an ordinary value (the one the listings' tables mostly take)
// rounds by integer arithmetic, checked exactly with a fused multiply-add.
#include "Edition/FMT_FORTRAN_MOD.hpp"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace FMT_FORTRAN_MOD {
namespace {

// Room for the F form of the largest real with a few hundred decimals.
constexpr int FMT_CORPS_MAX = 512;

void FMT_ETOILES(std::string& ligne, int w) { ligne.append(std::size_t(w > 0 ? w : 1), '*'); }

// Right-justifies the n characters of s in w; asterisks when they do not fit.
// w <= 0: s as is.
void FMT_CADRER(std::string& ligne, const char* s, int n, int w) {
  if (w <= 0) {
    ligne.append(s, std::size_t(n));
  } else if (n > w) {
    FMT_ETOILES(ligne, w);
  } else {
    ligne.append(std::size_t(w - n), ' ');
    ligne.append(s, std::size_t(n));
  }
}

// Infinity and NaN as gfortran writes them.
void FMT_NON_FINI(std::string& ligne, double x, int w) {
  const char* s = std::isnan(x)      ? "NaN"
                  : std::signbit(x) ? (w >= 9 || w <= 0 ? "-Infinity" : "-Inf")
                                    : (w >= 8 || w <= 0 ? "Infinity" : "Inf");
  FMT_CADRER(ligne, s, int(std::char_traits<char>::length(s)), w);
}

// Puts the sign before the n characters of corps, drops the optional leading
// zero of "0.ddd" when the field is too narrow for it, then right-justifies in
// the w > 0 characters of out. False when the field is asterisks (out is then
// undefined).
bool FMT_DISPOSER(char* out, bool negatif, const char* corps, int n, int w) {
  if (n + int(negatif) > w && n > 1 && corps[0] == '0' && corps[1] == '.') ++corps, --n;
  const int lg = n + int(negatif);
  if (lg > w) return false;
  std::fill_n(out, w - lg, ' ');
  if (negatif) out[w - lg] = '-';
  std::copy_n(corps, n, out + (w - n));
  return true;
}

// FMT_DISPOSER's field written at the end of ligne; no field (w <= 0): the
// sign and the characters as they are. False when the field is asterisks.
bool FMT_SIGNE_ZERO(std::string& ligne, bool negatif, const char* corps, int n, int w) {
  if (w <= 0) {
    if (negatif) ligne += '-';
    ligne.append(corps, std::size_t(n));
    return true;
  }
  const std::size_t debut = ligne.size();
  ligne.resize(debut + std::size_t(w));
  if (FMT_DISPOSER(ligne.data() + debut, negatif, corps, n, w)) return true;
  ligne.resize(debut);
  FMT_ETOILES(ligne, w);
  return false;
}

constexpr std::array<double, 23> FMT_P10 = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                            1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
constexpr std::array<std::uint64_t, 16> FMT_P10_ENTIER = {
    1ULL,          10ULL,          100ULL,          1000ULL,          10000ULL,          100000ULL,
    1000000ULL,    10000000ULL,    100000000ULL,    1000000000ULL,    10000000000ULL,    100000000000ULL,
    1000000000000ULL, 10000000000000ULL, 100000000000000ULL, 1000000000000000ULL};

// The integer nearest to the exact a x 10**m (ties to even), |m| <= 22 and
// the result below 2**53. Rounding is monotone and n + 1/2 is a double
// below 2**52, so the product or quotient t by the exact 10**|m| lies on the
// side of n + 1/2 where the exact value lies, or on it: only t = n + 1/2
// (or a larger t) asks for the exact comparison, by a fused multiply-add,
// whose single rounding keeps the sign.
std::uint64_t FMT_ARRONDI(double a, int m) {
  const double p = FMT_P10[std::size_t(std::abs(m))];
  const double t = m >= 0 ? a * p : a / p;
  const std::uint64_t n = std::uint64_t(t);
  const double demi = double(n) + 0.5;
  if (t < 0x1p52 && t != demi) return t < demi ? n : n + 1;
  // sign of a x 10**m - (n + 1/2)
  const double ecart = m >= 0 ? std::fma(a, p, -demi) : -std::fma(demi, p, -a);
  return ecart > 0 || (ecart == 0 && (n & 1)) ? n + 1 : n;
}

// "00" "01" ... "99".
constexpr std::array<char, 200> FMT_PAIRES = [] {
  std::array<char, 200> t{};
  for (int i = 0; i < 100; ++i) {
    t[std::size_t(2 * i)] = char('0' + i / 10);
    t[std::size_t(2 * i + 1)] = char('0' + i % 10);
  }
  return t;
}();

// The k last decimal digits of n written before fin, two at a time; n keeps
// the digits before them. Returns where they start.
char* FMT_DERNIERS_CHIFFRES(char* fin, std::uint64_t& n, int k) {
  for (; k >= 2; k -= 2, n /= 100) {
    fin -= 2;
    std::copy_n(&FMT_PAIRES[std::size_t(2 * (n % 100))], 2, fin);
  }
  if (k == 1) *--fin = char('0' + n % 10), n /= 10;
  return fin;
}

// |x| (a >= 0, finite) with d decimals, as "ddd.ddd" ("ddd." when d = 0), in
// b; its length, or -1 when it does not fit in the buffer.
int FMT_CHIFFRES_F(double a, int d, char* b) {
  // a * 10**d below 2**50: rounded to an integer as the exact product is.
  if (d < int(FMT_P10_ENTIER.size()) && a * FMT_P10[std::size_t(d)] < 0x1p50) {
    std::uint64_t n = FMT_ARRONDI(a, d);
    // The digits of n, at least d + 1 of them, written from the last, two
    // at a time; the point before the last d.
    int chiffres = 1;
    while (chiffres < int(FMT_P10_ENTIER.size()) && n >= FMT_P10_ENTIER[std::size_t(chiffres)]) ++chiffres;
    chiffres = std::max(chiffres, d + 1);
    char* p = FMT_DERNIERS_CHIFFRES(b + chiffres + 1, n, d);
    *--p = '.';
    FMT_DERNIERS_CHIFFRES(p, n, chiffres - d);
    return chiffres + 1;
  }
  const auto r = std::to_chars(b, b + FMT_CORPS_MAX - 1, a, std::chars_format::fixed, d);
  if (r.ec != std::errc()) return -1;
  char* fin = r.ptr;
  if (d == 0) *fin++ = '.';
  return int(fin - b);
}

// Digits of |x| rounded to nd significant digits into `chiffres` (nd of
// them, at most 1000), and the decimal exponent k such that
// |x| = 0.d1d2...  x 10**k (k = 0 for zero). Returns the number of digits.
int FMT_CHIFFRES(double x, int nd, char* chiffres, int& k) {
  nd = std::clamp(nd, 1, 1000);
  if (x == 0) {
    std::fill_n(chiffres, nd, '0');
    k = 0;
    return nd;
  }
  // Up to 15 digits with a scale factor that is exact: k from the binary
  // exponent (at most one too low), then n = |x| x 10**(nd - k) rounded has
  // nd digits, or is 10**nd (the digits 1000..., one decade up, whether k
  // was right and the rounding carried or k was one too low and |x| rounds
  // to a power of ten), or has more and k goes up.
  if (nd <= 15) {
    const double a = std::fabs(x);
    // The binary exponent e2 of a = f x 2**e2, 1/2 <= f < 1: from the bits
    // of a normal number; floor(e x log10(2)) = (e x 78913) >> 18 for the
    // exponents of a double.
    const int biais = int(std::bit_cast<std::uint64_t>(a) >> 52);
    int e2 = biais - 1022;
    if (biais == 0) std::frexp(a, &e2);
    int kk = ((e2 - 1) * 78913 >> 18) + 1;
    const std::uint64_t haut = FMT_P10_ENTIER[std::size_t(nd)], bas = FMT_P10_ENTIER[std::size_t(nd - 1)];
    for (int essai = 0; essai < 3 && std::abs(nd - kk) <= 22; ++essai) {
      std::uint64_t n = FMT_ARRONDI(a, nd - kk);
      if (n > haut) {
        ++kk;
      } else if (n < bas) {
        --kk;
      } else {
        if (n == haut) {
          chiffres[0] = '1';
          std::fill_n(chiffres + 1, nd - 1, '0');
          k = kk + 1;
        } else {
          FMT_DERNIERS_CHIFFRES(chiffres + nd, n, nd);
          k = kk;
        }
        return nd;
      }
    }
  }
  // d.ddd...e+xx: the digits, the point skipped, then the exponent.
  char buf[1100];
  const auto r = std::to_chars(buf, buf + sizeof buf, std::fabs(x), std::chars_format::scientific, nd - 1);
  int n = 0;
  const char* p = buf;
  for (; p < r.ptr && *p != 'e'; ++p)
    if (*p != '.') chiffres[n++] = *p;
  int expo = 0;
  if (p < r.ptr) std::from_chars(p + (p[1] == '+' ? 2 : 1), r.ptr, expo);
  k = expo + 1;
  return n;
}

// The exponent part: E+dd, +ddd above 99 (e = 0), or E+ and e digits, in r
// (room for 12 characters); its length, or -1 when it does not fit.
int FMT_EXPOSANT(int expo, int e, char* r) {
  const int a = std::abs(expo);
  int n = 0;
  // The magnitude on at least `chiffres` digits, zeros in front.
  auto ecrire = [&](int chiffres) {
    char buf[16];
    const auto f = std::to_chars(buf, buf + sizeof buf, a);
    const int m = int(f.ptr - buf);
    for (int z = m; z < chiffres; ++z) r[n++] = '0';
    for (const char* c = buf; c < f.ptr; ++c) r[n++] = *c;
  };
  if (e <= 0) {
    if (a > 999) return -1;
    const char signe = expo < 0 ? '-' : '+';
    if (a <= 99) {
      // The usual case: E, the sign and a pair of digits.
      r[0] = 'E';
      r[1] = signe;
      std::copy_n(&FMT_PAIRES[std::size_t(2 * a)], 2, r + 2);
      return 4;
    }
    r[n++] = signe;
    ecrire(3);
    return n;
  }
  r[n++] = 'E';
  r[n++] = expo < 0 ? '-' : '+';
  ecrire(std::min(e, 9));
  return n <= e + 2 ? n : -1;
}

// 10**s - 0.5 * 10**(s-d) for s = 0..d, computed once per d (the listings
// use a handful of d).
constexpr int FMT_D_TABLE = 24;
double FMT_BORNE_G(int s, int d) { return std::pow(10.0, s) - 0.5 * std::pow(10.0, s - d); }
// The bounds of d (< FMT_D_TABLE) for s = 0..d, or nullptr.
const double* FMT_BORNES_G(int d) {
  static const auto table = [] {
    std::array<std::array<double, FMT_D_TABLE + 1>, FMT_D_TABLE> t{};
    for (int dd = 1; dd < FMT_D_TABLE; ++dd)
      for (int ss = 0; ss <= dd; ++ss) t[std::size_t(dd)][std::size_t(ss)] = FMT_BORNE_G(ss, dd);
    return t;
  }();
  return d < FMT_D_TABLE ? table[std::size_t(d)].data() : nullptr;
}

// 0.1 - 0.5 * 10**(-d-1): below it the G form takes the E form.
double FMT_BAS_G(int d) {
  if (d >= FMT_D_TABLE) return 0.1 - 0.5 * std::pow(10.0, -d - 1);
  static const auto table = [] {
    std::array<double, FMT_D_TABLE> t{};
    for (int dd = 1; dd < FMT_D_TABLE; ++dd) t[std::size_t(dd)] = 0.1 - 0.5 * std::pow(10.0, -dd - 1);
    return t;
  }();
  return table[std::size_t(d)];
}

// The F form of a finite x; false when the field is asterisks.
bool FMT_F_FINI(std::string& ligne, double x, int w, int d) {
  char corps[FMT_CORPS_MAX];
  const int n = FMT_CHIFFRES_F(std::fabs(x), std::max(d, 0), corps);
  if (n < 0) {
    FMT_ETOILES(ligne, w);
    return false;
  }
  return FMT_SIGNE_ZERO(ligne, std::signbit(x), corps, n, w);
}

template <class Ajout>
std::string FMT_TEXTE(Ajout&& ajout) {
  std::string s;
  ajout(s);
  return s;
}

}  // namespace

void FMT_AJOUTER_I(std::string& ligne, std::int64_t v, int w, int m) {
  const std::uint64_t a = v < 0 ? std::uint64_t(0) - std::uint64_t(v) : std::uint64_t(v);
  char chiffres[24];
  const int nc = (m == 0 && v == 0) ? 0 : int(std::to_chars(chiffres, chiffres + sizeof chiffres, a).ptr - chiffres);
  const int zeros = std::max(m - nc, 0);
  const int lg = int(v < 0) + zeros + nc;
  if (lg == 0 && w <= 0) {
    ligne += ' ';
    return;
  }
  if (w > 0 && lg > w) return FMT_ETOILES(ligne, w);
  if (w > lg) ligne.append(std::size_t(w - lg), ' ');
  if (v < 0) ligne += '-';
  ligne.append(std::size_t(zeros), '0');
  ligne.append(chiffres, std::size_t(nc));
}

void FMT_AJOUTER_F(std::string& ligne, double x, int w, int d) {
  if (!std::isfinite(x)) return FMT_NON_FINI(ligne, x, w);
  FMT_F_FINI(ligne, x, w, d);
}

void FMT_AJOUTER_E(std::string& ligne, double x, int w, int d, int e) {
  if (!std::isfinite(x)) return FMT_NON_FINI(ligne, x, w);
  d = std::max(d, 1);
  // 0. + d digits + exponent
  char corps[1024 + 16];
  int k = 0;
  corps[0] = '0';
  corps[1] = '.';
  const int n = 2 + FMT_CHIFFRES(x, d, corps + 2, k);
  const int ne = FMT_EXPOSANT(x == 0 ? 0 : k, e, corps + n);
  if (ne < 0) return FMT_ETOILES(ligne, w);
  FMT_SIGNE_ZERO(ligne, std::signbit(x), corps, n + ne, w);  // asterisks or not, the field is written
}

void FMT_AJOUTER_ES(std::string& ligne, double x, int w, int d, int e) {
  if (!std::isfinite(x)) return FMT_NON_FINI(ligne, x, w);
  d = std::max(d, 0);
  // sign, d.ddd, exponent
  char corps[1024 + 16];
  char* c = corps;
  if (std::signbit(x)) *c++ = '-';
  int k = 0;
  const int nd = FMT_CHIFFRES(x, d + 1, c + 1, k);
  c[0] = c[1];
  c[1] = '.';
  c += nd + 1;
  const int ne = FMT_EXPOSANT(x == 0 ? 0 : k - 1, e, c);
  if (ne < 0) return FMT_ETOILES(ligne, w);
  FMT_CADRER(ligne, corps, int(c - corps) + ne, w);
}

// The F or E choice compares |x| with the bounds 10**s - 0.5 * 10**(s-d),
// computed in double precision as gfortran does, so a value just below a
// bound that rounds onto it takes the next form as it does there.
void FMT_AJOUTER_G(std::string& ligne, double x, int w, int d, int e) {
  if (!std::isfinite(x)) return FMT_NON_FINI(ligne, x, w);
  d = std::max(d, 1);
  const int n = e > 0 ? e + 2 : 4;
  int decimales = -1;
  if (x == 0) {
    decimales = d - 1;
  } else {
    const double a = std::fabs(x);
    if (a >= FMT_BAS_G(d)) {
      const double* bornes = FMT_BORNES_G(d);
      for (int s = 0; s <= d; ++s)
        if (a < (bornes ? bornes[s] : FMT_BORNE_G(s, d))) {
          decimales = d - s;
          break;
        }
    }
  }
  if (decimales < 0) return FMT_AJOUTER_E(ligne, x, w, d, e);
  const std::size_t debut = ligne.size();
  if (!FMT_F_FINI(ligne, x, w - n, decimales)) {
    ligne.resize(debut);
    return FMT_ETOILES(ligne, w);
  }
  ligne.append(std::size_t(n), ' ');
}

void FMT_AJOUTER_A(std::string& ligne, std::string_view s, int w) {
  if (w <= 0) {
    ligne += s;
  } else if (int(s.size()) >= w) {
    ligne += s.substr(0, std::size_t(w));
  } else {
    ligne.append(std::size_t(w) - s.size(), ' ');
    ligne += s;
  }
}

std::string FMT_I(std::int64_t v, int w, int m) {
  return FMT_TEXTE([&](std::string& s) { FMT_AJOUTER_I(s, v, w, m); });
}
std::string FMT_F(double x, int w, int d) {
  return FMT_TEXTE([&](std::string& s) { FMT_AJOUTER_F(s, x, w, d); });
}
std::string FMT_E(double x, int w, int d, int e) {
  return FMT_TEXTE([&](std::string& s) { FMT_AJOUTER_E(s, x, w, d, e); });
}
std::string FMT_ES(double x, int w, int d, int e) {
  return FMT_TEXTE([&](std::string& s) { FMT_AJOUTER_ES(s, x, w, d, e); });
}
std::string FMT_G(double x, int w, int d, int e) {
  return FMT_TEXTE([&](std::string& s) { FMT_AJOUTER_G(s, x, w, d, e); });
}
std::string FMT_A(std::string_view s, int w) {
  return FMT_TEXTE([&](std::string& t) { FMT_AJOUTER_A(t, s, w); });
}

std::string FMT_X(int n) { return std::string(size_t(n > 0 ? n : 0), ' '); }

std::string FMT_LIBRE(double x) {
  const std::string g = FMT_G(x, 15, 7);
  const std::size_t a = g.find_first_not_of(' '), b = g.find_last_not_of(' ');
  return a == std::string::npos ? g : g.substr(a, b - a + 1);
}

}  // namespace FMT_FORTRAN_MOD
