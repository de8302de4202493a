// Dispatch of a run to the driver of its kind.
#include "Calcul/QOR_PILOTES_MOD.hpp"

#include <string>

#include "Calcul/QOR_CALCUL_MODE_PROPRE_MOD.hpp"
#include "Edition/QORERR_MOD.hpp"

namespace QOR_PILOTES_MOD {

void QOR_PILOTE_CALCUL(int type_calcul, std::int32_t origine_liste_entiers, CAR_MOD::TabCar& CAR, VUES::VueV VA,
                       VUES::VueK KA, int& ier) {
  ier = PILOTE_OK;
  if (type_calcul == CALCUL_MODES) {
    int e = 0;
    QOR_CALCUL_MODE_PROPRE_MOD::QOR_CALCUL_MODE_PROPRE(VA, KA, e);
    if (e != 0) ier = PILOTE_ECHEC;
    return;
  }
  // The drivers join here as they land.
  int e = 0;
  QORERR_MOD::QOR_NON_DISPONIBLE("calcul de type " + std::to_string(type_calcul), e);
}

}  // namespace QOR_PILOTES_MOD
