// Creep and shrinkage by date installs its entries below.
#include "Retrait_fluage_date/FB_INSTALLER_MOD.hpp"

#include "ChgPhasSurch/CHG_VOISINS_FLUAGE_MOD.hpp"
#include "Materiau/MAT_INSTALLER_MOD.hpp"
#include "Materiau/MAT_VOISINS_MOD.hpp"
#include "Retrait_fluage_date/FB0_GESTION_RET_FLUAGE_MOD.hpp"
#include "Retrait_fluage_date/FB1_MAJ_DATE_COURANTE_MOD.hpp"
#include "Retrait_fluage_date/FB1_CALCUL_DEFORMRETRAIT_MOD.hpp"
#include "Retrait_fluage_date/FB2_TRAITEMENT_THERMIQUE_MOD.hpp"
#include "Materiau/MAT_LECT_MAT_MOD.hpp"
#include "Materiau/MT0_MOD.hpp"

namespace FB_INSTALLER_MOD {

void FB_INSTALLER_ETUVAGE() {
  namespace FB2 = FB2_TRAITEMENT_THERMIQUE_MOD;
  auto& m = MAT_VOISINS_MOD::VOISINS();
  m.FB2_D_THETAMAX_M_THETA0.installer(
      [](const MAT_MATERIAU_MOD::MAT_MATERIAU_STR& r, double& d) { d = FB2::FB2_D_THETAMAX_M_THETA0(r); });
  m.FB2_TPA_EQ_THERM.installer(
      [](const MAT_MATERIAU_MOD::MAT_MATERIAU_STR& r, double& d) { d = FB2::FB2_TPA_EQ_THERM(r); });
}

namespace {

// The fibres of a bar put into service, when its concrete creeps or shrinks.
void FB_FIBRES_BARRE(std::int32_t barre, VUES::VueV WB, VUES::VueK KB, int& ier) {
  ier = 0;
  std::int32_t num = 0;
  double E = 0, nu = 0, ro = 0, alpha = 0, date = 0, age = 0;
  MAT_LECT_MATERIAU_BAR(0, barre, num, E, nu, ro, alpha, date, age, ier);
  if (ier != 0 || num == 0) return void(ier = 0);
  const auto& tab = MAT_INSTALLER_MOD::MAT_TAB_PHASAGE();
  const std::int32_t i = MT0_MOD::MT0_I_MAT(num);
  if (i < 1 || i > std::int32_t(tab.TAB_MAT.size())) return;
  const auto& r = tab.TAB_MAT[std::size_t(i - 1)];
  if (r.LOI_FLUAGE == 0 && r.LOI_RETRAIT == 0) return;
  FB0_GESTION_RET_FLUAGE_MOD::FB0_INIT_FLUAGE_BARRE(barre, WB, KB, ier);
}

}  // namespace

void FB_INSTALLER_SERVICES() {
  FB_INSTALLER_ETUVAGE();
  auto& c = CHG_VOISINS_FLUAGE_MOD::VOISINS();
  c.FB0_INIT_GESTION_FIBRES.installer(FB0_GESTION_RET_FLUAGE_MOD::FB0_INIT_GESTION_FIBRES);
  c.FB0_INIT_FLUAGE_BARRE.installer(FB_FIBRES_BARRE);
  c.FB1_MAJ_DATE_COURANTE.installer([](int type, std::int32_t numero, double date, double& Z, VUES::VueK KA,
                                       VUES::VueV WB, VUES::VueV VB, VUES::VueK KB, int& ier) {
    FB1_MAJ_DATE_COURANTE_MOD::FB1_MAJ_DATE_COURANTE(type, numero, date, MAT_INSTALLER_MOD::MAT_TAB_PHASAGE(),
                                                     FB1_MAJ_DATE_COURANTE_MOD::SEUIL_PERTES, Z, KA, WB, VB, KB, ier);
  });
  c.FB0_LIRE_FIBRES_ETAT.installer(FB0_GESTION_RET_FLUAGE_MOD::FB0_LIRE_FIBRES_ETAT);
  c.FB0_FIXER_FIBRES_ETAT.installer(FB0_GESTION_RET_FLUAGE_MOD::FB0_FIXER_FIBRES_ETAT);
  MAT_VOISINS_MOD::VOISINS().FB1_CALCUL_DEFORMRETRAIT.installer(FB1_CALCUL_DEFORMRETRAIT_MOD::FB1_CALCUL_DEFORMRETRAIT);
  MAT_VOISINS_MOD::VOISINS().FB1_KH.installer(
      [](double h0, double& kh) { kh = FB1_CALCUL_DEFORMRETRAIT_MOD::FB1_KH(h0); });
}

}  // namespace FB_INSTALLER_MOD
