// DS1_STRUCTURE_MOD: the structure drawing and the location of its objects
// in a box.
//
// The structure held by the kernel becomes a picture: bars as lines, nodes,
// hinges and supports as markers, user numbers as texts, a chevron at a
// bar's middle for its direction, its local axes as arrows and a segment
// from the node to each eccentric end. The management words decide what is
// drawn and how (DS1_X2B_MOD). The routine projects what is to be drawn,
// widens the extrema of the projected drawing, frames the zoom when that is
// still to do and sets the user window; then, by mode, draws it (0), stops
// (-1: the framing shared by the load and result drawings), or finds what a
// box holds (1: the first node, else the first bar it catches; 2: the bars
// wholly inside; 3: the nodes inside). A bar is drawn only when its word and
// display digit allow it; a node only as an end of such a bar; a support only
// at such a node.
//
// Module data: none; the work arrays live for one call. Single thread.
#pragma once

#include "Graphique/DS1_LEC_FICHPARAM_MOD.hpp"
#include "Graphique/DS1_RAPPELS_MOD.hpp"
#include "Graphique/DS1_X2A_MOD.hpp"
#include "Graphique/DS1_X2B_MOD.hpp"
#include "Graphique/DS1_X2_MOD.hpp"
#include "Graphique/XXDS7_PIL_MOD.hpp"
#include "Memoire/VUES.hpp"

namespace DS1_STRUCTURE_MOD {

enum Mode : int { MODE_CADRAGE = -1, MODE_DESSIN = 0, MODE_PREMIER = 1, MODE_BARRES = 2, MODE_NOEUDS = 3 };
// List kinds: only the listed nodes, supports, bars.
enum GenreListe : int { LISTE_NOEUDS = 21, LISTE_APPUIS = 22, LISTE_BARRES = 23 };
// What mode 1 finds.
enum Trouve : int { TROUVE_NOEUD = 21, TROUVE_BARRE = 23 };

}  // namespace DS1_STRUCTURE_MOD

// imode: see above; ityplst, nlst, xlst: the list kind and the internal
// numbers (reals) of the listed objects; lcentre: a framing still to do is
// made on this drawing's own extent (else on the accumulated extrema);
// xybt: the box (x1, y1, x2, y2) in drawing-zone coordinates, lower-left
// first (modes 1 to 3); ntrouv, xtrouv: what modes 1 to 3 found (xtrouv
// with room for every drawn bar or node). A kernel failure on a drawn bar
// ends the routine with message 1069, nothing drawn.
void DS1_GESTION_DESSIN_STRUCTURE(DS1_X2A_MOD::Vue& vue, DS1_X2_MOD::Etendue& etendue,
                                  const DS1_X2B_MOD::EtatFormat& format, const XXDS7_PIL_MOD::Postes& postes,
                                  const DS1_LEC_FICHPARAM_MOD::ParametresDessin& parametres,
                                  DS1_RAPPELS_MOD::Rappels& rappels, int imode, int ityplst, int nlst,
                                  const double* xlst, bool lcentre, const double* xybt, int& ntrouv, double* xtrouv,
                                  VUES::VueV VB, VUES::VueK KB);
