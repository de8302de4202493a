// The stored-result lists of the result menus: counted with a capacity of 0,
// then listed; each family from the base of a real run.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "Graphique/DS1_INIT_SAISIE_MOD.hpp"
#include "Graphique/DS1_SEANCE.hpp"
#include "Graphique/QOR_LEC_LISTE_MOD.hpp"
#include "LectureEssai.hpp"

namespace {

namespace LL = QOR_LEC_LISTE_MOD;

class Listes : public essai_lecture::LectureResultats {
 protected:
  // The count, then the list at that capacity.
  static std::vector<std::int32_t> liste(int famille, bool resultats = true) {
    std::int32_t nb = -1;
    int ier = -1;
    std::vector<std::int32_t> vide;
    LL::QOR_LEC_LISTE_CHARGECOMBENVSURCH_BD(resultats, famille, 0, nb, vide, ier);
    EXPECT_EQ(ier, 0) << "family " << famille;
    std::vector<std::int32_t> l(std::size_t(std::max(nb, 0)), -7);
    std::int32_t nb2 = -1;
    LL::QOR_LEC_LISTE_CHARGECOMBENVSURCH_BD(resultats, famille, nb, nb2, l, ier);
    EXPECT_EQ(ier, 0) << "family " << famille;
    EXPECT_EQ(nb2, nb) << "family " << famille;
    return l;
  }
  using V = std::vector<std::int32_t>;
};

}  // namespace

// Load cases 1 and 2, combination 4, envelope 3: each family lists its own;
// the load-case definitions too; families with nothing stored count 0.
TEST_F(Listes, StaticFamilies) {
  preparer("STRUCTURE 2 1 2\nOPTIONS PLAN\nNBPTE 10\nNOEUD\n1 0. 0.\n2 10. 0.\nBARRE\n1 1 2\n"
           "CARAC\nTOUT SX 0.24 IZ 0.0072\nAPPUI\n1 NOEUD 1 DX DY\n2 NOEUD 2 DY\n"
           "MATERIAU 1 'BETON'\nYOUNG 30E6\nPOISSON 0.2\nMATERIAUX\nTOUT MATERIAU 1\n"
           "CHARG 1 'un'\nBARRE 1 UNIFORME FY -10\nCHARG 2 'deux'\nBARRE 1 UNIFORME FY -20\nEXECUTER\n"
           "COMB 4 'c'\nCHARG 1 1.\nCHARG 2 1.\nENV 3 COMB 'e'\nEFFORT MZ\nCHARG 1 0. 1.\nFINIR\n",
           210, 2, 1, 2);
  EXPECT_EQ(liste(1), (V{1, 2}));
  EXPECT_EQ(liste(1, false), (V{1, 2}));
  EXPECT_EQ(liste(2), (V{4}));
  EXPECT_EQ(liste(5), (V{3}));
  for (int f : {3, 4, 6, 0, 11, 12, 13, 14, 15, 7, 10}) EXPECT_EQ(liste(f), V{}) << "family " << f;

  // The window's button of a family lists what is stored, as the menus
  // relay it: load cases 1 and 2, combination 4, nothing in phasing.
  {
    const DS1_SEANCE::Seance seance;
    const auto& relais = seance.relais;
    for (const auto& [genre, attendu] : std::vector<std::pair<int, std::vector<int>>>{{1, {1, 2}}, {2, {4}}, {4, {}}}) {
      std::vector<int> n{-1};
      int st = -1;
      relais.liste_cas(1, genre, n, st);
      EXPECT_EQ(st, 0) << "family " << genre;
      EXPECT_EQ(n, attendu) << "family " << genre;
    }
  }
  // A capacity below the count: the count still tells them all.
  std::int32_t nb = 0;
  int ier = -1;
  std::vector<std::int32_t> un(1, 0);
  LL::QOR_LEC_LISTE_CHARGECOMBENVSURCH_BD(true, 1, 1, nb, un, ier);
  EXPECT_EQ(ier, 0);
  EXPECT_EQ(nb, 2);
  EXPECT_EQ(un, (V{1}));
}

// Natural modes 1..n and the computed spectral case of the pier.
TEST_F(Listes, ModesAndSpectra) {
  preparer(std::string("STRUCTURE 2 1 1\nOPTIONS PLAN\nNBPTE 10\nNOEUD\n1 0. 0.\n2 0. 12.\nBARRE\n1 1 2\n"
                       "CARAC\nTOUT SX 1. IZ 0.5\nMATERIAU 1 'BETON'\nYOUNG 3.E7 POISSON 0.2\nMATERIAUX\n"
                       "TOUT MATERIAU 1\nAPPUI\n1 NOEUD 1 DX DY RZ\nSECTIONS\n  EFFORT DEPLA 1\n"
                       "  SECTION RELATIF 0, 1\nMASSES\nNOEUD 2 DIAGONALE 40. 0. 0.\n"
                       "AMORTISSEMENT 1 MODE TOUT TAUX 0.05\nEXECUTER MODE\n"
                       "SPECTRE 1 ACCELERATIONS\nPERIODE 0. AX 10.\nPERIODE 10. AX 10.\n"
                       "SPECTRE 6 CQC SPECTRE 1 VALEUR X 1. LINEAIRE\nSPECTRE 2 CQC SPECTRE 1 VALEUR X 2. LINEAIRE\n"
                       "EXECUTER SPECT\nFINIR\n"),
           210, 2, 1, 1);
  const V modes = liste(11);
  ASSERT_GE(modes.size(), 1u);
  for (std::size_t k = 0; k < modes.size(); ++k) EXPECT_EQ(modes[k], std::int32_t(k + 1));
  EXPECT_EQ(liste(12), (V{2, 6}));
}

// A history of 81 steps: every step, history x 10000 + step; a capacity
// stops the list and the count.
TEST_F(Listes, TimeHistorySteps) {
  std::string acc = "AX";
  for (int i = 0; i < 81; ++i) acc += i == 0 ? " 2." : ", 2.";
  preparer("STRUCTURE 2 1 1\nOPTIONS PLAN\nNBPTE 10\nNOEUD\n1 0. 0.\n2 0. 4.\nBARRE\n1 1 2\n"
           "CARAC\nTOUT SX 0.01 IZ 8E-5\nMATERIAU 1 'ACIER'\nYOUNG 2.1E8 POISSON 0.3\n"
           "MATERIAUX\nTOUT MATERIAU 1\nAPPUI\n1 NOEUD 1 DX DY RZ\nSECTIONS\n  EFFORT DEPLA 1\n"
           "  SECTION RELATIF 0, 1\nMASSES\nNOEUD 2 DIAGONALE 10. 0. 0.\n"
           "ACCELEROGRAMME 2 'echelon'\nPASTEMPS 0.01 METHODE 1\nACCELERATIONS LISTER\n" +
               acc + "\nEXECUTER ACCELEROGRAMME\nFINIR\n",
           210, 2, 1, 1);
  const V pas = liste(14);
  ASSERT_EQ(pas.size(), 81u);
  for (int p = 1; p <= 81; ++p) EXPECT_EQ(pas[std::size_t(p - 1)], 20000 + p);
  // Every step listed reads back.
  for (std::int32_t n : {pas.front(), pas.back()}) EXPECT_EQ(lire(DS1_LECTURE_RESULTATS_MOD::FAM_HISTOIRE, n, 0), 0);
  std::int32_t nb = 0;
  int ier = -1;
  std::vector<std::int32_t> cinq(5, 0);
  QOR_LEC_LISTE_MOD::QOR_LEC_LISTE_CHARGECOMBENVSURCH_BD(true, 14, 5, nb, cinq, ier);
  EXPECT_EQ(nb, 5);
  EXPECT_EQ(cinq, (V{20001, 20002, 20003, 20004, 20005}));
}
