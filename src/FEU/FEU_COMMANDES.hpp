// FEU_COMMANDES: the fire data commands, {keyword code, handler}, and what
// their handlers share.
//
// Each handler is called by the principal decoder with its keyword pending,
// reads its lines through the grammar interpreter (FEU_GRAMMAIRES_MOD),
// writes its record at once and returns with the next command's keyword
// pending. Its status is 0 (its own failures are told by their messages),
// the reader's error after a failed input, or 2 when a stored record could
// not be read at the command's first line.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string_view>
#include <vector>

#include "Decode/DEC_COMMANDES_MOD.hpp"
#include "Memoire/CAR_MOD.hpp"
#include "Memoire/VUES.hpp"
#include "Modele/MDL_GRAMMAIRES_MOD.hpp"

namespace FEU_COMMANDES {

// Message numbers of the commands.
enum MessagesFeu : int {
  MSG_SECTION = 2137,
  MSG_EXPOSITION = 2138,
  MSG_INCENDIE = 2139,
  MSG_ACIER = 2140,
  MSG_ARMATURE = 2141,
  MSG_MATERIAU_SECTION = 2162,
};

// The title the reader built for the command (empty when none was typed).
std::vector<char> FEU_TITRE_LU(const CAR_MOD::TabCar& CAR);
// The number of a command's first line: false when it is below 1 or no
// 32-bit integer (the caller reports it).
// A number that is not whole is taken as its whole part, with a warning
// (1156) naming the command.
bool FEU_NUMERO(double x, std::int32_t& n);
// Whether a value read lies in [bas, haut] (a value not finite never does);
// else message 1145 names the object ("section 4"), the word, the value and
// the range in `unite`, and false.
bool FEU_VALEUR_DANS(std::string_view objet, std::string_view mot, double x, double bas, double haut,
                     std::string_view unite = {});

// A command that defines one numbered record: its grammar, the positions and
// cases of its table, its message and sub-messages, and what it does with the
// record. `lire` reads record N (existe, status st) and, when it exists, puts
// its values back as the command's defaults and gives its title; `ecrire`
// checks and stores record N with the title read (or kept) and tells its own
// failures.
struct CommandeNumerotee {
  MDL_GRAMMAIRES_MOD::Grammaire& grammaire;
  std::int32_t nb_x;  // the last value slot of the table
  int x_numero;       // the slot of the number
  std::int32_t pos_entete, pos_items, pos_ligne;
  int cas_entete, cas_fin;
  int message, st_numero, st_redefinition, st_syntaxe;
  std::function<void(std::int32_t N, bool& existe, std::vector<char>& titre, int& st)> lire;
  std::function<void(std::int32_t N, const std::vector<char>& titre)> ecrire;
};
// Reads such a command to its end: a refused number or a syntax error is
// told and the command read through, nothing stored; a stored record is
// told redefined and its values are the defaults. The defaults of a new
// record are set by the caller before. ier: as the handlers'.
void FEU_LIRE_COMMANDE_NUMEROTEE(const CommandeNumerotee& c, CAR_MOD::TabCar& CAR, VUES::VueV VA, VUES::VueK KA,
                                 int& ier);

// The commands of the fire data.
std::span<const DEC_COMMANDES_MOD::Commande> FEU_TABLE_COMMANDES();

}  // namespace FEU_COMMANDES
