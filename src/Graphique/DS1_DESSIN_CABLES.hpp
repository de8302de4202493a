// The drawing of the prestressing cables: each cable's trace along its
// cubic Hermite spans, ten samples a span, with end markers, the cable's
// numbers in a grid of label cells (one number a cell over the whole
// table), its point markers and point symbols; the pick of a cable by a box.
//
// The cable drawing table (4 words a cable: number, display code, the two
// label cells) and the extent boxes (4 reals a cable: smallest and largest
// x, smallest and largest y of the projected trace, all zero while not
// computed) belong to the drawing views, which hand them in a context with
// the user window, the show-selections mode, the character and marker
// sizes and the output. Display code, read through the digits of its
// absolute value: sign negative deselected; units to hundreds the cable's
// colour; thousands 0 hidden, 1 own colour, 2 colour 0, 3 colour 5;
// ten-thousands 1 numbers; hundred-thousands 1 point markers; millions 1
// markers and symbols.
//
// Called by the drawing command, the central redraw (draw and picks), the
// search command and the load drawing (prestress). No module data.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "Graphique/DS1_SORTIE_DESSIN.hpp"

// Words of one entry of the cable drawing table (1-based).
inline constexpr int DS1_CAB_LG_ENTREE = 4;
inline constexpr int DS1_CAB_NUM = 1, DS1_CAB_ICOD = 2, DS1_CAB_ICEL1 = 3, DS1_CAB_ICEL2 = 4;
// Code of a new entry: own colour 13, drawn, nothing written.
inline constexpr std::int32_t DS1_CAB_CODE_INITIAL = 1013;

// What the cable drawing needs of the drawing views for one call.
struct DS1_CONTEXTE_CABLES {
  DS1_SORTIE_DESSIN* sortie = nullptr;
  int ITYPE = 210;                  // 210 plane frame, 220 grid, 310 space frame
  std::span<std::int32_t> TABLE;    // DS1_CAB_LG_ENTREE words a cable
  std::span<double> BOITES;         // 4 reals a cable
  double FEN_XMIN = 0, FEN_XMAX = 1, FEN_YMIN = 0, FEN_YMAX = 1;  // user window
  bool SELECTIONS = false;          // show-selections mode
  double W = 0, H = 0;              // character width and height, user units
  double TAILLE_MARQUE = 1;         // node marker size and type
  int TYPE_MARQUE = 1;
};

// Samples of one span of a trace: from point I to point J (1-based), 11
// samples of 3 coordinates (z 0 for a plane frame), sample 1 point I.
struct DS1_TRAVEE_CABLE {
  int I = 0, J = 0;
  std::array<std::array<double, 3>, 11> P{};
};

// The spans of a built trace (n points, TAB_XYZ and TAB_XYZP 3 x n
// column-major, TAB_SPL_T the spline parameter): every point i < n not of
// type 6 starts a span to i + 1, or to i + 2 over a point of type 6; each
// coordinate (z only when ndim is 3) is the Hermite cubic of its end values
// and slopes, sampled at ten equal steps; a span of no positive width is
// left out.
std::vector<DS1_TRAVEE_CABLE> DS1_TRAVEES_CABLE(int ndim, std::span<const int> TYP,
                                               std::span<const double> TAB_XYZ,
                                               std::span<const double> TAB_SPL_T,
                                               std::span<const double> TAB_XYZP);

// Draws or searches the cables of the table (NLST 0, in table order) or the
// first NLST numbers of XLST (list order; a number not in the table is
// passed over). IMODE 0 draw; 1 the first cable whose trace meets BOX
// (drawing-zone x0, y0, x1, y1); 2 the cables whose stored box lies inside
// BOX (a cable without a stored box is read, its box stored, not reported);
// other values search without recording. ICOUL non-zero replaces every
// cable's colour. NTROUV and XTROUV (numbers) out. Failures are reported by
// message 1104 (status: 1 no memory, 2 database, 4 to 8 the trace cannot be
// built). statut out: the status reported, 0 when none.
void DS1_DESSIN_LISTECABLEPRECONTRAINTE(DS1_CONTEXTE_CABLES& ctx, int IMODE, int ICOUL, int NLST,
                                        const double* XLST, const double* BOX, int& NTROUV,
                                        double* XTROUV, int& statut);

// Label cell of a user point in the grid of the call (1-based).
struct DS1_GRILLE_NUMEROS {
  double XMIN = 0, YMIN = 0, LW = 1, R = 1;
  int NROWS = 1;
  int CELLULE(double x, double y) const;
};
// The grid of a table whose largest cable number is nmax, for character
// width w, height h and the user window.
DS1_GRILLE_NUMEROS DS1_GRILLE_NUMEROS_CABLES(std::int32_t nmax, double w, double h, double xmin,
                                             double xmax, double ymin, double ymax);
