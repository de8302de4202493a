// The materials' entries, per-bar table and "+k" record, installed below.
#include "Materiau/MAT_INSTALLER_MOD.hpp"

#include "BD/BD_ECRIRE_LIRE_STR_BD_MOD.hpp"
#include "Materiau/MAT_CALCUL_MODULE_YOUNG_MOD.hpp"
#include "Materiau/MAT_LECT_MAT_MOD.hpp"
#include "Materiau/MT0_MOD.hpp"
#include "Materiau/VEG_BAR_MAT_MOD.hpp"
#include "Materiau/VEG_LST_BAR_MAT_MOD.hpp"
#include "Modele/MDL_VOISINS_MOD.hpp"

namespace MAT_INSTALLER_MOD {

namespace {

using namespace VEG_BAR_MAT_MOD;
using VEG_LST_BAR_MAT_MOD::VEG_LST_BAR_MAT;

// The bar's entry as the geometry listing reads it: the constants and the two
// ages from which the material's constants are computed again.
void MAT_LIRE_ENTREE_BARRE(std::int32_t barre, MDL_VOISINS_MOD::EntreeMatBarre& e, int& ier) {
  ParamBarMat p{};
  VEG_LST_BAR_MAT_LIRE_PARAM(VEG_LST_BAR_MAT, barre, p, ier);
  if (ier != VEG_OK) return;
  e = {.definie = p.DEFINI, .materiau = p.NUM_MAT, .E = p.MODULE_YOUNG, .Nu = p.POISSON, .Ro = p.POIDS_VOLUMIQUE,
       .Temp = p.DILATATION, .valeur2 = p.AGE_ACTIVATION, .valeur3 = p.AGE_COURANT};
}

void MAT_FIXER_CONSTANTES_BARRE(std::int32_t barre, const MDL_VOISINS_MOD::EntreeMatBarre& e) {
  VEG_LST_BAR_MAT_FIXER_PARAM(VEG_LST_BAR_MAT, barre,
                              {.POIDS_VOLUMIQUE = e.Ro, .POISSON = e.Nu, .DILATATION = e.Temp, .MODULE_YOUNG = e.E});
}

// The list beside the structure: written with the structure's bars, read back whole.
void MAT_TRANSFERT_LISTE(int sens, std::int32_t nb_barres, int& ier) {
  if (sens == 0) {
    VEG_LST_BAR_MAT_ECRIRE_EN_BD(VEG_LST_BAR_MAT, nb_barres, ier);
    return;
  }
  bool trouve = false;
  VEG_LST_BAR_MAT_LIRE_EN_BD(VEG_LST_BAR_MAT, trouve, ier);
}

// ---- materials at a date, for the phasing ----------------------------------------------
// The material table of the phasing, loaded at its start.
MAT_MATERIAU_MOD::MAT_TAB_MATERIAU_STR TAB_PHASAGE;

void MAT_MATERIAU_BARRE(int mode, std::int32_t barre, MDL_VOISINS_MOD::MateriauBarre& m, int& ier) {
  MAT_LECT_MATERIAU_BAR(mode, barre, m.materiau, m.E, m.Nu, m.Ro, m.Temp, m.date, m.age, ier);
}

// Every stored material into the phasing's table.
void MAT_CHARGER_TAB_PHASAGE(int& ier) {
  namespace L = MAT_LECT_MAT_MOD;
  std::int32_t n = 0;
  L::MAT_LECT_NB_MAT_BD(n, ier);
  if (ier != 0) return;
  MAT_MATERIAU_MOD::MAT_TAB_MATERIAU_ALLOUER(TAB_PHASAGE, n, ier);
  if (ier != 0) return;
  L::MAT_LECT_TAB_MAT_BD(TAB_PHASAGE, ier);
}

// E of a material of the phasing's table at the age of its concrete, with
// the constants and laws the phasing reads, all from the material's record in
// the table (the per-fibre tables, which the activation does not use, are not
// read).
void MAT_MODULE_A_L_AGE(std::int32_t materiau, double age, double age_ref, double& E, double& Nu, double& Ro,
                        double& Temp, int& loi_retrait, int& loi_fluage, int& ier) {
  enum : int { ABSENT = 2 };
  const std::int32_t i = MT0_MOD::MT0_I_MAT(materiau);
  MAT_MATERIAU_MOD::MAT_MATERIAU_STR r;
  ier = 0;
  if (i != 0) MAT_MATERIAU_MOD::MAT_LIRE_TAB_MAT(TAB_PHASAGE, r, i, ier);
  if (i == 0 || ier != 0) {
    ier = ABSENT;
    return;
  }
  MAT_CALCUL_MODULE_YOUNG_MOD::MAT_CALCUL_MODULE_YOUNG(age, r.LOI_YOUNG, r.MODULE_YOUNG, r.FC28, r.FCP, r.CIMENT,
                                                       r.POIDS_VOLUMIQUE_SEC, r, age_ref, E, ier);
  Nu = r.POISSON, Ro = r.POIDS_VOLUMIQUE, Temp = r.DILATATION;
  loi_retrait = r.LOI_RETRAIT, loi_fluage = r.LOI_FLUAGE;
}

}  // namespace

const MAT_MATERIAU_MOD::MAT_TAB_MATERIAU_STR& MAT_TAB_PHASAGE() { return TAB_PHASAGE; }

void MAT_INSTALLER_SERVICES() {
  auto& v = MDL_VOISINS_MOD::VOISINS();
  v.VEG_LST_BAR_MAT_LIRE_PARAM.installer(MAT_LIRE_ENTREE_BARRE);
  v.VEG_LST_BAR_MAT_FIXER_CONSTANTES.installer(MAT_FIXER_CONSTANTES_BARRE);
  v.MAT_MAJ_CONSTANTES_MATERIAU.installer(MAT_MAJ_CONSTANTES_MATERIAU);
  v.MAT_UNITE_MODULE.installer([](std::int32_t m, std::string& unite) {
    unite = MAT_MATERIAU_MOD::MAT_NOM_UNITE(::MAT_UNITE_MODULE(m));
  });
  v.MAT_LECT_MATERIAU_BAR.installer(MAT_MATERIAU_BARRE);
  v.MAT_TAB_PHASAGE_CHARGER.installer(MAT_CHARGER_TAB_PHASAGE);
  v.MAT_TAB_PHASAGE_VIDER.installer([] { MAT_MATERIAU_MOD::MAT_TAB_MATERIAU_VIDER(TAB_PHASAGE); });
  v.MAT_MODULE_PHASAGE.installer(MAT_MODULE_A_L_AGE);
  MDL_VOISINS_MOD::MDL_ABONNER_BARRES(
      {.DIMENSIONNER =
           [](std::int32_t nb_barres_max, int& ier) {
             VEG_LST_BAR_MAT_REALLOUER(VEG_LST_BAR_MAT, nb_barres_max, ier, nb_barres_max);
           },
       .VIDER = [] { VEG_LST_BAR_MAT_VIDER(VEG_LST_BAR_MAT); },
       .CARACTERISTIQUES_SANS_FEU = {}});
  BD_ECRIRE_LIRE_STR_BD_MOD::STR_INSTALLER_RECORD(BD_ECRIRE_LIRE_STR_BD_MOD::REC_MATERIAUX_BARRES,
                                                  MAT_TRANSFERT_LISTE);
}

}  // namespace MAT_INSTALLER_MOD
