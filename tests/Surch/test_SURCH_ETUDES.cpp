// What the moving-load run studies beside the efforts of a plane deck's
// axis, through the program as an engineer runs it: the torsion of loads
// placed across a space frame's deck, the extreme-fibre stresses and the
// foundation pressures of the sections, the reactions of an elastic
// support. Each against a case worked by hand.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>

#include "LancementSurch.hpp"
#include "Surch/SURCH_0_ECRIT_RESU_SE_BD_MOD.hpp"

namespace fs = std::filesystem;

namespace {

using essai_surch::proches;
using listing_resultats::Bloc;

class Etudes : public essai_surch::Lancement {};

// The listing's five significant digits.
constexpr double LISTE = 1e-4;

// The tables of bar b at x, in listing order (efforts, then the others).
std::vector<const listing_resultats::Section*> tables(const Bloc& b, int barre, double x) {
  std::vector<const listing_resultats::Section*> r;
  for (const auto& s : b.barres)
    if (s.barre == barre && std::abs(s.x - x) < 1e-3) r.push_back(&s);
  return r;
}

// A simple span of 20 m along X, held in torsion at both ends; a single
// axle of 100 moved along a deck of two zones: zone 1 (2 m) has its axis 3 m
// to the left of the deck's axis (+Y), zone 2 (6 m) 1 m to the right. The
// axle's torque P e (downward load, e along +Y: -P e about X) goes to the
// two supports by the lever rule: (L - a)/L of it to the first. At mid-span
// the section carries +-P e/2, the axle just on either side. The same as a
// space frame (the deck bars' eccentricity coefficients) and as a grid (the
// torque about the deck bars' axis).
const std::string TABLIER_EXCENTRE = R"(TABLIER
BARRE 1, 2
ZONES
1 LARG 2.0 VOIES 1
2 LARG 6.0 VOIES 1
CONVOI 1 'essieu de 100'
FILE 1
ESSIEUX
1 ABSCISSE 0. POIDS 100. CONTACT 0. 0.
SURCH 1 'zone 1'
ZONE 1
CONVOI 1 PASCALCUL 0.05
SURCH 2 'zone 2'
ZONE 2
CONVOI 1 PASCALCUL 0.05
EXECUTER SURCH
RESULTATS SURCH 1, 2 APPUI TOUT BARRE TOUT
FINIR
)";
const std::string& MATERIAU = essai_surch::BETON;
const std::string OSSATURE = R"(LISTING 'donnees.lis'
STRUCTURE 3 2 2
OPTIONS ESPACE
NBPTE 20
NOEUD
1 0. 0. 0.
2 10. 0. 0.
3 20. 0. 0.
BARRE
1 1 2
2 2 3
CARAC
TOUT SX 6. SY 3. SZ 3. IX 2. IY 3. IZ 5. VY 1. WY 1. VZ 1. WZ 1.
SECTIONS CUMULER
EFFORT DEPLA 1, 2
APPUI
1 NOEUD 1 DX DY DZ RX
2 NOEUD 3 DY DZ RX
)" + MATERIAU + TABLIER_EXCENTRE;
const std::string GRILLE = R"(LISTING 'donnees.lis'
STRUCTURE 3 2 2
OPTIONS GRILLE
NBPTE 20
NOEUD
1 0. 0.
2 10. 0.
3 20. 0.
BARRE
1 1 2
2 2 3
CARAC
TOUT IX 2. IY 3. VZ 1. WZ 1.
SECTIONS CUMULER
EFFORT DEPLA 1, 2
APPUI
1 NOEUD 1 RX DZ
2 NOEUD 3 RX DZ
)" + MATERIAU + TABLIER_EXCENTRE;

TEST_F(Etudes, EccentricLoadsTwistTheDeck) {
  struct Structure {
    const char* nom;
    const std::string* donnees;
    std::size_t mx, fz, flexion;  // columns of Mx, of the vertical reaction, of the bending moment
  };
  for (const Structure& st : {Structure{"ossature", &OSSATURE, 3, 2, 4}, Structure{"grille", &GRILLE, 0, 1, 2}}) {
    SCOPED_TRACE(st.nom);
    std::map<std::string, Bloc> b;
    std::string console;
    ASSERT_EQ(EXECUTER(*st.donnees, b, console), 0) << console;
    EXPECT_EQ(console.find(" erreur :"), std::string::npos) << console;
    EXPECT_EQ(console.find("non disponible"), std::string::npos) << console;
    ASSERT_TRUE(b.count("X1") && b.count("X2")) << console;
    // The convoy has no width across the deck: each case says so, by its number.
    for (const char* cas : {"surcharge :         1 largeur", "surcharge :         2 largeur"})
      EXPECT_NE(console.find(cas), std::string::npos) << cas << "\n" << console;
    EXPECT_EQ(console.find("zone transversale chargee non definie"), std::string::npos) << console;
    constexpr double P = 100, L = 20;
    struct Cas {
      const char* bloc;
      double e;  // the axle's offset along +Y
    };
    for (const Cas& c : {Cas{"X1", 3.0}, Cas{"X2", -1.0}}) {
      SCOPED_TRACE(c.bloc);
      const Bloc& x = b[c.bloc];
      const double T = P * c.e;  // the support's reaction torque, axle on it
      // Reactions about X: from 0 (axle at the other end) to T (axle on the
      // support), at both supports.
      for (int a : {1, 2}) {
        ASSERT_TRUE(x.appuis.count(a) && x.appuis_max.count(a));
        ASSERT_GT(x.appuis.at(a).size(), std::max(st.mx, st.fz));
        EXPECT_TRUE(proches(x.appuis.at(a)[st.mx], std::min(T, 0.0), LISTE, std::abs(T))) << a;
        EXPECT_TRUE(proches(x.appuis_max.at(a)[st.mx], std::max(T, 0.0), LISTE, std::abs(T))) << a;
        // The vertical reaction is that of the deck's axis: the whole axle.
        EXPECT_TRUE(proches(x.appuis_max.at(a)[st.fz], P, LISTE)) << a;
      }
      // Mid-span: the torque is +-P e/2, the bending moment P L/4. The
      // torque jumps at the section: its side beyond the section is reached
      // by the axle one placement step (0.05 m) away, the line's slope P e/L
      // per metre.
      const auto s = tables(x, 1, L / 2);
      ASSERT_FALSE(s.empty());
      ASSERT_GT(s[0]->v.size(), std::max(st.mx, st.flexion));
      const double pas = 0.05 * std::abs(T) / L;
      EXPECT_NEAR(s[0]->v[st.mx], -std::abs(T) / 2, pas + LISTE * std::abs(T));
      EXPECT_NEAR(s[0]->max[st.mx], std::abs(T) / 2, pas + LISTE * std::abs(T));
      EXPECT_TRUE(proches(std::max(std::abs(s[0]->v[st.flexion]), std::abs(s[0]->max[st.flexion])), P * L / 4, LISTE));
    }
  }
}

// A deck of one zone on `barres` with a single axle of 100 moved along it
// (case 1, and the cases `apres`), then the results asked for.
std::string essieu(const std::string& barres, const std::string& resultats, const std::string& axes = "",
                   const std::string& avant = "", const std::string& apres = "") {
  return "TABLIER\nBARRE " + barres + "\nZONES\n1 LARG 2.0 VOIES 1\nCONVOI 1 'essieu de 100'\nFILE 1\nESSIEUX\n"
         "1 ABSCISSE 0. POIDS 100. CONTACT 0. 0.\n" + axes + avant +
         "SURCH 1 'essieu'\nZONE 1\nCONVOI 1 PASCALCUL 0.05\n" + apres + "EXECUTER SURCH\n" + resultats +
         "FINIR\n";
}

// Plane frames: a two-span beam (2 x 20 m, pinned at node 1, rolling on the
// others), an axle of 100 pulling along +X and pressing down (100, -100),
// studied at x = 5 m. Beyond the section the axle stretches it: N = -100 in
// the program's convention (a static run of the same axle says so), 0 when
// the axle is short of it. The extreme-fibre stresses sigma = N/A - y Mz/Iz
// (V fibre at y = +V = 2, W fibre at -W = -1, A = 6, Iz = 2.5; Mz is minus
// the conventional moment) come from their own combined lines: the largest
// W stress takes the stretch and the hogging of span 2 at once (P x/(6
// sqrt 3), the axle at L/sqrt 3 from the far end), where the largest of N's
// and Mz's own terms taken apart would give W hog/I.
const std::string DEUX_TRAVEES = "LISTING 'donnees.lis'\n" + essai_surch::poutre({0, 20, 40}, 3) + R"(TOUT SX 6. IZ 2.5 VY 2. WY 1.
SECTIONS CUMULER
EFFORT 1
SECTION ABSOLU 5.
APPUI
1 NOEUD 1 DX DY
2 NOEUD 2 DY
3 NOEUD 3 DY
)" + MATERIAU +
                                  essieu("1, 2",
                                         "RESULTATS SURCH 1, 2 BARRE TOUT\nRESULTATS SURCH 1, 2 BARRE TOUT CONTR\n"
                                         "RESULTATS SURCH 1, 2 BARRE TOUT CONTRG 4\n",
                                         "AXES GLOBAL FX 1. FY -1.\n",
                                         "CONTRG 4 'N + Mz/10'\nTOUT NX 1. MZ 0.1\nCONSTANTE TOUT COMPOSANTE 50.\n",
                                         "SURCH 2 'pilote N + Mz/10'\nCONTRG 4\nZONE 1\nCONVOI 1 PASCALCUL 0.05\n");

TEST_F(Etudes, FibreStressesTakeTheirOwnCombinedLine) {
  std::map<std::string, Bloc> b;
  std::string console;
  ASSERT_EQ(EXECUTER(DEUX_TRAVEES, b, console), 0) << console;
  EXPECT_EQ(console.find(" erreur :"), std::string::npos) << console;
  ASSERT_TRUE(b.count("X1")) << console;
  constexpr double P = 100, L = 20, x = 5, A = 6, I = 2.5, V = 2, W = 1;
  // The sagging moment at x, the axle on it (conventional sign), and the
  // largest hogging one there, the axle in span 2.
  const double MB = -P * x * (L * L - x * x) / (4 * L * L);  // support moment, axle at x
  const double sag = P * x * (L - x) / L + MB * x / L;
  const double hog = P * x / (6 * std::sqrt(3.0));
  const double N = -P;  // the axle beyond the section
  // Beyond the section N jumps: the axle on the section takes that side
  // when it makes the extreme, with the moment of the axle at x.
  const auto s = tables(b["X1"], 1, x);
  ASSERT_EQ(s.size(), 3u) << console;
  ASSERT_EQ(s[1]->v.size(), 2u);  // Vy, Wy
  EXPECT_TRUE(proches(s[1]->max[0], V * sag / I, LISTE));          // the axle on x, short side
  EXPECT_TRUE(proches(s[1]->v[0], N / A - V * hog / I, LISTE));    // the axle in span 2
  EXPECT_TRUE(proches(s[1]->max[1], N / A + W * hog / I, LISTE, P / A));  // likewise
  EXPECT_TRUE(proches(s[1]->v[1], N / A - W * sag / I, LISTE));  // just beyond x
  // Not the sum of the extremes of N's and Mz's terms.
  EXPECT_LT(s[1]->max[1], W * hog / I - 10.0);
  // The generalised stress N + Mz/10 likewise, its constant term left out
  // (no part of a moving load): least with the axle just beyond x, never
  // above 0 (the axle on the pinned end), though 0.1 hog alone is positive.
  ASSERT_EQ(s[2]->v.size(), 1u);
  EXPECT_TRUE(proches(s[2]->v[0], N - 0.1 * sag, LISTE));
  EXPECT_NEAR(s[2]->max[0], 0.0, LISTE * P);
  // Case 2 is led by the generalised stress: its own extremes as above, and
  // the efforts that go with them: the axle just beyond x at its least (N
  // stretched, the moment of the axle at the section), at its most nothing
  // (the axle on the pinned end).
  const auto c = tables(b["X2"], 1, x);
  ASSERT_EQ(c.size(), 3u) << console;
  EXPECT_NEAR(c[2]->v[0], s[2]->v[0], LISTE * P);
  EXPECT_NEAR(c[2]->max[0], s[2]->max[0], LISTE * P);
  EXPECT_NEAR(c[0]->v[0], N, LISTE * P);
  EXPECT_TRUE(proches(c[0]->v[2], -sag, LISTE));
  EXPECT_NEAR(c[0]->v[0] + 0.1 * c[0]->v[2], c[2]->v[0], LISTE * P);
  for (std::size_t k : {0, 1, 2}) EXPECT_NEAR(c[0]->max[k], 0.0, LISTE * P) << k;
}

TEST(EtudesPivots, BarPivotOfTheRecord) {
  // Packed position -> the record's hundreds option (canonical code + 1).
  struct Cas {
    std::int32_t p;
    int ndl, dim;
    std::vector<std::int32_t> nums;
    std::int32_t attendu;
  };
  for (const Cas& c : {Cas{3, 3, 2, {}, 4}, Cas{5, 3, 2, {}, 9}, Cas{5, 6, 3, {}, 6}, Cas{8, 3, 2, {}, 14},
                       Cas{9, 3, 2, {}, 18}, Cas{22, 3, 2, {7, 12, 30}, 33}, Cas{0, 3, 2, {}, 0}})
    EXPECT_EQ(SURCH_0_ECRIT_RESU_SE_BD_MOD::LOC_OPTION_PIVOT_BARRE(c.p, c.ndl, c.dim, c.nums), c.attendu) << c.p;
}

// A bar of 10 m on an elastic foundation (KFY = 1000 per m, none along X),
// nearly rigid in bending: under an axle at a the foundation's settlement is
// uniform plus a tilt, k w(s) = P/L + 12 P (a - L/2)(s - L/2)/L^3. At the
// bar's origin the pressure (k times the displacement, downward negative)
// goes from -4 P/L (the axle on it) to +2 P/L (the axle at the far end).
const std::string FONDATION = R"(LISTING 'donnees.lis'
STRUCTURE 2 1 1
OPTIONS PLAN
NBPTE 20
NOEUD
1 0. 0.
2 10. 0.
BARRE
1 1 2
CARAC
FONDATION 1 SX 6. IZ 1.E4
ZONE 1 KFX 0. KFY 1000. ABSCISSE 0.
SECTIONS EFFORT DEPLA TOUT SECTION RELATIF 0, 0.5, 1
APPUI
1 NOEUD 1 DX
)" + MATERIAU + essieu("1", "RESULTATS SURCH 1 BARRE TOUT PRESS\n");

TEST_F(Etudes, FoundationPressuresFollowTheDisplacementLines) {
  std::map<std::string, Bloc> b;
  std::string console;
  ASSERT_EQ(EXECUTER(FONDATION, b, console), 0) << console;
  EXPECT_EQ(console.find(" erreur :"), std::string::npos) << console;
  ASSERT_TRUE(b.count("X1")) << console;
  constexpr double P = 100, L = 10;
  const auto s = tables(b["X1"], 1, 0.0);
  ASSERT_FALSE(s.empty()) << console;
  const auto* p = s.back();
  ASSERT_EQ(p->v.size(), 2u);  // PX, PY
  EXPECT_TRUE(proches(p->v[0], 0.0, LISTE, P / L));
  EXPECT_TRUE(proches(p->max[0], 0.0, LISTE, P / L));
  EXPECT_TRUE(proches(p->v[1], -4 * P / L, 1e-3));
  EXPECT_TRUE(proches(p->max[1], 2 * P / L, 1e-3));
  // At mid-bar the tilt has no part: -P/L wherever the axle stands.
  const auto m = tables(b["X1"], 1, L / 2);
  ASSERT_FALSE(m.empty());
  EXPECT_TRUE(proches(m.back()->v[1], -P / L, 1e-3));
}

// Two spans of 10 m, rigid at the ends, on a spring of stiffness k at the
// middle. With f = (2L)^3/(48 EI) the mid-span flexibility of the 20 m span
// alone, the spring takes R(a) = eta(a)/(f + 1/k) of a load at a (eta the
// span's deflection line at its middle): with k = 1/f, P/2 at most (the
// axle over it), 0 at least (the axle on an end). The reaction is k times
// the node's displacement line.
const std::string RESSORT = "LISTING 'donnees.lis'\n" + essai_surch::poutre({0, 10, 20}, 3) + R"(TOUT SX 6. IZ 3.
APPUI
1 NOEUD 1 DX DY
2 NOEUD 2 DIAGONALE 0. 540000. 0.
3 NOEUD 3 DY
)" + MATERIAU + essieu("1, 2", "RESULTATS SURCH 1 APPUI TOUT\n");

TEST_F(Etudes, ElasticSupportReactionsAreStiffnessTimesDisplacement) {
  std::map<std::string, Bloc> b;
  std::string console;
  ASSERT_EQ(EXECUTER(RESSORT, b, console), 0) << console;
  EXPECT_EQ(console.find(" erreur :"), std::string::npos) << console;
  EXPECT_EQ(console.find("non disponible"), std::string::npos) << console;
  ASSERT_TRUE(b.count("X1")) << console;
  constexpr double P = 100, L = 10, EI = 3e7 * 3;
  const double f = std::pow(2 * L, 3) / (48 * EI), k = 540000;
  ASSERT_NEAR(k * f, 1.0, 1e-5);  // the data's stiffness
  const Bloc& x = b["X1"];
  ASSERT_TRUE(x.appuis.count(2) && x.appuis_max.count(2));
  EXPECT_TRUE(proches(x.appuis_max.at(2)[1], P * f / (f + 1 / k), LISTE));
  EXPECT_TRUE(proches(x.appuis.at(2)[1], 0.0, LISTE, P));
  // Directions without stiffness carry nothing.
  EXPECT_TRUE(proches(x.appuis_max.at(2)[0], 0.0, LISTE, P));
  EXPECT_TRUE(proches(x.appuis_max.at(2)[2], 0.0, LISTE, P));
  // An end support: the whole axle over it.
  EXPECT_TRUE(proches(x.appuis_max.at(1)[1], P, LISTE));
}

}  // namespace

namespace {

// A simple span of 20 m in two bars of 10 m, sections at both ends and the
// middle of each bar; a footway load (0.15 t/m2) and A(l) on one lane of
// 3.5 m, without threshold (RELAXATION 0), and a lone axle of 10 t without
// contact length moved by 0.25 m.
std::string deux_barres() {
  return "LISTING 'donnees.lis'\n" + essai_surch::poutre({0, 10, 20}, 2) + "TOUT SX 6. IZ 3. VY 1. WY 1.\n" +
         essai_surch::BETON + R"(SECTIONS CUMULER
EFFORT 1, 2
SECTION RELATIF 0., 0.5, 1.
APPUI
1 NOEUD 1 DX DY
2 NOEUD 3 DY
CONVOI 1 'essieu' LARG 2.0
ESSIEUX
1 ABSCISSE 0. POIDS 10.
TABLIER CLASSE 1
BARRE 1, 2
ZONES
1 LARG 3.5
SURCH 1 'trottoir'
EFFORT TY
ZONE 1
TROTTOIR RELAXATION 0.
SURCH 2 'A(l)'
EFFORT TY
ZONE 1
REPARTIE RELAXATION 0.
SURCH 3 'essieu'
EFFORT TY
ZONE 1
CONVOI 1 PASCALCUL 0.25
EXECUTER SURCH
RESULTATS SURCH TOUT BARRE TOUT
FINIR
)";
}

}  // namespace

TEST_F(Etudes, ShearJumpsExactlyAtASectionAtABarEnd) {
  std::map<std::string, Bloc> b;
  std::string console;
  ASSERT_EQ(EXECUTER(deux_barres(), b, console), 0) << console;
  EXPECT_EQ(console.find(" erreur :"), std::string::npos) << console;
  // The shear line at x (on the 20 m span): -s/20 before the section, 1 -
  // s/20 after it, a unit jump at x. Its positive area (20 - x)^2 / 40 over
  // 20 - x, its negative area x^2 / 40 over x. Footway: 0.15 x 3.5 = 0.525
  // t/m; A(l) = 0.23 + 36/(l + 12) t/m2 over the loaded length l, times 3.5
  // (class 1, one lane: a1 = a2 = 1). A ramp in place of the jump would
  // lose a sliver of area on each side (5.2469 for 5.25 at x = 0). The axle
  // on the section reads the side of the jump that makes the extreme: 10 (20
  // - x)/20 and -10 x/20, not one step less; its concomitant moment is that
  // of the axle at x, -10 x (20 - x)/20 (sagging negative).
  const auto A = [](double l) { return 0.23 + 36 / (l + 12); };
  struct Ligne {
    int barre;
    double x, abscisse;  // in the bar, on the span
  };
  for (const Ligne l : {Ligne{1, 0, 0}, Ligne{1, 5, 5}, Ligne{1, 10, 10}, Ligne{2, 0, 10}, Ligne{2, 10, 20}}) {
    SCOPED_TRACE(::testing::Message() << "barre " << l.barre << " x " << l.x);
    const double a = l.abscisse, pos = (20 - a) * (20 - a) / 40, neg = a * a / 40;
    const double attendus[3][2] = {{0.525 * pos, -0.525 * neg},
                                   {pos > 0 ? 3.5 * A(20 - a) * pos : 0.0, neg > 0 ? -3.5 * A(a) * neg : 0.0},
                                   {10 * (20 - a) / 20, -10 * a / 20}};
    for (int c = 0; c < 3; ++c) {
      SCOPED_TRACE(c + 1);
      const std::string x = "X" + std::to_string(c + 1);
      ASSERT_TRUE(b.count(x)) << console;
      const auto* s = b[x].section(l.barre, l.x);
      ASSERT_NE(s, nullptr);
      EXPECT_TRUE(proches(s->max[1], attendus[c][0], LISTE, 1.0));
      EXPECT_TRUE(proches(s->v[1], attendus[c][1], LISTE, 1.0));
      if (c == 2 && a > 0 && a < 20) {
        EXPECT_TRUE(proches(s->max[2], -10 * a * (20 - a) / 20, LISTE, 1.0));
        EXPECT_TRUE(proches(s->v[2], -10 * a * (20 - a) / 20, LISTE, 1.0));
      }
    }
  }
}

namespace {

// A simple span along X whose bars are the `x` given, supported at both
// ends, its shear studied at one section only: the origin of bar `barre`;
// the deck is bars `premiere` to the last. A footway load (0.15 t/m2) and
// A(l) on one lane of 3.5 m without threshold, and a lone axle of 100
// without contact length moved by 0.1 m.
std::string une_section(std::initializer_list<double> x, int barre, int premiere, bool moteur = false) {
  const int n = int(x.size()) - 1;
  std::ostringstream o;
  o << "SECTIONS CUMULER\nEFFORT " << barre << "\nSECTION RELATIF 0.\nAPPUI\n1 NOEUD 1 DX DY\n2 NOEUD " << n + 1
    << " DY\nCONVOI 1 'essieu' LARG 1.0\nESSIEUX\n1 ABSCISSE 0. POIDS 100.\nTABLIER CLASSE 1\nBARRE " << premiere
    << " A " << n << "\nZONES\n1 LARG 3.5\n"
    << "SURCH 1 'trottoir'\nEFFORT TY\nZONE 1\nTROTTOIR RELAXATION 0.\n"
    << "SURCH 2 'A(l)'\nEFFORT TY\nZONE 1\nREPARTIE RELAXATION 0.\n"
    << "SURCH 3 'essieu'\nEFFORT TY\nZONE 1\nCONVOI 1 PASCALCUL 0.1\n"
    << (moteur ? "DORMEL\n" : "") << "EXECUTER SURCH\nRESULTATS SURCH TOUT BARRE TOUT\nFINIR\n";
  return "LISTING 'donnees.lis'\n" + essai_surch::poutre(x, 2) + "TOUT SX 6. IZ 3. VY 1. WY 1.\n" +
         essai_surch::BETON + o.str();
}

}  // namespace

// The shear line at a section that is a bar's origin, alone of its bar's
// sections, has both sides of its jump: the side before it belongs to the
// bar before (or to nothing at the deck's start). On a span L with the
// section at a: -s/L before a, 1 - s/L after it; positive area (L - a)^2 /
// (2 L), negative area a^2 / (2 L). Footway 0.15 t/m2 over 3.5 m; A(l) =
// 0.23 + 36/(l + 12) t/m2 over the loaded length l, times 3.5 (class 1, one
// lane); the axle of 100 reads either side of the jump on the section: 100
// (L - a)/L and -100 a/L, the latter also where the deck starts at the
// section (the axle on its first node). The same on the traffic engine.
TEST_F(Etudes, ShearAtABarOriginReachesBothSidesOfItsJump) {
  const auto A = [](double l) { return 0.23 + 36 / (l + 12); };
  struct Cas {
    const char* id;
    std::string donnees;
    double L, a;
    int barre;
    bool avant;  // the deck before the section (false: it starts there)
  };
  const std::vector<Cas> cas = {
      {"15 m, one bar, the deck's start", une_section({0, 15}, 1, 1), 15, 0, 1, false},
      {"15 m, three bars, the deck's start", une_section({0, 5, 10, 15}, 1, 1), 15, 0, 1, false},
      {"20 m in 1 m bars, origin of bar 6",
       une_section({0, 1, 2, 3, 4, 5, 6, 10, 15, 20}, 6, 1), 20, 5, 6, true},
      {"20 m, origin of bar 2 at 5 m", une_section({0, 5, 20}, 2, 1), 20, 5, 2, true},
      {"20 m, the deck from bar 2, its start", une_section({0, 5, 20}, 2, 2), 20, 5, 2, false},
      {"engine, 15 m, one bar, the deck's start", une_section({0, 15}, 1, 1, true), 15, 0, 1, false},
      {"engine, 15 m, three bars, the deck's start", une_section({0, 5, 10, 15}, 1, 1, true), 15, 0, 1, false},
      {"engine, 20 m, origin of bar 6", une_section({0, 1, 2, 3, 4, 5, 6, 10, 15, 20}, 6, 1, true), 20, 5, 6, true},
      {"engine, 20 m, the deck from bar 2, its start", une_section({0, 5, 20}, 2, 2, true), 20, 5, 2, false},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.id);
    std::map<std::string, Bloc> b;
    std::string console;
    ASSERT_EQ(EXECUTER(c.donnees, b, console), 0) << console.substr(console.size() > 3000 ? console.size() - 3000 : 0);
    const double L = c.L, a = c.a;
    const double pos = (L - a) * (L - a) / (2 * L), neg = c.avant ? a * a / (2 * L) : 0.0;
    const double attendus[3][2] = {{0.525 * pos, -0.525 * neg},
                                   {3.5 * A(L - a) * pos, c.avant ? -3.5 * A(a) * neg : 0.0},
                                   {100 * (L - a) / L, -100 * a / L}};
    for (int k = 0; k < 3; ++k) {
      SCOPED_TRACE(k + 1);
      const std::string x = "X" + std::to_string(k + 1);
      ASSERT_TRUE(b.count(x)) << console;
      const auto* s = b[x].section(c.barre, 0);
      ASSERT_NE(s, nullptr);
      EXPECT_TRUE(proches(s->max[1], attendus[k][0], LISTE, 1.0));
      EXPECT_TRUE(proches(s->v[1], attendus[k][1], LISTE, 1.0));
    }
  }
}

// VOIES 0 leaves a zone's lanes to its width, as no VOIES does: a zone of
// 7 m has two lanes under the French rules (7.002 / 3, two lanes from 6 m),
// so Bc trucks moved on it give what VOIES 2 gives, and the single lane of
// VOIES 1 gives that times 1.2 / (2 x 1.1) (the Bc coefficients of a
// first-class bridge: 1.2 for one lane, 1.1 for two).
TEST_F(Etudes, ZeroLanesAreThoseOfTheZoneWidth) {
  const std::string debut = "LISTING 'donnees.lis'\n" + essai_surch::poutre({0., 5., 10.}, 2) +
                            "TOUT SX 0.01 IZ 8E-5\nAPPUI\n1 NOEUD 1 DX DY\n2 NOEUD 3 DY\n"
                            "SECTIONS\n  EFFORT 1 A 2\n  SECTION RELATIF 0, 1\n" +
                            MATERIAU + "TABLIER\nBARRE 1 A 2\nZONES\n1 LARG 7.0";
  const std::string fin = "\nSURCH 1 'Bc'\nEFFORT MZ\nZONE 1\nCAMION DIRECTION 3\nEXECUTER SURCH\n"
                          "RESULTATS SURCH 1 BARRE TOUT\nFINIR\n";
  std::map<std::string, double> mz;  // the least Mz at midspan, by the zone's VOIES
  for (const char* voies : {" VOIES 0", "", " VOIES 2", " VOIES 1"}) {
    SCOPED_TRACE(voies);
    std::map<std::string, Bloc> b;
    std::string console;
    ASSERT_EQ(EXECUTER(debut + voies + fin, b, console), 0) << console;
    EXPECT_EQ(console.find(" erreur"), std::string::npos) << console;
    ASSERT_TRUE(b.count("X1")) << console;
    const auto* s = b["X1"].section(1, 5.0);
    ASSERT_NE(s, nullptr);
    ASSERT_GE(s->v.size(), 3u);
    mz[voies] = s->v[2];
  }
  EXPECT_LT(mz[" VOIES 0"], 0.0);
  EXPECT_EQ(mz[" VOIES 0"], mz[""]);
  EXPECT_EQ(mz[" VOIES 0"], mz[" VOIES 2"]);
  EXPECT_TRUE(proches(mz[" VOIES 1"], mz[" VOIES 0"] * 1.2 / 2.2, LISTE));
}
