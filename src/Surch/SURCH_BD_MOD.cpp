// SURCH_BD_MOD: the statuses and the searches of the moving-load stores.
#include "Surch/SURCH_BD_MOD.hpp"

#include "BD/BD_NUM_MOD.hpp"

namespace SURCH_BD_MOD {

namespace ENR = VLD_ENREGISTREMENT_MOD;

int SURCH_BD_STATUT(ENR::Statut s) {
  if (s == ENR::ENR_OK) return SURCH_BD_OK;
  return s == ENR::ENR_MEMOIRE ? SURCH_BD_MEMOIRE : SURCH_BD_ECHEC;
}

void SURCH_BD_RECHERCHE(std::string_view entite, std::int32_t capacite, std::int32_t& nb,
                        std::span<std::int32_t> numeros, int& ier) {
  nb = 0;
  const auto s = ENR::ENR_LISTER(entite, 1, BD_NUM_MOD::BD_NUM_MAX, capacite < 0 ? 0 : capacite, nb, numeros);
  ier = s == ENR::ENR_OK ? SURCH_BD_OK : SURCH_BD_ECHEC;
}

}  // namespace SURCH_BD_MOD
