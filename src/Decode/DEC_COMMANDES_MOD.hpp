// DEC_COMMANDES_MOD: a folder's table of the commands it handles.
//
// Each folder that handles commands keeps one table of {keyword code,
// handler}; the principal decoder looks a command's code up in the tables of
// the folders it links, and the tests of a folder drive its commands through
// the same table. A handler is called with the command keyword pending and
// returns with the next command's keyword pending; its status is 0, the
// reader's error code after a reading failure, or 100 after a syntax error
// that ends its line.
#pragma once

#include <span>

#include "Memoire/CAR_MOD.hpp"
#include "Memoire/VUES.hpp"

namespace DEC_COMMANDES_MOD {

// CAR the character table; VA, KA the decoding block; WB, KB the kernel zone.
using Handler = void (*)(CAR_MOD::TabCar& CAR, VUES::VueV VA, VUES::VueK KA, VUES::VueV WB, VUES::VueK KB,
                         int& ier);

struct Commande {
  int code;          // keyword code of the command
  Handler executer;  // its handler
};

// The entry of `code` in a table, nullptr when the table has none.
inline const Commande* DEC_CHERCHER_COMMANDE(std::span<const Commande> table, int code) {
  for (const auto& c : table)
    if (c.code == code) return &c;
  return nullptr;
}

}  // namespace DEC_COMMANDES_MOD
