// DS1_XMNF_MOD: the furniture of the drawing window in the mouse-menu mode:
// solid and relief rectangles, raised and pressed buttons (labelled, with an
// arrow, with a colour swatch), the top menu bar and its items, the boxes at
// its ends, the left button bar, the scroll bars with their arrows and
// cursors, and the two echo lines.
//
// Everything is drawn in metres of the screen workstation while the
// window's own transformation is active; a position is the top-left corner.
// Colours are indices of the workstation's palette: 7 the grey of bars and
// buttons, 15 light edges and white, 8 shadows, 0 dark edges and texts, 1
// the fill of the command echo line.
//
// Tables filled here are 1-based: element k of COORDM, COORDB and the
// scroll-bar record is [k], [0] unused.
//
// Module data: none (the point lists are the routines' own). Single thread.
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "Graphique/DS1_LEC_FICHPARAM_MOD.hpp"
#include "Graphique/DS1_REMPLITAB_LASTCMD.hpp"
#include "Graphique/XXDS7_PIL_MOD.hpp"

namespace DS1_INIT_ENV_MOD {
struct Fenetre;
}

namespace DS1_XMNF_MOD {

using CoordM = std::array<double, 14>;  // 1..10 items' left edges, 11 bottom, 12 top, 13 after the last
using CoordB = std::array<double, 54>;  // 1..28 buttons' tops, 35..48 colour buttons', 49..53 sizes
using Defil = std::array<double, 19>;   // the scroll-bar record, 1..18

// Fixed colour indices of the furniture.
inline constexpr int COUL_SOMBRE = 0, COUL_ECHO_COMMANDE = 1, COUL_GRIS = 7, COUL_OMBRE = 8, COUL_CLAIR = 15;

// Solid rectangle through (x1, y2), (x2, y2), (x2, y1), (x1, y1).
void DS1_XMNF_DESSINERECTANGLEPLEIN(double x1, double x2, double y1, double y2, int couleur);
// Open polyline through the n points, line-width factor 5.
void DS1_DESSINE_POLYGONE(int n, const double* x, const double* y, int couleur);
// Rectangle outline from its top-left corner: orientation 1 a wide and b
// high, 2 b wide and a high; style 0 raised, 1 sunken, 2 erased (grey).
void DS1_DESSINE_RECTANGLE_RELIEF(double x, double y, double a, double b, int style, int orientation);
// Bevelled button w by h: state 1 raised, 2 pressed, any other the label
// alone; the label's first nc characters in the text colour.
void DS1_DESSINE_BOUTON(const DS1_LEC_FICHPARAM_MOD::ParametresDessin& parametres, double x, double y, double w,
                        double h, int nc, std::string_view label, int etat, int couleur_texte);
// Button with a triangle: direction 1 up, 2 down.
void DS1_DESSINEBOUTONFLECHE(const DS1_LEC_FICHPARAM_MOD::ParametresDessin& parametres, double x, double y, double w,
                             double h, int direction, int etat);
// Framed colour swatch (nothing for colour 0): state 1 raised, 2 pressed.
void DS1_DESSINEBOUTONCOULEUR(const DS1_LEC_FICHPARAM_MOD::ParametresDessin& parametres, double x, double y, double w,
                              double h, int couleur, int etat);
// Outlined arrow of a scroll bar, tip (x, y), size s: direction 1 up, 2
// right, 3 down, 4 left.
void DS1_FLECHESCROLLING(double x, double y, double s, int direction);
// Cursor of scroll bar 1 (vertical) or 2 (horizontal), drawn (dessiner not
// 0) or erased.
void DS1_EFFACEDESSINE_BOUTONSCROLL(double x, double y, double a, double b, int dessiner, int barre);
// The top bar of n items (labels in fields of 15) from (x0, y0), length L,
// height t: fills COORDM.
void DS1_DESSINEBARREMENU(const DS1_LEC_FICHPARAM_MOD::ParametresDessin& parametres,
                          const XXDS7_PIL_MOD::Postes& postes, const DS1_INIT_ENV_MOD::Fenetre& fenetre,
                          std::span<const std::string> labels, int n, double x0, double y0, double L, double t,
                          CoordM& COORDM);
// Top-bar item i (1 to 10), normal (state 0) or inverted (state 1).
void DS1_INVERSECOULEURSBARREMENUS(const DS1_LEC_FICHPARAM_MOD::ParametresDessin& parametres,
                                   const DS1_INIT_ENV_MOD::Fenetre& fenetre, const CoordM& COORDM,
                                   std::span<const std::string> labels, int etat, int item);
// The quit box and the return-arrow box at the ends of the top bar.
void DS1_DESSINEBARREMENUTITRE(const DS1_LEC_FICHPARAM_MOD::ParametresDessin& parametres, double W, double H, double t);
// The left bar of width g and top T: 28 buttons (labels in fields of 7)
// and 14 colour buttons; fills COORDB.
void DS1_BARREMENUGAUCHE(const DS1_LEC_FICHPARAM_MOD::ParametresDessin& parametres, std::span<const std::string> labels,
                         double g, double T, CoordB& COORDB);
// The scroll bars and their arrows, B the bottom band's height; elements 1
// to 4 of the record given, 5 to 16 set here.
void DS1_DESSINEBARREDEFILEMENTDROITBAS(const DS1_INIT_ENV_MOD::Fenetre& fenetre, double W, double B, double e,
                                        Defil& DEFIL);
// Echo line 0 (the upper, messages) or 1 (the lower, command lines) with
// the first L characters of the line (at most 118), recorded in the
// message or command history.
void DS1_DESSINERECTANGLEECHOCOMMANDE(DS1_INIT_ENV_MOD::Fenetre& fenetre, DS1_REMPLITAB_LASTCMD::Historique& historique,
                                      const DS1_LEC_FICHPARAM_MOD::ParametresDessin& parametres, int option,
                                      std::string_view ligne, int L);

}  // namespace DS1_XMNF_MOD
