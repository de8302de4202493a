// SURCH_NCM_NOCAM_MOD: the non-truck load record of a moving-load run.
#include "Surch/SURCH_NCM_NOCAM_MOD.hpp"

#include <algorithm>

namespace SURCH_NCM_NOCAM_MOD {

void SURCH_NCM_NOCAM_VIDER(SURCH_NON_CAMION& c) { c = SURCH_NON_CAMION{}; }

void SURCH_NCM_NOCAM_FIXER_PARAM(SURCH_NON_CAMION& c, const std::int32_t* num_int_glo, const double* v0,
                                 const std::int32_t* code) {
  if (num_int_glo) c.NUM_INT_GLO = *num_int_glo;
  if (v0) c.V0 = *v0;
  if (code) c.CODE_SURCH = *code;
}

void SURCH_NCM_NOCAM_LIRE_PARAM(const SURCH_NON_CAMION& c, std::int32_t* num_int_glo, double* v0,
                                std::int32_t* code) {
  if (num_int_glo) *num_int_glo = c.NUM_INT_GLO;
  if (v0) *v0 = c.V0;
  if (code) *code = c.CODE_SURCH;
}

void SURCH_NCM_NOCAM_FIXER_TAB_COUPLE_XD(SURCH_NON_CAMION& c, std::span<const SURCH_COUPLE_XD> couples) {
  c.TAB_COUPLE_XD.assign(couples.begin(), couples.end());
}

void SURCH_NCM_NOCAM_LIRE_TAB_COUPLE_XD(const SURCH_NON_CAMION& c, std::int32_t& nb,
                                        std::span<SURCH_COUPLE_XD> couples) {
  nb = std::int32_t(c.TAB_COUPLE_XD.size());
  std::fill(couples.begin(), couples.end(), SURCH_COUPLE_XD{});
  std::copy_n(c.TAB_COUPLE_XD.begin(), std::min(couples.size(), c.TAB_COUPLE_XD.size()), couples.begin());
}

SURCH_COUPLE_XD SURCH_NCM_NOCAM_LIRE_COUPLE_XD(const SURCH_NON_CAMION& c, std::int32_t k) {
  if (k < 1 || std::size_t(k) > c.TAB_COUPLE_XD.size()) return {};
  return c.TAB_COUPLE_XD[std::size_t(k - 1)];
}

std::int32_t SURCH_NCM_NOCAM_CODE_ALG(std::span<const SURCH_COUPLE_XD> couples) {
  for (std::size_t k = 1; k < couples.size(); ++k)
    if (couples[k].D > couples[k - 1].D) return CODE_ALG_QUELCONQUE;
  return CODE_ALG_DECROISSANTE;
}

}  // namespace SURCH_NCM_NOCAM_MOD
