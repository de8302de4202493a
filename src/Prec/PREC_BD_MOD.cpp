// PREC_BD_MOD: statuses, searches and listings of the cable records.
#include "Prec/PREC_BD_MOD.hpp"

#include "Veld/VLD_PARAMETRES_MOD.hpp"

namespace PREC_BD_MOD {

namespace ENR = VLD_ENREGISTREMENT_MOD;

int STATUT(ENR::Statut s, bool refus_absent) {
  if (s == ENR::ENR_OK) return 0;
  const bool refus = s == ENR::ENR_CONNEXION || s == ENR::ENR_QUESTION || s == ENR::ENR_OUVERTURE;
  return refus && refus_absent ? 0 : 2;
}

int STATUT(ENR::Statut s, bool refus_absent, bool& existe) {
  if (s == ENR::ENR_OUVERTURE) existe = false;  // stored, but never opened
  return STATUT(s, refus_absent);
}

namespace {
int LOC_QUESTION(ENR::Statut s) { return s == ENR::ENR_OK ? 0 : s == ENR::ENR_QUESTION ? 1 : 2; }
}  // namespace

void RECHERCHER(std::string_view nom, std::int32_t& trouve, int direction, std::int32_t cle, int& ier) {
  ier = LOC_QUESTION(ENR::ENR_RECHERCHER(nom, cle, direction, trouve));
}

void LISTER(std::string_view nom, std::int32_t capacite, std::int32_t& nb, std::span<std::int32_t> cles, int& ier) {
  ier = LOC_QUESTION(ENR::ENR_LISTER(nom, 1, VLD_PARAMETRES_MOD::VLD_PAR_MAX_S_ENTITE, capacite, nb, cles));
}

}  // namespace PREC_BD_MOD
