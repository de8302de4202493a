// Helpers shared by the model commands.
#include "Modele/MDL_MODELE_MOD.hpp"

#include "Decode/DEC_MOD.hpp"
#include "Edition/QORERR_MOD.hpp"
#include "Modele/PRS_MOD.hpp"

namespace MDL_MODELE_MOD {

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

}  // namespace MDL_MODELE_MOD
