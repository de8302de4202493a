// Every example the command reference shows (doc/commandes.md: a block of
// lines of a shipped example, "Exemple (examples/x.qor, ligne n)") runs
// without a message it does not expect. Each block is first checked to be
// the lines of its file at that place (a stale reference is seen), then run
// with the lines of its file before it as its context (the structure and
// the runs it needs), followed by FIN and FINIR: a block cut in the middle
// of a command, or one whose command no longer reads its lines, gives an
// error or a warning there. Examples that legitimately warn declare the
// warning in the table below, and the warning must then be there.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <future>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "../IHM_principal/LANCER_QOR.hpp"

namespace fs = std::filesystem;

namespace {

struct Exemple {
  std::string commande, fichier;
  int ligne = 0;
  std::vector<std::string> bloc;
};

std::vector<std::string> LIGNES(const std::string& texte) {
  std::vector<std::string> r;
  std::istringstream in(texte);
  for (std::string l; std::getline(in, l);) r.push_back(l);
  return r;
}

// The examples of the reference: the command of each "### " heading, then
// its "Exemple (file, ligne n) :" and the fenced block after it.
std::vector<Exemple> EXEMPLES_REFERENCE() {
  const auto doc = LIGNES(essai_qor::LIRE(fs::path(QOR_SOURCE_DIR) / "doc" / "commandes.md"));
  const std::regex entete(R"(^Exemple \((examples/[^,]+), ligne (\d+)\) :$)");
  std::vector<Exemple> r;
  std::string commande;
  for (std::size_t i = 0; i < doc.size(); ++i) {
    if (doc[i].starts_with("### ")) commande = doc[i].substr(4);
    std::smatch m;
    if (!std::regex_match(doc[i], m, entete)) continue;
    Exemple e{commande, m[1], std::stoi(m[2]), {}};
    std::size_t j = i + 1;
    while (j < doc.size() && doc[j] != "```") ++j;
    for (++j; j < doc.size() && doc[j] != "```"; ++j) e.bloc.push_back(doc[j]);
    r.push_back(std::move(e));
  }
  return r;
}

// The messages of a run: every line that begins with " erreur" or
// " attention" (the numbered messages' first lines).
std::vector<std::string> MESSAGES(const std::string& console) {
  std::vector<std::string> r;
  for (const std::string& l : LIGNES(console))
    if (l.starts_with(" erreur") || l.starts_with(" attention")) r.push_back(l);
  return r;
}

// Warnings that an example's run gives on purpose, by command. The project
// example reopens its project and moves node 2 before VALIDER: the
// redefinition is what it shows, and its later blocks run after it.
const std::string NOEUD_2_REDEFINI = "attention : redefinition du noeud :         2";
// The fire section's block shows its geometry: the EXPOSITION line that
// follows it starts with a command's word and stays out of the block, so the
// section read alone has no exposed face.
// The forced load's block is its header and its step line: its bars' line
// stays out of the block, so the load read alone loads no bar.
const std::map<std::string, std::vector<std::string>> ATTENDUS = {
    {"VALIDER", {NOEUD_2_REDEFINI}},
    {"DETRUIRE", {NOEUD_2_REDEFINI}},
    {"SECTION", {"aucune face exposee au feu"}},
    {"DYNAMIQUE", {"charge forcee 2 sans barre chargee"}},
};

}  // namespace

// One example run in its own directory `d`, with the examples' files beside
// it (the ones it reads): its exit code and console.
struct Passage {
  int code = -1;
  std::string console;
};
Passage PASSER(const Exemple& e, const std::vector<std::string>& fichier, const fs::path& d) {
  fs::create_directories(d);
  for (const auto& f : fs::directory_iterator(fs::path(QOR_SOURCE_DIR) / "examples"))
    if (f.is_regular_file()) fs::copy_file(f.path(), d / f.path().filename());
  std::string donnees;
  for (int k = 0; k < e.ligne - 1; ++k) donnees += fichier[std::size_t(k)] + "\n";
  for (const std::string& l : e.bloc) donnees += l + "\n";
  // A block that ends the run itself (FINIR) has nothing after it: lines
  // after the end are never read, and said so.
  const bool finit = !e.bloc.empty() && e.bloc.back().rfind("FINIR", 0) == 0;
  std::ofstream(d / "exemple.qor") << donnees << (finit ? "" : "FIN\nFINIR\n");
  Passage p;
  p.code = essai_qor::LANCER_QOR(d, {"exemple.qor"}, {}, d / "console.txt", 120);
  p.console = essai_qor::LIRE(d / "console.txt");
  return p;
}

std::string FIN_CONSOLE(const std::string& c) { return c.substr(c.size() > 4000 ? c.size() - 4000 : 0); }

TEST(ReferenceExemples, EachExampleRunsWithoutAnUnexpectedMessage) {
  const auto exemples = EXEMPLES_REFERENCE();
  ASSERT_GT(exemples.size(), 50u) << "the reference's examples were not found";
  const fs::path racine = fs::temp_directory_path() / ("qor_reference_" + std::to_string(::getpid()));
  fs::remove_all(racine);
  std::vector<std::vector<std::string>> fichiers;
  for (const Exemple& e : exemples) {
    SCOPED_TRACE(e.commande + " (" + e.fichier + ", ligne " + std::to_string(e.ligne) + ")");
    fichiers.push_back(LIGNES(essai_qor::LIRE(fs::path(QOR_SOURCE_DIR) / e.fichier)));
    const auto& fichier = fichiers.back();
    ASSERT_FALSE(e.bloc.empty());
    ASSERT_LE(std::size_t(e.ligne - 1) + e.bloc.size(), fichier.size());
    // The block is its file's lines at that place (trailing blanks aside).
    for (std::size_t k = 0; k < e.bloc.size(); ++k) {
      std::string l = fichier[std::size_t(e.ligne - 1) + k];
      l.erase(l.find_last_not_of(' ') + 1);
      EXPECT_EQ(e.bloc[k], l) << "line " << e.ligne + int(k);
    }
  }
  // Four runs at a time: each is a program of its own.
  std::vector<Passage> passages(exemples.size());
  constexpr std::size_t ENSEMBLE = 4;
  for (std::size_t i = 0; i < exemples.size(); i += ENSEMBLE) {
    std::vector<std::future<Passage>> f;
    for (std::size_t k = i; k < std::min(i + ENSEMBLE, exemples.size()); ++k)
      f.push_back(std::async(std::launch::async, PASSER, std::cref(exemples[k]), std::cref(fichiers[k]),
                             racine / std::to_string(k + 1)));
    for (std::size_t k = i; k < std::min(i + ENSEMBLE, exemples.size()); ++k) passages[k] = f[k - i].get();
  }
  for (std::size_t i = 0; i < exemples.size(); ++i) {
    const Exemple& e = exemples[i];
    const Passage& p = passages[i];
    SCOPED_TRACE(e.commande + " (" + e.fichier + ", ligne " + std::to_string(e.ligne) + ")");
    const auto it = ATTENDUS.find(e.commande);
    const std::vector<std::string> attendus = it == ATTENDUS.end() ? std::vector<std::string>{} : it->second;
    for (const std::string& m : MESSAGES(p.console)) {
      bool prevu = false;
      for (const std::string& a : attendus) prevu = prevu || m.find(a) != std::string::npos;
      EXPECT_TRUE(prevu) << m << "\n" << FIN_CONSOLE(p.console);
    }
    for (const std::string& a : attendus) EXPECT_NE(p.console.find(a), std::string::npos) << a;
    EXPECT_EQ(p.code, 0) << FIN_CONSOLE(p.console);
  }
  fs::remove_all(racine);
}
