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

// A stiff beam of 10 m (10 bars) on a compression-only foundation (k = 1000
// kN/m/m, a threshold of 1E6 in the direction that presses the ground, none
// the other way, where the spring yields at once), held along its axis at
// node 1, a force P = 300 kN at 2 m from its end (node 3). By hand (a rigid
// beam on a tensionless foundation, the load a = 2 m from the end): contact
// over c = 3a = 6 m, a triangular pressure p0 = 2P/c = 100 kN/m at the end,
// the displacement into the ground p0/k (1 - s/c) = 0.1 (1 - s/6), beyond
// s = 6 m the beam lifts off (same line, away from the ground) and the
// pressure is 0. The contact is read from the listing: the nodes'
// displacements against the direction that presses the ground, and the
// bars' pressures (PRESS). Along X the ground is below (PLUS); a wall along
// +Y (local y = -X) pressed toward -X takes MOINS, toward +X PLUS.
TEST_F(ResultatsStatiques, FoundationContactReadFromDisplacementsAndPressures) {
  const struct {
    const char* id;
    bool mur;       // along +Y
    double force;   // FY (beam) or FX (wall) at node 3
    const char* sens;
  } cas[] = {{"beam, ground below", false, -300, "PLUS"},
             {"wall, ground toward -X", true, -300, "MOINS"},
             {"wall, ground toward +X", true, 300, "PLUS"}};
  for (const auto& k : cas) {
    SCOPED_TRACE(k.id);
    std::ostringstream d;
    d << "ERREUR 'c.err'\nLISTING 'c.lis'\nSTRUCTURE 11 10 1\nOPTIONS PLAN\nNBPTE 40\nNOEUD\n";
    for (int i = 0; i <= 10; ++i) d << i + 1 << ' ' << (k.mur ? 0 : i) << ' ' << (k.mur ? i : 0) << '\n';
    d << "BARRE\n";
    for (int i = 1; i <= 10; ++i) d << i << ' ' << i << ' ' << i + 1 << '\n';
    d << "CARAC\nFONDATION 1 A 10 SX 1. IZ 1000.\nSEUILS " << k.sens
      << " KFY 1E6\nZONE 1 KFX 1000. KFY 1000. ABSCISSE 1.\nMATERIAU 1 'B'\nYOUNG 3E7\nPOISSON 0.2 POIDSVOL 0\n"
         "MATERIAUX\nTOUT MATERIAU 1\nAPPUI\n1 NOEUD 1 "
      << (k.mur ? "DY" : "DX") << "\nSECTIONS\nEFFORT DEPLA TOUT\nSECTION 0, 0.5, 1\nNOEUD\nCHARG 1 'c'\nNOEUD 3 "
      << (k.mur ? "FX " : "FY ") << k.force
      << "\nEXECUTER 1 FONDATION\nRESULTATS FONDATION 1 NOEUD TOUT BARRE TOUT DEPLA PRESS\nFIN\nFINIR\n";
    DONNEES("f.qor", d.str());
    ASSERT_EQ(EXECUTER({"f.qor"}), 0) << sortie_ << erreurs();
    EXPECT_NE(sortie_.find("Convergence OK"), std::string::npos);
    const std::string lis = listing();
    const double vers_sol = k.force < 0 ? -1.0 : 1.0;  // the direction of the load, into the ground
    // nodes: the component along the load
    std::istringstream in(lis.substr(lis.find("    Noeud        Dx")));
    std::string l;
    std::getline(in, l);
    for (int n = 1; n <= 11; ++n) {
      ASSERT_TRUE(std::getline(in, l));
      std::istringstream c(l);
      int num = 0;
      double dx = 0, dy = 0;
      c >> num >> dx >> dy;
      EXPECT_EQ(num, n);
      const double s = n - 1, v = k.mur ? dx : dy;
      EXPECT_NEAR(v, vers_sol * 0.1 * (1 - s / 6), 1e-4) << "node " << n;
      // lifted off beyond 6 m: moved away from the ground
      if (s > 6) {
        EXPECT_LT(v * vers_sol, 0) << "node " << n;
      }
    }
    // bars: the pressure Py (last column) at each section, 100 (1 - s/6) in
    // contact, 0 where the beam lifts off
    const std::size_t p = lis.find("    Barre   Abscisse      Dx");
    ASSERT_NE(p, std::string::npos) << lis;
    std::istringstream b(lis.substr(p));
    std::getline(b, l);
    int lues = 0;
    while (std::getline(b, l) && lues < 30) {
      std::istringstream c(l);
      int barre = 0;
      double x = 0, u[5];
      if (!(c >> barre >> x >> u[0] >> u[1] >> u[2] >> u[3] >> u[4])) continue;
      ++lues;
      const double s = barre - 1 + x;
      EXPECT_NEAR(std::abs(u[4]), s < 6 ? 100 * (1 - s / 6) : 0.0, 1e-3) << "bar " << barre << " at " << x;
    }
    EXPECT_EQ(lues, 30);
  }
}

// The nonlinear-spring cases are no family of the extraction nor of the
// drawings: each refusal says so, and what lists their values.
TEST_F(ResultatsStatiques, FoundationCasesAreNeitherExtractedNorDrawnAndSaySo) {
  DONNEES("f.qor",
          "ERREUR 'c.err'\nLISTING 'c.lis'\nSTRUCTURE 3 2 1\nOPTIONS PLAN\nNBPTE 20\nNOEUD\n1 0. 0.\n2 5. 0.\n"
          "3 10. 0.\nBARRE\n1 1 2\n2 2 3\nCARAC\nFONDATION 1, 2 SX 1. IZ 100.\nSEUILS PLUS KFY 1E6\n"
          "ZONE 1 KFX 100. KFY 100. ABSCISSE 5.\nMATERIAU 1 'A'\nYOUNG 1E6\nPOISSON 0.3 POIDSVOL 0\nMATERIAUX\n"
          "TOUT MATERIAU 1\nAPPUI\n1 NOEUD 1 DX\nSECTIONS\nEFFORT DEPLA TOUT\nSECTION 0, 0.5, 1\nNOEUD\n"
          "CHARG 1 'c'\nNOEUD 2 FY -100\nEXECUTER 1 FONDATION\nEXTRAIRE FONDATION 1 NOEUD 2 DEPLA\n"
          "PARAMDESSIN\nTRACEUR 30 'm.eps'\nDESSIN\nGEOMETRIE\nEFFORT MZ FONDATION 1\nQUIT\nFINIR\n");
  EXPECT_EQ(EXECUTER({"f.qor"}), 1) << sortie_;
  const std::string err = erreurs();
  EXPECT_EQ(COMPTER(err, "erreur : extraction de resultats FONDATION : les cas sur ressorts de fondation non "
                         "lineaires ne s'extraient pas"),
            1u)
      << err;
  EXPECT_EQ(COMPTER(err, "erreur : dessin des efforts ou des deplacements, resultats FONDATION : les cas sur ressorts "
                         "de fondation non lineaires ne se dessinent pas"),
            1u)
      << err;
  EXPECT_EQ(COMPTER(err, "selecteur incompatible"), 0u);
  EXPECT_EQ(COMPTER(err, "erreur de syntaxe"), 0u);
}

// A concentrated load written without ABSCISSE before its position: the
// refusal names the word, the rest of the case is kept and computed, and the
// case's results say that lines were refused. Simply supported beam of 10 m
// under 10 kN/m: reactions 50 and 50 without the refused line; with the line
// written right (300 kN at 4.4 m), 50 + 300 x 5.6 / 10 = 218 and 50 + 132 = 182.
TEST_F(ResultatsStatiques, RefusedLoadLinesAreNamedAndMarkTheResults) {
  const std::string modele =
      "ERREUR 'c.err'\nLISTING 'c.lis'\nSTRUCTURE 2 1 2\nOPTIONS PLAN\nNBPTE 10\nNOEUD\n1 0. 0.\n2 10. 0.\n"
      "BARRE\n1 1 2\nCARAC\nTOUT SX 0.24 IZ 0.0072\nMATERIAU 1 'B'\nYOUNG 30E6\nPOISSON 0.2 POIDSVOL 0\n"
      "MATERIAUX\nTOUT MATERIAU 1\nAPPUI\n1 NOEUD 1 DX DY\n2 NOEUD 2 DY\n";
  const struct {
    const char* id;
    const char* ligne;
    int code;
    double r1, r2;
    bool marque;
  } cas[] = {{"without ABSCISSE", "BARRE 1 CONCENTREE 4.4 FY -300\n", 1, 50, 50, true},
             {"with ABSCISSE", "BARRE 1 CONCENTREE ABSCISSE 4.4 FY -300\n", 0, 218, 182, false}};
  for (const auto& k : cas) {
    SCOPED_TRACE(k.id);
    DONNEES("p.qor", modele + "CHARG 1 'poids'\nBARRE 1 UNIFORME FY -10\nCHARG 2 'essieu'\nBARRE 1 UNIFORME FY -10\n" +
                         k.ligne + "EXECUTER\nRESULTATS CHARG 1, 2 APPUI\nFIN\nFINIR\n");
    EXPECT_EQ(EXECUTER({"p.qor"}), k.code) << sortie_;
    const std::string err = erreurs(), lis = listing();
    EXPECT_EQ(COMPTER(err, "erreur : chargement concentre d'une barre, erreur de syntaxe : apres CONCENTREE, "
                           "ABSCISSE [ABSOLU | RELATIF] <x> donne la position"),
              k.marque ? 1u : 0u)
        << err;
    EXPECT_EQ(COMPTER(lis, "--- RESULTATS DU CHARGEMENT :        2 --- CHARGES REFUSEES (1 ligne) ---"),
              k.marque ? 1u : 0u)
        << lis;
    EXPECT_EQ(COMPTER(lis, "Titre : CHARGES REFUSEES (1 ligne) - essieu"), k.marque ? 1u : 0u);
    EXPECT_EQ(COMPTER(lis, "--- RESULTATS DU CHARGEMENT :        1 ---\n"), 1u) << "case 1 is whole";
    std::size_t p = lis.find("RESULTATS DU CHARGEMENT :        2");
    ASSERT_NE(p, std::string::npos);
    const auto t = TABLE(lis, "    Appui    Noeud", p);
    ASSERT_EQ(t.size(), 2u) << lis;
    EXPECT_NEAR(t.at(1)[1], k.r1, 1e-3 * k.r1);
    EXPECT_NEAR(t.at(2)[1], k.r2, 1e-3 * k.r2);
  }
}

// A tie that only pulls, modelled by an elastic support with uplift: a
// cantilever of 5 m (3EI/L^3 = 480 kN/m) tied down at its tip by a spring of
// 1000 kN/m that lets the node go down (SOULEVEMENT Y PLUS). Pulled up by
// 10 kN, the tie takes 10 x 1000 / 1480 = 6.7568 kN; pushed down, it goes
// slack and the cantilever alone deflects by 10 / 480 = 20.833 mm.
TEST_F(ResultatsStatiques, ATieThatGoesSlackIsAnUpliftSupport) {
  for (const double F : {10.0, -10.0}) {
    SCOPED_TRACE(F);
    std::ostringstream d;
    d << "ERREUR 'c.err'\nLISTING 'c.lis'\nSTRUCTURE 2 1 2\nOPTIONS PLAN\nNBPTE 4\nNOEUD\n1 0 0\n2 5 0\nBARRE\n1 1 2\n"
         "CARAC\nTOUT SX 0.01 IZ 1E-4\nMATERIAU 1 'A'\nYOUNG 2E8 POISSON 0.3 POIDSVOL 0\nMATERIAUX\nTOUT MATERIAU 1\n"
         "APPUI\n1 NOEUD 1 DX DY RZ\n2 NOEUD 2 SOULEVEMENT Y PLUS DIAGONALE 0 1000 0\nCHARG 1 'c'\nNOEUD 2 FY "
      << F << "\nEXECUTER\nRESULTATS CHARG 1 APPUI\nFIN\nFINIR\n";
    DONNEES("t.qor", d.str());
    ASSERT_EQ(EXECUTER({"t.qor"}), 0) << sortie_;
    std::size_t p = 0;
    const auto t = TABLE(listing(), "    Appui    Noeud", p);
    ASSERT_EQ(t.size(), 2u) << listing();
    const double tirant = F > 0 ? -F * 1000 / 1480 : 0.0;
    EXPECT_NEAR(t.at(2)[1], tirant, 1e-3);
    EXPECT_NEAR(t.at(1)[1], -F - tirant, 1e-3);
    EXPECT_EQ(sortie_.find("decollement appui") != std::string::npos, F < 0) << sortie_;
  }
}

}  // namespace
