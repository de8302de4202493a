// Values at both ends of every bar of a stored result.
#include <gtest/gtest.h>

#include <vector>

#include "RecordsEssai.hpp"
#include "Resu/QOR_RESU_UTIL_MOD.hpp"
#include "ResuBase.hpp"

using namespace QOR_RESU_UTIL_MOD;
using namespace qor_test_resu;

namespace {

class BoutsDeBarres : public ResuBase {};

TEST_F(BoutsDeBarres, FirstAndLastSectionOfEachBar) {
  // Bar 1: sections of values 10 + m/4 and 20 + m/4; bar 2 without results;
  // bar 3 a single section of values -m.
  RESU_STR r1 = exemple(210, 1), r5 = exemple(210, 2);
  int ier = 0;
  RESU_ECRIRE_BD(1, 1, r1, ier);
  RESU_ECRIRE_BD(5, 1, r5, ier);
  ASSERT_EQ(ier, 0);
  std::vector<double> t(3 * 2 * 2, -1), idl(6, -1);
  TableEffortsBarres tab{t, 3, 2};
  QOR_RESU_LECT_RESU_BAR(1, 1, &tab, 1, idl, ier);
  ASSERT_EQ(ier, 0);
  EXPECT_EQ(idl, (std::vector<double>{10, 0, 0, 20, 0, 0}));
  EXPECT_EQ(tab(1, 2, 1), 10.25);
  EXPECT_EQ(tab(1, 2, 2), 20.25);
  EXPECT_EQ(tab(2, 1, 1), 0);
  EXPECT_EQ(tab(3, 2, 1), -1);
  EXPECT_EQ(tab(3, 2, 2), -1) << "a single section serves both ends";
  // An envelope gives its maxima, never its minima.
  QOR_RESU_LECT_RESU_BAR(5, 1, nullptr, 1, idl, ier);
  ASSERT_EQ(ier, 0);
  EXPECT_EQ(idl[0], 11.25);
  EXPECT_EQ(idl[3], 21.25);
}

// A chosen force component is read where the section's coding keeps it:
// bar 3 keeps positions 4 to 6 only (no force), so its first value is not
// read as N; bar 1's first section keeping only position 2 gives N from
// its last section at both ends. The bars without the value are named.
TEST_F(BoutsDeBarres, ComponentReadWhereTheCodingKeepsIt) {
  RESU_STR r = exemple(210, 1);
  bool avec = false;
  std::int32_t n = 0;
  RESU_POINTER_BAR(r, 1, avec, n);
  RESU_POINTER_SE(r, 1);
  RESU_POINTEURS_RES_SE(r).codage[0] = 2;
  int ier = 0;
  RESU_ECRIRE_BD(1, 1, r, ier);
  ASSERT_EQ(ier, 0);
  const struct {
    int indice;
    std::vector<double> idl;
    std::vector<std::int32_t> sans;
  } cas[] = {{1, {20, 0, 0, 20, 0, 0}, {2, 3}}, {2, {10, 0, 0, 20.25, 0, 0}, {2, 3}}};
  for (const auto& c : cas) {
    SCOPED_TRACE(c.indice);
    std::vector<double> idl(6, -1);
    std::vector<std::int32_t> sans;
    QOR_RESU_LECT_RESU_BAR(1, 1, nullptr, c.indice, idl, ier, &sans);
    ASSERT_EQ(ier, 0);
    EXPECT_EQ(idl, c.idl);
    EXPECT_EQ(sans, c.sans);
  }
  // A table longer than the record's bars: its last row has no value.
  std::vector<double> idl(8, -1);
  std::vector<std::int32_t> sans;
  QOR_RESU_LECT_RESU_BAR(1, 1, nullptr, 1, idl, ier, &sans);
  EXPECT_EQ(sans, (std::vector<std::int32_t>{2, 3, 4}));
}

TEST_F(BoutsDeBarres, Refusals) {
  RESU_STR r = exemple(210, 1);
  int ier = 0;
  RESU_ECRIRE_BD(1, 1, r, ier);
  std::vector<double> idl(6);
  QOR_RESU_LECT_RESU_BAR(1, 1, nullptr, 4, idl, ier);  // beyond NDL
  EXPECT_EQ(ier, UTIL_ECHEC);
  testing::internal::CaptureStdout();
  QOR_RESU_LECT_RESU_BAR(1, 2, nullptr, 1, idl, ier);
  const std::string sortie = testing::internal::GetCapturedStdout();
  EXPECT_EQ(ier, UTIL_ECHEC);
  EXPECT_NE(sortie.find("non en base de donnees"), std::string::npos) << sortie;
}

}  // namespace
