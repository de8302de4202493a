// PRS_MOD: the model's numbering of nodes, bars and supports.
//
// The user names objects by numbers of his own (any positive integers, any
// order, gaps allowed); the kernel knows them by internal numbers 1, 2, 3 ...
// handed out in the order the objects are first met. For each kind this module
// keeps, by internal number (the first is 1):
//   PRS_LST_NUM_EXT_*   the user number (bars: may carry a minus sign, which
//                       every reader drops)
//   PRS_LST_ACTIF_*     the active flag
//   PRS_NB_PE           bars only: the number of study points of the bar
// and the free routines MDL_*_RECHERCHE_NUM_INT give the internal number of a
// user number (0 when none). Invariants:
//   1. an internal number is handed out once, as counter + 1, never taken back;
//   2. a user number occurs at most once among internal numbers 1..counter
//      (every creator looks it up first);
//   3. the lookup result is the first internal number (from 1) holding it.
//
// The lookups go through an index per kind kept by the setters (a table
// addressed by the number, a hash map for numbers far beyond the list's
// length), so that defining N objects costs O(N), not O(N^2). Whoever fills the lists without
// the setters (the restore of a saved structure) calls PRS_INDEX_INVALIDER;
// the index is also rebuilt by itself when a list is replaced or grows past
// what it has seen, and a stale hit is never returned.
//
// The lists travel with the structure record "+k"; the structure size
// command sizes them, the computation-options command clears them. Used by every model command, the phasing, the results and the drawing.
#pragma once

#include <cstdint>
#include <vector>


namespace PRS_MOD {

// Lists by internal number: element i - 1 belongs to internal number i.
inline std::vector<std::int32_t> PRS_LST_NUM_EXT_NOEUD, PRS_LST_NUM_EXT_BAR, PRS_LST_NUM_EXT_APPUI;
inline std::vector<bool> PRS_LST_ACTIF_NOEUD, PRS_LST_ACTIF_BAR, PRS_LST_ACTIF_APPUI;
inline std::vector<std::int32_t> PRS_NB_PE;

enum Statut : int { PRS_OK = 0, PRS_MEMOIRE = 1 };

// ---- accessors (i in 1..length of the list; callers pass numbers they got
// from a lookup or a counter) ---------------------------------------------------------
void PRS_FIXER_NUM_NOEUD(std::int32_t i, std::int32_t num);
void PRS_LIRE_NUM_NOEUD(std::int32_t i, std::int32_t& num);
bool PRS_EST_ACTIF_NOEUD(std::int32_t i);
void PRS_FIXER_ACTIF_NOEUD(std::int32_t i, bool actif);
// Stores the bar's user number with its sign; the reader gives |number|.
void PRS_FIXER_NUM_BAR(std::int32_t i, std::int32_t num);
void PRS_LIRE_NUM_BAR(std::int32_t i, std::int32_t& num);
bool PRS_EST_ACTIF_BAR(std::int32_t i);
void PRS_FIXER_ACTIF_BAR(std::int32_t i, bool actif);
void PRS_FIXER_NUM_APPUI(std::int32_t i, std::int32_t num);
void PRS_LIRE_NUM_APPUI(std::int32_t i, std::int32_t& num);
// The user numbers as values (a support's without its sign), for messages.
inline std::int32_t PRS_NUM_EXT_NOEUD(std::int32_t i) {
  std::int32_t n = 0;
  PRS_LIRE_NUM_NOEUD(i, n);
  return n;
}
inline std::int32_t PRS_NUM_EXT_BAR(std::int32_t i) {
  std::int32_t n = 0;
  PRS_LIRE_NUM_BAR(i, n);
  return n;
}
inline std::int32_t PRS_NUM_EXT_APPUI(std::int32_t i) {
  std::int32_t n = 0;
  PRS_LIRE_NUM_APPUI(i, n);
  return n < 0 ? -n : n;
}
bool PRS_EST_ACTIF_APPUI(std::int32_t i);
void PRS_FIXER_ACTIF_APPUI(std::int32_t i, bool actif);

// ---- whole lists ---------------------------------------------------------------------
// Gives the six lists and PRS_NB_PE the given lengths (a negative length
// gives an empty list): the entries that fit are kept (those of the objects
// already defined, internal numbers 1..counter), the new ones are 0 / false.
// Status PRS_MEMOIRE when memory runs out (the lists are then as they were).
void PRS_REALLOUER(std::int32_t nb_noeuds, std::int32_t nb_barres, std::int32_t nb_appuis, int& ier);
// Clears every entry of the six lists (user number 0, flag false); lengths and
// PRS_NB_PE are kept.
void PRS_EFFACER();
// Frees the six lists (PRS_NB_PE is kept).
void PRS_LIBERER();
// The lists were filled without the setters: the lookups rebuild their index.
void PRS_INDEX_INVALIDER();
// Every list at least as long as the structure's maxima and counters (kept
// values stay): a restore reads into them.
void PRS_DIMENSIONNER();
// Every list emptied, PRS_NB_PE too (a fresh start).
void PRS_REINITIALISER();

}  // namespace PRS_MOD

// ---- lookups: user number -> internal number (0 when no internal number in
// 1..counter holds it; bars compare |stored number|) -----------------------------------
void MDL_NOEUD_RECHERCHE_NUM_INT(std::int32_t num_ext, std::int32_t& num_int);
void MDL_BARRE_RECHERCHE_NUM_INT(std::int32_t num_ext, std::int32_t& num_int);
void MDL_APPUI_RECHERCHE_NUM_INT(std::int32_t num_ext, std::int32_t& num_int);
