// The dialogue layer of the graphics library's input: its installed
// routines and the three hooks (see the header).
#include "Gkspro/DIA_MOD.hpp"

namespace DIA_MOD {

namespace {
Dialogue COUCHE;
}  // namespace

void DIA_INSTALLER(const Dialogue& d) { COUCHE = d; }

bool DIA_ACTIF() { return COUCHE.CALCULER || COUCHE.AFFICHER || COUCHE.MENU; }

void DIA_CALCULER_ECHO_UTILISATEUR(int TNR, float& X, float& Y, float& XW, float& YW, int& FAIT) {
  if (COUCHE.CALCULER) COUCHE.CALCULER(TNR, X, Y, XW, YW, FAIT);
}

void DIA_AFFICHER_ECHO_UTILISATEUR(bool& DONE) {
  DONE = COUCHE.AFFICHER && COUCHE.AFFICHER();
}

void DIA_EVENEMENT_MENU_UTILISATEUR(int ENTRY) {
  if (COUCHE.MENU) COUCHE.MENU(ENTRY);
}

}  // namespace DIA_MOD
