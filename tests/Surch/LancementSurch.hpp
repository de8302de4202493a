// The program run on a data file of moving loads, as an engineer runs it,
// for the tests of the moving-load run: a scratch folder per test, the
// listing's results blocks read back, and the comparison of two values.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "../Exemples/ListingResultats.hpp"
#include "../IHM_principal/LANCER_QOR.hpp"

namespace essai_surch {

namespace fs = std::filesystem;

class Lancement : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("qor_surch_run_" + std::to_string(::getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }
  // Runs the data; the listing's blocks, the console and the return code.
  int EXECUTER(const std::string& donnees, std::map<std::string, listing_resultats::Bloc>& blocs,
               std::string& console) {
    std::ofstream(dir_ / "donnees.qor") << donnees;
    std::ofstream(dir_ / "reponses.txt") << "\n";
    const int r =
        essai_qor::LANCER_QOR(dir_, {"donnees.qor"}, (dir_ / "reponses.txt").string(), dir_ / "sortie.txt", 120);
    console = essai_qor::LIRE(dir_ / "sortie.txt");
    blocs = listing_resultats::lire(essai_qor::LIRE(dir_ / "donnees.lis"));
    return r;
  }
  fs::path dir_;
};

// a and b agree within `rel` of the larger of their magnitudes and `echelle`.
// A local maximum of e(c) refined from c0, a best of a sweep every
// centimetre: sought every millimetre around c0, then by golden sections to
// 1e-9 m. The largest value met and where: {value, c}.
inline std::pair<double, double> maximum_affine(const std::function<double(double)>& e, double c0, double v0) {
  double best = v0, cb = c0;
  for (double c = c0 - 0.01; c <= c0 + 0.01; c += 0.001)
    if (const double x = e(c); x > best) best = x, cb = c;
  double a = cb - 0.001, b = cb + 0.001;
  const double t = (std::sqrt(5.0) - 1) / 2;
  while (b - a > 1e-9) {
    const double u = b - t * (b - a), w = a + t * (b - a);
    if (e(u) > e(w))
      b = w;
    else
      a = u;
  }
  const double m = 0.5 * (a + b), em = e(m);
  return em >= best ? std::pair{em, m} : std::pair{best, cb};
}

inline ::testing::AssertionResult proches(double a, double b, double rel, double echelle = 0) {
  if (std::abs(a - b) <= rel * std::max({std::abs(a), std::abs(b), echelle})) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << a << " vs " << b;
}

// The abscissae of the nodes of the listing's last geometry (a run lists
// the values it extracted, nine digits each, as the nodes of a last structure).
inline std::vector<double> abscisses_listees(const std::string& listing) {
  std::vector<double> x;
  const std::size_t debut = listing.rfind("COORDONNEEES DES NOEUDS");
  if (debut == std::string::npos) return x;
  std::istringstream l(listing.substr(debut, listing.find("CARACTERISTIQUES DES APPUIS", debut) - debut));
  for (std::string ligne; std::getline(l, ligne);) {
    std::istringstream m(ligne);
    int k = 0;
    double a = 0, b = 0;
    std::string reste;
    if (m >> k >> a >> b && !(m >> reste) && k == int(x.size()) + 1) x.push_back(a);
  }
  return x;
}

// a and b the same to the nine significant digits listed (one unit of the
// last for the listing's rounding).
inline ::testing::AssertionResult memes_chiffres(double a, double b) {
  const double m = std::max(std::abs(a), std::abs(b));
  const double unite = m > 0 ? std::pow(10.0, std::floor(std::log10(m)) - 8) : 0.0;
  if (std::abs(a - b) <= 1.01 * unite) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << a << " vs " << b;
}

// The first lines of a beam along X: STRUCTURE (nodes, bars, `appuis`
// supports), OPTIONS `option`, NBPTE `nbpte`, its nodes at abscissae `x`
// and bar i from node i to node i + 1, up to the word CARAC.
inline std::string poutre(std::initializer_list<double> x, int appuis, const std::string& option = "PLAN",
                          int nbpte = 20) {
  const auto reel = [](double v) {
    std::ostringstream o;
    o << v;
    std::string t = o.str();
    return t.find_first_of(".e") == std::string::npos ? t + "." : t;
  };
  const int n = int(x.size());
  std::string t = "STRUCTURE " + std::to_string(n) + " " + std::to_string(n - 1) + " " + std::to_string(appuis) +
                  "\nOPTIONS " + option + "\nNBPTE " + std::to_string(nbpte) + "\nNOEUD\n";
  int i = 0;
  for (double v : x) t += std::to_string(++i) + " " + reel(v) + " 0.\n";
  t += "BARRE\n";
  for (int b = 1; b < n; ++b) t += std::to_string(b) + " " + std::to_string(b) + " " + std::to_string(b + 1) + "\n";
  return t + "CARAC\n";
}

// The tail of a run that lists the values it extracted (V1 .. Vn) with nine
// digits, as the nodes of a last structure (abscisses_listees reads them).
inline std::string lister_valeurs(int n) {
  std::ostringstream o;
  o << "FERMER\n\nSTRUCTURE " << n + 1 << " 1 0\nOPTIONS PLAN\nNBPTE 2\nNOEUD\n";
  for (int k = 1; k <= n; ++k) o << k << " (V" << k << ") 0\n";
  o << n + 1 << " 1.E9 1.\nBARRE\n1 1 " << n + 1 << "\nLISTER GEOMETRIE\nFINIR\n";
  return o.str();
}

// A grillage of 20 m: the deck's line on the axis (nodes 1 to 5, bars 1 to
// 4), girders at y = Y1 (nodes 6 to 10, bars 5 to 8) and y = Y2 (nodes 11 to
// 15, bars 9 to 12), cross beams every 5 m (bars 13 to 22); its first lines
// up to the word CARAC.
inline std::string grillage_deux_poutres(double Y1, double Y2) {
  std::ostringstream o;
  o << "STRUCTURE 15 22 4\nOPTIONS GRILLE\nNBPTE 100\nNOEUD\n";
  int n = 0;
  for (const double y : {0.0, Y1, Y2})
    for (int i = 0; i <= 4; ++i) o << ++n << " " << 5 * i << ". " << std::showpoint << y << std::noshowpoint << "\n";
  o << "BARRE\n";
  int b = 0;
  for (int f = 0; f < 3; ++f)
    for (int i = 1; i <= 4; ++i) o << ++b << " " << 5 * f + i << " " << 5 * f + i + 1 << "\n";
  for (int i = 1; i <= 5; ++i) {
    o << ++b << " " << i + 5 << " " << i << "\n";
    o << ++b << " " << i << " " << i + 10 << "\n";
  }
  return o.str() + "CARAC\n";
}

// Concrete for every bar.
inline const std::string BETON = R"(MATERIAU 1 'BETON'
YOUNG 3.E7 POISSON 0.2 POIDSVOL 25
MATERIAUX
TOUT MATERIAU 1
)";

// A simple span of length L (a plane frame of one bar) whose moments are
// studied at the section x, up to its supports, after the listing's name.
inline std::string travee_simple(double L, double x) {
  std::ostringstream o;
  o << "SECTIONS CUMULER\nEFFORT 1\nSECTION ABSOLU " << x << "\nAPPUI\n1 NOEUD 1 DX DY\n2 NOEUD 2 DY\n";
  return "LISTING 'donnees.lis'\n" + poutre({0, L}, 2) + "TOUT SX 6. IZ 3. VY 1. WY 1.\n" + BETON + o.str();
}

}  // namespace essai_surch
