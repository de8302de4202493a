// Numbers written into fixed-width fields, against values worked by hand
// from the writing rule (digits truncated after adding a tenth of the last
// written unit).
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "Decode/QOR_TRANSFORM_MOD.hpp"

namespace {

std::string reel(int mode, double v, int w) {
  std::string t(size_t(w), '?');
  QOR_TRANSFORM_REEL_CHAINCAR(mode, v, w, t.data());
  return t;
}

TEST(TransformReel, FixedAndExponentForms) {
  struct Cas {
    int mode;
    double v;
    int w;
    const char* attendu;
  } cas[] = {
      // width 7, mode 0: decimals shrink as the integer part grows
      {0, 3.14159, 7, " 3.1416"},
      {0, 2.5, 7, " 2.5000"},
      {0, -2.5, 7, "-2.5000"},
      {0, 0.0, 7, " 0.0000"},
      {0, 12.3456, 7, " 12.345"},
      {0, 999.994, 7, " 999.99"},
      {0, 999.999, 7, "1000.00"},
      {0, 1234.5, 7, " 1234.5"},
      {0, 12345.6, 7, " 12345."},
      {0, 123456, 7, " 1.E+05"},
      {0, 0.05, 7, " 0.0500"},  // w = 7: no exponent form below 0.1
      // wider fields, mode 0: magnitudes below 0.1 in exponent form
      {0, 0.005, 10, " 5.000E-03"},
      {0, 0.05, 10, " 5.000E-02"},
      {0, 0.5, 10, " 0.5000000"},
      // option 1, width 8, as the drawing labels use it
      {1, 0.4, 8, " 0.40000"},
      {1, 2.5, 8, " 2.50000"},
      {1, 999999, 8, " 999999."},
      {1, 1000000, 8, " 1.0E+06"},
      {1, 0.05, 8, " 0.05000"},
      // mode 2: always the exponent form
      {2, 0.5, 10, " 0.500E+00"},
      {2, 123.456, 10, " 1.234E+02"},
      {2, -0.0025, 10, "-2.500E-03"},
      {2, 1.0, 10, " 1.000E+00"},
      // a carry beyond the first digit lands in position 1
      {0, 9.99999, 7, "10.0000"},
      {2, 9.99999e5, 10, "10.000E+05"},
      // no room: asterisks
      {2, 1.0, 6, "******"},
      {0, 1e100, 10, "**********"},
      {2, 1e-120, 10, "**********"},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(std::to_string(c.mode) + " " + std::to_string(c.v) + " " + std::to_string(c.w));
    EXPECT_EQ(reel(c.mode, c.v, c.w), c.attendu);
  }
}

TEST(TransformEntier, AlignmentSignAndOverflow) {
  struct Cas {
    int v;
    int w;
    const char* attendu;
    int nb;
  } cas[] = {
      {123, 5, "  123", 3},    {-45, 5, "  -45", 3},        {-45, -6, "-45   ", 3},
      {0, 3, "  0", 1},        {123456, 3, "***", 6},       {-100, 3, "***", 4},
      {INT_MIN, 11, "-2147483648", 11}, {INT_MAX, -10, "2147483647", 10},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.v);
    std::string t(size_t(std::abs(c.w)) + 2, '#');
    int nb = -1;
    QOR_TRANSFORM_ENTIER_CHAINCAR(c.v, c.w, nb, t.data());
    EXPECT_EQ(t.substr(0, size_t(std::abs(c.w))), c.attendu);
    EXPECT_EQ(t.substr(size_t(std::abs(c.w))), "##") << "the rest of the text is untouched";
    EXPECT_EQ(nb, c.nb);
  }
}

TEST(TransformCaracteres, CodesFoldToUpperCase) {
  char c = 0;
  QOR_TRANSFORM_CODASCII_CAR(c, 1, 'a');
  EXPECT_EQ(c, 'A');
  QOR_TRANSFORM_CODASCII_CAR(c, 1, 0xE9);  // e acute
  EXPECT_EQ(std::uint8_t(c), 0xC9);
  EXPECT_EQ(QOR_TRANSFORM_CAR_CODASCII_MOD::QOR_TRANSFORM_CAR_CODASCII('z', 1), 'Z');
  QOR_FIXER_MAJUSCULES(false);
  EXPECT_EQ(QOR_TRANSFORM_CAR_CODASCII_MOD::QOR_TRANSFORM_CAR_CODASCII('z', 1), 'z');
  QOR_FIXER_MAJUSCULES(true);
}

}  // namespace
