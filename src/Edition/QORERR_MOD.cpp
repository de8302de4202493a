// Placeholder message routine: prints the number; the catalogue replaces it.
#include "Edition/QORERR_MOD.hpp"

#include <string>

#include "Base/TEXTE_MOD.hpp"

namespace QORERR_MOD {

void QORERR(int numero, int param, int& ier, std::string_view texte, int lg) {
  std::string t = " message " + std::to_string(numero) + " " + std::to_string(param) + " " + std::to_string(ier);
  if (lg < 0) lg = int(texte.size());
  t += ' ';
  t += texte.substr(0, size_t(lg));
  TEXTE_MOD::ECRIRE_CONSOLE(t);
  ier = 0;
}

}  // namespace QORERR_MOD
