// PREC_ACTIONCABLE_MOD: the actions of a tensioned cable on the structure.
//
// PREC_ACTIONCABLE_EFFET_BARNOD turns the tensions of one cable (its CB3
// table), or the variations of tension not yet applied, into loads added to
// the kernel's current load: at every point the resultant of the forces of
// the two pieces of cable that meet there (at the ends: the anchorage force),
// with its moment about the point's support, applied to the support(s) the
// reference-bar search recorded in the CB1 point: a nodal load at a node, a
// concentrated or uniform load on a bar, in global axes.
//
// A point acts only when the concrete of its reference bar existed at the
// previous date of the phasing (current date minus PREC_PAS_DATE_PRECEDENT).
// A point without a reference bar (cable not yet placed on the structure) is
// reported with message 2017 (variant 9) and does not act.
//
// Support identifiers: > 0 internal bar, < 0 minus an internal node, 0 none.
#pragma once

#include <cstdint>

#include "Memoire/VUES.hpp"
#include "Prec/CBJ_MOD.hpp"

namespace PREC_ACTIONCABLE_MOD {

enum OperationEffet : int {
  EFF_TENSIONS = 0,          // SIGMA_PROB applied
  EFF_VARIATIONS_VIDER = 1,  // VAR_SIGMA applied, then set to 0
  EFF_VARIATIONS = 2,        // VAR_SIGMA applied and kept (any other value)
};

enum StatutEffet : int {
  EFF_OK = 0,
  EFF_POINT_CB3 = 1,  // a CB3 point cannot be read: immediate return
};

// The last date step of the phasing (days), set by the date update; the age
// test of a point looks at the concrete at (current date - this step).
double& PREC_PAS_DATE_PRECEDENT();

// True when the concrete of bar `barre` existed at the previous date of the
// phasing (a bar whose material entry cannot be read counts as existing).
bool PREC_BETON_EXISTE(std::int32_t barre);

// Number of load values per node or bar end: 3 (210, 220) or 6 (310).
int PREC_NB_DDL(int type_pb);

// Adds the loads of one cable to the kernel's current load. `facteur`
// multiplies every tension (the cable's section, so that they become
// forces). `ier` is 0, EFF_POINT_CB3, or the facade's code of the last load
// refused; `appui_echec` is then that support's identifier.
void PREC_ACTIONCABLE_EFFET_BARNOD(int operation, int type_pb, double facteur, std::int32_t nb_pt,
                                   const CBJ_MOD::CB1& cb1, CBJ_MOD::CB3& cb3, VUES::VueV WB, VUES::VueV WA,
                                   VUES::VueK KB, int& ier, std::int32_t& appui_echec);

}  // namespace PREC_ACTIONCABLE_MOD
