// SURCH_SURCHG_MOD: the working record of one moving-load case in a run.
//
// A moving-load run reads each case it computes into one record (the case
// reader SURCH_LECTURE_SURCH_QOR_MOD fills the table, one record per case in
// run order) and the extreme-effect computation reads it: the kind and code
// of the load, its weighting, the pivots, the direction of the load in local
// and global axes, the transverse weighting rule and its coefficients, the
// loaded zones and the transverse positions of the load axes. The record
// lives for one run, in memory; the module keeps none.
//
// Kinds: 1, 2, 3 a convoy moving towards increasing, decreasing abscissae or
// both; 4 a distributed load. Pivots: node (unused), support (reaction rank
// 1..NDL, 0 none) and bar: 0 none, else the position of the studied effect in
// the packed numbering of a section (NDL efforts, 2 DIM - 2 stresses, NDL
// displacements, 2 DIM - 2 pressures, then generalised stress i at 20 + i).
#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace SURCH_SURCHG_MOD {

// Kinds of a case (TYPE_SURCH): a convoy travelling towards increasing
// abscissae, towards decreasing ones, in both directions; a distributed
// (non-truck) load.
enum GenreSurcharge : std::int32_t {
  GENRE_CONVOI_CROISSANT = 1,
  GENRE_CONVOI_DECROISSANT = 2,
  GENRE_CONVOI_DEUX_SENS = 3,
  GENRE_REPARTIE = 4,
};
constexpr bool SURCH_GENRE_CONVOI(std::int32_t genre) {
  return genre >= GENRE_CONVOI_CROISSANT && genre <= GENRE_CONVOI_DEUX_SENS;
}

struct T_SURCHG {
  std::int32_t NUM_EXT = 0;          // the user's number of the case
  std::int32_t NUM_INT = 0;          // rank among the run's trucks (kinds 1-3) or non-truck loads (kind 4)
  std::vector<char> TITRE;
  std::array<std::int32_t, 3> PIVOTS{};  // node, support, bar
  std::int32_t TYPE_SURCH = 0;       // 1, 2, 3 convoy; 4 distributed load
  std::int32_t SENS_EUROCODE = 0;    // a Eurocode model's vehicles: 1 or 2 their one direction, 0 both
  std::int32_t SU_CODE = 0;          // own load code (1-32 standard convoy, 33 user convoy, 34-54, 56-57)
  std::int32_t SU_NUM_GEN = 0;       // user convoy or generalised distributed load
  double SU_POND = 1.0;              // weighting of the own path (transverse factor included on plane frames)
  double SU_POND_DORMEL = 1.0;       // weighting as the user gave it
  double SU_FACTEUR_PLAN = 1.0;      // plane frames: the lanes or files that fit, with their coefficients (in SU_POND)
  double PAS_CONV = 0;               // step of the convoy positions (m)
  double SEUIL = 0;                  // relative threshold of the loaded zones
  std::int32_t SU_MODE_TRANS = 0;    // transverse rule: 1 per file, 2 per number of files, other none
  std::int32_t SU_NB_FILES = -1;     // most files or lanes side by side (< 1: no limit)
  std::vector<double> COEFFS_TRANS_RF;   // coefficient of rank k for k files or lanes
  std::vector<double> COEFFS_DIRS_LOC;   // NDL components in the deck bars' axes
  std::vector<double> COEFFS_DIRS_GLO;   // NDL components in global axes
  std::vector<std::int32_t> TAB_NUM_INT_ZONE_CHARGE;  // loaded deck zones, ascending (0: undefined)
  std::vector<double> TAB_Y_TRANS;   // transverse positions of the load axes
  std::vector<double> TAB_LARG_VOIE; // width of each loaded lane (kind 4)
};

// The record back to its default content.
void SURCH_SURCHG_VIDER(T_SURCHG& s);
// A vertical load of coefficient c (-1: downwards): the global component of
// the vertical axis (2 for plane frames and grids, 3 for space frames).
void SURCH_SURCHG_FIXER_VERTICALE(T_SURCHG& s, double c, int type_pb, int ndl);
// A force of coefficient c along the local x axis of the deck bars.
void SURCH_SURCHG_FIXER_X_LOC(T_SURCHG& s, double c, int ndl);
// The rank of the global component that is vertical for a problem type.
int SURCH_SURCHG_RANG_VERTICAL(int type_pb);

}  // namespace SURCH_SURCHG_MOD
