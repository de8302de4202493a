// GKSATREN_MOD: the echo layout record (see the header).
#include "Gkspro/GKSATREN_MOD.hpp"

#include <algorithm>

namespace GKSATREN_MOD {

EnregistrementEcho GKSX_ATREN_G;

void GKSX_ATREN_P_INIT() { GKSX_ATREN_G = EnregistrementEcho{}; }

std::string_view GKSX_ATREN_CHAMP(int i) {
  const EnregistrementEcho& e = GKSX_ATREN_G;
  if (i < 1 || i > MAX_CHAMPS + 1) return {};
  const int d = e.DEB_CHAMP[std::size_t(i)], f = e.FIN_CHAMP[std::size_t(i)];
  if (d < 1 || f < d || f > LONG_TAB_CHAMP) return {};
  return std::string_view(e.TAB_CHAMP).substr(std::size_t(d - 1), std::size_t(f - d + 1));
}

bool GKSX_ATREN_AJOUTER_CHAMP(std::string_view texte) {
  EnregistrementEcho& e = GKSX_ATREN_G;
  if (e.NB_CHAMP >= MAX_CHAMPS + 1) return false;
  const int i = e.NB_CHAMP + 1;
  const int d = i == 1 ? 1 : std::max(e.FIN_CHAMP[std::size_t(i - 1)], e.DEB_CHAMP[std::size_t(i - 1)] - 1) + 1;
  if (d - 1 + int(texte.size()) > LONG_TAB_CHAMP) return false;
  e.TAB_CHAMP.replace(std::size_t(d - 1), texte.size(), texte);
  e.DEB_CHAMP[std::size_t(i)] = d;
  e.FIN_CHAMP[std::size_t(i)] = d + int(texte.size()) - 1;
  e.NB_CHAMP = i;
  return true;
}

}  // namespace GKSATREN_MOD
