// The choice between the own moving-load path and the traffic engine.
#include "Surch/SURCH_LECTURE_SURCH_DORMEL_MOD.hpp"

#include <algorithm>

#include "Edition/QORERR_MOD.hpp"
#include "Surch/SURCH_DORMEL_QORTAB_MOD.hpp"

namespace SURCH_LECTURE_SURCH_DORMEL_MOD {

namespace {
constexpr std::int32_t TYPE_PB_PLAN = 210;
constexpr std::int32_t TYPE_REPARTIE = 4;
constexpr std::int32_t CODE_EUROCODE_MIN = 41, CODE_EUROCODE_MAX = 54;
}  // namespace

void SURCH_FORCER_DORMEL(bool forcer) { FORCER_DORMEL = forcer ? 1 : 0; }

bool SURCH_CAS_EUROCODE(const SURCH_SURCHG_MOD::T_SURCHG& cas) {
  return cas.TYPE_SURCH == TYPE_REPARTIE && cas.SU_CODE >= CODE_EUROCODE_MIN && cas.SU_CODE <= CODE_EUROCODE_MAX;
}

void SURCH_CHOISIR_CHEMIN(std::int32_t type_pb, std::span<const SURCH_SURCHG_MOD::T_SURCHG> cas, int& ier) {
  namespace T = SURCH_DORMEL_QORTAB_MOD;
  ier = DOR_OK;
  UTILISER_DORMEL = false;
  const std::int32_t nrep = T::QORTAB_LIRENBREPTRANS();
  if (nrep > 0 && type_pb != TYPE_PB_PLAN) {
    QORERR_MOD::QORERR_SIGNALER(MSG_REPARTITION_INTERDITE, 0);
    ier = DOR_REPARTITION_INTERDITE;
    return;
  }
  // A diffusion length given as 0 selects nothing.
  UTILISER_DORMEL = nrep > 0 || FORCER_DORMEL != 0 || (T::QORTAB_LONGDIFFDEFINIE() && T::QORTAB_LIRELONGDIFF() > 0) ||
                    std::any_of(cas.begin(), cas.end(), SURCH_CAS_EUROCODE);
}

}  // namespace SURCH_LECTURE_SURCH_DORMEL_MOD
