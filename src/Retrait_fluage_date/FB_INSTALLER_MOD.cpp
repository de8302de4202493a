// Creep and shrinkage by date installs its entries below.
#include "Retrait_fluage_date/FB_INSTALLER_MOD.hpp"

#include "Materiau/MAT_VOISINS_MOD.hpp"
#include "Retrait_fluage_date/FB1_CALCUL_DEFORMRETRAIT_MOD.hpp"
#include "Retrait_fluage_date/FB2_TRAITEMENT_THERMIQUE_MOD.hpp"

namespace FB_INSTALLER_MOD {

void FB_INSTALLER_ETUVAGE() {
  namespace FB2 = FB2_TRAITEMENT_THERMIQUE_MOD;
  auto& m = MAT_VOISINS_MOD::VOISINS();
  m.FB2_D_THETAMAX_M_THETA0.installer(
      [](const MAT_MATERIAU_MOD::MAT_MATERIAU_STR& r, double& d) { d = FB2::FB2_D_THETAMAX_M_THETA0(r); });
  m.FB2_TPA_EQ_THERM.installer(
      [](const MAT_MATERIAU_MOD::MAT_MATERIAU_STR& r, double& d) { d = FB2::FB2_TPA_EQ_THERM(r); });
}

void FB_INSTALLER_SERVICES() {
  FB_INSTALLER_ETUVAGE();
  MAT_VOISINS_MOD::VOISINS().FB1_CALCUL_DEFORMRETRAIT.installer(FB1_CALCUL_DEFORMRETRAIT_MOD::FB1_CALCUL_DEFORMRETRAIT);
}

}  // namespace FB_INSTALLER_MOD
