// FEU_ENREGISTREMENT_MOD: the titles of the fire data records.
#include "FEU/FEU_ENREGISTREMENT_MOD.hpp"

#include <algorithm>

namespace FEU_ENREGISTREMENT_MOD {

void FEU_ENR_FIXER_TITRE(std::vector<char>& titre, std::span<const char> texte) {
  titre.assign(texte.begin(), texte.end());
}

void FEU_ENR_LIRE_TITRE(const std::vector<char>& titre, std::int32_t& lg, std::span<char> texte) {
  lg = std::int32_t(titre.size());
  std::fill(texte.begin(), texte.end(), ' ');
  std::copy_n(titre.begin(), std::min(texte.size(), titre.size()), texte.begin());
}

}  // namespace FEU_ENREGISTREMENT_MOD
