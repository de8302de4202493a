// DS1_SELECTION_MOD: the selection of drawn objects.
//
// Visibility is the sign of each management word (DS1_X2B_MOD): positive
// shown, negative hidden, 0 counted as shown by a step and left out of the
// published lists. One selection step changes signs by kind: 0 every bar,
// node and support; 1 nodes by list (then the bars with an end at a node of
// the step's sign); 2 bars by list; 3 new tables; 4 bars toggled; 5 tables
// rebuilt keeping the signs; 6 supports (all with an empty list; then the
// bars at their nodes); 7 every cable; 8 cables by list; 9 cables toggled.
// After kinds 2, 3 and 6 the nodes and supports shown are those at the ends
// of the bars shown. Every step ends by writing the user numbers of the
// nodes, bars and supports shown as the named lists "$noeud", "$barre" and
// "$appui" of the command language.
//
// State: the selected object (type, number), in the drawing session
// (ObjetSelectionne). Single thread only.
#pragma once

#include <functional>

#include "Graphique/DS1_LEC_FICHPARAM_MOD.hpp"
#include "Memoire/VUES.hpp"

namespace DS1_X2B_MOD {
struct EtatFormat;
}

namespace DS1_SELECTION_MOD {

// The selected object of a drawing session (type 0: none).
struct ObjetSelectionne {
  int OBJSEL_TYPE = 0;
  int OBJSEL_NUM = 0;
};

// The redraw of one object of the picture (type, number): highlighted
// (mode 3) or as it was drawn (mode 4), as the redraw walk's modes say.
enum ModeObjet : int { SURLIGNER = 3, RESTAURER = 4 };
using DessinObjet = std::function<void(int mode, int type, int num)>;

}  // namespace DS1_SELECTION_MOD

// One selection step. signe < 0 hides, otherwise shows; liste: n user
// numbers, replaced in place by internal numbers (0 for an unknown one) for
// kinds 1, 2, 4 and 6 (cable numbers for 8 and 9). statut: that of the last
// list written (0, or 1 when it could not be written).
void DS1_SELECTION_DESELECT_BARRESNOEUDS(DS1_X2B_MOD::EtatFormat& format,
                                         const DS1_LEC_FICHPARAM_MOD::ParametresDessin& parametres, int signe,
                                         int genre, int n, double* liste, VUES::VueV VB, VUES::VueK KB, int& statut);

// Option 1 clears the selected object; another option returns it.
void DS1_INIT_LECTURE_OBJETSELECT(DS1_SELECTION_MOD::ObjetSelectionne& selection, int option, int& type, int& num);
// Makes (type, num) the selected object (type 0: none): the former one
// redrawn as it was, the new one highlighted, by dessiner.
void DS1_DEFINITION_OBJETSELECT(DS1_SELECTION_MOD::ObjetSelectionne& selection,
                                const DS1_SELECTION_MOD::DessinObjet& dessiner, int type, int num);
