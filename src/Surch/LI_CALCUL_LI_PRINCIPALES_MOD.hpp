// LI_CALCUL_LI_PRINCIPALES_MOD: the principal influence lines of one studied
// object of a moving-load run, and their family.
//
// For a support or a bar section, each effect the run studies there is one
// block of the family: its influence line for a unit force or moment along
// each local axis of the deck bars (ranks 1 to 6) and each global axis
// (ranks 7 to 12), sampled at the points of the deck (abscissa along the
// deck). Only the ranks the run's cases load are computed (ILOC, IGLO); each
// block is one solve on the factorised stiffness, by reciprocity, the blocks
// of one object one request of the kernel facade's influence lines (their
// points shared, their solves side by side). Every block ends with two
// extra points of ordinate 0 (POINTS_FERMETURE): at the deck's end, where
// the line falls to 0, a jump as sharp as the one it has at the deck's
// start (it is 0 before it), so that a load reaches either end the same
// way; and one just after the deck's end (a ten-thousandth of the step),
// so that the line reaches 0 beyond it.
//
// A section's line jumps at the section (the efforts of either side): the
// kernel's steep segment there is made an exact jump, the section found on
// its bar whichever way the bar runs along the deck.
//
// Blocks: 1..NDL the efforts of a section (the reactions of a rigid
// support, the displacements of a node), NDL+1..2 NDL the displacements of a
// section (global axes), 2 NDL + 1.. its displacements in the bar's axes
// (the foundation's pressures follow them).
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "Memoire/VUES.hpp"

namespace LI_CALCUL_LI_PRINCIPALES_MOD {

// The points that close every block after the kernel's.
inline constexpr int POINTS_FERMETURE = 2;

// The family of one object.
struct T_FAMILLE_LI {
  int npts = 0;                         // points, the closing ones included
  std::vector<double> TAB_S;            // abscissae along the deck
  std::vector<int> TAB_DEB_PTS_BARRE;   // first point of each deck bar (1-based)
  std::vector<char> BARRE_LE_LONG;      // each deck bar runs along the deck (its end node the far end)
  std::vector<std::vector<double>> BLOCS;  // per block: npts x 12, rank r in column r (empty: not computed)
  // The column of rank r (1..12) of block b (1..); empty when not computed.
  std::span<const double> colonne(int b, int r) const;
};

// Kinds of studied objects.
enum Objet : int { OBJ_NOEUD = 1, OBJ_APPUI = 2, OBJ_SECTION = 3 };

// The number of points of the deck's lines (no line computed). Status of the
// kernel facade.
void LI_INIT_LI_PRINCIPALES(double pas, std::span<const int> barres, int& npts, VUES::VueV WA, VUES::VueV WB,
                            VUES::VueK KB, int& ier);

// The blocks b with demande[b - 1] true, for the object `num` (internal
// support, node or bar number; x the section's abscissa on its bar); npts_max the
// count LI_INIT_LI_PRINCIPALES gave. instable:
// set when the kernel reported a small pivot (equation in `equation`).
// ier: the kernel facade's code of the first failed block (0 when all went).
void LI_CALCUL_LI_PRINCIPALES(Objet objet, int num, double x, std::span<const char> demande, double pas,
                              std::span<const int> barres, std::span<const int> ILOC, std::span<const int> IGLO,
                              int ndl, int npts_max, T_FAMILLE_LI& f, bool& instable, int& equation, VUES::VueV WA,
                              VUES::VueV WB, VUES::VueK KB, int& ier);

// Whether LI_CALCUL_LI_PRINCIPALES solves lines on the stiffness for these
// blocks: one is asked for and the cases load a rank (ILOC, IGLO). A request
// that solves none leaves the kernel untouched (K is not factorised by it).
bool LI_LIGNES_RESOLUES(std::span<const char> demande, std::span<const int> ILOC, std::span<const int> IGLO,
                        int ndl);

}  // namespace LI_CALCUL_LI_PRINCIPALES_MOD
