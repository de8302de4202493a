// TRQ_REP_TRANS: the transverse distribution functions of the engine's decks.
//
// A function tells how an effect measured on one unit influence line varies
// across the deck: n coefficients at evenly spaced lateral positions
// Y(k) = Y_MIN + (k - 1)·(Y_MAX - Y_MIN)/(n - 1) between the deck's lateral
// limits (one coefficient holds across the whole width), possibly restricted
// to longitudinal intervals of the deck. Each function is classified when it
// is defined: constant (1), linear (2), monotone (3) or general (0), and for
// linear and monotone functions whose end values have opposite signs, the
// lateral position Y0 where it crosses zero. The deck (TRQ_TAB) defines them,
// turns several of them into lines, and weighs bands and trucks with them.
//
// A list owns its functions in order of creation, with a cursor and the
// largest number of coefficients defined since it was last emptied. Failures
// go to the engine's register: 10 exhausted storage, 1070 a definition
// without coefficients, or of several coefficients on a deck without width
// (Y_MAX <= Y_MIN): nothing is then appended or changed.
#pragma once

#include <cstdint>
#include <list>
#include <span>

#include "Dormel/TRQ_MEM.hpp"

namespace TRQ_REP_TRANS {

enum TypeVariation : int { VAR_GENERALE = 0, VAR_CONSTANTE = 1, VAR_LINEAIRE = 2, VAR_MONOTONE = 3 };

// One function. A new one: its number, zeros, false, no table.
struct TRQ_T_REP_TRANS {
  std::int32_t NUM_REP_TRANS = 0;
  std::int32_t NB_COEF_TRANS = 0;
  std::int32_t TYPE_VARIATION = VAR_GENERALE;
  std::int32_t NB_ABSCISSES = 0;  // longitudinal intervals in force (0: the whole deck)
  bool OPT_ABSCISSES = false;     // intervals were given at the last definition
  bool CHANGE_SIGNE = false;      // linear or monotone with end values of opposite signs
  double Y0 = 0.0;                // lateral zero crossing when CHANGE_SIGNE (m)
  TRQ_MEM::TabR1 P_COEF_TRANS;    // n coefficients
  TRQ_MEM::TabR2 P_ABSCISSES;     // 2 x NB_ABSCISSES: start, end of each interval (m)
};

// The functions of one deck.
struct TRQ_T_LISTE_REP_TRANS {
  std::list<TRQ_T_REP_TRANS> FONCTIONS;
  std::list<TRQ_T_REP_TRANS>::iterator COURANTE = FONCTIONS.end();  // cursor; end(): none
  std::int32_t NB_COEF_MAX = 0;
  TRQ_T_LISTE_REP_TRANS() = default;
  TRQ_T_LISTE_REP_TRANS(const TRQ_T_LISTE_REP_TRANS&) = delete;
  TRQ_T_LISTE_REP_TRANS& operator=(const TRQ_T_LISTE_REP_TRANS&) = delete;
};

// ---- definition -------------------------------------------------------------------------
// Defines function NUM (the oldest of that number again, in place, or a new
// one appended) from VALEURS between Y_MIN and Y_MAX, with the intervals of
// OPT_ABSCISSES (2 rows, one column per interval) when given. The list's
// largest number of coefficients follows.
void REP_AJOUTER_REP_TRANS(TRQ_T_LISTE_REP_TRANS& LISTE, int NUM, std::span<const double> VALEURS, double Y_MIN,
                           double Y_MAX, const TRQ_MEM::TabR2* OPT_ABSCISSES = nullptr);
// The classification of VALEURS: n = 1 constant; n = 2 constant when equal,
// else linear; n >= 3 monotone when every step goes the way of the first (an
// equal pair counts as going down), else general.
int LOC_DONNER_TYPE_VARIATION(std::span<const double> VALEURS);
// For a linear or monotone function: whether it changes sign and where
// (interpolated between the first pair with a product <= 0).
void LOC_CHERCHER_Y0_MONOTONE(double Y_MIN, double Y_MAX, std::span<const double> VALEURS, bool& CHANGE_SIGNE,
                              double& Y0);
// Retabulates T1, evenly spaced over [0, 1], onto T2's points evenly spaced
// over [0, 1] (linear interpolation; the end values kept; one value copied
// everywhere; an empty T1 leaves T2).
void LOC_RETABULER_FONCTION(std::span<const double> T1, std::span<double> T2);

// ---- list ---------------------------------------------------------------------------------
// The oldest function numbered NUM, or null; the cursor does not move.
void LOC_DONNER_P_REP_TRANS(TRQ_T_LISTE_REP_TRANS& LISTE, int NUM, TRQ_T_REP_TRANS*& FONCTION);
// Removes every function; count and largest number of coefficients 0.
void REP_VIDER_LISTE_REP_TRANS(TRQ_T_LISTE_REP_TRANS& LISTE);
void LOC_VIDER_REP_TRANS(TRQ_T_REP_TRANS& FONCTION);
int REP_LONGUEUR_LISTE_REP_TRANS(const TRQ_T_LISTE_REP_TRANS& LISTE);
int REP_MAX_Y_REP_TRANS(const TRQ_T_LISTE_REP_TRANS& LISTE);
// Cursor to the first function, given (null when empty).
void REP_DEBUT_LISTE_REP_TRANS(TRQ_T_LISTE_REP_TRANS& LISTE, TRQ_T_REP_TRANS*& FONCTION);
// Cursor to the next function, given with true; null and false at the end.
bool REP_SUIVANT_LISTE_REP_TRANS(TRQ_T_LISTE_REP_TRANS& LISTE, TRQ_T_REP_TRANS*& FONCTION);

}  // namespace TRQ_REP_TRANS
