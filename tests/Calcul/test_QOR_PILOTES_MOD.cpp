// The frame of the run drivers: the uplift check of the analyses that need
// every active support holding, the failure message of a step, and the list
// of the stored cases a run takes when none is given.
#include <gtest/gtest.h>

#include <csignal>
#include <cstddef>
#include <string>
#include <vector>

#include "../BD/BaseTest.hpp"
#include "Calcul/QOR_PILOTES_MOD.hpp"
#include "ChgPhasSurch/QOR_CHGPHS_STR_MOD.hpp"
#include "Decode/DEC_MOD.hpp"
#include "Edition/QORERR_MOD.hpp"
#include "Modele/MDL_MODELE_MOD.hpp"
#include "Modele/PRS_MOD.hpp"
#include "Modele/QOR_TGA_MOD.hpp"
#include "autres/QOR_INTERRUPTION_MOD.hpp"

namespace {

namespace P = QOR_PILOTES_MOD;

// The uplift words of 3 supports at KA(L0 + i), L0 = 10.
TEST(QOR_PILOTES_MOD, UpliftCheckSeesOnlyActiveLiftedSupports) {
  const struct {
    const char* id;
    bool traitement;
    int nb_appuis;
    std::vector<bool> actifs;
    std::vector<std::int32_t> mots;
    bool attendu;
  } cas[] = {
      {"treatment off", false, 3, {true, true, true}, {0, 5, 0}, false},
      {"none lifted", true, 3, {true, true, true}, {0, 0, 0}, false},
      {"lifted but inactive", true, 3, {true, false, true}, {0, -12, 0}, false},
      {"one active lifted", true, 3, {true, false, true}, {0, 0, 2}, true},
      {"no support", true, 0, {}, {7, 7, 7}, false},
  };
  std::vector<std::int32_t> bloc(32, 0);
  const VUES::VueK KA(reinterpret_cast<std::byte*>(bloc.data()), std::int64_t(bloc.size()));
  const auto sauve = MDL_MODELE_MOD::MDL_NB_APPUI;
  for (const auto& k : cas) {
    SCOPED_TRACE(k.id);
    QOR_TGA_MOD::TGA_FIXER_OK_DCOL(k.traitement);
    QOR_TGA_MOD::TGA_FIXER_L0DCOL(10);
    MDL_MODELE_MOD::MDL_NB_APPUI = k.nb_appuis;
    PRS_MOD::PRS_LST_ACTIF_APPUI = k.actifs;
    for (std::size_t i = 0; i < k.mots.size(); ++i) KA(11 + std::int64_t(i)) = k.mots[i];
    EXPECT_EQ(P::LOC_OK_DECOLL(KA), k.attendu);
  }
  QOR_TGA_MOD::TGA_FIXER_OK_DCOL(false);
  QOR_TGA_MOD::TGA_FIXER_L0DCOL(0);
  MDL_MODELE_MOD::MDL_NB_APPUI = sauve;
  PRS_MOD::PRS_LST_ACTIF_APPUI.clear();
}

// A code of the run status table prints its text under the driver's
// message; any other code (a failed stiffness, a results write) prints
// message 1131 with the code, an error too.
TEST(QOR_PILOTES_MOD, FailureMessageOfAStep) {
  const struct {
    int code;
    std::int32_t cas;
    std::string texte;
    bool erreur;
  } cas[] = {
      {12, 7, "attention : chargement :         7 non defini", false},
      {4, 0, "erreur : structure instable", true},
      {-44, 3, "erreur : calcul interrompu, cas :         3 code : -44", true},
      {1000, 0, "erreur : calcul interrompu, cas :         0 code : 1000", true},
  };
  for (const auto& k : cas) {
    SCOPED_TRACE(k.code);
    const int avant = QORERR_MOD::QORERR_NB_ERREURS();
    testing::internal::CaptureStdout();
    P::PIL_MESSAGE_ECHEC(2026, k.cas, k.code);
    const std::string sortie = testing::internal::GetCapturedStdout();
    EXPECT_NE(sortie.find(k.texte), std::string::npos) << sortie;
    EXPECT_EQ(QORERR_MOD::QORERR_NB_ERREURS() - avant, k.erreur ? 1 : 0);
  }
}

}  // namespace

// Ctrl-C during a run: noted by the run's handler (the program goes on); the
// drivers' safe point then stops before the next case with message 1131;
// after one signal the system's handler is back, so a second Ctrl-C ends the
// program; after the run the handler before it is back; a new run forgets
// the request of the last.
TEST(QOR_PILOTES_MOD, CtrlCDuringARunStopsAtTheNextCase) {
  QORERR_MOD::QORERR_RAZ_COMPTEURS();
  struct sigaction avant {}, pendant {}, apres {};
  ::sigaction(SIGINT, nullptr, &avant);
  {
    QOR_INTERRUPTION_MOD::GardeCalcul garde;
    EXPECT_FALSE(P::PIL_INTERROMPRE(1));
    ::raise(SIGINT);
    EXPECT_TRUE(QOR_INTERRUPTION_MOD::INTERRUPTION_DEMANDEE());
    EXPECT_TRUE(P::PIL_INTERROMPRE(3));
    EXPECT_EQ(QORERR_MOD::QORERR_NB_ERREURS(), 1);
    ::sigaction(SIGINT, nullptr, &pendant);
    EXPECT_EQ(pendant.sa_handler, SIG_DFL);
  }
  ::sigaction(SIGINT, nullptr, &apres);
  EXPECT_EQ(apres.sa_handler, avant.sa_handler);
  EXPECT_TRUE(QOR_INTERRUPTION_MOD::INTERRUPTION_DEMANDEE());
  QOR_INTERRUPTION_MOD::GardeCalcul suivant;
  EXPECT_FALSE(QOR_INTERRUPTION_MOD::INTERRUPTION_DEMANDEE());
}

namespace {

// Cases 3, 7 and 12 stored, no list given: the run takes the stored numbers
// in order whatever room the list declares beyond them, refuses more cases
// than that room, and copies them to the work block when asked.
class ListeCas : public qor_test_bd::BaseTest {};

TEST_F(ListeCas, StoredCasesWithinTheDeclaredCapacity) {
  for (std::int32_t numero : {7, 3, 12}) {
    QOR_CHGPHS_STR_MOD::CHGPHS0_STR r;
    int ier = 0;
    QOR_CHGPHS_STR_MOD::CHGPHS_STR_ALLOUER(r, 1, ier);
    QOR_CHGPHS_STR_MOD::CHGPHS_STR_ECRIRE_EN_BD(r, numero, false, ier);
    ASSERT_EQ(ier, 0);
  }
  auto& e = DEC_MOD::DEC_ETAT_LECTEUR;
  const auto sauve = e;
  e.nb_liste = 0;
  std::vector<std::int32_t> bloc(16, -1);
  const VUES::VueK KA(reinterpret_cast<std::byte*>(bloc.data()), std::int64_t(bloc.size()));
  const struct {
    std::int32_t capacite, zone;
    std::vector<std::int32_t> attendu;
    int code;
  } cas[] = {
      {100000, 0, {3, 7, 12}, 0},
      {3, 5, {3, 7, 12}, 0},
      {2, 0, {}, P::CODE_LISTE_EXTERNE},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.capacite);
    e.capacite_liste = c.capacite;
    int code = -1;
    EXPECT_EQ(P::PIL_LISTE_CAS(false, VUES::VueV(), KA, c.zone, code), c.attendu);
    EXPECT_EQ(code, c.code);
    if (c.zone > 0) {
      EXPECT_EQ(std::vector<std::int32_t>(bloc.begin() + 4, bloc.begin() + 8), (std::vector<std::int32_t>{3, 7, 12, -1}));
    }
  }
  e = sauve;
}

}  // namespace
