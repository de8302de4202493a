// Listings of static and foundation cases through the program: the axes of
// the support tables, the results of a foundation, a load case with refused
// load lines.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "PROGRAMME_CALCUL.hpp"

namespace {

using essai_qor::COMPTER;

class ResultatsStatiques : public essai_calcul::ProgrammeCalcul {
 protected:
  std::string listing() { return essai_calcul::LIRE(dir_ / "c.lis"); }
  std::string erreurs() { return essai_calcul::LIRE(dir_ / "c.err"); }
};

// The rows of the table under the first line `titre` of a listing from
// `depuis`: support number -> its values; the position after the table.
std::map<int, std::vector<double>> TABLE(const std::string& lis, const std::string& titre, std::size_t& depuis) {
  std::map<int, std::vector<double>> t;
  std::size_t p = lis.find(titre, depuis);
  if (p == std::string::npos) return t;
  std::istringstream in(lis.substr(p));
  std::string l;
  std::getline(in, l);  // the axes line, or the column heading
  if (l.find("Appui    Noeud") == std::string::npos) std::getline(in, l);
  std::size_t lu = p + titre.size();
  while (std::getline(in, l) && l.find_first_not_of(' ') != std::string::npos) {
    std::istringstream c(l);
    int appui = 0, noeud = 0;
    std::vector<double> v;
    c >> appui >> noeud;
    for (double x; c >> x;) v.push_back(x);
    t[appui] = v;
  }
  depuis = lu;
  return t;
}

// Two turned elastic bearings under a space beam along X. Asked in both
// axes in one command, the first table is in global axes, the same as the
// request alone gives, the second in each bearing's axes (x turned by its
// angle a about Z: Fx' = c Fx + s Fy, Fy' = -s Fx + c Fy, the same for the
// moments), and each table says its axes.
TEST_F(ResultatsStatiques, GlobalAndBearingAxesEachInTheirOwnTable) {
  const double angle[] = {0.5, 1.0};
  const std::string modele =
      "ERREUR 'c.err'\nLISTING 'c.lis'\nSTRUCTURE 3 2 2\nOPTIONS ESPACE\nNBPTE 20\nNOEUD\n1 0. 0. 0.\n2 5. 0. 0.\n"
      "3 10. 0. 0.\nBARRE\n1 1 2\n2 2 3\nCARAC\nTOUT SX 6.5 IX 7.5 IY 4.2 IZ 35.0\nMATERIAU 1 'B'\nYOUNG 3.6E7\n"
      "POISSON 0.2 POIDSVOL 0\nMATERIAUX\nTOUT MATERIAU 1\nAPPUI\n1 NOEUD 1 ANGLE 0.5 DIAGONALE 1e9 1e9 1e9 1e9 0 0\n"
      "2 NOEUD 3 ANGLE 1.0 DIAGONALE 0 1e9 1e9 1e9 0 0\nCHARG 1 'c'\nNOEUD 2 FZ -100 FY 10\nEXECUTER\n";
  DONNEES("seul.qor", modele + "RESULTATS CHARG 1 APPUI TOUT\nFIN\nFINIR\n");
  ASSERT_EQ(EXECUTER({"seul.qor"}), 0) << sortie_;
  std::size_t p = 0;
  const auto seul = TABLE(listing(), "   Appui    Noeud", p);
  EXPECT_EQ(listing().find("Reactions dans les axes"), std::string::npos) << "one kind of axes: no axes line";
  ASSERT_EQ(seul.size(), 2u) << listing();

  DONNEES("deux.qor", modele + "RESULTATS CHARG 1 APPUI TOUT APPUI LOCAL TOUT\nFIN\nFINIR\n");
  ASSERT_EQ(EXECUTER({"deux.qor"}), 0) << sortie_;
  const std::string lis = listing();
  p = 0;
  const auto globales = TABLE(lis, "    Reactions dans les axes globaux", p);
  const auto locales = TABLE(lis, "    Reactions dans les axes des appuis", p);
  ASSERT_EQ(globales.size(), 2u) << lis;
  ASSERT_EQ(locales.size(), 2u) << lis;
  EXPECT_LT(lis.find("axes globaux"), lis.find("axes des appuis"));
  for (int a = 1; a <= 2; ++a) {
    SCOPED_TRACE(a);
    const auto& g = globales.at(a);
    const auto& l = locales.at(a);
    ASSERT_EQ(g.size(), 6u);
    ASSERT_EQ(l.size(), 6u);
    for (std::size_t k = 0; k < 6; ++k) EXPECT_DOUBLE_EQ(g[k], seul.at(a)[k]);
    const double c = std::cos(angle[a - 1]), s = std::sin(angle[a - 1]);
    for (std::size_t b : {0u, 3u}) {
      const double tol = 2e-4 * (std::abs(g[b]) + std::abs(g[b + 1])) + 1e-6;
      EXPECT_NEAR(l[b], c * g[b] + s * g[b + 1], tol);
      EXPECT_NEAR(l[b + 1], -s * g[b] + c * g[b + 1], tol);
      EXPECT_NEAR(l[b + 2], g[b + 2], tol);
    }
  }
  // the bearing's own axes make a difference here
  EXPECT_GT(std::abs(locales.at(2)[3] - globales.at(2)[3]), 1.0);
}

}  // namespace
