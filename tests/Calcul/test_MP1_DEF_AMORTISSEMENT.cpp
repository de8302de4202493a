// The damping command through the program: the definitions "+MP1" it
// leaves, read back in this process; its syntax errors and the word that
// ends it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Dynamique/MP1_AMORTISSEMENT_MOD.hpp"
#include "PROGRAMME_CALCUL.hpp"

namespace {

namespace A = MP1_AMORTISSEMENT_MOD;
using essai_qor::COMPTER;

const std::string CADRE = "STRUCTURE 3 2 2\nOPTIONS PLAN\nNBPTE 10\nNOEUD\n1 0. 0.\n2 4. 0.\n3 8. 0.\nBARRE\n1 1 2\n2 2 3\n";

class Amortissement : public essai_calcul::ProgrammeCalcul {
 protected:
  void executer(const std::string& commandes, int code = 0) {
    DONNEES("a.qor", CADRE + commandes + "FINIR\n");
    EXPECT_EQ(EXECUTER({"a.qor"}), code) << sortie_;
    ouvrir_base();
  }
  A::AMORTISSEMENT_STR lire(int numero, bool attendu = true) {
    A::AMORTISSEMENT_STR a;
    bool trouve = !attendu;
    int ier = -1;
    A::MP1_AMORTISSEMENT_LIRE_EN_BD(a, numero, trouve, ier);
    EXPECT_EQ(ier, 0);
    EXPECT_EQ(trouve, attendu) << numero;
    return a;
  }
  static std::vector<A::T_KSI_STR> lignes(const A::AMORTISSEMENT_STR& a) {
    const auto l = A::MP1_AMORTISSEMENT_LIRE_TAB_T_KSI(a);
    return {l.begin(), l.end()};
  }
};

}  // namespace

// Mode lists and TOUT over several lines: rows in mode order, period 0, a
// listed 2.7 is mode 2, a mode given again keeps its last ratio; the
// weighting, the Rayleigh pair (bare numbers kept apart) and the energy
// method; a second definition; a definition of its number alone is empty.
TEST_F(Amortissement, ClausesSurPlusieursLignes) {
  executer(
      "AMORTISSEMENT 4 MODE 1, 2, 3 TAUX 0.05 5, 4 TAUX 0.02 TOUT TAUX 0.03\n"
      "  MODE 2.7 TAUX 0.04 VALEUR 0.5\n"
      "AMORT 7 RAYLEIGH 3. 9. MASSES 0.1 BETAK 0.002\nENERGIE TAUX 0.06\n"
      "AMORTISSEMENT 9\n");
  const auto a = lire(4);
  EXPECT_EQ(lignes(a), (std::vector<A::T_KSI_STR>{{1, 0, 0.05}, {2, 0, 0.04}, {3, 0, 0.05}, {4, 0, 0.02}, {5, 0, 0.02}}));
  EXPECT_EQ(a.KSI_TOUS_MODES, 0.03);
  EXPECT_EQ(a.PONDERATION, 0.5);
  EXPECT_FALSE(a.OK_NRJ);
  const auto b = lire(7);
  EXPECT_EQ(b.ALPHA_M, 0.1);
  EXPECT_EQ(b.BETA_K, 0.002);
  EXPECT_TRUE(b.OK_NRJ);
  EXPECT_EQ(b.KSI_TOUS_MODES, 0.06);
  EXPECT_EQ(b.PONDERATION, 1.0);
  const auto c = lire(9);
  EXPECT_EQ(c.PONDERATION, 1.0);
  EXPECT_EQ(A::MP1_AMORTISSEMENT_NB_MODE(c), 0);
  EXPECT_EQ(c.ALPHA_M, 0.0);
  EXPECT_EQ(COMPTER(sortie_, "syntaxe definition amortissement"), 0u) << sortie_;
}

// A definition given again replaces the stored one entirely; the word that
// ends the command starts the next one (here a second damping command on
// the same line as nothing else).
TEST_F(Amortissement, RedefinitionRemplace) {
  executer("AMORTISSEMENT 3 MODE 1 TAUX 0.05 RAYLEIGH MASSES 0.2\nAMORTISSEMENT 3 VALEUR 2.\n");
  const auto a = lire(3);
  EXPECT_EQ(A::MP1_AMORTISSEMENT_NB_MODE(a), 0);
  EXPECT_EQ(a.ALPHA_M, 0.0);
  EXPECT_EQ(a.PONDERATION, 2.0);
}

// Syntax errors: message 1202/1 each time; what came before the error is
// kept when the number was read, nothing without a number; a coefficient
// without its number is an error, not the number of the definition.
TEST_F(Amortissement, ErreursDeSyntaxe) {
  executer(
      "AMORTISSEMENT\nAMORTISSEMENT 5 MODE 1 TAUX 0.05 VALEUR\nAMORTISSEMENT 6 RAYLEIGH MASSES\n"
      "AMORTISSEMENT 8 MODE 2, 3 0.05\n",
      1);
  EXPECT_EQ(COMPTER(sortie_, "erreur, syntaxe definition amortissement"), 4u) << sortie_;
  const auto a = lire(5);
  EXPECT_EQ(lignes(a), (std::vector<A::T_KSI_STR>{{1, 0, 0.05}}));
  EXPECT_EQ(a.PONDERATION, 1.0);
  EXPECT_EQ(lire(6).ALPHA_M, 0.0);
  EXPECT_EQ(A::MP1_AMORTISSEMENT_NB_MODE(lire(8)), 0);
  std::int32_t nb = 0;
  std::vector<std::int32_t> numeros;
  int ier = -1;
  A::MP1_RECHERCHE_EN_BD(10, nb, numeros, ier);
  EXPECT_EQ(numeros, (std::vector<std::int32_t>{5, 6, 8}));
}

// Mode numbers are stored whatever their sign: 0 and -4 number no mode and
// are said to do nothing (1156), the run goes on with exit 0; a number at
// the table's sentinel is refused alone (1145), the rows beside it and the
// next definition kept.
TEST_F(Amortissement, NumerosDeModeHorsDesModes) {
  executer("AMORTISSEMENT 2 MODE 0, 1 TAUX 0.05\n");
  EXPECT_EQ(lignes(lire(2)), (std::vector<A::T_KSI_STR>{{0, 0, 0.05}, {1, 0, 0.05}}));
  EXPECT_EQ(COMPTER(sortie_, "attention : valeur sans effet : amortissement 2, MODE 0 ("), 1u) << sortie_;
  EXPECT_EQ(COMPTER(sortie_, "erreur"), 0u) << sortie_;

  executer("AMORTISSEMENT 3 MODE -4, 2, 1E7, 3 TAUX 0.02\nAMORTISSEMENT 5 MODE 1 TAUX 0.05\n", 1);
  EXPECT_EQ(lignes(lire(3)), (std::vector<A::T_KSI_STR>{{-4, 0, 0.02}, {2, 0, 0.02}, {3, 0, 0.02}}));
  EXPECT_EQ(lignes(lire(5)), (std::vector<A::T_KSI_STR>{{1, 0, 0.05}}));
  EXPECT_EQ(COMPTER(sortie_, "attention : valeur sans effet : amortissement 3, MODE -4 ("), 1u) << sortie_;
  EXPECT_EQ(COMPTER(sortie_, "erreur : valeur refusee : amortissement 3, MODE 10000000 ("), 1u) << sortie_;
}
