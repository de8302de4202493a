// The transverse-cut command (362) on a small plane frame: bar 1 along x from
// (0, 0) to (10, 0), bar 2 up from (10, 0) to (10, 5). Cable 1 runs straight
// 0.3 above bar 1; cable 2 runs straight along bar 2, 0.2 to its left;
// cable 3 zigzags across x = 4 (added where a test needs it). Lines are
// checked item by item; the numbers by value, not by their width.
#include <sstream>

#include "../BD/BaseTest.hpp"
#include "../Modele/MODELE_ESSAI.hpp"
#include "Base/QOR_MOTS_CLES.hpp"
#include "Prec/CBL_MOD.hpp"
#include "Prec/PREC_COUPES_TRANSVERSALES.hpp"
#include "Prec/PREC_VECT_BAR_CAB_MOD.hpp"

namespace {

using namespace essai_modele;

class Coupes : public Modele {
 protected:
  qor_test_bd::RepertoireBase base;
  void SetUp() override {
    Modele::SetUp();
    base.ouvrir("qor_coupes_");
    autres.push_back({QOR_MOTS_CLES::MOT_COUPE, PREC_COUPES_TRANSVERSALES});
    EXPECT_EQ(executer("STRUCTURE 10 10 2\nOPTIONS PLAN\nNBPTE 40\n"), "");
    executer("NOEUD\n1 0 0\n2 10 0\n3 10 5\nBARRE\n1 1 2\n2 2 3\n");
  }
  void TearDown() override {
    base.fermer();
    Modele::TearDown();
  }
  void cable(std::int32_t num, const std::vector<std::array<double, 2>>& pts) {
    CBL_MOD::CBL_CABLE c;
    CBL_MOD::CBL_FIXER_NUM_CABLE(c, num);
    for (const auto& p : pts) {
      CBL_MOD::CBL_POINT q;
      CBL_MOD::CBL_CREER_POINT(q, 0, 0, 0.0, 0.0, p[0], p[1], 0.0);
      bool ok = false;
      CBL_MOD::CBL_AJOUTER_POINT_AU_CABLE(c, q, ok);
    }
    int ier = -1;
    CBL_MOD::CBL_ECRIRE_EN_BD(c, ier);
    ASSERT_EQ(ier, 0);
  }
  void cables() {
    cable(1, {{-1, 0.3}, {11, 0.3}});
    cable(2, {{9.8, -1}, {9.8, 6}});
  }
};

std::vector<std::string> Lignes(const std::string& s) {
  std::vector<std::string> v;
  std::istringstream f(s);
  for (std::string l; std::getline(f, l);) v.push_back(l);
  return v;
}
std::vector<std::string> Mots(const std::string& l) {
  std::vector<std::string> v;
  std::istringstream f(l);
  for (std::string m; f >> m;) v.push_back(m);
  return v;
}
// A " NOEUD c y z" line: checks the cable and the section coordinates.
void ExpectNoeud(const std::string& l, int c, double y, double z) {
  SCOPED_TRACE(l);
  const auto m = Mots(l);
  ASSERT_EQ(m.size(), 4u);
  EXPECT_EQ(l.rfind(" NOEUD ", 0), 0u);
  EXPECT_EQ(std::stoi(m[1]), c);
  EXPECT_NEAR(std::stod(m[2]), y, 1e-6);
  EXPECT_NEAR(std::stod(m[3]), z, 1e-6);
}
void ExpectBarre(const std::string& l, int c) {
  const std::string n = std::to_string(c);
  EXPECT_EQ(Mots(l), (std::vector<std::string>{"BARRE", n, n, n})) << l;
  EXPECT_EQ(l[0], ' ');
}
void ExpectEntete(const std::vector<std::string>& v, size_t i, int barre, double abscisse) {
  ASSERT_GT(v.size(), i + 1);
  EXPECT_EQ(v[i], " Option Plane");
  const auto m = Mots(v[i + 1]);
  // " Section Barre : b ABS : x '"
  ASSERT_EQ(m.size(), 8u) << v[i + 1];
  EXPECT_EQ(v[i + 1].rfind(" Section Barre : ", 0), 0u) << v[i + 1];
  EXPECT_EQ(std::stoi(m[3]), barre);
  EXPECT_EQ(m[4] + m[5], "ABS:");
  EXPECT_NEAR(std::stod(m[6]), abscisse, 1e-9);
  EXPECT_EQ(m[7], "'");
}

}  // namespace

// Bar 1 at x = 4: cable 1 is 0.3 to the left of the bar (local y = +0.3);
// cable 2 does not reach the section. Bar 2 at 2.5: its local x is global y,
// local y is -global x, so cable 2 at x = 9.8 is at local y = +0.2.
TEST_F(Coupes, CablesDansLesSections) {
  cables();
  const std::string sortie = executer("COUPE BARRE 1, 2 ABSCISSE 4\n");
  const auto v = Lignes(sortie);
  ASSERT_EQ(v.size(), 8u) << sortie;
  ExpectEntete(v, 0, 1, 4);
  ExpectNoeud(v[2], 1, 0.3, 0);
  ExpectBarre(v[3], 1);
  ExpectEntete(v, 4, 2, 4);
  ExpectNoeud(v[6], 2, 0.2, 0);
  ExpectBarre(v[7], 2);
}

TEST_F(Coupes, AbscisseRelativeEtOrigine) {
  cables();
  auto v = Lignes(executer("COUPE BARRE 2 ABSCISSE 0.5 RELATIF\n"));
  ASSERT_EQ(v.size(), 4u);
  ExpectNoeud(v[2], 2, 0.2, 0);
  v = Lignes(executer("COUPE BARRE 1 ABSCISSE 0 ABSOLU\n"));
  ASSERT_EQ(v.size(), 4u);
  ExpectNoeud(v[2], 1, 0.3, 0);
}

TEST_F(Coupes, CasSansLigneDeCable) {
  {
    SCOPED_TRACE("aucun cable: les deux lignes d'en-tete seules");
    const auto v = Lignes(executer("COUPE BARRE 1, 2 ABSCISSE 4\n"));
    EXPECT_EQ(v.size(), 4u);
  }
  {
    SCOPED_TRACE("liste vide: rien");
    EXPECT_EQ(executer("COUPE BARRE ABSCISSE 4\n"), "");
  }
}

// Failures: message 3000 with the bar and what failed after that bar's
// header lines; the later bars are not cut.
TEST_F(Coupes, EchecsDeCoupe) {
  cables();
  struct Cas {
    const char* texte;
    size_t lignes_avant;  // lines before the message
    const char* message;
  };
  const Cas cas[] = {
      {"COUPE BARRE 1, 2 ABSCISSE 1.2 RELATIF\n", 2, " erreur : coupe transversale : barre :         1 abscisse hors de la barre"},
      {"COUPE BARRE 1, 2 ABSCISSE -1\n", 2, " erreur : coupe transversale : barre :         1 abscisse hors de la barre"},
      {"COUPE BARRE 9, 1 ABSCISSE 0\n", 2,
       " erreur : coupe transversale : barre :         9 non definie ou geometrie illisible"},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.texte);
    const auto v = Lignes(executer(c.texte));
    ASSERT_GT(v.size(), c.lignes_avant);
    EXPECT_EQ(v[c.lignes_avant], c.message);
    const std::string tout = [&] {
      std::string t;
      for (size_t i = c.lignes_avant; i < v.size(); ++i) t += v[i] + "\n";
      return t;
    }();
    EXPECT_EQ(tout.find("message non repertorie"), std::string::npos) << tout;
    EXPECT_EQ(tout.find("Option Plane"), std::string::npos);  // no later bar
  }
}

// A cable crossing the section twice stops the cut after the lines of the
// cables of lower number.
TEST_F(Coupes, CableQuiRevient) {
  cables();
  cable(3, {{0, 1}, {5, 2}, {0, 3}});
  const auto v = Lignes(executer("COUPE BARRE 1 ABSCISSE 4\n"));
  ASSERT_GE(v.size(), 5u);
  ExpectNoeud(v[2], 1, 0.3, 0);
  EXPECT_EQ(v[4], " erreur : coupe transversale : barre :         1 un cable traverse la section plusieurs fois") << v[4];
}

TEST_F(Coupes, ErreurDeSyntaxe) {
  cables();
  for (const char* t : {"COUPE ABSCISSE 4\n", "COUPE BARRE 1\n", "COUPE BARRE 1 ABSCISSE 4 BARRE\n"}) {
    SCOPED_TRACE(t);
    const std::string s = executer(t);
    EXPECT_NE(s.find("coupes transversales des barres, erreur de syntaxe"), std::string::npos) << s;
    EXPECT_EQ(s.find("Option Plane"), std::string::npos);
  }
}

// ---- cables in heated bars ------------------------------------------------------------

// Sections of bar 1 at relative positions: cable 1 crosses at 0.3 from the
// axis (plane frame: the local y); cable 2 (vertical, at x = 9.8) does not
// reach the sections at x <= 9 and is not counted.
TEST_F(Coupes, CablesDansUneBarreChauffee) {
  cables();
  std::int32_t b = 0;
  MDL_BARRE_RECHERCHE_NUM_INT(1, b);
  const std::vector<std::int32_t> liste{2, 1};
  for (double x : {0.0, 0.5, 0.9}) {
    SCOPED_TRACE(x);
    std::vector<double> d(2, 9), pt(4, 9);
    int nb = -1, ier = -1;
    PREC_VECT_BAR_CAB_MOD::PREC_DISTANCE_CAB_BAR(b, x, 2, liste, d, pt, nb, WB(), KB(), ier);
    ASSERT_EQ(ier, 0);
    EXPECT_EQ(nb, 1);
    EXPECT_NEAR(d[0], 0.3, 1e-12);
    EXPECT_EQ(d[1], 0.0);
    EXPECT_NEAR(pt[0], 10 * x, 1e-9);
    EXPECT_NEAR(pt[1], 0.3, 1e-12);
    EXPECT_EQ(pt[2], 0.0);
  }
  struct Cas {
    double x;
    std::vector<std::int32_t> cables;
    int statut;
  };
  cable(3, {{0, 1}, {5, 2}, {0, 3}});
  for (const Cas& c : {Cas{1.0001, {1}, PREC_VECT_BAR_CAB_MOD::VBC_HORS_BARRE},
                       Cas{-0.01, {1}, PREC_VECT_BAR_CAB_MOD::VBC_HORS_BARRE},
                       Cas{0.4, {1, 3}, PREC_VECT_BAR_CAB_MOD::VBC_DOUBLE_PASSAGE}}) {
    SCOPED_TRACE(c.x);
    std::vector<double> d(2, 9), pt(4, 9);
    int nb = -7, ier = -1;
    PREC_VECT_BAR_CAB_MOD::PREC_DISTANCE_CAB_BAR(b, c.x, 2, c.cables, d, pt, nb, WB(), KB(), ier);
    EXPECT_EQ(ier, c.statut);
    EXPECT_EQ(nb, -7);  // left as it was
    EXPECT_EQ(d, (std::vector<double>{0, 0}));
  }
  int nb = 0, ier = -1;
  std::vector<double> d(1), pt(2);
  PREC_VECT_BAR_CAB_MOD::PREC_DISTANCE_CAB_BAR(0, 0.5, 1, liste, d, pt, nb, WB(), KB(), ier);
  EXPECT_EQ(ier, PREC_VECT_BAR_CAB_MOD::VBC_GEOMETRIE);
}

// In a space frame the distance kept is the last local offset, local z: a
// bar along global X, a cable 0.3 beside it (global Y) and 0.2 below it
// (global Z). The kernel's frame of such a bar has local z along global Z
// (the reference axis), so the distance is -0.2, not the 0.3 of local y.
class CoupesEspace : public Modele {
 protected:
  qor_test_bd::RepertoireBase base;
  void SetUp() override {
    Modele::SetUp();
    base.ouvrir("qor_coupes_esp_");
    EXPECT_EQ(executer("STRUCTURE 10 10 2\nOPTIONS ESPACE\nNBPTE 40\n"), "");
    executer("NOEUD\n1 0 0 0\n2 10 0 0\nBARRE\n1 1 2\n");
  }
  void TearDown() override {
    base.fermer();
    Modele::TearDown();
  }
};

TEST_F(CoupesEspace, DistanceSelonZLocal) {
  CBL_MOD::CBL_CABLE c;
  CBL_MOD::CBL_FIXER_NUM_CABLE(c, 1);
  for (double x : {-1.0, 11.0}) {
    CBL_MOD::CBL_POINT q;
    CBL_MOD::CBL_CREER_POINT(q, 0, 0, 0.0, 0.0, x, 0.3, -0.2);
    bool ok = false;
    CBL_MOD::CBL_AJOUTER_POINT_AU_CABLE(c, q, ok);
  }
  int ier = -1;
  CBL_MOD::CBL_ECRIRE_EN_BD(c, ier);
  ASSERT_EQ(ier, 0);
  std::int32_t b = 0;
  MDL_BARRE_RECHERCHE_NUM_INT(1, b);
  std::vector<double> d(1, 9), pt(3, 9);
  int nb = -1;
  const std::vector<std::int32_t> liste{1};
  PREC_VECT_BAR_CAB_MOD::PREC_DISTANCE_CAB_BAR(b, 0.25, 1, liste, d, pt, nb, WB(), KB(), ier);
  ASSERT_EQ(ier, 0);
  EXPECT_EQ(nb, 1);
  EXPECT_NEAR(d[0], -0.2, 1e-12);
  EXPECT_NEAR(pt[0], 2.5, 1e-9);
  EXPECT_NEAR(pt[1], 0.3, 1e-12);
  EXPECT_NEAR(pt[2], -0.2, 1e-12);
}
