// Helpers shared by the model commands.
#include "Modele/MDL_MODELE_MOD.hpp"

#include <algorithm>

#include "Decode/DEC_MOD.hpp"
#include "Edition/QORERR_MOD.hpp"
#include "Modele/MDL_BAR_FIBRE_MOD.hpp"
#include "Modele/PRS_MOD.hpp"
#include "Modele/QOR_TGA_MOD.hpp"
#include "Noyau_double/QRN_NOYAU_COMPATIBILITE.hpp"

namespace MDL_MODELE_MOD {

void MDL_REPRENDRE_ETAT_RESTAURE() {
  PRS_MOD::PRS_INDEX_INVALIDER();
  std::copy(MDL_OPTIONS_CALCUL.begin(), MDL_OPTIONS_CALCUL.end(), DEC_MOD::TDM_ITDIM.v.begin());
}

void MDL_MODELE_REINITIALISER() {
  MDL_DIMENSIONS_STRUCTURE = {};
  MDL_OPTIONS_CALCUL = {};
  MDL_NB_POINTS_ETUDE = 0;
  MDL_MODE_ACTIVATION = 0;
  PRS_MOD::PRS_REINITIALISER();
  QOR_TGA_MOD::TGA_FIXER_OK_DCOL(false);
  QOR_TGA_MOD::TGA_FIXER_L0DCOL(0);
  MDL_BAR_FIBRE_MOD::MDL_TAB_BAR_FIB = {};
}

void MDL_MESSAGE(int numero, int param, int statut) { QORERR_MOD::QORERR(numero, param, statut); }

std::vector<double> MDL_LISTE_LUE(VUES::VueV VA) {
  const std::int32_t n = DEC_MOD::DEC_LISTE_NB();
  const std::int32_t o = DEC_MOD::DEC_LISTE_ORIGINE();
  std::vector<double> v(std::size_t(n > 0 ? n : 0));
  for (std::int32_t k = 0; k < n; ++k) v[std::size_t(k)] = VA.lire(o + k);
  return v;
}

bool MDL_CREER_BARRE(std::int32_t num_ext, std::int32_t& num_int) {
  if (MDL_NB_BAR >= MDL_NB_MAX_BAR) return false;
  num_int = ++MDL_NB_BAR;
  PRS_MOD::PRS_FIXER_NUM_BAR(num_int, num_ext);
  PRS_MOD::PRS_FIXER_ACTIF_BAR(num_int, MDL_CREATION_ACTIVE());
  return true;
}

bool MDL_CREER_NOEUD_INACTIF(std::int32_t num_ext, std::int32_t& num_int) {
  if (MDL_NB_NOEUD >= MDL_NB_MAX_NOEUD) return false;
  num_int = ++MDL_NB_NOEUD;
  PRS_MOD::PRS_FIXER_NUM_NOEUD(num_int, num_ext);
  PRS_MOD::PRS_FIXER_ACTIF_NOEUD(num_int, false);
  return true;
}

LoiBarre MDL_LIRE_LOI_BARRE(std::int32_t barre, VUES::VueV WB, VUES::VueK KB) {
  namespace QRN = QRN_NOYAU_COMPATIBILITE;
  LoiBarre l;
  QRN::QRN_CARA_RDM_BAR(0, barre, l.type, l.modules, l.g1, l.g2, l.special, l.tab_special, WB, KB, l.ier);
  if (l.ier == QRN::CAR_SANS_CARAS || l.type[0] == 0) l.type.fill(0);
  return l;
}

}  // namespace MDL_MODELE_MOD
