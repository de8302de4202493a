// QOR_RESU_UTIL_MOD: the values at both ends of every bar of a stored result.
//
// The critical-load run needs, for the stored results it starts from, the
// axial force at both ends of every bar. QOR_RESU_LECT_RESU_BAR reads the
// whole record of a case and copies, for every bar with study sections, the
// values stored at its first section (end position 1) and at its last (end
// position 2): the plain values of a plain result, the maxima of a result
// with minima and maxima, in storage order (the efforts, when stored, come
// first); one chosen force component is read where the section's coding
// says it is kept. A bar with a single section gives it at both end
// positions; a bar without results keeps 0 at both.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace QOR_RESU_UTIL_MOD {

enum Statut : int { UTIL_OK = 0, UTIL_ECHEC = 1 };

// Table of values by bar rank (1..NB), value index (1..nv) and end position
// (1, 2), stored by columns: element (i, k, e) at (i-1) + NB (k-1) + NB nv (e-1).
struct TableEffortsBarres {
  std::span<double> v;
  std::int32_t nb = 0, nv = 0;
  double& operator()(std::int32_t i, std::int32_t k, std::int32_t e) const {
    return v[std::size_t((i - 1) + std::int64_t(nb) * ((k - 1) + std::int64_t(nv) * (e - 1)))];
  }
};

// Values of kind `type`, case `numero`. `efforts` (optional) receives the
// first nv values of each end section; `effort_idl` (optional, NB x 2 by
// columns) receives, when the index is given, the value of position
// `indice` (1..NDL, a force component) at the first and the last section of
// each bar whose coding says it holds that value: a section keeping
// displacements only does not give its first value as a force. The ranks of
// the bars that have no such section (no results, no section keeping
// forces, a row of effort_idl beyond the record's bars) are appended to
// `sans_valeur` when given; their rows stay 0.
// Status 1 after message 2037 when the case is not stored, or without
// message when the index exceeds NDL; the tables are set to 0 first.
void QOR_RESU_LECT_RESU_BAR(int type, std::int32_t numero, const TableEffortsBarres* efforts,
                            std::optional<std::int32_t> indice, std::span<double> effort_idl, int& ier,
                            std::vector<std::int32_t>* sans_valeur = nullptr);

}  // namespace QOR_RESU_UTIL_MOD
