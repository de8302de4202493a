// A fire case read into the drawing tables: its legend is the title its
// run gave it, which begins with how the case ended when it did not end
// computed. A plain concrete bar, 0.30 x 0.60 m, 5 m, its section held at
// 1200 degrees, where concrete has no strength left: the case fails at its
// first section step; held at 20 degrees, it is computed.
#include <gtest/gtest.h>

#include <string>

#include "LectureEssai.hpp"

namespace {

namespace LR = DS1_LECTURE_RESULTATS_MOD;

std::string BARRE(int theta) {
  const std::string t = std::to_string(theta);
  return "STRUCTURE 2 1 2\nOPTIONS PLAN\nNBPTE 10\n"
         "NOEUD\n1 0. 0.\n2 5. 0.\nBARRE\n1 1 2\n"
         "CARAC\n1 SX 0.18 IZ 0.0054 VY 0.3 WY 0.3\n"
         "APPUI\n1 NOEUD 1 DX DY\n2 NOEUD 2 DY\n"
         "MATERIAU 1 'C30'\nYOUNG FEU EC2 KPA FCK 30\nPOISSON 0.2 POIDSVOL 25 TEMPERATURE 1E-5\n"
         "GRANULATS SILICEUX CONDUCTIVITE EC2 CONDINF MASSEVOL 2400 TENEUREAU 0.015 EMISSIVITE 0.7\n"
         "MATERIAUX\n1 MATERIAU 1\n"
         "EXPOSITION 1 TEMPERATURE " + t + "\n"
         "SECTION 1 'POUTRE 30x60'\nRECTANGLE HAUTEUR 0.6 LARG 0.3 MATERIAU 1 MAILLE 0.1\n"
         "EXPOSITION WY 1 VY 1 WZ 1 VZ 1\nCARAC\n1 SECTION 1\n"
         "CHARG 1 'sans charge'\nNOEUD 2 FX 0\n"
         "FEU 1 'uniforme' FINLISTE 0 TEMPERATURE " + t + "\nINCEN 1 'R0' FEU 1 CHARG 1\n"
         "EXECUTER INCEN\nFINIR\n";
}

class Incendie : public essai_lecture::LectureResultats {};

// The failed case's legend carries its mark, the bar and the reason, in the
// 80 characters a legend holds; the computed case's is its own title.
TEST_F(Incendie, TheLegendOfAFailedCaseSaysSo) {
  struct Cas {
    int theta, code;
    std::string legende;
  };
  for (const Cas& c : {Cas{1200, 1, "RUINE barre 1 : caracteristiques secantes nulles - R0 - feu 1 : 0 min"},
                       Cas{20, 0, "R0 - feu 1 : 0 min"}}) {
    SCOPED_TRACE(c.theta);
    DONNEES("donnees.qor", BARRE(c.theta));
    ASSERT_EQ(EXECUTER({"donnees.qor"}), c.code) << sortie_;
    ouvrir_base();
    modele(210, 2, 1, 2);
    ASSERT_EQ(lire(LR::FAM_FEU, 1, 0), 0);
    EXPECT_EQ(legende(), c.legende);
    fermer_base();
  }
}

}  // namespace
