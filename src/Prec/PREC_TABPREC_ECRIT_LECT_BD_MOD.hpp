// PREC_TABPREC_ECRIT_LECT_BD_MOD: the tension tables of one cable between
// memory and the database for one case, and the injection of cables.
//
// Transfer: the CB1, CB2 and CB3 tables of a cable go to or come from the
// entities "+" case(6) kind(2) digit, one sub-entity per cable number
// (CBJ_MOD). The kind follows the operation and the results kind of the case:
//   current tables  "cb", or "in" for the results kinds 15 (fire) and 21;
//   saved state     "et", or "ie" for the results kinds 15 and 21.
// A table whose state in the cable's CB0 entry is positive is held in memory by
// its user and is not transferred (operations 0 to 2). Called by the tensioning
// in phases, the losses, the state tables and the tension listings.
//
// Current tables in memory: during an execution, the tables a cable's
// tensioning writes are kept in memory too, and the current tables read and
// written afterwards (the losses after every solved load, the detensioning)
// are those in memory, whichever case stored them: a CB3 changed there
// reaches the database at the next state save (PREC_TABLES_SAUVER), not after
// every load. States:
//   empty  --PREC_TABPREC_ECRIT_LECT_BD(ECRIRE)-->  held (CB3 as stored)
//   held   --ECRIRE_CB3, ECRIRE_CB3_TOUJOURS-->     held, CB3 changed
//   changed --PREC_TABLES_SAUVER-->                 held (CB3 written under
//            the case of its last change)
//   any    --PREC_TABLES_OUBLIER-->                 empty (the start of a
//            fixed-load run)
//   changed --PREC_TABLES_PHASAGE_INITIALISER-->    dropped (the start of a
//            phasing: no cable tensioned; the tables as stored stay, for a
//            phase that continues the phase that stored them)
//   (none) --PREC_ETAT_TABLES (reading)-->          held, CB3 changed (the
//            tables of a cable restored by a continued phase)
//
// Injection: marks cables injected in the tension-state table (phase words 42,
// 43); losses redistribute tension only along a cable not yet injected.
#pragma once

#include <cstdint>
#include <span>

#include "Prec/CB0_MOD.hpp"
#include "Prec/CBJ_MOD.hpp"

namespace PREC_TABPREC_ECRIT_LECT_BD_MOD {

// Operations of the transfer.
enum OperationTables : int {
  TABLES_LIRE = 0,             // read CB1, CB2, CB3 (current) where their state ≤ 0
  TABLES_ECRIRE = 1,           // write CB1, CB2, CB3 (current) where their state ≤ 0
  TABLES_ECRIRE_CB3 = 2,       // write CB3 (current) when its state ≤ 0
  TABLES_ECRIRE_CB3_TOUJOURS = 3,  // write CB3 (current) whatever its state
  TABLES_LIRE_ETAT = 4,        // read CB3 of the saved state whatever its state
  TABLES_ECRIRE_ETAT = 5,      // write CB3 of the saved state whatever its state
};

enum StatutTables : int {
  TABLES_OK = 0,
  TABLES_ABSENTE = 1,      // a table to read does not exist
  TABLES_BD = 2,           // database failure
  TABLES_CABLE_INCONNU = 3,  // the cable has no entry in the tension-state table
};

// Kind code (CBJ_MOD::TypeTable) of an operation for a results kind.
int PREC_TABPREC_TYPE_TABLE(int TYPE_RESU, int OPERATION);

// One cable's tables. ENTETE: the 17 CB1 header values (read from it for a
// write, filled by a read; with a CB1 held in memory, operation 0 returns the
// first 15 from the table in memory). NB_PT: the count of the last table read
// (NB_PT_TAB of the entry for a table held in memory). Status StatutTables.
void PREC_TABPREC_ECRIT_LECT_BD(int TYPE_RESU, int OPERATION, std::int32_t CAS,
                                std::int32_t NUM_CABLE, std::int32_t& NB_PT,
                                const CBJ_MOD::EnteteCB1& ENTETE, const CB0_MOD::CB0_TABLE& CB0,
                                CBJ_MOD::CB1& cb1, CBJ_MOD::CB2& cb2, CBJ_MOD::CB3& cb3, int& ier);

// The current tables of the cable of entry `e` as a read (operation 0) of
// the results kind would return them from memory, to be used in place; all
// null when they are not in memory (they are then read from the database).
struct TablesTenues {
  const CBJ_MOD::CB1* cb1 = nullptr;
  const CBJ_MOD::CB2* cb2 = nullptr;
  const CBJ_MOD::CB3* cb3 = nullptr;
};
TablesTenues PREC_TABLES_TENUES(int TYPE_RESU, const CB0_MOD::CB0_CABLE& e);

// A CB3 changed by the losses or their taking into account, moved into the
// cable's current tables in memory as the write of operation 2 under `CAS`
// would keep it there; false (and `cb3` untouched) when they are not in memory.
bool PREC_TABLES_REMPLACER_CB3(int TYPE_RESU, const CB0_MOD::CB0_CABLE& e, std::int32_t CAS, CBJ_MOD::CB3& cb3);

// The current tables in memory dropped (nothing written).
void PREC_TABLES_OUBLIER();
// Every CB3 changed in memory written under the kind and case of its last
// change. Status 0 or TABLES_BD (the other tables are still written).
void PREC_TABLES_SAUVER(int& ier);
// The number of cables whose current tables are in memory.
std::size_t PREC_TABLES_NB_EN_MEMOIRE();

// The start of a phasing: no change in memory that was not stored, the
// tension-state table made afresh from the stored cables (one entry per
// cable, none tensioned). Status 0, or 1 when an entry cannot be appended.
void PREC_TABLES_PHASAGE_INITIALISER(CB0_MOD::CB0_TABLE& CB0, int& ier);

// The cables' part of a phasing state table, in its open sub-entity: INT the
// number of entries, then per entry INT its cable, INT its tension state,
// REAL its pending ratio, INT its point count, INT its injection flag, INT
// its device. Read back (ecrire false), each stored entry replaces the
// present entry of its cable, its three table states 0 (to be read back);
// a present entry already tensioned is reported (message 2030, or 2034 for
// a state, with the key) and replaced all the same. Status 0; 2 a transfer
// failed; 6 more entries than the present table or a cable it does not hold.
void PREC_ETAT_ENTREES(bool ecrire, bool etat, std::int32_t cle, CB0_MOD::CB0_TABLE& CB0, int& ier);

// The tension tables of a phasing state table, its sub-entity closed.
// Writing (mode 1 a phase's, 3 a state's under `cle`): the tension-state
// table stored, the tables in memory written, and for a state the CB3 of
// each tensioned cable kept under the state. Reading (mode 0 a phase's, 2 a
// state's): each entry read back (table states 0) gets the tables of
// `phase_table` (those in memory when they are the ones stored under it),
// CB3 of the state `cle` for a state, as the tables of `phase` (table
// states -1): CB1 and CB2 written, CB3 held in memory until the next save;
// its bar list (kind 4) copied too (required for a phase). The tables read
// are those of results kind TYPE_SOURCE (a fire case continuing a phase of
// the construction phasing reads that phasing's), those written of TYPE_RESU.
// Status 0; 1 a phase's bar list or a table missing; 2 database.
void PREC_ETAT_TABLES(int TYPE_RESU, int TYPE_SOURCE, int mode, std::int32_t phase, std::int32_t cle,
                      std::int32_t phase_table, CB0_MOD::CB0_TABLE& CB0, int& ier);

// Injection: the cables listed (numbers as reals, truncated), or every
// tensioned cable when the list is empty. A listed cable not defined, not
// tensioned or already injected gets warning 2009 (1, 2, 3) and is left as it
// is. The table is changed in memory only. Status 0.
void PREC_INJECTERCABLES(std::span<const double> CABLES, CB0_MOD::CB0_TABLE& CB0, int& ier);

}  // namespace PREC_TABPREC_ECRIT_LECT_BD_MOD
