// Force and moment arrows, couple marks and the segment-box test of the
// drawing mode.
//
// DS1_DESSIN_FLECHEVECTEUR draws vectors given in structure coordinates at
// one or more points (forces, moments, imposed displacements, axis marks),
// joins the tips of successive points and writes their values;
// DS1_DESSIN_MARQUECOUPLE draws the open arc of a couple in the drawing
// plane; DS1_RECHERCHE_INTERSECTIONSEGMENTBOITE tells whether a segment
// meets a box. Called by the load drawing and the structure drawing.
//
// Modes IMODE shared by the three:
//   0 draw the lines with the current attributes;
//   1 search: test each segment against the box (crossing or touching) and
//     stop at the first hit (IRES = 1);
//   2 search: as 1, a segment counting only when it lies inside the box;
//   3 value texts only, no lines.
// Head sizes are fixed on the screen: LTETE = 0.002 drawing-zone units,
// turned into user units by the width ratio of the output. Everything is in
// the user coordinates of the current drawing transformation. No module data.
#pragma once

#include <array>

#include "Graphique/DS1_SORTIE_DESSIN.hpp"

// Head length in user units: 0.002 drawing-zone units.
double DS1_LONGUEUR_TETE(DS1_SORTIE_DESSIN& sortie);

// The three points P1, T, P3 of an open arrow head of barb length L at the
// tip T = (xt, yt) of a shaft of unit direction (ux, uy): the barbs stand
// L back along the shaft and L/2 to each side.
void DS1_POINTS_TETE_FLECHE(double xt, double yt, double ux, double uy, double L,
                            std::array<double, 3>& X, std::array<double, 3>& Y);

// The eight points of a couple mark of size TAILLE centred on (xc, yc): an
// arc of radius TAILLE/2.5 from -2.5 to 2.0 radians.
void DS1_POINTS_ARC_COUPLE(double TAILLE, double xc, double yc, std::array<double, 8>& X,
                           std::array<double, 8>& Y);

// Segment (XSEG(1), YSEG(1)) - (XSEG(2), YSEG(2)) against the closed box
// [XMIN, XMAX] x [YMIN, YMAX]: IMODE 1 IRES = 1 when they cross or touch;
// any other mode IRES = 1 when both ends lie inside.
void DS1_RECHERCHE_INTERSECTIONSEGMENTBOITE(int IMODE, const double* XSEG, const double* YSEG,
                                            double XMIN, double YMIN, double XMAX, double YMAX,
                                            int& IRES);

// Vectors V at points X (NPT points, d = 2 coordinates and components for a
// plane frame ITYPE 210, 3 otherwise, point after point).
//   IGENRE  0 plain segment, 1 single head (F), 2 double head (M), 3 cross at
//           the tip (D), 4 two bars across the shaft (D);
//   IDECOMP 0 one arrow, 1 one per global component, 2 one per column of RE,
//           3 one arrow for the vector turned by RE;
//   IREPERE 0 V in the axes of RE (3 x 3, column-major, columns the local
//           axes; plane frame and grid use only RE(1,1), RE(2,1)), 1 global;
//   COEF    user length per unit of V; HCAR text height (stacks the values);
//   box     user coordinates, modes 1 and 2.
// IRES out: 1 when a search met the box.
void DS1_DESSIN_FLECHEVECTEUR(DS1_SORTIE_DESSIN& sortie, int IMODE, int ITYPE, int IGENRE,
                              int IDECOMP, int IREPERE, double COEF, int NPT, const double* X,
                              const double* V, const double* RE, double XMIN, double YMIN,
                              double XMAX, double YMAX, double HCAR, int& IRES);

// Couple mark of size TAILLE around PC (user coordinates); mode 3 writes
// VALEUR in 7 characters above the head. A negative size turns the mark half
// a turn. IRES out as for the arrows (the arc tested, not its head).
void DS1_DESSIN_MARQUECOUPLE(DS1_SORTIE_DESSIN& sortie, int IMODE, double TAILLE, const double* PC,
                             double VALEUR, double XMIN, double YMIN, double XMAX, double YMAX,
                             int& IRES);
