// What VTK's own XML reader (Debian's python3-vtk9, through /usr/bin/python3
// and tests/FEU/lire_vtp.py) finds in a .vtp or .pvtp file: each line it
// prints split in words, by its first word ("points", "verts", "point",
// "cellule", "array", ...).
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace lire_vtk {

using Lu = std::multimap<std::string, std::vector<std::string>>;

inline Lu LIRE(const std::filesystem::path& fichier) {
  const std::filesystem::path sortie = fichier.string() + ".lu";
  const std::string commande = "/usr/bin/python3 '" QOR_SOURCE_DIR "/tests/FEU/lire_vtp.py' '" + fichier.string() +
                               "' > '" + sortie.string() + "'";
  EXPECT_EQ(std::system(commande.c_str()), 0) << commande;
  Lu lu;
  std::ifstream f(sortie);
  for (std::string l; std::getline(f, l);) {
    std::istringstream s(l);
    std::string cle, mot;
    s >> cle;
    std::vector<std::string> mots;
    while (s >> mot) mots.push_back(mot);
    lu.emplace(cle, mots);
  }
  return lu;
}

inline std::vector<std::vector<std::string>> TOUS(const Lu& lu, const std::string& cle) {
  std::vector<std::vector<std::string>> v;
  for (auto [a, b] = lu.equal_range(cle); a != b; ++a) v.push_back(a->second);
  return v;
}

// The first line of that key, or an empty one.
inline std::vector<std::string> UN(const Lu& lu, const std::string& cle) {
  const auto i = lu.find(cle);
  return i == lu.end() ? std::vector<std::string>{} : i->second;
}

// The values of cell data array `nom`, as reals.
inline std::vector<double> TABLEAU(const Lu& lu, const std::string& nom) {
  for (const auto& a : TOUS(lu, "array"))
    if (!a.empty() && a[0] == nom) {
      std::vector<double> v;
      for (std::size_t i = 2; i < a.size(); ++i) v.push_back(std::stod(a[i]));
      return v;
    }
  ADD_FAILURE() << "no array " << nom;
  return {};
}

}  // namespace lire_vtk
