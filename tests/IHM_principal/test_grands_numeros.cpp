// Case numbers up to the database's largest key, as the parameter file's
// database size gives it (3072: keys 1 to 786432): every number a load case
// may take is found again by its number, in the results listing and in a
// combination, as the listing of all cases finds it.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>

#include "LANCER_QOR.hpp"

namespace fs = std::filesystem;
using essai_qor::COMPTER;
using essai_qor::LIRE;

namespace {

// The rotation Rz of node 2 listed in `lis` under "RESULTATS D<quoi> : <n>"
// (NaN when the block is not there).
double ROTATION_NOEUD_2(const std::string& lis, const std::string& quoi, long n) {
  const std::regex bloc("--- RESULTATS D" + quoi + " : +" + std::to_string(n) +
                        " ---[\\s\\S]*?\n +2 +\\S+ +\\S+ +(\\S+)\n");
  std::smatch m;
  return std::regex_search(lis, m, bloc) ? std::stod(m[1]) : std::nan("");
}

// A 10 m simply supported beam (EI = 3E7 x 0.0072 = 216000) with a moment M
// at its roller end: the end turns by M L / (3 EI). Cases 262144 (the
// smallest base's last key), 262145, 786431 and 786432 (this base's last).
TEST(GrandsNumeros, EveryCaseTheBaseHoldsIsFoundByItsNumber) {
  const fs::path dir = fs::temp_directory_path() / ("qor_grands_numeros_" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  std::ofstream(dir / "d.qor") << "ERREUR 'e.err'\nSTRUCTURE 2 1 2\nOPTIONS PLAN\nNBPTE 2\n"
                                  "NOEUD\n1 0. 0.\n2 10. 0.\nBARRE\n1 1 2\nCARAC\nTOUT SX 0.24 IZ 0.0072\n"
                                  "APPUI\n1 NOEUD 1 DX DY\n2 NOEUD 2 DY\n"
                                  "MATERIAU 1 'm'\nYOUNG 3E7 POISSON 0.2 POIDSVOL 25\nMATERIAUX\nTOUT MATERIAU 1\n"
                                  "CHARG 262144 'deux'\nNOEUD 2 MZ 2.\nCHARG 262145 'trois'\nNOEUD 2 MZ 3.\n"
                                  "CHARG 786431 'quatre'\nNOEUD 2 MZ 4.\nCHARG 786432 'cinq'\nNOEUD 2 MZ 5.\n"
                                  "EXECUTER\n"
                                  "COMB 786432 'c'\nCHARG 786432 1.\nCHARG 262145 2.\n"
                                  "LISTING 'r.lis'\nRESULTATS CHARG 262144, 262145, 786431, 786432 NOEUD 2\nFIN\n"
                                  "RESULTATS COMB 786432 NOEUD 2\nFIN\nFINIR\n";
  const int code = essai_qor::LANCER_QOR(dir, {"d.qor"}, {}, dir / "sortie.txt", 120);
  const std::string sortie = LIRE(dir / "sortie.txt"), lis = LIRE(dir / "r.lis");
  EXPECT_EQ(code, 0) << sortie;
  EXPECT_EQ(COMPTER(sortie, "ne sont pas en base de donnees"), 0u) << sortie;
  const double L = 10.0, EI = 3E7 * 0.0072;
  // Five significant digits listed: half a unit of the fifth.
  const double PRECISION = 5E-5;
  for (const long n : {262144L, 262145L, 786431L, 786432L}) {
    SCOPED_TRACE(n);
    const double M = n == 262144 ? 2.0 : n == 262145 ? 3.0 : n == 786431 ? 4.0 : 5.0;
    EXPECT_NEAR(ROTATION_NOEUD_2(lis, "U CHARGEMENT", n), M * L / (3 * EI), PRECISION * M * L / (3 * EI)) << lis;
  }
  // 5 + 2 x 3 = 11
  EXPECT_NEAR(ROTATION_NOEUD_2(lis, "E LA COMBINAISON", 786432), 11.0 * L / (3 * EI), PRECISION * 11.0 * L / (3 * EI))
      << lis;
  fs::remove_all(dir);
}

}  // namespace
