// DS1_X2_MOD: the environment of the drawing window shared by the drawing
// mode and the drawing views: the mouse-menu and keyboard flags and the
// status of the last input request of the window.
//
// State: the two flags (both false at start: the window opens in the
// keyboard layout) and the status; the extrema of what the drawing routines
// have projected since the last reset (a minimum above its maximum: nothing
// projected yet); in the drawing session (Etendue). Single thread only.
#pragma once

namespace DS1_X2_MOD {

inline constexpr double EXTREMUM_REMIS = 1.0e7;

// The window's flags and status, and the extent of the projected drawing.
struct Etendue {
  bool MENU = false, CLAVIER = false;
  int STATUT_SAISIE = 0;
  // Extrema of the projected drawing, in drawing-plane coordinates, and the
  // number of points the last structure projection took into them.
  double DS1_XMIN_DESSIN = EXTREMUM_REMIS, DS1_XMAX_DESSIN = -EXTREMUM_REMIS;
  double DS1_YMIN_DESSIN = EXTREMUM_REMIS, DS1_YMAX_DESSIN = -EXTREMUM_REMIS;
  int DS1_NB_POINTS_DESSIN = 0;
};

// Option 1 stores both flags, any other option returns them.
void DS1_X2_INIT_ENVIRONNEMENTGRAPHIQUE(Etendue& etendue, int option, bool& menu, bool& clavier);
// Option 1 stores the status of the last input request, option 0 returns it.
void DS1_X2_INIT2_ENVIRONNEMENTGRAPHIQUE(Etendue& etendue, int option, int& statut);

// Back to nothing projected: minima 1E7, maxima -1E7, no point.
void DS1_X2_EXTREMA_DESSINPROJETE(Etendue& etendue);
// Widens the extrema with a box (xmin, xmax, ymin, ymax).
void DS1_X2_ELARGIR_EXTREMA(Etendue& etendue, double xmin, double xmax, double ymin, double ymax);

}  // namespace DS1_X2_MOD
