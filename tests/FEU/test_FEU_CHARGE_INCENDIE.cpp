// The instruction append of the fire phasing load: what the record keeps of
// the code, the parameters and the list handed to it.
#include <gtest/gtest.h>

#include <vector>

#include "FEU/QOR_CALCUL_CHARGE_INCENDIE_RESOL_MOD.hpp"

namespace {

using namespace QOR_CALCUL_CHARGE_INCENDIE_RESOL_MOD;
using namespace QOR_CHGPHS_STR_MOD;

// One table of cases: the record keeps NPARAM values (a longer array cut, a
// shorter one completed with zeros) and NLIST entries when NLIST is
// positive (none otherwise: every bar); the other integers 0, no titles;
// each append goes after the last.
TEST(FEU_CHARGE_INCENDIE, AppendKeepsWhatItsCountsSay) {
  struct Cas {
    std::int32_t code, nparam;
    std::vector<double> param;
    std::int32_t nlist;
    std::vector<double> liste;
    std::vector<double> param_garde;
    bool avec_liste;
  };
  const std::vector<Cas> cas = {
      {9, 12, std::vector<double>(24, 1.5), 1, {7}, std::vector<double>(12, 1.5), true},
      {7, 11, {12, 0, 0, 0, 1}, 2, {3, 4}, {12, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0}, true},
      {11, 3, {0, -1, 1}, 0, {}, {0, -1, 1}, false},
      {5, 2, {1, 2}, -1, {}, {1, 2}, false},
      {54, 0, {}, 0, {}, {}, false},
  };
  CHGPHS0_STR r;
  for (std::size_t i = 0; i < cas.size(); ++i) {
    const auto& c = cas[i];
    int ier = -1;
    LOC_AJOUTER_CHARGE_LISTE(c.code, c.nparam, c.param, c.nlist, c.liste, r, ier);
    ASSERT_EQ(ier, 0);
    ASSERT_EQ(CHGPHS_STR0_NB_INSTR1(r), std::int32_t(i + 1));
    const auto p = CHGPHS_STR0_PARAMS(r, std::int32_t(i + 1));
    EXPECT_EQ(p[0], c.code) << i;
    for (int k : {1, 2, 3, 4}) EXPECT_EQ(p[std::size_t(k)], 0) << i;
    EXPECT_EQ(p[5], c.nparam) << i;
    EXPECT_EQ(p[6], c.nlist) << i;
    const auto& s = (*r.TAB_STR1)[i];
    ASSERT_TRUE(s.TAB_PARAM.has_value());
    EXPECT_EQ(*s.TAB_PARAM, c.param_garde) << i;
    EXPECT_EQ(s.TAB_LIST.has_value(), c.avec_liste) << i;
    if (c.avec_liste) {
      EXPECT_EQ(*s.TAB_LIST, c.liste) << i;
    }
  }
}

}  // namespace
