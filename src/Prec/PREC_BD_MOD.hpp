// PREC_BD_MOD: what the cable records ("+cab", "+pre", "+++++++Cb0" and the
// tension tables) share on top of the record store (VLD_ENREGISTREMENT_MOD):
// their statuses, their key searches and listings, and the accessors with
// optional arguments of their fields.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "Veld/VLD_ENREGISTREMENT_MOD.hpp"

namespace PREC_BD_MOD {

// Accessors with optional arguments: a setter gives each present argument
// to its field, a getter the reverse.
inline constexpr auto FIXER = [](auto& champ, auto* arg) {
  if (arg) champ = *arg;
};
inline constexpr auto LIRE = [](auto& champ, auto* arg) {
  if (arg) *arg = champ;
};

// The status of a cable record's write or read: 0 done (a read: or nothing
// stored), 2 the engine failed. With `refus_absent`, an engine that refuses
// the connection, the question or the opening (a key out of its range) in a
// read counts as nothing stored. `existe` is false as well for a key stored
// but whose sub-entity could not be opened.
int STATUT(VLD_ENREGISTREMENT_MOD::Statut s, bool refus_absent = false);
int STATUT(VLD_ENREGISTREMENT_MOD::Statut s, bool refus_absent, bool& existe);

// The stored key relative to `cle`: direction 1 the key, 2 the first at or
// above, 3 the first above. Status 0 found, 1 none or refused, 2 connection.
void RECHERCHER(std::string_view nom, std::int32_t& trouve, int direction, std::int32_t cle, int& ier);
// The count of stored keys and the first min(count, capacity) of them.
// Status 0, 1 listing refused, 2 connection.
void LISTER(std::string_view nom, std::int32_t capacite, std::int32_t& nb, std::span<std::int32_t> cles, int& ier);

}  // namespace PREC_BD_MOD
