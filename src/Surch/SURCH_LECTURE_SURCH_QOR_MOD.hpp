// SURCH_LECTURE_SURCH_QOR_MOD: the reading of the moving-load cases of a run.
//
// At the start of a moving-load run every listed case is read from "+SURCH"
// and turned into what the run works on: one working record per case
// (SURCH_SURCHG_MOD), one truck per convoy case (a standard convoy built from
// its constants, or a user convoy read from "+CONVOI"), one non-truck load
// per distributed-load case (a standard load by its code, or a generalised
// load read from "+ALG", re-coded 56 when its density never increases with
// the loaded length, 57 otherwise), the loaded deck zones, the transverse
// positions of the load axes (grids and space frames) or the transverse
// factor of the weighting (plane frames), the flags of the load directions
// the run's influence lines need, and the pivots in the packed numbering of
// a section's positions.
//
// A case that concerns only itself (stored for another problem type, an
// undefined zone, a missing distributed-load law, a pivot without its
// generalised stress, an exceptional convoy too wide for its zone, a load
// model this version computes only with the traffic engine) is named by its
// message and not computed; the others are read on. A listed case that is
// not stored, a missing user convoy or a failed database read stop the
// reading with a non-zero status.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "Base/QOR_TYPE_PB.hpp"
#include "Surch/SURCH_CAM_MOD.hpp"
#include "Surch/SURCH_NCM_NOCAM_MOD.hpp"
#include "Surch/SURCH_SURCHG_MOD.hpp"
#include "Surch/SURCH_TABLIER_MOD.hpp"

namespace SURCH_LECTURE_SURCH_QOR_MOD {

// Statuses that stop the reading.
enum Statut : int {
  LEC_OK = 0,
  LEC_BD = 2,               // a database read failed
  LEC_CAS_ABSENT = 3004,    // a listed case is not stored
  LEC_CONVOI_ABSENT = 200,  // a user convoy is not stored
};

// The structure the cases are read for.
struct Structure {
  int type_pb = QOR_TYPE_PB::PB_PLAN;  // 210, 220, 310
  int ndl = 3;
  int dim = 2;
};

// What the reading gives the run.
struct Lecture {
  std::vector<SURCH_SURCHG_MOD::T_SURCHG> cas;         // one per listed case, in run order
  std::vector<SURCH_CAM_MOD::SURCH_CAMION> camions;    // NUM_INT of a convoy case indexes it (1-based)
  std::vector<SURCH_NCM_NOCAM_MOD::SURCH_NON_CAMION> non_camions;  // likewise for distributed loads
  std::vector<char> ok;                                // the case is computed
  std::array<std::int32_t, 6> ILOC{}, IGLO{};          // 1 where some case loads that direction
  std::int32_t nb_y_trans_max = 0;                     // most transverse positions of a case
};

// Reads the cases `numeros` for the deck `tablier` on the structure `s`.
// lst_cont_gen: the numbers of the stored generalised-stress definitions (a
// bar pivot beyond 20 names one of them). ier: a Statut.
void SURCH_LECTURE_SURCH_QOR(const SURCH_TABLIER_MOD::SURCH_TABLIER& tablier, std::span<const std::int32_t> numeros,
                             const Structure& s, std::span<const std::int32_t> lst_cont_gen, Lecture& l, int& ier);

// ---- steps, open to the tests ------------------------------------------------------------
// The truck of a standard convoy (codes 1 to 32) and the entry's code,
// coefficients, lane limit and direction; `classe` the French bridge class.
// False (the case not computed, its message given) for Bt on a class-3
// bridge, or an exceptional convoy wider than its single zone or on
// several zones.
bool LOC_FIXER_CONVOI_NORMALISE(std::int32_t numero, std::int32_t code, std::int32_t classe,
                                SURCH_SURCHG_MOD::T_SURCHG& e, SURCH_CAM_MOD::SURCH_CAMION& camion,
                                std::span<const double> largeurs_zones, const Structure& s);
// The entry and non-truck load of a standard distributed load (codes 34 to 54).
void LOC_FIXER_NON_CAMION_NORMALISE(std::int32_t code, std::int32_t classe, SURCH_SURCHG_MOD::T_SURCHG& e,
                                    SURCH_NCM_NOCAM_MOD::SURCH_NON_CAMION& nc, const Structure& s);
// The internal numbers (1-based) of the loaded zones, ascending, undefined
// ones as 0 first; `non_defini` the last user number the deck lacks (0 none).
std::vector<std::int32_t> LOC_GERER_ZONES_CHARGEES(std::span<const std::int32_t> zones_tablier,
                                                   std::span<const std::int32_t> zones_chargees,
                                                   std::int32_t& non_defini);
// The transverse positions (grids, space frames) or the transverse factor of
// the weighting (plane frames) of one case: fills e.TAB_Y_TRANS (and, kind 4,
// e.TAB_LARG_VOIE), updates e.SU_POND and e.SU_NB_FILES; `largeur` the
// truck's footprint width or the load's V0. Returns the number of positions.
// The zones of a convoy case that can take its trucks: a zone narrower than
// the truck's footprint `largeur` takes none, and is reported (message 3021,
// an error naming the convoy and the zone) and left out of the case's loaded
// zones. False when no zone of the case is left: the case is not computed.
bool LOC_ZONES_DU_CONVOI(std::int32_t numero, const SURCH_TABLIER_MOD::SURCH_TABLIER& tablier, double largeur,
                         SURCH_SURCHG_MOD::T_SURCHG& e);
std::int32_t LOC_CALCUL_Y_TRANS_POND(std::int32_t numero, const SURCH_TABLIER_MOD::SURCH_TABLIER& tablier,
                                     double largeur, SURCH_SURCHG_MOD::T_SURCHG& e, const Structure& s);
// The bar pivot in the packed numbering (0 none); -1 when it names a
// generalised stress that `lst_cont_gen` lacks.
std::int32_t LOC_PIVOT_BARRE(std::int32_t p, const Structure& s, std::span<const std::int32_t> lst_cont_gen);

}  // namespace SURCH_LECTURE_SURCH_QOR_MOD
