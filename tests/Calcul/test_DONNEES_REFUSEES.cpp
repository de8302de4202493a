// Data lines of the dynamic and moving-load definitions that give a value
// no run can use: each is refused by its own numbered message, and the
// program ends with status 1, instead of running on a guess (the default
// scheme, an empty history, a threshold that loads nothing, a negative
// lane count or a deck bar 0).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Edition/QORERR_MOD.hpp"
#include "PROGRAMME_CALCUL.hpp"
#include "Surch/SURCH_DECODAGE_MOD.hpp"

namespace {

// A column with one mass for the accelerograms and the forced loads.
const std::string COLONNE =
    "STRUCTURE 2 1 1\nOPTIONS PLAN\nNBPTE 10\nNOEUD\n1 0. 0.\n2 0. 4.\nBARRE\n1 1 2\n"
    "CARAC\nTOUT SX 0.01 IZ 8E-5\nMATERIAU 1 'ACIER'\nYOUNG 2.1E8 POISSON 0.3\nMATERIAUX\nTOUT MATERIAU 1\n"
    "APPUI\n1 NOEUD 1 DX DY RZ\nMASSES\nNOEUD 2 DIAGONALE 10. 0. 0.\n";
// A span of two bars for the decks, the convoys and the moving loads.
const std::string PONT =
    "STRUCTURE 3 2 2\nOPTIONS PLAN\nNBPTE 10\nNOEUD\n1 0. 0.\n2 5. 0.\n3 10. 0.\nBARRE\n1 1 2\n2 2 3\n"
    "CARAC\nTOUT SX 0.01 IZ 8E-5\nMATERIAU 1 'ACIER'\nYOUNG 2.1E8 POISSON 0.3 POIDSVOL 78.5 ACCELERATION 10.\n"
    "MATERIAUX\nTOUT MATERIAU 1\nAPPUI\n1 NOEUD 1 DX DY\n2 NOEUD 3 DY\nMASSES\nBARRE TOUT\n";
const std::string TABLIER = "TABLIER\nBARRE 1 A 2\nZONES\n1 LARG 3.\n";
const std::string CONVOI = "CONVOI 1 'essieu'\nAXES GLOBAL FY -1\nESSIEUX\n1 ABSCISSE 0. POIDS 100.\n";
const std::string ACC = "ACCELERATIONS LISTER\nAX 2., 2., 2.\n";
const std::string FORCEE = "DYNAMIQUE CHARG 1 'h'\n";
const std::string BARRE_FX = "BARRE 1 FX 2.\n";

class DonneesRefusees : public essai_calcul::ProgrammeCalcul {};

// Each row: its data lines (after the structure), the message number and
// sub-number they must give, with the status and text the message takes.
TEST_F(DonneesRefusees, EachLineGivesItsNumberedMessage) {
  const std::string methode = " (1, 2 ou 3 ; methode precedente gardee)";
  const std::string voies = " (entier de 0 a " + std::to_string(SURCH_DECODAGE_MOD::VOIES_MAX) + ")";
  struct Cas {
    const char* id;
    std::string donnees;
    int numero, param, statut;
    std::string texte;
  };
  const std::vector<Cas> table = {
      {"accelerogram METHODE 0", COLONNE + "ACCELEROGRAMME 1 'a'\nPASTEMPS 0.01 METHODE 0\n" + ACC, 1145, 0, 0,
       "accelerogramme 1, METHODE 0" + methode},
      {"accelerogram METHODE 4", COLONNE + "ACCELEROGRAMME 1 'a'\nPASTEMPS 0.01 METHODE 4\n" + ACC, 1145, 0, 0,
       "accelerogramme 1, METHODE 4" + methode},
      {"accelerogram METHODE -1", COLONNE + "ACCELEROGRAMME 1 'a'\nPASTEMPS 0.01 METHODE -1\n" + ACC, 1145, 0, 0,
       "accelerogramme 1, METHODE -1" + methode},
      {"accelerogram METHODE 2^32", COLONNE + "ACCELEROGRAMME 1 'a'\nPASTEMPS 0.01 METHODE 4294967296\n" + ACC, 1145,
       0, 0, "accelerogramme 1, METHODE 4294967296" + methode},
      {"forced load METHODE 0", COLONNE + FORCEE + "PASTEMPS 0.01 DUREE 0.1 FREQUENCES 1. METHODE 0\n" + BARRE_FX,
       1145, 0, 0, "charge forcee 1, METHODE 0" + methode},
      {"forced load METHODE 2^32",
       COLONNE + FORCEE + "PASTEMPS 0.01 DUREE 0.1 FREQUENCES 1. METHODE 4294967296\n" + BARRE_FX, 1145, 0, 0,
       "charge forcee 1, METHODE 4294967296" + methode},
      {"convoy METHODE -1",
       PONT + TABLIER + CONVOI + "DYNAMIQUE CONVOI 1 'c'\nCONVOI 1 VITESSES 10. PASTEMPS 0.01 METHODE -1\n", 1145, 0,
       0, "convoi dynamique 1, METHODE -1" + methode},
      {"forced load DUREE 0", COLONNE + FORCEE + "PASTEMPS 0.01 DUREE 0. FREQUENCES 1.\n" + BARRE_FX, 1205, 22, 1, ""},
      {"forced load DUREE -1", COLONNE + FORCEE + "PASTEMPS 0.01 DUREE -1. FREQUENCES 1.\n" + BARRE_FX, 1205, 22, 1,
       ""},
      {"forced load without DUREE", COLONNE + FORCEE + "PASTEMPS 0.01 FREQUENCES 1.\n" + BARRE_FX, 1205, 22, 1, ""},
      {"RELAXATION 2", PONT + TABLIER + "SURCH 1 'trottoir'\nEFFORT TY\nZONE 1\nTROTTOIR RELAXATION 2.\n", 1145, 0, 0,
       "surcharge 1, RELAXATION 2 (de 0 a moins de 1)"},
      {"RELAXATION -1", PONT + TABLIER + "SURCH 1 'A(l)'\nEFFORT TY\nZONE 1\nREPARTIE RELAXATION -1.\n", 1145, 0, 0,
       "surcharge 1, RELAXATION -1 (de 0 a moins de 1)"},
      {"VOIES -1", PONT + "TABLIER\nBARRE 1 A 2\nZONES\n1 LARG 3. VOIES -1\n", 1145, 0, 0,
       "tablier, zone 1, VOIES -1" + voies},
      {"TABLIER BARRE 0", PONT + "TABLIER\nBARRE 0\nZONES\n1 LARG 3.\n", 1145, 0, 0,
       "tablier, BARRE 0 (numeros de barre a partir de 1)"},
  };
  for (const Cas& c : table) {
    SCOPED_TRACE(c.id);
    std::string lignes;
    int severite = 0;
    ASSERT_TRUE(QORERR_MOD::QORERR_TEXTE(c.numero, c.param, c.statut, c.texte, lignes, severite));
    EXPECT_EQ(severite, QORERR_MOD::SEV_ERREUR);
    const std::string premiere = lignes.substr(0, lignes.find('\n'));
    DONNEES("f.qor", c.donnees + "FINIR\n");
    EXPECT_EQ(EXECUTER({"f.qor"}), 1) << sortie_;
    EXPECT_NE(sortie_.find(premiere), std::string::npos) << premiere << "\n" << sortie_;
  }
}

}  // namespace
