// CHGPHAS_DEF_CHARGE_PHASAGE: the load-case command (CHARG, code 90) and the
// phasing command (PHASAGE, code 272).
//
// The command is decoded by the grammar of CHGPHAS_GRAMMAIRE_MOD, one word at
// a time; each word becomes one instruction of the record (QOR_CHGPHS_STR_MOD)
// with the contents fixed for its word (CHGPHAS_CLASSE_ETAT), the line number
// and the command text of the line. When the command ends (its first line
// that is not one of its words, FIN PHASAGE, or the end of the input) the
// record is closed by DCX_RETOUR and written at once under its number, "+c"
// for a load case, "+p" for a phase; a later definition of the same number
// replaces it. Nothing is computed here: the executor runs the record later.
//
// The number of a case or phase is at least 1: a number typed as 0 or less is
// refused (message 1043) and nothing is written for the command; without a
// number, 1. A record is written whole or not at all. Inside a load case, a
// line CHARG n 'title' (a number and a title) ends the load case and starts
// load case n; CHARG n [factor] without a title includes load case n.
//
// Module data: the state of the command being decoded (numbers, current date,
// prompt counter, the records being built), reset at each command.
#pragma once

#include <span>

#include "Decode/DEC_COMMANDES_MOD.hpp"
#include "Memoire/CAR_MOD.hpp"
#include "Memoire/VUES.hpp"

// option: lowest bit set a load case, clear a phasing. The command keyword is
// pending on entry; the item after the command is pending on return.
// Status 0; otherwise the interpreter's status, 1 (memory), 30 (an included
// load case holds a word other than a load) or the status of the write.
void CHGPHAS_DEF_CHARGE_PHASAGE(int option, CAR_MOD::TabCar& CAR, VUES::VueV VA, VUES::VueK KA, int& ier);

namespace CHGPHAS_DEF_MOD {

enum Statut : int {
  DEF_OK = 0,
  DEF_MEMOIRE = 1,
  DEF_INCLUSION = 30,  // an included load case holds a word other than a load
};

// The folder's commands: CHARG (90) and PHASAGE (272), each after its echo
// line "   - Decodage Charge " / "   - Decodage Phasage ".
std::span<const DEC_COMMANDES_MOD::Commande> CHG_TABLE_COMMANDES();

}  // namespace CHGPHAS_DEF_MOD
