// Dispatch of a run to the driver of its kind.
#include "Calcul/QOR_PILOTES_MOD.hpp"

#include <string>

#include "Edition/QORERR_MOD.hpp"

namespace QOR_PILOTES_MOD {

void QOR_PILOTE_CALCUL(int type_calcul, std::int32_t origine_liste_entiers, CAR_MOD::TabCar& CAR, VUES::VueV VA,
                       VUES::VueK KA, int& ier) {
  ier = PILOTE_OK;
  // The drivers join here as they land.
  int e = 0;
  QORERR_MOD::QOR_NON_DISPONIBLE("calcul de type " + std::to_string(type_calcul), e);
}

}  // namespace QOR_PILOTES_MOD
