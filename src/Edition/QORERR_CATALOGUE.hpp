// QORERR_CATALOGUE: the texts of the numbered messages, as data.
//
// One entry per text: the message number, the range of the parameter and the
// range of the incoming status value that select it, a severity (0: taken
// from the text, "attention..." a warning, anything else an error) and the
// text with its fields (see QORERR_MOD.cpp), in Windows-1252 like every text
// of the program (accents written as escapes, "\xe9" for "é"). For one number, entries are
// tried in their order in the table, so a specific value comes before "any
// other value". Read only by QORERR_MOD.
#pragma once

#include <climits>
#include <span>

namespace QORERR_CATALOGUE {

struct Entree {
  int numero;
  int pmin, pmax;  // parameter range
  int smin, smax;  // status range
  int severite;    // QORERR_MOD::Severite, 0 from the text
  const char* format;
};

// The entries of one number, in table order (empty when it has none).
std::span<const Entree> ENTREES(int numero);
// The whole table, sorted by number (table order kept within a number).
std::span<const Entree> TOUTES();

}  // namespace QORERR_CATALOGUE
