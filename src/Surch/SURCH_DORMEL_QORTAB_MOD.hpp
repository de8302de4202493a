// SURCH_DORMEL_QORTAB_MOD: the deck tables that the deck command hands to the
// traffic engine's bridge.
//
// Module data, one instance for the program: the internal numbers of the deck
// bars (in deck order), the transverse distributions of the deck (each its
// user bar numbers and its coefficients, one coefficient for a distribution
// that does not vary across the deck), whether they are still to be compared
// with each other, the diffusion length and whether it was given, the
// transverse dimension of the surfaces (0 until a moving-load run sets it).
// The deck command clears the distributions and the diffusion length, then
// refills them from its own clauses; the deck bars change only with a bar
// clause. Program start-up clears the distributions. The tables travel with
// the decoding state (SURCH_INSTALLER_MOD's row of "+j").
//
// Invariants: NB_REPTRANS distributions are in use; the table's capacity is a
// multiple of 100 and exceeds the count once anything is stored.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "Dormel/TRQ_MEM.hpp"
#include "Veld/VLD_ENREGISTREMENT_MOD.hpp"

namespace SURCH_DORMEL_QORTAB_MOD {

struct T_REPTRANS_TABLIER {
  std::vector<std::int32_t> P_NUMBARRES;  // user numbers of its bars; NBBARRES is the size
  std::vector<double> P_COEFTRANS;        // its coefficients; NBCOEF is the size
};

struct EtatQortab {
  std::vector<std::int32_t> TAB_INT_BARRE_TABLIER;  // internal numbers of the deck bars (0: not in the structure)
  std::int32_t NB_REPTRANS = 0;
  std::vector<T_REPTRANS_TABLIER> TABREPTRANS;      // its size is the capacity
  bool COMPARER_REPTRANS = true;
  double LONGDIFF = 0;
  bool LONGDIFF_DEFINIE = false;
  std::int32_t DIMTRANS = 0;
};
inline EtatQortab QORTAB;

// The current study's: the span of its lines, the deck's transverse bounds
// and the largest number of points of a surface (QORTAB_INITRANS); the
// points, step and ordinates of the surface built last (QORTAB_INILIU); the
// deck abscissae of the start and end of each bar of the structure
// (QORTAB_INIT_X_BARRE_TABLIER). The module keeps one for the run; a thread
// studying objects beside others binds its own (QORTAB_LIER_ETUDE).
struct EtudeQortab {
  double X_MIN_LI = 0, X_MAX_LI = 0, LONG_LI = 0, Y1_TRANS = 0, Y2_TRANS = 0;
  std::int32_t NB_PTS_MAX = 0, NB_PTS_SI = 0;
  double PAS_SI = 0;
  std::vector<std::array<double, 2>> X_BARRE_TABLIER;  // indexed by internal bar number - 1
  TRQ_MEM::TabR2 LIGNES_SI;                           // the line(s) handed as the surface
};
// Binds E to the calling thread (null: the module's own again); gives back
// the one bound before.
EtudeQortab* QORTAB_LIER_ETUDE(EtudeQortab* E);

// Growth step of the distribution table.
inline constexpr std::size_t QORTAB_BLOC = 100;
// Two coefficients closer than this are equal (a distribution constant
// across the deck, two distributions alike).
inline constexpr double QORTAB_TOLERANCE = 1e-6;

// The deck bars: each user number given becomes its internal number in the
// structure (0 for a number the structure lacks).
void QORTAB_BARRESTABLIER(std::span<const std::int32_t> barres);
// Every distribution cleared (the table keeps its capacity), the comparison
// re-armed, and the traffic engine's deck 1 emptied.
void QORTAB_RAZREPTRANS();
// A new distribution holding these user bar numbers and no coefficient.
void QORTAB_STOCKERBARTRANS(std::span<const std::int32_t> barres);
// The coefficients of the distribution opened last: one when all lie within
// 1e-6 of the first, else all of them. Without a distribution opened since
// the last clearing: message 3020, nothing kept.
void QORTAB_STOCKERREPTRANS(std::span<const double> coeffs);
void QORTAB_RAZLONGDIFF();
void QORTAB_STOCKERLONGDIFF(double longueur);
bool QORTAB_LONGDIFFDEFINIE();
double QORTAB_LIRELONGDIFF();
// The count of distributions; the first call after a change compares them
// once, and when there are several all alike (the same number of
// coefficients, each within 1e-6) the count becomes 1.
std::int32_t QORTAB_LIRENBREPTRANS();
// The coefficient count of distribution k (1..count), 0 for another.
std::int32_t QORTAB_LIRENBCOEFTRANS(std::int32_t k);
std::int32_t QORTAB_LIREDIMTRANS();

// The deck abscissae of both ends of every deck bar: `debut(k)` and
// `fin(k)` of the k-th deck bar in deck order (its first and last point of
// the influence lines along the deck). The other bars stay at (0, 0).
void QORTAB_INIT_X_BARRE_TABLIER(std::int32_t nb_barres_structure, std::span<const double> debut,
                                 std::span<const double> fin);
// One study: the span of the deck, its lines' abscissae S from its start to
// its end (the point that lies past the end left out), the deck's transverse
// bounds, the transverse dimension of its surfaces (1 for a plane frame, 2
// otherwise) and the largest number of surface points for the step `pas`.
void QORTAB_INITRANS(std::int32_t type_pb, std::span<const double> S, double y1, double y2, double pas, int& ier);
// Engine surface `num_si` of deck 1 valued from the line `z` at the
// abscissae `S` (the study's, with the point past the deck's end), retabulated
// at a constant step of about `pas` stretched to span the deck exactly (its
// points stand on both of its ends: a deck listed the other way has the
// mirror points, whatever the rounding of its length); the deck's transverse
// distributions become the engine's transverse functions. Dimension 2 (a
// grid or space frame, unless `ligne_seule` is given and true) hands the
// line at both transverse bounds, z + y dz. Status QORTAB_REFUS (nothing
// handed) for a span without two points, a dimension still 0, or a
// dimension 2 without `dz`.
void QORTAB_INILIU(std::int32_t num_si, std::span<const double> S, std::span<const double> z, double pas, int& ier,
                   std::span<const double> dz = {}, const bool* ligne_seule = nullptr);
inline constexpr int QORTAB_REFUS = 1;

// Back to the program's start (tests and start-up).
void QORTAB_REINITIALISER();
// The state's walk in the decoding state (writing or reading).
void QORTAB_DECRIRE(VLD_ENREGISTREMENT_MOD::Transferts& t);

}  // namespace SURCH_DORMEL_QORTAB_MOD
