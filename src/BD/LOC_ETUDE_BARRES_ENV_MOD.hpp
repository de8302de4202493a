// LOC_ETUDE_BARRES_ENV_MOD: bar envelopes of a time history at the study
// sections of a results record.
//
// A time history keeps, per history, an envelope record: the minimum and the
// maximum over the steps of every bar value at two study-point ranks, the
// bar's first and last study points. LOC_ETUDE_BARRES_ENV gives every active
// bar of a kind-14 results record its study sections, each holding the
// minima then the maxima of the components it studies, with their flags
// packed 30 to a word. The values between the first and the last section are
// interpolated by rank (not by abscissa), as the time-history solvers
// compute only the two end points:
//   v(k) = (n e1 + (e2 - e1) k - e2) / (n - 1),   k = 1..n
// A bar with one study point takes e1.
//
// What a section studies: the position codes TAB_ETUDES_TOUT (forces 1..NDL,
// stresses 1..S, displacements 1..NDL, pressures 1..S, 21.. generalised
// stresses), less the generalised stresses not applied to the bar, less the
// pressures of an ordinary section, the stresses of a bar without fibres, and
// by the point's V0 type: 1 no displacements nor pressures, 2 no forces,
// stresses nor generalised stresses, 3 everything, any other type nothing.
//
// Called by the time-history results writer, once per history, with the
// record made and its node, support and bar-number parts filled.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "BD/BD_VOISINS_RESULTATS_MOD.hpp"
#include "Memoire/VUES.hpp"
#include "Resu/QOR_RESU_RESULTATS.hpp"

namespace LOC_ETUDE_BARRES_ENV_MOD {

enum Statut : int {
  ENV_OK = 0,
  ENV_ABSENT = 1,         // kind not 14, or no envelope record for the history
  ENV_ALLOCATION = 1000,  // a work table cannot be allocated (message 2100)
};

// The value at section k of n between the envelope entries e1 (first study
// point) and e2 (last), by rank.
constexpr double LOC_INTERPOLER_RANG(int n, int k, double e1, double e2) {
  return n <= 1 ? e1 : (double(n) * e1 + (e2 - e1) * double(k) - e2) / double(n - 1);
}

// Adds the study sections of every active bar to `record` (two values per
// component) for history `numero`.
//   tab_cont_gen    the generalised-stress definitions, in listing order
//   tab_etudes_tout the NPOS position codes
//   pivots          the envelope's three pivots; the third (bar pivot,
//                   positions of the envelope's numbering) is checked at each
//                   section (warning 1059 when the section does not study
//                   it), and a negative one stores the sections without value
//   nb_se_total     out: the study sections given to the active bars
//   nb_tabs_30      out: coding words per section
//   ier             0, ENV_ABSENT, ENV_ALLOCATION, or the failing reader's code
void LOC_ETUDE_BARRES_ENV(int type, std::int32_t numero, QOR_RESU_RESULTATS::RESU_STR& record,
                          std::span<const BD_VOISINS_RESULTATS_MOD::DefinitionContrG> tab_cont_gen,
                          std::span<const std::int32_t> tab_etudes_tout, const std::array<std::int32_t, 3>& pivots,
                          std::int32_t& nb_se_total, std::int32_t& nb_tabs_30, VUES::VueV WB, VUES::VueK KB,
                          int& ier);

}  // namespace LOC_ETUDE_BARRES_ENV_MOD
