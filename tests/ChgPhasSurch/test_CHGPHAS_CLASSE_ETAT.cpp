// Classes of the instruction words (the executor's first table) and the
// fixed widths of the trace names.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "ChgPhasSurch/CHGPHAS_CLASSE_ETAT.hpp"

namespace {

using namespace CHGPHAS_CLASSE_ETAT;

TEST(CHGPHAS_CLASSE_ETAT, EveryWordHasTheClassOfItsGroup) {
  // class -> its words, as the executor groups them
  const std::map<int, std::set<int>> groupes = {
      {1, {51}},
      {2, {20, 30, 34, 36, 38, 40, 44, 46}},
      {3, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 21, 31, 35, 37, 39, 41, 45, 47}},
      {4, {13, 48, 49, 50}},
      {5, {14, 15, 16, 17, 24, 25}},
      {6, {18, 22, 42}},
      {7, {19, 23, 43}},
      {8, {26, 28, 32, 52}},
      {9, {27, 29, 33, 53}},
      {10, {54}},
  };
  int vus = 0;
  for (const auto& [classe, mots] : groupes)
    for (int m : mots) {
      SCOPED_TRACE(m);
      EXPECT_EQ(INT_CLASSES_PGM(m), classe);
      ++vus;
    }
  EXPECT_EQ(vus, 54);  // every word 1..54 is in one group
  for (int m : {-1, 0, 55, 58, 1000}) EXPECT_EQ(INT_CLASSES_PGM(m), CL_AUCUNE) << m;
}

TEST(CHGPHAS_CLASSE_ETAT, NamesHaveTheirFixedWidths) {
  EXPECT_EQ(INT_IPGM(18), "DCX_ACTIV_BARRES        ");
  EXPECT_EQ(INT_IPGM(39), "DCX_ENLEVER_EQUIPAGES_ET");
  EXPECT_EQ(INT_IPGM(57), std::string(24, ' '));
  EXPECT_EQ(INT_IPGM(59), std::string(24, ' '));
  for (int m = 1; m <= 58; ++m) EXPECT_EQ(INT_IPGM(m).size(), 24u) << m;
  EXPECT_EQ(INT_CLASS(3), "CL_ET_CHARGEMENT ");
  EXPECT_EQ(INT_ETAT(15), "E_FIN_PREM_CHGMT");
  EXPECT_EQ(INT_ACTION(12), "RAPPEL_POS_BD");
  EXPECT_EQ(INT_ACTION(6), std::string(13, ' '));
  const std::string gardes = "===+= +++==*+===";
  for (int a = 1; a <= 16; ++a) EXPECT_EQ(INT_GARD(std::int16_t(a)), gardes.substr(std::size_t(a - 1), 1)) << a;
}

}  // namespace
