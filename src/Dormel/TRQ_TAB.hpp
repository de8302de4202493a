// TRQ_TAB: the decks of the traffic engine.
//
// A deck is what the engine knows of the structure: a number, the abscissa
// X_ORIGINE of the first point of its constant-step lines, its lateral limits
// Y_MIN and Y_MAX (m), its influence surfaces (TRQ_INF_SI) and its transverse
// distribution functions (TRQ_REP_TRANS). The engine knows no bar: the host
// gives the lines and functions. The host defines deck 1, reserves its
// surfaces, values each from influence lines at variable steps and adds the
// deck's transverse functions; every effect computation validates the deck
// first, which decides the kind of the surface (1D, 1.5D, 2D) and may turn
// several functions into a 2D surface. The module also gives the transverse
// weights of bands and trucks and the influence line of a truck over a
// surface or a transverse function.
//
// Module data (whole run): the deck list in order of creation; a deck found
// by number (absent number: 1) stays valid until the next TAB_INITIALISER;
// a thread computing beside others binds its own copy (TAB_LIER). Each
// thread keeps the last few retabulations of TRQ_TAB_SI_VAR_VALUER and the
// cuts of their cells (emptied by TAB_INITIALISER too).
// Defining an existing deck resets it (its surfaces and functions dropped).
// Never prints; failures go to the engine's register: 10 exhausted storage,
// 1010 no such deck, 2020 no such surface, 1030 lines that cannot be
// tabulated, 1040, 1060 several functions where one is expected, 1070 a
// function without usable coefficients, 1080 validation failed, 2030 a
// surface without line, 5060 and 5070 integration coefficients that do not fit.
//
// Order of use by a host: TRQ_TAB_DEFINIR_TABLIER; TRQ_TAB_AJOUTER_SI per
// surface; per study TRQ_TAB_SI_VAR_VALUER and TRQ_TAB_AJOUTER_REP_TRANS;
// then TRQ_ERR_INITIALISER, TAB_VALIDER_TABLIER and the effect computations,
// which fetch deck and surface with TAB_DONNER_TABLIER and TAB_DONNER_SI.
#pragma once

#include <cstdint>
#include <list>
#include <array>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "Dormel/TRQ_CHA.hpp"
#include "Dormel/TRQ_INF_SI.hpp"
#include "Dormel/TRQ_MEM.hpp"
#include "Dormel/TRQ_REP_TRANS.hpp"

namespace TRQ_TAB {

// One deck. A new deck is all zeros with empty lists.
struct TRQ_T_TABLIER {
  std::int32_t NUM_TABLIER = 0;
  double X_ORIGINE = 0.0;  // abscissa of point 1 of every constant-step grid (m)
  double PARAM_2 = 0.0;    // kept, read by nothing of the engine
  double Y_MIN = 0.0;      // lateral position of the first line and first coefficient (m)
  double Y_MAX = 0.0;      // lateral position of the last line and last coefficient (m)
  TRQ_INF_SI::TRQ_T_LISTE_SI SURFACES;
  TRQ_REP_TRANS::TRQ_T_LISTE_REP_TRANS REP_TRANS;
  std::int32_t NB_REP_TRANS = 0;  // copy of the function list's count
  std::int32_t NB_COEF_MAX = 0;   // copy of its largest number of coefficients
};

// The decks (std::list: a deck never moves). A computation values its
// surfaces and transverse functions: a thread computing beside others binds
// a copy (TAB_LIER; TRQ_EFF copies the engine's state whole).
struct TRQ_T_ETAT_TABLIERS {
  std::list<TRQ_T_TABLIER> TABLIERS;
};
// Binds E to the calling thread (null: the module's own decks again); gives
// back the one bound before.
TRQ_T_ETAT_TABLIERS* TAB_LIER(TRQ_T_ETAT_TABLIERS* E);
// The decks of the calling thread.
TRQ_T_ETAT_TABLIERS& TAB_ETAT();

// ---- decks ----------------------------------------------------------------------------------
// Defines deck NUM, or resets it (reals 0.0, surfaces and functions dropped),
// then stores the reals (absent reals are 0.0). 10 on exhaustion.
void TRQ_TAB_DEFINIR_TABLIER(double X_ORIGINE = 0.0, double PARAM_2 = 0.0, double Y_MIN = 0.0,
                             double Y_MAX = 0.0, int NUM = 1);
// Drops the surfaces and functions of deck NUM (nothing when it does not exist).
void TRQ_TAB_VIDER_TABLIER(int NUM = 1);
// Drops every deck.
void TAB_INITIALISER();
// The deck NUM or null; with ABSENT, a missing deck sets it and stores 1010.
void TAB_DONNER_TABLIER(int NUM, TRQ_T_TABLIER*& TABLIER, bool* ABSENT = nullptr);

// ---- surfaces -------------------------------------------------------------------------------
// Reserves an empty surface NUM_SI at the end of the deck's list (1010, 10).
void TRQ_TAB_AJOUTER_SI(int NUM_SI, int NUM = 1);
// Removes the oldest surface NUM_SI of the deck (1010; silent when none).
void TRQ_TAB_SUPPRIMER_SI(int NUM_SI, int NUM = 1);
// The oldest surface NUM_SI of the deck or null; with ABSENT, a missing
// surface sets it and stores 2020.
void TAB_DONNER_SI(TRQ_T_TABLIER& TABLIER, int NUM_SI, TRQ_INF_SI::TRQ_T_SI*& SI, bool* ABSENT = nullptr);
// Kind of surface NUM_SI of deck NUM and its text (1010, 2020 when missing:
// kind 0).
void TRQ_TAB_SI_DONNER_TYPE(int& TYPE_SI, std::string& TEXTE, int NUM_SI = 1, int NUM = 1);
// Values surface NUM_SI of deck NUM from m lines tabulated at the common
// abscissae X_SI_VAR (n values, ascending): Z_SI_VAR is n x m, column j line
// j. Each line is retabulated onto POINTS points X0, X0 + h, ... (X0 =
// X_SI_VAR(1) when absent; h = PAS, or (X(n) - X(1))/(POINTS - 1)) and stored
// at X_ORIGINE + (i - 1)·h; the variable-step lines are kept too. The lines
// stand at Y_LI when given, else evenly from Y_MIN to Y_MAX (one line: the
// middle). Several lines drop the deck's transverse functions. Lines without
// a point, fewer than 2 points without PAS, or a step that is not positive
// store 1030 and change nothing. The last retabulations are kept: lines
// valued again, bit for bit the same with the same points, step and origin,
// take the kept constant-step lines instead of being retabulated.
void TRQ_TAB_SI_VAR_VALUER(std::span<const double> X_SI_VAR, const TRQ_MEM::TabR2& Z_SI_VAR, int POINTS,
                           std::optional<double> PAS = {}, std::optional<double> X0 = {},
                           const std::vector<double>* Y_LI = nullptr, int NUM = 1, int NUM_SI = 1);

// ---- transverse functions and validation ------------------------------------------------
// Defines function NUM_FONCTION of deck NUM (in place when it exists) with
// COEF at evenly spaced positions from Y_MIN to Y_MAX and the longitudinal
// INTERVALLES (2 rows: start, end of each) when given (1010, 1070, 10).
void TRQ_TAB_AJOUTER_REP_TRANS(int NUM_FONCTION, std::span<const double> COEF, int NUM = 1,
                               const TRQ_MEM::TabR2* INTERVALLES = nullptr);
// Checks deck NUM and its surface NUM_SI before a computation and sets the
// kind of the surface: no line 2030; one line 1 (no function), or the kind of
// the deck's one function (constant 1, linear 2, monotone 3, other 4), or,
// with several functions, the 2D surface they make (6, or 1 when each has a
// single coefficient); two lines 5; three or more 6. VALIDE is true when the
// register then holds no code at all; else false and 1080. A missing deck:
// 1010 and VALIDE unchanged; a missing surface: false and 1080.
void TAB_VALIDER_TABLIER(int NUM, int NUM_SI, bool& VALIDE);
// Turns the deck's several functions into lines of the surface (one line,
// resampled functions on their longitudinal intervals); called by the validation.
void LOC_REP_TRANS_VERS_SI(TRQ_T_TABLIER& TABLIER, TRQ_INF_SI::TRQ_T_SI& SI);

// ---- transverse weights -------------------------------------------------------------------
// Weight of the band [Y, Y + W] on the deck's function: W without function;
// W·c(1) for one function of one coefficient (1.0 for several such); 1060
// and 0.0 for several functions of more; else the exact integral of the
// function over the band (nodes outside the deck count 0; 5060 and 0.0 when
// the coefficients do not fit).
double TAB_DONNER_POND_REP_TRANS(TRQ_T_TABLIER& TABLIER, double Y, double W);
// Effect of the band [Y1, Y2] weighted by B where the sign of the weight
// agrees with SENS (positive when true), by A elsewhere; a band across the
// zero of a function that changes sign is split there.
double TAB_EFFET_PONDERE_TRANS(TRQ_T_TABLIER& TABLIER, bool SENS, double Y1, double Y2, double A, double B);
// Weight of a truck whose reference line stands at Y: 1.0 without function
// or with constant ones; 1060 and 0.0 for several functions; the linear
// interpolation of a two-coefficient function; else the load-weighted mean of
// the function over the wheels' widened contacts.
double TAB_DONNER_POND_TRANS_CAMION(TRQ_T_TABLIER& TABLIER, TRQ_CHA::TRQ_T_CAMION& CAMION, double DEPORT,
                                    double DIFFUSION, int DECALAGE, double Y);

// ---- truck influence line ------------------------------------------------------------------
// Z_LI_CAM(p), p = 1..NB_POSITIONS: the effect of the whole truck with its
// reference at X0 + (p - 1)·DECALAGE·h and its reference line at Y0, every
// wheel's contact (IMPACT_X_EFF along the deck, IMPACT_Y + 2·DIFFUSION across,
// at least 1 mm) integrated exactly on the bilinear surface: the surface
// SI's constant-step lines (grid from X_ORIGINE, step h), or, when FONCTION is
// given, the function's coefficients across on a two-point grid of step
// 2·DIFFUSION + LONGUEUR. A wheel without contact length (a point load) on a
// surface valued from the host's lines reads those lines where it stands,
// not the grid's cell means: on a jump of a line (within its rounding,
// UTI_LI) the value before it, or after it with APRES_SAUT; a contact that
// comes within two steps of a jump of those lines takes their exact integral
// (the cells hold means across the jump). DIRECTION 2 turns the truck about
// (unless symmetric).
// NB_COEF_X bounds the longitudinal coefficients of a wheel. A wheel wholly
// beyond Y_MIN..Y_MAX of a surface of several lines, or off the grid, counts
// nothing; |values| < 1e-12 are 0. Failures: 1070 (neither surface nor usable
// function), 1030 (a surface without lines or step), 5060, 5070, 10; the
// line is then not computed. With SOMMES, the sums along the deck are taken
// from it, or made and kept there (below). With EXACTES (on a surface valued
// from the host's lines), every contact takes the exact integral of those
// lines at every position, not the grid's sums: the line is then a
// continuous function of X0, as a search between the grid's positions needs.
struct TRQ_T_SOMMES_LI_CAMION;
// The work tables of TAB_CALCULER_LI_CAMION: the caller's, one per thread of
// computation, their storage kept from one line to the next (a line is made
// for every vehicle of every placement).
class TRQ_T_TRAVAIL_LI_CAMION {
 public:
  struct Tables;
  TRQ_T_TRAVAIL_LI_CAMION();
  ~TRQ_T_TRAVAIL_LI_CAMION();
  TRQ_T_TRAVAIL_LI_CAMION(TRQ_T_TRAVAIL_LI_CAMION&&) noexcept;
  TRQ_T_TRAVAIL_LI_CAMION& operator=(TRQ_T_TRAVAIL_LI_CAMION&&) noexcept;
  Tables& TABLES() { return *TABLES_; }

 private:
  std::unique_ptr<Tables> TABLES_;
};
void TAB_CALCULER_LI_CAMION(TRQ_T_TRAVAIL_LI_CAMION& TRAVAIL, const TRQ_T_TABLIER& TABLIER,
                            const TRQ_CHA::TRQ_T_CAMION& CAMION, double DIFFUSION, int DECALAGE, int DIRECTION,
                            double X0, double Y0, int NB_COEF_X, int NB_POSITIONS, std::span<double> Z_LI_CAM,
                            const TRQ_INF_SI::TRQ_T_SI* SI = nullptr,
                            const TRQ_REP_TRANS::TRQ_T_REP_TRANS* FONCTION = nullptr,
                            TRQ_T_SOMMES_LI_CAMION* SOMMES = nullptr, bool APRES_SAUT = false,
                            bool EXACTES = false);
// Wheels whose effective contact is no longer than this (m) are point loads.
inline constexpr double LONGUEUR_PONCTUELLE = 1e-6;

// The sums along the deck of truck lines, kept by a caller that makes the
// lines of the same trucks at several lateral positions on one surface. At
// each position a line adds, per axle line (wheels of one place and contact
// along the deck) and surface line, the axle line's transverse weight times
// the sum along the deck of its contact's coefficients by the surface line;
// only the weight depends on the lateral position, so each sum is made once
// and read again: the lines are those made without SOMMES, bit for bit. A
// sum is found by the surface line it reads (its storage), its grid, the
// contact's first grid point and coefficients, the step between positions
// and their count: valid while the surfaces' lines are unchanged, so the
// holder empties it (TAB_VIDER_SOMMES_LI_CAMION) before they change.
struct TRQ_T_SOMMES_LI_CAMION {
  struct Somme {
    const double* LIGNE = nullptr;  // the surface line (its first ordinate)
    int N = 0;                      // its points
    int J_X = 0;                    // the contact's first grid point at position 1
    int DECALAGE = 0;
    std::vector<double> BETA_X;     // the contact's coefficients along the deck
    std::vector<double> T;          // the sum at each position (0 off the grid)
  };
  std::vector<Somme> SOMMES;        // rows 1..NB in use; the others keep their storage
  std::size_t NB = 0;
  // The same for the exact integrals of a contact near the jumps and kinks
  // of a host line, which neither depend on the lateral position: found by
  // the host line (its abscissae, ordinates and singular points), the
  // contact's place and length along the deck, the grid's step and origin,
  // the positions' start, step and count. The positions taken, as ascending
  // ranges, and their integrals in order.
  struct Exactes {
    std::array<const double*, 3> LIGNE{};  // abscissae, ordinates, singular points
    std::array<std::size_t, 2> N{};        // points, singular points
    std::array<double, 5> CONTACT{};       // its place and length, the grid's step and origin, the start
    int DECALAGE = 0, POSITIONS = 0;
    std::vector<std::pair<int, int>> PLAGES;
    std::vector<double> INTEGRALES;
  };
  std::vector<Exactes> EXACTES;     // rows 1..NB_EXACTES in use
  std::size_t NB_EXACTES = 0;
};
void TAB_VIDER_SOMMES_LI_CAMION(TRQ_T_SOMMES_LI_CAMION& SOMMES);

}  // namespace TRQ_TAB
