// DS1_SOURIS_MOD: the mouse loop of the drawing window in the mouse-menu
// mode and the map of its screen zones.
//
// The principal decoder runs the loop for SOURIS while the drawing mode is
// open: a position is read (in metres of the window, through the
// workstation's own transformation), classified against the zones of the
// window in a fixed order, and handed to the click analysis, until the
// analysis leaves its continue flag at 0 (it has handed a command line to
// the decoder, or opened something that ends the loop). The line reader
// then hands the decoder the word "souris" after each command, so that the
// loop and the decoder alternate.
//
// The click analysis belongs to the menus and is installed by them
// (DS1_FIXER_ANALYSE); until it is, a click on the window's furniture is
// answered by message 2191 and the loop asks for another one.
//
// When the window can give no more input (no display and no event left,
// or the display gone), the loop ends and the window's reading level with
// it: a data file or a scripted session never waits.
//
// State: the last position and key, the flags between runs, the installed
// analysis, in the drawing session (EtatBoucle; the drawing zones are the
// drawing views'). Single thread.
#pragma once

#include <array>
#include <span>
#include <string>

#include <functional>

#include "Graphique/DS1_INIT_ENV_MOD.hpp"
#include "Graphique/DS1_X2A_MOD.hpp"
#include "Graphique/DS1_XMNF_MOD.hpp"
#include "Memoire/CAR_MOD.hpp"
#include "Memoire/VUES.hpp"

namespace DS1_SOURIS_MOD {

// Kept between runs of the loop.
struct EtatSouris {
  double X = 0, Y = 0;   // last position read, metres of the window
  int KEY = -1;          // code that ended the last request (-1: none)
  bool clavier = false;  // the last key read was 25
  int CONT = 0;          // the analysis' continue flag
  int touche_sauvee = 0;
};

// The zones, in the order they are tested.
enum Zone : int {
  ZONE_BARRE_HAUT = 1, ZONE_BOUTONS = 2, ZONE_COULEURS = 3, ZONE_SELECTION = 4, ZONE_RESULTATS = 5,
  ZONE_MENU_RESULTATS = 6, ZONE_CHARGES = 7, ZONE_DEFIL_DROIT = 8, ZONE_DEFIL_BAS = 9,
  ZONE_FLECHE_COMMANDES = 10, ZONE_TOUCHE_25 = 11, ZONE_COMMANDES = 12, ZONE_FLECHE_MESSAGES = 13,
  ZONE_MESSAGES = 14, ZONE_POIGNEES = 15, ZONE_DESSIN = 16, ZONE_AUTRE = 17
};

// The click analysis of the menus and the states of theirs the zones read,
// bound to the session the menus work in.
struct Analyse {
  std::function<void(double X, double Y, int KEY, int zone, const DS1_XMNF_MOD::CoordM& COORDM,
                     const DS1_XMNF_MOD::CoordB& COORDB, std::span<const std::string> BARRE,
                     std::span<const std::string> BARRG, VUES::VueV VA, VUES::VueK KA, VUES::VueV VB, VUES::VueK KB,
                     CAR_MOD::TabCar& CAR, int& CONT)>
      analyser;
  std::function<bool()> menu_resultats_ouvert;              // zone 6
  std::function<bool()> boutons_charges_actifs;             // zone 7
  std::function<bool(double X, double Y)> sur_une_poignee;  // zone 15: legend or reference handle
};
// The mouse loop's state in a drawing session.
struct EtatBoucle {
  EtatSouris DS1_SRS;
  // A right-button search is pending: the next analysis reuses X and Y.
  bool DS1_SRS_RECHERCHE = false;
  // A key imposed on the next analysis (0: none).
  int DS1_SRS_TOUCHEFORCEE = 0;
  // The last point request found the window's input ended.
  bool DS1_SRS_FINIE = false;
  Analyse ANALYSE;  // the installed click analysis
};
void DS1_FIXER_ANALYSE(EtatBoucle& souris, const Analyse& a);

// The zone of a click at (X, Y) ending with KEY, against the window's
// layout (bar tables, scroll-bar record, histories) and the drawing zone
// of the current output.
int DS1_ZONE_SOURIS(const EtatBoucle& souris, const DS1_INIT_ENV_MOD::Environnement& env, const DS1_X2A_MOD::Vue& vue,
                    double X, double Y, int KEY);

// The loop (SOURIS): returns when the analysis leaves CONT at 0, or when
// the window's input has ended.
void DS1_MENUSINTERACTIFS(EtatBoucle& souris, const DS1_INIT_ENV_MOD::Environnement& env, const DS1_X2A_MOD::Vue& vue,
                          CAR_MOD::TabCar& CAR, VUES::VueV VA, VUES::VueK KA, VUES::VueV VB, VUES::VueK KB);
// Reads one position for the loop by the window's last input status, and
// stores it in the variables XSOURIS and YSOURIS (skipped when undefined).
void DS1_SAISIECOORDSOURIS(EtatBoucle& souris, DS1_X2_MOD::Etendue& etendue, const DS1_X2A_MOD::Vue& vue,
                           const XXDS7_PIL_MOD::Postes& postes, double& X, double& Y, int& KEY, VUES::VueV VA,
                           VUES::VueK KA);
// One point request in metres of the window from (X, Y): the code that
// ended it in KEY; a request without a point gives X = Y = 0, KEY = -1.
void DS1_SAISESOURIS(EtatBoucle& souris, int type_echo, int mode, double& X, double& Y, int& KEY, int& statut);

}  // namespace DS1_SOURIS_MOD
