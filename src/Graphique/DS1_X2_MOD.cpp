// Environment flags of the drawing window.
#include "Graphique/DS1_X2_MOD.hpp"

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

}  // namespace DS1_X2_MOD
