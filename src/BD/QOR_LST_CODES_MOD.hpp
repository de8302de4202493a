// QOR_LST_CODES_MOD: connection names of the result kinds and the lookups on
// them.
//
// Every computed result is stored under connections named from its result
// kind code, with the case number as sub-entity number:
//   "-c"  the head of the results record (prologue and titles)
//   "+c"  the rest of the record (numbers, flags, values)
//   "*c"  kind 15 only: the hot secant characteristics of a fire case
// where c is the kind's letter:
//   1 r  2 b  3 h  4 l  5 e(2)  6 x(2)  12 s  14 m(2)  15 i  20 n  21 q
// (2): two values per component (a minimum and a maximum), else one. Any
// other code names no kind: letter blank, class 0 ("- " ends the callers'
// lists of kinds).
//
// The three lookups open the named connection in slot BD_NIVEAU_CONNEXION + 1,
// ask the engine, and close it again before returning (whatever the outcome,
// unless the opening itself failed). They print nothing; on a failure the
// engine's last local code tells why. The module keeps no state.
//
// Callers: the results record and its readers, the results listings, the
// combinations, the fire analysis and the result drawing.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "Veld/VLD_ENREGISTREMENT_MOD.hpp"

namespace QOR_LST_CODES_MOD {

// Status of the lookups.
enum Statut : int {
  LST_OK = 0,
  LST_ABSENT = 1,            // the engine's question failed (nothing answers it, or bad n / relation)
  LST_ECHEC_CONNEXION = 2,   // the connection cannot be opened or closed
};

// Relations of LST_RECHERCH_NUM_BD.
enum Relation : int {
  REL_EGAL = VLD_ENREGISTREMENT_MOD::ENR_EGAL,        // n itself, when it exists
  REL_SUIVANT = VLD_ENREGISTREMENT_MOD::ENR_SUIVANT,  // the smallest stored number >= n
  REL_APRES = VLD_ENREGISTREMENT_MOD::ENR_APRES,      // the smallest stored number > n
};

// Letter of a result kind (' ' for a code outside the table) and its class
// (values per component: 1, 2, or 0 for none).
char LST_LETTRE(int code);
int LST_CLASSE(int code);

// Names of the kind's connections. Each name is a fixed-length value: a
// string of size L receives the name padded with blanks to L (size 1: the
// sign alone); an empty string receives the 2-character name. `classe` and
// `nom3` are optional.
void LST_NOMS_CONNEXIONS(int code, std::string& nom1, std::string& nom2, int* classe = nullptr,
                         std::string* nom3 = nullptr);

// existe: sub-entity n is stored under the connection `nom`.
void LST_EXIST_NUM_BD(std::string_view nom, std::int32_t n, bool& existe, int& ier);

// trouve: the sub-entity number in relation `relation` to n; unchanged on
// status LST_ABSENT.
void LST_RECHERCH_NUM_BD(std::string_view nom, std::int32_t& trouve, int relation, std::int32_t n,
                         int& ier);

// Every sub-entity number under the connection (its first two characters),
// in increasing order: nb is their count (even beyond the list's size), the
// first liste.size() of them go into the list, the rest of the list is 0.
// The end of the list is not a failure.
void LST_RECHERCH_LIST_NUMS_BD(std::string_view nom, std::int32_t& nb, std::span<std::int32_t> liste,
                               int& ier);

}  // namespace QOR_LST_CODES_MOD
