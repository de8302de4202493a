// The data listings of the stored spectra and accelerograms, on a plane
// frame (two accelerations a row), through the program on a data file.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "PROGRAMME_CALCUL.hpp"

namespace {

namespace fs = std::filesystem;
using essai_qor::LIRE;

class ListerSpectres : public essai_calcul::ProgrammeCalcul {
 protected:
  // The listing's lines holding `texte`.
  std::vector<std::string> lignes(const std::string& texte) const {
    std::vector<std::string> r;
    std::istringstream in(LIRE(dir_ / "lister.lis"));
    for (std::string l; std::getline(in, l);)
      if (l.find(texte) != std::string::npos) r.push_back(l);
    return r;
  }
};

const std::string DEBUT =
    "ERREUR 'lister.err'\nLISTING 'lister.lis'\nSTRUCTURE 2 1 1\nOPTIONS PLAN\nNBPTE 2\nNOEUD\n1 0. 0.\n2 0. 8.\n"
    "BARRE\n1 1 2\n";

}  // namespace

// Accelerogram 1 by recorded lines, 2 by a list; spectrum 3 by a table of
// three periods, rotated by 0.5 rad and weighted by 2.
TEST_F(ListerSpectres, AccelerogrammesEtSpectresStockes) {
  DONNEES("lister.qor", DEBUT +
                            "ACCELEROGRAMME 1 'lignes'\nPASTEMPS 0.01\nACCELERATIONS\n  AX 0. AY 0.\n  AX 0.5 AY 1.5\n"
                            "  AX 1. AY 3.\n"
                            "ACCELEROGRAMME 2 'liste'\nPASTEMPS 0.02\nACCELERATIONS LISTER\nAX 0, 2, 4, 6\n"
                            "SPECT 3 BETA 0.5 VALEUR 2. ACCELERATIONS\n  PERIODE 0. AX 1. AY 2.\n"
                            "  PERIODE 1. AX 3. AY 4.\n  PERIODE 0.5 AX 5. AY 6.\n\n"
                            "LISTER HISTO 2.9, 1, 2, 7\nLISTER SPECT\nFINIR\n");
  ASSERT_EQ(EXECUTER({"lister.qor"}), 0) << sortie_;
  // Given numbers in their order, repeats kept, 2.9 taken as 2, 7 not stored.
  const auto h = lignes("* Numero Historique :");
  ASSERT_EQ(h.size(), 3u) << LIRE(dir_ / "lister.lis");
  EXPECT_NE(h[0].find("    2"), std::string::npos);
  EXPECT_NE(h[1].find("    1"), std::string::npos);
  EXPECT_EQ(lignes("temps :").size(), 4u + 3u + 4u);
  // Row 2 of accelerogram 1: t = 0.01 s, x 0.5, y 1.5, and no z on a plane frame.
  const auto t = lignes("0.10000E-01    acceleration");
  ASSERT_EQ(t.size(), 1u);
  const std::string attendu = "     temps :  0.10000E-01    acceleration  0.50000      1.5000";
  ASSERT_EQ(t[0].substr(0, attendu.size()), attendu);
  EXPECT_EQ(t[0].find_first_not_of(' ', attendu.size()), std::string::npos) << t[0];
  EXPECT_EQ(lignes(".pas temps   :  0.20000E-01 sec").size(), 2u);
  // The spectrum: its parameters, its rows sorted by period.
  ASSERT_EQ(lignes("* Numero Spectre :").size(), 1u);
  EXPECT_EQ(lignes(".ponderation :   2.0000").size(), 1u);
  EXPECT_EQ(lignes(".angle beta  :  0.50000     rad").size(), 1u);
  const auto p = lignes(".periode :");
  ASSERT_EQ(p.size(), 3u);
  EXPECT_NE(p[1].find("0.50000        acceleration   5.0000      6.0000"), std::string::npos) << p[1];
}

// An empty store prints the title alone, whatever numbers are asked.
TEST_F(ListerSpectres, MagasinVide) {
  DONNEES("lister.qor", DEBUT + "LISTER HISTO 1\nLISTER SPECT\nFINIR\n");
  ASSERT_EQ(EXECUTER({"lister.qor"}), 0) << sortie_;
  EXPECT_EQ(lignes("--- HISTOGRAMME ---").size(), 1u);
  EXPECT_EQ(lignes("--- SPECTRE ACCELERATION ---").size(), 1u);
  EXPECT_TRUE(lignes("Numero").empty());
  EXPECT_TRUE(lignes("non disponible").empty());
}
