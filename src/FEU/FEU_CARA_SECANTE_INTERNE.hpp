// The helpers the files of FEU_CARA_SECANTE_MOD share: a bar's user number
// for the messages, a numbered message with its status. Not for other
// modules.
#pragma once

#include <cstdint>

namespace FEU_CARA_SECANTE_MOD {

// The user number of kernel bar b, for messages (b itself when unknown).
std::int32_t LOC_NUM_EXT_BAR(std::int32_t b);
// A message with its value, then the caller's code.
void LOC_ERREUR(int numero, int param, int valeur, int code, int& ier);

}  // namespace FEU_CARA_SECANTE_MOD
