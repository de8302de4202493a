// SURCH_BD_MOD: what the moving-load record stores share.
//
// Every moving-load record ("+Tablier", "+SURCH", "+CONVOI", "+ALG",
// "+coefLM") is described once to the record store (VLD_ENREGISTREMENT_MOD),
// the same walk writing and reading it; the store opens the entity in the slot
// above the connection level and closes it on every path. The stores answer
// the moving-load statuses below, and the searches list the stored numbers.
// Nothing here prints.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "Veld/VLD_ENREGISTREMENT_MOD.hpp"

namespace SURCH_BD_MOD {

// Statuses of the moving-load stores.
enum Statut : int {
  SURCH_BD_OK = 0,
  SURCH_BD_MEMOIRE = 1,  // a reader could not make a table
  SURCH_BD_ECHEC = 2,    // a database step failed, or the record read back is not one this program writes
};

// The store's status in the moving-load terms.
int SURCH_BD_STATUT(VLD_ENREGISTREMENT_MOD::Statut s);

// The count of stored numbers of `entite` (from 1 to the largest key) and the
// first min(count, capacite, numeros.size()) of them in ascending order.
// Status SURCH_BD_OK or SURCH_BD_ECHEC.
void SURCH_BD_RECHERCHE(std::string_view entite, std::int32_t capacite, std::int32_t& nb,
                        std::span<std::int32_t> numeros, int& ier);

// Size in 4-byte words of a stored logical (as the count bounds take them).
inline constexpr std::int64_t MOTS_ENTIER = 1;
inline constexpr std::int64_t MOTS_REEL = 2;

}  // namespace SURCH_BD_MOD
