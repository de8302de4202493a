// SURCH_INSTALLER_MOD: the moving loads' row of "+j" and their "+coefLM".
#include "Surch/SURCH_INSTALLER_MOD.hpp"

#include "BD/QOR_SAV_BD_COMPLET_MOD.hpp"
#include "BD/QOR_SAV_COMMONS_MOD.hpp"
#include "Surch/SURCH_DORMEL_QORLM_MOD.hpp"
#include "Surch/SURCH_DORMEL_QORSI_MOD.hpp"
#include "Surch/SURCH_DORMEL_QORTAB_MOD.hpp"
#include "Surch/SURCH_EU_MOD.hpp"

namespace SURCH_INSTALLER_MOD {

namespace {

// The bridge's tables as a fresh start has them.
void LOC_PONT_VIDE() {
  SURCH_DORMEL_QORTAB_MOD::QORTAB_REINITIALISER();
  SURCH_DORMEL_QORLM_MOD::QORLM = {};
  SURCH_DORMEL_QORSI_MOD::QORSI_RAZ();
}

}  // namespace

void SURCH_DECRIRE_RANGEE(VLD_ENREGISTREMENT_MOD::Transferts& t) {
  SURCH_DORMEL_QORTAB_MOD::QORTAB_DECRIRE(t);
  SURCH_DORMEL_QORLM_MOD::QORLM_DECRIRE(t);
  SURCH_DORMEL_QORSI_MOD::QORSI_DECRIRE(t);
}

void SURCH_VIDER_ETAT() {
  LOC_PONT_VIDE();
  SURCH_EU_MOD::SURCH_EU_MAZ();
}

void SURCH_ECRILECT_COEF_LM(int sens, int& ier) {
  if (sens == 0) {
    SURCH_EU_MOD::SURCH_EU_ECRIRE_EN_BD(ier);
    return;
  }
  // The engine computes a reopened project with its own coefficients, the
  // standard ones when it has none (not those of the project before).
  bool existe = false;
  SURCH_EU_MOD::SURCH_EU_LIRE_EN_BD(existe, ier);
  if (ier != 0) return;
  SURCH_EU_MOD::SURCH_EU_POUSSER(existe ? SURCH_EU_MOD::SURCH_EU_COEFFICIENTS
                                        : SURCH_EU_MOD::SURCH_EU_VALEURS_NORMALISEES());
}

void SURCH_INSTALLER_SERVICES() {
  QOR_SAV_COMMONS_MOD::QOR_SAV_INSTALLER_RANGEE(
      QOR_SAV_COMMONS_MOD::RJ_SURCHARGES,
      [](int sens, int& ier) {
        VLD_ENREGISTREMENT_MOD::Transferts t(sens == 1);
        SURCH_DECRIRE_RANGEE(t);
        if (!t.ok()) ier = QOR_SAV_COMMONS_MOD::SAV_ECHEC_TRANSFERT;
        return t.ok();
      },
      LOC_PONT_VIDE);
  QOR_SAV_BD_COMPLET_MOD::QOR_SAV_INSTALLER_COEF_LM(SURCH_ECRILECT_COEF_LM);
}

}  // namespace SURCH_INSTALLER_MOD
