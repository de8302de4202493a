// UTI_LI: integration tools for tabulated functions of one abscissa.
//
// Influence lines along the deck and transverse distribution functions across
// it are taken as the piecewise-linear interpolants of their tables. A
// constant-step table has node k at x_k = X_ORIG + (k - 1)·PAS (k = 1, 2, ...);
// a variable-step table has ascending abscissae X_LI(1..n). Integration
// coefficients BETA(1..NB_COEF) weigh the consecutive nodes I_DEB,
// I_DEB + 1, ..., so that sum_k BETA(k)·f(I_DEB + k - 1) is the exact integral
// of the interpolant over the interval. The coefficient routines report
// through IERR; their callers store 5060 (constant step) or 5070 (variable
// step) in the engine's register. No module data.
//
// Used by the transverse weights and the truck influence lines of the decks,
// the valuation of surfaces from variable-step lines, and the distributed-load
// effects of the loadings.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

namespace UTI_LI {

// Coefficients of the segment [X_DEB, X_DEB + LONGUEUR] on the constant step
// PAS (m, > 0) from X_ORIG. A start before X_ORIG is moved forward by whole
// steps and I_DEB lowered by as many (I_DEB may be 0 or negative: those
// coefficients belong to nodes before the table, which callers leave out). An
// end within 1e-5·PAS past a node closes the interval that ends at that node.
// A BETA of one entry gives BETA(1) = LONGUEUR, I_DEB = 1, NB_COEF = 1 (a
// constant function). IERR = 1 when BETA is too short (NB_COEF then gives the
// size needed; BETA and I_DEB unset) or PAS is not positive (NB_COEF 0).
void UTI_LI_BETA_CST(double LONGUEUR, double X_DEB, double X_ORIG, double PAS, std::span<double> BETA,
                     int& I_DEB, int& NB_COEF, int& IERR);

// Coefficients of the part of [X_DEB, X_FIN] that lies within the ascending
// abscissae X_LI. No overlap: NB_COEF = 0, I_DEB = 0, BETA(1) = 0. One
// abscissa: BETA(1) = X_FIN - X_DEB, I_DEB = NB_COEF = 1. A start lying on an
// abscissa is the upper end of the interval below it (a leading coefficient
// 0). IERR = 1 when BETA is too short (NB_COEF gives the size needed).
void UTI_LI_BETA_VAR(double X_DEB, double X_FIN, std::span<const double> X_LI, std::span<double> BETA,
                     int& I_DEB, int& NB_COEF, int& IERR);

// Integral of the constant-step table PHI (origin X_ORIG, step PAS) over
// [X_DEB, X_DEB + LONGUEUR], the function taken as 0 at the nodes before the
// first and after the last (a segment past an end includes the linear fall to
// 0 over the step beyond). NB_COEF_MAX bounds the number of coefficients; a
// segment that needs more stores 5060 and gives 0. An empty PHI gives 0; a
// single value v gives LONGUEUR·v.
double UTI_LI_INTEGRALE_SEGMENT(double LONGUEUR, double X_ORIG, double X_DEB, double PAS,
                                std::span<const double> PHI, int NB_COEF_MAX);

// Retabulates the line (XV ascending, ZV) onto ZC(k) at X_ORIG + (k - 1)·PAS,
// k = 1..size of ZC. Cell k is [x_k - PAS/2, x_k + PAS/2]: a cell wholly
// before the line or after it gets 0, the cell holding the first point gets
// ZV(1), the cell holding the last point (within 1e-4·PAS past its right
// edge) gets the last value, and every cell between them the mean over the
// cell of the line interpolated linearly. A line of one point puts ZV(1) into
// the cell that holds it (the first or last cell when it lies outside).
void UTI_LI_PV_PC(std::span<const double> XV, std::span<const double> ZV, double PAS, double X_ORIG,
                  std::span<double> ZC);
// The largest |V(i)| (0 for no value; values that are not numbers passed
// over): exact, whatever the order it takes them in (eight running maxima
// side by side).
double UTI_LI_MAX_ABS(std::span<const double> V);

// Whether a candidate extreme CANDIDAT beats the one kept, GARDE (both as
// values to maximise: a minimum compared by its opposite): larger by more
// than UTI_LI_TOL_EGALITE times the larger of the two in size. Placements
// that mirror each other on a symmetric deck give the same extreme but for
// the rounding of the lines (some 1e-15 of their peak, summed over tens of
// ordinates); kept apart by 1e-9, the first placement met keeps the extreme
// and its concomitants whatever the last bits of the lines, while effects
// that differ by one part in a billion are the same to any engineer. A kept
// value of -infinity (nothing yet) is beaten by any larger value.
inline constexpr double UTI_LI_TOL_EGALITE = 1e-9;
inline bool UTI_LI_DEPASSE(double CANDIDAT, double GARDE) {
  if (!(CANDIDAT > GARDE)) return false;
  if (std::isinf(GARDE) || std::isinf(CANDIDAT)) return true;
  return CANDIDAT - GARDE > UTI_LI_TOL_EGALITE * std::max(std::abs(CANDIDAT), std::abs(GARDE));
}

// UTI_LI_PV_PC for several lines of the same abscissae XV: line c (ZV(c))
// onto ZC(c). When every line has as many ordinates as XV and every ZC(c)
// the same size, the cells are walked once for all the lines; each line's
// cells are those UTI_LI_PV_PC makes of it alone.
void UTI_LI_PV_PC_LIGNES(std::span<const double> XV, std::span<const std::span<const double>> ZV, double PAS,
                         double X_ORIG, std::span<const std::span<double>> ZC);

// What a retabulation onto NC cells of step PAS from X_ORIG does that
// depends on the abscissae XV alone: which cells take the first and the
// last value, which are means and over which pieces of which segments.
// Made once (UTI_LI_DECOUPER_PV_PC), it serves every line of those
// abscissae (UTI_LI_PV_PC_LIGNES below), so that the walk over the cells
// is not made again for each line (a host's lines of one study share their
// abscissae).
struct UTI_T_DECOUPE_PV_PC {
  struct Morceau {  // a piece [x, fin] of a cell on one segment
    enum Genre : std::uint8_t { INVERSE, QUOTIENT, CONSTANTE };
    double TA = 0.0, TB = 0.0;  // x and fin from the segment's start
    double W = 0.0;             // fin - x
    double D = 0.0;             // the segment's step, or its exact reciprocal (INVERSE)
    std::uint32_t SEGMENT = 0;  // 0-based
    std::uint32_t CELLULE = 0;  // 0-based
    Genre GENRE = INVERSE;      // CONSTANTE: a segment of no length (the value after it)
    bool REPRISE = false;       // starts where the piece before ended, on the same segment
    bool PREMIER = false;       // the first piece of its cell
    bool DERNIER = false;       // the last piece of its cell
  };
  std::vector<double> X;  // the abscissae, step, origin and cells it was made of
  double PAS = 0.0;
  double X_ORIG = 0.0;
  int NC = 0;
  std::vector<Morceau> MORCEAUX;
  std::vector<std::uint32_t> PREMIERES;  // the cells of the first value
  long DERNIERE = -1;                    // the cell of the last value (-1: none)
  std::size_t MOYENNES_DEBUT = 0, MOYENNES_FIN = 0;  // the cells of a mean
  double INV_PAS = 0.0;                  // the step's exact reciprocal, else 0
  // The cells written, one after the other: those of the first and last
  // values and of the means; every other cell is 0.
  std::size_t ECRITES_DEBUT = 0, ECRITES_FIN = 0;
};
void UTI_LI_DECOUPER_PV_PC(std::span<const double> XV, double PAS, double X_ORIG, int NC, UTI_T_DECOUPE_PV_PC& D);
// UTI_LI_PV_PC_LIGNES by the cut D: line c (as many ordinates as D's
// abscissae) onto ZC(c) (D's cells), the cells UTI_LI_PV_PC makes of it.
void UTI_LI_PV_PC_LIGNES(const UTI_T_DECOUPE_PV_PC& D, std::span<const std::span<const double>> ZV,
                         std::span<const std::span<double>> ZC);

// ---- reading a line and its jumps -------------------------------------------------------
// A line is its ordinates Z at ascending abscissae X, linear between its
// points and 0 outside them. It jumps where two equal abscissae carry
// different ordinates, and at its start when its ordinate there is not 0
// (the line is 0 before it); a difference within 1e-7 of the line's largest
// ordinate is no jump (the two sides of a kink extended to a double
// abscissa). A load standing on a jump reads either side; a moving load
// reaches both only placed on it. Both moving-load paths read their lines
// and place their loads on the jumps through these routines.

// The jumps of the lines Z (each over the abscissae X), ascending, once each.
std::vector<double> UTI_LI_SAUTS(std::span<const double> X, std::span<const std::span<const double>> Z);
// The jumps of the line Z whose largest |ordinate| (UTI_LI_MAX_ABS of its
// points over X) the caller has: the same.
std::vector<double> UTI_LI_SAUTS(std::span<const double> X, std::span<const double> Z, double MAX_ABS_Z);
// The kinks of the lines Z (each over the abscissae X), ascending, once
// each: the abscissae given twice or more (a section's own points, a bar's
// end) where the slope of the segment that ends there and that of the one
// that starts there differ beyond rounding and by more than ten times the
// same difference at the points on either side (a line smooth across a
// node changes its slope as much at its neighbours); the line's last
// segment (its fall to 0 beyond the deck) is not read. A contact across a
// kink (the peak of a moment's line at its section) takes the line's own
// integral, as across a jump: a grid's cells would cut the peak.
std::vector<double> UTI_LI_PLIS(std::span<const double> X, std::span<const std::span<const double>> Z);
// The kinks of the line Z whose largest |ordinate| (UTI_LI_MAX_ABS of its
// points over X) the caller has: the same.
std::vector<double> UTI_LI_PLIS(std::span<const double> X, std::span<const double> Z, double MAX_ABS_Z);
// The first index k of each pair of equal abscissae X(k) = X(k + 1), ascending
// (where the jumps and kinks of any line over X can be): found once, it
// serves every line over the same abscissae.
std::vector<std::size_t> UTI_LI_DOUBLES(std::span<const double> X);
// UTI_LI_SAUTS and UTI_LI_PLIS of the line Z, the pairs of equal abscissae
// of X given (UTI_LI_DOUBLES of X): the same.
std::vector<double> UTI_LI_SAUTS(std::span<const double> X, std::span<const double> Z, double MAX_ABS_Z,
                                 std::span<const std::size_t> DOUBLES);
std::vector<double> UTI_LI_PLIS(std::span<const double> X, std::span<const double> Z, double MAX_ABS_Z,
                                std::span<const std::size_t> DOUBLES);
// The distance within which an abscissa stands on a jump of a line over X
// (rounding of a position's sums, far below any step).
double UTI_LI_TOLERANCE_SAUT(std::span<const double> X);
// The ordinate at x of the line (X, Z), an abscissa within TOL of an end on
// it. On equal abscissae within TOL of x, the first of their ordinates (the
// side before them), or with APRES the last (the side after them), unless
// that last is the line's fall to 0 at its end (only 0 after it): then the
// one before it, the value at the end's own point (at a deck's end that
// ends on a section, the node beyond the section); at the start, Z(1).
// Elsewhere the line on the segment that ends at x, or with APRES the one
// that starts there. CURSEUR, when given, is where the last reading of a
// walk along the line stood (0 at first), from where the segment is sought
// and which it updates: the same value as the plain search, in a few
// comparisons for a load moved by small steps.
double UTI_LI_VALEUR_COTE(std::span<const double> X, std::span<const double> Z, double x, bool APRES, double TOL,
                          std::size_t* CURSEUR = nullptr);
// The integral of the line (X, Z) over [A, B] (0 when B <= A; a double
// abscissa adds nothing); CURSEUR as for UTI_LI_VALEUR_COTE.
double UTI_LI_INTEGRALE(std::span<const double> X, std::span<const double> Z, double A, double B,
                        std::size_t* CURSEUR = nullptr);
// The shifts d in (-PAS, 0) of a grid of positions of step PAS that stand a
// point of the load (POINTS: its abscissae at the grid's first position) on
// a jump: the grid moved back by -d, ascending, once each; a point that a
// position of the grid already stands on a jump gives none.
std::vector<double> UTI_LI_DECALAGES_SAUTS(std::span<const double> POINTS, std::span<const double> SAUTS, double PAS);

// ---- placing a moving load on the jumps -------------------------------------------------
// A moving load is placed at the positions of a grid of constant step; on a
// line with jumps the best placement may stand an axle on a jump (a point
// axle reading either side, a contact taking the whole of one side), which
// the plain grid does not reach. The grids that do are searched besides it,
// an extreme one of them beats beyond rounding replacing the plain grid's.

// A grid of the load's positions: moved back by -DECALAGE (in (-step, 0];
// one position more when moved), its point axles reading the side after a
// jump they stand on with APRES (else the side before).
struct UTI_T_GRILLE {
  double DECALAGE = 0.0;
  bool APRES = false;
};
// The grids besides the plain one (no shift, the side before) for the load
// whose contact edges and point axles stand at BORDS, the point axles among
// them at PONCTUELS, at the first position of the plain grid of step PAS, on
// lines that jump at SAUTS: the plain grid read after the jumps when the
// load has point axles; each grid that stands an edge or a point axle on a
// jump, read before; each that stands a point axle on one, read after.
// None on lines without a jump.
std::vector<UTI_T_GRILLE> UTI_LI_GRILLES_SAUTS(std::span<const double> BORDS, std::span<const double> PONCTUELS,
                                               std::span<const double> SAUTS, double PAS);
// The grids besides the plain one and the jumps' (DEJA) that stand a point
// of the load (POINTS: its contacts' centres and edges, at the first
// position of the plain grid of step PAS) on a kink of the lines (PLIS),
// read before: an axle over a moment's section, where its line peaks, or a
// contact's edge there. None on lines without a kink.
std::vector<UTI_T_GRILLE> UTI_LI_GRILLES_PLIS(std::span<const double> POINTS, std::span<const double> PLIS, double PAS,
                                              std::span<const UTI_T_GRILLE> DEJA);
// The grid shift (in (-PAS, 0], 0 for the plain grid) that moves the load by
// T from the plain grid's first position, up to whole steps.
double UTI_LI_DECALAGE(double T, double PAS);
// The extremes of a moving load over its plain grid (g = 0) and NB more
// (g = 1..NB, NB read once the plain grid's are computed: CALCULER(0) may
// set it): CALCULER(g, MAX, MIN) computes those of grid g (false: a
// failure, which ends the search: false); the plain grid's are kept, and a
// later grid's extreme replaces the kept one only when it beats it beyond
// rounding (UTI_LI_DEPASSE: a tie keeps the earlier placement); GARDER(e, g)
// is told each extreme kept (e 0 the maximum, 1 the minimum), the plain
// grid's included, so that the caller keeps its placement.
bool UTI_LI_EXTREMES_GRILLES(const std::size_t& NB, const std::function<bool(std::size_t, double&, double&)>& CALCULER,
                             const std::function<void(int, std::size_t)>& GARDER, double& MAX, double& MIN);

// ---- between the positions of a grid ------------------------------------------------------
// A moving load's extreme lies between the positions of its grid: the best
// position of a grid is only where the search of the true one starts.
// The position in [A, B] where F is largest, from X0 (F(X0) = F0, the best
// position of a grid, A and B its neighbours or the ends of the positions
// allowed): golden sections and parabolas through the three best positions
// (Brent's search) until the bracket is within TOL (m) of the best. X0 is
// kept unless a position beats it beyond rounding (UTI_LI_DEPASSE): a grid
// that already stands on the extreme keeps its placement and its value.
// NB_VALEURS: F's evaluations.
struct UTI_T_AFFINAGE {
  double X = 0.0;
  double F = 0.0;
  int NB_VALEURS = 0;
};
UTI_T_AFFINAGE UTI_LI_AFFINER_MAXIMUM(const std::function<double(double)>& F, double A, double B, double X0, double F0,
                                      double TOL);
// Where F stays at its largest over a stretch of positions (a tandem
// astride the peak of a line of equal slopes on either side: every position
// with one axle on each side gives the same moment), the extreme has no one
// position, and the one a search stops at depends on where it started (the
// grid's alignment, the deck listed the other way, its bars cut): the
// middle of the stretch stands for them all. From X, the best position
// found (F(X) = FX): when F read a thousandth of PAS on one side of X
// (within [A, B]) stays within rounding of FX (UTI_LI_TOL_EGALITE of it),
// the stretch's ends are sought in [A, B], by steps of PAS outward then by
// halves to TOL, and its middle is returned with its value; otherwise, or
// when F at the middle falls below the stretch (two stretches a step
// apart), X and FX. NB_VALEURS: F's evaluations.
UTI_T_AFFINAGE UTI_LI_MILIEU_PALIER(const std::function<double(double)>& F, double A, double B, double X, double FX,
                                    double PAS, double TOL);
// The best position between a grid's positions: UTI_LI_AFFINER_MAXIMUM
// within PAS of X (inside [A, B]), then the middle of the flat top it may
// stand on (UTI_LI_MILIEU_PALIER over [A, B]). NB_VALEURS: both searches'.
UTI_T_AFFINAGE UTI_LI_AFFINER_AU_MILIEU(const std::function<double(double)>& F, double A, double B, double X,
                                        double FX, double PAS, double TOL);

}  // namespace UTI_LI
