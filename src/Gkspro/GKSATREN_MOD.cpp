// GKSATREN_MOD: the echo layout record (see the header).
#include "Gkspro/GKSATREN_MOD.hpp"

#include <algorithm>
#include <cstdint>
#include <span>

#include "Gkspro/GKSESF_MOD.hpp"

namespace GKSATREN_MOD {

EnregistrementEcho GKSX_ATREN_G;

void GKSX_ATREN_P_INIT() { GKSX_ATREN_G = EnregistrementEcho{}; }

namespace {
bool EN_FICHIER() { return GKSX_ATREN_G.FIC_TEXTE > 0; }
// The table holds MAX_CHAMPS fields and the title; the files any number.
bool NUMERO_VALIDE(int i) { return i >= 1 && (EN_FICHIER() || i <= MAX_CHAMPS + 1); }
}  // namespace

bool GKSX_ATREN_LIRE_CHAMP(int i, int& s, int& e) {
  EnregistrementEcho& a = GKSX_ATREN_G;
  if (!NUMERO_VALIDE(i)) return false;
  if (!EN_FICHIER()) {
    s = a.DEB_CHAMP[std::size_t(i)];
    e = std::min(a.FIN_CHAMP[std::size_t(i)], LONG_TAB_CHAMP);
    return s >= 1;
  }
  std::int32_t index[2] = {0, 0};
  int statut = 0;
  GKSESF_MOD::ESF_NOM_ESF_LIRE_FIC_ENTIER4(a.FIC_INDEX, index, 8 * i - 7, 2, statut);
  s = 1;
  e = std::clamp(int(index[1]), 0, LONG_TAB_CHAMP);
  if (statut != 0 || index[0] < 1) e = 0;  // an unreadable field shows empty
  if (e > 0) GKSESF_MOD::ESF_NOM_ESF_LIRE_FIC_CARACTERE(a.FIC_TEXTE, a.TAB_CHAMP, index[0], e, statut);
  return true;
}

void GKSX_ATREN_FX_FIN_CHAMP(int i, int e) {
  EnregistrementEcho& a = GKSX_ATREN_G;
  if (!NUMERO_VALIDE(i)) return;
  if (!EN_FICHIER()) {
    a.FIN_CHAMP[std::size_t(i)] = e;
    return;
  }
  const std::int32_t longueur = std::max(e, 0);  // the text starts at 1 in the buffer
  GKSESF_MOD::ESF_NOM_ESF_ECRIRE_FIC_ENTIER4(a.FIC_INDEX, std::span<const std::int32_t>(&longueur, 1), 8 * i - 3, 1);
}

std::string_view GKSX_ATREN_CHAMP(int i) {
  int d = 0, f = -1;
  if (!GKSX_ATREN_LIRE_CHAMP(i, d, f) || d < 1 || f < d) return {};
  return std::string_view(GKSX_ATREN_G.TAB_CHAMP).substr(std::size_t(d - 1), std::size_t(f - d + 1));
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
