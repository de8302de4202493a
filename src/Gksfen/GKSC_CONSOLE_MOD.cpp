// GKSC_CONSOLE_MOD: the console of the graphics library (see the header).
#include "Gksfen/GKSC_CONSOLE_MOD.hpp"

#include <cstdio>
#include <string>

namespace GKSC_CONSOLE_MOD {

void FP_ECRIRE_CHAINE(std::string_view texte) {
  texte = texte.substr(0, std::min(texte.find('\0'), std::size_t(127)));
  if (texte.empty()) return;
  const std::string ligne = " " + std::string(texte) + "\n";
  std::fputs(ligne.c_str(), stdout);
  std::fflush(stdout);
}

}  // namespace GKSC_CONSOLE_MOD
