// Node (6), bar (20) and generation (12) commands.
#include "MODELE_ESSAI.hpp"

namespace {

using namespace essai_modele;
using namespace MDL_MODELE_MOD;

class NoeudsBarres : public Modele {
 protected:
  void plan(int n = 20, int b = 20) {
    EXPECT_EQ(executer("STRUCTURE " + std::to_string(n) + " " + std::to_string(b) + " 2\nOPTIONS PLAN\nNBPTE 100\n"), "");
  }
};

TEST_F(NoeudsBarres, NodeLines) {
  plan();
  struct Cas {
    const char* lignes;
    std::vector<int> noeuds;
    std::vector<double> xy;
    const char* message;
  } cas[] = {
      {"1, 2\n", {1, 2}, {0, 0}, ""},                          // no coordinates
      {"1 A 3 5 6\n", {1, 2, 3}, {5, 6}, ""},            // a list, then X Y
      {"4 X 1 Y 2 Z 3\n", {4}, {1, 2}, "attention : coordonnee : Z ignoree"},
      {"0 1 1\n", {}, {}, "erreur : numero de noeud :"},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.lignes);
    const auto sortie = executer(std::string("NOEUD\n") + c.lignes);
    for (int u : c.noeuds) {
      ASSERT_GT(noeud(u), 0);
      EXPECT_EQ(coords(noeud(u)), c.xy);
      EXPECT_TRUE(PRS_MOD::PRS_EST_ACTIF_NOEUD(noeud(u)));
    }
    if (*c.message) {
      EXPECT_EQ(compter(sortie, c.message), 1) << sortie;
    }
  }
}

// Three positional coordinates in a plane frame: only two are read before
// the end of the line is required.
TEST_F(NoeudsBarres, ThirdPositionalCoordinateIsASyntaxError) {
  plan();
  const auto sortie = executer("NOEUD\n5 1 2 3\n");
  EXPECT_EQ(compter(sortie, "erreur : definition de noeuds, erreur de syntaxe"), 1);
  EXPECT_EQ(noeud(5), 0);
}

TEST_F(NoeudsBarres, RedefinedNodeWarnsOnce) {
  plan();
  const auto sortie = executer("NOEUD\n3 1 1\n3 2 2\n");
  EXPECT_EQ(compter(sortie, "attention : redefinition du noeud :"), 1);
  EXPECT_EQ(coords(noeud(3)), (std::vector<double>{2, 2}));
  EXPECT_EQ(MDL_NB_NOEUD, 1);
}

TEST_F(NoeudsBarres, NodeMaximumDropsTheRestOfTheLine) {
  plan(2);
  const auto sortie = executer("NOEUD\n1, 2, 3, 4 Z 1\n");
  EXPECT_EQ(compter(sortie, "erreur : nombre maximum de noeud atteint : noeud 3 (2 au plus, premier nombre de "
                            "STRUCTURE)\n"),
            1)
      << sortie;
  EXPECT_EQ(compter(sortie, "ignoree"), 0);  // the flag warnings are dropped too
  EXPECT_EQ(MDL_NB_NOEUD, 2);
}

// One command, lines of shrinking length (each line's list replaces the
// last one whole), user numbers far apart and a number met twice.
TEST_F(NoeudsBarres, LinesOfOneCommandAreReadEachOnItsOwn) {
  plan();
  const auto sortie = executer(
      "NOEUD\n7, 1000000, 2000000000, 3 1 2\n"
      "5 4 0\n"
      "1000000 9 9\n"
      "BARRE\n11, 12 DE 7 A 2000000000\n"
      "999999 DE 5 A 1000000\n");
  EXPECT_EQ(MDL_NB_NOEUD, 5);
  EXPECT_EQ(MDL_NB_BAR, 3);
  // Internal numbers in the order met, whatever the user numbers.
  EXPECT_EQ((std::vector<int>{noeud(7), noeud(1000000), noeud(2000000000), noeud(3), noeud(5)}),
            (std::vector<int>{1, 2, 3, 4, 5}));
  EXPECT_EQ(noeud(999999), 0);
  EXPECT_EQ(coords(noeud(7)), (std::vector<double>{1, 2}));
  EXPECT_EQ(coords(noeud(5)), (std::vector<double>{4, 0}));
  EXPECT_EQ(coords(noeud(1000000)), (std::vector<double>{9, 9}));  // the later line holds
  EXPECT_EQ(compter(sortie, "attention : redefinition du noeud :"), 1) << sortie;
  EXPECT_EQ(fins(barre(12)), (std::vector<int>{1, 3}));
  EXPECT_EQ(fins(barre(999999)), (std::vector<int>{5, 2}));
}

TEST_F(NoeudsBarres, BarBeforeItsNodes) {
  plan();
  const auto sortie = executer("BARRE\n5 DE 1 A 2\nNOEUD\n1 0 0\n2 4 0\n");
  EXPECT_EQ(sortie, "");  // the nodes were not active: no redefinition warning
  const int b = barre(5);
  ASSERT_EQ(b, 1);
  EXPECT_EQ(fins(b), (std::vector<int>{noeud(1), noeud(2)}));
  EXPECT_EQ(noeud(1), 1);
  EXPECT_TRUE(PRS_MOD::PRS_EST_ACTIF_NOEUD(1));
  EXPECT_EQ(PRS_MOD::PRS_NB_PE[0], 2);
  EXPECT_EQ(MDL_NB_POINTS_ETUDE, 2);
  const auto p1 = point(1), p2 = point(2);
  EXPECT_EQ(p1.barre, b);
  EXPECT_EQ(p1.x, 0.0);
  EXPECT_EQ(p2.barre, b);
  EXPECT_NEAR(p2.x, 1.0, 1e-5);
  EXPECT_EQ(p1.code, 1);
}

TEST_F(NoeudsBarres, BarLines) {
  plan();
  const auto sortie = executer("BARRE\n1, 2, 3 10 20\n1 DE 10 A 30\n0 1 2\n4 -1 2\n");
  for (int u : {1, 2, 3}) ASSERT_GT(barre(u), 0);
  EXPECT_EQ(fins(barre(2)), (std::vector<int>{noeud(10), noeud(20)}));
  EXPECT_EQ(fins(barre(1)), (std::vector<int>{noeud(10), noeud(30)}));
  EXPECT_EQ(compter(sortie, "attention : redefinition des liaisons de l'element :"), 1);
  EXPECT_EQ(compter(sortie, "erreur : numero d'element :"), 1);
  EXPECT_EQ(compter(sortie, "erreur : numero de noeud :"), 1);
  EXPECT_EQ(MDL_NB_POINTS_ETUDE, 6);  // the redefined bar got no new points
  EXPECT_EQ(barre(4), 4);             // created, without ends
  EXPECT_EQ(PRS_MOD::PRS_NB_PE[3], 0);
}

TEST_F(NoeudsBarres, BarSyntaxAndWrongItem) {
  plan();
  const auto sortie = executer("BARRE\n1 2 3 4\n2 DE 1 DE 2\n");
  EXPECT_EQ(compter(sortie, "erreur : definition d'elements, erreur de syntaxe"), 1);
  EXPECT_EQ(barre(1), 0);
  ASSERT_EQ(statuts.size(), 1u);
  EXPECT_EQ(statuts[0], 100);  // a wrong keyword where 1002 is due stops the command
  EXPECT_EQ(barre(2), 0);
}

TEST_F(NoeudsBarres, BarsAfterActivationStartInactive) {
  plan();
  MDL_MODE_ACTIVATION = 1;
  executer("BARRE\n1 1 2\n");
  EXPECT_FALSE(PRS_MOD::PRS_EST_ACTIF_BAR(barre(1)));
}

// A full point table leaves the bars without end points: reported once per
// command, with the count the structure needs (the points handed out and
// two for each bar left without them), by a bar command as by a generation.
TEST_F(NoeudsBarres, FullStudyPointTableIsReported) {
  const struct {
    const char* commande;
    const char* texte;
  } cas[] = {{"BARRE\n1 1 2\n2 2 3\n3, 4 3 4\n", "NBPTE 3, il en faut 8 (2 par barre)\n"},
             {"GENERER 4 BARRE 1 1 1 1 2 1\n", "NBPTE 3, il en faut 8 (2 par barre)\n"},
             {"BARRE\n1 1 2\n", nullptr}};
  for (const auto& c : cas) {
    SCOPED_TRACE(c.commande);
    EXPECT_EQ(executer("STRUCTURE 20 20 2\nOPTIONS PLAN\nNBPTE 3\n"), "");
    const auto sortie = executer(c.commande);
    EXPECT_EQ(compter(sortie, "erreur : nombre maximum de sections d'etude atteint"), c.texte ? 1 : 0) << sortie;
    if (!c.texte) continue;
    EXPECT_EQ(compter(sortie, std::string("erreur : nombre maximum de sections d'etude atteint : ") + c.texte), 1)
        << sortie;
    EXPECT_EQ(PRS_MOD::PRS_NB_PE[0], 2);
    EXPECT_EQ(PRS_MOD::PRS_NB_PE[1], 0);
    EXPECT_EQ(MDL_NB_POINTS_ETUDE, 2);
    EXPECT_EQ(point(3).barre, 0);  // no lone point left on bar 2
  }
}

// Without NBPTE the bars get no end point: said once per command, with what
// to do.
TEST_F(NoeudsBarres, NoStudyPointTable) {
  EXPECT_EQ(executer("STRUCTURE 20 20 2\nOPTIONS PLAN\n"), "");
  const auto sortie = executer("BARRE\n1 1 2\n3 2 3\n");
  EXPECT_EQ(compter(sortie, "erreur : barres sans sections d'etude : NBPTE doit preceder BARRE"), 1);
  EXPECT_EQ(fins(barre(1)), (std::vector<int>{1, 2}));
}

TEST_F(NoeudsBarres, NodeMaximumWhileCreatingABarEndStops) {
  plan(1);
  executer("BARRE\n1 1 2\n");
  ASSERT_EQ(statuts.size(), 1u);
  EXPECT_EQ(statuts[0], 100);
}

TEST_F(NoeudsBarres, NodeGeneration) {
  plan();
  struct Cas {
    const char* type;
    const char* ligne;
    std::vector<std::vector<double>> attendus;  // number, coordinates
    const char* message;
  } cas[] = {
      {"PLAN", "3 NOEUD 1 1 0 1 5 0", {{1, 0, 5}, {2, 1, 5}, {3, 2, 5}}, ""},
      {"PLAN", "2 NOEUD NOMBRE 10 5 Y 1 2 X 3 0", {{10, 3, 1}, {15, 3, 3}}, ""},
      {"PLAN", "2 NOEUD 4 0 Y 1 1", {{4, 0, 1}, {5, 0, 2}}, ""},  // increment 0 means 1
      {"PLAN", "2 NOEUD 1 1 Z 1 1", {{1, 0, 0}, {2, 0, 0}}, "attention : coordonnee : Z ignoree"},
      {"ESPACE", "2 NOEUD 1 1 1 1 2 2", {{1, 1, 2, 0}, {2, 2, 4, 0}}, ""},
      {"PLAN", "0 NOEUD 1 1 0 1", {}, ""},
      {"PLAN", "2 NOEUD NOEUD", {}, "erreur : definition de noeuds, erreur de syntaxe"},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.ligne);
    executer(std::string("STRUCTURE 20 20 2\nOPTIONS ") + c.type + "\n");
    const auto sortie = executer(std::string("GENERER ") + c.ligne + "\n");
    EXPECT_EQ(MDL_NB_NOEUD, int(c.attendus.size()));
    for (const auto& a : c.attendus) {
      const int i = noeud(int(a[0]));
      ASSERT_GT(i, 0);
      EXPECT_EQ(coords(i), std::vector<double>(a.begin() + 1, a.end()));
    }
    if (*c.message)
      EXPECT_EQ(compter(sortie, c.message), 1) << sortie;
    else
      EXPECT_EQ(sortie, "");
  }
}

TEST_F(NoeudsBarres, BarGeneration) {
  plan();
  const auto sortie = executer("GENERER 3 BARRE 1 1 1 1.5 2 1\nGENERER 2 BARRE 11 10 DE 5 0 A 6 0\n");
  EXPECT_EQ(sortie, "");
  // the origin steps by 1: the fraction is lost at each step
  EXPECT_EQ(fins(barre(1)), (std::vector<int>{noeud(1), noeud(2)}));
  EXPECT_EQ(fins(barre(2)), (std::vector<int>{noeud(2), noeud(3)}));
  EXPECT_EQ(fins(barre(3)), (std::vector<int>{noeud(3), noeud(4)}));
  EXPECT_EQ(fins(barre(21)), (std::vector<int>{noeud(5), noeud(6)}));
  EXPECT_FALSE(PRS_MOD::PRS_EST_ACTIF_NOEUD(noeud(5)));
  EXPECT_EQ(PRS_MOD::PRS_NB_PE[size_t(barre(21) - 1)], 2);
  EXPECT_EQ(MDL_NB_POINTS_ETUDE, 10);
}

}  // namespace

// Node and bar lines read from a data file, in the forms a file holds:
// blanks and tabs before the numbers, comment lines and comments after the
// numbers, CR LF ends, a line cut by ";", numbers written every way the
// reader takes, and lines in error (a malformed number, a stray character),
// each reported and dropped while the lines after them are read.
TEST_F(NoeudsBarres, LinesOfADataFile) {
  plan();
  const std::string chemin = essai_modele::fichier_du_test("qor_noeuds_barres_") + ".qor";
  {
    std::ofstream f(chemin, std::ios::binary);
    f << "NOEUD\n"
         "! the deck's first nodes\n"
         "1 0 0\n"
         "  \t2   +2.   .5   ! a comment after the numbers\n"
         "3 -1.5E1 2D0\r\n"
         "4 (1+2) 1e-1 ; 5 7 8\n"
         "\n"
         "6 1.2.3 1\n"
         "7 # 1\n"
         "8 -0 250E-2\n"
         "BARRE\n"
         "  ! bars between them\n"
         "1 DE 1 A 2\n"
         "2 de 3 a 4 ! lower-case words\n"
         "3 DE 4 A 1.2.3\n";
  }
  int ier = 0;
  DEC_LECTEUR_MOD::DEC_EMPILER_FICHIER(chemin, ier);
  ASSERT_EQ(ier, 0);
  const auto sortie = executer("");
  std::filesystem::remove(chemin);
  const struct {
    int numero;
    std::vector<double> xy;
  } noeuds[] = {{1, {0, 0}}, {2, {2, 0.5}}, {3, {-15, 2}}, {4, {3, 0.1}}, {5, {7, 8}}, {8, {0, 2.5}}};
  for (const auto& n : noeuds) {
    SCOPED_TRACE(n.numero);
    ASSERT_GT(noeud(n.numero), 0);
    EXPECT_EQ(coords(noeud(n.numero)), n.xy);
  }
  EXPECT_EQ(noeud(6), 0);
  EXPECT_EQ(noeud(7), 0);
  EXPECT_EQ(fins(barre(1)), (std::vector<int>{noeud(1), noeud(2)}));
  EXPECT_EQ(fins(barre(2)), (std::vector<int>{noeud(3), noeud(4)}));
  EXPECT_EQ(barre(3), 0);
  // The reader's message (1096) on the bad token, then the command's syntax
  // message (1005 nodes, 1011 bars), each naming the file's line.
  EXPECT_EQ(compter(sortie, "erreur : nombre mal forme : 1.2.3"), 2) << sortie;
  EXPECT_EQ(compter(sortie, "erreur : caractere non autorise : #"), 1) << sortie;
  EXPECT_EQ(compter(sortie, "erreur : definition de noeuds, erreur de syntaxe"), 2) << sortie;
  EXPECT_EQ(compter(sortie, "erreur : definition d'elements, erreur de syntaxe"), 1) << sortie;
  for (const char* ligne : {"Ligne :     8 ", "Ligne :     9 ", "Ligne :    15 "})
    EXPECT_EQ(compter(sortie, ligne), 2) << ligne << "\n" << sortie;
}

namespace {

// The node past the maximum is named wherever it would be made: by NOEUD,
// as a bar's end, as a support's node.
TEST_F(NoeudsBarres, TheNodePastTheMaximumIsNamed) {
  for (const std::string lignes : {"NOEUD\n1 0 0\n2 1 0\n7 2 0\n", "BARRE\n1 1 2\n2 2 7\n",
                                   "NOEUD\n1 0 0\n2 1 0\nAPPUI\n1 NOEUD 7 DY\n"}) {
    SCOPED_TRACE(lignes);
    plan(2);
    const auto sortie = executer(lignes);
    EXPECT_EQ(compter(sortie, "erreur : nombre maximum de noeud atteint : noeud 7 (2 au plus, premier nombre de "
                              "STRUCTURE)\n"),
              1)
        << sortie;
    EXPECT_EQ(MDL_NB_NOEUD, 2);
  }
}

}  // namespace
