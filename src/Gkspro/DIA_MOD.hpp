// DIA_MOD: the dialogue layer of the graphics library's input.
//
// The places where a dialogue layer takes part in an input request: the
// application's own echo (the figure the drawing mode computes and draws
// while the locator's pointer moves) and the entry highlighted in a choice
// menu. A layer is three routines, each optional, installed by the program:
//   CALCULER(tnr, x, y, xw, yw, fait): the echo at the pointer (transformation
//     number, device coordinates, world coordinates); the layer may move the
//     position and sets fait non-zero when it computed the echo itself;
//   AFFICHER(): draws the echo; true when it did (the drawing mode's own
//     routine is then not called);
//   MENU(entree): the menu entry now highlighted (0: none).
// With no layer installed every hook does nothing and says so: the drawing
// mode's routines compute and draw the application's echo, and nobody hears
// of the highlight.
//
// The echo engine calls DIA_AFFICHER_ECHO_UTILISATEUR before the drawing
// mode's routine, the choice echo DIA_EVENEMENT_MENU_UTILISATEUR at each
// change of the highlighted entry; both keep the driver's function code of
// the exchange area across the call. DIA_CALCULER_ECHO_UTILISATEUR is the
// layer's seam only: the engine computes the echo through the drawing mode.
//
// Module data: the installed layer.
#pragma once

namespace DIA_MOD {

struct Dialogue {
  void (*CALCULER)(int tnr, float& x, float& y, float& xw, float& yw, int& fait) = nullptr;
  bool (*AFFICHER)() = nullptr;
  void (*MENU)(int entree) = nullptr;
};

// Installs a layer; Dialogue{} removes it.
void DIA_INSTALLER(const Dialogue& d);
// True when a layer is installed.
bool DIA_ACTIF();

// The hooks: without a layer, no argument changed but DONE, set false.
void DIA_CALCULER_ECHO_UTILISATEUR(int TNR, float& X, float& Y, float& XW, float& YW, int& FAIT);
void DIA_AFFICHER_ECHO_UTILISATEUR(bool& DONE);
void DIA_EVENEMENT_MENU_UTILISATEUR(int ENTRY);

}  // namespace DIA_MOD
