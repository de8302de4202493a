// Eccentricity (60), hinge (61) and orientation angle (62) commands.
#include "MODELE_ESSAI.hpp"

namespace {

using namespace essai_modele;
using namespace MDL_MODELE_MOD;
namespace QRN = QRN_NOYAU_COMPATIBILITE;

class ExcArtBeta : public Modele {
 protected:
  void structure(int code_type) {
    EXPECT_EQ(executer("<5> 10 10 2\n<7> <" + std::to_string(code_type) + ">\n<98> 40\n"), "");
    executer("<20>\n1 1 2\n2 2 3\n");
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
  structure(8);
  executer("<60>\n1 <47> 0.1 0.2 <49> 0.3 0.4\n");
  const auto sortie = executer("<60>\n<11> <47> <13> 0.5\n");
  EXPECT_EQ(compter(sortie, "attention : redefinition des excentrements de la barre :"), 1);
  EXPECT_EQ(exc(1).e1, (std::vector<double>{0.5, 0.2}));
  EXPECT_EQ(exc(1).e2, (std::vector<double>{0.3, 0.4}));
  EXPECT_EQ(exc(2).e1, (std::vector<double>{0.5, 0}));
  EXPECT_EQ(exc(2).ok2, 0);
}

TEST_F(ExcArtBeta, ThirdComponentInThePlane) {
  structure(8);
  struct Cas {
    const char* ligne;
    const char* message;
    std::vector<double> e1;
  } cas[] = {
      {"1 <47> 0.1 0.2 0.3", "erreur : definition des excentrements de barre, erreur de syntaxe", {0, 0}},
      {"1 <47> <13> 0.1 <15> 0.3", "attention : excentrement : Z ignore", {0.1, 0}},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.ligne);
    const auto sortie = executer(std::string("<60>\n") + c.ligne + "\n");
    EXPECT_EQ(compter(sortie, c.message), 1) << sortie;
    EXPECT_EQ(exc(1).e1, c.e1);
  }
}

TEST_F(ExcArtBeta, EccentricityBeforeTheBarCommand) {
  structure(8);
  executer("<60>\n7 <49> 1 0\n<20>\n7 1 3\n");
  const auto e = exc(7);
  EXPECT_EQ(e.ok2, 1);
  EXPECT_EQ(e.e2, (std::vector<double>{1, 0}));
  EXPECT_EQ(fins(barre(7)), (std::vector<int>{noeud(1), noeud(3)}));
}

TEST_F(ExcArtBeta, EccentricityBackToZeroClearsItsFlag) {
  structure(8);
  executer("<60>\n1 <49> <14> 0.2\n");
  EXPECT_EQ(exc(1).ok2, 1);
  executer("<60>\n1 <49> <14> 0\n");
  EXPECT_EQ(exc(1).ok2, 0);
}

TEST_F(ExcArtBeta, BetaOnlyInSpaceFrames) {
  structure(8);
  const auto sortie = executer("<62>\n1 0.5\n");
  EXPECT_EQ(compter(sortie, "attention : angle beta ignore"), 2);  // the line, then the call that meets the end
  structure(10);
  EXPECT_EQ(executer("<62>\n1 0.5\n2\n"), "");
  EXPECT_EQ(beta(1), 0.5);
  EXPECT_EQ(beta(2), 0.0);
  EXPECT_EQ(compter(executer("<62>\n1 0.7\n"), "attention : redefinition de l'angle beta de la barre :"), 1);
  EXPECT_EQ(beta(1), 0.7);
}

TEST_F(ExcArtBeta, SpaceHinges) {
  structure(10);
  executer("<61>\n1 <47> <28> <29>\n");
  EXPECT_EQ(art(1), (std::pair<int, int>{1, 0}));
  const auto sortie = executer("<61>\n1 <49> <29>\n");
  EXPECT_EQ(compter(sortie, "attention : redefinition des articulations de la barre :"), 1);
  EXPECT_EQ(art(1), (std::pair<int, int>{1, 3}));  // the origin keeps its hinge
  executer("<61>\n2 <47> <28>\n");
  EXPECT_EQ(art(2), (std::pair<int, int>{2, 0}));
}

TEST_F(ExcArtBeta, PlaneHinges) {
  structure(8);
  executer("<61>\n1 <47> <29> <49> <29>\n");
  EXPECT_EQ(art(1), (std::pair<int, int>{1, 1}));
  executer("<61>\n1 <47>\n");  // origin named without a release: its hinge is removed
  EXPECT_EQ(art(1), (std::pair<int, int>{0, 1}));
  const auto sortie = executer("<61>\n2 <47> <28>\n");
  EXPECT_EQ(compter(sortie, "attention : articulation : Ry ignoree"), 1);
  EXPECT_EQ(art(2), (std::pair<int, int>{0, 0}));
}

TEST_F(ExcArtBeta, GridHingeReleasesAboutY) {
  structure(9);
  executer("<61>\n1 <49> <28>\n");
  EXPECT_EQ(art(1), (std::pair<int, int>{0, 1}));
}

TEST_F(ExcArtBeta, BarNumbersAndMaximum) {
  EXPECT_EQ(executer("<5> 10 2 2\n<7> <8>\n"), "");
  const auto sortie = executer("<61>\n0, 1, 2, 3 <47> <29>\n");
  EXPECT_EQ(compter(sortie, "erreur : numero d'element :"), 1);
  EXPECT_EQ(compter(sortie, "erreur : nombre maximum d'elements atteint"), 1);
  EXPECT_EQ(MDL_NB_BAR, 2);
  EXPECT_EQ(art(2), (std::pair<int, int>{1, 0}));
}

}  // namespace
