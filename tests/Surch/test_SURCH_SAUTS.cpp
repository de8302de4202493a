// The shear at a section that is a bar's end, at the deck's start or inside
// it, through the program as an engineer runs it: a point axle, a tandem of
// point axles, the Bc and Bt trucks and distributed loads reach both sides
// of the line's jump at the section exactly, whatever the placement step,
// the bars around the section and the zones' threshold. Each extreme
// against the axles placed by hand on the simple span's shear line.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "LancementSurch.hpp"

namespace {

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
// engine.
std::string travee(std::vector<double> x, int barre, int premiere, double pas, double seuil, bool moteur,
                   const char* distribution = nullptr) {
  std::ostringstream noeuds, barres;
  const int n = int(x.size()) - 1;
  for (int i = 0; i <= n; ++i) noeuds << i + 1 << " " << x[std::size_t(i)] << " 0.\n";
  for (int b = 1; b <= n; ++b) barres << b << " " << b << " " << b + 1 << "\n";
  const std::string p = pas > 0 ? " PASCALCUL " + std::to_string(pas) : "";
  const std::string r = seuil >= 0 ? " RELAXATION " + std::to_string(seuil) : "";
  std::ostringstream o;
  o << "LISTING 'donnees.lis'\nSTRUCTURE " << n + 1 << " " << n << " 2\nOPTIONS PLAN\nNBPTE 60\nNOEUD\n"
    << noeuds.str() << "BARRE\n" << barres.str() << "CARAC\nTOUT SX 6. IZ 3. VY 1. WY 1.\n" << essai_surch::BETON
    << "SECTIONS CUMULER\nEFFORT " << barre << "\nSECTION RELATIF 0.\nAPPUI\n1 NOEUD 1 DX DY\n2 NOEUD " << n + 1
    << " DY\nCONVOI 1 'essieu' LARG 1.0\nESSIEUX\n1 ABSCISSE 0. POIDS 100.\n"
    << "CONVOI 2 'tandem' LARG 1.0\nESSIEUX\n1 ABSCISSE 0. POIDS 300.\n2 ABSCISSE 1.2 POIDS 300.\n"
    << "REPARTIE2 1 'densite 10'\nCOUPLES\n0. 10.\n1000. 10.\n"
    << "TABLIER CLASSE 1\nBARRE " << premiere << " A " << n << "\n"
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
  const char* nom;
  std::string donnees;
  int barre;
  double L, a;
  bool avant;   // the deck before the section
  double seuil; // the zones' threshold (0.01 by default)
  int charges = 6;  // the cases checked, the first ones of the six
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
      const auto* s = b[x].section(c.barre, 0);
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
