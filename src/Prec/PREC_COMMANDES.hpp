// The cable and prestressing device commands, called by the principal
// decoder with the command keyword still pending in the reader; each consumes
// it, reads its lines through the grammar interpreter (grammars of
// PREC_GRAMMAIRES_MOD) and returns with the next command's keyword pending.
//
// Arguments: CAR the character table; VA, KA the decoding block's views (the
// lists read by the interpreter); WB, KB the kernel zone's views (not used).
// Status: 0, or the reader's error code after a reading failure; the
// commands' own failures are reported by messages 1100 and 1101.
#pragma once

#include <span>

#include "Decode/DEC_COMMANDES_MOD.hpp"
#include "Memoire/CAR_MOD.hpp"
#include "Memoire/VUES.hpp"

// CABLE: defines or redefines one cable (title, bars, step, device, tendons,
// tensioning, sheathing, trace), written at once under "+cab". A redefinition
// starts from the stored cable; a trace given replaces the stored trace and
// empties the cable's length and result abscissae.
void CBL_DEFINITION_CABLE(CAR_MOD::TabCar& CAR, VUES::VueV VA, VUES::VueK KA, VUES::VueV WB, VUES::VueK KB, int& ier);

// PRECONTRAINTE: defines or redefines one prestressing device, written at
// once under "+pre"; a redefinition starts from the stored device.
void PRC_DEFINITION_PRECONTRAINTE(CAR_MOD::TabCar& CAR, VUES::VueV VA, VUES::VueK KA, VUES::VueV WB, VUES::VueK KB,
                                  int& ier);

// The cables' commands, {keyword code, handler}.
std::span<const DEC_COMMANDES_MOD::Commande> PREC_TABLE_COMMANDES();
