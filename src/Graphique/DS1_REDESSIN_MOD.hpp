// DS1_REDESSIN_MOD: the redraw of the projected drawing.
//
// Every drawing command ends here: the chain of records of the drawing
// format is walked in the order the records were appended and everything is
// drawn again from it (the structure projected anew, the selection steps
// replayed on an everything-visible state, cables, loads, legend lines and
// result curves handed to their owners' routines, results read again). The
// same walk serves the searches: in its other modes it asks each drawing
// routine whether the box catches one of its objects, collects what a box
// holds, or draws one result curve or a list of objects alone.
//
// Modes: 0 redraw; 1 pick (first hit: type and number); 2 pick in the
// selected curve; 3 highlight the selected curve; 4 restore it; 5 point
// value; 6 the curve for centring; 7 the structure alone; 8 collect the
// objects of type itypobj in the box; 9 draw only the listed objects of
// type itypobj; 10 the selected curve's number of points (as its drawing's
// count mode gives it back). Object types: 4 diagram, 5 deformed shape, 6 cable, 9 load
// records by case, 10 load records by rank, 21 node, 22 support, 23 bar.
//
// Module data: none between calls. Single thread; not re-entered.
#pragma once

#include <string_view>

#include "Graphique/DS1_CENTRAGE_MOD.hpp"
#include "Graphique/DS1_INIT_ENV_MOD.hpp"
#include "Graphique/DS1_SELECTION_MOD.hpp"
#include "Memoire/CAR_MOD.hpp"
#include "Memoire/VUES.hpp"

namespace DS1_SEANCE {
struct Seance;
}

// xybt: the search box in drawing-zone coordinates; xobrch, nobrch: the
// list given (mode 9), the list found (mode 8, room for every object), the
// number found (modes 1, 2) or the curve rank (2 to 6, 10); nobrch is also
// the hit flag (1, 2), the point position (5) and the count (10).
void DS1_DESSINDONNEESDEJAPROJETEES(DS1_SEANCE::Seance& seance, int ioptdes, const double* xybt, int& itypobj,
                                    double* xobrch, int& nobrch, VUES::VueV VB, VUES::VueK KB, CAR_MOD::TabCar& CAR);
// The window made to hold the drawing's extent (its extrema, widened by
// the curves about to be drawn): under the automatic framing a window they
// pass is fitted to them and what is drawn already drawn again in it (on
// the screen: a file cannot be erased); under a zoom the user chose the part
// outside is cut at the frame and, when quoi is given, warning 2360 names
// it.
void DS1_CADRER_SUR_DESSIN(DS1_SEANCE::Seance& seance, std::string_view quoi, CAR_MOD::TabCar& CAR, VUES::VueV VB,
                           VUES::VueK KB);
// The redraw of one object of the picture in a mode of the walk (3
// highlighted, 4 restored), for the selection of an object.
DS1_SELECTION_MOD::DessinObjet DS1_DESSIN_OBJET(DS1_SEANCE::Seance& seance, VUES::VueV VB, VUES::VueK KB,
                                                CAR_MOD::TabCar& CAR);
// What the window's set-ups ask of the drawing views: the graphics screen
// erased (its frame drawn again), the zoom undo table cleared and the stored
// picture redrawn (none without a computation zone).
DS1_INIT_ENV_MOD::Redessin DS1_REDESSIN_FENETRE(DS1_SEANCE::Seance& seance, CAR_MOD::TabCar& CAR, VUES::VueV VB,
                                                VUES::VueK KB);
// The walk's searches in a box (the modes above) for the centring tool.
DS1_CENTRAGE_MOD::Recherche DS1_RECHERCHE_DESSIN(DS1_SEANCE::Seance& seance, VUES::VueV VB, VUES::VueK KB,
                                                 CAR_MOD::TabCar& CAR);
