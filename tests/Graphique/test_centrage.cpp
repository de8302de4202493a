// The names of result components by problem type, the legend form with the
// result kind and the case, and the centring line with its coefficient to
// one significant digit.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Graphique/DS1_CENTRAGE_MOD.hpp"

namespace {

using namespace DS1_CENTRAGE_MOD;

TEST(Centrage, LesNomsDesComposantes) {
  struct Cas {
    int type_pb, c;
    const char* ligne;
    int lg;
  };
  // Space frame: 6 forces, 4 stresses (7..10), 6 displacements (11..16), 4
  // pressures (17..20); plane frame and grid: 3, 2 (4, 5), 3 (6..8), 2 (9, 10).
  for (const Cas& k : std::vector<Cas>{{310, 9, "contr  VYWZ", 12},
                                       {210, 9, "press  PX  ", 12},
                                       {220, 2, "effort TZ  ", 12},
                                       {310, 14, "depla  RX  ", 12},
                                       {310, 20, "press  MX  ", 12},
                                       {220, 5, "contr  WZ  ", 12},
                                       {210, 6, "depla  DX  ", 12},
                                       {310, 23, "contrg         3", 17},
                                       {210, 21, "contrg         1", 17},
                                       {210, -1, "definition", 12},
                                       {310, 0, "depla", 12},
                                       {310, -2, "", 0}}) {
    int lg = -1;
    std::string l;
    DS1_RENVOICHAINE_FCTVAL(0, 1, 1, k.c, k.type_pb, lg, l);
    EXPECT_EQ(lg, k.lg) << k.ligne;
    std::string attendu = k.ligne;
    attendu.resize(std::size_t(k.lg), ' ');
    EXPECT_EQ(l.substr(0, std::size_t(lg)), attendu) << k.type_pb << " " << k.c;
  }
  // With the result kind and the case: envelope 12, component 6 of a space
  // frame.
  int lg = 0;
  std::string l;
  DS1_RENVOICHAINE_FCTVAL(1, 5, 12, 6, 310, lg, l);
  EXPECT_EQ(lg, 28);
  EXPECT_EQ(l, std::string("effort MZ   ") + " " + "env  " + " " + "       12");
  EXPECT_EQ(l.substr(13, 5), "env  ");
  EXPECT_EQ(l.substr(19, 9), "       12");
  DS1_RENVOICHAINE_FCTVAL(1, 5, 12, -2, 310, lg, l);
  EXPECT_EQ(lg, 0);
}

TEST(Centrage, LaLigneDeCentrage) {
  struct Cas {
    double coef;
    const char* queue;  // the coefficient's 8 columns
  };
  for (const Cas& k : std::vector<Cas>{{2.0, "  2.    "},
                                       {0.3, " 0.3    "},
                                       {0.96, "  1.    "},
                                       {9.2, "  9.    "},
                                       {9.6, " 0.1E+02"},
                                       {20.0, " 0.2E+02"},
                                       {0.04, " 0.4E-01"},
                                       {1234.0, " 0.1E+04"}}) {
    const std::string l = DS1_LIGNE_CENTRAGE("effort MZ   ", 12, k.coef);
    EXPECT_EQ(l, std::string("centr effort MZ   coef ") + k.queue) << k.coef;
    EXPECT_EQ(l.size(), 31u);
  }
  // A generalised stress keeps "contrg" without its number.
  EXPECT_EQ(DS1_LIGNE_CENTRAGE("contrg         3", 17, 2.0), "centr contrg      coef   2.    ");
}

}  // namespace
