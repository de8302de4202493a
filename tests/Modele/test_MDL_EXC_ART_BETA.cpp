// Eccentricity (60), hinge (61) and orientation angle (62) commands.
#include "MODELE_ESSAI.hpp"

namespace {

using namespace essai_modele;
using namespace MDL_MODELE_MOD;
namespace QRN = QRN_NOYAU_COMPATIBILITE;

class ExcArtBeta : public Modele {
 protected:
  void structure(const std::string& type) {
    EXPECT_EQ(executer("STRUCTURE 10 10 2\nOPTIONS " + type + "\nNBPTE 40\n"), "");
    executer("BARRE\n1 1 2\n2 2 3\n");
  }
  struct Exc {
    int ok1 = 0, ok2 = 0;
    std::vector<double> e1, e2;
  };
  Exc exc(int u) {
    Exc r;
    r.e1.assign(size_t(MDL_NB_COORD), -9);
    r.e2.assign(size_t(MDL_NB_COORD), -9);
    int ier = 0;
    QRN::QRN_DEF_LECT_EXC_BAR(0, barre(u), r.ok1, r.e1, r.ok2, r.e2, WB(), KB(), ier);
    return r;
  }
  std::pair<int, int> art(int u) {
    int a1 = -1, a2 = -1, ier = 0;
    QRN::QRN_DEF_LECT_ARTICULATION_BAR(0, barre(u), a1, a2, WB(), KB(), ier);
    return {a1, a2};
  }
  double beta(int u) {
    int code = 0, ier = 0;
    double b = -9;
    QRN::QRN_DEF_LECT_ROT_BETA(0, barre(u), code, b, WB(), KB(), ier);
    return b;
  }
};

TEST_F(ExcArtBeta, EccentricityOfAllBarsKeepsTheOtherComponents) {
  structure("PLAN");
  executer("EXCENTREMENT\n1 ORIGINE 0.1 0.2 EXTREMITE 0.3 0.4\n");
  const auto sortie = executer("EXCENTREMENT\nTOUT ORIGINE X 0.5\n");
  EXPECT_EQ(compter(sortie, "attention : redefinition des excentrements de la barre :"), 1);
  EXPECT_EQ(exc(1).e1, (std::vector<double>{0.5, 0.2}));
  EXPECT_EQ(exc(1).e2, (std::vector<double>{0.3, 0.4}));
  EXPECT_EQ(exc(2).e1, (std::vector<double>{0.5, 0}));
  EXPECT_EQ(exc(2).ok2, 0);
}

TEST_F(ExcArtBeta, ThirdComponentInThePlane) {
  structure("PLAN");
  struct Cas {
    const char* ligne;
    const char* message;
    std::vector<double> e1;
  } cas[] = {
      {"1 ORIGINE 0.1 0.2 0.3", "erreur : definition des excentrements de barre, erreur de syntaxe", {0, 0}},
      {"1 ORIGINE X 0.1 Z 0.3", "attention : excentrement : Z ignore", {0.1, 0}},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.ligne);
    const auto sortie = executer(std::string("EXCENTREMENT\n") + c.ligne + "\n");
    EXPECT_EQ(compter(sortie, c.message), 1) << sortie;
    EXPECT_EQ(exc(1).e1, c.e1);
  }
}

TEST_F(ExcArtBeta, EccentricityBeforeTheBarCommand) {
  structure("PLAN");
  executer("EXCENTREMENT\n7 EXTREMITE 1 0\nBARRE\n7 1 3\n");
  const auto e = exc(7);
  EXPECT_EQ(e.ok2, 1);
  EXPECT_EQ(e.e2, (std::vector<double>{1, 0}));
  EXPECT_EQ(fins(barre(7)), (std::vector<int>{noeud(1), noeud(3)}));
}

TEST_F(ExcArtBeta, EccentricityBackToZeroClearsItsFlag) {
  structure("PLAN");
  executer("EXCENTREMENT\n1 EXTREMITE Y 0.2\n");
  EXPECT_EQ(exc(1).ok2, 1);
  executer("EXCENTREMENT\n1 EXTREMITE Y 0\n");
  EXPECT_EQ(exc(1).ok2, 0);
}

TEST_F(ExcArtBeta, BetaOnlyInSpaceFrames) {
  structure("PLAN");
  const auto sortie = executer("BETA\n1 0.5\n");
  EXPECT_EQ(compter(sortie, "attention : angle beta ignore"), 2);  // the line, then the call that meets the end
  structure("ESPACE");
  EXPECT_EQ(executer("BETA\n1 0.5\n2\n"), "");
  EXPECT_EQ(beta(1), 0.5);
  EXPECT_EQ(beta(2), 0.0);
  EXPECT_EQ(compter(executer("BETA\n1 0.7\n"), "attention : redefinition de l'angle beta de la barre :"), 1);
  EXPECT_EQ(beta(1), 0.7);
}

TEST_F(ExcArtBeta, SpaceHinges) {
  structure("ESPACE");
  executer("ARTICULATION\n1 ORIGINE RY RZ\n");
  EXPECT_EQ(art(1), (std::pair<int, int>{1, 0}));
  // The end hinged too: nothing replaced, nothing said.
  const auto sortie = executer("ARTICULATION\n1 EXTREMITE RZ\n");
  EXPECT_EQ(compter(sortie, "attention : redefinition des articulations de la barre :"), 0) << sortie;
  EXPECT_EQ(art(1), (std::pair<int, int>{1, 3}));  // the origin keeps its hinge
  // The origin's release about y dropped: replaced, said.
  EXPECT_EQ(compter(executer("ARTICULATION\n1 ORIGINE RZ\n"), "attention : redefinition des articulations de la barre :"), 1);
  EXPECT_EQ(art(1), (std::pair<int, int>{3, 3}));
  executer("ARTICULATION\n2 ORIGINE RY\n");
  EXPECT_EQ(art(2), (std::pair<int, int>{2, 0}));
}

TEST_F(ExcArtBeta, PlaneHinges) {
  structure("PLAN");
  executer("ARTICULATION\n1 ORIGINE RZ EXTREMITE RZ\n");
  EXPECT_EQ(art(1), (std::pair<int, int>{1, 1}));
  executer("ARTICULATION\n1 ORIGINE\n");  // origin named without a release: its hinge is removed
  EXPECT_EQ(art(1), (std::pair<int, int>{0, 1}));
  const auto sortie = executer("ARTICULATION\n2 ORIGINE RY\n");
  EXPECT_EQ(compter(sortie, "attention : articulation : Ry ignoree"), 1);
  EXPECT_EQ(art(2), (std::pair<int, int>{0, 0}));
}

// A release given in two lines, one an end, keeps both and says nothing; a
// release given again the same says nothing; one removed or changed is a
// redefinition, said with the bar's number.
TEST_F(ExcArtBeta, HingesWarnOnlyWhereAReleaseIsReplaced) {
  const struct {
    const char* lignes;
    std::pair<int, int> articulations;
    int redefinitions;
  } cas[] = {
      {"1 ORIGINE RZ\n1 EXTREMITE RZ\n", {1, 1}, 0},
      {"1 EXTREMITE RZ\n1 ORIGINE RZ\n", {1, 1}, 0},
      {"1 ORIGINE RZ\n1 ORIGINE RZ EXTREMITE RZ\n", {1, 1}, 0},
      {"1 ORIGINE RZ EXTREMITE RZ\n1 ORIGINE\n", {0, 1}, 1},
      {"1 ORIGINE RZ\n1 ORIGINE EXTREMITE RZ\n", {0, 1}, 1},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.lignes);
    structure("PLAN");
    const auto sortie = executer(std::string("ARTICULATION\n") + c.lignes);
    EXPECT_EQ(compter(sortie, "attention : redefinition des articulations de la barre :         1"),
              c.redefinitions)
        << sortie;
    EXPECT_EQ(art(1), c.articulations);
  }
}

TEST_F(ExcArtBeta, GridHingeReleasesAboutY) {
  structure("GRILLE");
  executer("ARTICULATION\n1 EXTREMITE RY\n");
  EXPECT_EQ(art(1), (std::pair<int, int>{0, 1}));
}

TEST_F(ExcArtBeta, BarNumbersAndMaximum) {
  EXPECT_EQ(executer("STRUCTURE 10 2 2\nOPTIONS PLAN\n"), "");
  const auto sortie = executer("ARTICULATION\n0, 1, 2, 3 ORIGINE RZ\n");
  EXPECT_EQ(compter(sortie, "erreur : numero d'element :"), 1);
  EXPECT_EQ(compter(sortie, "erreur : nombre maximum d'elements atteint"), 1);
  EXPECT_EQ(MDL_NB_BAR, 2);
  EXPECT_EQ(art(2), (std::pair<int, int>{1, 0}));
}

}  // namespace
