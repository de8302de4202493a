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
                            std::optional<std::int32_t> indice, std::span<double> effort_idl, int& ier,
                            std::vector<std::int32_t>* sans_valeur) {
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
  if (idl && (*indice > ndl || *indice < 1)) {
    // Checked at the first section, as before: a record without any section
    // answers 0.
    bool une_section = false;
    for (std::int32_t i = 1; i <= nb && !une_section; ++i) {
      bool avec = false;
      std::int32_t n = 0;
      R::RESU_POINTER_BAR(r, i, avec, n);
      une_section = avec && n >= 1;
    }
    if (une_section) ier = UTIL_ECHEC;
    return;
  }
  const std::int32_t lignes_idl = std::int32_t(effort_idl.size() / 2);
  // The rank, among the values a section stores, of position `indice`
  // (positions of the first coding word: the forces), or -1 when the
  // section does not keep it.
  const auto rang = [&](std::span<const std::int32_t> codage) {
    if (codage.empty() || (codage[0] & R::RESU_IBIN2[std::size_t(*indice - 1)]) == 0) return -1;
    int k = 0;
    for (std::int32_t p = 1; p < *indice; ++p) k += (codage[0] & R::RESU_IBIN2[std::size_t(p - 1)]) != 0;
    return k;
  };
  for (std::int32_t i = 1; i <= nb; ++i) {
    bool avec = false;
    std::int32_t n = 0;
    R::RESU_POINTER_BAR(r, i, avec, n);
    if (!avec || n < 1) {
      if (idl && sans_valeur) sans_valeur->push_back(i);
      continue;
    }
    // The first section, then the last (a single section serves both ends).
    if (efforts)
      for (int extremite = 1; extremite <= 2; ++extremite) {
        R::RESU_POINTER_SE(r, extremite == 1 ? 1 : n);
        const auto val = R::RESU_POINTEURS_RES_SE(r).second;
        if (i <= efforts->nb)
          for (std::int32_t k = 1; k <= efforts->nv && std::size_t(k) <= val.size(); ++k)
            (*efforts)(i, k, extremite) = val[std::size_t(k - 1)];
      }
    if (!idl) continue;
    // The first and the last section that keep the value.
    bool trouve = false;
    for (int extremite = 1; extremite <= 2; ++extremite)
      for (std::int32_t j = 1; j <= n; ++j) {
        const std::int32_t se = extremite == 1 ? j : n + 1 - j;
        R::RESU_POINTER_SE(r, se);
        const auto vs = R::RESU_POINTEURS_RES_SE(r);
        const int k = rang(vs.codage);
        if (k < 0 || std::size_t(k) >= vs.second.size()) continue;
        trouve = true;
        if (i <= lignes_idl) effort_idl[std::size_t((i - 1) + lignes_idl * (extremite - 1))] = vs.second[std::size_t(k)];
        break;
      }
    if (!trouve && sans_valeur) sans_valeur->push_back(i);
  }
  // The caller's rows beyond the record's bars have no value either.
  if (idl && sans_valeur)
    for (std::int32_t i = std::max(nb, 0) + 1; i <= lignes_idl; ++i) sans_valeur->push_back(i);
}

}  // namespace QOR_RESU_UTIL_MOD
