// The table of requested generalised stresses.
#include "Comb_Charg/QOR_LECT_TE_CTRG_MOD.hpp"

#include <algorithm>

#include "Modele/MDL_MODELE_MOD.hpp"

namespace QOR_LECT_TE_CTRG_MOD {

void QOR_LECT_TE_CTRG(std::span<const std::int32_t> LST_NUM_CONT_GEN, std::span<std::int32_t> TAB_ETUDES_TOUT,
                      std::span<QOR_CTRG_CONTR_GEN_MOD::CONT_GEN_STR> TAB_CONT_GEN, int& ier) {
  namespace G = QOR_CTRG_CONTR_GEN_MOD;
  for (auto& d : TAB_CONT_GEN) G::QOR_CTRG_VIDER(d);
  std::fill(TAB_ETUDES_TOUT.begin(), TAB_ETUDES_TOUT.end(), 0);
  const std::int32_t n = MDL_MODELE_MOD::MDL_NB_DDL, o = 2 * MDL_MODELE_MOD::MDL_NB_COORD - 2;
  const std::int32_t k = std::int32_t(LST_NUM_CONT_GEN.size());
  std::size_t p = 0;
  auto bloc = [&](std::int32_t premier, std::int32_t nb) {
    for (std::int32_t v = premier; v < premier + nb && p < TAB_ETUDES_TOUT.size(); ++v) TAB_ETUDES_TOUT[p++] = v;
  };
  bloc(1, n);
  bloc(1, o);
  bloc(1, n);
  bloc(1, o);
  bloc(21, k);
  for (std::size_t i = 0; i < LST_NUM_CONT_GEN.size() && i < TAB_CONT_GEN.size(); ++i) {
    bool existe = false;
    G::QOR_CTRG_LIRE_EN_BD(TAB_CONT_GEN[i], LST_NUM_CONT_GEN[i], existe, ier);
    if (ier != 0 || !existe) return;
  }
}

}  // namespace QOR_LECT_TE_CTRG_MOD
