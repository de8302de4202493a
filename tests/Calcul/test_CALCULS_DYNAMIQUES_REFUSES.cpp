// Dynamic and critical-load runs the structure cannot take are refused by
// name before anything is computed: on a grid (no masses, no geometric
// stiffness) each kind says the grid with its own numbered message, not a
// failure of a later step ("pas de masses", "aucune barre comprimee"); a
// special bar put in service after its load case was computed stops the
// critical-load run with message 1130, as the fixed-load run does.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PROGRAMME_CALCUL.hpp"

namespace {

using essai_qor::LIRE;

// A grid of two bars on two supports, a load case computed, the data of
// every dynamic kind (damping, a spectrum and its case, an accelerogram, a
// forced load) but no masses: a grid refuses them.
const std::string GRILLE =
    "ERREUR 'g.err'\nSTRUCTURE 3 2 2\nOPTIONS GRILLE\nNBPTE 4\nNOEUD\n1 0. 0.\n2 10. 0.\n3 20. 0.\n"
    "BARRE\n1 1 2\n2 2 3\nCARAC\nTOUT IX 0.1 IY 0.2\nMATERIAU 1 'BETON'\n"
    "YOUNG 3.0E7 KPA POISSON 0.2 POIDSVOL 25 ACCELERATION 9.81 AMORTISSEMENT 1\nMATERIAUX\nTOUT MATERIAU 1\n"
    "APPUI\n1 NOEUD 1 DZ RX\n2 NOEUD 3 DZ RX\nCHARG 1 'c'\nNOEUD 2 FZ -100\nEXECUTER\n"
    "AMORTISSEMENT 1 MODE TOUT TAUX 0.05\n"
    "SPECT 1 ACCELERATIONS\n  PERIODE 0 AX 1 AY 1 AZ 1\n  PERIODE 4 AX 1 AY 1 AZ 1\n"
    "SPECT 10 CQC SPECT 1 VALEUR X 0 Y 0 Z 1 REGLE3\n"
    "ACCELEROGRAMME 1 'a'\nPASTEMPS 0.01\nACCELERATIONS\n AZ 0\n AZ 1\n AZ 1\n"
    "DYNAMIQUE CHARG 2 'f'\nPASTEMPS 0.01 DUREE 0.1 FREQUENCES 2.\nBARRE 1 FZ 1.\n";

class CalculsRefuses : public essai_calcul::ProgrammeCalcul {};

}  // namespace

TEST_F(CalculsRefuses, UnGrillageRefuseChaqueCalculDynamiqueParSonMessage) {
  struct Cas {
    const char* commande;
    const char* message;
  };
  const std::vector<Cas> table = {
      {"EXECUTER MODE", "erreur, Option Grill non permise pour analyse modale"},
      {"EXECUTER SPECT", "erreur, Option Grill non permise pour analyse spectrale"},
      {"EXECUTER ACCELEROGRAMME", "erreur, Option Grill non permise pour le calcul temporel"},
      {"EXECUTER DYNAMIQUE", "erreur, Option Grill non permise pour le calcul temporel"},
      {"EXECUTER FLAMB CHARG 1", "erreur, Option Grill non permise pour le calcul des charges critiques"},
  };
  for (const Cas& c : table) {
    SCOPED_TRACE(c.commande);
    DONNEES("g.qor", GRILLE + c.commande + "\nFINIR\n");
    EXPECT_EQ(EXECUTER({"g.qor"}), 1) << sortie_;
    const std::string err = LIRE(dir_ / "g.err");
    EXPECT_NE(err.find(c.message), std::string::npos) << err;
    for (const char* autre : {"pas de masses ou masses volumiques definies", "aucune barre comprimee", "construction matrice"})
      EXPECT_EQ(err.find(autre), std::string::npos) << autre << "\n" << err;
  }
}

// The load case computed with the special bar 1 out of service and the
// ordinary bar 3 beside it; then bar 1 put in service and bar 3 taken out:
// the critical-load run names bar 1 and stops.
TEST_F(CalculsRefuses, UneBarreSpecialeMiseEnServiceArreteLeFlambement) {
  DONNEES("f.qor",
          "ERREUR 'f.err'\nSTRUCTURE 3 3 1\nOPTIONS PLAN\nNBPTE 10\nNOEUD\n1 0. 0.\n2 0. 6.\n3 0. 12.\n"
          "BARRE\n1 1 2\n2 2 3\n3 1 2\nCARAC\n2 SX 0.01 IZ 1E-4\n3 SX 0.01 IZ 1E-4\n"
          "SPECIALE 1 BETAK 1.5 1.2 0.3\nMATERIAU 1 'BETON'\nYOUNG 3E7 KPA POISSON 0.2\n"
          "MATERIAUX\nTOUT MATERIAU 1\nAPPUI\n1 NOEUD 1 DX DY RZ\nCHARG 1 'P'\nNOEUD 3 FY -1000\n"
          "ACTIVER TOUT\nDESACTIVER BARRE 1\nEXECUTER\nACTIVER BARRE 1\nDESACTIVER BARRE 3\n"
          "EXECUTER FLAMB CHARG 1\nFINIR\n");
  EXPECT_EQ(EXECUTER({"f.qor"}), 1) << sortie_;
  const std::string err = LIRE(dir_ / "f.err");
  EXPECT_NE(err.find("erreur : barre :         1 speciale active, calcul charge critique impossible"),
            std::string::npos)
      << err;
  EXPECT_EQ(err.find("erreur : mode critique"), std::string::npos) << err;
}
