// What the deck and case commands keep for the traffic engine: the deck
// tables, the Eurocode options of the cases, the surface definitions; and
// their row 51 of the decoding state, written and read back.
#include <gtest/gtest.h>

#include "../BD/BaseTest.hpp"
#include "BD/QOR_SAV_COMMONS_MOD.hpp"
#include "Dormel/TRQ_STD_STANDARD.hpp"
#include "Surch/SURCH_DORMEL_QORLM_MOD.hpp"
#include "Surch/SURCH_DORMEL_QORSI_MOD.hpp"
#include "Surch/SURCH_DORMEL_QORTAB_MOD.hpp"
#include "Surch/SURCH_EU_MOD.hpp"
#include "Surch/SURCH_INSTALLER_MOD.hpp"
#include "Veld/VELD.hpp"

namespace {

namespace T = SURCH_DORMEL_QORTAB_MOD;
namespace LM = SURCH_DORMEL_QORLM_MOD;
namespace SI = SURCH_DORMEL_QORSI_MOD;

class Pont : public ::testing::Test {
 protected:
  void SetUp() override { SURCH_INSTALLER_MOD::SURCH_VIDER_ETAT(); }
  void TearDown() override { SURCH_INSTALLER_MOD::SURCH_VIDER_ETAT(); }
};

TEST_F(Pont, DistributionsTheirCapacityAndTheirComparison) {
  const std::int32_t barres[] = {1};
  for (int k = 1; k <= 99; ++k) T::QORTAB_STOCKERBARTRANS(barres);
  EXPECT_EQ(T::QORTAB.TABREPTRANS.size(), 100u);
  T::QORTAB_STOCKERBARTRANS(barres);
  EXPECT_EQ(T::QORTAB.TABREPTRANS.size(), 200u);
  EXPECT_EQ(T::QORTAB.NB_REPTRANS, 100);
  T::QORTAB_STOCKERREPTRANS(std::vector<double>{0.5, 0.5 + 1e-7});
  EXPECT_EQ(T::QORTAB_LIRENBCOEFTRANS(100), 1);
  // Two distributions alike (within 1e-6): counted once from then on.
  T::QORTAB_RAZREPTRANS();
  T::QORTAB_STOCKERBARTRANS(barres);
  T::QORTAB_STOCKERREPTRANS(std::vector<double>{1.0, 0.5});
  T::QORTAB_STOCKERBARTRANS(barres);
  T::QORTAB_STOCKERREPTRANS(std::vector<double>{1.0, 0.5 + 5e-7});
  EXPECT_EQ(T::QORTAB_LIRENBREPTRANS(), 1);
  EXPECT_EQ(T::QORTAB_LIRENBREPTRANS(), 1);
  // Coefficient counts that differ: two, and no comparison until a change.
  T::QORTAB_RAZREPTRANS();
  T::QORTAB_STOCKERBARTRANS(barres);
  T::QORTAB_STOCKERREPTRANS(std::vector<double>{1.0});
  EXPECT_EQ(T::QORTAB_LIRENBREPTRANS(), 1);
  EXPECT_TRUE(T::QORTAB.COMPARER_REPTRANS);
  T::QORTAB_STOCKERBARTRANS(barres);
  T::QORTAB_STOCKERREPTRANS(std::vector<double>{1.0, 0.9});
  EXPECT_EQ(T::QORTAB_LIRENBREPTRANS(), 2);
  EXPECT_FALSE(T::QORTAB.COMPARER_REPTRANS);
  // Coefficients with no distribution opened since the clearing: message 3020.
  T::QORTAB_RAZREPTRANS();
  ::testing::internal::CaptureStdout();
  T::QORTAB_STOCKERREPTRANS(std::vector<double>{1.0});
  const std::string m = ::testing::internal::GetCapturedStdout();
  EXPECT_NE(m.find("erreur : pas de numeros de barres specifies => rep trans ignoree"), std::string::npos) << m;
  EXPECT_EQ(T::QORTAB.NB_REPTRANS, 0);
}

TEST_F(Pont, CaseOptionsAndTheirWeights) {
  EXPECT_EQ(LM::QORLM_LIREMODELE(12), nullptr);
  int ier = -1;
  LM::QORLM_STOCKERPOIDSTS(std::vector<double>{1.0, 0.9}, ier);
  LM::QORLM_STOCKERPOIDSRES(0.5);
  LM::QORLM_STOCKEROPTIONS(12, 51, 44, false, ier);
  const LM::T_DEF_SURCH_EC1* r = LM::QORLM_LIREMODELE(12);
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->NB_POIDSTS, 2);
  EXPECT_TRUE(r->OPT_POIDSRES);
  EXPECT_EQ(r->LM3_COD_EXC_VS, 3);  // a new record's placement
  // The next case takes no weight; case 12 again loses its own.
  LM::QORLM_STOCKEROPTIONS(13, 51, 500, true, ier);
  EXPECT_FALSE(LM::QORLM_LIREMODELE(13)->OPT_POIDSRES);
  EXPECT_EQ(LM::QORLM_LIREMODELE(13)->LM_COMB, 3);
  LM::QORLM_STOCKEROPTIONS(12, 51, 470, false, ier);
  EXPECT_EQ(LM::QORLM_LIREMODELE(12)->NB_POIDSTS, 0);
  EXPECT_EQ(LM::QORLM_LIREMODELE(12)->LM_COMB, 4);
  EXPECT_EQ(LM::QORLM.RECORDS.size(), 2u);
  // LM3: code 53 whatever the case's own; the placement of the keyword.
  LM::QORLM_STOCKERLM3OPTIONS(14, 387, 0, 4, false, 1.0, 10.0, ier);
  EXPECT_EQ(LM::QORLM_LIREMODELE(14)->CODE_SURCH, 53);
  for (const auto& [mot, code] : {std::pair{60, 2}, std::pair{463, 1}, std::pair{456, 3}, std::pair{0, 0}}) {
    LM::QORLM_LM3_YVS(true, false, 0.1, 0.9, true, 2, false, 1, 2, mot, 0.5);
    EXPECT_EQ(LM::QORLM_LIREMODELE(14)->LM3_COD_EXC_VS, code) << mot;
  }
  // More than 20 weights: refused, nothing pending.
  LM::QORLM_STOCKERPOIDSUDL(std::vector<double>(21, 1.0), ier);
  EXPECT_EQ(ier, LM::QORLM_TROP_DE_POIDS);
  EXPECT_TRUE(LM::QORLM.POIDS_UDL.empty());
}

TEST_F(Pont, SurfaceDefinitions) {
  EXPECT_FALSE(SI::QORSI_STOCKERBAR(std::vector<std::int32_t>{1}));
  for (int k = 1; k <= 101; ++k) SI::QORSI_INITSI(k, 3);
  EXPECT_TRUE(SI::QORSI_STOCKERBAR(std::vector<std::int32_t>{12, 12}));
  EXPECT_TRUE(SI::QORSI_STOCKERY(std::vector<double>{0.25}));
  ASSERT_EQ(SI::QORSI_DEFINITIONS.size(), 101u);
  EXPECT_EQ(SI::QORSI_DEFINITIONS[100].P_NUMBARRES, (std::vector<std::int32_t>{12, 12}));
  EXPECT_EQ(SI::QORSI_DEFINITIONS[0].NUM_CAS, 1);
  EXPECT_TRUE(SI::QORSI_DEFINITIONS[99].P_NUMBARRES.empty());
  SI::QORSI_RAZ();
  EXPECT_TRUE(SI::QORSI_DEFINITIONS.empty());
}

class RangeeEtat : public qor_test_bd::BaseTest {
 protected:
  void SetUp() override {
    BaseTest::SetUp();
    SURCH_INSTALLER_MOD::SURCH_VIDER_ETAT();
    SURCH_INSTALLER_MOD::SURCH_INSTALLER_SERVICES();
  }
  void TearDown() override {
    QOR_SAV_COMMONS_MOD::QOR_SAV_RANGEES_PAR_DEFAUT();
    SURCH_INSTALLER_MOD::SURCH_VIDER_ETAT();
    BaseTest::TearDown();
  }
  // The added rows into (sens 0) or from (sens 1) sub-entity 4 of "+j".
  void RANGEES(int sens) {
    int ier = 0;
    VLD_OUVERTURE_CONNEXION(1, 2, "+j", 2, ier);
    ASSERT_EQ(ier, 0);
    VLD_OUVERTURE_S_ENTITE(2, 4, sens == 0 ? 4 : 3, ier);
    ASSERT_EQ(ier, 0);
    QOR_SAV_COMMONS_MOD::QOR_SAV_ECRILECT_RANGEE_AJOUTEE(QOR_SAV_COMMONS_MOD::RJ_SURCHARGES, sens, ier);
    EXPECT_EQ(ier, 0);
    VLD_FERMETURE_S_ENTITE(ier);
    VLD_FERMETURE_CONNEXION(2, ier);
  }
};

// The three tables written as row 51 and read back into emptied tables; a
// saved state without the row leaves them fresh.
TEST_F(RangeeEtat, BridgeTablesComeBack) {
  const std::int32_t barres[] = {4, 5};
  T::QORTAB.TAB_INT_BARRE_TABLIER = {2, 3};
  T::QORTAB_STOCKERBARTRANS(barres);
  T::QORTAB_STOCKERREPTRANS(std::vector<double>{1.2, 0.8});
  T::QORTAB_STOCKERLONGDIFF(1.5);
  int ier = 0;
  LM::QORLM_STOCKERPOIDSTS(std::vector<double>{1.0, 0.9}, ier);
  LM::QORLM_STOCKEROPTIONS(7, 51, 386, true, ier);
  LM::QORLM_STOCKERLM3OPTIONS(8, 470, 5, 0, false, 1.25, 12.5, ier);
  LM::QORLM_LM3_YVS(true, true, 1.5, 3.0, true, 2, true, 1, 2, 60, 0.75);
  LM::QORLM_STOCKERPOIDSUDL(std::vector<double>{0.7}, ier);  // pending
  SI::QORSI_INITSI(7, 4);
  SI::QORSI_STOCKERSE(std::vector<std::int32_t>{3, 4});
  const auto qortab = T::QORTAB;
  const auto qorlm = LM::QORLM;
  RANGEES(0);
  SURCH_INSTALLER_MOD::SURCH_VIDER_ETAT();
  RANGEES(1);
  EXPECT_EQ(T::QORTAB.TAB_INT_BARRE_TABLIER, qortab.TAB_INT_BARRE_TABLIER);
  ASSERT_EQ(T::QORTAB.NB_REPTRANS, 1);
  EXPECT_EQ(T::QORTAB.TABREPTRANS[0].P_NUMBARRES, (std::vector<std::int32_t>{4, 5}));
  EXPECT_EQ(T::QORTAB.TABREPTRANS[0].P_COEFTRANS, (std::vector<double>{1.2, 0.8}));
  EXPECT_TRUE(T::QORTAB_LONGDIFFDEFINIE());
  EXPECT_EQ(T::QORTAB_LIRELONGDIFF(), 1.5);
  ASSERT_EQ(LM::QORLM.RECORDS.size(), 2u);
  const auto* a = LM::QORLM_LIREMODELE(7);
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->LM_COMB, 1);
  EXPECT_TRUE(a->TS_LIBRE_VOIE);
  EXPECT_EQ(a->NB_POIDSTS, 2);
  EXPECT_EQ(a->POIDSTS[1], 0.9);
  const auto* b = LM::QORLM_LIREMODELE(8);
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(b->LM3_NUM_VS_STD, 5);
  EXPECT_EQ(b->LM3_POND_VS, 1.25);
  EXPECT_EQ(b->LM3_LG_EXCLUSION, 12.5);
  EXPECT_TRUE(b->LM3_YVS_ABS);
  EXPECT_EQ(b->LM3_YVS2, 3.0);
  EXPECT_EQ(b->LM3_COD_EXC_VS, 2);
  EXPECT_EQ(b->LM3_EXC_VS, 0.75);
  EXPECT_EQ(LM::QORLM.I_COURANT, qorlm.I_COURANT);
  EXPECT_EQ(LM::QORLM.POIDS_UDL, (std::vector<double>{0.7}));
  ASSERT_EQ(SI::QORSI_DEFINITIONS.size(), 1u);
  EXPECT_EQ(SI::QORSI_DEFINITIONS[0].P_NUMSE, (std::vector<std::int32_t>{3, 4}));
  // A state saved before the row: the tables fresh.
  QOR_SAV_COMMONS_MOD::QOR_SAV_RANGEES_AJOUTEES_ABSENTES();
  EXPECT_TRUE(LM::QORLM.RECORDS.empty());
  EXPECT_EQ(T::QORTAB.NB_REPTRANS, 0);
  EXPECT_FALSE(T::QORTAB_LONGDIFFDEFINIE());
}

// The Eurocode coefficients saved with the state reach the engine when the
// state is read back; a project without them gives the engine the standard
// values again, not those of the project read before.
TEST_F(RangeeEtat, EurocodeCoefficientsBackInTheEngine) {
  const auto q_voie1 = [] {
    double aq = 0, q = 0, aqq = 0, qq = 0;
    TRQ_STD_STANDARD::TRQ_STD_LIRE_CARAS_LM1(1, 2, aq, q, aqq, qq);
    return std::array<double, 4>{aq, q, aqq, qq};
  };
  auto& c = SURCH_EU_MOD::SURCH_EU_COEFFICIENTS;
  // The project before: its own values in the engine.
  auto avant = SURCH_EU_MOD::SURCH_EU_VALEURS_NORMALISEES();
  avant.TAB_POIDS_TS[0] = 500;
  SURCH_EU_MOD::SURCH_EU_POUSSER(avant);
  ASSERT_EQ(q_voie1()[1], 500);
  int ier = -1;
  SURCH_INSTALLER_MOD::SURCH_ECRILECT_COEF_LM(1, ier);
  ASSERT_EQ(ier, 0);
  EXPECT_EQ(q_voie1(), (std::array<double, 4>{0.9, 300, 0.7, 9}));
  EXPECT_EQ(c.TAB_POIDS_TS[0], 0);  // the module's record: no record, zeros
  c = SURCH_EU_MOD::SURCH_EU_VALEURS_NORMALISEES();
  c.TAB_ALPHA_TS[2] = 0.95;
  c.TAB_POIDS_TS[0] = 350;
  c.TAB_POIDS_UDL[0] = 10;
  SURCH_INSTALLER_MOD::SURCH_ECRILECT_COEF_LM(0, ier);
  ASSERT_EQ(ier, 0);
  TRQ_STD_STANDARD::TRQ_STD_RESTAURER_DEFAUT_EC1();
  SURCH_EU_MOD::SURCH_EU_MAZ();
  SURCH_INSTALLER_MOD::SURCH_ECRILECT_COEF_LM(1, ier);
  ASSERT_EQ(ier, 0);
  EXPECT_EQ(c.TAB_POIDS_TS[0], 350);
  EXPECT_EQ(q_voie1(), (std::array<double, 4>{0.95, 350, 0.7, 10}));
  TRQ_STD_STANDARD::TRQ_STD_RESTAURER_DEFAUT_EC1();
}

// No coefficients given (the module's record all zeros): the save writes
// no record, and a record of zeros already stored loads the engine with the
// standard values, not with zeros.
TEST_F(RangeeEtat, NoCoefficientsGivenMeansTheStandardOnes) {
  const auto voie1 = [] {
    double aq = 0, q = 0, aqq = 0, qq = 0;
    TRQ_STD_STANDARD::TRQ_STD_LIRE_CARAS_LM1(1, 2, aq, q, aqq, qq);
    return std::array<double, 4>{aq, q, aqq, qq};
  };
  SURCH_EU_MOD::SURCH_EU_MAZ();
  int ier = -1;
  SURCH_INSTALLER_MOD::SURCH_ECRILECT_COEF_LM(0, ier);
  ASSERT_EQ(ier, 0);
  bool existe = true;
  SURCH_EU_MOD::SURCH_EU_LIRE_EN_BD(existe, ier);
  EXPECT_FALSE(existe);
  // A record of zeros (as a save wrote one when nothing was given).
  SURCH_EU_MOD::SURCH_EU_ECRIRE_EN_BD(ier);
  ASSERT_EQ(ier, 0);
  SURCH_INSTALLER_MOD::SURCH_ECRILECT_COEF_LM(1, ier);
  ASSERT_EQ(ier, 0);
  EXPECT_EQ(voie1(), (std::array<double, 4>{0.9, 300, 0.7, 9}));
  // An engine holding zeros gets the stored coefficients back before a run.
  SURCH_EU_MOD::SURCH_EU_POUSSER(SURCH_EU_MOD::CoefficientsEC1{});
  ASSERT_EQ(voie1(), (std::array<double, 4>{}));
  SURCH_EU_MOD::SURCH_EU_CHARGER_MOTEUR(ier);
  ASSERT_EQ(ier, 0);
  EXPECT_EQ(voie1(), (std::array<double, 4>{0.9, 300, 0.7, 9}));
  TRQ_STD_STANDARD::TRQ_STD_RESTAURER_DEFAUT_EC1();
}

// A damaged row is refused: a count of records beyond 200.
TEST_F(RangeeEtat, DamagedRowRefused) {
  RANGEES(0);
  qor_test_bd::ECRIRE_MOTS("+j", 4, {0, 0, 1, 0, 0, 0, 0, 201});
  int ier = 0;
  VLD_OUVERTURE_CONNEXION(1, 2, "+j", 2, ier);
  VLD_OUVERTURE_S_ENTITE(2, 4, 3, ier);
  QOR_SAV_COMMONS_MOD::QOR_SAV_ECRILECT_RANGEE_AJOUTEE(QOR_SAV_COMMONS_MOD::RJ_SURCHARGES, 1, ier);
  EXPECT_NE(ier, 0);
  VLD_FERMETURE_S_ENTITE(ier);
  VLD_FERMETURE_CONNEXION(2, ier);
}

}  // namespace
