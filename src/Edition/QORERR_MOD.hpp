// QORERR_MOD: the numbered messages of the program.
//
// QORERR prints a numbered French message (warning or error) on the console
// and, when one is open, in the error file, followed by the context of the
// command being decoded or run (line number, action, command). It counts the
// warnings and errors for the summary after each decoding pass.
//
// Used by every subsystem above the database engine.
#pragma once

#include <string_view>

namespace QORERR_MOD {

// Prints message `numero`. For several messages the text is chosen by `param`
// or by the incoming value of `ier`; `texte` (its first `lg` characters, all
// of it when lg < 0) completes some messages. Sets ier to 0 on return in the
// normal message mode.
void QORERR(int numero, int param, int& ier, std::string_view texte = {}, int lg = -1);

}  // namespace QORERR_MOD
