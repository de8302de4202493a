// DS1_ANALYSE_MOD: the click analysis of the drawing window's mouse loop.
//
// One position and key code are classified against the zones of the window
// in a fixed order (top bar, the columns of the left bar, scroll bars, echo
// and message strips, legend handles, drawing zone) and the first zone that
// holds is handled: a command line composed and handed to the decoder, a
// pull-down menu or a mouse tool opened, a button's state changed, or
// nothing. CONT tells the loop whether to read another position (1) or to
// go back to the decoder (0). Every inequality is strict.
//
// The mouse writes command-language variables: 138 the active colour
// button plus one; 345 to 348 the last box drawn in the drawing zone (xmin,
// ymin, xmax, ymax).
//
// State: the analysis between clicks (search pending, selection open,
// result family and component, the drawing zone's first corner) and the
// relay of the window furniture, in the drawing session (EtatAnalyse).
// Single thread only.
#pragma once

#include <array>
#include <functional>
#include <string>

#include "Graphique/DS1_INIT_ENV_MOD.hpp"
#include "Graphique/DS1_INIT_SAISIE_MOD.hpp"
#include "Graphique/DS1_LEC_FICHPARAM_MOD.hpp"
#include "Graphique/DS1_SOURIS_MOD.hpp"
#include "Graphique/DS1_XMNF_MOD.hpp"
#include "Graphique/XXMNU_MOD.hpp"
#include "Memoire/CAR_MOD.hpp"
#include "Memoire/VUES.hpp"

namespace DS1_SEANCE {
struct Seance;
}

namespace DS1_ANALYSE_MOD {

using Coordb = DS1_XMNF_MOD::CoordB;  // COORDB(1..53)
using Defil = DS1_XMNF_MOD::Defil;    // DS1_ENV_DEFIL(1..18)

// The window layout the zones are tested against (the loop hands the
// window's own tables): the result menus write COORDB(29..34), a scroll
// cursor's drag DEFIL(17) and DEFIL(18).
struct Disposition {
  const XXMNU_MOD::Coordm& COORDM;
  Coordb& COORDB;
  Defil& DEFIL;
};

// A piece of furniture to draw again: a button (left edge, top, width,
// height, label, state 1 raised / 2 pressed, text colour), a colour button,
// an arrow button, a top-bar item highlighted (etat 1) or restored (0), a
// filled rectangle of a colour, a scroll cursor erased (numero: its bar).
struct Trace {
  enum Genre { BOUTON, BOUTON_COULEUR, FLECHE, ITEM_BARRE, RECTANGLE, CURSEUR } genre;
  int numero = 0;
  double x = 0, y = 0, w = 0, h = 0;
  std::string libelle;
  int etat = 0, couleur = 0;
};
// The furniture drawn in the window (nothing while the graphics kernel is
// closed), with the top bar's table COORDM.
void DS1_TRACE_FENETRE(const DS1_LEC_FICHPARAM_MOD::ParametresDessin& parametres,
                       const DS1_INIT_ENV_MOD::Fenetre& fenetre, const DS1_XMNF_MOD::CoordM& COORDM, const Trace& t);

// The analysis' state in a drawing session. A search sent by a right click,
// its menu not yet asked, is the mouse loop's flag (DS1_SRS_RECHERCHE: the
// loop reads no new position while it is set).
struct EtatAnalyse {
  int DS1_SRS_ETATSELECTION = 1;  // 1 no selection open, 2 between "selec debut" and "selec fin effet"
  int DS1_SRS_FAMILLE = 0;        // open result family: 0, 1..5, -6 / 6 the display
  int DS1_SRS_COMPOSANTE = 0;     // component row pressed, 0 none
  // The furniture's drawing (DS1_TRACE_FENETRE in the session's window);
  // a caller may put its own in its place.
  std::function<void(const Trace&)> DS1_TRACE;
  // The work field of the result menus and the list flag (1 after one of
  // the first five result buttons, 0 after "Visu").
  std::string TRAVAIL = std::string(23, ' ');
  int LG_TRAVAIL = 0;
  int DRAPEAU_LISTE = 0;
  // The first corner of a click in the drawing zone, the second corner.
  double XC = 0, YC = 0, XD = 0, YD = 0;
};

// The states of the menu mode set up: no search, no selection, no family,
// no active colour.
void DS1_INIT_ETAT_ANALYSE(EtatAnalyse& analyse, DS1_SOURIS_MOD::EtatBoucle& souris, XXMNU_MOD::EtatBarre& barre);
// Gives the window layout's set-ups the clearing of the zoom undo table
// and of this state (the other services left as they are), and the mouse
// loop this analysis.
void DS1_INSTALLER_SERVICES(DS1_SEANCE::Seance& seance);

// The analysis of one click (X, Y in metres of the display) against the
// window's tables.
void DS1_ANALYSEPOSITIONSOURISBARREMENU(DS1_SEANCE::Seance& seance, double X, double Y, int KEY,
                                        const XXMNU_MOD::Coordm& COORDM, Coordb& COORDB, Defil& DEFIL, VUES::VueV VA,
                                        VUES::VueK KA, VUES::VueV VB, VUES::VueK KB, CAR_MOD::TabCar& CAR, int& CONT);

// "cherche " and the box of +-0.001 about (x, y) in four 8-column fields:
// 43 characters.
std::string DS1_LIGNE_RECHERCHE(double x, double y);

// The placement tool of the reference mark (kind 24) or of the legend's top
// edge, left edge or corner (25, 26, 27): one point, its line "ref     " or
// "legende " with the offsets from the frame's lower-left corner (25
// characters), a blank when cancelled; the requests made through the relays.
void DS1_SELECTECHOUSER_REPERELEGENDESELECT(const DS1_INIT_SAISIE_MOD::Relais& relais, int genre, int nb_points,
                                            VUES::VueK KA, CAR_MOD::TabCar& CAR);

}  // namespace DS1_ANALYSE_MOD
