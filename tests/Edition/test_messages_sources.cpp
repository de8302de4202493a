// Every numbered message the sources send with known values prints a text:
// a call whose parameter and status select no entry of the catalogue prints
// nothing and counts nothing, so that a computation stopped there ended on
// "calcul arrete avant sa fin" with no reason (3009 sent with its sub-code
// as the parameter did so). Each call QORERR_SIGNALER(n, p[, s]) of the
// sources whose values are written as numbers, or as upper-case constants
// the same file gives one integer value (constexpr, enumerators), is looked
// up in the catalogue as the program looks it up.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <algorithm>
#include <cctype>
#include <string_view>
#include <vector>
#include <set>
#include <sstream>
#include <string>

#include "Edition/QORERR_MOD.hpp"

namespace fs = std::filesystem;

namespace {

bool MOT(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// The upper-case names the text gives an integer value once (NAME = 12
// followed by ',', ';' or '}'; a name given two values is left out).
std::map<std::string, int> CONSTANTES(const std::string& t) {
  std::map<std::string, int> c;
  std::set<std::string> doubles;
  for (std::size_t i = t.find('='); i != std::string::npos; i = t.find('=', i + 1)) {
    if ((i + 1 < t.size() && t[i + 1] == '=') || (i > 0 && std::string_view("=!<>+-*/|&^%").find(t[i - 1]) != std::string_view::npos))
      continue;
    std::size_t f = i;  // the name before
    while (f > 0 && t[f - 1] == ' ') --f;
    std::size_t d = f;
    while (d > 0 && MOT(t[d - 1])) --d;
    if (d == f || !std::isupper(static_cast<unsigned char>(t[d]))) continue;
    const std::string nom = t.substr(d, f - d);
    if (!std::all_of(nom.begin(), nom.end(), [](char x) { return std::isupper(static_cast<unsigned char>(x)) || std::isdigit(static_cast<unsigned char>(x)) || x == '_'; }))
      continue;
    std::size_t v = i + 1;  // the integer after
    while (v < t.size() && t[v] == ' ') ++v;
    std::size_t w = v + (v < t.size() && t[v] == '-');
    const std::size_t debut = w;
    while (w < t.size() && std::isdigit(static_cast<unsigned char>(t[w]))) ++w;
    if (w == debut) continue;
    std::size_t z = w;
    while (z < t.size() && t[z] == ' ') ++z;
    if (z >= t.size() || (t[z] != ',' && t[z] != ';' && t[z] != '}')) continue;
    if (w - v > 9) continue;  // no message value
    const int valeur = std::stoi(t.substr(v, w - v));
    const auto [j, neuf] = c.emplace(nom, valeur);
    if (!neuf && j->second != valeur) doubles.insert(nom);
  }
  for (const std::string& x : doubles) c.erase(x);
  return c;
}

// The first arguments of the call that starts at `i` (after its '('),
// trimmed, as written: up to three, the call's end marked by `fermee`.
std::vector<std::string> ARGUMENTS(const std::string& t, std::size_t i, bool& fermee) {
  std::vector<std::string> a;
  fermee = false;
  std::string courant;
  int profondeur = 0;
  for (; i < t.size() && a.size() < 3; ++i) {
    const char c = t[i];
    if (c == '(') ++profondeur;
    if (c == ')' && profondeur-- == 0) {
      a.push_back(courant);
      fermee = true;
      break;
    }
    if (c == ',' && profondeur == 0) {
      a.push_back(courant);
      courant.clear();
      continue;
    }
    if (c != ' ' && c != '\n') courant += c;
  }
  return a;
}

}  // namespace

TEST(MessagesSources, EveryCallOfKnownValuesSelectsATextOfTheCatalogue) {
  const fs::path src = fs::path(QOR_SOURCE_DIR) / "src";
  std::size_t lus = 0, appels = 0;
  const std::string cle = "QORERR_SIGNALER(";
  for (const auto& e : fs::recursive_directory_iterator(src)) {
    if (!e.is_regular_file() || (e.path().extension() != ".cpp" && e.path().extension() != ".hpp")) continue;
    std::ifstream f(e.path(), std::ios::binary);
    std::stringstream t;
    t << f.rdbuf();
    const std::string texte = t.str();
    ++lus;
    if (texte.find(cle) == std::string::npos) continue;
    const std::map<std::string, int> constantes = CONSTANTES(texte);
    // A value written as a number, or a constant of the file (its scope
    // before it left out).
    const auto valeur = [&](const std::string& mot) -> std::optional<int> {
      if (mot.empty()) return std::nullopt;
      if (std::isdigit(static_cast<unsigned char>(mot[0])) || mot[0] == '-') {
        const std::size_t chiffres = mot.find_first_not_of("0123456789", mot[0] == '-' ? 1 : 0);
        if (chiffres != std::string::npos || mot.size() > 10 || mot == "-") return std::nullopt;
        return std::stoi(mot);
      }
      const std::size_t p = mot.rfind(':');
      const auto i = constantes.find(p == std::string::npos ? mot : mot.substr(p + 1));
      return i == constantes.end() ? std::nullopt : std::optional<int>(i->second);
    };
    for (std::size_t i = texte.find(cle); i != std::string::npos; i = texte.find(cle, i + 1)) {
      if (i > 0 && MOT(texte[i - 1])) continue;  // another routine's name
      bool fermee = false;
      const std::vector<std::string> a = ARGUMENTS(texte, i + cle.size(), fermee);
      if (a.size() < 2 || (a.size() == 2 && !fermee)) continue;
      const auto numero = valeur(a[0]), param = valeur(a[1]);
      const auto statut = a.size() >= 3 ? valeur(a[2]) : std::optional<int>(0);
      if (!numero || !param || !statut) continue;
      ++appels;
      EXPECT_TRUE(QORERR_MOD::QORERR_A_TEXTE(*numero, *param, *statut))
          << fs::relative(e.path(), src).generic_string() << ": QORERR_SIGNALER(" << a[0] << ", " << a[1]
          << (a.size() >= 3 ? ", " + a[2] : std::string()) << ") = (" << *numero << ", " << *param << ", " << *statut
          << ") prints nothing";
    }
  }
  EXPECT_GT(lus, 100u) << "the sources were not found under " << src;
  EXPECT_GT(appels, 100u);
}
