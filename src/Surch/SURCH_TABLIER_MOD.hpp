// SURCH_TABLIER_MOD: the deck record of the moving loads and its store "+Tablier".
//
// The deck says which bars of the structure carry the traffic (by their user
// numbers, in deck order), how its width is cut into transverse zones (width,
// lane counts under the French and the Eurocode rules, the axis of each zone),
// its transverse distributions (groups of deck bars with coefficients) and four
// parameters. The module keeps no deck: the deck command builds one record and
// stores it; the moving-load run, the listing and the later deck commands read
// their own copy back. The base holds one deck, sub-entity 1 of "+Tablier".
//
// Zones and distributions are growable tables: capacity 10 at the first
// addition, 10 more whenever an addition finds them full; the spare entries
// are zero. Positions in the record are 1-based (zone i is TAB_ZONES[i - 1]).
//
// Stored record (the same walk writes and reads it; every table's length is
// the count transferred just before it):
//   OPTION_CLASSE, CLASSE_PONT (int), PARAM_CALCUL, LONGDIFF (real), n;
//   when n > 0 five columns of the n zones: NUM_ZONE, LARGEUR, NB_VOIE_RF,
//   NB_VOIE_EC, Y_AXE; m and the m deck bars; k and per distribution its bar
//   count and bars, its coefficient count and coefficients.
// Statuses (SURCH_BD_MOD): 0, 1 a table could not be made, 2 the base failed
// or the record read back is not one this program writes. Nothing prints.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace SURCH_TABLIER_MOD {

// One transverse zone.
struct SURCH_ZONE_TABLIER {
  std::int32_t NUM_ZONE = 0;    // the user's zone number
  double LARGEUR = 0;           // width (m)
  std::int32_t NB_VOIE_RF = 0;  // lanes under the French rules; 0: derived from the width
  std::int32_t NB_VOIE_EC = 0;  // lanes under the Eurocode rules; 0: not given
  double Y_AXE = 0;             // transverse position of the zone's axis (m)
};

// One transverse distribution: its bars (user numbers) and coefficients; the
// counts are the lengths of the lists.
struct SURCH_REP_TRANS {
  std::vector<std::int32_t> NUMS_BARRES_REP_TRANS;
  std::vector<double> COEFFS_REP_TRANS;
};

struct SURCH_TABLIER {
  std::int32_t OPTION_CLASSE = 0;  // Eurocode traffic class (the command's default 2)
  std::int32_t CLASSE_PONT = 0;    // French bridge class 1, 2 or 3 (the command's default 1)
  double PARAM_CALCUL = 0;         // step of the influence lines (m; the command's default 0.5)
  double LONGDIFF = 0;             // diffusion length (m)
  std::int32_t NB_ZONES = 0;
  std::vector<SURCH_ZONE_TABLIER> TAB_ZONES;  // its size is the capacity
  std::vector<std::int32_t> NUMS_BARRES_TAB;  // the deck bars, exactly their count
  std::int32_t NB_REPS_TRANS = 0;
  std::vector<SURCH_REP_TRANS> REPS_TRANS;    // its size is the capacity
};

// Growth step (and first capacity) of the zone and distribution tables.
inline constexpr std::size_t SURCH_TABLIER_BLOC = 10;

// ---- life cycle and parameters ----------------------------------------------------------
// Parameters and counts 0, every table released.
void SURCH_TABLIER_VIDER(SURCH_TABLIER& t);
// Each count given (nullptr: not given) allocates its table with that many
// zero elements and sets the count; status 1 when memory runs short.
void SURCH_TABLIER_ALLOUER(SURCH_TABLIER& t, const std::int32_t* nb_zones, const std::int32_t* nb_barres,
                           const std::int32_t* nb_reps, int& ier);
void SURCH_TABLIER_FIXER_PARAM(SURCH_TABLIER& t, const std::int32_t* option_classe, const std::int32_t* classe_pont,
                               const double* param_calcul, const double* longdiff);
void SURCH_TABLIER_LIRE_PARAM(const SURCH_TABLIER& t, std::int32_t* option_classe, std::int32_t* classe_pont,
                              double* param_calcul, double* longdiff);

// ---- deck bars ------------------------------------------------------------------------
void SURCH_TABLIER_FIXER_NUMS_BARRES_TAB(SURCH_TABLIER& t, std::span<const std::int32_t> barres);
// The count; with `barres`, its first barres.size() numbers (at most the count).
void SURCH_TABLIER_LIRE_TAB_NUM_BARRE(const SURCH_TABLIER& t, std::int32_t& nb, std::span<std::int32_t> barres = {});
// The internal numbers of the deck bars: `nums_ext` is the structure's table
// of user bar numbers indexed by internal number (entry j - 1 for bar j);
// `nums_int` receives, for each deck bar in order, the first j whose entry is
// the bar's number. Status 0, or minus the first deck bar the structure lacks
// (the entries after it are not set). nums_int holds at least the bar count.
void SURCH_TABLIER_NUMS_INT_BARRES(const SURCH_TABLIER& t, std::span<const std::int32_t> nums_ext,
                                   std::span<std::int32_t> nums_int, int& ier);

// ---- zones ----------------------------------------------------------------------------
std::int32_t SURCH_TABLIER_NB_ZONES(const SURCH_TABLIER& t);
// Appends a copy of the zone; ok false (nothing added) when memory runs short.
void SURCH_TABLIER_AJOUTER_ZONE(SURCH_TABLIER& t, const SURCH_ZONE_TABLIER& z, bool& ok);
// Zone at position i (1..capacity), changed or read field by field.
void SURCH_TABLIER_FIXER_PARAM_ZONE(SURCH_TABLIER& t, std::int32_t i, const std::int32_t* num, const double* largeur,
                                    const std::int32_t* nb_voie_rf, const std::int32_t* nb_voie_ec, const double* y_axe);
void SURCH_TABLIER_LIRE_PARAM_ZONE(const SURCH_TABLIER& t, std::int32_t i, std::int32_t* num, double* largeur,
                                   std::int32_t* nb_voie_rf, std::int32_t* nb_voie_ec, double* y_axe);
// Position of the first zone of that number among 1..NB_ZONES, 0 when none.
std::int32_t SURCH_TABLIER_NUM_INT_ZONE(const SURCH_TABLIER& t, std::int32_t num);
// Sum of the zone widths (0 without zones).
double SURCH_TABLIER_LARGEUR(const SURCH_TABLIER& t);

// French-rule lane counts of the zones of positive width whose count is 0:
// with w' = w + 0.002 m, 1 lane below 5 m, 2 lanes from 5 m to 6 m, the
// integer part of w'/3 from 6 m; 1 lane for a bridge class outside 0..3.
// Status 1 when the deck has zones and their widths sum to 0 or less.
void SURCH_TABLIER_MODIFIER_NB_VOIE_RF(SURCH_TABLIER& t, int& ier);
// The zones side by side across the deck in table order, centred on its
// axis: Y_AXE the middle of each zone, from -W/2 upwards on a plane frame
// (210), from +W/2 downwards on a grid (220) or a space frame (310). Another
// type, or no zone: nothing changes.
void SURCH_TABLIER_CREER_AXES_ZONES(SURCH_TABLIER& t, std::int32_t type_structure);

// ---- transverse distributions -----------------------------------------------------------
std::int32_t SURCH_TABLIER_NB_REP_TRANS(const SURCH_TABLIER& t);
// Appends a copy; ok false (nothing added) when memory runs short.
void SURCH_TABLIER_AJOUTER_REP_TRANS(SURCH_TABLIER& t, const SURCH_REP_TRANS& r, bool& ok);
// The bars or the coefficients of distribution j (1..capacity).
void SURCH_TABLIER_FIXER_NUMS_BARRES_REP_TRANS(SURCH_TABLIER& t, std::int32_t j, std::span<const std::int32_t> barres);
void SURCH_TABLIER_FIXER_COEFFS_REP_TRANS(SURCH_TABLIER& t, std::int32_t j, std::span<const double> coeffs);
// The largest bar count and coefficient count over distributions 1..NB_REPS_TRANS.
std::int32_t SURCH_TABLIER_MAX_BARRES_REP_TRANS(const SURCH_TABLIER& t);
std::int32_t SURCH_TABLIER_MAX_NB_COEFFS_REPS_TRANS(const SURCH_TABLIER& t);

// ---- store ------------------------------------------------------------------------------
void SURCH_TABLIER_ECRIRE_EN_BD(SURCH_TABLIER& t, int& ier);
// Empties the record, then reads the stored deck when there is one.
void SURCH_TABLIER_LIRE_EN_BD(SURCH_TABLIER& t, bool& existe, int& ier);

}  // namespace SURCH_TABLIER_MOD
