// The dynamic load command DYNAMIQUE: a convoy run (its parameters over two
// lines, the method and its parameter, the pivots, the next command left
// pending), a forced load (items in any order, bar items with their
// components and axes, lists of coefficients and phases), and the refusals:
// no run number, a speed of 0, phases and coefficients of unequal numbers,
// a forced load without its header.
#include <gtest/gtest.h>

#include <string>

#include "../BD/BaseTest.hpp"
#include "../Modele/MODELE_ESSAI.hpp"
#include "Dynamique/DYN_CHARGE_FORCEE_MOD.hpp"
#include "Dynamique/DYN_DYN_CONVOI_MOD.hpp"
#include "Dynamique/MP3_ACCELEROGRAM_MOD.hpp"
#include "Dynamique/MP_DEF_MASSE_MODALE.hpp"
#include "Dynamique/TIM2_RESOL_MOD.hpp"
#include "Veld/VLD_ENREGISTREMENT_MOD.hpp"

namespace C = DYN_DYN_CONVOI_MOD;
namespace F = DYN_CHARGE_FORCEE_MOD;

namespace {

class CommandeDynamique : public essai_modele::Modele {
 protected:
  void SetUp() override {
    Modele::SetUp();
    base_.ouvrir("qor_dyn_");
    for (const auto& c : MP_DEF_MASSE_MODALE::DYN_TABLE_COMMANDES()) autres.push_back(c);
    // The moving-load definitions stand in: convoys 1 and 2 are defined.
    TIM2_RESOL_MOD::TIM2_CONVOI().installer(
        [](std::int32_t n, int, TIM2_RESOL_MOD::CONVOI_DYN& c, bool& trouve, int& ier) {
          c = {};
          trouve = n == 1 || n == 2;
          ier = 0;
        });
    ASSERT_EQ(executer("STRUCTURE 4 3 2\nOPTIONS PLAN\nNBPTE 20\nNOEUD\n1 0 0\n2 10 0\n3 20 0\n4 30 0\nBARRE\n1 1 2\n2 2 3\n3 3 4\n"),
              "");
  }
  void TearDown() override {
    TIM2_RESOL_MOD::TIM2_CONVOI().desinstaller();
    Modele::TearDown();
    base_.fermer();
  }
  C::DYN_CONVOI_STR convoi(std::int32_t n, bool attendu = true) {
    C::DYN_CONVOI_STR r;
    bool trouve = false;
    int ier = -1;
    C::DYN_DYN_CONVOI_LIRE_EN_BD(r, n, trouve, ier);
    EXPECT_EQ(ier, 0);
    EXPECT_EQ(trouve, attendu) << n;
    return r;
  }
  F::CHARGE_FORCEE_STR forcee(std::int32_t n, bool attendu = true) {
    F::CHARGE_FORCEE_STR r;
    bool trouve = false;
    int ier = -1;
    F::DYN_CHARGE_FORCEE_LIRE_EN_BD(r, n, trouve, ier);
    EXPECT_EQ(ier, 0);
    EXPECT_EQ(trouve, attendu) << n;
    return r;
  }
  qor_test_bd::RepertoireBase base_;
};

}  // namespace

TEST_F(CommandeDynamique, ConvoiDynamique) {
  const std::string m = executer(
      "DYNAMIQUE CONVOI 3 'camion' REACTIONS FY DEPLA DY\n"
      "CONVOI 2 VITESSES 13.9 PASTEMPS 0.01\n"
      "VALEUR 1.2 METHODE 3 PARAMMETHODE -0.1 DUREE 4\n"
      "DYNAMIQUE CONVOI 4 EFFORT MZ\nCONVOI 1 VITESSES 5 PASTEMPS 0.02 METHODE 2\n");
  EXPECT_EQ(m.find("erreur"), std::string::npos) << m;
  const auto r = convoi(3);
  EXPECT_EQ(r.NUM_CONVOI, 2);
  EXPECT_EQ(r.VITESSE, 13.9);
  EXPECT_EQ(r.PAS_TEMPS, 0.01);
  EXPECT_EQ(r.COEF_CHARGES, 1.2);
  EXPECT_EQ(r.TEMPS, 4.0);
  EXPECT_EQ(r.METHODE, 3);
  EXPECT_EQ(r.ALPHA_METHODE, -0.1);
  EXPECT_EQ(r.TITRE, "camion");
  EXPECT_EQ(r.PIVOTS, (std::array<std::int32_t, 3>{0, 2, 12}));
  const auto s = convoi(4);
  EXPECT_EQ(s.METHODE, 2);
  EXPECT_EQ(s.ALPHA_METHODE, 0.0);  // not carried over from the command before
  EXPECT_EQ(s.PIVOTS, (std::array<std::int32_t, 3>{0, 0, 6}));
  // No speed given: the record's 1 m/s, stored, with the warning that says so.
  const std::string lent = executer("DYNAMIQUE CONVOI 9\nCONVOI 1 PASTEMPS 0.01\n");
  EXPECT_NE(lent.find("attention, definition chargement dynamique : convoi dynamique         9 sans vitesse "
                      "(VITESSES) : 1 m/s"),
            std::string::npos)
      << lent;
  EXPECT_EQ(lent.find("erreur"), std::string::npos) << lent;
  EXPECT_EQ(convoi(9).VITESSE, 1.0);
}

TEST_F(CommandeDynamique, ChargeForcee) {
  const std::string m = executer(
      "DYNAMIQUE CHARG 5 'pieton'\n"
      "PASTEMPS 0.01 DUREE 20 MODE 1\n"
      "COEF 0.28, 0.1 PSI 0, 1.5708\n"
      "BARRE 1, 2 FY -0.7\n"
      "BARRE 3 FX 1 MZ 2 LOCAL\n");
  EXPECT_EQ(m.find("erreur"), std::string::npos) << m;
  const auto r = forcee(5);
  EXPECT_EQ(r.PAS_TEMPS, 0.01);
  EXPECT_EQ(r.TEMPS, 20.0);
  EXPECT_EQ(r.MODE, 1);
  EXPECT_EQ(r.COEF, (std::vector<double>{0.28, 0.1}));
  EXPECT_EQ(r.PHI, (std::vector<double>{0.0, 1.5708}));
  ASSERT_EQ(r.NB_LST_BAR_CHARGEE, 2);
  EXPECT_EQ(r.TAB_BAR_CHARGEE[0].LST_NUM_BAR, (std::vector<std::int32_t>{1, 2}));
  EXPECT_TRUE(r.TAB_BAR_CHARGEE[0].OK_REPERE_GLOBAL);
  EXPECT_EQ(r.TAB_BAR_CHARGEE[0].FORCE_LIN, (std::array<double, 6>{0, -0.7, 0, 0, 0, 0}));
  EXPECT_FALSE(r.TAB_BAR_CHARGEE[1].OK_REPERE_GLOBAL);
  // each bar item starts without the components of the one before
  EXPECT_EQ(r.TAB_BAR_CHARGEE[1].FORCE_LIN, (std::array<double, 6>{1, 0, 2, 0, 0, 0}));
  EXPECT_EQ(r.TITRE, "pieton");
}

TEST_F(CommandeDynamique, Refus) {
  struct Cas {
    const char* texte;
    const char* message;
  };
  const Cas cas[] = {
      {"DYNAMIQUE CONVOI 6\nCONVOI 1 VITESSES 0 PASTEMPS 0.01\n", "vitesse du convoi nulle"},
      {"DYNAMIQUE CHARG 7\nPASTEMPS 0.01 DUREE 1 COEF 1, 2 PSI 0\n", "phases et de coefficients"},
      {"DYNAMIQUE\nPASTEMPS 0.01 DUREE 1\n", "erreur de syntaxe"},
  };
  for (const Cas& k : cas) {
    const std::string m = executer(k.texte);
    EXPECT_NE(m.find(k.message), std::string::npos) << k.texte << m;
  }
  convoi(6, false);
  forcee(7, false);
  int ier = 0;
  std::int32_t nb = -1;
  std::vector<std::int32_t> n;
  F::DYN_CHARG_FORCE_RECHERCHE_EN_BD(5, nb, n, ier);
  EXPECT_EQ(nb, 0);
  // No time step: stored after the message.
  EXPECT_NE(executer("DYNAMIQUE CONVOI 8\nCONVOI 1 VITESSES 2\n").find("pas de temps nul"), std::string::npos);
  EXPECT_EQ(convoi(8).PAS_TEMPS, 0.0);
}

// The three time-history definitions read the header's pivots alike: a
// CONTRG number of 0 or less names no generalised stress and is passed
// over (stored, no pivot); a number that names none stored is refused
// (2038), nothing stored (the header alone: the lines after a refused
// header are no longer the command's).
TEST_F(CommandeDynamique, PivotContrgDesTroisDefinitions) {
  struct Cas {
    const char* texte;
    std::int32_t numero;
    bool stocke;
    std::int32_t p3;
  };
  const Cas cas[] = {
      {"ACCELEROGRAMME 11 CONTRG 0\nPASTEMPS 0.01\nACCELERATIONS\nAX 0\nAX 1\n", 11, true, 0},
      {"DYNAMIQUE CONVOI 12 CONTRG 0\nCONVOI 1 VITESSES 5 PASTEMPS 0.02\n", 12, true, 0},
      {"DYNAMIQUE CHARG 13 CONTRG 0\nPASTEMPS 0.01 DUREE 1 COEF 1 PSI 0\n", 13, true, 0},
      {"ACCELEROGRAMME 14 CONTRG 4\n", 14, false, 0},
      {"DYNAMIQUE CONVOI 15 CONTRG 4\n", 15, false, 0},
      {"DYNAMIQUE CHARG 16 CONTRG 4\n", 16, false, 0},
  };
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.texte);
    const std::string m = executer(k.texte);
    EXPECT_EQ(m.find("contrainte generalisee") == std::string::npos, k.stocke) << m;
    std::array<std::int32_t, 3> pivots{-1, -1, -1};
    bool trouve = false;
    int ier = -1;
    if (k.texte[0] == 'A') {
      MP3_ACCELEROGRAM_MOD::ACCELEROGRAM_STR a;
      MP3_ACCELEROGRAM_MOD::MP3_ACCELEROGRAM_LIRE_EN_BD(a, k.numero, trouve, ier);
      pivots = a.PIVOTS;
    } else if (k.texte[10] == 'C' && k.texte[11] == 'O') {
      pivots = convoi(k.numero, k.stocke).PIVOTS;
      trouve = k.stocke;
    } else {
      pivots = forcee(k.numero, k.stocke).PIVOTS;
      trouve = k.stocke;
    }
    EXPECT_EQ(trouve, k.stocke);
    if (k.stocke) {
      EXPECT_EQ(pivots, (std::array<std::int32_t, 3>{0, 0, k.p3}));
    }
  }
}

// "+MP3" holds accelerograms and convoy runs under one numbering: a number
// keeps the kind first stored under it. Defining the other kind under it is
// refused with a message and leaves the record as it was; each kind is
// listed, read and run apart; redefining the same kind replaces it.
TEST_F(CommandeDynamique, AccelerogrammeEtConvoiDuMemeNumero) {
  namespace A = MP3_ACCELEROGRAM_MOD;
  std::string m = executer("ACCELEROGRAMME 3 'seisme'\nPASTEMPS 0.01\nACCELERATIONS\nAX 0\nAX 2.5\n"
                           "DYNAMIQUE CONVOI 4\nCONVOI 1 VITESSES 5 PASTEMPS 0.02\n");
  ASSERT_EQ(m.find("erreur"), std::string::npos) << m;
  m = executer("DYNAMIQUE CONVOI 3\nCONVOI 2 VITESSES 7 PASTEMPS 0.02\n");
  EXPECT_NE(m.find("numero deja pris par un accelerogramme :         3"), std::string::npos) << m;
  m = executer("ACCELEROGRAMME 4\nPASTEMPS 0.01\nACCELERATIONS\nAX 0\nAX 1\n");
  EXPECT_NE(m.find("numero deja pris par un convoi dynamique :         4"), std::string::npos) << m;

  A::ACCELEROGRAM_STR a;
  bool trouve = false;
  int ier = -1;
  A::MP3_ACCELEROGRAM_LIRE_EN_BD(a, 3, trouve, ier);
  ASSERT_TRUE(trouve);
  EXPECT_EQ(a.TAB_T_ACC.size(), 2u);
  EXPECT_EQ(a.TAB_T_ACC[1][1], 2.5);
  convoi(3, false);  // an accelerogram is no convoy run
  EXPECT_EQ(convoi(4).VITESSE, 5.0);
  A::MP3_ACCELEROGRAM_LIRE_EN_BD(a, 4, trouve, ier);
  EXPECT_EQ(ier, 0);
  EXPECT_FALSE(trouve);

  // Each listing names its own kind only.
  std::int32_t nb = 0;
  std::vector<std::int32_t> liste(5, 0);
  A::MP3_RECHERCHE_EN_BD(nb, liste, ier);
  EXPECT_EQ(nb, 1);
  EXPECT_EQ(liste[0], 3);
  C::DYN_DYN_CONVOI_RECHERCHE_EN_BD(5, nb, liste, ier);
  EXPECT_EQ(liste, std::vector<std::int32_t>{4});

  // The same kind again replaces it.
  m = executer("DYNAMIQUE CONVOI 4\nCONVOI 1 VITESSES 9 PASTEMPS 0.02\n");
  EXPECT_EQ(m.find("erreur"), std::string::npos) << m;
  EXPECT_EQ(convoi(4).VITESSE, 9.0);
}

// A forced load's history takes its results under its own number, as an
// accelerogram's or a convoy run's: no number holds a forced load and one of
// the other two, whichever comes first; the one first stored is kept.
TEST_F(CommandeDynamique, ChargementForceEtHistoiresDuMemeNumero) {
  std::string m = executer("ACCELEROGRAMME 3\nPASTEMPS 0.01\nACCELERATIONS\nAX 0\nAX 2.5\n"
                           "DYNAMIQUE CONVOI 4\nCONVOI 1 VITESSES 5 PASTEMPS 0.02\n"
                           "DYNAMIQUE CHARG 5\nPASTEMPS 0.01 DUREE 1 COEF 1 PSI 0\n");
  ASSERT_EQ(m.find("erreur"), std::string::npos) << m;
  struct Cas {
    const char* texte;
    const char* message;
  };
  for (const Cas& k : {Cas{"DYNAMIQUE CHARG 3\nPASTEMPS 0.01 DUREE 2 COEF 1 PSI 0\n",
                           "numero deja pris par un accelerogramme ou un convoi dynamique :         3"},
                       Cas{"DYNAMIQUE CHARG 4\nPASTEMPS 0.01 DUREE 2 COEF 1 PSI 0\n",
                           "numero deja pris par un accelerogramme ou un convoi dynamique :         4"},
                       Cas{"DYNAMIQUE CONVOI 5\nCONVOI 1 VITESSES 7 PASTEMPS 0.02\n",
                           "chargement dynamique : numero deja pris par un chargement force :         5"},
                       Cas{"ACCELEROGRAMME 5\nPASTEMPS 0.01\nACCELERATIONS\nAX 0\nAX 1\n",
                           "accelerogramme : numero deja pris par un chargement force :         5"}}) {
    SCOPED_TRACE(k.texte);
    m = executer(k.texte);
    EXPECT_NE(m.find(k.message), std::string::npos) << m;
  }
  // Nothing stored under the refused numbers; the first ones kept.
  forcee(3, false);
  forcee(4, false);
  EXPECT_EQ(forcee(5).TEMPS, 1.0);
  convoi(5, false);
  EXPECT_EQ(convoi(4).VITESSE, 5.0);
  MP3_ACCELEROGRAM_MOD::ACCELEROGRAM_STR a;
  bool trouve = true;
  int ier = -1;
  MP3_ACCELEROGRAM_MOD::MP3_ACCELEROGRAM_LIRE_EN_BD(a, 5, trouve, ier);
  EXPECT_FALSE(trouve);
  // The same forced load again replaces it.
  m = executer("DYNAMIQUE CHARG 5\nPASTEMPS 0.01 DUREE 3 COEF 1 PSI 0\n");
  EXPECT_EQ(m.find("erreur"), std::string::npos) << m;
  EXPECT_EQ(forcee(5).TEMPS, 3.0);
}

// A convoy run stored before runs carried their kind mark (a zero count in
// the marked slot) is still read back by its number.
TEST_F(CommandeDynamique, ConvoiSansMarqueRelu) {
  C::DYN_CONVOI_STR r;
  r.NUM_CONVOI = 2;
  r.VITESSE = 13.9;
  r.PAS_TEMPS = 0.01;
  r.METHODE = 3;
  r.TITRE = "ancien";
  // The record as it was written: NB_PAS_TEMPS 0 in place of the mark.
  const auto ecrire = [&](VLD_ENREGISTREMENT_MOD::Transferts& t) {
    std::int32_t zero = 0;
    t.entier(r.NUM_CONVOI).reel(r.COEF_CHARGES).reel(r.VITESSE).reel(r.PAS_TEMPS).reel(r.TEMPS);
    t.entier(r.METHODE).reel(r.ALPHA_METHODE).entier(zero).entiers(r.PIVOTS).texte(r.TITRE);
  };
  ASSERT_EQ(VLD_ENREGISTREMENT_MOD::ENR_ECRIRE("+MP3", 9, ecrire), VLD_ENREGISTREMENT_MOD::ENR_OK);
  const auto lu = convoi(9);
  EXPECT_EQ(lu.NUM_CONVOI, 2);
  EXPECT_EQ(lu.VITESSE, 13.9);
  EXPECT_EQ(lu.METHODE, 3);
  EXPECT_EQ(lu.NB_PAS_TEMPS, 0);
  EXPECT_EQ(lu.TITRE, "ancien");
}

// A convoy run naming a convoy not defined yet is stored (the convoy may be
// given before the run reads it), the warning naming the run and the
// convoy, printed whole; the run beside it, naming convoy 2, says nothing.
TEST_F(CommandeDynamique, ConvoiPasEncoreDefiniGarde) {
  const std::string m = executer(
      "DYNAMIQUE CONVOI 5 'c'\nCONVOI 2147483647 VITESSES 10 PASTEMPS 0.01\n"
      "DYNAMIQUE CONVOI 6 'd'\nCONVOI 2 VITESSES 10 PASTEMPS 0.01\n");
  EXPECT_NE(m.find("attention, definition chargement dynamique : convoi dynamique         5 : convoi 2147483647 pas "
                   "encore defini (CONVOI) : il doit l etre avant EXECUTER DYNAMIQUE CONVOI"),
            std::string::npos)
      << m;
  EXPECT_EQ(m.find("convoi dynamique         6"), std::string::npos) << m;
  EXPECT_EQ(convoi(5).NUM_CONVOI, 2147483647);
  EXPECT_EQ(convoi(6).NUM_CONVOI, 2);
}

// A bar item whose components are all 0 loads nothing: stored as given and
// said (1156), as a forced load without any bar item is; an item with one
// component not 0 beside a 0 is a load and says nothing.
TEST_F(CommandeDynamique, BarreSansForceDite) {
  const auto COMPTER = [](const std::string& t, const std::string& quoi) {
    std::size_t n = 0;
    for (auto p = t.find(quoi); p != std::string::npos; p = t.find(quoi, p + 1)) ++n;
    return n;
  };
  const std::string m = executer(
      "DYNAMIQUE CHARG 5 'p'\nPASTEMPS 0.01 DUREE 1 FREQUENCES 2\nBARRE 1, 2 FY 0\nBARRE 3 FX 1 FY 0\n");
  EXPECT_EQ(COMPTER(m, "attention : valeur sans effet : charge forcee 5, BARRE 1 A 2 ("), 1u) << m;
  EXPECT_EQ(COMPTER(m, "valeur sans effet"), 1u) << m;
  const auto r = forcee(5);
  ASSERT_EQ(r.NB_LST_BAR_CHARGEE, 2);
  EXPECT_EQ(r.TAB_BAR_CHARGEE[0].FORCE_LIN, (std::array<double, 6>{}));
  EXPECT_EQ(r.TAB_BAR_CHARGEE[1].FORCE_LIN, (std::array<double, 6>{1, 0, 0, 0, 0, 0}));
}
