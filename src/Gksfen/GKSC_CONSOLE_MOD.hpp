// GKSC_CONSOLE_MOD: the console of the graphics library, the terminal.
//
// The window layer writes its failure texts here, one line each on the
// standard output, beginning with one blank.
#pragma once

#include <string_view>

namespace GKSC_CONSOLE_MOD {

// Writes the characters before the first NUL, at most 127, as one line;
// nothing when there is none.
void FP_ECRIRE_CHAINE(std::string_view texte);

}  // namespace GKSC_CONSOLE_MOD
