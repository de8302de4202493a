// The Voronoi exchange with qvoronoi (see FEU_MAILLAGE_VORONOI.hpp).
#include "FEU/FEU_MAILLAGE_VORONOI.hpp"

#include <sys/wait.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <new>
#include <sstream>
#include <stdexcept>
#include <string_view>

#include "Base/TEXTE_MOD.hpp"
#include "Edition/FMT_FORTRAN_MOD.hpp"
#include "FEU/FEU_MAILLAGE_INTERNE.hpp"
#include "autres/QOR_CHN_MOD.hpp"
#include "autres/QOR_PARAMETRES_MOD.hpp"
#include "autres/QOR_PROCESSUS.hpp"

namespace FEU_MAILLAGE_MOD {

namespace {

constexpr const char* FICHIER_SITES = "voronoisectionin.txt";
constexpr const char* FICHIER_DIAGRAMME = "voronoisectionout.txt";
constexpr std::string_view TEXTE_PAS_VORONOI = "not an output of qvoronoi.exe";

// The integers of a line; false when a word is not one.
bool LOC_ENTIERS(const std::string& ligne, std::vector<std::int32_t>& v) {
  std::istringstream s(ligne);
  v.clear();
  long long x = 0;
  while (s >> x) {
    if (x < std::numeric_limits<std::int32_t>::min() || x > std::numeric_limits<std::int32_t>::max()) return false;
    v.push_back(std::int32_t(x));
  }
  return s.eof();
}

// Reads the diagram of N sites from `f`: the vertices, the regions (their
// largest vertex count first, then the table) and the ridges. false on
// anything that is not such a diagram.
bool LOC_LIRE_DIAGRAMME(std::istream& f, std::int32_t N, EchangeVoronoi& v) {
  std::string ligne;
  std::vector<std::int32_t> nombres;
  // The dimension (first 10 characters), then "nv regions 1".
  if (!std::getline(f, ligne) || std::atoi(ligne.substr(0, 10).c_str()) != 2) return false;
  // nv, the region count (one per site written: another count is another
  // diagram, an old one perhaps), 1.
  if (!std::getline(f, ligne) || !LOC_ENTIERS(ligne, nombres) || nombres.size() < 2 || nombres[0] < 1 ||
      nombres[1] != N)
    return false;
  v.nv = nombres[0];
  v.SUMMITSVORONOI.assign(2 * std::size_t(v.nv), 0.0);
  v.SUMMITSVINDEX.assign(std::size_t(v.nv), 0);
  for (std::int32_t j = 0; j < v.nv; ++j) {
    if (!std::getline(f, ligne)) return false;
    std::istringstream s(ligne);
    if (!(s >> v.SUMMITSVORONOI[2 * std::size_t(j)] >> v.SUMMITSVORONOI[2 * std::size_t(j) + 1])) return false;
  }
  // The regions of the N sites written, whatever the count announced.
  std::vector<std::vector<std::int32_t>> regions(std::size_t(std::max(N, 0)));
  v.maxn = 0;
  for (auto& r : regions) {
    if (!std::getline(f, ligne) || !LOC_ENTIERS(ligne, r) || r.empty() || r[0] < 0 ||
        std::size_t(r[0]) + 1 != r.size())
      return false;
    for (std::size_t k = 1; k < r.size(); ++k)
      if (r[k] < 0 || r[k] >= v.nv) return false;
    v.maxn = std::max(v.maxn, r[0]);
  }
  const std::size_t lignes = std::size_t(v.maxn) + 2;
  v.CELLS.assign(lignes * regions.size(), -1);
  for (std::size_t i = 0; i < regions.size(); ++i) {
    v.CELLS[lignes * i + 1] = regions[i][0];
    std::copy(regions[i].begin() + 1, regions[i].end(), v.CELLS.begin() + std::int64_t(lignes * i + 2));
  }
  // The ridges: 4, two sites, two vertices.
  if (!std::getline(f, ligne) || !LOC_ENTIERS(ligne, nombres) || nombres.size() != 1 || nombres[0] < 0) return false;
  v.R = nombres[0];
  v.EDGES.assign(5 * std::size_t(v.R), 0);
  for (std::int32_t r = 0; r < v.R; ++r) {
    if (!std::getline(f, ligne) || !LOC_ENTIERS(ligne, nombres) || nombres.size() != 5 || nombres[0] != 4) return false;
    if (nombres[1] < 0 || nombres[1] >= N || nombres[2] < 0 || nombres[2] >= N || nombres[3] < 0 ||
        nombres[3] >= v.nv || nombres[4] < 0 || nombres[4] >= v.nv)
      return false;
    std::copy(nombres.begin() + 1, nombres.end(), v.EDGES.begin() + 5 * std::int64_t(r));
  }
  return true;
}

}  // namespace

namespace {

// The places where the qvoronoi program is looked for, in their order: the
// command of qor.par (when it gives one), beside the program, each folder of
// PATH.
std::vector<std::string> LOC_LIEUX_QVORONOI() {
  std::vector<std::string> lieux;
  if (!QOR_PARAMETRES_MOD::CMD_QVORONOI.empty()) lieux.push_back(QOR_PARAMETRES_MOD::CMD_QVORONOI);
  const std::string livre = QOR_CHN_MOD::QOR_CHN_ADREXE();
  if (!livre.empty())
    lieux.push_back((std::filesystem::path(livre) / "ressources" / "qhull-2020.2" / "bin" / "qvoronoi").string());
  const char* path = std::getenv("PATH");
  std::istringstream reps(path ? path : "");
  for (std::string rep; std::getline(reps, rep, ':');)
    if (!rep.empty()) lieux.push_back((std::filesystem::path(rep) / "qvoronoi").string());
  return lieux;
}

}  // namespace

std::string LOC_PROGRAMME_QVORONOI() {
  for (const std::string& chemin : LOC_LIEUX_QVORONOI())
    if (QOR_PROGRAMME_EXECUTABLE(chemin)) return chemin;
  return {};
}

double FEU_MAILLAGE_DELAI_VORONOI(std::int32_t N) { return 30.0 + 1.0e-4 * double(std::max(N, 0)); }

void LOC_ECHANGE_VORONOI(std::span<const double> POINTSTOVORONOI, std::int32_t N, EchangeVoronoi& v, int& ier,
                         std::span<char> message, const std::string& programme, double delai) {
  ier = FM_OK;
  v = EchangeVoronoi{};
  const std::int32_t n = std::clamp<std::int32_t>(N, 0, std::int32_t(POINTSTOVORONOI.size() / 2));
  const std::string chemin = programme.empty() ? LOC_PROGRAMME_QVORONOI() : programme;
  if (!QOR_PROGRAMME_EXECUTABLE(chemin)) {
    // Where it was looked for, for the message that says it is missing.
    std::string lieux;
    for (const std::string& l : programme.empty() ? LOC_LIEUX_QVORONOI() : std::vector<std::string>{programme})
      lieux += (lieux.empty() ? "" : ", ") + l;
    LOC_MESSAGE(message, TEXTE_MOD::UTF8_VERS_CP1252(lieux));
    return void(ier = FM_SANS_VORONOI);
  }
  // The exchange files of this call only, in a folder of their own that goes
  // with them.
  const QOR_REPERTOIRE_ECHANGE dossier;
  if (dossier.erreur() != 0) {
    ier = dossier.erreur();
    return LOC_MESSAGE(message, std::strerror(ier));
  }
  const std::string sites = dossier.fichier(FICHIER_SITES), diagramme = dossier.fichier(FICHIER_DIAGRAMME);
  // The sites: the dimension, the count on six digits, then y (F15.8) and z (E15.8).
  {
    std::ofstream f(sites, std::ios::trunc);
    if (!f) {
      ier = errno != 0 ? errno : EIO;
      return LOC_MESSAGE(message, std::strerror(ier));
    }
    std::string texte = "2 voronoisection\n" + FMT_FORTRAN_MOD::FMT_I(n, 6, 6) + "\n";
    for (std::int32_t i = 0; i < n; ++i) {
      FMT_FORTRAN_MOD::FMT_AJOUTER_F(texte, POINTSTOVORONOI[2 * std::size_t(i)], 15, 8);
      texte += ' ';
      FMT_FORTRAN_MOD::FMT_AJOUTER_E(texte, POINTSTOVORONOI[2 * std::size_t(i) + 1], 15, 8);
      texte += '\n';
    }
    f << texte;
    f.close();
    if (!f) {
      ier = EIO;
      return LOC_MESSAGE(message, std::strerror(ier));
    }
  }
  // qvoronoi reads and writes the exchange files itself (TI, TO): no shell.
  // It runs under a time bound: a diagram it cannot settle is given up, said.
  int etat = 0;
  const double borne = delai > 0 ? delai : FEU_MAILLAGE_DELAI_VORONOI(n);
  const std::string nom = "programme qvoronoi " + TEXTE_MOD::UTF8_VERS_CP1252(chemin);
  const int e =
      QOR_LANCER_PROGRAMME(chemin, {"R0", "C-1.1e-7", "o", "Fv", "TI", sites, "TO", diagramme}, "", etat, borne);
  if (e == ETIMEDOUT) {
    ier = FM_DELAI_VORONOI;
    char t[96];
    std::snprintf(t, sizeof t, " arrete au bout de %.4g s (sa borne de temps pour %d sites)", borne, int(n));
    return LOC_MESSAGE(message, nom + t);
  }
  if (e != 0) {
    ier = e;
    return LOC_MESSAGE(message, nom + " : " + std::strerror(e));
  }
  const int sortie = WIFEXITED(etat) ? WEXITSTATUS(etat) : WIFSIGNALED(etat) ? 128 + WTERMSIG(etat) : 1;
  if (sortie > 0) {
    ier = sortie;
    return LOC_MESSAGE(message, nom + (WIFSIGNALED(etat) ? " arrete par le signal " + std::to_string(WTERMSIG(etat))
                                                         : " en echec, code de sortie " + std::to_string(sortie)));
  }
  std::ifstream f(diagramme);
  if (!f) {
    ier = errno != 0 ? errno : ENOENT;
    return LOC_MESSAGE(message, std::strerror(ier));
  }
  try {
    if (LOC_LIRE_DIAGRAMME(f, n, v)) return;
  } catch (const std::bad_alloc&) {
  } catch (const std::length_error&) {
  }
  v = EchangeVoronoi{};
  ier = FM_INDEX;
  LOC_MESSAGE(message, TEXTE_PAS_VORONOI);
}

}  // namespace FEU_MAILLAGE_MOD
