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
#include <span>
#include <vector>

#include "Decode/DEC_COMMANDES_MOD.hpp"
#include "Memoire/CAR_MOD.hpp"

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

// The numbered message `numero`, sub-message `code`, with `param`.
void FEU_MESSAGE(int numero, std::int32_t param, int code);
// The title the reader built for the command (empty when none was typed).
std::vector<char> FEU_TITRE_LU(const CAR_MOD::TabCar& CAR);
// The number of a command's first line: false when it is below 1 or no
// 32-bit integer (the caller reports it).
bool FEU_NUMERO(double x, std::int32_t& n);

// The commands of the fire data.
std::span<const DEC_COMMANDES_MOD::Commande> FEU_TABLE_COMMANDES();

}  // namespace FEU_COMMANDES
