// DS1_LECTURE_RESULTATS_MOD: one stored result read into the drawing tables.
//
// DS1_LECTURE_RESULTATS_BD_POUR_DESSIN reads one result of one family out of
// the database and leaves on the computation stack (views VB / KB, zones
// reserved in the order DPNED, LPBR, RSBR, all 1-based) what the deformed
// shape and the diagrams along the bars are drawn from:
//   DPNED  VB, NDL x NB_MINMAX reals per node, node after node (the value or
//          minimum components, then the maxima);
//   LPBR   KB, NB_BARRES + 1 integers: +p(i) for a drawn bar, -p(i) for a
//          bar not drawn, p(i) the position in RSBR of bar i's first value;
//          LPBR(NB_BARRES + 1) = -(1 + values stored);
//   RSBR   VB, per bar its points: abscissa, then the NDIM translations
//          (deformed shape) or the one component (diagrams), minimum then
//          maximum when NB_MINMAX = 2; reserved with one real more than it
//          holds, directly above LPBR;
//   VAL_MAX the largest absolute value stored, a legend text in CAR.
// The caller marks the stack top before the call and sets it back after
// drawing, also after a failure.
//
// Families: 1 load case, 2 combination, 3 state, 4 phasing, 5 envelope,
// 6 moving load, 15 fire (the results records, one point per study section
// holding the value), 11 natural mode, 12 spectral combination, 13 buckling
// mode, 14 time-history step (history x 10000 + step), the last four from
// the values at the two end points of every bar.
//
// Drawing item code CODE_DESSIN: 0 deformed shape; 1..NDL efforts; then
// 2 NDIM - 2 stresses, NDL displacement components, 2 NDIM - 2 pressures;
// above 20 the generalised stress numbered CODE_DESSIN - 20.
//
// A result with nothing to return (not stored, a table absent, a number
// beyond those computed) answers a status of its own and leaves no table;
// a stored table whose extents disagree with the model is a status, never a
// read past its extents.
#pragma once

#include <cstdint>

#include "Memoire/VUES.hpp"

namespace DS1_LECTURE_RESULTATS_MOD {

enum Famille : int {
  FAM_CHARGEMENT = 1,
  FAM_COMBINAISON = 2,
  FAM_ETAT = 3,
  FAM_PHASAGE = 4,
  FAM_ENVELOPPE = 5,
  FAM_SURCHARGE = 6,
  FAM_MODE_PROPRE = 11,
  FAM_SPECTRE = 12,
  FAM_MODE_CRITIQUE = 13,
  FAM_HISTOIRE = 14,
  FAM_FEU = 15,
};

enum Statut : int {
  LEC_OK = 0,
  LEC_MEMOIRE = 1,       // a reservation failed, or a table could not be had
  LEC_ECHEC_BD = 2,      // a database read failed
  LEC_TYPE_PB = 5,       // computed for another structure type
  LEC_NOEUDS = 6,        // more nodes than the model (modal families: another node count)
  LEC_BARRES = 7,        // more bars than the model (modal families: another bar count)
  LEC_APPUIS = 8,        // more supports than the model
  LEC_NUMS_NOEUDS = 9,   // node numbers differ from the model's
  LEC_NUMS_BARRES = 10,  // bar numbers differ from the model's
  LEC_EXISTENCE = 12,    // the lookup of the result failed
  LEC_HORS_TABLE = 15,   // mode, spectrum or step number not among those stored
  LEC_ABSENT = 16,       // the family's table is not stored: nothing to draw
  LEC_NON_STOCKE = 100,  // the result number is not stored
};

// The history and the step of a time-history result number.
constexpr std::int32_t DS1_NUM_HISTO(std::int32_t num_resu) { return num_resu / 10000; }
constexpr std::int32_t DS1_NUM_PAS(std::int32_t num_resu) { return num_resu - 10000 * (num_resu / 10000); }

// Values per component: 2 for envelopes and moving loads, else 1.
constexpr int DS1_NB_MINMAX(int famille) { return famille == FAM_ENVELOPPE || famille == FAM_SURCHARGE ? 2 : 1; }

// What the reading works on. The bar drawing table is one word per internal
// bar in KB from `table_barres` (a word of 1 or more: the bar is shown; 0:
// every bar is shown). The kernel zone is where the bar ends of a buckling
// mode are read (the structure held in the kernel).
struct Contexte {
  VUES::VueV VB;
  VUES::VueK KB;
  std::int32_t table_barres = 0;
  VUES::VueV WB_noyau;
  VUES::VueK KB_noyau;
  bool avertir = false;  // say what the result lacks (the drawing pass of a command; not its redraws)
};

// Outputs: the indexes (0 when not built) and the legend in CAR (length 0:
// none).
struct Sorties {
  double VAL_MAX = 0.0;
  std::int32_t DPNED = 0, LPBR = 0, RSBR = 0;
  std::int32_t lg_legende = 0, debut_legende = 0;
};

void DS1_LECTURE_RESULTATS_BD_POUR_DESSIN(int famille, std::int32_t num_resu, int code_dessin, Sorties& s,
                                          const Contexte& ctx, int& ier);

}  // namespace DS1_LECTURE_RESULTATS_MOD
