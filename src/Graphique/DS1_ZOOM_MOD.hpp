// DS1_ZOOM_MOD: the zoom by mouse of the drawing window and the zoom undo
// table.
//
// A zoom line reads "zoom f x y": the point at the relative position (x, y)
// of the current view (0 left or bottom, 1 right or top) becomes the centre
// of the new view, magnified f times. The table keeps the factors of the
// last five zooms applied (a negative entry a y/x stretch of its absolute
// value) so that they can be undone and redone by zoom lines about the
// centre; a new zoom drops what was undone (nothing is left to redo). Nothing
// here changes the view: the lines go to the decoder.
//
// State: the table and its counts, in the drawing session (EtatZooms).
// Single thread only.
#pragma once

#include <array>
#include <string>

#include "Graphique/DS1_INIT_ENV_MOD.hpp"
#include "Graphique/DS1_INIT_SAISIE_MOD.hpp"
#include "Graphique/DS1_X2A_MOD.hpp"
#include "Graphique/DS1_X2_MOD.hpp"
#include "Graphique/DS1_XMNF_MOD.hpp"
#include "Graphique/XXDS7_PIL_MOD.hpp"
#include "Memoire/CAR_MOD.hpp"
#include "Memoire/VUES.hpp"

namespace DS1_ZOOM_MOD {

// The zoom undo table of a drawing session.
struct EtatZooms {
  std::array<double, 7> UND_TABUND{};  // entries 1 to 6 (0 unused)
  int UND_NBZOOM = 0;                  // the entry the next undo reads (0: none)
  int UND_NBREDO = 0;                  // undone zooms a redo may restore
};

// A number of a composed command line: 8 columns, a sign column, the
// digits and as many decimals as fill the field.
std::string DS1_NOMBRE8(double v);

// Mode 0 records the factor on top (the oldest dropped beyond five), mode 1
// clears the table; other modes do nothing.
void DS1_REMPLITAB_UNDOZOOM(EtatZooms& zooms, int mode, double facteur);

// Mode 0 the undo line, 1 the redo line into chaine (its first 23
// characters): "zoom    " or "zoom y " with the factor in 8 columns and
// " 0.5 0.5"; lg 23. Nothing to undo or redo: lg 1 (a blank), the table as
// it was, and a message line saying so (the relay of message lines).
void DS1_LECTURETABCOMMAND_UNDOREDOZOOM(EtatZooms& zooms, const DS1_INIT_SAISIE_MOD::Relais& relais, int mode, int& lg,
                                        std::string& chaine);

// The zoom line of a box drawn from (x1, y1) to (x2, y2) in a drawing zone
// x0 .. x1z, y0 .. y1z: the box made 4 wide by 3 high about the middle of
// the clicks, the factor the zone's width over the box's (the box 1 wide
// when the clicks share their x); "zoom " and the factor, the relative x
// and y in 8 columns each, blank-separated: 31 characters.
std::string DS1_LIGNE_ZOOMAVEC2POINTS(double x1, double y1, double x2, double y2, double x0, double x1z, double y0,
                                      double y1z, double& facteur);

// Option 1: the relative x in the current view of the centre of the
// horizontal scroll cursor; 2: the relative y of the vertical one; 3: both
// cursors computed again from the view window and drawn (nothing
// returned). A drawing wider or higher than 100000 units: both 0.5, the
// cursors left. DEFIL: the scroll-bar record (the window's own by default).
void DS1_CALCUL_COEFFXY_ZOOM(const DS1_X2A_MOD::Vue& vue, const DS1_X2_MOD::Etendue& etendue,
                             const XXDS7_PIL_MOD::Postes& postes, DS1_INIT_ENV_MOD::Fenetre& fenetre, int option,
                             double& x, double& y);
void DS1_CALCUL_COEFFXY_ZOOM(const DS1_X2A_MOD::Vue& vue, const DS1_X2_MOD::Etendue& etendue,
                             const XXDS7_PIL_MOD::Postes& postes, const DS1_INIT_ENV_MOD::Fenetre& fenetre, int option,
                             double& x, double& y, DS1_XMNF_MOD::Defil& DEFIL);

// Zoom by two points: two clicks in the drawing zone, the factor recorded,
// the zoom line handed over (a blank when a click was cancelled), the
// requests made through the relays.
void DS1_ZOOMAVEC2POINTS(EtatZooms& zooms, const DS1_INIT_SAISIE_MOD::Relais& relais,
                         const XXDS7_PIL_MOD::Postes& postes, const DS1_INIT_ENV_MOD::Fenetre& fenetre, VUES::VueK KA,
                         CAR_MOD::TabCar& CAR);

}  // namespace DS1_ZOOM_MOD
