// MDL_MODELE_MOD: the model's sizes, counters and problem-type data.
//
// Module data of the model definition commands, zero before the first
// structure size command:
//   maxima     MDL_NB_MAX_NOEUD, MDL_NB_MAX_BAR, MDL_NB_MAX_APPUI (structure
//              size command); the lengths of the numbering lists of PRS_MOD
//   counters   MDL_NB_NOEUD, MDL_NB_BAR, MDL_NB_APPUI: internal numbers
//              1..counter are in use; a creator refuses a new object once the
//              counter has reached the maximum
//   type       MDL_TYPE_PB 210 plane frame, 220 grid, 310 space frame;
//              MDL_NB_COORD 2 or 3; MDL_NB_DDL 3 or 6; MDL_NB_DDL_SYM 6 or 21
//              (computation-options command)
//   activation MDL_MODE_ACTIVATION: 0 after the computation-options command,
//              1 once an activation command has been given (every bar and
//              support created afterwards starts inactive)
//   points     MDL_NB_POINTS_ETUDE: kernel study points handed out
//
// The sizes travel with the decoding state "+j" (row 7, in the order of
// DimensionsStructure), the options, P and the activation mode in rows 17,
// 18 and 21; the structure record "+k" reads and writes the counters.
//
// Used by every model command, the listings, the static solution and the
// subsystems that read the model (phasing, results, drawing).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Base/QOR_TYPE_PB.hpp"
#include "Memoire/VUES.hpp"

namespace MDL_MODELE_MOD {

// The structure sizes, in their stored order.
struct DimensionsStructure {
  std::int32_t nmax_noeuds = 0, nmax_barres = 0, nmax_appuis = 0;  // maxima of the structure command
  std::int32_t nb_noeuds = 0, nb_barres = 0, nb_appuis = 0;        // N, B, S defined so far
  std::int32_t nb_autre = 0;   // a further count read by the data listings
  std::int32_t type_pb = 0;    // 210 plane frame, 220 grid, 310 space frame
  std::int32_t dim = 0;        // coordinates: 2 or 3
  std::int32_t ndl = 0;        // degrees of freedom per node: 3 or 6
  std::int32_t ndl2 = 0;       // NDL (NDL + 1) / 2
};
inline DimensionsStructure MDL_DIMENSIONS_STRUCTURE;

inline std::int32_t& MDL_NB_MAX_NOEUD = MDL_DIMENSIONS_STRUCTURE.nmax_noeuds;
inline std::int32_t& MDL_NB_MAX_BAR = MDL_DIMENSIONS_STRUCTURE.nmax_barres;
inline std::int32_t& MDL_NB_MAX_APPUI = MDL_DIMENSIONS_STRUCTURE.nmax_appuis;
inline std::int32_t& MDL_NB_NOEUD = MDL_DIMENSIONS_STRUCTURE.nb_noeuds;
inline std::int32_t& MDL_NB_BAR = MDL_DIMENSIONS_STRUCTURE.nb_barres;
inline std::int32_t& MDL_NB_APPUI = MDL_DIMENSIONS_STRUCTURE.nb_appuis;
inline std::int32_t& MDL_TYPE_PB = MDL_DIMENSIONS_STRUCTURE.type_pb;
inline std::int32_t& MDL_NB_COORD = MDL_DIMENSIONS_STRUCTURE.dim;
inline std::int32_t& MDL_NB_DDL = MDL_DIMENSIONS_STRUCTURE.ndl;
inline std::int32_t& MDL_NB_DDL_SYM = MDL_DIMENSIONS_STRUCTURE.ndl2;
// The 16 calculation options of the computation-options command.
inline std::array<std::int32_t, 16> MDL_OPTIONS_CALCUL{};
inline std::int32_t MDL_NB_POINTS_ETUDE = 0;
inline std::int32_t MDL_MODE_ACTIVATION = 0;

// Back to the model of a fresh start: sizes, options, numbering lists,
// uplift option, fibre table.
void MDL_MODELE_REINITIALISER();

// Index of the problem type: 1 plane frame, 2 grid, 3 space frame, 0 none.
inline int MDL_IND_PB() {
  switch (MDL_TYPE_PB) {
    case QOR_TYPE_PB::PB_PLAN: return 1;
    case QOR_TYPE_PB::PB_GRILLE: return 2;
    case QOR_TYPE_PB::PB_ESPACE: return 3;
    default: return 0;
  }
}

// True while a new bar or support starts active (no activation command yet).
inline bool MDL_CREATION_ACTIVE() { return MDL_MODE_ACTIVATION == 0; }

// The decoding state was just read back from the base (after a run, at a
// project opening): the numbering lookups rebuild their index, and the
// reader's problem-type map takes the saved computation options again.
void MDL_REPRENDRE_ETAT_RESTAURE();

// ---- sizes asked for or read back ------------------------------------------------------
// Bytes that maxima of the structure size command take once the structure is
// created: the kernel's tables (QRN_OCTETS_STRUCTURE, a type not known yet
// counting as a plane frame) and the model's own per-object tables (numbering
// lists, study-point counts, fibre records, uplift words). Negative maxima
// count as 0.
std::int64_t MDL_OCTETS_MAXIMA(int type_pb, std::int64_t nmax_noeuds, std::int64_t nmax_barres,
                               std::int64_t nmax_appuis);
// What is wrong, in the user's terms, with the structure sizes just read
// back from a base ("" when this program can have written them): a problem
// type, dimension and degrees of freedom that do not go together, a count
// below 0 or beyond its maximum, objects without a problem type, maxima whose
// tables would not fit a kernel zone of `octets_zone` bytes.
std::string MDL_DIMENSIONS_INCOHERENCE(std::int64_t octets_zone);
// The same, and calculation options that do not follow from the problem
// type, a negative number of study points, an activation mode other than 0
// and 1.
std::string MDL_ETAT_INCOHERENCE(std::int64_t octets_zone);

// ---- helpers shared by the commands ---------------------------------------------------
// True when the structure is defined: its size command and its problem type
// given and, when `noeuds`, a node at least (what a run needs). Otherwise
// message 1144 says what cannot be done without it (`quoi`) and the answer
// is false.
bool MDL_STRUCTURE_DEFINIE(std::string_view quoi, bool noeuds = false);
// The values of the list the interpreter read last (its count and its
// origin in VA), as reals.
std::vector<double> MDL_LISTE_LUE(VUES::VueV VA);
// The same into v, in its own storage (a line loop keeps one list).
void MDL_LISTE_LUE(VUES::VueV VA, std::vector<double>& v);

// Creators: hand out counter + 1 for a user number that the caller has just
// looked up and not found. False (nothing changed) when the counter has
// reached the maximum. A bar starts active unless an activation command was
// given; a node created this way is inactive (it has no coordinates yet).
bool MDL_CREER_BARRE(std::int32_t num_ext, std::int32_t& num_int);
bool MDL_CREER_NOEUD_INACTIF(std::int32_t num_ext, std::int32_t& num_int);
// How the node-maximum messages name the node refused: " : noeud 7 (2 au
// plus, premier nombre de STRUCTURE)".
std::string MDL_NOEUD_AU_DELA_DU_MAXIMUM(std::int32_t num_ext);

// A bar's section law as the kernel facade gives it back: descriptor (class,
// torsion flag, form, zone count; all 0 when the bar has no law), moduli,
// CARASGEOM1, CARASGEOM2, special flag and data (4 rows, column by column).
struct LoiBarre {
  std::array<int, 4> type{};
  std::array<double, 2> modules{};
  std::array<double, 27> g1{};
  std::array<double, 506> g2{};
  bool special = false;
  std::array<double, 4 * 7> tab_special{};
  int ier = 0;  // status of the read (7: no law)
};
LoiBarre MDL_LIRE_LOI_BARRE(std::int32_t barre, VUES::VueV WB, VUES::VueK KB);
// The same into a law held by the caller (a walk over every bar reuses one):
// every field is set again, but g2 only for a foundation law (type 2).
void MDL_LIRE_LOI_BARRE(std::int32_t barre, VUES::VueV WB, VUES::VueK KB, LoiBarre& l);

}  // namespace MDL_MODELE_MOD
