// The material commands, called by the principal decoder with the command
// keyword still pending in the reader; each consumes it, reads its lines
// through the grammar interpreter (grammars of MAT_GRAMMAIRES_MOD) and returns
// with the next command's keyword pending.
//
// Arguments: CAR the character table; VA, KA the decoding block's views (the
// lists read by the interpreter); WB, KB the kernel zone's views (not used).
// Status: 0, or the reader's error code after a reading failure; the
// commands' own failures are reported by messages and end their line or
// their command.
//
// MAT_TABLE_COMMANDES gives the commands with their keyword codes.
#pragma once

#include <span>

#include "Decode/DEC_COMMANDES_MOD.hpp"
#include "Memoire/CAR_MOD.hpp"
#include "Memoire/VUES.hpp"

// Material definition (MATERIAU): defines or redefines one material, written
// at once under "+MATERIAU". A redefinition starts from the stored values. A
// command that ends on an error stores nothing (the stored material, if any,
// is unchanged).
void MAT_DEF_MATERIAU(CAR_MOD::TabCar& CAR, VUES::VueV VA, VUES::VueK KA, VUES::VueV WB, VUES::VueK KB, int& ier);

// Bar materials (MATERIAUX): gives bars a material number or constants of
// their own, in the model's per-bar material list.
void MAT_DEF_CST_MATERIAU(CAR_MOD::TabCar& CAR, VUES::VueV VA, VUES::VueK KA, VUES::VueV WB, VUES::VueK KB,
                          int& ier);

// The materials' commands, {keyword code, handler}: what the principal
// decoder and the tests dispatch through. Every command changes the data.
std::span<const DEC_COMMANDES_MOD::Commande> MAT_TABLE_COMMANDES();
