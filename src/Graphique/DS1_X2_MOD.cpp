// Environment flags of the drawing window.
#include "Graphique/DS1_X2_MOD.hpp"

#include <algorithm>

#include "Graphique/DS1_SEANCE.hpp"

namespace DS1_X2_MOD {

void DS1_X2_INIT_ENVIRONNEMENTGRAPHIQUE(DS1_SEANCE::Seance& seance, int option, bool& menu, bool& clavier) {
  auto& E = seance.etendue;
  if (option == 1) {
    E.MENU = menu;
    E.CLAVIER = clavier;
  } else {
    menu = E.MENU;
    clavier = E.CLAVIER;
  }
}

void DS1_X2_INIT2_ENVIRONNEMENTGRAPHIQUE(DS1_SEANCE::Seance& seance, int option, int& statut) {
  if (option == 1)
    seance.etendue.STATUT_SAISIE = statut;
  else
    statut = seance.etendue.STATUT_SAISIE;
}

void DS1_X2_EXTREMA_DESSINPROJETE(DS1_SEANCE::Seance& seance) {
  auto& E = seance.etendue;
  E.DS1_XMIN_DESSIN = EXTREMUM_REMIS;
  E.DS1_XMAX_DESSIN = -EXTREMUM_REMIS;
  E.DS1_YMIN_DESSIN = EXTREMUM_REMIS;
  E.DS1_YMAX_DESSIN = -EXTREMUM_REMIS;
  E.DS1_NB_POINTS_DESSIN = 0;
}

void DS1_X2_ELARGIR_EXTREMA(DS1_SEANCE::Seance& seance, double xmin, double xmax, double ymin, double ymax) {
  auto& E = seance.etendue;
  E.DS1_XMIN_DESSIN = std::min(E.DS1_XMIN_DESSIN, xmin);
  E.DS1_XMAX_DESSIN = std::max(E.DS1_XMAX_DESSIN, xmax);
  E.DS1_YMIN_DESSIN = std::min(E.DS1_YMIN_DESSIN, ymin);
  E.DS1_YMAX_DESSIN = std::max(E.DS1_YMAX_DESSIN, ymax);
}

}  // namespace DS1_X2_MOD
