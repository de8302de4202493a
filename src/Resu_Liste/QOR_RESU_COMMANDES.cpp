// The table of the results-listing commands.
#include "Resu_Liste/QOR_RESU_COMMANDES.hpp"

#include <array>

#include "Base/QOR_MOTS_CLES.hpp"
#include "Resu_Liste/QOR_RESU_DEF_ECRITURE_RESULTATS_MOD.hpp"

std::span<const DEC_COMMANDES_MOD::Commande> QOR_RESU_TABLE_COMMANDES() {
  using namespace QOR_MOTS_CLES;
  static constexpr std::array<DEC_COMMANDES_MOD::Commande, 1> TABLE = {{
      {MOT_RESULTATS, QOR_RESU_DEF_ECRITURE_RESULTATS_MOD::QOR_RESU_DEF_ECRITURE_RESULTATS},  // results listing
  }};
  return TABLE;
}
