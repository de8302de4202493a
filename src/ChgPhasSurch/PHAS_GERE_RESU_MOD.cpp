// The phasing state at the study points.
#include "ChgPhasSurch/PHAS_GERE_RESU_MOD.hpp"

#include <algorithm>

#include "ChgPhasSurch/PHAS_GERE_MOD.hpp"
#include "Modele/MDL_MODELE_MOD.hpp"

namespace PHAS_GERE_RESU_MOD {

void PHAS_GERE_RESULTATS_SE(int option, std::int32_t point, std::span<double> valeurs, VUES::VueV VB, int& ier) {
  const auto t = PHAS_GERE_MOD::PHAS_TAB_POINTS();
  if (t.indice <= 0) {
    ier = PHAS_GERE_MOD::PHG_NON_ALLOUE;
    return;
  }
  if (point < 1 || point > t.nb) {
    ier = PHAS_GERE_MOD::PHG_HORS_BORNES;
    return;
  }
  const std::int32_t n2 = 2 * MDL_MODELE_MOD::MDL_NB_DDL;
  const std::size_t n = std::min(valeurs.size(), std::size_t(n2));
  PHAS_GERE_MOD::PHAS_GERE_VALEURS(option, t.indice + (point - 1) * n2, valeurs.first(n), VB);
}

}  // namespace PHAS_GERE_RESU_MOD
