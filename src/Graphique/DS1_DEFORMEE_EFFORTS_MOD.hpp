// DS1_DEFORMEE_EFFORTS_MOD: the geometry of the result curves along the
// bars, apart from their projection and drawing: the points of a bar's
// deformed shape (its nodes, eccentric ends through their rigid links and
// result points, each with its displacement per curve), the points of an
// effort or stress diagram laid off at right angles to the projected bar,
// and the share of the 20000-real echo area that each bar and point gets.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "Memoire/VUES.hpp"

namespace DS1_SEANCE {
struct Seance;
}

namespace DS1_DEFORMEE_EFFORTS_MOD {

// ---- deformed shape ------------------------------------------------------------------------

// One end of a bar: its node's coordinates (3, the third 0 in the plane),
// whether the end is eccentric and its eccentricity from the node.
struct Extremite {
  double X[3]{};
  bool excentree = false;
  double E[3]{};
};

// A bar's polyline before projection: NPTB points of NCOMP coordinates
// (NCOMP = 3 for grids, the deflection along the third axis, else NDIM) and
// per curve their displacements; point order: the first node when its end
// is eccentric, the first end, the result points, the second end, the
// second node when eccentric.
struct PolyligneBarre {
  int ncomp = 0, nptb = 0;
  std::vector<double> pos;                 // nptb x ncomp
  std::vector<std::vector<double>> depl;   // per curve, nptb x ncomp
};

// Builds the polyline of one bar of a structure of type `type_pb` (210,
// 220, 310): the ends, the node blocks of each curve in DPNED (NDL values a
// block, `nc` blocks a node) of its two nodes, its axis (first end O,
// direction cosines c), and its result points in RSBR (NV = 1 + nc NDIM
// reals each: the abscissa, then per curve the NDIM components).
void DS1_POLYLIGNE_DEFORMEE(int type_pb, int nc, const Extremite (&ext)[2], std::span<const double> noeud1,
                            std::span<const double> noeud2, const double (&O)[3], const double (&c)[3],
                            std::span<const double> points, PolyligneBarre& p);

// The deformed positions of curve k (1-based): position + coefficient x
// displacement, nptb x ncomp.
void DS1_POSITIONS_DEFORMEES(const PolyligneBarre& p, int k, double coefficient, std::vector<double>& deformees);

// ---- diagrams ------------------------------------------------------------------------------

// A bar seen in the drawing plane: its first end a, the unit vector u from a
// to b ((0, 0) for a bar seen end-on), r = projected length / true length.
struct BarreProjetee {
  double xa = 0, ya = 0, ux = 0, uy = 0, r = 0;
};

// The NPT + 2 points of curve k (1-based) of a diagram: on the bar at the
// first result point's abscissa, the NPT values laid off at right angles
// (coefficient x value, to the left of a -> b for a positive value), on the
// bar again at the last abscissa. `points`: NPT x (1 + nc) reals.
void DS1_POINTS_DIAGRAMME(const BarreProjetee& b, int nc, int k, double coefficient, std::span<const double> points,
                          std::vector<double>& x, std::vector<double>& y);

// ---- echo area -----------------------------------------------------------------------------

inline constexpr std::int32_t DS1_TAILLE_ECHO = 20000;

// What goes into the echo: bars numbered 1.. among the drawn ones are left
// out against a threshold growing by `pas_barres`; within a bar, points
// against `limite_points` (all when the limit reaches the bar's points).
struct BudgetEcho {
  double pas_barres = 0;
  std::int32_t limite_points = 0;
};
// The deformed shape's budget: nb drawn bars, np their points, w reals a
// point. The diagrams': nb bars with values, np their value points, nv reals
// a value point. One real of the area is kept for the end mark; steps are
// reals (whole steps would leave out every bar once they reach 1).
BudgetEcho DS1_BUDGET_ECHO_DEFORMEE(std::int32_t nb, std::int32_t np, std::int32_t w);
BudgetEcho DS1_BUDGET_ECHO_DIAGRAMME(std::int32_t nb, std::int32_t np, std::int32_t nv);
// The retained flags of n items (bars or points) against a growing
// threshold: item j is retained while j is below the threshold, else left
// out and the threshold grows by its step.
std::vector<bool> DS1_RETENUS(std::int32_t n, double pas);
// The point step of a bar of n points under the limit (n + 1: all).
double DS1_PAS_POINTS(std::int32_t n, std::int32_t limite);

// ---- the drawings ---------------------------------------------------------------------------
// Modes: 0 draw, 1 mark the points, 2 pick the point nearest a box (its
// number returned, negative on the upper curve of an envelope, 0 none), 3
// write the values of one point (its number given, the sign choosing the
// curve), 4 the echo of the interactive rescaling: the echo area of
// DS1_COURBES_MOD (blocks per bar, the stride, the coefficient) filled,
// nothing drawn; mode 2 also leaves the picked point there; 5 the extent:
// the drawing's extrema widened by the points mode 0 would draw, nothing
// drawn; 6 the count: point given back as the curve's number of points,
// negated for an envelope (whose negative numbers name its second curve),
// nothing drawn. The tables are those of the results reading (DPNED, LPBR,
// RSBR, 1-based in VB / KB); VB / KB hold the structure's kernel. Points are
// numbered over all bars in bar order, drawn or not; in mode 3 a number that
// names no point (DS1_POINT_SUR_COURBE) writes nothing.
enum Mode : int { MODE_DESSIN = 0, MODE_MARQUES = 1, MODE_PIQUER = 2, MODE_VALEURS = 3, MODE_ECHO = 4,
                   MODE_ETENDUE = 5, MODE_NB_POINTS = 6 };

// True when `point` names a point of a curve of n points on each of its nc
// curves: 1..n on the first, -1..-n on the second of an envelope (nc 2).
bool DS1_POINT_SUR_COURBE(std::int64_t point, int nc, std::int64_t n);

// Whether the value of one of an envelope's two curves is written above its
// point (false: below), the heights drawn at the point being p its own, q
// the other curve's and b the bar's; `place` the height a value needs
// beside its point. Outside the other two it goes outside; between them, on
// the bar's side when it fits there, else where the room is wider; at one
// place with the other curve, the first curve's above.
bool DS1_VALEUR_AU_DESSUS(double p, double q, double b, double place, bool premiere);

// The deformed shape of nc curves (2 for an envelope) at the coefficient
// (0 draws at 50).
void DS1_DESSINDEFORMEE(DS1_SEANCE::Seance& seance, int mode, int couleur, int nc, double coefficient,
                        std::int32_t DPNED, std::int32_t LPBR, std::int32_t RSBR, const double* boite, int& point,
                        VUES::VueV VB, VUES::VueK KB);
// The diagram of one component along the bars.
void DESSIN_SELECTION_EFFORTS(DS1_SEANCE::Seance& seance, int mode, int couleur, int nc, double coefficient,
                              std::int32_t LPBR, std::int32_t RSBR, const double* boite, int& point, VUES::VueV VB,
                              VUES::VueK KB);

}  // namespace DS1_DEFORMEE_EFFORTS_MOD
