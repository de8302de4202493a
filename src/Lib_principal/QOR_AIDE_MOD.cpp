// The help of the command AIDE: lists of command words and one command's forms.
#include "Lib_principal/QOR_AIDE_MOD.hpp"

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "Base/TEXTE_MOD.hpp"
#include "autres/QOR_CHN_MOD.hpp"

namespace QOR_AIDE_MOD {

std::string QOR_AIDE_FICHIER() {
  return (std::filesystem::path(TEXTE_MOD::CP1252_VERS_UTF8(QOR_CHN_MOD::QOR_CHN_ADREXE())) / "ressources" / "aide" /
          "commandes.txt")
      .string();
}

void QOR_AIDE_ECRIRE_MOTS(std::string_view titre, std::vector<std::string> mots) {
  std::sort(mots.begin(), mots.end());
  mots.erase(std::unique(mots.begin(), mots.end()), mots.end());
  TEXTE_MOD::ECRIRE_CONSOLE(titre);
  std::string ligne;
  for (const auto& m : mots) {
    if (m.empty()) continue;
    if (ligne.size() + m.size() + 1 > 72) TEXTE_MOD::ECRIRE_CONSOLE(ligne), ligne.clear();
    ligne += " " + m;
  }
  if (!ligne.empty()) TEXTE_MOD::ECRIRE_CONSOLE(ligne);
}

std::vector<std::string> QOR_AIDE_ENTREE(const std::string& fichier, std::string_view mot) {
  std::ifstream f(fichier);
  std::vector<std::string> lignes;
  bool dedans = false;
  for (std::string l; std::getline(f, l);) {
    if (!l.empty() && l.back() == '\r') l.pop_back();
    if (l.starts_with("== ")) {
      if (dedans) break;
      dedans = std::string_view(l).substr(3) == mot;
    } else if (dedans) {
      lignes.push_back(TEXTE_MOD::UTF8_VERS_CP1252(l));
    }
  }
  return lignes;
}

}  // namespace QOR_AIDE_MOD
