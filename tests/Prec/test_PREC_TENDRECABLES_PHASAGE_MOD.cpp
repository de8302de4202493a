// The cables' entry of the phase executor: injection on the principal
// tension-state table, cables not defined or detensioned while not tensioned
// reported (2001) with the table left as it was and written at the end.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../BD/BaseTest.hpp"
#include "ChgPhasSurch/CHGPHAS_CLASSE_ETAT.hpp"
#include "Prec/PREC_INSTALLER_MOD.hpp"
#include "Prec/PREC_TENDRECABLES_PHASAGE_MOD.hpp"
#include "TABLES_ESSAI.hpp"

using namespace PREC_TENDRECABLES_PHASAGE_MOD;
namespace CE = CHGPHAS_CLASSE_ETAT;

namespace {

class EntreeCables : public qor_test_bd::BaseTest {
 protected:
  void SetUp() override {
    BaseTest::SetUp();
    PREC_INSTALLER_MOD::PREC_VIDER_ETAT();
    bool ok = false;
    for (auto [num, etat] : {std::pair{5, 1}, std::pair{6, 0}}) {
      CB0_MOD::CB0_CABLE e;
      e.NUM_CABLE = num;
      e.ETAT_TENSION = etat;
      e.NB_PT_TAB = 4;
      e.ETAT_TAB = {-1, -1, -1};
      CB0_MOD::CB0_AJOUTER_CAB_CB0(CB0_MOD::CB0_PRINCIPAL, e, ok);
    }
    CB0_MOD::NB_CABLES_CB0 = 2;
  }
  void TearDown() override {
    PREC_INSTALLER_MOD::PREC_VIDER_ETAT();
    BaseTest::TearDown();
  }

  // Runs word `mot` on the cables listed; returns the console output.
  std::string Executer(int mot, const std::vector<double>& cables, int& ier) {
    CHGPHAS_EXECUTE_MOD::InstructionCables in;
    in.mot = mot;
    in.cables = cables;
    double rapport = -1;
    testing::internal::CaptureStdout();
    PREC_INSTRUCTION_CABLES(in, rapport, ier);
    return testing::internal::GetCapturedStdout();
  }
  CB0_MOD::CB0_CABLE Entree(int i) {
    CB0_MOD::CB0_CABLE e;
    int ier = 0;
    CB0_MOD::CB0_LIRE_CABLE_CB0(CB0_MOD::CB0_PRINCIPAL, e, i, ier);
    return e;
  }
};

}  // namespace

TEST_F(EntreeCables, InjectionParLEntree) {
  int ier = -1;
  Executer(CE::DCX_INJECTER_CABLES_ET, {5.0}, ier);
  EXPECT_EQ(ier, 0);
  EXPECT_EQ(Entree(1).OK_INJECTE, 1);
  EXPECT_EQ(Entree(2).OK_INJECTE, 0);
}

TEST_F(EntreeCables, LesCablesDefinisDepuisOntLeurEntree) {
  ASSERT_EQ(essai_prec::ECRIRE_CABLE_DROIT(12, 10, 1, 1, 1), 0);
  ASSERT_EQ(essai_prec::ECRIRE_CABLE_DROIT(5, 10, 1, 1, 1), 0);
  int ier = -1;
  Executer(CE::DCX_INJECTER_CABLES, {}, ier);
  EXPECT_EQ(ier, 0);
  ASSERT_EQ(CB0_MOD::NB_CABLES_CB0, 3) << "cable 5 kept its entry, cable 12 got one";
  EXPECT_EQ(Entree(3).NUM_CABLE, 12);
  EXPECT_EQ(Entree(3).ETAT_TENSION, 0);
  EXPECT_EQ(Entree(3).OK_INJECTE, 0) << "not tensioned: not injected";
  EXPECT_EQ(Entree(1).OK_INJECTE, 1);
}

TEST_F(EntreeCables, DetensionDUnCableNonTenduSignalee) {
  int ier = -1;
  const CB0_MOD::CB0_CABLE avant = Entree(2);
  const std::string sortie = Executer(CE::DCX_DETENDRE, {6.0, 9.0}, ier);
  EXPECT_EQ(ier, 0) << "refusals are reported, the instruction goes on";
  EXPECT_NE(sortie.find("detension cable :         6 non tendu"), std::string::npos) << sortie;
  EXPECT_NE(sortie.find("cable :         9 non defini"), std::string::npos) << sortie;
  const CB0_MOD::CB0_CABLE apres = Entree(2);
  EXPECT_EQ(apres.ETAT_TENSION, avant.ETAT_TENSION);
  EXPECT_EQ(apres.NB_PT_TAB, avant.NB_PT_TAB);
  EXPECT_EQ(apres.ETAT_TAB, avant.ETAT_TAB);
}

TEST_F(EntreeCables, TensionDUnCableNonDefini) {
  int ier = -1;
  std::string sortie = Executer(CE::DCX_TENDRE_BANC, {9.0}, ier);
  EXPECT_EQ(ier, 0);
  EXPECT_NE(sortie.find("cable :         9 non defini"), std::string::npos) << sortie;
  sortie = Executer(CE::DCX_TENDRE, {9.0}, ier);
  EXPECT_EQ(ier, 0);
  EXPECT_NE(sortie.find("cable :         9 non defini"), std::string::npos) << sortie;
  // The tension-state table was written at the end of the instruction.
  CB0_MOD::CB0_TABLE lu;
  bool existe = false;
  CB0_MOD::CB0_LIRE_EN_BD(lu, existe, ier);
  EXPECT_TRUE(existe);
  EXPECT_EQ(CB0_MOD::CB0_NB_CAB(lu), 2);
}

TEST_F(EntreeCables, DetensionSansTablesStockeesArrete) {
  // Cable 5 is tensioned but no table of the case was stored: the
  // detension cannot know what to remove and stops, its state unchanged.
  int ier = 0;
  Executer(CE::DCX_DETENDRE, {5.0}, ier);
  EXPECT_NE(ier, 0);
  EXPECT_EQ(Entree(1).ETAT_TENSION, 1);
}

TEST_F(EntreeCables, RelachementDUnCableNonDefini) {
  // Cable 5 has an entry in the tension-state table but no record: the
  // release reports it (2001, 1) and the instruction goes on.
  for (int mot : {CE::DCX_RELACHER_BANC, CE::DCX_RELACHER_BANC_ET}) {
    SCOPED_TRACE(mot);
    int ier = -1;
    const std::string sortie = Executer(mot, {5.0}, ier);
    EXPECT_EQ(ier, 0);
    EXPECT_NE(sortie.find("cable :         5 non defini"), std::string::npos) << sortie;
    EXPECT_EQ(Entree(1).ETAT_TENSION, 1);
  }
}
