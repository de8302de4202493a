// The table of the material commands.
#include "Materiau/MAT_COMMANDES.hpp"

#include <array>

#include "Base/QOR_MOTS_CLES.hpp"

std::span<const DEC_COMMANDES_MOD::Commande> MAT_TABLE_COMMANDES() {
  using namespace QOR_MOTS_CLES;
  static constexpr std::array<DEC_COMMANDES_MOD::Commande, 2> TABLE = {{
      {MOT_MATERIAU, MAT_DEF_MATERIAU},        // material definition
      {MOT_MATERIAUX, MAT_DEF_CST_MATERIAU},   // materials of the bars
  }};
  return TABLE;
}
