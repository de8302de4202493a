// Fixed-width edit forms. Digits come from std::to_chars with a precision,
// whose rounding (to nearest on the exact binary value, ties to even) is the
// one a Fortran formatted write uses by default; unlike the C library's
// formatted print it reads no locale and parses no format, which a listing of
// a large structure (millions of values) pays for.
#include "Edition/FMT_FORTRAN_MOD.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace FMT_FORTRAN_MOD {
namespace {

std::string FMT_ETOILES(int w) { return std::string(size_t(w > 0 ? w : 1), '*'); }

// Right-justifies s in w; asterisks when it does not fit. w <= 0: s as is.
std::string FMT_CADRER(const std::string& s, int w) {
  if (w <= 0) return s;
  if (int(s.size()) > w) return FMT_ETOILES(w);
  return std::string(size_t(w) - s.size(), ' ') + s;
}

// Infinity and NaN as gfortran writes them.
std::string FMT_NON_FINI(double x, int w) {
  if (std::isnan(x)) return FMT_CADRER("NaN", w);
  const char* s = std::signbit(x) ? (w >= 9 || w <= 0 ? "-Infinity" : "-Inf")
                                  : (w >= 8 || w <= 0 ? "Infinity" : "Inf");
  return FMT_CADRER(s, w);
}

// Digits of |x| rounded to nd significant digits, and the decimal exponent k
// such that |x| = 0.d1d2...  x 10**k (k = 0 for zero).
void FMT_CHIFFRES(double x, int nd, std::string& chiffres, int& k) {
  if (nd < 1) nd = 1;
  if (x == 0) {
    chiffres.assign(size_t(nd), '0');
    k = 0;
    return;
  }
  nd = std::min(nd, 1000);  // within the buffer
  // d.ddd...e+xx: the digits, the point skipped, then the exponent.
  char buf[1100];
  const auto r = std::to_chars(buf, buf + sizeof buf, std::fabs(x), std::chars_format::scientific, nd - 1);
  chiffres.clear();
  const char* p = buf;
  for (; p < r.ptr && *p != 'e'; ++p)
    if (*p != '.') chiffres += *p;
  int expo = 0;
  if (p < r.ptr) std::from_chars(p + (p[1] == '+' ? 2 : 1), r.ptr, expo);
  k = expo + 1;
}

// The exponent part: E+dd, +ddd above 99 (e = 0), or E+ and e digits.
bool FMT_EXPOSANT(int expo, int e, std::string& r) {
  const char signe = expo < 0 ? '-' : '+';
  const int a = std::abs(expo);
  // The magnitude on at least `chiffres` digits, zeros in front.
  auto ecrire = [&](int chiffres) {
    char buf[16];
    const auto f = std::to_chars(buf, buf + sizeof buf, a);
    const int n = int(f.ptr - buf);
    r.append(std::size_t(std::max(chiffres - n, 0)), '0').append(buf, f.ptr);
    return n;
  };
  r.clear();
  if (e <= 0) {
    if (a > 999) return false;
    if (a <= 99) r += 'E';
    r += signe;
    ecrire(a <= 99 ? 2 : 3);
    return true;
  }
  r += 'E';
  r += signe;
  ecrire(std::min(e, 9));
  return int(r.size()) <= e + 2;
}

// Puts the sign, drops the optional leading zero when the field is too
// narrow for it, then right-justifies.
std::string FMT_SIGNE_ZERO(bool negatif, const std::string& corps, int w) {
  std::string s = (negatif ? "-" : "") + corps;
  if (w > 0 && int(s.size()) > w && corps.size() > 1 && corps[0] == '0' && corps[1] == '.')
    s.assign(negatif ? "-" : "").append(corps, 1);
  return FMT_CADRER(s, w);
}

}  // namespace

std::string FMT_I(std::int64_t v, int w, int m) {
  const std::uint64_t a = v < 0 ? std::uint64_t(0) - std::uint64_t(v) : std::uint64_t(v);
  std::string s = (m == 0 && v == 0) ? std::string() : std::to_string(a);
  if (m > 0 && int(s.size()) < m) s.insert(0, size_t(m) - s.size(), '0');
  if (v < 0) s.insert(0, 1, '-');
  if (w <= 0 && s.empty()) return " ";
  return FMT_CADRER(s, w);
}

std::string FMT_F(double x, int w, int d) {
  if (!std::isfinite(x)) return FMT_NON_FINI(x, w);
  if (d < 0) d = 0;
  char buf[512];
  const auto r = std::to_chars(buf, buf + sizeof buf, std::fabs(x), std::chars_format::fixed, d);
  if (r.ec != std::errc()) return FMT_ETOILES(w);
  std::string corps(buf, r.ptr);
  if (d == 0) corps += '.';
  return FMT_SIGNE_ZERO(std::signbit(x), corps, w);
}

std::string FMT_E(double x, int w, int d, int e) {
  if (!std::isfinite(x)) return FMT_NON_FINI(x, w);
  if (d < 1) d = 1;
  std::string chiffres, expo;
  int k = 0;
  FMT_CHIFFRES(x, d, chiffres, k);
  if (!FMT_EXPOSANT(x == 0 ? 0 : k, e, expo)) return FMT_ETOILES(w);
  return FMT_SIGNE_ZERO(std::signbit(x), "0." + chiffres + expo, w);
}

std::string FMT_ES(double x, int w, int d, int e) {
  if (!std::isfinite(x)) return FMT_NON_FINI(x, w);
  if (d < 0) d = 0;
  std::string chiffres, expo;
  int k = 0;
  FMT_CHIFFRES(x, d + 1, chiffres, k);
  if (!FMT_EXPOSANT(x == 0 ? 0 : k - 1, e, expo)) return FMT_ETOILES(w);
  std::string corps = chiffres.substr(0, 1) + "." + chiffres.substr(1) + expo;
  return FMT_CADRER((std::signbit(x) ? "-" : "") + corps, w);
}

namespace {

// 10**s - 0.5 * 10**(s-d) for s = 0..d, computed once per d (the listings
// use a handful of d).
constexpr int FMT_D_TABLE = 24;
double FMT_BORNE_G(int s, int d) {
  if (d >= FMT_D_TABLE) return std::pow(10.0, s) - 0.5 * std::pow(10.0, s - d);
  static const auto table = [] {
    std::array<std::array<double, FMT_D_TABLE + 1>, FMT_D_TABLE> t{};
    for (int dd = 1; dd < FMT_D_TABLE; ++dd)
      for (int ss = 0; ss <= dd; ++ss) t[std::size_t(dd)][std::size_t(ss)] = std::pow(10.0, ss) - 0.5 * std::pow(10.0, ss - dd);
    return t;
  }();
  return table[std::size_t(d)][std::size_t(s)];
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

}  // namespace

// The F or E choice compares |x| with the bounds 10**s - 0.5 * 10**(s-d),
// computed in double precision as gfortran does, so a value just below a
// bound that rounds onto it takes the next form as it does there.
std::string FMT_G(double x, int w, int d, int e) {
  if (!std::isfinite(x)) return FMT_NON_FINI(x, w);
  if (d < 1) d = 1;
  const int n = e > 0 ? e + 2 : 4;
  int decimales = -1;
  if (x == 0) {
    decimales = d - 1;
  } else {
    const double a = std::fabs(x);
    if (a >= FMT_BAS_G(d)) {
      for (int s = 0; s <= d; ++s)
        if (a < FMT_BORNE_G(s, d)) {
          decimales = d - s;
          break;
        }
    }
  }
  if (decimales < 0) return FMT_E(x, w, d, e);
  const std::string f = FMT_F(x, w - n, decimales);
  if (f.find('*') != std::string::npos) return FMT_ETOILES(w);
  return f + std::string(size_t(n), ' ');
}

std::string FMT_A(std::string_view s, int w) {
  if (w <= 0) return std::string(s);
  if (int(s.size()) >= w) return std::string(s.substr(0, size_t(w)));
  return std::string(size_t(w) - s.size(), ' ') + std::string(s);
}

std::string FMT_X(int n) { return std::string(size_t(n > 0 ? n : 0), ' '); }

std::string FMT_LIBRE(double x) {
  const std::string g = FMT_G(x, 15, 7);
  const std::size_t a = g.find_first_not_of(' '), b = g.find_last_not_of(' ');
  return a == std::string::npos ? g : g.substr(a, b - a + 1);
}

}  // namespace FMT_FORTRAN_MOD
