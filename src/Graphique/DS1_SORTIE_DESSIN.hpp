// DS1_SORTIE_DESSIN: where the drawings of loads, phasing and cables put
// their lines, markers and texts, and how they project structure points.
//
// The load, arrow and cable drawings compute their geometry in the user
// coordinates of the current drawing transformation; this small interface
// is what they need of the drawing views: the user-window to drawing-zone
// width ratio, the projection of a structure point onto the drawing plane
// (with the vertical zoom factor), the widening of the extrema of the
// projected drawing, polylines, markers and texts in user coordinates with
// the attributes already set. The screen's implementation goes through the
// drawing primitives of the views; the tests record what is drawn.
//
// Owns no data. Single thread only.
#pragma once

#include <string_view>

class DS1_SORTIE_DESSIN {
 public:
  virtual ~DS1_SORTIE_DESSIN() = default;

  // Width of the user window over the width of the drawing zone.
  virtual double RAPPORT_X() = 0;
  // Projects one structure point into user coordinates as a point of the
  // problem type ITYPE: 210 two coordinates taken as they are; 220 two
  // coordinates, 310 three, by scalar products with the drawing plane's
  // axes. The vertical zoom factor applies when zoom is true.
  virtual void PROJETER(int ITYPE, const double* p, bool zoom, double& x, double& y) = 0;
  // Widens the extrema of the projected drawing by one point.
  virtual void ELARGIR_EXTREMA(double x, double y) = 0;
  // A polyline of n user-coordinate points, current line attributes.
  virtual void POLYLIGNE(int n, const double* x, const double* y) = 0;
  // One marker at each of n user-coordinate points, current marker attributes.
  virtual void MARQUES(int n, const double* x, const double* y) = 0;
  // A text at a user-coordinate point, current text attributes.
  virtual void TEXTE(double x, double y, std::string_view texte) = 0;
  // Line colour index and line type of the following polylines.
  virtual void COULEUR_TRAIT(int couleur, int type) = 0;
  // Marker size, type and colour index of the following markers.
  virtual void ATTRIBUTS_MARQUE(double taille, int type, int couleur) = 0;
  // Text colour index of the following texts (their size already set).
  virtual void COULEUR_TEXTE(int couleur) = 0;
  // A box (x0, y0, x1, y1) of drawing-zone coordinates in user coordinates.
  virtual void ZONE_VERS_UTILISATEUR(const double* box, double& xmin, double& ymin, double& xmax,
                                     double& ymax) = 0;
  // Scale coefficient of a quantity whose largest value vmax is drawn
  // `longueur` hundredths of a drawing-zone unit long (1/100 when vmax is
  // not positive); the structure is framed first when it has not been.
  virtual double COEFFICIENT_ECHELLE(double vmax, double longueur) = 0;
  // The window of the drawing transformation set to the user window (the
  // structure framed, without drawing, when its extents are not known).
  virtual void FIXER_FENETRE() = 0;
  // Text attributes of the load values: 70 % of the drawing's characters,
  // in the colour; their width and height in user units out.
  virtual void ATTRIBUTS_TEXTE_CHARGES(int couleur, double& largeur, double& hauteur) = 0;
  // Index k (1-based) of the first segment (points k, k + 1) of an n-point
  // polyline meeting a drawing-zone box, 0 when none.
  virtual int PREMIER_SEGMENT_DANS_BOITE(int n, const double* x, const double* y,
                                         const double* box) = 0;
};
