// The engine's start-up: everything empty and the parameters at their
// defaults, also when called again after use.
#include <gtest/gtest.h>

#include <vector>

#include "Dormel/TRQ_CHA.hpp"
#include "Dormel/TRQ_INI_INITIALISER.hpp"
#include "Dormel/TRQ_STD_STANDARD.hpp"
#include "Dormel/TRQ_TAB.hpp"
#include "outils_dormel.hpp"

using outils_dormel::Codes;

namespace {

void VerifierEtatInitial() {
  EXPECT_TRUE(Codes().empty());
  EXPECT_EQ(TRQ_ERR_ERREURS::TRQ_ERR_DONNER_NIVEAU_ERREURS(), 0);
  TRQ_TAB::TRQ_T_TABLIER* t = nullptr;
  TRQ_TAB::TAB_DONNER_TABLIER(1, t);
  EXPECT_EQ(t, nullptr);
  TRQ_CHA::TRQ_T_CAMION* c = nullptr;
  TRQ_CHA::CHA_DONNER_CAMION(7, c, false);
  EXPECT_EQ(c, nullptr);
  TRQ_CHA::CHA_DONNER_CAMION(TRQ_STD_STANDARD::CHG_BC, c);
  EXPECT_EQ(c, nullptr);
  TRQ_CHA::TRQ_T_REPARTIE* r = nullptr;
  TRQ_CHA::CHA_DONNER_REPARTIE(TRQ_STD_STANDARD::CHG_AL, r);
  EXPECT_EQ(r, nullptr);
  double aQ, Q, aq, q;
  TRQ_STD_STANDARD::TRQ_STD_LIRE_CARAS_LM1(1, 1, aQ, Q, aq, q);
  EXPECT_EQ(Q, 300.0);
  EXPECT_EQ(TRQ_STD_STANDARD::TRQ_STD_SEUIL(), 1e-6);
  EXPECT_EQ(TRQ_STD_STANDARD::TRQ_STD_DEMI_LONGUEUR_EXCLUE(), 10.0);
}

}  // namespace

TEST(TRQ_INI, DemarrageEtRedemarrage) {
  TRQ_INI_INITIALISER::TRQ_INI_INITIALISER_DORMEL();
  VerifierEtatInitial();
  TRQ_TAB::TRQ_TAB_DEFINIR_TABLIER(0.0, 0.0, 0.0, 4.0);
  TRQ_TAB::TRQ_TAB_AJOUTER_SI(1);
  TRQ_CHA::TRQ_T_CAMION* c = nullptr;
  TRQ_CHA::CHA_VERIFIER_ACTIVATION_CAMION(true, TRQ_STD_STANDARD::CHG_BC, c);
  const std::vector<double> un{1.0};
  TRQ_CHA::TRQ_CHA_AJOUTER_CAMION_PAR_ELEMENTS(7, un, un, un, un, un, 0, 0, 1, 1, 1, 1, false, 0, 0);
  TRQ_CHA::TRQ_T_REPARTIE* r = nullptr;
  TRQ_CHA::CHA_VERIFIER_ACTIVATION_REPARTIE(true, TRQ_STD_STANDARD::CHG_AL, r);
  TRQ_STD_STANDARD::TRQ_STD_PARAMETRES_EC1 p;
  p.OPT_QITS = std::vector<double>{1, 2, 3, 4};
  p.OPT_SEUIL = 0.1;
  p.OPT_DEMI_LONGUEUR_EXCLUE = 3.0;
  TRQ_STD_STANDARD::TRQ_STD_PARAMETRER_EC1(p);
  TRQ_ERR_ERREURS::ERR_STOCKER_ERREUR(7010);
  TRQ_INI_INITIALISER::TRQ_INI_INITIALISER_DORMEL();
  VerifierEtatInitial();
}
