// Invariant check of the directory and dictionary of the open base: the
// engine's own.
#include "VELD_ESSAI.hpp"

namespace essai {

std::string verifier_repertoire() { return VK_VERIFIER_REPERTOIRE(); }

}  // namespace essai
