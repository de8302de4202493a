// Installation of the phasing's services in the entries of the lower layers.
#include "ChgPhasSurch/CHG_INSTALLER_MOD.hpp"

#include "BD/BD_VOISINS_RESULTATS_MOD.hpp"
#include "ChgPhasSurch/CHG_ACTIVATION_MOD.hpp"
#include "ChgPhasSurch/PHAS_DESACTIVATION.hpp"
#include "ChgPhasSurch/PHAS_GERE_MOD.hpp"
#include "ChgPhasSurch/PHAS_GERE_RESU_MOD.hpp"
#include "ChgPhasSurch/QOR_CHGPHS_STR_MOD.hpp"
#include "Modele/MDL_VOISINS_MOD.hpp"

namespace CHG_INSTALLER_MOD {

void CHG_INSTALLER() {
  using VUES::VueK;
  using VUES::VueV;
  auto& m = MDL_VOISINS_MOD::VOISINS();
  m.CHGPHAS_ACTIVER_BARRE.installer([](std::int32_t b, VueV WB, VueK KB, bool& erreur) {
    int e = 0;
    CHG_ACTIVATION_MOD::CHGPHAS_ACTIVER_BARRE(false, b, 0.0, WB, KB, e, true);
    erreur = e != 0;
  });
  m.CHGPHAS_ACTIVER_APPUI.installer([](std::int32_t a, VueK KB, bool& erreur) {
    int e = 0;
    CHG_ACTIVATION_MOD::CHGPHAS_ACTIVER_APPUI(a, KB, e);
    erreur = e != 0;
  });
  m.PHAS_DESACTIVER_APPUI.installer([](bool structurel, std::int32_t a, VueV WB, VueV VB, VueK KB, bool& erreur) {
    int e = 0;
    PHAS_DESACTIVER_APPUI(structurel, a, WB, VB, KB, e);
    erreur = e != 0;
  });
  m.INITIALISATION_APPUI_AVVERINAGE.installer(INITIALISATION_APPUI_AVVERINAGE);
  m.PHAS_GERE_REACTIONS_APPUI.installer(PHAS_GERE_MOD::PHAS_GERE_REACTIONS_APPUI);
  m.PHAS_GERE_DEPLAS_IMPOSES_APPUI.installer(PHAS_GERE_MOD::PHAS_GERE_DEPLAS_IMPOSES_APPUI);
  m.PHAS_GERE_DEPLA_NOEUD.installer(PHAS_GERE_MOD::PHAS_GERE_DEPLA_NOEUD);

  auto& r = BD_VOISINS_RESULTATS_MOD::VOISINS();
  r.PHAS_GERE_ACTIVATION_NOEUD.installer(
      [](int option, int noeud, std::int32_t& c, VueK KB, int& ier) {
        PHAS_GERE_MOD::PHAS_GERE_ACTIVATION_NOEUD(option, noeud, c, KB, ier);
      });
  r.PHAS_GERE_DEPLA_NOEUD.installer(PHAS_GERE_MOD::PHAS_GERE_DEPLA_NOEUD);
  r.PHAS_GERE_REACTIONS_APPUI.installer(PHAS_GERE_MOD::PHAS_GERE_REACTIONS_APPUI);
  r.PHAS_GERE_RESULTATS_SE.installer(PHAS_GERE_RESU_MOD::PHAS_GERE_RESULTATS_SE);
  r.CHGPHS_CHERCHE_NUM_SUITE_PHASAGE.installer(QOR_CHGPHS_STR_MOD::CHGPHS_CHERCHE_NUM_SUITE_PHASAGE);
}

}  // namespace CHG_INSTALLER_MOD
