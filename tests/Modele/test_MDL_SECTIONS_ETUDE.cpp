// Study sections command (101).
#include "MODELE_ESSAI.hpp"

namespace {

using namespace essai_modele;
using namespace MDL_MODELE_MOD;

class Sections : public Modele {
 protected:
  void SetUp() override {
    Modele::SetUp();
    EXPECT_EQ(executer("STRUCTURE 10 10 2\nOPTIONS PLAN\nNBPTE 40\nNOEUD\n1 0 0\n2 4 0\n3 8 0\n4 9 0\n5 10 0\n"
                       "BARRE\n1 1 2\n2 2 3\n3 3 4\n4 4 5\n"),
              "");
  }
  // points attached to a user bar: (abscissa kind, abscissa, code)
  std::vector<std::tuple<int, double, int>> points(int u) {
    std::vector<std::tuple<int, double, int>> r;
    for (int p = 1; p <= MDL_NB_POINTS_ETUDE + 5; ++p) {
      const auto a = point(p);
      if (a.ier == 0 && a.barre == barre(u)) r.emplace_back(a.genre, a.x, a.code);
    }
    return r;
  }
  using P = std::vector<std::tuple<int, double, int>>;
};

TEST_F(Sections, RestartThenMidSpanForcePoints) {
  EXPECT_EQ(executer("SECTIONS EFFORT TOUT\nSECTION 0.5\nNOEUD\n"), "");
  for (int u = 1; u <= 4; ++u) {
    const auto p = points(u);
    ASSERT_EQ(p.size(), 3u) << u;
    EXPECT_EQ(p[2], (std::tuple<int, double, int>{0, 0.5, 1}));
    EXPECT_EQ(PRS_MOD::PRS_NB_PE[size_t(barre(u) - 1)], 3);
  }
  EXPECT_EQ(MDL_NB_POINTS_ETUDE, 12);
}

TEST_F(Sections, KeepModeAddsToTheExistingPoints) {
  executer("SECTIONS CUMULER\nDEPLA 2\nSECTION ABSOLU 1, 3\nNOEUD\n");
  EXPECT_EQ(points(2).size(), 4u);
  EXPECT_EQ(MDL_NB_POINTS_ETUDE, 10);
  EXPECT_EQ(std::get<2>(points(2)[3]), 2);
}

TEST_F(Sections, DropModeKeepsOnlyTheNewPoints) {
  executer("SECTIONS REMPLACER\n3, 4\nSECTION 0, 1\nNOEUD\n");
  EXPECT_TRUE(points(1).empty());
  EXPECT_TRUE(points(2).empty());
  EXPECT_EQ(PRS_MOD::PRS_NB_PE[0], 0);
  for (int u : {3, 4}) {
    const auto p = points(u);
    ASSERT_EQ(p.size(), 2u);
    EXPECT_EQ(std::get<1>(p[0]), 0.0);
    EXPECT_NEAR(std::get<1>(p[1]), 1.0, 1e-5);
  }
}

TEST_F(Sections, CloseAbscissaBecomesBoth) {
  executer("SECTIONS CUMULER\nEFFORT 1\nSECTION 0.5\nDEPLA 1\nSECTION 0.500004\nNOEUD\n");
  const auto p = points(1);
  ASSERT_EQ(p.size(), 3u);
  EXPECT_EQ(std::get<2>(p[2]), 3);
  EXPECT_EQ(std::get<1>(p[2]), 0.500004);
}

TEST_F(Sections, AbsoluteZeroMatchesTheRelativeEndPoint) {
  executer("SECTIONS CUMULER\nEFFORT 1\nSECTION ABSOLU 0\nNOEUD\n");
  EXPECT_EQ(points(1).size(), 2u);
}

// A section written in the other kind of abscissa than an existing one, at
// the same place of the bar, is that section: on bar 1 (4 m), ABSOLU 4 is
// its end section (relative 1), ABSOLU 2 its mid-span 0.5. The point keeps
// its kind and abscissa; its code becomes both when the codes differ.
TEST_F(Sections, AbsoluteAndRelativeAtTheSamePlaceAreOneSection) {
  struct Cas {
    const char* lignes;
    P attendus;
  };
  const double fin = std::get<1>(points(1)[1]);  // the stored relative end (0.999999)
  const std::vector<Cas> cas = {
      // the end section at the bar's length
      {"SECTIONS CUMULER\nDEPLA 1\nSECTION ABSOLU 4\n", {{0, 0.0, 1}, {0, fin, 3}}},
      // restart with both kinds kept at the ends and mid-span, given absolute
      {"SECTIONS EFFORT DEPLA 1\nSECTION ABSOLU 0, 2, 4\n", {{1, 0.0, 3}, {0, fin, 3}, {1, 2.0, 3}}},
      // an absolute point met by a relative one
      {"SECTIONS CUMULER\nEFFORT 1\nSECTION ABSOLU 2\nDEPLA 1\nSECTION RELATIF 0.5\n",
       {{0, 0.0, 1}, {0, fin, 1}, {1, 2.0, 3}}},
      // within 1e-5 of the length: still the end; 1 cm short: a section of its own
      {"SECTIONS CUMULER\nDEPLA 1\nSECTION ABSOLU 4.00002, 3.99\n", {{0, 0.0, 1}, {0, fin, 3}, {1, 3.99, 2}}},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.lignes);
    executer("SECTIONS\n1\nSECTION 0\nNOEUD\n");  // back to the two end points
    ASSERT_EQ(points(1).size(), 2u);
    EXPECT_EQ(executer(std::string(c.lignes) + "NOEUD\n"), "");
    EXPECT_EQ(points(1), c.attendus);
    EXPECT_EQ(PRS_MOD::PRS_NB_PE[size_t(barre(1) - 1)], int(c.attendus.size()));
  }
}

TEST_F(Sections, AbscissaOutsideTheBar) {
  const auto sortie = executer("SECTIONS CUMULER\n1\nSECTION 0.2, 1.5, 0.7\nNOEUD\n");
  EXPECT_EQ(compter(sortie, "exterieure a la barre"), 1);
  EXPECT_EQ(points(1).size(), 3u);  // 0.7 dropped with the rest
}

TEST_F(Sections, CodeCarriesToTheNextLine) {
  executer("SECTIONS CUMULER\nDEPLA 1\nSECTION 0.3\n2\nSECTION 0.3\nNOEUD\n");
  EXPECT_EQ(std::get<2>(points(1)[2]), 2);
  EXPECT_EQ(std::get<2>(points(2)[2]), 2);
}

TEST_F(Sections, UnknownBarIsCreatedWithItsEndPoints) {
  executer("SECTIONS CUMULER\n8\nSECTION 0.5\nNOEUD\n");
  ASSERT_GT(barre(8), 0);
  EXPECT_EQ(PRS_MOD::PRS_NB_PE[size_t(barre(8) - 1)], 3);
  EXPECT_EQ(MDL_NB_POINTS_ETUDE, 11);
}

TEST_F(Sections, FullPointTable) {
  const auto sortie = executer("SECTIONS CUMULER\nTOUT\nSECTION 0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9\nNOEUD\n");
  // 4 bars of 2 end points and 9 sections each: 4 x 11 = 44 for NBPTE 40,
  // said once for the line.
  EXPECT_EQ(compter(sortie, "erreur : nombre maximum de sections d'etude atteint : NBPTE 40, il en faut 44\n"), 1)
      << sortie;
  EXPECT_EQ(compter(sortie, "sections d'etude atteint"), 1) << sortie;
  EXPECT_EQ(MDL_NB_POINTS_ETUDE, 40);
}

TEST_F(Sections, Item126EndsTheCommand) {
  const auto sortie = executer("SECTIONS SURCH\nNOEUD\n9 1 1\n");
  EXPECT_EQ(compter(sortie, "erreur : definition des sections d'etude, erreur de syntaxe"), 1);
  EXPECT_GT(noeud(9), 0);
  EXPECT_EQ(MDL_NB_POINTS_ETUDE, 8);
}

TEST_F(Sections, SyntaxErrorGoesOnWithTheNextLine) {
  const auto sortie = executer("SECTIONS CUMULER\n1 X\n2\nSECTION 0.5\nNOEUD\n");
  EXPECT_EQ(compter(sortie, "erreur : definition des sections d'etude, erreur de syntaxe"), 1);
  EXPECT_EQ(points(2).size(), 3u);
}

}  // namespace
