// FEU_VERIF_CST_MATERIAU_MOD: the material check of the fire bars.
#include "FEU/FEU_VERIF_CST_MATERIAU_MOD.hpp"

#include "Edition/QORERR_MOD.hpp"
#include "FEU/FEU_CARA_BAR_SECT_MOD.hpp"
#include "FEU/FEU_COMMANDES.hpp"
#include "FEU/SEC_SECTION_MOD.hpp"
#include "Modele/MDL_MODELE_MOD.hpp"
#include "Modele/MDL_VOISINS_MOD.hpp"
#include "Modele/PRS_MOD.hpp"

namespace FEU_VERIF_CST_MATERIAU_MOD {

void FEU_VERIF_CST_MATERIAU(int& ier) {
  using namespace FEU_CARA_BAR_SECT_MOD;
  constexpr int DESACCORD = 15;
  ier = 0;
  auto& lire_materiau = MDL_VOISINS_MOD::VOISINS().VEG_LST_BAR_MAT_LIRE_PARAM;
  for (std::int32_t i = 1; i <= MDL_MODELE_MOD::MDL_NB_BAR; ++i) {
    MDL_VOISINS_MOD::EntreeMatBarre m;
    lire_materiau(i, m, ier);
    if (ier != 0) return;
    if (!m.definie) continue;
    bool trouve = false;
    FEU_TAB_BAR_FIB_LIRE_EN_BD(i, trouve, ier);
    if (ier != 0) return;
    if (!trouve) continue;
    FEU_BAR_SEC_STR r;
    FEU_LIRE_BAR_SECTION(r, i, ier);
    if (ier != 0) return;
    const std::int32_t section = FEU_BAR_SEC_NUM_SEC(r);
    if (section == 0) continue;
    SEC_SECTION_MOD::SEC_SECTION_STR s;
    bool existe = false;
    SEC_SECTION_MOD::SEC_LECTURE_EN_BD(s, section, existe, ier);
    if (ier != 0) return;
    if (!existe) continue;
    std::int32_t materiau = 0;
    SEC_SECTION_MOD::SEC_LIRE_PARAM(s, {.materiau = &materiau});
    if (materiau != m.materiau) {
      std::int32_t utilisateur = 0;
      PRS_MOD::PRS_LIRE_NUM_BAR(i, utilisateur);
      QORERR_MOD::QORERR_SIGNALER(FEU_COMMANDES::MSG_MATERIAU_SECTION, section, utilisateur);
      ier = DESACCORD;
      return;
    }
  }
}

}  // namespace FEU_VERIF_CST_MATERIAU_MOD
