// The table of the combination folder's commands.
#include "Comb_Charg/CMB_COMMANDES.hpp"

#include <array>

#include "Base/QOR_MOTS_CLES.hpp"
#include "Comb_Charg/CALCUL_ACIERS_BA.hpp"
#include "Comb_Charg/QOR_DEF_COEFF_CTRG.hpp"
#include "Comb_Charg/QOR_DEF_COMB_CHARGES.hpp"

std::span<const DEC_COMMANDES_MOD::Commande> CMB_TABLE_COMMANDES() {
  using namespace QOR_MOTS_CLES;
  static constexpr std::array<DEC_COMMANDES_MOD::Commande, 4> TABLE = {{
      {MOT_COMB, QOR_DEF_COMB_CHARGES},   // load combination
      {MOT_ENV, QOR_DEF_COMB_CHARGES},    // envelope
      {MOT_CONTRG, QOR_DEF_COEFF_CTRG},   // generalised-stress definition (outside the drawing mode)
      {MOT_ACIERS, CALCUL_ACIERS_BA},     // reinforced-concrete steel design
  }};
  return TABLE;
}
