// Moving loads between the positions of their grid, through the program as
// an engineer runs it: an axle (LM2), a distributed load (LM4) and LM1 on
// continuous decks of two and three spans, the deck listed along its bars or
// backwards, at a step that divides the bars and at one that does not.
// Every extreme, and the value the other effect of the section takes under
// the same loading (its concomitant), against a brute force written below on
// the exact influence lines of the continuous beam: the vehicle's position
// swept every centimetre, then every millimetre around each best of the
// sweep, then sought to a nanometre; the distributed load on the exact
// zones of the line's sign.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "LancementSurch.hpp"

namespace {

using essai_surch::abscisses_listees;
using essai_surch::maximum_affine;
using essai_surch::proches;

// ---- the exact lines --------------------------------------------------------------------------

// A continuous beam of constant EI on rigid supports at `appuis` (the first
// and the last its ends). The interior reactions under a unit load at xi,
// R = F^-1 d(xi), come from the flexibility of the simple beam of the whole
// length (Mueller-Breslau: the deflections at the supports vanish); an
// effect at a section is its simple beam's less the reactions' (E), so
// that its line is E0(xi) - sum_j w_j d_j(xi), w = F^-T E(supports).
class Poutre {
 public:
  explicit Poutre(std::vector<double> appuis) : a_(std::move(appuis)), L_(a_.back()) {
    const std::size_t n = a_.size() - 2;
    inverse_.assign(n, std::vector<double>(n, 0.0));
    std::vector<std::vector<double>> F(n, std::vector<double>(n));
    for (std::size_t i = 0; i < n; ++i)
      for (std::size_t j = 0; j < n; ++j) F[i][j] = fleche(a_[i + 1], a_[j + 1]);
    for (std::size_t i = 0; i < n; ++i) inverse_[i][i] = 1.0;
    for (std::size_t c = 0; c < n; ++c) {  // Gauss-Jordan, F symmetric positive definite
      const double p = F[c][c];
      for (std::size_t j = 0; j < n; ++j) F[c][j] /= p, inverse_[c][j] /= p;
      for (std::size_t r = 0; r < n; ++r)
        if (r != c) {
          const double f = F[r][c];
          for (std::size_t j = 0; j < n; ++j) F[r][j] -= f * F[c][j], inverse_[r][j] -= f * inverse_[c][j];
        }
    }
  }
  double longueur() const { return L_; }
  const std::vector<double>& appuis() const { return a_; }

  // The line of the program's MZ at x (the sagging moment listed negative)
  // or of its TY on the side `apres` of x (the upward forces on the part
  // before the cut), for a unit downward load; 0 off the deck.
  class Ligne {
   public:
    double operator()(double xi) const {
      if (xi < 0 || xi > p_->L_) return 0.0;
      double e = effort_ ? p_->simple_effort(x_, apres_, xi) : -p_->simple_moment(x_, xi);
      for (std::size_t j = 0; j < w_.size(); ++j) e -= w_[j] * p_->fleche(p_->a_[j + 1], xi);
      return e;
    }

   private:
    friend class Poutre;
    const Poutre* p_ = nullptr;
    double x_ = 0;
    bool effort_ = false, apres_ = false;
    std::vector<double> w_;
  };
  Ligne MZ(double x) const { return ligne(x, false, false); }
  Ligne TY(double x, bool apres) const { return ligne(x, true, apres); }

 private:
  Ligne ligne(double x, bool effort, bool apres) const {
    Ligne l;
    l.p_ = this, l.x_ = x, l.effort_ = effort, l.apres_ = apres;
    const std::size_t n = inverse_.size();
    l.w_.assign(n, 0.0);
    for (std::size_t k = 0; k < n; ++k) {
      const double e = effort ? simple_effort(x, apres, a_[k + 1]) : -simple_moment(x, a_[k + 1]);
      for (std::size_t j = 0; j < n; ++j) l.w_[j] += e * inverse_[k][j];
    }
    return l;
  }
  // The simple beam of length L (EI = 1): deflection at q under a unit load
  // at p, moment and shear at x under a unit load at xi.
  double fleche(double q, double p) const {
    if (p > q) std::swap(p, q);
    return p * (L_ - q) * (2 * L_ * q - q * q - p * p) / (6 * L_);
  }
  double simple_moment(double x, double xi) const { return xi <= x ? xi * (L_ - x) / L_ : x * (L_ - xi) / L_; }
  double simple_effort(double x, bool apres, double xi) const {
    const bool avant = apres ? xi <= x : xi < x;
    return (L_ - xi) / L_ - (avant ? 1.0 : 0.0);
  }
  std::vector<double> a_;
  double L_;
  std::vector<std::vector<double>> inverse_;
};

using Ligne = Poutre::Ligne;

// The integral of a line over [a, b] within the deck, cut at its kinks
// (the supports and the section): a cubic between them, which three Gauss
// points integrate exactly.
double integrale(const Ligne& f, double a, double b, const std::vector<double>& plis, double L) {
  a = std::max(a, 0.0), b = std::min(b, L);
  if (!(b > a)) return 0.0;
  std::array<double, 16> p{};
  std::size_t n = 0;
  p[n++] = a;
  for (const double x : plis)
    if (x > a && x < b && n + 1 < p.size()) p[n++] = x;
  p[n++] = b;
  std::sort(p.begin(), p.begin() + n);
  const double g = std::sqrt(0.6);
  double s = 0.0;
  for (std::size_t i = 0; i + 1 < n; ++i) {
    const double m = 0.5 * (p[i] + p[i + 1]), h = 0.5 * (p[i + 1] - p[i]);
    s += h * (5 * f(m - g * h) + 8 * f(m) + 5 * f(m + g * h)) / 9;
  }
  return s;
}

// A vehicle: its axles (abscissa from its centre, load, contact length
// along the deck, the load spread evenly over it).
struct Essieu {
  double x, P, l;
};
using Vehicule = std::vector<Essieu>;

double effet_vehicule(const Vehicule& v, double c, const Ligne& f, const std::vector<double>& plis, double L) {
  double e = 0.0;
  for (const Essieu& a : v) e += a.P / a.l * integrale(f, c + a.x - a.l / 2, c + a.x + a.l / 2, plis, L);
  return e;
}

// The extreme of one sign (s = 1 maximum, -1 minimum) of a vehicle and a
// distributed load q (per metre of deck) on line f, and the same loading
// on line g: the vehicle at its best position (swept every centimetre, each
// best of the sweep sought every millimetre around it, then by golden
// sections to 1e-9 m; left off when it adds nothing of that sign), the
// distributed load on the parts of the line of that sign.
struct Extreme {
  double effet = 0, concomitant = 0;
};
Extreme extreme(const Vehicule& v, double q, int s, const Ligne& f, const Ligne& g, const std::vector<double>& plis,
                double L) {
  Extreme r;
  if (!v.empty()) {
    const auto e = [&](double c) { return s * effet_vehicule(v, c, f, plis, L); };
    std::vector<double> ec;
    for (double c = -2.0; c <= L + 2.0; c += 0.01) ec.push_back(e(c));
    double meilleur = 0.0, cb = 0.0;
    for (std::size_t i = 1; i + 1 < ec.size(); ++i) {
      if (!(ec[i] >= ec[i - 1] && ec[i] >= ec[i + 1] && ec[i] > 0)) continue;
      if (const auto [x, c] = maximum_affine(e, -2.0 + 0.01 * double(i), ec[i]); x > meilleur) meilleur = x, cb = c;
    }
    if (meilleur > 0) {
      r.effet += effet_vehicule(v, cb, f, plis, L);
      r.concomitant += effet_vehicule(v, cb, g, plis, L);
    }
  }
  if (q != 0.0) {
    // The zones of the line's sign: its zeros, a centimetre apart at least.
    std::vector<double> z{0.0};
    for (double x = 0.0; x < L; x += 0.01) {
      double a = x, b = std::min(x + 0.01, L);
      if ((f(a) > 0) == (f(b) > 0)) continue;
      for (int i = 0; i < 80; ++i) ((f(0.5 * (a + b)) > 0) == (f(a) > 0) ? a : b) = 0.5 * (a + b);
      z.push_back(0.5 * (a + b));
    }
    z.push_back(L);
    for (std::size_t i = 0; i + 1 < z.size(); ++i)
      if (s * f(0.5 * (z[i] + z[i + 1])) > 0) {
        r.effet += q * integrale(f, z[i], z[i + 1], plis, L);
        r.concomitant += q * integrale(g, z[i], z[i + 1], plis, L);
      }
  }
  return r;
}

// ---- the decks and their runs --------------------------------------------------------------------

// LM1 in traffic class 1 at the recommended factors (alpha = 1) on one lane
// of 3 m: the tandem of two axles of 300 kN 1.2 m apart, each on 0.4 m, and
// 9 kN/m2 x 3 m; LM2 at its factor beta = 0.8: one axle of 320 kN on 0.35
// m; LM4: 5 kN/m2 on the 3 m.
const Vehicule TANDEM{{-0.6, 300, 0.4}, {0.6, 300, 0.4}};
const Vehicule ESSIEU{{0.0, 320, 0.35}};

struct Cas {
  const char* mot;  // the load model
  const char* effet;  // the pivot, MZ or TY
  Vehicule vehicule;
  double q;
};
const Cas CAS[] = {{"LM2", "MZ", ESSIEU, 0.0},
                   {"LM4 CONSTANTE", "MZ", {}, 15.0},
                   {"LM1 CARAC", "MZ", TANDEM, 27.0},
                   {"LM1 CARAC", "TY", TANDEM, 27.0}};

// A section read: its bar and section number (1, 2, 3 at 0, 1/2, 1 of the
// bar), its abscissa.
struct Lecture {
  int barre, section;
  double x;
};

struct Tablier {
  const char* nom;
  std::vector<double> appuis;
  double barre;  // the bars' length
  std::vector<Lecture> lectures;
  std::vector<Lecture> tranchants;  // where the shear leads
};

// The placements of a run: the deck listed from bar 1 on or from the last
// back, its vehicles moved at a step that divides its bars or not; a deck
// given a constant transverse distribution `poids` (0: none), which weighs
// every effect of the line, the vehicles' moves between the grid's
// positions among them.
struct Variante {
  bool inverse;
  double pas;
  double poids = 0.0;
};
const Variante VARIANTES[] = {{false, 0.05}, {true, 0.05}, {false, 0.37}, {true, 0.37}, {false, 0.37, 0.5}};

// The deck's data: bars of its length along X, a section at the origin,
// the middle and the end of each bar; for each variant the deck and the
// cases defined again and run, and each case's extremes at each section
// read, the pivot's then its concomitant, the readings of all the variants
// listed with nine digits as the nodes of a last structure.
std::string donnees(const Tablier& t) {
  const double L = t.appuis.back();
  const int n = int(std::lround(L / t.barre));
  std::ostringstream o;
  o << "LISTING 'donnees.lis'\nSTRUCTURE " << n + 1 << " " << n << " " << t.appuis.size()
    << "\nOPTIONS PLAN\nNBPTE 64\nNOEUD\n";
  for (int i = 0; i <= n; ++i) o << i + 1 << " " << i * t.barre << " 0.\n";
  o << "BARRE\n";
  for (int b = 1; b <= n; ++b) o << b << " " << b << " " << b + 1 << "\n";
  o << "CARAC\nTOUT SX 10. IZ 1.\n" << essai_surch::BETON << "APPUI\n";
  for (std::size_t k = 0; k < t.appuis.size(); ++k)
    o << k + 1 << " NOEUD " << std::lround(t.appuis[k] / t.barre) + 1 << (k == 0 ? " DX DY\n" : " DY\n");
  o << "SECTIONS REMPLACER\nEFFORT TOUT\nSECTION RELATIF 0\n1 A " << n << "\nSECTION RELATIF 0.5\n1 A " << n
    << "\nSECTION RELATIF 1\n1 A " << n << "\nEUROCODE\nCLASSE 1 COEFFS TANDEMS 1. DENSITES 1.\n";
  int v = 0;
  for (const Variante& var : VARIANTES) {
    o << "TABLIER CLASSE 1 CLASSE CLASSEOPT 1\nPARAMETRE " << var.pas << "\nBARRE ";
    for (int k = 1; k <= n; ++k) o << (var.inverse ? n + 1 - k : k) << (k < n ? ", " : "\n");
    o << "ZONES\n1 LARG 3.\n";
    if (var.poids != 0.0) o << "DISTRIBUTION BARRESDIST 1 A " << n << " COEFFICIENTS " << var.poids << "\n";
    int c = 0;
    for (const Cas& k : CAS)
      o << "SURCH " << ++c << " '" << k.mot << "'\nEFFORT " << k.effet << "\nZONE 1\n" << k.mot << "\nRELAXATION 1e-09\n";
    o << "EXECUTER SURCH\n";
    c = 0;
    for (const Cas& k : CAS) {
      ++c;
      const bool tranchant = std::string(k.effet) == "TY";
      for (const Lecture& l : tranchant ? t.tranchants : t.lectures)
        for (const char* e : {"MAXIMUM", "MINIMUM"})
          for (const char* composante : {k.effet, tranchant ? "MZ" : "TY"})
            o << "EXTRAIRE SURCH " << c << " " << e << " BARRE " << l.barre << " SECTION " << l.section
              << " EFFORT\nSOIT V" << ++v << " " << composante << "\n";
    }
  }
  o << "FERMER\n\nSTRUCTURE " << v + 1 << " 1 0\nOPTIONS PLAN\nNBPTE 2\nNOEUD\n";
  for (int k = 1; k <= v; ++k) o << k << " (V" << k << ") 0\n";
  o << v + 1 << " 1.E9 1.\nBARRE\n1 1 " << v + 1 << "\nLISTER GEOMETRIE\nFINIR\n";
  return o.str();
}

class EntrePositions : public essai_surch::Lancement {};

// Two spans of 10 and 15 m on bars of 2.5 m; three of 8, 12 and 10 m on
// bars of 2 m. The moments at a bar's end inside a span, at a bar's
// middle, over a support and in the next span; the shear at a bar's middle.
// At the step of 0.05 m the vehicle's best move, its contact astride the
// moment's peak, lies a few centimetres from the positions tried (LM1 at x
// = 2.5: centre 3.0718, where the grid's best, 3.05, is 1.5e-4 of the
// moment short, and the shear beside it, which moves by 680 kN a metre
// there, 250.7 for 265.55); at 0.37 m the positions tried miss it by up to
// 0.18 m. The program's own lines (its points, the engine's cells of the
// step) stand within 3e-5 of the exact ones at 0.05, 1e-3 at 0.37.
TEST_F(EntrePositions, ExtremesAndConcomitantsAgainstABruteForce) {
  const Tablier tabliers[] = {
      {"two spans", {0, 10, 25}, 2.5, {{1, 3, 2.5}, {2, 2, 3.75}, {4, 3, 10.0}, {7, 2, 16.25}}, {{2, 2, 3.75}}},
      {"three spans", {0, 8, 20, 30}, 2.0, {{2, 2, 3.0}, {4, 3, 8.0}, {7, 2, 13.0}, {13, 2, 25.0}}, {{7, 2, 13.0}}},
  };
  for (const Tablier& t : tabliers) {
    const Poutre p(t.appuis);
    const double L = p.longueur();
    // The values by brute force, in the order of the run's readings.
    std::vector<double> attendus, echelles;
    for (const Cas& k : CAS) {
      const bool tranchant = std::string(k.effet) == "TY";
      for (const Lecture& l : tranchant ? t.tranchants : t.lectures) {
        std::vector<double> plis = p.appuis();
        plis.push_back(l.x);
        // A section at a bar's end reads the bar's side before it, one at
        // an origin or a middle the side after it.
        const bool apres = l.section != 3;
        const Ligne mz = p.MZ(l.x), ty = p.TY(l.x, apres);
        for (const int s : {1, -1}) {
          const Extreme e = tranchant ? extreme(k.vehicule, k.q, s, ty, mz, plis, L)
                                      : extreme(k.vehicule, k.q, s, mz, ty, plis, L);
          attendus.insert(attendus.end(), {e.effet, e.concomitant});
        }
      }
      // Each value within its tolerance of the largest of its kind.
      const std::size_t n = attendus.size() - echelles.size();
      double pivot = 0, conco = 0;
      for (std::size_t i = echelles.size(); i < attendus.size(); ++i)
        (i % 2 == 0 ? pivot : conco) = std::max(i % 2 == 0 ? pivot : conco, std::abs(attendus[i]));
      for (std::size_t i = 0; i < n; ++i) echelles.push_back(i % 2 == 0 ? pivot : conco);
    }
    std::map<std::string, listing_resultats::Bloc> b;
    std::string console;
    ASSERT_EQ(EXECUTER(donnees(t), b, console), 0) << console.substr(console.size() > 3000 ? console.size() - 3000 : 0);
    EXPECT_EQ(console.find(" erreur :"), std::string::npos) << console;
    const std::vector<double> v = abscisses_listees(essai_qor::LIRE(dir_ / "donnees.lis"));
    ASSERT_EQ(v.size(), std::size(VARIANTES) * attendus.size() + 1);
    std::size_t i = 0;
    for (const Variante& var : VARIANTES) {
      SCOPED_TRACE(::testing::Message() << t.nom << (var.inverse ? ", deck listed backwards" : ", deck in order")
                                        << ", step " << var.pas << ", transverse weight " << var.poids);
      const double f = var.poids != 0.0 ? var.poids : 1.0;
      const double tol = var.pas < 0.1 ? 5e-5 : 2e-3;
      std::size_t j = 0;
      for (const Cas& k : CAS) {
        const bool tranchant = std::string(k.effet) == "TY";
        for (const Lecture& l : tranchant ? t.tranchants : t.lectures)
          for (const char* e : {"maximum", "minimum"})
            for (const char* quoi : {"extreme", "concomitant"}) {
              EXPECT_TRUE(proches(v[i], f * attendus[j], tol, f * echelles[j]))
                  << k.mot << " " << k.effet << " " << e << " " << quoi << " at x = " << l.x;
              ++i, ++j;
            }
      }
    }
  }
}

}  // namespace

namespace {

// A twin-girder grillage of two spans of 10 m, symmetric about x = 10:
// girders at y = -2 and y = 3, the deck's line at y = 0, cross beams every
// 5 m, the girders held at both ends (support 2 the mirror of support 1,
// support 4 of support 3); LM1 at alpha = 1 on one zone of 7 m (two lanes
// of 3 m and 1 m of remaining area), the reactions led by FZ. The extremes
// of each support and the concomitant moment about x, listed with nine
// digits.
const char* const GRILLAGE = R"(LISTING 'donnees.lis'
STRUCTURE 15 22 4
OPTIONS GRILLE
NBPTE 100
NOEUD
1 0.0 0.0
2 5.0 0.0
3 10.0 0.0
4 15.0 0.0
5 20.0 0.0
6 0.0 -2.0
7 5.0 -2.0
8 10.0 -2.0
9 15.0 -2.0
10 20.0 -2.0
11 0.0 3.0
12 5.0 3.0
13 10.0 3.0
14 15.0 3.0
15 20.0 3.0
BARRE
1 1 2
2 2 3
3 3 4
4 4 5
5 6 7
6 7 8
7 8 9
8 9 10
9 11 12
10 12 13
11 13 14
12 14 15
13 6 1
14 1 11
15 7 2
16 2 12
17 8 3
18 3 13
19 9 4
20 4 14
21 10 5
22 5 15
CARAC
1 A 4 IX 0.004 IY 0.002 VZ 0.125 WZ 0.125
5 A 12 IX 0.05 IY 0.3 VZ 0.75 WZ 0.75
13 A 22 IX 0.01 IY 0.05 VZ 0.5 WZ 0.5
MATERIAU 1 'BETON'
YOUNG 34000000.0 POISSON 0.2 POIDSVOL 25
MATERIAUX
TOUT MATERIAU 1
APPUI
1 NOEUD 6 RX DZ
2 NOEUD 10 RX DZ
3 NOEUD 11 RX DZ
4 NOEUD 15 RX DZ
TABLIER CLASSE 1 CLASSE CLASSEOPT 1
PARAMETRE 0.05
BARRE 1 A 4
ZONES
1 LARG 7.0
EUROCODE
CLASSE 1 COEFFS TANDEMS 1. DENSITES 1.
SURCH 1 'LM1 FZ'
REACTIONS FZ
ZONE 1
LM1 CARAC
RELAXATION 1e-09
EXECUTER SURCH
)";

}  // namespace

// The reactions of the symmetric grillage: each support's extremes and their
// concomitant moments about x equal to their mirror's to the nine digits
// listed. The maximum at a far end stands the tandems' contacts on the
// deck's end, where the lines fall to 0: the grid's cells hold the mean of
// the fall, so that the distributed load there, read on the grid, was that
// of a load ending half a cell short (Mx 738.867 at support 2 for 739.621 at
// support 1).
TEST_F(EntrePositions, ConcomitantsOfMirroredSupportsOfASymmetricGrillage) {
  std::ostringstream o;
  o << GRILLAGE;
  int v = 0;
  for (int appui = 1; appui <= 4; ++appui)
    for (const char* e : {"MAXIMUM", "MINIMUM"})
      for (const char* composante : {"FZ", "MX"})
        o << "EXTRAIRE SURCH 1 " << e << " APPUI " << appui << "\nSOIT V" << ++v << " " << composante << "\n";
  o << "FERMER\n\nSTRUCTURE " << v + 1 << " 1 0\nOPTIONS PLAN\nNBPTE 2\nNOEUD\n";
  for (int k = 1; k <= v; ++k) o << k << " (V" << k << ") 0\n";
  o << v + 1 << " 1.E9 1.\nBARRE\n1 1 " << v + 1 << "\nLISTER GEOMETRIE\nFINIR\n";
  std::map<std::string, listing_resultats::Bloc> b;
  std::string console;
  ASSERT_EQ(EXECUTER(o.str(), b, console), 0) << console.substr(console.size() > 3000 ? console.size() - 3000 : 0);
  EXPECT_EQ(console.find(" erreur :"), std::string::npos) << console;
  const std::vector<double> x = abscisses_listees(essai_qor::LIRE(dir_ / "donnees.lis"));
  ASSERT_EQ(int(x.size()), v + 1);
  // Supports 1 and 2, then 3 and 4: (Fz, Mx) of the maximum, then of the minimum.
  for (const int a : {0, 2})
    for (int k = 0; k < 4; ++k)
      EXPECT_TRUE(essai_surch::memes_chiffres(x[std::size_t(4 * a + k)], x[std::size_t(4 * (a + 1) + k)]))
          << "support " << a + 1 << (k < 2 ? " maximum " : " minimum ") << (k % 2 == 0 ? "Fz" : "Mx");
  EXPECT_GT(x[1], 700.0);
}

// At the deck's ends a vehicle may stand partly off the deck: an axle beyond
// an end carries nothing, a contact astride it only the share of its load
// on the deck. A simple span of 20 m, its shear at 19 m (LM1 at alpha = 1
// on one lane of 3 m: the tandem's rear axle just past the section, its
// front axle off the deck, 300 x 0.8/20 = 12, and 27 x 0.5/20 of the
// distributed load: 12.675) and at 19.9 m (LM2's contact, 0.35 m, longer
// than the 0.1 m of the line's positive part left: astride the end, its
// share on [19.9, 20] alone, 320/0.35 x 0.1 x 0.0025 = 0.2286), against the
// brute force on the exact lines.
TEST_F(EntrePositions, VehiclesAtTheDeckEndsCarryOnlyWhatStandsOnTheDeck) {
  const Poutre p({0.0, 20.0});
  for (const double x : {19.0, 19.9}) {
    SCOPED_TRACE(::testing::Message() << "shear at " << x);
    std::ostringstream o;
    o << "LISTING 'donnees.lis'\n" << essai_surch::poutre({0, 20}, 2) << "TOUT SX 6. IZ 3. VY 1. WY 1.\n"
      << essai_surch::BETON << "SECTIONS CUMULER\nEFFORT 1\nSECTION ABSOLU " << x
      << "\nAPPUI\n1 NOEUD 1 DX DY\n2 NOEUD 2 DY\nTABLIER CLASSE 1 CLASSE CLASSEOPT 1\nPARAMETRE 0.37\nBARRE 1\n"
         "ZONES\n1 LARG 3.\nEUROCODE\nCLASSE 1 COEFFS TANDEMS 1. DENSITES 1.\n";
    int c = 0, v = 0;
    for (const char* mot : {"LM1 CARAC", "LM2"})
      o << "SURCH " << ++c << " '" << mot << "'\nEFFORT TY\nZONE 1\n" << mot << "\nRELAXATION 1e-09\n";
    o << "EXECUTER SURCH\n";
    for (int k = 1; k <= 2; ++k)
      o << "EXTRAIRE SURCH " << k << " MAXIMUM BARRE 1 SECTION 2 EFFORT\nSOIT V" << ++v << " TY\n";
    o << essai_surch::lister_valeurs(v);
    std::map<std::string, listing_resultats::Bloc> b;
    std::string console;
    ASSERT_EQ(EXECUTER(o.str(), b, console), 0) << console.substr(console.size() > 3000 ? console.size() - 3000 : 0);
    const std::vector<double> lu = abscisses_listees(essai_qor::LIRE(dir_ / "donnees.lis"));
    ASSERT_EQ(lu.size(), 3u);
    const Ligne ty = p.TY(x, true), mz = p.MZ(x);
    const std::vector<double> plis{0.0, x, 20.0};
    const double lm1 = extreme(TANDEM, 27.0, 1, ty, mz, plis, 20.0).effet;
    const double lm2 = extreme(ESSIEU, 0.0, 1, ty, mz, plis, 20.0).effet;
    EXPECT_TRUE(proches(lu[0], lm1, 1e-6)) << "LM1";
    EXPECT_TRUE(proches(lu[1], lm2, 1e-6)) << "LM2";
  }
}

namespace {

// A three-girder grid (girders at y = -3, 0 and 3, the middle one the deck's
// line), its nodes along the girders at `x` (the ends and the inner support
// at x[2]), cross beams at every node, held under the outer girders at the
// ends and the inner support; LM1 at alpha = 1 over two lanes of a 6 m
// zone, the moment My as pivot, at five sections of each outer girder's bars.
std::string grille_trois_poutres(const std::array<double, 5>& x) {
  std::ostringstream o;
  o << "LISTING 'donnees.lis'\nSTRUCTURE 15 22 6\nOPTIONS GRILLE\nNBPTE 200\nNOEUD\n";
  int n = 0;
  for (const double y : {-3.0, 0.0, 3.0})
    for (const double xi : x) o << ++n << " " << xi << " " << y << "\n";
  // Bars 1-4 the deck's girder (y = 0), 5-8 the girder y = -3, 9-12 y = 3,
  // 13-22 the cross beams.
  o << "BARRE\n";
  int b = 0;
  for (const int g : {6, 1, 11})
    for (int i = 0; i < 4; ++i) o << ++b << " " << g + i << " " << g + i + 1 << "\n";
  for (int i = 0; i < 5; ++i) {
    o << ++b << " " << 1 + i << " " << 6 + i << "\n";
    o << ++b << " " << 6 + i << " " << 11 + i << "\n";
  }
  o << R"(CARAC
1 A 4 IX 0.0005 IY 0.0005 VZ 0.125 WZ 0.125
5 A 12 IX 0.01 IY 0.3 VZ 0.6 WZ 1.2
13 A 22 IX 0.0005 IY 0.02 VZ 0.5 WZ 0.5
MATERIAU 1 'ACIER'
YOUNG 210E6 KPA POISSON 0.3 POIDSVOL 77
MATERIAUX
TOUT MATERIAU 1
SECTIONS
EFFORT DEPLA 5 A 12
SECTION RELATIF 0, 0.25, 0.5, 0.75, 1
APPUI
1 NOEUD 1 DZ
2 NOEUD 11 DZ
3 NOEUD 3 DZ
4 NOEUD 13 DZ
5 NOEUD 5 DZ
6 NOEUD 15 DZ
TABLIER CLASSE CLASSEOPT 1
PARAMETRE 0.25
BARRE 1 A 4
ZONES
1 LARG 6.0
EUROCODE
CLASSE 1 COEFFS TANDEMS 1. DENSITES 1.
SURCH 1 'EFFORT MY'
EFFORT MY
ZONE 1
LM1 CARAC
EXECUTER SURCH
)";
  return o.str();
}

}  // namespace

// Spans of 8 + 12 m and their mirror, 12 + 8 m: at each section of the outer
// girders (bars 5 to 12) the extremes of My and their concomitant Tz and Mx
// are those of the mirrored section of the mirror, My the same, Tz and Mx
// opposite. A tandem's value is a continuous function of its place only
// when each of its contacts is read on the same lines wherever it stands:
// the cells of the grid near a kink of the host's lines and those lines
// beyond (the grid's sums and the exact integrals) gave it jumps, and the
// search between the grid's positions stopped on one (a tandem at 14.623
// where the mirror's stands at 14.700: My -705.90 against -705.93, Tz
// -98.201 against 98.937, Mx -30.236 against 29.490).
TEST_F(EntrePositions, MirroredGridsGiveMirroredExtremesAndConcomitants) {
  const std::array<std::array<double, 5>, 2> decks{{{0, 4, 8, 14, 20}, {0, 6, 12, 16, 20}}};
  std::array<std::vector<double>, 2> lus;
  for (int d = 0; d < 2; ++d) {
    std::ostringstream o;
    o << grille_trois_poutres(decks[std::size_t(d)]);
    int v = 0;
    for (int barre = 5; barre <= 12; ++barre)
      for (int section = 1; section <= 5; ++section)
        for (const char* e : {"MAXIMUM", "MINIMUM"})
          for (const char* composante : {"MY", "TZ", "MX"})
            o << "EXTRAIRE SURCH 1 " << e << " BARRE " << barre << " SECTION " << section << " EFFORT\nSOIT V" << ++v
              << " " << composante << "\n";
    o << essai_surch::lister_valeurs(v);
    std::map<std::string, listing_resultats::Bloc> b;
    std::string console;
    ASSERT_EQ(EXECUTER(o.str(), b, console), 0) << console.substr(console.size() > 3000 ? console.size() - 3000 : 0);
    lus[std::size_t(d)] = abscisses_listees(essai_qor::LIRE(dir_ / "donnees.lis"));
    ASSERT_EQ(int(lus[std::size_t(d)].size()), v + 1);
  }
  // Value k of section (bar, section), extreme e (0 max, 1 min), component c (0 My, 1 Tz, 2 Mx).
  const auto rang = [](int barre, int section, int e, int c) {
    return std::size_t((((barre - 5) * 5 + section - 1) * 2 + e) * 3 + c);
  };
  const auto miroir = [](int barre) { return barre <= 8 ? 13 - barre : 21 - barre; };
  for (int barre = 5; barre <= 12; ++barre)
    for (int section = 1; section <= 5; ++section)
      for (int e = 0; e < 2; ++e) {
        SCOPED_TRACE("barre " + std::to_string(barre) + " section " + std::to_string(section) + (e == 0 ? " max" : " min"));
        const std::size_t a = rang(barre, section, e, 0), m = rang(miroir(barre), 6 - section, e, 0);
        for (int c = 0; c < 3; ++c) {
          const double signe = c == 0 ? 1.0 : -1.0;
          // Within 1e-4 of the section's largest value of that component:
          // the two decks' influence lines themselves differ by up to 2e-5.
          double echelle = 0;
          for (int f = 0; f < 2; ++f) echelle = std::max(echelle, std::abs(lus[0][rang(barre, section, f, c)]));
          EXPECT_TRUE(proches(lus[0][a + std::size_t(c)], signe * lus[1][m + std::size_t(c)], 1e-4, echelle))
              << (c == 0 ? "My" : c == 1 ? "Tz" : "Mx");
        }
      }
  // The section of the report: bar 10 at 2 m (its third section), My min.
  EXPECT_LT(lus[0][rang(10, 3, 1, 0)], -705.9);
}

namespace {

// LM1's distributed load alone (its tandems at a factor 0), 9 kN/m2 on one
// lane of 3 m, on a deck of spans `travees` (bars of 10 m) as a plane frame
// or as a grid, at the step `pas`: the extremes of the moment at the middle
// of the first span (bar 1's end), of the moment over the first inner
// support (when there is one) and of the first support's reaction, listed
// with nine digits.
std::string udl_seule(bool grille, std::initializer_list<double> appuis, double pas) {
  std::vector<double> x;
  for (double a = 0; a <= *std::prev(appuis.end()) + 1e-9; a += 10) x.push_back(a);
  std::ostringstream o;
  o << "LISTING 'donnees.lis'\nSTRUCTURE " << x.size() << " " << x.size() - 1 << " " << appuis.size() << "\nOPTIONS "
    << (grille ? "GRILLE" : "PLAN") << "\nNBPTE 20\nNOEUD\n";
  for (std::size_t i = 0; i < x.size(); ++i) o << i + 1 << " " << x[i] << " 0.\n";
  o << "BARRE\n";
  for (std::size_t b = 1; b < x.size(); ++b) o << b << " " << b << " " << b + 1 << "\n";
  o << (grille ? "CARAC\nTOUT IY 4.2 VZ 0.9 WZ 1.6 IX 4.2\n" : "CARAC\nTOUT SX 6.5 IZ 4.2 VY 0.9 WY 1.6\n")
    << essai_surch::BETON << "APPUI\n";
  int k = 0;
  for (const double a : appuis) {
    const char* fixe = grille ? (k == 0 ? " DZ RX\n" : " DZ\n") : (k == 0 ? " DX DY\n" : " DY\n");
    o << ++k << " NOEUD " << std::lround(a / 10) + 1 << fixe;
  }
  o << "TABLIER CLASSE CLASSEOPT 1\nPARAMETRE " << pas << "\nBARRE 1 A " << x.size() - 1
    << "\nZONES\n1 LARG 3.0\nEUROCODE\nCLASSE 1 COEFFS TANDEMS 0. DENSITES 1.\n"
    << "SURCH 1 'moment'\nEFFORT " << (grille ? "MY" : "MZ") << "\nZONE 1\nLM1 CARAC\n"
    << "SURCH 2 'reaction'\nREACTIONS " << (grille ? "FZ" : "FY") << "\nZONE 1\nLM1 CARAC\nEXECUTER SURCH\n";
  int v = 0;
  for (const int barre : {1, 2})
    for (const char* e : {"MAXIMUM", "MINIMUM"})
      o << "EXTRAIRE SURCH 1 " << e << " BARRE " << barre << " SECTION 2 EFFORT\nSOIT V" << ++v << " "
        << (grille ? "MY" : "MZ") << "\n";
  for (const char* e : {"MAXIMUM", "MINIMUM"})
    o << "EXTRAIRE SURCH 2 " << e << " APPUI 1\nSOIT V" << ++v << " " << (grille ? "FZ" : "FY") << "\n";
  o << essai_surch::lister_valeurs(v);
  return o.str();
}

}  // namespace

// The distributed load of a grid is the integral of the host's lines over
// its zones: exact for the line it integrates, as on the plane frame,
// whatever the step of the grid, whose cells hold means that cut the line's
// kinks (a simple span of 20 m as a grid: 1349.7 at the step 0.25, 1346.5 at
// 1.0, 1349.9 at 0.05). On the simple span, 27 x (50 - 0.005) at mid-span
// and 27 x (10 - 0.001) at the support by hand (the line's ends below the
// threshold 0.01 of its largest value left out); on two spans of 20 m, the
// grid and its plane twin the same at each step.
TEST_F(EntrePositions, AGridsDistributedLoadIsExactWhateverTheStep) {
  for (const double pas : {1.0, 0.25, 0.05, 0.37}) {
    SCOPED_TRACE("pas " + std::to_string(pas));
    std::array<std::vector<double>, 2> simple, deux;
    for (const bool grille : {false, true}) {
      for (const bool continue_ : {false, true}) {
        std::map<std::string, listing_resultats::Bloc> b;
        std::string console;
        ASSERT_EQ(EXECUTER(continue_ ? udl_seule(grille, {0, 20, 40}, pas) : udl_seule(grille, {0, 20}, pas), b,
                           console),
                  0)
            << console.substr(console.size() > 3000 ? console.size() - 3000 : 0);
        (continue_ ? deux : simple)[grille] = abscisses_listees(essai_qor::LIRE(dir_ / "donnees.lis"));
      }
    }
    for (int g = 0; g < 2; ++g) {
      SCOPED_TRACE(g == 1 ? "grille" : "plan");
      ASSERT_EQ(simple[std::size_t(g)].size(), 7u);
      ASSERT_EQ(deux[std::size_t(g)].size(), 7u);
      // The sagging moment, listed + on the grid and - on the plane frame.
      const double m = g == 1 ? simple[1][0] : -simple[0][1];
      EXPECT_TRUE(proches(m, 27 * (50 - 0.005), 1e-7));
      EXPECT_TRUE(proches(simple[std::size_t(g)][4], 27 * (10 - 0.001), 1e-7));
    }
    // Two spans: the moments at mid-span and over the support, the reaction.
    for (int k = 0; k < 4; ++k) EXPECT_TRUE(proches(deux[1][std::size_t(k)], -deux[0][std::size_t(k ^ 1)], 1e-7)) << k;
    for (int k = 4; k < 6; ++k) EXPECT_TRUE(proches(deux[1][std::size_t(k)], deux[0][std::size_t(k)], 1e-7)) << k;
  }
}
