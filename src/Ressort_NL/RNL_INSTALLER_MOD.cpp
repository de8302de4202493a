// The results writer's entry for the springs' plastic state.
#include "Ressort_NL/RNL_INSTALLER_MOD.hpp"

#include "BD/BD_VOISINS_RESULTATS_MOD.hpp"
#include "Ressort_NL/RNL_DEF_PLASTIC_MOD.hpp"

namespace RNL_INSTALLER_MOD {

// The writer takes the plastic displacements and the reactions of the
// stored state, as the record holds them (absent tables give empty ones).
void RNL_INSTALLER() {
  BD_VOISINS_RESULTATS_MOD::VOISINS().RNL_LIRE_EN_BD.installer(
      [](std::int32_t numero, BD_VOISINS_RESULTATS_MOD::EtatRessorts& etat, bool& trouve, int& ier) {
        RNL_DEF_PLASTIC_MOD::RNL_DEF_PLASTIC_STR r;
        RNL_DEF_PLASTIC_MOD::RNL_LIRE_EN_BD(r, numero, trouve, ier);
        etat = {};
        if (r.TAB_DEF_PL) etat.TAB_DEF_PL = *r.TAB_DEF_PL;
        if (r.TAB_PRESSN) etat.TAB_PRESSN = *r.TAB_PRESSN;
      });
}

}  // namespace RNL_INSTALLER_MOD
