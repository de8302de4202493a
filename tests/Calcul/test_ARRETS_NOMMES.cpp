// A computation that stops early names its reason: every run kind made to
// fail on a small span, and the moving-load runs whose deck cannot carry
// influence lines, each say why in a numbered message, and never leave
// "calcul arrete avant sa fin" alone (the program's last resort, message
// 1131 "cause non dite par le calcul" or naming a message sent without a
// text, says a run gave no reason of its own: none of these may show it).
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "PROGRAMME_CALCUL.hpp"

namespace {

using essai_calcul::ProgrammeCalcul;

// A span of 20 m in two bars; supports as each case gives them.
const char* const TRAVEE = R"(LISTING 'donnees.lis'
STRUCTURE 3 2 2
OPTIONS PLAN
NBPTE 20
NOEUD
1 0. 0.
2 10. 0.
3 20. 0.
BARRE
1 1 2
2 2 3
CARAC
TOUT SX 6.5 IZ 4.2 VY 0.9 WY 1.6
MATERIAU 1 'BETON'
YOUNG 3.6E7 POISSON 0.2 POIDSVOL 25
MATERIAUX
TOUT MATERIAU 1
)";

const char* const APPUIS = "APPUI\n1 NOEUD 1 DX DY\n2 NOEUD 3 DY\n";

// A grid of two parallel lines of two bars, tied by cross beams, whose deck
// is given as both lines in one list (its bar 3 does not continue bar 2).
const char* const DEUX_LIGNES = R"(LISTING 'donnees.lis'
STRUCTURE 6 7 4
OPTIONS GRILLE
NBPTE 20
NOEUD
1 0. 0.
2 10. 0.
3 20. 0.
4 0. 3.
5 10. 3.
6 20. 3.
BARRE
1 1 2
2 2 3
3 4 5
4 5 6
5 1 4
6 2 5
7 3 6
CARAC
TOUT IX 0.1 IY 0.5 VZ 0.5 WZ 0.5
MATERIAU 1 'BETON'
YOUNG 3.5E7 POISSON 0.2 POIDSVOL 0.
MATERIAUX
TOUT MATERIAU 1
APPUI
1 NOEUD 1 DZ RX
2 NOEUD 3 DZ RX
3 NOEUD 4 DZ RX
4 NOEUD 6 DZ RX
TABLIER CLASSE 1 CLASSE CLASSEOPT 1
BARRE 1 A 4
ZONES
1 LARG 3.0
)";

// The span's bar 2 made a special bar (its shear spring yields at 200 kN).
std::string LOC_SPECIALE(std::string d) {
  const std::string tout = "TOUT SX 6.5 IZ 4.2 VY 0.9 WY 1.6\n";
  d.replace(d.find(tout), tout.size(), "1 SX 6.5 IZ 4.2 VY 0.9 WY 1.6\nSPECIALE 2 BETAK 1. 1. 1.\nEFFORT 0. 200. 0.\n");
  return d;
}

class ArretsNommes : public ProgrammeCalcul {};

TEST_F(ArretsNommes, EachRunThatStopsSaysWhy) {
  struct Cas {
    const char* nom;
    std::string donnees;
    std::vector<const char*> raisons;  // said, in this order
  };
  const std::string lm1 = "SURCH 1 'LM1'\nREACTIONS FY\nZONE 1\nLM1 CARAC\nEXECUTER SURCH\n";
  const Cas cas[] = {
      {"charges fixes sans appui", std::string(TRAVEE) + "CHARG 1\nBARRE 1 UNIFORME FY -10\nEXECUTER\n",
       {"structure instable"}},
      {"modes sans masses", std::string(TRAVEE) + APPUIS + "EXECUTER MODE 2\n", {"pas de masses"}},
      {"convoi dynamique absent", std::string(TRAVEE) + APPUIS + "MASSES\nBARRE TOUT\nEXECUTER DYNAMIQUE CONVOI\n",
       {"aucun convoi dynamique"}},
      {"surcharge sans tablier", std::string(TRAVEE) + APPUIS + lm1, {"tablier non defini"}},
      {"tablier de deux lignes paralleles", std::string(DEUX_LIGNES) + "SURCH 1 'LM1'\nREACTIONS FZ\nZONE 1\nLM1 CARAC\n"
                                                                       "EXECUTER SURCH\n",
       {"tablier non enregistre : la barre 3 ne part pas d'un bout de la barre 2", "tablier non defini"}},
      // Bar 2 special (its springs only a time history follows), in service
      // from the start: the influence lines refuse it by name.
      {"barre speciale en service", LOC_SPECIALE(std::string(TRAVEE)) + APPUIS +
                                        "TABLIER CLASSE 1\nBARRE 1 A 2\nZONES\n1 LARG 3.0\n" + lm1,
       {"erreur : barre :         2 speciale active, calcul charge mobile impossible"}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    DONNEES("donnees.qor", c.donnees + "FINIR\n");
    EXPECT_NE(EXECUTER({"donnees.qor"}), 0) << sortie_;
    std::size_t apres = 0;
    for (const char* r : c.raisons) {
      apres = sortie_.find(r, apres);
      EXPECT_NE(apres, std::string::npos) << r << "\n" << sortie_;
    }
    EXPECT_EQ(sortie_.find("cause non dite"), std::string::npos) << sortie_;
    EXPECT_EQ(sortie_.find("sans texte"), std::string::npos) << sortie_;
    // Each stop said after an error of its own run.
    std::istringstream l(sortie_);
    bool erreur = false;
    for (std::string ligne; std::getline(l, ligne);) {
      if (ligne.find("- Execution ") != std::string::npos) erreur = false;
      if (ligne.find("calcul arrete avant sa fin") != std::string::npos) {
        EXPECT_TRUE(erreur) << sortie_;
      } else if (ligne.find("erreur") != std::string::npos) {
        erreur = true;
      }
    }
  }
}

}  // namespace
