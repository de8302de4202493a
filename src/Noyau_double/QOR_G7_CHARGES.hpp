// QOR_G7_CHARGES: the static loads of a load case on the stiffness K.
//
// Starts a load case (right-hand side, support vectors and study-point
// effects set to zero) and turns every static action into terms of K's
// right-hand side: nodal loads (global axes), concentrated and linearly
// distributed bar loads and imposed deformations, the self weight of a bar,
// imposed support displacements. A bar action is handed, in the bar's local
// axes, to the element of the bar's family, which returns its fixed-end
// reactions FE and adds the action's held-state effects at the bar's study
// points; the equivalent nodal load -FE is turned to global axes (end
// eccentricities included) and assembled. Every check comes before the first
// assembly, so a refused action leaves the right-hand side as it was.
//
// Codes of bar actions: load 1001 concentrated, 1002 distributed, 1003
// concentrated deformation, 1004 distributed deformation; abscissae 100
// relative, 101 absolute (tolerance: up to 1.0001 L, then clamped to L); axes
// 200 local, 201 global, 202 global with intensities per unit length projected
// across the load direction (distributed kinds, plane and space frames).
//
// Callers: the kernel facade (load cases, phases, cables, creep), the eigen,
// buckling and spectrum solvers, the fire analysis (self-weight description).
// Nothing is printed; nothing is kept between calls.
#pragma once

#include <cstdint>
#include <span>

#include "Memoire/VUES.hpp"

namespace QOR_G7_CHARGES {

enum StatutG7 : int {
  G7_OK = 0,
  G7_FORME_INCONNUE = 1,            // fire self weight: section form not 100..500
  G7_PIECE_INVALIDE = 2,            // fire self weight: parabolic bar without a piece 1..20
  G7_BARRE_SPECIALE = 100,          // action on a special bar: nothing assembled
  G7_DIRECTION_LIBRE = 43060,       // displacement on a direction the rigid support leaves free
  G7_APPUI_SANS_RESULTATS = 43080,  // the support has no result block yet (K never built)
  G7_CODE_AXES = 46080,             // axes code not accepted
  G7_CODE_CHARGE = 47010,           // load code not accepted
  G7_CODE_ABSCISSE = 47020,         // abscissa code not 100/101
  G7_ABSCISSE_HORS_BARRE = 47030,   // abscissa below 0 or beyond 1.0001 L
  G7_ABSCISSES_INVERSEES = 47040,   // XC(1) > XC(2)
  G7_GRILLE = 47050,                // self weight on a grid
  G7_DIRECTION_NULLE = 47060,       // direction vector of zero length
};

// Starts a load case: zeroes K's right-hand side; without OPT_GARDER also the
// three vectors of every support result block and every study point's
// effects; with it only the imposed displacements (vector 1003). Brings the
// per-bar study-point tables up to date.
void QOR_G7_INIT_CHARGES(VUES::VueK KB, VUES::VueV WB, bool OPT_GARDER = false);

// Adds the NDL values CHG (global axes) on node num. Status 42020, 40020.
void QOR_G7_CHARGER_NOEUD(int num, std::span<const double> CHG, int& ier, VUES::VueK KB,
                          VUES::VueV WB);

// The same two steps on the right-hand side of another kernel matrix (the
// mass system MC of QOR_H7_CHARGES): the matrix's own zeroing and node-vector
// addition are handed in, the rest is shared.
using MiseAZeroSecondMembre = void (*)(VUES::VueK, VUES::VueV);
using AjoutVecteurNoeud = void (*)(std::int32_t, std::span<const double>, VUES::VueK, VUES::VueV);
void G7_INIT_CHARGES_MATRICE(MiseAZeroSecondMembre mise_a_zero, VUES::VueK KB, VUES::VueV WB,
                             bool OPT_GARDER = false);
void G7_CHARGER_NOEUD_MATRICE(AjoutVecteurNoeud ajouter, int num, std::span<const double> CHG, int& ier,
                              VUES::VueK KB, VUES::VueV WB);

// Concentrated action (CODE 1001 or 1003) at abscissa X, values CHG (NDL).
void QOR_G7_CHARGER_BAR_CON(int num, int AXES, int CODE, int CODE_X, double X,
                            std::span<const double> CHG, int& ier, VUES::VueK KB, VUES::VueV WB);

// Distributed action (CODE 1002 or 1004) between XC(1) and XC(2), values CHG
// (NDL x 2: column 1 at XC(1), column 2 at XC(2)).
void QOR_G7_CHARGER_BAR_LIN(int num, int AXES, int CODE, int CODE_X, std::span<const double> XC,
                            std::span<const double> CHG, int& ier, VUES::VueK KB, VUES::VueV WB);

// Self weight of bar num: unit weight POIDS (force per unit volume) along the
// direction DIR (DIM values, any length but 0), through its section areas.
void QOR_G7_POIDS_PROPRE_BAR(int num, double POIDS, std::span<const double> DIR, int& ier,
                             VUES::VueK KB, VUES::VueV WB);

// Fire analysis: the self weight of bar rank IB with the hot section areas
// TSX0 (start, middle, end) as a parameter block TAB_PARAM_ACT (24 values) of
// a distributed load in relative abscissae and global axes; applies nothing.
// OPT_PIECE (1..20) selects the twentieth of a parabolic bar (0: none).
void QOR_G7_POIDS_PROPRE_CHARGE_LIN(int IB, double POIDS, std::span<const double> VERT,
                                    std::span<const double> TSX0, std::span<double> TAB_PARAM_ACT,
                                    int& ier, VUES::VueK KB, int OPT_PIECE = 0);

// Imposes (or, with OPT_AJOUTER, adds) the NDL displacements DEPLA (global
// axes) on support num, defined and active. 43060 when a rigid support gets a
// non-zero value on a free direction (the values stay stored); 43080 when the
// support has no result block yet.
void QOR_G7_DEPLA_APPUI(int num, std::span<const double> DEPLA, int& ier, VUES::VueK KB,
                        VUES::VueV WB, bool OPT_AJOUTER = false);

}  // namespace QOR_G7_CHARGES
