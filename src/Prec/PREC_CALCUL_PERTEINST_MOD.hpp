// PREC_CALCUL_PERTEINST_MOD: intermediate points of a cable and its tension
// right after tensioning (instantaneous losses by friction and anchorage slip).
//
// Implements the two computations that every tension-table builder runs on a
// cable: the cut of its spline trace into pieces, each with its chord length
// and friction transmission coefficient, and the tension profile that the
// cable's tensioning sequence (jacks at one or both ends, then the draw-in of
// the anchorage cones) leaves along those pieces. Called by the builders of
// post-tensioned cables and of pre-tensioned tendons. No data outlives a call.
//
// Numbering: trace points 1..NB_PT_SPLINE; pieces 1..n; tension points 0..n
// (point 0 the origin of the cable, point n its end; piece k joins k-1 and k).
// Arrays 3 x N are stored column by column (x, y, z of point 1, then point 2).
#pragma once

#include <span>

namespace PREC_CALCUL_PERTEINST_MOD {

// ---- intermediate points ---------------------------------------------------------
// Count (OK_STOCKAGE false) or fill (true) the pieces of a trace.
//   PAS_DECOUPAGE d: step of the cable; the cut step is 5d on a segment of small
//     curvature (κ < 1/(50d)), 0.5d on a sharp one (κ > 1/(10d)), linear between,
//     0.5d everywhere when PRETENSION; a straight exterior segment is one piece.
//   FROTT_ANGLE μ (per radian), FROTT_LONGUEUR k (per unit length).
//   TAB_T, TAB_COORD (3 x N), TAB_DERIVE (3 x N): the spline of the trace.
//   Outputs: NB_SEG_INTERM n; when storing, TAB_COORD_INT (3 x (n+1)), TAB_FROT
//   and TAB_LG (n each; sized by the caller from the count) receive the points,
//   the coefficients exp(-(μα + k'l)) and the chord lengths; the totals length,
//   deviation Σα (rad), product of coefficients and largest curvature.
// Status: 0; 1 no trace point; 2 step not positive (outputs untouched); 3 the
// tables given are smaller than the count when storing; 4 more pieces than
// PREC_NB_MORCEAUX_MAX (a step too fine for the trace, or a trace too long
// for its step): counted before any piece is made, NB_SEG_INTERM then holds
// the pieces of the segments before the one that overflows.
inline constexpr int PREC_NB_MORCEAUX_MAX = 100000;
enum StatutDecoupage : int { DECOUPAGE_TROP_DE_MORCEAUX = 4 };
void PREC_CALCUL_PTS_INTERM_COEFPERTEINST_3D(
    bool OK_STOCKAGE, bool PRETENSION, double PAS_DECOUPAGE, double FROTT_ANGLE,
    double FROTT_LONGUEUR, int NB_PT_SPLINE, std::span<const int> TAB_TYP_POINT,
    std::span<const double> TAB_GIS_RAY, std::span<const int> TAB_TYP_INT_EXT,
    std::span<const double> TAB_T, std::span<const double> TAB_COORD,
    std::span<const double> TAB_DERIVE, int& NB_SEG_INTERM, std::span<double> TAB_COORD_INT,
    std::span<double> TAB_FROT, std::span<double> TAB_LG, double& LONGUEUR_CABLE,
    double& DEVIATION_CABLE, double& COEF_TRANSMISSION, double& COURBURE_MAX, int& ier);

// ---- tension after tensioning ----------------------------------------------------
// Tension sequences by TYPE_TENSION (1 jack at the origin, 2 at the end, 3 slip
// at the origin, 4 at the end):
//   1: 1 3    2: 2 4    3: 1 2 3 4    4: 1 2 4 3    5: 1 3 2 4    6: 2 4 1 3
enum StatutTension : int {
  TENSION_OK = 0,
  TENSION_JACK_INSUFFISANT = 1,  // jack below the tension already at its anchorage
  TENSION_TYPE_INCONNU = 2,      // TYPE_TENSION outside 1..6: nothing computed
  TENSION_RECUL_NEGATIF = 3,     // negative anchorage slip: nothing computed
  TENSION_TABLES_INCOHERENTES = 4,  // TAB_FROT, TAB_SIGMA not sized from TAB_LG
};

// Tension (a stress) at points 0..n of a cable after its tensioning sequence.
//   SIGMA_GD: jack stress at the origin (1) and the end (2); RECUL_GD: slip g of
//   the anchorage, a length, at the origin and the end; MODULE_YOUNG Ep.
//   TAB_LG, TAB_FROT: n pieces from the intermediate points; TAB_SIGMA: n + 1.
//   ALLONGEMENT_1: elongation Δl = ∫Δσ dx / Ep of the jack steps played before the
//   first slip; ALLONGEMENT_2 those after it.
// A slip lowers the profile near its anchorage by reversed friction over the
// length whose lost elongation equals min(g, elongation of the last jacking);
// zones from both ends may overlap, the second working on what the first left.
// Status: StatutTension (1 stops the sequence with the steps played so far).
void PREC_CALCUL_TENSION0_PERTEINST_ANCRAGE(int TYPE_TENSION, double MODULE_YOUNG,
                                            std::span<const double, 2> SIGMA_GD,
                                            std::span<const double, 2> RECUL_GD,
                                            std::span<const double> TAB_LG,
                                            std::span<const double> TAB_FROT,
                                            std::span<double> TAB_SIGMA, double& ALLONGEMENT_1,
                                            double& ALLONGEMENT_2, int& ier);

}  // namespace PREC_CALCUL_PERTEINST_MOD
