// Display level and progress lines.
#include "Edition/QOR_AFFICHAGE_MOD.hpp"

#include "Edition/GST_GESTION_EDITION.hpp"
#include "autres/UNITES_MOD.hpp"

namespace QOR_AFFICHAGE_MOD {

int NIVEAU_AFFICHAGE = AFFICHAGE_NORMAL;

bool QOR_AFFICHAGE_CONSOLE() { return NIVEAU_AFFICHAGE != AFFICHAGE_SANS_CONSOLE; }

void QOR_ECRIRE_PROGRES(std::string_view ligne) {
  // The listing always gets the line (a listing on the console gets it
  // plainly, without a page header); the console too unless the level is 470.
  const int unite = GST_UNITE_COURANTE();
  if (unite == UNITES_MOD::UNITE_CONSOLE) {
    UNITES_MOD::ECRIRE_LIGNE(unite, ligne);
    return;
  }
  GST_PREPAR_ECRITURE_NLIGNE_TAB_KA_CAR(1, {}, CAR_MOD::CAR);
  UNITES_MOD::ECRIRE_LIGNE(unite, ligne);
  if (QOR_AFFICHAGE_CONSOLE()) UNITES_MOD::ECRIRE_LIGNE(UNITES_MOD::UNITE_CONSOLE, ligne);
}

}  // namespace QOR_AFFICHAGE_MOD
