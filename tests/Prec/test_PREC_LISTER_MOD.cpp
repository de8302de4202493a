// The prestressing part of the data listing, against pages written by hand
// from the line layouts (G12.5: 5 significant digits, fixed in 8 columns and
// 4 blanks between 0.1 and 100000, else 0.ddddde+ee in 12).
#include <gtest/gtest.h>

#include <algorithm>

#include "ESSAI_PREC.hpp"

namespace {

using namespace essai_prec;

std::string B(int n) { return std::string(std::size_t(n), ' '); }

class Liste : public Prec {
 protected:
  void definir() {
    type_probleme(310);
    const std::string m = executer("CABLE 7 'C1'\n"
                       "BARRE 1 A 9\n"
                       "PRECONTRAINTE 2 TENDONS 4\n"
                       "TENSION ORIGINE EXTREMITE\n"
                       "PASTRACE 0.5\n"
                       "GAINE ORIGINE 1.5\n"
                       "TRACE\n"
                       "0 0 0\n"
                       "10 0 -1 GISEMENT 0.1\n"
                       "20 0 0 RAYON 5\n"
                       "CABLE 12\n"
                       "PRECONTRAINTE 0\n");
    // Cable 12 is stored with device 1 after its message.
    ASSERT_EQ(m.find(" erreur : cable :        12 numero de dispositif de precontrainte non valide\n"), 0u) << m;
  }
};

// Cable 7: title, device 2 x 4 tensioned together, both ends, step 0.5,
// sheathed 1.5 at the origin, 9 bars (8 + 1), three trace points of which
// the circle point's three followers are not listed.
const std::vector<std::string> PAGE_7 = {
    " --- CABLE :" + B(13) + "7 C1 ---",
    "  ",
    " . Dispositif de precontrainte :     2 x   4 Mise en tension simultanee",
    " . Type de mise en tension     : Or Ex",
    " . Pas de decoupage :  0.50000    ",
    " . Longueur de gainage pretension  :  OR:  1.5000     EX:  0.0000    ",
    " . Liste des barres support :" + B(10) + "1" + B(10) + "2" + B(10) + "3" + B(10) + "4" + B(10) + "5" + B(10) +
        "6" + B(10) + "7" + B(10) + "8",
    B(10) + "9",
    "     -- trace interieur --",
    "      X          Y           Z ",
    "    0.0000       0.0000       0.0000    ",
    "    10.000       0.0000      -1.0000       gisement  0.10000    ",
    "    20.000       0.0000       0.0000       rayon      5.0000    ",
    "",
};

TEST_F(Liste, OneCableAgainstAHandWrittenPage) {
  definir();
  comparer(lister(1, 0, {7}), PAGE_7);
  EXPECT_EQ(statut, 0);
  // The tension table's results are not in this version: said once.
  EXPECT_NE(messages.find("non disponible"), std::string::npos) << messages;
}

// A plane frame stores a slope in the bearing field (its trace lies in its
// own plane, where a bearing is refused); the listing shows each angle under
// the word it was given with, as a space frame does.
TEST_F(Liste, AnglesOfAPlaneFrameUnderTheirWords) {
  const std::vector<std::string> points = {
      "    0.0000       0.0000       0.0000    ",
      "    10.000       1.0000       0.0000       pente     0.10000    ",
      "    20.000       0.0000       0.0000       gisement  0.20000    ",
      "    30.000       1.0000       0.0000       pente     0.30000     gisement 0.40000    ",
      "    40.000       0.0000       0.0000       aligne",
  };
  for (int type : {210, 310}) {
    SCOPED_TRACE(type);
    type_probleme(type);
    const bool plan = type == 210;
    ASSERT_EQ(executer("CABLE " + std::to_string(type) + "\nTRACE\n0 0 0\n10 1 PENTE 0.1\n" +
                       (plan ? "" : "20 0 GISEMENT 0.2\n30 1 PENTE 0.3 GISEMENT 0.4\n") + "40 0 ALIGNE\n"),
              "");
    const std::vector<std::string> page = lister(1, 0, {double(type)});
    for (const std::string& l : points) {
      if (plan && l.find("gisement") != std::string::npos) continue;
      EXPECT_NE(std::find(page.begin(), page.end(), l), page.end()) << l;
    }
  }
}

TEST_F(Liste, EveryCableAndTheNumbersNotDefined) {
  definir();
  auto attendu = PAGE_7;
  for (const std::string& l : {" --- CABLE :" + B(12) + "12  ---", std::string("  "),
                               std::string(" . Dispositif de precontrainte :     1"),
                               std::string(" . Type de mise en tension     :   Or "),
                               std::string(" . Pas de decoupage :  0.25000    "), B(10) + "trace non defini", std::string("")})
    attendu.push_back(l);
  comparer(lister(1, 0), attendu);
  // A list in its own order, with a number that names no cable.
  auto liste = std::vector<std::string>{" --- CABLE :    3 Non defini ---", ""};
  for (const auto& l : PAGE_7) liste.push_back(l);
  comparer(lister(1, 0, {3, 7.9}), liste);
}

TEST_F(Liste, SummaryOfTheCables) {
  definir();
  comparer(lister(2, 0, {7, 12, 4}),
           {" --- CARACTERISTIQUES DES CABLES DE PRECONTRAINTE ---", "", " Cable  Titre   Precontrainte  Tension  Longueur Deviation  Cf.Trans.  Allong.",
            "     7  C1        2 X  4 Simul. Or Ex      Non definis        Non definis",
            "    12              1             Or       Non definis        Non definis",
            "     4     --- Cable non defini ---", ""});
}

TEST_F(Liste, DevicesPostAndPreTensioned) {
  type_probleme(310);
  ASSERT_EQ(executer("PRECONTRAINTE 3\nYOUNG 190000 TENSION 1480 FPRG 1860 RHO1000 2.5 SECTION 0.0015 RENTREE 0.006\n"
                     "FROTTEMENT PHI 0.18 PSI 0.002\n"
                     "PRECONTRAINTE 5 'T15S'\nYOUNG 195000 TENSION 1400 PRETENSION BILINEAIRE LONGUEURS 0.6 0.9 COEF 0.5 FROTTEMENT GLISSEMENT 50\n"),
            "");
  comparer(lister(0, 1),
           {" --- DISPOSITIF DE PRECONTRAINTE :     3  ---", "  ",
            "  . Section du cable :  0.15000E-02",
            "  . Coefficient de frottement par unite d'angle     :  0.18000    ",
            "  . Coefficient de frottement par unite de longueur :  0.20000E-02",
            "  . Rentree du cone d'ancrage :  0.60000E-02",
            "  . Tension :   1480.0    ",
            "  . Module d'Young :  0.19000E+06",
            "  . Limite de rupture des aciers :   1860.0    ",
            "  . Perte par relaxation a 1000 heures :   2.5000    ",
            "",
            " --- DISPOSITIF DE PRECONTRAINTE :     5  -- T15S ---", "  ",
            "  . Section du cable :   0.0000    ",
            "  . Coefficient de frottement par unite d'angle     :   0.0000    ",
            "  . Coefficient de frottement par unite de longueur :   0.0000    ",
            "  . Rentree du cone d'ancrage :   0.0000    ",
            "  . Tension :   1400.0    ",
            "  . Module d'Young :  0.19500E+06",
            "  . Limite de rupture des aciers :   0.0000    ",
            "  . Perte par relaxation a 1000 heures :   0.0000    ",
            "  . Perte instantan\xC3\xA9 pretension :   50.000    ",
            "  . Cable avec Pretension - scellement bilineaire  ",
            "  . Longueurs de scellement  pretension :   0.60000      0.90000    ",
            "  . Coefficient sur contrainte maxi loi bilineaire  scellement :  0.50000    ",
            ""});
  EXPECT_EQ(statut, 0);
}

}  // namespace
