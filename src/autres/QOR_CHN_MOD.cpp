// Program directory and data name, taken from the command line at start-up.
#include "autres/QOR_CHN_MOD.hpp"

namespace QOR_CHN_MOD {

std::string CHN_ADREXE(CHN_LG_MAX, ' ');
int CHN_LGADREXE = 0;
std::string CHN_FIC(CHN_LG_MAX, ' ');

namespace {
std::string CHN_REMPLIR(std::string_view t) {
  std::string r(t.substr(0, CHN_LG_MAX));
  r.resize(CHN_LG_MAX, ' ');
  return r;
}
}  // namespace

std::string QOR_CHN_REPERTOIRE(std::string_view chemin) {
  size_t p = chemin.find_last_of("/\\");
  if (p == std::string_view::npos) return "./";
  if (p == 0) return "/";
  return std::string(chemin.substr(0, p));
}

std::string QOR_CHN_NOM(std::string_view chemin) {
  size_t p = chemin.find_last_of("/\\");
  return std::string(p == std::string_view::npos ? chemin : chemin.substr(p + 1));
}

void QOR_CHN_INITIALISER(std::string_view programme, int nb_arguments, std::string_view argument1) {
  std::string rep = QOR_CHN_REPERTOIRE(programme);
  CHN_LGADREXE = int(std::min<size_t>(rep.size(), CHN_LG_MAX));
  CHN_ADREXE = CHN_REMPLIR(rep);
  CHN_FIC = CHN_REMPLIR(QOR_CHN_NOM(nb_arguments == 1 ? argument1 : programme));
}

std::string QOR_CHN_ADREXE() { return CHN_ADREXE.substr(0, size_t(CHN_LGADREXE)); }

}  // namespace QOR_CHN_MOD
