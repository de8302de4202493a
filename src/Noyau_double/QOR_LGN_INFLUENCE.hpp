// QOR_LGN_INFLUENCE: influence lines along a deck.
//
// An influence line gives, for a unit load standing at successive points of
// a deck, one component of an effect: the reaction of a rigid support, the
// displacement of a node, or the efforts or displacements of a bar at a
// study section. It is not computed by moving the load: the reciprocal
// action of the effect (an imposed unit displacement of the support through
// its penalty spring, a unit force at the node, a unit imposed deformation or
// a unit force at the section) is applied once on the global stiffness that
// is already built, solved, and the deformed deck read at its points (the
// reciprocal theorem).
//
// The deck is a chain of active kernel bars given in order; each may run
// with the deck or against it. Points of a line are numbered deck bar after
// deck bar, each bar's points in deck order, a junction node standing twice;
// every per-point list follows this numbering.
//
// Module data (kept for the whole run, not in KB/WB): the deck's bars, the
// far end of each along the deck, the points of the current line per bar,
// the point spacing and the requested line; and, per deck bar of the
// constant law, the law's moments at the points (what the displacements
// there read of the law whatever the loads), kept from one request to the
// next under the exact bits of the law and the points they were made for:
// a deck is evaluated at the same points line after line. States:
//   without a deck  (spacing 0)        -> QOR_LGN_INIT_TABLIER
//   deck, no line   (spacing, kind 0)  -> one kind entry
//   line requested  (spacing, kind 1..6): points, abscissae, coordinates and
//                   ordinates, any number of times
// Only a new deck set-up leads back from a requested line, so every request
// starts with one. One caller, one deck and one request at a time; the
// lines of one ordinates request (QOR_LGN_RESULTATS_LIGNES) are computed on
// the pool's threads, each line by the same operations whatever the number of
// threads.
//
// Reached only through the kernel facade (QRN_CALCUL_LIGNE_INFLUENCE), for
// the moving-load analysis. Prints nothing.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "Memoire/VUES.hpp"

namespace QOR_LGN_INFLUENCE {

enum CodeLgn : int {
  LGN_OK = 0,
  LGN_BARRE_HORS_BORNES = 48010,  // a deck bar's number is outside the bar table
  LGN_BARRE_NON_DEFINIE = 48020,  // a deck bar is not defined
  LGN_BARRE_INACTIVE = 48030,     // a deck bar is not active
  LGN_TABLIER_VIDE = 48040,       // the deck has no bar
  LGN_CHAINE_ROMPUE = 48050,      // two consecutive deck bars share no node
  LGN_PAS_TROP_PETIT = 48060,     // point spacing below 0.001
  LGN_ETAT = 48070,    // kind entry without a deck or after a line; reads with a line but no deck
  LGN_COMPOSANTE = 48080,  // the component asked is not 1..NDL
  LGN_PAS_DE_LIGNE = 48090,   // no line requested
  LGN_GROUPE_A = 48100,       // group A selector not 10001..10004
  LGN_GROUPE_B = 48110,       // group B selector not 10001..10004
  LGN_FAMILLE = 48120,        // a deck bar of a family without ordinates (special bar)
  LGN_BARRE_ETUDE_SPECIALE = 100,  // the study bar is a special bar
};

// Result-group selectors of the ordinates.
enum SelecteurGroupe : int {
  GRP_DEPLA_LOCAL = 10001,   // displacements in the bar's axes
  GRP_DEPLA_GLOBAL = 10002,  // displacements in global axes
  GRP_EFFORT_301 = 10003,    // effort-type ordinates, effort selector 301
  GRP_EFFORT_300 = 10004,    // effort-type ordinates, effort selector 300
};

// Smallest point spacing accepted.
inline constexpr double LGN_PAS_MIN = 0.001;

// Kinds of line, as the kind entries set them.
enum TypeLigne : int {
  LGN_AUCUNE = 0,
  LGN_REACTION = 1,     // support reaction
  LGN_DEPLA_NOEUD = 2,  // node displacement
  LGN_EFFORT_301 = 3,   // bar efforts, selector 301
  LGN_EFFORT_300 = 4,   // bar efforts, selector 300
  LGN_DEPLA_200 = 5,    // bar displacements in the bar's axes
  LGN_DEPLA_201 = 6,    // bar displacements in global axes
};

// ---- deck ------------------------------------------------------------------------
// Sets the deck up (bars in deck order, point spacing) and forgets any line:
// every bar searched active (48010, 48020, 48030; other search codes as
// they come), the chain walked (48050), then the spacing tested (48060). The
// module arrays are reused while the deck's bar count and row count stay.
void QOR_LGN_INIT_TABLIER(std::span<const int> TAB_BARRES, double PAS, int& ier, VUES::VueK KB,
                          VUES::VueV WB);
// The deck's chain: bar after bar in the order given, each starting at the
// node where the one before ends (either way along it). FIN: 1 when the
// bar's origin is its far end along the deck, 2 its end node. 0, or the
// rank (1-based) of the first bar that does not continue the chain.
int QOR_LGN_PARCOURS_TABLIER(std::span<const int> barres, std::vector<int>& FIN, VUES::VueK KB);

// ---- kinds of line (each places the points; 48070 out of state) -------------------
// Reaction of the active rigid support appui (43020/40020, 43030, 43040, 43050).
void QOR_LGN_REACTION_APR(int appui, int& ier, VUES::VueK KB, VUES::VueV WB);
// Displacement of node noeud (42020, 40020).
void QOR_LGN_DEPLA_NOEUD(int noeud, int& ier, VUES::VueK KB, VUES::VueV WB);
// Efforts (selector 301 or 300, else 46070) or displacements (200 bar axes
// or 201 global, else 46080) of the active bar barre at the section of kind
// TYPE_X (100 relative, 101 absolute, else 46050) and abscissa X (46060
// outside the bar; a section at an end is moved 1e-14 inside).
void QOR_LGN_EFFORTS_BARRE(int barre, int TYPE_X, double X, int selecteur, int& ier,
                           VUES::VueK KB, VUES::VueV WB);
void QOR_LGN_DEPLA_BARRE(int barre, int TYPE_X, double X, int selecteur, int& ier, VUES::VueK KB,
                         VUES::VueV WB);

// ---- points ----------------------------------------------------------------------------
// Number of points, points per deck bar and number of each bar's first point
// (one entry per deck bar). 48090 without a line (nothing written).
void QOR_LGN_INFO_POINTS(int& NB_PTS, std::span<int> TAB_NBRE_PTS,
                         std::span<int> TAB_DEB_PTS_BARRE, int& ier);
// Curvilinear abscissa of each point: its distance along the bars' axes from
// the start of deck bar 1, the jump between the axes of two bars at a
// junction (their end offsets) included. 48090, 48070: zeros.
void QOR_LGN_ABSCISSES_CURVILIGNES(std::span<double> TAB_S, int& ier, VUES::VueK KB,
                                   VUES::VueV WB);
// DIM coordinates of each point, one column per point. 48090, 48070: zeros.
void QOR_LGN_COORDONNEES(std::span<double> TAB_COORDS, int& ier, VUES::VueK KB, VUES::VueV WB);
// Whether each deck bar runs along the deck (its end node the far end):
// one entry per deck bar, as many as fit. 48070 without a valid deck
// (nothing written).
void QOR_LGN_SENS_BARRES(std::span<char> LE_LONG, int& ier);

// ---- ordinates -------------------------------------------------------------------------
// The six lines of a result group (components 1 to 6), one value per point of
// the deck; a line is written only for a set flag and a component not above
// NDL.
using LignesGroupe = std::array<std::span<double>, 6>;

// Ordinates of component RANG (1..NDL, else 48080) of the requested line:
// the reciprocal action solved on the built global stiffness (its
// right-hand side is lost), then every deck bar's tables distributed into
// group A and group B (selector, NDL direction flags, lines). IND_PIVOT is -1,
// or 0 when this solve's factorisation met a small or negative pivot, at
// equation EQ_PIVOT (0 otherwise). Codes: 48090, 48080, 43060 (direction not
// blocked by the support), 100 (special study bar), 45030 (the global
// stiffness was never built), 45020 (singular stiffness), then 48100, 48110
// (after the solve), 48120 (the lines of the preceding deck bars written).
void QOR_LGN_RESULTATS(int RANG, int SEL_GROUPE_A, std::span<const bool> DIRS_A,
                       const LignesGroupe& LGN_A, int SEL_GROUPE_B, std::span<const bool> DIRS_B,
                       const LignesGroupe& LGN_B, int& IND_PIVOT, int& EQ_PIVOT, int& ier,
                       VUES::VueK KB, VUES::VueV WB, VUES::VueV WA);

// Several lines on the points of the requested line: each of a kind TYPE
// with those points (any bar kind after a bar kind, else the requested
// kind; 48070 otherwise) and a component RANG, its ordinates written into
// its groups (each line its own arrays) and its pivot report set as
// QOR_LGN_RESULTATS would, called line after line with that kind (the same
// bits). One line is solved on K's right-hand side, the first while K is to
// be factorised (it then reports the pivots), the others on vectors of
// their own, and the lines' solves and ordinates share the pool's threads;
// at the end K's right-hand side is that of the line-after-line calls.
// ier: the code of the first line that fails, in order; the lines before it
// are complete, the outputs of the others are not to be used.
struct LigneDemandee {
  int TYPE = LGN_AUCUNE;
  int RANG = 0;
  LignesGroupe LGN_A{}, LGN_B{};
  int IND_PIVOT = -1, EQ_PIVOT = 0;
};
void QOR_LGN_RESULTATS_LIGNES(std::span<LigneDemandee> LIGNES, int SEL_GROUPE_A,
                              std::span<const bool> DIRS_A, int SEL_GROUPE_B,
                              std::span<const bool> DIRS_B, int& ier, VUES::VueK KB, VUES::VueV WB,
                              VUES::VueV WA);
// The number of lines the caller is about to request on the factorised K
// as it stands (0: none announced, forgets the kept solutions). While more
// are announced than the deck has node equations (NDL a deck node), the
// lines of QOR_LGN_RESULTATS_LIGNES come by the symmetry of K from one
// solve per such equation, made at the first request on the deck and kept
// while K keeps its factors: the same lines to rounding (not to the bit),
// their pivot report that of those solves; the request that factorises K
// solves its first line as before, and K's right-hand side is then left as
// the last line solved on it put it.
void QOR_LGN_PREVOIR_LIGNES(int nb_lignes);
// Threads of QOR_LGN_RESULTATS_LIGNES: n > 0 at most n, 0 (the default) the
// processors the run may use.
void QOR_LGN_FIXER_NB_FILS(int n);
// Whether the ordinates at an ordinary deck bar of the constant law that
// carries no unit load come from coefficients made once for the bar (its
// nodes' displacements to each ordinate, kept while the bar, its points and
// the groups stay the same to the bit): true, the default; the same lines
// to rounding (not to the bit) as false, every bar by its tables.
void QOR_LGN_FIXER_COEFFICIENTS(bool oui);

// While it lives, the lines the calling thread requests use a deck and a
// request state of their own (made empty, set up by the thread's own
// requests), so that threads request lines side by side on K factorised
// and its kept solutions of unit loads (made before by the unbound
// thread): they solve on vectors of their own, never on K's right-hand
// side, and make no kept solutions. The lines are those an unbound thread
// gets, to the bit.
struct TravailLgn;
class QOR_LGN_TRAVAIL_FIL {
 public:
  QOR_LGN_TRAVAIL_FIL();
  ~QOR_LGN_TRAVAIL_FIL();
  QOR_LGN_TRAVAIL_FIL(const QOR_LGN_TRAVAIL_FIL&) = delete;
  QOR_LGN_TRAVAIL_FIL& operator=(const QOR_LGN_TRAVAIL_FIL&) = delete;

 private:
  std::unique_ptr<TravailLgn> travail_;
  TravailLgn* avant_;
};

}  // namespace QOR_LGN_INFLUENCE
