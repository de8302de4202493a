// PREC_RESU_LISTE_MOD: the tension tables of a case stored for the listings
// (PREC_ECRITURE_TABTENSION_BD), the tension listing of one cable
// (CAB_RESU_LISTE_TENSIONCABLE) and the cable part of a case listing
// (QORL0R_LST_CABLES, installed for the results listings).
#pragma once

#include <cstdint>
#include <span>

#include "Memoire/CAR_MOD.hpp"
#include "Memoire/VUES.hpp"
#include "Prec/CB0_MOD.hpp"

namespace PREC_RESU_LISTE_MOD {

// Message of a cable whose tensions cannot be listed.
inline constexpr int MSG_LISTE_CABLE = 1170;
// Message of relative output abscissae for a cable whose length is unknown.
inline constexpr int MSG_ABSCISSES = 1171;

// The table kind under which the tension tables of a results kind are
// stored (1 load case "ch", 3 state "et", 4 phasing "cb", 15 fire case "in",
// 21 state of a fire case "ie"); 0 for any other kind.
int PREC_TYPE_TABLE(int type_resultat);

// Stores the CB1, CB2, CB3 tables of every tensioned cable of `t` (entries
// 1..NB_CABLES_CB0) under the name of the finished case (kind 4 or 15, the
// case number) or of a saved state (kind 3 or 21, the state number). The
// current tables of the case are those stored under its phase names (kind
// "cb", or "in" for a fire case). Status 0; 3 a table has more points than
// the table's maximum; a reader's or writer's status.
void PREC_ECRITURE_TABTENSION_BD(int type, std::int32_t cas, std::int32_t etat, const CB0_MOD::CB0_TABLE& t, int& ier);

// The position and tension of cable `cable` along its length for the case
// `cas` of results kind `type`, at its result abscissae or every 4 division
// steps. `entete`: the column header is written first (cleared after the
// cable when the single-header option is on).
void CAB_RESU_LISTE_TENSIONCABLE(std::int32_t cable, int type, std::int32_t cas, int type_pb, int unite, bool& entete,
                                 VUES::VueK KA, CAR_MOD::TabCar& CAR, int& ier);

// The output abscissae of the cables (results listing command): with
// `vider`, every stored cable's list emptied; otherwise `abscisses`
// (fractions of the cable's length when `relatif`) merged, each value once,
// into the cables named (every stored cable when none). A cable whose list
// is empty takes the convention given; a list of the other convention gets
// the values converted with the cable's length (message 1171 and the cable
// left alone when no length is known). Status 0, or 2 on a base failure.
void CBL_ABSCISSES_SORTIE(bool vider, std::span<const std::int32_t> cables, std::span<const double> abscisses,
                          bool relatif, int& ier);

// The cable part of the listing of a case (request code `code`).
void QORL0R_LST_CABLES(int code, int unite, int rr, bool tous, std::span<const std::int32_t> numeros, std::int32_t cas,
                       VUES::VueK KA, CAR_MOD::TabCar& CAR, int& ier);

}  // namespace PREC_RESU_LISTE_MOD
