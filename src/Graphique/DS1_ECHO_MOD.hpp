// DS1_ECHO_MOD: the user echo of the drawing window: the figure the
// program draws itself while a point is requested with an echo type that
// asks for it, following the cursor: a dragged scroll-bar cursor, a small
// square, the edges of the legend being moved, a rubber rectangle from an
// anchor, or the picked result curve redrawn at the scale that brings it
// under the cursor. The tools arm it (DS1_INIT_ENV_MOD::DS1_INIT_COMMONGKS,
// through the session's relay, which hands these hooks to the echo engine);
// during the request the engine calls the computing hook at each new cursor
// position and the drawing hook to show the figure (drawing it again
// removes it).
//
// The picked curve belongs to the result drawing, which names it here
// (DS1_FIXER_COURBE_ECHO); the hooks read it and write its scale.
//
// State: the cursor in user coordinates, the named curve, and what the
// hooks were handed with (the armed echo, the scroll-bar record, the frame),
// in the drawing session (Etat). Single thread: the hooks run inside the
// point request.
#pragma once

#include <vector>

#include "Graphique/DS1_XMNF_MOD.hpp"

namespace DS1_INIT_ENV_MOD {
struct EchoFenetre;
}
namespace DS1_X2C_MOD {
struct EtatCadre;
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

// What the hooks keep between the cursor's positions, and what they work
// on, set when they are handed to the engine.
struct Etat {
  CourbeEcho* COURBE = nullptr;  // the named curve (nullptr: none)
  double R_CURSEUR = 0, S_CURSEUR = 0;  // the cursor, user coordinates
  DS1_INIT_ENV_MOD::EchoFenetre* ARME = nullptr;  // the armed echo and its figure
  DS1_XMNF_MOD::Defil* DEFIL = nullptr;           // the scroll-bar record a cursor is dragged in
  const DS1_X2C_MOD::EtatCadre* CADRE = nullptr;  // the frame the legend's edges are moved in
};

void DS1_FIXER_COURBE_ECHO(Etat& echo, CourbeEcho* courbe);

// The hooks the echo engine calls: the cursor (x, y) in display metres and
// (R, S) in the user coordinates of the transformation in use; the figure of
// the armed echo is computed into arme, a dragged cursor written into the
// scroll-bar record.
void GKS_CALCULER_ECHO_UTILISATEUR(Etat& echo, DS1_INIT_ENV_MOD::EchoFenetre& arme, DS1_XMNF_MOD::Defil& defil,
                                   const DS1_X2C_MOD::EtatCadre& cadre, int tnr, float x, float y, float R, float S);
void GKS_AFFICHER_ECHO_UTILISATEUR(const Etat& echo, const DS1_INIT_ENV_MOD::EchoFenetre& arme);
// Hands both hooks to the echo engine, with what they work in.
void DS1_INSTALLER_ECHO(Etat& echo, DS1_INIT_ENV_MOD::EchoFenetre& arme, DS1_XMNF_MOD::Defil& defil,
                        const DS1_X2C_MOD::EtatCadre& cadre);
// Takes both hooks, and the state they were given, back from the engine.
void DS1_RETIRER_ECHO();

}  // namespace DS1_ECHO_MOD
