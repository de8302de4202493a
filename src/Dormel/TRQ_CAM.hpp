// TRQ_CAM: the extreme placement of a file of trucks on a truck influence line.
//
// Every truck effect of the engine ends here: the caller has fixed each truck
// type's lateral position and weighting, so that one truck of a type standing
// with its reference at grid position p (1..n) contributes Z(p), its truck
// influence line. A file is a sequence of trucks following each other, each
// at least its predecessor's length NB_PAS_LONG (in grid steps) behind it.
// The placements are exact over the grid positions, by dynamic programming:
// CAM_EV1BC1 for identical trucks, CAM_EV1BC1NLID for trucks of several types
// taken in a given order; CAM_EV1BC2NLID and CAM_EV1BC2NLID_EC try every
// distinct order of the file (LOC_ARRANGE gives them one at a time) and keep
// the best; the Eurocode variant lets one pair of adjacent trucks of a
// two-lane lane model stand side by side.
//
// Conventions: MAXI asks for the largest total (false: the smallest); SENS 1
// reads the direction-1 lines, any other value the direction-2 lines; grid
// size n = the size of the chosen line of CAM_LI(1). Results: NB_CAM_EXT
// trucks placed, EFFET_EXT their total, POS_CAM(k) the grid position of the
// k-th placed truck (highest first) and RANG_CAM(k) its rank in the file.
// Indices are 1-based in the values (positions, ranks, types), 0-based in the
// spans. The work tables of the placements are the caller's (TRQ_T_TRAVAIL),
// kept from one call to the next (only their storage: every call rewrites
// what it reads), so that a long line is not paged in again at every
// placement. Failures (10) go to the register.
#pragma once

#include <span>
#include <vector>

namespace TRQ_CAM {

// One truck type of a placement: its length in grid steps and views (not
// owned) on its direction-1 and direction-2 lines. A detached view is empty.
struct TRQ_T_CAM_LI {
  int NB_PAS_LONG = 0;
  std::span<const double> P_Z_LI_ALLER;
  std::span<const double> P_Z_LI_RETOUR;
};

// The work tables of the placements: totals by position, head positions
// (identical trucks), and the totals and positions by rank (several types).
struct TRQ_T_TRAVAIL {
  std::vector<double> AVANT, COURANT, EE;
  std::vector<int> TETE, PE, PS;
};

// Length 0, both views detached.
void CAM_VIDER(TRQ_T_CAM_LI& CAM_LI);

// Up to NB_CAM_FILE identical trucks of CAM_LI(1). Among equal single
// trucks the highest position wins; a further truck is added only while the
// total improves strictly (totals of two trucks or more start from 0).
void CAM_EV1BC1(TRQ_T_TRAVAIL& TRAVAIL, bool MAXI, int SENS, int NB_CAM_FILE, std::span<const TRQ_T_CAM_LI> CAM_LI,
                int& NB_CAM_EXT, double& EFFET_EXT, std::span<int> POS_CAM);

// The file of NB_CAM_FILE trucks of types TYPE_CAM_FILE (indices in CAM_LI)
// in that order: the placed trucks are a run of consecutive ranks, the
// rest of the file joining only while it adds more than 1e-5 of the best
// single truck on the wanted side. One entry in CAM_LI: CAM_EV1BC1 with
// RANG_CAM = 1, 2, ...
void CAM_EV1BC1NLID(TRQ_T_TRAVAIL& TRAVAIL, bool MAXI, int SENS, int NB_CAM_FILE, std::span<const TRQ_T_CAM_LI> CAM_LI,
                    std::span<const int> TYPE_CAM_FILE, int& NB_CAM_EXT, double& EFFET_EXT, std::span<int> POS_CAM,
                    std::span<int> RANG_CAM);

// The best over the distinct orders of the file (all of them when ARRANGER,
// else the given one); a later order wins only when better by more than
// 1e-5 of the best. TYPE_CAM_FILE comes back in the order retained.
void CAM_EV1BC2NLID(TRQ_T_TRAVAIL& TRAVAIL, bool ARRANGER, bool MAXI, int SENS, int NB_CAM_FILE,
                    std::span<const TRQ_T_CAM_LI> CAM_LI, std::span<int> TYPE_CAM_FILE, int& NB_CAM_EXT,
                    double& EFFET_EXT, std::span<int> POS_CAM, std::span<int> RANG_CAM);

// The same for the trucks of one Eurocode lane model. With OPT_LONG_NULLE
// (a two-lane lane model) and CAM_LI of two entries or more, in each order
// the first pair of adjacent trucks of types other than 1 (the special
// vehicle and the tandem of the second lane) may stand at the same
// position: the length of the first of them is 0 for that order only.
// CAM_LI comes back as given.
void CAM_EV1BC2NLID_EC(TRQ_T_TRAVAIL& TRAVAIL, bool ARRANGER, bool MAXI, int SENS, int NB_CAM_FILE,
                       std::span<TRQ_T_CAM_LI> CAM_LI, std::span<int> TYPE_CAM_FILE, int& NB_CAM_EXT, double& EFFET_EXT,
                       std::span<int> POS_CAM, std::span<int> RANG_CAM, bool OPT_LONG_NULLE);

// The next order of the file after the order IND_ARRANGE held in NUMS
// (truck numbers) and TYPES (their types): by rotation when NB_TYPE_CAM is 2
// and one truck is odd, else through the permutations (one kept per
// distinct sequence of types; FIN_ARRANGE = 2 beyond 12 trucks).
// IND_ARRANGE becomes 0 when none is left.
void LOC_ARRANGE(int NB_TYPE_CAM, int& IND_ARRANGE, std::span<int> NUMS, std::span<int> TYPES, int& FIN_ARRANGE);

}  // namespace TRQ_CAM
