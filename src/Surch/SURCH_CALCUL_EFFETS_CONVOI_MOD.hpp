// SURCH_CALCUL_EFFETS_CONVOI_MOD: the extremes of a convoy on an influence
// line, and where its trucks stand for them.
//
// The effect model: influence lines LI_FZ (unit vertical force on the deck
// axis) and LI_MX (unit torsion moment about it) at ascending abscissae S,
// linear between points and 0 outside [S(1), S(N)]; a load P at abscissa x
// and transverse position y gives P (LI_FZ(x) + y LI_MX(x)).
//
// A truck is reduced to its axles: abscissa x_i from its reference point,
// load P_i, contact length w_i (an axle of positive length spreads its load
// uniformly over its patch). A position is the abscissa X of the reference
// point: direction 1 puts axle i at X - x_i (footprint [X - L, X]),
// direction 2 at X + x_i (footprint [X, X + L]). Positions are sampled at a
// step adjusted to divide the truck length; two trucks of one file stand at
// least one truck length apart.
//
// SURCH_CALCUL_EFFETS_CONVOI places, in one or both directions, files of at
// most NB_CAM_FILE trucks: one file on the deck axis without transverse
// positions; with transverse positions, the best candidate files combined
// across the width with the case's transverse coefficients, and files packed
// side by side from either edge of the deck. The maximum is never negative
// and the minimum never positive (a line without negative ordinates gives
// minimum 0). The positions of the trucks of each extreme are returned for
// the concomitant values.
//
// A point axle reads both sides of a jump of the line (two ordinates at
// one abscissa, or the line's start) only standing on it, and an axle with
// a contact length takes the whole of one side only when its patch ends on
// it: besides the plain grid, the grids shifted to stand each point axle,
// and each end of each patch, on each jump are searched, and an extreme
// they beat beyond rounding is kept with its placement (the placement on
// the jumps of UTI_LI, which the traffic engine's path takes too; here
// every position reads both sides of a jump, each truck the side of the
// extreme). Elsewhere the step is the search's tolerance; the value is
// always the exact one at the placement found.
//
// The search of the trucks of one file is exact: the best placement of at
// most NB_CAM_FILE trucks pairwise at least one truck length apart, found by
// the traffic engine's dynamic programme over the positions (TRQ_CAM, linear
// in positions x trucks), the one placement of both paths.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace SURCH_CALCUL_EFFETS_CONVOI_MOD {

// Statuses.
enum Statut : int {
  CNV_OK = 0,
  CNV_LIGNE_CAMION = 2,  // a truck line could not be built (message 1206 given)
  CNV_PAS = 3,           // the step is not positive
  CNV_LONGUEUR = 4,      // the truck length is negative
};

// The axles of a truck.
struct Camion {
  std::vector<double> X, P, W;
  double longueur = 0;
  int nb_cam_file = 1;
};

// One truck of an extreme: its direction code, reference-point abscissa,
// transverse position and transverse coefficient, whether it stands just
// after the abscissa (a point axle on a jump of the line, taken on the side
// of the extreme: the concomitant values read the same side), and the rank
// of its file in the extreme's arrangement (1 on the deck axis; files packed
// from an edge are ranked from that edge at each truck's position).
struct PositionCamion {
  int sens = 1;
  double x = 0, y = 0, coeff = 1.0;
  bool apres = false;
  int file = 1;
};

struct Extremes {
  double effet_max = 0, effet_min = 0;
  std::vector<PositionCamion> pos_max, pos_min;
};

// The truck line of one truck on one line (the sum over axles of the load
// times the line, integrated over each contact patch), sampled at the
// positions of direction `sens`. pas: the requested step (adjusted when the
// truck has a length). Out: the positions' count, the step used, the steps
// in one truck length, the first position's abscissa; `ligne` (resized)
// when given. A point axle on a jump (or within rounding of it) reads the
// value before it, or after it with `droite`. `decalage` in [-pas_eff, 0):
// the grid moved back by that much, with one position more. Status CNV_PAS
// or CNV_LONGUEUR refused, else CNV_OK.
void LOC_LI_CAMION(int sens, std::span<const double> S, std::span<const double> LI, double pas, const Camion& c,
                   int& nb_pos, double& pas_eff, int& nb_pas_camion, double& sc0, std::vector<double>* ligne,
                   int& ier, bool droite = false, double decalage = 0);

// The best placement of at most `nb` trucks on the values `v`, pairwise at
// least `ecart` positions apart: the largest sum of positive values
// (maximum true) or the smallest sum of negative values (TRQ_CAM::CAM_EV1BC1;
// among equal placements the one further along). Returns the sum and the
// chosen indices (0-based, ascending).
double LOC_POSITION_EXT_N_CAMIONS(bool maximum, std::span<const double> v, int ecart, int nb,
                                  std::vector<int>& indices);

// The convoy's extremes. sens_code: 1, 2 or 3 (both directions); a_rebours:
// the deck runs against the structure's axes, so that of two directions
// that tie (the two mirror each other on a symmetric span) direction 2, the
// one along the axes, is kept, whichever way the deck is listed. y_trans:
// transverse positions (empty: one file on the axis, LI_MX unused).
// nb_files, mode_trans (0, 1 per file, 2 per number of files), c_trans: the
// files side by side and their coefficients. avec_positions: fill the
// position records. ier: a Statut.
void SURCH_CALCUL_EFFETS_CONVOI(bool avec_positions, int sens_code, bool a_rebours, std::span<const double> y_trans,
                                std::span<const double> S, std::span<const double> LI_FZ,
                                std::span<const double> LI_MX, double pas, int nb_files, int mode_trans,
                                std::span<const double> c_trans, const Camion& camion, Extremes& r, int& ier);

// The effect of trucks placed at given positions on the lines (the
// concomitant value), the same axle integration as the truck lines.
double SURCH_CALCUL_EFFORTS_CONCO_B(std::span<const double> S, std::span<const double> LI_FZ,
                                    std::span<const double> LI_MX, bool avec_torsion,
                                    std::span<const PositionCamion> camions, const Camion& c);

// The listing's lines of where the trucks of one extreme stand (`camions`
// as SURCH_CALCUL_EFFETS_CONVOI returns them, on the lines it was given): a
// file a line (its rank, its transverse position when the case has some,
// its direction, its coefficient and its effect on the lines, the
// coefficient included: the files' effects add up to the extreme), then
// each of its trucks (the abscissa of its reference point and of each
// axle); "aucun camion place" for none. `facteur`: the factor the files
// carry besides their own coefficient (a plane frame's single file stands
// for the files that fit, their coefficients included), in the
// coefficient and the effect listed.
std::vector<std::string> SURCH_LIGNES_POSITIONS(std::span<const double> S, std::span<const double> LI_FZ,
                                                std::span<const double> LI_MX, bool avec_torsion,
                                                std::span<const PositionCamion> camions, const Camion& c,
                                                double facteur = 1.0);

}  // namespace SURCH_CALCUL_EFFETS_CONVOI_MOD
