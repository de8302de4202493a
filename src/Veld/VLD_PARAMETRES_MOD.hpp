// VLD_PARAMETRES_MOD: the four capacity parameters of the keyed database engine.
//
// They size the engine's tables (VLD_COM_MOD) and bound the numbers a caller
// may use. Start-up sets them once from the database size of the parameter
// file (BD_TAILLE_BASE, in "megabytes"); they must not change between the
// allocation of the tables and their release.
#pragma once

#include <cstdint>

namespace VLD_PARAMETRES_MOD {

// Key capacity: extent of the four key tables, and the key capacity given to
// a new base (a multiple of 256).
inline std::int32_t VLD_PAR_MAX_CLES = 262144;
// Dictionary capacity: extent of the two dictionary tables, and the
// dictionary capacity given to a new base (a multiple of 128).
inline std::int32_t VLD_PAR_MAX_DICO = 131072;
// Largest sub-entity number a caller may use; upper sub-entity number of the
// ranges searched and erased for a whole entity.
inline std::int32_t VLD_PAR_MAX_S_ENTITE = 262144;
// Largest block number of a sub-entity.
inline std::int32_t VLD_PAR_MAX_BLOC = 262144;

// Smallest database size the engine accepts: smaller values are raised to it.
constexpr std::int32_t VLD_TAILLE_BASE_MIN = 1024;
// Largest database size: 256 S must stay within a signed 4-byte integer.
constexpr std::int32_t VLD_TAILLE_BASE_MAX = 8388607;

// S = bd_taille_base raised to 1024 (and lowered to VLD_TAILLE_BASE_MAX);
// the parameters become 256 S, 128 S, 256 S and 256 S.
void VLD_PAR_INIT_VELD_PARAMETRE(std::int32_t bd_taille_base);

}  // namespace VLD_PARAMETRES_MOD
