// QOR_CHGPHS_STR_MOD: the record of one load case or construction phase, and
// its storage in the database.
//
// A load case and a phase are both a titled, ordered list of instructions.
// One instruction is an instruction word with seven integers, two texts and
// two arrays of reals (what each word puts there is fixed by the word's
// definition in CHGPHAS_CLASSE_ETAT). The phase flag chooses the connection
// everywhere: true "+p" (phases), false "+c" (load cases); the number of the
// case or phase is the key of its sub-entity.
//
// Record CHGPHS0_STR:
//   TITRE      optional characters (absent: no title, length 0)
//   NB_INSTR1  instructions in use
//   TAB_STR1   optional table of instructions, entries 1..NB_INSTR1 in use;
//              its size is the capacity (25, 50, 100 ... for a record built by
//              appends; exactly NB_INSTR1 for a record read back)
// Instruction CHGPHS1_STR, integers by slot (PARAM(k) is PARAMk):
//   1 word code (1..54 stored)        2 order number in the record (0: the closing word)
//   3 line number of the word         4 length of TIT_PROMPT, -1 when none kept
//   5 length of SS_TIT                6 reals in TAB_PARAM (< 0: no array)
//   7 entries of TAB_LIST (< 0: no array; -1 also means all objects)
//
// Invariants kept by the callers: PARAM6 / PARAM7 equal the sizes of TAB_PARAM
// / TAB_LIST or are negative when the array is absent; PARAM4 / PARAM5 give
// the lengths of the texts. The array setters do not touch the integers.
//
// Stored form (one transfer per item): L, title (L characters), N; then per
// instruction PARAM1..7 (seven transfers), P and TIT_PROMPT (P > 0), S and
// SS_TIT (S > 0), max(PARAM6, 0) reals of TAB_PARAM, max(PARAM7, 0) reals of
// TAB_LIST. A missing array whose count is positive is written as zeros; a
// write that fails leaves no part of the new record in the base.
//
// Statuses: 0 success, 1 none found (searches), 2 database failure, 12 the
// record to continue is missing, 1000 memory short. Module data: the record of
// the phase-sequence search. Used by the definition command, the executor, the
// listings, the results writer (phase-sequence search) and the drivers.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace VLD_ENREGISTREMENT_MOD {
class Transferts;
}

namespace QOR_CHGPHS_STR_MOD {

enum Statut : int {
  CHS_OK = 0,
  CHS_AUCUN = 1,       // searches: no stored number in that direction; ALLOUER: table already there
  CHS_BD = 2,          // database failure
  CHS_SUITE_ABSENTE = 12,  // the record whose continuation is asked is missing or unreadable
  CHS_MEMOIRE = 1000,  // memory short
};

// First capacity and smallest step of the instruction table (it doubles past it).
inline constexpr std::int32_t CHS_PAS_TABLE = 25;

struct CHGPHS1_STR {
  std::array<std::int32_t, 7> PARAM{};  // PARAM(0) is PARAM1 ... PARAM(6) is PARAM7
  std::optional<std::vector<char>> TIT_PROMPT;
  std::optional<std::vector<char>> SS_TIT;
  std::optional<std::vector<double>> TAB_PARAM;
  std::optional<std::vector<double>> TAB_LIST;
};

struct CHGPHS0_STR {
  std::optional<std::vector<char>> TITRE;
  std::int32_t NB_INSTR1 = 0;
  std::optional<std::vector<CHGPHS1_STR>> TAB_STR1;
};

// ---- storage and searches (phase true: "+p", false: "+c") -------------------------
// Stores the record under `numero`, replacing what was stored there (the
// record is completed: an empty title when it has none). Status 0 or 2.
void CHGPHS_STR_ECRIRE_EN_BD(CHGPHS0_STR& r, std::int32_t numero, bool phase, int& ier);
// Empties r, then fills it from the record stored under `numero` when there
// is one (existe). Status 0, 2 or 1000.
void CHGPHS_STR_LIRE_EN_BD(CHGPHS0_STR& r, std::int32_t numero, bool phase, bool& existe, int& ier);
// Whether a record is stored under `numero`. Status 0 or 2 (existe false).
void CHGPHS_STR_EXISTENCE_NUM_BD(bool phase, std::int32_t numero, bool& existe, int& ier);
// The stored number equal to `numero` (sens 1), the smallest at or after it
// (2) or after it (3). Status 0 found, 1 none (trouve untouched), 2 failure.
void CHGPHS_STR_RECHERCH_NUM_BD(bool phase, std::int32_t& trouve, int sens, std::int32_t numero, int& ier);
// The stored numbers in ascending order: nb how many are stored, the first
// min(capacite, size of the array) of them in LST_NUM_CHARG_PHAS. Status 0 or 2.
void CHGPHS_STR_RECHERCHE_LST_EN_BD(bool phase, std::int32_t capacite, std::int32_t& nb,
                                    std::span<std::int32_t> LST_NUM_CHARG_PHAS, int& ier);
// The record's stored form as one walk of the record store, for an owner
// that keeps a record of this form in an entity of its own.
void CHGPHS_STR_DECRIRE(CHGPHS0_STR& r, VLD_ENREGISTREMENT_MOD::Transferts& t);
// Number of the phase that record `numero` continues (its first instruction
// DCX_SUITE_DE before the closing word), 0 when none. Status 0, 12 or 1000.
void CHGPHS_CHERCHE_NUM_SUITE_PHASAGE(bool phase, std::int32_t numero, std::int32_t& suite, int& ier);

// ---- record operations ---------------------------------------------------------------
// Appends a copy of `instr` (the caller's stays as it is); ok false when
// memory is short.
void CHGPHS_STR_AJOUTER_CHGPHS1_STR(CHGPHS0_STR& r, const CHGPHS1_STR& instr, bool& ok);
// For a record without a table: n empty instructions, NB_INSTR1 = n. Status
// 0, 1 (a table is there: nothing changes) or 1000.
void CHGPHS_STR_ALLOUER(CHGPHS0_STR& r, std::int32_t n, int& ier);
// Back to an empty record.
void CHGPHS_STR_VIDER(CHGPHS0_STR& r);
std::int32_t CHGPHS_STR0_NB_INSTR1(const CHGPHS0_STR& r);
void CHGPHS_STR0_FIXER_TITRE(CHGPHS0_STR& r, std::span<const char> titre);
// lg the title's length (0 without one); when `car` is given it is blanked,
// then receives the title's first characters (as many as it holds).
void CHGPHS_STR0_LIRE_TITRE(const CHGPHS0_STR& r, std::int32_t& lg, std::span<char> car = {});
// PARAM1..7 of instruction i (1..NB_INSTR1), each only where a pointer is given;
// nothing is written for an i outside the table.
void CHGPHS_STR0_LIRE_PARAM(const CHGPHS0_STR& r, std::int32_t i, std::int32_t* p1 = nullptr,
                            std::int32_t* p2 = nullptr, std::int32_t* p3 = nullptr, std::int32_t* p4 = nullptr,
                            std::int32_t* p5 = nullptr, std::int32_t* p6 = nullptr, std::int32_t* p7 = nullptr);
// The seven integers of instruction i at once (zeros outside the table).
std::array<std::int32_t, 7> CHGPHS_STR0_PARAMS(const CHGPHS0_STR& r, std::int32_t i);
// Texts and arrays of instruction i into the caller's buffer, as many as it
// holds: blanks (texts) or zeros (reals) where the instruction has less.
void CHGPHS_STR0_LIRE_TIT_PROMPT(const CHGPHS0_STR& r, std::span<char> car, std::int32_t i);
void CHGPHS_STR0_LIRE_SS_TIT(const CHGPHS0_STR& r, std::span<char> car, std::int32_t i);
void CHGPHS_STR0_LIRE_TAB_PARAM(const CHGPHS0_STR& r, std::span<double> x, std::int32_t i);
void CHGPHS_STR0_LIRE_TAB_LIST(const CHGPHS0_STR& r, std::span<double> x, std::int32_t i);

// ---- instruction operations ------------------------------------------------------------
void CHGPHS_STR1_FIXER_PARAM(CHGPHS1_STR& s, const std::int32_t* p1 = nullptr, const std::int32_t* p2 = nullptr,
                             const std::int32_t* p3 = nullptr, const std::int32_t* p4 = nullptr,
                             const std::int32_t* p5 = nullptr, const std::int32_t* p6 = nullptr,
                             const std::int32_t* p7 = nullptr);
// All seven at once.
void CHGPHS_STR1_FIXER_PARAMS(CHGPHS1_STR& s, const std::array<std::int32_t, 7>& p);
void CHGPHS_STR1_LIRE_PARAM(const CHGPHS1_STR& s, std::int32_t* p1 = nullptr, std::int32_t* p2 = nullptr,
                            std::int32_t* p3 = nullptr, std::int32_t* p4 = nullptr, std::int32_t* p5 = nullptr,
                            std::int32_t* p6 = nullptr, std::int32_t* p7 = nullptr);
void CHGPHS_STR1_FIXER_TIT_PROMPT(CHGPHS1_STR& s, std::span<const char> car);
void CHGPHS_STR1_FIXER_SS_TIT(CHGPHS1_STR& s, std::span<const char> car);
void CHGPHS_STR1_FIXER_TAB_PARAM(CHGPHS1_STR& s, std::span<const double> x);
void CHGPHS_STR1_FIXER_TAB_LIST(CHGPHS1_STR& s, std::span<const double> x);
void CHGPHS_STR1_VIDER(CHGPHS1_STR& s);

}  // namespace QOR_CHGPHS_STR_MOD
