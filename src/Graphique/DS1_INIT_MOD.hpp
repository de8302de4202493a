// DS1_INIT_MOD: opening and closing the drawing mode.
//
// Opening puts the graphics library in use: the drawing layer opened on the
// graphics kernel, the screen workstation of the current screen driver (a
// window on the X display, or the raster alone when there is none) with its
// two transformations, and the window laid out in the mode the environment
// flags name. Closing clears and closes the screen workstation and the
// layer. The principal decoder keeps the drawing-active flag.
//
// Module data: none of its own (the drivers' and the layout's modules hold
// it). Single thread only.
#pragma once

#include "Graphique/DS1_INIT_ENV_MOD.hpp"
#include "Graphique/XXDS7_PIL_MOD.hpp"
#include "Memoire/CAR_MOD.hpp"
#include "Memoire/VUES.hpp"

namespace DS1_SEANCE {
struct Seance;
}

namespace DS1_INIT_MOD {

// Unit of the drawing layer's error lines: the console.
inline constexpr int UNITE_ERREURS_DESSIN = 6;

// Opens the drawing mode. empiler: the command came from the reader; typed
// at the console, the next commands are typed in the window (a reader level
// of the window, popped when an entry is cancelled or there is no display;
// keyboard flag false, as for the mouse menus to come), in a data file they
// go on coming from it (keyboard flag true). ouvrir: the library and the
// screen workstation are opened and the window laid out. actif is false on entry and true when the opening went
// through; a failure has its message 1063 (parameter 3: the screen driver
// could not be opened, the layer closed again). Opened (ouvrir) before the
// drawing parameters were read, it reads them from the parameter file as
// PARAMDESSIN does and says so (warning 2283); a section that cannot be
// read leaves the mode closed (error 2283).
void DS1_INIT_OUVERTURE_MODE_GRAPHIQUE(DS1_SEANCE::Seance& seance, bool empiler, bool ouvrir, CAR_MOD::TabCar& CAR,
                                       VUES::VueK KA, VUES::VueV VB, VUES::VueK KB, bool& actif);

// Opens the drawing layer on the graphics kernel (its parameter file beside
// the program); false when the kernel did not open.
bool DS1_OUVRIR_COUCHE();
// True while the drawing layer is open.
bool DS1_COUCHE_OUVERTE();

// Clears and closes the screen workstation and closes the drawing layer;
// the caller clears its flag.
void DS1_FIN_MODE_GRAPHIQUE(DS1_INIT_ENV_MOD::Fenetre& fenetre, XXDS7_PIL_MOD::Postes& postes);

}  // namespace DS1_INIT_MOD
