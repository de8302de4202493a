// CHGPHAS_EXECUTE_MOD: the phase executor, which runs one load case or one
// construction phase from its stored record.
//
// A phase lists its instructions in the order of the construction, while the
// executor makes every structural change of a group (bars and supports put
// in or taken out), builds the stiffness once, then applies the loads of the
// group and solves. It therefore reads a group twice: a first pass makes the
// changes and notes where the loads begin; at the end of the group the
// stiffness is built, the executor rewinds to the noted position and a
// second pass applies the loads and the load effects of the changes; then it
// solves and adds the solution to the phasing state. Load cases share one
// stiffness for a whole run: the first builds it (state 12), the later ones
// start in state 15 and only define a new load.
//
// Each instruction word has a class (CHGPHAS_CLASSE_ETAT); the pair (class,
// state) selects one of 16 actions and the next state from two constant
// tables (10 classes x 15 states). States: 1 start of a phasing, 2 structural
// changes, 3 position of the first load to note, 4 loads skipped, 5 the
// position to recall, 6 back at it, 7 second pass, 8 past the end of the
// first pass, 9 after a solution, 10 a new loading after a solution, 11
// error, 12 first load case, 13 loads of a load case, 14 load case solved,
// 15 a later load case. A negative next state ends the execution.
//
// The cable instructions (effects, tensioning, benches, grouting) go to the
// cables' entry (below); a bar with a fire section, whose subsystem is not in
// this version, stops the execution with message 2190. A date instruction
// goes to creep and shrinkage by date (CHG_VOISINS_FLUAGE_MOD), which also
// starts its fibre store with the phasing and gives fibres to the bars put
// into service. Statuses returned (printed by the run drivers with message
// 2026): 1 memory, 2 record missing or unreadable, or a service that could
// not go on, 3 cables, 4 unstable structure, 5 character table, 6 envelopes,
// 7 a load on an empty structure, 8 phases not compatible, 9 the sequence of
// instructions (state machine, a word outside 1..54, a record without its
// end), 18 a date step (creep, shrinkage and tendon losses of the interval)
// that could not be made, negative a failure of the stiffness.
//
// Module data: the record, the empty-structure flag and the noted word and
// position (kept between executions), the marks of the kernel stack of a
// phasing. Called by the run drivers (fixed loads, fire, nonlinear springs).
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "ChgPhasSurch/QOR_CHGPHS_STR_MOD.hpp"
#include "Memoire/CAR_MOD.hpp"
#include "Memoire/VUES.hpp"
#include "Resu/QOR_RESU_RESULTATS.hpp"

namespace CHGPHAS_EXECUTE_MOD {

enum Statut : int {
  EXE_DEJA_SIGNALE = -1,  // stopped after a message that says why
  EXE_OK = 0,
  EXE_MEMOIRE = 1,
  EXE_BD = 2,
  EXE_CABLES = 3,
  EXE_INSTABLE = 4,
  EXE_CAR = 5,
  EXE_ENVELOPPES = 6,
  EXE_STRUCTURE_VIDE = 7,
  EXE_SUITE = 8,
  EXE_AUTOMATE = 9,
  EXE_DATE = 18,  // a date step that could not be made (its message given)
};
// Result kinds of an execution.
using QOR_RESU_RESULTATS::RES_CHARGEMENT;
using QOR_RESU_RESULTATS::RES_PHASAGE;

// Runs load case (phasage false, "+c") or phase (true, "+p") `numero`.
//   etat      in/out: the executor's state (0 before the first load case of
//             a run; the state returned by the previous execution after)
//   structure_modifiee  out: true when the model's supports were changed or a
//             stored phasing state was read back (the driver then reads the
//             structure again before its next case)
//   titre     out: the record's title
//   VA, KA    the work block (KA holds the uplift words)
//   WB, VB, KB  the kernel zone (WB and VB the same reals)
//   type_resultat 1, 4 or 15 (default 1 for a load case, 4 for a phase);
//   numero_resultat the number of the results (default `numero`);
//   ressorts_nl true refuses the cable tensioning words;
//   enregistrement  a record of the run's own executed in place of the
//             stored one (the fire iterations' loading, built from record
//             `numero`, which it stands for in the messages and the cables'
//             entry); nothing is read from the base then.
void CHGPHAS_EXECUTER_CHARGE_PHASAGE(std::int32_t numero, bool phasage, int& etat, bool& structure_modifiee,
                                     std::string& titre, CAR_MOD::TabCar& CAR, VUES::VueV VA, VUES::VueK KA,
                                     VUES::VueV WB, VUES::VueV VB, VUES::VueK KB, int& ier,
                                     std::optional<int> type_resultat = std::nullopt,
                                     std::optional<std::int32_t> numero_resultat = std::nullopt,
                                     std::optional<bool> ressorts_nl = std::nullopt,
                                     const QOR_CHGPHS_STR_MOD::CHGPHS0_STR* enregistrement = nullptr);

// ---- the cables' entry -------------------------------------------------------------
// The phase words that act on cables (tension 34/35, detension 44/45, bed
// 36/37, release 46/47, injection 42/43) are carried out by the cables'
// subsystem, which installs its entry at start-up; without an entry the
// executor answers message 2190 and stops with EXE_CABLES.
struct InstructionCables {
  std::int32_t mot = 0;          // the phase word
  std::int32_t cas = 0;          // number of the case or phase executed
  std::int32_t cas_tables = 0;   // number under which its tension tables are stored
  int type_resultat = RES_CHARGEMENT;  // results kind of the execution
  int type_source = 0;           // results kind of the tables a restore reads (0: type_resultat)
  bool phasage = false;          // a construction phasing (else a load case)
  double option = 0;             // first real of the instruction
  std::span<const double> reels;  // every real of the instruction
  std::span<const double> cables;  // cable numbers; empty: every cable
  VUES::VueV VA, WB, VB;
  VUES::VueK KA, KB;
  // The phasing state table of the words CABLES_ETAT and CABLES_ETAT_TABLES:
  // its mode (0 read a phase's, 1 write a phase's, 2 read a state's, 3 write
  // a state's), its key (the phase or the state) and the phase it was written
  // in (the running phase when writing).
  int etat_mode = 0;
  std::int32_t etat_cle = 0, etat_phase = 0;
};
// The executor's own calls to the entry, with these words in place of a
// phase word (no phase word is negative): the start of a phasing (the cable
// set made afresh from the stored cables, none tensioned, no table in
// memory); the losses of the last solved load of a phasing; the pending
// losses above `option` applied to the current load; a save (the cables'
// tables and tension states stored); the cables' part of a phasing state
// table, inside its open sub-entity (the entries of the tension states,
// written or read back; ier 6 when they do not match the present cables,
// messages 2030 and 2034 for a cable already tensioned); after it is closed,
// the tension tables under its key (written: the tension states stored and
// each tensioned cable's tables kept under the key; read: the tables of each
// restored cable made the running case's, a phase's bar lists with them, ier
// 1 when one is missing); the tension tables of state `option` (a state
// save).
enum MotCablesExecution : std::int32_t {
  CABLES_INITIALISER = -1,
  CABLES_PERTES = -2,
  CABLES_PRISE_PERTES = -3,
  CABLES_SAUVER = -4,
  CABLES_ETAT = -5,
  CABLES_ETAT_TABLES = -6,
  CABLES_TABLES_ETAT = -7,
};
// Status 0 when every cable was handled (refusals reported by a message);
// non-zero stops the execution. rapport_max: the largest pending-loss ratio
// computed, untouched when none.
using EntreeCables = void (*)(const InstructionCables& instruction, double& rapport_max, int& ier);
void CHGPHAS_INSTALLER_CABLES(EntreeCables entree);
EntreeCables CHGPHAS_ENTREE_CABLES();

// The executor's two tables, (class 1..10, state 1..15): the action and the
// next state.
int CHGPHAS_ACTION(int classe, int etat);
int CHGPHAS_ETAT_SUIVANT(int classe, int etat);

}  // namespace CHGPHAS_EXECUTE_MOD
