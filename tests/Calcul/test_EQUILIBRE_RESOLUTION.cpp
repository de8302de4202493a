// The equilibrium check after each static solve: the loads, the supports'
// reactions and the foundations' ground springs must balance, forces and
// moments; a solve that lost its digits says so (message 2315, a warning,
// with the imbalance), a sound one says nothing.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <sstream>
#include <string>

#include "PROGRAMME_CALCUL.hpp"
#include "Resu/QOR_RESU_LIRE_BD_MOD.hpp"
#include "Resu/QOR_RESU_RESULTATS.hpp"

namespace {

namespace L = QOR_RESU_LIRE_BD_MOD;
namespace R = QOR_RESU_RESULTATS;

const std::string AVIS = "equilibre non atteint par la resolution";

// A straight simply supported beam of n steel bars over `portee` m (E 2.1e8,
// SX 0.01, IZ 8e-5), 1 kN down at each inner node.
std::string POUTRE_N_BARRES(int n, double portee) {
  std::ostringstream d;
  d.precision(17);
  d << "ERREUR 'c.err'\nLISTING 'c.lis'\nSTRUCTURE " << n + 1 << ' ' << n << " 2\nOPTIONS PLAN\nNBPTE " << 2 * n + 2
    << "\nNOEUD\n";
  for (int i = 0; i <= n; ++i) d << i + 1 << ' ' << i * portee / n << " 0.\n";
  d << "BARRE\n";
  for (int i = 1; i <= n; ++i) d << i << ' ' << i << ' ' << i + 1 << '\n';
  d << "CARAC\nTOUT SX 0.01 IZ 8E-5\nMATERIAU 1 'A'\nYOUNG 2.1E8 POISSON 0.3 POIDSVOL 0\nMATERIAUX\nTOUT MATERIAU 1\n"
       "APPUI\n1 NOEUD 1 DX DY\n2 NOEUD "
    << n + 1 << " DY\nCHARG 1 'c'\n";
  for (int k = 2; k <= n; ++k) d << "NOEUD " << k << " FY -1\n";
  d << "EXECUTER 1\nFIN\nFINIR\n";
  return d.str();
}

class Equilibre : public essai_calcul::ProgrammeCalcul {
 protected:
  std::string erreurs() { return essai_calcul::LIRE(dir_ / "c.err"); }
  static double reaction_y(std::int32_t appui) {
    std::int32_t rang = 0, noeud = 0;
    std::array<double, 3> v{}, x{};
    int ier = -1;
    L::QOR_RESU_LIRE_RESU_1APPUI(L::PAR_NUMERO, appui, rang, 1, R::RES_CHARGEMENT, noeud, v, x, ier);
    EXPECT_EQ(ier, 0);
    return v[1];
  }
};

// A 2000-bar beam (its stiffness's condition grows as n^4): the factorised
// solution's reactions miss the 1999 kN of loads by some 0.2 kN. The run
// says so, giving the very imbalance the stored reactions show, and keeps
// its results (a warning: exit 0).
TEST_F(Equilibre, IllConditionedBeamSaysItsImbalance) {
  DONNEES("b.qor", POUTRE_N_BARRES(2000, 400.0));
  ASSERT_EQ(EXECUTER({"b.qor"}), 0) << sortie_;
  const std::string err = erreurs();
  const auto p = err.find(AVIS);
  ASSERT_NE(p, std::string::npos) << err;
  const auto f = err.find("force", p);
  ASSERT_NE(f, std::string::npos);
  const double ecart = std::strtod(err.c_str() + f + 5, nullptr);
  const auto s = err.find("soit", f);
  const double rapport = std::strtod(err.c_str() + s + 4, nullptr);
  ouvrir_base();
  const double R1 = reaction_y(1), R2 = reaction_y(2);
  const double attendu = std::abs(1999.0 - R1 - R2);
  EXPECT_GT(attendu, 1e-3) << "the reactions balance: the fixture lost no digits";
  EXPECT_NEAR(ecart, attendu, 1e-4 * attendu + 1e-3);
  // its scale: the loads and the reactions' absolute values
  EXPECT_NEAR(rapport, attendu / (1999.0 + std::abs(R1) + std::abs(R2)), 0.06 * rapport);
}

// The same beam in 1000 and 1200 bars misses by a few millionths, just past
// the tolerance: each is said, with the ratio its stored reactions give
// (within the message's two digits). A tolerance made wider lets them by.
TEST_F(Equilibre, BeamsJustPastTheToleranceAreSaid) {
  for (const int n : {1000, 1200}) {
    SCOPED_TRACE(n);
    DONNEES("b.qor", POUTRE_N_BARRES(n, 400.0));
    ASSERT_EQ(EXECUTER({"b.qor"}), 0) << sortie_;
    const std::string err = erreurs();
    const auto s = err.find("soit", err.find(AVIS));
    ASSERT_NE(s, std::string::npos) << err;
    const double rapport = std::strtod(err.c_str() + s + 4, nullptr);
    ouvrir_base();
    const double R1 = reaction_y(1), R2 = reaction_y(2), charges = n - 1.0;
    const double attendu = std::abs(charges - R1 - R2) / (charges + std::abs(R1) + std::abs(R2));
    EXPECT_GT(attendu, 1.5e-6);
    EXPECT_LT(attendu, 1e-5);
    EXPECT_NEAR(rapport, attendu, 0.06 * attendu);
    fermer_base();
  }
}

// Loads of 1E200 kN: the reactions balance them (0.40625, 0.6875 and
// -0.09375 of the load on a four-bar beam over three supports), and the
// check, its squares scaled, says nothing. Loads past the largest real
// leave no number to compare: said as such, never as an infinite imbalance
// blamed on the matrix.
TEST_F(Equilibre, HugeLoadsAreCheckedWithoutOverflow) {
  const std::string poutre =
      "ERREUR 'c.err'\nLISTING 'c.lis'\nSTRUCTURE 5 4 3\nOPTIONS PLAN\nNBPTE 40\nNOEUD\n1 0. 0.\n2 2.5 0.\n3 5. 0.\n"
      "4 7.5 0.\n5 10. 0.\nBARRE\n1 1 2\n2 2 3\n3 3 4\n4 4 5\nCARAC\n1 A 4 SX 0.01 IZ 8E-5 VY 0.1 WY 0.1\n"
      "MATERIAU 1 'ACIER'\nYOUNG 2.1E8 POISSON 0.3 POIDSVOL 0\nMATERIAUX\nTOUT MATERIAU 1\nAPPUI\n1 NOEUD 1 DX DY\n"
      "2 NOEUD 3 DY\n3 NOEUD 5 DY\nCHARG 1 'essai'\nNOEUD 2 FY ";
  DONNEES("g.qor", poutre + "-1E200\nEXECUTER\nFIN\nFINIR\n");
  ASSERT_EQ(EXECUTER({"g.qor"}), 0) << sortie_;
  EXPECT_EQ(erreurs().find("equilibre"), std::string::npos) << erreurs();
  EXPECT_EQ(erreurs().find("Infinity"), std::string::npos) << erreurs();
  ouvrir_base();
  EXPECT_NEAR(reaction_y(1), 0.40625e200, 1e-7 * 1e200);  // supports are stiff springs: 1e-9 off
  EXPECT_NEAR(reaction_y(2), 0.6875e200, 1e-7 * 1e200);
  fermer_base();

  DONNEES("h.qor", poutre + "-1.7E308\nEXECUTER\nFIN\nFINIR\n");
  EXECUTER({"h.qor"});
  const std::string err = erreurs();
  EXPECT_NE(err.find("equilibre non verifie : les charges et les reactions passent le plus grand reel"),
            std::string::npos)
      << err;
  EXPECT_EQ(err.find(AVIS), std::string::npos) << err;
  EXPECT_EQ(err.find("Infinity"), std::string::npos) << err;
}

// A foundation case that ends on a mechanism (four short foundation bars on
// one support without rotation stiffness, a moment at the middle: the
// secant stiffnesses drop until the structure is unstable) keeps no
// results: the mechanism is said, and no equilibrium warning about a solve
// that nothing keeps.
TEST_F(Equilibre, AStoppedFoundationCaseSaysNoImbalance) {
  DONNEES("f.qor",
          "ERREUR 'c.err'\nLISTING 'c.lis'\nSTRUCTURE 5 4 1\nOPTIONS PLAN\nNBPTE 80\nNOEUD\n1 0.0 0.\n2 0.25 0.\n"
          "3 0.5 0.\n4 0.75 0.\n5 1.0 0.\nBARRE\n1 1 2\n2 2 3\n3 3 4\n4 4 5\nCARAC\nFONDATION 1 A 4 SX 1. IZ 1.\n"
          "SEUILS MOINS PLUS KFY 20.\nZONE 1 KFX 1000. KFY 1000. ABSCISSE 0.25\nAPPUI\n"
          "1 NOEUD 3 DIAGONALE 1E6 1000. 0.\nSECTIONS EFFORT DEPLA TOUT SECTION RELATIF 0, 0.5, 1\n"
          "MATERIAU 1 'ACIER'\nYOUNG 1E6 POISSON 0.3 POIDSVOL 0\nMATERIAUX\nTOUT MATERIAU 1\nCHARG 1 'c'\n"
          "NOEUD 3 FY -30.0 MZ 5.0\nNOEUD 1 FY -5.\nEXECUTER 1 FONDATION\nFIN\nFINIR\n");
  EXPECT_EQ(EXECUTER({"f.qor"}), 1) << sortie_;
  const std::string err = erreurs();
  EXPECT_NE(err.find("erreur    : structure instable"), std::string::npos) << err;
  EXPECT_EQ(err.find(AVIS), std::string::npos) << err;
}

// Sound solves, each of the kinds of forces that must balance, say nothing:
// loads with their lever (a moment at a node, a bar load), a settlement
// whose reactions are zero (a statically determinate beam), a settlement
// that strains the structure, an elastic support, a temperature gradient on
// a clamped beam (self-equilibrated loads), a beam that only its foundation
// carries (the ground springs take all the load: without them the loads
// would stand alone), a grid and a space frame with loads off their
// supports' lines.
TEST_F(Equilibre, SoundSolvesSayNothing) {
  const std::string plan =
      "STRUCTURE 3 2 3\nOPTIONS PLAN\nNBPTE 20\nNOEUD\n1 0. 0.\n2 10. 0.\n3 20. 0.\nBARRE\n1 1 2\n2 2 3\n"
      "CARAC\nTOUT SX 0.24 IZ 0.0072 VY 0.3 WY 0.3\nMATERIAU 1 'BETON'\nYOUNG 30E6\nPOISSON 0.2 POIDSVOL 25 "
      "TEMPERATURE 1E-5\nMATERIAUX\nTOUT MATERIAU 1\n";
  const struct {
    const char* id;
    std::string donnees;
  } cas[] = {
      {"loads with a lever", plan + "APPUI\n1 NOEUD 1 DX DY\n2 NOEUD 2 DY\n3 NOEUD 3 DY\nCHARG 1 'c'\n"
                                    "BARRE 1 UNIFORME FY -10\nNOEUD 2 MZ 300\nNOEUD 3 FX 50\n"},
      {"settlement, no reaction", plan + "APPUI\n1 NOEUD 1 DX DY\n3 NOEUD 3 DY\nCHARG 1 'c'\nAPPUI 3 DY -0.01\n"},
      {"settlement that strains", plan + "APPUI\n1 NOEUD 1 DX DY\n2 NOEUD 2 DY\n3 NOEUD 3 DY\nCHARG 1 'c'\n"
                                         "APPUI 2 DY -0.01\n"},
      {"elastic support", plan + "APPUI\n1 NOEUD 1 DX DY\n2 NOEUD 2 DIAGONALE 0. 2E4 0.\n3 NOEUD 3 DY\n"
                                 "CHARG 1 'c'\nBARRE 1, 2 UNIFORME FY -10\n"},
      {"temperature, clamped", plan + "APPUI\n1 NOEUD 1 DX DY RZ\n3 NOEUD 3 DX DY RZ\nCHARG 1 'c'\n"
                                      "TEMPERATURE 1, 2 GRADY 10\n"},
      {"foundation only",
       "STRUCTURE 3 2 1\nOPTIONS PLAN\nNBPTE 20\nNOEUD\n1 0. 0.\n2 5. 0.\n3 10. 0.\nBARRE\n1 1 2\n2 2 3\n"
       "CARAC\nFONDATION 1, 2 SX 1. IZ 100.\nZONE 1 KFX 100. KFY 100. ABSCISSE 5.\nMATERIAU 1 'A'\nYOUNG 1E6\n"
       "POISSON 0.3 POIDSVOL 0\nMATERIAUX\nTOUT MATERIAU 1\nAPPUI\n1 NOEUD 1 DX\nCHARG 1 'c'\nNOEUD 2 FY -1500\n"
       "NOEUD 3 MZ 200\n"},
      {"grid",
       "STRUCTURE 4 3 2\nOPTIONS GRILLE\nNBPTE 20\nNOEUD\n1 0. 0.\n2 10. 0.\n3 10. 5.\n4 0. 5.\nBARRE\n1 1 2\n"
       "2 2 3\n3 3 4\nCARAC\nTOUT SX 0.24 IZ 0.0072 IY 0.0072 IX 0.01\nMATERIAU 1 'B'\nYOUNG 30E6\nPOISSON 0.2 "
       "POIDSVOL 0\nMATERIAUX\nTOUT MATERIAU 1\nAPPUI\n1 NOEUD 1 DZ RX RY\n2 NOEUD 4 DZ\nCHARG 1 'c'\n"
       "NOEUD 3 FZ -100\nNOEUD 2 MX 40\n"},
      {"space frame",
       "STRUCTURE 3 2 1\nOPTIONS ESPACE\nNBPTE 20\nNOEUD\n1 0. 0. 0.\n2 0. 0. 6.\n3 4. 0. 6.\nBARRE\n1 1 2\n"
       "2 2 3\nCARAC\nTOUT SX 0.01 IZ 8E-5 IY 8E-5 IX 1E-4\nMATERIAU 1 'A'\nYOUNG 2.1E8\nPOISSON 0.3 POIDSVOL 0\n"
       "MATERIAUX\nTOUT MATERIAU 1\nAPPUI\n1 NOEUD 1 DX DY DZ RX RY RZ\nCHARG 1 'c'\nNOEUD 3 FY 10 FZ -20\n"
       "NOEUD 2 MZ 5\n"},
  };
  for (const auto& k : cas) {
    SCOPED_TRACE(k.id);
    DONNEES("s.qor", "ERREUR 'c.err'\nLISTING 'c.lis'\n" + k.donnees + "EXECUTER 1\nFIN\nFINIR\n");
    ASSERT_EQ(EXECUTER({"s.qor"}), 0) << sortie_ << erreurs();
    EXPECT_EQ(erreurs().find(AVIS), std::string::npos) << erreurs();
  }
}

// Grids balance vertical forces and the moments about both horizontal axes,
// each force's lever its position across the axis: a cantilever along Y
// (its clamp takes Fz L about X), one along a skew line under a torque and
// a force, and a beam along X on two supports with an end moment; each
// sound, each says nothing.
TEST_F(Equilibre, GridsBalanceTheirMomentsAboutBothAxes) {
  const std::string carac =
      "CARAC\nTOUT SX 0.24 IZ 0.0072 IY 0.0072 IX 0.01\nMATERIAU 1 'B'\nYOUNG 30E6\nPOISSON 0.2 POIDSVOL 0\n"
      "MATERIAUX\nTOUT MATERIAU 1\n";
  const struct {
    const char* id;
    std::string donnees;
  } cas[] = {
      {"cantilever along Y", "STRUCTURE 3 2 1\nOPTIONS GRILLE\nNBPTE 20\nNOEUD\n1 2. 0.\n2 2. 4.\n3 2. 8.\nBARRE\n1 1 2\n"
                             "2 2 3\n" + carac + "APPUI\n1 NOEUD 1 DZ RX RY\nCHARG 1 'c'\nNOEUD 3 FZ -50\nNOEUD 2 FZ 20\n"},
      {"skew cantilever", "STRUCTURE 2 1 1\nOPTIONS GRILLE\nNBPTE 20\nNOEUD\n1 -3. 1.\n2 3. 9.\nBARRE\n1 1 2\n" + carac +
                              "APPUI\n1 NOEUD 1 DZ RX RY\nCHARG 1 'c'\nNOEUD 2 FZ -10 MX 7 MY -4\n"},
      {"beam along X, end moment", "STRUCTURE 3 2 2\nOPTIONS GRILLE\nNBPTE 20\nNOEUD\n1 0. 5.\n2 6. 5.\n3 12. 5.\n"
                                   "BARRE\n1 1 2\n2 2 3\n" + carac +
                                   "APPUI\n1 NOEUD 1 DZ RX\n2 NOEUD 3 DZ RX\nCHARG 1 'c'\nNOEUD 3 MY 30\nNOEUD 2 FZ -8\n"},
  };
  for (const auto& k : cas) {
    SCOPED_TRACE(k.id);
    DONNEES("g.qor", "ERREUR 'c.err'\nLISTING 'c.lis'\n" + k.donnees + "EXECUTER 1\nFIN\nFINIR\n");
    ASSERT_EQ(EXECUTER({"g.qor"}), 0) << sortie_ << erreurs();
    EXPECT_EQ(erreurs().find(AVIS), std::string::npos) << erreurs();
  }
}

}  // namespace
