// The shear at a section that is a bar's end, at the deck's start or inside
// it, through the program as an engineer runs it: a point axle, a tandem of
// point axles, the Bc and Bt trucks and distributed loads reach both sides
// of the line's jump at the section exactly, whatever the placement step,
// the bars around the section and the zones' threshold. Each extreme
// against the axles placed by hand on the simple span's shear line.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "LancementSurch.hpp"

namespace {

using essai_surch::abscisses_listees;
using essai_surch::memes_chiffres;
using essai_surch::proches;
using listing_resultats::Bloc;

// The listing's five significant digits.
constexpr double LISTE = 1e-4;

// A simple span along X on the nodes `x` (bar i from node i to node i + 1),
// pinned at node 1 and rolling on the last; the shear studied at the
// origin of bar `barre`; the deck is bars `premiere` to the last, one zone
// of 3.5 m (one lane, bridge class 1). Cases, moved at `pas` (0: the
// default step of 0.5 m):
//  1 a point axle of 100 (user convoy 1),
//  2 a tandem of two point axles of 300, 1.2 m apart (user convoy 2),
//  3 Bc trucks, 4 Bt trucks,
//  5 a distributed load of density 10 at every loaded length (user load 1),
//  6 A(l);
// the distributed ones with the zones' threshold `seuil` (negative: the
// default 0.01). `moteur`: the run prepares the traffic engine (DORMEL);
// `distribution`: the deck has a transverse distribution over its bars
// with these coefficients, which sends every case through the traffic
// engine. `contre`: every bar runs from node i + 1 to node i (against the
// axis), the same section then at the end of bar `barre`; `inverse`: the
// deck lists its bars from the last to `premiere` (it runs towards -X).
std::string travee(std::vector<double> x, int barre, int premiere, double pas, double seuil, bool moteur,
                   const char* distribution = nullptr, bool contre = false, bool inverse = false) {
  std::ostringstream noeuds, barres, tablier;
  const int n = int(x.size()) - 1;
  for (int i = 0; i <= n; ++i) noeuds << i + 1 << " " << x[std::size_t(i)] << " 0.\n";
  for (int b = 1; b <= n; ++b) barres << b << " " << (contre ? b + 1 : b) << " " << (contre ? b : b + 1) << "\n";
  if (inverse)
    for (int b = n; b >= premiere; --b) tablier << b << (b > premiere ? ", " : "");
  else
    tablier << premiere << " A " << n;
  const std::string p = pas > 0 ? " PASCALCUL " + std::to_string(pas) : "";
  const std::string r = seuil >= 0 ? " RELAXATION " + std::to_string(seuil) : "";
  std::ostringstream o;
  o << "LISTING 'donnees.lis'\nSTRUCTURE " << n + 1 << " " << n << " 2\nOPTIONS PLAN\nNBPTE 60\nNOEUD\n"
    << noeuds.str() << "BARRE\n" << barres.str() << "CARAC\nTOUT SX 6. IZ 3. VY 1. WY 1.\n" << essai_surch::BETON
    << "SECTIONS CUMULER\nEFFORT " << barre << "\nSECTION RELATIF " << (contre ? "1." : "0.")
    << "\nAPPUI\n1 NOEUD 1 DX DY\n2 NOEUD " << n + 1
    << " DY\nCONVOI 1 'essieu' LARG 1.0\nESSIEUX\n1 ABSCISSE 0. POIDS 100.\n"
    << "CONVOI 2 'tandem' LARG 1.0\nESSIEUX\n1 ABSCISSE 0. POIDS 300.\n2 ABSCISSE 1.2 POIDS 300.\n"
    << "REPARTIE2 1 'densite 10'\nCOUPLES\n0. 10.\n1000. 10.\n"
    << "TABLIER CLASSE 1\nBARRE " << tablier.str() << "\n"
    << (distribution ? "DISTRIBUTION BARRESDIST " + std::to_string(premiere) + " A " + std::to_string(n) +
                           " COEFFICIENTS " + distribution + "\n"
                     : "")
    << "ZONES\n1 LARG 3.5\n"
    << "SURCH 1 'essieu'\nEFFORT TY\nZONE 1\nCONVOI 1" << p << "\n"
    << "SURCH 2 'tandem'\nEFFORT TY\nZONE 1\nCONVOI 2" << p << "\n"
    << "SURCH 3 'Bc'\nEFFORT TY\nZONE 1\nCAMION" << p << "\n"
    << "SURCH 4 'Bt'\nEFFORT TY\nZONE 1\nVEH4" << p << "\n"
    << "SURCH 5 'densite 10'\nEFFORT TY\nZONE 1\nREPARTIE 1" << r << "\n"
    << "SURCH 6 'A(l)'\nEFFORT TY\nZONE 1\nREPARTIE" << r << "\n"
    << (moteur ? "DORMEL\n" : "") << "EXECUTER SURCH\nRESULTATS SURCH TOUT BARRE TOUT\nFINIR\n";
  return o.str();
}

// The span's shear line at a section at a from the left support: -s/L
// before it, 1 - s/L after it, 0 off the deck.
//
// Point axle (100): 100 (L - a)/L on the section's far side, -100 a/L on
// its near side; at the deck's start the axle on its first node reads the
// near side too (the section's own value before the jump).
//
// Tandem (2 x 300 at 1.2 m, point axles): one axle on the section, the
// other 1.2 m away on the same side: 300 ((L - a) + (L - a - 1.2))/L and
// -300 (a + a - 1.2)/L; 20 m, a = 5: 300 (0.75 + 0.69) = 432, -300 (0.25 +
// 0.19) = -132 (not the -129 of axles at 4.9 and 3.7, one step short). 15
// m, a = 0: 300 (1 + 0.92) = 576. The deck starting at a = 5: the second
// axle before it carries nothing, -300 x 0.25 = -75.
//
// Bc (axles of 6, 12, 12 t at 2.25, 6.75, 8.25 m from the truck's front,
// contacts 0.2, 0.25, 0.25 m, two trucks of 10.5 m in a file, bc = 1.2 for
// one file of class 1). Each axle takes the mean of the line over its
// contact. Maximum: a 12 t contact just beyond the section, the other 12 t
// 1.5 m further, the 6 t 4.5 m further still, the second truck ahead
// touching the first (its 12 t at 10.5 m and 12 m beyond the first's).
//  20 m, a = 5: 12 t at 5.125 (0.74375) and 6.625 (0.66875), 6 t at 11.125
//  (0.44375), 12 t at 15.625 (0.21875) and 17.125 (0.14375), its 6 t off
//  the span: 12 x 1.775 + 6 x 0.44375 = 23.9625 t, x 1.2 = 28.755.
//  15 m, a = 0: 12 t at 0.125 (0.991667) and 1.625 (0.891667), 6 t at
//  6.125 (0.591667), 12 t at 10.625 (0.291667) and 12.125 (0.191667):
//  12 x 2.366667 + 6 x 0.591667 = 31.95 t, x 1.2 = 38.34.
// Minimum (20 m, a = 5): a 12 t contact just short of the section (its
// centre at 4.875, -0.24375), the other 12 t at 3.375 (-0.16875), the 6 t
// at -1.125 off the span and no second truck: -12 x 0.4125 = -4.95 t, x 1.2
// = -5.94.
//
// Bt (two axles of 16 t 1.35 m apart, contacts 0.25 m, bt = 1): maximum
// with centres at a + 0.125 and a + 1.475, minimum at a - 0.125 and a -
// 1.475. 20 m, a = 5: 16 (0.74375 + 0.67625) = 22.72 and -16 (0.24375 +
// 0.17625) = -6.72. 15 m, a = 0: 16 (0.991667 + 0.901667) = 30.293333.
//
// Distributed load of density q over the lane's 3.5 m, without threshold:
// q 3.5 (L - a)^2/(2 L) and -q 3.5 a^2/(2 L). A(l) = 0.23 + 36/(l + 12)
// over the loaded length l (a1 = a2 = 1). With the threshold 0.01 each zone
// ends where the line is 0.01 of its largest ordinate: 15 m, a = 0: the
// zone [0, 14.85], area 14.85 - 14.85^2/30 = 7.49925 (q 3.5 x 7.49925 =
// 262.47375, not 262.5: the threshold's own cut), A(l) at l = 14.85; 20 m,
// a = 5: the zones [5, 19.85] and [0.15, 5], areas (15^2 - 0.15^2)/40 and
// (5^2 - 0.15^2)/40.
struct Attendu {
  double max, min;
};

struct Cas {
  std::string nom;
  std::string donnees;
  int barre;
  double L, a;
  bool avant;   // the deck before the section
  double seuil; // the zones' threshold (0.01 by default)
  int charges = 6;  // the cases checked, the first ones of the six
  double xs = 0;    // the section's abscissa on its bar (its end on a bar against the axis)
};

Attendu point(const Cas& c) { return {100 * (c.L - c.a) / c.L, -100 * c.a / c.L}; }
Attendu tandem(const Cas& c) {
  const double neg = c.avant ? c.a + c.a - 1.2 : c.a;
  return {300 * ((c.L - c.a) + (c.L - c.a - 1.2)) / c.L, -300 * neg / c.L};
}
// Bc and Bt as worked above, by the cases' spans.
Attendu bc(const Cas& c) { return c.L == 15 ? Attendu{38.34, 0} : Attendu{28.755, c.avant ? -5.94 : 0}; }
Attendu bt(const Cas& c) {
  return c.L == 15 ? Attendu{16 * (2 - (0.125 + 1.475) / 15), 0} : Attendu{22.72, c.avant ? -6.72 : 0};
}
// A distributed load of density q(l) on the zones of the line's two signs.
template <class Densite>
Attendu reparti(const Cas& c, Densite q) {
  // Both zones cut at t times the line's largest ordinate, max(a, L - a)/L:
  // the positive one [a, L - e] of the line (L - s)/L, the negative one [e,
  // a] of the line -s/L, e = t max(a, L - a).
  const double L = c.L, a = c.a, e = c.seuil * std::max(a, L - a);
  const double l1 = L - e - a, aire1 = ((L - a) * (L - a) - e * e) / (2 * L);
  const double l2 = a - e, aire2 = (a * a - e * e) / (2 * L);
  return {3.5 * q(l1) * aire1, c.avant && a > 0 ? -3.5 * q(l2) * aire2 : 0.0};
}

// Each case's extremes at the section against the hand values above;
// `moteur`: the console says the traffic engine computed them too.
class Sauts : public essai_surch::Lancement {
 protected:
  void verifier(const std::vector<Cas>& cas, bool moteur);
};

void Sauts::verifier(const std::vector<Cas>& cas, bool moteur) {
  const auto A = [](double l) { return 0.23 + 36 / (l + 12); };
  const auto q10 = [](double) { return 10.0; };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    std::map<std::string, Bloc> b;
    std::string console;
    ASSERT_EQ(EXECUTER(c.donnees, b, console), 0) << console.substr(console.size() > 3000 ? console.size() - 3000 : 0);
    EXPECT_EQ(console.find(" erreur :"), std::string::npos) << console;
    if (moteur) {
      EXPECT_NE(console.find("-- calcul par le moteur de trafic --"), std::string::npos);
    }
    const Attendu attendus[6] = {point(c), tandem(c), bc(c), bt(c), reparti(c, q10), reparti(c, A)};
    for (int k = 0; k < c.charges; ++k) {
      SCOPED_TRACE(k + 1);
      const std::string x = "X" + std::to_string(k + 1);
      ASSERT_TRUE(b.count(x)) << console;
      const auto* s = b[x].section(c.barre, c.xs);
      ASSERT_NE(s, nullptr);
      ASSERT_GT(s->v.size(), 1u);
      EXPECT_TRUE(proches(s->max[1], attendus[k].max, LISTE, 1.0));
      EXPECT_TRUE(proches(s->v[1], attendus[k].min, LISTE, 1.0));
    }
  }
}

TEST_F(Sauts, ShearReachesBothSidesOfTheJumpAtABarEnd) {
  const std::vector<double> un = {0, 15}, quinze = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15},
                            trois = {0, 5, 10, 15}, vingt = {0, 1, 2, 3, 4, 5, 6, 10, 15, 20},
                            huit = {0, 2.5, 5, 7.5, 10, 12.5, 15, 17.5, 20};
  const std::vector<Cas> cas = {
      // 15 m, the section at the deck's start: one bar, three, fifteen of 1 m.
      {"15 m, one bar, step 0.1, no threshold", travee(un, 1, 1, 0.1, 0, false), 1, 15, 0, false, 0},
      {"15 m, one bar, default step and threshold", travee(un, 1, 1, 0, -1, false), 1, 15, 0, false, 0.01},
      {"15 m, three bars, step 0.3", travee(trois, 1, 1, 0.3, 0, false), 1, 15, 0, false, 0},
      {"15 m, fifteen bars, default step and threshold", travee(quinze, 1, 1, 0, -1, false), 1, 15, 0, false, 0.01},
      {"15 m, fifteen bars, engine prepared", travee(quinze, 1, 1, 0.1, 0, true), 1, 15, 0, false, 0},
      // 20 m, the section at the origin of bar 6 (5 m: -0.25 / +0.75).
      {"20 m, bar 6 at 5 m, step 0.1", travee(vingt, 6, 1, 0.1, 0, false), 6, 20, 5, true, 0},
      {"20 m, bar 6 at 5 m, step 0.3", travee(vingt, 6, 1, 0.3, 0, false), 6, 20, 5, true, 0},
      {"20 m, bar 6 at 5 m, step 0.15", travee(vingt, 6, 1, 0.15, 0, false), 6, 20, 5, true, 0},
      {"20 m, bar 6 at 5 m, default step and threshold", travee(vingt, 6, 1, 0, -1, false), 6, 20, 5, true, 0.01},
      {"20 m, bar 6 at 5 m, engine prepared", travee(vingt, 6, 1, 0.3, 0, true), 6, 20, 5, true, 0},
      {"20 m, bars of 2.5 m, bar 3 at 5 m, step 0.07", travee(huit, 3, 1, 0.07, 0, false), 3, 20, 5, true, 0},
      // The deck starting at the section, an interior node.
      {"20 m, the deck from bar 6, step 0.3", travee(vingt, 6, 6, 0.3, 0, false), 6, 20, 5, false, 0},
      {"20 m, the deck from bar 6, default step", travee(vingt, 6, 6, 0, 0, false), 6, 20, 5, false, 0},
  };
  verifier(cas, false);
}

// The same spans with a transverse distribution on the deck (one
// coefficient 1, or three of 1, 1.00001 and 1 across it: the hand values
// above within 1e-5): the traffic engine computes every case, on its
// constant-step tables of the lines, the first on a line, the second on a
// surface of one line per coefficient. A(l) is left out: the engine's law
// is A(l) sampled, linear between its points (0.2 % over the closed form at
// 15 m, not the placement's doing).
TEST_F(Sauts, EngineReachesBothSidesOfTheJump) {
  const std::vector<double> quinze = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15},
                            vingt = {0, 1, 2, 3, 4, 5, 6, 10, 15, 20};
  const char* const un = "1.0";
  const char* const trois = "1.0, 1.00001, 1.0";
  const std::vector<Cas> cas = {
      {"15 m, the section at the deck's start, step 0.1", travee(quinze, 1, 1, 0.1, 0, false, un), 1, 15, 0,
       false, 0, 5},
      {"20 m, bar 6 at 5 m, step 0.1", travee(vingt, 6, 1, 0.1, 0, false, un), 6, 20, 5, true, 0, 5},
      {"20 m, bar 6 at 5 m, step 0.3", travee(vingt, 6, 1, 0.3, 0, false, un), 6, 20, 5, true, 0, 5},
      {"20 m, bar 6 at 5 m, default step and threshold", travee(vingt, 6, 1, 0, -1, false, un), 6, 20, 5, true,
       0.01, 5},
      {"20 m, the deck from bar 6, step 0.3", travee(vingt, 6, 6, 0.3, 0, false, un), 6, 20, 5, false, 0, 5},
      {"15 m, a surface, the deck's start", travee(quinze, 1, 1, 0.1, 0, false, trois), 1, 15, 0, false, 0, 5},
      {"20 m, a surface, bar 6 at 5 m", travee(vingt, 6, 1, 0.3, 0, false, trois), 6, 20, 5, true, 0, 5},
  };
  verifier(cas, true);
}

// The same spans whichever way the bars run and the deck lists them: the
// bars from node i + 1 to node i (the section at x = a then the end of the
// bar that starts there, whose shear has the same sign: its local y and
// the side it is read from both turn over), the deck listed from its last bar to its first (it runs towards
// -X: the section at the deck's start becomes its end, which a load reaches
// as it reaches the start). Each extreme is the hand value above, on the
// program's own path and on the traffic engine's (a distribution of one
// coefficient 1 on the deck; A(l) left out, as above).
TEST_F(Sauts, BothSidesOfTheJumpWhateverTheBarsAndTheDeckOrder) {
  const std::vector<double> quinze = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15},
                            vingt = {0, 1, 2, 3, 4, 5, 6, 10, 15, 20};
  std::vector<Cas> propre, moteur;
  for (const bool contre : {false, true})
    for (const bool inverse : {false, true}) {
      if (!contre && !inverse) continue;  // the tables above
      const std::string sens = std::string(contre ? "bars against the axis" : "bars along the axis") +
                               (inverse ? ", deck listed backwards" : ", deck in order");
      // The section at x = a, on bar `barre` that starts there: its origin,
      // or its end when the bars run against the axis.
      const auto cas = [&](const char* nom, const std::vector<double>& x, int barre, int premiere, double pas,
                           const char* distribution, double L, double a, bool avant) {
        const double xs = contre ? x[std::size_t(barre)] - x[std::size_t(barre - 1)] : 0.0;
        return Cas{std::string(nom) + ", " + sens,
                   travee(x, barre, premiere, pas, 0, false, distribution, contre, inverse),
                   barre, L, a, avant, 0, distribution ? 5 : 6, xs};
      };
      propre.push_back(cas("15 m, the section at the deck's start", quinze, 1, 1, 0.1, nullptr, 15, 0, false));
      propre.push_back(cas("20 m, bar 6 at 5 m, step 0.3", vingt, 6, 1, 0.3, nullptr, 20, 5, true));
      propre.push_back(cas("20 m, the deck from the section, step 0.3", vingt, 6, 6, 0.3, nullptr, 20, 5, false));
      moteur.push_back(cas("engine, 15 m, the section at the deck's start", quinze, 1, 1, 0.1, "1.0", 15, 0, false));
      moteur.push_back(cas("engine, 20 m, bar 6 at 5 m, step 0.3", vingt, 6, 1, 0.3, "1.0", 20, 5, true));
    }
  verifier(propre, false);
  verifier(moteur, true);
}

// The Eurocode's LM1 at its recommended values (alpha = 1) on one lane of
// 3 m (a zone of 3 m: no remaining area), on the 20 m span with the section
// at 5 m (line -s/20 before it, 1 - s/20 after it):
//  tandem, two axles of 300 kN 1.2 m apart, each on wheels of 0.4 m along
//  the deck (the mean of the line over the contact): maximum with a contact
//  from the section on, [5, 5.4] (mean 0.74) and [6.2, 6.6] (0.68): 300 x
//  1.42 = 426 (point axles would give 300 (0.75 + 13.8/20) = 432); minimum
//  [4.6, 5] (-0.24) and [3.4, 3.8] (-0.18): -300 x 0.42 = -126 (points:
//  -300 (0.25 + 3.8/20) = -132). One step of 0.1 m short of the section
//  they read 423 and -123.
//  uniform load 9 kN/m2 x 3 m = 27 kN/m on the zone of the extreme's sign,
//  cut by the default threshold where the line is 0.01 of its largest
//  ordinate (0.75: at 0.15 m from the supports): 27 (15^2 - 0.15^2)/40 =
//  151.85981 and -27 (5^2 - 0.15^2)/40 = -16.85981.
// Totals 577.85981 and -142.85981, whatever the lines' step.
TEST_F(Sauts, EngineLm1TandemReachesBothSidesOfTheJump) {
  // The lines' step: the default 0.5 m, 0.3 m, 0.7 m (the shear's tables a
  // fifth of it).
  for (const char* pas : {"", "PARAMETRE 0.3\n", "PARAMETRE 0.7\n"}) {
    SCOPED_TRACE(pas);
    std::ostringstream o;
    const std::vector<double> x = {0, 1, 2, 3, 4, 5, 6, 10, 15, 20};
    o << "LISTING 'donnees.lis'\nSTRUCTURE 10 9 2\nOPTIONS PLAN\nNBPTE 60\nNOEUD\n";
    for (std::size_t i = 0; i < x.size(); ++i) o << i + 1 << " " << x[i] << " 0.\n";
    o << "BARRE\n";
    for (int b = 1; b <= 9; ++b) o << b << " " << b << " " << b + 1 << "\n";
    o << "CARAC\nTOUT SX 6. IZ 3. VY 1. WY 1.\n" << essai_surch::BETON
      << "SECTIONS CUMULER\nEFFORT 6\nSECTION RELATIF 0.\nAPPUI\n1 NOEUD 1 DX DY\n2 NOEUD 10 DY\n"
      << "TABLIER CLASSE 1 CLASSE CLASSEOPT 1\n" << pas << "BARRE 1 A 9\nZONES\n1 LARG 3.0\n"
      << "EUROCODE\nCLASSE 1 COEFFS TANDEMS 1. DENSITES 1.\n"
      << "SURCH 1 'LM1'\nEFFORT TY\nZONE 1\nLM1 CARAC\n"
      << "EXECUTER SURCH\nRESULTATS SURCH TOUT BARRE TOUT\nFINIR\n";
    std::map<std::string, Bloc> b;
    std::string console;
    ASSERT_EQ(EXECUTER(o.str(), b, console), 0) << console.substr(console.size() > 3000 ? console.size() - 3000 : 0);
    EXPECT_EQ(console.find(" erreur :"), std::string::npos) << console;
    ASSERT_TRUE(b.count("X1")) << console;
    const auto* s = b["X1"].section(6, 0);
    ASSERT_NE(s, nullptr);
    ASSERT_GT(s->v.size(), 1u);
    const double udl_max = 27 * (15 * 15 - 0.15 * 0.15) / 40, udl_min = 27 * (5 * 5 - 0.15 * 0.15) / 40;
    EXPECT_TRUE(proches(s->max[1], 426 + udl_max, LISTE, 1.0));
    EXPECT_TRUE(proches(s->v[1], -126 - udl_min, LISTE, 1.0));
  }
}

}  // namespace

namespace {

// The continuous deck 25-35-25 m on bars of 2.5 m (34 bars, nodes every
// 2.5 m, supports at 0, 25, 60 and 85 m), LM1 on one zone of 7 m (two lanes
// of 3 m and 1 m of remaining area, traffic class 2 by default). `contre`:
// every bar from node i + 1 to node i; `inverse`: the deck lists its bars
// from 34 to 1 (it runs towards -X). Studied: the moment and the shear at
// 12.5 m (bar 6) and at the support at 25 m on both sides (bars 10 and 11),
// and the reactions, the threshold of the loaded zones at its default (case
// 3) and at 1e-9 (case 4). The values extracted are listed with nine digits
// as the abscissae of the nodes of a second structure, in the order of
// `Lm1Valeurs` below.
std::string tablier_lm1(bool contre, bool inverse) {
  std::ostringstream o;
  o << "LISTING 'donnees.lis'\nSTRUCTURE 35 34 4\nOPTIONS PLAN\nNBPTE 200\nNOEUD\n";
  for (int i = 1; i <= 35; ++i) o << i << " " << 2.5 * (i - 1) << " 0.\n";
  o << "BARRE\n";
  for (int b = 1; b <= 34; ++b) o << b << " " << (contre ? b + 1 : b) << " " << (contre ? b : b + 1) << "\n";
  o << "CARAC\nTOUT SX 7.0 IZ 5.0 VY 1.1 WY 1.1\n" << essai_surch::BETON
    << "APPUI\n1 NOEUD 1 DY\n2 NOEUD 11 DX DY\n3 NOEUD 25 DY\n4 NOEUD 35 DY\n"
    << "SECTIONS REMPLACER\nEFFORT 6, 10, 11\nSECTION RELATIF 0.\n6, 10, 11\nSECTION RELATIF 1.\n6, 10, 11\n"
    << "TABLIER PARAMETRE 0.25\nBARRE ";
  for (int k = 1; k <= 34; ++k) o << (inverse ? 35 - k : k) << (k < 34 ? ", " : "\n");
  o << "ZONES\n1 LARG 7.0\n"
    << "SURCH 1 'moments'\nEFFORT MZ\nZONE 1\nLM1 CARAC\n"
    << "SURCH 2 'efforts tranchants'\nEFFORT TY\nZONE 1\nLM1 CARAC\n"
    << "SURCH 3 'reactions'\nREACTIONS FY\nZONE 1\nLM1 CARAC\n"
    << "SURCH 4 'reactions sans seuil'\nREACTIONS FY\nZONE 1\nLM1 CARAC\nRELAXATION 1e-9\n"
    << "EXECUTER SURCH\n";
  // A section at x along the deck: its section number on its bar (1 at the
  // bar's origin, 2 at its end), which turns over with the bars.
  const auto sec = [&](bool origine) { return (origine != contre) ? 1 : 2; };
  struct Lecture {
    int cas;
    const char* objet;
    int numero, section;
    const char* composante;
  };
  const Lecture lectures[] = {
      {1, "BARRE", 6, sec(true), "MZ"},   {1, "BARRE", 11, sec(true), "MZ"},
      {2, "BARRE", 6, sec(true), "TY"},   {2, "BARRE", 11, sec(true), "TY"}, {2, "BARRE", 10, sec(false), "TY"},
      {3, "APPUI", 1, 0, "FY"},           {3, "APPUI", 4, 0, "FY"},          {3, "APPUI", 2, 0, "FY"},
      {4, "APPUI", 1, 0, "FY"},           {4, "APPUI", 4, 0, "FY"},
  };
  int n = 0;
  for (const Lecture& l : lectures)
    for (const char* extreme : {"MAXIMUM", "MINIMUM"}) {
      o << "EXTRAIRE SURCH " << l.cas << " " << extreme << " " << l.objet << " " << l.numero;
      if (l.section > 0) o << " SECTION " << l.section << " EFFORT";
      o << "\nSOIT V" << ++n << " " << l.composante << "\n";
    }
  o << "FERMER\n\nSTRUCTURE " << n + 1 << " 1 0\nOPTIONS PLAN\nNBPTE 2\nNOEUD\n";
  for (int k = 1; k <= n; ++k) o << k << " (V" << k << ") 0\n";
  o << n + 1 << " 1.E9 1.\nBARRE\n1 1 " << n + 1 << "\nLISTER GEOMETRIE\nFINIR\n";
  return o.str();
}

// The values of tablier_lm1, max then min of each reading: moments at 12.5
// and 25 (0-3), shears at 12.5, 25+ and 25- (4-9), reactions 1, 4, 2 with
// the default threshold (10-15) and 1, 4 without (16-19).
constexpr int LM1_VALEURS = 20;

}  // namespace

// LM1 on the continuous deck, its bars running along or against the axis,
// the deck listed either way: every extreme of a deck listed backwards the
// one of its twin listed in order to the nine digits listed, the end
// reactions equal to each other and to the hand value whichever end the
// deck starts from; the bars turned over give the same shears and
// reactions.
// By hand (the line of the reaction at support 1 by Mueller-Breslau: the
// deflection of the beam under a unit lift of that support, cubic between
// supports), the tandems with their rear contacts [0, 0.4] and [1.2, 1.6] on
// the end (mean ordinates 0.990179 and 0.931289), alpha_Q 0.9 and 0.8 on
// 300 and 200 kN, the distributed load 0.7 x 9 x 3 + 2.5 x 3 + 2.5 x 1 =
// 28.9 kN/m on the positive part of the line: 11.458925 m with the default
// threshold (the zones cut where the line is 0.01: [0, 24.5510] and
// [62.1520, 81.1440]), 11.491935 m without; 430 x 1.921468 + 28.9 x area =
// 1157.394 and 1158.348 (the engine's surface, sampled at a quarter of a
// metre, within 1e-5).
TEST_F(Sauts, Lm1OnADeckAgainstItsBarsIsItsTwin) {
  std::vector<double> ref, twin;
  for (const bool contre : {false, true})
    for (const bool inverse : {false, true}) {
      SCOPED_TRACE(std::string(contre ? "bars against the axis" : "bars along the axis") +
                   (inverse ? ", deck listed backwards" : ", deck in order"));
      std::map<std::string, Bloc> b;
      std::string console;
      ASSERT_EQ(EXECUTER(tablier_lm1(contre, inverse), b, console), 0)
          << console.substr(console.size() > 3000 ? console.size() - 3000 : 0);
      EXPECT_EQ(console.find(" erreur :"), std::string::npos) << console;
      std::vector<double> v = abscisses_listees(essai_qor::LIRE(dir_ / "donnees.lis"));
      ASSERT_EQ(int(v.size()), LM1_VALEURS + 1);
      v.pop_back();
      // The moments of a bar against the axis: the other sign, max and min
      // exchanged.
      if (contre)
        for (int k = 0; k < 4; k += 2) {
          const double m = v[std::size_t(k)];
          v[std::size_t(k)] = -v[std::size_t(k + 1)];
          v[std::size_t(k + 1)] = -m;
        }
      EXPECT_TRUE(proches(v[10], 1157.394, 1e-5));
      EXPECT_TRUE(proches(v[16], 1158.348, 1e-5));
      // Both ends alike, maxima and minima.
      for (const int k : {10, 11, 16, 17}) EXPECT_TRUE(memes_chiffres(v[std::size_t(k)], v[std::size_t(k + 2)])) << k;
      if (inverse) {
        // The twin: the same bars, the deck listed the other way.
        for (int k = 0; k < LM1_VALEURS; ++k) EXPECT_TRUE(memes_chiffres(v[std::size_t(k)], twin[std::size_t(k)])) << k;
      }
      twin = v;
      if (ref.empty()) ref = v;
      // The bars turned over: the shears and the reactions to their digits;
      // the moments, read as the other extreme of the other sign, within
      // 1e-6 (the engine's minimum and maximum of one line are not each
      // other's mirror to the bit).
      for (int k = 0; k < LM1_VALEURS; ++k)
        EXPECT_TRUE(k < 4 ? proches(v[std::size_t(k)], ref[std::size_t(k)], 1e-6)
                          : memes_chiffres(v[std::size_t(k)], ref[std::size_t(k)]))
            << k;
    }
}

namespace {

// A simple span of 20 m on four bars of 5 m that all run from right to left
// (bar 1 from x = 5 to 0 ... bar 4 from 20 to 15), every bar cut at its two
// ends, a point axle of 100 kN and a distributed load of 10 kN/m, both moved
// at 0.05 m on lines of step 0.05 m, the zones' threshold 1e-9. @TABLIER@:
// the deck's bars in order; @MOTEUR@: a transverse distribution of one
// coefficient 1 over them (every case then through the traffic engine), or
// nothing.
constexpr const char* TRAVEE_CONTRE_BARRES = R"(LISTING 'donnees.lis'
STRUCTURE 5 4 2
OPTIONS PLAN
NBPTE 10
NOEUD
1 0.0 0.0
2 5.0 0.0
3 10.0 0.0
4 15.0 0.0
5 20.0 0.0
BARRE
1 2 1
2 3 2
3 4 3
4 5 4
CARAC
1 A 4 SX 10. IZ 1.
APPUI
1 NOEUD 1 DX DY
2 NOEUD 5 DY
SECTIONS REMPLACER
EFFORT DEPLA TOUT
SECTION RELATIF 0
1 A 4
SECTION RELATIF 1
1 A 4
MATERIAU 1 'c'
YOUNG 34000000. POISSON 0.2 POIDSVOL 25.
MATERIAUX
1 A 4 MATERIAU 1
TABLIER CLASSE 1
PARAMETRE 0.05
BARRE @TABLIER@
@MOTEUR@
ZONES
1 LARG 3.
CONVOI 1 'essieu de 100'
FILE 1 LONGUEUR 0 LARG 3.
ESSIEUX
1 ABSCISSE 0 POIDS 100. DECALAGES 0
REPARTIE2 1 'densite 10'
LARG VOIES 1.
COUPLES
0. 10.
1.E5 10.
SURCH 1 'essieu'
EFFORT TY
ZONE 1
CONVOI 1 DIRECTION 3 PASCALCUL 0.05
SURCH 2 'densite 10'
EFFORT TY
ZONE 1
REPARTIE 1
RELAXATION 1e-09
EXECUTER SURCH
RESULTATS SURCH TOUT BARRE TOUT
FIN
FINIR
)";

}  // namespace

// The span whose bars all run against the deck listed 1, 2, 3, 4 (along +X),
// and its twin listed 4, 3, 2, 1 (along the bars), on the program's own path
// and on the traffic engine's. The shear lines of a simple span, 1 - x/L
// beyond the section and -x/L before it: at x = 5, the origin of bar 1 (its
// side towards 0) and the end of bar 2 (towards 20), the axle gives 75 and
// -25, the load 10 x 15^2 / 40 = 56.25 and -10 x 5^2 / 40 = -6.25; at the
// support x = 0, the end of bar 1, the axle 100 and the load 10 x 20 / 2 =
// 100 (the line 1 - x/20 over the span), no minimum.
TEST_F(Sauts, SpanAgainstItsBarsAndItsTwinReachBothSidesOfEveryJump) {
  struct Valeur {
    int cas, barre;
    double x, max, min;
  };
  const Valeur attendus[] = {{1, 1, 0, 75, -25},      {1, 2, 5, 75, -25},      {1, 1, 5, 100, 0},
                             {2, 1, 0, 56.25, -6.25}, {2, 2, 5, 56.25, -6.25}, {2, 1, 5, 100, 0}};
  for (const char* tablier : {"1, 2, 3, 4", "4, 3, 2, 1"})
    for (const char* moteur : {"", "DISTRIBUTION BARRESDIST 1 A 4 COEFFICIENTS 1.0"}) {
      SCOPED_TRACE(std::string("deck ") + tablier + (*moteur ? ", engine" : ", own path"));
      std::string d = TRAVEE_CONTRE_BARRES;
      d.replace(d.find("@TABLIER@"), 9, tablier);
      d.replace(d.find("@MOTEUR@"), 8, moteur);
      std::map<std::string, Bloc> b;
      std::string console;
      ASSERT_EQ(EXECUTER(d, b, console), 0) << console.substr(console.size() > 3000 ? console.size() - 3000 : 0);
      EXPECT_EQ(console.find(" erreur :"), std::string::npos) << console;
      if (*moteur) {
        EXPECT_NE(console.find("-- calcul par le moteur de trafic --"), std::string::npos);
      }
      for (const Valeur& v : attendus) {
        SCOPED_TRACE(::testing::Message() << "case " << v.cas << " bar " << v.barre << " at " << v.x);
        const std::string x = "X" + std::to_string(v.cas);
        ASSERT_TRUE(b.count(x)) << console;
        const auto* s = b[x].section(v.barre, v.x);
        ASSERT_NE(s, nullptr);
        ASSERT_GT(s->v.size(), 1u);
        EXPECT_TRUE(proches(s->max[1], v.max, LISTE, 1.0));
        EXPECT_TRUE(proches(s->v[1], v.min, LISTE, 1.0));
      }
    }
}

namespace {

// A simple span of 10 m on `n` equal bars (bar i from node i to node i + 1,
// pinned at node 1, rolling at the last), every bar cut at `relatifs` of its
// length, LM1 at its default class on one zone of 7 m (two lanes of 3 m and
// 1 m of remaining area: alpha_Q 0.9 and 0.8 on 300 and 200 kN, the
// distributed load 0.7 x 9 x 3 + 2.5 x 3 + 2.5 x 1 = 28.9 kN/m), the
// moment (case 1) and the shear (case 2). The minima of the moment at the
// abscissae `x`, each read on bar `barres` at its section `numeros`, listed
// with nine digits as the nodes of a second structure.
std::string travee_lm1(int n, const std::vector<double>& relatifs, const std::vector<int>& barres,
                       const std::vector<int>& numeros) {
  std::ostringstream o;
  o << "LISTING 'donnees.lis'\nSTRUCTURE " << n + 1 << " " << n << " 2\nOPTIONS PLAN\nNBPTE 60\nNOEUD\n";
  for (int i = 0; i <= n; ++i) o << i + 1 << " " << 10.0 * i / n << " 0.\n";
  o << "BARRE\n";
  for (int b = 1; b <= n; ++b) o << b << " " << b << " " << b + 1 << "\n";
  o << "CARAC\nTOUT SX 6. IZ 3. VY 1. WY 1.\n" << essai_surch::BETON << "SECTIONS REMPLACER\nEFFORT TOUT\n";
  for (const double r : relatifs) o << "SECTION RELATIF " << r << "\n1 A " << n << "\n";
  o << "APPUI\n1 NOEUD 1 DX DY\n2 NOEUD " << n + 1 << " DY\nTABLIER\nBARRE 1 A " << n << "\nZONES\n1 LARG 7.0\n"
    << "SURCH 1 'moments'\nEFFORT MZ\nZONE 1\nLM1 CARAC\n"
    << "SURCH 2 'efforts tranchants'\nEFFORT TY\nZONE 1\nLM1 CARAC\n"
    << "EXECUTER SURCH\nRESULTATS SURCH TOUT BARRE TOUT\n";
  for (std::size_t k = 0; k < barres.size(); ++k)
    o << "EXTRAIRE SURCH 1 MINIMUM BARRE " << barres[k] << " SECTION " << numeros[k] << " EFFORT\nSOIT V" << k + 1
      << " MZ\n";
  const std::size_t m = barres.size();
  o << "FERMER\n\nSTRUCTURE " << m + 1 << " 1 0\nOPTIONS PLAN\nNBPTE 2\nNOEUD\n";
  for (std::size_t k = 1; k <= m; ++k) o << k << " (V" << k << ") 0\n";
  o << m + 1 << " 1.E9 1.\nBARRE\n1 1 " << m + 1 << "\nLISTER GEOMETRIE\nFINIR\n";
  return o.str();
}

}  // namespace

// LM1 on the simple span of 10 m, its moments at sections inside the bars
// and at their ends: the span on two bars of 5 m (sections at 0, 1/4, 1/2,
// 3/4 and 1 of each) and on four of 2.5 m (at 0, 1/2 and 1), so that x =
// 2.5 is once inside a bar and once the end of two. The moment line at a,
// a (L - s)/L beyond it and s (L - a)/L before it, slopes sL = (L - a)/L and
// sR = a/L on either side of its peak a (L - a)/L. Each tandem axle stands on
// 0.4 m along the deck (the mean of the line over it), the second 1.2 m
// from the first: with the first contact centred at a + d over the peak and
// the second beyond it on the gentler side, the sum of their means is
// largest at d = 0.2 sL - 0.6 sR, within [-0.2, 0] of a contact edge on the
// peak at mid-span, where it is flat:
//  x = 2.5: d = 0, means 1.875 - 0.05 and 0.25 (6.3) = 3.4;
//  x = 1.25: d = 0.1, 1.06875 + 0.93125 = 2.0; x = 3.75: d = -0.1, 2.26875 +
//  1.93125 = 4.2; x = 5: 2.2 + 2.2 = 4.4;
// times 430 kN. The distributed load 28.9 kN/m on the area of the line cut by
// the default threshold where it is 0.01 of its peak, L peak / 2 - 0.005 peak
// (peak/sL + peak/sR): 9.3740625, 5.468203125, 11.717578125, 12.49875. The
// sagging moments listed negative: -1732.9104063, -1018.0310703,
// -2144.6380078, -2253.213875, symmetric about mid-span. The shear at x =
// 1.25 and 2.5 inside a bar, both sides of the jump of its line at the
// section (-s/L before, 1 - s/L beyond): the contacts from the section on,
// and before it (the second one at [a - 1.6, a - 1.2], its part on the deck),
// the distributed load on (L - a)^2/(2L) and a^2/(2L) cut at e = 0.01
// max(a, L - a): 430 (1.59) + 28.9 (76.5625 - 0.0875^2)/20 = 794.3208 and
// -430 (0.105 + 0.05^2/20/0.4) - 28.9 (1.5625 - 0.0875^2)/20 = -47.53097 at
// 1.25; 430 (1.34) + 28.9 (56.25 - 0.075^2)/20 = 657.47322 and -430 (0.34) -
// 28.9 (6.25 - 0.075^2)/20 = -155.22313 at 2.5.
// Every moment to its nine digits listed, whichever bar holds the section,
// so that both decks give the same extremes at the same x (but as said
// below).
TEST_F(Sauts, Lm1MomentsInsideBarsAsAtTheirEnds) {
  struct Lecture {
    double x;  // along the span
    double mz;
    double ecart;  // the relative difference accepted
  };
  // At 3.75 and 6.25 the best move of the tandem, 0.1 m short of its centre
  // on the peak, falls between the positions tried (every 0.5 m from the
  // centre or an edge of a contact on the peak, where 4.196875 is read for
  // 4.2): the search between them finds it.
  const Lecture attendus[] = {{1.25, -1018.0310703, 1e-8}, {2.5, -1732.9104063, 1e-8}, {3.75, -2144.6380078, 1e-8},
                              {5, -2253.213875, 1e-8},     {6.25, -2144.6380078, 1e-8}, {7.5, -1732.9104063, 1e-8},
                              {8.75, -1018.0310703, 1e-8}};
  struct Deck {
    const char* nom;
    int n;
    std::vector<double> relatifs;
  };
  const Deck decks[] = {{"two bars", 2, {0, 0.25, 0.5, 0.75, 1}}, {"four bars", 4, {0, 0.5, 1}}};
  std::vector<double> deux;
  for (const Deck& d : decks) {
    SCOPED_TRACE(d.nom);
    const double lb = 10.0 / d.n;
    // Every reading of each x: on the bar that holds it, and at the origin of
    // the next when it is a bar end.
    std::vector<int> barres, numeros;
    std::vector<double> xs;
    for (const Lecture& a : attendus) {
      const int b = std::min(int(a.x / lb - 1e-9) + 1, d.n);
      for (std::size_t k = 0; k < d.relatifs.size(); ++k)
        if (std::abs((b - 1 + d.relatifs[k]) * lb - a.x) < 1e-9) barres.push_back(b), numeros.push_back(int(k) + 1);
      if (std::abs(b * lb - a.x) < 1e-9 && b < d.n) barres.push_back(b + 1), numeros.push_back(1);
      while (xs.size() < barres.size()) xs.push_back(a.x);
    }
    std::map<std::string, Bloc> blocs;
    std::string console;
    ASSERT_EQ(EXECUTER(travee_lm1(d.n, d.relatifs, barres, numeros), blocs, console), 0)
        << console.substr(console.size() > 3000 ? console.size() - 3000 : 0);
    EXPECT_EQ(console.find(" erreur :"), std::string::npos) << console;
    std::vector<double> v = abscisses_listees(essai_qor::LIRE(dir_ / "donnees.lis"));
    ASSERT_EQ(v.size(), barres.size() + 1);
    for (std::size_t k = 0; k < barres.size(); ++k) {
      SCOPED_TRACE(::testing::Message() << "x = " << xs[k] << ", bar " << barres[k] << " section " << numeros[k]);
      const Lecture& a =
          *std::find_if(std::begin(attendus), std::end(attendus), [&](const Lecture& l) { return l.x == xs[k]; });
      // Nine digits listed; a section at a bar's end stands on the kernel's
      // line of that end, within 1e-6 of the span's.
      const bool extremite = numeros[k] == int(d.relatifs.size());
      EXPECT_TRUE(proches(v[k], a.mz, std::max(a.ecart, extremite ? 1e-6 : 0.0)));
    }
    // The shear inside a bar of the two-bar deck (relative 1/4 and 1/2 of bar 1).
    if (d.n == 2) {
      ASSERT_TRUE(blocs.count("X2")) << console;
      const struct {
        double x, max, min;
      } tranchants[] = {{1.25, 794.3208, -47.53097}, {2.5, 657.47322, -155.22313}};
      for (const auto& t : tranchants) {
        const auto* s = blocs["X2"].section(1, t.x);
        ASSERT_NE(s, nullptr);
        ASSERT_GT(s->v.size(), 1u);
        EXPECT_TRUE(proches(s->max[1], t.max, LISTE, 1.0)) << t.x;
        EXPECT_TRUE(proches(s->v[1], t.min, LISTE, 1.0)) << t.x;
      }
    }
  }
}
