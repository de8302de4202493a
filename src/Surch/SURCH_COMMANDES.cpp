// SURCH_COMMANDES: the moving-load commands' table.
#include "Surch/SURCH_COMMANDES.hpp"

#include <array>

#include "Base/QOR_MOTS_CLES.hpp"
#include "Surch/SURCH_DEF_CHARGE_MOBILE.hpp"
#include "Surch/SURCH_DEF_CHARGE_MOBILE_ALG.hpp"
#include "Surch/SURCH_DEF_CONV.hpp"
#include "Surch/SURCH_DEF_PARAMETRE_EUROCODE.hpp"
#include "Surch/SURCH_DEF_TABLIER.hpp"

std::span<const DEC_COMMANDES_MOD::Commande> SURCH_TABLE_COMMANDES() {
  using namespace QOR_MOTS_CLES;
  static constexpr std::array<DEC_COMMANDES_MOD::Commande, 6> TABLE = {{
      {MOT_TABLIER, SURCH_DEF_TABLIER},                        // deck
      {MOT_SURCH, SURCH_DEF_CHARGE_MOBILE},                    // moving-load case
      {MOT_CONVOI, SURCH_DEF_CONV},                            // user convoy
      {MOT_REPARTIE, SURCH_DEF_CHARGE_MOBILE_ALG},             // generalised distributed load
      {MOT_REPARTIE2, SURCH_DEF_CHARGE_MOBILE_ALG},            // the same
      {MOT_EUROCODE, SURCH_DEF_PARAMETRE_EUROCODE},            // Eurocode coefficients
  }};
  return TABLE;
}
