// Environment flags of the drawing window.
#include "Graphique/DS1_X2_MOD.hpp"

#include <algorithm>

namespace DS1_X2_MOD {
namespace {
bool MENU = false, CLAVIER = false;
int STATUT_SAISIE = 0;
}  // namespace

void DS1_X2_INIT_ENVIRONNEMENTGRAPHIQUE(int option, bool& menu, bool& clavier) {
  if (option == 1) {
    MENU = menu;
    CLAVIER = clavier;
  } else {
    menu = MENU;
    clavier = CLAVIER;
  }
}

void DS1_X2_INIT2_ENVIRONNEMENTGRAPHIQUE(int option, int& statut) {
  if (option == 1)
    STATUT_SAISIE = statut;
  else
    statut = STATUT_SAISIE;
}

double DS1_XMIN_DESSIN = EXTREMUM_REMIS, DS1_XMAX_DESSIN = -EXTREMUM_REMIS;
double DS1_YMIN_DESSIN = EXTREMUM_REMIS, DS1_YMAX_DESSIN = -EXTREMUM_REMIS;
int DS1_NB_POINTS_DESSIN = 0;

void DS1_X2_EXTREMA_DESSINPROJETE() {
  DS1_XMIN_DESSIN = EXTREMUM_REMIS;
  DS1_XMAX_DESSIN = -EXTREMUM_REMIS;
  DS1_YMIN_DESSIN = EXTREMUM_REMIS;
  DS1_YMAX_DESSIN = -EXTREMUM_REMIS;
  DS1_NB_POINTS_DESSIN = 0;
}

void DS1_X2_ELARGIR_EXTREMA(double xmin, double xmax, double ymin, double ymax) {
  DS1_XMIN_DESSIN = std::min(DS1_XMIN_DESSIN, xmin);
  DS1_XMAX_DESSIN = std::max(DS1_XMAX_DESSIN, xmax);
  DS1_YMIN_DESSIN = std::min(DS1_YMIN_DESSIN, ymin);
  DS1_YMAX_DESSIN = std::max(DS1_YMAX_DESSIN, ymax);
}

}  // namespace DS1_X2_MOD
