// Histories of the drawing window.
#include "Graphique/DS1_REMPLITAB_LASTCMD.hpp"

#include <algorithm>

namespace DS1_REMPLITAB_LASTCMD {

namespace {
template <std::size_t N>
void LOC_AJOUTER(std::array<std::string, N>& table, int& nb, std::string_view texte) {
  std::string l(texte.substr(0, std::size_t(LG_LIGNE)));
  if (l.find_first_not_of(' ') == std::string::npos) return;  // a blank line is never kept
  l.resize(std::size_t(LG_LIGNE), ' ');
  // At most N - 1 lines (19, 10): the oldest goes when one more arrives.
  const int max = int(N) - 1;
  if (nb >= max) {
    std::rotate(table.begin(), table.begin() + 1, table.begin() + max);
    nb = max - 1;
  }
  table[std::size_t(nb)] = std::move(l);
  ++nb;
}
}  // namespace

void DS1_REMPLITAB_DERNIERECOMMANDECOMON(Historique& historique, int option, std::string_view texte) {
  auto& h = historique;
  if (option == 1)
    LOC_AJOUTER(h.DS1_TMD_TABCMD, h.DS1_TMD_NBCMD, texte);
  else if (option == 0)
    LOC_AJOUTER(h.DS1_TMD_TABMSG, h.DS1_TMD_NBMSG, texte);
}

}  // namespace DS1_REMPLITAB_LASTCMD
