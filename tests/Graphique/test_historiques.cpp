// The histories of the drawing window: lines cut to 118 characters, blank
// lines never kept, at most 19 command lines and 10 message lines, the
// oldest dropped first.
#include <gtest/gtest.h>

#include <string>

#include "Graphique/DS1_REMPLITAB_LASTCMD.hpp"
#include "Graphique/DS1_SEANCE.hpp"

namespace {

using namespace DS1_REMPLITAB_LASTCMD;

TEST(Historiques, LesLignesSeRangentDeLaPlusAncienneALaPlusRecente) {
  DS1_SEANCE::Seance seance;
  auto& h = seance.historique;
  struct Cas {
    const char* quoi;
    int option;
    int* nb;
    const std::string* table;
    int max;
  };
  const Cas cas[] = {{"commandes", 1, &h.DS1_TMD_NBCMD, h.DS1_TMD_TABCMD.data(), 19},
                     {"messages", 0, &h.DS1_TMD_NBMSG, h.DS1_TMD_TABMSG.data(), 10}};
  for (const Cas& c : cas) {
    *c.nb = 0;
    DS1_REMPLITAB_DERNIERECOMMANDECOMON(seance.historique, c.option, "     ");
    DS1_REMPLITAB_DERNIERECOMMANDECOMON(seance.historique, c.option, "");
    EXPECT_EQ(*c.nb, 0) << c.quoi;
    for (int k = 1; k <= c.max + 1; ++k)
      DS1_REMPLITAB_DERNIERECOMMANDECOMON(seance.historique, c.option, "zoom " + std::to_string(k));
    // One more than the capacity: the first line dropped, the count kept.
    EXPECT_EQ(*c.nb, c.max) << c.quoi;
    EXPECT_EQ(c.table[0].substr(0, 7), "zoom 2 ") << c.quoi;
    EXPECT_EQ(c.table[std::size_t(c.max - 1)].substr(0, 7), "zoom " + std::to_string(c.max + 1)) << c.quoi;
    EXPECT_EQ(c.table[0].size(), 118u) << c.quoi;
  }
  // A long line keeps its first 118 characters; an unknown option nothing.
  h.DS1_TMD_NBCMD = 0;
  DS1_REMPLITAB_DERNIERECOMMANDECOMON(seance.historique, 1, std::string(117, 'a') + "bc");
  EXPECT_EQ(h.DS1_TMD_TABCMD[0], std::string(117, 'a') + "b");
  DS1_REMPLITAB_DERNIERECOMMANDECOMON(seance.historique, 2, "rien");
  EXPECT_EQ(h.DS1_TMD_NBCMD, 1);
  EXPECT_EQ(h.DS1_TMD_NBMSG, 10);
}

}  // namespace
