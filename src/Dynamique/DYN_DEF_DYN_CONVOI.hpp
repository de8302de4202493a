// DYN_DEF_DYN_CONVOI: the dynamic load command (DYNAMIQUE, code 542).
//
//   DYNAMIQUE CONVOI n ['titre'] [pivots]
//     CONVOI c  VITESSES v  PASTEMPS dt  [DUREE T]  [VALEUR q]  [METHODE m [PARAMMETHODE alpha]]
//
// defines dynamic convoy run n (DYN_DYN_CONVOI_MOD): convoy c crosses the
// deck at speed v, its axle weights times q, integrated with the time step
// dt by scheme m (1 average acceleration, 2 linear acceleration, 3 HHT with
// alpha in [-1/3, 0]) over the duration T (without it, the time the convoy
// takes to cross the deck). The pivots of the envelope: DEPLA DX..RZ, EFFORT
// NX..MZ, CONTR VY..SIGMA4, PRESS PX..MX, CONTRG g (the last of these
// counts), REACTIONS FX..MZ. Parameters come in any order, over as many
// lines as begin with one of them. A command that does not begin with
// CONVOI is a forced load (DYN_DEF_CHARGE_FORCEE).
//
// Errors: a parameter without its number, a word out of place: message
// 1205/24 naming the word and the words expected, the rest of the command
// skipped (what was read before it is stored); no time step or
// no convoy: 1205/2, 1205/3 (stored all the same: the run refuses what
// cannot be run); a speed of 0 or less: 1205/5, nothing stored; no speed
// given: the warning 1205/21, stored at the record's 1 m/s; a scheme other
// than 1, 2, 3: 1145, the previous kept; no run
// number: 1205/1, nothing stored. A generalised stress that is not
// defined: message 2038, status 1, nothing stored. A run number that holds
// an accelerogram: message 1205/6, status 1, nothing stored. A database
// failure: status 2.
#pragma once

#include <cstdint>
#include <string>

#include "Memoire/CAR_MOD.hpp"
#include "Modele/MDL_GRAMMAIRES_MOD.hpp"
#include "Memoire/VUES.hpp"

namespace DYN_DEF_DYN_CONVOI {

// Decodes a dynamic convoy run (the command's keyword pending); est_convoi
// false when the command does not begin with CONVOI (nothing stored, its
// first word left pending).
void DYN_DEF_DYN_CONVOI(bool& est_convoi, CAR_MOD::TabCar& CAR, VUES::VueV VA, VUES::VueK KA, int& ier);

// The command DYNAMIQUE: the convoy run, else the forced load.
void DYN_DEF_DYNAMIQUE(CAR_MOD::TabCar& CAR, VUES::VueV VA, VUES::VueK KA, VUES::VueV, VUES::VueK, int& ier);

// The envelope pivots of a header from the slots ICLE(7..12) and X(10),
// shared by the three time-history definitions (accelerogram, convoy run,
// forced load): P1 0, P2 the reaction component, P3 the last family chosen
// (20 + the rank of a generalised stress among the stored ones; a CONTRG
// number of 0 or less names none and is passed over). false after message
// 2038 when the generalised stress named is not stored.
bool DYN_PIVOTS_ENTETE(std::int32_t& p1, std::int32_t& p2, std::int32_t& p3);

// The integration scheme x read after METHODE, shared by the three
// time-history definitions: 1, 2 or 3 goes into `methode`; any other value
// (0, 4, a negative or a fraction, one beyond the integers) is refused with
// message 1145 naming `objet`, and `methode` keeps its previous scheme.
void DYN_METHODE_LUE(const std::string& objet, double x, std::int32_t& methode);

// A word the command's grammar does not take where it stands (the
// interpreter's syntax case, the rest of its line skipped): message 1205/24
// naming `objet`, the word and the words expected there (the first choice
// of the grammar from `depart`, the position the failing read began at).
// The caller skips the rest of the command.
void DYN_MOT_MAL_PLACE(const std::string& objet, const MDL_GRAMMAIRES_MOD::Grammaire& g, std::int32_t depart);

}  // namespace DYN_DEF_DYN_CONVOI
