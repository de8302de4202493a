// Environment flags of the drawing window.
#include "Graphique/DS1_X2_MOD.hpp"

#include <algorithm>

namespace DS1_X2_MOD {

void DS1_X2_INIT_ENVIRONNEMENTGRAPHIQUE(Etendue& etendue, int option, bool& menu, bool& clavier) {
  auto& E = etendue;
  if (option == 1) {
    E.MENU = menu;
    E.CLAVIER = clavier;
  } else {
    menu = E.MENU;
    clavier = E.CLAVIER;
  }
}

void DS1_X2_INIT2_ENVIRONNEMENTGRAPHIQUE(Etendue& etendue, int option, int& statut) {
  if (option == 1)
    etendue.STATUT_SAISIE = statut;
  else
    statut = etendue.STATUT_SAISIE;
}

void DS1_X2_EXTREMA_DESSINPROJETE(Etendue& etendue) {
  auto& E = etendue;
  E.DS1_XMIN_DESSIN = EXTREMUM_REMIS;
  E.DS1_XMAX_DESSIN = -EXTREMUM_REMIS;
  E.DS1_YMIN_DESSIN = EXTREMUM_REMIS;
  E.DS1_YMAX_DESSIN = -EXTREMUM_REMIS;
  E.DS1_NB_POINTS_DESSIN = 0;
}

void DS1_X2_ELARGIR_EXTREMA(Etendue& etendue, double xmin, double xmax, double ymin, double ymax) {
  auto& E = etendue;
  E.DS1_XMIN_DESSIN = std::min(E.DS1_XMIN_DESSIN, xmin);
  E.DS1_XMAX_DESSIN = std::max(E.DS1_XMAX_DESSIN, xmax);
  E.DS1_YMIN_DESSIN = std::min(E.DS1_YMIN_DESSIN, ymin);
  E.DS1_YMAX_DESSIN = std::max(E.DS1_YMAX_DESSIN, ymax);
}

}  // namespace DS1_X2_MOD
