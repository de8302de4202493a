// Values at both ends of every bar of a stored result.
//
// A table row or value index beyond what the caller's table or the section
// holds is left out rather than read or written past its end.
#include "Resu/QOR_RESU_UTIL_MOD.hpp"

#include <algorithm>

#include "Edition/QORERR_MOD.hpp"
#include "Resu/QOR_RESU_RESULTATS.hpp"

namespace QOR_RESU_UTIL_MOD {

void QOR_RESU_LECT_RESU_BAR(int type, std::int32_t numero, const TableEffortsBarres* efforts,
                            std::optional<std::int32_t> indice, std::span<double> effort_idl, int& ier) {
  namespace R = QOR_RESU_RESULTATS;
  R::RESU_STR r;
  R::RESU_LIRE_BD(type, numero, r, ier);
  if (ier != 0) {
    QORERR_MOD::QORERR_SIGNALER(2037, 1, numero);
    ier = UTIL_ECHEC;
    return;
  }
  ier = UTIL_OK;
  const std::int32_t nb = r.PROLOGUE[2];
  const int ndl = R::RESU_NDL_TYPE_PB(r.PROLOGUE[0]);
  if (efforts) std::fill(efforts->v.begin(), efforts->v.end(), 0.0);
  std::fill(effort_idl.begin(), effort_idl.end(), 0.0);
  const bool idl = indice.has_value() && !effort_idl.empty();
  const std::int32_t lignes_idl = std::int32_t(effort_idl.size() / 2);
  for (std::int32_t i = 1; i <= nb; ++i) {
    bool avec = false;
    std::int32_t n = 0;
    R::RESU_POINTER_BAR(r, i, avec, n);
    if (!avec || n < 1) continue;
    // The first section, then the last (a single section serves both ends).
    for (int extremite = 1; extremite <= 2; ++extremite) {
      R::RESU_POINTER_SE(r, extremite == 1 ? 1 : n);
      const auto vs = R::RESU_POINTEURS_RES_SE(r);
      const auto& val = vs.second;
      if (efforts && i <= efforts->nb)
        for (std::int32_t k = 1; k <= efforts->nv && std::size_t(k) <= val.size(); ++k)
          (*efforts)(i, k, extremite) = val[std::size_t(k - 1)];
      if (!idl) continue;
      if (*indice > ndl || *indice < 1) {
        ier = UTIL_ECHEC;
        return;
      }
      if (i <= lignes_idl && std::size_t(*indice) <= val.size())
        effort_idl[std::size_t((i - 1) + lignes_idl * (extremite - 1))] = val[std::size_t(*indice - 1)];
    }
  }
}

}  // namespace QOR_RESU_UTIL_MOD
