// SURCH_INSTALLER_MOD: the moving loads' row of "+j" and their "+coefLM".
#include "Surch/SURCH_INSTALLER_MOD.hpp"

#include "BD/QOR_SAV_BD_COMPLET_MOD.hpp"
#include "Dynamique/TIM2_RESOL_MOD.hpp"
#include "BD/QOR_SAV_COMMONS_MOD.hpp"
#include "Surch/SURCH_CONV_MOD.hpp"
#include "Surch/SURCH_DORMEL_QORLM_MOD.hpp"
#include "Surch/SURCH_DORMEL_QORSI_MOD.hpp"
#include "Surch/SURCH_DORMEL_QORTAB_MOD.hpp"
#include "Surch/SURCH_EU_MOD.hpp"
#include "Surch/SURCH_TABLIER_MOD.hpp"

namespace SURCH_INSTALLER_MOD {

namespace {

// The bridge's tables as a fresh start has them.
void LOC_PONT_VIDE() {
  SURCH_DORMEL_QORTAB_MOD::QORTAB_REINITIALISER();
  SURCH_DORMEL_QORLM_MOD::QORLM = {};
  SURCH_DORMEL_QORSI_MOD::QORSI_RAZ();
}

}  // namespace

void SURCH_TABLIER_DYNAMIQUE(std::vector<std::int32_t>& barres, bool& trouve, int& ier) {
  SURCH_TABLIER_MOD::SURCH_TABLIER t;
  SURCH_TABLIER_MOD::SURCH_TABLIER_LIRE_EN_BD(t, trouve, ier);
  barres = trouve && ier == 0 ? t.NUMS_BARRES_TAB : std::vector<std::int32_t>{};
}

void SURCH_CONVOI_DYNAMIQUE(std::int32_t numero, int ndl, TIM2_RESOL_MOD::CONVOI_DYN& convoi, bool& trouve, int& ier) {
  SURCH_CONV_MOD::SURCH_CONVOI c;
  SURCH_CONV_MOD::SURCH_CONV_LIRE_EN_BD(c, numero, trouve, ier);
  convoi = {};
  if (!trouve || ier != 0) return;
  convoi.LONGUEUR = c.LONG_ENCOMBREMENT;
  convoi.TITRE.assign(c.TITRE.begin(), c.TITRE.end());
  for (std::int32_t i = 0; i < c.NB_ESSIEU && std::size_t(i) < c.TAB_ESSIEUX.size(); ++i) {
    const auto& e = c.TAB_ESSIEUX[std::size_t(i)];
    convoi.ESSIEUX.push_back({e.ABSCISSE, e.POIDS, e.IMPACT_L});
  }
  // The six components a node has: on a plane frame or grid its three are
  // components 1, 2 and 6 of the convoy's tables.
  const auto composantes = [ndl](const std::array<double, 6>& t) {
    return ndl == 6 ? t : std::array<double, 6>{t[0], t[1], t[5], 0, 0, 0};
  };
  convoi.OK_GLO = c.EST_DIR_GLO;
  convoi.COEF_GLO = composantes(c.COEFFS_DIRS_GLO);
  convoi.OK_LOC = c.EST_DIR_LOC;
  convoi.COEF_LOC = composantes(c.COEFFS_DIRS_LOC);
}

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
  namespace EU = SURCH_EU_MOD;
  if (sens == 0) {
    // No coefficients given: nothing written (a record of zeros would load
    // the engine with zeros when read back).
    ier = 0;
    if (EU::SURCH_EU_DONNES(EU::SURCH_EU_COEFFICIENTS)) EU::SURCH_EU_ECRIRE_EN_BD(ier);
    return;
  }
  // The engine computes a reopened project with its own coefficients, the
  // standard ones when it has none (not those of the project before).
  bool existe = false;
  EU::SURCH_EU_LIRE_EN_BD(existe, ier);
  if (ier == 0) EU::SURCH_EU_CHARGER_MOTEUR(ier);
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
  // The convoy time histories read the deck and the convoys.
  TIM2_RESOL_MOD::TIM2_TABLIER().installer(SURCH_TABLIER_DYNAMIQUE);
  TIM2_RESOL_MOD::TIM2_CONVOI().installer(SURCH_CONVOI_DYNAMIQUE);
}

}  // namespace SURCH_INSTALLER_MOD
