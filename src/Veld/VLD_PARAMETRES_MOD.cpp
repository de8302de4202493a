// Capacity parameters of the engine, derived from the database size.
#include "Veld/VLD_PARAMETRES_MOD.hpp"

namespace VLD_PARAMETRES_MOD {

void VLD_PAR_INIT_VELD_PARAMETRE(std::int32_t bd_taille_base) {
  std::int32_t s = bd_taille_base;
  if (s < VLD_TAILLE_BASE_MIN) s = VLD_TAILLE_BASE_MIN;
  if (s > VLD_TAILLE_BASE_MAX) s = VLD_TAILLE_BASE_MAX;
  VLD_PAR_MAX_CLES = 256 * s;
  VLD_PAR_MAX_DICO = 128 * s;
  VLD_PAR_MAX_S_ENTITE = 256 * s;
  VLD_PAR_MAX_BLOC = 256 * s;
}

}  // namespace VLD_PARAMETRES_MOD
