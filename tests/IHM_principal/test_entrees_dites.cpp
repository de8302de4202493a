// What the program says of ordinary and odd input, run as a user runs it: a
// question asked on the console whatever mode is open, a warning only where
// something is replaced or dropped, naming what and the way, and names said
// as they were typed.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "LANCER_QOR.hpp"

namespace fs = std::filesystem;
using essai_qor::COMPTER;
using essai_qor::LIRE;

namespace {

struct Passage {
  int code = -2;
  std::string sortie, lis;
};

class Dites : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("qor_dites_" + std::to_string(::getpid()) + "_" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  // Runs the data in a fresh folder: exit code, console, listing `e.lis`.
  Passage PASSER(const std::string& donnees) {
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    std::ofstream(dir_ / "d.qor") << "LISTING 'e.lis'\n" << donnees;
    Passage p;
    p.code = essai_qor::LANCER_QOR(dir_, {"d.qor"}, {}, dir_ / "sortie.txt", 120);
    p.sortie = LIRE(dir_ / "sortie.txt");
    p.lis = LIRE(dir_ / "e.lis");
    return p;
  }

  fs::path dir_;
};

// One bar of 10 m.
const std::string BARRE = "STRUCTURE 2 1 1\nOPTIONS PLAN\nNBPTE 10\nNOEUD\n1 0. 0.\n2 10. 0.\nBARRE\n1 1 2\n";

// FINIR at the end of the data asks for the project's name on the console,
// the drawing mode open or not (its window holds the command prompts, not
// the close command's question), and writes it in the listing.
TEST_F(Dites, TheCloseQuestionIsAskedOnTheConsoleInTheDrawingModeToo) {
  // Without a display: the window is drawn in memory, nothing waits.
  const char* ecran = std::getenv("DISPLAY");
  const std::string garde = ecran ? ecran : "";
  ::unsetenv("DISPLAY");
  for (const std::string dessin : {"", "PARAMDESSIN\nTRACEUR 15 'd.ps'\nDESSIN\nGEOMETRIE\nSAUVER\n"}) {
    SCOPED_TRACE(dessin);
    const Passage p = PASSER(BARRE + dessin + "FINIR\n");
    EXPECT_EQ(p.code, 0) << p.sortie;
    EXPECT_EQ(COMPTER(p.sortie, "> Nom projet sauvegarde ? (entre quotes) sinon valider"), 1u) << p.sortie;
    EXPECT_EQ(COMPTER(p.lis, "> Nom projet sauvegarde ? (entre quotes) sinon valider"), 1u) << p.lis;
  }
  if (ecran) ::setenv("DISPLAY", garde.c_str(), 1);
}

// A beam on an elastic foundation alone, without a support: its load case
// lists no reaction table, not even its headers; the same beam given a
// support lists its table.
TEST_F(Dites, NoSupportNoReactionTable) {
  for (const bool appui : {false, true}) {
    SCOPED_TRACE(appui);
    const Passage p = PASSER(std::string("STRUCTURE 3 2 ") + (appui ? "1" : "0") +
                             "\nOPTIONS PLAN\nNBPTE 10\nNOEUD\n1 0. 0.\n2 5. 0.\n3 10. 0.\nBARRE\n1 1 2\n2 2 3\n"
                             "CARAC\nFONDATION 1, 2 SX 1. IZ 0.1\nZONE 1 KFX 1000. KFY 1000. ABSCISSE 5.\n" +
                             (appui ? "APPUI\n1 NOEUD 1 DX\n" : "") +
                             "MATERIAU 1 'A'\nYOUNG 2.1E8 POISSON 0.3 POIDSVOL 0\nMATERIAUX\nTOUT MATERIAU 1\n"
                             "CHARG 1 'c'\nNOEUD 2 FY -10\nEXECUTER CHARG\nRESULTATS CHARG 1 APPUI TOUT NOEUD TOUT\n"
                             "FIN\nFINIR\n");
    EXPECT_EQ(p.code, 0) << p.sortie;
    EXPECT_NE(p.lis.find("--- RESULTATS DU CHARGEMENT :"), std::string::npos) << p.lis;
    EXPECT_EQ(COMPTER(p.lis, "    Appui    Noeud"), appui ? 1u : 0u) << p.lis;
  }
}

}  // namespace
