// GKSC_CONSOLE_MOD: the console of the graphics library, the terminal.
//
// The window layer writes its failure texts here, one line each on the
// standard output, beginning with one blank.
//
// The end of the program, for the graphics windows still open: behaviour
// 1 shows the end-of-program message with the exit code and asks whether
// to close them, 2 closes them at once (the default), 3 keeps them on the
// screen until Enter. The questions wait only when the input is a
// terminal; otherwise the windows close with the program and the line says
// so.
//
// Module data: the end-of-program behaviour and message.
#pragma once

#include <iosfwd>
#include <string>
#include <string_view>

namespace GKSC_CONSOLE_MOD {

// Writes the characters before the first NUL, at most 127, as one line;
// nothing when there is none.
void FP_ECRIRE_CHAINE(std::string_view texte);

// Sets the end-of-program behaviour; a value outside 1 to 3 is refused
// (false) and the previous one stays.
bool GKSC_FX_COMPORTEMENT_FIN(int comportement);
int GKSC_QL_COMPORTEMENT_FIN();
// Replaces the end-of-program message (number 1) by the characters before
// the first NUL; false for another number.
bool GKSC_FX_MESSAGE(int numero, std::string_view texte);
std::string GKSC_QL_MESSAGE(int numero);
// What happens to the open windows at the end: writes the behaviour's lines
// on out, reads the answer from in when terminal is true. True when the
// windows may close now.
bool GKSC_FIN_PROGRAMME(int code_sortie, std::istream& in, std::ostream& out, bool terminal);

}  // namespace GKSC_CONSOLE_MOD
