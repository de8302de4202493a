// Support command (23) and activation commands (68, 69, 70).
#include <numbers>

#include "MODELE_ESSAI.hpp"
#include "Modele/QOR_TGA_MOD.hpp"

namespace {

using namespace essai_modele;
using namespace MDL_MODELE_MOD;
namespace QRN = QRN_NOYAU_COMPATIBILITE;

class Appuis : public Modele {
 protected:
  void structure(const std::string& type) {
    EXPECT_EQ(executer("STRUCTURE 20 20 5\nOPTIONS " + type + "\n"), "");
  }
  struct Lu {
    int noeud = 0, ier = 0;
    std::vector<int> dirs;
    std::vector<double> demi, rot;
  };
  Lu rigide(int u) {
    Lu r;
    r.dirs.assign(size_t(MDL_NB_DDL), -1);
    QRN::QRN_DEF_LECT_APPUI_RIGID(0, appui(u), r.noeud, r.dirs, KB(), r.ier);
    return r;
  }
  Lu elastique(int u) {
    Lu r;
    r.demi.assign(size_t(MDL_NB_DDL_SYM), -1);
    r.rot.assign(size_t(MDL_NB_COORD), -1);
    QRN::QRN_DEF_LECT_APPUI_ELAST(0, appui(u), r.noeud, r.demi, WB(), KB(), r.ier, r.rot);
    return r;
  }
  int decollement(int u) { return KA()(QOR_TGA_MOD::TGA_L0DCOL() + appui(u)); }
};

TEST_F(Appuis, RigidSupportsOnTheirNodes) {
  structure("PLAN");
  const auto sortie = executer("APPUI\n1, 2 NOEUD 5, 6 DX DY\n");
  EXPECT_EQ(sortie, "");
  for (int u : {1, 2}) {
    const auto r = rigide(u);
    EXPECT_EQ(r.ier, 0);
    EXPECT_EQ(r.dirs, (std::vector<int>{1, 1, 0}));
    EXPECT_EQ(PRS_MOD::PRS_LST_NUM_EXT_NOEUD[size_t(r.noeud - 1)], u + 4);
    EXPECT_FALSE(PRS_MOD::PRS_EST_ACTIF_NOEUD(r.noeud));  // created by the support
    EXPECT_TRUE(PRS_MOD::PRS_EST_ACTIF_APPUI(appui(u)));
  }
}

TEST_F(Appuis, DirectionAbsentFromThePlaneIsIgnored) {
  structure("PLAN");
  const auto sortie = executer("APPUI\n1 NOEUD 5 DX DZ RY\n");
  EXPECT_EQ(compter(sortie, "attention : direction d'appui : Dz ignoree"), 1);
  EXPECT_EQ(compter(sortie, "attention : direction d'appui : Ry ignoree"), 1);
  EXPECT_EQ(rigide(1).dirs, (std::vector<int>{1, 0, 0}));
}

TEST_F(Appuis, ElasticSupports) {
  structure("PLAN");
  const double pi2 = std::numbers::pi / 2;
  struct Cas {
    std::string ligne;
    std::vector<double> demi;
    double angle;
  } cas[] = {
      {"1 NOEUD 1 DIAGONALE 10 20 30", {10, 0, 20, 0, 0, 30}, 0},
      {"2 NOEUD 2 MATRICE 1 2 3 4 5 6", {1, 2, 3, 4, 5, 6}, 0},
      {"3 NOEUD 3 ANGLE 1.5707963267948966 DIAGONALE 10 20 30", {20, 0, 10, 0, 0, 30}, pi2},
      // the numbers may run over continuation lines
      {"4 NOEUD 4 DIAGONALE 1\n2 3", {1, 0, 2, 0, 0, 3}, 0},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.ligne);
    EXPECT_EQ(executer("APPUI\n" + c.ligne + "\n"), "");
    const int u = c.ligne[0] - '0';
    const auto r = elastique(u);
    ASSERT_EQ(r.ier, 0);
    for (size_t k = 0; k < c.demi.size(); ++k) EXPECT_NEAR(r.demi[k], c.demi[k], 1e-12) << k;
    EXPECT_EQ(r.rot[0], 0);
    EXPECT_NEAR(r.rot[1], c.angle, 1e-15);
  }
}

// An arbitrary angle: K_glob = R^T K_loc R, checked term by term against a
// product written out by hand for a full local matrix.
TEST_F(Appuis, ElasticSupportAxesTurnedByAnyAngle) {
  structure("PLAN");
  const double a = 0.3, c = std::cos(a), s = std::sin(a);
  // local matrix [[k11 k12 k13] [k12 k22 k23] [k13 k23 k33]]
  const double k11 = 10, k12 = 2, k22 = 20, k13 = 3, k23 = 4, k33 = 30;
  executer("APPUI\n1 NOEUD 1 ANGLE 0.3 MATRICE 10 2 20 3 4 30\n");
  const auto r = elastique(1);
  // R = [[c s 0] [-s c 0] [0 0 1]]; (R^T K R)_ij = sum_kl R_ki K_kl R_lj
  const double g11 = c * c * k11 - 2 * c * s * k12 + s * s * k22;
  const double g12 = c * s * k11 + (c * c - s * s) * k12 - c * s * k22;
  const double g22 = s * s * k11 + 2 * c * s * k12 + c * c * k22;
  const double g13 = c * k13 - s * k23, g23 = s * k13 + c * k23;
  const std::vector<double> attendu{g11, g12, g22, g13, g23, k33};
  for (size_t k = 0; k < 6; ++k) EXPECT_NEAR(r.demi[k], attendu[k], 1e-12) << k;
}

TEST_F(Appuis, WrongStiffnessCountDefinesNothing) {
  structure("PLAN");
  const auto sortie = executer("APPUI\n1 NOEUD 1 MATRICE 1 2 3 4 5 6 7\n2 NOEUD 2 DX\n");
  EXPECT_EQ(compter(sortie, "erreur : matrice d'appui elastique - nombre de coefficients incorrect"), 1);
  EXPECT_EQ(appui(1), 0);
  EXPECT_GT(appui(2), 0);  // reading goes on with the next line
}

TEST_F(Appuis, NodeListMustMatchTheSupports) {
  structure("PLAN");
  const auto sortie = executer("APPUI\n1, 2 NOEUD 5 DX\n");
  EXPECT_EQ(compter(sortie, "erreur : nombre d'appuis et nombre de noeuds support incompatibles"), 1);
  EXPECT_EQ(MDL_NB_APPUI, 0);
}

TEST_F(Appuis, UpliftCodes) {
  struct Cas {
    const char* type;
    std::string items;
    int code;
  } cas[] = {
      {"PLAN", "SOULEVEMENT Y PLUS", 12}, {"PLAN", "SOULEVEMENT Y MOINS", 2}, {"PLAN", "SOULEVEMENT Y", 2},
      {"PLAN", "SOULEVEMENT X", 1},       {"PLAN", "SOULEVEMENT NON", 0},   {"ESPACE", "SOULEVEMENT Z PLUS", 13},
      {"GRILLE", "SOULEVEMENT Z", 2},
      // directions that the problem type lacks: no uplift condition kept
      {"PLAN", "SOULEVEMENT Z", 7},       {"PLAN", "SOULEVEMENT Z PLUS", 7}, {"GRILLE", "SOULEVEMENT Y", 7},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.items);
    structure(c.type);
    executer("APPUI\n1 NOEUD 1 SOULEVEMENT X DX\n");
    KA()(QOR_TGA_MOD::TGA_L0DCOL() + 1) = 7;  // a value that only a stored code changes
    executer("APPUI\n1 " + c.items + " DX\n");
    EXPECT_EQ(decollement(1), c.code);
  }
}

TEST_F(Appuis, AllSupportsAndFreedSupports) {
  structure("PLAN");
  executer("APPUI\n1, 2 NOEUD 3, 4 DY DZ\n");
  executer("APPUI\n1, 2 NOEUD 3, 4 DY\n");
  const auto sortie = executer("APPUI\nTOUT DX\n");
  EXPECT_EQ(compter(sortie, "attention : redefinition de l'appui :"), 2);
  for (int u : {1, 2}) EXPECT_EQ(rigide(u).dirs, (std::vector<int>{1, 0, 0}));
  const auto libre = executer("APPUI\n2, 9 ERREUR\n");
  EXPECT_EQ(appui(9), 0);  // item 188 creates nothing
  const auto r = rigide(2);
  EXPECT_EQ(r.dirs, (std::vector<int>{0, 0, 0}));
  EXPECT_EQ(PRS_MOD::PRS_LST_NUM_EXT_NOEUD[size_t(r.noeud - 1)], 4);  // keeps its node
}

TEST_F(Appuis, SupportWithoutKindKeepsItsDefinition) {
  structure("PLAN");
  executer("APPUI\n1 NOEUD 3 DIAGONALE 1 2 3\n2 NOEUD 4 DX DY\n");
  executer("APPUI\n1, 2 NOEUD 5, 6\n");
  const auto e = elastique(1);
  EXPECT_EQ(e.ier, 0);
  EXPECT_EQ(e.demi, (std::vector<double>{1, 0, 2, 0, 0, 3}));
  EXPECT_EQ(PRS_MOD::PRS_LST_NUM_EXT_NOEUD[size_t(e.noeud - 1)], 5);
  EXPECT_EQ(rigide(2).dirs, (std::vector<int>{1, 1, 0}));
}

// A support refused for its node takes no place: the one support allowed
// goes to the next line, the line after finds the maximum reached.
TEST_F(Appuis, Refusals) {
  EXPECT_EQ(executer("STRUCTURE 20 20 1\nOPTIONS PLAN\n"), "");
  const auto sortie = executer("APPUI\n0 DX\n1 NOEUD -2 DX\n2 NOEUD 1 DX\n3 NOEUD 2 DX\n");
  EXPECT_EQ(compter(sortie, "erreur : numero d'appui :"), 1);
  EXPECT_EQ(compter(sortie, "erreur : numero de noeud :"), 1);
  EXPECT_EQ(compter(sortie, "erreur : nombre maximum d'appuis atteint : 1 au plus, troisieme nombre de STRUCTURE\n"),
            1)
      << sortie;
  EXPECT_EQ(MDL_NB_APPUI, 1);
  EXPECT_EQ(appui(1), 0);
  EXPECT_EQ(appui(2), 1);
  EXPECT_EQ(rigide(2).dirs, (std::vector<int>{1, 0, 0}));
}

// A rigid support keeps the global axes: its angle is dropped, said with
// the supports of the line and the way to turn one (an elastic support in
// its axes, its stiffness where the rigid one blocks).
TEST_F(Appuis, RigidSupportRotationIsIgnored) {
  const struct {
    const char* ligne;
    const char* message;
  } cas[] = {
      {"1 NOEUD 1 ANGLE 0.5 DX", "attention : rotation d'appui rigide ignoree : appui 1, ANGLE 0.5 (les axes d'un appui "
                                 "rigide restent les axes globaux ; un appui tourne se donne elastique dans ses axes : "
                                 "ANGLE 0.5 DIAGONALE k 0 0, k grand devant la raideur de la structure)\n"},
      {"1, 2 NOEUD 1, 2 ANGLE 0.25 DY RZ", "attention : rotation d'appui rigide ignoree : appuis 1, 2, ANGLE 0.25 (les "
                                          "axes d'un appui rigide restent les axes globaux ; un appui tourne se donne "
                                          "elastique dans ses axes : ANGLE 0.25 DIAGONALE 0 k k, k grand devant la "
                                          "raideur de la structure)\n"},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.ligne);
    structure("PLAN");
    const auto sortie = executer(std::string("APPUI\n") + c.ligne + "\n");
    EXPECT_EQ(compter(sortie, c.message), 1) << sortie;
    EXPECT_EQ(rigide(1).dirs[0], std::string(c.ligne).find("DX") != std::string::npos ? 1 : 0);
  }
}

TEST_F(Appuis, Activation) {
  // The phasing's activation of a bar (its material at the date) succeeds
  // for every bar here.
  MDL_VOISINS_MOD::VOISINS().CHGPHAS_ACTIVER_BARRE.installer(
      [](std::int32_t, VUES::VueV, VUES::VueK, bool& erreur) { erreur = false; });
  structure("PLAN");
  executer("NOEUD\n1 0 0\nBARRE\n1 1 2\n2 2 3\nAPPUI\n4 NOEUD 1 DX\n5 NOEUD 2 DX\n");
  // supports and bars defined so far are active
  EXPECT_TRUE(PRS_MOD::PRS_EST_ACTIF_APPUI(appui(5)));
  const auto sortie = executer("ACTIVER APPUI 4, 5 BARRE 2\n");
  // node 2 has no coordinates: support 5 stays inactive, and the message
  // names the node
  EXPECT_EQ(compter(sortie, "erreur : appui :         5 sur le noeud 2 sans coordonnees (noeud non defini par NOEUD)"),
            1);
  EXPECT_TRUE(PRS_MOD::PRS_EST_ACTIF_APPUI(appui(4)));
  EXPECT_FALSE(PRS_MOD::PRS_EST_ACTIF_APPUI(appui(5)));
  EXPECT_FALSE(PRS_MOD::PRS_EST_ACTIF_BAR(barre(1)));
  EXPECT_TRUE(PRS_MOD::PRS_EST_ACTIF_BAR(barre(2)));
  EXPECT_EQ(MDL_MODE_ACTIVATION, 1);
  // new supports start inactive
  executer("APPUI\n6 NOEUD 1 DX\n");
  EXPECT_FALSE(PRS_MOD::PRS_EST_ACTIF_APPUI(appui(6)));
  const auto refus = executer("ACTIVER\nBARRE 0, 9\nAPPUI 7\n");
  EXPECT_EQ(compter(refus, "erreur : numero d'element :"), 1);
  EXPECT_EQ(compter(refus, "erreur : barre :"), 1);
  EXPECT_EQ(compter(refus, "erreur : appui :"), 1) << refus;
  for (const std::string mot : {"DESACTIVER", "ACTIVATION"}) {
    executer("ACTIVER TOUT\n");
    executer(mot + " TOUT\n");
    for (int i = 1; i <= MDL_NB_BAR; ++i) EXPECT_FALSE(PRS_MOD::PRS_EST_ACTIF_BAR(i));
    for (int i = 1; i <= MDL_NB_APPUI; ++i) EXPECT_FALSE(PRS_MOD::PRS_EST_ACTIF_APPUI(i));
  }
  const auto syntaxe = executer("ACTIVER BARRE 1 2\n");
  EXPECT_EQ(compter(syntaxe, "erreur : definition des activations  erreur de syntaxe"), 1);
}

}  // namespace

// Without the phasing in the program a bar cannot be activated by command:
// the command says so and the bar stays inactive; supports are activated by
// the model itself.
TEST_F(Appuis, BarActivationNeedsThePhasing) {
  structure("PLAN");
  executer("NOEUD\n1 0 0\n2 1 0\nBARRE\n1 1 2\nAPPUI\n4 NOEUD 1 DX\n");
  executer("DESACTIVER BARRE 1 APPUI 4\n");
  ASSERT_FALSE(PRS_MOD::PRS_EST_ACTIF_BAR(barre(1)));
  const auto sortie = executer("ACTIVER APPUI 4 BARRE 1\n");
  EXPECT_EQ(compter(sortie, "erreur : activation par le phasage non disponible dans cette version"), 1) << sortie;
  EXPECT_FALSE(PRS_MOD::PRS_EST_ACTIF_BAR(barre(1)));
  EXPECT_TRUE(PRS_MOD::PRS_EST_ACTIF_APPUI(appui(4)));
}
