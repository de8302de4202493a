// DS1_CENTRAGE_MOD: the names of the result components on command lines
// and legend lines, the list of the generalised stresses, and the mouse
// tool that picks a result curve and rescales it.
//
// Component numbers, with NDL the degrees of freedom per node and NS = 2 D
// - 2 (D the number of coordinates): -1 the definition drawing, 0 the
// deformed shape, 1..NDL the internal forces, then NS stresses, NDL
// displacements, NS pressures; 20 + n the generalised stress n.
//
// State: the curve being centred, in the drawing session (Centrage).
#pragma once

#include <functional>
#include <span>
#include <string>

#include "Graphique/DS1_COURBES_MOD.hpp"
#include "Graphique/DS1_ECHO_MOD.hpp"
#include "Graphique/DS1_INIT_ENV_MOD.hpp"
#include "Graphique/DS1_INIT_SAISIE_MOD.hpp"
#include "Graphique/XXDS7_PIL_MOD.hpp"

namespace DS1_CENTRAGE_MOD {

// The curve being centred, handed to the echo during the drag.
struct Centrage {
  DS1_ECHO_MOD::CourbeEcho COURBE;
};

// Mode 0: the component label ("effort MZ   ", 12 with the blank after it;
// "contrg " and the number in 9 columns, 17; a blank line of length 0 below
// -1). Mode 1 (from -1 up): then a blank, the result kind's name (charg,
// comb, etat, phasg, env, surch, mode, spect, flamb, histo, incen by result
// type; blanks for another type), a blank and the case number in 9
// columns: 28 for an ordinary label.
void DS1_RENVOICHAINE_FCTVAL(int mode, int type_resultat, int cas, int composante, int type_pb, int& lg,
                             std::string& ligne);

// The centring line of a curve of that label at scale coefficient coef:
// "centr ", the label (at most 12 characters; "contrg" without its
// number), "coef " and the coefficient to one significant digit (fixed form
// "  2." or " 0.3" and four blanks when it rounds to 0.1 .. 9, else " 0.2E+02").
std::string DS1_LIGNE_CENTRAGE(const std::string& libelle, int lg, double coef);

// The generalised stress definitions stored, in increasing order: their
// count (which may exceed the room of liste, which receives the first
// ones); status 0, or 2 a database failure.
void RAPPEL_LISTE_CONTRG(std::span<int> liste, int& nb, int& statut);

// The redraw walk's search in a box of the drawing zone (mode 1 the first
// object hit, its type and number; mode 6 the curve of that rank made ready
// for centring).
using Recherche = std::function<void(int mode, const double* boite, int& type, double* trouve, int& nb)>;

// The centring tool: a click on a result curve (found by chercher), then a
// second click that sets its scale, the curve dragged by the echo; the line
// (a blank when no curve is under the click or a request is cancelled) and
// its length.
void DS1_SAISIECOURBESOURISCENTRAGE(Centrage& centrage, DS1_COURBES_MOD::Courbes& courbes, DS1_ECHO_MOD::Etat& echo,
                                    const DS1_INIT_SAISIE_MOD::Relais& relais, const XXDS7_PIL_MOD::Postes& postes,
                                    const DS1_INIT_ENV_MOD::Fenetre& fenetre, const Recherche& chercher, int& lg,
                                    std::string& ligne);

}  // namespace DS1_CENTRAGE_MOD
