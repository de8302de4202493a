// The phasing state at the study points.
#include "ChgPhasSurch/PHAS_GERE_RESU_MOD.hpp"

#include <algorithm>

#include "ChgPhasSurch/PHAS_GERE_MOD.hpp"
#include "Modele/MDL_MODELE_MOD.hpp"

namespace PHAS_GERE_RESU_MOD {

namespace {

// Point `point`'s `par_point` values of table t, at most as many as valeurs holds.
void PHAS_GERE_TABLE_SE(const PHAS_GERE_MOD::TablePoints& t, std::int32_t par_point, int option, std::int32_t point,
                        std::span<double> valeurs, VUES::VueV VB, int& ier) {
  if (t.indice <= 0) {
    ier = PHAS_GERE_MOD::PHG_NON_ALLOUE;
    return;
  }
  if (point < 1 || point > t.nb) {
    ier = PHAS_GERE_MOD::PHG_HORS_BORNES;
    return;
  }
  const std::size_t n = std::min(valeurs.size(), std::size_t(par_point));
  PHAS_GERE_MOD::PHAS_GERE_VALEURS(option, t.indice + (point - 1) * par_point, valeurs.first(n), VB);
}

}  // namespace

void PHAS_GERE_RESULTATS_SE(int option, std::int32_t point, std::span<double> valeurs, VUES::VueV VB, int& ier) {
  PHAS_GERE_TABLE_SE(PHAS_GERE_MOD::PHAS_TAB_POINTS(), 2 * MDL_MODELE_MOD::MDL_NB_DDL, option, point, valeurs, VB, ier);
}

void PHAS_GERE_SAUT_SE(int option, std::int32_t point, std::span<double> valeurs, VUES::VueV VB, int& ier) {
  PHAS_GERE_TABLE_SE(PHAS_GERE_MOD::PHAS_TAB_SAUTS(), MDL_MODELE_MOD::MDL_NB_DDL, option, point, valeurs, VB, ier);
}

}  // namespace PHAS_GERE_RESU_MOD
