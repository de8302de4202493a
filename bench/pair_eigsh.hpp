// The modal benchmarks' peer as its users run it (pair_eigsh.py beside this
// file: scipy's eigsh on the same pencil, then numpy for a spectrum's tables
// and their CQC combination), run by Debian's python3 (or $QOR_PYTHON) on
// the space-frame deck's K and M as the kernel holds them, written to a
// folder of raw arrays. Its "name value" lines come back as a map: empty
// when the peer could not run, {"pair_eigsh_absent", 1} without scipy.
#pragma once

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <span>
#include <sstream>
#include <string>
#include <vector>

#include "Noyau_double/MAT_SYM_CIEL.hpp"
#include "Noyau_double/QOR_M1_STRUCTURE.hpp"
#include "Noyau_double/QOR_M6_MATRICE.hpp"
#include "Noyau_double/QOR_N6_MATRICE.hpp"
#include "execution_qor.hpp"
#include "tablier_espace.hpp"

namespace pair_eigsh {

namespace fs = std::filesystem;

template <class T>
void ecrire_tableau(const fs::path& chemin, std::span<const T> v) {
  std::ofstream f(chemin, std::ios::binary);
  f.write(reinterpret_cast<const char*>(v.data()), std::streamsize(v.size_bytes()));
}

inline void ecrire_matrice(const fs::path& dossier, const std::string& nom, const MAT_SYM_CIEL::MatSymCreuse& a) {
  ecrire_tableau<double>(dossier / (nom + "_diag"), a.diag);
  ecrire_tableau<std::int64_t>(dossier / (nom + "_debut"), a.debut);
  ecrire_tableau<std::int32_t>(dossier / (nom + "_ligne"), a.ligne);
  ecrire_tableau<double>(dossier / (nom + "_val"), a.val);
}

// The deck's pencil (KC, the copy of K the solves do not touch, and M) and
// its bars, with the run's parameters: nb_modes, 5 % damping, the flat
// spectrum of 2 m/s2 on X + 0.3 Y + 0.3 Z, as the generated spectral case.
inline void ecrire_pinceau(const fs::path& dossier, const tablier_espace_banc::TablierEspace& t, int nb_modes) {
  ecrire_matrice(dossier, "K", QOR_M6_MATRICE::M6_MAT_CREUSE(true, t.KB, t.WB));
  ecrire_matrice(dossier, "M", QOR_N6_MATRICE::N6_BLOC_CREUSE(QOR_M1_STRUCTURE::D_BLOC_M, t.KB, t.WB));
  std::vector<double> noeuds(3 * std::size_t(t.NN));
  for (int p = 0; p < t.POUTRES; ++p)
    for (int i = 0; i < t.STATIONS; ++i) {
      const std::size_t r = std::size_t(t.noeud(p, i) - 1);
      noeuds[3 * r] = 2.0 * i;
      noeuds[3 * r + 1] = 3.0 * p;
    }
  ecrire_tableau<double>(dossier / "noeuds", noeuds);
  std::vector<std::int32_t> barres;
  for (const auto& e : t.extremites)
    for (const int n : e) barres.push_back(n - 1);
  ecrire_tableau<std::int32_t>(dossier / "barres", barres);
  std::vector<double> sections;
  for (const auto& s : t.sections) sections.insert(sections.end(), s.begin(), s.end());
  ecrire_tableau<double>(dossier / "sections", sections);
  const std::vector<double> parametres{t.E, t.G, double(nb_modes), 0.05, 2.0, 1.0, 0.3, 0.3};
  ecrire_tableau<double>(dossier / "parametres", parametres);
}

// Runs the peer on the folder (with `spectre`, the spectral tables and their
// combination after the modes); its lines.
inline std::map<std::string, double> executer(const fs::path& dossier, bool spectre) {
  const char* env = std::getenv("QOR_PYTHON");
  const std::string python = env != nullptr ? env : "/usr/bin/python3";
  const std::string script = std::string(QOR_SOURCE_DIR) + "/bench/pair_eigsh.py";
  const fs::path sortie = dossier / "sortie.txt";
  const pid_t pid = fork();
  if (pid == 0) {
    const int nul = open("/dev/null", O_RDWR);
    const int out = open(sortie.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    dup2(nul, 0);
    dup2(out, 1);
    const std::string d = dossier.string();
    if (spectre)
      execl(python.c_str(), python.c_str(), script.c_str(), d.c_str(), "spectre", static_cast<char*>(nullptr));
    else
      execl(python.c_str(), python.c_str(), script.c_str(), d.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  int statut = 0;
  waitpid(pid, &statut, 0);
  std::map<std::string, double> r;
  if (!WIFEXITED(statut) || WEXITSTATUS(statut) != 0) return r;
  std::ifstream f(sortie);
  std::string ligne, nom;
  double valeur = 0;
  while (std::getline(f, ligne)) {
    std::istringstream l(ligne);
    if (l >> nom >> valeur) r[nom] = valeur;
  }
  return r;
}

// The peer on the deck t, in a folder of its own removed after: its lines.
inline std::map<std::string, double> courir(const tablier_espace_banc::TablierEspace& t, int nb_modes, bool spectre) {
  const fs::path dossier = execution_qor::dossier_vide("qor_bench_pair_eigsh");
  ecrire_pinceau(dossier, t, nb_modes);
  auto r = executer(dossier, spectre);
  fs::remove_all(dossier);
  return r;
}

}  // namespace pair_eigsh
