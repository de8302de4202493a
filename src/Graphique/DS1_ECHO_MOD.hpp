// DS1_ECHO_MOD: the user echo of the drawing window: the figure the
// program draws itself while a point is requested with an echo type that
// asks for it, following the cursor: a dragged scroll-bar cursor, a small
// square, the edges of the legend being moved, a rubber rectangle from an
// anchor, or the picked result curve redrawn at the scale that brings it
// under the cursor. The tools arm it (DS1_INIT_ENV_MOD::DS1_INIT_COMMONGKS,
// which hands these hooks to the echo engine); during the request the
// engine calls the computing hook at each new cursor position and the
// drawing hook to show the figure (drawing it again removes it).
//
// The picked curve belongs to the result drawing, which names it here
// (DS1_FIXER_COURBE_ECHO); the hooks read it and write its scale.
//
// State: the cursor in user coordinates, the named curve, in the drawing
// session (Etat). Single thread: the hooks run inside the point request.
#pragma once

#include <vector>

namespace DS1_SEANCE {
struct Seance;
}

namespace DS1_ECHO_MOD {

// The picked curve of the result drawing.
struct CourbeEcho {
  double x1 = 0, y1 = 0;  // diagram: the base point at the picked abscissa; deformed shape: the node
  double DX = 0, DY = 0;  // diagram: the base line's direction; deformed shape: the displacement
  double C = 0;           // diagram: the picked value
  int NS = 0;             // reals per point of the table (negative: two deformed shapes)
  double K = 0;           // the scale coefficient, written by the echo
  // Records (counts stored as reals), ended by a count of 0 or the table's
  // end: diagrams m, X0, Y0, DX', DY', then m points of NS reals (abscissa,
  // NS - 1 values); deformed shapes n, then n points of |NS| reals (x, y,
  // dx1, dy1 [, dx2, dy2]).
  std::vector<double> SVECHO;
};

// What the hooks keep between the cursor's positions.
struct Etat {
  CourbeEcho* COURBE = nullptr;  // the named curve (nullptr: none)
  double R_CURSEUR = 0, S_CURSEUR = 0;  // the cursor, user coordinates
};

void DS1_FIXER_COURBE_ECHO(DS1_SEANCE::Seance& seance, CourbeEcho* courbe);

// The hooks the echo engine calls: the cursor (x, y) in display metres and
// (R, S) in the user coordinates of the transformation in use.
void GKS_CALCULER_ECHO_UTILISATEUR(DS1_SEANCE::Seance& seance, int tnr, float x, float y, float R, float S);
void GKS_AFFICHER_ECHO_UTILISATEUR(DS1_SEANCE::Seance& seance);
// Hands both hooks to the echo engine, with the session they work in.
void DS1_INSTALLER_ECHO(DS1_SEANCE::Seance& seance);
// Takes both hooks, and the session they were given, back from the engine.
void DS1_RETIRER_ECHO();

}  // namespace DS1_ECHO_MOD
