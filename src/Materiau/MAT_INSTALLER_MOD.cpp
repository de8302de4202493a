// The materials' entries, per-bar table and "+k" record, installed below.
#include "Materiau/MAT_INSTALLER_MOD.hpp"

#include "BD/BD_ECRIRE_LIRE_STR_BD_MOD.hpp"
#include "Materiau/MAT_CALCUL_MODULE_YOUNG_MOD.hpp"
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

}  // namespace

void MAT_INSTALLER_SERVICES() {
  auto& v = MDL_VOISINS_MOD::VOISINS();
  v.VEG_LST_BAR_MAT_LIRE_PARAM.installer(MAT_LIRE_ENTREE_BARRE);
  v.VEG_LST_BAR_MAT_FIXER_CONSTANTES.installer(MAT_FIXER_CONSTANTES_BARRE);
  v.MAT_MAJ_CONSTANTES_MATERIAU.installer(MAT_MAJ_CONSTANTES_MATERIAU);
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
