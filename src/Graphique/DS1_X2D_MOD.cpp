// The erase of the graphics screen.
#include "Graphique/DS1_X2D_MOD.hpp"

#include "Edition/QORERR_MOD.hpp"
#include "Graphique/DS1_SEANCE.hpp"
#include "Graphique/DS1_X2A_MOD.hpp"
#include "Graphique/DS1_X2B_MOD.hpp"
#include "Graphique/DS1_X2C_MOD.hpp"
#include "Graphique/DS1_X2_MOD.hpp"
#include "Modele/MDL_MODELE_MOD.hpp"

namespace DS1_X2D_MOD {

void DS1_X2D_EFFACERECRANGRAPHIQUE(DS1_SEANCE::Seance& seance, int option, CAR_MOD::TabCar& CAR, VUES::VueV VB,
                                   VUES::VueK KB) {
  if (option == 1) {
    int statut = 0;
    DS1_X2B_MOD::DS1_X2B_INIT_FORMAT_DESSIN(seance.format, seance.selection, seance.parametres, seance.rappels, 0, VB,
                                            KB, statut);
    if (statut != 0) {
      QORERR_MOD::QORERR_SIGNALER(1064, 2);
      return;
    }
    DS1_X2A_MOD::DS1_X2_INIT_RESULATSDESSINES(seance.vue, seance.parametres, 0);
    DS1_X2_MOD::DS1_X2_EXTREMA_DESSINPROJETE(seance.etendue);
  }
  DS1_X2C_MOD::DS1_X2C_DESSINCADRE_ECRITURETITRE(seance.cadre, seance.vue, seance.postes, seance.parametres,
                                                 seance.etendue, seance.fenetre, 1, CAR);
}

void DS1_X2D_OUVERTURE_VUES(DS1_SEANCE::Seance& seance, CAR_MOD::TabCar& CAR, VUES::VueV VB, VUES::VueK KB) {
  namespace A = DS1_X2A_MOD;
  A::DS1_X2_VUE_INITIALE(seance.vue, MDL_MODELE_MOD::MDL_TYPE_PB);
  DS1_X2_MOD::DS1_X2_EXTREMA_DESSINPROJETE(seance.etendue);
  seance.vue.DS1_ZOOM_APPLIQUE = true;
  seance.vue.DS1_CADRAGE_FAIT = false;
  seance.vue.DS1_NIVEAU_ZOOM = 1;
  A::DS1_X2_INIT_RESULATSDESSINES(seance.vue, seance.parametres, 1);
  // Without a computation zone (the window alone) there is no format.
  if (KB.taille() > 0) {
    int statut = 0;
    DS1_X2B_MOD::DS1_X2B_INIT_FORMAT_DESSIN(seance.format, seance.selection, seance.parametres, seance.rappels, 1, VB,
                                            KB, statut);
    if (statut != 0) QORERR_MOD::QORERR_SIGNALER(1064, 2);
  }
  int non = 0;
  DS1_MODEVISUALISATIONSELECTIONS(seance.vue, 1, non);
  DS1_X2C_MOD::DS1_X2C_DESSINCADRE_ECRITURETITRE(seance.cadre, seance.vue, seance.postes, seance.parametres,
                                                 seance.etendue, seance.fenetre, 1, CAR);
}

}  // namespace DS1_X2D_MOD
