// TRQ_INF_SI: the influence surfaces of the traffic engine and their lists.
//
// An influence surface (SI) is what the engine knows of one effect of a deck
// (a moment or a reaction at one section): the effect of a unit load standing
// at abscissa X along the deck and lateral position Y. It is held as unit
// influence lines, each at one lateral position, in two tabulations: the
// constant-step lines (one grid of abscissae X(i) = X0 + (i - 1)·PAS_X_LI_CST,
// ordinates P_Z_LI_CST(i, j) of line j) and the variable-step lines (each
// with its own abscissae). The deck (TRQ_TAB) reserves, values, validates and
// removes its surfaces through this module; the effect computations read the
// records.
//
// A list owns its surfaces in order of creation, with a cursor (the surface
// last created, found or stepped to); numbers may repeat and lookups find the
// oldest. A surface handed out (a pointer) stays valid until it is removed or
// its list emptied. The kind TYPE_SI is set by the deck's validation only.
// Failures go to the engine's register: 10 exhausted storage, 1030 no line
// (or lines without points), 1040 a count of positions or lines that does not
// match (or several lines that do not stand at increasing lateral positions).
#pragma once

#include <cstdint>
#include <list>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "Dormel/TRQ_MEM.hpp"

namespace TRQ_INF_SI {

// Kinds of surface, which choose the effect algorithm.
enum TypeSI : int {
  SI_NON_DEFINIE = 0,     // not validated yet
  SI_1D = 1,              // one line, no transverse variation
  SI_15D_LINEAIRE = 2,    // one line, one linear transverse function
  SI_15D_MONOTONE = 3,    // one line, one monotone transverse function
  SI_15D_QUELCONQUE = 4,  // one line, one transverse function of any shape
  SI_2D_LINEAIRE = 5,     // two lines
  SI_2D_QUELCONQUE = 6,   // three lines or more
};

// One variable-step line: NB_PTS_LI_VAR points (abscissae ascending).
struct TRQ_T_LI_VAR {
  std::int32_t NB_PTS_LI_VAR = 0;
  TRQ_MEM::TabR1 P_X_LI_VAR;
  TRQ_MEM::TabR1 P_Z_LI_VAR;
  std::vector<double> SAUTS;  // its jumps (UTI_LI::UTI_LI_SAUTS), ascending, set with its points
  std::vector<double> PLIS;   // its kinks (UTI_LI::UTI_LI_PLIS), the same
  std::vector<double> SINGULIERS;  // its jumps and kinks together, ascending
};

// One influence surface. A new one has its number, zeros and no table.
struct TRQ_T_SI {
  std::int32_t NUM_SI = 0;
  std::int32_t TYPE_SI = SI_NON_DEFINIE;
  std::int32_t NB_LI = 0;                       // unit lines (columns of P_Z_LI_CST)
  TRQ_MEM::TabR1 P_Y_LI;                        // lateral position of each line (m)
  double SEUIL_LI_VAR = 0.0;                    // zero tolerance of the variable-step lines
  TRQ_MEM::Tab1<TRQ_T_LI_VAR> P_TAB_LI_VAR;     // at least NB_LI entries once valued
  bool LI_VAR_MEMES_X = false;                  // those lines all over one set of abscissae (set with them)
  std::int32_t NB_X_LI_CST = 0;                 // abscissae of the grid (rows)
  double PAS_X_LI_CST = 0.0;                    // step of the grid (m)
  double SEUIL_LI_CST = 0.0;                    // zero tolerance of the constant-step lines
  TRQ_MEM::TabI1 P_NUM_REP_TRANS;               // per abscissa, rank of the transverse function applied (0 none)
  TRQ_MEM::TabR2 P_Z_LI_CST;                    // NB_X_LI_CST x NB_LI ordinates
  TRQ_MEM::TabR1 P_X_LI_CST;                    // the grid
};

// The surfaces of one deck.
struct TRQ_T_LISTE_SI {
  std::list<TRQ_T_SI> SURFACES;
  std::list<TRQ_T_SI>::iterator COURANTE = SURFACES.end();  // cursor; end(): none
  TRQ_T_LISTE_SI() = default;
  TRQ_T_LISTE_SI(const TRQ_T_LISTE_SI&) = delete;
  TRQ_T_LISTE_SI& operator=(const TRQ_T_LISTE_SI&) = delete;
};

// ---- list --------------------------------------------------------------------------------
// Appends an empty surface numbered NUM (the cursor); 10 on exhaustion.
void INF_RESERVER_SI_VIDE(TRQ_T_LISTE_SI& LISTE, int NUM);
// The oldest surface numbered NUM (the cursor), or null (cursor unchanged).
void INF_DONNER_P_SI(TRQ_T_LISTE_SI& LISTE, int NUM, TRQ_T_SI*& SI);
// Removes the oldest surface numbered NUM; the cursor goes to the first. Silent when none.
void INF_SUPPRIMER_SI(TRQ_T_LISTE_SI& LISTE, int NUM);
// Removes every surface; no cursor.
void INF_VIDER_LISTE_SI(TRQ_T_LISTE_SI& LISTE);
// Releases the tables of one surface.
void LOC_VIDER_SI(TRQ_T_SI& SI);
int INF_LONGUEUR_LISTE_SI(const TRQ_T_LISTE_SI& LISTE);
// Cursor to the first surface, given (null when empty).
void INF_DEBUT_LISTE_SI(TRQ_T_LISTE_SI& LISTE, TRQ_T_SI*& SI);
// Cursor to the next surface, given with true; null and false at the end.
bool INF_SUIVANT_LISTE_SI(TRQ_T_LISTE_SI& LISTE, TRQ_T_SI*& SI);

// ---- valuation ---------------------------------------------------------------------------
// The constant-step lines: TAB_Z_SI(i, j) is line j at the i-th abscissa. The
// lines stand at OPT_Y_LI when given (one position per line), else at the
// middle of [Y_MIN, Y_MAX] for one line and evenly from Y_MIN to Y_MAX for
// several. The grid X0 + (i - 1)·step is set only when the number of
// abscissae changes (with PAS when given, else the stored step). SEUIL_LI_CST
// := the engine's relative threshold x the largest absolute ordinate.
void INF_LI_CST_VALUER(TRQ_T_SI& SI, const TRQ_MEM::TabR2& TAB_Z_SI, double X0, double Y_MIN, double Y_MAX,
                       const std::vector<double>* OPT_Y_LI = nullptr, std::optional<double> PAS = {});
// The variable-step lines, one per constant-step line (1040 otherwise): of
// each given line only its abscissae (their count) and as many ordinates are
// read. SEUIL_LI_VAR as above over their ordinates.
void INF_LI_VAR_VALUER(TRQ_T_SI& SI, std::span<const TRQ_T_LI_VAR> TAB_LI_VAR);
// The same for lines of common abscissae X: line j has the first X.size()
// ordinates of column j of Z (as many rows at least), one line per column.
void INF_LI_VAR_VALUER(TRQ_T_SI& SI, std::span<const double> X, const TRQ_MEM::TabR2& Z);

// Text of a kind of surface ("SI non definie" outside 1..6).
std::string_view INF_TEXTE_TYPE_SI(int TYPE_SI);

}  // namespace TRQ_INF_SI
