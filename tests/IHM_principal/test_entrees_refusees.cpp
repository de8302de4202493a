// Bad input given to the program as a user gives it, in a data file: what is
// refused says so with its numbered message, the value at fault named, and
// reading goes on. Each case runs the program under the sanitizers of the
// test build, which stop it on any undefined behaviour.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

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
TEST_F(Refus, LoadsAndRunsWithoutAStructure) {
  struct Cas {
    const char* id;
    std::string donnees;
    int refus;  // messages 1144
  } cas[] = {
      {"charges avant STRUCTURE",
       "CHARG 1 'poids'\nPOIDS TOUT\nBARRE 1 UNIFORME FY -10\nNOEUD 3 FY 1E3\nAPPUI 2 DY -0.01\n"
       "TEMPERATURE 2 UNIFORME 15\nCHARG 2 'x'\nNOEUD 3 FY 1E3\n",
       1},
      {"charges avant OPTIONS", "STRUCTURE 5 5 5\nCHARG 1 'poids'\nPOIDS TOUT\n", 1},
      {"phasage avant STRUCTURE",
       "PHASAGE 1 'montage' ACTIVER APPUI 1, 2\nET ACTIVER BARRE 1, 3 AGE 7\nCHARG\nPOIDS 1, 3\nDATE 28\n"
       "ACTIVER BARRE 2\nCHARG\nPOIDS 2\nBARRE 2 UNIFORME FY -20\nFIN PHASAGE\n",
       1},
      {"calculs sans structure", "EXECUTER MODE\nEXECUTER PHASAGE 1\nEXECUTER CHARG 1\nEXECUTER CRITIQUE\n", 4},
      {"calculs sans noeud", "STRUCTURE 5 5 5\nOPTIONS PLAN\nEXECUTER MODE\nEXECUTER CHARG\n", 2},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.id);
    const Passage p = PASSER(c.donnees + "LISTER CHARG\nLISTER PHASAGE\nECHO toujours la\nFINIR\n");
    EXPECT_EQ(p.code, 1) << p.sortie;
    EXPECT_EQ(COMPTER(p.err, " erreur : structure non definie"), std::size_t(c.refus)) << p.err;
    EXPECT_EQ(COMPTER(p.err, " erreur"), std::size_t(c.refus)) << p.err;
    EXPECT_NE(p.sortie.find("toujours la"), std::string::npos) << p.sortie;
    EXPECT_EQ(p.lis.find("--- DEFINITION DU"), std::string::npos) << "nothing stored\n" << p.lis;
  }
  // The structure given afterwards: the same load case is taken and runs.
  const Passage p = PASSER("CHARG 1 'poids'\nPOIDS TOUT\n" + POUTRE + "CHARG 1 'poids'\nPOIDS TOUT\nEXECUTER CHARG 1\nFINIR\n");
  EXPECT_EQ(p.code, 1) << p.sortie;
  EXPECT_EQ(COMPTER(p.err, " erreur"), 1u) << p.err;
  EXPECT_NE(p.sortie.find("Execution charge fixe terminee"), std::string::npos) << p.sortie;
}

}  // namespace
