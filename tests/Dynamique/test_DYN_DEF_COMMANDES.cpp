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
#include "Dynamique/MP_DEF_MASSE_MODALE.hpp"

namespace C = DYN_DYN_CONVOI_MOD;
namespace F = DYN_CHARGE_FORCEE_MOD;

namespace {

class CommandeDynamique : public essai_modele::Modele {
 protected:
  void SetUp() override {
    Modele::SetUp();
    base_.ouvrir("qor_dyn_");
    for (const auto& c : MP_DEF_MASSE_MODALE::DYN_TABLE_COMMANDES()) autres.push_back(c);
    ASSERT_EQ(executer("STRUCTURE 4 3 2\nOPTIONS PLAN\nNBPTE 20\nNOEUD\n1 0 0\n2 10 0\n3 20 0\n4 30 0\nBARRE\n1 1 2\n2 2 3\n3 3 4\n"),
              "");
  }
  void TearDown() override {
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
