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
// The values are stored where the decoding state "+j" and the structure
// record "+k" read and write them (the structure database keeps the model's
// data in its own layer, below this one); the names here are references to
// that storage, so the commands and the saves work on the same variables.
//
// Used by every model command, the listings, the static solution and the
// subsystems that read the model (phasing, results, drawing).
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "BD/BD_ATTENTE_MOD.hpp"
#include "Memoire/VUES.hpp"

namespace MDL_MODELE_MOD {

inline std::int32_t& MDL_NB_MAX_NOEUD = BD_ATTENTE_MOD::MDL_DIMENSIONS_STRUCTURE.nmax_noeuds;
inline std::int32_t& MDL_NB_MAX_BAR = BD_ATTENTE_MOD::MDL_DIMENSIONS_STRUCTURE.nmax_barres;
inline std::int32_t& MDL_NB_MAX_APPUI = BD_ATTENTE_MOD::MDL_DIMENSIONS_STRUCTURE.nmax_appuis;
inline std::int32_t& MDL_NB_NOEUD = BD_ATTENTE_MOD::MDL_DIMENSIONS_STRUCTURE.nb_noeuds;
inline std::int32_t& MDL_NB_BAR = BD_ATTENTE_MOD::MDL_DIMENSIONS_STRUCTURE.nb_barres;
inline std::int32_t& MDL_NB_APPUI = BD_ATTENTE_MOD::MDL_DIMENSIONS_STRUCTURE.nb_appuis;
inline std::int32_t& MDL_TYPE_PB = BD_ATTENTE_MOD::MDL_DIMENSIONS_STRUCTURE.type_pb;
inline std::int32_t& MDL_NB_COORD = BD_ATTENTE_MOD::MDL_DIMENSIONS_STRUCTURE.dim;
inline std::int32_t& MDL_NB_DDL = BD_ATTENTE_MOD::MDL_DIMENSIONS_STRUCTURE.ndl;
inline std::int32_t& MDL_NB_DDL_SYM = BD_ATTENTE_MOD::MDL_DIMENSIONS_STRUCTURE.ndl2;
inline std::int32_t& MDL_NB_POINTS_ETUDE = BD_ATTENTE_MOD::MDL_NB_POINTS_ETUDE;
inline std::int32_t& MDL_MODE_ACTIVATION = BD_ATTENTE_MOD::MDL_REGLAGE_DEFINITION;

// Problem types.
enum TypePb : std::int32_t { TYPE_PLAN = 210, TYPE_GRILLE = 220, TYPE_ESPACE = 310 };

// Index of the problem type: 1 plane frame, 2 grid, 3 space frame, 0 none.
inline int MDL_IND_PB() {
  switch (MDL_TYPE_PB) {
    case TYPE_PLAN: return 1;
    case TYPE_GRILLE: return 2;
    case TYPE_ESPACE: return 3;
    default: return 0;
  }
}

// True while a new bar or support starts active (no activation command yet).
inline bool MDL_CREATION_ACTIVE() { return MDL_MODE_ACTIVATION == 0; }

// The decoding state was just read back from the base (after a run, at a
// project opening): the numbering lookups rebuild their index, and the
// reader's problem-type map takes the saved computation options again.
void MDL_REPRENDRE_ETAT_RESTAURE();

// ---- helpers shared by the commands ---------------------------------------------------
// Prints numbered message `numero` with its parameter; `statut` selects the
// text of the messages that choose it by status.
void MDL_MESSAGE(int numero, int param, int statut = 0);
// The values of the list the interpreter read last (its count and its
// origin in VA), as reals.
std::vector<double> MDL_LISTE_LUE(VUES::VueV VA);

// Creators: hand out counter + 1 for a user number that the caller has just
// looked up and not found. False (nothing changed) when the counter has
// reached the maximum. A bar starts active unless an activation command was
// given; a node created this way is inactive (it has no coordinates yet).
bool MDL_CREER_BARRE(std::int32_t num_ext, std::int32_t& num_int);
bool MDL_CREER_NOEUD_INACTIF(std::int32_t num_ext, std::int32_t& num_int);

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

}  // namespace MDL_MODELE_MOD
