// The edit forms against gfortran: each case is written by a small Fortran
// program compiled here, and by the formatter, and the two fields compared.
// Then a large random table against the C library's formatted print, whose
// digits are the exactly rounded ones, for every form the listings use.
#include "Edition/FMT_FORTRAN_MOD.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <random>
#include <tuple>
#include <string>
#include <vector>

using namespace FMT_FORTRAN_MOD;

namespace {

struct Cas {
  char forme;  // I F E S(ES) G
  int w, d, e;
  double x;
};

// Boundary values: rounding ties, carries into a new digit, the optional
// leading zero, widths just too small, exponents at 99/100/999, signs of zero.
std::vector<Cas> CAS() {
  std::vector<Cas> c;
  for (double x : {0.0, -0.0, 0.125, 0.375, -0.001, 0.5, -0.5, 9.995, 9.9949999, 99.95, 999.5, 1e6, -123456.789,
                   2.5e-4, 0.04, -0.04, 1.0 / 3.0, 12345.678})
    for (auto [w, d] : {std::pair{5, 2}, {3, 2}, {4, 2}, {8, 3}, {6, 1}, {12, 4}, {5, 0}, {10, 6}})
      c.push_back({'F', w, d, 0, x});
  for (double x : {0.0, -0.0, 1.0, -1.0, 0.1, 0.099999, 9.99995, 99999.5, 12345.678, -12345.678, 1e99, 9.9999e99,
                   1e100, 1e-100, 1e120, 1e-5, 1.0e300, -2.5e-300, 0.5})
    for (auto [w, d, e] : {std::tuple{12, 4, 0}, {10, 4, 0}, {9, 4, 0}, {12, 4, 3}, {14, 6, 0}, {11, 3, 1}}) {
      c.push_back({'E', w, d, e, x});
      c.push_back({'S', w, d, e, x});
    }
  for (double x : {0.0, -0.0, 0.09999, 0.099996, 0.1, 0.5, 1.0, 9.9995, 99.995, 999.95, 9999.5, 9999.4, 123.456,
                   -123.456, 1e4, 1e-3, 12345.0, 0.999996})
    for (auto [w, d, e] : {std::tuple{12, 4, 0}, {10, 3, 0}, {14, 5, 3}, {8, 4, 0}})
      c.push_back({'G', w, d, e, x});
  // Values of every magnitude a listing meets, and decimal halves that lie a
  // hair above or below the binary value: the forms of the result tables.
  std::mt19937_64 alea(20261217);
  std::uniform_real_distribution<double> mantisse(1.0, 10.0);
  std::uniform_int_distribution<int> exposant(-14, 14), chiffres(1000, 99999);
  for (int i = 0; i < 400; ++i) {
    double x = mantisse(alea) * std::pow(10.0, exposant(alea));
    if (i % 4 == 1) x = (chiffres(alea) + 0.5) * std::pow(10.0, exposant(alea) % 6 - 5);
    if (i % 2 == 1) x = -x;
    for (auto [f, w, d, e] : {std::tuple{'G', 12, 5, 0}, {'G', 15, 7, 0}, {'F', 12, 4, 0}, {'F', 8, 3, 0}, {'E', 12, 5, 0},
                              {'S', 13, 4, 0}})
      c.push_back({f, w, d, e, x});
  }
  for (double x : {0.0, 7.0, -7.0, 999.0, 1000.0, -99.0, -100.0, 2147483647.0, -2147483648.0})
    for (auto [w, m] : {std::pair{3, -1}, {4, -1}, {5, 3}, {10, -1}, {3, 0}, {11, -1}})
      c.push_back({'I', w, m, 0, x});
  return c;
}

std::string DESCRIPTEUR(const Cas& c) {
  std::string s;
  switch (c.forme) {
    case 'I': return "I" + std::to_string(c.w) + (c.d >= 0 ? "." + std::to_string(c.d) : "");
    case 'F': return "F" + std::to_string(c.w) + "." + std::to_string(c.d);
    case 'S': s = "ES"; break;
    default: s = std::string(1, c.forme);
  }
  s += std::to_string(c.w) + "." + std::to_string(c.d);
  if (c.e > 0) s += "E" + std::to_string(c.e);
  return s;
}

std::string FORMATER(const Cas& c) {
  switch (c.forme) {
    case 'I': return FMT_I(std::int64_t(c.x), c.w, c.d);
    case 'F': return FMT_F(c.x, c.w, c.d);
    case 'E': return FMT_E(c.x, c.w, c.d, c.e);
    case 'S': return FMT_ES(c.x, c.w, c.d, c.e);
    default: return FMT_G(c.x, c.w, c.d, c.e);
  }
}

std::string LITTERAL(const Cas& c) {
  char buf[64];
  if (c.forme == 'I') {
    std::snprintf(buf, sizeof buf, "%lld_8", (long long)c.x);
    if (c.x < -2147483647.0) std::snprintf(buf, sizeof buf, "(-2147483647_8-1_8)");
    return buf;
  }
  std::snprintf(buf, sizeof buf, "%.17e", std::fabs(c.x));
  std::string s = buf;
  s[s.find('e')] = 'd';
  return std::signbit(c.x) ? "(-" + s + ")" : s;
}

// Runs gfortran on a program writing every case between brackets; returns
// the fields it wrote, or nothing when gfortran is not there.
std::vector<std::string> SORTIES_GFORTRAN(const std::vector<Cas>& cas) {
  namespace fs = std::filesystem;
  const fs::path dir = fs::temp_directory_path() / ("qor_fmt_" + std::to_string(::getpid()));
  fs::create_directories(dir);
  {
    std::ofstream f(dir / "cas.f90");
    f << "program cas\n";
    for (const Cas& c : cas)
      f << "  write(*,'(A," << DESCRIPTEUR(c) << ",A)') '[', " << LITTERAL(c) << ", ']'\n";
    f << "end program\n";
  }
  std::vector<std::string> r;
  const std::string cmd = "cd '" + dir.string() + "' && gfortran -ffree-line-length-none -o cas cas.f90 2>/dev/null && ./cas > sortie.txt";
  if (std::system(cmd.c_str()) == 0) {
    std::ifstream in(dir / "sortie.txt");
    for (std::string l; std::getline(in, l);) r.push_back(l.substr(1, l.size() - 2));
  }
  fs::remove_all(dir);
  return r;
}

}  // namespace

TEST(FMT_FORTRAN_MOD, BoundaryValuesMatchGfortran) {
  const auto cas = CAS();
  const auto attendu = SORTIES_GFORTRAN(cas);
  if (attendu.empty()) GTEST_SKIP() << "gfortran is not installed";
  ASSERT_EQ(attendu.size(), cas.size());
  int ecarts = 0;
  for (size_t i = 0; i < cas.size(); ++i) {
    const std::string obtenu = FORMATER(cas[i]);
    if (obtenu != attendu[i] && ++ecarts < 40)
      ADD_FAILURE() << DESCRIPTEUR(cas[i]) << " of " << LITTERAL(cas[i]) << ": [" << obtenu << "] gfortran ["
                    << attendu[i] << "]";
  }
  EXPECT_EQ(ecarts, 0);
}

namespace {

// The Fortran field from the C library's digits: the sign, the optional
// leading zero dropped when the field is one too narrow, asterisks when it
// still does not fit, right-justified.
std::string CADRER(bool negatif, std::string corps, int w, bool zero_optionnel) {
  if (zero_optionnel && w > 0 && int(corps.size()) + negatif > w && corps.rfind("0.", 0) == 0) corps.erase(0, 1);
  std::string s = (negatif ? "-" : "") + corps;
  if (w <= 0) return s;
  if (int(s.size()) > w) return std::string(std::size_t(w), '*');
  return std::string(std::size_t(w) - s.size(), ' ') + s;
}

std::string PRINTF_F(double x, int w, int d) {
  char b[600];
  std::snprintf(b, sizeof b, "%.*f", d, std::fabs(x));
  std::string corps = b;
  if (d == 0) corps += '.';
  return CADRER(std::signbit(x), corps, w, true);
}

// The exponent field after the digits: E+dd / +ddd (e = 0), E+ and e digits.
bool PRINTF_EXPOSANT(int k, int e, std::string& r) {
  char b[32];
  if (e <= 0) {
    if (std::abs(k) > 999) return false;
    std::snprintf(b, sizeof b, std::abs(k) <= 99 ? "E%c%02d" : "%c%03d", k < 0 ? '-' : '+', std::abs(k));
  } else {
    std::snprintf(b, sizeof b, "E%c%0*d", k < 0 ? '-' : '+', std::min(e, 20), std::abs(k) % 1000);
    if (int(std::strlen(b)) > e + 2) return false;
  }
  r = b;
  return true;
}

// The digits d1...dn of |x| rounded to n significant digits and its exponent
// as 0.d1...dn x 10**k.
std::string PRINTF_CHIFFRES(double x, int n, int& k) {
  char b[64];
  std::snprintf(b, sizeof b, "%.*e", n - 1, std::fabs(x));
  std::string s = b;
  const std::size_t e = s.find('e');
  k = x == 0 ? 0 : std::atoi(s.c_str() + e + 1) + 1;
  std::string c = s.substr(0, e);
  c.erase(std::remove(c.begin(), c.end(), '.'), c.end());
  return c;
}

std::string PRINTF_E(double x, int w, int d, int e) {
  int k = 0;
  const std::string c = PRINTF_CHIFFRES(x, d, k);
  std::string ex;
  if (!PRINTF_EXPOSANT(k, e, ex)) return std::string(std::size_t(w), '*');
  return CADRER(std::signbit(x), "0." + c + ex, w, true);
}

std::string PRINTF_ES(double x, int w, int d, int e) {
  int k = 0;
  const std::string c = PRINTF_CHIFFRES(x, d + 1, k);
  std::string ex;
  if (!PRINTF_EXPOSANT(x == 0 ? 0 : k - 1, e, ex)) return std::string(std::size_t(w), '*');
  return CADRER(std::signbit(x), c.substr(0, 1) + "." + c.substr(1) + ex, w, false);
}

// G: the F form with d - s decimals and blanks for the exponent when |x| is
// below the first bound 10**s - 0.5 * 10**(s - d) (from 0.1 - 0.5 * 10**(-d-1)
// up), the E form otherwise.
std::string PRINTF_G(double x, int w, int d, int e) {
  const int n = e > 0 ? e + 2 : 4;
  const double a = std::fabs(x);
  int decimales = x == 0 ? d - 1 : -1;
  if (x != 0 && a >= 0.1 - 0.5 * std::pow(10.0, -d - 1))
    for (int s = 0; s <= d && decimales < 0; ++s)
      if (a < std::pow(10.0, s) - 0.5 * std::pow(10.0, s - d)) decimales = d - s;
  if (decimales < 0) return PRINTF_E(x, w, d, e);
  const std::string f = PRINTF_F(x, w - n, decimales);
  if (f.find('*') != std::string::npos) return std::string(std::size_t(w), '*');
  return f + std::string(std::size_t(n), ' ');
}

// Values for a field: random ones over every magnitude, decimal halves on
// both sides, exact binary ties (k + 1/2) / 2**j, negative zero and values
// that round to it, and values at the edges where a field overflows into
// asterisks or G turns to E.
std::vector<double> VALEURS_CHAMP(int w, int d, std::mt19937_64& alea) {
  std::vector<double> v = {0.0, -0.0, -1e-12, 1e-12, -0.4e-3, 0.5, -0.5, 1.5, 2.5, 0.125, -0.375, 1e300, -1e-300};
  std::uniform_real_distribution<double> mantisse(1.0, 10.0);
  std::uniform_int_distribution<int> exposant(-12, 12), entier(0, 99999), puissance(1, 12);
  for (int i = 0; i < 3000; ++i) {
    double x = mantisse(alea) * std::pow(10.0, exposant(alea));
    if (i % 5 == 1) x = (entier(alea) + 0.5) * std::pow(10.0, -d - (i % 3));
    if (i % 5 == 2) x = (entier(alea) + 0.5) / double(1 << puissance(alea));
    if (i % 2 == 1) x = -x;
    v.push_back(x);
  }
  for (int s = -2; s <= w; ++s) {
    const double b = std::pow(10.0, s), demi = 0.5 * std::pow(10.0, s - d);
    for (double x : {b, b - demi, b + demi, b - 2 * demi}) {
      double y = x;
      for (int u = 0; u < 3; ++u) y = std::nextafter(y, 0.0);
      for (int u = 0; u < 7; ++u, y = std::nextafter(y, 1e308)) {
        v.push_back(y);
        v.push_back(-y);
      }
    }
  }
  return v;
}

}  // namespace

// Every width and precision of the listings' fields, a random table each.
TEST(FMT_FORTRAN_MOD, FieldsMatchTheCLibraryDigits) {
  struct Forme {
    char f;
    int w, d, e;
  };
  const Forme formes[] = {{'F', 8, 3, 0},  {'F', 7, 3, 0},  {'F', 10, 3, 0}, {'F', 8, 1, 0},   {'F', 10, 2, 0},
                          {'F', 12, 4, 0}, {'F', 16, 9, 0}, {'F', 11, 4, 0}, {'F', 5, 0, 0},   {'F', 4, 2, 0},
                          {'F', 0, 3, 0},  {'F', 30, 17, 0}, {'G', 12, 5, 0}, {'G', 11, 5, 0},  {'G', 11, 4, 0},
                          {'G', 15, 7, 0}, {'G', 12, 4, 0}, {'G', 10, 3, 0}, {'G', 16, 9, 0},  {'G', 9, 5, 0},
                          {'G', 14, 5, 3}, {'G', 3, 2, 0},  {'E', 12, 5, 0}, {'E', 11, 4, 0},  {'E', 12, 4, 3},
                          {'E', 10, 3, 1}, {'S', 13, 4, 0}, {'S', 12, 5, 0}, {'S', 10, 3, 1},
                          // wider than the fields built on the stack (64)
                          {'F', 70, 30, 0}, {'G', 70, 20, 0}, {'E', 70, 40, 0}};
  std::mt19937_64 alea(46);
  for (const Forme& f : formes) {
    int ecarts = 0;
    for (double x : VALEURS_CHAMP(f.w, f.d, alea)) {
      std::string attendu, obtenu;
      switch (f.f) {
        case 'F': attendu = PRINTF_F(x, f.w, f.d), obtenu = FMT_F(x, f.w, f.d); break;
        case 'G': attendu = PRINTF_G(x, f.w, f.d, f.e), obtenu = FMT_G(x, f.w, f.d, f.e); break;
        case 'E': attendu = PRINTF_E(x, f.w, f.d, f.e), obtenu = FMT_E(x, f.w, f.d, f.e); break;
        default: attendu = PRINTF_ES(x, f.w, f.d, f.e), obtenu = FMT_ES(x, f.w, f.d, f.e);
      }
      if (obtenu != attendu && ++ecarts <= 5)
        ADD_FAILURE() << f.f << f.w << "." << f.d << "E" << f.e << " of " << std::hexfloat << x << std::defaultfloat
                      << " (" << x << "): [" << obtenu << "] expected [" << attendu << "]";
    }
    EXPECT_EQ(ecarts, 0) << f.f << f.w << "." << f.d;
  }
}

// Values whose scaled digits lie within a few units in the last place of a
// half, for integers of every size up to the limit of the integer path
// (2**50): where the rounding cannot be read off the rounded product alone.
TEST(FMT_FORTRAN_MOD, RoundingNearHalvesOfLargeIntegers) {
  int ecarts = 0;
  for (int bits = 3; bits <= 50; ++bits)
    for (int d : {0, 1, 3, 5, 9}) {
      const double n = std::ldexp(1.0, bits - 1) + 12345.0 * bits;
      double x = (n + 0.5) / std::pow(10.0, d);
      for (int u = 0; u < 4; ++u) x = std::nextafter(x, 0.0);
      for (int u = 0; u < 9; ++u, x = std::nextafter(x, 1e308)) {
        const int w = 40;
        const std::string f = FMT_F(x, w, d), e = FMT_E(x, w, 14), g = FMT_G(-x, w, 12);
        if (f != PRINTF_F(x, w, d) || e != PRINTF_E(x, w, 14, 0) || g != PRINTF_G(-x, w, 12, 0))
          if (++ecarts <= 5)
            ADD_FAILURE() << std::hexfloat << x << std::defaultfloat << " d=" << d << ": [" << f << "] [" << e << "] ["
                          << g << "]";
      }
    }
  EXPECT_EQ(ecarts, 0);
}

TEST(FMT_FORTRAN_MOD, TextsAndBuilder) {
  EXPECT_EQ(FMT_A("abcdef", 3), "abc");
  EXPECT_EQ(FMT_A("abc", 8), "     abc");
  EXPECT_EQ(FMT_X(3), "   ");
  EXPECT_EQ(FMT_I(12, 0), "12");
  const std::string l = LigneFmt().X(1).A("Noeud").I(12, 6).F(1.5, 8, 3);
  EXPECT_EQ(l, " Noeud    12   1.500");
  EXPECT_EQ(FMT_F(std::numeric_limits<double>::infinity(), 10, 2), "  Infinity");
  EXPECT_EQ(FMT_F(std::nan(""), 5, 2), "  NaN");
  // Fields appended to a line are the fields as texts, in the same order;
  // an emptied line starts again from its first column.
  LigneFmt ligne;
  ligne.I(-7, 4, 3).G(0.061013, 12, 5).F(-0.0, 7, 2).E(1e-300, 11, 4).ES(-2.5, 10, 2).A("ab", 3).X(2);
  EXPECT_EQ(ligne.texte(), FMT_I(-7, 4, 3) + FMT_G(0.061013, 12, 5) + FMT_F(-0.0, 7, 2) + FMT_E(1e-300, 11, 4) +
                               FMT_ES(-2.5, 10, 2) + FMT_A("ab", 3) + FMT_X(2));
  EXPECT_EQ(ligne.texte(), "-007 0.61013E-01  -0.00 0.1000-299 -2.50E+00 ab  ");
  EXPECT_EQ(ligne.vider().I(5, 3).texte(), "  5");
  EXPECT_EQ(FMT_I(0, 0, 0), " ");
  EXPECT_EQ(FMT_I(0, 3, 0), "   ");
  EXPECT_EQ(FMT_I(123456, 4), "****");
}

// Edge values worked out by hand from the rules of each form (the binary
// values of the inputs are exact or far from a decimal tie, so the digits
// follow from the decimal text alone): each form with its values and fields.
TEST(FMT_FORTRAN_MOD, HandDerivedEdges) {
  using Champs = std::vector<std::pair<double, const char*>>;
  struct Cas {
    char forme;
    int w, d;
    Champs champs;
  } cas[] = {
      // F: a rounding carry into a new digit, then one character too many;
      // negative values rounding to zero keep their sign; the leading zero
      // goes first when the field is narrow, then the field overflows.
      {'F', 5, 2, {{9.9951, "10.00"}, {-0.001, "-0.00"}, {0.5, " 0.50"}}},
      {'F', 4, 2, {{9.9951, "****"}, {-0.001, "-.00"}}},
      {'F', 3, 2, {{-0.001, "***"}, {0.5, ".50"}}},
      {'F', 6, 1, {{-0.0, "  -0.0"}}},
      {'F', 12, 4, {{1234567.0, "1234567.0000"}, {12345678.0, "************"}, {0.00005001, "      0.0001"},
                    {0.00004999, "      0.0000"}}},
      // G12.5: F with 5 significant digits and four blanks from 0.0999995 up
      // to 99999.5 (not included), else E; narrower, E loses its leading
      // zero, then overflows.
      {'G', 12, 5, {{0.0, "  0.0000    "}, {-0.0, " -0.0000    "}, {1.0, "  1.0000    "}, {-12.3456, " -12.346    "},
                    {9.99996, "  10.000    "}, {99999.4, "  99999.    "}, {99999.5, " 0.10000E+06"},
                    {0.0999996, " 0.10000    "}, {0.099999, " 0.99999E-01"}, {-1e-10, "-0.10000E-09"}}},
      {'G', 11, 5, {{-1e-10, "-.10000E-09"}}},
      {'G', 10, 5, {{-1e-10, "**********"}}},
      // E: a carry that changes the exponent, three-digit exponents without
      // the letter, overflow of the field.
      {'E', 10, 3, {{9.9996, " 0.100E+02"}, {-9.9949, "-0.999E+01"}}},
      {'E', 12, 5, {{1e100, " 0.10000+101"}, {1e-100, " 0.10000E-99"}, {0.0, " 0.00000E+00"}}},
      {'E', 10, 5, {{1.0, ".10000E+01"}}},
      {'E', 9, 5, {{1.0, "*********"}}},
  };
  for (const auto& c : cas)
    for (const auto& [x, attendu] : c.champs) {
      SCOPED_TRACE(std::string(1, c.forme) + std::to_string(c.w) + "." + std::to_string(c.d) + " of " +
                   std::to_string(x));
      const std::string obtenu = c.forme == 'F' ? FMT_F(x, c.w, c.d) : c.forme == 'G' ? FMT_G(x, c.w, c.d)
                                                                                      : FMT_E(x, c.w, c.d);
      EXPECT_EQ(obtenu, attendu);
    }
}
