// Bad input given to the program as a user gives it, in a data file: what is
// refused says so with its numbered message, the value at fault named, and
// reading goes on. Each case runs the program under the sanitizers of the
// test build, which stop it on any undefined behaviour.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "LANCER_QOR.hpp"

namespace fs = std::filesystem;
using essai_qor::COMPTER;
using essai_qor::LIRE;

namespace {

// One run of a data file in a fresh directory: exit code, console output,
// error file (the data's first line names it `e.err`).
struct Passage {
  int code = -2;
  std::string sortie, err, lis;
};

class Refus : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("qor_refus_" + std::to_string(::getpid()) + "_" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  Passage PASSER(const std::string& donnees) {
    std::ofstream(dir_ / "d.qor") << "ERREUR 'e.err'\nLISTING 'e.lis'\n" << donnees;
    Passage p;
    p.code = essai_qor::LANCER_QOR(dir_, {"d.qor"}, {}, dir_ / "sortie.txt", 120);
    p.sortie = LIRE(dir_ / "sortie.txt");
    p.err = LIRE(dir_ / "e.err");
    p.lis = LIRE(dir_ / "e.lis");
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    return p;
  }

  fs::path dir_;
};

// A two-span beam on three supports, a section, a material and a device
// without losses.
const std::string POUTRE =
    "STRUCTURE 3 2 3\nOPTIONS PLAN\nNBPTE 10\n"
    "NOEUD\n1 0. 0.\n2 20. 0.\n3 40. 0.\n"
    "BARRE\n1 1 2\n2 2 3\n"
    "CARAC\nTOUT SX 6. IZ 4. VY 1. WY 1.\n"
    "APPUI\n1 NOEUD 1 DX DY\n2 NOEUD 2 DY\n3 NOEUD 3 DY\n"
    "SECTIONS EFFORT DEPLA TOUT SECTION RELATIF 0, 0.5, 1\n"
    "MATERIAU 1 'BETON'\nYOUNG 36000 POISSON 0.2 POIDSVOL 0.025 TEMPERATURE 1E-5\n"
    "MATERIAUX\nTOUT MATERIAU 1\n";

// Load cases, phasings and runs before the structure (or before any node):
// message 1144 once per command, nothing stored, every later command read.
// Then the structure given: the same load case is taken and runs.
TEST_F(Refus, LoadsAndRunsWithoutAStructure) {
  const char* const sans_structure[] = {
      "CHARG 1 'poids'\nPOIDS TOUT\nBARRE 1 UNIFORME FY -10\nNOEUD 3 FY 1E3\nAPPUI 2 DY -0.01\n"
      "TEMPERATURE 2 UNIFORME 15\nCHARG 2 'x'\nNOEUD 3 FY 1E3\n",
      "PHASAGE 1 'montage' ACTIVER APPUI 1, 2\nET ACTIVER BARRE 1, 3 AGE 7\nCHARG\nPOIDS 1, 3\nDATE 28\n"
      "ACTIVER BARRE 2\nCHARG\nPOIDS 2\nBARRE 2 UNIFORME FY -20\nFIN PHASAGE\n",
      "EXECUTER MODE\nEXECUTER PHASAGE 1\nEXECUTER CHARG 1\nEXECUTER FLAMB\n",
      "STRUCTURE 5 5 5\nCHARG 3 'poids'\nPOIDS TOUT\n",              // no problem type yet
      "OPTIONS PLAN\nEXECUTER MODE\nEXECUTER CHARG\n",                // no node yet
  };
  std::string donnees;
  for (const char* d : sans_structure) donnees += d;
  Passage p = PASSER(donnees + "LISTER CHARG\nLISTER PHASAGE\nECHO toujours la\nFINIR\n");
  EXPECT_EQ(p.code, 1) << p.sortie;
  EXPECT_EQ(COMPTER(p.err, " erreur : structure non definie (STRUCTURE et OPTIONS d'abord) : chargement ignore\n"), 2u)
      << p.err;
  EXPECT_EQ(COMPTER(p.err, " erreur : structure non definie (STRUCTURE et OPTIONS d'abord) : phasage ignore\n"), 1u);
  EXPECT_EQ(COMPTER(p.err, " erreur : structure non definie (STRUCTURE et OPTIONS d'abord) : calcul impossible\n"), 4u);
  EXPECT_EQ(COMPTER(p.err, " erreur : structure non definie (aucun noeud) : calcul impossible\n"), 2u);
  EXPECT_EQ(COMPTER(p.err, " erreur"), 9u) << p.err;
  EXPECT_NE(p.sortie.find("toujours la"), std::string::npos) << p.sortie;
  EXPECT_EQ(p.lis.find("--- DEFINITION DU"), std::string::npos) << "nothing stored\n" << p.lis;

  p = PASSER("CHARG 1 'poids'\nPOIDS TOUT\n" + POUTRE + "CHARG 1 'poids'\nPOIDS TOUT\nEXECUTER CHARG 1\nFINIR\n");
  EXPECT_EQ(p.code, 1) << p.sortie;
  EXPECT_EQ(COMPTER(p.err, " erreur"), 1u) << p.err;
  EXPECT_NE(p.sortie.find("Execution charge fixe terminee"), std::string::npos) << p.sortie;
}

// Numbers beyond the integer range where a run, a load case, a phase or a
// cable takes a number of an object: message 1116 naming it, the run or the
// instruction left out, reading goes on. One run holds every case; the run
// of the phase whose instruction was left out goes ahead without it.
TEST_F(Refus, ObjectNumbersBeyondTheIntegerRange) {
  struct Cas {
    const char* donnees;
    const char* nombre;  // what message 1116 shows
  } const cas[] = {
      {"CHARG 1 'c'\nPOIDS TOUT\nEXECUTER CHARG 1, 3e9\n", "cas 3000000000"},
      {"EXECUTER PHASAGE -3e9\n", "phasage -3000000000"},
      {"EXECUTER FLAMB CHARG 1 MODE 5e9\n", "modes 5000000000"},
      {"CHARG 2 'c'\nBARRE 5e9 UNIFORME FY -1\n", "barre 5000000000"},
      {"CHARG 3 'c'\nNOEUD 1, 4e9 FY -1\n", "noeud 4000000000"},
      {"CHARG 4 'c'\nCABLE 3e9 TENSION\n", "cable 3000000000"},
      {"PHASAGE 1 'p' ACTIVER APPUI 1, 2, 3\nET ACTIVER BARRE 1, 2\nTENDRE CABLE 3e9\nFIN PHASAGE\n",
       "cable 3000000000"},
      {"CABLE 2 'C'\nBARRE 1 A 2\nPRECONTRAINTE 1 TENDONS 3e9\nTRACE\n0. 0.\n40. 0.\n", "tendons 3000000000"},
  };
  std::string donnees = POUTRE + "PRECONTRAINTE 1 'D'\nSECTION 0.0015 TENSION 1400 YOUNG 190000 FPRG 1860\n";
  for (const auto& c : cas) donnees += c.donnees;
  const Passage p = PASSER(donnees + "LISTER CHARG\nLISTER PHASAGE\nLISTER CABLE\nEXECUTER PHASAGE 1\n"
                                     "ECHO toujours la\nFINIR\n");
  EXPECT_EQ(p.code, 1) << p.sortie;
  EXPECT_EQ(COMPTER(p.err, " erreur : nombre entier hors limites : cable 3000000000\n"), 2u) << p.err;
  for (const auto& c : cas)
    EXPECT_GE(COMPTER(p.err, std::string(" erreur : nombre entier hors limites : ") + c.nombre + "\n"), 1u)
        << c.nombre << "\n" << p.err;
  EXPECT_EQ(COMPTER(p.err, " erreur"), std::size(cas)) << p.err;
  EXPECT_NE(p.sortie.find("toujours la"), std::string::npos) << p.sortie;
  // The runs refused make no run; the phase runs, its instruction left out.
  EXPECT_EQ(COMPTER(p.sortie, "- Execution charge fixe terminee -"), 1u) << p.sortie;
  EXPECT_EQ(p.sortie.find("Execution charge critique"), std::string::npos) << p.sortie;
  EXPECT_EQ(p.lis.find("--- CABLE :             2"), std::string::npos) << "cable 2 not stored\n" << p.lis;
}

// Prestressing data and a humidity that no structure can have are refused
// where they are given, the value named (message 1145): nothing of the
// cables and devices is stored, beside a cable and a device that are; the
// materials are stored without the refused humidity.
TEST_F(Refus, PrestressAndHumidityValuesOutOfTheirRange) {
  const std::string donnees =
      "PRECONTRAINTE 2 'D2'\nSECTION 0.0015 TENSION 1400 YOUNG -190000 FPRG 1860 RHO1000 2.5\n"
      "PRECONTRAINTE 3 'D3'\nSECTION -0.0015 TENSION -1400 YOUNG 190000 FPRG 1860 RHO1000 2.5\nRENTREE -0.006\n"
      "FROTTEMENT PHI -0.18 PSI -0.002\n"
      "MATERIAU 2 'B2'\nYOUNG 36000 POISSON 0.2 HYGROMETRIE 150\n"
      "MATERIAU 3 'B3'\nYOUNG 36000 HYGROMETRIE 80 -5\n"
      "MATERIAU 4 'B4'\nYOUNG 36000 HYGROMETRIE 80 100\n"
      "CABLE 1 'C'\nBARRE 1 A 2\nPRECONTRAINTE 1 TENDONS -3\nTRACE\n0. 0.\n40. 0.\n"
      "CABLE 2 'C'\nBARRE 1 A 2\nPRECONTRAINTE 1 TENDONS -2147483648\nTRACE\n0. 0.\n40. 0.\n"
      "CABLE 3 'C'\nBARRE 1 A 2\nPRECONTRAINTE 1 NON TENDONS 0\nTRACE\n0. 0.\n40. 0.\n"
      "CABLE 4 'C'\nBARRE 1 A 2\nPRECONTRAINTE 1 NON TENDONS 3\nTRACE\n0. 0.\n40. 0.\n";
  const char* const refus[] = {
      "cable 1, TENDONS -3 (au moins 1)",
      "cable 2, TENDONS -2147483648 (au moins 1)",
      "cable 3, TENDONS 0 (au moins 1)",
      "dispositif 2, YOUNG -190000 (positif ou nul)",
      "dispositif 3, SECTION -0.0015 (positif ou nul)",
      "dispositif 3, RENTREE -0.006 (positif ou nul)",
      "dispositif 3, TENSION -1400 (positif ou nul)",
      "dispositif 3, PHI -0.18 (positif ou nul)",
      "dispositif 3, PSI -0.002 (positif ou nul)",
      "materiau 2, HYGROMETRIE 150 (de 0 a 100 %)",
      "materiau 3, HYGROMETRIE -5 (de 0 a 100 %)",
  };
  const Passage p = PASSER(POUTRE + "PRECONTRAINTE 1 'D1'\nSECTION 0.0015 TENSION 1400 YOUNG 190000 FPRG 1860\n" +
                           donnees + "LISTER CABLE\nLISTER PRECONTRAINTE\nLISTER MATERIAU\nECHO toujours la\nFINIR\n");
  EXPECT_EQ(p.code, 1) << p.sortie;
  for (const char* r : refus)
    EXPECT_EQ(COMPTER(p.err, std::string(" erreur : valeur refusee : ") + r + "\n"), 1u) << r << "\n" << p.err;
  EXPECT_EQ(COMPTER(p.err, " erreur"), std::size(refus)) << p.err;
  EXPECT_NE(p.sortie.find("toujours la"), std::string::npos) << p.sortie;
  for (const char* absent : {"--- CABLE :             1", "--- CABLE :             2", "--- CABLE :             3",
                             "--- DISPOSITIF DE PRECONTRAINTE :     2", "--- DISPOSITIF DE PRECONTRAINTE :     3"})
    EXPECT_EQ(p.lis.find(absent), std::string::npos) << absent << "\n" << p.lis;
  for (const char* stocke : {"--- CABLE :             4", "--- DISPOSITIF DE PRECONTRAINTE :     1",
                             "--- MATERIAU :    2", "--- MATERIAU :    3", "--- MATERIAU :    4"})
    EXPECT_NE(p.lis.find(stocke), std::string::npos) << stocke << "\n" << p.lis;
}

// A draw-in that takes back the whole elongation of the jacking leaves the
// cable without tension: a warning at the tensioning (message 1146), with the
// draw-in and the elongation (sigma L / Ep = 1400 x 40 / 190000 = 0.2947 m
// without friction). A draw-in of 6 mm says nothing.
TEST_F(Refus, ADrawInLongerThanTheElongationIsAWarning) {
  for (const char* rentree : {"5", "0.006"}) {
    SCOPED_TRACE(rentree);
    const Passage p = PASSER(POUTRE + "PRECONTRAINTE 1 'D'\nSECTION 0.0015 TENSION 1400 YOUNG 190000 FPRG 1860\n"
                                      "RENTREE " + rentree + "\n"
                                      "CABLE 1 'C'\nBARRE 1 A 2\nPRECONTRAINTE 1 TENDONS 1\nTENSION ORIGINE\n"
                                      "TRACE\n0. 0.\n40. 0.\n"
                                      "PHASAGE 1 'p' ACTIVER APPUI 1, 2, 3\nET ACTIVER BARRE 1, 2\nTENDRE CABLE 1\n"
                                      "FIN PHASAGE\nEXECUTER PHASAGE 1\nFINIR\n");
    EXPECT_EQ(p.code, 0) << p.sortie;
    const std::string attention = " attention : cable :         1 rentree d'ancrage superieure a l'allongement de "
                                  "mise en tension, cable detendu : rentree 5, allongement 0.294737\n";
    EXPECT_EQ(COMPTER(p.err, attention), std::string(rentree) == "5" ? 1u : 0u) << p.err;
    EXPECT_EQ(COMPTER(p.err, " attention"), std::string(rentree) == "5" ? 1u : 0u) << p.err;
  }
}

// Loads and settlements near the largest real: a case whose results are not
// finite stops with message 1147 naming it, and no value of it is stored or
// listed; a load as large that still gives finite results is stored.
TEST_F(Refus, ResultsThatAreNotFiniteAreNotStored) {
  struct Cas {
    const char* id;
    const char* donnees;
    const char* message;  // what message 1147 says
  } cas[] = {
      {"charge uniforme", "CHARG 1 'u'\nBARRE 1 UNIFORME FY -1E306\nEXECUTER CHARG\n", "chargement  :         1"},
      {"tassement", "CHARG 1 'a'\nAPPUI 2 DY 1E308\nEXECUTER CHARG\n", "chargement  :         1"},
      {"temperature", "CHARG 1 't'\nTEMPERATURE 1 UNIFORME 1E308\nEXECUTER CHARG\n", "chargement  :         1"},
      {"phase",
       "PHASAGE 4 'p' ACTIVER APPUI 1, 2, 3\nET ACTIVER BARRE 1, 2\nCHARG\nBARRE 1 UNIFORME FY -1E306\n"
       "FIN PHASAGE\nEXECUTER PHASAGE 4\n",
       "phasage     :         4"},
      {"combinaison",
       "CHARG 1 'u'\nBARRE 1 UNIFORME FY -1E300\nCHARG 2 'v'\nBARRE 1 UNIFORME FY -1E300\nEXECUTER CHARG\n"
       "COMB 3 'c'\nCHARG 1 1E10\nCHARG 2 1E10\n",
       "combinaison :         3"},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.id);
    const Passage p = PASSER(POUTRE + c.donnees +
                             "RESULTATS CHARG TOUT NOEUD TOUT APPUI TOUT BARRE TOUT\nRESULTATS COMB 3 APPUI TOUT\n"
                             "FINIR\n");
    EXPECT_NE(p.code, 0) << p.sortie;
    EXPECT_EQ(COMPTER(p.err, std::string(" erreur : resultats ") + c.message +
                                 " non finis (infini ou indetermine) en "),
              1u)
        << p.err;
    for (const char* v : {"NaN", "Inf", "nan", "inf "}) EXPECT_EQ(p.lis.find(v), std::string::npos) << v << "\n" << p.lis;
  }
  // w = 1E300 on the first of two 20 m spans gives finite results, stored
  // and listed: the reactions of the continuous beam by the three-moment
  // equation, 7wL/16, 5wL/8 and -wL/16.
  const Passage p = PASSER(POUTRE + "CHARG 1 'u'\nBARRE 1 UNIFORME FY -1E300\nEXECUTER CHARG\n"
                                    "RESULTATS CHARG 1 APPUI TOUT\nFINIR\n");
  EXPECT_EQ(p.code, 0) << p.sortie;
  for (const char* r : {"  1      0.0000     0.87500+301", "  2      0.0000     0.12500+302",
                        "  3      0.0000     -.12500+301"})
    EXPECT_NE(p.lis.find(r), std::string::npos) << r << "\n" << p.lis;
}

// Numbers of stored objects beyond what the base can number: message 1148
// where one is defined (nothing stored), "non defini" where one is asked for;
// never the database engine's own account. One run holds every case.
TEST_F(Refus, ObjectNumbersTheBaseCannotHold) {
  const std::string donnees =
      "PRECONTRAINTE 800000 'D'\nSECTION 0.0015 TENSION 1400 YOUNG 190000\n"
      "CABLE 2000000000 'C'\nBARRE 1 A 2\nTRACE\n0. 0.\n40. 0.\n"
      "CHARG 2000000000 'c'\nNOEUD 2 FY -1\n"
      "PHASAGE 800000 'p'\nDATE 10\nFIN PHASAGE\n"
      "MATERIAU 2000000000 'm'\nYOUNG 30000\n"
      "CHARG 1 'c'\nNOEUD 2 FY -1\n"
      "CHARG 2 'i'\nCHARG 800000 1.0\nNOEUD 2 FY -1\n"
      "CHARG 3 'c'\nCABLE 800000 TENSION\n"
      "PHASAGE 1 'p' ACTIVER APPUI 1, 2, 3\nET ACTIVER BARRE 1, 2\nTENDRE CABLE 800000\nFIN PHASAGE\n"
      "PHASAGE 2 'q'\nSUITE PHASAGE 800000\nFIN PHASAGE\n"
      "EXECUTER CHARG 1\nCOMB 800000 'c'\nCHARG 1 1.0\n"
      "EXECUTER CHARG 3\nEXECUTER PHASAGE 1\nEXECUTER PHASAGE 2\n";
  const char* const messages[] = {
      " erreur : numero hors limites : cable 2000000000 (de 1 a 786432)",
      " erreur : numero hors limites : dispositif 800000 (de 1 a 786432)",
      " erreur : numero hors limites : chargement 2000000000 (de 1 a 786432)",
      " erreur : numero hors limites : phasage 800000 (de 1 a 786432)",
      " erreur : numero hors limites : materiau 2000000000 (de 1 a 786432)",
      " erreur : numero hors limites : combinaison 800000 (de 1 a 786432)",
      " attention : chargement :    800000 non defini",
      " erreur : les resultats du phasage :    800000 ne sont pas en base de donnees",
  };
  const Passage p = PASSER(POUTRE + donnees +
                           "LISTER CABLE 800000\nLISTER PRECONTRAINTE 800000\nLISTER CHARG 800000\n"
                           "LISTER PHASAGE 800000\nLISTER MATERIAU 800000\nECHO toujours la\nFINIR\n");
  for (const char* m : messages) EXPECT_EQ(COMPTER(p.err, std::string(m) + "\n"), 1u) << m << "\n" << p.err;
  // Asked for by a load case and by a phase: a cable that is not defined.
  EXPECT_EQ(COMPTER(p.err, " erreur : cable :    800000 non defini\n"), 2u) << p.err;
  for (const char* interne : {"VELD", "sous-entite", "ecriture dans la base", "lecture dans la base", "lecture/ecriture"})
    EXPECT_EQ(p.err.find(interne), std::string::npos) << interne << "\n" << p.err;
  EXPECT_NE(p.sortie.find("toujours la"), std::string::npos) << p.sortie;
}

// Messages said where they belong: a listing that the disk cannot take is
// an error at the command that wrote it, not at the end; a base whose index
// file cannot be created names its files and the limit that held, then the
// system's reason.
TEST_F(Refus, FileFailuresAreSaidWhereTheyHappen) {
  if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
  Passage p = PASSER("LISTING '/dev/full'\n" + POUTRE + "LISTER GEOMETRIE\nECHO apres\nFINIR\n");
  EXPECT_EQ(p.code, 1) << p.sortie;
  const std::size_t m = p.sortie.find(" erreur : ecriture incomplete du fichier : /dev/full (");
  ASSERT_NE(m, std::string::npos) << p.sortie;
  EXPECT_EQ(p.sortie.find(" LISTER GEOMETRIE\n", m), p.sortie.find('\n', m) + 1) << "said at the command\n" << p.sortie;
  EXPECT_LT(m, p.sortie.find(" apres\n")) << p.sortie;

  // Under a file-size limit of 64 KiB the work base's index cannot be made.
  rlimit avant{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &avant), 0);
  const rlimit limite{64 << 10, avant.rlim_max};
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limite), 0);
  p = PASSER("FINIR\n");
  ::setrlimit(RLIMIT_FSIZE, &avant);
  EXPECT_EQ(p.code, 2) << p.sortie;
  EXPECT_EQ(COMPTER(p.sortie, " erreur : ouverture de la base de donnees : BASEIND et BASEDAT, limite de taille des "
                             "fichiers du processus atteinte : 65536 octets (ulimit -f)\n"),
            1u)
      << p.sortie;
  EXPECT_EQ(COMPTER(p.sortie, "ouverture ou creation impossible du fichier d'index (erreur systeme : File too large)"),
            1u)
      << p.sortie;
}

// Data files read one inside the other by LIRE: under the data file given
// to the program, 8 levels are read (the deepest file's line is), a ninth is
// refused by name with the limit (message 1063, an error), and reading goes
// on after the refused command.
TEST_F(Refus, LireNestsEightDeepUnderTheDataFile) {
  for (const int profondeur : {8, 9}) {
    SCOPED_TRACE(profondeur);
    for (int i = 1; i <= profondeur; ++i)
      std::ofstream(dir_ / ("f" + std::to_string(i) + ".qor"))
          << (i < profondeur ? "LIRE 'f" + std::to_string(i + 1) + ".qor'\nECHO retour " + std::to_string(i) + "\n"
                             : std::string("ECHO fond\n"));
    const Passage p = PASSER("LIRE 'f1.qor'\nFINIR\n");
    const bool refuse = profondeur > 8;
    EXPECT_EQ(p.code, refuse ? 1 : 0) << p.sortie;
    EXPECT_EQ(COMPTER(p.sortie, " fond\n"), refuse ? 0u : 1u) << p.sortie;
    EXPECT_EQ(COMPTER(p.sortie, " erreur : hauteur de la pile des fichier insuffisante : f9.qor non lu, 9 fichiers de "
                                "donnees au plus l'un dans l'autre (8 LIRE sous le fichier donne au programme, 9 sous "
                                "la console)\n"),
              refuse ? 1u : 0u)
        << p.sortie;
    EXPECT_EQ(COMPTER(p.sortie, " retour 1\n"), 1u) << p.sortie;
  }
}

// A plane beam of concrete with fire data: material 1 the concrete of the
// fire sections, exposure 1 the standard fire.
const std::string POUTRE_FEU =
    "STRUCTURE 2 1 2\nOPTIONS PLAN\nNBPTE 10\nNOEUD\n1 0. 0.\n2 6. 0.\nBARRE\n1 1 2\n"
    "CARAC\nTOUT SX 0.18 IZ 0.0054 VY 0.3 WY 0.3\nAPPUI\n1 NOEUD 1 DX DY\n2 NOEUD 2 DY\n"
    "MATERIAU 1 'BETON C30/37'\nYOUNG FEU EC2 KPA FCK 30 SIGNE OUI\nPOISSON 0.2 POIDSVOL 25 TEMPERATURE 1E-5\n"
    "GRANULATS SILICEUX CONDUCTIVITE EC2 CONDINF MASSEVOL 2400 TENEUREAU 0.015 EMISSIVITE 0.7\n"
    "MATERIAUX\nTOUT MATERIAU 1\nEXPOSITION 1 EXPO1\n";
// A fire concrete whose last line is `feu`.
std::string BETON_FEU(int n, const std::string& feu) {
  return "MATERIAU " + std::to_string(n) + " 'B'\nYOUNG FEU EC2 KPA FCK 30 SIGNE OUI\n"
         "POISSON 0.2 POIDSVOL 25 TEMPERATURE 1E-5\nGRANULATS SILICEUX " + feu + "\n";
}

// Fire data out of its ranges, or legal but heating nothing, where it is
// read: each refused with its value and range (1145: a section's material
// number that no material can have among them), or warned (2240, 2243,
// 2244); each said once, and reading goes on. Sizes that overflowed the mesher's counts (a slab of
// 1E308 or 2^31, steps of 1E-300 and 1E-6, perimeter coordinates of 2^31)
// are among them.
TEST_F(Refus, FireDataOutOfItsRangesWhereRead) {
  struct Cas {
    std::string donnees;
    int numero;  // the message the case gives
    const char* texte;
  } const cas[] = {
      {BETON_FEU(3, "CONDUCTIVITE -1E308 MASSEVOL 2400"), 1145,
       "materiau 3, CONDUCTIVITE -1e+308 (plus de 0 W/(m K))"},
      {BETON_FEU(4, "EMISSIVITE 2"), 1145, "materiau 4, EMISSIVITE 2 (de 0 a 1)"},
      {BETON_FEU(5, "EMISSIVITE -0.7"), 1145, "materiau 5, EMISSIVITE -0.7 (de 0 a 1)"},
      {BETON_FEU(6, "CHALEUR -5"), 1145, "materiau 6, CHALEUR -5 (de 0 (loi de l'EN 1992-1-2) a 100000 J/(kg K))"},
      {BETON_FEU(7, "MASSEVOL 1E306"), 1145, "materiau 7, MASSEVOL 1e+306 (de 0 a 100000 kg/m3)"},
      {"SECTION 11\nDALLE HAUTEUR 1E308 MATERIAU 1\n", 1145, "section 11, HAUTEUR 1e+308 (de 0.01 a 1000 m)"},
      {"SECTION 12\nDALLE HAUTEUR 2147483648 MATERIAU 1\n", 1145, "section 12, HAUTEUR 2147483648 (de 0.01 a 1000 m)"},
      {"SECTION 13\nDALLE HAUTEUR 0.2 MAILLE 1E-300\n", 1145,
       "section 13, MAILLE 1e-300 (trop de mailles, au plus 1000000)"},
      {"SECTION 14\nRECTANGLE HAUTEUR 0.6 LARG 0.3 MAILLE 1E-6\n", 1145,
       "section 14, MAILLE 1e-06 (300000 x 600000 mailles, au plus 1000000)"},
      {"SECTION 15\nRECTANGLE HAUTEUR 0.6 LARG 1E308\n", 1145, "section 15, LARG 1e+308 (de 0.01 a 1000 m)"},
      {"SECTION 16\nPERIMETRE MAILLE 0.05\nY 0 Z 0 EXPOSITION 1\nY 2147483648 Z 0\nY 0 Z 1\n", 1145,
       "section 16 point 2, Y 2147483648 (de -1000 a 1000 m)"},
      {"SECTION 17\nPERIMETRE MAILLE 1E-5\nY 0 Z 0 EXPOSITION 1\nY 1 Z 0\nY 0 Z 1\n", 1145,
       "section 17, MAILLE 1e-05 (5e+09 mailles, aire 0.5 m2 au pas de 1e-05 m, au plus 1000000)"},
      {"SECTION 18\nRECTANGLE HAUTEUR 0.6 LARG 0.3 MATERIAU 3E9\nEXPOSITION WY 1\n", 1145,
       "section 18, MATERIAU 3000000000 (numero entier de 1 a 786432)"},
      {"SECTION 8\nDALLE HAUTEUR 0.2 MATERIAU 2.5\nEXPOSITION INFERIEURE 1\n", 1145,
       "section 8, MATERIAU 2.5 (numero entier de 1 a 786432)"},
      {"SECTION 9\nPERIMETRE MATERIAU -3 MAILLE 0.05\nY 0 Z 0 EXPOSITION 1\nY 1 Z 0\nY 0 Z 1\n", 1145,
       "section 9, MATERIAU -3 (numero entier de 1 a 786432)"},
      {"SECTION 19\nRECTANGLE HAUTEUR 0.6 LARG 0.3 MATERIAU 1\n", 2240,
       "section :        19 aucune face exposee au feu"},
      {"FEU 21 FINLISTE 1E308\n", 1145, "incendie 21, FINLISTE 1e+308 (de 0 a 10000 min)"},
      {"FEU 22 FINLISTE -1E308\n", 1145, "incendie 22, FINLISTE -1e+308 (de 0 a 10000 min)"},
      {"FEU 23 FINLISTE 2147483648\n", 1145, "incendie 23, FINLISTE 2147483648 (de 0 a 10000 min)"},
      {"FEU 24 FINLISTE 1E6\n", 1145, "incendie 24, FINLISTE 1000000 (de 0 a 10000 min)"},
      {"FEU 25\n", 2243, "incendie :        25 duree nulle ou non donnee (FINLISTE) : aucun echauffement"},
      {"FEU 26 FINLISTE -10\n", 1145, "incendie 26, FINLISTE -10 (de 0 a 10000 min)"},
      {"EXPOSITION 31 TEMPERATURE 1E308\n", 1145, "exposition 31, TEMPERATURE 1e+308 (de -273.15 a 2000 degres C)"},
      {"EXPOSITION 32 TEMPERATURE -300\n", 1145, "exposition 32, TEMPERATURE -300 (de -273.15 a 2000 degres C)"},
      {"EXPOSITION 33 TEMPERATURE 20 CONVECTION -25\n", 1145, "exposition 33, CONVECTION -25 (de 0 a 1000 W/(m2 K))"},
      {"EXPOSITION 34 EXPO1 PROTECTION -1\n", 1145, "exposition 34, PROTECTION -1 (de 0 a 1000 m2 K/W)"},
      {"EXPOSITION 35 EXPO1 PROTECTION 0\n", 2244, "exposition :        35 protection de resistance nulle"},
      {"TYPEACIER 41 'HA20' ACIERS2 -0.02 YOUNG 2E8 BARREAU 500000\n", 1145,
       "acier 41, ACIERS2 -0.02 (0, ou de 0.001 a 1000 m)"},
      {"ARMATURES 51 'P'\nTYPEACIER 1 POSITION 1E6 GENRE WY 0.05\n", 1145,
       "armature 51, POSITION 1000000 (de 0 a 10000 barres)"},
      {"ARMATURES 52 'P'\nTYPEACIER 1 POSITION -3 GENRE WY 0.05\n", 1145, "armature 52, POSITION -3 (de 0 a 10000 barres)"},
  };
  std::string donnees = POUTRE_FEU;
  for (const auto& c : cas) donnees += c.donnees;
  const Passage p = PASSER(donnees + "ECHO toujours la\nFINIR\n");
  EXPECT_EQ(p.code, 1) << p.sortie;
  size_t erreurs = 0;
  for (const auto& c : cas) {
    SCOPED_TRACE(c.donnees);
    erreurs += c.numero == 1145 || c.numero == 1116;
    const std::string debut = c.numero == 1145   ? " erreur : valeur refusee : "
                              : c.numero == 1116 ? " erreur : "
                                                 : " attention : ";
    EXPECT_EQ(COMPTER(p.err, debut + c.texte), 1u) << c.numero << "\n" << p.err;
  }
  EXPECT_EQ(COMPTER(p.err, " erreur"), erreurs) << p.err;
  EXPECT_NE(p.sortie.find("toujours la"), std::string::npos) << p.sortie;
}

// Data lines that gave values meaning nothing, accepted without a word:
// each now gives its numbered message, once, and reading goes on. 1145
// refuses the value with its range (the object is not stored, or the
// instruction is left out); 1156 warns of a value legal but doing nothing
// (1) or taken otherwise than it reads (2); 1157 says the commands left
// after FINIR; 1096 is the reader's (an unknown word). The lines are
// grouped by the model they need, one run a group.
struct LigneSaisie {
  std::string donnees;
  int numero;
  std::string message;  // its first line, from "erreur" or "attention" ("...": its start)
};

// Runs the group after `base` and checks each line's message, the count of
// errors, and that reading went on.
void VERIFIER_GROUPE(Passage p, const std::vector<LigneSaisie>& lignes) {
  std::size_t erreurs = 0;
  for (const auto& l : lignes) {
    SCOPED_TRACE(l.donnees);
    erreurs += l.message.rfind("erreur", 0) == 0;
    const bool debut = l.message.ends_with("...");
    const std::string m = debut ? l.message.substr(0, l.message.size() - 3) : l.message + "\n";
    EXPECT_EQ(COMPTER(p.err, " " + m), 1u) << l.numero << "\n" << p.err;
  }
  EXPECT_EQ(COMPTER(p.err, "\n erreur"), erreurs) << p.err;  // messages, at the start of their lines
  EXPECT_EQ(p.code, erreurs > 0 ? 1 : 0) << p.sortie;
  EXPECT_NE(p.sortie.find("toujours la"), std::string::npos) << p.sortie;
}

std::string JOINDRE(const std::vector<LigneSaisie>& lignes) {
  std::string d;
  for (const auto& l : lignes) d += l.donnees;
  return d;
}

TEST_F(Refus, FireValuesThatMeanNothingAreSaid) {
  const std::string R = "valeur refusee : ", S = "valeur sans effet : ", P = "valeur prise ainsi : ";
  const std::string CONTRAINTES = ", dans l'unite des contraintes du modele)";
  const std::vector<LigneSaisie> lignes = {
      // -0 is 0: neither area nor diameter, a steel of nothing (stored, said).
      {"TYPEACIER 41 'A' ACIERS2 -0 YOUNG 2E8 BARREAU 500000\n", 1156,
       "attention : " + S + "acier 41, SECTION 0 (ni SECTION ni ACIERS2 : cet acier ne porte rien)"},
      {"TYPEACIER 42 'A' ACIERS2 1E-320 YOUNG 2E8 BARREAU 500000\n", 1145,
       "erreur : " + R + "acier 42, ACIERS2 9.999888672e-321 (0, ou de 0.001 a 1000 m)"},
      {"TYPEACIER 43 'A' ACIERS2 0.02 YOUNG 1E-320 BARREAU 500000\n", 1145,
       "erreur : " + R + "acier 43, YOUNG 9.999888672e-321 (de 10000 a 1e+09" + CONTRAINTES},
      {"TYPEACIER 44 'A' ACIERS2 0.02 YOUNG 2147483647 BARREAU 500000\n", 1145,
       "erreur : " + R + "acier 44, YOUNG 2147483647 (de 10000 a 1e+09" + CONTRAINTES},
      {"TYPEACIER 45 'A' ACIERS2 0.02 YOUNG 2E8 BARREAU 1E-320\n", 1145,
       "erreur : " + R + "acier 45, BARREAU 9.999888672e-321 (de 10 a 1e+07" + CONTRAINTES},
      {"TYPEACIER 46 'A' ACIERS2 0.02 YOUNG 2E8 BARREAU 2147483647\n", 1145,
       "erreur : " + R + "acier 46, BARREAU 2147483647 (de 10 a 1e+07" + CONTRAINTES},
      // An empty title is no title; the modulus and the yield strength not
      // given are the error (the reference's message, then the value).
      {"TYPEACIER 47 ''\n", 1156, "attention : " + S + "TYPEACIER, titre '' (vide : comme sans titre)"},
      {"", 2140, "erreur    : definition de l'acier :        47 erreur de syntaxe"},
      {"", 1145, "erreur : " + R + "acier 47, YOUNG 0 (de 10000 a 1e+09" + CONTRAINTES},
      {"ARMATURES 51 'P'\nTYPEACIER 1 POSITION -0 GENRE WY 0.05\n", 1156,
       "attention : " + S + "armature 51, POSITION -0 (0 barre ou POSITION absente : entree omise)"},
      // Kept on purpose: 1.5 bars are one point of 1.5 times a bar's area.
      {"ARMATURES 52 'P'\nTYPEACIER 1 POSITION 1.5 GENRE WY 0.05\n", 1156,
       "attention : " + P + "armature 52, POSITION 1.5 (facteur d'aire : un point de 1.5 fois l'aire d'une barre)"},
      // Any positive conductivity conducts; -0 is none.
      {BETON_FEU(3, "CONDUCTIVITE -0 MASSEVOL 2400"), 1145,
       "erreur : " + R + "materiau 3, CONDUCTIVITE -0 (plus de 0 W/(m K))"},
      // Under a second (the longest time step) no cell is heated, as at 0.
      {"FEU 21 FINLISTE 1E-320\n", 1156,
       "attention : " + S + "incendie 21, FINLISTE 9.999888672e-321 (moins d'une seconde : aucun echauffement)"},
      {"FEU 1.5 FINLISTE 30\n", 1156, "attention : " + P + "FEU, numero 1.5 (pris comme 1)"},
      {"EXPOSITION 2 EXPO1 EXPO2\n", 1156,
       "attention : " + S + "exposition 2, lois EXPO1 et EXPO2 (une loi par exposition : EXPO2, la derniere donnee, compte)"},
      {"EXPOSITION 3 DOUBLETS\n0.\n", 1156,
       "attention : " + P + "exposition 3, doublet au temps 0 (sans temperature : 0 degres C pris, 0 au premier doublet)"},
      {"SECTION 4\nRECTANGLE HAUTEUR 0.6 LARG 0.3 MATERIAU 1 MAILLE 0.05\nEXPOSITION VY\n", 1156,
       "attention : " + S + "section 4, EXPOSITION VY sans numero (face non exposee)"},
      {"", 2240, "attention : section :         4 aucune face exposee au feu : elle reste a la temperature initiale"},
      {"ANALYSE PERIODEAXE ITERATIONS 200 PERIODEAXE PERIODE 5\n", 1156,
       "attention : " + S + "ANALYSE, PERIODEAXE donne plusieurs fois (chaque option garde la derniere valeur donnee)"},
      {"ANALYSE PERIODEAXE ITERATIONS\n", 1156,
       "attention : " + S + "ANALYSE, ITERATIONS sans nombre (nombre maximal d'iterations garde : 200)"},
      {"EXECUTER INCEN NaN\n", 1096, "erreur : mot inconnu : NaN"},
      // A text names no fire case: refused as RESULTATS INCEN '' is, no case
      // runs, whichever side of INCEN it stands.
      {"EXECUTER INCEN ''\n", 1096, "erreur : mot non attendu : '' (EXECUTER INCEN [<cas>])"},
      {"EXECUTER 'R30' INCEN\n", 1096, "erreur : mot non attendu : 'R30' (EXECUTER INCEN [<cas>])"},
  };
  VERIFIER_GROUPE(PASSER(POUTRE_FEU + JOINDRE(lignes) + "ECHO toujours la\nFINIR\n"), lignes);
}

// The fire runs of a 0.30 x 0.60 beam with two HA20 on each long face: one
// placed at a cover of 0.6 from the underside, the top face itself (the
// case stops: 2156, bar outside the concrete), one listed for a bar the
// results do not hold.
TEST_F(Refus, FireRunValuesThatMeanNothingAreSaid) {
  const std::string poutre = POUTRE_FEU + "CHARG 1 'service'\nBARRE 1 UNIFORME FY -25\n"
                             "SECTION 1 'POUTRE'\nRECTANGLE HAUTEUR 0.6 LARG 0.3 MATERIAU 1 MAILLE 0.05\n"
                             "EXPOSITION WY 1 VY 1 WZ 1\n"
                             "TYPEACIER 1 'HA20' ACIERS2 0.02 YOUNG 2E8 BARREAU 500000\n";
  const auto armatures = [](const char* enrobage) {
    return std::string("ARMATURES 1 'POUTRE'\nTYPEACIER 1 POSITION 2 GENRE WY ") + enrobage +
           "\nCARAC\nTOUT SECTION 1 ARMATURES 1\nFEU 1 'ISO 30' FINLISTE 30\nINCEN 1 'R30' FEU 1 CHARG 1\n"
           "EXECUTER CHARG 1\nEXECUTER INCEN 1\n";
  };
  std::vector<LigneSaisie> lignes = {
      {"", 2156, "erreur     : enrobage de l armature          1 excessif / hauteur de section "},
      {"", 1131, "erreur : calcul interrompu, cas :         1 incendie, code : 16"},
  };
  VERIFIER_GROUPE(PASSER(poutre + armatures("0.6") + "ECHO toujours la\nFINIR\n"), lignes);
  lignes = {{"RESULTATS INCEN 1 BARRE 2147483647\nFIN\n", 1156,
             "attention : valeur sans effet : RESULTATS, BARRE 2147483647 (non definie ou non active : rien n'est "
             "liste)"}};
  VERIFIER_GROUPE(PASSER(poutre + armatures("0.05") + JOINDRE(lignes) + "ECHO toujours la\nFINIR\n"), lignes);
}

// Drawing commands on the beam's load case 1, in the drawing mode.
TEST_F(Refus, DrawingValuesThatMeanNothingAreSaid) {
  const std::string R = "valeur refusee : ", S = "valeur sans effet : ";
  const std::string dessin = POUTRE + "CHARG 1 'c'\nBARRE 1, 2 UNIFORME FY -25\nEXECUTER CHARG 1\nDESSIN\n";
  const std::vector<LigneSaisie> lignes = {
      {"EFFORT MZ CHARG 1 COEF 1E-320\n", 1145, "erreur : " + R + "dessin, COEF 9.999888672e-321 (de 1e-10 a 1e+06)"},
      {"EFFORT MZ CHARG 1 MAXIMUM 1E-320\n", 1145, "erreur : " + R + "dessin, MAXIMUM 9.999888672e-321 (de 0.01 a 1000)"},
      {"EFFORT MZ CHARG 1 COULEUR -0\n", 1145, "erreur : " + R + "dessin, COULEUR -0 (indice de 1 a 256)"},
      {"EFFORT MZ CHARG 1 COULEUR 2147483647\n", 1145, "erreur : " + R + "dessin, COULEUR 2147483647 (indice de 1 a 256)"},
      {"EFFORT MZ CHARG 1 COULEUR 16\n", 1156,
       "attention : " + S + "dessin, COULEUR 16 (dessinee dans un fichier en couleur 1, celle du fond : elle ne s'y voit pas)"},
      {"EFFORT MZ CHARG\n", 1156, "attention : " + S + "dessin, CHARG sans numero (aucun resultat n'est dessine)"},
      // One curve drawn above (the case of COULEUR 16; the others refused).
      {"SELECTER COURBE 2147483647\n", 1156,
       "attention : " + S + "SELECTER, COURBE 2147483647 (les courbes dessinees vont de 1 a 1 : aucune n'est selectionnee)"},
      {"SELECTER BARRE 2147483647\n", 1156,
       "attention : " + S + "SELECTER, BARRE 2147483647 (pas de barre de ce numero dans le dessin : rien n'est change)"},
      {"ZOOM 1E-320\n", 1145, "erreur : " + R + "ZOOM, facteur 9.999888672e-321 (de 0.0001 a 10000)"},
      // Within the frame, whose width the window's layout gives.
      {"LEGENDE 2147483647 2147483647\n", 1145, "erreur : " + R + "LEGENDE, x 2147483647 (au plus ..."},
      // 2^31 - 1 + 20 would pass the integers (it did, at the drawing code).
      {"CONTRG 2147483647 CHARG 1\n", 1145,
       "erreur : " + R +
           "dessin, CONTRG 2147483647 (numero de contrainte generalisee au plus 262144 ; 0 ou moins : la premiere)"},
  };
  VERIFIER_GROUPE(PASSER(dessin + JOINDRE(lignes) + "FIN\nECHO toujours la\nFINIR\n"), lignes);

  // Commands after FINIR: never read, said with their count and the first.
  const Passage p = PASSER(dessin + "FIN\nECHO toujours la\nFINIR\nDESSIN\nEFFORT MZ CHARG 1\n! commentaire\nREM note\n"
                      "TRACEUR 15 'apres.ps'\nSAUVER\n");
  EXPECT_EQ(p.code, 0) << p.sortie;
  EXPECT_EQ(COMPTER(p.err, " attention : commandes apres FINIR non lues : 4 lignes, a partir de la ligne "), 1u)
      << p.err;
  EXPECT_EQ(COMPTER(p.err, " : DESSIN\n"), 1u) << p.err;
  EXPECT_FALSE(fs::exists(dir_ / "apres.ps"));
}

// Moving loads on a deck of one zone, and a convoy.
TEST_F(Refus, TrafficValuesThatMeanNothingAreSaid) {
  const std::string pont = POUTRE + "TABLIER CLASSE 1\nPARAMETRE 0.25\nBARRE 1, 2\nZONES\n1 LARG 7.0\n";
  const std::vector<LigneSaisie> lignes = {
      // -0 is 0: ignored, as the reference says, the step kept.
      {"TABLIER\nPARAMETRE -0\n", 1156,
       "attention : valeur sans effet : tablier, PARAMETRE -0 (0 est ignore, pas des lignes d'influence garde : 0.25 m)"},
      {"TABLIER\nZONES\n-0 LARG 3.5\n", 1156, "attention : valeur prise ainsi : tablier, zone -0 (numerotee 1, la suivante)"},
      // The next axle of 2^31 - 1 would be 2^31: numbers of one convoy only.
      {"CONVOI 1 'C'\nESSIEUX\n2147483647 ABSCISSE 0. POIDS 60. CONTACT 0.25 0.25 DECALAGES -1.0, 1.0\n", 1145,
       "erreur : valeur refusee : convoi 1, essieu 2147483647 (entier de 0 a 10000)"},
      {"SURCH 1 'B'\nEFFORT MZ\nZONE 1\nCAMION CAMION DIRECTION 3 PASCALCUL 0.25\n", 1156,
       "attention : valeur sans effet : surcharge 1, charges CAMION et CAMION (une charge par cas : la derniere donnee "
       "compte)"},
  };
  VERIFIER_GROUPE(PASSER(pont + JOINDRE(lignes) + "ECHO toujours la\nFINIR\n"), lignes);
}

// Dynamics and creep data on the beam.
TEST_F(Refus, DynamicsAndCreepValuesThatMeanNothingAreSaid) {
  const std::string R = "erreur : valeur refusee : ";
  const std::vector<LigneSaisie> lignes = {
      // Stored as given, said to do nothing: no mode has the number 0.
      {"AMORTISSEMENT 2 MODE -0 TAUX 0.05\n", 1156,
       "attention : valeur sans effet : amortissement 2, MODE -0 (aucun mode de ce numero : les modes sont numerotes a "
       "partir de 1)"},
      {"DYNAMIQUE CHARG 2 'P'\nPASTEMPS 0.01 DUREE 10. MODE 1\n", 1156,
       "attention : valeur sans effet : charge forcee 2 sans barre chargee (aucune force : reponse nulle)"},
      {"SPECTRE 1 EUROCODE CALCUL HORIZONTALE AX 2.45 SOL 1.2 Q 1E-320 PERIODE 0.15 0.5 2. 4.\n"
       "  VERTICALE AX 2.2 PERIODE 0.05 0.15 1. 4.\n",
       1201, "erreur, spectre :         1 parametre EN 1998-1 hors domaine : q = 0.9999889-320 (>= 1), spectre non enregistre"},
      {"PHASAGE 1 'm' ACTIVER APPUI 1, 2, 3\nET ACTIVER BARRE 1, 2 AGE 2147483647\nFIN PHASAGE\n", 1145,
       R + "phasage 1, AGE 2147483647 (de 0 a 1e+07 jours)"},
      {"PHASAGE 2 'm' ACTIVER APPUI 1, 2, 3\nET ACTIVER BARRE 1, 2 AGE 1E300\nFIN PHASAGE\n", 1145,
       R + "phasage 2, AGE 1e+300 (de 0 a 1e+07 jours)"},
      {"PHASAGE 3 'm' ACTIVER APPUI 1, 2, 3\nET ACTIVER BARRE 1, 2 AGE 7\nDATE 2147483647\nFIN PHASAGE\n", 1145,
       R + "phasage 3, DATE 2147483647 (de 0 a 1e+07 jours)"},
      {"PHASAGE 4 'm' ACTIVER APPUI 1, 2, 3\nET ACTIVER BARRE 1, 2 AGE 7\nDATE 1E300\nFIN PHASAGE\n", 1145,
       R + "phasage 4, DATE 1e+300 (de 0 a 1e+07 jours)"},
      {"MATERIAU 2 'B'\nYOUNG EC2 KPA FCK 35\nRETRAIT EC2\nFLUAGE EC2\nHYGROMETRIE 70 H0 1E300\n", 1145,
       R + "materiau 2, H0 1e+300 (de 1 a 100000 mm)"},
      {"MATERIAU 5 'B'\nYOUNG EC2 KPA FCK 35\nFLUAGE EC2\nMULTIPLICATEURS MULT6 1E-320\n", 1145,
       R + "materiau 5, MULT6 9.999888672e-321 (de 0.001 a 1000)"},
      {"MATERIAU 6 'B'\nYOUNG EC2 KPA FCK 35\nRETRAIT EC2 RETFINAL 1E300\n", 1145,
       R + "materiau 6, RETFINAL 1e+300 (de -0.01 a 0.01)"},
  };
  VERIFIER_GROUPE(PASSER(POUTRE + JOINDRE(lignes) + "ECHO toujours la\nFINIR\n"), lignes);
}

// CHALEUR 0 is the specific heat of EN 1992-1-2's law, as when none is
// given: the temperatures of a slab of 0.2 m under 30 minutes of the standard
// fire are listed the same to the last digit; a constant 900 J/(kg K) gives
// others (the law is 900 J/(kg K) up to 100 degrees C, then 1470 at its
// peak for 1.5 % of water, 1000 from 200 and 1100 from 400: it stores more
// heat than 900 throughout, and its cells are cooler).
TEST_F(Refus, SpecificHeatZeroIsTheLaw) {
  const auto temperatures = [&](const std::string& chaleur) {
    std::string donnees = POUTRE_FEU;
    donnees.replace(donnees.find("EMISSIVITE 0.7\n"), 15, "EMISSIVITE 0.7" + chaleur + "\n");
    const Passage p = PASSER(donnees + "SECTION 1 'DALLE'\nDALLE HAUTEUR 0.2 MATERIAU 1 MAILLE 0.02\n"
                                       "EXPOSITION INFERIEURE 1\nFEU 1 'ISO' FINLISTE 30\nRESULTATS FEU 1 SECTION 1\n"
                                       "FINIR\n");
    EXPECT_EQ(p.code, 0) << chaleur << "\n" << p.sortie;
    const std::size_t d = p.lis.find(" --- DUREE :    30.00000    ---");
    EXPECT_NE(d, std::string::npos) << p.lis;
    return d == std::string::npos ? std::string() : p.lis.substr(d, p.lis.find("\n\n", d) - d);  // the table
  };
  const std::string loi = temperatures(""), zero = temperatures(" CHALEUR 0"), cste = temperatures(" CHALEUR 900");
  ASSERT_NE(loi.find("Temperature"), std::string::npos) << loi;
  EXPECT_EQ(zero, loi);
  EXPECT_NE(cste, loi);
}

// A fire value refused in MATERIAU refuses that item alone: the material is
// stored with its cold values, so a cold load case on it runs. Two spans of
// 6 m under 25 kN/m: end reactions 3/8 q L = 56.25, middle 10/8 q L = 187.5.
TEST_F(Refus, ARefusedFireValueKeepsTheMaterialForColdCases) {
  const Passage p = PASSER(
      "STRUCTURE 3 2 3\nOPTIONS PLAN\nNBPTE 10\nNOEUD\n1 0. 0.\n2 6. 0.\n3 12. 0.\nBARRE\n1 1 2\n2 2 3\n"
      "CARAC\nTOUT SX 0.18 IZ 0.0054 VY 0.3 WY 0.3\nAPPUI\n1 NOEUD 1 DX DY\n2 NOEUD 2 DY\n3 NOEUD 3 DY\n"
      "MATERIAU 1 'BETON C30/37'\nYOUNG FEU EC2 KPA FCK 30 SIGNE OUI\nPOISSON 0.2 POIDSVOL 25 TEMPERATURE 1E-5\n"
      "GRANULATS SILICEUX CONDUCTIVITE -2000 MASSEVOL 2400 TENEUREAU 0.015 EMISSIVITE 0.7\n"
      "MATERIAUX\nTOUT MATERIAU 1\nCHARG 1 'service'\nBARRE 1, 2 UNIFORME FY -25\nEXECUTER CHARG 1\n"
      "RESULTATS CHARG 1 APPUI TOUT\nFINIR\n");
  EXPECT_EQ(p.code, 1) << p.sortie;
  EXPECT_EQ(COMPTER(p.err, " erreur : valeur refusee : materiau 1, CONDUCTIVITE -2000 (plus de 0 W/(m K))"), 1u)
      << p.err;
  EXPECT_EQ(COMPTER(p.err, " erreur"), 1u) << p.err;
  for (const char* ligne : {"          1          1      0.0000      56.250      0.0000",
                            "          2          2      0.0000      187.50      0.0000",
                            "          3          3      0.0000      56.250      0.0000"})
    EXPECT_EQ(COMPTER(p.lis, ligne), 1u) << ligne << "\n" << p.lis;
}

// Mutated lines that stopped or outran the program, each run on its own:
// what each must say, by number, and the run ends by itself.
// - A header of 1E-6 bars (0 taken): said when read (2247); the load case and
//   the runs are refused for want of a structure (1144), no work block sized
//   on no bar.
// - A section of 99 m x 0.6 m cut at 0.025 m: 3960 x 24 = 95,040 cells; a fire
//   of 240 min at the capped step of 1 s takes 60 x 240 / 1 + 2 = 14,402
//   steps, 14,402 x 95,040 = 1.369E9 steps x cells, over the bound of 1E9:
//   refused before it starts (2241). 60 min (3,602 steps, 3.4E8) is under it.
// - A support on a node beyond the maximum of nodes: refused (1014, node
//   maximum) and not kept, so the run saves the structure and computes on the
//   two others: a 6 m bar of 0.18 m2 x 25 kN/m3 = 4.5 kN/m, 27 kN, 13.5 kN on
//   each support.
// - A header of -1 supports: said when read (2247); the kernel cannot make a
//   structure of -1 supports (memory shortage of OPTIONS), so the model is
//   left without a problem type: the load case is refused (1144) and the
//   runs stop before any stiffness is built on no structure.
// - A header of 0 nodes, a support, then a drawing: said when read (2247),
//   the support refused with its node (1014) and not kept, so the drawing's
//   save of the structure reads no support the kernel does not hold.
TEST_F(Refus, FuzzedLinesAreSaidByNumber) {
  const std::string charge = "CHARG 1 'service'\nBARRE 1 UNIFORME FY -20\n";
  const std::string poutre = "SECTION 1 'POUTRE'\nRECTANGLE HAUTEUR 0.6 LARG 99 MATERIAU 1 MAILLE 0.025\n"
                             "EXPOSITION WY 1 VY 1 WZ 1\nCARAC\nTOUT SECTION 1\n";
  std::string sans_barre = POUTRE_FEU;
  sans_barre.replace(0, sans_barre.find('\n'), "STRUCTURE 3 1E-6 1E-45");
  std::string appuis_negatifs = POUTRE_FEU;
  appuis_negatifs.replace(0, appuis_negatifs.find('\n'), "STRUCTURE 2 1 -1");
  std::string appui_sans_noeud = POUTRE_FEU;
  appui_sans_noeud.replace(0, appui_sans_noeud.find('\n'), "STRUCTURE 2 1 3");
  struct Cas {
    std::string donnees;
    std::vector<std::pair<std::string, std::size_t>> attendus;  // text in the error file, count
    std::vector<std::string> listing = {};                      // lines the listing holds
  } const cas[] = {
      {sans_barre + charge + "EXECUTER CHARG 1\nEXECUTER INCEN 1\n",
       {{" attention : taille de structure : barres 1e-06, soit 0 (de 1 a 2147483647)", 1},
        {" erreur : structure non definie (STRUCTURE et OPTIONS d'abord) : chargement ignore", 1},
        {" erreur : structure non definie (STRUCTURE et OPTIONS d'abord) : calcul impossible", 2}}},
      {appuis_negatifs + charge + "EXECUTER CHARG 1\nEXECUTER INCEN 1\n",
       {{" attention : taille de structure : appuis -1, soit -1 (de 0 a 2147483647)", 1},
        {" erreur : espace memoire insuffisant (zone : secondaire)\n OPTIONS PLAN", 1},
        {" erreur : structure non definie (STRUCTURE et OPTIONS d'abord) : chargement ignore", 1}}},
      {POUTRE_FEU + poutre + charge + "FEU 1 'ISO 240' FINLISTE 240\nINCEN 1 'R240' FEU 1 CHARG 1\n"
                                      "EXECUTER CHARG 1\nEXECUTER INCEN 1\n",
       {{" attention : section :         1 transfert thermique non calcule : 14402 pas de temps de 1 s "
         "(duree 240 min) sur 95040 mailles : 1.37e+09 pas x mailles",
         1},
        {" erreur : calcul interrompu, cas :         1 incendie", 1}}},
      {appui_sans_noeud + "APPUI\n3 NOEUD 7 DY\nCHARG 1 'p'\nPOIDS TOUT\nEXECUTER CHARG 1\n"
                          "RESULTATS CHARG 1 APPUI TOUT\n",
       {{" erreur : nombre maximum de noeud atteint", 1}, {"base de donnees", 0}, {" erreur", 1}},
       {"          1          1      0.0000      13.500", "          2          2      0.0000      13.500"}},
      {"STRUCTURE 0. 2 3\nAPPUI\n3 NOEUD 3 DY\nENV 1 COMB 'G'\nCHARG 1 1. 1.\nDESSIN\nFIN\n",
       {{" attention : taille de structure : noeuds 0, soit 0 (de 1 a 2147483647)", 1},
        {" erreur : nombre maximum de noeud atteint", 1},
        {" erreur", 1}}},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.donnees);
    const Passage p = PASSER(c.donnees + "ECHO toujours la\nFINIR\n");
    EXPECT_EQ(p.code, 1) << p.sortie;
    for (const auto& [texte, n] : c.attendus) EXPECT_EQ(COMPTER(p.err, texte), n) << texte << "\n" << p.err;
    for (const auto& l : c.listing) EXPECT_EQ(COMPTER(p.lis, l), 1u) << l << "\n" << p.lis;
    EXPECT_NE(p.sortie.find("toujours la"), std::string::npos) << p.sortie;
  }
}

// A heat transfer that would take 1.3E7 steps on 2,000 cells (a slab of
// 0.2 m cut at 1E-4: 2,000 layers by hand) is refused before it starts, the
// figures in one warning, and the case fails instead of running for hours;
// a fire case asked for and not defined is said and the others run.
TEST_F(Refus, FireRunsBoundedAndNamed) {
  const std::string charge = "CHARG 1 'service'\nBARRE 1 UNIFORME FY -20\nFEU 1 'ISO 60' FINLISTE 60\n"
                             "INCEN 1 'R60' FEU 1 CHARG 1\nEXECUTER CHARG 1\n";
  Passage p = PASSER(POUTRE_FEU + "SECTION 1 'DALLE'\nDALLE HAUTEUR 0.2 LARG 1 MATERIAU 1 MAILLE 1E-4\n"
                                  "EXPOSITION INFERIEURE 1\nCARAC\nTOUT SECTION 1\n" +
                     charge + "EXECUTER INCEN 1\nECHO toujours la\nFINIR\n");
  EXPECT_EQ(p.code, 1) << p.sortie;
  EXPECT_EQ(COMPTER(p.err, " attention : section :         1 transfert thermique non calcule : "), 1u) << p.err;
  EXPECT_EQ(COMPTER(p.err, " sur 2000 mailles : "), 1u) << p.err;
  EXPECT_EQ(COMPTER(p.err, "au plus 1e+07 pas et 1e+09 pas x mailles\n"), 1u) << p.err;
  EXPECT_EQ(COMPTER(p.err, " erreur : calcul interrompu, cas :         1 incendie"), 1u) << p.err;
  EXPECT_NE(p.sortie.find("toujours la"), std::string::npos) << p.sortie;

  // A density of 1E-308 kg/m3 makes the stable step 1E-310 s: 60 min of it
  // is a count no double holds, said against its bounds, never "inf".
  std::string leger = POUTRE_FEU;
  leger.replace(leger.find("MASSEVOL 2400"), 13, "MASSEVOL 1E-308");
  p = PASSER(leger + "SECTION 1 'POUTRE'\nRECTANGLE HAUTEUR 0.6 LARG 0.3 MATERIAU 1 MAILLE 0.1\n"
                     "EXPOSITION WY 1 VY 1 WZ 1\nCARAC\nTOUT SECTION 1\n" +
             charge + "EXECUTER INCEN 1\nFINIR\n");
  EXPECT_EQ(p.code, 1) << p.sortie;
  EXPECT_EQ(COMPTER(p.err, " transfert thermique non calcule : plus de 1e+07 pas de temps de "), 1u) << p.err;
  EXPECT_EQ(COMPTER(p.err, " sur 18 mailles : plus de 1e+09 pas x mailles, au plus 1e+07 pas et 1e+09 pas x mailles\n"),
            1u)
      << p.err;
  EXPECT_EQ(COMPTER(p.err, "inf"), 0u) << p.err;

  p = PASSER(POUTRE_FEU + "SECTION 1 'POUTRE'\nRECTANGLE HAUTEUR 0.6 LARG 0.3 MATERIAU 1 MAILLE 0.1\n"
                          "EXPOSITION WY 1 VY 1 WZ 1\nCARAC\nTOUT SECTION 1\n" +
             charge + "EXECUTER INCEN 99, 1\nRESULTATS FEU 98, 1 SECTION 1\nFIN\nFINIR\n");
  EXPECT_EQ(COMPTER(p.err, " attention : cas d'incendie :        99 non defini : non calcule"), 1u) << p.err;
  EXPECT_EQ(COMPTER(p.err, " attention : incendie :        98 non defini : ses sections ne sont pas listees"), 1u)
      << p.err;
  EXPECT_EQ(COMPTER(p.err, "aucune barre active"), 0u) << p.err;
  EXPECT_EQ(COMPTER(p.err, " erreur"), 0u) << p.err;
  EXPECT_NE(p.sortie.find("CV OK charge incendie      1"), std::string::npos) << p.sortie;

  // No bar takes the fire section: the case runs cold, and says so.
  p = PASSER(POUTRE_FEU + "SECTION 1 'POUTRE'\nRECTANGLE HAUTEUR 0.6 LARG 0.3 MATERIAU 1 MAILLE 0.1\n"
                          "EXPOSITION WY 1 VY 1 WZ 1\n" + charge + "EXECUTER INCEN 1\nFINIR\n");
  EXPECT_EQ(COMPTER(p.err, " attention : cas d'incendie :         1 aucune barre active n'a de section au feu"), 1u)
      << p.err;
}

}  // namespace
