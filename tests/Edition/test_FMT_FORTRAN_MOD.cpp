// The edit forms against gfortran: each case is written by a small Fortran
// program compiled here, and by the formatter, and the two fields compared.
#include "Edition/FMT_FORTRAN_MOD.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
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

TEST(FMT_FORTRAN_MOD, TextsAndBuilder) {
  EXPECT_EQ(FMT_A("abcdef", 3), "abc");
  EXPECT_EQ(FMT_A("abc", 8), "     abc");
  EXPECT_EQ(FMT_X(3), "   ");
  EXPECT_EQ(FMT_I(12, 0), "12");
  const std::string l = LigneFmt().X(1).A("Noeud").I(12, 6).F(1.5, 8, 3);
  EXPECT_EQ(l, " Noeud    12   1.500");
  EXPECT_EQ(FMT_F(std::numeric_limits<double>::infinity(), 10, 2), "  Infinity");
  EXPECT_EQ(FMT_F(std::nan(""), 5, 2), "  NaN");
}
