// Reading the results tables of a listing back into numbers: the node,
// support and bar tables of each results block (load case, combination,
// envelope), continued across pages.
#pragma once

#include <cstdlib>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace listing_resultats {

struct Section {
  int barre = 0;
  double x = 0;
  std::vector<double> v, max;  // values (minima of an envelope), maxima
};

struct Bloc {
  std::map<int, std::vector<double>> noeuds, noeuds_max;
  std::map<int, std::vector<double>> appuis, appuis_max;
  std::vector<Section> barres;
  // Section of bar b at abscissa x (nullptr when not listed).
  const Section* section(int b, double x) const {
    for (const Section& s : barres)
      if (s.barre == b && std::abs(s.x - x) < 1e-3) return &s;
    return nullptr;
  }
};

inline std::vector<double> nombres(std::istringstream& l) {
  std::vector<double> v;
  for (std::string t; l >> t;) {
    char* fin = nullptr;
    const double x = std::strtod(t.c_str(), &fin);
    if (fin == t.c_str() || *fin != '\0') break;
    v.push_back(x);
  }
  return v;
}

// Blocks by key: 'C' load case, 'B' combination, 'E' envelope, 'P' phase,
// 'R' nonlinear-spring case, 'X' moving-load case, 'I' fire case, followed by the number ("C1", "E1"...).
inline std::map<std::string, Bloc> lire(const std::string& texte) {
  std::map<std::string, Bloc> blocs;
  const std::regex tete(
      R"(--- RESULTATS (DU CHARGEMENT|DE LA COMBINAISON|DE L'ENVELOPPE|DU PHASAGE|DE LA PHASE|CHARGE RESSORT NL|DE LA SURCHARGE|CHARGE INCENDIE) :\s+(\d+) ---)");
  Bloc* bloc = nullptr;
  enum { AUCUNE, NOEUDS, APPUIS, BARRES } table = AUCUNE;
  int dernier = 0;  // the support or node of the last minima line
  std::istringstream in(texte);
  for (std::string ligne; std::getline(in, ligne);) {
    std::smatch m;
    if (std::regex_search(ligne, m, tete)) {
      const std::string genre = m[1];
      const char c = genre == "DU CHARGEMENT"       ? 'C'
                     : genre == "DE LA COMBINAISON" ? 'B'
                     : genre == "DE L'ENVELOPPE"    ? 'E'
                     : genre == "CHARGE RESSORT NL" ? 'R'
                     : genre == "DE LA SURCHARGE"   ? 'X'
                     : genre == "CHARGE INCENDIE"   ? 'I'
                                                    : 'P';
      bloc = &blocs[std::string(1, c) + m[2].str()];
      table = AUCUNE;
      continue;
    }
    if (!bloc) continue;
    if (ligne.rfind("    Noeud", 0) == 0) {
      table = NOEUDS;
      continue;
    }
    if (ligne.rfind("    Appui", 0) == 0) {
      table = APPUIS;
      continue;
    }
    if (ligne.rfind("    Barre", 0) == 0) {
      table = BARRES;
      continue;
    }
    std::istringstream l(ligne);
    std::string premier;
    if (!(l >> premier)) continue;
    if (premier == "Max") {
      auto v = nombres(l);
      if (table == BARRES && !bloc->barres.empty()) bloc->barres.back().max = v;
      if (table == APPUIS) bloc->appuis_max[dernier] = v;
      if (table == NOEUDS) bloc->noeuds_max[dernier] = v;
      continue;
    }
    char* fin = nullptr;
    const long num = std::strtol(premier.c_str(), &fin, 10);
    if (*fin != '\0' || table == AUCUNE) continue;
    if (table == BARRES) {
      Section s;
      s.barre = int(num);
      l >> s.x;
      std::string mot;
      const auto pos = l.tellg();
      if (!(l >> mot) || mot != "Min") l.seekg(pos);
      s.v = nombres(l);
      bloc->barres.push_back(s);
    } else if (table == APPUIS) {
      int noeud = 0;
      l >> noeud;
      std::string mot;
      const auto pos = l.tellg();
      if (!(l >> mot) || mot != "Min") l.seekg(pos);
      bloc->appuis[int(num)] = nombres(l);
      dernier = int(num);
    } else {
      std::string mot;
      const auto pos = l.tellg();
      if (!(l >> mot) || mot != "Min") l.seekg(pos);
      bloc->noeuds[int(num)] = nombres(l);
      dernier = int(num);
    }
  }
  return blocs;
}

}  // namespace listing_resultats
