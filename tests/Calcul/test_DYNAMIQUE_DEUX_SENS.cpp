// The linear dynamic runs keep a support that may lift off (SOULEVEMENT)
// and a foundation threshold (SEUILS) two-way: each run says so once,
// naming them; ordinary data (the same structures without them) hear
// nothing of it.
#include <gtest/gtest.h>

#include <string>

#include "PROGRAMME_CALCUL.hpp"

namespace {

// A pier of 4 m, 10 t at its head, held at its head by an elastic tie
// (`tirant`: its support line); a ground pulse along x; modes, a flat
// spectrum and the history.
std::string PILE(const std::string& tirant) {
  std::string acc = "ACCELERATIONS\n";
  for (int i = 0; i <= 40; ++i) acc += "  AX " + std::to_string(i <= 20 ? 0.1 * i : 0.0) + "\n";
  return "STRUCTURE 2 1 2\nOPTIONS PLAN\nNBPTE 10\nNOEUD\n1 0. 0.\n2 0. 4.\nBARRE\n1 1 2\nCARAC\n1 SX 1. IZ 0.01\n"
         "MATERIAU 1 'BETON'\nYOUNG 3E7 POISSON 0.2 POIDSVOL 0.\nMATERIAUX\nTOUT MATERIAU 1\nAPPUI\n"
         "1 NOEUD 1 DX DY RZ\n" + tirant + "\nSECTIONS\n  EFFORT DEPLA 1\n  SECTION RELATIF 0, 1\nMASSES\n"
         "NOEUD 2 DIAGONALE 10. 10. 0.\nACCELEROGRAMME 1 'impulsion'\nPASTEMPS 0.005 METHODE 1\n" + acc +
         "EXECUTER ACCELEROGRAMME\nFINIR\n";
}

// A beam of 10 m in 4 bars on an elastic foundation (thresholds on
// `seuils`), standing on two rigid supports; modes and a flat spectrum.
std::string POUTRE(const std::string& seuils) {
  return "STRUCTURE 5 4 2\nOPTIONS PLAN\nNBPTE 20\nNOEUD\n1 0. 0.\n2 2.5 0.\n3 5. 0.\n4 7.5 0.\n5 10. 0.\n"
         "BARRE\n1 1 2\n2 2 3\n3 3 4\n4 4 5\nCARAC\nFONDATION\n1 A 4 SX 1. IZ 0.05\nZONE 1 KFX 1000. KFY 1000.\n" +
         (seuils.empty() ? "" : "CARAC\nFONDATION\n1 A 4 " + seuils) +
         "MATERIAU 1 'BETON'\nYOUNG 3E7 POISSON 0.2 POIDSVOL 25. ACCELERATION 10.\nMATERIAUX\n"
         "TOUT MATERIAU 1\nAPPUI\n1 NOEUD 1 DX DY\n2 NOEUD 5 DY\nSECTIONS\n  EFFORT DEPLA TOUT\n"
         "  SECTION RELATIF 0, 1\nMASSES\nBARRE TOUT\nAMORTISSEMENT 1 MODE TOUT TAUX 0.05\nEXECUTER MODE 3\n"
         "SPECTRE 1 ACCELERATIONS\n  PERIODE 0 AX 1 AY 1\n  PERIODE 20 AX 1 AY 1\n"
         "SPECTRE 10 CQC SPECTRE 1 VALEUR X 0. Y 1. QUADRATIQUE\nEXECUTER SPECT\nFINIR\n";
}

}  // namespace

class DeuxSens : public essai_calcul::ProgrammeCalcul {};

TEST_F(DeuxSens, ChaqueCalculLineaireLeDitUneFois) {
  struct Cas {
    const char* nom;
    std::string donnees;
    std::size_t fois;    // the runs that warn
    const char* texte;  // what they say
  };
  const Cas cas[] = {
      {"tirant", PILE("2 NOEUD 2 SOULEVEMENT X PLUS DIAGONALE 20000. 0. 0."), 1,
       " attention, calcul dynamique : appuis 2 (SOULEVEMENT) : raideur gardee dans les deux sens, le calcul "
       "dynamique est lineaire ; le decollement n'agit que dans les calculs statiques\n"},
      {"fondation", POUTRE("SEUILS PLUS KFY 20.\n"), 2,
       " attention, calcul dynamique : barres 1 A 4 (SEUILS de fondation) : raideur gardee dans les deux sens, le "
       "calcul dynamique est lineaire ; les seuils n'agissent que dans EXECUTER ... FONDATION\n"},
      {"tirant ordinaire", PILE("2 NOEUD 2 DIAGONALE 20000. 0. 0."), 0, ""},
      {"fondation ordinaire", POUTRE(""), 0, ""},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    DONNEES("f.qor", c.donnees);
    EXPECT_EQ(EXECUTER({"f.qor"}), 0) << sortie_;
    EXPECT_EQ(essai_qor::COMPTER(sortie_, "attention, calcul dynamique"), c.fois) << sortie_;
    if (c.fois > 0) EXPECT_EQ(essai_qor::COMPTER(sortie_, c.texte), c.fois) << sortie_;
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
  }
}
