// DS1_X2A_MOD: the view, the projection and the primitives of the drawing.
//
// Every routine that draws the model, its loads or its results projects its
// points here onto the drawing plane (the view direction and the two plane
// axes derived from it, the vertical ratio) and draws through the
// primitives of this module, which turn a colour index of the drawing
// (1..256) into the attributes of the drawing layer, index - 1: on a
// black-only output every primitive takes the ink (the layer's colour 1,
// black: the drivers' colour 0 is their background) and the line type of
// its index; on a file output colour 16 becomes 1 for lines and markers and
// every text takes the ink. The user window (the part of the drawing plane shown in the
// drawing zone) with its zoom centre and level, the framing flags, the
// drawing zone of each output, the size set and scale, the character size of
// the drawing and the scale coefficients of the 21 result families live here
// too; the loads and results drawings read and write them.
//
// State: all of the above, in the drawing session (Vue). Single thread only.
#pragma once

#include <array>
#include <span>
#include <string_view>

#include "Graphique/DS1_LEC_FICHPARAM_MOD.hpp"
#include "Graphique/XXDS7_PIL_MOD.hpp"

namespace DS1_X2A_MOD {

// The view of a drawing session.
struct Vue {
  // View direction in structure axes, from the structure towards the
  // viewer; the horizontal and vertical axes of the drawing plane; the ratio
  // applied to projected heights.
  std::array<double, 3> DS1_VECTEUR_VUE{1, 1, 1}, DS1_AXE_X_DESSIN{1, 0, 0}, DS1_AXE_Y_DESSIN{0, 1, 0};
  double DS1_COEFF_AFFINITE_Y = 1.0;
  // Drawing zone of each output ([0] the screen, [1] the file), metres of
  // the sheet; the size set (1 the screen's, 2 the file's) and its scale;
  // the character width and height of the drawing per size set
  // (centimetres).
  std::array<double, 2> DSC_XC0{}, DSC_XC1{}, DSC_YC0{}, DSC_YC1{};
  int DS1_JEU_PARAMETRES = 1;
  double DS1_FACTEUR_TAILLE = 1.0;
  std::array<double, 2> DS1_CAD_XCAR{}, DS1_CAD_YCAR{};
  // The user window, its centre and the zoom level.
  double DS1_XUSER_MIN = 0, DS1_XUSER_MAX = 1, DS1_YUSER_MIN = 0, DS1_YUSER_MAX = 1;
  double DS1_XUSER_CENTRE = 0.5, DS1_YUSER_CENTRE = 0.5, DS1_NIVEAU_ZOOM = 1;
  // Zoom request: fractions of the window, factor; applied or waiting for
  // the drawing to be framed; the drawing framed.
  double DS1_ZOOM_XC = 0.5, DS1_ZOOM_YC = 0.5, DS1_ZOOM_FACTEUR = 0;
  bool DS1_ZOOM_APPLIQUE = true, DS1_CADRAGE_FAIT = false;
  // Per result family 1..21 (index 0 unused): coefficient (0 not fixed),
  // drawn length of the largest value (centimetres), largest value drawn.
  std::array<double, 22> DS1_CFF_CFPDSS{}, DS1_CFF_TLEDSS{}, DS1_CFF_RMXDSS{};
  // The coefficient given by the user (COEF), which the erase keeps; the
  // others are each drawing's own, computed again after an erase.
  std::array<bool, 22> DS1_CFF_DONNE{};
  // The show-selections mode (1 on).
  int VISU_SELECTIONS = 0;
};

// ---- view and projection ----------------------------------------------------------------
// The view of a newly opened drawing mode: along Z for a grid, (1, 1, 1)
// otherwise, its axes, the vertical ratio 1.
void DS1_X2_VUE_INITIALE(Vue& vue, int type_pb);

// Extrema of n projected points (all 0 for n <= 0); the module extrema are
// left alone.
void DS1_X2_RECHERCHEEXTREMADESSIN(int n, const double* xd, const double* yd, double& xmin, double& xmax, double& ymin,
                                   double& ymax);
// Normalises the view (vx, vy, vz) in place (a vector of length below 1E-3
// becomes (1, 1, 1)) and gives the plane axes: axe_x horizontal, axe_y the
// structure's Z projected, axe_x x axe_y the view. A plane frame (210) keeps
// its view unchanged and the axes (1, 0), (0, 1).
void DS1_X2_CALCUL_VECTEURROTATIONDESSIN(int type_pb, double& vx, double& vy, double& vz, std::array<double, 3>& axe_x,
                                         std::array<double, 3>& axe_y);
// Projects n points (2 coordinates each for 210 and 220, 3 otherwise) into
// xd, yd; an odd option multiplies the heights by the vertical ratio, which
// coeff returns in every case.
void DS1_X2_PROJECTIONPOINTS_SURPLANDESSIN(const Vue& vue, int option, int type_pb, const std::array<double, 3>& axe_x,
                                           const std::array<double, 3>& axe_y, int n, const double* x, double* xd,
                                           double* yd, double& coeff);
// One point with the module axes and the vertical ratio.
void DS1_X2_PROJETER_POINT(const Vue& vue, int type_pb, const double* x, double& xd, double& yd);

// ---- outputs, zone, size set -----------------------------------------------------------
// The output being drawn, 1 or 2.
int DS1_SORTIE(const XXDS7_PIL_MOD::Postes& postes);

// ---- user window and zoom -------------------------------------------------------------
// The window of the current drawing transformation becomes the user window.
void DS1_X2_FIXERFENETREUSER(const Vue& vue);
// Zooms the user window by facteur about the point at fractions (xc, yc)
// of it; a factor 0 is a factor 1 about the middle (xc, yc written back).
void DS1_X2_CALCULCOORDUSER_ZOOM(Vue& vue, double& xc, double& yc, double facteur);

// ---- values of the view commands -----------------------------------------------------
// The bounds of what the view commands take: a zoom factor and a zoom point
// (fractions of the window), a scale coefficient (result unit to drawing
// unit), a drawn length (cm). Below the lower bounds nothing is seen: a zoom
// of 1E-4 puts the drawing in a ten-thousandth of the window, a coefficient
// of 1E-10 draws a value of 1E10 one unit long, a length of 0.01 cm is a
// tenth of a millimetre.
inline constexpr double DS1_ZOOM_MIN = 1e-4, DS1_ZOOM_MAX = 1e4, DS1_POINT_ZOOM_MAX = 1e4;
inline constexpr double DS1_COEF_MIN = 1e-10, DS1_COEF_MAX = 1e6, DS1_LONGUEUR_MIN = 0.01, DS1_LONGUEUR_MAX = 1000;
// A value `mot` of command `commande` gives: true when it is finite and in
// [bas, haut], or 0 when zero_admis; otherwise message 1145 names the
// command, the word, the value and the range, and false.
bool DS1_X2_VALEUR_ADMISE(double v, double bas, double haut, bool zero_admis, std::string_view commande,
                          std::string_view mot);
// The colour index a command gives (COULEUR): a number of 1 to
// DS1_NB_COULEURS, truncated; beyond the integer range message 1116, out of
// the indexes message 1145, and false. Colour 1 is the background, and
// colour 16 is drawn as 1 on a file: taken, with a warning (1156).
inline constexpr int DS1_NB_COULEURS = 256;
bool DS1_X2_COULEUR_ADMISE(double v, std::string_view commande, std::int32_t& couleur);
// A zoom point (a fraction of the window, either sign): finite, |v| <= DS1_POINT_ZOOM_MAX.
bool DS1_X2_POINT_ZOOM_ADMIS(double v, std::string_view commande);

// ---- result scale coefficients ------------------------------------------------------
// Option 1: lengths to the default diagram size, coefficients to 0; every
// option clears the largest values, and the coefficients the user did not
// give (each drawing after an erase takes its own scale).
void DS1_X2_INIT_RESULATSDESSINES(Vue& vue, const DS1_LEC_FICHPARAM_MOD::ParametresDessin& parametres, int option);

// ---- attributes and primitives (user coordinates) -----------------------------------
// Line type and colour of colour index icoul, with the width of the index.
void DS1_X2_FIXERCOULEURTYPETRAIT(const XXDS7_PIL_MOD::Postes& postes,
                                  const DS1_LEC_FICHPARAM_MOD::ParametresDessin& parametres, int icoul, int itype);
// Text height and colour from a width and height in centimetres; the sizes
// returned in metres of the zone times the size scale, and with option 1 in
// user units.
void DS1_X2_FIXERTAILLEUSERCOULEURCARACT(const Vue& vue, const XXDS7_PIL_MOD::Postes& postes, int option, double larg,
                                         double haut, int icoul, double& larg_u, double& haut_u);
// Marker type, size factor taille x 5 x the size scale, colour.
void DS1_X2_FIXERTAILLEUSERTYPCOULMARQUE(const Vue& vue, const XXDS7_PIL_MOD::Postes& postes, double taille, int itype,
                                         int icoul);
// The drawing's text font: 3 on a file or in page preview, 11 otherwise.
int DS1_X2_POLICE(const XXDS7_PIL_MOD::Postes& postes);
// The first n characters of the text at (x, y) in the drawing's font.
void DS1_X2_ECRITURECHAINECARACT(const XXDS7_PIL_MOD::Postes& postes, double x, double y, std::string_view texte,
                                 int n);
// Polyline through n points, in pieces of at most 40 points sharing their
// joining point; fewer than 2 points draw nothing.
void DS1_X2_ECRITURE_POLYGONE(int n, const double* x, const double* y);
// One marker at each of n points.
void DS1_X2_ECRITUREPOLYMARQUE(int n, const double* x, const double* y);
// Character size of size set ijeu for npoints projected points: the largest
// for none, the smallest from 100 up, linear between.
void DS1_X2_CALCULTAILLECARACT(const DS1_LEC_FICHPARAM_MOD::ParametresDessin& parametres, int ijeu, int npoints,
                               double& xcar, double& ycar);

inline constexpr int PIECE_POLYLIGNE = 40;

// Colour indexes of the structure (drawing parameters): node markers,
// supports, bars, eccentric ends, hinges, node numbers; of the frame.
int DR1_ICOUL_NOEUD(const DS1_LEC_FICHPARAM_MOD::ParametresDessin& parametres);
int DR1_ICOUL_APPUI(const DS1_LEC_FICHPARAM_MOD::ParametresDessin& parametres);
int DR1_ICOUL_BARRE(const DS1_LEC_FICHPARAM_MOD::ParametresDessin& parametres);
int DR1_ICOUL_EXCENTR(const DS1_LEC_FICHPARAM_MOD::ParametresDessin& parametres);
int DR1_ICOUL_ARTIC(const DS1_LEC_FICHPARAM_MOD::ParametresDessin& parametres);
int DR1_ICOUL_NUM_NOEUD(const DS1_LEC_FICHPARAM_MOD::ParametresDessin& parametres);
int DR1_ICOUL_CADRE(const DS1_LEC_FICHPARAM_MOD::ParametresDessin& parametres);

}  // namespace DS1_X2A_MOD

// Show-selections mode: option 1 stores the flag (its lowest bit); another
// option returns it, -1 on and 0 off.
void DS1_MODEVISUALISATIONSELECTIONS(DS1_X2A_MOD::Vue& vue, int option, int& flag);

// User units per drawing-zone unit, in x and y, of the current output.
void DS1_CALCULCOORDECRANUSER(const DS1_X2A_MOD::Vue& vue, const XXDS7_PIL_MOD::Postes& postes, double& rx, double& ry);
// A box (x0, y0, x1, y1) of the drawing zone in user coordinates.
void DS1_TRANSFORMCOORDECRANUSER(const DS1_X2A_MOD::Vue& vue, const XXDS7_PIL_MOD::Postes& postes, const double* boite,
                                 double& xmin, double& ymin, double& xmax, double& ymax);
// The segment (x0, y0)-(x1, y1) meets the closed box xmin..xmax x
// ymin..ymax (user coordinates).
bool DS1_SEGMENT_COUPE_BOITE(double x0, double y0, double x1, double y1, double xmin, double ymin, double xmax,
                             double ymax);
// Number i of the first segment (i, i + 1) of the polyline that meets the
// box (drawing-zone coordinates), 0 when none; option 1 gives i + 1 when
// that point is nearer the box centre.
void DS1_RECHERCHE_1ERSEGMENTPOLYGONE_INTERCEPTEBOITE(const DS1_X2A_MOD::Vue& vue, const XXDS7_PIL_MOD::Postes& postes,
                                                      int option, int n, const double* x, const double* y,
                                                      const double* boite, int& segment);
